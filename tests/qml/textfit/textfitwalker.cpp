#include "pagetour.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

// Every module page and overlay in each of the five languages at 1440 x 900: a text that does not
// fit is elided with its full text in a tool tip, no line breaks inside a word, no text runs out of
// its page or panel, and no two controls side by side cover each other.
class TextFitWalker : public TourWalker
{
    // Where the lines of a wrapped text end, laid out as the Text item lays them out.
    static QVector<int> lineEnds(const QQuickItem *text, const QString &plain)
    {
        QTextLayout layout(plain, text->property("font").value<QFont>());
        QTextOption option;
        const int mode = text->property("wrapMode").toInt();
        option.setWrapMode(mode == 3   ? QTextOption::WrapAnywhere
                           : mode == 4 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                       : QTextOption::WordWrap);
        layout.setTextOption(option);
        QVector<int> ends;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(text->width());
            ends << line.textStart() + line.textLength();
        }
        layout.endLayout();
        if (!ends.isEmpty())
            ends.removeLast();
        return ends;
    }

    static QString brokenWord(const QQuickItem *text)
    {
        // Text.WordWrap breaks only between words (a word too long runs over, which the width check
        // finds); the two modes that may break anywhere are laid out again to see where they did.
        const int mode = text->property("wrapMode").toInt();
        if ((mode != 3 && mode != 4) || text->width() <= 0)
            return {};
        const QString plain = tourtext::text(text);
        for (int end : lineEnds(text, plain)) {
            QTextBoundaryFinder lines(QTextBoundaryFinder::Line, plain);
            lines.setPosition(end);
            if (!lines.isAtBoundary())
                return plain.left(end).section(QLatin1Char(' '), -1) + QLatin1Char('/') +
                       plain.mid(end).section(QLatin1Char(' '), 0, 0);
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

    // Faults in the language shown, each line naming it.
    static QStringList check(QQuickItem *root, const QString &language)
    {
        QStringList failures;
        const QRectF page = root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
        for (QQuickItem *text : tourtext::texts(root)) {
            if (!tourtext::shown(text))
                continue;
            const QRectF drawn = tourtext::shownTextRect(text);
            if (!page.adjusted(-2, -2, 2, 2).contains(drawn))
                failures << tourtext::describe(text) + QStringLiteral(": runs out of the page or panel");
            if (text->property("truncated").toBool() && !tourtext::hasToolTip(text))
                failures << tourtext::describe(text) + QStringLiteral(": cut short without a tool tip");
            const QString broken = brokenWord(text);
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
        failures << overlaps(root);
        for (QString &failure : failures)
            failure.prepend(language + QLatin1Char(' '));
        return failures;
    }

public:
    // The module pages and the overlays.
    bool takes(const TourStop &stop) const override
    {
        return !stop.isPopup() && stop.overlay != QLatin1String("home");
    }

    // Each language in turn; the tour goes on in the one it was in.
    QStringList visit(PageTour &tour, const TourStop &, QQuickItem *root) override
    {
        const int shown = tour.language();
        QStringList failures;
        for (int language = 0; language < 5; ++language) {
            tour.setLanguage(language);
            tour.settle();
            failures << check(root, PageTour::languageTag(language));
        }
        // The page's texts are made again in that language: the tour goes on once they are.
        tour.setLanguage(shown);
        tour.settle();
        return failures;
    }
};

ORVANE_TOUR_WALKER(TextFitWalker, "textfit")
