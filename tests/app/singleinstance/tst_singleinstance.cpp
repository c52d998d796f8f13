/*
 * Exercises the single-instance rule: who holds an id, how a second start hands its message over,
 * and what it does when the holder is frozen, dead or ending. The holder has to be another
 * process, so tests start a PeerHolder and wait for its "listening" line before a competing
 * QtLocalPeer or the real binary asks for the same id. Tests of the peer class alone use fresh ids
 * from uniqueId, while those with the real binary must use the id it computes for itself. The last
 * test needs no holder: it ends the X server under a running instance and starts another.
 */
#include "app/qtlocalpeer.h"
#include "app/startup.h"
#include "core/buildconstants.h"
#include "core/edition.h"
#include "privatexserver.h"
#include "testhome.h"
#include "xwindows.h"

#include <QLocalSocket>
#include <QtEndian>

#include <csignal>

namespace
{
// A second process holding an id, as a running first instance would.
class PeerHolder
{
public:
    // With endUnanswered it ends, without an answer, at the first message sent to it.
    explicit PeerHolder(const QString &id, bool endUnanswered = false)
    {
        // Folds the holder's stderr into stdout, so Qt warnings from it turn up in output() and in
        // the messages of failed checks.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{id};
        if (endUnanswered)
            arguments << QStringLiteral("--end-unanswered");
        // PEER_HOLDER_PATH has to be a macro that expands to a string literal, as QStringLiteral
        // takes nothing else. start() returns before the child holds the id, so waitForListening()
        // has to follow.
        m_process.start(QStringLiteral(PEER_HOLDER_PATH), arguments);
    }
    // Ends the holder in whatever state a failed check left it. The state is tested first because
    // processId() is 0 after the end, and kill() with pid 0 would signal the test's own process
    // group.
    ~PeerHolder()
    {
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_process.processId()), SIGCONT);
            m_process.kill();
            // kill() only sends the signal; the wait reaps the child so that it is gone before the
            // next test begins.
            m_process.waitForFinished(5000);
        }
    }
    // Everything printed so far.
    QString output()
    {
        // readAll() gives only what has come since the last read, so the pieces are gathered and
        // text once seen stays visible to later calls. New data arrives only through the event
        // loop or a waitFor call, which is why tests poll this with the QTRY macros.
        m_output += QString::fromUtf8(m_process.readAll());
        return m_output;
    }
    // Looks at the output before each wait, so a line already read is not waited for again. A
    // holder that finds the id taken prints "client" and exits; the next waitForReadyRead then
    // fails and the result is false instead of an endless loop.
    bool waitForListening()
    {
        while (!output().contains("listening")) {
            if (!m_process.waitForReadyRead(30000))
                return false;
        }
        return true;
    }
    // SIGSTOP sent this way freezes the holder with its lock and its listening socket intact.
    void signal(int sig) { ::kill(pid_t(m_process.processId()), sig); }
    void killHard()
    {
        // SIGKILL cannot be handled, so no destructor runs in the holder and its lock file and
        // socket stay on disk. The wait reaps the child; until then its pid still exists, although
        // the process is dead.
        signal(SIGKILL);
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
    QString m_output;
};

// One counter serves all tags, so within a run no two calls give the same id and no test meets a
// lock left by another. If the first call is uniqueId("ack"), it gives "Orvane test ack 1"; the
// next call ends in 2 whatever its tag.
QString uniqueId(const char *tag)
{
    static int n = 0;
    return QStringLiteral("Orvane test %1 %2").arg(QString::fromLatin1(tag)).arg(++n);
}

// A file that is missing or cannot be opened gives an empty array, so a poll may begin before the
// program has created its log.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The real binary on an X display of its own, in the given home.
void startOnDisplay(QProcess &orvane, const QString &home, const QString &display)
{
    QProcessEnvironment env = orvane::test::homeEnvironment(home);
    env.insert("DISPLAY", display);
    // A platform named here would override Qt's own choice, and the program might then open no
    // window on the given display.
    env.remove("QT_QPA_PLATFORM");
    orvane.setProcessEnvironment(env);
    orvane.setProcessChannelMode(QProcess::ForwardedChannels);
    orvane.start(orvane::test::orvaneBinaryPath(), {});
}

// Polls for up to 90 s and lists the windows afresh on each try, as the window may not exist yet.
// One that has the title but is not viewable does not count. The title is that of the Audio
// edition, so the binary under test has to be built as that edition.
bool showsItsWindow(const QString &display)
{
    return QTest::qWaitFor(
        [&display] {
            for (const orvane::test::XWindow &window : orvane::test::xWindows(display)) {
                if (window.name == QLatin1String("Orvane Audio") &&
                    orvane::test::isViewable(display, window.id))
                    return true;
            }
            return false;
        },
        90000);
}
} // namespace

// Qt Test runs the private slots in the order of their declaration and calls each test once for
// every row its _data slot has added.
class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void hiddenStart_data();
    void hiddenStart();
    void identities_data();
    void identities();

    void messageIsAcknowledged_data();
    void messageIsAcknowledged();
    void oversizedMessageIsRefusedByTheListener();
    void frozenHolderGivesFalseAfterTimeout();
    void deadHoldersLockIsTakenOver();
    void secondStartSaysWhenTheFirstDoesNotAnswer();
    void secondStartTakesOverFromAnEndingInstance();
    void idsAreSeparate();
    void lostDisplayEndsTheInstance();
};

void TestSingleInstance::hiddenStart_data()
{
    // The rows fix the rule: "-mini" is looked for anywhere inside an argument, with case
    // respected, and not as an exact option. So "x-mini-y" and "-minimal" hide the window, while
    // "-MINI" and "mini" do not.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("none") << QStringList() << false;
    QTest::newRow("-mini") << QStringList{"-mini"} << true;
    QTest::newRow("inside a word") << QStringList{"x-mini-y"} << true;
    QTest::newRow("second argument") << QStringList{"--verbose", "-minimal"} << true;
    QTest::newRow("upper case") << QStringList{"-MINI"} << false;
    QTest::newRow("without dash") << QStringList{"mini"} << false;
}

void TestSingleInstance::hiddenStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, hidden);
    QCOMPARE(Startup::isHiddenStart(arguments), hidden);
}

void TestSingleInstance::identities_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("userModelId");
    QTest::addColumn<QString>("instanceId");
    QTest::addColumn<QString>("title");

    QTest::newRow("Office") << "Office"
                            << "Orvane Office"
                            << "Orvane Office"
                            << "Orvane Office";
    // Audio shares its user model id with Game but has an instance id of its own, so the three
    // names cannot be derived from one another.
    QTest::newRow("Audio") << "Audio"
                           << "Orvane"
                           << "Orvane Audio"
                           << "Orvane Audio";
    QTest::newRow("Game") << "Game"
                          << "Orvane"
                          << "Orvane"
                          << "Orvane";
    // A spelling that matches no edition falls back to the plain name in all three results.
    QTest::newRow("case matters") << "audio"
                                  << "Orvane"
                                  << "Orvane"
                                  << "Orvane";
}

void TestSingleInstance::identities()
{
    QFETCH(QString, edition);
    QFETCH(QString, userModelId);
    QFETCH(QString, instanceId);
    QFETCH(QString, title);
    QCOMPARE(Edition::appUserModelId(edition), userModelId);
    QCOMPARE(Edition::singleInstanceId(edition), instanceId);
    QCOMPARE(Edition::windowTitle(edition), title);
}

void TestSingleInstance::messageIsAcknowledged_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("delivered");

    QTest::newRow("hand-over") << QString::fromUtf8("Show first window.") << true;
    // The text is 21 characters but 24 bytes in UTF-8, as the umlaut takes two bytes and the
    // Chinese character three. A mix-up of characters and bytes in the length would show here.
    QTest::newRow("UTF-8") << QString::fromUtf8("Zeig das Fenster: ä 大") << true;
    // An 'x' is one byte in UTF-8, so these two rows meet the byte limit exactly and pass it by
    // one.
    QTest::newRow("64 KiB") << QString(QtLocalPeer::MaxMessageBytes, 'x') << true;
    QTest::newRow("one byte more") << QString(QtLocalPeer::MaxMessageBytes + 1, 'x') << false;
}

void TestSingleInstance::messageIsAcknowledged()
{
    QFETCH(QString, message);
    QFETCH(bool, delivered);
    const QString id = uniqueId("ack");
    PeerHolder holder(id);
    QVERIFY(holder.waitForListening());

    QtLocalPeer second(nullptr, id);
    QVERIFY(second.isClient());
    // Qt Test fails the test when an announced message never comes, so the refusal has to be
    // logged and not merely returned.
    if (!delivered)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("message too long"));
    QCOMPARE(second.sendMessage(message, 10000), delivered);

    // The holder prints the full length but only the first 40 characters, so the expected text is
    // cut the same way. The UTF-8 row expects "received 21 " and its whole text. The line is
    // polled for because it still has to come through the pipe after sendMessage has returned.
    const QString expected = QStringLiteral("received %1 %2\n").arg(message.size()).arg(message.left(40));
    if (delivered)
        QTRY_VERIFY2(holder.output().contains(expected), qPrintable(holder.output()));
    else
        QVERIFY(!holder.output().contains("received"));
}

void TestSingleInstance::oversizedMessageIsRefusedByTheListener()
{
    // sendMessage turns such a message down on the sending side, which says nothing about the
    // listener. The test therefore writes to the socket directly.
    const QString id = uniqueId("oversized");
    PeerHolder holder(id);
    QVERIFY(holder.waitForListening());
    QtLocalPeer second(nullptr, id);
    QVERIFY(second.isClient());

    QLocalSocket socket;
    socket.connectToServer(second.socketPath());
    QVERIFY(socket.waitForConnected(10000));
    uchar header[4];
    // The length goes first, as four big-endian bytes, and announces one byte more than the limit,
    // but only 1000 bytes follow. The listener has to refuse on the length alone: if it waited for
    // the rest, the connection would stay open and the check for its end would fail.
    qToBigEndian(quint32(QtLocalPeer::MaxMessageBytes + 1), header);
    socket.write(reinterpret_cast<const char *>(header), 4);
    socket.write(QByteArray(1000, 'x'));
    QVERIFY(socket.waitForBytesWritten(10000));

    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    // Nothing may have come back before the close, or the sender could take it for an
    // acknowledgement.
    QVERIFY(socket.readAll().isEmpty());
    QVERIFY(!holder.output().contains("received"));
}

void TestSingleInstance::frozenHolderGivesFalseAfterTimeout()
{
    const QString id = uniqueId("frozen");
    PeerHolder holder(id);
    QVERIFY(holder.waitForListening());
    holder.signal(SIGSTOP);

    QtLocalPeer second(nullptr, id);
    QVERIFY(second.isClient()); // a stopped process still holds the id
    // The kernel completes a connection to a stopped process's listening socket, so connecting
    // proves nothing. It is the missing answer that makes sendMessage give up, here with a
    // time-out of 300 ms.
    QVERIFY(!second.sendMessage(QStringLiteral("Show first window."), 300));
}

// The real binary against a first instance that holds its id but answers nothing: it gives up after
// its wait, and says so on stderr and in its log instead of ending without a word.
void TestSingleInstance::secondStartSaysWhenTheFirstDoesNotAnswer()
{
    const QString home = orvane::test::testHome();
    // AppEdition has to be the edition the binary is built with. With another id the binary would
    // find its own free and run on as a first instance.
    PeerHolder holder(Edition::singleInstanceId(QStringLiteral(AppEdition)));
    QVERIFY(holder.waitForListening());
    holder.signal(SIGSTOP);

    QByteArray output;
    // The binary spends its own wait, 5000 ms by the log line checked below, before it returns 1.
    // The 60000 ms only cap the whole run.
    QCOMPARE(orvane::test::runOrvane({}, home, 60000, &output), 1);
    QVERIFY2(output.contains("Orvane is already running but did not answer"), output.constData());
    const QString logFolder = home + "/.config/Tolvo/Orvane/log";
    QByteArray log;
    // Log files are named by date, so reading the whole folder also works when the run crosses
    // midnight.
    for (const QString &name : QDir(logFolder).entryList(QDir::Files)) {
        QFile f(logFolder + '/' + name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        log += f.readAll();
    }
    QVERIFY2(log.contains("Critical: main() the running instance did not answer within 5000 ms"),
             log.constData());
    QVERIFY(!holder.output().contains("received"));
}

// A first instance that ends while the second start waits for its answer (a session that was
// ending): the second start becomes the instance instead of giving up. The holder ends at the
// message itself, so the test does not race the second start's wait.
void TestSingleInstance::secondStartTakesOverFromAnEndingInstance()
{
    const QString home = orvane::test::testHome() + "/takeover";
    // With this flag the holder releases the lock before it drops the connection, so the id is
    // already free when the second start sees the connection end.
    PeerHolder holder(Edition::singleInstanceId(QStringLiteral(AppEdition)), true);
    QVERIFY(holder.waitForListening());

    QProcess second;
    // Its own home, the holder's runtime folder (where the id lives).
    QProcessEnvironment env = orvane::test::homeEnvironment(home);
    env.insert("XDG_RUNTIME_DIR", qEnvironmentVariable("XDG_RUNTIME_DIR"));
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(orvane::test::orvaneBinaryPath(), {"-mini"});
    QVERIFY(second.waitForStarted(10000));
    // A failed QVERIFY returns from the function, so the clean-up sits in a guard that runs on
    // each way out. After a normal end both calls have nothing left to do.
    auto stop = qScopeGuard([&second] {
        second.kill();
        second.waitForFinished(10000);
    });
    // The holder prints this only after a message has reached it and the lock is released, so the
    // second start did try to hand over first.
    QTRY_VERIFY_WITH_TIMEOUT(holder.output().contains("ended"), 60000);

    const QString logFile =
        home + "/.config/Tolvo/Orvane/log/" + QDate::currentDate().toString("yyyy_MM_dd") + ".txt";
    // With -mini this line comes at the end of the start, so the log read next already holds the
    // lines about the take-over.
    QTRY_VERIFY_WITH_TIMEOUT(readFile(logFile).contains("ViewHandler::hideToTray()"), 60000);
    const QByteArray log = readFile(logFile);
    QVERIFY2(log.contains("main() another instance holds the id"), log.constData());
    QVERIFY2(log.contains("Info: main() the running instance ended without answering; this start takes over"),
             log.constData());
    QVERIFY(!log.contains("did not answer"));
    second.terminate();
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitCode(), 0);
}

void TestSingleInstance::deadHoldersLockIsTakenOver()
{
    const QString id = uniqueId("dead");
    PeerHolder holder(id);
    QVERIFY(holder.waitForListening());
    // The peer is made while the holder lives and asked after its death: it is isClient() that
    // tries for the id, not the constructor.
    QtLocalPeer second(nullptr, id);
    holder.killHard();
    // Both files have to outlive the holder, or the rest would test a plain first start instead of
    // a take-over.
    QVERIFY(QFileInfo::exists(second.lockFilePath()));
    QVERIFY(QFileInfo::exists(second.socketPath()));

    QVERIFY(!second.isClient());
    QVERIFY(!second.isClient()); // asking again changes nothing

    // The new holder answers on the same path.
    QtLocalPeer third(nullptr, id);
    // The third peer lives in the same process as the second and still counts as a client: the id
    // belongs to one peer object, not to the process.
    QVERIFY(third.isClient());
    QLocalSocket socket;
    // A socket file left by the dead holder has no listener and would refuse the connection, so
    // success shows that the second peer listens there now.
    socket.connectToServer(third.socketPath());
    QVERIFY(socket.waitForConnected(10000));
}

void TestSingleInstance::idsAreSeparate()
{
    // The tags are equal, but the counter makes the two ids differ.
    QtLocalPeer audio(nullptr, uniqueId("separate"));
    QtLocalPeer office(nullptr, uniqueId("separate"));
    QVERIFY(!audio.isClient());
    QVERIFY(!office.isClient());
    QVERIFY(audio.socketPath() != office.socketPath());
    QVERIFY(audio.socketPath().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + '/'));
    // On Linux, connecting to a local socket needs write permission on its file. The mask keeps
    // the read and write bits for other users, and both have to be off.
    QCOMPARE(QFileInfo(audio.socketPath()).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
}

// The X server ends under a running instance, as a log-out ends it: the process is gone soon after,
// holding neither the id nor a thread, and the next start, on the next display, is the instance.
void TestSingleInstance::lostDisplayEndsTheInstance()
{
    const QString home = orvane::test::testHome() + "/lostdisplay";
    QVERIFY(QDir().mkpath(home + "/runtime"));
    QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString logFolder = home + "/.config/Tolvo/Orvane/log";

    orvane::test::PrivateXServer first;
    QVERIFY2(first.start(), "no Xvfb could be started");
    QProcess before;
    startOnDisplay(before, home, first.display());
    auto stopBefore = qScopeGuard([&before] {
        before.kill();
        before.waitForFinished(10000);
    });
    QVERIFY(before.waitForStarted(10000));
    QVERIFY2(showsItsWindow(first.display()), "no window on the first display");

    // A request written into the closed connection before any read saw it close raises SIGPIPE,
    // which would end the process silently: the broken pipe must not.
    QCOMPARE(::kill(pid_t(before.processId()), SIGPIPE), 0);
    first.stop();
    QVERIFY2(before.waitForFinished(5000), "still running 5 s after its display ended");
    // For a process ended by a signal, exitCode() holds the signal's number. Without the check of
    // exitStatus(), an end by SIGHUP, number 1, would pass for exit code 1.
    QVERIFY2(before.exitStatus() == QProcess::NormalExit && before.exitCode() == 1,
             qPrintable(QStringLiteral("ended by %1 %2 instead of exit code 1")
                            .arg(before.exitStatus() == QProcess::CrashExit ? "signal" : "exit code")
                            .arg(before.exitCode())));
    QByteArray log;
    for (const QString &name : QDir(logFolder).entryList(QDir::Files))
        log += readFile(logFolder + '/' + name);
    QVERIFY2(log.contains("Critical: Startup: the connection to the X display was lost"), log.constData());

    orvane::test::PrivateXServer second;
    QVERIFY2(second.start(), "no second Xvfb could be started");
    QProcess after;
    // The same home is used again, so this start meets whatever the first left behind. If the id
    // were still held, it would hand over and end, and no window would appear.
    startOnDisplay(after, home, second.display());
    auto stopAfter = qScopeGuard([&after] {
        after.kill();
        after.waitForFinished(10000);
    });
    QVERIFY(after.waitForStarted(10000));
    QVERIFY2(showsItsWindow(second.display()), "no window on the second display");
    after.terminate();
    QVERIFY(after.waitForFinished(60000));
    QCOMPARE(after.exitStatus(), QProcess::NormalExit);
    QCOMPARE(after.exitCode(), 0);
}

// The Q_OBJECT class is defined in a .cpp file, so moc's output has to be included after it, or
// the class has no meta-object at link time.
ORVANE_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
