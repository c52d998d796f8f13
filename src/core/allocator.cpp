#include "core/allocator.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include <malloc.h>

namespace Allocator
{

namespace
{
std::atomic<bool> thresholdsKept{false};
// The C library's own trim threshold, for a program that never set one.
constexpr int defaultTrimThresholdBytes = 128 * 1024;
// Freed on a thread's heap, a block of this size has the heap trimmed: above the size from which a
// free consolidates and trims (64 KiB), below the smallest mapping threshold (128 KiB by default).
constexpr std::size_t heapShrinkBlockBytes = 96 * 1024;
} // namespace

bool keepLargeBlocks()
{
    // Set explicitly, the thresholds no longer follow the sizes freed so far, which is what lets a
    // heap give back and map again the same few MiB on every read.
    const bool mmap = mallopt(M_MMAP_THRESHOLD, mmapThresholdBytes) == 1;
    const bool trim = mallopt(M_TRIM_THRESHOLD, trimThresholdBytes) == 1;
    thresholdsKept = mmap && trim;
    return mmap && trim;
}

void giveBackFreeMemory(const std::function<void(const std::function<void()> &step)> &runOnThreads)
{
    static std::mutex oneAtATime;
    const std::lock_guard<std::mutex> lock(oneAtATime);
    const auto step = [] {
        // Through a volatile: a block that is allocated and freed at once may be left out otherwise.
        static thread_local void *volatile block = nullptr;
        block = std::malloc(heapShrinkBlockBytes);
        std::free(block);
        block = nullptr;
    };
    mallopt(M_TRIM_THRESHOLD, 0);
    if (runOnThreads)
        runOnThreads(step);
    step();
    malloc_trim(0);
    mallopt(M_TRIM_THRESHOLD, thresholdsKept ? trimThresholdBytes : defaultTrimThresholdBytes);
}

} // namespace Allocator
