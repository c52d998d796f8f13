/*
 * Puts the fakes a travel page looks up by name on the test engine's root context.
 * qmlEngineAvailable comes first: it sets up the shell, creates the fakes and keeps the context
 * that publish uses afterwards. Publishing false swaps the managers for null without destroying
 * the fakes, so publishing true brings the same objects back with what they recorded.
 */
#include "travelsetup.h"

#include "queuedwork.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace
{
QObject *makeFake(QQmlEngine *engine, const char *file)
{
    QQmlComponent component(
        engine,
        QUrl::fromLocalFile(QDir(QStringLiteral(QUICK_TEST_SOURCE_DIR)).filePath(QString::fromLatin1(file))));
    QObject *object = component.create(engine->rootContext());
    if (!object)
        qFatal("%s: %s", file, qPrintable(component.errorString()));
    // The engine owns the fake from here on, so the QPointer members turn null when it goes.
    object->setParent(engine);
    return object;
}
} // namespace

void TravelSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    m_shell.qmlEngineAvailable(engine);
    m_context = engine->rootContext();
    m_travel = makeFake(engine, "FakeTravelManager.qml");
    m_service = makeFake(engine, "FakeServiceManager.qml");
    m_session = makeFake(engine, "FakeSession.qml");
    m_context->setContextProperty(QStringLiteral("travelSetup"), this);
    m_context->setContextProperty(QStringLiteral("fakeTravel"), m_travel.data());
    m_context->setContextProperty(QStringLiteral("fakeService"), m_service.data());
    publish(true);
}

void TravelSetup::publish(bool present)
{
    // Before an engine arrives there is no context to publish on.
    if (!m_context)
        return;
    m_context->setContextProperty(QStringLiteral("kb_travelDistance_manager"),
                                  present ? m_travel.data() : nullptr);
    m_context->setContextProperty(QStringLiteral("kb_service_manager"), present ? m_service.data() : nullptr);
    m_context->setContextProperty(QStringLiteral("device_manager_HL"), present ? m_session.data() : nullptr);
}

void TravelSetup::deliverQueued()
{
    orvane::test::deliverQueued();
}
