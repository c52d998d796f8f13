#pragma once
#include "station/screenpagestate.h"
#include "station/screenpicturefolder.h"
#include "station/screenplayorder.h"

#include <QImage>
#include <QMap>
#include <QPointer>
#include <QQuickView>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>

class BaseDevice;
class PromptManager;

// The screen of a station: the pictures it stores (slot 0 the home page with its wallpaper, 1-7 the
// user's), their names, display times and play order, and the user's local picture folder from which
// pictures are sent. Reads go through the task engine; writes are direct device calls. What the
// pages show lives in ScreenPageState. GUI thread.
class SRDisplayManager : public ScreenPageState
{
    Q_OBJECT
    Q_PROPERTY(QVariantList playOrderList READ playOrderList NOTIFY playOrderListChanged)
    Q_PROPERTY(int homeBackground READ homeBackground WRITE setHomeBackground NOTIFY homeBackgroundChanged)
    // Pictures are being scaled before they are listed.
    Q_PROPERTY(bool preparingPicture READ preparingPicture NOTIFY preparingPictureChanged)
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

    QVariantList playOrderList() const { return m_order.entries(); }
    int homeBackground() const { return m_homeBackground; }
    bool preparingPicture() const { return !m_scaling.isEmpty(); }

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

    void playOrderListChanged();
    void homeBackgroundChanged();
    void preparingPictureChanged();

private:
    void loadWallpapers();
    void loadLocalPictures();
    // Appends the local picture at path, marked uploaded when the station holds one of its name.
    void listLocalPicture(const QString &path);
    // Scales source into target on the picture worker and lists it when done; chosen: picked by the
    // user, who then hears when it cannot be read.
    void storeScaled(const QString &source, const QString &target, bool chosen);
    // Refuses "Data" in any case and unsafe names, with the toast; true when name may be used.
    bool acceptName(const QString &name);
    // Sends the play order the display list and m_order make; false when the station refused it.
    bool sendOrder();
    void prompt(const QString &state, const QString &text);

    QPointer<QQuickView> m_view;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    QString m_deviceName;
    int m_homeBackground = -1;
    int m_pendingPictureId = -1;
    QString m_pendingPicturePath;
    QString m_homePicturePath;
    ScreenPlayOrder m_order;
    ScreenPictureFolder m_folder;
    QMap<int, int> m_screenTimes;
    QSet<QString> m_scaling; // pictures being scaled on the worker
    // Pictures that could not be scaled in place: listed as they are, not sent to the worker again.
    QSet<QString> m_unscalable;
    Platform m_platform;
};
