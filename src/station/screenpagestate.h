#pragma once
#include "station/screenmodels.h"

#include <QObject>
#include <QString>
#include <QVariantList>

// What the station's screen pages show and select: the stored pictures, the local ones, the display
// list, and the page's small choices (add or replace, the name to upload, the text colour). Holds no
// device: SRDisplayManager fills and writes through it. GUI thread.
class ScreenPageState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        ScreenPictureModel *devicePictureModel READ devicePictureModel NOTIFY devicePictureModelChanged)
    Q_PROPERTY(PicModel *picModel READ picModel WRITE setPicModel NOTIFY picModelChanged)
    Q_PROPERTY(CustomDisplayTextModel *customDisplayTextModel READ customDisplayTextModel NOTIFY
                   customDisplayTextModelChanged)
    Q_PROPERTY(QString latestColor READ latestColor WRITE setLatestColor NOTIFY latestColorChanged)
    Q_PROPERTY(QVariantList wallpapers READ wallpapers WRITE setWallpapers NOTIFY wallpapersChanged)
    Q_PROPERTY(bool addMode READ addMode WRITE setAddMode NOTIFY addModeChanged)
    Q_PROPERTY(int replaceId READ replaceId WRITE setReplaceId NOTIFY replaceIdChanged)
    Q_PROPERTY(QString picUploadName READ picUploadName WRITE setPicUploadName NOTIFY picUploadNameChanged)
public:
    explicit ScreenPageState(QObject *parent = nullptr);

    ScreenPictureModel *devicePictureModel() const { return m_devicePictureModel; }
    PicModel *picModel() const { return m_picModel; }
    void setPicModel(PicModel *value);
    CustomDisplayTextModel *customDisplayTextModel() const { return m_customDisplayTextModel; }
    QString latestColor() const { return m_latestColor; }
    Q_INVOKABLE void setLatestColor(const QString &value);
    QVariantList wallpapers() const { return m_wallpapers; }
    void setWallpapers(const QVariantList &value);
    bool addMode() const { return m_addMode; }
    Q_INVOKABLE void setAddMode(bool value);
    int replaceId() const { return m_replaceId; }
    void setReplaceId(int value);
    QString picUploadName() const { return m_picUploadName; }
    Q_INVOKABLE void setPicUploadName(const QString &value);

signals:
    void devicePictureModelChanged();
    void picModelChanged();
    void customDisplayTextModelChanged();
    void latestColorChanged();
    void wallpapersChanged();
    void addModeChanged();
    void replaceIdChanged();
    void picUploadNameChanged();

protected:
    // The slot of the picture the carousel shows; 0 (the home page) when none.
    int currentPictureId() const;
    // The display-list row of that slot or name; -1 when none.
    int displayRowOfId(int id) const;
    int displayRowOfName(const QString &name) const;
    // The smallest user slot no stored picture holds; -1 when all are taken.
    int smallestFreeId() const;

    ScreenPictureModel *m_devicePictureModel;
    CustomDisplayTextModel *m_customDisplayTextModel;
    PicModel *m_picModel;

private:
    QString m_latestColor;
    QVariantList m_wallpapers;
    int m_replaceId = -1;
    bool m_addMode = false;
    QString m_picUploadName;
};
