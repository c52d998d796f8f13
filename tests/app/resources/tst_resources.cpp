#include "testhome.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

// Every picture a QML document names by its resource address is compiled in.
class TestResources : public QObject
{
    Q_OBJECT

    static QStringList documents()
    {
        QStringList files;
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }

    static QStringList pictureUrls(const QString &document)
    {
        QFile file(document);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        static const QRegularExpression url(QStringLiteral("qrc:/Image/[^\"'\\s]+"));
        QStringList urls;
        auto matches = url.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext())
            urls << matches.next().captured(0);
        return urls;
    }

private slots:
    void themeDocumentsNamePictures_data()
    {
        QTest::addColumn<QString>("document");
        QTest::newRow("light") << QStringLiteral(":/Theme/LightTheme.qml");
        QTest::newRow("dark") << QStringLiteral(":/Theme/DarkTheme.qml");
    }

    void themeDocumentsNamePictures()
    {
        QFETCH(QString, document);
        QVERIFY2(documents().contains(document), qPrintable(document));
        QVERIFY(pictureUrls(document).size() > 100);
    }

    void everyPictureExists_data()
    {
        QTest::addColumn<QString>("document");
        const QStringList files = documents();
        QVERIFY(files.size() > 20);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    void everyPictureExists()
    {
        QFETCH(QString, document);
        QStringList missing;
        for (const QString &url : pictureUrls(document)) {
            if (!QFile::exists(url.mid(3)))
                missing << url;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

ORVANE_TEST_MAIN(TestResources)
#include "tst_resources.moc"
