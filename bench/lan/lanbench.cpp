// Sends one large random file from orvane-lanprobe to orvane-lanprobe on 127.0.0.1 through the
// transport (in TLS between two paired keys, as every clipboard connection), through raw OpenSSL
// (orvane-tlscopy: TLS 1.3, AES-256-GCM, P-256 keys, blocking sockets, 1 MiB buffers) and through --raw
// (blocking POSIX read/write with 1 MiB buffers, no TLS), all into the same kind of folder, in turn, and
// prints the median MB/s of each with the transport server's peak memory. The transport is judged
// against the raw OpenSSL copy (TLS is what it must pay, nothing more); the plain socket shows what TLS
// costs. The copies' SHA-256 are checked after the timed runs.
#include "lan/probe/keyfolders.h"
#include "lan/probe/payloadcheck.h"
#include "lan/probe/procstatus.h"
#include "settlewrites.h"
#include "verdict.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace
{

QString probePath;
QString tlsCopyPath;
// The key folders of the two ends of the transport, and of the OpenSSL copy.
QString serverKeys;
QString senderKeys;
QString tlsServerKeys;
QString tlsSenderKeys;

// The goals every figure is judged by.
constexpr double transportAgainstOpenSsl = 0.8;
constexpr qint64 serverPeakGoalKiB = 128 * 1024;

enum class Kind { Transport, OpenSsl, Plain };
// The TLS protocol and cipher each kind's last transfer ran with (none for the plain socket).
QString tlsOf[3];

QJsonObject waitForEvent(QProcess &process, const QString &name, int timeoutMs)
{
    QByteArray pending;
    while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
        if (process.bytesAvailable() == 0 && !process.waitForReadyRead(timeoutMs)) {
            break;
        }
        pending += process.readAllStandardOutput();
        int newline;
        while ((newline = pending.indexOf('\n')) >= 0) {
            const QJsonObject event = QJsonDocument::fromJson(pending.left(newline)).object();
            pending.remove(0, newline + 1);
            if (event.value("event").toString() == name) {
                return event;
            }
        }
    }
    return {};
}

bool writeRandomFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    quint64 state = 0x243F6A8885A308D3ULL;
    QByteArray chunk(8 * 1024 * 1024, Qt::Uninitialized);
    for (qint64 written = 0; written < size; written += chunk.size()) {
        auto *words = reinterpret_cast<quint64 *>(chunk.data());
        for (int i = 0; i < chunk.size() / 8; ++i) {
            quint64 z = (state += 0x9E3779B97F4A7C15ULL);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            words[i] = z ^ (z >> 31);
        }
        const qint64 length = std::min<qint64>(chunk.size(), size - written);
        if (file.write(chunk.constData(), length) != length) {
            return false;
        }
    }
    return true;
}

// One timed transfer; returns the sender's MB/s, or a negative value on failure. *serverPeakKiB gets
// the server's peak resident memory.
double runOnce(Kind kind, const QString &source, const QString &receiveDir, qint64 *serverPeakKiB)
{
    QDir(receiveDir).removeRecursively();
    QDir().mkpath(receiveDir);
    orvane::bench::settleWrites(receiveDir);
    QString program = probePath;
    QStringList serveArguments;
    QStringList sendArguments;
    switch (kind) {
    case Kind::Transport:
        // --quiet: a line per piece would fill the pipe nobody reads during the transfer and stall the
        // server. The reply wait grows with the file anyway; the base wait covers writing and closing it.
        serveArguments = QStringList{"serve",     "--listen", "127.0.0.1:0", "--receive-dir", receiveDir,
                                     "--no-hash", "--quiet",  "--keys",      serverKeys};
        sendArguments = QStringList{"send", "--file", source, "--reply-wait", "120000", "--keys", senderKeys};
        break;
    case Kind::OpenSsl:
        program = tlsCopyPath;
        serveArguments =
            probe::tlsCopyServeArguments("127.0.0.1:0", receiveDir, tlsServerKeys, tlsSenderKeys);
        sendArguments =
            probe::tlsCopySendArguments(tlsSenderKeys, tlsServerKeys) + QStringList{"--file", source};
        break;
    case Kind::Plain:
        serveArguments = QStringList{"serve",    "--listen",  "127.0.0.1:0", "--receive-dir",
                                     receiveDir, "--no-hash", "--raw"};
        sendArguments = QStringList{"send", "--file", source, "--raw"};
        break;
    }
    QProcess server;
    server.start(program, serveArguments);
    const int port = waitForEvent(server, "listening", 30000).value("port").toInt();
    if (port == 0) {
        return -1;
    }
    QProcess sender;
    sender.start(program, sendArguments + QStringList{"--connect", QStringLiteral("127.0.0.1:%1").arg(port)});
    const QJsonObject reply = waitForEvent(sender, "reply", 30 * 60 * 1000);
    sender.waitForFinished(30000);
    *serverPeakKiB = probe::peakRssKiB(server.processId());
    server.kill();
    server.waitForFinished(30000);
    tlsOf[static_cast<int>(kind)] =
        reply.value("protocol").toString() + QLatin1Char(' ') + reply.value("cipher").toString();
    return reply.isEmpty() ? -1 : reply.value("mbps").toDouble();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

using orvane::bench::verdict;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"size-mib", "file size in MiB", "n", "1024"});
    parser.addOption({"rounds", "transfers of each kind", "n", "5"});
    parser.addOption({"probe", "path of orvane-lanprobe", "path", ORVANE_LANPROBE_PATH});
    parser.addOption({"tlscopy", "path of orvane-tlscopy", "path", ORVANE_TLSCOPY_PATH});
    parser.process(app);
    probePath = parser.value("probe");
    tlsCopyPath = parser.value("tlscopy");
    const qint64 size = parser.value("size-mib").toLongLong() * 1024 * 1024;
    const int rounds = parser.value("rounds").toInt();

    QTemporaryDir dir;
    const QString source = dir.filePath("source.bin");
    std::printf("making a %lld MiB random file in %s\n", size / 1048576, qPrintable(dir.path()));
    if (!writeRandomFile(source, size)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(source));
        return 1;
    }

    serverKeys = dir.filePath("keys-server");
    senderKeys = dir.filePath("keys-sender");
    if (!probe::pairKeyFolders(probePath, serverKeys, senderKeys)) {
        std::fprintf(stderr, "the two key folders could not be paired\n");
        return 1;
    }
    tlsServerKeys = dir.filePath("tls-server");
    tlsSenderKeys = dir.filePath("tls-sender");
    if (!probe::makeTlsCopyKeys(tlsCopyPath, tlsServerKeys, tlsSenderKeys)) {
        std::fprintf(stderr, "orvane-tlscopy could not make its keys\n");
        return 1;
    }

    QList<double> transport, openSsl, raw;
    qint64 transportPeak = 0;
    for (int round = 1; round <= rounds; ++round) {
        qint64 peak = 0;
        qint64 otherPeak = 0;
        transport << runOnce(Kind::Transport, source, dir.filePath("transport"), &peak);
        openSsl << runOnce(Kind::OpenSsl, source, dir.filePath("openssl"), &otherPeak);
        raw << runOnce(Kind::Plain, source, dir.filePath("raw"), &otherPeak);
        transportPeak = std::max(transportPeak, peak);
        std::printf(
            "round %d: transport %8.1f MB/s   raw OpenSSL %8.1f MB/s   plain socket %8.1f MB/s   "
            "transport/OpenSSL %.2f (goal >= %.2f: %s)\n",
            round, transport.last(), openSsl.last(), raw.last(),
            openSsl.last() > 0 ? transport.last() / openSsl.last() : 0.0, transportAgainstOpenSsl,
            verdict(openSsl.last() > 0 && transport.last() >= transportAgainstOpenSsl * openSsl.last()));
        std::fflush(stdout);
    }
    const double ratio = median(openSsl) > 0 ? median(transport) / median(openSsl) : 0;
    const double tlsCost = median(raw) > 0 ? median(openSsl) / median(raw) : 0;
    const double ofPlain = median(raw) > 0 ? median(transport) / median(raw) : 0;
    std::printf("median:  transport %8.1f MB/s   raw OpenSSL %8.1f MB/s   plain socket %8.1f MB/s\n",
                median(transport), median(openSsl), median(raw));
    std::printf("transport against raw OpenSSL: %.2fx (goal >= %.2fx: %s)\n", ratio, transportAgainstOpenSsl,
                verdict(ratio >= transportAgainstOpenSsl));
    // TLS makes the plain socket out of reach: the transport is held to what raw OpenSSL keeps of it.
    std::printf("transport against the plain socket: %.2fx, raw OpenSSL %.2fx (goal >= %.2f x %.2f = %.2fx: "
                "%s)\n",
                ofPlain, tlsCost, transportAgainstOpenSsl, tlsCost, transportAgainstOpenSsl * tlsCost,
                verdict(ofPlain >= transportAgainstOpenSsl * tlsCost));
    // Like with like: the reference must pay for the very TLS the transport negotiated.
    const QString transportTls = tlsOf[static_cast<int>(Kind::Transport)];
    const QString openSslTls = tlsOf[static_cast<int>(Kind::OpenSsl)];
    const bool sameTls = transportTls == openSslTls && transportTls.trimmed().contains(' ');
    std::printf("TLS: transport %s, raw OpenSSL %s (goal: the same: %s)\n", qPrintable(transportTls),
                qPrintable(openSslTls), verdict(sameTls));
    const bool peakMet = transportPeak > 0 && transportPeak <= serverPeakGoalKiB;
    std::printf("transport server peak memory: %lld KiB (goal <= %lld KiB: %s)\n",
                static_cast<long long>(transportPeak), static_cast<long long>(serverPeakGoalKiB),
                verdict(peakMet));

    const QByteArray expected = probe::sha256OfFile(source).toLatin1();
    const QByteArray transportCopy = probe::sha256OfFile(dir.filePath("transport/source.bin")).toLatin1();
    const QByteArray openSslCopy = probe::sha256OfFile(dir.filePath("openssl/source.bin")).toLatin1();
    const QByteArray rawCopy = probe::sha256OfFile(dir.filePath("raw/source.bin")).toLatin1();
    const bool match =
        !expected.isEmpty() && transportCopy == expected && openSslCopy == expected && rawCopy == expected;
    std::printf("SHA-256 source    %s\n        transport %s\n        OpenSSL   %s\n        plain     %s\n"
                "every copy matches the source (goal: %s)\n",
                expected.constData(), transportCopy.constData(), openSslCopy.constData(), rawCopy.constData(),
                verdict(match));
    const bool complete = !transport.contains(-1) && !openSsl.contains(-1) && !raw.contains(-1);
    return orvane::bench::everyFigure() == 0 && complete ? 0 : 1;
}
