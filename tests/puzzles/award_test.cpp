// The shards handed out over the map and shown in the collection.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/screen_code.h"
#include "engine/log.h"
#include "puzzles/artifact_screen.h"
#include "puzzles/give_artefact.h"
#include "screens/main_menu.h"
#include "screens/map_fixture.h"
#include "screens/options.h"
#include "support/shards.h"

namespace {

// The player has just won level 9: the map opens on level 10, where the wizard walks to.
class AwardTest : public MapTest {
  protected:
    AwardTest() {
        options->setup();
        giveArtefact->setup();
        artifactScreen->setup();
        currentProfile->name = "ANN";
        currentProfile->questLevelId = currentProfile->highestLevel = 10;
        profileManager->loadedOnce = 1;
        profileManager->profiles.append(currentProfile);
        mapStart = h.frame();
        // Each award that opens is counted; the panel is closed with OK soon after it is up.
        h.onFrame([this](long frame) {
            const bool open = giveArtefact->ekran != nullptr;
            if (open && !awardOpen) {
                ++awardsOpened;
                openedAt = frame;
                heldAtOpen = currentProfile->HaveArtefact(1) != 0;
            }
            awardOpen = open;
            const bool up = open && giveArtefact->showPer == 1 && giveArtefact->dShowPer == 1;
            if (up && upAt < 0) upAt = frame;
            // OK a few frames into the glitter.
            if (up && okAt < 0 && frame >= upAt + 10) {
                okAt = frame;
                newPAtOk = giveArtefact->newP;
                glitterAtOk = giveArtefact->showParticles->count();
                clickAt(frame + 1, giveArtefact->gui, "ok");
            }
        });
    }

    std::string savedProfile() const { return readUserFile("Profiles/" + GetMyId("ANN") + "/profile.dat"); }

    long mapStart = 0;
    bool awardOpen = false;
    int awardsOpened = 0;
    long openedAt = -1, upAt = -1, okAt = -1;
    float newPAtOk = -1;
    int glitterAtOk = -1;
    bool heldAtOpen = true;
};

TEST_F(AwardTest, AfterLevelNineTheWizardWalksToLevelTenAndShardOneIsAwardedWhenTheWalkEnds) {
    h.at(mapStart + 300).end();
    runMap();
    EXPECT_EQ(awardsOpened, 1);
    // The walk takes 100 frames from the map's first frame.
    EXPECT_NEAR(openedAt - mapStart, 100, 3);
    EXPECT_FALSE(heldAtOpen) << "not the player's before the award";
    EXPECT_EQ(currentProfile->artifactIds(), (std::vector<int>{1}));
    EXPECT_NE(savedProfile().find("\t\ti = 1\n\t\tart1 = 1\n"), std::string::npos)
        << "saved at once " << savedProfile();
    EXPECT_GT(glitterAtOk, 0) << "the shard glitters into being";
    EXPECT_LT(newPAtOk, 1.0f) << "OK came before the glitter ended: the shard is stored all the same";
}

TEST_F(AwardTest, ContinueDuringTheWalkAwardsTheShardAtOnceAndOnce) {
    clickAt(mapStart + 40, mapScreen->gui, "CONTINUE");
    EXPECT_EQ(runMap(), QUEST_AFTER_MAP);
    EXPECT_EQ(awardsOpened, 1);
    EXPECT_NEAR(openedAt - mapStart, 41, 2) << "at once";
    EXPECT_EQ(currentProfile->artifactIds(), (std::vector<int>{1}));
    EXPECT_NE(savedProfile().find("art1 = 1"), std::string::npos);
}

TEST_F(AwardTest, AShardAlreadyHeldIsNeitherShownNorAddedAgain) {
    for (bool continueDuringTheWalk : {false, true}) {
        SCOPED_TRACE(continueDuringTheWalk ? "CONTINUE during the walk" : "the walk ends");
        sqtest::holdShards(*currentProfile, {2, 1});
        awardsOpened = 0;
        const long start = h.frame();
        if (continueDuringTheWalk)
            clickAt(start + 40, mapScreen->gui, "CONTINUE");
        else
            h.at(start + 160).end();
        h.run([&] { mapScreen->mainloop(); });
        EXPECT_EQ(awardsOpened, 0);
        EXPECT_EQ(currentProfile->artifactIds(), (std::vector<int>{2, 1}));
    }
}

TEST_F(AwardTest, TheAwardOfAShardTheCatalogueLacksShowsNothing) {
    catalogue().clear();
    h.at(mapStart + 160).end();
    runMap();
    EXPECT_EQ(awardsOpened, 0);
    EXPECT_TRUE(currentProfile->artifacts.empty());
    EXPECT_TRUE(h.logContains("The catalogue has no artifact 1 to award"));
}

// Key D on the main menu with cheats opens the collection with shard 1 flying in, unless the
// player holds it already.
class CollectionKeyTest : public AwardTest {
  protected:
    CollectionKeyTest() {
        mainMenu->setup();
        cheatsEnabled = 1;
        h.onFrame([](long) {
            if (artifactScreen->ekran && artifactScreen->alpha == 1 && !artifactScreen->newArtifact)
                artifactScreen->dAlpha = 0;
        });
    }
    ~CollectionKeyTest() override { cheatsEnabled = 0; }

    // Presses D once the menu has faded in, then ends once the collection has closed.
    void pressD() {
        sqtest::StateScript script(h);
        script.when(
            "menu", [] { return mainMenu->alpha == 1; }, [&] { h.at(h.frame() + 1).key('D'); });
        script.when(
            "collection", [] { return artifactScreen->ekran != nullptr; },
            [&] { flewFrom = artifactScreen->newArtifact ? artifactScreen->newArtifact->per : -1; });
        script.when(
            "menu again", [] { return artifactScreen->ekran == nullptr; }, [] { engine::endProgram(); });
        h.run([] { mainMenu->mainLoop(); });
        EXPECT_TRUE(script.finished()) << script.waitingFor();
    }

    float flewFrom = -2;
};

TEST_F(CollectionKeyTest, ANewShardFliesFromTheCentreIntoTheCollection) {
    sqtest::holdShards(*currentProfile, {3});
    pressD();
    EXPECT_LT(flewFrom, 0.05f) << "its flight starts at the beginning";
    EXPECT_GE(flewFrom, 0.0f);
    EXPECT_EQ(currentProfile->artifactIds(), (std::vector<int>{3, 1}));
}

TEST_F(CollectionKeyTest, AShardAlreadyHeldRestsInItsSlotAndIsNotAddedAgain) {
    sqtest::holdShards(*currentProfile, {1, 3});
    pressD();
    EXPECT_EQ(flewFrom, -1) << "nothing flies";
    EXPECT_EQ(currentProfile->artifactIds(), (std::vector<int>{1, 3}));
}

TEST_F(AwardTest, ContinuingWhileAShardStillFliesLandsItAtOnce) {
    const long start = h.frame();
    h.at(start + 30).call([] { artifactScreen->dAlpha = 0; });
    float perAtContinue = -1;
    h.at(start + 30).call([&] { perAtContinue = artifactScreen->newArtifact->per; });
    h.run([&] { artifactScreen->mainloop(backdrop, 5); });
    EXPECT_LT(perAtContinue, 1.0f);
    EXPECT_EQ(currentProfile->artifactIds(), (std::vector<int>{5}));
    EXPECT_EQ(findArtifact(5)->per, 1.0f) << "at rest in its slot";
    EXPECT_FALSE(artifactScreen->newArtifact);
}

} // namespace
