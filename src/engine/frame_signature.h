#pragma once
// Engine-internal: what the frame being drawn is made of.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

// A running hash of the frame's draw calls with everything that decides their pixels (picture,
// part, place, colour, alpha, blending, transform, clipping, text). Two frames of the same
// signature show the same picture, so the later one need not be presented.
class FrameSignature {
  public:
    template <class T> void add(const T& value) {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>);
        addBytes(&value, sizeof value);
    }
    void add(const std::string& text);
    std::uint64_t value() const { return hash_; }
    void restart() { hash_ = kStart; }

  private:
    void addBytes(const void* data, std::size_t size);

    static constexpr std::uint64_t kStart = 14695981039346656037ull;
    std::uint64_t hash_ = kStart;
};

// The signature of the frame drawn since the last one ended.
FrameSignature& drawnFrame();

} // namespace engine
