// Sends one large random file from orvane-lanprobe to orvane-lanprobe on 127.0.0.1, through the
// transport (in TLS between two paired keys, as every clipboard connection) and through --raw (blocking POSIX
// read/write with 1 MiB buffers into the same folder, no event loop), alternating, and prints the median MB/s
// of each and their ratio, with the transport server's peak memory. The copies' SHA-256 are checked after the
// timed runs.
#include "lan/probe/keyfolders.h"
#include "lan/probe/payloadcheck.h"
#include "lan/probe/procstatus.h"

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
// The key folders of the two ends of the transport.
QString serverKeys;
QString senderKeys;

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
double runOnce(bool raw, const QString &source, const QString &receiveDir, qint64 *serverPeakKiB)
{
    QDir(receiveDir).removeRecursively();
    QDir().mkpath(receiveDir);
    // --quiet: a line per piece would fill the pipe nobody reads during the transfer and stall the
    // server.
    QStringList serveArguments{"serve",    "--listen",  "127.0.0.1:0", "--receive-dir",
                               receiveDir, "--no-hash", "--quiet"};
    // The reply wait grows with the file anyway; the base wait covers writing and closing it.
    QStringList sendArguments{"send", "--file", source, "--reply-wait", "120000"};
    serveArguments << "--keys" << serverKeys;
    sendArguments << "--keys" << senderKeys;
    if (raw) {
        serveArguments = QStringList{"serve",    "--listen",  "127.0.0.1:0", "--receive-dir",
                                     receiveDir, "--no-hash", "--raw"};
        sendArguments = QStringList{"send", "--file", source, "--raw"};
    }
    QProcess server;
    server.start(probePath, serveArguments);
    const int port = waitForEvent(server, "listening", 30000).value("port").toInt();
    if (port == 0) {
        return -1;
    }
    QProcess sender;
    sender.start(probePath,
                 sendArguments + QStringList{"--connect", QStringLiteral("127.0.0.1:%1").arg(port)});
    const QJsonObject reply = waitForEvent(sender, "reply", 30 * 60 * 1000);
    sender.waitForFinished(30000);
    *serverPeakKiB = probe::peakRssKiB(server.processId());
    server.kill();
    server.waitForFinished(30000);
    return reply.isEmpty() ? -1 : reply.value("mbps").toDouble();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"size-mib", "file size in MiB", "n", "1024"});
    parser.addOption({"rounds", "transfers of each kind", "n", "5"});
    parser.addOption({"probe", "path of orvane-lanprobe", "path", ORVANE_LANPROBE_PATH});
    parser.process(app);
    probePath = parser.value("probe");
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

    QList<double> transport, raw, ratios;
    qint64 transportPeak = 0;
    for (int round = 1; round <= rounds; ++round) {
        qint64 peak = 0;
        qint64 rawPeak = 0;
        transport << runOnce(false, source, dir.filePath("transport"), &peak);
        raw << runOnce(true, source, dir.filePath("raw"), &rawPeak);
        transportPeak = std::max(transportPeak, peak);
        ratios << (raw.last() > 0 ? transport.last() / raw.last() : 0);
        std::printf(
            "round %d: transport %8.1f MB/s   plain socket %8.1f MB/s   ratio %.2f   server peak %lld KiB\n",
            round, transport.last(), raw.last(), ratios.last(), static_cast<long long>(peak));
        std::fflush(stdout);
    }
    std::printf(
        "median:  transport %8.1f MB/s   plain socket %8.1f MB/s   ratio %.2f (median of rounds %.2f)\n",
        median(transport), median(raw), median(raw) > 0 ? median(transport) / median(raw) : 0,
        median(ratios));
    std::printf("transport server peak memory: %lld KiB\n", static_cast<long long>(transportPeak));

    const QByteArray expected = probe::sha256OfFile(source).toLatin1();
    const QByteArray transportCopy = probe::sha256OfFile(dir.filePath("transport/source.bin")).toLatin1();
    const QByteArray rawCopy = probe::sha256OfFile(dir.filePath("raw/source.bin")).toLatin1();
    const bool match = !expected.isEmpty() && transportCopy == expected && rawCopy == expected;
    std::printf("SHA-256 source %s\n        transport %s\n        plain     %s\n%s\n", expected.constData(),
                transportCopy.constData(), rawCopy.constData(), match ? "both copies match" : "MISMATCH");
    return match && !transport.contains(-1) && !raw.contains(-1) ? 0 : 1;
}
