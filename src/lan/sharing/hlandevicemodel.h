#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// One PC of the mouse's device order.
struct LanDeviceItem {
    QString deviceName;
    qint32 deviceID = 0;
    QString ipAddress;
    QString rfAddress;
    qint32 deviceStatus = 0;
    bool isSelect = false;
    // Of another computer on the LAN: "paired", or where its pairing stands ("wantsToPair",
    // "connecting", "asking", "confirming", "waiting", "needsNewer"); empty for this one and the offline.
    QString pairingState;
};

// The PCs of the mouse's device order, left to right, as the cross-screen page shows them.
class HLanDeviceModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum DeviceRoles {
        DeviceNameRole = Qt::UserRole + 1,
        DeviceIdRole,
        IpAddressRole,
        RfAddressRole,
        DeviceStatusRole,
        IsSelectRole,
        PairingStateRole,
    };

    explicit HLanDeviceModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void clear();
    void append(const LanDeviceItem &item);
    bool swap(int i, int j);

    LanDeviceItem row(int i) const { return m_rows.value(i); }

    // Refills the rows from the order; peers maps a slot to [IP address, computer name] of this and
    // the paired computers, unpaired a slot to [IP address, computer name, pairing state] of the
    // computers heard that are not. Slots come from the mouse and from peers, so one outside the RF
    // buffer shows no RF address.
    void rebuild(const QVector<qint32> &order, const QVector<quint32> &rfBuffer, quint32 currentRf,
                 const QMap<int, QStringList> &peers, const QMap<int, QStringList> &unpaired = {});

    // A peer's order bytes: one slot per byte, signed.
    static QVector<qint32> orderFromBytes(const QByteArray &bytes);

private:
    QVector<LanDeviceItem> m_rows;
};
