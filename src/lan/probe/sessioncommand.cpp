// session: one computer's LAN clipboard session, started from a virtual mouse the way the mouse page
// starts it, reporting every session signal as a JSON line. Commands on standard input: sendto IP,
// stop, start, pairing, ask FINGERPRINT (start pairing), pair FINGERPRINT (confirm the digits),
// cancel FINGERPRINT, forget FINGERPRINT, advance MS (with --pairing-clock manual), lag.
#include "probecommand.h"
#include "probeutil.h"

#include "core/clock.h"
#include "core/filelog.h"
#include "lan/network/lankeyring.h"
#include "lan/sharing/crossscreenpairing.h"
#include "lan/sharing/kcloudclipboard.h"
#include "lan/sharing/kcloudclipboardmgr.h"
#include "lan/sharing/kcloudclipboardrules.h"
#include "manualclock.h"
#include "platform/tolvodevice/virtualbackend.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QSocketNotifier>
#include <QTimer>

#include <time.h>
#include <unistd.h>

namespace
{

// The planned gap between two beats, also subtracted from the measured gap: a beat that comes
// after 35 ms is 15 ms late.
constexpr int heartbeatMs = 20;

// The CPU time the calling thread has used.
qint64 threadCpuMs()
{
    timespec now{};
    // This clock stands still while the thread sleeps or waits for a processor. The result is cut
    // to whole milliseconds: 2 s and 345,678,901 ns give 2345.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QList<quint32> numbers(const QVariant &value)
{
    // A value that is no list gives an empty result. An entry that is no number becomes 0 and is
    // not dropped, so the others keep their positions.
    QList<quint32> list;
    for (const QVariant &entry : value.toList()) {
        list << entry.toUInt();
    }
    return list;
}

// Joins one clipboard session to the probe's two streams: session signals go out as JSON lines,
// and lines from standard input become calls on the session, its facade or the pairing. The
// constructor only connects things; start() is a separate step, so signals sent during the start
// are already reported. Several connections capture this without a context object, so the probe
// has to live as long as the event loop runs, which runSession ensures by keeping it on its stack.
class SessionProbe
{
public:
    // pairingClock: the pairing's time-outs run on a clock that only `advance` moves; null: the
    // system clock.
    SessionProbe(quint32 group, quint32 key, const QList<quint32> &rfList, const QVector<int> &order,
                 int mode, const QSharedPointer<LanKeyring> &keyring, ManualClock *pairingClock)
        : group_(group), key_(key), rfList_(rfList), order_(order), mode_(mode), keyring_(keyring),
          pairingClock_(pairingClock), ownedSession_(keyring, Clock::system(), nullptr, pairingClock),
          ownedFacade_(&ownedSession_, Clock::system()), pairing_(&ownedSession_),
          stdin_(STDIN_FILENO, QSocketNotifier::Read)
    {
        session_ = &ownedSession_;
        facade_ = &ownedFacade_;
        // A change in the requests and a change in the paired computers both print the same full
        // event, because a finished pairing touches both lists.
        QObject::connect(session_, &KCloudClipboard::pairingRequestsChanged, [this] { printPairing(); });
        QObject::connect(keyring_.data(), &LanKeyring::pairedChanged, [this] { printPairing(); });
        QObject::connect(session_, &KCloudClipboard::sigMsg, [](const QString &msg) {
            QJsonObject e = probe::makeEvent("sigMsg");
            e[QStringLiteral("msg")] = msg;
            // Without a context object the lambda runs directly in the thread that emits the
            // signal, so this is the emitter's thread.
            e[QStringLiteral("thread")] = probe::currentThreadId();
            probe::printEvent(e);
        });
        QObject::connect(session_, &KCloudClipboard::sigConnectChanged,
                         [](bool connected, const QString &ip) {
                             QJsonObject e = probe::makeEvent("sigConnectChanged");
                             e[QStringLiteral("connected")] = connected;
                             e[QStringLiteral("ip")] = ip;
                             probe::printEvent(e);
                         });
        QObject::connect(session_, &KCloudClipboard::sigUpdateDevice, [](const QMap<int, QStringList> &map) {
            QJsonObject devices;
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                // JSON keys must be strings, so device number 3 becomes "3".
                devices[QString::number(it.key())] = QJsonArray::fromStringList(it.value());
            }
            QJsonObject e = probe::makeEvent("sigUpdateDevice");
            e[QStringLiteral("devices")] = devices;
            probe::printEvent(e);
        });
        QObject::connect(session_, &KCloudClipboard::sigUpdateRFBuffer,
                         [](const QStringList &buffer, const QByteArray &array) {
                             QJsonObject e = probe::makeEvent("sigUpdateRFBuffer");
                             e[QStringLiteral("buffer")] = QJsonArray::fromStringList(buffer);
                             // Raw bytes do not fit into JSON text; as hex the bytes 1 and 10 read
                             // "010a".
                             e[QStringLiteral("order")] = QString::fromLatin1(array.toHex());
                             probe::printEvent(e);
                         });
        QObject::connect(session_, &KCloudClipboard::sigConnectIP, [](const QString &ip) {
            QJsonObject e = probe::makeEvent("sigConnectIP");
            e[QStringLiteral("ip")] = ip;
            probe::printEvent(e);
        });
        QObject::connect(session_, &KCloudClipboard::sigUpdateArray, [](const QByteArray &array) {
            QJsonObject e = probe::makeEvent("sigUpdateArray");
            e[QStringLiteral("array")] = QString::fromLatin1(array.toHex());
            probe::printEvent(e);
        });
        QObject::connect(&stdin_, &QSocketNotifier::activated, [this] { readInput(); });

        // The heartbeat shows whether anything held the GUI thread up.
        heartbeat_.setInterval(heartbeatMs);
        QObject::connect(&heartbeat_, &QTimer::timeout, [this] {
            // restart() returns the time since the last beat and starts the next measurement in
            // one step. An early beat gives a negative lag, which never beats the initial 0.
            const qint64 lag = sinceBeat_.restart() - heartbeatMs;
            worstLagMs_ = qMax(worstLagMs_, lag);
            // Of a late beat, only the time this thread ran can be work that held it up; the rest
            // was the system running other threads, which a busy test machine does at random.
            const qint64 ran = threadCpuMs() - cpuAtBeat_;
            // Moves the mark to the reading just taken without asking the clock again, so no time
            // falls between two beats. Suppose a beat comes after 70 ms: the lag is 50. If the
            // thread ran for 8 ms of that, the busy time is 8; if it ran for 60, it is capped at
            // 50.
            cpuAtBeat_ += ran;
            worstBusyMs_ = qMax(worstBusyMs_, qMin(lag, ran));
        });
        // Both marks are set just before the timer starts, so the constructor's own work does not
        // count towards the first beat.
        sinceBeat_.start();
        cpuAtBeat_ = threadCpuMs();
        heartbeat_.start();
        // Prints the figures when the event loop ends, which includes an end by SIGTERM or SIGINT.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] { printLag(); });
    }

    // Runs once from runSession and again for each "start" command, each time with the values
    // stored at construction. The session data goes in before the facade starts the session. Mode
    // 0 also sets the node mark and calls begin(0) first; in other modes the mark in the event is
    // whatever the session holds by then. A failure is reported as "result": false and leaves the
    // probe running, so "start" can be tried again.
    bool start()
    {
        facade_->setCrossInfo(group_, key_, rfList_, order_);
        if (mode_ == 0) {
            session_->setUserInfo(
                KCloudClipboardRules::nodeMark(group_, key_, KCloudClipboardMgr::localHostName()));
            session_->begin(0);
        }
        const bool started = facade_->startClipboardSession();
        QJsonObject e = probe::makeEvent("started");
        e[QStringLiteral("result")] = started;
        e[QStringLiteral("mark")] = session_->userInfo();
        e[QStringLiteral("fingerprint")] = QString::fromLatin1(keyring_->fingerprint().toHex());
        probe::printEvent(e);
        return started;
    }

private:
    // The pairing commands and the events that answer them.
    static const QHash<QString, const char *> &pairingCommands()
    {
        // Maps each command word to the event that answers it. handle() uses the map to recognise
        // a pairing command but picks the call in its own chain of comparisons, whose last branch
        // is "forget". A new word therefore needs a branch there as well, or it would forget the
        // computer.
        static const QHash<QString, const char *> commands{{QStringLiteral("ask"), "asked"},
                                                           {QStringLiteral("pair"), "paired"},
                                                           {QStringLiteral("cancel"), "cancelled"},
                                                           {QStringLiteral("forget"), "forgotten"}};
        return commands;
    }

    // Who asks to pair and where each pairing stands, with the code shown, and who is paired.
    void printPairing()
    {
        // The event carries the whole state, not the change, so a reader can rely on the latest
        // line alone and needs no earlier ones.
        QJsonArray requests;
        for (const QVariant &request : pairing_.pairingRequests()) {
            requests.append(QJsonObject::fromVariantMap(request.toMap()));
        }
        QJsonArray paired;
        for (const LanKeyring::Peer &peer : keyring_->pairedPeers()) {
            paired.append(
                QJsonObject{{QStringLiteral("fingerprint"), QString::fromLatin1(peer.fingerprint.toHex())},
                            {QStringLiteral("name"), peer.name}});
        }
        QJsonObject e = probe::makeEvent("pairing");
        e[QStringLiteral("requests")] = requests;
        e[QStringLiteral("ended")] = QJsonObject::fromVariantMap(pairing_.endedAttempts());
        e[QStringLiteral("paired")] = paired;
        probe::printEvent(e);
    }

    void printLag()
    {
        QJsonObject e = probe::makeEvent("heartbeat");
        e[QStringLiteral("worstLagMs")] = worstLagMs_;
        e[QStringLiteral("worstBusyMs")] = worstBusyMs_;
        probe::printEvent(e);
    }

    // Reads what is there, cuts it into lines and runs each complete one. The notifier calls this
    // only when input is waiting, so the read does not hold up the event loop; one read per call
    // is enough, because remaining input triggers the notifier again.
    void readInput()
    {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        if (count <= 0) {
            // At its end the input stays readable for good, so an enabled notifier would fire
            // without pause. A last line that lacks its newline is not run.
            stdin_.setEnabled(false);
            return; // keep running until terminated
        }
        // A read can stop in the middle of a line: "sta" waits here until "rt\n" arrives. Because
        // decoding starts only at a full line, a UTF-8 character split between two reads also
        // comes out whole.
        pending_.append(buffer, int(count));
        int newline;
        while ((newline = pending_.indexOf('\n')) >= 0) {
            const QString line =
                QString::fromUtf8(pending_.left(newline)).remove(QLatin1Char('\r')).trimmed();
            // The line leaves the buffer before its command runs, so that if the command let the
            // event loop turn, the same line could not run twice.
            pending_.remove(0, newline + 1);
            handle(line);
        }
    }

    // Runs one command line. Words may be separated by several spaces, and a missing argument
    // reads as an empty string. Most answers are printed after the call they report, so events
    // that the call causes directly come before the answer.
    void handle(const QString &line)
    {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString command = words.value(0);
        if (command == QLatin1String("sendto")) {
            QJsonObject e = probe::makeEvent("sendto");
            e[QStringLiteral("ip")] = words.value(1);
            e[QStringLiteral("result")] = facade_->sendClipboardTo(words.value(1));
            probe::printEvent(e);
        } else if (command == QLatin1String("stop")) {
            facade_->stopClipboardSession();
            probe::printEvent(probe::makeEvent("stopped"));
        } else if (command == QLatin1String("start")) {
            // Prints nothing here, since start() reports its own result.
            start();
        } else if (pairingCommands().contains(command)) {
            // What "Pair…", "Pair", "Cancel" and "Forget" of the mouse page do.
            const QString fingerprint = words.value(1);
            // The fingerprint is passed on as typed; the call's own return value tells whether it
            // was accepted.
            bool result = false;
            if (command == QLatin1String("ask"))
                result = pairing_.startPairing(fingerprint);
            else if (command == QLatin1String("pair"))
                result = pairing_.confirmPairing(fingerprint);
            else if (command == QLatin1String("cancel"))
                result = pairing_.cancelPairing(fingerprint);
            else
                result = pairing_.forgetComputer(fingerprint);
            QJsonObject e = probe::makeEvent(pairingCommands().value(command));
            e[QStringLiteral("fingerprint")] = fingerprint;
            e[QStringLiteral("result")] = result;
            probe::printEvent(e);
        } else if (command == QLatin1String("advance") && pairingClock_) {
            // Only a manual clock can be advanced; without one this branch is skipped and the word
            // ends up as an unknown command. A missing or malformed number counts as 0. The answer
            // gives the clock's total reading, not the step: two advances of 500 from zero should
            // show 500 and then 1000.
            pairingClock_->advance(words.value(1).toLongLong());
            QJsonObject e = probe::makeEvent("advanced");
            e[QStringLiteral("ms")] = pairingClock_->elapsedMs();
            probe::printEvent(e);
        } else if (command == QLatin1String("pairing")) {
            printPairing();
        } else if (command == QLatin1String("lag")) {
            // The worst lag since the previous `lag`, so that a test can time one step.
            printLag();
            // Reset only after printing, so that each "lag" covers just the time since the one
            // before.
            worstLagMs_ = 0;
            worstBusyMs_ = 0;
            // The beat under way began before: it is not this step's.
            sinceBeat_.restart();
            // Both marks must move together: restarting only the timer would charge the next beat
            // with CPU time used before this command.
            cpuAtBeat_ = threadCpuMs();
        } else if (!command.isEmpty()) {
            // Reached by any other word; a blank line gives no answer at all.
            QJsonObject e = probe::makeEvent("error");
            e[QStringLiteral("message")] = QStringLiteral("unknown command");
            probe::printEvent(e);
        }
    }

    // This and the next four fields keep the constructor's arguments, so that a later "start" can
    // repeat the first one exactly.
    quint32 group_;
    quint32 key_;
    QList<quint32> rfList_;
    QVector<int> order_;
    int mode_;
    // The same keyring object that the session uses, so the paired computers printed are the
    // session's own.
    QSharedPointer<LanKeyring> keyring_;
    // Not owned, and null when the pairing follows the system clock. The session was given the
    // same pointer, so the clock has to outlive this object.
    ManualClock *pairingClock_;
    // The order of these three matters: the facade and the pairing are constructed with a pointer
    // to the session, so it has to be built before them and destroyed after them.
    KCloudClipboard ownedSession_;
    KCloudClipboardMgr ownedFacade_;
    CrossScreenPairing pairing_;
    // These two point to the owned objects above and are set in the constructor's body; they own
    // nothing.
    KCloudClipboard *session_ = nullptr;
    KCloudClipboardMgr *facade_ = nullptr;
    QSocketNotifier stdin_;
    // Input bytes that do not yet form a complete line.
    QByteArray pending_;
    QTimer heartbeat_;
    // Runs from the last beat, or from the last "lag" command if that was later.
    QElapsedTimer sinceBeat_;
    qint64 worstLagMs_ = 0;
    // The worst late beat counting only the time this thread ran (see the heartbeat).
    qint64 worstBusyMs_ = 0;
    // The thread's CPU time at the moment when sinceBeat_ was last restarted; the two form a pair.
    qint64 cpuAtBeat_ = 0;
};

// Checks the options, reads the mouse's state from the scenario and runs the session until the
// event loop ends. Wrong usage, a missing display, an unknown scenario or device and a failed log
// each return 2 before any session exists. The code after a normal run is that of exec(), which is
// 0 when a termination signal ended it.
int runSession(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("scenario"), QStringLiteral("virtual-device scenario"), QStringLiteral("file")},
        {QStringLiteral("device"), QStringLiteral("the mouse's id in the scenario"), QStringLiteral("id")},
        {QStringLiteral("mode"), QStringLiteral("0: send each change at once, 1: keep it"),
         QStringLiteral("mode"), QStringLiteral("1")},
        {QStringLiteral("keys"),
         QStringLiteral("the folder of this computer's key pair and paired computers"),
         QStringLiteral("dir")},
        {QStringLiteral("pairing-clock"),
         QStringLiteral("\"manual\": the pairing's time-outs wait for `advance MS` on standard input"),
         QStringLiteral("kind")},
        {QStringLiteral("daily-log"),
         QStringLiteral("write the log as the application does, to its daily file "
                        "(then nothing goes to standard error)")},
    });
    if (!probe::parseOptions(parser, QStringLiteral("session"), arguments)) {
        return 2;
    }
    // The application object may be a plain QCoreApplication, and then the cast gives null.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return probe::usageError(QStringLiteral("the session needs a display"));
    }
    const QString id = parser.value(QStringLiteral("device"));
    VirtualBackend &backend = VirtualBackend::instance();
    // The order counts: the device can be found only once the scenario is loaded, and a failed
    // load skips the search.
    if (!backend.loadScenario(parser.value(QStringLiteral("scenario"))) || !backend.find(id)) {
        return probe::usageError(QStringLiteral("no such scenario or device"));
    }
    QList<quint32> rfBuffer = numbers(backend.stateEntry(id, QStringLiteral("DeviceRFBuffer")));
    QVector<int> order;
    for (const quint32 entry : numbers(backend.stateEntry(id, QStringLiteral("DeviceArray")))) {
        order << int(entry);
    }
    // Computed from the full buffer, before the empty slots at its end are cut off below.
    const quint32 group = KCloudClipboardRules::groupFromRfBuffer(rfBuffer);
    const quint32 key = backend.stateEntry(id, QStringLiteral("DeviceRF")).toUInt();
    // Unpaired slots at the end of the buffer are no computers.
    while (!rfBuffer.isEmpty() && rfBuffer.constLast() == 0) {
        // Only zeros at the end go: 7, 0, 9, 0, 0 becomes 7, 0, 9. A zero in between stays, so the
        // slots after it keep their positions. A buffer of nothing but zeros ends up empty.
        rfBuffer.removeLast();
    }
    // Done before the keyring and the session are created, so that their messages reach the daily
    // file too.
    if (parser.isSet(QStringLiteral("daily-log")) && !installLogHandler()) {
        return probe::usageError(QStringLiteral("cannot open the daily log"));
    }
    const auto keyring = QSharedPointer<LanKeyring>::create(parser.isSet(QStringLiteral("keys"))
                                                                ? parser.value(QStringLiteral("keys"))
                                                                : LanKeyring::defaultFolder());
    // Installed before the session starts. A signal that arrives before exec() is not lost: its
    // byte waits in the socket until the loop reads it.
    probe::quitOnTerminationSignals();
    // Declared before the session so that it is destroyed after it, since the session keeps a bare
    // pointer to it. It stays null unless "manual" is asked for.
    std::unique_ptr<ManualClock> pairingClock;
    if (parser.value(QStringLiteral("pairing-clock")) == QLatin1String("manual")) {
        pairingClock = std::make_unique<ManualClock>();
    } else if (parser.isSet(QStringLiteral("pairing-clock"))) {
        // Any other kind is refused, not ignored, because a test would otherwise wait on a clock
        // it cannot move.
        return probe::usageError(QStringLiteral("--pairing-clock knows only \"manual\""));
    }
    SessionProbe session(group, key, rfBuffer, order, parser.value(QStringLiteral("mode")).toInt(), keyring,
                         pairingClock.get());
    // The result is not needed here: the "started" event already shows it, and the loop runs
    // either way to take further commands.
    session.start();
    return QCoreApplication::exec();
}

// Constructing this object puts runSession into the command table, which is how dispatch finds
// "session" without naming the function.
const probe::ProbeCommandRegistrar
    registrar("session", "one computer's LAN clipboard session from a virtual mouse", runSession);

} // namespace
