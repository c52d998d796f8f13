#pragma once

#include "lan/sharing/klannode.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QThreadPool>

#include <functional>

class LanKeyring;

// A computer of the mouse that is not paired yet, as it announces itself.
struct KLanPairingRequest {
    QByteArray fingerprint;
    QString name;
    QString address;
    QByteArray certificate;
    // The six digits both computers show; empty while they are worked out.
    QString code;
};

// The computers of the mouse that ask to be paired, each with the code both sides show; the codes are
// worked out off the window's thread.
class KLanPairing : public QObject
{
    Q_OBJECT

public:
    explicit KLanPairing(const QSharedPointer<LanKeyring> &keyring, QObject *parent = nullptr);

    QList<KLanPairingRequest> requests() const { return mRequests; }
    // Pins the key of the computer that asked; false when it no longer asks.
    bool confirm(const QByteArray &fingerprint);

    // The requests of the nodes that ask (not paired, of the mouse, at an address); none when
    // `asking` is false.
    void refresh(const QList<KLanNode> &nodes, bool asking,
                 const std::function<bool(const KLanNode &)> &ofTheMouse);

signals:
    void requestsChanged();
    // A computer asks that did not before.
    void newRequest();
    // A code was worked out: the requests are to be refreshed.
    void codeReady();

private:
    void startCode(const KLanNode &node);

    QSharedPointer<LanKeyring> mKeyring;
    QList<KLanPairingRequest> mRequests;
    // Codes worked out so far, by the peer's fingerprint.
    QHash<QByteArray, QString> mCodes;
    QSet<QByteArray> mCodesUnderWay;
    // The codes' derivations run here; its threads end with this object, so each one's crypto state
    // is freed before the program's.
    QThreadPool mCodeThreads;
};
