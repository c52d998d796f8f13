#include "testhome.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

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

    // The documents of the shell and the home page; pictures only later pages use are not theirs.
    static QStringList shellDocuments()
    {
        QStringList files;
        for (const QString &file : documents()) {
            static const QRegularExpression shell(
                QStringLiteral("^:/(MainView|ConfigSetting|TrayIconMenu|DeviceList)\\.qml$|^:/"
                               "(Component|Controls|SoftwareSettings|"
                               "DeviceList)/"));
            if (shell.match(file).hasMatch())
                files << file;
        }
        return files;
    }

    // Theme entry -> picture address, as one theme document names them.
    static QHash<QString, QString> themePictures(const QString &theme)
    {
        QFile file(QStringLiteral(":/Theme/%1.qml").arg(theme));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        static const QRegularExpression entry(
            QStringLiteral("property\\s+\\w+\\s+(\\w+)\\s*:\\s*\"(qrc:/Image/[^\"]+)\""));
        QHash<QString, QString> pictures;
        auto matches = entry.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            pictures.insert(m.captured(1), m.captured(2));
        }
        return pictures;
    }

    static QStringList themeEntriesUsed(const QString &document)
    {
        QFile file(document);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        static const QRegularExpression use(QStringLiteral("\\bTheme\\.(\\w+)"));
        QStringList entries;
        auto matches = use.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext())
            entries << matches.next().captured(1);
        return entries;
    }

    // The stand-in square every picture started as, whatever its stroke colour.
    static bool isPlaceholder(const QString &resource)
    {
        QFile file(resource);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        static const QRegularExpression square(
            QStringLiteral("^<svg[^>]*>\\s*<rect x=\"3\" y=\"3\" width=\"18\" height=\"18\" rx=\"4\" "
                           "fill=\"none\"[^>]*/>\\s*</svg>\\s*$"));
        return square.match(QString::fromUtf8(file.readAll())).hasMatch();
    }

    static QImage render(const QString &url)
    {
        QSvgRenderer renderer(url.mid(3));
        QImage image(QSize(64, 64), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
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

    // Every picture the shell and the home page show is drawn: none is the stand-in square.
    void shellPicturesAreDrawn_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("usedBy");
        const QStringList shell = shellDocuments();
        QVERIFY(shell.size() > 20);
        QMap<QString, QString> pictures;
        for (const QString &document : shell) {
            for (const QString &url : pictureUrls(document))
                pictures.insert(url, document);
            for (const QString &theme : {QStringLiteral("LightTheme"), QStringLiteral("DarkTheme")}) {
                const QHash<QString, QString> entries = themePictures(theme);
                for (const QString &entry : themeEntriesUsed(document)) {
                    if (entries.contains(entry))
                        pictures.insert(entries.value(entry), document + QLatin1Char(' ') + entry);
                }
            }
        }
        QVERIFY(pictures.size() > 100);
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
            if (it.key().endsWith(QLatin1String(".svg")))
                QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
        }
    }

    void shellPicturesAreDrawn()
    {
        QFETCH(QString, picture);
        QFETCH(QString, usedBy);
        QVERIFY2(!isPlaceholder(picture.mid(3)), qPrintable(picture + QStringLiteral(" (") + usedBy + ')'));
    }

    // Pictures whose meaning differs look different, and each theme has its own.
    void differentMeaningsDiffer_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QHash<QString, QString> day = themePictures(QStringLiteral("LightTheme"));
        const QHash<QString, QString> dark = themePictures(QStringLiteral("DarkTheme"));
        const QString full = QStringLiteral("qrc:/Image/Icon/100battery_image.svg");
        QTest::newRow("wired / 2.4 GHz") << day["wired_image"] << day["wireless_image"];
        QTest::newRow("wired / Bluetooth") << day["wired_image"] << day["ble_image"];
        QTest::newRow("2.4 GHz / Bluetooth") << day["wireless_image"] << day["ble_image"];
        QTest::newRow("charging battery / full battery") << day["chargeBattery_image"] << full;
        QTest::newRow("full / 30 % battery") << full << QStringLiteral("qrc:/Image/Icon/30battery_image.svg");
        QTest::newRow("30 % / 20 % battery") << QStringLiteral("qrc:/Image/Icon/30battery_image.svg")
                                             << QStringLiteral("qrc:/Image/Icon/20battery_image.svg");
        QTest::newRow("charging mark / wired") << day["charging"] << day["wired_image"];
        for (const char *entry :
             {"wired_image", "wireless_image", "ble_image", "charging", "chargeBattery_image",
              "welcomePage_background_en", "pairStepOne", "password"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 day / dark").arg(QLatin1String(entry))))
                << day[QLatin1String(entry)] << dark[QLatin1String(entry)];
        }
    }

    void differentMeaningsDiffer()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY2(!first.isEmpty() && !second.isEmpty(), "a theme entry is missing");
        const QImage a = render(first);
        const QImage b = render(second);
        QImage blank(a.size(), a.format());
        blank.fill(Qt::transparent);
        QVERIFY2(a != blank, qPrintable(first + QStringLiteral(" draws nothing")));
        QVERIFY2(a != b, qPrintable(first + QStringLiteral(" looks like ") + second));
    }
};

ORVANE_TEST_MAIN(TestResources)
#include "tst_resources.moc"
