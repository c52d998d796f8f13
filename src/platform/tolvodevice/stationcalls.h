#pragma once

#include "platform/tolvodevice/headsetcalls.h"

#include <QVector>

// Station and receiver calls: lighting, screen and pictures, cross-screen order, settings, versions
// and transfers of the station's parts, pairing slots. Unsupported here, as in DeviceConnection.
class StationCalls : public HeadsetCalls
{
    Q_OBJECT
public:
    // {"code", "DataMap": {"isScreen": whether the station has a screen}}
    virtual QVariantMap getScreenInfo();

    // The wireless device a receiver or station carries: {"code": "1" (text) when valid,
    // "DataMap": {"mousePid"}}.
    virtual QVariantMap getMousePid();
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

    // Cross-screen: the receiver's RF buffer (fewer than 8 values: not read), the order of the
    // devices, the device connected now and the receiver's RF address (0: not available).
    virtual QVector<quint32> getDeviceRFBuffer(int count);
    virtual QVector<qint32> getDeviceArray();
    virtual int getCurrentDeviceId();
    virtual quint32 getDeviceRF();

    // The new left-to-right order, and the switch of the mouse to the receiver in that slot.
    virtual bool setDeviceArray(const QVector<qint32> &order);
    virtual bool setCurrentDeviceId(int id);

    // Versions of the station's parts, answered as getFwVersion.
    virtual QVariantMap getDgFWVersion();
    virtual QVariantMap getStationVersion();
    virtual QVariantMap getLightMcuVersion();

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

    // Transfers of a station's screen and of a master controller, answered and reported like
    // startFirmwareUpdate; prepareMasterUpdate readies the controller for its part.
    virtual bool prepareMasterUpdate(int flag);
    virtual QVariantMap startScreenUpdate(const QString &path, const QVariantMap &options);
    virtual QVariantMap startMasterUpdate(const QString &path, const QVariantMap &options);

    // The receiver's device-id slots, one entry each; a true entry marks a slot already paired.
    virtual QVariantList getPairInfo();

protected:
    using HeadsetCalls::HeadsetCalls;
};
