#include "pagetour.h"

#include <QAccessible>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTransform>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>

// Every text of every module page and overlay reads against what is actually drawn behind it, in the
// light and the dark theme: a contrast ratio of at least 4.5:1, 3:1 for text of 24 px and more
// (WCAG 2 AA). Every graphic that carries meaning (pictures and drawings, switches, sliders, dials)
// stands out at 3:1 from what is drawn around it (WCAG 1.4.11), and so do the fill and the handle of
// every slider and progress bar, Qt's or drawn of plain items, from the track and page around them.
// The travel page is measured with a key selected, and with its RT values once it is not, as well; those
// RT values, the window's smallest figures, on the drawn pixels too. Disabled
// items are exempt, as WCAG exempts inactive controls; a picture that only decorates says so with `property
// bool decorative: true`, as does a part of a graphic that only decorates it (measured without it),
// unless it is the face of a button with no words. The texts our pictures carry (an SVG's <text>:
// a device's name under its drawing) read at 4.5:1 where they are drawn; the frame of a small
// button of signs or pictures stands at 3:1 from the page; icons (signs drawn with a font, pictures
// of 64 px and less) keep lines of 1.5 px at 1280 x 800; and the controls of Qt's style are drawn
// in the theme's colours.
class ContrastWalker : public TourWalker
{
    // A graphic item as grabbed: its pixels in the window and where it lies.
    struct Graphic {
        QQuickItem *item;
        QRect area;
    };

    // Linear light of an 8-bit sRGB channel.
    static double linear(int channel)
    {
        static const std::array<double, 256> table = [] {
            std::array<double, 256> t{};
            for (int i = 0; i < 256; ++i) {
                const double v = i / 255.0;
                t[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            }
            return t;
        }();
        return table[channel];
    }

    static double luminance(QRgb c)
    {
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    }

    static double ratio(QRgb a, QRgb b)
    {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    static bool near(QRgb a, QRgb b, int tolerance)
    {
        return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
               std::abs(qBlue(a) - qBlue(b)) <= tolerance;
    }

public:
    // How far a graphic stands out: `shown` is the window with it, `behind` without it (both
    // RGB32). Its pixels are those that differ; each is compared with what lies behind it, or,
    // where the graphic fills its whole area with a ground of its own (a picture on its own
    // square), with that ground. The figure is the ratio that the most contrasting fifth of its
    // pixels reaches: the colour that carries it, not the anti-aliased edges nor a lone dot.
    // Negative when the graphic draws too little to judge (covered, empty, see-through).
    // A part of a control (a slider's fill, its handle) has no ground of its own: `ownGround` false
    // compares every pixel with what lies behind it, a solid fill with the track under it.
    static double graphicRatio(const QImage &shown, const QImage &behind, const QRect &area,
                               bool ownGround = true)
    {
        const QRect inside = area & shown.rect() & behind.rect();
        QVector<QPoint> drawn;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const QRgb *s = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
            const QRgb *b = reinterpret_cast<const QRgb *>(behind.constScanLine(y));
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (!near(s[x], b[x], 2))
                    drawn << QPoint(x, y);
            }
        }
        const int all = inside.width() * inside.height();
        if (drawn.size() < 8)
            return -1;
        // A ground of its own: one colour over most of a graphic that covers its whole area.
        bool ground = false;
        QRgb groundColour = 0;
        if (ownGround && drawn.size() >= all * 95 / 100) {
            int share = 0;
            groundColour = mainColour(shown, drawn, &share);
            ground = share >= drawn.size() / 3;
        }
        QVector<double> ratios;
        ratios.reserve(drawn.size());
        for (const QPoint &p : qAsConst(drawn)) {
            const QRgb s = shown.pixel(p);
            if (!ground)
                ratios << ratio(s, behind.pixel(p));
            else if (!near(s & 0xF8F8F8, groundColour, 8))
                ratios << ratio(s, groundColour | 0x040404);
        }
        if (ratios.size() < 8)
            return ground ? 1.0 : -1;
        std::sort(ratios.begin(), ratios.end(), std::greater<double>());
        const double figure = ratios.at(ratios.size() / 5);
        if (ground || !ownGround)
            return figure;
        // A shape of one colour that does not fill its area (a round button) may carry its mark
        // (a chevron) on itself; a dark drawing may carry a light rim. Either identifies it as
        // well as its body against the page does.
        return std::max({figure, markOnShape(shown, drawn), outline(shown, behind, inside, drawn)});
    }

    // The band of a graphic's pixels within two of its edge, against what lies behind them, as the
    // most contrasting fifth reaches it; -1 when too little.
    static double outline(const QImage &shown, const QImage &behind, const QRect &inside,
                          const QVector<QPoint> &drawn)
    {
        QVector<bool> mask(inside.width() * inside.height(), false);
        auto at = [&](int x, int y) { return (y - inside.top()) * inside.width() + x - inside.left(); };
        for (const QPoint &p : drawn)
            mask[at(p.x(), p.y())] = true;
        auto isDrawn = [&](int x, int y) { return inside.contains(x, y) && mask[at(x, y)]; };
        QVector<double> ratios;
        for (const QPoint &p : drawn) {
            bool edge = false;
            for (int dy = -2; dy <= 2 && !edge; ++dy)
                for (int dx = -2; dx <= 2 && !edge; ++dx)
                    edge = !isDrawn(p.x() + dx, p.y() + dy);
            if (edge)
                ratios << ratio(shown.pixel(p), behind.pixel(p));
        }
        if (ratios.size() < 8)
            return -1;
        std::sort(ratios.begin(), ratios.end(), std::greater<double>());
        return ratios.at(ratios.size() / 5);
    }

    // The commonest colour of the drawn pixels, to 5 bits a channel, and how many pixels have it.
    static QRgb mainColour(const QImage &shown, const QVector<QPoint> &drawn, int *share)
    {
        QHash<QRgb, int> count;
        for (const QPoint &p : drawn)
            ++count[shown.pixel(p) & 0xF8F8F8];
        auto most = std::max_element(count.cbegin(), count.cend());
        *share = most == count.cend() ? 0 : *most;
        return most == count.cend() ? 0 : most.key();
    }

    // The marks of a graphic against its main colour, when that colour covers half of what it
    // draws; -1 when it has no such colour or too few marks.
    static double markOnShape(const QImage &shown, const QVector<QPoint> &drawn)
    {
        int share = 0;
        const QRgb main = mainColour(shown, drawn, &share);
        if (share < drawn.size() / 2)
            return -1;
        const QRgb shape = main | 0x040404;
        QVector<double> ratios;
        for (const QPoint &p : drawn) {
            const QRgb s = shown.pixel(p);
            if (!near(s & 0xF8F8F8, main, 8))
                ratios << ratio(s, shape);
        }
        if (ratios.size() < 8)
            return -1;
        std::sort(ratios.begin(), ratios.end(), std::greater<double>());
        return ratios.at(ratios.size() / 5);
    }

private:
    // Pictures and drawings, and the switches, sliders and dials of Qt's controls drawn of plain
    // items.
    static bool isGraphic(const QQuickItem *item)
    {
        // A picture that decorates a button is still what shows where the button is.
        if (item->property("decorative").toBool() &&
            !(item->inherits("QQuickImage") && wordlessButton(buttonOf(item))))
            return false;
        if (item->inherits("QQuickImage"))
            return item->property("status").toInt() == 1; // Image.Ready
        return item->inherits("QQuickCanvasItem") || item->inherits("QQuickShape") ||
               item->inherits("QQuickSwitch") || item->inherits("QQuickSlider") ||
               item->inherits("QQuickRangeSlider") || item->inherits("QQuickDial");
    }

    // The parts of a graphic that say they only decorate (a plate under a slider's track).
    static void decorations(QQuickItem *item, QVector<QQuickItem *> *out)
    {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->property("decorative").toBool()) {
                if (!out->contains(child)) // a graphic within a graphic
                    out->append(child);
            } else
                decorations(child, out);
        }
    }

    // The visible items under item that are wanted, in drawing order.
    static void visibleItems(QQuickItem *item, bool (*wanted)(const QQuickItem *), QVector<QQuickItem *> *out)
    {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible())
                continue;
            if (wanted(child))
                out->append(child);
            visibleItems(child, wanted, out);
        }
    }

    // The same, the stop's root first when it is wanted itself.
    static QVector<QQuickItem *> wantedFrom(QQuickItem *root, bool (*wanted)(const QQuickItem *))
    {
        QVector<QQuickItem *> found;
        if (wanted(root))
            found << root;
        visibleItems(root, wanted, &found);
        return found;
    }

    // The part of the item inside the window and its clipping ancestors, in the grab's pixels.
    static QRect shownArea(const QQuickItem *item, qreal dpr)
    {
        QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
            if (i->clip())
                rect &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        }
        if (const QQuickWindow *w = item->window())
            rect &= QRectF(0, 0, w->width(), w->height());
        if (!rect.isValid())
            return {};
        return QRectF(rect.topLeft() * dpr, rect.size() * dpr).toAlignedRect();
    }

    static QString describeGraphic(const QQuickItem *item)
    {
        QStringList way;
        for (const QQuickItem *i = item->parentItem(); i && way.size() < 4; i = i->parentItem()) {
            const QString type = tourtext::typeName(i);
            way.prepend(i->objectName().isEmpty() ? type : type + QLatin1Char(' ') + i->objectName());
        }
        QString own = tourtext::typeName(item);
        if (!item->objectName().isEmpty())
            own += QLatin1Char(' ') + item->objectName();
        const QString source = item->property("source").toUrl().fileName();
        if (!source.isEmpty())
            own += QStringLiteral(" \"") + source + QLatin1Char('"');
        return QStringLiteral("graphic %1 in %2").arg(own, way.join(QStringLiteral(" > ")));
    }

    // A control that says it is a slider or a progress bar, Qt's or one drawn of plain items.
    static bool isRanged(const QQuickItem *item)
    {
        if (item->inherits("QQuickSlider") || item->inherits("QQuickRangeSlider") ||
            item->inherits("QQuickProgressBar"))
            return true;
        for (const QObject *child : item->children()) {
            if (child->inherits("QQuickAccessibleAttached")) {
                const int role = child->property("role").toInt();
                return role == QAccessible::Slider || role == QAccessible::ProgressBar;
            }
        }
        return false;
    }

    // What an item paints itself: a rectangle with a colour or border, a picture, a drawing.
    static bool paints(const QQuickItem *item)
    {
        if (item->inherits("QQuickImage"))
            return item->property("status").toInt() == 1;
        if (!item->inherits("QQuickRectangle"))
            return item->flags() & QQuickItem::ItemHasContents;
        if (item->property("color").value<QColor>().alpha() > 0)
            return true;
        const QObject *border = item->property("border").value<QObject *>();
        return border && border->property("width").toReal() > 0 &&
               border->property("color").value<QColor>().alpha() > 0;
    }

    // The painted items of a ranged control. Texts, decorations and the focus ring say nothing of
    // the value.
    static void paintedParts(QQuickItem *item, QVector<QQuickItem *> *out)
    {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible() || tourtext::effectiveOpacity(child) < 0.05 || tourtext::isText(child) ||
                child->property("decorative").toBool() || child->objectName() == QLatin1String("focusRing"))
                continue;
            if (paints(child))
                out->append(child);
            paintedParts(child, out);
        }
    }

    // A ranged control's value parts: whatever is painted over its track (the fill, the handle), the
    // track being the longest painted part along it, drawn first. Each stands at 3:1 from what is
    // drawn around it: the track where it covers the track, the page beyond.
    static QVector<QQuickItem *> valueParts(QQuickItem *control)
    {
        QVector<QQuickItem *> parts;
        paintedParts(control, &parts);
        const bool across = control->height() > control->width();
        auto length = [across](const QQuickItem *i) { return across ? i->height() : i->width(); };
        qreal longest = 0;
        for (const QQuickItem *part : qAsConst(parts))
            longest = std::max(longest, length(part));
        auto track = std::find_if(parts.begin(), parts.end(),
                                  [&](const QQuickItem *p) { return length(p) >= longest * 0.9; });
        if (track == parts.end())
            return {};
        const QRectF band = sceneRect(*track);
        QVector<QQuickItem *> value;
        for (QQuickItem *part : qAsConst(parts)) {
            if (length(part) >= longest * 0.9 || !sceneRect(part).intersects(band))
                continue;
            // A part inside another (the dot in a handle) is taken away with it.
            const bool within = std::any_of(value.cbegin(), value.cend(), [part](const QQuickItem *outer) {
                return outer->isAncestorOf(part);
            });
            if (!within)
                value << part;
        }
        return value;
    }

    static QRectF sceneRect(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // Items drawn transparent while it lives, for a grab without them.
    class Hidden
    {
    public:
        explicit Hidden(const QVector<QQuickItem *> &items) : m_items(items)
        {
            for (QQuickItem *item : m_items) {
                m_opacity << item->opacity();
                item->setOpacity(0);
            }
        }
        ~Hidden()
        {
            for (int i = 0; i < m_items.size(); ++i)
                m_items[i]->setOpacity(m_opacity[i]);
        }
        Hidden(const Hidden &) = delete;
        Hidden &operator=(const Hidden &) = delete;

    private:
        QVector<QQuickItem *> m_items;
        QVector<qreal> m_opacity;
    };

    static QImage grab(PageTour &tour)
    {
        return tour.window()->grabWindow().convertToFormat(QImage::Format_RGB32);
    }

    // The fill and handle of each slider and progress bar, one part at a time against the window
    // without it (texts away, as for the graphics).
    static QStringList measureValueParts(PageTour &tour, QQuickItem *root, const QString &theme)
    {
        const qreal dpr = tour.window()->effectiveDevicePixelRatio();
        const QVector<QQuickItem *> controls = wantedFrom(root, isRanged);
        QVector<QPair<QQuickItem *, QQuickItem *>> parts; // control, part
        for (QQuickItem *control : qAsConst(controls)) {
            if (tourtext::effectiveOpacity(control) < 0.05 || !enabled(control))
                continue;
            for (QQuickItem *part : valueParts(control))
                parts << qMakePair(control, part);
        }
        if (parts.isEmpty())
            return {};
        const Hidden texts(tourtext::texts(tour.window()->contentItem()));
        const QImage shown = grab(tour);
        QStringList failures;
        for (const auto &p : qAsConst(parts)) {
            const QRect area = shownArea(p.second, dpr);
            if (area.width() < 2 || area.height() < 2)
                continue;
            const QImage behind = [&] {
                const Hidden part({p.second});
                return grab(tour);
            }();
            const double figure = graphicRatio(shown, behind, area, false);
            if (figure >= 0 && figure < 3.0)
                failures << QStringLiteral(
                                "%1 %2 of %3: %4:1 (needs 3:1) against the track and page around it")
                                .arg(theme, partName(p.first, p.second), describeGraphic(p.first))
                                .arg(figure, 0, 'f', 2);
        }
        return failures;
    }

    // "handle" for a part about as tall as wide, "fill" for a bar along the track.
    static QString partName(const QQuickItem *control, const QQuickItem *part)
    {
        QString name =
            std::abs(part->width() - part->height()) <= 2 ? QStringLiteral("handle") : QStringLiteral("fill");
        if (!part->objectName().isEmpty())
            name += QLatin1Char(' ') + part->objectName();
        const QString accessible = control->property("accessibleName").toString();
        return accessible.isEmpty() ? name
                                    : name + QStringLiteral(" (\"") + accessible + QStringLiteral("\")");
    }

    // The accessible role an item's page gives it, or NoRole.
    static QAccessible::Role roleOf(const QQuickItem *item)
    {
        for (const QObject *child : item->children()) {
            if (child->inherits("QQuickAccessibleAttached"))
                return QAccessible::Role(child->property("role").toInt());
        }
        return QAccessible::NoRole;
    }

    static bool isButton(const QQuickItem *item)
    {
        return item->inherits("QQuickAbstractButton") || roleOf(item) == QAccessible::Button;
    }

    // The button an item is part of (itself too), or null.
    static const QQuickItem *buttonOf(const QQuickItem *item)
    {
        for (const QQuickItem *i = item; i; i = i->parentItem()) {
            if (isButton(i))
                return i;
        }
        return nullptr;
    }

    // A button that shows no words: its pictures are what shows where it is.
    static bool wordlessButton(const QQuickItem *button)
    {
        if (!button)
            return false;
        const QVector<QQuickItem *> words = tourtext::texts(const_cast<QQuickItem *>(button));
        return std::none_of(words.begin(), words.end(), [](QQuickItem *t) {
            return t->isVisible() && !tourtext::text(t).trimmed().isEmpty() && !isSign(tourtext::text(t));
        });
    }

    // A text that is an icon drawn with a font: an arrow, a cross, a tick, a warning sign, or a
    // lone plus or minus; not a character printed on a key.
    static bool isIconText(const QQuickItem *text)
    {
        const QString shown = tourtext::text(text).simplified();
        if (shown.isEmpty() || shown.size() > 2)
            return false;
        const bool legend = text->objectName() == QLatin1String("keyCenterText") ||
                            text->objectName() == QLatin1String("charText");
        return std::all_of(shown.begin(), shown.end(), [&](QChar c) {
            const bool symbol = c.category() == QChar::Symbol_Math || c.category() == QChar::Symbol_Other;
            return (symbol && c.unicode() > 0x7F) ||
                   (!legend && (c == QLatin1Char('+') || c == QLatin1Char('-')));
        });
    }

    // A text of signs alone ("×", "+", "↑"): an icon drawn with a font.
    static bool isSign(const QString &text)
    {
        static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]"));
        const QString shown = text.simplified();
        return !shown.isEmpty() && shown.size() <= 3 && !shown.contains(word);
    }

    // What shows where a small button of signs or pictures (no words) is: the rectangle that frames
    // it, its own or its background's. Null when it draws none.
    static QQuickItem *frameOf(QQuickItem *button)
    {
        auto frames = [](QQuickItem *i) {
            return i && i->isVisible() && i->inherits("QQuickRectangle") && paints(i);
        };
        if (frames(button))
            return button;
        auto *background = qvariant_cast<QQuickItem *>(button->property("background"));
        if (frames(background))
            return background;
        for (QQuickItem *child : button->childItems()) {
            if (frames(child) && std::abs(child->width() - button->width()) <= 2 &&
                std::abs(child->height() - button->height()) <= 2)
                return child;
        }
        return nullptr;
    }

    // The frame of each small button whose face is signs or a picture: at 3:1 from the page around
    // it, its border or its fill, as a graphic that shows where a control is (WCAG 1.4.11). A button
    // with words on it is found by its words.
    static QStringList measureFrames(PageTour &tour, QQuickItem *root, const QString &theme)
    {
        const qreal dpr = tour.window()->effectiveDevicePixelRatio();
        QVector<QPair<QQuickItem *, QQuickItem *>> framed; // button, frame
        for (QQuickItem *item : wantedFrom(root, [](const QQuickItem *i) { return isButton(i); })) {
            if (item->objectName() == QLatin1String("keyCap") || tourtext::effectiveOpacity(item) < 0.05 ||
                !enabled(item) || item->width() > 96 * tour.scale() || item->height() > 96 * tour.scale() ||
                item->width() < 4)
                continue;
            if (!wordlessButton(item))
                continue;
            if (QQuickItem *frame = frameOf(item))
                framed << qMakePair(item, frame);
        }
        if (framed.isEmpty())
            return {};
        const Hidden texts(tourtext::texts(tour.window()->contentItem()));
        QStringList failures;
        for (const auto &f : qAsConst(framed)) {
            const QRect area = shownArea(f.second, dpr);
            if (area.width() < 3 || area.height() < 3)
                continue;
            // The frame alone: what it holds (a sign, a picture, a focus ring) away from both.
            const Hidden held(f.second->childItems().toVector());
            const QImage shown = grab(tour);
            const QImage behind = [&] {
                const Hidden frame({f.second});
                return grab(tour);
            }();
            const double figure = graphicRatio(shown, behind, area, false);
            if (figure >= 0 && figure < 3.0)
                failures << QStringLiteral(
                                "%1 frame of the button %2: %3:1 (needs 3:1) against the page around it")
                                .arg(theme, describeGraphic(f.first))
                                .arg(figure, 0, 'f', 2);
        }
        return failures;
    }

    // A text drawn into a picture of ours (an SVG with <text>: a device's name under its drawing):
    // where it lies in the picture as drawn, its ink and size.
    struct PictureText {
        QString text;
        QRectF box;  // in window pixels
        QRectF own;  // in the picture's own units
        QSizeF size; // the picture's own size
        QColor ink;
        qreal pixels;
    };

    // The SVG a picture of ours is drawn from: the picture itself, or the source in the tree that
    // a PNG of the resources was rendered from ("<name>.png.svg").
    static bool openSvg(const QQuickItem *image, QFile *file)
    {
        const QUrl source = image->property("source").toUrl();
        const QString path =
            source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path() : source.toLocalFile();
        if (path.endsWith(QLatin1String(".svg"))) {
            file->setFileName(path);
        } else if (path.endsWith(QLatin1String(".png")) && path.startsWith(QLatin1Char(':'))) {
            file->setFileName(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/../../../resources") + path.mid(1) +
                              QStringLiteral(".svg"));
        } else {
            return false;
        }
        return file->open(QIODevice::ReadOnly);
    }

    // An SVG transform attribute (translate, scale and matrix, in turn) as a transform.
    static QTransform svgTransform(const QString &text)
    {
        static const QRegularExpression step(QStringLiteral("(translate|scale|matrix)\\s*\\(([^)]*)\\)"));
        QTransform transform;
        auto it = step.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            QVector<qreal> n;
            for (const QString &v :
                 m.captured(2).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts))
                n << v.toDouble();
            QTransform one;
            if (m.captured(1) == QLatin1String("translate") && !n.isEmpty())
                one.translate(n[0], n.value(1));
            else if (m.captured(1) == QLatin1String("scale") && !n.isEmpty())
                one.scale(n[0], n.size() > 1 ? n[1] : n[0]);
            else if (n.size() == 6)
                one = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]);
            // SVG applies the leftmost last: a point goes through the later steps first.
            transform = one * transform;
        }
        return transform;
    }

    // The SVG's own size (its viewBox, else its width and height) as its root element gives it.
    static QSizeF svgSize(const QXmlStreamAttributes &a)
    {
        const QStringList box = a.value(QStringLiteral("viewBox"))
                                    .toString()
                                    .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        return box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble())
                               : QSizeF(a.value(QStringLiteral("width")).toDouble(),
                                        a.value(QStringLiteral("height")).toDouble());
    }

    // Each start element of an SVG with what its parents hand down, and the SVG's own size. inherit
    // makes an element's State from its parent's and its attributes; visit sees it, and returns false
    // when it has read the element to its end (readElementText), so that no end element comes to
    // take its State off the stack.
    template <typename State, typename Inherit, typename Visit>
    static QSizeF walkSvg(QFile *file, Inherit inherit, Visit visit)
    {
        QXmlStreamReader svg(file);
        QSizeF size;
        QVector<State> stack{State()};
        while (!svg.atEnd()) {
            const auto token = svg.readNext();
            if (token == QXmlStreamReader::EndElement) {
                if (stack.size() > 1)
                    stack.removeLast();
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = svg.attributes();
            if (svg.name() == QLatin1String("svg"))
                size = svgSize(a);
            const State here = inherit(stack.last(), a);
            if (visit(svg, here))
                stack << here;
        }
        return size;
    }

    // Where a picture is drawn in the window: fitted into its item and centred, as its fill mode says.
    static QRectF paintedRect(const QQuickItem *image)
    {
        const qreal w = image->property("paintedWidth").toReal(),
                    h = image->property("paintedHeight").toReal();
        return image->mapRectToScene(QRectF((image->width() - w) / 2, (image->height() - h) / 2, w, h));
    }

    static QVector<PictureText> pictureTexts(const QQuickItem *image)
    {
        QFile file;
        if (!image->property("sourceClipRect").toRectF().isEmpty() || !openSvg(image, &file))
            return {};
        QVector<PictureText> found;
        auto placed = [](const QTransform &parent, const QXmlStreamAttributes &a) {
            return svgTransform(a.value(QStringLiteral("transform")).toString()) * parent;
        };
        const QSizeF size =
            walkSvg<QTransform>(&file, placed, [&](QXmlStreamReader &svg, const QTransform &here) {
                if (svg.name() != QLatin1String("text"))
                    return true;
                const QXmlStreamAttributes a = svg.attributes();
                PictureText t;
                const qreal font = a.value(QStringLiteral("font-size")).toDouble();
                QFont face(a.value(QStringLiteral("font-family")).toString());
                face.setPixelSize(std::max(1, qRound(font * 8)));
                face.setBold(a.value(QStringLiteral("font-weight")).toString() == QLatin1String("bold"));
                t.ink = QColor(a.value(QStringLiteral("fill")).toString());
                const QString anchor = a.value(QStringLiteral("text-anchor")).toString();
                const QPointF at(a.value(QStringLiteral("x")).toDouble(),
                                 a.value(QStringLiteral("y")).toDouble());
                t.text = svg.readElementText(); // reads to its end
                // Measured in its font at eight times the size, for the fraction of a unit.
                const qreal width = QFontMetricsF(face).horizontalAdvance(t.text) / 8;
                const qreal left = anchor == QLatin1String("middle") ? at.x() - width / 2
                                   : anchor == QLatin1String("end")  ? at.x() - width
                                                                     : at.x();
                t.box = here.mapRect(QRectF(left, at.y() - 0.75 * font, width, 0.95 * font));
                // What its letters cover, bearings aside.
                const QRectF ink = QFontMetricsF(face).tightBoundingRect(t.text);
                t.own = here.mapRect(
                    QRectF(left + ink.left() / 8, at.y() + ink.top() / 8, ink.width() / 8, ink.height() / 8));
                t.pixels = font * here.m22();
                if (t.ink.isValid() && font > 0)
                    found << t;
                return false;
            });
        if (size.isEmpty())
            return {};
        const QRectF drawn = paintedRect(image);
        const qreal kx = drawn.width() / size.width(), ky = drawn.height() / size.height();
        for (PictureText &t : found) {
            t.box = QRectF(drawn.left() + t.box.left() * kx, drawn.top() + t.box.top() * ky,
                           t.box.width() * kx, t.box.height() * ky);
            t.pixels *= ky;
            t.size = size;
        }
        return found;
    }

    // Each text drawn into a picture against what lies around its letters: its ink against the
    // commonest other colour of its box, 4.5:1 (3:1 from 24 px).
    static QStringList measurePictureTexts(PageTour &tour, QQuickItem *root, const QString &theme)
    {
        QStringList failures;
        QImage shown;
        for (QQuickItem *image : wantedFrom(root, [](const QQuickItem *i) {
                 return i->inherits("QQuickImage") && i->property("status").toInt() == 1;
             })) {
            if (tourtext::effectiveOpacity(image) < 0.05)
                continue;
            for (const PictureText &t : pictureTexts(image)) {
                // A word wider than its picture is cut at the picture's edges ("Home" on a key).
                const qreal past = std::max(-t.own.left(), t.own.right() - t.size.width());
                if (past > 1.0)
                    failures << QStringLiteral(
                                    "%1 \"%2\" drawn in the picture %3 runs %4 units past its edges "
                                    "(%5 units wide in a picture of %6): cut off")
                                    .arg(theme, t.text, describeGraphic(image))
                                    .arg(past, 0, 'f', 1)
                                    .arg(t.own.width(), 0, 'f', 1)
                                    .arg(t.size.width());
                if (shown.isNull())
                    shown = grab(tour);
                const qreal dpr = shown.devicePixelRatio();
                const QRect box =
                    QRectF(t.box.topLeft() * dpr, t.box.size() * dpr).toAlignedRect() & shown.rect();
                QHash<QRgb, int> grounds;
                int inked = 0;
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    for (int x = box.left(); x <= box.right(); ++x) {
                        const QRgb pixel = shown.pixel(x, y);
                        if (near(pixel, t.ink.rgb(), 24))
                            ++inked;
                        else
                            ++grounds[pixel & 0xF8F8F8];
                    }
                }
                if (inked < 4 || grounds.isEmpty())
                    continue;
                const QRgb ground = std::max_element(grounds.cbegin(), grounds.cend()).key() | 0x040404;
                const double figure = ratio(t.ink.rgb(), ground);
                const double needed = t.pixels >= 24 ? 3.0 : 4.5;
                if (figure < needed)
                    failures << QStringLiteral(
                                    "%1 \"%2\" drawn in the picture %3: %4:1 (needs %5:1), %6 on %7")
                                    .arg(theme, t.text, describeGraphic(image))
                                    .arg(figure, 0, 'f', 2)
                                    .arg(needed)
                                    .arg(t.ink.name(), QColor(ground).name());
            }
        }
        return failures;
    }

    // The width of the lines an icon is drawn with, in window pixels: a sign's glyphs in its font
    // (twice their area over their outline), the strokes of a picture of ours (its SVG's
    // stroke-width at the size drawn). Negative when it has none to measure.
    static qreal strokeWidth(const QQuickItem *item)
    {
        const qreal zoom = item->mapRectToScene(QRectF(0, 0, 1, 1)).height();
        if (tourtext::isText(item)) {
            QFont font = item->property("font").value<QFont>();
            font.setPixelSize(std::max(
                1, qRound((font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72) * zoom)));
            QPainterPath path;
            path.addText(0, 0, font, tourtext::text(item).simplified());
            const qreal outline = path.length();
            if (outline <= 0)
                return -1;
            // The area of the glyphs, counted on a grid eight times as fine.
            const QRectF bounds = path.boundingRect();
            QImage mask((bounds.size() * 8).toSize() + QSize(2, 2), QImage::Format_Grayscale8);
            mask.fill(0);
            QPainter painter(&mask);
            painter.scale(8, 8);
            painter.translate(-bounds.topLeft());
            painter.fillPath(path, Qt::white);
            painter.end();
            qint64 covered = 0;
            for (int y = 0; y < mask.height(); ++y) {
                const uchar *row = mask.constScanLine(y);
                for (int x = 0; x < mask.width(); ++x)
                    covered += row[x] > 127;
            }
            return 2.0 * (covered / 64.0) / outline;
        }
        QFile file;
        if (!openSvg(item, &file))
            return -1;
        qreal thinnest = -1;
        struct Inherited {
            QTransform placed;
            qreal width = 1.0;
            bool stroked = false;
            bool filled = true; // SVG fills a shape unless told "none"
        };
        static const QStringList shapes{"path", "line", "polyline", "polygon", "circle", "ellipse", "rect"};
        auto inherit = [](const Inherited &parent, const QXmlStreamAttributes &a) {
            Inherited here = parent;
            here.placed = svgTransform(a.value(QStringLiteral("transform")).toString()) * here.placed;
            const QString stroke = a.value(QStringLiteral("stroke")).toString();
            if (!stroke.isEmpty())
                here.stroked = stroke != QLatin1String("none");
            const QString fill = a.value(QStringLiteral("fill")).toString();
            if (!fill.isEmpty())
                here.filled = fill != QLatin1String("none");
            if (a.hasAttribute(QStringLiteral("stroke-width")))
                here.width = a.value(QStringLiteral("stroke-width")).toDouble();
            return here;
        };
        const QSizeF size =
            walkSvg<Inherited>(&file, inherit, [&](QXmlStreamReader &svg, const Inherited &here) {
                // A stroke round a filled shape (a bolt's rounded corners) widens the shape, it draws
                // no line of its own; a line has nothing to fill.
                const bool line =
                    svg.name() == QLatin1String("line") || svg.name() == QLatin1String("polyline");
                if (here.stroked && (!here.filled || line) && shapes.contains(svg.name().toString())) {
                    const qreal drawn = here.width * std::sqrt(std::abs(here.placed.determinant()));
                    if (thinnest < 0 || drawn < thinnest)
                        thinnest = drawn;
                }
                return true;
            });
        const qreal paintedW = item->property("paintedWidth").toReal();
        if (size.isEmpty() || thinnest < 0 || paintedW <= 0)
            return -1;
        return thinnest * paintedW / size.width() * zoom;
    }

    // Icons (signs and small pictures) drawn with lines of at least 1.5 px, as the window is on a
    // 1280 x 800 screen: a thinner line reads as a hairline whatever its colour.
    static QStringList measureStrokes(QQuickItem *root, const QString &theme)
    {
        QStringList failures;
        for (QQuickItem *item : wantedFrom(root, [](const QQuickItem *i) {
                 return (tourtext::isText(i) && isIconText(i)) ||
                        (i->inherits("QQuickImage") && i->property("status").toInt() == 1);
             })) {
            if (tourtext::effectiveOpacity(item) < 0.05 || !enabled(item))
                continue;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (!tourtext::isText(item) && (box.width() > 64 || box.height() > 64))
                continue;
            if (tourtext::isText(item) && !tourtext::shown(item))
                continue;
            const qreal width = strokeWidth(item);
            if (width >= 0 && width < 1.5)
                failures << QStringLiteral("%1 %2: drawn with %3 px lines (needs 1.5 px)")
                                .arg(theme, tourtext::isText(item) ? tourtext::describe(item)
                                                                   : describeGraphic(item))
                                .arg(width, 0, 'f', 2);
        }
        return failures;
    }

    // The colours of a theme document, as "#rrggbb".
    static QSet<QString> themeColours(const QString &document)
    {
        QFile file(document);
        QSet<QString> colours;
        if (!file.open(QIODevice::ReadOnly))
            return colours;
        static const QRegularExpression literal(QStringLiteral("\"#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})\""));
        auto it = literal.globalMatch(QString::fromUtf8(file.readAll()));
        while (it.hasNext())
            colours << QColor(QLatin1Char('#') + it.next().captured(1)).name();
        return colours;
    }

    // The controls of Qt's style drawn in colours of no role of the theme shown (a drop-down's
    // #e0e0e0 on the dark page): a look the theme never chose.
    static QStringList unthemed(QQuickItem *root, bool dark)
    {
        static const QSet<QString> day = themeColours(QStringLiteral(":/Theme/LightTheme.qml"));
        static const QSet<QString> night = themeColours(QStringLiteral(":/Theme/DarkTheme.qml"));
        const QSet<QString> &roles = dark ? night : day;
        QStringList failures;
        for (QQuickItem *control :
             wantedFrom(root, [](const QQuickItem *i) { return i->inherits("QQuickControl"); })) {
            if (tourtext::effectiveOpacity(control) < 0.05 || control->inherits("QQuickPopupItem"))
                continue;
            auto *background = qvariant_cast<QQuickItem *>(control->property("background"));
            if (!background || !background->isVisible() || !background->inherits("QQuickRectangle"))
                continue;
            const QColor fill = background->property("color").value<QColor>();
            if (fill.alpha() == 0 || roles.contains(fill.name()))
                continue;
            failures << QStringLiteral("%1 %2 is drawn in %3, a colour no role of the theme gives")
                            .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                 describeGraphic(control), fill.name());
        }
        return failures;
    }

    // Graphics that do not overlap are taken away together: a few grabs a stop, each the ground of
    // the graphics taken away in it. Texts stay away throughout: a label over a picture is measured
    // as a text; so do the decorative parts of a graphic, which carry nothing it needs to show.
    static QStringList measureGraphics(PageTour &tour, QQuickItem *root, const QString &theme)
    {
        const qreal dpr = tour.window()->effectiveDevicePixelRatio();
        const QVector<QQuickItem *> found = wantedFrom(root, isGraphic);
        QVector<Graphic> all;
        for (QQuickItem *item : qAsConst(found)) {
            if (tourtext::effectiveOpacity(item) < 0.05 || !enabled(item))
                continue;
            const QRect area = shownArea(item, dpr);
            if (area.width() >= 3 && area.height() >= 3)
                all << Graphic{item, area};
        }
        QVector<QVector<Graphic>> groups;
        for (const Graphic &g : qAsConst(all)) {
            auto apart = [&](const QVector<Graphic> &group) {
                return std::none_of(group.begin(), group.end(), [&](const Graphic &other) {
                    return other.area.adjusted(-1, -1, 1, 1).intersects(g.area);
                });
            };
            auto group = std::find_if(groups.begin(), groups.end(), apart);
            if (group == groups.end())
                groups.append({g});
            else
                group->append(g);
        }

        QVector<QQuickItem *> away = tourtext::texts(tour.window()->contentItem());
        for (const Graphic &g : qAsConst(all))
            decorations(g.item, &away);
        const Hidden hidden(away);
        const QImage shown = grab(tour);
        QStringList failures;
        for (const QVector<Graphic> &group : qAsConst(groups)) {
            QVector<QQuickItem *> items;
            for (const Graphic &g : group)
                items << g.item;
            const QImage behind = [&] {
                const Hidden graphics(items);
                return grab(tour);
            }();
            for (const Graphic &g : group) {
                const double figure = graphicRatio(shown, behind, g.area);
                if (figure >= 0 && figure < 3.0)
                    failures << QStringLiteral("%1 %2: %3:1 (needs 3:1) against what is drawn around it")
                                    .arg(theme, describeGraphic(g.item))
                                    .arg(figure, 0, 'f', 2);
            }
        }
        return failures;
    }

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
        const QImage drawnShown = shown.convertToFormat(QImage::Format_RGB32);

        QStringList failures;
        int checked = 0;
        for (QQuickItem *text : tourtext::texts(root)) {
            if (!tourtext::shown(text) || !enabled(text))
                continue;
            const QRectF area = tourtext::shownTextRect(text);
            const double needed = pixelSize(text) >= 24 * tour.scale() ? 3.0 : 4.5;
            const qreal opacity = tourtext::effectiveOpacity(text);
            ++checked;
            bool inkFails = false;
            for (const QColor &ink : inks(text)) {
                const double ratio = ratioOver(behind, area, ink, opacity);
                if (ratio < needed) {
                    failures << QStringLiteral("%1 %2: %3:1 (needs %4:1), %5 on its background")
                                    .arg(theme, tourtext::describe(text))
                                    .arg(ratio, 0, 'f', 2)
                                    .arg(needed)
                                    .arg(ink.name(QColor::HexArgb));
                    inkFails = true;
                    break;
                }
            }
            // The RT values of a chosen key, the smallest figures of the window on the key's own
            // plate, are measured as drawn too, each against the window without it alone: their glyphs
            // never reach their colour, and a colour pair with no margin reads below it on the pixels.
            double drawn = -1;
            if (!inkFails && root->objectName() == QLatin1String("keyCap") && text->parentItem() &&
                text->parentItem()->objectName() == QLatin1String("keyRtValues")) {
                const qreal dpr = drawnShown.devicePixelRatio();
                const QRect pixels = QRectF(area.topLeft() * dpr, area.size() * dpr).toAlignedRect();
                const qreal was = text->opacity();
                text->setOpacity(0);
                const QImage without = grab(tour);
                text->setOpacity(was);
                drawn = graphicRatio(drawnShown, without, pixels, false);
                qInfo().noquote() << QStringLiteral("%1 %2: %3:1 on its drawn pixels")
                                         .arg(theme, tourtext::describe(text))
                                         .arg(drawn, 0, 'f', 2);
            }
            if (drawn >= 0 && drawn < needed)
                failures << QStringLiteral("%1 %2: %3:1 on its drawn pixels (needs %4:1)")
                                .arg(theme, tourtext::describe(text))
                                .arg(drawn, 0, 'f', 2)
                                .arg(needed);
        }
        if (checked == 0)
            failures << theme + QStringLiteral(": the stop shows no text");
        failures << measureGraphics(tour, root, theme) << measureValueParts(tour, root, theme)
                 << measureFrames(tour, root, theme) << measurePictureTexts(tour, root, theme)
                 << unthemed(root, dark);
        // Lines as thin as a window on a small screen draws them.
        if (tour.scale() < 0.95)
            failures << measureStrokes(root, theme);
        return failures;
    }

    static void keyCaps(QQuickItem *item, QVector<QQuickItem *> *out)
    {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QLatin1String("keyCap"))
                out->append(child);
            else
                keyCaps(child, out);
        }
    }

    // The travel page writes a key's travel, and with RT mode its rapid-trigger sensitivities, on
    // its plate, which turns the selection's colour while the key is selected: a key is selected
    // with a click and RT mode turned on for it, measured in both themes, and all put back.
    static QStringList measureSelectedKey(PageTour &tour, QQuickItem *root, const QString &stop)
    {
        QVector<QQuickItem *> caps;
        keyCaps(root, &caps);
        auto key = std::find_if(caps.cbegin(), caps.cend(), [](QQuickItem *cap) {
            return cap->isVisible() && cap->state() == QLatin1String("travel") &&
                   !cap->property("selected").toBool() && !cap->property("traveltext").toString().isEmpty();
        });
        if (key == caps.cend())
            return {};
        const QString name = stop + QStringLiteral(" > selected key");
        QStringList failures;
        tour.click(*key);
        tour.waitForDevices();
        if (!(*key)->property("selected").toBool())
            return {name + QStringLiteral(": a click does not select the key")};
        QQuickItem *rapidTrigger = tour.item(QStringLiteral("rtSwitch"), root);
        const bool turnOn =
            rapidTrigger && rapidTrigger->isEnabled() && !rapidTrigger->property("checked").toBool();
        if (turnOn) {
            tour.click(rapidTrigger);
            tour.waitForDevices();
            if ((*key)->property("crtSwitch").toString() != QLatin1String("1"))
                failures << name + QStringLiteral(": RT mode does not show on the selected key");
        }
        // Light, then dark; the tour goes on in the light theme.
        auto bothThemes = [&](const QString &state) {
            failures << measure(tour, *key, state, false);
            tour.setDark(true);
            failures << measure(tour, *key, state, true);
            tour.setDark(false);
        };
        bothThemes(name);
        // The key keeps its RT values once another is chosen: on its own plate, under the pointer.
        tour.click(*key);
        tour.waitForDevices();
        if ((*key)->property("selected").toBool())
            failures << name + QStringLiteral(": a second click leaves the key selected");
        if (turnOn) {
            bothThemes(stop + QStringLiteral(" > key with RT values"));
            tour.click(*key);
            tour.waitForDevices();
            tour.click(rapidTrigger);
            tour.waitForDevices();
            tour.click(*key);
            tour.waitForDevices();
        }
        return failures;
    }

public:
    // The module pages, the overlays and their pop-ups.
    bool takes(const TourStop &) const override { return true; }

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

    // Graphics still below 3:1; each group names what it needs.
    QVector<Expected> expected() const override
    {
        const QString any = QStringLiteral(".");
        return {
            {any, QStringLiteral("graphic Image rainbowPicture "),
             QStringLiteral("the lights' rainbow preview is measured against the colour it covers, not the "
                            "device drawn round it: its colours are the effect itself")},
            {any, QStringLiteral("graphic .*\"blackParamager_common\\.png\""),
             QStringLiteral("the station's shipped wallpaper shown as a choice and a slideshow tile: the "
                            "photograph is the content, not ours to redraw")},
        };
    }

    // Light, then dark, at 100 % and as a 1280 x 800 screen sizes the window (a line or an edge can
    // show at one scale only); the tour goes on in the light theme at its own scale.
    QStringList visit(PageTour &tour, const TourStop &stop, QQuickItem *root) override
    {
        // The title bar is measured with the home page, the stop it is first seen at.
        QQuickItem *titleBar = stop.overlay == QLatin1String("home") && !stop.isPopup()
                                   ? tour.item(QStringLiteral("titleBar"))
                                   : nullptr;
        auto both = [&](const QString &name, bool dark) {
            QStringList found = measure(tour, root, name, dark);
            if (titleBar)
                found << measure(tour, titleBar, name + QStringLiteral(" title bar"), dark);
            return found;
        };
        // Light, the key selected, dark; then dark and light at the smaller scale: two theme
        // changes fewer than light and dark at each. Each line says where: the screen the window
        // is sized for and the language shown.
        const QString language = PageTour::languageTag(tour.language());
        // A stop shown in the dark theme (a state begun there) is measured in it first, and left in it.
        const bool startedDark = tour.dark();
        if (startedDark)
            tour.setDark(false);
        QStringList shown = both(stop.name, false);
        shown << measureSelectedKey(tour, root, stop.name);
        tour.setDark(true);
        shown << both(stop.name, true);
        QStringList failures;
        for (const QString &failure : qAsConst(shown))
            failures << QStringLiteral("2560x1600 %1 ").arg(language) + failure;
        const float shownScale = float(tour.scale());
        tour.setScale(tour.scaleOn(QSize(1280, 800)));
        const QString small = stop.name + QStringLiteral(" at 1280x800");
        QStringList smaller = both(small, true);
        tour.setDark(false);
        smaller << both(small, false);
        for (const QString &failure : qAsConst(smaller))
            failures << QStringLiteral("1280x800 %1 ").arg(language) + failure;
        tour.setDark(startedDark);
        tour.setScale(shownScale);
        tour.settle();
        return tourtext::summed(failures);
    }
};

ORVANE_TOUR_WALKER(ContrastWalker, "contrast")
