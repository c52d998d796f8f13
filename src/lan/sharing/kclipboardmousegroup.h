#pragma once

#include "lan/sharing/kcloudclipboardrules.h"
#include "lan/sharing/klannode.h"

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

// This computer's place among the computers that share one mouse: its own mark ("rf-key-host"), the
// RF list of the mouse's device array, the computers of that list heard on the LAN, and the addresses
// (with keys) of the paired ones, which the clipboard's servers let in.
class KClipboardMouseGroup
{
public:
    using IsPaired = std::function<bool(const KLanNode &)>;

    KClipboardMouseGroup();

    // False, and nothing kept, when the mark has fewer than three parts.
    bool setMark(const QString &mark);
    QString mark() const { return mMark; }
    QString rf() const { return mRf; }
    QString pid() const { return mPid; }

    QStringList rfList() const { return mRfList; }
    void setRfList(const QStringList &rfList) { mRfList = rfList; }
    QString deviceArray() const { return mDeviceArray; }
    void setDeviceArray(const QString &text) { mDeviceArray = text; }
    QMap<int, QStringList> deviceMap() const { return mDeviceMap; }
    // Forgets the RF list, the computers found and the addresses let in.
    void clear();

    // The computers that see the mouse (same group, or listed in its RF list), paired or not.
    bool isOfTheMouse(const KLanNode &node) const;
    // Finds the computers of the RF list among this one and the paired nodes; true when the map is to
    // be announced: not empty, and holding this computer or its address unknown.
    bool rebuildDeviceMap(const QList<KLanNode> &nodes, const IsPaired &isPaired,
                          const std::function<QString()> &localIp);
    // Paired computers of the mouse, with the key each announced at each of its addresses.
    void renewAllowList(const QList<KLanNode> &nodes, const IsPaired &isPaired);
    QSharedPointer<KClipboardAllowList> allowList() const { return mAllowList; }

private:
    QString mMark;
    QString mRf;
    QString mPid;
    QStringList mRfList;
    QString mDeviceArray;
    QMap<int, QStringList> mDeviceMap;
    QSharedPointer<KClipboardAllowList> mAllowList;
};
