/*
 * Holds the computers of the mouse's device order as a flat list model with one role per field.
 * rebuild empties the list and fills it again from the order, joining each slot with what is known
 * of the paired and unpaired computers and with its RF address. Each change of the rows is wrapped
 * in the begin and end calls that keep attached views in step.
 */
#include "lan/sharing/hlandevicemodel.h"

HLanDeviceModel::HLanDeviceModel(QObject *parent) : QAbstractListModel(parent) {}

int HLanDeviceModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent answers 0.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant HLanDeviceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const LanDeviceItem &item = m_rows.at(index.row());
    switch (role) {
    case DeviceNameRole:
        return item.deviceName;
    case DeviceIdRole:
        return item.deviceID;
    case IpAddressRole:
        return item.ipAddress;
    case RfAddressRole:
        return item.rfAddress;
    case DeviceStatusRole:
        return item.deviceStatus;
    case IsSelectRole:
        return item.isSelect;
    case PairingStateRole:
        return item.pairingState;
    default:
        return {};
    }
}

QHash<int, QByteArray> HLanDeviceModel::roleNames() const
{
    return {{DeviceNameRole, "deviceName"},     {DeviceIdRole, "deviceID"},
            {IpAddressRole, "ipAddress"},       {RfAddressRole, "rfAddress"},
            {DeviceStatusRole, "deviceStatus"}, {IsSelectRole, "isSelect"},
            {PairingStateRole, "pairingState"}};
}

void HLanDeviceModel::clear()
{
    // An empty list would announce the range 0 to -1, which is not a valid removal.
    if (m_rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
    m_rows.clear();
    endRemoveRows();
}

void HLanDeviceModel::append(const LanDeviceItem &item)
{
    // First and last are both the old size: with 3 rows, the new one is row 3.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(item);
    endInsertRows();
}

bool HLanDeviceModel::swap(int i, int j)
{
    if (i < 0 || j < 0 || i >= m_rows.size() || j >= m_rows.size() || i == j)
        return false;
    // A reset makes views read all rows again, so they drop state such as the current index.
    beginResetModel();
    std::swap(m_rows[i], m_rows[j]);
    endResetModel();
    return true;
}

void HLanDeviceModel::rebuild(const QVector<qint32> &order, const QVector<quint32> &rfBuffer,
                              quint32 currentRf, const QMap<int, QStringList> &peers,
                              const QMap<int, QStringList> &unpaired)
{
    clear();
    for (const qint32 id : order) {
        LanDeviceItem item;
        item.deviceID = id;
        item.deviceName = QStringLiteral("电脑") + QString::number(id + 1);
        // A slot in both maps is taken as paired.
        const bool paired = peers.contains(id);
        // A computer that announces itself is online, paired or not.
        const QStringList peer = paired ? peers.value(id) : unpaired.value(id);
        if (paired || unpaired.contains(id)) {
            item.ipAddress = peer.value(0);
            // Without a name in the entry, the numbered default stays: slot 0 is shown as 电脑1.
            if (peer.size() > 1)
                item.deviceName = peer.at(1);
            item.deviceStatus = 1;
            item.pairingState = paired ? QStringLiteral("paired") : peer.value(2);
        }
        // A slot outside the buffer keeps an empty RF address and is not selected.
        if (id >= 0 && id < rfBuffer.size()) {
            // Lower-case hex without padding: 255 gives "0xff".
            item.rfAddress = QStringLiteral("0x") + QString::number(rfBuffer.at(id), 16);
            item.isSelect = rfBuffer.at(id) == currentRf;
        }
        // The selected row is this computer, which has no pairing state with itself, even though
        // peers may list it.
        if (item.isSelect)
            item.pairingState.clear();
        append(item);
    }
}

QVector<qint32> HLanDeviceModel::orderFromBytes(const QByteArray &bytes)
{
    QVector<qint32> order;
    order.reserve(bytes.size());
    // The step through qint8 keeps the sign where char is unsigned: byte 0xFF gives -1, not 255.
    for (const char byte : bytes)
        order.append(static_cast<qint32>(static_cast<qint8>(byte)));
    return order;
}
