#pragma once
// The whole window as a new user meets it: the real managers on a scenario of virtual devices, each
// device opened from the home page, each of its modules chosen in the module bar, the overlays opened
// from the title bar, every step a click. The page checks (contrast, text fit) walk what each stop
// shows.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>

class AppRoot;
class QQuickItem;
class QQuickWindow;
class ViewHandler;

struct TourStop {
    QString name;    // "Y45 / Lighting", "Settings / Language"
    int device = -1; // its row on the home page; -1 for a stop that needs none
    int module = -1; // module id of a device page; -1 for an overlay
    QString overlay; // "overview", "profiles", "account", "settings:<tab>"; empty for a module page
};

class PageTour
{
public:
    // scenario: a virtual-device scenario file; empty for the built-in one.
    explicit PageTour(const QString &scenario);
    ~PageTour();

    // Builds the window the way main() does and waits for the home page's devices. False, with
    // error() saying why, when the window did not come up.
    bool start();
    QString error() const { return m_error; }

    // Every module page of every device the home page lists, then the overlays.
    QVector<TourStop> discover();

    // Goes to the stop by clicking and returns the item whose contents the stop shows (the module
    // page or the overlay panel), or null with error() set.
    QQuickItem *visit(const TourStop &stop);

    // Closes the overlays and goes back to the home page.
    bool goHome();

    void setDark(bool dark);
    // 0 zh_CN, 1 en_US, 2 zh_TW, 3 ja_JP, 4 ko_KR, as the language list orders them.
    void setLanguage(int index);
    static QString languageTag(int index);

    // Waits until two frames in a row are the same (the page's loads, fades and colour changes are
    // over) and returns the last; a page that never stops moving is taken as it is after a while.
    QImage settle();
    // The window as drawn with every text of it hidden: what lies behind each text.
    QImage backgroundWithoutTexts();

    QQuickWindow *window() const;
    qreal scale() const;
    // The program's objects behind the window (null before start()).
    AppRoot *root() const { return m_root.get(); }

private:
    bool openDevice(int row);
    bool openModule(int module);
    QQuickItem *openOverlay(const TourStop &stop);
    void closeOverlays();
    bool click(QQuickItem *item);
    QQuickItem *item(const QString &objectName) const;
    QQuickItem *currentModulePage() const;
    QVector<QQuickItem *> moduleButtons() const;

    QString m_scenario;
    QString m_error;
    std::unique_ptr<AppRoot> m_root;
    ViewHandler *m_view = nullptr; // the root's window
    int m_openDevice = -1;
};

// What the checks need of a text item (Text, TextInput, TextEdit).
namespace tourtext
{
QVector<QQuickItem *> texts(QQuickItem *root);
bool isText(const QQuickItem *item);
QString text(const QQuickItem *item);
// The item and the way to it, for failure messages: "\"Light strip\" (Text in STLightingPage > Row)".
QString describe(const QQuickItem *item);
// Shown: visible, not see-through, inside the window and every clipping ancestor.
bool shown(const QQuickItem *item);
// The part of the item's drawn text that shows, in window coordinates; empty when none does.
QRectF shownTextRect(const QQuickItem *item);
qreal effectiveOpacity(const QQuickItem *item);
// WCAG 2 contrast ratio of two opaque colours.
double contrast(const QColor &a, const QColor &b);
} // namespace tourtext
