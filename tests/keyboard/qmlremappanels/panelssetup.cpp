/*
 * Gives QML test pages a keyboard session on their own engine, and measures what the pages draw.
 * The engine has to arrive first. Each way of opening then prepares a keyboard and goes through
 * openSession(), which drops the old session, builds the new one and publishes its managers as
 * context properties. close() sets those names to null again. The picture functions need no
 * session: they render an SVG into an image and measure its pixels.
 */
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

#include <algorithm>
#include <vector>

RemapPanelsSetup::RemapPanelsSetup() = default;

RemapPanelsSetup::~RemapPanelsSetup()
{
    // The published names are cleared and the session dropped before the translator is removed, so
    // no manager of the session sees that language change.
    close();
    useLanguage(QString());
}

void RemapPanelsSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    m_shell.qmlEngineAvailable(engine);
    m_engine = engine;
    engine->rootContext()->setContextProperty(QStringLiteral("remapSetup"), this);
    // Publishes the manager names as null, so that a page loaded before a keyboard opens finds
    // them defined.
    close();
}

void RemapPanelsSetup::close()
{
    // The engine may be gone before this object. The guarded pointer is null then, and only the
    // session is left to drop.
    if (m_engine) {
        QQmlContext *context = m_engine->rootContext();
        for (const char *name :
             {"kb_remap_manager", "kb_service_manager", "kb_travelDistance_manager", "kb_lighting_manager"})
            context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject *>(nullptr));
    }
    // Comes after the names are null, so no binding can reach a manager while it is being
    // destroyed.
    m_session.reset();
}

bool RemapPanelsSetup::open(const QString &scenario, const QString &id, const QString &name)
{
    // An empty scenario opens the built-in keyboard, and id and name are ignored.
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
    // An assignment for a KeyID already in the layer replaces it, and the other keys keep theirs.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        layer.insert(it.key(), it.value());
    // JSON objects are values, so the changed layer has to be put back into the list, and the list
    // into the keyboard.
    layers.insert("0", layer);
    kb = RemapSession::withState(kb, "KeyInfoList", layers);
    return openSession([&kb](RemapSession &session) { return session.open(kb); });
}

bool RemapPanelsSetup::openWithState(const QVariantMap &state)
{
    QJsonObject kb = RemapSession::builtInKeyboard();
    // Each entry is applied to the result of the one before, so one keyboard carries them all.
    for (auto it = state.begin(); it != state.end(); ++it)
        kb = RemapSession::withState(kb, it.key(), QJsonValue::fromVariant(it.value()));
    return openSession([&kb](RemapSession &session) { return session.open(kb); });
}

// Returns false without an engine or when the opening fails. The manager names then stay null, as
// close() left them.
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
    // Without a window object the scale is 1. A missing or unreadable property converts to 0,
    // which the next line also turns into 1.
    const double scale = window ? window->property("scale").toDouble() : 1.0;
    m_session->view->setProperty("scale", scale > 0 ? scale : 1.0);
    // Runs once the view and its scale are in place, because the managers build their items with
    // them.
    if (!opening(*m_session))
        return false;
    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("kb_remap_manager"), m_session->remap.data());
    context->setContextProperty(QStringLiteral("kb_service_manager"), m_session->service.data());
    context->setContextProperty(QStringLiteral("kb_travelDistance_manager"), m_session->travel.data());
    context->setContextProperty(QStringLiteral("kb_lighting_manager"), m_session->lighting.data());
    return true;
}

int RemapPanelsSetup::journalCount(const QString &op) const
{
    // The qualified name is needed: a plain journalCount would find this method and call itself.
    return orvane::test::journalCount(op);
}

// An empty locale returns to the source texts. False means the catalogue did not load, and by then
// the former one has already been removed.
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
    // Installing or removing a translator does not refresh QML bindings by itself, so the engine
    // evaluates the translated ones again.
    if (m_engine)
        m_engine->retranslate();
    return loaded;
}

QVariantList RemapPanelsSetup::journalArgs(const QString &op) const
{
    // One entry per call, each a list of its own. Without the QVariant wrapper, append() would
    // merge the arguments: calls with [1] and [2, 3] must give [[1], [2, 3]], not [1, 2, 3].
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

// Returns the ink's bounds relative to the picture's own edges. The canvas is three pictures wide
// and high, so ink drawn outside is caught: at size 24 the picture covers 24 to 48, and ink
// starting at 22 gives left -2. An unusable source or size gives an empty map, a blank picture
// only "empty".
QVariantMap RemapPanelsSetup::pictureInk(const QString &source, int size) const
{
    // The renderer takes file paths, not URLs: "qrc:/a.svg" becomes ":/a.svg".
    QSvgRenderer svg(source.startsWith(QLatin1String("qrc:")) ? source.mid(3) : source);
    if (!svg.isValid() || size <= 0)
        return {};
    QImage image(3 * size, 3 * size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(size, size, size, size));
    painter.end();
    // Starts inside out, so the first ink pixel sets all four bounds. A right still at -1 means
    // none was found.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Half a pixel's cover or more: the faint edge of the anti-aliasing is no ink.
            if (qAlpha(image.pixel(x, y)) >= 128) {
                left = qMin(left, x);
                // One past the pixel, so right minus left is the width: a single column at 30
                // gives 30 and 31.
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

// Tells how much of the ink is at least width thick, by keeping only what a disc of that width can
// cover while lying wholly on ink. "kept" is the share over the whole picture, "thinnest" the
// lowest share of any connected part.
QVariantMap RemapPanelsSetup::pictureStrokes(const QString &source, int size, qreal width) const
{
    QSvgRenderer svg(source.startsWith(QLatin1String("qrc:")) ? source.mid(3) : source);
    if (!svg.isValid() || size <= 0 || width <= 0)
        return {};
    // Eight samples a pixel, with a picture's room all round for ink drawn past its edges.
    constexpr int fine = 8;
    const int side = 3 * size * fine;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(size * fine, size * fine, size * fine, size * fine));
    painter.end();
    std::vector<char> ink(size_t(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            ink[size_t(y) * side + x] = qAlpha(image.pixel(x, y)) >= 128;
    }
    // The disc: the samples within width / 2 of its middle one, less half a sample.
    const qreal radius = width * fine / 2 - 0.5;
    // For a width of 2 the radius is 2 * 8 / 2 - 0.5 = 7.5 and the reach 7, so the disc is 15
    // samples across and fits a stroke of 16.
    const int reach = int(radius);
    std::vector<QPoint> disc;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (dx * dx + dy * dy <= radius * radius)
                disc.emplace_back(dx, dy);
        }
    }
    // Places outside the canvas count as no ink, so callers can pass neighbours without checking
    // bounds.
    const auto at = [&](const std::vector<char> &plane, int x, int y) {
        return x >= 0 && y >= 0 && x < side && y < side && plane[size_t(y) * side + x];
    };
    // Where the whole disc lies on ink, then every sample such a disc covers.
    std::vector<char> inner(ink.size()), opened(ink.size());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (!ink[size_t(y) * side + x])
                continue;
            inner[size_t(y) * side + x] = std::all_of(
                disc.begin(), disc.end(), [&](const QPoint &d) { return at(ink, x + d.x(), y + d.y()); });
        }
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (!inner[size_t(y) * side + x])
                continue;
            // Needs no bounds check: the centre was marked only because every place of its disc
            // lies on ink, hence inside the canvas.
            for (const QPoint &d : disc)
                opened[size_t(y + d.y()) * side + x + d.x()] = 1;
        }
    }
    // Each connected run of ink and what the opening kept of it.
    std::vector<int> part(ink.size(), -1);
    std::vector<QPair<int, int>> parts; // {ink, kept}
    int all = 0, keptAll = 0;
    for (int start = 0; start < int(ink.size()); ++start) {
        if (!ink[size_t(start)] || part[size_t(start)] >= 0)
            continue;
        const int id = int(parts.size());
        parts.push_back({0, 0});
        std::vector<int> stack{start};
        // Marked when pushed, not when popped, so no sample enters the stack twice and each is
        // counted once.
        part[size_t(start)] = id;
        while (!stack.empty()) {
            const int here = stack.back();
            stack.pop_back();
            ++parts[id].first;
            parts[id].second += opened[size_t(here)];
            const int hx = here % side, hy = here / side;
            // Diagonal neighbours count too, so strokes that touch only at a corner form one part.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = hx + dx, ny = hy + dy;
                    if (!at(ink, nx, ny) || part[size_t(ny) * side + nx] >= 0)
                        continue;
                    part[size_t(ny) * side + nx] = id;
                    stack.push_back(ny * side + nx);
                }
            }
        }
        all += parts[id].first;
        keptAll += parts[id].second;
    }
    // Also keeps the division below from dividing by zero.
    if (all == 0)
        return {{QStringLiteral("empty"), true}};
    // Shows a thin part that the total would hide: with 900 of 900 samples kept in one part and 0
    // of 100 in another, "kept" is 0.9 but "thinnest" is 0.
    qreal thinnest = 1;
    for (const auto &p : parts)
        thinnest = qMin(thinnest, qreal(p.second) / p.first);
    return {{QStringLiteral("kept"), qreal(keptAll) / all}, {QStringLiteral("thinnest"), thinnest}};
}
