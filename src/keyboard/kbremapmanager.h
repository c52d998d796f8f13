#pragma once
#include "device/keyboarddatahandler.h"
#include "keyboard/kbpalettemodel.h"
#include "keyboard/kbremapcaps.h"
#include "keyboard/kbremapdksstate.h"
#include "keyboard/kbremapheldstate.h"
#include "keyboard/kbremapkeyboardstate.h"
#include "keyboard/kbremapknobsstate.h"
#include "keyboard/kbremappairsstate.h"
#include "keyboard/kbremaptabsstate.h"
#include "keyboard/kbremaptapholdstate.h"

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
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(KBRemapTabsState *tabs READ tabs CONSTANT)
    Q_PROPERTY(KBRemapKeyboardState *keyboard READ keyboard CONSTANT)
    Q_PROPERTY(KBPaletteModel *palette READ palette CONSTANT)
    Q_PROPERTY(KBRemapPairsState *pairs READ pairs CONSTANT)
    Q_PROPERTY(KBRemapKnobsState *knobs READ knobs CONSTANT)
    Q_PROPERTY(KBRemapDksState *dks READ dks CONSTANT)
    Q_PROPERTY(KBRemapTapHoldState *tapHold READ tapHold CONSTANT)
    Q_PROPERTY(KBRemapHeldState *held READ held CONSTANT)

public:
    // publisher: where the macro manager is shown as "kb_macro_manager"; converters: where the
    // assignments are recorded in the stored profile. Either may be null. clock: the macro
    // recording's.
    KBRemapManager(QQuickView *view, QmlPublisher *publisher, KBServiceManager *service, BaseDevice *device,
                   PromptManager *prompt, ConfigConverters *converters, ReadDataHandler *tasks,
                   const QString &deviceName, Clock &clock, QObject *parent = nullptr);
    ~KBRemapManager() override;

    int type() const { return m_edit.type; }
    void setType(int value);
    // The sub-module tabs, the key layer and the palette tab; the page's choices arrive through it.
    KBRemapTabsState *tabs() const { return m_tabs; }
    // What the keyboard told about itself, and its profiles' names.
    KBRemapKeyboardState *keyboard() const { return m_kb; }

    // The cap (row of the keyboard's caps) the next write goes to; -1: none.
    int currentKey() const { return m_edit.currentKey; }
    void setCurrentKey(int cap) { m_edit.currentKey = cap; }
    // The cap under the pointer; -1: none.
    int hoveredKey() const { return m_edit.hoveredKey; }
    QMap<int, QVariantMap> pendingKeyInfos() const { return m_edit.pendingKeyInfos; }
    void setPendingKeyInfo(int type, const QVariantMap &info) { m_edit.pendingKeyInfos.insert(type, info); }
    QVariantMap heldCharacter() const { return m_edit.heldCharacter; }
    // The palette shown; the page makes its controls.
    KBPaletteModel *palette() const { return m_palette; }
    // The RS and SOCD editors.
    KBRemapPairsState *pairs() const { return m_pairs; }
    // The knob panels.
    KBRemapKnobsState *knobs() const { return m_knobs; }
    // The DKS editor's points and characters.
    KBRemapDksState *dks() const { return m_dks; }
    // The MT and TGL editors' times and MT's drop target.
    KBRemapTapHoldState *tapHold() const { return m_tapHold; }
    // The character in hand as the page draws it.
    KBRemapHeldState *held() const { return m_held; }
    int moduleId() const { return m_moduleId; }
    // The keyboard's macros (kb_macro_manager); null once gone.
    MacroManager *macroManager() const;

    Q_INVOKABLE void loadInfo(int pageIndex, bool isCalledFromClass = false);
    // The page shows the keyboard's caps: its pane takes the clicks, the caps start plain.
    Q_INVOKABLE void setKeyboardTopItem(int pageIndex);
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
    Q_INVOKABLE bool setRollerKeyInfo(int index, int rollerType);
    Q_INVOKABLE void retranslateProfileNames();
    Q_INVOKABLE void onProfileControlClicked(QQuickItem *item);
    Q_INVOKABLE void onMacroControlClicked(QQuickItem *item);

public slots:
    void onDeviceKeyClicked(int cap);
    void onDeviceKeyHovered(int cap);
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
    void typeChanged();
    void characterControlClicked(QString str);
    void emitGetKeyInfoList(QVariantList list, int layerID);
    void emitGetKeyRollerInfoList();
    void emitGetMacroInfoList();
    void emitGetConfigInfoList();
    void resetSlider(int position, int releasePosition, QString text1, QString text2, QString text3,
                     QString text4);

private:
    BaseDevice *device() const;
    int keyCount() const;
    // A value of the cap's row: invalid for a cap outside the caps.
    QVariant capValue(int cap, const char *name) const;
    void setCapValue(int cap, const char *name, const QVariant &value);
    bool isKey(int cap) const { return cap >= 0 && cap < keyCount(); }
    void toast(const QString &state, const QString &text) const;
    QStringList tabsFor(int layerID) const;
    void requestKeyInfoList();
    void changeLayer(int layer, bool read);
    void setModuleName(const QString &value);
    void setModuleId(int id);
    void setCharactersPanelIndex(int value);
    void onClearSelectedKey();
    bool refusesRemap(int cap);
    void writeHeldCharacter(int cap);
    KeyCodeInfo keyCode(int code, int type) const { return m_caps.keyCode(code, type); }
    KeyboardLayoutInfo paletteLayout() const;
    void pickUpCharacter(int index);
    void assignCharacter(int index);
    void setCursorPosition();
    QString codeName(int code, int type) const;
    int keyByAlias(const QString &alias) const;
    bool writePair(int type, bool firstPair);

    // The collaborators the constructor is handed; the macro manager is this page's own.
    struct Links {
        QPointer<QQuickView> view;
        QmlPublisher *publisher = nullptr;
        QPointer<KBServiceManager> service;
        QPointer<BaseDevice> device;
        QPointer<PromptManager> prompt;
        ConfigConverters *converters = nullptr;
        QPointer<ReadDataHandler> tasks;
        QPointer<MacroManager> macroManager;
    };
    // The key being remapped and what the next write puts on it.
    struct Editing {
        int currentKey = -1;
        int hoveredKey = -1;
        QMap<int, QVariantMap> pendingKeyInfos;
        QVariantMap heldCharacter;
        int type = 0;
        bool useEditedMacro = false;
    };
    Links m_links;
    KBRemapCaps m_caps;
    KBPaletteModel *m_palette;
    KBRemapPairsState *m_pairs;
    KBRemapKnobsState *m_knobs;
    KBRemapDksState *m_dks;
    KBRemapTapHoldState *m_tapHold;
    KBRemapHeldState *m_held;
    Editing m_edit;
    KBRemapKeyboardState *m_kb;
    KBRemapTabsState *m_tabs;
    // The editor the shown tab stands for (0: plain characters).
    int m_moduleId = 0;
};
