#pragma once

class ConfigConverters;
class ConfigEngine;
class AccountLogin;
class LanguageManager;
class LoginState;
class PromptManager;
class QmlPublisher;
class QQuickView;
class SessionManagerTable;

// What the device side is handed by the composition root: the window and the shared objects its
// list, its session and the family managers work with. A test fills in what it needs; the rest
// stays null and is done without.
struct DeviceServices {
    // The main window: the pages' scale and module name, the engine their items are made in.
    QQuickView *view = nullptr;
    // Where the managers are shown to the main scene.
    QmlPublisher *publisher = nullptr;
    PromptManager *prompt = nullptr;
    LanguageManager *language = nullptr;
    // The user settings store.
    ConfigEngine *settings = nullptr;
    // Who is signed in; the login manager writes it.
    const LoginState *login = nullptr;
    // The sign-in at start and the login notices.
    AccountLogin *account = nullptr;
    // The configuration converter of the open device; the session makes it.
    ConfigConverters *converters = nullptr;
    // The per-type managers a session makes.
    const SessionManagerTable *sessions = nullptr;
};
