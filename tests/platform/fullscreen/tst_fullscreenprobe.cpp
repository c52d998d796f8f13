/*
 * Arranges one window on a private X server through EwmhDesk and asks a FullScreenProbeX11 whether
 * the active window is full screen. Each row names a stage that decides which states the window
 * gets and whether it still exists when the probe looks. A last test gives the probe a display
 * without a server, where the answer has to be no.
 */
#include "ewmhdesk.h"
#include "platform/os/fullscreenprobex11.h"
#include "privatexserver.h"
#include "testhome.h"

using namespace orvane::test;

class TestFullScreenProbe : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void foregroundWindow_data();
    void foregroundWindow();
    void noXServerIsNotFullScreen();

private:
    PrivateXServer m_xserver;
};

void TestFullScreenProbe::initTestCase()
{
    QVERIFY2(m_xserver.start(), "no Xvfb could be started");
}

void TestFullScreenProbe::foregroundWindow_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("no active window") << "none" << false;
    QTest::newRow("full screen") << "fullscreen" << true;
    // Full screen stands second in the state list here, so a probe that read only the first entry
    // would fail.
    QTest::newRow("full screen among other states") << "fullscreen+above" << true;
    // A maximised window can cover the same area, but only the full screen state counts.
    QTest::newRow("maximised only") << "maximised" << false;
    QTest::newRow("no state at all") << "plain" << false;
    QTest::newRow("destroyed window") << "destroyed" << false;
}

void TestFullScreenProbe::foregroundWindow()
{
    QFETCH(QString, stage);
    EwmhDesk desk(m_xserver.display().toLocal8Bit());
    QVERIFY(desk.isValid());
    const xcb_ewmh_connection_t &e = desk.ewmh();
    const xcb_window_t window = desk.createWindow();
    desk.setActiveWindow(stage == "none" ? XCB_NONE : window);
    // The window to be destroyed is made full screen first, so that a "no" comes from its absence
    // and not from a missing state.
    if (stage == "fullscreen" || stage == "destroyed")
        desk.setWmState(window, {e._NET_WM_STATE_FULLSCREEN});
    else if (stage == "fullscreen+above")
        desk.setWmState(window, {e._NET_WM_STATE_ABOVE, e._NET_WM_STATE_FULLSCREEN});
    else if (stage == "maximised")
        desk.setWmState(window, {e._NET_WM_STATE_MAXIMIZED_VERT, e._NET_WM_STATE_MAXIMIZED_HORZ});
    if (stage == "destroyed")
        desk.destroyWindow(window);

    FullScreenProbeX11 probe(m_xserver.display().toLocal8Bit());
    QTEST(probe.isForegroundFullScreen(), "fullScreen");
    if (stage != "destroyed")
        desk.destroyWindow(window);
}

void TestFullScreenProbe::noXServerIsNotFullScreen()
{
    // Appending a digit keeps the name well formed: ":99" becomes ":999".
    const QString unused = m_xserver.display() + "9"; // a number nobody serves
    FullScreenProbeX11 probe(unused.toLocal8Bit());
    QVERIFY(!probe.isForegroundFullScreen());
}

ORVANE_TEST_MAIN(TestFullScreenProbe)
#include "tst_fullscreenprobe.moc"
