#include "pagetour.h"
#include "testhome.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

// Every module page and overlay in each of the five languages at 1440 x 900: a text that does not
// fit is elided with its full text in a tool tip, no line breaks inside a word, no text runs out of
// its page or panel, and no two controls side by side cover each other.
class TestTextFit : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageTour> m_tour;
    QVector<TourStop> m_stops;
    int m_language = -1;

    // A tool tip that carries the text in full: one attached to the text or to one of the items
    // around it, or a ToolTip among them.
    static bool hasToolTip(const QQuickItem *text)
    {
        const QString full = tourtext::text(text).simplified();
        int level = 0;
        for (const QQuickItem *i = text; i && level < 4; i = i->parentItem(), ++level) {
            for (QObject *child : i->children()) {
                if (!child->inherits("QQuickToolTipAttached") && !child->inherits("QQuickToolTip"))
                    continue;
                if (child->property("text").toString().simplified() == full)
                    return true;
            }
            if (i->property("toolTipText").toString().simplified() == full)
                return true;
        }
        return false;
    }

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

private slots:
    void initTestCase()
    {
        m_tour = std::make_unique<PageTour>(qEnvironmentVariable("ORVANE_TOUR_SCENARIO"));
        QVERIFY2(m_tour->start(), qPrintable(m_tour->error()));
        m_stops = m_tour->discover();
        QVERIFY(m_stops.size() > 2);
    }

    void textsFit_data()
    {
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("language");
        for (int language = 0; language < 5; ++language) {
            for (int i = 0; i < m_stops.size(); ++i) {
                const QString name =
                    m_stops[i].name + QStringLiteral(" (") + PageTour::languageTag(language) + ')';
                QTest::newRow(qPrintable(name)) << i << language;
            }
        }
    }

    void textsFit()
    {
        QFETCH(int, stop);
        QFETCH(int, language);
        if (language != m_language) {
            m_tour->setLanguage(language);
            m_language = language;
        }
        QQuickItem *root = m_tour->visit(m_stops[stop]);
        QVERIFY2(root, qPrintable(m_tour->error()));

        QStringList failures;
        const QRectF page = root->mapRectToScene(QRectF(0, 0, root->width(), root->height()));
        for (QQuickItem *text : tourtext::texts(root)) {
            if (!tourtext::shown(text))
                continue;
            const QRectF drawn = tourtext::shownTextRect(text);
            if (!page.adjusted(-2, -2, 2, 2).contains(drawn))
                failures << tourtext::describe(text) + QStringLiteral(": runs out of the page or panel");
            if (text->property("truncated").toBool() && !hasToolTip(text))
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
        QVERIFY2(failures.isEmpty(), qPrintable(QLatin1Char('\n') + failures.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase() { m_tour.reset(); }
};

int main(int argc, char *argv[])
{
    orvane::test::isolateHome();
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication app(argc, argv);
    TestTextFit tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_textfit.moc"
