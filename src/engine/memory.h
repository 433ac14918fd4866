#pragma once

namespace engine {

// Large blocks (decoded pictures, their textures, the kept frame) are taken from the system and
// given back to it each on its own. Otherwise the C library raises its threshold for that once
// the first large block is freed, and pictures that come and go with the screens fragment a heap
// that only grows from round to round.
void keepLargeBlocksApart();

} // namespace engine
