// keys: the LAN key pair kept in a folder (made when there is none), and the computers pinned there;
// tests and benchmarks pair two homes with it before their sessions start.
#include "probecommand.h"
#include "probeutil.h"

#include "lan/network/lankeyring.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonArray>

namespace
{

// A file that cannot be opened gives an empty array, the same as an empty file, so a wrong --pin
// path is not reported here: keyring.pair gets no bytes and its result decides.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Exit status 2 means the options did not parse, and 1 that a pin or forget failed. runKeyStep in
// keyfolders.h looks at nothing but this status, so a step that did not take effect must not
// return 0.
int runKeys(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("folder"), QStringLiteral("where the key pair and the paired computers are kept"),
         QStringLiteral("dir")},
        {QStringLiteral("pin"), QStringLiteral("pair with the computer of this certificate"),
         QStringLiteral("file")},
        {QStringLiteral("name"), QStringLiteral("the name the pinned computer is listed under"),
         QStringLiteral("name")},
        {QStringLiteral("forget"), QStringLiteral("unpair the computer of this fingerprint (hex)"),
         QStringLiteral("fingerprint")},
    });
    if (!probe::parseOptions(parser, QStringLiteral("keys"), arguments)) {
        return 2;
    }
    const QString folder = parser.value(QStringLiteral("folder"));
    if (folder.isEmpty()) {
        return probe::usageError(QStringLiteral("--folder is needed"));
    }
    LanKeyring keyring(folder);
    if (!keyring.isValid()) {
        return probe::usageError(QStringLiteral("no key pair in ") + folder);
    }
    // Pin runs before forget, and ok carries the first failure on: when the pin fails, the &&
    // below skips the forget.
    bool ok = true;
    if (parser.isSet(QStringLiteral("pin"))) {
        ok = keyring.pair(readAll(parser.value(QStringLiteral("pin"))), parser.value(QStringLiteral("name")));
    }
    if (parser.isSet(QStringLiteral("forget"))) {
        ok = ok && keyring.forget(QByteArray::fromHex(parser.value(QStringLiteral("forget")).toLatin1()));
    }
    // Read after the pin and the forget, so the event shows the pairings as they stand once both
    // steps are done.
    QJsonArray paired;
    for (const LanKeyring::Peer &peer : keyring.pairedPeers()) {
        paired.append(
            QJsonObject{{QStringLiteral("fingerprint"), QString::fromLatin1(peer.fingerprint.toHex())},
                        {QStringLiteral("name"), peer.name}});
    }
    QJsonObject e = probe::makeEvent("keys");
    e[QStringLiteral("fingerprint")] = QString::fromLatin1(keyring.fingerprint().toHex());
    e[QStringLiteral("certificate")] = folder + QStringLiteral("/identity.crt");
    e[QStringLiteral("paired")] = paired;
    // The event is printed on failure too, so a reader still gets the key's fingerprint and the
    // current pairings.
    e[QStringLiteral("succeed")] = ok;
    probe::printEvent(e);
    return ok ? 0 : 1;
}

// main names no command and just calls probe::dispatch; this object is what ties the word keys to
// runKeys.
const probe::ProbeCommandRegistrar
    registrar("keys", "the LAN key pair of a folder and the computers paired there", runKeys);

} // namespace
