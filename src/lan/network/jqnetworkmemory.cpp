#include "lan/network/jqnetworkmemory.h"

#include "core/allocator.h"
#include "lan/network/jqnetworkfoundation.h"

#include <QAbstractEventDispatcher>
#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) && !defined(__SANITIZE_ADDRESS__)
#define __SANITIZE_ADDRESS__ 1
#endif
#endif

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator replaces the C library's: its own way back to the system.
extern "C" void __sanitizer_purge_allocator(void);
#endif

namespace jqnetwork
{

namespace
{
std::atomic<quint64> calls{0};

// A thread busy with a long action does not hold the others' trim for longer than this.
constexpr int threadStepWaitMs = 2000;

QMutex &poolsMutex()
{
    static QMutex mutex;
    return mutex;
}

QSet<JQNetworkThreadPool *> &pools()
{
    static QSet<JQNetworkThreadPool *> all;
    return all;
}
} // namespace

void addHeapThreads(JQNetworkThreadPool *pool)
{
    QMutexLocker lock(&poolsMutex());
    pools().insert(pool);
}

void removeHeapThreads(JQNetworkThreadPool *pool)
{
    // Waits for a trim under way, which may still post its step to this pool's threads.
    QMutexLocker lock(&poolsMutex());
    pools().remove(pool);
}

void releaseFreedMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#else
    Allocator::giveBackFreeMemory([](const std::function<void()> &step) {
        QMutexLocker lock(&poolsMutex());
        const auto done = std::make_shared<QSemaphore>();
        int posted = 0;
        for (JQNetworkThreadPool *pool : qAsConst(pools())) {
            for (int index = 0; index < pool->threadCount(); ++index) {
                pool->run(
                    [step, done] {
                        step();
                        done->release();
                    },
                    index);
                ++posted;
            }
        }
        done->tryAcquire(posted, threadStepWaitMs);
    });
#endif
}

void releaseFreedMemorySoon()
{
    const quint64 call = ++calls;
    if (!QAbstractEventDispatcher::instance()) {
        releaseFreedMemory(); // no event loop here to wait on
        return;
    }
    QTimer::singleShot(releaseDelayMs, [call] {
        // The latest call trims, once what every call before it dropped is free; a steady stream of
        // calls still trims now and then. A pool thread walks the heaps, not the transport's threads.
        if (call == calls.load() || call % 16 == 0) {
            QThreadPool::globalInstance()->start(&releaseFreedMemory);
        }
    });
}

} // namespace jqnetwork
