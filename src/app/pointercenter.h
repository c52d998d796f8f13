#pragma once
#include <QObject>

class LoginManager;
class PromptManager;

// The process-wide registry of shared objects that code reaches without being handed a pointer.
// It does not own the login and prompt managers: the main window does.
class PointerCenter : public QObject
{
    Q_OBJECT
public:
    static PointerCenter *instance();

    void setLoginManager(LoginManager *loginManager) { m_loginManager = loginManager; }
    LoginManager *loginManager() const { return m_loginManager; }

    void setPromptManager(PromptManager *promptManager) { m_promptManager = promptManager; }
    PromptManager *promptManager() const { return m_promptManager; }

private:
    PointerCenter() = default;

    LoginManager *m_loginManager = nullptr;
    PromptManager *m_promptManager = nullptr;
};
