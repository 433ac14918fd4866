/*
 * Loads every particle-kind picture and caption picture from the assembled game folder with the
 * language "en". It then checks which pictures exist, two image handles, and that nothing was
 * reported missing.
 */
#include <gtest/gtest.h>

#include "datafile/txt_file.h"
#include "effects/caption.h"
#include "effects/particle.h"
#include "support/harness.h"

namespace {

// The assembled game folder holds every picture the particle kinds and the captions name.
TEST(EffectsAssets, EveryParticleKindAndCaptionOfTheBuiltGameLoads) {
    sqtest::Harness h;
    language = "en";
    TParticle::setup();
    LoadCaptionImages();
    for (int kind = 0; kind < TParticle::kindCount; ++kind)
        EXPECT_EQ(TParticle::kindImage(kind) != nullptr, kind <= 26) << "kind " << kind;
    for (int number = 0; number < TCaption::imageCount; ++number)
        EXPECT_EQ(TCaption::image(number) != nullptr, number != 4) << "caption " << number;
    EXPECT_EQ(engine::imageHandleX(TParticle::kindImage(22)), 101);
    EXPECT_EQ(engine::imageHandleY(TParticle::kindImage(26)), 21);
    EXPECT_FALSE(h.logContains("Cannot find")) << h.log();
}

} // namespace
