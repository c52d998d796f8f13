#pragma once
#include "station/screenmodels.h"

#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QString>
#include <QVariantList>

#include <functional>

class BaseDevice;
class PromptManager;

// The screen of a station: the pictures it stores (slot 0 the home page with its wallpaper, 1-7 the
// user's), their names, display times and play order, and the user's local picture folder from which
// pictures are sent. Reads go through the task engine; writes are direct device calls. GUI thread.
class SRDisplayManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        ScreenPictureModel *devicePictureModel READ devicePictureModel NOTIFY devicePictureModelChanged)
    Q_PROPERTY(PicModel *picModel READ picModel WRITE setPicModel NOTIFY picModelChanged)
    Q_PROPERTY(CustomDisplayTextModel *customDisplayTextModel READ customDisplayTextModel NOTIFY
                   customDisplayTextModelChanged)
    Q_PROPERTY(QString latestColor READ latestColor WRITE setLatestColor NOTIFY latestColorChanged)
    Q_PROPERTY(QVariantList playOrderList READ playOrderList NOTIFY playOrderListChanged)
    Q_PROPERTY(int homeBackground READ homeBackground WRITE setHomeBackground NOTIFY homeBackgroundChanged)
    Q_PROPERTY(QVariantList wallpapers READ wallpapers WRITE setWallpapers NOTIFY wallpapersChanged)
    Q_PROPERTY(bool addMode READ addMode WRITE setAddMode NOTIFY addModeChanged)
    Q_PROPERTY(int replaceId READ replaceId WRITE setReplaceId NOTIFY replaceIdChanged)
    Q_PROPERTY(QString picUploadName READ picUploadName WRITE setPicUploadName NOTIFY picUploadNameChanged)
public:
    // What the desktop does for this class; tests replace each part. Empty members take the
    // platform's own behaviour.
    struct Platform {
        // null: the platform's open-file dialog; answers the chosen file or empty.
        std::function<QString(const QString &title, const QString &folder, const QString &filter)> openFile;
        // empty: the installation's "default/screenPicture/Logo.png" in the data folder.
        QString defaultPicture;
    };

    SRDisplayManager(QQuickView *view, BaseDevice *device, PromptManager *prompt, const QString &deviceName,
                     QObject *parent = nullptr);

    void setPlatform(const Platform &platform) { m_platform = platform; }

    ScreenPictureModel *devicePictureModel() const { return m_devicePictureModel; }
    PicModel *picModel() const { return m_picModel; }
    void setPicModel(PicModel *value);
    CustomDisplayTextModel *customDisplayTextModel() const { return m_customDisplayTextModel; }
    QString latestColor() const { return m_latestColor; }
    Q_INVOKABLE void setLatestColor(const QString &value);
    QVariantList playOrderList() const { return m_playOrderList; }
    int homeBackground() const { return m_homeBackground; }
    QVariantList wallpapers() const { return m_wallpapers; }
    void setWallpapers(const QVariantList &value);
    bool addMode() const { return m_addMode; }
    Q_INVOKABLE void setAddMode(bool value);
    int replaceId() const { return m_replaceId; }
    void setReplaceId(int value);
    QString picUploadName() const { return m_picUploadName; }
    Q_INVOKABLE void setPicUploadName(const QString &value);
    QString pictureFolder() const { return m_pictureFolder; }

    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE void setHomeBackground(int newHomeBackground, bool flag = true);
    // id: the picture's slot; the row carrying that id takes the time.
    Q_INVOKABLE void setScreenTime(int id, int time);
    Q_INVOKABLE void addToPlayOrder(int index);
    Q_INVOKABLE void removeFromPlayOrder(int index);
    Q_INVOKABLE void swapPlayOrderItems(int fromIndex, int toIndex);
    Q_INVOKABLE bool deleteDisplayedPic();
    Q_INVOKABLE void renameDisplayedPic(const QString &name);

    Q_INVOKABLE void addPictureWithDialog();
    Q_INVOKABLE void saveQmlRectangleImage(const QImage &image, const QString &name);
    Q_INVOKABLE void uploadPictureFromFolder(int pictureId, const QString &name);
    Q_INVOKABLE void removeDevicePicture(int id);
    Q_INVOKABLE void sendPicture(const QString &filePath, int id);
    Q_INVOKABLE void uploadNewPic(const QString &filePath);

    // A name that may become a picture's file name: not empty, no "/", "\", ".", NUL or control
    // character.
    static bool isValidPictureName(const QString &name);

public slots:
    void onGetHomeBackground(const QVariantMap &map);
    void onGetImageName(const QVariantMap &map);
    void onGetPlayOrderList(const QVariantMap &map);
    void onGetScreenTime(const QVariantMap &map);

signals:
    void emitGetHomeBackground();
    void emitGetImageName();
    void emitGetPlayOrderList();
    void emitGetScreenTime();

    void pictureLimitReached();
    void pictureZero();
    void uploadSuccess();

    void devicePictureModelChanged();
    void picModelChanged();
    void customDisplayTextModelChanged();
    void latestColorChanged();
    void playOrderListChanged();
    void homeBackgroundChanged();
    void wallpapersChanged();
    void addModeChanged();
    void replaceIdChanged();
    void picUploadNameChanged();
    void currentIndexChanged();

private:
    void loadWallpapers();
    void loadLocalPictures();
    bool ensureFolder(const char *failureLog);
    // The file shrunk to fit 960 x 540 as JPEG data; empty when it cannot be read.
    static QByteArray shrunk(const QString &path);
    QVariantList buildOrder();
    bool sendOrder();
    int currentPictureId() const;
    int displayRowOfId(int id) const;
    int displayRowOfName(const QString &name) const;
    int playOrderPositionOf(int id) const;
    int smallestFreeId() const;
    // Refuses "Data" in any case and unsafe names, with the toast; true when name may be used.
    bool acceptName(const QString &name);
    void prompt(const QString &state, const QString &text);

    QPointer<QQuickView> m_view;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    QString m_deviceName;
    ScreenPictureModel *m_devicePictureModel;
    CustomDisplayTextModel *m_customDisplayTextModel;
    PicModel *m_picModel;
    QString m_pictureFolder;
    QString m_latestColor;
    int m_homeBackground = -1;
    QVariantList m_wallpapers;
    int m_replaceId = -1;
    bool m_addMode = false;
    int m_pendingPictureId = -1;
    QString m_pendingPicturePath;
    QString m_homePicturePath;
    QVariantList m_playOrderList;
    int m_shownCount = -1;
    QMap<int, int> m_screenTimes;
    QString m_picUploadName;
    Platform m_platform;
};
