#pragma once
#include "device/keyboarddatahandler.h"
#include "mouse/dpiaxes.h"
#include "mouse/dpilimits.h"
#include "mouse/dpimodel.h"
#include "mouse/keymodel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QVector>

class BaseDevice;
class ConfigConverters;
class PromptManager;

// The DPI levels of the open mouse: the level list (dpiModel), the current level and the buttons
// that carry DPI functions; what the device allows is in limits, the current level's values in
// axes. Device writes are direct calls on the GUI thread; the level list, the current level and
// the button functions come back from the task engine.
class MSDpiManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gridViewIndex READ gridViewIndex WRITE setGridViewIndex NOTIFY gridViewIndexChanged FINAL)
    Q_PROPERTY(DpiModel *dpiModel READ dpiModel CONSTANT FINAL)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged FINAL)
    Q_PROPERTY(KeyModel *keyModel READ keyModel CONSTANT FINAL)
    Q_PROPERTY(DpiLimits *limits READ limits CONSTANT FINAL)
    Q_PROPERTY(DpiAxes *axes READ axes CONSTANT FINAL)
    Q_PROPERTY(bool isFirmUpgrade READ isFirmUpgrade WRITE setIsFirmUpgrade NOTIFY isFirmUpgradeChanged FINAL)

public:
    // converters: where the levels are recorded in the stored profile; may be null.
    MSDpiManager(BaseDevice *device, PromptManager *promptManager, ConfigConverters *converters,
                 QString deviceName, QString connectType, QObject *parent = nullptr);
    ~MSDpiManager() override;

    int gridViewIndex() const { return m_gridViewIndex; }
    void setGridViewIndex(int index);
    DpiModel *dpiModel() const { return m_dpiModel; }
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &name);
    KeyModel *keyModel() const { return m_keyModel; }
    DpiLimits *limits() const { return m_limits; }
    DpiAxes *axes() const { return m_axes; }
    bool isFirmUpgrade() const { return m_isFirmUpgrade; }
    void setIsFirmUpgrade(bool value);

    Q_INVOKABLE void loadInfo();
    Q_INVOKABLE bool setCurrentDpiLevel(int index);
    Q_INVOKABLE bool deleteDpiInfo(int index);
    Q_INVOKABLE bool addDpiInfo();
    Q_INVOKABLE bool changeDpiXYOpen(int index);
    Q_INVOKABLE bool reduceDpiValue(int type);
    Q_INVOKABLE bool addDpiValue(int type);
    Q_INVOKABLE bool inputDpiValue(int type, int value);

signals:
    void gridViewIndexChanged();
    void deviceNameChanged();
    void isFirmUpgradeChanged();

    void sigGetDPIInfoChanged();
    void sigGetDPICurLevelInfo();
    void sigGetDPIKeyInfoList(QVariantList list, int layerID);
    void sig_getKeyInfoList(QVariantList list, int layerID);

public slots:
    void slot_curDPIInfoListChanged(QVariantMap map);
    void slot_DPICurLevelInfoChanged(QVariantMap map);
    void slot_DPIKeyInfoListChanged(QVariantMap map);
    void slot_KeyInfoListChanged(QVariantMap map);
    void slot_CustomChange(QVariantMap customData);

private:
    void updateCurrentValues(int level);
    void loadKeyLayout();
    void applyKeyFunctions(const QVariantMap &map, int onlyType);
    bool isLevel(int level) const;
    QVariantMap levelMap(const QVector<DpiInfo> &levels, int currentLevel) const;
    bool writeDpiValue(int level, int x, int y);
    // Sends the whole level list; false when the mouse refused it.
    bool writeLevels(const QVariantMap &map);
    // Writes value to the current level's axes: 0 both, 1 X, 2 Y.
    bool writeAxis(int type, int value);
    void record(const QString &key, const QVariantMap &value) const;
    void prompt(const QString &state, const QString &text) const;

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_promptManager;
    ConfigConverters *m_converters = nullptr;
    QHash<QString, KeyCodeInfo> m_keyCodeTable;
    QVector<KeyCodeInfo> m_keyCodeList;
    int m_gridViewIndex = 0;
    DpiModel *m_dpiModel = nullptr;
    DpiLimits *m_limits = nullptr;
    DpiAxes *m_axes = nullptr;
    QString m_deviceName;
    QString m_connectType;
    KeyModel *m_keyModel = nullptr;
    bool m_isFirmUpgrade = false;
};
