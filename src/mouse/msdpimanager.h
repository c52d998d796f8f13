#pragma once
#include "device/keyboarddatahandler.h"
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

// The DPI levels of the open mouse: limits and slider values, the level list, the current level
// and the buttons that carry DPI functions. Device writes are direct calls on the GUI thread;
// the level list, the current level and the button functions come back from the task engine.
class MSDpiManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gridViewIndex READ gridViewIndex WRITE setGridViewIndex NOTIFY gridViewIndexChanged FINAL)
    Q_PROPERTY(DpiModel *dpiModel READ dpiModel NOTIFY dpiModelChanged FINAL)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged FINAL)
    Q_PROPERTY(KeyModel *keyModel READ keyModel NOTIFY keyModelChanged FINAL)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged FINAL)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue NOTIFY minValueChanged FINAL)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged FINAL)
    Q_PROPERTY(QVector<int> optionalValueList READ optionalValueList WRITE setOptionalValueList NOTIFY
                   optionalValueListChanged FINAL)
    Q_PROPERTY(int maxIndex READ maxIndex WRITE setMaxIndex NOTIFY maxIndexChanged FINAL)
    Q_PROPERTY(int midIndex READ midIndex WRITE setMidIndex NOTIFY midIndexChanged FINAL)
    Q_PROPERTY(QVector<int> scaleIndexList READ scaleIndexList WRITE setScaleIndexList NOTIFY
                   scaleIndexListChanged FINAL)
    Q_PROPERTY(bool supDPIXY READ supDPIXY WRITE setSupDPIXY NOTIFY supDPIXYChanged FINAL)
    Q_PROPERTY(int curValue READ curValue WRITE setCurValue NOTIFY curValueChanged FINAL)
    Q_PROPERTY(int curYValue READ curYValue WRITE setCurYValue NOTIFY curYValueChanged FINAL)
    Q_PROPERTY(bool curDpiXYOpen READ curDpiXYOpen WRITE setCurDpiXYOpen NOTIFY curDpiXYOpenChanged FINAL)
    Q_PROPERTY(int maximumNum READ maximumNum WRITE setMaximumNum NOTIFY maximumNumChanged FINAL)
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
    int type() const { return m_type; }
    void setType(int type);
    int minValue() const { return m_minValue; }
    void setMinValue(int value);
    int maxValue() const { return m_maxValue; }
    void setMaxValue(int value);
    QVector<int> optionalValueList() const { return m_optionalValueList; }
    void setOptionalValueList(const QVector<int> &list);
    int maxIndex() const { return m_maxIndex; }
    void setMaxIndex(int index);
    int midIndex() const { return m_midIndex; }
    void setMidIndex(int index);
    QVector<int> scaleIndexList() const { return m_scaleIndexList; }
    void setScaleIndexList(const QVector<int> &list);
    bool supDPIXY() const { return m_supDPIXY; }
    void setSupDPIXY(bool value);
    int curValue() const { return m_curValue; }
    void setCurValue(int value);
    int curYValue() const { return m_curYValue; }
    void setCurYValue(int value);
    bool curDpiXYOpen() const { return m_curDpiXYOpen; }
    void setCurDpiXYOpen(bool value);
    int maximumNum() const { return m_maximumNum; }
    void setMaximumNum(int value);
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

    // The value list a limits reply gives: every value a level may take, the positions of the
    // scale marks and the position drawn at the slider's centre. Empty when the reply cannot give
    // one (a step that is missing or not positive, an unknown "Type").
    struct ValueList {
        QVector<int> values;
        QVector<int> scale;
        int middle = 0;
    };
    static ValueList buildValueList(const QVariantMap &limits);
    // The entry of the ascending list nearest to value, the lower one on a tie.
    static int snapToList(const QVector<int> &list, int value);
    static int stepUp(const QVector<int> &list, int value);
    static int stepDown(const QVector<int> &list, int value);

signals:
    void gridViewIndexChanged();
    void dpiModelChanged();
    void deviceNameChanged();
    void keyModelChanged();
    void typeChanged();
    void minValueChanged();
    void maxValueChanged();
    void optionalValueListChanged();
    void maxIndexChanged();
    void midIndexChanged();
    void scaleIndexListChanged();
    void supDPIXYChanged();
    void curValueChanged();
    void curYValueChanged();
    void curDpiXYOpenChanged();
    void maximumNumChanged();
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
    void record(const QString &key, const QVariantMap &value) const;
    void prompt(const QString &state, const QString &text) const;

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_promptManager;
    ConfigConverters *m_converters = nullptr;
    QHash<QString, KeyCodeInfo> m_keyCodeTable;
    QVector<KeyCodeInfo> m_keyCodeList;
    int m_gridViewIndex = 0;
    QPointer<DpiModel> m_dpiModel;
    int m_maximumNum = 0;
    int m_type = 0;
    int m_minValue = 0;
    int m_maxValue = 0;
    QVector<int> m_optionalValueList;
    int m_midIndex = 0;
    int m_maxIndex = 0;
    QVector<int> m_scaleIndexList;
    int m_curValue = 0;
    int m_curYValue = 0;
    bool m_curDpiXYOpen = false;
    bool m_supDPIXY = false;
    QString m_deviceName;
    QString m_connectType;
    KeyModel *m_keyModel = nullptr;
    bool m_isFirmUpgrade = false;
};
