#pragma once
#include "device/keyboarddatahandler.h"
#include "keyboard/kbpalettemodel.h"
#include "keyboard/kbremapcaps.h"
#include "keyboard/kbremappairsstate.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

class BaseDevice;
class Clock;
class ConfigConverters;
class KBServiceManager;
class MacroManager;
class PromptManager;
class QmlPublisher;
class QQuickView;
class ReadDataHandler;

// The keyboard remap page (kb_remap_manager): sub-module tabs and key layers, the key the next
// write goes to, the character palette and the character "in hand", the key assignment write and
// the read-back that redraws the caps. Writes go straight to the device; reads through the task
// engine. GUI thread only.
class KBRemapManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList submoduleNameList READ submoduleNameList WRITE setSubmoduleNameList NOTIFY
                   submoduleNameListChanged)
    Q_PROPERTY(int charactersPanelIndex READ charactersPanelIndex WRITE setCharactersPanelIndex NOTIFY
                   charactersPanelIndexChanged)
    Q_PROPERTY(int layerID READ layerID WRITE setLayerID NOTIFY layerIDChanged)
    Q_PROPERTY(QString moduleName READ moduleName WRITE setModuleName NOTIFY moduleNameChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QStringList titles READ titles NOTIFY titlesChanged)
    Q_PROPERTY(int mtInterval READ mtInterval WRITE setMtInterval NOTIFY mtIntervalChanged)
    Q_PROPERTY(int tglInterval READ tglInterval WRITE setTglInterval NOTIFY tglIntervalChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool displayed READ displayed WRITE setDisplayed NOTIFY displayedChanged)
    Q_PROPERTY(QString displayText READ displayText WRITE setDisplayText NOTIFY displayTextChanged)
    Q_PROPERTY(QString displayImage READ displayImage WRITE setDisplayImage NOTIFY displayImageChanged)
    Q_PROPERTY(int x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(
        bool clickBtnSelected READ clickBtnSelected WRITE setClickBtnSelected NOTIFY clickBtnSelectedChanged)
    Q_PROPERTY(bool longPressBtnSelected READ longPressBtnSelected WRITE setLongPressBtnSelected NOTIFY
                   longPressBtnSelectedChanged)
    Q_PROPERTY(bool roundBtn1Activated READ roundBtn1Activated WRITE setRoundBtn1Activated NOTIFY
                   roundBtn1ActivatedChanged)
    Q_PROPERTY(bool roundBtn2Activated READ roundBtn2Activated WRITE setRoundBtn2Activated NOTIFY
                   roundBtn2ActivatedChanged)
    Q_PROPERTY(bool roundBtn3Activated READ roundBtn3Activated WRITE setRoundBtn3Activated NOTIFY
                   roundBtn3ActivatedChanged)
    Q_PROPERTY(bool roundBtn4Activated READ roundBtn4Activated WRITE setRoundBtn4Activated NOTIFY
                   roundBtn4ActivatedChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int cursorX READ cursorX WRITE setCursorX NOTIFY cursorXChanged)
    Q_PROPERTY(int cursorY READ cursorY WRITE setCursorY NOTIFY cursorYChanged)
    Q_PROPERTY(bool cursorVisible READ cursorVisible WRITE setCursorVisible NOTIFY cursorVisibleChanged)
    Q_PROPERTY(
        int releasePosition1 READ releasePosition1 WRITE setReleasePosition1 NOTIFY releasePosition1Changed)
    Q_PROPERTY(
        int releasePosition2 READ releasePosition2 WRITE setReleasePosition2 NOTIFY releasePosition2Changed)
    Q_PROPERTY(
        int releasePosition3 READ releasePosition3 WRITE setReleasePosition3 NOTIFY releasePosition3Changed)
    Q_PROPERTY(
        int releasePosition4 READ releasePosition4 WRITE setReleasePosition4 NOTIFY releasePosition4Changed)
    Q_PROPERTY(QStringList profileNameList READ profileNameList WRITE setProfileNameList NOTIFY
                   profileNameListChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(bool dragActive READ dragActive WRITE setDragActive NOTIFY dragActiveChanged)
    Q_PROPERTY(int x1 READ x1 WRITE setX1 NOTIFY x1Changed)
    Q_PROPERTY(int y1 READ y1 WRITE setY1 NOTIFY y1Changed)
    Q_PROPERTY(int x2 READ x2 WRITE setX2 NOTIFY x2Changed)
    Q_PROPERTY(int y2 READ y2 WRITE setY2 NOTIFY y2Changed)
    Q_PROPERTY(QVariantList rollerList READ rollerList NOTIFY rollerListChanged)
    Q_PROPERTY(QVariantList clickedList READ clickedList NOTIFY clickedListChanged)
    Q_PROPERTY(QString leftRollerText READ leftRollerText NOTIFY leftRollerTextChanged)
    Q_PROPERTY(QString rightRollerText READ rightRollerText NOTIFY rightRollerTextChanged)
    Q_PROPERTY(QString forwordRollerText READ forwordRollerText NOTIFY forwordRollerTextChanged)
    Q_PROPERTY(QString backRollerText READ backRollerText NOTIFY backRollerTextChanged)
    Q_PROPERTY(QString clickRollerText READ clickRollerText NOTIFY clickRollerTextChanged)
    Q_PROPERTY(double lRx READ lRx WRITE setLRx NOTIFY lRxChanged)
    Q_PROPERTY(double lRy READ lRy WRITE setLRy NOTIFY lRyChanged)
    Q_PROPERTY(double fBx READ fBx WRITE setFBx NOTIFY fBxChanged)
    Q_PROPERTY(double fBy READ fBy WRITE setFBy NOTIFY fByChanged)
    Q_PROPERTY(bool isSupportClickKnob READ isSupportClickKnob WRITE setIsSupportClickKnob NOTIFY
                   isSupportClickKnobChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(int systemMode READ systemMode WRITE setSystemMode NOTIFY systemModeChanged)
    Q_PROPERTY(KBPaletteModel *palette READ palette CONSTANT)
    Q_PROPERTY(KBRemapPairsState *pairs READ pairs CONSTANT)

public:
    // publisher: where the macro manager is shown as "kb_macro_manager"; converters: where the
    // assignments are recorded in the stored profile. Either may be null. clock: the macro
    // recording's.
    KBRemapManager(QQuickView *view, QmlPublisher *publisher, KBServiceManager *service, BaseDevice *device,
                   PromptManager *prompt, ConfigConverters *converters, ReadDataHandler *tasks,
                   const QString &deviceName, Clock &clock, QObject *parent = nullptr);
    ~KBRemapManager() override;

    QStringList submoduleNameList() const { return m_submoduleNameList; }
    void setSubmoduleNameList(const QStringList &value);
    int charactersPanelIndex() const { return m_charactersPanelIndex; }
    Q_INVOKABLE void setCharactersPanelIndex(int value);
    int layerID() const { return m_layerID; }
    Q_INVOKABLE void setLayerID(int value);
    QString moduleName() const { return m_moduleName; }
    Q_INVOKABLE void setModuleName(const QString &value);
    int type() const { return m_type; }
    void setType(int value);
    QStringList titles() const { return m_titles; }
    int mtInterval() const { return m_mtInterval; }
    void setMtInterval(int value);
    int tglInterval() const { return m_tglInterval; }
    void setTglInterval(int value);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool value);
    bool displayed() const { return m_displayed; }
    void setDisplayed(bool value);
    QString displayText() const { return m_displayText; }
    void setDisplayText(const QString &value);
    QString displayImage() const { return m_displayImage; }
    void setDisplayImage(const QString &value);
    int x() const { return m_x; }
    void setX(int value);
    int y() const { return m_y; }
    void setY(int value);
    bool clickBtnSelected() const { return m_clickBtnSelected; }
    void setClickBtnSelected(bool value);
    bool longPressBtnSelected() const { return m_longPressBtnSelected; }
    void setLongPressBtnSelected(bool value);
    bool roundBtn1Activated() const { return m_roundBtn1Activated; }
    void setRoundBtn1Activated(bool value);
    bool roundBtn2Activated() const { return m_roundBtn2Activated; }
    void setRoundBtn2Activated(bool value);
    bool roundBtn3Activated() const { return m_roundBtn3Activated; }
    void setRoundBtn3Activated(bool value);
    bool roundBtn4Activated() const { return m_roundBtn4Activated; }
    void setRoundBtn4Activated(bool value);
    int count() const { return m_count; }
    void setCount(int value);
    int cursorX() const { return m_cursorX; }
    void setCursorX(int value);
    int cursorY() const { return m_cursorY; }
    void setCursorY(int value);
    bool cursorVisible() const { return m_cursorVisible; }
    void setCursorVisible(bool value);
    int releasePosition1() const { return m_releasePosition1; }
    void setReleasePosition1(int value);
    int releasePosition2() const { return m_releasePosition2; }
    void setReleasePosition2(int value);
    int releasePosition3() const { return m_releasePosition3; }
    void setReleasePosition3(int value);
    int releasePosition4() const { return m_releasePosition4; }
    void setReleasePosition4(int value);
    QStringList profileNameList() const { return m_profileNameList; }
    void setProfileNameList(const QStringList &value);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &value);
    bool dragActive() const { return m_dragActive; }
    void setDragActive(bool value);
    int x1() const { return m_x1; }
    void setX1(int value);
    int y1() const { return m_y1; }
    void setY1(int value);
    int x2() const { return m_x2; }
    void setX2(int value);
    int y2() const { return m_y2; }
    void setY2(int value);
    QVariantList rollerList() const { return m_rollerList; }
    QVariantList clickedList() const { return m_clickedList; }
    QString leftRollerText() const { return m_leftRollerText; }
    QString rightRollerText() const { return m_rightRollerText; }
    QString forwordRollerText() const { return m_forwordRollerText; }
    QString backRollerText() const { return m_backRollerText; }
    QString clickRollerText() const { return m_clickRollerText; }
    double lRx() const { return m_lRx; }
    void setLRx(double value);
    double lRy() const { return m_lRy; }
    void setLRy(double value);
    double fBx() const { return m_fBx; }
    void setFBx(double value);
    double fBy() const { return m_fBy; }
    void setFBy(double value);
    bool isSupportClickKnob() const { return m_isSupportClickKnob; }
    void setIsSupportClickKnob(bool value);
    int chipType() const { return m_chipType; }
    void setChipType(int value);
    int systemMode() const { return m_systemMode; }
    void setSystemMode(int value);

    QQuickItem *currentKeyItem() const { return m_currentKeyItem; }
    void setCurrentKeyItem(QQuickItem *item) { m_currentKeyItem = item; }
    QQuickItem *hoveredKeyItem() const { return m_hoveredKeyItem; }
    QMap<int, QVariantMap> pendingKeyInfos() const { return m_pendingKeyInfos; }
    void setPendingKeyInfo(int type, const QVariantMap &info) { m_pendingKeyInfos.insert(type, info); }
    QVariantMap heldCharacter() const { return m_heldCharacter; }
    // The palette shown; the page makes its controls.
    KBPaletteModel *palette() const { return m_palette; }
    // The RS and SOCD editors.
    KBRemapPairsState *pairs() const { return m_pairs; }
    int moduleId() const { return m_moduleId; }
    // The keyboard's macros (kb_macro_manager); null once gone.
    MacroManager *macroManager() const;

    Q_INVOKABLE void loadInfo(int pageIndex, bool isCalledFromClass = false);
    Q_INVOKABLE void setKeyboardTopItem(int pageIndex, QQuickItem *parent);
    Q_INVOKABLE void resetSubmodules();
    Q_INVOKABLE QString translate(const QString &str) const;
    Q_INVOKABLE void dragDuplicateRect();
    Q_INVOKABLE bool setKeyInfo();
    Q_INVOKABLE void dragMacroControl(QQuickItem *item);
    Q_INVOKABLE bool restoreKeyInfo();
    void pickProfileControl(QObject *control);

    // DKS editor (kbremapeditors.cpp).
    Q_INVOKABLE void removeCharacter(QQuickItem *item, int index);
    Q_INVOKABLE void dragSlider(QQuickItem *item, int releasePosition);
    bool placeDksCharacter(QQuickItem *roundButton);
    void clearDksEditor();
    void loadDksEditor(const QVariantMap &keyInfo);
    // MT and TGL editors.
    void resetMtEditor();
    void resetTglEditor();
    void loadMtEditor(const QVariantMap &keyInfo);
    void loadTglEditor(const QVariantMap &keyInfo);

    // RS and SOCD pairs (kbremappairs.cpp).
    void readTravelLimits();
    bool restoreKeyByName(const QString &name);

    // Knobs and on-device profiles (kbremapknobs.cpp).
    QVariantList loadRollerKeys(const QString &which);
    QVariantList rollerKeyAt(int index, int rollerType) const;
    Q_INVOKABLE bool setRollerKeyInfo(int index, int rollerType);
    Q_INVOKABLE void retranslateProfileNames();
    Q_INVOKABLE void onProfileControlClicked(QQuickItem *item);
    Q_INVOKABLE void onMacroControlClicked(QQuickItem *item);

public slots:
    void onDeviceKeyClicked(QQuickItem *item);
    void onDeviceKeyHovered(QQuickItem *item);
    void onEmitCustomChange(QVariantMap customData);
    // A click on the palette's character at index.
    void onCharacterControlClicked(int index);
    void onKeyInfoList(QVariantMap retMap);
    void onMacroInfoList(QVariantMap retMap);
    void onRoundBtnClicked(QQuickItem *item);
    void onMtControlClicked();
    void onTglControlClicked();
    void onKeyRollerInfoList(QVariantMap retMap);
    void onConfigInfoList(QVariantMap retMap);
    void onMacroNameChanged(int id, QString name);
    void onMacroChanged(int index, int id);

signals:
    void submoduleNameListChanged();
    void charactersPanelIndexChanged();
    void layerIDChanged();
    void moduleNameChanged();
    void typeChanged();
    void titlesChanged();
    void mtIntervalChanged();
    void tglIntervalChanged();
    void enabledChanged();
    void displayedChanged();
    void displayTextChanged();
    void displayImageChanged();
    void xChanged();
    void yChanged();
    void clickBtnSelectedChanged();
    void longPressBtnSelectedChanged();
    void roundBtn1ActivatedChanged();
    void roundBtn2ActivatedChanged();
    void roundBtn3ActivatedChanged();
    void roundBtn4ActivatedChanged();
    void countChanged();
    void cursorXChanged();
    void cursorYChanged();
    void cursorVisibleChanged();
    void releasePosition1Changed();
    void releasePosition2Changed();
    void releasePosition3Changed();
    void releasePosition4Changed();
    void profileNameListChanged();
    void deviceNameChanged();
    void dragActiveChanged();
    void x1Changed();
    void y1Changed();
    void x2Changed();
    void y2Changed();
    void rollerListChanged();
    void clickedListChanged();
    void leftRollerTextChanged();
    void rightRollerTextChanged();
    void forwordRollerTextChanged();
    void backRollerTextChanged();
    void clickRollerTextChanged();
    void lRxChanged();
    void lRyChanged();
    void fBxChanged();
    void fByChanged();
    void isSupportClickKnobChanged();
    void chipTypeChanged();
    void systemModeChanged();
    void characterControlClicked(QString str);
    void emitGetKeyInfoList(QVariantList list, int layerID);
    void emitGetKeyRollerInfoList();
    void emitGetMacroInfoList();
    void emitGetConfigInfoList();
    void resetSlider(int position, int releasePosition, QString text1, QString text2, QString text3,
                     QString text4);
    void moduleIDChanged();
    void rsKeyAdded(QString);
    void socdKeyAdded(QString);
    void clickPosition(int x, int y);
    void mtFuncChanged();
    void ratioChanged();

private:
    BaseDevice *device() const;
    QList<QQuickItem *> liveKeyItems() const;
    void toast(const QString &state, const QString &text) const;
    void readDeviceProfile(const QString &deviceName);
    QStringList tabsFor(int layerID) const;
    void requestKeyInfoList();
    void changeLayer(int layer, bool read);
    void setModuleId(int id);
    void onClearSelectedKey();
    bool refusesRemap(QQuickItem *item);
    void writeHeldCharacter(QQuickItem *item);
    KeyCodeInfo keyCode(int code, int type) const { return m_caps.keyCode(code, type); }
    KeyboardLayoutInfo paletteLayout() const;
    void pickUpCharacter(int index);
    void assignCharacter(int index);
    void setCursorPosition();
    bool anyKnob() const;
    QString codeName(int code, int type) const;
    void setRollerText(int rollerType, const QString &text);
    QQuickItem *keyByAlias(const QString &alias) const;
    bool writePair(int type, bool firstPair);
    void setRoundButtonActivated(int position, bool on);
    int releasePositionOf(int position) const;
    void setReleasePositionOf(int position, int value, bool notify);

    QPointer<QQuickView> m_view;
    QmlPublisher *m_publisher;
    QPointer<KBServiceManager> m_service;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    ConfigConverters *m_converters;
    QPointer<ReadDataHandler> m_tasks;
    QPointer<MacroManager> m_macroManager;
    KBRemapCaps m_caps;
    KBPaletteModel *m_palette;
    KBRemapPairsState *m_pairs;
    QPointer<QQuickItem> m_currentKeyItem;
    QPointer<QQuickItem> m_hoveredKeyItem;
    int m_moduleId = 0;
    QMap<int, QVariantMap> m_pendingKeyInfos;
    QVariantMap m_heldCharacter;
    int m_deviceType = 0;
    QString m_connectType;
    QVariantMap m_remapConfigReply;
    QVariantList m_rollerEntries;
    QVariantList m_clickedEntries;
    QList<QPair<QString, QString>> m_rollerCodes;
    QList<QPair<QString, QString>> m_clickedCodes;
    bool m_useEditedMacro = false;
    bool m_isSupportLeftKnob = false;
    bool m_isSupportRightKnob = false;
    bool m_isSupportForwordKnob = false;
    bool m_isSupportBackKnob = false;
    QStringList m_submoduleNameList;
    int m_charactersPanelIndex = -1;
    int m_layerID = 0;
    QString m_moduleName = QStringLiteral("Common");
    int m_type = 0;
    QStringList m_titles = {QStringLiteral("Basic"), QStringLiteral("Extended")};
    int m_mtInterval = 1000;
    int m_tglInterval = 1000;
    bool m_enabled = false;
    bool m_displayed = false;
    QString m_displayText;
    QString m_displayImage;
    int m_x = 0;
    int m_y = 0;
    bool m_clickBtnSelected = false;
    bool m_longPressBtnSelected = false;
    bool m_roundBtn1Activated = false;
    bool m_roundBtn2Activated = false;
    bool m_roundBtn3Activated = false;
    bool m_roundBtn4Activated = false;
    int m_count = 0;
    int m_cursorX = 0;
    int m_cursorY = 0;
    bool m_cursorVisible = false;
    int m_releasePosition1 = 1;
    int m_releasePosition2 = 2;
    int m_releasePosition3 = 3;
    int m_releasePosition4 = 4;
    QStringList m_profileNameList;
    QString m_deviceName;
    bool m_dragActive = false;
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    QVariantList m_rollerList;
    QVariantList m_clickedList;
    QString m_leftRollerText;
    QString m_rightRollerText;
    QString m_forwordRollerText;
    QString m_backRollerText;
    QString m_clickRollerText;
    double m_lRx = 0;
    double m_lRy = 0;
    double m_fBx = 0;
    double m_fBy = 0;
    bool m_isSupportClickKnob = false;
    int m_chipType = 0;
    int m_systemMode = 0;
};
