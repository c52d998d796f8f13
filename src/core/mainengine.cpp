/*
 * Remembers one QML engine without owning it; the QPointer turns null when the engine is
 * destroyed.
 */
#include "core/mainengine.h"

#include <QPointer>
#include <QQmlEngine>

namespace
{
QPointer<QQmlEngine> g_mainEngine;
}

namespace MainEngine
{

void set(QQmlEngine *engine)
{
    g_mainEngine = engine;
}

QQmlEngine *get()
{
    return g_mainEngine;
}

} // namespace MainEngine
