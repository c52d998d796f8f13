#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

// Station lighting, screen and settings: one family of BaseDevice's operations. Each answers failure here,
// as BaseDevice says; a back end overrides those its devices support.
class DeviceStationCalls
{
public:
    virtual ~DeviceStationCalls();

    // {"code", "DataMap": {"isScreen": whether the station has a screen}}
    virtual QVariantMap getScreenInfo();
    virtual bool initScreen();

    // Station lighting and screen.
    virtual QVariantMap getDgCurLightModel();
    virtual QVariantMap getDgLightSwitch();
    virtual QVariantMap getDgLightMode();
    virtual QVariantMap getDgLightModelInfo(int id);
    virtual QVariantMap getDgChargeLightModelInfo(int id);
    virtual QVariantMap getSingleDgLightModelInfo(int id);
    virtual QVariantMap getImageName();
    virtual QVariantMap getPlayOrderList();
    virtual QVariantMap getScreenTimeList();
    virtual QVariantMap getScreenBackGround();
    // Station lighting writes: the light strip's and the nameplate light's effect and its
    // parameters {"ID", "Brightness", "Speed", "R", "G", "B"}, one end LED of a gradient effect
    // {"ID", "LED_NUM", "R", "G", "B", "Brightness"}, a headset light {"ModelID", "Speed", "R", "G",
    // "B"}, the charging-status mode {"Mode"} and the light switch {"ONOFF"}.
    virtual bool setDgStripModel(int modelId);
    virtual bool setDgNameplateModel(int modelId);
    virtual bool setDgStripModelInfo(const QVariantMap &info);
    virtual bool setDgNameplateModelInfo(const QVariantMap &info);
    virtual bool setDgSingleLightModelInfo(const QVariantMap &info);
    virtual bool setDgCurLightModel(const QVariantMap &info);
    virtual bool setDgLightMode(const QVariantMap &mode);
    virtual bool setDgLightSwitch(const QVariantMap &state);
    // Station screen writes. order: [{"ImgID"}] for every slot 0-7, the shown ones first.
    virtual bool setPlayOrderList(const QVariantList &order, int shownCount);
    virtual bool setScreenTime(int id, int seconds);
    virtual bool setScreenDeviceParam(int wallpaper);
    virtual bool setImageName(int id, const QString &name);
    virtual bool deleteImage(int id);
    virtual bool preparePicture();
    // Starts sending the picture file to slot id; updatePictureCompleted() follows when it is
    // stored. False when the file cannot be used.
    virtual bool sendPicture(const QString &filePath, int id);
    // {"code", "DataMap": {"Version"}}; fails while the screen runs its restore firmware.
    virtual QVariantMap getScreenState();
    // {"code", "DataMap": {"isRestore"}}
    virtual QVariantMap getRestoreState();
    virtual bool hasScreen();
    virtual int getScreenLight();
    // Station settings: screen brightness 0-100, the radio band (0-7; 255 when the station does
    // not know it) and the factory reset.
    virtual bool setScreenLight(int value);
    virtual bool setFrequencyBand(int band);
    virtual int getFrequencyBand();
    virtual bool resetStation();
};
