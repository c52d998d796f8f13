#include "panelssetup.h"

#include "queuedwork.h"
#include "remapsession.h"
#include "textlines.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>

RemapPanelsSetup::RemapPanelsSetup() = default;

RemapPanelsSetup::~RemapPanelsSetup()
{
    close();
    useLanguage(QString());
}

void RemapPanelsSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    m_shell.qmlEngineAvailable(engine);
    m_engine = engine;
    engine->rootContext()->setContextProperty(QStringLiteral("remapSetup"), this);
    close();
}

void RemapPanelsSetup::close()
{
    if (m_engine) {
        QQmlContext *context = m_engine->rootContext();
        for (const char *name : {"kb_remap_manager", "kb_service_manager", "kb_travelDistance_manager"})
            context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject *>(nullptr));
    }
    m_session.reset();
}

bool RemapPanelsSetup::open(const QString &scenario, const QString &id, const QString &name)
{
    return openSession([&](RemapSession &session) {
        return scenario.isEmpty() ? session.open(RemapSession::builtInKeyboard())
                                  : session.openScenario(orvane::test::scenarioPath(scenario), id, name);
    });
}

bool RemapPanelsSetup::openAssigned(const QVariantMap &assigned)
{
    QJsonObject kb = RemapSession::builtInKeyboard();
    QJsonObject layers = kb.value("state").toObject().value("KeyInfoList").toObject();
    QJsonObject layer = layers.value("0").toObject();
    const QJsonObject extra = QJsonObject::fromVariantMap(assigned);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        layer.insert(it.key(), it.value());
    layers.insert("0", layer);
    kb = RemapSession::withState(kb, "KeyInfoList", layers);
    return openSession([&kb](RemapSession &session) { return session.open(kb); });
}

bool RemapPanelsSetup::openSession(const std::function<bool(RemapSession &)> &opening)
{
    close();
    if (!m_engine)
        return false;
    m_session = std::make_unique<RemapSession>();
    // The managers build their items on the engine the page lives in.
    m_session->view.reset(new QQuickView(m_engine.data(), nullptr));
    m_session->view->setProperty("scale", 1.0);
    if (!opening(*m_session))
        return false;
    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("kb_remap_manager"), m_session->remap.data());
    context->setContextProperty(QStringLiteral("kb_service_manager"), m_session->service.data());
    context->setContextProperty(QStringLiteral("kb_travelDistance_manager"), m_session->travel.data());
    return true;
}

int RemapPanelsSetup::journalCount(const QString &op) const
{
    return orvane::test::journalCount(op);
}

bool RemapPanelsSetup::useLanguage(const QString &locale)
{
    if (!m_translator && locale.isEmpty())
        return true;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    bool loaded = true;
    if (!locale.isEmpty()) {
        m_translator = std::make_unique<QTranslator>();
        loaded = m_translator->load(QStringLiteral("orvane_") + locale, QStringLiteral(ORVANE_CATALOGUE_DIR));
        if (loaded)
            QCoreApplication::installTranslator(m_translator.get());
    }
    if (m_engine)
        m_engine->retranslate();
    return loaded;
}

QVariantList RemapPanelsSetup::journalArgs(const QString &op) const
{
    QVariantList out;
    for (const QJsonObject &line : orvane::test::journalLines(QString(), {op}))
        out.append(QVariant(line.value(QStringLiteral("args")).toArray().toVariantList()));
    return out;
}

bool RemapPanelsSetup::drainTasks()
{
    return m_session && orvane::test::drainTasks(*m_session->tasks);
}

QStringList RemapPanelsSetup::textLines(QQuickItem *text) const
{
    return orvane::test::laidOutLines(text);
}
