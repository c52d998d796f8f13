// One computer's clipboard end (orvane-lanprobe clipboard: the message server as the program runs it,
// behind TLS between two paired keys, its heaps set as the program sets them) is sent ten messages
// past their budget in turn, for each way a peer may send them, from another process. Its resident
// memory before and after each ten stand side by side: what the refused messages took must be back
// with the system shortly after, within 5 MB of where the ten started.
#include "lan/probe/keyfolders.h"
#include "lan/probe/procstatus.h"
#include "verdict.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>

namespace
{

QString probePath;
const QString receiverHost = QStringLiteral("127.0.0.2");
const QString senderHost = QStringLiteral("127.0.0.3");
constexpr qint64 MiB = 1024 * 1024;
// What a refused message may leave behind in the receiver, in KiB (5 MB).
constexpr qint64 leftGoalKiB = 5 * 1000 * 1000 / 1024;

// One way of sending a message past its budget.
struct Kind {
    const char *name;
    const char *action;
    std::function<QByteArray()> payload;
    qint64 pieceSize; // -1: one package, as a peer that ignores pieces writes it
};

// The next event of that name the process prints, or none within the time.
QJsonObject nextEvent(QProcess &process, QByteArray &pending, const QString &name, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        int newline;
        while ((newline = pending.indexOf('\n')) >= 0) {
            const QJsonObject event = QJsonDocument::fromJson(pending.left(newline)).object();
            pending.remove(0, newline + 1);
            if (event.value("event").toString() == name) {
                return event;
            }
        }
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || (process.bytesAvailable() == 0 && !process.waitForReadyRead(int(left)))) {
            return {};
        }
        pending += process.readAllStandardOutput();
    }
}

// Sends the file's bytes as one message of the action from the sender's address; the reply's text,
// "(ended)" when the connection ended before one came, empty when the sender did not finish.
QString sendOnce(const QString &keys, const char *action, const QString &file, qint64 pieceSize)
{
    QProcess sender;
    sender.setStandardErrorFile(QProcess::nullDevice());
    sender.start(probePath, {"send", "--connect", receiverHost + ":33333", "--bind", senderHost, "--keys",
                             keys, "--action", QString::fromLatin1(action), "--payload-file", file,
                             "--piece-size", QString::number(pieceSize)});
    if (!sender.waitForFinished(120000)) {
        sender.kill();
        sender.waitForFinished(30000);
        return {};
    }
    QString reply = QStringLiteral("(ended)");
    for (const QByteArray &line : sender.readAllStandardOutput().split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event.value("event").toString() == QLatin1String("reply")) {
            reply = event.value("payload").toString();
        }
    }
    return reply;
}

qint64 residentKiB(qint64 pid)
{
    return probe::procStatusKiB(pid, "VmRSS:");
}

// The receiver's memory once what it just did has settled: the heaps are trimmed 200 ms after a
// refusal, on a pool thread.
qint64 settledKiB(qint64 pid, int settleMs)
{
    QThread::msleep(static_cast<unsigned long>(settleMs));
    return residentKiB(pid);
}

QString mb(qint64 kib)
{
    return QString::number(kib * 1024.0 / 1e6, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"messages", "refused messages of each kind", "n", "10"});
    parser.addOption({"settle-ms", "wait after the last refusal before reading the memory", "ms", "2000"});
    parser.addOption({"probe", "path of orvane-lanprobe", "path", ORVANE_LANPROBE_PATH});
    parser.process(app);
    probePath = parser.value("probe");
    const int messages = parser.value("messages").toInt();
    const int settleMs = parser.value("settle-ms").toInt();

    QTemporaryDir dir;
    const QString receiverKeys = dir.filePath("receiver/keys");
    const QString senderKeys = dir.filePath("sender/keys");
    if (!probe::pairKeyFolders(probePath, receiverKeys, senderKeys)) {
        std::fprintf(stderr, "the two key folders could not be paired\n");
        return 1;
    }

    const QList<Kind> kinds{
        {"image past 64 MiB, one package", "SetClipboardToImage",
         [] { return QByteArray(64 * MiB + 1, 'p'); }, -1},
        {"image past 64 MiB, 1 MiB pieces", "SetClipboardToImage",
         [] { return QByteArray(64 * MiB + 1, 'p'); }, MiB},
        {"text past 16 MiB, one package", "SetClipboardToText",
         [] { return "{\"text\":\"" + QByteArray(16 * MiB, 'a') + "\"}"; }, -1},
        {"65,536-entry file set, 1 MiB pieces", "SetClipboardToFiles",
         [] {
             QByteArray set = R"({"filePath":{"basePath":"/home/peer","list":[)";
             for (int i = 0; i < 65536; ++i) {
                 set +=
                     (i > 0 ? "," : "") + QByteArray(R"({"fileName":"I)") + QByteArray::number(100000 + i) +
                     R"(.jpg","isDir":false,"nFileSizeHigh":"0","nFileSizeLow":"1048576","relativePath":""})";
             }
             return set + R"(]},"ip":"127.0.0.3","port":34333})";
         },
         MiB},
    };

    QProcess receiver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = dir.filePath("receiver");
    environment.insert("HOME", home);
    environment.insert("XDG_CACHE_HOME", home + "/.cache");
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    receiver.setProcessEnvironment(environment);
    receiver.setStandardErrorFile(home + "/stderr.log");
    receiver.start(probePath,
                   {"clipboard", "--listen", receiverHost, "--peer", senderHost, "--keys", receiverKeys});
    QByteArray receiverOutput;
    const QJsonObject begun = nextEvent(receiver, receiverOutput, "begin", 30000);
    if (!begun.value("msgServer").toBool()) {
        std::fprintf(stderr, "the receiver did not start its message server on %s:33333 (see %s)\n",
                     qPrintable(receiverHost), qPrintable(home + "/stderr.log"));
        return 1;
    }
    const qint64 pid = receiver.processId();

    // A message it takes first: its threads, heaps and TLS are up before anything is measured.
    const QString warmUp = dir.filePath("warmup");
    {
        QFile file(warmUp);
        if (!file.open(QIODevice::WriteOnly) || file.write("{\"text\":\"warm\"}") < 0) {
            return 1;
        }
    }
    if (!sendOnce(senderKeys, "SetClipboardToText", warmUp, MiB)
             .contains(QLatin1String("\"succeed\":true"))) {
        std::fprintf(stderr, "the receiver did not take a text message\n");
        return 1;
    }

    std::printf("%-38s %12s %12s %10s\n", "ten refused messages of each kind", "before, MB", "after, MB",
                "left, MB");
    for (const Kind &kind : kinds) {
        const QString file = dir.filePath("payload");
        {
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(kind.payload()) < 0) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
        const qint64 before = settledKiB(pid, settleMs);
        for (int i = 0; i < messages; ++i) {
            // Refused, the message is answered so or its connection ends; taken, it would measure nothing.
            const QString reply = sendOnce(senderKeys, kind.action, file, kind.pieceSize);
            if (reply.isEmpty() || reply.contains(QLatin1String("\"succeed\":true"))) {
                std::fprintf(stderr, "%s: not refused: %s\n", kind.name,
                             reply.isEmpty() ? "the sender did not finish" : qPrintable(reply));
                return 1;
            }
        }
        const qint64 after = settledKiB(pid, settleMs);
        std::printf("%-38s %12s %12s %10s (goal <= 5.0: %s)\n", kind.name, qPrintable(mb(before)),
                    qPrintable(mb(after)), qPrintable(mb(after - before)),
                    orvane::bench::verdict(after - before <= leftGoalKiB));
        std::fflush(stdout);
        QFile::remove(file);
    }
    receiver.terminate();
    receiver.waitForFinished(30000);
    return orvane::bench::everyFigure();
}
