#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ConfigEngine;
class DeviceModel;
class QNetworkAccessManager;
class QNetworkReply;

// Fetches the home page's advertisement cards and keeps them after the device rows of the home
// list; QML reaches it as device_list_HL.ads. Nothing is asked of the service until fetch(); only
// the newest fetch fills the cards. GUI thread only.
class HomeAdFetcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int adCount READ adCount NOTIFY adCountChanged)
public:
    // settings: the user's switch for the cards (not owned, may be null); model: the home list.
    HomeAdFetcher(ConfigEngine *settings, DeviceModel &model, QObject *parent = nullptr);

    int adCount() const { return m_adCount; }

    // Removes the cards and, unless the user switched them off, fetches the current ones; they are
    // appended after the devices when the answer comes.
    Q_INVOKABLE void fetch();
    Q_INVOKABLE void clear();

signals:
    void adCountChanged();

private:
    void setAdCount(int count);
    void onReply(QNetworkReply *reply, quint64 generation, const QString &terminalType);

    QPointer<ConfigEngine> m_settings;
    DeviceModel &m_model;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    quint64 m_generation = 0; // only the newest fetch may fill the cards
    int m_adCount = 0;
};
