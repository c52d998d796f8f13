#pragma once
#include "qmltestsetup.h"

#include <QObject>
#include <QPointer>
#include <QTranslator>
#include <QVariantMap>

#include <functional>

#include <memory>

class QQmlEngine;
class QQuickItem;
class RemapSession;

// The shell's fakes plus a real keyboard session whose managers the page sees:
// remapSetup.open(scenario, id, name) opens a keyboard of a scenario ("" the built-in one), and
// remapSetup.openAssigned({"<KeyID>": {"KeyType", "KeyInfo"}}) the built-in one with those
// assignments on layer 0; both publish kb_remap_manager, kb_service_manager, kb_travelDistance_manager
// and kb_lighting_manager on the test's own engine.
class RemapPanelsSetup : public QObject
{
    Q_OBJECT
public:
    RemapPanelsSetup();
    ~RemapPanelsSetup() override;
    Q_INVOKABLE bool open(const QString &scenario, const QString &id, const QString &name);
    Q_INVOKABLE bool openAssigned(const QVariantMap &assigned);
    // The built-in keyboard with these entries of its state in place of its own
    // ({"TriggerInfoList": {...}}).
    Q_INVOKABLE bool openWithState(const QVariantMap &state);
    Q_INVOKABLE void close();
    // How many calls of op the simulated library saw.
    Q_INVOKABLE int journalCount(const QString &op) const;
    // The arguments of each call of op the simulated library saw, oldest first.
    Q_INVOKABLE QVariantList journalArgs(const QString &op) const;
    // True once the session's reads are done and their replies handled.
    Q_INVOKABLE bool drainTasks();
    // Shows the scene in a shipped catalogue's language ("ja_JP"); "" goes back to the sources'.
    Q_INVOKABLE bool useLanguage(const QString &locale);
    // The text of each line a Text item draws, first to last.
    Q_INVOKABLE QStringList textLines(QQuickItem *text) const;
    // Where a picture's ink falls when its SVG is drawn at size x size px with room all round:
    // {left, right, top, bottom} from the picture's own corner, which a picture of that size cuts at
    // 0 and size. An empty map for a source that is no SVG.
    Q_INVOKABLE QVariantMap pictureInk(const QString &source, int size) const;
    // How much of a picture's ink, drawn at size x size px, has strokes at least width px wide: what
    // an opening by a disc of that diameter keeps, {kept: of all the ink, thinnest: of the part of
    // the drawing (a connected run of ink) that keeps least}, each from 0 to 1. A stroke thinner than
    // width goes whole; corners and the tips of points lose a little.
    Q_INVOKABLE QVariantMap pictureStrokes(const QString &source, int size, qreal width) const;

public slots:
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    bool openSession(const std::function<bool(RemapSession &)> &opening);

    QmlTestSetup m_shell;
    QPointer<QQmlEngine> m_engine;
    std::unique_ptr<RemapSession> m_session;
    std::unique_ptr<QTranslator> m_translator;
};
