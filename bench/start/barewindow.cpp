// The reference: the least a Qt Quick program does to show a 1280x800 window.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\nWindow { width: 1280; height: 800; "
                    "visible: true }");
    return app.exec();
}
