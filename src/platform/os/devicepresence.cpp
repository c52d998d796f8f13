#include "platform/os/devicepresence.h"

#include <QMutex>
#include <QMutexLocker>

namespace
{
QMutex &sourceMutex()
{
    static QMutex mutex;
    return mutex;
}

DevicePresence::Source &currentSource()
{
    static DevicePresence::Source source;
    return source;
}
} // namespace

int DevicePresence::count()
{
    Source source;
    {
        QMutexLocker lock(&sourceMutex());
        source = currentSource();
    }
    if (!source)
        return 0;
    const int n = source();
    return n < 0 ? 0 : n;
}

void DevicePresence::setSource(Source source)
{
    QMutexLocker lock(&sourceMutex());
    currentSource() = std::move(source);
}
