/*
 * Checks that the pictures the mouse pages rely on are compiled into the resources and can really
 * be decoded. One test scans the QML text for complete picture paths; the table-driven ones build
 * the paths that such a scan cannot see, from fixed name parts or from a device's profile. All of
 * them end in the same two helpers, one for SVG and one for raster images, so a corrupt file fails
 * just like a missing one.
 */
#include "core/deviceprofile.h"
#include "device/keyboarddatahandler.h"
#include "testhome.h"

#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

namespace
{
bool isSvg(const QString &path)
{
    return QFile::exists(path) && QSvgRenderer(path).isValid();
}

bool isPicture(const QString &path)
{
    return !QImage(path).isNull();
}

// Every "qrc:/Image/..." text of the mouse pages, as written (names built from parts show up
// by their fixed start only and are checked below).
QStringList pictureLiterals()
{
    QStringList found;
    // Group 1 keeps the path without its qrc prefix; the leading colon added below turns
    // "qrc:/Image/a.svg" into ":/Image/a.svg", the form QFile and QImage open. The closing quote
    // must follow the extension directly, so a text that is only the start of a concatenated name
    // does not match.
    const QRegularExpression literal(QStringLiteral("\"qrc:(/Image/[^\"]+\\.(svg|png))\""));
    QDirIterator it(QStringLiteral(":/Mouse"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        auto matches = literal.globalMatch(QString::fromUtf8(f.readAll()));
        while (matches.hasNext())
            found << QLatin1Char(':') + matches.next().captured(1);
    }
    return found;
}
} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// its namesake, which then runs once per row. QFETCH looks columns up by name and type, so both
// must agree with addColumn.
class TestMouseResources : public QObject
{
    Q_OBJECT
private slots:
    void literalPicturesExist();
    void dpiControlPictures_data();
    void dpiControlPictures();
    void performanceBackgrounds_data();
    void performanceBackgrounds();
    void devicePictures_data();
    void devicePictures();
};

void TestMouseResources::literalPicturesExist()
{
    const QStringList pictures = pictureLiterals();
    // With no matches the loop below would pass without checking anything, for instance if the QML
    // files were not found under :/Mouse.
    QVERIFY(!pictures.isEmpty());
    for (const QString &path : pictures)
        QVERIFY2(path.endsWith(".svg") ? isSvg(path) : isPicture(path), qPrintable(path));
}

void TestMouseResources::dpiControlPictures_data()
{
    QTest::addColumn<QString>("path");
    const QString folder = QStringLiteral(":/Image/Function/DPI/");
    for (const char *handle : {"handle_", "handler_x_", "handler_y_"})
        for (const char *state : {"normal", "hovered", "clicked"})
            QTest::newRow(qPrintable(QString::fromLatin1(handle) + state))
                << folder + QLatin1String(handle) + QLatin1String(state) + ".svg";
    // The set part sits between button and state, giving names such as reduceBtn_normal and
    // reduceBtn_sec_normal: 2 x 2 x 3 = 12 rows.
    for (const char *button : {"reduceBtn", "addBtn"})
        for (const char *set : {"_", "_sec_"})
            for (const char *state : {"normal", "hovered", "pressed"}) {
                const QString name = QLatin1String(button) + QLatin1String(set) + QLatin1String(state);
                QTest::newRow(qPrintable(name)) << folder + name + ".svg";
            }
    for (const char *name : {"delete_day", "delete_dark", "add_level_day", "add_level_dark", "cross"})
        QTest::newRow(name) << folder + QLatin1String(name) + ".svg";
}

void TestMouseResources::dpiControlPictures()
{
    QFETCH(QString, path);
    QVERIFY2(isSvg(path), qPrintable(path));
}

void TestMouseResources::performanceBackgrounds_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"eSportsMode", "furyGamingMode", "gamingHyperCodeMode", "fireMode",
                             "balanceMode", "equilibriumMode", "mode1", "mode3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMouseResources::performanceBackgrounds()
{
    QFETCH(QString, name);
    QVERIFY(isPicture(QStringLiteral(":/Image/Function/mousePerformance/%1_background.png").arg(name)));
}

// The DPI page draws background_<colour>_<day|dark>.png of the device's picture folder, and over it the
// picture of every button that carries a DPI function, named after the button's own function.
void TestMouseResources::devicePictures_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("JX230") << "JX230";
    QTest::newRow("ZK6PRO MAX ZQDW") << "ZK6PRO MAX ZQDW";
}

void TestMouseResources::devicePictures()
{
    QFETCH(QString, device);
    QJsonObject profile;
    // QVERIFY leaves the function on failure, so nothing below reads a profile that was not
    // loaded.
    QVERIFY(DeviceProfile::readProfile(device, &profile));
    const QString folder =
        QStringLiteral(":/Image/Keys/") + profile.value("image").toObject().value("src").toString() + "/";
    const int colours = DeviceProfile::productColorList(profile).size();
    QVERIFY(colours > 0);
    // Picture numbers start at 1: a profile with two colours needs background_1_day,
    // background_1_dark, background_2_day and background_2_dark.
    for (int colour = 1; colour <= colours; ++colour) {
        for (const char *theme : {"day", "dark"})
            QVERIFY2(isPicture(folder + QStringLiteral("background_%1_%2.png").arg(colour).arg(theme)),
                     qPrintable(device));
    }
    const QHash<QString, KeyCodeInfo> table =
        KeyBoardDataHandler::getKeyCodeMap({{QStringLiteral("country"), QStringLiteral("standard")}});
    for (const QJsonValue &button : profile.value("layout").toArray()) {
        const QString keyword = button.toObject().value("keywords").toString();
        // Must come before the lookup below, since value() returns a default entry for an unknown
        // keyword and the failure would then point at a picture instead of the keyword.
        QVERIFY2(table.contains(keyword), qPrintable(keyword));
        QVERIFY2(isSvg(folder + table.value(keyword).name + ".svg"), qPrintable(keyword));
    }
}

ORVANE_TEST_MAIN(TestMouseResources)
#include "tst_resources.moc"
