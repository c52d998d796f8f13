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

    // converters: where the macros are recorded in the stored profile; may be null. clock: what the
    // delays between recorded keys are measured on.
    MacroManager(BaseDevice *device, PromptManager *promptManager, ConfigConverters *converters, Clock &clock,
                 QObject *parent = nullptr);
    ~MacroManager() override;

    void setPlatform(const Platform &platform) { m_platform = platform; }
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
    Q_INVOKABLE bool createMacro();
    Q_INVOKABLE void resetRecordedContentPanel();
    Q_INVOKABLE bool saveMacroAtIndex(int index);
    Q_INVOKABLE void setMacroName(int index, const QString &name);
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

private:
    void toast(const QString &state, const QString &text) const;
    BaseDevice *device() const;
    void storeMacro(const QVariantMap &record) const;
    void writeExportFile(const QVariantMap &deviceMacro, const QString &name);

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    ConfigConverters *m_converters = nullptr;
    QPointer<MacroInfoModel> m_macroInfoModel;
    QPointer<MacroModel> m_macroModel;
    QVector<KeyCodeInfo> m_keyCodeTable;
    Platform m_platform;

    MacroRecorder *m_recorder = nullptr;

    int m_currentIndex = 0;
    bool m_recordEnabled = false;
    // The folder chosen for an export and the names of the macros asked for it.
    struct {
        QString folder;
        QStringList names;
    } m_export;
    bool m_readyToExport = false;
};
