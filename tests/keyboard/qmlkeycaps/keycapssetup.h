#pragma once
#include "qmltestsetup.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class RemapSession;

// The shell's fakes plus the built-in keyboard whose device holds the given assignments:
// keycapsSetup.open({"<KeyID>": {"KeyType", "KeyInfo"}}) opens it with them on layer 0 and
// publishes kb_remap_manager and kb_service_manager on the test's own engine.
class KeycapsSetup : public QObject
{
    Q_OBJECT
public:
    KeycapsSetup();
    ~KeycapsSetup() override;
    Q_INVOKABLE bool open(const QVariantMap &assigned);
    Q_INVOKABLE void close();
    // How many calls of op the simulated library saw.
    Q_INVOKABLE int journalCount(const QString &op) const;
    // True once the session's reads are done and their replies handled.
    Q_INVOKABLE bool drainTasks();

public slots:
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    QmlTestSetup m_shell;
    QPointer<QQmlEngine> m_engine;
    std::unique_ptr<RemapSession> m_session;
};
