#include "core/clock.h"
#include "core/promptmanager.h"
#include "device/keyboarddatahandler.h"
#include "macro/macrokeys.h"
#include "macro/macromanager.h"
#include "messagelog.h"
#include "platform/os/globalinputhookx11.h"
#include "platform/os/x11keymap.h"
#include "privatexserver.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QSignalSpy>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <memory>

using namespace orvane::test;

namespace
{
// X key codes on the test server (evdev + 8).
constexpr int kKeyA = 38;
constexpr int kReturn = 36;
constexpr int kKeypadEnter = 104;
constexpr int kKeypad5 = 84;
constexpr int kMute = 121; // no table entry

// Sends keys and buttons to one X server as a keyboard would.
class XSender
{
public:
    explicit XSender(const QString &display) : m_display(XOpenDisplay(display.toLocal8Bit().constData())) {}
    ~XSender()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool isValid() const { return m_display; }
    void key(int keycode, bool down)
    {
        XTestFakeKeyEvent(m_display, keycode, down ? True : False, 0);
        XSync(m_display, False);
    }
    void tap(int keycode)
    {
        key(keycode, true);
        key(keycode, false);
    }
    void click(int button)
    {
        XTestFakeButtonEvent(m_display, button, True, 0);
        XTestFakeButtonEvent(m_display, button, False, 0);
        XSync(m_display, False);
    }

private:
    Display *m_display;
};
} // namespace

class TestMacroRecording : public QObject
{
    Q_OBJECT

    PrivateXServer m_xserver;
    PromptManager m_prompt;
    QSharedPointer<BaseDevice> m_device;
    std::unique_ptr<MacroManager> m_manager;
    std::unique_ptr<XSender> m_sender;

    // A manager on a macro keyboard of macros.json, recording from the given X server.
    void open(const QString &device, const QString &display)
    {
        m_device = openScenarioDevice(device);
        QVERIFY(m_device);
        m_manager = std::make_unique<MacroManager>(m_device.data(), &m_prompt, nullptr, Clock::system());
        m_manager->setInputHook(std::make_shared<GlobalInputHookX11>(display.toLocal8Bit()));
        m_manager->setMacroInfoList(m_device->getMacroInfo().value("DataList").toList());
        m_sender = std::make_unique<XSender>(display);
        QVERIFY(m_sender->isValid());
    }

    QStringList rows() const
    {
        QStringList out;
        for (const MacroEvent &e : m_manager->macroModel()->events())
            out.append(
                e.type == MacroEvent::Delay
                    ? QStringLiteral("delay")
                    : QStringLiteral("%1%2%3").arg(e.name).arg(e.keyPressed ? '+' : '-').arg(e.keyCode));
        return out;
    }

    // The hook reads its RECORD connection to the X server on the event loop, and nothing marks
    // that it has seen what was sent (a key that is skipped leaves no trace): a real wait.
    void settle() { QTest::qWait(150); }

private slots:
    void initTestCase()
    {
        MessageLog::install(MessageLog::KeepDebugQuiet);
        QVERIFY2(m_xserver.start(), "no Xvfb could be started");
        QVERIFY(startVirtualDevices(scenarioPath(QStringLiteral("macros.json"))));
    }
    void cleanup()
    {
        m_sender.reset();
        m_manager.reset();
        m_device.reset();
        qunsetenv("XDG_SESSION_TYPE");
    }

    // Held keys repeat as presses only: one press row, one release row, the hold between them.
    void heldKey()
    {
        open("kbm", m_xserver.display());
        m_manager->recorder()->keyListenner(true);
        m_sender->key(kKeyA, true);
        // The X server's autorepeat sends its repeats in real time while the key is held.
        QTest::qWait(1500);
        m_sender->key(kKeyA, false);
        // The release is the last thing sent: the repeats before it have been read once it is.
        QTRY_VERIFY(rows().contains(QStringLiteral("A-4")));
        m_manager->recorder()->keyListenner(false);
        QCOMPARE(rows(), QStringList({"A+4", "delay", "A-4"}));
        QVERIFY(m_manager->macroModel()->getMacroListElement(1).delay >= 1400);
    }

    void keys_data()
    {
        QTest::addColumn<int>("keycode");
        QTest::addColumn<QString>("press");
        QTest::newRow("Return") << kReturn << "Enter+40";
        QTest::newRow("keypad Enter") << kKeypadEnter << "Num Enter+88";
        QTest::newRow("keypad 5") << kKeypad5 << "Num 5+93";
    }
    void keys()
    {
        QFETCH(int, keycode);
        QFETCH(QString, press);
        open("kbm", m_xserver.display());
        m_manager->recorder()->keyListenner(true);
        m_sender->tap(keycode);
        m_sender->click(1); // buttons come from the page, not from the hook
        settle();
        m_manager->recorder()->keyListenner(false);
        QCOMPARE(rows().value(0), press);
        QCOMPARE(rows().size(), 3);
    }

    void captureSkipsUnknownKeys()
    {
        open("kbm", m_xserver.display());
        QVERIFY(m_manager->macroModel()->insertAtIndex(0, "", 0, true, 0, 0, 0, 0));
        QVERIFY(m_manager->macroModel()->insertAtIndex(0, "", 0, false, 0, 0, 0, 1));
        m_manager->recorder()->recordSingelKeyEvent(0, true);
        m_sender->tap(kMute);
        settle();
        QVERIFY(m_manager->recorder()->isRecording());
        m_sender->tap(kKeyA);
        QTRY_VERIFY(!m_manager->recorder()->isRecording());
        QCOMPARE(rows(), QStringList({"A+4", "A-4"}));
    }

    void fullBufferEnds()
    {
        open("kbsmall", m_xserver.display());
        m_manager->recorder()->keyListenner(true);
        m_sender->tap(kKeyA);
        m_sender->tap(kKeyA);
        QTRY_VERIFY(!m_manager->recorder()->isRecording());
        // The refused press still had its delay appended (a delay after the first row is free).
        QCOMPARE(rows(), QStringList({"A+4", "delay", "A-4", "delay"}));
    }

    void waylandSession()
    {
        qputenv("XDG_SESSION_TYPE", "wayland");
        open("kbm", m_xserver.display());
        for (int round = 0; round < 2; ++round) {
            m_manager->recorder()->keyListenner(true);
            m_sender->tap(kKeyA);
            QTRY_COMPARE(m_manager->macroModel()->count(), 3 * (round + 1));
            m_manager->recorder()->keyListenner(false);
        }
        QCOMPARE(m_manager->macroModel()->count(), 6);
        QCOMPARE(MessageLog::startingWith("GlobalInputHookX11: in a Wayland session").size(), 1);
    }

    // Without RECORD: recording starts, says so, and takes mouse rows from the page only.
    void serverWithoutRecord()
    {
        PrivateXServer bare;
        QVERIFY(bare.start({"-screen", "0", "800x600x24", "-extension", "RECORD"}));
        open("kbm", bare.display());
        QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
        m_manager->recorder()->keyListenner(true);
        QVERIFY(m_manager->recorder()->isRecording());
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("warn"));
        QCOMPARE(toasts.at(0).at(1).toString(),
                 QStringLiteral("Keyboard keys cannot be recorded in this desktop session"));
        QCOMPARE(MessageLog::startingWith("MacroManager: keyboard keys are not recorded: the X server has no "
                                          "RECORD extension")
                     .size(),
                 1);
        settle();
        QCOMPARE(m_manager->macroModel()->count(), 0);
        // What the panel's mouse area does for a left click.
        m_manager->recorder()->appendDelay();
        QVERIFY(m_manager->macroModel()->append(1, "Left", 240, true, 0, 0, 0));
        m_manager->recorder()->appendDelay();
        QVERIFY(m_manager->macroModel()->append(1, "Left", 240, false, 0, 0, 0));
        m_manager->recorder()->keyListenner(false);
        QCOMPARE(rows(), QStringList({"Left+240", "delay", "Left-240"}));
        // Nothing may speak to this server once it is gone.
        m_sender.reset();
        m_manager.reset();
    }

    // Every keyboard key of the table with a Windows code is reached by exactly one X key.
    void everyTableKeyHasOneXKey()
    {
        const QVector<KeyCodeInfo> table =
            KeyBoardDataHandler::getKeyCodeList({{QStringLiteral("country"), QStringLiteral("standard")}});
        QHash<int, int> reached;
        for (int evdev = 0; evdev < 256; ++evdev) {
            X11KeyMap::WindowsKey key;
            if (!X11KeyMap::fromEvdev(evdev, &key))
                continue;
            const int flags = key.extended ? 0x01 : 0;
            const int down = MacroKeys::findBySysCode(table, key.vk, key.scan, true, flags);
            const int up = MacroKeys::findBySysCode(table, key.vk, key.scan, false, flags | 0x80);
            QCOMPARE(down, up);
            if (down >= 0)
                ++reached[down];
        }
        for (int row = 0; row < table.size(); ++row) {
            const KeyCodeInfo &entry = table.at(row);
            bool hasCode = false;
            for (const QVariant &code : entry.sysCode)
                hasCode |= !code.toString().isEmpty() && code.toString().compare("NULL", Qt::CaseInsensitive);
            if (entry.type != 1 || !hasCode)
                continue;
            QVERIFY2(reached.value(row) == 1,
                     qPrintable(
                         QStringLiteral("%1 reached %2 times").arg(entry.keywords).arg(reached.value(row))));
        }
    }
};

ORVANE_TEST_MAIN(TestMacroRecording)
#include "tst_recording.moc"
