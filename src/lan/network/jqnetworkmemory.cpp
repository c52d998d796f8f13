#include "lan/network/jqnetworkmemory.h"

#include <QAbstractEventDispatcher>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

#include <malloc.h>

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
} // namespace

void releaseFreedMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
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
