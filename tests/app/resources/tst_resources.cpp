#include "testhome.h"

#include <QCryptographicHash>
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
        // The path ":/" is the root of the resource system, so this walks what is compiled in and
        // not the source tree.
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // Sorting gives the test rows a fixed order that does not depend on how the iterator walks
        // the tree.
        files.sort();
        return files;
    }

    static QStringList pictureUrls(const QString &document)
    {
        QFile file(document);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // A match ends at the first quote or white space, so it covers an address up to the end of
        // its string literal. Addresses named twice are returned twice.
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
            // Takes four documents at the root by name and everything below four folders.
            // DeviceList is in both lists because ":/DeviceList.qml" and ":/DeviceList/" are
            // separate places. Being static, the expression is compiled once and not for each
            // file.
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
        // Matches a declaration such as property string name: "qrc:/Image/a.svg" whatever its
        // type, and captures the name and the address. Entries whose value is not a picture
        // address, such as colours, do not match and so stay out of the hash.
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

    // Returns each name written after "Theme.", colours and repeats included; the caller keeps
    // those that themePictures() knows as pictures.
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

    // Every picture file compiled in, but the icon set's own sources, which are drawn only through
    // their recoloured copies.
    static QStringList pictureFiles()
    {
        QStringList files;
        QDirIterator it(QStringLiteral(":/Image"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.startsWith(QLatin1String(":/Image/Icons/")))
                files << file;
        }
        files.sort();
        return files;
    }

    // A missing file and an empty one both give an empty array, so callers that need the file test
    // for that.
    static QByteArray contents(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The colour a role has in one theme document.
    static QString themeColour(const QString &theme, const QString &role)
    {
        // Built anew on each call because the role is part of the expression. It expects the
        // declaration with single spaces, as in property color name: "#112233", and a role that is
        // not found gives an empty string, which the icon test reports.
        const QRegularExpression entry(QStringLiteral("property color %1: \"([^\"]+)\"").arg(role));
        return entry.match(QString::fromUtf8(contents(QStringLiteral(":/Theme/%1.qml").arg(theme))))
            .captured(1);
    }

    // The shapes of an icon, whatever its ink.
    static QStringList shapes(const QByteArray &svg)
    {
        // Only the shape elements are compared. Colour or size set on the svg element itself
        // therefore plays no part, which lets a recoloured copy match its source.
        static const QRegularExpression shape(
            QStringLiteral("<(path|circle|rect|line|ellipse|polyline|polygon)\\b([^>]*)/>"));
        // An unstroked path around the whole 24 by 24 area draws no ink. It is skipped with its
        // attributes in either order, so a copy with this frame still equals one without it.
        static const QRegularExpression frame(
            QStringLiteral("stroke=\"none\"[^>]*M0 0h24v24H0z|M0 0h24v24H0z[^>]*stroke=\"none\""));
        QStringList found;
        auto it = shape.globalMatch(QString::fromUtf8(svg));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            // White space is evened out, but element order and attribute order still count. A
            // circle with r="2" is kept as circler="2", the tag name and attributes run together.
            if (!frame.match(m.captured(0)).hasMatch())
                found << m.captured(1) + m.captured(2).simplified();
        }
        return found;
    }

    // Both kinds of picture end up as 64 by 64 images in the same pixel format, so two results can
    // be compared directly. Proportions are not kept, which does no harm to a comparison.
    static QImage render(const QString &url)
    {
        // Dropping the first three characters turns "qrc:/Image/a.png" into ":/Image/a.png", the
        // form that file classes such as QImage and QFile open.
        if (url.endsWith(QLatin1String(".png")))
            return QImage(url.mid(3))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(QSize(64, 64));
        QSvgRenderer renderer(url.mid(3));
        QImage image(QSize(64, 64), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so without this fill the areas a drawing leaves
        // open could differ from run to run.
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
        // Guards the existence test: if the expression in pictureUrls() stopped matching, that
        // test would find nothing missing and pass for the wrong reason.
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
        // Keyed by address, so a picture used in many places gives one row. A later insert
        // replaces the value, so the row names just the last use found.
        QMap<QString, QString> pictures;
        for (const QString &document : shell) {
            for (const QString &url : pictureUrls(document))
                pictures.insert(url, document);
            // A document that writes Theme.name shows a different picture in each theme, so the
            // entry is looked up in both and both pictures are tested.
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

    // No picture anywhere is the stand-in square.
    void noPictureIsTheStandIn()
    {
        QStringList standIns;
        const QStringList files = pictureFiles();
        QVERIFY(files.size() > 500);
        for (const QString &file : files) {
            if (file.endsWith(QLatin1String(".svg")) && isPlaceholder(file))
                standIns << file;
        }
        QVERIFY2(standIns.isEmpty(), qPrintable(QLatin1Char('\n') + standIns.join(QLatin1Char('\n'))));
    }

    // A picture is drawn once: files with the same bytes are the same picture on purpose (a day and a
    // dark copy that need no change, the picture of a model's first colour), never more than four.
    void picturesAreNotCopies()
    {
        QHash<QByteArray, QStringList> byContents;
        // Grouping by hash finds equal files in one pass, without comparing each pair.
        for (const QString &file : pictureFiles())
            byContents[QCryptographicHash::hash(contents(file), QCryptographicHash::Sha1)] << file;
        QStringList groups;
        for (const QStringList &group : qAsConst(byContents)) {
            if (group.size() > 4)
                groups << QStringLiteral("%1 copies: ").arg(group.size()) + group.join(QLatin1Char(' '));
        }
        // QHash has no fixed order, so the groups are sorted to keep the failure message the same
        // between runs.
        groups.sort();
        QVERIFY2(groups.isEmpty(), qPrintable(QLatin1Char('\n') + groups.join(QLatin1Char('\n'))));
    }

    // Each icon is the set's drawing in the theme colour tools/icons/icons.txt names for it: change a
    // theme colour and tools/icons/make-icons.py draws them again.
    void iconsAreTheSetInThemeColours_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("colour");
        // Read from the source tree, because the list is an input of the icon script and is found
        // relative to this test's directory.
        QFile manifest(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/../../../tools/icons/icons.txt"));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        int lines = 0;
        for (const QString &raw : QString::fromUtf8(manifest.readAll()).split(QLatin1Char('\n'))) {
            // Text after "#" is a comment, and runs of blanks count as one, so the columns may be
            // aligned freely. A line left empty is skipped.
            const QStringList parts =
                raw.section(QLatin1Char('#'), 0, 0).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.isEmpty())
                continue;
            // file, icon, colour role and, for an icon drawn small, its size
            QVERIFY2(parts.size() == 3 || (parts.size() == 4 && parts[3].endsWith(QLatin1String("px"))),
                     qPrintable(raw));
            ++lines;
            // The third field may carry a suffix: "role@dark" gives the role "role" and takes its
            // colour from the dark theme. Without it, a single file uses the light theme.
            const QString role = parts[2].section(QLatin1Char('@'), 0, 0);
            const bool darkOnly = parts[2].endsWith(QLatin1String("@dark"));
            QString icon = parts[1];
            // An icon named without a folder comes from the outline folder: "wifi" becomes
            // "outline/wifi", while a name with a slash stays as it is.
            if (!icon.contains(QLatin1Char('/')))
                icon.prepend(QLatin1String("outline/"));
            // A name with %s stands for two files. For example, "a_%s.svg" gives "a_day.svg" with
            // the light theme's colour and "a_dark.svg" with the dark theme's; the @dark suffix is
            // not consulted here.
            if (parts[0].contains(QLatin1String("%s"))) {
                for (const char *theme : {"day", "dark"}) {
                    const QString file = QString(parts[0]).replace(QLatin1String("%s"), QLatin1String(theme));
                    const QString document = qstrcmp(theme, "day") == 0 ? QStringLiteral("LightTheme")
                                                                        : QStringLiteral("DarkTheme");
                    QTest::newRow(qPrintable(file)) << file << icon << themeColour(document, role);
                }
            } else {
                QTest::newRow(qPrintable(parts[0]))
                    << parts[0] << icon
                    << themeColour(darkOnly ? QStringLiteral("DarkTheme") : QStringLiteral("LightTheme"),
                                   role);
            }
        }
        QVERIFY(lines > 100);
    }

    void iconsAreTheSetInThemeColours()
    {
        QFETCH(QString, file);
        QFETCH(QString, icon);
        QFETCH(QString, colour);
        // The empty colour is caught first, since it would otherwise leave only "#" as the ink,
        // which almost any coloured drawing contains.
        QVERIFY2(!colour.isEmpty(), "no such theme colour");
        const QByteArray drawn = contents(QStringLiteral(":/Image/") + file);
        const QByteArray source = contents(QStringLiteral(":/Image/Icons/tabler/%1.svg").arg(icon));
        QVERIFY2(!drawn.isEmpty(), qPrintable(file + QStringLiteral(" is missing")));
        QVERIFY2(!source.isEmpty(), qPrintable(icon + QStringLiteral(" is not in the set's copy")));
        QCOMPARE(shapes(drawn), shapes(source));
        // Only the last six digits are compared, so the alpha part of a QML colour is dropped:
        // "#80112233" gives the ink "#112233". The digits may be all upper or all lower case in
        // the file.
        const QString ink = QStringLiteral("#") + colour.right(6);
        QVERIFY2(drawn.contains(ink.toUpper().toUtf8()) || drawn.contains(ink.toLower().toUtf8()),
                 qPrintable(file + QStringLiteral(" is not drawn in ") + colour +
                            QStringLiteral(": run tools/icons/make-icons.py")));
    }

    // The set's licence travels with its icons.
    void iconSetLicence()
    {
        QVERIFY(contents(QStringLiteral(":/Image/Icons/tabler/LICENSE")).contains("MIT License"));
    }

    // Pictures whose meaning differs look different, and each theme has its own.
    void differentMeaningsDiffer_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Both hashes are const, so looking up a missing entry with [] gives an empty string and
        // adds nothing; the test then reports the entry as missing.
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
        const QString phones = QStringLiteral("qrc:/Image/Function/headPhones/");
        QTest::newRow("spatial audio near / far")
            << phones + "spatial_audio_far_background.png" << phones + "spatial_audio_far_background_far.png";
        QTest::newRow("spatial audio near / middle") << phones + "spatial_audio_far_background.png"
                                                     << phones + "spatial_audio_far_background_middle.png";
        QTest::newRow("spatial movie near / far")
            << phones + "spatial_movie_far_background.png" << phones + "spatial_movie_near_background.png";
        QTest::newRow("ambient lighting / charging indicator")
            << day["decorative_lights"] << day["rechargeable_lights"];
        QTest::newRow("macro edit / delete") << day["macro_edit_normal"] << day["macro_delete_normal"];
        QTest::newRow("macro edit / bind") << day["macro_edit_normal"] << day["bind_macro_normal"];
        QTest::newRow("headset / station lighting picture")
            << QStringLiteral("qrc:/Image/BackImage/ZW1_0.png")
            << QStringLiteral("qrc:/Image/BackImage/NQF4-PLUS_0.png");
        QTest::newRow("lighting module day / dark")
            << QStringLiteral("qrc:/Image/Function/lighting_normal_day.svg")
            << QStringLiteral("qrc:/Image/Function/lighting_normal_dark.svg");
        // Each of these entries must look different in the two themes, so pointing both themes at
        // one file, or at two files that draw the same, fails.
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
        // Same size and format as the first image, so the comparison below turns on pixels alone
        // and catches a picture that renders to nothing.
        QImage blank(a.size(), a.format());
        blank.fill(Qt::transparent);
        QVERIFY2(a != blank, qPrintable(first + QStringLiteral(" draws nothing")));
        QVERIFY2(a != b, qPrintable(first + QStringLiteral(" looks like ") + second));
    }
};

ORVANE_TEST_MAIN(TestResources)
#include "tst_resources.moc"
