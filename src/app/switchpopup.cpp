/*
 * Turns a switch reported by the device into a pop-up, a tray message or nothing. onConfigChanged
 * keeps three flags in step with the settings, and route derives the choice from them for each
 * switch. On the pop-up path showSwitchPopup starts a short wait and fills the view's
 * SwitchTipTexts; showStep then places and shows the window. Component, window and hide timer are
 * made at the first showing and reused afterwards.
 */
#include "app/switchpopup.h"

#include "app/switchtexts.h"
#include "app/systemtrayicon.h"
#include "app/viewhandler.h"
#include "core/applog.h"
#include "core/clock.h"
#include "core/configengine.h"
#include "platform/os/fullscreenprobe.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

namespace
{
const QString kPopWindow = QStringLiteral("PopWindow");
const QString kOrvanePopup = QStringLiteral("OrvanePopup");
const QString kWindowsPopup = QStringLiteral("WindowsPopup");
// Looks texts up in the "ViewHandler" context, which has to match the one in the QT_TRANSLATE_NOOP
// marks below; otherwise no translation is found and the source text appears.
QString trView(const char *text)
{
    return QCoreApplication::translate("ViewHandler", text);
}
} // namespace

SwitchPopup::SwitchPopup(ViewHandler *view, std::shared_ptr<FullScreenProbe> fullScreen, Clock &clock)
    : QObject(view), m_view(view), m_fullScreen(std::move(fullScreen)), m_clock(clock)
{
}

// Window and component have no parent, so they are deleted here, the window first. m_window is
// null if the window is already gone, and deleting null does nothing. The timer is a child of this
// object.
SwitchPopup::~SwitchPopup()
{
    delete m_window.data();
    delete m_component;
}

QQmlComponent *SwitchPopup::component()
{
    if (!m_component) {
        // Compiled ahead of time, so making it here costs no more than a page does.
        m_component =
            new QQmlComponent(m_view->engine(), QUrl(QStringLiteral("qrc:/Controls/ChangeConfigureTip.qml")));
        // Logged once: a component with errors is kept, not compiled again at the next switch.
        if (m_component->isError())
            qCInfo(lcApp) << "Switch pop-up:" << m_component->errorString();
    }
    return m_component;
}

bool SwitchPopup::isComponentReady()
{
    return component()->isReady();
}

void SwitchPopup::readSwitches()
{
    for (const QString &key : {kPopWindow, kOrvanePopup, kWindowsPopup})
        onConfigChanged(key);
}

void SwitchPopup::onConfigChanged(const QString &key)
{
    // A key other than these three leaves flag null and is ignored, so the caller may pass on
    // every change.
    bool *flag = key == kPopWindow      ? &m_popWindow
                 : key == kOrvanePopup  ? &m_orvanePopup
                 : key == kWindowsPopup ? &m_windowsPopup
                                        : nullptr;
    ConfigEngine *engine = m_view->configEngine();
    // Only the exact text "true" switches a flag on; "1" or "True" switches it off. Without an
    // engine the flag keeps its value.
    if (flag && engine)
        *flag = engine->value(key, false).toString() == QLatin1String("true");
}

SwitchPopup::Route SwitchPopup::route() const
{
    // m_popWindow is the master switch: when it is off the other two do not matter. When both
    // others are on, the pop-up wins over the balloon.
    if (!m_popWindow)
        return Route::Nothing;
    if (m_orvanePopup)
        return Route::Popup;
    if (m_windowsPopup)
        return Route::Balloon;
    return Route::Nothing;
}

void SwitchPopup::onSwitch(int kind, const QVariantMap &map)
{
    switch (route()) {
    case Route::Popup:
        showSwitchPopup(kind, map);
        break;
    case Route::Balloon:
        // A null m_tray means that no tray icon was set or that it has been destroyed; the message
        // is dropped.
        if (m_tray)
            m_tray->showSwitchMessage(kind, map);
        break;
    case Route::Nothing:
        break;
    }
}

void SwitchPopup::popupTexts(int kind, const QVariantMap &map, QString *deviceName, QString *one,
                             QString *two, QString *three)
{
    // A missing key, or a value that is no number, reads as 0.
    auto number = [&map](const char *key) { return map.value(QLatin1String(key)).toInt(); };
    *deviceName = map.value(QStringLiteral("DeviceName")).toString();
    switch (kind) {
    case 1:
        *one = trView(QT_TRANSLATE_NOOP("ViewHandler", "Switch configuration successful"));
        *two = trView(QT_TRANSLATE_NOOP("ViewHandler", "Current configuration"));
        *three = map.value(QStringLiteral("ConfigName")).toString();
        break;
    // ID 3 is tested first, so it shows "Custom Value" even when CRTSwitch is 0. Otherwise a
    // PSensitivity of 25 gives "0.3mm" while CRTSwitch is on.
    case 2:
        *one = trView(QT_TRANSLATE_NOOP("ViewHandler", "Switch RT successfully"));
        *two = trView(QT_TRANSLATE_NOOP("ViewHandler", "RT trigger sensitivity"));
        *three = number("ID") == 3          ? trView(QT_TRANSLATE_NOOP("ViewHandler", "Custom Value"))
                 : number("CRTSwitch") != 0 ? rtSensitivityText(number("PSensitivity"))
                                            : trView(QT_TRANSLATE_NOOP("ViewHandler", "OFF"));
        break;
    case 3:
        *one = trView(QT_TRANSLATE_NOOP("ViewHandler", "Switch DPI successfully"));
        *two = trView(QT_TRANSLATE_NOOP("ViewHandler", "DPI"));
        *three = QStringLiteral("X:%1 Y:%2").arg(number("DpiX")).arg(number("DpiY"));
        break;
    case 4:
        *one = trView(QT_TRANSLATE_NOOP("ViewHandler", "Switching return rate successfully"));
        *two = trView(QT_TRANSLATE_NOOP("ViewHandler", "Rate of return"));
        *three = QString::number(number("ReturnRate"));
        break;
    // An unknown kind clears the three lines, so no text of an earlier switch remains, but the
    // device name is still filled in.
    default:
        one->clear();
        two->clear();
        three->clear();
        break;
    }
}

void SwitchPopup::showSwitchPopup(int kind, const QVariantMap &map)
{
    // Tested when the switch arrives and not again after the wait.
    if (m_fullScreen->isForegroundFullScreen()) {
        qCDebug(lcApp) << "Fullscreen application detected, skipping popup";
        return;
    }
    // The window's thread goes on meanwhile.
    m_clock.singleShot(kSettleMs, this, [this] { showStep(); });

    QString deviceName, one, two, three;
    popupTexts(kind, map, &deviceName, &one, &two, &three);
    // One object serves all pop-ups: a second switch during the wait replaces the texts, so the
    // newer ones are shown when the first wait ends.
    SwitchTipTexts *tip = m_view->switchTip();
    tip->setDeviceName(deviceName);
    tip->setPopupTextOne(one);
    tip->setPopupTextTwo(two);
    tip->setPopupTextThree(three);
}

void SwitchPopup::showStep()
{
    if (!m_window) {
        // Nothing is shown while the component is not ready. m_window stays null, so the next
        // switch tries again.
        if (!component()->isReady())
            return;
        QObject *object = m_component->create();
        m_window = qobject_cast<QQuickWindow *>(object);
        // A root object of another type is deleted, as nothing else owns it; a failed create gives
        // null, which delete accepts.
        if (!m_window) {
            delete object;
            return;
        }
        m_window->setFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        // Showing it never takes the focus from the application in front.
        m_window->setProperty("_q_showWithoutActivating", true);
        m_window->setColor(Qt::transparent);
        m_hideTimer = new QTimer(this);
        m_hideTimer->setSingleShot(true);
        m_hideTimer->setInterval(kShowMs);
        connect(m_hideTimer, &QTimer::timeout, this, [this] {
            if (m_window && m_window->isVisible())
                m_window->hide();
        });
    }

    // Read at each showing, so the size follows a changed scale: 1.5 gives 525 by 210 pixels.
    const qreal scale = m_view->scale();
    const int w = int(350 * scale);
    const int h = int(140 * scale);
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // screenAt finds no screen when the pointer lies outside all of them, for instance in a gap
    // between two of unequal height.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    m_window->setScreen(screen);
    // QRect::right() and bottom() name the last pixel inside, hence the + 1. For an available area
    // of 1920 by 1040 at the origin and a scale of 1, x is 1919 + 1 - 350 = 1570 and y is 1039 + 1
    // - 140 = 900.
    m_window->setGeometry(area.right() + 1 - w, area.bottom() + 1 - h, w, h);
    m_window->show();
    m_window->raise();
    // Starting a running timer begins its interval anew, so a switch made while the pop-up is
    // visible gets the full time.
    m_hideTimer->start();
}
