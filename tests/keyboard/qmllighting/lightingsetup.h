#pragma once
#include "qmltestsetup.h"

#include <QObject>
#include <QPointer>

class QQmlContext;

// The shell's fakes plus recording fakes of kb_lighting_manager, kb_service_manager,
// kb_travelDistance_manager and device_manager_HL; lightingSetup.publish(false) makes them null,
// as before a keyboard opens.
class LightingSetup : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void publish(bool present);
    // Handles what the page has queued (deferred calls, posted events) before its warnings are read.
    Q_INVOKABLE void deliverQueued();

public slots:
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    QmlTestSetup m_shell;
    QPointer<QQmlContext> m_context;
    QPointer<QObject> m_lighting;
    QPointer<QObject> m_service;
    QPointer<QObject> m_travel;
    QPointer<QObject> m_session;
};
