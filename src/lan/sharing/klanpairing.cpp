#include "lan/sharing/klanpairing.h"

#include "lan/network/lancrypto.h"
#include "lan/network/lankeyring.h"
#include "lan/sharing/kcloudclipboardrules.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <algorithm>

using namespace KCloudClipboardRules;

KLanPairing::KLanPairing(const QSharedPointer<LanKeyring> &keyring, QObject *parent)
    : QObject(parent), mKeyring(keyring)
{
}

void KLanPairing::refresh(const QList<KLanNode> &nodes, bool asking,
                          const std::function<bool(const KLanNode &)> &ofTheMouse)
{
    QList<KLanPairingRequest> requests;
    if (asking && mKeyring && mKeyring->isValid()) {
        for (const KLanNode &node : nodes) {
            if (node.fingerprint.isEmpty() || mKeyring->isPaired(node.fingerprint) || !ofTheMouse(node) ||
                addressText(node).isEmpty()) {
                continue;
            }
            KLanPairingRequest request;
            request.fingerprint = node.fingerprint;
            request.name = markParts(node.dutyMark).mid(2).join(QLatin1Char('-'));
            request.address = addressText(node);
            request.certificate = node.certificate;
            request.code = mCodes.value(node.fingerprint);
            requests << request;
            if (request.code.isEmpty() && !mCodesUnderWay.contains(node.fingerprint)) {
                startCode(node);
            }
        }
    }
    const auto same = [](const KLanPairingRequest &a, const KLanPairingRequest &b) {
        return a.fingerprint == b.fingerprint && a.name == b.name && a.address == b.address &&
               a.code == b.code;
    };
    if (requests.size() == mRequests.size() &&
        std::equal(requests.cbegin(), requests.cend(), mRequests.cbegin(), same)) {
        return;
    }
    const bool announced =
        std::any_of(requests.cbegin(), requests.cend(), [this](const KLanPairingRequest &r) {
            return std::none_of(mRequests.cbegin(), mRequests.cend(), [&r](const KLanPairingRequest &old) {
                return old.fingerprint == r.fingerprint;
            });
        });
    mRequests = requests;
    if (announced) {
        emit newRequest();
    }
    emit requestsChanged();
}

void KLanPairing::startCode(const KLanNode &node)
{
    // The code takes a deliberately slow derivation: not on the window's thread.
    mCodesUnderWay.insert(node.fingerprint);
    const QByteArray fingerprint = node.fingerprint;
    const QByteArray own = mKeyring->publicKey();
    const QByteArray theirs = LanCrypto::publicKeyOfCertificate(node.certificate);
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, fingerprint] {
        mCodes.insert(fingerprint, watcher->result());
        mCodesUnderWay.remove(fingerprint);
        watcher->deleteLater();
        emit codeReady();
    });
    watcher->setFuture(QtConcurrent::run(&mCodeThreads, &LanCrypto::pairingCode, own, theirs));
}

bool KLanPairing::confirm(const QByteArray &fingerprint)
{
    for (const KLanPairingRequest &request : qAsConst(mRequests)) {
        if (request.fingerprint == fingerprint) {
            return mKeyring->pair(request.certificate, request.name);
        }
    }
    return false;
}
