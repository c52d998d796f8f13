#pragma once

#include "device/devicedatainfo.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class ConfigEngine;
class DeviceModel;
class HttpServerHandler;
class QNetworkAccessManager;
class QNetworkReply;

// Fetches the home page's advertisement cards and keeps them after the device rows of the home
// list; QML reaches it as device_list_HL.ads. Nothing is asked of the service until fetch(); only
// the newest fetch fills the cards. The cards' pictures are fetched here too, within their budget,
// into the data folder's "ads" folder: a card shows local copies only, and "" (the page's
// placeholder) for a picture that could not be had. GUI thread only.
class HomeAdFetcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int adCount READ adCount NOTIFY adCountChanged)
public:
    // At most this many pictures are fetched for one answer; the rest show the placeholder.
    static constexpr int maxPictures = 64;
    // A picture server that sends nothing for this long is given up.
    static constexpr int pictureTimeoutMs = 10000;

    // settings: the user's switch for the cards (not owned, may be null); model: the home list.
    HomeAdFetcher(ConfigEngine *settings, DeviceModel &model, QObject *parent = nullptr);
    ~HomeAdFetcher() override;

    int adCount() const { return m_adCount; }

    // Removes the cards and, unless the user switched them off, fetches the current ones; they are
    // appended after the devices once the answer and its pictures are in.
    Q_INVOKABLE void fetch();
    // Removes the cards; a fetch under way adds none.
    Q_INVOKABLE void clear();

    // Where the pictures are kept.
    static QString pictureFolder();

signals:
    void adCountChanged();

private:
    void setAdCount(int count);
    void removeCards();
    void onReply(QNetworkReply *reply, quint64 generation, const QString &terminalType);
    void fetchNextPicture();
    void onPictureFetched(bool success, const QString &path);
    void showCards();
    QString localPicture(const QString &address) const;

    QPointer<ConfigEngine> m_settings;
    DeviceModel &m_model;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    quint64 m_generation = 0; // only the newest fetch may fill the cards
    int m_adCount = 0;

    // The answer waiting for its pictures, the addresses still to fetch and the one under way.
    QList<DeviceDataInfo> m_pending;
    QStringList m_queue;
    QString m_fetching;
    std::unique_ptr<HttpServerHandler> m_pictures;
    // Address to the local file's URL, for the pictures of the cards shown.
    QHash<QString, QString> m_local;
};
