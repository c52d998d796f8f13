/*
 * Declares the station layer of the simulated device, on top of the headset calls. The settings
 * and transfer methods hand call() their name, their arguments, the BaseDevice result and a lambda
 * over VirtualDeviceState, so a setter and a later read meet in a named state entry. The
 * BaseDevice version is evaluated as an argument, so it runs before the lambda can. The two start
 * methods go on after call() and begin a transfer when the reply's code is 1.
 */
#pragma once

#include "platform/tolvodevice/virtualheadsetcalls.h"

// Station and receiver calls of the simulated library: lighting, screen, cross-screen, settings.
class VirtualStationCalls : public VirtualHeadsetCalls
{
    Q_OBJECT
public:
    QVariantMap getScreenInfo() override;
    QVariantMap getMousePid() override;
    bool initScreen() override;
    QVariantMap getDgCurLightModel() override;
    QVariantMap getDgLightSwitch() override;
    QVariantMap getDgLightMode() override;
    QVariantMap getDgLightModelInfo(int id) override;
    QVariantMap getDgChargeLightModelInfo(int id) override;
    QVariantMap getSingleDgLightModelInfo(int id) override;
    QVariantMap getImageName() override;
    QVariantMap getPlayOrderList() override;
    QVariantMap getScreenTimeList() override;
    QVariantMap getScreenBackGround() override;
    QVector<quint32> getDeviceRFBuffer(int count) override;
    QVector<qint32> getDeviceArray() override;
    int getCurrentDeviceId() override;
    quint32 getDeviceRF() override;

    // Cross-screen writes (virtualcrossscreen.cpp).
    bool setDeviceArray(const QVector<qint32> &order) override;
    bool setCurrentDeviceId(int id) override;
    QVariantMap getDgFWVersion() override;
    QVariantMap getStationVersion() override;
    QVariantMap getLightMcuVersion() override;
    QVariantMap getScreenState() override;
    QVariantMap getRestoreState() override;
    bool hasScreen() override;
    int getScreenLight() override;

    // Station settings (virtualstationsettings.cpp).
    bool setScreenLight(int value) override;
    // Masks with 0xFF, so 300 is stored as 44, and -1 as 255, which getFrequencyBand also answers
    // when no band is stored.
    bool setFrequencyBand(int band) override;
    int getFrequencyBand() override;
    // Replaces the whole state map, so an entry the scenario does not define disappears instead of
    // keeping its last value.
    bool resetStation() override;

    // Screen and master-controller transfers (virtualstationfirmware.cpp).
    bool prepareMasterUpdate(int flag) override;
    // An empty folder answers code 0 before a script is taken, so the next attempt still gets that
    // script.
    QVariantMap startScreenUpdate(const QString &path, const QVariantMap &options) override;
    QVariantMap startMasterUpdate(const QString &path, const QVariantMap &options) override;
    QVariantList getPairInfo() override;

    // Station lighting and screen writes (virtualstation.cpp).
    bool setDgStripModel(int modelId) override;
    bool setDgNameplateModel(int modelId) override;
    bool setDgStripModelInfo(const QVariantMap &info) override;
    bool setDgNameplateModelInfo(const QVariantMap &info) override;
    bool setDgSingleLightModelInfo(const QVariantMap &info) override;
    bool setDgCurLightModel(const QVariantMap &info) override;
    bool setDgLightMode(const QVariantMap &mode) override;
    bool setDgLightSwitch(const QVariantMap &state) override;
    bool setPlayOrderList(const QVariantList &order, int shownCount) override;
    bool setScreenTime(int id, int seconds) override;
    bool setScreenDeviceParam(int wallpaper) override;
    bool setImageName(int id, const QString &name) override;
    bool deleteImage(int id) override;
    bool preparePicture() override;
    bool sendPicture(const QString &filePath, int id) override;

protected:
    using VirtualHeadsetCalls::VirtualHeadsetCalls;
};
