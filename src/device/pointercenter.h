#pragma once
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ConfigManager;
class AccountLogin;
class PromptManager;
class ReadDataHandler;

// The process-wide registry of shared objects that code reaches without being handed a pointer.
// It does not own the login and prompt managers: the main window does. It owns the configuration
// converter of the open device and wires it to the task engine.
class PointerCenter : public QObject
{
    Q_OBJECT
public:
    // Makes the converter of one device family with (device name, chip type, parent).
    using ConfigManagerFactory = std::function<ConfigManager *(const QString &, int, QObject *)>;

    static PointerCenter *instance();

    void setLoginManager(AccountLogin *loginManager) { m_loginManager = loginManager; }
    AccountLogin *loginManager() const { return m_loginManager; }

    void setPromptManager(PromptManager *promptManager) { m_promptManager = promptManager; }
    PromptManager *promptManager() const { return m_promptManager; }

    // The converter kind of a device type; an empty factory removes it. Types without one get no
    // converter.
    void registerConfigManager(int deviceType, ConfigManagerFactory factory);

    // Replaces the current converter by a new one for that device (none for a type without a
    // converter kind) and connects it to the task engine. The old one is deleted once control
    // returns to the event loop, so a converter may call this from its own code.
    void createConfigManager(int deviceType, const QString &deviceName, int chipType,
                             ReadDataHandler *readDataHandler);
    // The current converter; null when none.
    ConfigManager *configManager() const;

private:
    PointerCenter() = default;
    void releaseConfigManager();

    AccountLogin *m_loginManager = nullptr;
    PromptManager *m_promptManager = nullptr;
    QHash<int, ConfigManagerFactory> m_configFactories;
    QPointer<ConfigManager> m_configManager;
    QList<QMetaObject::Connection> m_configConnections;
};
