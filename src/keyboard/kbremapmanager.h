#pragma once
#include "device/keyboarddatahandler.h"
#include "keyboard/kbpalettemodel.h"
#include "keyboard/kbremapbindings.h"
#include "keyboard/kbremapcaps.h"
#include "keyboard/kbremapdksstate.h"
#include "keyboard/kbremapeditors.h"
#include "keyboard/kbremapheldstate.h"
#include "keyboard/kbremapkeyboardstate.h"
#include "keyboard/kbremapkeywriter.h"
#include "keyboard/kbremapknobsstate.h"
#include "keyboard/kbremaplinks.h"
#include "keyboard/kbremappairsstate.h"
#include "keyboard/kbremaptabsstate.h"
#include "keyboard/kbremaptapholdstate.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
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

// The keyboard remap page (kb_remap_manager): sub-module tabs and key layers, the character palette
// and the character "in hand", the key clicks and the read-back that redraws the caps. The key write,
// the DKS/MT/TGL editors and the macro and profile bindings are objects of their own. Writes go
// straight to the device; reads through the task engine. GUI thread only.
class KBRemapManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KBRemapTabsState *tabs READ tabs CONSTANT)
    Q_PROPERTY(KBRemapKeyboardState *keyboard READ keyboard CONSTANT)
    Q_PROPERTY(KBPaletteModel *palette READ palette CONSTANT)
    Q_PROPERTY(KBRemapPairsState *pairs READ pairs CONSTANT)
    Q_PROPERTY(KBRemapKnobsState *knobs READ knobs CONSTANT)
    Q_PROPERTY(KBRemapDksState *dks READ dks CONSTANT)
    Q_PROPERTY(KBRemapTapHoldState *tapHold READ tapHold CONSTANT)
    Q_PROPERTY(KBRemapHeldState *held READ held CONSTANT)
    Q_PROPERTY(KBRemapKeyWriter *writer READ writer CONSTANT)
    Q_PROPERTY(KBRemapEditors *editors READ editors CONSTANT)
    Q_PROPERTY(KBRemapBindings *bindings READ bindings CONSTANT)

public:
    // publisher: where the macro manager is shown as "kb_macro_manager"; converters: where the
    // assignments are recorded in the stored profile. Either may be null. clock: the macro
    // recording's.
    KBRemapManager(QQuickView *view, QmlPublisher *publisher, KBServiceManager *service, BaseDevice *device,
                   PromptManager *prompt, ConfigConverters *converters, ReadDataHandler *tasks,
                   const QString &deviceName, Clock &clock, QObject *parent = nullptr);
    ~KBRemapManager() override;

    // The sub-module tabs, the key layer and the palette tab; the page's choices arrive through it.
    KBRemapTabsState *tabs() const { return m_page.tabs; }
    // What the keyboard told about itself, and its profiles' names.
    KBRemapKeyboardState *keyboard() const { return m_page.kb; }
    // The palette shown; the page makes its controls.
    KBPaletteModel *palette() const { return m_page.palette; }
    // The RS and SOCD editors.
    KBRemapPairsState *pairs() const { return m_page.pairs; }
    // The knob panels.
    KBRemapKnobsState *knobs() const { return m_page.knobs; }
    // The DKS editor's points and characters.
    KBRemapDksState *dks() const { return m_page.dks; }
    // The MT and TGL editors' times and MT's drop target.
    KBRemapTapHoldState *tapHold() const { return m_page.tapHold; }
    // The character in hand as the page draws it.
    KBRemapHeldState *held() const { return m_page.held; }
    // The key the next write goes to, what it would put there, and the write.
    KBRemapKeyWriter *writer() const { return m_page.writer; }
    // What the DKS, MT and TGL editors do with the character in hand.
    KBRemapEditors *editors() const { return m_page.editors; }
    // Macros and on-device profiles on keys.
    KBRemapBindings *bindings() const { return m_page.bindings; }
    int moduleId() const { return m_moduleId; }
    // The keyboard's macros (kb_macro_manager); null once gone.
    MacroManager *macroManager() const;

    Q_INVOKABLE void loadInfo(int pageIndex, bool isCalledFromClass = false);
    // The page shows the keyboard's caps: its pane takes the clicks, the caps start plain.
    Q_INVOKABLE void setKeyboardTopItem(int pageIndex);
    Q_INVOKABLE void resetSubmodules();
    Q_INVOKABLE QString translate(const QString &str) const;
    Q_INVOKABLE void dragDuplicateRect();
    void readTravelLimits();
    // Knobs (kbremapknobs.cpp).
    Q_INVOKABLE bool setRollerKeyInfo(int index, int rollerType);

public slots:
    void onDeviceKeyClicked(int cap);
    void onEmitCustomChange(QVariantMap customData);
    // A click on the palette's character at index.
    void onCharacterControlClicked(int index);
    void onKeyInfoList(QVariantMap retMap);
    void onKeyRollerInfoList(QVariantMap retMap);

signals:
    void emitGetKeyInfoList(QVariantList list, int layerID);
    void emitGetKeyRollerInfoList();

private:
    void requestKeyInfoList();
    void changeLayer(int layer, bool read);
    void setModuleName(const QString &value);
    void setModuleId(int id);
    void setCharactersPanelIndex(int value);
    bool refusesRemap(int cap);
    void pickUpCharacter(int index);
    void assignCharacter(int index);

    // The page's state and commands; children of the manager.
    struct Page {
        KBPaletteModel *palette = nullptr;
        KBRemapTabsState *tabs = nullptr;
        KBRemapHeldState *held = nullptr;
        KBRemapPairsState *pairs = nullptr;
        KBRemapKnobsState *knobs = nullptr;
        KBRemapDksState *dks = nullptr;
        KBRemapTapHoldState *tapHold = nullptr;
        KBRemapKeyboardState *kb = nullptr;
        KBRemapKeyWriter *writer = nullptr;
        KBRemapEditors *editors = nullptr;
        KBRemapBindings *bindings = nullptr;
    };
    KBRemapLinks m_links;
    KBRemapCaps m_caps;
    Page m_page;
    // The editor the shown tab stands for (0: plain characters).
    int m_moduleId = 0;
};
