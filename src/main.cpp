#include <QApplication>
#include <QQuickView>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication app(argc, argv);
    QQuickView view;
    view.setSource(QUrl(QStringLiteral("qrc:/MainView.qml")));
    view.show();
    return app.exec();
}
