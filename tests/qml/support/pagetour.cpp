#include "pagetour.h"

#include "app/approot.h"
#include "app/qmlregistrations.h"
#include "app/thememanager.h"
#include "app/viewhandler.h"
#include "app/windowscale.h"
#include "core/clock.h"
#include "core/languagemanager.h"
#include "core/promptmanager.h"
#include "tasks/readdatahandler.h"
#include "testservices.h"
#include "virtualdevicetesting.h"

// Qt's animation timer, where its private header is at hand (the tours link Qt5::CorePrivate): the
// tour runs a theme's colour change fast and waits while an animation runs. Without it the frames
// alone say when the window is still.
#if __has_include(<QtCore/private/qabstractanimation_p.h>)
#include <QtCore/private/qabstractanimation_p.h>
#define ORVANE_TOUR_ANIMATION_TIMER 1
#endif

#include <QElapsedTimer>
#include <QJsonObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace
{
// Waits for the window's own work (enumeration thread, page loads, fades); the condition is what
// every caller waits for, the limit only bounds a window that never gets there.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

QQuickItem *findItem(QQuickItem *root, const QString &objectName, bool visibleOnly = true)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (visibleOnly && !child->isVisible())
            continue;
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = findItem(child, objectName, visibleOnly))
            return found;
    }
    return nullptr;
}

void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &keep, QVector<QQuickItem *> *out)
{
    for (QQuickItem *child : item->childItems()) {
        if (keep(child))
            out->append(child);
        collect(child, keep, out);
    }
}

const char *const kLanguageTags[] = {"zh_CN", "en_US", "zh_TW", "ja_JP", "ko_KR"};

// The pop-ups, panels, tips and modes of the pages and overlays, each a stop of its own: the page
// (its objectName), the way to it, what shows and the name of its stop. A page shows some only for
// some devices; the tour takes those whose first control it finds.
// The way is steps taken in turn (" > "), each on a control the step before shows, on the page or
// in the window over it: "a" a click, "right:a" a right click, "a/b" the b inside a, "type:a=text" a
// click and the text typed, "clear:a" a click and its text deleted, "check:a" a click unless it is
// on, "focus:a" the focus put on it as Tab would, "key:Home" a key, "text:Reduce" a click on the text
// shown so. What shows: objectNames ("a|b": whichever shows; "*": an unnamed Popup), or "=" the page
// itself in another mode. A pop-up closes with Escape, or with the steps of its closer; a mode with
// the steps of its closer, or stays while the tour goes on to the page's next row.
struct PopupRow {
    const char *page;
    const char *opener;
    const char *popup;
    const char *name;
    const char *closer = nullptr;
    // A QML expression on the page that holds while the opener opens the pop-up (it may do
    // something else in another state); none when it always does.
    const char *when = nullptr;
    // See TourStop::shownWhen.
    const char *shownWhen = nullptr;
    // Reached only past an update offer, which the scenario's update server makes.
    bool pastOffer = false;
};
// What a device's firmware check answers: the offer of its family (wired or through the receiver), or a
// notice (the latest already, none found or the check refused, a wired connection needed).
constexpr const char kFirmwareNotices[] = "fwUpGrade|dongleUpGrade|msFwUpGrade|dongleMsUpGrade|hsFwUpGrade|"
                                          "dongleHsUpGrade|stUpGrade|dongleStUpGrade|lastVersion|noVersion|"
                                          "upGradeConnectWiredTip";
const PopupRow kPopups[] = {
    {"kbLightingPage", "effect_0", "addCustomLightModePopup", "Add effect"},
    {"kbTravelDistancePage", "calibrationButton", "calibrationPage", "Calibration", "returnTravelButton"},
    // A keyboard shows the Macro tab only with its macro manager.
    {"kbRemapPage", "tab_Macro > macroAdd", "macroSettingPopup", "Macro editor", nullptr, "macros !== null"},
    {"kbRemapPage", "tab_Macro > macroDelete", "macroDeletePopup", "Delete macro", nullptr,
     "macros && macros.macroInfoModel.rowCount() > 0"},
    // Over the editor, which the next page closes.
    {"kbRemapPage", "tab_Macro > macroEdit > right:eventCell_0", "eventMenu", "Macro editor > Event menu",
     nullptr, "macros && macros.macroInfoModel.rowCount() > 0"},
    {"msRemapPage", "subTab_Macro > macroDelete", "macroDeletePopup", "Delete macro", nullptr,
     "hasMacroManager && ms_macro_manager.macroInfoModel.rowCount() > 0"},
    {"msRemapPage", "subTab_Macro > macroRowArea > right:eventCell_0", "eventMenu", "Event menu", nullptr,
     "hasMacroManager && ms_macro_manager.macroInfoModel.rowCount() > 0"},
    {"kbSettingPage", "factoryResetButton", "kbFactoryResetPopup", "Factory reset"},
    {"kbSettingPage", "updateLogButton", "firmwareUpdateLogPopup", "Update log"},
    {"kbSettingPage", "updateButton", kFirmwareNotices, "Firmware update"},
    // The update runs until the device stops it: its progress, then the failure it ends in; the
    // scenario lets the next one succeed, and the page then shows the offered versions as installed.
    {"kbSettingPage", "updateButton > offerUpdateNow", "start", "Firmware progress", "closeButton", nullptr,
     "!failed", true},
    {"kbSettingPage", "updateButton > offerUpdateNow", "start", "Firmware result", "closeButton", nullptr,
     "failed", true},
    {"kbSettingPage", "updateButton > offerUpdateNow", "=", "Firmware installed", nullptr, nullptr,
     "settings && settings.lastFWVersion !== '' && settings.lastFWVersion === "
     "(settings.curFWVersion + '-' + settings.curTransFWVersion).replace(/V/g, '')",
     true},
    // The knobs' function lists, as the model has its knobs.
    {"kbRemapPage", "knobButton1", "rotationList", "Knob rotate list"},
    {"kbRemapPage", "knobButton3", "rotationList", "Knob scroll list"},
    {"kbRemapPage", "knobButton5", "pressList", "Knob press list"},
    {"msSettingPage", "factoryResetButton", "factoryResetPopup", "Factory reset"},
    {"msSettingPage", "updateLogButton", "msFirmwareUpdateLogPopup", "Update log"},
    {"msCrossScreenPage", "instructionsButton", "*", "Operating instructions"},
    {"stSettingPage", "factoryResetButton", "factoryResetPopup", "Factory reset"},
    {"stSettingPage", "updateLogButton", "firmwareUpdateLog", "Update log"},
    {"stSettingPage", "updateButton", kFirmwareNotices, "Firmware update"},
    {"srDisplayPage", "renameButton", "renamePopup", "Rename"},
    {"srDisplayPage", "deleteButton", "deletePopup", "Delete"},
    {"hpSettingsPage", "updateLogButton", "firmwareUpdateLog", "Update log"},
    {"hpSettingsPage", "updateButton", kFirmwareNotices, "Firmware update"},
    // A custom effect is saved in place, with no name asked for.
    {"hpAudioPage", "saveButton", "nameDialog", "Save effect", nullptr,
     "hp_audio_manager.effects.currentCategory !== 2"},
    {"rootConfigure", "addTile", "addKeyBoard", "Add profile"},
    {"rootConfigure", "renameButton", "reNameKeyBoard", "Rename"},
    // The pages in their other modes ("=" with the control that leaves the mode as its closer).
    {"srDisplayPage", "addButton", "=", "Add mode", "returnButton",
     "sr_device_manager && !sr_device_manager.addMode", "sr_device_manager && sr_device_manager.addMode"},
    {"msCrossScreenPage", "instructionsButton > guideArrowAfter", "guideSecondPop",
     "Operating instructions > Offline mode"},
    {"hpMicrophonePage", "magicSwitch", "=", "Voice changer on", "magicSwitch",
     "hp_microphone_manager && hp_microphone_manager.magicState !== 1",
     "hp_microphone_manager && hp_microphone_manager.magicState === 1"},
    {"configSet", "manualRadio", "=", "Manual window size", "automaticRadio", "!window.isUserControlScale",
     "window.isUserControlScale"},
    // The home page with each of the next devices chosen: its picture, and the name drawn in it.
    {"homePage", "thumbnail_1", "=", "Second device", "thumbnail_0", "currentIndex === 0",
     "currentIndex === 1"},
    {"homePage", "thumbnail_2", "=", "Third device", "thumbnail_0", "currentIndex === 0",
     "currentIndex === 2"},
    {"homePage", "thumbnail_3", "=", "Fourth device", "thumbnail_0", "currentIndex === 0",
     "currentIndex === 3"},
    // The station's screen: its other tabs, a text picture being composed and its enlarged preview.
    {"srDisplayPage", "screenTab_1", "=", "Picture", "screenTab_0", "currentTab === 0", "currentTab === 1"},
    {"srDisplayPage", "screenTab_2", "=", "Text", "clear:textEdit > screenTab_0", "currentTab === 0",
     "currentTab === 2"},
    {"srDisplayPage", "screenTab_2 > type:textEdit=Orvane 25", "=", "Text typed",
     "clear:textEdit > screenTab_0", "currentTab === 0", "currentTab === 2 && hasText"},
    {"srDisplayPage", "screenTab_2 > type:textEdit=Orvane 25 > previewLabel", "bigPreviewHolder",
     "Enlarged preview", "text:Reduce > clear:textEdit > screenTab_0", "currentTab === 0"},
    // Another tab with a text not sent yet asks first.
    {"srDisplayPage", "screenTab_2 > type:textEdit=Orvane 25 > screenTab_0", "unsavedPopup", "Unsaved text",
     "leftButton > screenTab_2 > clear:textEdit > screenTab_0", "currentTab === 0"},
    // A text composed on the page as it opens in the dark theme (the title bar's theme button, then
    // the page left and opened again), whose colours it starts with; after it the page is made
    // again in the light theme.
    {"srDisplayPage",
     "themeButton > moduleButton_27 > moduleButton_25 > screenTab_2 > type:textEdit=Orvane 25", "=",
     "Text typed in the dark theme",
     "clear:textEdit > screenTab_0 > themeButton > moduleButton_27 > moduleButton_25", "currentTab === 0",
     "currentTab === 2 && hasText"},
    // The keyboard's remap tabs, and the extended characters.
    {"kbRemapPage", "tab_Profile", "=", "Profile", "tab_Common", nullptr, "moduleName === 'Profile'"},
    {"kbRemapPage", "tab_DKS", "=", "DKS", "tab_Common", nullptr, "moduleName === 'DKS'"},
    {"kbRemapPage", "tab_MT", "=", "MT", "tab_Common", nullptr, "moduleName === 'MT'"},
    {"kbRemapPage", "tab_TGL", "=", "TGL", "tab_Common", nullptr, "moduleName === 'TGL'"},
    {"kbRemapPage", "tab_RS", "=", "RS", "tab_Common", nullptr, "moduleName === 'RS'"},
    {"kbRemapPage", "tab_SOCD", "=", "SOCD", "tab_Common", nullptr, "moduleName === 'SOCD'"},
    {"kbRemapPage", "paletteTitle_1", "=", "Extended characters", "paletteTitle_0",
     "moduleName === 'Common'"},
    {"kbRemapPage", "tab_Macro", "=", "Macros", "tab_Common", "macros !== null", "moduleName === 'Macro'"},
    // The mouse's key combinations, with their keyboard.
    {"msRemapPage", "subTab_Combination", "=", "Combination", "subTab_Common", nullptr,
     "submoduleName === 'Combination'"},
    {"msRemapPage", "subTab_Macro", "=", "Macros", "subTab_Common", "hasMacroManager",
     "submoduleName === 'Macro'"},
    // The headset's drop-downs, open.
    {"hpAudioPage", "bandField/audioPopupBox", "*", "Frequency band list"},
    {"hpAudioPage", "cutOffField/audioPopupBox", "*", "Cut-off list"},
    // The travel page's warnings: every key at its shortest travel and RT sensitivity; then the
    // keys with their RT values shown on them, none chosen. The device keeps what they set, as
    // after a user's clicks.
    {"kbTravelDistancePage",
     "selectButton_all > focus:travelSlider > key:Home > check:rtSwitch > check:allowSwitch > "
     "focus:triggerSensitivitySlider > key:Home",
     "=", "Shortest travel and RT", nullptr, "!zizivivaz", "shows:smallStrokeTip,smallRtTip"},
    {"kbTravelDistancePage", "selectButton_all > check:rtSwitch > selectButton_invert", "=",
     "RT values on the keys", nullptr, "!zizivivaz"},
};

// The toasts, one per look, each with a message the program gives in that look (context, source).
struct ToastRow {
    const char *state;
    const char *context;
    const char *text;
};
const ToastRow kToasts[] = {
    {"normal", "ConfigureManager", "Number of custom configurations reached the limit"},
    {"warn", "MacroManager", "Keyboard keys cannot be recorded in this desktop session"},
    {"error", "MSDpiManager", "Failed to get DPI information"},
    {"tip", "KBServiceManager", "Right-click to deselect"},
};

TourStop overlayStop(const QString &name, int device, const QString &overlay)
{
    TourStop stop;
    stop.name = name;
    stop.device = device;
    stop.overlay = overlay;
    return stop;
}

std::vector<std::pair<QString, tourwalkers::Factory>> &registry()
{
    static std::vector<std::pair<QString, tourwalkers::Factory>> walkers;
    return walkers;
}
} // namespace

TourStop TourStop::page() const
{
    TourStop shown = *this;
    if (isPopup()) {
        shown.name = name.section(QStringLiteral(" > "), 0, 0);
        shown.opener.clear();
        shown.popup.clear();
        shown.closer.clear();
        shown.shownWhen.clear();
    }
    return shown;
}

PageTour::PageTour(const QString &scenario)
    : m_scenario(scenario.isEmpty() ? orvane::test::builtInScenarioPath() : scenario)
{
}

PageTour::~PageTour()
{
    m_view = nullptr;
    m_root.reset();
    // What the window's objects left to delete later goes before the process ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickWindow *PageTour::window() const
{
    return m_view;
}

qreal PageTour::scale() const
{
    return m_view ? m_view->scale() : 1.0;
}

float PageTour::scaleOn(const QSize &screen) const
{
    return WindowScale::fitScale(screen, m_view->baseSize(),
                                 float(m_view->screen()->logicalDotsPerInch() / 96.0));
}

void PageTour::setScale(float scale)
{
    m_view->setScale(scale);
}

bool PageTour::start()
{
    if (!orvane::test::startVirtualDevices(m_scenario)) {
        m_error = QStringLiteral("scenario %1 did not load").arg(m_scenario);
        return false;
    }
    // What main() registers before it builds the window, then the program's objects as main()
    // builds them.
    registerQmlTypes();
    m_root = std::make_unique<AppRoot>(orvane::test::systemServices(), Clock::system());
    m_view = m_root->window();
    m_view->setSource(QUrl(QStringLiteral("qrc:/MainView.qml")));
    if (!m_view->rootObject()) {
        m_error = QStringLiteral("MainView.qml did not load");
        return false;
    }
    m_view->show();
    // A loaded machine (a suite run with many jobs) takes its time to map the window: the limit
    // only bounds a window that never comes.
    if (!QTest::qWaitForWindowExposed(m_view, 60000)) {
        m_error = QStringLiteral("the window was never shown");
        return false;
    }
    // The design size: 1440 x 900 at 100 %.
    m_view->setScale(1.0f);

    // The enumeration thread lists the devices; the home page is ready once its row of devices has
    // kept its length for a moment.
    int count = -1;
    QElapsedTimer unchanged;
    unchanged.start();
    const bool listed = waitFor(
        [&] {
            QQuickItem *strip = item(QStringLiteral("thumbnails"));
            int now = 0;
            while (strip && findItem(strip, QStringLiteral("thumbnail_%1").arg(now)))
                ++now;
            if (now != count) {
                count = now;
                unchanged.restart();
            }
            return count > 0 && unchanged.elapsed() > 1500;
        },
        20000);
    if (!listed) {
        m_error = QStringLiteral("the home page listed no device");
        return false;
    }
    settle();
    return true;
}

QQuickItem *PageTour::item(const QString &objectName, QQuickItem *within) const
{
    if (within)
        return findItem(within, objectName);
    return m_view ? findItem(m_view->contentItem(), objectName) : nullptr;
}

bool PageTour::activate()
{
    return QTest::qWaitFor(
        [&] {
            if (!m_view->isActive())
                m_view->requestActivate();
            return m_view->isActive();
        },
        30000);
}

QQuickItem *PageTour::focusItem()
{
    activate();
    return m_view->activeFocusItem();
}

bool PageTour::press(int key, Qt::KeyboardModifiers modifiers)
{
    if (!activate())
        return false;
    QTest::keyClick(m_view, Qt::Key(key), modifiers);
    m_quietSince.invalidate();
    return true;
}

void PageTour::waitForDevices(int quietMs, int limitMs) const
{
    const ReadDataHandler *tasks = m_root ? m_root->tasks() : nullptr;
    // The last call that reached a device; what a device reports by itself (a keyboard's demo of
    // key presses, many a second) is no call.
    auto lastCall = [] {
        const QVector<QJsonObject> lines = VirtualDevices::journal();
        for (int i = lines.size() - 1; i >= 0; --i) {
            const QString op = lines[i].value(QStringLiteral("op")).toString();
            if (!op.startsWith(QLatin1String("signal:")))
                return QString::number(lines[i].value(QStringLiteral("t")).toDouble(), 'f', 0) + op +
                       QString::number(i);
        }
        return QString();
    };
    auto busy = [&] { return tasks && (tasks->pendingRequests() > 0 || tasks->runningType() != -1); };
    // Quiet since the last wait ended, with no call since: that quiet counts.
    QString calls = QStringLiteral("-");
    QElapsedTimer quiet;
    quiet.start();
    if (m_quietSince.isValid() && !busy() && lastCall() == m_lastCall) {
        calls = m_lastCall;
        quiet = m_quietSince;
    }
    (void)QTest::qWaitFor(
        [&] {
            const QString now = lastCall();
            if (now != calls || busy()) {
                calls = now;
                quiet.restart();
            }
            return quiet.elapsed() > quietMs;
        },
        limitMs);
    m_lastCall = calls;
    m_quietSince = quiet;
}

bool PageTour::click(QQuickItem *target, Qt::MouseButton button)
{
    if (!target || !target->isVisible())
        return false;
    const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseMove(m_view, at);
    QTest::mouseClick(m_view, button, Qt::NoModifier, at);
    // What the click asks for may reach the devices a moment later: the next wait starts afresh.
    m_quietSince.invalidate();
    return true;
}

// Whether something the window shows is still on its way: an animation running, a picture or a
// page being loaded.
bool PageTour::moving() const
{
#ifdef ORVANE_TOUR_ANIMATION_TIMER
    if (QUnifiedTimer::instance()->runningAnimationCount() > 0)
        return true;
#endif
    QVector<QQuickItem *> items{m_view->contentItem()};
    for (int i = 0; i < items.size(); ++i) {
        QQuickItem *item = items[i];
        if (!item->isVisible())
            continue;
        if ((item->inherits("QQuickImageBase") || item->inherits("QQuickLoader")) &&
            item->property("status").toInt() == 2 /* Loading */)
            return true;
        items << item->childItems().toVector();
    }
    return false;
}

QImage PageTour::settle()
{
    // Real frames of the window, taken until two in a row are the same with nothing on its way;
    // while an animation runs (one that never ends too), three in a row: a loaded machine can skip
    // an animation tick. A part that keeps moving (a gauge that follows the keys the keyboard
    // reports) is taken as it is once the rest of the window has been still for a second.
    QImage last = m_view->grabWindow();
    QElapsedTimer limit, confined;
    limit.start();
    int unchanged = 0;
    QRect movingPart;
    const int largestPart = last.width() * last.height() * 2 / 5;
    while (limit.elapsed() < 4000) {
        const bool onItsWay = moving();
        QTest::qWait(onItsWay ? 20 : 40);
        QImage now = m_view->grabWindow();
        const QRect changed = differences(last, now);
        unchanged = changed.isEmpty() ? unchanged + 1 : 0;
        if (!changed.isEmpty()) {
            if (movingPart.isEmpty())
                confined.start();
            movingPart |= changed;
            if (movingPart.width() * movingPart.height() > largestPart)
                movingPart = QRect();
        }
        last = now;
        if (unchanged >= (onItsWay ? 3 : 1) || (!movingPart.isEmpty() && confined.elapsed() > 1000))
            break;
    }
    fastAnimations(false);
    return last;
}

void PageTour::fastAnimations(bool fast)
{
#ifdef ORVANE_TOUR_ANIMATION_TIMER
    QUnifiedTimer::instance()->setSlowdownFactor(0.1);
    QUnifiedTimer::instance()->setSlowModeEnabled(fast);
#else
    Q_UNUSED(fast)
#endif
}

QRect PageTour::differences(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return b.rect();
    QRect changed;
    const int bytes = a.bytesPerLine();
    const int depth = a.depth() / 8;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *ra = a.constScanLine(y), *rb = b.constScanLine(y);
        if (memcmp(ra, rb, size_t(bytes)) == 0)
            continue;
        int left = 0, right = a.width() - 1;
        while (left < right && memcmp(ra + left * depth, rb + left * depth, size_t(depth)) == 0)
            ++left;
        while (right > left && memcmp(ra + right * depth, rb + right * depth, size_t(depth)) == 0)
            --right;
        changed |= QRect(left, y, right - left + 1, 1);
    }
    return changed;
}

QImage PageTour::backgroundWithoutTexts()
{
    QVector<QQuickItem *> all = tourtext::texts(m_view->contentItem());
    QVector<qreal> opacity;
    for (QQuickItem *text : all) {
        opacity << text->opacity();
        text->setOpacity(0);
    }
    QImage image = m_view->grabWindow();
    for (int i = 0; i < all.size(); ++i)
        all[i]->setOpacity(opacity[i]);
    return image;
}

void PageTour::setDark(bool dark)
{
    // The window's colours change over 300 ms: run ten times as fast until the next frames are
    // taken, they end as they would in a tenth of the time.
    fastAnimations(true);
    m_root->themeManager()->setCurrentTheme(dark ? QStringLiteral("DarkTheme.qml")
                                                 : QStringLiteral("LightTheme.qml"));
    m_view->setSkinMode(dark ? 1 : 0);
}

void PageTour::setLanguage(int index)
{
    m_root->languageManager()->setOptLanguageIndex(index);
    // Pages made again in the new language read their devices again.
    m_quietSince.invalidate();
}

bool PageTour::dark() const
{
    return m_root->themeManager()->currentTheme() == QLatin1String("DarkTheme.qml");
}

int PageTour::language() const
{
    return m_root->languageManager()->optLanguageIndex();
}

QString PageTour::languageTag(int index)
{
    return index >= 0 && index < 5 ? QString::fromLatin1(kLanguageTags[index]) : QString();
}

QVector<QQuickItem *> PageTour::moduleButtons() const
{
    QVector<QQuickItem *> buttons;
    if (QQuickItem *row = item(QStringLiteral("moduleButtons"))) {
        for (QQuickItem *child : row->childItems()) {
            if (child->objectName().startsWith(QLatin1String("moduleButton_")))
                buttons << child;
        }
    }
    return buttons;
}

QQuickItem *PageTour::currentModulePage() const
{
    QQuickItem *area = item(QStringLiteral("pageArea"));
    if (!area)
        return nullptr;
    for (QQuickItem *child : area->childItems()) {
        if (child->isVisible() && child->inherits("QQuickLoader")) {
            auto *page = qvariant_cast<QQuickItem *>(child->property("item"));
            if (page)
                return page;
        }
    }
    return nullptr;
}

void PageTour::closeOverlays()
{
    if (QQuickItem *failure = item(QStringLiteral("overviewFailure"))) {
        click(failure);
        waitFor([&] { return !item(QStringLiteral("overviewFailure")); }, 2000);
    }
    // A device that could not be opened leaves its notice over the window until its button is pressed.
    QQuickItem *notice = item(QStringLiteral("initFailed"));
    if (notice && notice->isVisible())
        QMetaObject::invokeMethod(notice, "rightBtnClicked");
    // The masks close what they cover, as a click beside a panel does.
    for (const char *mask : {"secondaryMask", "hahah2", "hahah3", "hahah"}) {
        for (int i = 0; i < 3; ++i) {
            QQuickItem *m = item(QString::fromLatin1(mask));
            if (!m)
                break;
            QMetaObject::invokeMethod(m, "dismissed");
            waitFor([&] { return !item(QString::fromLatin1(mask)); }, 2000);
        }
    }
    if (QQuickItem *overview = item(QStringLiteral("homeOverview"))) {
        auto *host = qvariant_cast<QQuickItem *>(overview->property("item"));
        QPointer<QObject> popup =
            host ? host->findChild<QObject *>(QStringLiteral("overviewPopup")) : nullptr;
        QMetaObject::invokeMethod(overview, "close");
        // The pop-up fades out above whatever opens next: the next stop is read once it is gone.
        waitFor([&] { return !popup || !popup->property("visible").toBool(); }, 2000);
    }
}

bool PageTour::goHome()
{
    closeOverlays();
    if (!item(QStringLiteral("homePage"))) {
        click(item(QStringLiteral("homeButton")));
        if (!waitFor([&] { return item(QStringLiteral("homePage")) != nullptr; })) {
            m_error = QStringLiteral("the home button did not lead home");
            return false;
        }
        m_openDevice = -1;
    }
    return true;
}

bool PageTour::openDevice(int row)
{
    if (m_openDevice == row && item(QStringLiteral("devicePage")))
        return true;
    if (!goHome())
        return false;
    QQuickItem *home = item(QStringLiteral("homePage"));
    QQuickItem *tile = item(QStringLiteral("thumbnail_%1").arg(row));
    if (!click(tile)) {
        m_error = QStringLiteral("no device %1 on the home page").arg(row);
        return false;
    }
    if (!waitFor([&] { return home->property("currentIndex").toInt() == row; }, 3000)) {
        m_error = QStringLiteral("device %1 was not selected").arg(row);
        return false;
    }
    settle();
    click(item(QStringLiteral("devicePictureArea")));
    if (!waitFor([&] { return !moduleButtons().isEmpty() && currentModulePage(); }, 15000)) {
        m_error = QStringLiteral("device %1 did not open its pages").arg(row);
        return false;
    }
    m_openDevice = row;
    return true;
}

bool PageTour::openModule(int module)
{
    auto shown = [&] {
        QQuickItem *page = currentModulePage();
        return page && page->property("pageIndex").toInt() == module;
    };
    // A click that lands while the page cross-fades or a toast passes is made again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QQuickItem *button = item(QStringLiteral("moduleButton_%1").arg(module));
        if (!click(button)) {
            m_error = QStringLiteral("no module %1 in the module bar").arg(module);
            return false;
        }
        if (waitFor(shown, 10000))
            return true;
    }
    m_error = QStringLiteral("module %1 did not show its page").arg(module);
    return false;
}

QVector<TourStop> PageTour::discover()
{
    QVector<TourStop> stops{overlayStop(QStringLiteral("Home"), -1, QStringLiteral("home"))};
    QStringList names;
    for (int row = 0; item(QStringLiteral("thumbnail_%1").arg(row)); ++row) {
        QQuickItem *nameText =
            findItem(item(QStringLiteral("thumbnail_%1").arg(row)), QStringLiteral("thumbnailName"));
        names << (nameText ? nameText->property("text").toString() : QString::number(row));
    }
    for (int row = 0; row < names.size(); ++row) {
        if (!openDevice(row))
            continue;
        for (QQuickItem *button : moduleButtons()) {
            TourStop stop;
            stop.device = row;
            stop.module = button->objectName().mid(int(qstrlen("moduleButton_"))).toInt();
            QQuickItem *label = findItem(button, QStringLiteral("moduleText"));
            stop.name = names[row] + QStringLiteral(" / ") +
                        (label ? label->property("text").toString() : QString::number(stop.module));
            stops << stop;
        }
    }
    // The overview of each device whose card offers one.
    for (int row = 0; row < names.size() && goHome(); ++row) {
        QQuickItem *home = item(QStringLiteral("homePage"));
        click(item(QStringLiteral("thumbnail_%1").arg(row)));
        waitFor([&] { return home->property("currentIndex").toInt() == row; }, 3000);
        settle();
        if (item(QStringLiteral("overviewButton")))
            stops << overlayStop(names[row] + QStringLiteral(" / Overview"), row, QStringLiteral("overview"));
    }
    // The toasts look alike over every scenario: the built-in one's tour reads them.
    if (m_scenario == orvane::test::builtInScenarioPath()) {
        for (const ToastRow &toast : kToasts)
            stops << overlayStop(QStringLiteral("Toast / ") + QLatin1String(toast.state), -1,
                                 QStringLiteral("toast:") + QLatin1String(toast.state));
    }
    stops << overlayStop(QStringLiteral("My profile"), 0, QStringLiteral("profiles"));
    stops << overlayStop(QStringLiteral("Account"), -1, QStringLiteral("account"));
    if (goHome() && click(item(QStringLiteral("settingButton")))) {
        waitFor([&] { return item(QStringLiteral("tabList")) != nullptr; }, 3000);
        QQuickItem *tabs = item(QStringLiteral("tabList"));
        QVector<QQuickItem *> rows;
        if (tabs)
            collect(
                tabs, [](QQuickItem *i) { return i->objectName().startsWith(QLatin1String("tab_")); }, &rows);
        for (QQuickItem *tab : rows) {
            const QString key = tab->objectName().mid(4);
            stops << overlayStop(QStringLiteral("Settings / ") + key, -1, QStringLiteral("settings:") + key);
        }
        closeOverlays();
    }
    return stops;
}

QVector<TourStop> PageTour::popupsOf(const TourStop &stop) const
{
    QVector<TourStop> found;
    QQuickItem *page = m_shownRoot;
    if (!page || stop.isPopup() || m_shown != stop.name)
        return found;
    for (const PopupRow &row : kPopups) {
        if (row.pastOffer && !m_updateOffered)
            continue;
        // The control of the first step (its kind and typed text aside).
        QString first = QString::fromLatin1(row.opener).section(QStringLiteral(" > "), 0, 0);
        if (first.contains(QLatin1Char(':')))
            first = first.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0);
        QQuickItem *opener = page->objectName() == QLatin1String(row.page) ? find(first, page) : nullptr;

        if (opener && row.when && !holds(page, page, QString::fromLatin1(row.when)))
            opener = nullptr;
        if (opener && opener->isEnabled()) {
            TourStop popup = stop;
            popup.name = stop.name + QStringLiteral(" > ") + QString::fromLatin1(row.name);
            popup.opener = QString::fromLatin1(row.opener);
            popup.popup = QString::fromLatin1(row.popup);
            popup.closer = QString::fromLatin1(row.closer);
            popup.shownWhen = QString::fromLatin1(row.shownWhen);
            found << popup;
        }
    }
    return found;
}

QQuickItem *PageTour::current(const TourStop &stop) const
{
    if (!stop.isPopup())
        return m_shownRoot;
    TourStop open = stop;
    open.shownWhen.clear();
    return shownPopup(open);
}

QQuickItem *PageTour::shownPopup(const TourStop &stop) const
{
    if (stop.showsPage()) {
        QQuickItem *page = m_shownRoot;
        if (!page || !page->isVisible())
            return nullptr;
        return stop.shownWhen.isEmpty() || holds(page, page, stop.shownWhen) ? page : nullptr;
    }
    for (const QString &name : stop.popup.split(QLatin1Char('|'))) {
        if (QQuickItem *shown = item(name))
            return shown;
        // A Popup of QtQuick.Controls: an object of the item that declares it, its items in the
        // window's pop-up layer.
        QVector<QQuickItem *> items{m_view->contentItem()};
        for (int i = 0; i < items.size(); ++i) {
            items << items[i]->childItems().toVector();
            for (QObject *popup : items[i]->children()) {
                if (popup->inherits("QQuickPopup") && popup->property("opened").toBool() &&
                    (name == QLatin1String("*") || popup->objectName() == name)) {
                    if (!stop.shownWhen.isEmpty() && !holds(popup, nullptr, stop.shownWhen))
                        return nullptr;
                    auto *content = qvariant_cast<QQuickItem *>(popup->property("contentItem"));
                    return content ? content->parentItem() : nullptr;
                }
            }
        }
    }
    return nullptr;
}

bool PageTour::holds(QObject *scope, QQuickItem *within, const QString &condition) const
{
    // "shows:a,b": each of those items is shown.
    if (condition.startsWith(QLatin1String("shows:"))) {
        const QStringList names = condition.mid(6).split(QLatin1Char(','));
        return std::all_of(names.begin(), names.end(), [&](const QString &name) {
            QQuickItem *shown = find(name, within);
            return shown && tourtext::effectiveOpacity(shown) > 0.05;
        });
    }
    return QQmlExpression(qmlContext(scope), scope, condition).evaluate().toBool();
}

QQuickItem *PageTour::find(const QString &name, QQuickItem *within, bool onlyWithin) const
{
    // "a/b": the b inside a.
    QQuickItem *found = nullptr;
    QQuickItem *scope = within;
    for (const QString &part : name.split(QLatin1Char('/'))) {
        found = nullptr;
        for (QQuickItem *root :
             {scope, static_cast<QQuickItem *>(m_shownRoot), m_view ? m_view->contentItem() : nullptr}) {
            if (root && (found = findItem(root, part)))
                break;
            // Only the first part is looked for beyond the item before it.
            if (scope != within || (within && onlyWithin))
                break;
        }
        if (!found)
            return nullptr;
        scope = found;
    }
    return found;
}

QQuickItem *PageTour::shownText(const QString &text) const
{
    for (QQuickItem *root : {static_cast<QQuickItem *>(m_shownRoot), m_view->contentItem()}) {
        if (!root)
            continue;
        for (QQuickItem *t : tourtext::texts(root)) {
            if (tourtext::shown(t) && tourtext::text(t).simplified() == text)
                return t;
        }
    }
    return nullptr;
}

bool PageTour::play(const QString &steps, QQuickItem *within, const QString &purpose, int waitMs)
{
    static const QHash<QString, int> keys{
        {QStringLiteral("Home"), Qt::Key_Home},     {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Space"), Qt::Key_Space},   {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Escape"), Qt::Key_Escape}, {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("PageUp"), Qt::Key_PageUp}, {QStringLiteral("PageDown"), Qt::Key_PageDown},
        {QStringLiteral("Delete"), Qt::Key_Delete}};
    QPointer<QQuickItem> scope = within;
    bool first = true;
    for (QString step : steps.split(QStringLiteral(" > "), Qt::SkipEmptyParts)) {
        const QString kind =
            step.contains(QLatin1Char(':')) ? step.section(QLatin1Char(':'), 0, 0) : QString();
        QString target = kind.isEmpty() ? step : step.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("key")) {
            if (!keys.contains(target) || !press(keys.value(target))) {
                m_error = QStringLiteral("the key %1 %2 was not pressed").arg(target, purpose);
                return false;
            }
            waitForDevices(100, 3000);
            continue;
        }
        QString typed;
        if (kind == QLatin1String("type")) {
            typed = target.section(QLatin1Char('='), 1);
            target = target.section(QLatin1Char('='), 0, 0);
        }
        // Each control after the first is one the click before shows: on the page, or in the
        // window over it.
        QQuickItem *control = nullptr;
        waitFor(
            [&] {
                control = kind == QLatin1String("text") ? shownText(target) : find(target, scope, first);
                return control != nullptr;
            },
            first ? waitMs : 3000);
        first = false;
        if (!control || !control->isVisible()) {
            m_error = QStringLiteral("no %1 %2").arg(target, purpose);
            return false;
        }
        m_lastControl = control;
        if (kind == QLatin1String("focus")) {
            if (!activate()) {
                m_error = QStringLiteral("the window never became active");
                return false;
            }
            control->forceActiveFocus(Qt::TabFocusReason);
            continue;
        }
        if (kind == QLatin1String("check") && control->property("checked").toBool())
            continue;
        if (!click(control, kind == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton)) {
            m_error = QStringLiteral("no %1 %2").arg(target, purpose);
            return false;
        }
        if (kind == QLatin1String("type") || kind == QLatin1String("clear")) {
            if (!activate()) {
                m_error = QStringLiteral("the window never became active");
                return false;
            }
            if (kind == QLatin1String("clear")) {
                QTest::keyClick(m_view, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(m_view, Qt::Key_Delete);
            } else {
                for (const QChar c : qAsConst(typed))
                    QTest::keyClick(m_view, c.toLatin1());
            }
        }
        // What the click wrote comes back before the next step reads the page.
        waitForDevices(100, 3000);
    }
    return true;
}

QQuickItem *PageTour::openPopup(const TourStop &stop)
{
    // As a walker left the page: a control made again (a language put back) is clicked once it is.
    settle();
    if (!play(stop.opener, nullptr, QStringLiteral("to open the pop-up with")))
        return nullptr;
    // A way that leaves the module and comes back has made the page again.
    if (!m_shownRoot && stop.module >= 0)
        m_shownRoot = currentModulePage();
    // A firmware check answers once the device has told its versions, slow through a receiver.
    QQuickItem *shown = nullptr;
    if (!waitFor([&] { return (shown = shownPopup(stop)) != nullptr; },
                 stop.shownWhen.isEmpty() ? 15000 : 150000)) {
        // What did open instead, for the failure to name.
        QStringList open;
        QVector<QQuickItem *> items{m_view->contentItem()};
        for (int i = 0; i < items.size(); ++i) {
            items << items[i]->childItems().toVector();
            for (QObject *popup : items[i]->children()) {
                if (popup->inherits("QQuickPopup") && popup->property("opened").toBool())
                    open << (popup->objectName().isEmpty() ? tourtext::typeName(popup) : popup->objectName());
            }
        }
        m_error =
            QStringLiteral("%1 did not open %2 (open: %3)")
                .arg(stop.opener, stop.popup, open.isEmpty() ? QStringLiteral("none") : open.join(", "));
        return nullptr;
    }
    // A list filled by the device's answer opens before its rows come, later on a loaded machine.
    QPointer<QQuickItem> guard = shown;
    waitFor(
        [&] {
            if (!guard)
                return true;
            const QVector<QQuickItem *> all = tourtext::texts(guard);
            return std::any_of(all.begin(), all.end(),
                               [](QQuickItem *t) { return t->isVisible() && !tourtext::text(t).isEmpty(); });
        },
        5000);
    return guard;
}

bool PageTour::closePopup(const TourStop &stop)
{
    m_shown.clear();
    // Nothing over the page is left to close: the tour is on the page, in the mode the stop chose
    // until its closer takes it back.
    if (stop.showsPage()) {
        QPointer<QQuickItem> page = shownPopup(stop);
        if (page && !stop.closer.isEmpty()) {
            if (!play(stop.closer, page, QStringLiteral("to leave %1 with").arg(stop.name)))
                return false;
            // A closer that leaves the module and comes back has made the page again.
            if (!page && stop.module >= 0)
                page = m_shownRoot = currentModulePage();
            if (!page) {
                m_error = QStringLiteral("%1 left no page").arg(stop.closer);
                return false;
            }
            if (!stop.shownWhen.isEmpty() &&
                !waitFor([&] { return !holds(page, page, stop.shownWhen); }, 5000)) {
                m_error = QStringLiteral("%1 does not leave %2").arg(stop.closer, stop.name);
                return false;
            }
            settle();
        }
        if (page)
            m_shown = stop.page().name;
        return true;
    }
    // The pop-up in whatever state it has come to.
    TourStop open = stop;
    open.shownWhen.clear();
    QQuickItem *shown = shownPopup(open);
    if (!stop.closer.isEmpty()) {
        // A closer that shows only at the end of what the pop-up follows (a firmware update) is
        // waited for.
        if (shown &&
            play(stop.closer, shown, QStringLiteral("to close %1 with").arg(stop.popup),
                 stop.shownWhen.isEmpty() ? 2000 : 150000) &&
            waitFor([&] { return !shownPopup(open); }, 2000))
            return true;
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 does not close %2").arg(stop.closer, stop.popup);
        return false;
    }
    const bool closed = shown && press(Qt::Key_Escape) && waitFor([&] { return !shownPopup(open); }, 2000);
    if (!closed) {
        m_error = QStringLiteral("Escape leaves %1 open").arg(stop.popup);
        closeOverlays();
    }
    return closed;
}

QQuickItem *PageTour::openOverlay(const TourStop &stop)
{
    if (stop.overlay == QLatin1String("home")) {
        closeOverlays();
        if (!goHome())
            return nullptr;
        // The first device selected, as at start, so the card shows its Overview button; the
        // pointer then rests on the window's empty bottom corner, where it raises no tip.
        // Looked up after each wait: a device list rebuilt meanwhile makes the home page again.
        // Clicked only when another is chosen: a second click on the chosen tile soon after the
        // first opens its device.
        QQuickItem *shown = item(QStringLiteral("homePage"));
        if (shown && shown->property("currentIndex").toInt() != 0 &&
            click(item(QStringLiteral("thumbnail_0"))))
            waitFor(
                [&] {
                    QQuickItem *home = item(QStringLiteral("homePage"));
                    return home && home->property("currentIndex").toInt() == 0;
                },
                3000);
        QTest::mouseMove(m_view, QPoint(m_view->width() - 4, m_view->height() - 4));
        settle();
        QQuickItem *home = item(QStringLiteral("homePage"));
        if (!home)
            m_error = QStringLiteral("the home page went while its first device was chosen");
        return home;
    }
    if (stop.device >= 0 && stop.overlay != QLatin1String("profiles")) {
        if (!goHome())
            return nullptr;
    }
    if (stop.overlay == QLatin1String("overview")) {
        if (!goHome())
            return nullptr;
        // Guarded: the waits run the event loop, and a device list rebuild may replace what they hold.
        QPointer<QQuickItem> home = item(QStringLiteral("homePage"));
        click(item(QStringLiteral("thumbnail_%1").arg(stop.device)));
        waitFor([&] { return home && home->property("currentIndex").toInt() == stop.device; }, 3000);
        settle();
        QQuickItem *button = item(QStringLiteral("overviewButton"));
        if (!click(button)) {
            m_error = QStringLiteral("no overview button for this device");
            return nullptr;
        }
        QPointer<QQuickItem> overview;
        waitFor([&] { return (overview = item(QStringLiteral("homeOverview"))) != nullptr; }, 5000);
        // The card is a pop-up: its items live in the window's pop-up layer.
        auto *host = overview ? qvariant_cast<QQuickItem *>(overview->property("item")) : nullptr;
        QPointer<QObject> popup =
            host ? host->findChild<QObject *>(QStringLiteral("overviewPopup")) : nullptr;
        // A device that does not answer gets the failure card instead, once its reads are over.
        auto failure = [&] { return item(QStringLiteral("overviewFailureCard")); };
        waitFor([&] { return failure() || !popup || popup->property("opened").toBool(); }, 5000);
        waitForDevices(150, 3000);
        if (QQuickItem *card = failure())
            return card;
        QQuickItem *panel = nullptr;
        auto *content = popup ? qvariant_cast<QQuickItem *>(popup->property("contentItem")) : nullptr;
        panel = content ? content->parentItem() : nullptr;
        if (!panel)
            m_error = QStringLiteral("the overview did not open");
        return panel;
    }
    if (stop.overlay == QLatin1String("profiles")) {
        if (!openDevice(stop.device))
            return nullptr;
        closeOverlays();
        click(item(QStringLiteral("profileButton")));
        QQuickItem *panel = nullptr;
        if (!waitFor([&] { return (panel = item(QStringLiteral("rootConfigure"))) != nullptr; }, 5000))
            m_error = QStringLiteral("My profile did not open");
        return panel;
    }
    if (stop.overlay == QLatin1String("account")) {
        closeOverlays();
        click(item(QStringLiteral("userButton")));
        QQuickItem *panel = nullptr;
        if (!waitFor([&] { return (panel = item(QStringLiteral("user"))) != nullptr; }, 5000))
            m_error = QStringLiteral("the account panel did not open");
        return panel;
    }
    if (stop.overlay.startsWith(QLatin1String("toast:"))) {
        // Over the home page, in the language shown, until the next stop hides it.
        if (!goHome())
            return nullptr;
        const QString state = stop.overlay.mid(6);
        for (const ToastRow &toast : kToasts) {
            if (state == QLatin1String(toast.state))
                m_root->promptManager()->showPrompt(
                    state, QCoreApplication::translate(toast.context, toast.text), -1);
        }
        QQuickItem *strip = item(QStringLiteral("promptPopup"));
        if (!strip || !waitFor([&] { return strip->opacity() > 0.99; }, 5000)) {
            m_error = QStringLiteral("the toast did not show");
            return nullptr;
        }
        return strip;
    }
    if (stop.overlay.startsWith(QLatin1String("settings:"))) {
        const QString key = stop.overlay.mid(9);
        if (!item(QStringLiteral("configSet"))) {
            closeOverlays();
            click(item(QStringLiteral("settingButton")));
        }
        QQuickItem *panel = nullptr;
        if (!waitFor([&] { return (panel = item(QStringLiteral("configSet"))) != nullptr; }, 5000)) {
            m_error = QStringLiteral("Settings did not open");
            return nullptr;
        }
        // Chosen from the keyboard, as Tab and Space reach it: the focus then rests on the tab, and
        // the walkers go on from there.
        QQuickItem *tab = findItem(panel, QStringLiteral("tab_") + key);
        QQuickItem *area = tab ? findItem(tab, QStringLiteral("tabArea")) : nullptr;
        if (!area) {
            m_error = QStringLiteral("no Settings tab %1").arg(key);
            return nullptr;
        }
        if (!tab->property("current").toBool() && activate()) {
            area->forceActiveFocus(Qt::TabFocusReason);
            press(Qt::Key_Space);
        }
        if (!waitFor([&] { return tab->property("current").toBool(); }, 3000)) {
            m_error = QStringLiteral("Space does not choose the Settings tab %1").arg(key);
            return nullptr;
        }
        return panel;
    }
    m_error = QStringLiteral("unknown overlay %1").arg(stop.overlay);
    return nullptr;
}

QQuickItem *PageTour::visit(const TourStop &stop)
{
    m_error.clear();
    QQuickItem *root = nullptr;
    if (stop.isPopup()) {
        // From its page as the tour left it, or afresh.
        const TourStop page = stop.page();
        if (m_shown == page.name || visit(page))
            root = openPopup(stop);
    } else if (stop.overlay.isEmpty()) {
        closeOverlays();
        if (openDevice(stop.device) && openModule(stop.module))
            root = currentModulePage();
    } else {
        root = openOverlay(stop);
    }
    if (root && !stop.overlay.startsWith(QLatin1String("toast:"))) {
        // A page fills itself from the devices' answers ("Reading…" until then): every walker
        // reads it filled. Toasts pass over whatever is under them; the page is read once they
        // are gone.
        QPointer<QQuickItem> guard = root;
        waitForDevices();
        emit m_root->promptManager()->hidePromptPopup();
        settle();
        root = guard;
    }
    m_shown = root ? stop.name : QString();
    if (!stop.isPopup())
        m_shownRoot = root;
    return root;
}

namespace tourwalkers
{
bool add(const QString &name, Factory factory)
{
    registry().emplace_back(name, std::move(factory));
    return true;
}

QStringList names()
{
    QStringList all;
    for (const auto &walker : registry())
        all << walker.first;
    return all;
}

std::unique_ptr<TourWalker> make(const QString &name)
{
    for (const auto &walker : registry()) {
        if (walker.first == name)
            return walker.second();
    }
    return nullptr;
}
} // namespace tourwalkers

namespace tourtext
{

QString typeName(const QObject *object)
{
    static const QRegularExpression suffix(QStringLiteral("_QML(TYPE)?_\\d+$"));
    QString name = QString::fromLatin1(object->metaObject()->className()).remove(suffix);
    if (name.startsWith(QLatin1String("QQuick")))
        name = name.mid(6);
    return name;
}

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}

QVector<QQuickItem *> texts(QQuickItem *root)
{
    QVector<QQuickItem *> out;
    if (root && isText(root))
        out << root;
    if (root)
        collect(
            root, [](QQuickItem *i) { return isText(i); }, &out);
    return out;
}

QString text(const QQuickItem *item)
{
    QString shown = item->property("text").toString();
    if (item->inherits("QQuickTextInput") && shown.isEmpty())
        shown = item->property("placeholderText").toString();
    if (Qt::mightBeRichText(shown)) {
        QTextDocument document;
        document.setHtml(shown);
        shown = document.toPlainText();
    }
    return shown;
}

bool hasToolTip(const QQuickItem *text)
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

QString describe(const QQuickItem *item)
{
    QStringList way;
    for (const QQuickItem *i = item->parentItem(); i && way.size() < 4; i = i->parentItem()) {
        const QString type = typeName(i);
        way.prepend(i->objectName().isEmpty() ? type : type + QLatin1Char(' ') + i->objectName());
    }
    QString shown = text(item).simplified();
    if (shown.size() > 40)
        shown = shown.left(39) + QChar(0x2026);
    const QString own = item->objectName().isEmpty() ? typeName(item)
                                                     : typeName(item) + QLatin1Char(' ') + item->objectName();
    return QStringLiteral("\"%1\" (%2 in %3)").arg(shown, own, way.join(QStringLiteral(" > ")));
}

qreal effectiveOpacity(const QQuickItem *item)
{
    qreal opacity = 1.0;
    for (const QQuickItem *i = item; i; i = i->parentItem())
        opacity *= i->opacity();
    return opacity;
}

QRectF drawnTextRect(const QQuickItem *item)
{
    // Its content placed inside the padding as its alignments say.
    const qreal w = item->property("contentWidth").toReal();
    const qreal h = item->property("contentHeight").toReal();
    const qreal left = item->property("leftPadding").toReal();
    const qreal top = item->property("topPadding").toReal();
    const qreal roomW = item->width() - left - item->property("rightPadding").toReal();
    const qreal roomH = item->height() - top - item->property("bottomPadding").toReal();
    const int horizontal = item->property("effectiveHorizontalAlignment").isValid()
                               ? item->property("effectiveHorizontalAlignment").toInt()
                               : item->property("horizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    qreal x = left, y = top;
    if (horizontal & Qt::AlignRight)
        x += roomW - w;
    else if (horizontal & Qt::AlignHCenter)
        x += (roomW - w) / 2;
    if (vertical & Qt::AlignBottom)
        y += roomH - h;
    else if (vertical & Qt::AlignVCenter)
        y += (roomH - h) / 2;
    return item->mapRectToScene(QRectF(x, y, w, h));
}

QRectF shownTextRect(const QQuickItem *item)
{
    QRectF rect = drawnTextRect(item);
    if (item->clip())
        rect &= item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
        if (i->clip())
            rect &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
    }
    if (const QQuickWindow *w = item->window())
        rect &= QRectF(0, 0, w->width(), w->height());
    return rect.isValid() ? rect : QRectF();
}

bool shown(const QQuickItem *item)
{
    if (!item->isVisible() || effectiveOpacity(item) < 0.05 || text(item).trimmed().isEmpty())
        return false;
    return !shownTextRect(item).isEmpty();
}

QStringList summed(const QStringList &faults)
{
    // Alike items first: the same line again is another item with the same fault.
    QStringList lines;
    QHash<QString, int> count;
    for (const QString &fault : faults) {
        if (!count.contains(fault))
            lines << fault;
        ++count[fault];
    }
    // Then the languages: "<screen> <language> <fault>".
    static const QRegularExpression where(QStringLiteral("^(\\S+) ([a-z]{2}_[A-Z]{2}) (.*)$"));
    QStringList out;
    QHash<QString, int> folded; // "<screen> <fault>" -> its line in out
    QHash<QString, QStringList> languages;
    for (const QString &line : qAsConst(lines)) {
        const int times = count.value(line);
        const QString shown = times > 1 ? line + QStringLiteral(" (x%1)").arg(times) : line;
        const QRegularExpressionMatch m = where.match(shown);
        if (!m.hasMatch()) {
            out << shown;
            continue;
        }
        const QString key = m.captured(1) + QLatin1Char(' ') + m.captured(3);
        if (!folded.contains(key)) {
            folded.insert(key, out.size());
            out << QString();
        }
        languages[key] << m.captured(2);
        out[folded.value(key)] = m.captured(1) + QLatin1Char(' ') + languages[key].join(QLatin1Char(',')) +
                                 QLatin1Char(' ') + m.captured(3);
    }
    return out;
}

double contrast(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace tourtext
