#include "app/qmlwarninglog.h"

#include "core/applog.h"

#include <QMutex>
#include <QQmlEngine>
#include <QQmlError>
#include <QSet>

namespace
{
// Past this many distinct messages a page that makes new ones without end is no longer logged.
constexpr int kMaxDistinct = 1000;

// Every view's engine shares one set: the tray menu makes a new engine each time it opens.
bool firstTime(const QString &message)
{
    static QMutex mutex;
    static QSet<QString> seen;
    QMutexLocker lock(&mutex);
    if (seen.contains(message) || seen.size() >= kMaxDistinct)
        return false;
    seen.insert(message);
    return true;
}
} // namespace

void logQmlWarnings(QQmlEngine *engine)
{
    QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors) {
            const QString message = error.toString();
            if (!firstTime(message))
                continue;
            if (error.messageType() == QtDebugMsg || error.messageType() == QtInfoMsg)
                qCInfo(lcApp).noquote() << "QML:" << message;
            else
                qCCritical(lcApp).noquote() << "QML:" << message;
        }
    });
}
