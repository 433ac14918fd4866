/*
 * Prepares the chip, tile, particle and artifact resources and the map, level browser, game and
 * tutorial screens, then gives a fresh profile at level 1. runMap drives the map's main loop
 * through the harness and hands back its result.
 */
#pragma once
#include <memory>

#include "effects/particle.h"
#include "front_door_fixture.h"
#include "match3/chip.h"
#include "match3/main_game.h"
#include "match3/tile.h"
#include "puzzles/artifact.h"
#include "screens/map_screen.h"
#include "screens/show_levels.h"
#include "screens/tutorial.h"

// The map on the built game with the screens it opens, for a player on level 1.
class MapTest : public FrontDoorTest {
  protected:
    MapTest() {
        LoadChips();
        loadTileImages();
        TParticle::setup();
        TArtifact::Setup();
        mapScreen->setup();
        showLevels->setup();
        mainGame->setup();
        tutorial->setup();
        currentProfile = std::make_shared<TProfile>();
        currentProfile->questLevelId = currentProfile->highestLevel = 1;
    }
    ~MapTest() override { ClearParticles(); }

    int runMap() {
        // It stays -1 if mapScreen->mainloop never returns inside h.run.
        int result = -1;
        h.run([&] { result = mapScreen->mainloop(); });
        return result;
    }
};
