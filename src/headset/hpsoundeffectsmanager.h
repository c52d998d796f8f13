#pragma once
#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class BaseDevice;

struct SoundEffectInfo {
    int id = 0;
    QString name;
};

// The named sound effects of one group of the device profile's "SoundEffects". Roles are 0 "id" and
// 1 "name" themselves, not numbers above Qt::UserRole.
class SoundEffectModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    Q_INVOKABLE void append(int id, const QString &name);
    Q_INVOKABLE void clear();

private:
    QVector<SoundEffectInfo> m_items;
};

// The sound-effect list of a headset that is neither ZW5 nor ZW1. For display only: no device calls.
class HpSoundEffectsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(SoundEffectModel *soundEffectModel READ soundEffectModel WRITE setSoundEffectModel NOTIFY
                   soundEffectModelChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
public:
    HpSoundEffectsManager(BaseDevice *device, const QString &deviceName, QObject *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &value);
    SoundEffectModel *soundEffectModel() const { return m_soundEffectModel; }
    void setSoundEffectModel(SoundEffectModel *value);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int value);

    Q_INVOKABLE void loadInfo();
    // Fills the list with the group at that position among the sorted group names.
    Q_INVOKABLE void loadSoundEffectConfig(int index);

signals:
    void urlChanged();
    void soundEffectModelChanged();
    void currentIndexChanged();

private:
    QPointer<BaseDevice> m_device;
    QString m_deviceName;
    SoundEffectModel *m_soundEffectModel;
    QString m_url;
    int m_currentIndex = 0;
};
