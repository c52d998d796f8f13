#include "panelssetup.h"

#include "queuedwork.h"
#include "remapsession.h"
#include "textlines.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSvgRenderer>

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

bool RemapPanelsSetup::openWithState(const QVariantMap &state)
{
    QJsonObject kb = RemapSession::builtInKeyboard();
    for (auto it = state.begin(); it != state.end(); ++it)
        kb = RemapSession::withState(kb, it.key(), QJsonValue::fromVariant(it.value()));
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
    // At the scale the scene's window has, as the program gives its view the window's.
    QObject *window = m_engine->rootContext()->contextProperty(QStringLiteral("window")).value<QObject *>();
    const double scale = window ? window->property("scale").toDouble() : 1.0;
    m_session->view->setProperty("scale", scale > 0 ? scale : 1.0);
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

QVariantMap RemapPanelsSetup::pictureInk(const QString &source, int size) const
{
    QSvgRenderer svg(source.startsWith(QLatin1String("qrc:")) ? source.mid(3) : source);
    if (!svg.isValid() || size <= 0)
        return {};
    QImage image(3 * size, 3 * size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(size, size, size, size));
    painter.end();
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Half a pixel's cover or more: the faint edge of the anti-aliasing is no ink.
            if (qAlpha(image.pixel(x, y)) >= 128) {
                left = qMin(left, x);
                right = qMax(right, x + 1);
                top = qMin(top, y);
                bottom = qMax(bottom, y + 1);
            }
        }
    }
    if (right < 0)
        return {{QStringLiteral("empty"), true}};
    return {{QStringLiteral("left"), left - size},
            {QStringLiteral("right"), right - size},
            {QStringLiteral("top"), top - size},
            {QStringLiteral("bottom"), bottom - size}};
}
