/*
 * Feeds random bytes to the image, pixmap, font and sound loaders and requires every attempt to
 * fail.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/font.h"
#include "engine/image.h"
#include "engine/pixmap.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "support/harness.h"

namespace {

// Random bytes, half of the time behind the format's own signature, must load as nothing.
TEST(Robustness, RandomBytesNeverLoad) {
    sqtest::Harness h{sqtest::Harness::Options{.openDisplay = false}};
    // A fixed seed gives the same bytes on every run, so a failing trial can be repeated.
    engine::seedRandom(2024);
    struct Format {
        const char* file;
        std::string signature;
        std::function<bool(const std::string&)> loads;
    } formats[] = {
        {"x.png", std::string("\x89PNG\r\n\x1a\n", 8),
         [](auto& p) { return engine::loadImage(p) != nullptr; }},
        {"x.jpg", std::string("\xff\xd8\xff\xe0", 4),
         [](auto& p) { return engine::loadPixmap(p) != nullptr; }},
        {"x.ttf", std::string("\0\1\0\0", 4), [](auto& p) { return engine::loadFont(p, 12) != nullptr; }},
        // A sound is decoded when first played: random bytes behind a good header never play.
        {"x.wav", std::string("RIFF\x40\0\0\0WAVEfmt ", 16),
         [](auto& p) { return engine::playSound(engine::loadSound(p)) >= 0; }},
        {"x.ogg", std::string("OggS", 4),
         [](auto& p) { return engine::playSound(engine::loadSound(p)) >= 0; }},
    };
    for (const auto& format : formats)
        for (int trial = 0; trial < 150; ++trial) {
            // Odd trials start with the signature so the loaders get past their first check.
            // Lengths run from 0 to 3000, so a file holding only the signature can occur.
            std::string bytes = trial % 2 ? format.signature : std::string();
            int length = engine::randInt(0, 3000);
            for (int i = 0; i < length; ++i)
                bytes.push_back(static_cast<char>(engine::randInt(0, 255)));
            h.writeFile(format.file, bytes);
            // The file is rewritten under the same name for each trial, so each load sees only
            // that trial's bytes.
            ASSERT_FALSE(format.loads(format.file)) << format.file << " trial " << trial;
        }
}

} // namespace
