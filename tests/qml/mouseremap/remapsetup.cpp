/*
 * Lets a QML test drive a remap manager against a simulated mouse. RemapFactory::open cuts a
 * scenario down to one device, starts the simulation from it and ties the manager's key list
 * request to that device; close undoes this, and RemapSetup offers the factory to QML.
 */
#include "remapsetup.h"

#include "core/clock.h"
#include "core/promptmanager.h"
#include "mouse/msremapmanager.h"
#include "virtualdevicetesting.h"

#include <QDir>
#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

using namespace orvane::test;

RemapFactory::~RemapFactory()
{
    close();
}

QObject *RemapFactory::open(const QString &scenario, const QString &id)
{
    close();
    QJsonObject document;
    if (scenario.isEmpty()) {
        QFile f(builtInScenarioPath());
        if (f.open(QIODevice::ReadOnly))
            document = QJsonDocument::fromJson(f.readAll()).object();
    } else {
        document = readScenario(scenario);
    }
    // Only entries with the asked id are kept; without a match, open returns null before anything
    // is started.
    QJsonArray kept;
    QString name;
    for (const QJsonValue &v : document.value("devices").toArray()) {
        if (v.toObject().value("id").toString() == id) {
            kept.append(v);
            name = v.toObject().value("list").toObject().value("name").toString();
        }
    }
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scenario.json"));
    if (kept.isEmpty() || !writeScenario(path, QJsonObject{{"devices", kept}}) || !startVirtualDevices(path))
        return nullptr;
    m_device = openScenarioDevice(id);
    if (!m_device)
        return nullptr;
    m_id = id;
    if (!m_prompt)
        m_prompt = new PromptManager(this);
    auto *manager = new MSRemapManager(nullptr, nullptr, m_device.data(), m_prompt, nullptr, nullptr, name,
                                       Clock::system(), this);
    BaseDevice *device = m_device.data();
    connect(manager, &MSRemapManager::sig_getKeyInfoList, manager,
            [manager, device](QVariantList keys, int layer) {
                const QVariantMap reply = device->getKeyInfoList(keys, layer);
                // Queued, so the reply arrives after the request's emitter has returned. With
                // manager as context, a reply still waiting when it is deleted is dropped.
                QMetaObject::invokeMethod(
                    manager, [manager, reply] { manager->slot_KeyInfoListChanged(reply); },
                    Qt::QueuedConnection);
            });
    m_manager = manager;
    // close() deletes the manager, so the QML garbage collector must not.
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    return manager;
}

void RemapFactory::close()
{
    // The manager goes first, as it and its connection hold a plain pointer to the device. A
    // repeated close finds both pointers null and does nothing. m_id stays, so journalCount still
    // answers for the last device opened.
    delete m_manager.data();
    m_device.reset();
}

int RemapFactory::journalCount(const QString &op) const
{
    return orvane::test::journalCount(op, m_id);
}

bool RemapFactory::takePressAway(QQuickItem *item) const
{
    QQuickItem *holder = item && item->window() ? item->window()->mouseGrabberItem() : nullptr;
    if (!holder)
        return false;
    holder->ungrabMouse();
    return true;
}

void RemapSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    m_shell.qmlEngineAvailable(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("remapFactory"), new RemapFactory(engine));
}
