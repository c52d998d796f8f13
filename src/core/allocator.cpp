#include "core/allocator.h"

#include <malloc.h>

namespace Allocator
{

bool keepLargeBlocks()
{
    // Set explicitly, the thresholds no longer follow the sizes freed so far, which is what lets a
    // heap give back and map again the same few MiB on every read.
    const bool mmap = mallopt(M_MMAP_THRESHOLD, mmapThresholdBytes) == 1;
    const bool trim = mallopt(M_TRIM_THRESHOLD, trimThresholdBytes) == 1;
    return mmap && trim;
}

} // namespace Allocator
