/*
 * Drives the profile manager screen headlessly through the harness and checks both what the player
 * sees and what reaches the user folder. Each test counts frames from h.frame() and schedules its
 * steps on them: probes with call, clicks with clickAt, and typing with type and key. It then
 * plays those frames with the manager's mainloop. Every script ends with a click on the manager's
 * OK, and values captured by probes are asserted only after the run returns. The fixture's
 * constructor sets up the manager, the pop-up and the text entry, and reads the profile list
 * before any test adds players.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/system_step.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "front_door_fixture.h"
#include "screens/enter_text.h"
#include "screens/pop_up.h"
#include "screens/profile.h"

namespace {

// Frames from the screen's start after which the panel has risen and takes clicks. Every scripted
// step is offset from start + shown.
constexpr long shown = 25;

class ProfileManagerScreenTest : public FrontDoorTest {
  protected:
    // Each screen's setup comes before loadProfiles, so the list has been read before any test
    // creates a profile. Saving before the list is read writes nothing, as profile_manager_test
    // checks.
    ProfileManagerScreenTest() {
        profileManager->setup();
        popUp->setup();
        enterText->setup();
        profileManager->loadProfiles();
    }

    // Each player gets 100 cash per character of the name, so ANN and BOB get 300 each and CY gets
    // 200.
    void addPlayers(std::initializer_list<const char*> names) {
        for (const char* name : names)
            profileManager->CreateNewProfile(name)->cash = static_cast<int>(std::string(name).size()) * 100;
    }

    void runManager() {
        // Plays the scheduled frames in the manager's own loop over the fixture's backdrop, and
        // returns once the script's OK has been clicked.
        h.run([&] { profileManager->mainloop(backdrop); });
    }
};

// Pixels of the line under the buttons in the warm colour of the note that the list is full.
int noteWriting(const sqtest::Harness& h) {
    int count = 0;
    // Scans a band 424 pixels wide and 28 high, x 300 to 723 and y 600 to 627. A pixel counts only
    // with red above 220, green between 181 and 239 and blue between 101 and 189, so pure white,
    // with green and blue at 255, counts nothing.
    for (int y = 600; y < 628; ++y)
        for (int x = 300; x < 724; ++x) {
            const auto p = h.pixel(x, y);
            count += p.r > 220 && p.g > 180 && p.g < 240 && p.b > 100 && p.b < 190 ? 1 : 0;
        }
    return count;
}

// The cases run on one fixture, so players pile up: 1 after ANN, 4 after BOB, CY and DEE, and 5
// after EVE. NEW is active at 1 and 4 players, DELETE at 4 and 5 but not at 1, and only at 5 is
// the note drawn.
TEST_F(ProfileManagerScreenTest, NewIsOfferedBelowFivePlayersAndShownGreyedWithTheReasonAtFive) {
    struct Case {
        std::initializer_list<const char*> names;
        int newActive, deleteActive;
        bool noteShown;
    };
    for (const Case& c :
         {Case{{"ANN"}, 1, 0, false}, Case{{"BOB", "CY", "DEE"}, 1, 1, false}, Case{{"EVE"}, 0, 1, true}}) {
        addPlayers(c.names);
        const long start = h.frame();
        // A value of -1 marks a probe that never ran, so a missed frame fails every expectation
        // instead of passing by chance.
        int newActive = -1, newVisible = -1, deleteActive = -1, notePixels = -1;
        h.at(start + shown).call([&] {
            newActive = active(profileManager->gui, "NEW");
            newVisible = visible(profileManager->gui, "NEW");
            deleteActive = active(profileManager->gui, "DELETE");
            notePixels = noteWriting(h);
        });
        // OK comes one frame after the probe, so the run ends before the next case adds its
        // players.
        clickAt(start + shown + 1, profileManager->gui, "OK");
        runManager();
        // The count is taken after the run, so each failure message names the total reached in
        // that case.
        const int players = profileManager->profiles.count();
        EXPECT_EQ(newActive, c.newActive) << players << " players";
        EXPECT_EQ(newVisible, 1) << players << " players: NEW stays in sight";
        EXPECT_EQ(deleteActive, c.deleteActive) << players << " players";
        if (c.noteShown)
            EXPECT_GT(notePixels, 150) << players << " players: the reason is written under the buttons";
        else
            EXPECT_EQ(notePixels, 0) << players << " players";
    }
}

TEST_F(ProfileManagerScreenTest, TheDeleteQuestionNamesThePlayer) {
    addPlayers({"ANN", "BOB"});
    // BOB, the second member, is made current, so the question must name him and not the first
    // player.
    currentProfile = profileManager->profiles.members()[1];
    const long start = h.frame();
    std::string question;
    clickAt(start + shown, profileManager->gui, "DELETE");
    // Thirty frames after DELETE the pop-up is up, so its text is read first and CANCEL is clicked
    // one frame later.
    h.at(start + shown + 30).call([&] { question = popUp->text; });
    clickAt(start + shown + 31, popUp->gui, "CANCEL");
    clickAt(start + shown + 60, profileManager->gui, "OK");
    runManager();
    EXPECT_EQ(question, "Delete BOB? Their quest will be lost.");
    EXPECT_EQ(profileManager->profiles.count(), 2) << "Cancel keeps the player";
}

// A screen of plain white, to see what a panel over it does to it.
struct WhiteScreen : TEkran {
    // Fills the whole 1024 by 768 screen, so any pixel away from the panel shows only the dimming.
    void draw() override {
        engine::setPlainDrawing();
        engine::drawRect(0, 0, 1024, 768);
    }
};

// Pixel (20, 20) lies outside the panel, so its red channel measures the dimming alone: above 230
// one frame in, and within 8 of 128 after 25 frames.
TEST_F(ProfileManagerScreenTest, APanelDimsTheScreenBehindItAsItRises) {
    WhiteScreen white;
    const long start = h.frame();
    int before = -1, risen = -1;
    h.at(start + 1).call([&] { before = h.pixel(20, 20).r; });
    h.at(start + shown).call([&] { risen = h.pixel(20, 20).r; });
    clickAt(start + shown + 1, profileManager->gui, "OK");
    h.run([&] { profileManager->mainloop(white); });
    EXPECT_GT(before, 230) << "hardly dimmed while the panel starts to rise";
    EXPECT_NEAR(risen, 128, 8) << "half dark once it has risen";
}

TEST_F(ProfileManagerScreenTest, AClickChoosesAPlayerAndOkSavesTheChoice) {
    addPlayers({"ANN", "BOB", "CY"});
    const long start = h.frame();
    // The second name's row: one line of the 32-pixel font below the first at 256.
    engine::setFont(profileManager->font2);
    h.at(start + shown).click(512, 256 + engine::textHeight() + 5);
    clickAt(start + shown + 6, profileManager->gui, "OK");
    runManager();
    ASSERT_TRUE(currentProfile);
    EXPECT_EQ(currentProfile->name, "BOB");
    // actProfile counts members from 1, so BOB, the second member, is saved as 2.
    EXPECT_NE(readUserFile("Profiles/profiles.dat").find("actProfile = 2"), std::string::npos);
}

// Identifiers are the names' character codes: 65-78-78- is ANN, 67-89- is CY and 66-79-66- is BOB,
// the one deleted.
TEST_F(ProfileManagerScreenTest, DeletingAPlayerLeavesTheOtherPlayersFilesAsTheyWere) {
    addPlayers({"ANN", "BOB", "CY"});
    // Both players are written to disk first, so there are files whose bytes can be compared after
    // the deletion.
    saveAll();
    const std::string annBefore = readUserFile("Profiles/65-78-78-/profile.dat");
    const std::string cyBefore = readUserFile("Profiles/67-89-/profile.dat");
    currentProfile = profileManager->profiles.members()[1];
    const long start = h.frame();
    clickAt(start + shown, profileManager->gui, "DELETE");
    // The question rises over the panel; OK answers yes.
    clickAt(start + shown + 30, popUp->gui, "OK");
    clickAt(start + shown + 60, profileManager->gui, "OK");
    runManager();
    ASSERT_EQ(profileManager->profiles.count(), 2);
    EXPECT_EQ(currentProfile->name, "ANN") << "the first player left becomes current";
    EXPECT_EQ(readUserFile("Profiles/65-78-78-/profile.dat"), annBefore);
    EXPECT_EQ(readUserFile("Profiles/67-89-/profile.dat"), cyBefore);
    // BOB's identifier must be gone from the list as well as from the members.
    EXPECT_EQ(readUserFile("Profiles/profiles.dat").find("66-79-66-"), std::string::npos);
}

TEST_F(ProfileManagerScreenTest, NewAndRenameTakeTheNameTyped) {
    addPlayers({"ANN"});
    const long start = h.frame();
    clickAt(start + shown, profileManager->gui, "NEW");
    // The entry upper-cases what is typed, so zed becomes ZED, the new current player.
    h.at(start + shown + 30).type("zed");
    h.at(start + shown + 40).key(engine::KEY_ENTER);
    clickAt(start + shown + 50, profileManager->gui, "RENAME");
    // RENAME opens on ZED: backspace drops the D and N completes ZEN.
    h.at(start + shown + 80).key(engine::KEY_BACKSPACE);
    h.at(start + shown + 82).type("N");
    h.at(start + shown + 90).key(engine::KEY_ENTER);
    clickAt(start + shown + 100, profileManager->gui, "OK");
    runManager();
    const auto players = profileManager->profiles.members();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[1]->name, "ZEN") << "made as ZED, then renamed";
    EXPECT_EQ(currentProfile, players[1]);
}

// CAROL, on level 6 with 10,860 coins, is deleted; a new player typed as "Carol" then starts a
// quest of its own, and a list rebuilt after a damaged profile list does not bring CAROL back.
TEST_F(ProfileManagerScreenTest, ADeletedPlayerNeverComesBack) {
    addPlayers({"ANN", "CAROL"});
    // CAROL was created last and is current, so the later DELETE removes her with level 6 and
    // 10,860 coins.
    currentProfile->questLevelId = currentProfile->highestLevel = 6;
    currentProfile->cash = 10860;
    saveAll();
    const long start = h.frame();
    clickAt(start + shown, profileManager->gui, "DELETE");
    clickAt(start + shown + 30, popUp->gui, "OK");
    clickAt(start + shown + 60, profileManager->gui, "NEW");
    h.at(start + shown + 90).type("Carol");
    h.at(start + shown + 100).key(engine::KEY_ENTER);
    clickAt(start + shown + 110, profileManager->gui, "OK");
    runManager();
    ASSERT_TRUE(currentProfile);
    EXPECT_EQ(currentProfile->name, "CAROL");
    // Level 0 and no cash show that the typed Carol made a fresh profile instead of loading the
    // deleted quest.
    EXPECT_EQ(currentProfile->questLevelId, 0);
    EXPECT_EQ(currentProfile->cash, 0);
    EXPECT_FALSE(h.logContains("is saved already")) << "the deleted quest is not loaded";

    // The new CAROL is deleted in turn, then the list is lost: the rebuild finds ANN alone.
    profileManager->profiles.remove(currentProfile);
    // With the folder set aside and the list file removed, loadProfiles must rebuild the list from
    // the remaining folders alone.
    setProfileFolderAside(GetMyId("CAROL"));
    std::filesystem::remove(user("Profiles/profiles.dat"));
    // Emptying the members and currentProfile lets loadProfiles start as on a fresh run.
    profileManager->profiles.clear();
    currentProfile = nullptr;
    profileManager->loadProfiles();
    ASSERT_EQ(profileManager->profiles.count(), 1);
    EXPECT_EQ(profileManager->profiles.first()->name, "ANN");
    EXPECT_FALSE(userFileExists("Profiles/" + GetMyId("CAROL") + "/profile.dat"));
}

// The rename dialog opens with the player's own name: it is not "taken", and OK keeps it as it was.
TEST_F(ProfileManagerScreenTest, RenamingToTheOwnNameIsAllowedAndChangesNothing) {
    addPlayers({"ANN", "BOB"});
    saveAll();
    const std::string listBefore = readUserFile("Profiles/profiles.dat");
    const std::string bobBefore = readUserFile("Profiles/66-79-66-/profile.dat");
    const long start = h.frame();
    clickAt(start + shown, profileManager->gui, "RENAME");
    int taken = -1, okVisible = -1;
    h.at(start + shown + 30).call([&] {
        // exists is read as an int flag; 0 means the player's own name was not counted as one
        // already taken.
        taken = enterText->exists;
        okVisible = visible(enterText->gui, "OK");
    });
    clickAt(start + shown + 31, enterText->gui, "OK");
    clickAt(start + shown + 60, profileManager->gui, "OK");
    runManager();
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(okVisible, 1);
    EXPECT_EQ(currentProfile->name, "BOB");
    EXPECT_EQ(profileManager->profiles.count(), 2);
    // Both files are byte for byte the same, so OK on an unchanged name writes no change.
    EXPECT_EQ(readUserFile("Profiles/profiles.dat"), listBefore);
    EXPECT_EQ(readUserFile("Profiles/66-79-66-/profile.dat"), bobBefore);
}

} // namespace
