#pragma once
#include "device/keyboarddatahandler.h"
#include "macro/macroinfomodel.h"
#include "macro/macromodel.h"
#include "macro/macrorecorder.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>

class BaseDevice;
class Clock;
class ConfigConverters;
class GlobalInputHook;
class Pause;
class PromptManager;

// The macros of the open keyboard or mouse: the list stored on the device, the editor of one macro,
// binding to keys, and one JSON file per macro out and in. Recording from the desktop's keyboard is
// a part of its own.
// The keyboard and mouse remap managers each own one. GUI thread only.
class MacroManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MacroModel *macroModel READ macroModel NOTIFY macroModelChanged)
    Q_PROPERTY(MacroInfoModel *macroInfoModel READ macroInfoModel NOTIFY macroInfoModelChanged)
    Q_PROPERTY(MacroRecorder *recorder READ recorder CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool recordEnabled READ recordEnabled WRITE setRecordEnabled NOTIFY recordEnabledChanged)
    Q_PROPERTY(bool readyToExport READ readyToExport WRITE setReadyToExport NOTIFY readyToExportChanged)

public:
    // The file dialogs; a null member asks QFileDialog.
    struct Platform {
        std::function<QString(const QString &title, const QString &startDir)> existingDirectory;
        std::function<QString(const QString &title, const QString &startDir, const QString &filter)>
            openFileName;

        QString askDirectory(const QString &title) const;
        QString askOpenFile(const QString &title, const QString &filter) const;
    };

    // The keys or buttons that play a macro, given by the remap manager that owns this one: their
    // names as the page shows them, and giving them back their own functions (false when one of
    // them kept the macro).
    struct Bindings {
        std::function<QStringList(int id)> usersOf;
        std::function<bool(int id)> release;
    };

    // The device takes a macro slot change only after this pause.
    static constexpr int kSlotPauseMs = 50;

    // converters: where the macros are recorded in the stored profile; may be null. clock: what the
    // delays between recorded keys and the pauses before slot changes are measured on.
    MacroManager(BaseDevice *device, PromptManager *promptManager, ConfigConverters *converters, Clock &clock,
                 QObject *parent = nullptr);
    ~MacroManager() override;

    void setPlatform(const Platform &platform) { m_platform = platform; }
    void setBindings(const Bindings &bindings) { m_bindings = bindings; }
    // Where keyboard keys are recorded from; none (the default) records mouse rows only.
    void setInputHook(std::shared_ptr<GlobalInputHook> hook);

    MacroModel *macroModel() const { return m_macroModel; }
    MacroInfoModel *macroInfoModel() const;
    MacroRecorder *recorder() const { return m_recorder; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    bool recordEnabled() const { return m_recordEnabled; }
    void setRecordEnabled(bool enabled);
    bool readyToExport() const { return m_readyToExport; }
    void setReadyToExport(bool ready);

    Q_INVOKABLE void getMacroAtIndex(int index);
    // Starts adding a macro in the first free slot: false (with the reason shown) when none can be
    // added. It is written after the slot pause; macroCreated tells where it landed.
    Q_INVOKABLE bool createMacro();
    Q_INVOKABLE void resetRecordedContentPanel();
    Q_INVOKABLE bool saveMacroAtIndex(int index);
    Q_INVOKABLE void setMacroName(int index, const QString &name);
    // The keys or buttons that play the macro of row index, for the question before deleting it.
    Q_INVOKABLE QStringList macroUsers(int index) const;
    // Gives the keys and buttons bound to the macro of row index their own functions back, then,
    // after the slot pause, frees its slot; macroRemoved follows.
    Q_INVOKABLE void deleteMacroInfoAtIndex(int index);
    Q_INVOKABLE void exportMacro();
    Q_INVOKABLE void importMacro(int index);

    void setMacroInfoList(const QVariantList &list);
    QVariantMap getMacroRemapInfo(int index);
    QVariantMap getEditedMacroRemapInfo(int index) const;
    KeyCodeInfo findKeyCodeInfo(int code, int type, int mCode) const;

    // The events of a device macro ("InfoList") as editor rows, keys named from the table.
    QVector<MacroEvent> decodeMacroList(const QVariantList &infoList) const;

public slots:
    void onMacroAtIndex(QVariantMap retMap);
    void onGetMacros(QVariantMap retMap);

signals:
    void macroModelChanged();
    void macroInfoModelChanged();
    void currentIndexChanged();
    void recordEnabledChanged();
    void readyToExportChanged();
    void emitGetMacroAtIndex(int id);
    void emitGetMacros(QVariantList ids);
    void macroNameChanged(int id, QString name);
    void macroChanged(int index, int id);
    // A macro that createMacro started is on the device, at row index of the list.
    void macroCreated(int index);
    // The macro that was at row index is gone from the device and from the list.
    void macroRemoved(int index);

private:
    void toast(const QString &state, const QString &text) const;
    BaseDevice *device() const;
    void storeMacro(const QVariantMap &record) const;
    void writeExportFile(const QVariantMap &deviceMacro, const QString &name);
    void writeNewMacro(int maxCount);
    void removeMacro(int id);

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    ConfigConverters *m_converters = nullptr;
    QPointer<MacroInfoModel> m_macroInfoModel;
    QPointer<MacroModel> m_macroModel;
    QVector<KeyCodeInfo> m_keyCodeTable;
    Platform m_platform;
    Bindings m_bindings;

    MacroRecorder *m_recorder = nullptr;
    // A slot write or delete waits for its pause: no second one starts meanwhile.
    Pause *m_slotPause;

    int m_currentIndex = 0;
    bool m_recordEnabled = false;
    // The folder chosen for an export and the names of the macros asked for it.
    struct {
        QString folder;
        QStringList names;
    } m_export;
    bool m_readyToExport = false;
};
