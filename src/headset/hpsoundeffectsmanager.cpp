/*
 * Offers a headset's named sound effects to a view as a flat list, with a selected index and a
 * sound folder. HpSoundEffectsManager reads the device profile, picks one group of its
 * "SoundEffects" object and refills SoundEffectModel, which announces its changes through the Qt
 * model calls so that attached views stay in step. Loading clears the list first, so a profile
 * that cannot be read leaves it empty and not filled with the previous group.
 */
#include "headset/hpsoundeffectsmanager.h"

#include "core/deviceprofile.h"
#include "core/setifchanged.h"
#include "headset/headsetlog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace
{
// These numbers coincide with Qt::DisplayRole and Qt::DecorationRole, so a view asking for the
// display role receives the id, not the name.
constexpr int kIdRole = 0;
constexpr int kNameRole = 1;
} // namespace

QHash<int, QByteArray> SoundEffectModel::roleNames() const
{
    return {{kIdRole, QByteArrayLiteral("id")}, {kNameRole, QByteArrayLiteral("name")}};
}

int SoundEffectModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no child rows, so a valid parent must report zero.
    return parent.isValid() ? 0 : m_items.size();
}

QVariant SoundEffectModel::data(const QModelIndex &index, int role) const
{
    // An invalid QModelIndex has row -1 and is caught here too.
    if (index.row() < 0 || index.row() >= m_items.size()) {
        qCDebug(lcHeadset) << "[ERROR]SoundEffectModel::data() Invalid index: " << index.row();
        return {};
    }
    const SoundEffectInfo &item = m_items.at(index.row());
    if (role == kIdRole)
        return item.id;
    if (role == kNameRole)
        return item.name;
    qCDebug(lcHeadset) << "[ERROR]SoundEffectModel::data() Invalid role name: " << role;
    return {};
}

bool SoundEffectModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= m_items.size()) {
        qCDebug(lcHeadset) << "[ERROR]SoundEffectModel::setData() Invalid index: " << index.row();
        return false;
    }
    SoundEffectInfo &item = m_items[index.row()];
    if (role == kIdRole) {
        // A value that cannot be converted to a number becomes id 0.
        item.id = value.toInt();
    } else if (role == kNameRole) {
        item.name = value.toString();
    } else {
        qCDebug(lcHeadset) << "[ERROR]SoundEffectModel::setData() Invalid role name: " << role;
        return false;
    }
    // Names just the role that was written, and is sent even when the new value equals the old
    // one.
    emit dataChanged(index, index, {role});
    return true;
}

void SoundEffectModel::append(int id, const QString &name)
{
    // The row must be announced before the list grows: with three items the range is 3 to 3.
    // Inserting first would leave attached views with a wrong row count.
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
    m_items.append({id, name});
    endInsertRows();
}

void SoundEffectModel::clear()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

HpSoundEffectsManager::HpSoundEffectsManager(BaseDevice *device, const QString &deviceName, QObject *parent)
    : QObject(parent), m_device(device), m_deviceName(deviceName),
      m_soundEffectModel(new SoundEffectModel(this))
{
}

void HpSoundEffectsManager::setUrl(const QString &value)
{
    if (setIfChanged(m_url, value))
        emit urlChanged();
}

// The replaced model is not deleted here; the one made in the constructor stays a child of this
// object. Null is accepted, and loadSoundEffectConfig() then does nothing.
void HpSoundEffectsManager::setSoundEffectModel(SoundEffectModel *value)
{
    if (setIfChanged(m_soundEffectModel, value))
        emit soundEffectModelChanged();
}

void HpSoundEffectsManager::setCurrentIndex(int value)
{
    if (setIfChanged(m_currentIndex, value))
        emit currentIndexChanged();
}

void HpSoundEffectsManager::loadInfo()
{
    loadSoundEffectConfig(0);
    setCurrentIndex(0);
    setUrl(QCoreApplication::applicationDirPath() + QStringLiteral("/daytime_sound_effects/"));
}

void HpSoundEffectsManager::loadSoundEffectConfig(int index)
{
    if (!m_soundEffectModel)
        return;
    m_soundEffectModel->clear();
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCDebug(lcHeadset) << "HpSoundEffectsManager::loadSoundEffectConfig(): Failed.";
        return;
    }
    const QJsonObject groups = profile.value(QStringLiteral("SoundEffects")).toObject();
    const QStringList keys = groups.keys(); // sorted
    // With groups "B" and "A", index 0 is "A". A profile without "SoundEffects" gives no keys, so
    // any index returns here and the list stays empty.
    if (index < 0 || index >= keys.size())
        return;
    int id = 0;
    for (const QJsonValue &value : groups.value(keys.at(index)).toArray()) {
        if (!value.isObject())
            continue;
        // The id advances for objects alone, so it equals the row: an object, a number and another
        // object give ids 0 and 1.
        m_soundEffectModel->append(id++, value.toObject().value(QStringLiteral("name")).toString());
    }
}
