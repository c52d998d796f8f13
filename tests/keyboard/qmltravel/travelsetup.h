#pragma once
#include "qmltestsetup.h"

#include <QObject>
#include <QPointer>

class QQmlContext;

// The shell's fakes plus recording fakes of kb_travelDistance_manager, kb_service_manager and
// device_manager_HL; travelSetup.publish(false) makes the three null, as before a keyboard opens.
class TravelSetup : public QObject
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
    QPointer<QObject> m_travel;
    QPointer<QObject> m_service;
    QPointer<QObject> m_session;
};
