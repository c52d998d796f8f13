/*
 * Visits the stops PageTour discovers, once per theme, and measures whether their texts stand out
 * from the pixels under them. initTestCase fills m_stops, whose indexes the data function turns
 * into rows, so discovery has to come first and the list must stay as it is. For a row the window
 * is brought to rest and grabbed with its texts hidden; ratioOver then blends each ink over that
 * picture. A separate check compares the property names the two theme files declare.
 */
#include "pagetour.h"
#include "testhome.h"

#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

// Every text of every module page and overlay reads against what is actually drawn behind it, in the
// light and the dark theme: a contrast ratio of at least 4.5:1, 3:1 for text of 24 px and more
// (WCAG 2 AA). Disabled texts are exempt, as WCAG exempts inactive controls.
class TestContrast : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageTour> m_tour;
    QVector<TourStop> m_stops;

    // The colours a text draws in: its own, and those its rich text names.
    static QVector<QColor> inks(const QQuickItem *text)
    {
        // The item's own colour comes first, so a plain text yields one ink. Colours named in tags
        // are added to it, as words outside a tag still draw in the own colour.
        QVector<QColor> colours{text->property("color").value<QColor>()};
        const QString source = text->property("text").toString();
        if (Qt::mightBeRichText(source)) {
            static const QRegularExpression font(
                QStringLiteral("color\\s*=\\s*['\"]?(#[0-9A-Fa-f]{6,8}|[a-z]+)"));
            auto it = font.globalMatch(source);
            while (it.hasNext())
                colours << QColor(it.next().captured(1));
        }
        return colours;
    }

    static bool enabled(const QQuickItem *item)
    {
        for (const QQuickItem *i = item; i; i = i->parentItem()) {
            if (!i->isEnabled())
                return false;
        }
        return true;
    }

    static qreal pixelSize(const QQuickItem *text)
    {
        const QFont font = text->property("font").value<QFont>();
        // QFont reports -1 pixels when its size was set in points; those convert at 96 dpi, so 18
        // pt counts as 24 px.
        return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    }

    // The ratio most of the text's area reaches: the tenth-lowest percent of the samples, so a
    // hairline or an edge of a picture under a word does not decide.
    static double ratioOver(const QImage &behind, const QRectF &area, const QColor &ink, qreal opacity)
    {
        QVector<double> ratios;
        // About one sample per 3 units each way, held to 2..24 columns and 2..6 rows: a text of 90
        // x 18 gets 24 x 6 = 144 samples, one of 6 x 6 gets 4.
        const int columns = std::max(2, std::min(24, int(area.width() / 3)));
        const int rows = std::max(2, std::min(6, int(area.height() / 3)));
        const qreal dpr = behind.devicePixelRatio();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QPointF at(area.left() + (c + 0.5) * area.width() / columns,
                                 area.top() + (r + 0.5) * area.height() / rows);
                // The area is in scene units, the picture in device pixels: at a ratio of 2, x =
                // 10.5 reads column 21.
                const QPoint pixel = (at * dpr).toPoint();
                if (!behind.rect().contains(pixel))
                    continue;
                const QColor back = QColor::fromRgba(behind.pixel(pixel));
                // Ink that lets the background through loses contrast: black at opacity 0.5 over
                // white blends to mid grey and reaches about 3.98:1, not 21:1.
                const qreal a = ink.alphaF() * opacity;
                const QColor front = QColor::fromRgbF(a * ink.redF() + (1 - a) * back.redF(),
                                                      a * ink.greenF() + (1 - a) * back.greenF(),
                                                      a * ink.blueF() + (1 - a) * back.blueF());
                ratios << tourtext::contrast(front, back);
            }
        }
        // A text with no sample inside the picture gets the highest ratio there is, that of black
        // on white, and so cannot fail.
        if (ratios.isEmpty())
            return 21.0;
        std::sort(ratios.begin(), ratios.end());
        // With 144 samples this is index 14, so up to 14 poor ones are passed over; with fewer
        // than 10 it is index 0, the worst sample.
        return ratios.at(int(ratios.size() / 10));
    }

    static QStringList themeRoles(const QString &document)
    {
        QFile file(document);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        static const QRegularExpression role(QStringLiteral("property\\s+\\w+\\s+(\\w+)\\s*:"));
        QStringList roles;
        auto it = role.globalMatch(QString::fromUtf8(file.readAll()));
        while (it.hasNext())
            roles << it.next().captured(1);
        // std::set_difference in the caller needs both lists sorted.
        roles.sort();
        return roles;
    }

private slots:
    void initTestCase()
    {
        m_tour = std::make_unique<PageTour>(qEnvironmentVariable("ORVANE_TOUR_SCENARIO"));
        QVERIFY2(m_tour->start(), qPrintable(m_tour->error()));
        m_stops = m_tour->discover();
        QVERIFY(m_stops.size() > 4);
    }

    // One table of roles: the dark theme gives every role the light one has, and no other.
    void themesDefineTheSameRoles()
    {
        const QStringList day = themeRoles(QStringLiteral(":/Theme/LightTheme.qml"));
        const QStringList dark = themeRoles(QStringLiteral(":/Theme/DarkTheme.qml"));
        // A file that cannot be opened gives an empty list, and two empty lists would compare as
        // equal; this floor rules that out.
        QVERIFY(day.size() > 200);
        QStringList onlyDay, onlyDark;
        std::set_difference(day.begin(), day.end(), dark.begin(), dark.end(), std::back_inserter(onlyDay));
        std::set_difference(dark.begin(), dark.end(), day.begin(), day.end(), std::back_inserter(onlyDark));
        QVERIFY2(onlyDay.isEmpty(),
                 qPrintable(QStringLiteral("light only: ") + onlyDay.join(QLatin1Char(' '))));
        QVERIFY2(onlyDark.isEmpty(),
                 qPrintable(QStringLiteral("dark only: ") + onlyDark.join(QLatin1Char(' '))));
    }

    void textsReadAgainstTheirBackground_data()
    {
        QTest::addColumn<int>("stop");
        QTest::addColumn<bool>("dark");
        // The light rows all come before the dark ones, so a full run switches between the themes
        // only once.
        for (bool dark : {false, true}) {
            for (int i = 0; i < m_stops.size(); ++i) {
                const QString name =
                    m_stops[i].name + (dark ? QStringLiteral(" (dark)") : QStringLiteral(" (light)"));
                QTest::newRow(qPrintable(name)) << i << dark;
            }
        }
    }

    void textsReadAgainstTheirBackground()
    {
        QFETCH(int, stop);
        QFETCH(bool, dark);
        // Set before the visit, so the stop is read in its new colours; the faster animations
        // setDark turns on last until the next settle().
        m_tour->setDark(dark);
        QQuickItem *root = m_tour->visit(m_stops[stop]);
        QVERIFY2(root, qPrintable(m_tour->error()));
        // Needed even when no picture is kept: the background below is a single frame and must not
        // catch a fade halfway.
        const QImage shown = m_tour->settle();
        // ORVANE_TOUR_SHOTS=<folder> keeps a picture of every stop for a look by eye.
        const QString shots = qEnvironmentVariable("ORVANE_TOUR_SHOTS");
        if (!shots.isEmpty()) {
            QString name = QString::fromUtf8(QTest::currentDataTag());
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9()]+")), QStringLiteral("_"));
            shown.save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
        const QImage behind = m_tour->backgroundWithoutTexts();

        QStringList failures;
        int checked = 0;
        for (QQuickItem *text : tourtext::texts(root)) {
            if (!tourtext::shown(text) || !enabled(text))
                continue;
            const QRectF area = tourtext::shownTextRect(text);
            // 24 px holds at scale 1; at 1.5 the lower limit would start at 36 px.
            const double needed = pixelSize(text) >= 24 * m_tour->scale() ? 3.0 : 4.5;
            const qreal opacity = tourtext::effectiveOpacity(text);
            ++checked;
            for (const QColor &ink : inks(text)) {
                const double ratio = ratioOver(behind, area, ink, opacity);
                if (ratio < needed) {
                    failures << QStringLiteral("%1: %2:1 (needs %3:1), %4 on its background")
                                    .arg(tourtext::describe(text))
                                    .arg(ratio, 0, 'f', 2)
                                    .arg(needed)
                                    .arg(ink.name(QColor::HexArgb));
                    // One line per text: the first ink that falls short stands for it.
                    break;
                }
            }
        }
        QVERIFY2(checked > 0, "the stop shows no text");
        QVERIFY2(failures.isEmpty(), qPrintable(QLatin1Char('\n') + failures.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase() { m_tour.reset(); }
};

int main(int argc, char *argv[])
{
    orvane::test::isolateHome();
    // Pictures of the window as the software renderer draws them, the same on every machine.
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication app(argc, argv);
    TestContrast tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_contrast.moc"
