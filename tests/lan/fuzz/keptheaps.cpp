// The fuzz targets' stand-in for the transport's heap trimming: their heaps are the sanitizer's, and a
// trim after each refused input would cost more than the input, its timer outliving the input like a
// leak that makes libFuzzer scan the whole heap.
#include "lan/network/jqnetworkmemory.h"

namespace jqnetwork
{

void releaseFreedMemory() {}

void releaseFreedMemorySoon() {}

void addHeapThreads(JQNetworkThreadPool *) {}

void removeHeapThreads(JQNetworkThreadPool *) {}

} // namespace jqnetwork
