#include "pagetour.h"

#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>

// Every text of every module page and overlay reads against what is actually drawn behind it, in the
// light and the dark theme: a contrast ratio of at least 4.5:1, 3:1 for text of 24 px and more
// (WCAG 2 AA). Disabled texts are exempt, as WCAG exempts inactive controls.
class ContrastWalker : public TourWalker
{
    // The colours a text draws in: its own, and those its rich text names.
    static QVector<QColor> inks(const QQuickItem *text)
    {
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
        return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    }

    // The ratio most of the text's area reaches: the tenth-lowest percent of the samples, so a
    // hairline or an edge of a picture under a word does not decide.
    static double ratioOver(const QImage &behind, const QRectF &area, const QColor &ink, qreal opacity)
    {
        QVector<double> ratios;
        const int columns = std::max(2, std::min(24, int(area.width() / 3)));
        const int rows = std::max(2, std::min(6, int(area.height() / 3)));
        const qreal dpr = behind.devicePixelRatio();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QPointF at(area.left() + (c + 0.5) * area.width() / columns,
                                 area.top() + (r + 0.5) * area.height() / rows);
                const QPoint pixel = (at * dpr).toPoint();
                if (!behind.rect().contains(pixel))
                    continue;
                const QColor back = QColor::fromRgba(behind.pixel(pixel));
                const qreal a = ink.alphaF() * opacity;
                const QColor front = QColor::fromRgbF(a * ink.redF() + (1 - a) * back.redF(),
                                                      a * ink.greenF() + (1 - a) * back.greenF(),
                                                      a * ink.blueF() + (1 - a) * back.blueF());
                ratios << tourtext::contrast(front, back);
            }
        }
        if (ratios.isEmpty())
            return 21.0;
        std::sort(ratios.begin(), ratios.end());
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
        roles.sort();
        return roles;
    }

    // Faults of one theme, each line naming the theme.
    static QStringList measure(PageTour &tour, QQuickItem *root, const QString &stop, bool dark)
    {
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        const QImage shown = tour.settle();
        // ORVANE_TOUR_SHOTS=<folder> keeps a picture of every stop for a look by eye.
        const QString shots = qEnvironmentVariable("ORVANE_TOUR_SHOTS");
        if (!shots.isEmpty()) {
            QString name = stop + QStringLiteral(" (") + theme + QLatin1Char(')');
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9()]+")), QStringLiteral("_"));
            shown.save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
        const QImage behind = tour.backgroundWithoutTexts();

        QStringList failures;
        int checked = 0;
        for (QQuickItem *text : tourtext::texts(root)) {
            if (!tourtext::shown(text) || !enabled(text))
                continue;
            const QRectF area = tourtext::shownTextRect(text);
            const double needed = pixelSize(text) >= 24 * tour.scale() ? 3.0 : 4.5;
            const qreal opacity = tourtext::effectiveOpacity(text);
            ++checked;
            for (const QColor &ink : inks(text)) {
                const double ratio = ratioOver(behind, area, ink, opacity);
                if (ratio < needed) {
                    failures << QStringLiteral("%1 %2: %3:1 (needs %4:1), %5 on its background")
                                    .arg(theme, tourtext::describe(text))
                                    .arg(ratio, 0, 'f', 2)
                                    .arg(needed)
                                    .arg(ink.name(QColor::HexArgb));
                    break;
                }
            }
        }
        if (checked == 0)
            failures << theme + QStringLiteral(": the stop shows no text");
        return failures;
    }

public:
    // The module pages, the overlays and their pop-ups.
    bool takes(const TourStop &stop) const override { return stop.overlay != QLatin1String("home"); }

    // One table of roles: the dark theme gives every role the light one has, and no other.
    QStringList begin(PageTour &) override
    {
        const QStringList day = themeRoles(QStringLiteral(":/Theme/LightTheme.qml"));
        const QStringList dark = themeRoles(QStringLiteral(":/Theme/DarkTheme.qml"));
        if (day.size() <= 200)
            return {QStringLiteral("the light theme has only %1 roles").arg(day.size())};
        QStringList onlyDay, onlyDark, failures;
        std::set_difference(day.begin(), day.end(), dark.begin(), dark.end(), std::back_inserter(onlyDay));
        std::set_difference(dark.begin(), dark.end(), day.begin(), day.end(), std::back_inserter(onlyDark));
        if (!onlyDay.isEmpty())
            failures << QStringLiteral("light only: ") + onlyDay.join(QLatin1Char(' '));
        if (!onlyDark.isEmpty())
            failures << QStringLiteral("dark only: ") + onlyDark.join(QLatin1Char(' '));
        return failures;
    }

    // Light, then dark; the tour goes on in the light theme.
    QStringList visit(PageTour &tour, const TourStop &stop, QQuickItem *root) override
    {
        QStringList failures = measure(tour, root, stop.name, false);
        tour.setDark(true);
        failures << measure(tour, root, stop.name, true);
        tour.setDark(false);
        tour.settle();
        return failures;
    }
};

ORVANE_TOUR_WALKER(ContrastWalker, "contrast")
