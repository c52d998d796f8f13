// A file tree copied on one computer (a transfer manager on 127.0.0.3) and fetched by the other
// (127.0.0.2) as a received clipboard set, through TLS between their paired keys as always, against
// the same bytes sent once over raw OpenSSL (orvane-tlscopy: TLS 1.3, AES-256-GCM, P-256 keys, blocking
// sockets, 1 MiB buffers) and once over a plain socket (`serve --raw` / `send --raw`: blocking POSIX
// read/write with 1 MiB buffers into a folder beside, no event loop), in turn. Prints the median MB/s
// of each, the fetch judged against raw OpenSSL; then, untimed, checks every fetched file's SHA-256 and
// modification time; last, the files per second of a set of many small files against the same files
// over one connection of each reference (each file's name, length and bytes), in turn too.
#include "lan/probe/keyfolders.h"
#include "lan/probe/payloadcheck.h"
#include "settlewrites.h"
#include "verdict.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace
{

QString probePath;
QString tlsCopyPath;
// orvane-tlscopy's key folders: its server on B's address, its sender as A.
QString tlsKeysB;
QString tlsKeysA;
const QString hostA = QStringLiteral("127.0.0.3");
const QString hostB = QStringLiteral("127.0.0.2");

// Reads one process's JSON lines.
class Events
{
public:
    explicit Events(QProcess &process) : process_(process) {}

    QJsonObject waitFor(const QString &name, int timeoutMs,
                        const std::function<bool(const QJsonObject &)> &accept = {})
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            int newline;
            while ((newline = pending_.indexOf('\n')) >= 0) {
                const QJsonObject event = QJsonDocument::fromJson(pending_.left(newline)).object();
                pending_.remove(0, newline + 1);
                if (event.value("event").toString() == name && (!accept || accept(event))) {
                    return event;
                }
            }
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0 || (process_.bytesAvailable() == 0 && !process_.waitForReadyRead(int(left)))) {
                return {};
            }
            pending_ += process_.readAllStandardOutput();
        }
    }

private:
    QProcess &process_;
    QByteArray pending_;
};

quint64 mixState = 0x243F6A8885A308D3ULL;

bool writeRandomFile(const QString &path, qint64 size, QFile *concat)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QByteArray chunk(4 * 1024 * 1024, Qt::Uninitialized);
    for (qint64 written = 0; written < size; written += chunk.size()) {
        auto *words = reinterpret_cast<quint64 *>(chunk.data());
        for (int i = 0; i < chunk.size() / 8; ++i) {
            quint64 z = (mixState += 0x9E3779B97F4A7C15ULL);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            words[i] = z ^ (z >> 31);
        }
        const qint64 length = std::min<qint64>(chunk.size(), size - written);
        if (file.write(chunk.constData(), length) != length ||
            (concat && concat->write(chunk.constData(), length) != length)) {
            return false;
        }
    }
    // An old time, so that a copy that kept the transfer's own time shows.
    return file.flush() && file.setFileTime(QDateTime::fromSecsSinceEpoch(1500000000 + (mixState & 0xffff)),
                                            QFileDevice::FileModificationTime);
}

QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next().mid(root.size());
    }
    files.sort();
    return files;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// One computer's transfer manager, its cache in home; its connections run through TLS with the keys
// of home.
std::unique_ptr<QProcess> startManager(const QString &listen, const QString &peer, const QString &home)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("XDG_CACHE_HOME", home + "/.cache");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(environment);
    // Per-file log lines go to a file nobody has to read while the set moves.
    QDir().mkpath(home);
    process->setStandardErrorFile(home + "/stderr.log");
    process->start(probePath, {"transfer", "--listen", listen, "--peer", peer, "--keys", home + "/keys"});
    return process;
}

// Sends root from A and waits for B's offer; the set folder B made, empty on failure. *ms gets the time.
QString fetchOnce(QProcess &a, Events &eventsOfB, const QString &root, qint64 *ms)
{
    QElapsedTimer clock;
    clock.start();
    a.write(("files " + root + "\n").toUtf8());
    a.waitForBytesWritten(10000);
    const QJsonObject done = eventsOfB.waitFor("log", 30 * 60 * 1000, [](const QJsonObject &e) {
        const QString msg = e.value("msg").toString();
        return msg.startsWith("[Fetch] offered") || msg.startsWith("[Fetch] nothing") ||
               msg.startsWith("[Fetch] set refused") || msg.startsWith("[Fetch] not offered");
    });
    *ms = clock.elapsed();
    const QString msg = done.value("msg").toString();
    const int from = msg.indexOf(" from ");
    if (!msg.startsWith("[Fetch] offered") || from < 0) {
        std::fprintf(stderr, "fetch failed: %s\n", qPrintable(msg.isEmpty() ? QString("no answer") : msg));
        return {};
    }
    return msg.mid(from + 6);
}

// The same bytes over a plain socket, or with tls over raw OpenSSL: the file `source`, or with `folder`
// every file in it, over one connection. The sender's reply event, empty on failure.
QJsonObject rawOnce(const QString &source, const QString &receiveDir, bool folder = false, bool tls = false)
{
    QDir(receiveDir).removeRecursively();
    QDir().mkpath(receiveDir);
    orvane::bench::settleWrites(receiveDir);
    QProcess server;
    if (tls) {
        server.start(tlsCopyPath, probe::tlsCopyServeArguments(hostB + ":0", receiveDir, tlsKeysB, tlsKeysA));
    } else {
        server.start(probePath,
                     {"serve", "--listen", hostB + ":0", "--receive-dir", receiveDir, "--no-hash", "--raw"});
    }
    Events serverEvents(server);
    const int port = serverEvents.waitFor("listening", 30000).value("port").toInt();
    if (port == 0) {
        return {};
    }
    QProcess sender;
    const QStringList what{folder ? "--files" : "--file", source, "--connect",
                           QString("%1:%2").arg(hostB).arg(port)};
    if (tls) {
        sender.start(tlsCopyPath, probe::tlsCopySendArguments(tlsKeysA, tlsKeysB) + what);
    } else {
        sender.start(probePath, QStringList{"send", "--raw"} + what);
    }
    Events senderEvents(sender);
    const QJsonObject reply = senderEvents.waitFor("reply", 30 * 60 * 1000);
    sender.waitForFinished(30000);
    server.kill();
    server.waitForFinished(30000);
    return reply;
}

double rateOf(const QJsonObject &reply, const char *key)
{
    return reply.isEmpty() ? -1 : reply.value(key).toDouble();
}

// The fetch is held to what raw OpenSSL reaches over the same link (its TLS is what it must pay); a set
// of many small files pays a request and a push per file, which a stream of them does not.
constexpr double fetchAgainstOpenSsl = 0.8;
constexpr double smallFilesAgainstOpenSsl = 0.1;

using orvane::bench::verdict;

double ratio(double a, double b)
{
    return b > 0 ? a / b : 0.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"rounds", "fetches of each kind", "n", "3"});
    parser.addOption({"big-mib", "size of each of the 8 large files in MiB", "n", "96"});
    parser.addOption({"small", "files of 4 KiB in the files/s set", "n", "1000"});
    parser.addOption({"probe", "path of orvane-lanprobe", "path", ORVANE_LANPROBE_PATH});
    parser.addOption({"tlscopy", "path of orvane-tlscopy", "path", ORVANE_TLSCOPY_PATH});
    parser.process(app);
    probePath = parser.value("probe");
    tlsCopyPath = parser.value("tlscopy");
    const int rounds = parser.value("rounds").toInt();
    const qint64 bigBytes = parser.value("big-mib").toLongLong() * 1024 * 1024;
    const int smallCount = parser.value("small").toInt();

    QTemporaryDir dir;
    const QString tree = dir.filePath("tree");
    const QString concatPath = dir.filePath("concat.bin");
    QFile concat(concatPath);
    if (!concat.open(QIODevice::WriteOnly)) {
        return 1;
    }
    // 8 large and 256 files of 1 MiB spread over three folders.
    qint64 total = 0;
    bool made = true;
    for (int i = 0; i < 8; ++i) {
        made = made &&
               writeRandomFile(QString("%1/f%2/big-%3.bin").arg(tree).arg(i % 3).arg(i), bigBytes, &concat);
        total += bigBytes;
    }
    for (int i = 0; i < 256; ++i) {
        made = made &&
               writeRandomFile(QString("%1/f%2/small-%3.bin").arg(tree).arg(i % 3).arg(i), 1048576, &concat);
        total += 1048576;
    }
    concat.close();
    const QString many = dir.filePath("many");
    for (int i = 0; i < smallCount; ++i) {
        made = made && writeRandomFile(QString("%1/n%2.bin").arg(many).arg(i), 4096, nullptr);
    }
    if (!made) {
        std::fprintf(stderr, "cannot make the trees in %s\n", qPrintable(dir.path()));
        return 1;
    }
    std::printf("tree of %lld MiB in %d files made in %s\n", total / 1048576, 264, qPrintable(dir.path()));
    std::fflush(stdout);

    if (!probe::pairKeyFolders(probePath, dir.filePath("homeA/keys"), dir.filePath("homeB/keys"))) {
        std::fprintf(stderr, "the two homes could not be paired\n");
        return 1;
    }
    tlsKeysA = dir.filePath("tlsA");
    tlsKeysB = dir.filePath("tlsB");
    if (!probe::makeTlsCopyKeys(tlsCopyPath, tlsKeysA, tlsKeysB)) {
        std::fprintf(stderr, "orvane-tlscopy could not make its keys\n");
        return 1;
    }
    auto b = startManager(hostB, hostA, dir.filePath("homeB"));
    auto a = startManager(hostA, hostB, dir.filePath("homeA"));
    Events eventsOfA(*a);
    Events eventsOfB(*b);
    if (eventsOfB.waitFor("begin", 30000).isEmpty() || eventsOfA.waitFor("begin", 30000).isEmpty()) {
        std::fprintf(stderr, "the transfer managers did not begin\n");
        return 1;
    }

    QList<double> fetch, openSsl, raw;
    QString lastFolder;
    for (int round = 1; round <= rounds; ++round) {
        qint64 ms = 0;
        orvane::bench::settleWrites(dir.path());
        lastFolder = fetchOnce(*a, eventsOfB, tree, &ms);
        fetch << (lastFolder.isEmpty() ? -1 : double(total) / 1e6 / (double(ms) / 1000.0));
        openSsl << rateOf(rawOnce(concatPath, dir.filePath("openssl"), false, true), "mbps");
        raw << rateOf(rawOnce(concatPath, dir.filePath("raw")), "mbps");
        std::printf(
            "round %d: fetch %8.1f MB/s (%lld ms)   raw OpenSSL %8.1f MB/s   plain socket %8.1f MB/s   "
            "fetch/OpenSSL %.2f (goal >= %.2f: %s)\n",
            round, fetch.last(), static_cast<long long>(ms), openSsl.last(), raw.last(),
            ratio(fetch.last(), openSsl.last()), fetchAgainstOpenSsl,
            verdict(ratio(fetch.last(), openSsl.last()) >= fetchAgainstOpenSsl));
        std::fflush(stdout);
        a->readAllStandardOutput();
    }
    const double fetchRatio = ratio(median(fetch), median(openSsl));
    std::printf("median:  fetch %8.1f MB/s   raw OpenSSL %8.1f MB/s   plain socket %8.1f MB/s\n",
                median(fetch), median(openSsl), median(raw));
    std::printf("fetch against raw OpenSSL: %.2fx (goal >= %.2fx: %s)\n", fetchRatio, fetchAgainstOpenSsl,
                verdict(fetchRatio >= fetchAgainstOpenSsl));
    const double tlsCost = ratio(median(openSsl), median(raw));
    std::printf(
        "fetch against the plain socket: %.2fx, raw OpenSSL %.2fx (goal >= %.2f x %.2f = %.2fx: %s)\n",
        ratio(median(fetch), median(raw)), tlsCost, fetchAgainstOpenSsl, tlsCost,
        fetchAgainstOpenSsl * tlsCost,
        verdict(ratio(median(fetch), median(raw)) >= fetchAgainstOpenSsl * tlsCost));

    // Untimed: every fetched file as sent, contents and modification time.
    bool match = !lastFolder.isEmpty();
    const QString copy = lastFolder + "/tree";
    const QStringList sent = filesBelow(tree);
    if (match && filesBelow(copy) != sent) {
        std::printf("the fetched tree lists other files\n");
        match = false;
    }
    for (const QString &name : sent) {
        if (!match) {
            break;
        }
        const QFileInfo original(tree + name);
        const QFileInfo fetched(copy + name);
        if (probe::sha256OfFile(original.filePath()) != probe::sha256OfFile(fetched.filePath()) ||
            original.lastModified().toSecsSinceEpoch() != fetched.lastModified().toSecsSinceEpoch()) {
            std::printf("differs: %s\n", qPrintable(name));
            match = false;
        }
    }
    const bool rawMatch =
        probe::sha256OfFile(concatPath) == probe::sha256OfFile(dir.filePath("raw/concat.bin"));
    const bool openSslMatch =
        probe::sha256OfFile(concatPath) == probe::sha256OfFile(dir.filePath("openssl/concat.bin"));
    std::printf("every fetched file matches (SHA-256, modification time) (goal: %s); OpenSSL copy matches "
                "(goal: %s); plain copy matches (goal: %s)\n",
                verdict(match), verdict(openSslMatch), verdict(rawMatch));

    QList<double> manyRates, tlsRates, plainRates;
    bool manyComplete = true;
    bool plainComplete = true;
    for (int round = 1; round <= rounds; ++round) {
        qint64 manyMs = 0;
        const QString manyFolder = fetchOnce(*a, eventsOfB, many, &manyMs);
        const int manyFetched = manyFolder.isEmpty() ? 0 : filesBelow(manyFolder + "/many").size();
        manyComplete = manyComplete && manyFetched == smallCount;
        manyRates << (manyMs > 0 ? manyFetched * 1000.0 / double(manyMs) : 0.0);
        const QString tlsDir = dir.filePath("opensslmany");
        tlsRates << rateOf(rawOnce(many, tlsDir, true, true), "filesPerSecond");
        const QString plainDir = dir.filePath("rawmany");
        plainRates << rateOf(rawOnce(many, plainDir, true), "filesPerSecond");
        plainComplete = plainComplete && filesBelow(plainDir).size() == smallCount &&
                        filesBelow(tlsDir).size() == smallCount;
        std::printf("small files round %d: %d x 4 KiB fetched in %lld ms, %.0f files/s   raw OpenSSL %.0f "
                    "files/s   plain socket %.0f files/s   fetch/OpenSSL %.3f (goal >= %.2f: %s)%s\n",
                    round, manyFetched, static_cast<long long>(manyMs), manyRates.last(), tlsRates.last(),
                    plainRates.last(), ratio(manyRates.last(), tlsRates.last()), smallFilesAgainstOpenSsl,
                    verdict(ratio(manyRates.last(), tlsRates.last()) >= smallFilesAgainstOpenSsl),
                    manyFetched == smallCount ? "" : "  INCOMPLETE");
        std::fflush(stdout);
        a->readAllStandardOutput();
    }
    const double smallRatio = ratio(median(manyRates), median(tlsRates));
    std::printf(
        "small files median: fetch %.0f files/s   raw OpenSSL %.0f files/s   plain socket %.0f files/s\n",
        median(manyRates), median(tlsRates), median(plainRates));
    std::printf("small files against raw OpenSSL: %.3fx (goal >= %.2fx: %s); every small file arrived (goal: "
                "%s); both references complete (goal: %s)\n",
                smallRatio, smallFilesAgainstOpenSsl, verdict(smallRatio >= smallFilesAgainstOpenSsl),
                verdict(manyComplete), verdict(plainComplete));

    a->kill();
    b->kill();
    a->waitForFinished(10000);
    b->waitForFinished(10000);
    const bool complete = !fetch.contains(-1) && !openSsl.contains(-1) && !raw.contains(-1);
    return orvane::bench::everyFigure() == 0 && complete ? 0 : 1;
}
