#pragma once
#include "device/keyboarddatahandler.h"
#include "mouse/charmodel.h"
#include "mouse/mscombination.h"
#include "mouse/mspalettemodel.h"
#include "mouse/msremapbuttons.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <memory>

class BaseDevice;
class Clock;
class ConfigConverters;
class MacroManager;
class MsRemapWriter;
class PromptManager;
class QmlPublisher;
class QQuickView;
class ReadDataHandler;

// What the mouse remap page's loadInfo learnt of the open mouse.
struct MsRemapFacts {
    QString connectType;
    int chipType = 0;
    int codeLimit = 3;
    int modifierLimit = 3;
    bool keyInfoLoaded = false;
};
// The remap page's tabs and the "Common" tab's palette categories.
struct MsRemapTabs {
    QStringList names;
    QStringList categories;
    QString current;
};

// The remap page of the open mouse as models and commands: its buttons with their current
// functions (keyModel), the function palette of the shown tab (paletteModel, charModel for the AI
// shortcuts), the key combination's slots, and the commands that assign, restore and combine. The
// page makes every control and keeps its own view state (drags, hover); functions come to the
// commands as maps of code, type, stype, alias and img. Device writes are direct calls on the GUI
// thread; the buttons' assignments come back from the task engine.
class MSRemapManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList submoduleNames READ submoduleNames NOTIFY submoduleNamesChanged FINAL)
    Q_PROPERTY(
        QString submoduleName READ submoduleName WRITE setSubmoduleName NOTIFY submoduleNameChanged FINAL)
    Q_PROPERTY(int submoduleID READ submoduleID NOTIFY submoduleNameChanged FINAL)
    Q_PROPERTY(QStringList commonModuleNames READ commonModuleNames NOTIFY submoduleNamesChanged FINAL)
    Q_PROPERTY(MsRemapButtons *keyModel READ keyModel CONSTANT FINAL)
    Q_PROPERTY(MsPaletteModel *paletteModel READ paletteModel CONSTANT FINAL)
    Q_PROPERTY(CharModel *charModel READ charModel CONSTANT FINAL)
    Q_PROPERTY(QString deviceName READ deviceName CONSTANT FINAL)
    // The names of the model's capability flags (DeviceCapabilities::ofModel); the chip's are the session's.
    Q_PROPERTY(QStringList capabilities READ capabilities CONSTANT FINAL)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged FINAL)
    Q_PROPERTY(int combCurrentIndex READ combCurrentIndex WRITE setCombCurrentIndex NOTIFY
                   combCurrentIndexChanged FINAL)
    Q_PROPERTY(QStringList combinationTexts READ combinationTexts NOTIFY combinationChanged FINAL)
    Q_PROPERTY(bool applyBtnEnabled READ applyBtnEnabled NOTIFY combinationChanged FINAL)

public:
    // publisher: where the macro manager is shown as "ms_macro_manager"; converters: where the
    // assignments are recorded in the stored profile. Either may be null. view: gives the window's
    // scale. clock: the macro recording's.
    MSRemapManager(QQuickView *view, QmlPublisher *publisher, BaseDevice *device,
                   PromptManager *promptManager, ConfigConverters *converters,
                   ReadDataHandler *readDataHandler, QString deviceName, Clock &clock,
                   QObject *parent = nullptr);
    ~MSRemapManager() override;

    // The mouse's macros (ms_macro_manager); null once gone.
    MacroManager *macroManager() const;

    QStringList submoduleNames() const { return m_tabs.names; }
    QString submoduleName() const { return m_tabs.current; }
    void setSubmoduleName(const QString &name);
    int submoduleID() const;
    QStringList commonModuleNames() const { return m_tabs.categories; }
    MsRemapButtons *keyModel() const { return m_buttons; }
    MsPaletteModel *paletteModel() const { return m_palette; }
    CharModel *charModel() const { return m_charModel; }
    QString deviceName() const { return m_deviceName; }
    QStringList capabilities() const;
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    int combCurrentIndex() const { return m_combCurrentIndex; }
    void setCombCurrentIndex(int index);
    QStringList combinationTexts() const { return m_combination.texts(); }
    bool applyBtnEnabled() const { return m_combination.applicable(); }

    Q_INVOKABLE void loadInfo();
    // Shows palette tab index (0..2; 3, the AI shortcuts, empties the palette).
    Q_INVOKABLE void showPalette(int index);
    // A click on a palette function: assigned to the selected button on "Common", put into the
    // selected combination slot on "Combination".
    Q_INVOKABLE void onCharControlClicked(const QVariantMap &function);
    Q_INVOKABLE void onKeyDropped(int row, const QVariantMap &function);
    // "Bind" on the macro at index: bound to the selected button.
    Q_INVOKABLE void onMacroControlClicked(int macroIndex);
    Q_INVOKABLE void onKeyCombiationControlDropped(int slot, const QVariantMap &function);
    Q_INVOKABLE void onKeyCombiationControlRemove(int slot);
    Q_INVOKABLE void onApplyBtnClicked(int currentIndex);
    Q_INVOKABLE void restoreKey(int row);

    // The side-bar entries of the AI assistant, in the folder it keeps beside ours.
    static QString sideBarFilePath();

signals:
    void sig_getKeyInfoList(QVariantList list, int layerID);
    void sig_getMacroInfoList();
    void combCharAdded(QString text, int sIndex);
    void submoduleNamesChanged();
    void submoduleNameChanged();
    void currentIndexChanged();
    void combCurrentIndexChanged();
    void combinationChanged();

public slots:
    void slot_KeyInfoListChanged(QVariantMap map);
    void slot_macroInfoListChanged(QVariantMap map);
    void onScaleFactorChanged(float scaleFactor);
    void onMacroNameChanged(int id, QString name);

private:
    void loadAiControls();
    void requestKeyInfo();
    bool assign(int row, int keyType, const QVariantMap &picked);
    // What "restore" gives the button of row.
    QVariantMap defaultFunction(int row) const;
    // The buttons bound to macro id, as the mouse tells them (as shown when it cannot).
    QVector<int> rowsPlaying(int macroId) const;
    QStringList macroUsers(int macroId) const;
    bool releaseMacro(int macroId);

    QmlPublisher *m_publisher;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_promptManager;
    QPointer<MacroManager> m_macroManager;
    QHash<QString, KeyCodeInfo> m_keyCodeTable;
    QVector<KeyCodeInfo> m_keyCodeList;
    QString m_deviceName;
    MsRemapFacts m_facts;
    MsRemapTabs m_tabs;
    MsRemapButtons *m_buttons;
    MsPaletteModel *m_palette;
    CharModel *m_charModel;
    std::unique_ptr<MsRemapWriter> m_writer;
    MsCombination m_combination;
    int m_currentIndex = 0;
    int m_combCurrentIndex = 0;
};
