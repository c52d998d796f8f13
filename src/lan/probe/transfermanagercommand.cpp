// transfer: one clipboard transfer manager between --listen and --peer, without presence: `files PATH...`
// on standard input sends that file set to the peer as a copy would; the manager's fetch lines come
// out as JSON lines. For benchmarks of the received-set fetch.
#include "probecommand.h"
#include "probeutil.h"

#include "lan/network/jqnetworkconnect.h"
#include "lan/network/lankeyring.h"
#include "lan/sharing/kclipboardfiles.h"
#include "lan/sharing/koleclipboardmgr.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QHostAddress>
#include <QSocketNotifier>

#include <unistd.h>

namespace
{

// Runs one KOLEClipboardMgr from standard input. The notifier calls readInput() from the event
// loop, which turns each complete line into a file set for the manager, and log lines and results
// leave as JSON events. Commands wait until exec() runs, so begin(), called before it, always
// comes ahead of the first one.
class TransferProbe
{
public:
    TransferProbe(const KClipboardEndpoints &endpoints, const QString &peer, bool verbose)
        : mgr_(endpoints, 0,
               [peer](const QHostAddress &address) {
                   return address.isEqual(QHostAddress(peer), QHostAddress::TolerantConversion);
               }),
          stdin_(STDIN_FILENO, QSocketNotifier::Read)
    {
        // Per-file lines only on request: nobody may read them while a large set moves.
        QObject::connect(&mgr_, &KOLEClipboardMgr::sigLog, [verbose](const QString &msg) {
            if (!verbose && !msg.startsWith(QLatin1String("[Fetch]")) &&
                !msg.startsWith(QLatin1String("[receive]"))) {
                return;
            }
            QJsonObject e = probe::makeEvent("log");
            e[QStringLiteral("msg")] = msg;
            probe::printEvent(e);
        });
        QObject::connect(&stdin_, &QSocketNotifier::activated, [this] { readInput(); });
    }

    bool begin()
    {
        QJsonObject e = probe::makeEvent("begin");
        e[QStringLiteral("watching")] = mgr_.begin();
        probe::printEvent(e);
        return true;
    }

private:
    void readInput()
    {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        // End of input and a read error both end here. A descriptor at its end stays readable, so
        // leaving the notifier enabled would fire it without pause. The event loop keeps running,
        // and file sets already handed over stay with the manager.
        if (count <= 0) {
            stdin_.setEnabled(false);
            return;
        }
        pending_.append(buffer, int(count));
        int newline;
        // One read may hold several lines or part of one. After "files /a\nfil" the first command
        // runs and "fil" stays in pending_ until the rest arrives. Decoding only whole lines also
        // keeps a UTF-8 character split between two reads intact.
        while ((newline = pending_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending_.left(newline)).trimmed();
            pending_.remove(0, newline + 1);
            // Words are cut at every space, with no quoting: "files /a /b" gives three words, and
            // mid(1) passes on the two paths. value(0) yields an empty string for a blank line,
            // which is then ignored, while a bare "files" is reported as an unknown command.
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.value(0) == QLatin1String("files") && words.size() > 1) {
                const KClipboardFiles files = buildClipboardFiles(words.mid(1));
                mgr_.onLocalFiles(files);
                QJsonObject e = probe::makeEvent("sentFiles");
                e[QStringLiteral("entries")] = files.list.size();
                probe::printEvent(e);
            } else if (!line.isEmpty()) {
                QJsonObject e = probe::makeEvent("error");
                e[QStringLiteral("message")] = QStringLiteral("unknown command: ") + line;
                probe::printEvent(e);
            }
        }
    }

    // Declared before the notifier, so it is destroyed after it and no input can reach a manager
    // that is gone.
    KOLEClipboardMgr mgr_;
    QSocketNotifier stdin_;
    QByteArray pending_;
};

int runTransfer(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("listen"), QStringLiteral("this computer's address"), QStringLiteral("address")},
        {QStringLiteral("peer"), QStringLiteral("the peer's address"), QStringLiteral("address")},
        {QStringLiteral("verbose"), QStringLiteral("every relay line, not only the fetch's")},
        {QStringLiteral("keys"),
         QStringLiteral("the folder of this computer's key pair and paired computers"),
         QStringLiteral("dir")},
    });
    if (!probe::parseOptions(parser, QStringLiteral("transfer"), arguments)) {
        return 2;
    }
    // The probe may be running under a plain QCoreApplication, which has no clipboard, so this is
    // checked before anything is built.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return probe::usageError(QStringLiteral("the transfer manager needs a clipboard"));
    }
    const QString listen = parser.value(QStringLiteral("listen"));
    const QString peer = parser.value(QStringLiteral("peer"));
    // QHostAddress parses literal addresses and resolves nothing, so a host name is refused just
    // like a missing option.
    if (QHostAddress(listen).isNull() || QHostAddress(peer).isNull()) {
        return probe::usageError(QStringLiteral("--listen and --peer need addresses"));
    }
    const LanKeyring keyring(parser.isSet(QStringLiteral("keys")) ? parser.value(QStringLiteral("keys"))
                                                                  : LanKeyring::defaultFolder());
    if (!keyring.isValid()) {
        return probe::usageError(QStringLiteral("no key pair in ") + keyring.folder());
    }
    // Both ends use the same two port numbers, so two probes on one machine need different
    // addresses.
    KClipboardEndpoints endpoints{listen, 33333, 34333, peer, 33333, 34333, keyring.tlsSettings()};
    probe::quitOnTerminationSignals();
    TransferProbe transfer(endpoints, peer, parser.isSet(QStringLiteral("verbose")));
    transfer.begin();
    return QCoreApplication::exec();
}

const probe::ProbeCommandRegistrar
    registrar("transfer", "one clipboard transfer manager towards a peer, for fetch benchmarks", runTransfer);

} // namespace
