#pragma once
// The whole window as a new user meets it: the real managers on a scenario of virtual devices, the
// home page, each device opened from it, each of its modules chosen in the module bar, the overlays
// opened from the title bar and the pop-ups a page opens, every step a click.
//
// The page checks are walkers (TourWalker below), plug-ins of one tour: the tour of a scenario starts
// the program once, takes every stop once and hands it to each walker in turn (tests/qml/tour). A
// walker's findings come back as its own test, one row per stop (qml.contrast.<scenario>,
// a11y.pages.<scenario>, ...). A new check is a walker: a class registered with ORVANE_TOUR_WALKER in
// its source, the source added to the tour, and its test declared with orvane_add_tour_walker().

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class AppRoot;
class QQuickItem;
class QQuickWindow;
class ViewHandler;

struct TourStop {
    QString name;    // "Y45 / Lighting", "Settings / Language", "Y45 / Lighting > Delete effect"
    int device = -1; // its row on the home page; -1 for a stop that needs none
    int module = -1; // module id of a device page; -1 for an overlay
    // "home", "overview", "profiles", "account", "settings:<tab>", "toast:<state>"; empty for a
    // module page
    QString overlay;
    // A pop-up of the stop above: the control that opens it, the pop-up and, for a page within a
    // page, the control that closes it (objectNames). The pop-up "=" is the page itself as a pop-up
    // that closes on its own leaves it (a firmware update run to its end).
    QString opener;
    QString popup;
    QString closer;
    // A QML expression on the pop-up that holds once it shows what the stop is for (a firmware
    // update's failure); empty when it does as it opens. Such a pop-up may take a minute to get there.
    QString shownWhen;

    bool isPopup() const { return !opener.isEmpty(); }
    // What the opener leads to is the page, not a pop-up over it.
    bool showsPage() const { return popup == QLatin1String("="); }
    // The stop a pop-up is opened from (the stop itself otherwise).
    TourStop page() const;
};

class PageTour
{
public:
    // scenario: a virtual-device scenario file; empty for the built-in one.
    explicit PageTour(const QString &scenario);
    // An update server answers the firmware checks with an offer (set before start()): the
    // pop-ups past the offer are reachable.
    void setUpdateOffered(bool offered) { m_updateOffered = offered; }
    ~PageTour();

    // Builds the window the way main() does and waits for the home page's devices. False, with
    // error() saying why, when the window did not come up.
    bool start();
    QString error() const { return m_error; }

    // The home page, every module page of every device the home page lists, then the overlays.
    QVector<TourStop> discover();
    // The pop-ups the stop shown now offers: those of the tour's table whose opener it shows.
    QVector<TourStop> popupsOf(const TourStop &stop) const;

    // Goes to the stop by clicking and returns the item whose contents the stop shows (the module
    // page, the overlay panel or the pop-up), or null with error() set.
    QQuickItem *visit(const TourStop &stop);
    // Closes the pop-up shown with Escape, or its closer, as a user does; false, with error() set,
    // when that leaves it open.
    bool closePopup(const TourStop &stop);
    // What the stop shows now: the pop-up, if it is open; the page or overlay visit() went to.
    QQuickItem *current(const TourStop &stop) const;
    // The control the last way to a pop-up ended on (its last click), while it is there.
    QQuickItem *lastOpener() const { return m_lastControl; }
    // The first shown item of that objectName in the window, or under `within`.
    QQuickItem *item(const QString &objectName, QQuickItem *within = nullptr) const;
    // A click in the middle of the item, as a user's; false for an item not shown.
    bool click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton);

    // Closes the overlays and goes back to the home page.
    bool goHome();

    void setDark(bool dark);
    // Whether the window shows the dark theme.
    bool dark() const;
    // 0 zh_CN, 1 en_US, 2 zh_TW, 3 ja_JP, 4 ko_KR, as the language list orders them.
    void setLanguage(int index);
    int language() const;
    static QString languageTag(int index);

    // Waits until two frames in a row are the same (the page's loads, fades and colour changes are
    // over) and returns the last; a page that never stops moving is taken as it is after a while.
    QImage settle();
    // Whether an animation runs or a picture or page is still loading.
    bool moving() const;
    // The window's animations ten times as fast, or as they are.
    static void fastAnimations(bool fast);
    // The smallest rectangle that holds every pixel in which the two frames differ.
    static QRect differences(const QImage &a, const QImage &b);
    // The window as drawn with every text of it hidden: what lies behind each text.
    QImage backgroundWithoutTexts();

    QQuickWindow *window() const;
    qreal scale() const;
    // The scale the program gives its window on a screen of that size, at the screen's dots per
    // inch; and the scale set, as the program sets it (its pages lay themselves out again).
    float scaleOn(const QSize &screen) const;
    void setScale(float scale);

    // Keys go to the active window: another window on the X server may take the input focus, so
    // the window asks for it again until it has it, as a user's click would.
    bool activate();
    // The item with the keyboard focus, as a user finds it on coming back to the window: a window
    // that lost the input focus to another has none until it is active again.
    QQuickItem *focusItem();
    // One key to the window; false when it never became active.
    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Waits until the task engine has no read waiting or running and the devices have had no call
    // for quietMs: a page fills itself from the devices' answers, read on the engine's thread, and
    // a read may sit behind another that pauses there for the device (no call meanwhile).
    void waitForDevices(int quietMs = 200, int limitMs = 10000) const;
    // The program's objects behind the window (null before start()).
    AppRoot *root() const { return m_root.get(); }

private:
    // Takes the steps of a way to a pop-up or state (see the tour's table), looking each control up
    // in `within`, the page shown, then the window; false, with error() saying what was missing
    // `purpose`, when one is not there. The first control is waited for waitMs.
    bool play(const QString &steps, QQuickItem *within, const QString &purpose, int waitMs = 3000);
    // The item of that name ("a/b": b inside a) in `within`, the page shown or the window; only in
    // `within` when it is given and onlyWithin.
    QQuickItem *find(const QString &name, QQuickItem *within, bool onlyWithin = false) const;
    // A shown text item that reads so, on the page shown or in the window.
    QQuickItem *shownText(const QString &text) const;
    // A condition of the table: a QML expression on `scope`, or "shows:a,b" (items shown).
    bool holds(QObject *scope, QQuickItem *within, const QString &condition) const;
    bool openDevice(int row);
    bool openModule(int module);
    QQuickItem *openOverlay(const TourStop &stop);
    QQuickItem *openPopup(const TourStop &stop);
    QQuickItem *shownPopup(const TourStop &stop) const;
    void closeOverlays();
    QQuickItem *currentModulePage() const;
    QVector<QQuickItem *> moduleButtons() const;

    QString m_scenario;
    bool m_updateOffered = false;
    QString m_error;
    std::unique_ptr<AppRoot> m_root;
    ViewHandler *m_view = nullptr; // the root's window
    int m_openDevice = -1;
    QString m_shown;                    // the name of the stop visit() went to last
    QPointer<QQuickItem> m_shownRoot;   // and what its page or overlay shows
    QPointer<QQuickItem> m_lastControl; // the control play() clicked or focused last
    // The devices' last call as the last waitForDevices() saw it, and since when they were quiet.
    mutable QString m_lastCall;
    mutable QElapsedTimer m_quietSince;
};

// A check of every stop of the tour. visit() may vary what the stop shows (theme, language, window
// size, focus, a value stepped and stepped back) but leaves it as it found it; it returns one line
// per fault, naming the item and the figure ("\"OK\" (Text in Card): 2.10:1, needs 4.5:1").
class TourWalker
{
public:
    // A known fault left open on purpose: regular expressions over the stop's name and the fault's
    // line, and what is missing where. Its rows show as expected failures.
    struct Expected {
        QString stop;
        QString fault;
        QString why;
    };

    virtual ~TourWalker() = default;
    // The stops it reads; all by default.
    virtual bool takes(const TourStop &stop) const
    {
        Q_UNUSED(stop)
        return true;
    }
    // Once, on the window as it comes up; faults found here make a row of their own.
    virtual QStringList begin(PageTour &tour)
    {
        Q_UNUSED(tour)
        return {};
    }
    // As the tour has just opened the stop, before any walker: for what the way in left (where the
    // focus is). Its faults go to the stop's row with visit()'s.
    virtual QStringList opened(PageTour &tour, const TourStop &stop, QQuickItem *root)
    {
        Q_UNUSED(tour)
        Q_UNUSED(stop)
        Q_UNUSED(root)
        return {};
    }
    virtual QStringList visit(PageTour &tour, const TourStop &stop, QQuickItem *root) = 0;
    // Walkers that press keys on the controls (which may leave a value where it was not) visit a
    // stop after those that only look at it.
    virtual bool movesControls() const { return false; }
    virtual QVector<Expected> expected() const { return {}; }
};

namespace tourwalkers
{
using Factory = std::function<std::unique_ptr<TourWalker>()>;
bool add(const QString &name, Factory factory);
QStringList names();
std::unique_ptr<TourWalker> make(const QString &name);
} // namespace tourwalkers

#define ORVANE_TOUR_WALKER(Class, id)                                                                        \
    static const bool registered##Class =                                                                    \
        tourwalkers::add(QStringLiteral(id), [] { return std::unique_ptr<TourWalker>(new Class); });

// What the checks need of a text item (Text, TextInput, TextEdit).
namespace tourtext
{
QVector<QQuickItem *> texts(QQuickItem *root);
bool isText(const QQuickItem *item);
QString text(const QQuickItem *item);
// The item and the way to it, for failure messages: "\"Light strip\" (Text in STLightingPage > Row)".
QString describe(const QQuickItem *item);
// A tool tip that carries the text in full: one attached to the text or to one of the items around
// it, or a ToolTip among them.
bool hasToolTip(const QQuickItem *text);
// The type of an item as QML names it: "MouseArea", "PillButton".
QString typeName(const QObject *object);
// Shown: visible, not see-through, inside the window and every clipping ancestor.
bool shown(const QQuickItem *item);
// The item's drawn text in window coordinates, wherever it falls.
QRectF drawnTextRect(const QQuickItem *item);
// The part of the item's drawn text that shows, in window coordinates; empty when none does.
QRectF shownTextRect(const QQuickItem *item);
qreal effectiveOpacity(const QQuickItem *item);
// WCAG 2 contrast ratio of two opaque colours.
double contrast(const QColor &a, const QColor &b);
// Faults as a walker reports them: a line found for many items alike once, with how many ("(x83)"),
// and a line found in several languages of one screen once, with those languages
// ("1280x800 zh_CN,ja_JP ..."), in the order first found.
QStringList summed(const QStringList &faults);
} // namespace tourtext
