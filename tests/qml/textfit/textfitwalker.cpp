#include "app/approot.h"
#include "app/viewhandler.h"
#include "app/windowscale.h"
#include "core/languagemanager.h"
#include "core/languagemodel.h"
#include "pagetour.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <QXmlStreamReader>

// Every page, overlay and pop-up in each of the five languages, with the window as the program
// sizes it on a 1280 x 800 and on a 2560 x 1600 screen: a text that does not fit is elided with its
// full text in a tool tip, nothing cuts a text off without that, no line breaks inside a word, no
// text runs out of its page or panel or is drawn under 9 px, no two controls side by side cover
// each other, no two texts of one control cover each other, no slider's handle passes over or
// touches a text on its way from end to end, no page, overlay or pop-up covers the title bar, a
// pop-up that leaves the window usable covers no control beside the item it sits on, and a device
// picture's light shows nowhere beside the picture (at a 90 % window too). A text shown in English in
// a language where other languages translate it lacks its translation; a view that scrolls shows a
// scroll bar; a text cut short beside a cell with room to spare could have fitted; no line breaks
// between two katakana or two Hangul syllables of a word, inside a word the catalogues use
// ("設定檔") or between a figure and its counter ("4つ"), and none in a label of a few characters.
// A text with something to say draws it (elided to nothing it draws none), inside the window and
// inside the box of its control (a key cap, a drop-down); it is in the language shown (no Chinese,
// Japanese or Korean in English, no Simplified-only characters in Traditional Chinese or Japanese,
// no word of English a catalogue translates inside a sentence of another language); controls of
// one kind stacked in a column stand in line.
class TextFitWalker : public TourWalker
{
    // The smallest text a user reads at arm's length.
    static constexpr qreal kSmallestPixels = 9.0;

    struct Screen {
        const char *name;
        QSize size;
    };
    // The screen whose scale the tour shows first: one scale change fewer.
    static constexpr Screen kScreens[] = {{"2560x1600", {2560, 1600}}, {"1280x800", {1280, 800}}};

    // The text laid out in that font as the Text item lays it out: its width and height.
    static QSizeF laidOut(const QQuickItem *text, const QFont &font)
    {
        QTextLayout layout(tourtext::text(text), font);
        const QTextOption option = wrapping(text);
        layout.setTextOption(option);
        qreal width = 0, height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            if (option.wrapMode() != QTextOption::NoWrap)
                line.setLineWidth(text->width());
            width = qMax(width, line.naturalTextWidth());
            height += line.height();
        }
        layout.endLayout();
        return {width, height * text->property("lineHeight").toReal()};
    }

    // The pixel size a text is drawn at: its font's, or for a text that shrinks to fit its box
    // (fontSizeMode) the largest that fits, down to its minimumPixelSize.
    static int drawnPixelSize(const QQuickItem *text)
    {
        QFont font = text->property("font").value<QFont>();
        const int fit = text->property("fontSizeMode").toInt(); // 1 across, 2 down, 3 both
        if (fit == 0 || font.pixelSize() <= 0)
            return font.pixelSize();
        const int smallest = text->property("minimumPixelSize").toInt();
        for (int size = font.pixelSize(); size > smallest; --size) {
            font.setPixelSize(size);
            const QSizeF needs = laidOut(text, font);
            if ((!(fit & 1) || needs.width() <= text->width()) &&
                (!(fit & 2) || needs.height() <= text->height()))
                return size;
        }
        return smallest;
    }

    // The height of the text's letters as drawn, in window pixels.
    static qreal pixelSize(const QQuickItem *text)
    {
        const QFont font = text->property("font").value<QFont>();
        const qreal size = font.pixelSize() > 0
                               ? drawnPixelSize(text)
                               : font.pointSizeF() * text->window()->screen()->logicalDotsPerInch() / 72.0;
        return size * text->mapRectToScene(QRectF(0, 0, 1, 1)).height();
    }

    // The item around the text that clips part of it off, with no way to scroll to the rest.
    static const QQuickItem *cutBy(const QQuickItem *text)
    {
        if (!text->inherits("QQuickText") || text->clip())
            return nullptr;
        const QRectF drawn = tourtext::drawnTextRect(text).adjusted(1, 1, -1, -1);
        bool scrollsAcross = false, scrollsDown = false;
        for (const QQuickItem *i = text->parentItem(); i; i = i->parentItem()) {
            if (i->inherits("QQuickFlickable")) {
                scrollsAcross |= i->property("contentWidth").toReal() > i->width() + 1;
                scrollsDown |= i->property("contentHeight").toReal() > i->height() + 1;
            }
            if (!i->clip())
                continue;
            const QRectF box = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
            if (box.contains(drawn) || !box.intersects(drawn))
                continue;
            const bool acrossCut = drawn.left() < box.left() || drawn.right() > box.right();
            return (acrossCut ? scrollsAcross : scrollsDown) ? nullptr : i;
        }
        return nullptr;
    }

    // A page, panel or pop-up over the title bar, or past the window's edges.
    static QStringList placement(PageTour &tour, QQuickItem *root)
    {
        const QQuickItem *bar = tour.item(QStringLiteral("titleBar"));
        if (!bar)
            return {};
        QStringList faults;
        const QString name = tourtext::typeName(root) + QLatin1Char(' ') + root->objectName();
        const QRectF box = root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
        const QRectF over = box & bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
        if (over.width() >= 1 && over.height() >= 1)
            faults << QStringLiteral("%1 covers the title bar by %2 px").arg(name).arg(qRound(over.height()));
        const QRectF window(0, 0, tour.window()->width(), tour.window()->height());
        if (!window.adjusted(-1, -1, 1, 1).contains(box))
            faults << QStringLiteral("%1 runs out of the window").arg(name);
        return faults;
    }

    // The part of the item that shows: inside every clipping ancestor and the window.
    static QRectF shownRect(const QQuickItem *item)
    {
        QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
            if (i->clip())
                rect &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        }
        return rect & QRectF(0, 0, item->window()->width(), item->window()->height());
    }

    static bool within(const QQuickItem *item, const QQuickItem *ancestor)
    {
        for (const QQuickItem *i = item; i; i = i->parentItem()) {
            if (i == ancestor)
                return true;
        }
        return false;
    }

    // A pop-up that neither dims nor blocks the window is meant to cover the item it sits on, no
    // more: each control beside that item it lies over (a thumbnail under the overview card) is a
    // fault. A control larger than that item is the page behind it, not a control beside it.
    static QStringList coveredControls(PageTour &tour, QQuickItem *root)
    {
        QObject *popup = root->parent();
        if (!popup || !popup->inherits("QQuickPopup") || popup->inherits("QQuickMenu") ||
            popup->inherits("QQuickToolTip") || popup->property("modal").toBool() ||
            // A drop-down's list lies over what is under its box, as every drop-down's does.
            (popup->parent() && popup->parent()->inherits("QQuickComboBox")) ||
            popup->property("dim").toBool())
            return {};
        const auto *base = qvariant_cast<QQuickItem *>(popup->property("parent"));
        if (!base)
            return {};
        const QRectF box = root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
        const QRectF baseBox = base->mapRectToScene(QRectF(0, 0, base->width(), base->height()));
        QStringList faults;
        QVector<QQuickItem *> items{tour.window()->contentItem()};
        for (int i = 0; i < items.size(); ++i) {
            QQuickItem *item = items[i];
            if (!item->isVisible() || tourtext::effectiveOpacity(item) < 0.05 || within(item, root) ||
                within(item, base))
                continue;
            items << item->childItems().toVector();
            const bool control = item->inherits("QQuickControl") || item->inherits("QQuickAbstractButton") ||
                                 (item->inherits("QQuickMouseArea") && item->isEnabled());
            if (!control || within(base, item))
                continue;
            const QRectF shown = shownRect(item);
            if (shown.contains(baseBox))
                continue;
            // What lies over the item it sits on (a button of that card) it takes the place of.
            const QRectF both = shown & box;
            if (both.width() > 2 && both.height() > 2 && !baseBox.adjusted(-1, -1, 1, 1).contains(both)) {
                QString way;
                for (const QQuickItem *a = item; a && way.count(QLatin1Char('<')) < 3; a = a->parentItem()) {
                    if (!a->objectName().isEmpty())
                        way += (way.isEmpty() ? QString() : QStringLiteral(" < ")) + tourtext::typeName(a) +
                               QLatin1Char(' ') + a->objectName();
                }
                faults << QStringLiteral("%1 covers %2 (%3) by %4 x %5 px")
                              .arg(popup->objectName().isEmpty() ? tourtext::typeName(popup)
                                                                 : popup->objectName(),
                                   tourtext::typeName(item), way.isEmpty() ? QStringLiteral("unnamed") : way)
                              .arg(qRound(both.width()))
                              .arg(qRound(both.height()));
            }
        }
        return faults;
    }

    // What the stop places in the window: My profile and Account lay a layer over the whole window
    // (a click beside the card closes them), and their card is what must stay under the title bar.
    static QQuickItem *placed(PageTour &tour, const TourStop &stop, QQuickItem *root)
    {
        if (stop.isPopup())
            return root;
        const QString card = stop.overlay == QLatin1String("profiles")  ? QStringLiteral("profileCard")
                             : stop.overlay == QLatin1String("account") ? QStringLiteral("userCenterCard")
                                                                        : QString();
        QQuickItem *item = card.isEmpty() ? nullptr : tour.item(card, root);
        return item ? item : root;
    }

    // The overview's names and a toast's message are read in the language shown when they open:
    // they are opened again after a language change, as a user would see them.
    static QQuickItem *reread(PageTour &tour, const TourStop &stop, QQuickItem *root)
    {
        return stop.overlay == QLatin1String("overview") || stop.overlay.startsWith(QLatin1String("toast:"))
                   ? tour.visit(stop)
                   : root;
    }

    // The text item's wrap mode as the layout's.
    static QTextOption wrapping(const QQuickItem *text)
    {
        QTextOption option;
        const int mode = text->property("wrapMode").toInt();
        option.setWrapMode(mode == 0   ? QTextOption::NoWrap
                           : mode == 3 ? QTextOption::WrapAnywhere
                           : mode == 4 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                       : QTextOption::WordWrap);
        return option;
    }

    // Where the lines of a wrapped text end, laid out as the Text item lays them out.
    static QVector<int> lineEnds(const QQuickItem *text, const QString &plain)
    {
        // Each hard line (a rich text's <br>) is laid out on its own: a layout takes its break for
        // an ordinary character.
        QVector<int> ends;
        int start = 0;
        for (const QString &hard : plain.split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]")))) {
            QTextLayout layout(hard, text->property("font").value<QFont>());
            layout.setTextOption(wrapping(text));
            QVector<int> soft;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(text->width());
                soft << start + line.textStart() + line.textLength();
            }
            layout.endLayout();
            if (!soft.isEmpty())
                soft.removeLast();
            ends << soft;
            start += hard.size() + 1;
        }
        return ends;
    }

    // Qt's line breaking may end a line between two Hangul syllables, inside a Korean word.
    static bool insideHangulWord(const QString &plain, int end)
    {
        if (end <= 0 || end >= plain.size())
            return false;
        const QChar before = plain.at(end - 1), after = plain.at(end);
        return !before.isSpace() && !after.isSpace() &&
               (before.script() == QChar::Script_Hangul || after.script() == QChar::Script_Hangul);
    }

    // Nor may a label's line end between two katakana, inside a Japanese loanword ("レシーバー"):
    // running Japanese text breaks between any two characters, a label of a few words does not.
    static bool insideKatakanaWord(const QString &plain, int end)
    {
        static const QRegularExpression sentence(QStringLiteral("[。、，．]"));
        if (end <= 0 || end >= plain.size() || plain.size() > 24 || plain.contains(sentence))
            return false;
        auto katakana = [](QChar c) { return c.unicode() >= 0x30A0 && c.unicode() <= 0x30FF; };
        return katakana(plain.at(end - 1)) && katakana(plain.at(end));
    }

    static QString brokenWord(const QQuickItem *text, const QString &language)
    {
        // Text.WordWrap breaks only where the line breaking rules allow (a word too long runs over,
        // which the width check finds), and those allow a break inside a Korean word; the two modes
        // that may break anywhere are laid out again to see where they did.
        const int mode = text->property("wrapMode").toInt();
        if (mode == 0 || text->width() <= 0)
            return {};
        const QString plain = tourtext::text(text);
        // An elided text shows its first lines only: the breaks after them are not drawn.
        QVector<int> ends = lineEnds(text, plain);
        const int lines = text->property("lineCount").toInt();
        if (text->property("truncated").toBool() && lines > 0 && ends.size() > lines - 1)
            ends.resize(lines - 1);
        for (int end : qAsConst(ends)) {
            QTextBoundaryFinder lines(QTextBoundaryFinder::Line, plain);
            lines.setPosition(end);
            if (((mode == 3 || mode == 4) && !lines.isAtBoundary()) || insideHangulWord(plain, end) ||
                insideKatakanaWord(plain, end) || insideCjkWord(plain, end, language))
                return plain.left(end).section(QLatin1Char(' '), -1).right(8) + QLatin1Char('/') +
                       plain.mid(end).section(QLatin1Char(' '), 0, 0).left(8);
        }
        return {};
    }

    // Controls and texts whose parent holds them side by side: each pair that covers the other.
    static QStringList overlaps(QQuickItem *root)
    {
        QStringList found;
        QVector<QQuickItem *> parents{root};
        for (int p = 0; p < parents.size(); ++p) {
            QVector<QQuickItem *> shown;
            for (QQuickItem *child : parents[p]->childItems()) {
                parents << child;
                if (!child->isVisible() || tourtext::effectiveOpacity(child) < 0.05 || child->width() < 1 ||
                    child->height() < 1)
                    continue;
                const bool control =
                    child->inherits("QQuickControl") || child->inherits("QQuickAbstractButton");
                const bool text = tourtext::isText(child) && tourtext::shown(child);
                if (control || text)
                    shown << child;
            }
            for (int a = 0; a < shown.size(); ++a) {
                for (int b = a + 1; b < shown.size(); ++b) {
                    if (tourtext::isText(shown[a]) != tourtext::isText(shown[b]))
                        continue;
                    const QRectF ra = tourtext::isText(shown[a])
                                          ? tourtext::shownTextRect(shown[a])
                                          : shown[a]->mapRectToScene(shown[a]->boundingRect());
                    const QRectF rb = tourtext::isText(shown[b])
                                          ? tourtext::shownTextRect(shown[b])
                                          : shown[b]->mapRectToScene(shown[b]->boundingRect());
                    const QRectF both = ra & rb;
                    if (both.width() > 2 && both.height() > 2)
                        found << QStringLiteral("%1 covers %2")
                                     .arg(tourtext::describe(shown[a]), tourtext::describe(shown[b]));
                }
            }
        }
        return found;
    }

    // The nearest control around the item (a key cap, a pill button), or null.
    static const QQuickItem *controlOf(const QQuickItem *item)
    {
        for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
            if (i->inherits("QQuickControl") || i->inherits("QQuickAbstractButton"))
                return i;
        }
        return nullptr;
    }

    // Texts of one control in different parts of it (a key cap's legend and the values over it):
    // each pair drawn over each other. Siblings are the side-by-side check's.
    static QStringList coveredTexts(const QVector<QQuickItem *> &texts)
    {
        QStringList found;
        for (int a = 0; a < texts.size(); ++a) {
            const QQuickItem *control = controlOf(texts[a]);
            if (!control)
                continue;
            const QRectF ra = tourtext::shownTextRect(texts[a]);
            for (int b = a + 1; b < texts.size(); ++b) {
                if (texts[b]->parentItem() == texts[a]->parentItem() || controlOf(texts[b]) != control)
                    continue;
                const QRectF both = ra & tourtext::shownTextRect(texts[b]);
                if (both.width() > 1 && both.height() > 1)
                    found << QStringLiteral("%1 covers %2")
                                 .arg(tourtext::describe(texts[a]), tourtext::describe(texts[b]));
            }
        }
        return found;
    }

    // Where a slider's handle can go: from one end to the other of a Slider, and across the whole
    // of a hand-made track (the item its "handle" moves in).
    static QRectF handleSweep(const QQuickItem *slider, const QQuickItem *handle)
    {
        const QRectF at = handle->mapRectToScene(QRectF(0, 0, handle->width(), handle->height()));
        if (!slider) {
            const QQuickItem *track = handle->parentItem();
            const QRectF across = track->mapRectToScene(QRectF(0, 0, track->width(), track->height()));
            return QRectF(across.left(), at.top(), across.width(), at.height()) | at;
        }
        const bool across = slider->property("horizontal").toBool();
        const qreal room = across ? slider->property("availableWidth").toReal() - handle->width()
                                  : slider->property("availableHeight").toReal() - handle->height();
        const qreal position = slider->property("visualPosition").toReal();
        const QPointF unit = slider->mapToScene(across ? QPointF(room, 0) : QPointF(0, room)) -
                             slider->mapToScene(QPointF(0, 0));
        return at.translated(-unit * position) | at.translated(unit * (1 - position));
    }

    // The items drawn below root, root first: none under a hidden or faded-out one.
    static QVector<QQuickItem *> shownItems(QQuickItem *root)
    {
        QVector<QQuickItem *> items{root};
        QVector<QQuickItem *> shown;
        for (int i = 0; i < items.size(); ++i) {
            QQuickItem *item = items[i];
            if (!item->isVisible() || tourtext::effectiveOpacity(item) < 0.05)
                continue;
            shown << item;
            items << item->childItems().toVector();
        }
        return shown;
    }

    // A text the handle of a slider passes over or touches on its way between the ends: hidden or
    // crowded at some value. Texts the handle carries are its own.
    static QStringList underHandles(QQuickItem *root, const QVector<QQuickItem *> &texts)
    {
        QStringList found;
        for (QQuickItem *item : shownItems(root)) {
            const bool slider = item->inherits("QQuickSlider");
            QQuickItem *handle = slider ? qvariant_cast<QQuickItem *>(item->property("handle"))
                                 : item->objectName() == QLatin1String("handle") ? item
                                                                                 : nullptr;
            if (!handle || !handle->isVisible() || handle->width() < 1 || handle->height() < 1)
                continue;
            const QRectF sweep = handleSweep(slider ? item : nullptr, handle).adjusted(-1, -1, 1, 1);
            for (QQuickItem *text : texts) {
                if (within(text, handle))
                    continue;
                const QRectF both = sweep & tourtext::shownTextRect(text);
                const QQuickItem *track = slider ? item : handle->parentItem();
                if (both.width() > 0 && both.height() > 0)
                    found << QStringLiteral("%1 lies in the way of the handle of %2 %3")
                                 .arg(tourtext::describe(text), tourtext::typeName(track),
                                      track->objectName());
            }
        }
        return found;
    }

    // A text cut short in one half of a row of two equal halves (a switch of two choices) while the
    // other half has room to spare: the two texts would both fit in the row.
    static QString cutBesideRoom(const QQuickItem *text)
    {
        const QQuickItem *cell = text->parentItem();
        const QQuickItem *row = cell ? cell->parentItem() : nullptr;
        if (!row || !text->property("truncated").toBool())
            return {};
        const QList<QQuickItem *> cells = row->childItems();
        const auto halves = std::count_if(cells.begin(), cells.end(), [&](const QQuickItem *c) {
            return c->isVisible() && std::abs(c->width() - cell->width()) <= 1 && c->height() > 0;
        });
        if (halves != 2)
            return {};
        const qreal need = text->implicitWidth() - text->width();
        for (const QQuickItem *other : row->childItems()) {
            if (other == cell || !other->isVisible() || std::abs(other->width() - cell->width()) > 1)
                continue;
            for (QQuickItem *neighbour : tourtext::texts(const_cast<QQuickItem *>(other))) {
                if (!tourtext::shown(neighbour) || neighbour->property("truncated").toBool())
                    continue;
                const qreal spare =
                    other->width() - neighbour->implicitWidth() - (cell->width() - text->width());
                if (spare >= need)
                    return QStringLiteral("cut short by %1 px while \"%2\" beside it leaves %3 px")
                        .arg(qRound(need))
                        .arg(tourtext::text(neighbour).simplified())
                        .arg(qRound(spare));
            }
        }
        return {};
    }

    // A view whose content runs past its bottom shows a scroll bar: a line cut at the edge with
    // nothing to say more follows reads as the end.
    static QStringList scrollsUnseen(QQuickItem *root)
    {
        QStringList found;
        for (QQuickItem *item : shownItems(root)) {
            if (!item->inherits("QQuickFlickable") || item->height() < 1)
                continue;
            const qreal content = item->property("contentHeight").toReal();
            if (content <= item->height() + 1 || !item->property("interactive").toBool())
                continue;
            // A bar inside the view, or one attached to it that stands beside it.
            QList<QQuickItem *> bars = item->childItems();
            for (const QObject *child : item->children()) {
                if (child->inherits("QQuickScrollBarAttached") ||
                    child->inherits("QQuickScrollIndicatorAttached"))
                    if (auto *vertical = qvariant_cast<QQuickItem *>(child->property("vertical")))
                        bars << vertical;
            }
            const bool bar = std::any_of(bars.begin(), bars.end(), [](const QQuickItem *c) {
                // A bar left "as needed" is drawn only while it is used.
                const bool drawn =
                    c->property("policy").toInt() == 2 /* AlwaysOn */ || c->property("active").toBool();
                return (c->inherits("QQuickScrollBar") || c->inherits("QQuickScrollIndicator")) &&
                       c->isVisible() && drawn && c->property("orientation").toInt() == Qt::Vertical &&
                       c->property("size").toReal() < 1;
            });
            const bool texts = !tourtext::texts(item).isEmpty();
            if (!bar && texts)
                found << QStringLiteral("%1 %2 scrolls (%3 px in %4 px) but shows no scroll bar")
                             .arg(tourtext::typeName(item), item->objectName())
                             .arg(qRound(content))
                             .arg(qRound(item->height()));
        }
        return found;
    }

    // The part of the item's box, or of its drawn text, that its clipping ancestors leave, wherever
    // it falls (past the window's edge too).
    static QRectF unclipped(const QQuickItem *item, QRectF rect)
    {
        for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
            if (i->clip())
                rect &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        }
        return rect.isValid() ? rect : QRectF();
    }

    // A text with something to say that draws none of it: elided to nothing in a box too narrow
    // for its "…", while the box itself shows.
    static QString drawsNothing(const QQuickItem *text)
    {
        if (!text->inherits("QQuickText") || !text->isVisible() || tourtext::effectiveOpacity(text) < 0.05 ||
            tourtext::text(text).trimmed().isEmpty())
            return {};
        const QRectF box =
            unclipped(text, text->mapRectToScene(QRectF(0, 0, text->width(), text->height()))) &
            QRectF(QPointF(0, 0), text->window()->size());
        if (box.width() < 1 || box.height() < 1 || text->property("contentWidth").toReal() >= 1)
            return {};
        return QStringLiteral("draws nothing of its text in its %1 x %2 px box")
            .arg(text->width(), 0, 'f', 1)
            .arg(text->height(), 0, 'f', 1);
    }

    // How far the drawn text runs past the window's edges (what clips it aside); empty when it
    // stays inside.
    static QString pastWindow(const QQuickItem *text)
    {
        const QRectF drawn = unclipped(text, tourtext::drawnTextRect(text));
        const QRectF window(QPointF(0, 0), text->window()->size());
        if (drawn.isEmpty() || window.adjusted(-1, -1, 1, 1).contains(drawn))
            return {};
        QStringList sides;
        if (drawn.right() > window.right() + 1)
            sides << QStringLiteral("right by %1 px").arg(qRound(drawn.right() - window.right()));
        if (drawn.left() < -1)
            sides << QStringLiteral("left by %1 px").arg(qRound(-drawn.left()));
        if (drawn.bottom() > window.bottom() + 1)
            sides << QStringLiteral("bottom by %1 px").arg(qRound(drawn.bottom() - window.bottom()));
        if (drawn.top() < -1)
            sides << QStringLiteral("top by %1 px").arg(qRound(-drawn.top()));
        return QStringLiteral("runs past the window's ") + sides.join(QStringLiteral(", "));
    }

    // The box a text is drawn on as part of its control: a key cap, a drop-down's or spin box's
    // field, a button's plate. Not a pane or view that only holds others, nor a control whose text
    // stands beside what it draws (a radio button's label beside its circle).
    static const QQuickItem *ownControl(const QQuickItem *text)
    {
        for (const QQuickItem *i = text->parentItem(); i; i = i->parentItem()) {
            if (i->objectName() == QLatin1String("keyCap") || i->inherits("QQuickComboBox") ||
                i->inherits("QQuickSpinBox") || i->inherits("QQuickTextField"))
                return i;
            if (i->inherits("QQuickPopupItem") || i->inherits("QQuickPane") || i->inherits("QQuickContainer"))
                return nullptr;
            if (i->inherits("QQuickAbstractButton")) {
                const auto *plate = qvariant_cast<QQuickItem *>(i->property("background"));
                const bool plated = plate && plate->isVisible() && plate->inherits("QQuickRectangle") &&
                                    plate->property("color").value<QColor>().alpha() > 0;
                return plated ? plate : nullptr;
            }
        }
        return nullptr;
    }

    // Where a picture is drawn: fitted into its item and centred, as its fill mode says.
    static QRectF paintedRect(const QQuickItem *image)
    {
        const qreal w = image->property("paintedWidth").toReal(),
                    h = image->property("paintedHeight").toReal();
        return image->mapRectToScene(QRectF((image->width() - w) / 2, (image->height() - h) / 2, w, h));
    }

    // A text or picture drawn beyond the control it belongs to (a key's values over the key's edge,
    // a pictogram wider than its plate): by how much.
    static QString outsideControl(const QQuickItem *text)
    {
        const QQuickItem *control = ownControl(text);
        if (!control || control->width() < 1 || control->height() < 1)
            return {};
        const QRectF box = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        const QRectF drawn = tourtext::isText(text) ? tourtext::drawnTextRect(text) : paintedRect(text);
        const qreal over = std::max({box.left() - drawn.left(), drawn.right() - box.right(),
                                     box.top() - drawn.top(), drawn.bottom() - box.bottom()});
        if (over <= 1.5)
            return {};
        const QString name = control->objectName().isEmpty()
                                 ? tourtext::typeName(control)
                                 : tourtext::typeName(control) + QLatin1Char(' ') + control->objectName();
        return QStringLiteral("drawn %1 px beyond its %2 (%3 x %4 px)")
            .arg(qRound(over))
            .arg(name)
            .arg(qRound(box.width()))
            .arg(qRound(box.height()));
    }

    // A label of a few characters (one Latin word, or six Chinese, Japanese or Korean characters)
    // laid out on more than one line.
    static QString shortLabelWraps(const QQuickItem *text)
    {
        if (!text->inherits("QQuickText") || text->property("lineCount").toInt() < 2)
            return {};
        const QString plain = tourtext::text(text).simplified();
        if (plain.contains(QLatin1Char('\n')) || tourtext::text(text).contains(QChar(0x2028)))
            return {};
        int cjk = 0;
        for (const QChar c : plain)
            cjk += isCjk(c);
        const bool few = cjk > 0 ? plain.size() <= 6 : !plain.contains(QLatin1Char(' '));
        if (!few)
            return {};
        return QStringLiteral("a label of %1 characters on %2 lines")
            .arg(plain.size())
            .arg(text->property("lineCount").toInt());
    }

    static bool isHan(QChar c) { return c.script() == QChar::Script_Han; }
    static bool isKana(QChar c)
    {
        return c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana ||
               c.unicode() == 0x30FC; // the long vowel mark
    }
    static bool isHangul(QChar c) { return c.script() == QChar::Script_Hangul; }
    static bool isCjk(QChar c) { return isHan(c) || isKana(c) || isHangul(c); }

    // The words of each catalogue's translations: the short ones, of Chinese, Japanese or Korean
    // characters only ("設定檔", "割り当て"), which a line must not break inside.
    static const QHash<QString, QStringList> &vocabulary()
    {
        static const QHash<QString, QStringList> all = [] {
            QHash<QString, QStringList> words;
            for (auto it = catalogues().constBegin(); it != catalogues().constEnd(); ++it) {
                QSet<QString> found;
                for (const QString &translation : it.value()) {
                    const QString word = translation.trimmed();
                    if (word.size() >= 2 && word.size() <= 6 && std::all_of(word.begin(), word.end(), isCjk))
                        found.insert(word);
                }
                words.insert(it.key(), found.values());
            }
            return words;
        }();
        return all;
    }

    // A line end inside a word a catalogue uses, or between a figure and the counter or unit after it
    // ("最大4/つ"); a label of a few words (no sentence) breaks between none of its Chinese or
    // Japanese characters.
    static bool insideCjkWord(const QString &plain, int end, const QString &language)
    {
        if (end <= 0 || end >= plain.size())
            return false;
        const QChar before = plain.at(end - 1), after = plain.at(end);
        if (before.isDigit() && (isHan(after) || isKana(after)))
            return true;
        for (const QString &word : vocabulary().value(language)) {
            for (int at = plain.indexOf(word); at >= 0; at = plain.indexOf(word, at + 1)) {
                if (at < end && end < at + word.size())
                    return true;
            }
        }
        static const QRegularExpression sentence(QStringLiteral("[。、，．！？]"));
        const bool label = plain.size() <= 24 && !plain.contains(sentence);
        return label && (isHan(before) || isKana(before)) && (isHan(after) || isKana(after));
    }

    // The characters of the Simplified Chinese catalogue that neither the Traditional Chinese nor
    // the Japanese one writes: a text of them shown in those languages was not translated there.
    static const QSet<QChar> &simplifiedOnly()
    {
        static const QSet<QChar> only = [] {
            QSet<QChar> simplified, others;
            auto add = [](const QString &language, QSet<QChar> *into) {
                for (const QString &translation : catalogues().value(language))
                    for (const QChar c : translation)
                        if (isHan(c))
                            into->insert(c);
            };
            add(QStringLiteral("zh_CN"), &simplified);
            add(QStringLiteral("zh_TW"), &others);
            add(QStringLiteral("ja_JP"), &others);
            return simplified - others;
        }();
        return only;
    }

    // What of a text is in another language than the one shown: Chinese, Japanese or Korean
    // characters in English, another of those scripts, Simplified-only characters in Traditional
    // Chinese or Japanese, an English word a catalogue translates in the others. Empty when none.
    static QString otherLanguage(const QQuickItem *text, int language, const QStringList &names)
    {
        const QString plain = tourtext::text(text).simplified();
        if (names.contains(plain) || keyLegend(text))
            return {};
        const QString tag = PageTour::languageTag(language);
        QString foreign;
        for (const QChar c : plain) {
            const bool wrong = tag == QLatin1String("en_US")   ? isCjk(c)
                               : tag == QLatin1String("zh_CN") ? isKana(c) || isHangul(c)
                               : tag == QLatin1String("zh_TW")
                                   ? isKana(c) || isHangul(c) || simplifiedOnly().contains(c)
                               : tag == QLatin1String("ja_JP") ? isHangul(c) || simplifiedOnly().contains(c)
                                                               : isHan(c) || isKana(c);
            if (wrong && !foreign.contains(c))
                foreign += c;
        }
        if (!foreign.isEmpty())
            return QStringLiteral("shows \"%1\", not %2").arg(foreign, tag);
        if (tag == QLatin1String("en_US"))
            return {};
        // An English word inside a text of the language shown ("「Travel」ページ"); a text wholly in
        // English is the other check's (untranslated).
        static const QRegularExpression word(QStringLiteral("[A-Za-z][a-z]+(?: [A-Za-z][a-z]+)*"));
        const bool mixed = std::any_of(plain.begin(), plain.end(), isCjk);
        if (!mixed)
            return {};
        auto it = word.globalMatch(plain);
        while (it.hasNext()) {
            const QString found = it.next().captured(0);
            const QString translation = catalogues().value(tag).value(found);
            if (found.size() >= 3 && !translation.isEmpty())
                return QStringLiteral("shows the English \"%1\" in %2 (\"%3\" there)")
                    .arg(found, tag, translation);
        }
        return {};
    }

    // The first control of each kind in an item, by the kind's QML name.
    static void controlsIn(QQuickItem *item, QHash<QString, QQuickItem *> *first)
    {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible() || tourtext::effectiveOpacity(child) < 0.05)
                continue;
            if (child->inherits("QQuickAbstractButton") || child->inherits("QQuickSlider") ||
                child->inherits("QQuickComboBox")) {
                const QString kind = tourtext::typeName(child);
                if (!first->contains(kind))
                    first->insert(kind, child);
                continue;
            }
            controlsIn(child, first);
        }
    }

    // Controls of one kind stacked in one column (a switch in each of its rows) stand in line: their
    // left edges, right edges or centres at one x.
    static QStringList misaligned(QQuickItem *root)
    {
        QStringList found;
        for (QQuickItem *column : shownItems(root)) {
            if (!column->inherits("QQuickColumn") && !column->inherits("QQuickColumnLayout"))
                continue;
            QHash<QString, QVector<QQuickItem *>> byKind;
            for (QQuickItem *row : column->childItems()) {
                if (!row->isVisible() || row->width() < 1)
                    continue;
                QHash<QString, QQuickItem *> first;
                if (row->inherits("QQuickAbstractButton") || row->inherits("QQuickSlider") ||
                    row->inherits("QQuickComboBox"))
                    first.insert(tourtext::typeName(row), row);
                else
                    controlsIn(row, &first);
                for (auto it = first.constBegin(); it != first.constEnd(); ++it)
                    byKind[it.key()] << it.value();
            }
            for (auto it = byKind.constBegin(); it != byKind.constEnd(); ++it) {
                const QVector<QQuickItem *> &controls = it.value();
                for (int i = 1; i < controls.size(); ++i) {
                    const QRectF a = controls[0]->mapRectToScene(
                        QRectF(0, 0, controls[0]->width(), controls[0]->height()));
                    const QRectF b = controls[i]->mapRectToScene(
                        QRectF(0, 0, controls[i]->width(), controls[i]->height()));
                    const qreal left = std::abs(a.left() - b.left()), right = std::abs(a.right() - b.right()),
                                centre = std::abs(a.center().x() - b.center().x());
                    // Side by side in a row of the column is no stack.
                    const qreal wide = std::max(a.width(), b.width());
                    if (std::min({left, right, centre}) > 2 && centre < 2 * wide)
                        found << QStringLiteral("%1 %2 and %3 stacked in one column stand %4 px apart")
                                     .arg(it.key(), controls[0]->objectName(), controls[i]->objectName())
                                     .arg(qRound(std::min({left, right, centre})));
                }
            }
        }
        return found;
    }

    // The pictures of the stop drawn beyond the plate of the control they are on.
    static QStringList picturesOutside(QQuickItem *root)
    {
        QStringList found;
        for (QQuickItem *image : shownItems(root)) {
            if (!image->inherits("QQuickImage") || image->property("status").toInt() != 1)
                continue;
            if (const QString fault = outsideControl(image); !fault.isEmpty())
                found << QStringLiteral("picture \"%1\" (in %2): %3")
                             .arg(image->property("source").toUrl().fileName(),
                                  tourtext::typeName(image->parentItem()), fault);
        }
        return found;
    }

    // A control (a swatch, a button) of which the card around it clips a part away, with no way to
    // scroll to the rest.
    static QStringList cutControls(QQuickItem *root)
    {
        QStringList found;
        for (QQuickItem *item : shownItems(root)) {
            // Greyed or not, a cut control is cut.
            const bool control = item->inherits("QQuickAbstractButton") ||
                                 (item->inherits("QQuickMouseArea") && item->parentItem() &&
                                  item->width() >= item->parentItem()->width() - 1 &&
                                  item->height() >= item->parentItem()->height() - 1);
            if (!control || item->width() < 2 || item->height() < 2)
                continue;
            // A mouse area stands for the item it fills (a swatch).
            const QQuickItem *shape = item->inherits("QQuickMouseArea") ? item->parentItem() : item;
            const QRectF box = shape->mapRectToScene(QRectF(0, 0, shape->width(), shape->height()));

            bool scrollsAcross = false, scrollsDown = false;
            for (const QQuickItem *i = shape->parentItem(); i; i = i->parentItem()) {
                if (i->inherits("QQuickFlickable")) {
                    scrollsAcross |= i->property("contentWidth").toReal() > i->width() + 1;
                    scrollsDown |= i->property("contentHeight").toReal() > i->height() + 1;
                }
                if (!i->clip())
                    continue;
                const QRectF card = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
                if (!card.intersects(box) || card.adjusted(-1, -1, 1, 1).contains(box))
                    continue;
                const qreal across = std::max(card.left() - box.left(), box.right() - card.right());
                const qreal down = std::max(card.top() - box.top(), box.bottom() - card.bottom());
                if ((across > 1 && !scrollsAcross) || (down > 1 && !scrollsDown))
                    found << QStringLiteral("%1 %2 is cut by its %3 %4 by %5 px")
                                 .arg(tourtext::typeName(shape), shape->objectName(), tourtext::typeName(i),
                                      i->objectName())
                                 .arg(qRound(std::max(across, down)));
                break;
            }
            // Nor does it reach past the card it is drawn on (a rounded plate many times its size).
            for (const QQuickItem *i = shape->parentItem(); i; i = i->parentItem()) {
                // A view that clips it on the way (a page that scrolls it out of sight) holds it:
                // cut or scrolled, the loop above judged it.
                if ((i->clip() || i->inherits("QQuickFlickable")) &&
                    !i->mapRectToScene(QRectF(0, 0, i->width(), i->height()))
                         .adjusted(-1, -1, 1, 1)
                         .contains(box))
                    break;
                if (!i->inherits("QQuickRectangle") || i->property("radius").toReal() <= 0 ||
                    i->property("color").value<QColor>().alpha() == 0 || i->width() < 3 * shape->width() ||
                    i->height() < 3 * shape->height())
                    continue;
                const QRectF card = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
                const qreal past = std::max({card.left() - box.left(), box.right() - card.right(),
                                             card.top() - box.top(), box.bottom() - card.bottom()});
                if (past > 1)
                    found << QStringLiteral("%1 %2 reaches %3 px past its card %4 %5")
                                 .arg(tourtext::typeName(shape), shape->objectName())
                                 .arg(qRound(past))
                                 .arg(tourtext::typeName(i), i->objectName());
                break;
            }
        }
        return found;
    }

    // A short legend or value elided to a letter and its "…" ("N…" on every numpad key): a tool
    // tip does not make that readable.
    static QString cutToALetter(const QQuickItem *text)
    {
        if (!text->inherits("QQuickText") || !text->property("truncated").toBool() ||
            text->property("elide").toInt() == 3 /* ElideNone */)
            return {};
        const QString plain = tourtext::text(text).simplified();
        QFont font = text->property("font").value<QFont>();
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, drawnPixelSize(text)));
        const QString shown = QFontMetricsF(font).elidedText(plain, Qt::ElideRight, text->width());
        if (shown.size() > 2 || plain.size() <= shown.size())
            return {};
        return QStringLiteral("cut to \"%1\" of \"%2\"").arg(shown, plain);
    }

    // Faults in the language shown, each line naming it.
    static QStringList check(QQuickItem *root, const QString &where, int language, const QStringList &names)
    {
        QStringList failures;
        const QRectF page = root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
        QVector<QQuickItem *> shown;
        for (QQuickItem *text : tourtext::texts(root)) {
            if (const QString nothing = drawsNothing(text); !nothing.isEmpty())
                failures << tourtext::describe(text) + QStringLiteral(": ") + nothing;
            if (!tourtext::shown(text))
                continue;
            shown << text;
            for (const QString &fault : {pastWindow(text), outsideControl(text), shortLabelWraps(text),
                                         otherLanguage(text, language, names), cutToALetter(text)}) {
                if (!fault.isEmpty())
                    failures << tourtext::describe(text) + QStringLiteral(": ") + fault;
            }
            const QRectF drawn = tourtext::shownTextRect(text);
            if (!page.adjusted(-2, -2, 2, 2).contains(drawn))
                failures << tourtext::describe(text) + QStringLiteral(": runs out of the page or panel");
            if (text->property("truncated").toBool() && !tourtext::hasToolTip(text))
                failures << tourtext::describe(text) + QStringLiteral(": cut short without a tool tip");
            if (const QString room = cutBesideRoom(text); !room.isEmpty())
                failures << tourtext::describe(text) + QStringLiteral(": ") + room;
            if (const QQuickItem *box = cutBy(text))
                failures << tourtext::describe(text) + QStringLiteral(": cut off by its %1 with no \u2026")
                                                           .arg(tourtext::typeName(box));
            const qreal pixels = pixelSize(text);
            if (pixels < kSmallestPixels - 0.01)
                failures
                    << tourtext::describe(text) +
                           QStringLiteral(": %1 px, under %2").arg(pixels, 0, 'f', 1).arg(kSmallestPixels);
            const QString broken = brokenWord(text, PageTour::languageTag(language));
            if (!broken.isEmpty())
                failures << tourtext::describe(text) + QStringLiteral(": breaks inside \"%1\"").arg(broken);
            if (text->inherits("QQuickText") && !text->clip() &&
                text->property("elide").toInt() == 3 /* Text.ElideNone */) {
                const qreal over = text->property("contentWidth").toReal() - text->width();
                if (over > 2 &&
                    (text->property("wrapMode").toInt() != 0 || !text->property("truncated").toBool()))
                    failures << tourtext::describe(text) +
                                    QStringLiteral(": %1 px wider than its box").arg(qRound(over));
            }
        }
        failures << overlaps(root) << coveredTexts(shown) << underHandles(root, shown) << scrollsUnseen(root)
                 << misaligned(root) << picturesOutside(root) << cutControls(root);
        for (QString &failure : failures)
            failure.prepend(where + QLatin1Char(' '));
        return failures;
    }

    // A device picture over a plate in its light's colour (the station's lighting page) shows that
    // colour only where the picture is drawn: no line along its edges, no bar beside it, whatever
    // the scale. Pixels wholly outside the picture's drawn area that have the plate's colour.
    static QStringList lightOutsidePicture(PageTour &tour, QQuickItem *root, const QString &where)
    {
        QQuickItem *plate = tour.item(QStringLiteral("devicePicture"), root);
        QQuickItem *picture = plate ? tour.item(QStringLiteral("deviceImage"), plate) : nullptr;
        const QColor light = plate ? plate->property("color").value<QColor>() : QColor();
        if (!picture || !light.isValid() || light.alpha() < 255 || picture->property("status").toInt() != 1)
            return {};
        const QImage shown = tour.settle().convertToFormat(QImage::Format_RGB32);
        const qreal dpr = shown.devicePixelRatio();
        const qreal paintedW = picture->property("paintedWidth").toReal();
        const qreal paintedH = picture->property("paintedHeight").toReal();
        const QRectF drawn = picture->mapRectToScene(QRectF(
            (picture->width() - paintedW) / 2, (picture->height() - paintedH) / 2, paintedW, paintedH));
        const QRectF around =
            plate->mapRectToScene(QRectF(0, 0, plate->width(), plate->height())).adjusted(-3, -3, 3, 3);
        const QRect pixels =
            QRectF(around.topLeft() * dpr, around.size() * dpr).toAlignedRect() & shown.rect();
        auto near = [](QRgb a, const QColor &b) {
            return std::abs(qRed(a) - b.red()) <= 6 && std::abs(qGreen(a) - b.green()) <= 6 &&
                   std::abs(qBlue(a) - b.blue()) <= 6;
        };
        // A light of the page's own colour cannot show beside the picture.
        const QPoint beside = (QPointF(around.left() - 4, around.center().y()) * dpr).toPoint();
        if (!shown.rect().contains(beside) || near(shown.pixel(beside), light))
            return {};
        int count = 0;
        QRect found;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QRectF pixel(x / dpr, y / dpr, 1 / dpr, 1 / dpr);
                if (pixel.intersects(drawn) || !near(shown.pixel(x, y), light))
                    continue;
                ++count;
                found |= QRect(x, y, 1, 1);
            }
        }
        if (count < 8)
            return {};
        return {QStringLiteral(
                    "%1 %2 px in the light's colour %3 outside the device picture (drawn %4x%5 at %6,%7; "
                    "they lie in %8x%9 at %10,%11)")
                    .arg(where)
                    .arg(count)
                    .arg(light.name())
                    .arg(drawn.width(), 0, 'f', 1)
                    .arg(drawn.height(), 0, 'f', 1)
                    .arg(drawn.x(), 0, 'f', 1)
                    .arg(drawn.y(), 0, 'f', 1)
                    .arg(found.width())
                    .arg(found.height())
                    .arg(found.x())
                    .arg(found.y())};
    }

    // The light shows on the light and on the dark page; the tour goes on in the light theme.
    static QStringList lightBothThemes(PageTour &tour, QQuickItem *root, const QString &where)
    {
        if (!tour.item(QStringLiteral("devicePicture"), root))
            return {};
        const bool startedDark = tour.dark();
        tour.setDark(false);
        QStringList found = lightOutsidePicture(tour, root, where + QStringLiteral(" light"));
        tour.setDark(true);
        found << lightOutsidePicture(tour, root, where + QStringLiteral(" dark"));
        tour.setDark(startedDark);
        return found;
    }

    // The texts of the stop in each language, by item: a text shown in English in one language
    // while another shows it translated lacks its translation there ("Black" in Japanese).
    // An item by its place under the stop's root: a list made again in the new language puts its
    // rows back in the same places.
    using Seen = QHash<QString, QPair<QPointer<QQuickItem>, QMap<int, QString>>>;

    static QString placeOf(const QQuickItem *item, const QQuickItem *root)
    {
        QString place;
        for (const QQuickItem *i = item; i && i != root && i->parentItem(); i = i->parentItem())
            place.prepend(QLatin1Char('/') + QString::number(i->parentItem()->childItems().indexOf(
                                                 const_cast<QQuickItem *>(i))));
        return place;
    }

    // A key cap showing a plain key: its label is the legend printed on the key ("Delete", "Left"),
    // the same in every language, though a catalogue translates those words as functions elsewhere.
    static bool keyLegend(const QQuickItem *text)
    {
        // A key of the keyboard a mouse button's combination is taken from.
        if (text->objectName() == QLatin1String("charText")) {
            for (const QQuickItem *item = text->parentItem(); item; item = item->parentItem()) {
                if (item->objectName() == QLatin1String("keyboardContent"))
                    return true;
            }
        }
        if (text->objectName() != QLatin1String("keyCenterText"))
            return false;
        for (const QQuickItem *item = text->parentItem(); item; item = item->parentItem()) {
            const QVariant funcType = item->property("funcType");
            if (funcType.isValid() && item->property("centerText").isValid())
                return funcType.toInt() == 1;
        }
        return false;
    }

    static void note(QQuickItem *root, int language, Seen *seen)
    {
        for (QQuickItem *text : tourtext::texts(root)) {
            if (!tourtext::shown(text) || keyLegend(text))
                continue;
            auto &entry = (*seen)[placeOf(text, root)];
            entry.first = text;
            entry.second.insert(language, tourtext::text(text).simplified());
        }
    }

    // What each shipped catalogue translates, by source text (in any context): a text shown as its
    // English source in a language whose catalogue translates that text elsewhere lacks an entry
    // where it is shown.
    static const QHash<QString, QHash<QString, QString>> &catalogues()
    {
        static const QHash<QString, QHash<QString, QString>> all = [] {
            QHash<QString, QHash<QString, QString>> read;
            const QDir folder(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/../../../translations"));
            for (const QFileInfo &file : folder.entryInfoList({QStringLiteral("orvane_*.ts")}, QDir::Files)) {
                QFile ts(file.absoluteFilePath());
                if (!ts.open(QIODevice::ReadOnly))
                    continue;
                const QString language = file.completeBaseName().mid(int(qstrlen("orvane_")));
                QXmlStreamReader xml(&ts);
                QString source;
                while (!xml.atEnd()) {
                    if (xml.readNext() != QXmlStreamReader::StartElement)
                        continue;
                    if (xml.name() == QLatin1String("source"))
                        source = xml.readElementText();
                    else if (xml.name() == QLatin1String("translation")) {
                        const QString translation = xml.readElementText(QXmlStreamReader::SkipChildElements);
                        if (!translation.isEmpty() && translation != source)
                            read[language].insert(source.simplified(), translation);
                    }
                }
            }
            return read;
        }();
        return all;
    }

    static QStringList untranslated(const Seen &seen)
    {
        static const QRegularExpression word(QStringLiteral("[A-Za-z]*[a-z][A-Za-z]{2,}"));
        const int english = 1;
        QStringList found;
        for (const auto &entry : seen) {
            const QMap<int, QString> &shown = entry.second;
            const QString source = shown.value(english);
            if (!entry.first || !source.contains(word))
                continue;
            QStringList lacking;
            for (auto it = shown.constBegin(); it != shown.constEnd(); ++it) {
                const QString language = PageTour::languageTag(it.key());
                const QString elsewhere = catalogues().value(language).value(source);
                if (it.key() != english && it.value() == source && !elsewhere.isEmpty())
                    lacking << QStringLiteral("%1 (elsewhere \"%2\")").arg(language, elsewhere);
            }
            if (!lacking.isEmpty())
                found << tourtext::describe(entry.first) + QStringLiteral(": not translated in ") +
                             lacking.join(QStringLiteral(", "));
        }
        found.sort();
        return found;
    }

public:
    // Each screen, each language on it; the tour goes on as it was.
    QStringList visit(PageTour &tour, const TourStop &stop, QQuickItem *root) override
    {
        const int shownLanguage = tour.language();
        const float shownScale = float(tour.scale());
        // The languages' own names, as the language list shows them in every language.
        QStringList names;
        for (const LanguageInfo &info : tour.root()->languageManager()->langModel()->languages())
            names << info.lang;
        // The languages from the one shown, and back to it on the next screen: a change fewer each.
        QVector<int> order{shownLanguage};
        for (int language = 0; language < 5; ++language) {
            if (language != shownLanguage)
                order << language;
        }
        QStringList failures;
        Seen seen;
        bool forward = true;
        for (const Screen &screen : kScreens) {
            tour.setScale(tour.scaleOn(screen.size));
            for (int step = 0; step < 5; ++step) {
                const int language = order[forward ? step : 4 - step];
                tour.setLanguage(language);
                root = reread(tour, stop, root);
                tour.settle();
                if (!root)
                    return failures << QStringLiteral("%1 %2").arg(QLatin1String(screen.name), tour.error());
                const QString where =
                    QStringLiteral("%1 %2").arg(QLatin1String(screen.name), PageTour::languageTag(language));
                failures << check(root, where, language, names);
                if (&screen == kScreens)
                    note(root, language, &seen);
                if (step == 0)
                    failures << lightBothThemes(tour, root, QLatin1String(screen.name));
                // Pages and overlays take the window under the title bar; pop-ups float.
                for (const QString &fault :
                     placement(tour, placed(tour, stop, root)) + coveredControls(tour, root))
                    failures << where + QLatin1Char(' ') + fault;
            }
            forward = !forward;
        }
        failures << untranslated(seen);
        // A window a user made 90 % on a 1920 x 1200 screen.
        if (tour.item(QStringLiteral("devicePicture"), root)) {
            tour.setScale(0.9f);
            failures << lightBothThemes(tour, root, QStringLiteral("90%"));
        }
        // The page's texts are made again in that language: the tour goes on once they are.
        tour.setScale(shownScale);
        if (tour.language() != shownLanguage) {
            tour.setLanguage(shownLanguage);
            reread(tour, stop, root);
        }
        tour.settle();
        return tourtext::summed(failures);
    }
};

ORVANE_TOUR_WALKER(TextFitWalker, "textfit")
