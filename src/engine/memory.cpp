#include "engine/memory.h"

#include <malloc.h>

namespace engine {

void keepLargeBlocksApart() {
    // Setting the threshold also stops the C library from raising it on its own.
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

} // namespace engine
