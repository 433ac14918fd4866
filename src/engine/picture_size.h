#pragma once
// Engine-internal: the size a picture file's header declares, read before any decoding.
#include <string>

namespace engine {

// The size a PNG or JPEG header declares; false when none is found.
bool declaredSize(const std::string& bytes, long& width, long& height);

// False when the header declares a picture too large to decode, so a hostile header cannot ask
// for gigabytes; true when it declares none (the decoder judges the rest).
bool sizeAcceptable(const std::string& bytes);

} // namespace engine
