#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/game_file.h"
#include "core/globals.h"
#include "core/screen_code.h"
#include "effects/particle.h"
#include "puzzles/art_puzzle.h"
#include "puzzles/artifact.h"
#include "screens/front_door_fixture.h"
#include "screens/options.h"
#include "screens/profile.h"
#include "screens/story_screen.h"
#include "support/jigsaw_hands.h"

// The final jigsaw on the built game's shards, for a player whose quest reached its end.
class ArtPuzzleTest : public FrontDoorTest {
  protected:
    ArtPuzzleTest() {
        TParticle::setup();
        TArtifact::Setup();
        options->setup();
        storyScreen->setup();
        artPuzzle->setup();
        pointImage = engine::loadImage(gameFile(gameFiles::pointPicture));
        engine::midHandleImage(pointImage);
        currentProfile = std::make_shared<TProfile>();
        currentProfile->questLevelId = currentProfile->highestLevel = 100;
        currentProfile->actScreen = SCREEN_GAME;
        start = h.frame();
    }
    ~ArtPuzzleTest() override {
        ClearParticles();
        pointImage = nullptr;
    }

    static PuzelPtr piece(int id) { return sqtest::jigsawPiece(id); }

    // Picks the piece at frame, and puts it down held frames later with its top-left corner at (x, y).
    void carry(long frame, int id, float x, float y, int held = 3) {
        h.at(frame - 1).call([this, frame, id, x, y, held] {
            const auto p = piece(id);
            const sqtest::Spot at = sqtest::grip(*p);
            h.at(frame).click(at.x, at.y);
            h.at(frame + held).click(at.x + x - p->x, at.y + y - p->y);
        });
    }

    int runPuzzle() {
        int result = -1;
        h.run([&] { result = artPuzzle->mainloop(); });
        return result;
    }

    long start = 0;
};
