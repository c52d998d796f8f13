#pragma once

#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

struct JQNetworkLanNode;

// One computer heard on the LAN, as the LAN node wrapper's signals carry it across threads.
struct KLanNode {
    KLanNode() = default;
    explicit KLanNode(const JQNetworkLanNode &node);

    QString nodeMarkSummary;
    QString dutyMark;
    int dataPackageIndex = 0;
    qint64 lastActiveTime = 0;
    QList<QHostAddress> ipList;
    QVariant appendData;
    QHostAddress matchAddress;
    bool isSelf = false;
    // SHA-256 of the node's public key and its certificate (DER), proven by its signed datagrams.
    QByteArray fingerprint;
    QByteArray certificate;
    // The pairing it speaks; 0 (none named) for one that speaks only the earlier pairing.
    int pairingVersion = 0;
};

Q_DECLARE_METATYPE(KLanNode)
