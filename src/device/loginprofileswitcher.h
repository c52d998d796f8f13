#pragma once

#include <QObject>
#include <QPointer>

class AccountLogin;
class BaseDevice;
class Clock;
class ConfigEngine;
class DeviceHandler;
class DeviceModel;
class LoginState;

// The device side of a login: switches login-bound devices to the user's profiles at login and
// back at logout, keeps the logged-in user's profile ids on login-bound chips, and signs the
// stored account in once after start. GUI thread only.
class LoginProfileSwitcher : public QObject
{
    Q_OBJECT
public:
    // settings: the stored login (not owned, may be null); login: who is signed in (may be null);
    // account: the sign-in and its notices (may be null: no automatic login); devices: the
    // attached devices; model: the home list whose profile names initCurConfig() refreshes.
    LoginProfileSwitcher(ConfigEngine *settings, const LoginState *login, AccountLogin *account,
                         DeviceHandler &devices, DeviceModel &model, Clock &clock, QObject *parent = nullptr);

    // Arms the automatic login, one second on.
    void start();

    // Login-bound chips keep the logged-in user's profiles five ids further on; a moment after the
    // call, once the device has settled.
    void applyLoginProfileOffset(BaseDevice *device);
    // Refreshes the profile name shown in every row.
    void initCurConfig();

public slots:
    void onLogStateChanged(int permission, bool in);

signals:
    // A login-bound device switched its profile for this login or logout.
    void logStateChanged(int permission, bool in);

private:
    void automaticLogin();
    void shiftToLoginProfiles(BaseDevice *device);
    bool signedInWithProfiles() const;

    QPointer<ConfigEngine> m_settings;
    const LoginState *m_login;
    QPointer<AccountLogin> m_account;
    DeviceHandler &m_devices;
    DeviceModel &m_model;
    Clock &m_clock;
};
