/*
 * Checks the pictures of each device profile in both themes by measuring pixels of the images in
 * the Qt resources. everyModel_data turns the profile files into a light and a dark row each;
 * everyModel then reads the profile, builds picture paths from its names and colour keys, and
 * judges the images with shownShare and opaqueNear against colours that themeColour takes from the
 * theme files. Nothing is kept between rows, so a row can run alone. The first failed check ends
 * its row, which leaves that row's later pictures unexamined.
 */
#include "testhome.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

// Every model named in the device profiles has its pictures, and they show on the page in either
// theme: the home page's picture of each product colour, a mouse's picture with each of its buttons
// lit where the profile puts the button's label, and the lighting page's picture of stations, hubs
// and headsets with its lights left open for the light's colour.
class TestPictures : public QObject
{
    Q_OBJECT

    static QJsonObject readJson(const QString &path)
    {
        // A file that will not open and text that is not a JSON object both give an empty object,
        // so callers see missing members and not an error.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    static QStringList profiles()
    {
        QStringList files;
        QDirIterator it(QStringLiteral(":/DeviceProfile/Device"), {QStringLiteral("*.json")}, QDir::Files);
        while (it.hasNext())
            files << it.next();
        // The iterator promises no order; sorting keeps the test rows in the same order on each
        // run.
        files.sort();
        return files;
    }

    // Searches the QML source as text without running it, so the role must be declared with a
    // quoted literal. A role that is not found that way gives an invalid colour.
    static QColor themeColour(bool dark, const QString &role)
    {
        QFile file(dark ? QStringLiteral(":/Theme/DarkTheme.qml") : QStringLiteral(":/Theme/LightTheme.qml"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QRegularExpression entry(QStringLiteral("property color %1: \"([^\"]+)\"").arg(role));
        return QColor(entry.match(QString::fromUtf8(file.readAll())).captured(1));
    }

    // Contrast ratio as WCAG defines it, from 1 for equal colours to 21 for black and white: (1 +
    // 0.05) / (0 + 0.05). The order of the arguments does not matter, and alpha is ignored.
    static double contrast(const QColor &a, const QColor &b)
    {
        auto l = [](const QColor &c) {
            auto ch = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
        };
        const double x = l(a), y = l(b);
        return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
    }

    // The share of the drawing's outline (its drawn pixels next to see-through ones) that, laid on
    // the page's colour, stands apart from it: what lets the eye find the device's edge.
    static double shownShare(const QImage &picture, const QColor &page)
    {
        const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
        // Points outside the picture count as see-through, so a drawing that touches the border
        // has an edge there.
        auto alpha = [&](int x, int y) {
            return image.rect().contains(x, y) ? qAlpha(image.pixel(x, y)) : 0;
        };
        int shown = 0, edge = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (alpha(x, y) < 200)
                    continue;
                // Looking two pixels away steps over a softened rim. With alphas 0, 128, 255 in a
                // row, the last pixel is an edge because it meets the 0; one pixel away it would
                // meet 128 and pass for inside.
                if (alpha(x - 2, y) > 30 && alpha(x + 2, y) > 30 && alpha(x, y - 2) > 30 &&
                    alpha(x, y + 2) > 30)
                    continue;
                ++edge;
                shown += contrast(QColor::fromRgba(image.pixel(x, y)), page) >= 1.5;
            }
        }
        // With 50 edge pixels or fewer the share is 0, so a blank or nearly blank picture fails
        // the callers' limit of 0.8 and there is no division by zero.
        return edge > 50 ? double(shown) / edge : 0;
    }

    // Tries a square of 2 * radius + 1 points a side, 81 points for radius 4, and skips those
    // outside the picture.
    static bool opaqueNear(const QImage &image, QPointF at, int radius)
    {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const QPoint p = (at + QPointF(dx, dy)).toPoint();
                if (image.rect().contains(p) && qAlpha(image.pixel(p)) > 128)
                    return true;
            }
        }
        return false;
    }

    // Maps a button's keywords to its name, which is also the file name of its lit picture. If
    // keywords repeat, the later entry wins.
    static QHash<QString, QString> buttonNames()
    {
        QHash<QString, QString> names;
        const QJsonArray keys = readJson(QStringLiteral(":/DeviceProfile/keycode.json"))
                                    .value(QStringLiteral("key_code_default"))
                                    .toObject()
                                    .value(QStringLiteral("key"))
                                    .toArray();
        for (const QJsonValue &key : keys)
            names.insert(key[QStringLiteral("keywords")].toString(), key[QStringLiteral("name")].toString());
        return names;
    }

    static QList<int> colourKeys(const QJsonObject &profile)
    {
        QList<int> keys;
        for (const QJsonValue &colour : profile.value(QStringLiteral("ProductColorType")).toArray())
            keys << colour[QStringLiteral("key")].toInt();
        return keys;
    }

    static bool isMouse(const QJsonObject &profile)
    {
        return !profile.value(QStringLiteral("layout")).toArray().isEmpty() &&
               !profile.contains(QStringLiteral("keyboardLayoutHierarchy"));
    }

private slots:
    void everyModel_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("dark");
        const QStringList files = profiles();
        // Guards against a run that passes because the profiles were not found and there was
        // little to test.
        QVERIFY(files.size() > 30);
        for (const QString &file : files) {
            const QString model = readJson(file).value(QStringLiteral("deviceName")).toString();
            QTest::newRow(qPrintable(model + QStringLiteral(" (light)"))) << file << false;
            QTest::newRow(qPrintable(model + QStringLiteral(" (dark)"))) << file << true;
        }
    }

    void everyModel()
    {
        QFETCH(QString, profile);
        QFETCH(bool, dark);
        const QJsonObject p = readJson(profile);
        const QString src =
            p.value(QStringLiteral("image")).toObject().value(QStringLiteral("src")).toString();
        QVERIFY2(!src.isEmpty(), "no picture named");
        const QList<int> colours = colourKeys(p);
        // Without this check a profile with no colours would skip the loops below and pass.
        QVERIFY2(!colours.isEmpty(), "no product colour");

        // The home page shows it on its card.
        const QColor card = themeColour(dark, QStringLiteral("color7"));
        // The home picture has no theme in its file name, so the same image must stand out on both
        // the light and the dark card.
        for (int colour : colours) {
            const QString home = QStringLiteral(":/Image/Device/%1_%2.png").arg(src).arg(colour);
            const QImage picture(home);
            QVERIFY2(!picture.isNull(), qPrintable(home + QStringLiteral(" is missing")));
            QVERIFY2(shownShare(picture, card) > 0.8,
                     qPrintable(home + QStringLiteral(" does not show on the card")));
            // Shown small (beside the card, on the station button) the picture is cut above the
            // model's name at row 422 (the home page's pictureDrawingRect): the cut must run between
            // the drawing and the name, through an empty row.
            const QImage full = picture.convertToFormat(QImage::Format_ARGB32);
            // The clip below keeps rows 0 to 421, so row 422 is the first one dropped; even a
            // faint pixel there fails.
            for (int x = 0; x < full.width(); ++x)
                QVERIFY2(qAlpha(full.pixel(x, 422)) == 0,
                         qPrintable(home + QStringLiteral(" is drawn across the cut at x %1").arg(x)));
            QImageReader clipped(home);
            clipped.setClipRect(QRect(0, 0, 940, 422));
            QCOMPARE(clipped.read().size(), QSize(940, 422));
        }

        if (isMouse(p)) {
            const QString folder = QStringLiteral(":/Image/Keys/%1/").arg(src);
            const QColor page = themeColour(dark, QStringLiteral("backgroundColor"));
            const QHash<QString, QString> names = buttonNames();
            for (int colour : colours) {
                const QString file =
                    folder + QStringLiteral("background_%1_%2.png").arg(colour).arg(dark ? "dark" : "day");
                const QImage body(file);
                QVERIFY2(!body.isNull(), qPrintable(file + QStringLiteral(" is missing")));
                QVERIFY2(shownShare(body, page) > 0.8,
                         qPrintable(file + QStringLiteral(" does not show on the page")));
                // Lit pictures carry neither colour nor theme in their names, so the same one is
                // laid on each body in turn.
                for (const QJsonValue &key : p.value(QStringLiteral("layout")).toArray()) {
                    const QString name = names.value(key[QStringLiteral("keywords")].toString());
                    const QString lit = folder + name + QStringLiteral(".svg");
                    QImage button(lit);
                    QVERIFY2(!button.isNull(), qPrintable(lit + QStringLiteral(" is missing")));
                    // Stretched to the body's size, so that one x, y means the same spot in both
                    // images and in the profile's label position.
                    button = button.scaled(body.size()).convertToFormat(QImage::Format_ARGB32);
                    // The lit button lies on the mouse, and its line ends where the label starts.
                    int onBody = 0, litPixels = 0;
                    for (int y = 0; y < button.height(); y += 2) {
                        for (int x = 0; x < button.width(); x += 2) {
                            if (qAlpha(button.pixel(x, y)) < 60)
                                continue;
                            ++litPixels;
                            onBody += qAlpha(body.pixel(x, y)) > 200;
                        }
                    }
                    // More than a fifth is enough because the line to the label may run outside
                    // the mouse: 1000 lit samples need 201 on the body.
                    QVERIFY2(litPixels > 0 && onBody > litPixels / 5,
                             qPrintable(lit + QStringLiteral(" is not on the mouse")));
                    const bool alignLeft = key[QStringLiteral("alignLeft")].toBool(true);
                    // The line should end 8 pixels beside the label's x, on the side its text
                    // starts from, and 11 below its y. A label at 600, 100 gives 592, 111 when
                    // aligned left, else 608, 111.
                    const QPointF label(key[QStringLiteral("x")].toDouble() + (alignLeft ? -8 : 8),
                                        key[QStringLiteral("y")].toDouble() + 11);
                    const QPointF clamped(qBound(4.0, label.x(), button.width() - 4.0), label.y());
                    QVERIFY2(opaqueNear(button, clamped, 4),
                             qPrintable(lit + QStringLiteral(" does not lead to its label")));
                }
            }
        }

        const QJsonObject image = p.value(QStringLiteral("image")).toObject();
        // These two members together mark a device that has a lighting page picture.
        if (image.contains(QStringLiteral("width")) && p.contains(QStringLiteral("lightMode"))) {
            // The lighting page: the page's colour round the device, the lights open, the rainbow in them.
            const QString file = QStringLiteral(":/Image/BackImage/%1_%2.png").arg(src).arg(dark ? 1 : 0);
            const QImage picture = QImage(file).convertToFormat(QImage::Format_ARGB32);
            const QImage rainbow = QImage(QStringLiteral(":/Image/BackImage/%1_0_rainbow.png").arg(src))
                                       .convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!picture.isNull() && !rainbow.isNull(),
                     qPrintable(file + QStringLiteral(" or its rainbow is missing")));
            // A QColor made from a pixel drops the alpha, so this compares the red, green and blue
            // near the corner.
            QCOMPARE(QColor(picture.pixel(2, 2)), themeColour(dark, QStringLiteral("backgroundColor")));
            int lights = 0, open = 0;
            for (int y = 0; y < rainbow.height(); y += 2) {
                for (int x = 0; x < rainbow.width(); x += 2) {
                    if (qAlpha(rainbow.pixel(x, y)) < 250)
                        continue;
                    ++lights;
                    open += qAlpha(picture.pixel(x, y)) < 10;
                }
            }
            QVERIFY2(lights > 100, "the rainbow shows no light");
            // Integer arithmetic: with 101 light samples the limit is 90, so at least 91 must be
            // open.
            QVERIFY2(open > lights * 9 / 10, "the device covers its own lights");
        }
    }
};

ORVANE_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
