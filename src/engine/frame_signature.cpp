#include "engine/frame_signature.h"

namespace engine {

void FrameSignature::add(const std::string& text) {
    add(text.size());
    addBytes(text.data(), text.size());
}

// FNV-1a: a few cycles a byte, and a frame notes a few kilobytes at most.
void FrameSignature::addBytes(const void* data, std::size_t size) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash_ = (hash_ ^ bytes[i]) * kPrime;
}

FrameSignature& drawnFrame() {
    static FrameSignature signature;
    return signature;
}

} // namespace engine
