/*
 * Checks TProfile on its own. It covers the identifier GetMyId makes from a name and the checks
 * that accept one, saving and loading profile.dat with its data and artifacts sections and the
 * level in progress, repair of damaged or misnamed files, and the quest steps with the screen
 * codes they return. An identifier is the upper-cased name written as decimal character codes,
 * each followed by a dash, and it names the profile's folder under Profiles. isProfileId and
 * profileNameOf go the other way and reject any text GetMyId could not have written.
 */
#include <gtest/gtest.h>

#include "datafile/rcm_file.h"
#include "match3/level.h"
#include "puzzles/artifact.h"
#include "screens_fixture.h"
#include "support/shards.h"

namespace {

using ProfileTest = ScreensTest;

TEST_F(ProfileTest, TheIdentifierSpellsTheUpperCaseCharacterCodes) {
    // Each character is upper-cased and written as its code plus a dash: B is 66, o becomes O at
    // 79, b becomes B at 66.
    EXPECT_EQ(GetMyId("Bob"), "66-79-66-");
    EXPECT_EQ(GetMyId("ann"), "65-78-78-");
    EXPECT_EQ(GetMyId("Ann"), GetMyId("ann"));
    EXPECT_EQ(GetMyId(""), "");
    TProfile profile;
    profile.name = "Bob";
    EXPECT_EQ(profile.GetMyId(), "66-79-66-");
}

TEST_F(ProfileTest, OnlyWhatTheIdentifierCanBeIsAcceptedAsOne) {
    std::string longest;
    // Appends 65- until the text is 255 bytes long, 85 copies, the longest identifier accepted;
    // one more copy makes 258 and is refused.
    while (longest.size() < 255)
        longest += "65-";
    struct Case {
        std::string identifier;
        std::string name; // "" for no profile identifier
    } cases[] = {
        {"66-79-66-", "BOB"},
        {"12345-", "\xE3\x80\xB9"},
        {"233-", "\xC3\xA9"},
        // A name saved before the name entry's rules (a blank, brackets) still names its folder.
        {"40-65-32-66-41-", "(A B)"},
        {longest, std::string(85, 'A')},
        {longest + "65-", ""},
        {"", ""},
        {"1-", ""},         // a control code
        {"000-12345-", ""}, // GetMyId writes no leading zeros
        {"97-", ""},        // nor a lower-case letter
        {"34-", ""},        // the data file's signs: a double quote, a brace, an equals sign
        {"123-", ""},
        {"61-", ""},
        {"55296-", ""},   // a surrogate half
        {"1114112-", ""}, // beyond the last code point
        {"99999999999999999999-", ""},
    };
    // Every accepted identifier must round-trip through GetMyId of its name, which excludes
    // leading zeros and lower-case codes.
    for (const auto& c : cases) {
        EXPECT_EQ(profileNameOf(c.identifier), c.name) << c.identifier;
        EXPECT_EQ(isProfileId(c.identifier), !c.name.empty()) << c.identifier;
        if (!c.name.empty()) {
            EXPECT_EQ(GetMyId(c.name), c.identifier);
        }
    }
    // Paths, a missing final dash, empty or non-digit codes and leading blanks are all refused.
    for (const char* bad :
         {"../../x", "66-79-66", "-", "66--79-", "6a-", "/etc/", "66-/..", " 66-", "..", "66-79-66-/../../x"})
        EXPECT_FALSE(isProfileId(bad)) << bad;
}

TEST_F(ProfileTest, TheLevelRaisesTheHighestLevelOnLoading) {
    // level 12 is above highestLevel 9, so loading raises the highest to 12 and it never falls
    // below the level played.
    writeUserFile("Profiles/66-79-66-/profile.dat",
                  "profile {\n\tdata {\n\t\tname = \"Bob\"\n\t\tlevel = 12\n\t\thighestLevel = 9\n\t}\n}\n");
    const auto profile = loadProfile("66-79-66-");
    EXPECT_EQ(profile->name, "Bob");
    EXPECT_EQ(profile->questLevelId, 12);
    EXPECT_EQ(profile->highestLevel, 12);
    EXPECT_EQ(profile->CountMaxLevelNumber(), 12);
}

TEST_F(ProfileTest, AProfileWithArtifactsPowerUpsAndALevelInProgressComesBackWhole) {
    TProfile saved;
    saved.name = "Bob";
    saved.QUEST_StartNew();
    saved.questStageId = 2;
    saved.cash = 1234;
    saved.actScreen = 2;
    saved.musicN = 3;
    saved.PlayedOnce = 1;
    saved.ShowedPuzzleTutorial = 1;
    saved.unlockedPowerUp = {1, 0, 1, 1};
    TArtifact::Setup();
    sqtest::holdShards(saved, {3, 7});
    saved.tipsShown = {2, 9};
    // mx is not written to the file, so the loaded profile has 0.
    saved.mx = 40.0f;
    ASSERT_TRUE(saved.questLevel);
    // The level in progress differs from its level file.
    saved.questLevel->s = 42;
    saved.save();

    // The expected text fixes the key order and the layout. tipsShown is one quoted string of
    // numbers, and artifacts gives the count i before art1 and art2.
    EXPECT_EQ(readUserFile("Profiles/66-79-66-/profile.dat"),
              "profile {\n\n"
              "\tdata {\n"
              "\t\tname = \"Bob\"\n\t\tlevel = 1\n\t\tstage = 2\n\t\tcash = 1234\n\t\tactScreen = 2\n"
              "\t\thighestLevel = 1\n\t\tmusicN = 3\n\t\tpowerUp0 = 1\n\t\tpowerUp1 = 0\n\t\tpowerUp2 = 1\n"
              "\t\tpowerUp3 = 1\n\t\tPlayedOnce = 1\n\t\tShowedPuzzleTutorial = 1\n\t\ttipsShown = \"2 9\"\n"
              "\t}\n\n"
              "\tartifacts {\n\t\ti = 2\n\t\tart1 = 3\n\t\tart2 = 7\n\t}\n\n"
              "}\n\n");

    const auto loaded = loadProfile("66-79-66-");
    EXPECT_EQ(loaded->name, "Bob");
    EXPECT_EQ(loaded->questStageId, 2);
    EXPECT_EQ(loaded->tipsShown, (std::set<int>{2, 9}));
    EXPECT_EQ(loaded->questLevelId, 1);
    EXPECT_EQ(loaded->cash, 1234);
    // CanContinue gives 2, the same as the saved actScreen.
    EXPECT_EQ(loaded->CanContinue(), 2);
    EXPECT_EQ(loaded->musicN, 3);
    EXPECT_EQ(loaded->PlayedOnce, 1);
    EXPECT_EQ(loaded->ShowedPuzzleTutorial, 1);
    EXPECT_EQ(loaded->unlockedPowerUp, (std::array<int, 4>{1, 0, 1, 1}));
    EXPECT_EQ(loaded->artifactIds(), (std::vector<int>{3, 7}));
    EXPECT_EQ(loaded->HaveArtefact(7), 1);
    EXPECT_EQ(loaded->HaveArtefact(4), 0);
    EXPECT_EQ(loaded->mx, 0.0f);
    ASSERT_TRUE(loaded->questLevel);
    // s comes back as 42, so the board in progress is stored with the profile and not reread from
    // its level file.
    EXPECT_EQ(loaded->questLevel->s, 42);
    EXPECT_EQ(loaded->questLevel->cols, 2);
}

// Folder 49- is the identifier of 1. The empty and garbage texts fail to read, while the cut-short
// and out-of-range ones read. In every case the name becomes 1, highestLevel is at least the
// level, at most one artifact survives, and a save repairs the folder.
TEST_F(ProfileTest, AMissingOrDamagedProfileLoadsAsDefaultsNamedAfterItsFolderAndIsSavedBackThere) {
    struct Case {
        std::string text;
        bool readable;
    } damaged[] = {
        {"", false},
        // Cut short: what it still holds is read.
        {"profile {\n\tdata {\n\t\tname = \"Bob\"\n\t\tlevel = 3\n", true},
        {"}}}{{{ = = \"\n\x01\xff", false},
        // Read, with its values held to what the game can use and no name.
        {"profile {\n\tdata {\n\t\tlevel = 1e300\n\t\tcash = -1e300\n\t}\n\tartifacts {\n\t\ti = 2000000000\n"
         "\t\tart1 = 5\n\t}\n}\n",
         true},
    };
    for (const auto& [text, readable] : damaged) {
        writeUserFile("Profiles/49-/profile.dat", text);
        writeUserFile("Profiles/49-/level.txt", text);
        TProfile profile;
        // _load returns whether the file could be read at all.
        EXPECT_EQ(profile._load("49-"), readable) << text;
        EXPECT_EQ(profile.name, "1") << "the name the folder spells";
        EXPECT_GE(profile.highestLevel, profile.questLevelId);
        EXPECT_LE(profile.artifacts.size() + profile.unknownArtifacts.size(), 1u);
        profile.save();
        EXPECT_EQ(loadProfile("49-")->name, "1") << "repaired in place";
    }
    // No save fell back to the Profiles folder itself.
    EXPECT_FALSE(userFileExists("Profiles/profile.dat"));
    EXPECT_FALSE(userFileExists("Profiles/level.txt"));
    writeUserFile("secret/profile.dat", "profile {\n\tdata {\n\t\tname = \"SECRET\"\n\t}\n}\n");
    // A path is refused before reading and leaves an empty name.
    EXPECT_EQ(loadProfile("../secret")->name, "");
    EXPECT_TRUE(h.logContains("Not a profile identifier : ../secret"));
    // Folder 50- holds nothing, so the profile is defaults named 2, with level 0 and no board.
    const auto missing = loadProfile("50-");
    EXPECT_EQ(missing->name, "2");
    EXPECT_EQ(missing->questLevelId, 0);
    EXPECT_EQ(missing->highestLevel, 0);
    EXPECT_FALSE(missing->questLevel);
    EXPECT_TRUE(missing->artifacts.empty());
}

TEST_F(ProfileTest, AProfileNamedForAnotherFolderKeepsTheFolderItWasReadFrom) {
    // A copied folder, or a name edited by hand: saving under the written name would overwrite ANN.
    writeUserFile("Profiles/66-79-66-/profile.dat",
                  "profile {\n\tdata {\n\t\tname = \"ANN\"\n\t\tlevel = 4\n\t\tcash = 77\n\t}\n}\n");
    writeUserFile("Profiles/65-78-78-/profile.dat", "profile {\n\tdata {\n\t\tname = \"ANN\"\n\t}\n}\n");
    const std::string ann = readUserFile("Profiles/65-78-78-/profile.dat");
    const auto profile = loadProfile("66-79-66-");
    // The folder's identifier decides the name, so cash 77 stays with BOB.
    EXPECT_EQ(profile->name, "BOB");
    EXPECT_EQ(profile->cash, 77);
    EXPECT_TRUE(h.logContains("The profile in 66-79-66- is named \"ANN\": named BOB after its folder"));
    profile->save();
    EXPECT_EQ(readUserFile("Profiles/65-78-78-/profile.dat"), ann);
    EXPECT_EQ(loadProfile("66-79-66-")->cash, 77);
}

TEST_F(ProfileTest, AProfileWithoutAnIdentifierIsNeverSaved) {
    TProfile profile;
    // An empty name and names holding { or = give no identifier that is accepted, so each save is
    // refused and logged and Profiles stays empty.
    for (const char* name : {"", "{", "A=B"}) {
        profile.name = name;
        profile.save();
        EXPECT_TRUE(h.logContains(std::string("Not saved: the profile name \"") + name + "\""));
    }
    EXPECT_FALSE(userFileExists("Profiles/profile.dat"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(user("Profiles")), {}), 0);
}

TEST_F(ProfileTest, ANewQuestStartsOnLevelOneAndLeadsToTheStory) {
    TProfile profile;
    profile.questLevelId = 30;
    profile.highestLevel = 30;
    profile.cash = 99;
    profile.actScreen = 2;
    profile.musicN = 4;
    profile.unlockedPowerUp = {1, 1, 1, 1};
    TArtifact::Setup();
    sqtest::holdShards(profile, {1, 2});
    profile.unknownArtifacts = {12};
    // QUEST_StartNew returns 3. It sets stage, level and highest to 1, clears cash, music,
    // power-ups and both artifact lists, and loads level 1 with 2 rows.
    EXPECT_EQ(profile.QUEST_StartNew(), 3);
    EXPECT_EQ(profile.questStageId, 1);
    EXPECT_EQ(profile.questLevelId, 1);
    EXPECT_EQ(profile.highestLevel, 1);
    EXPECT_EQ(profile.cash, 0);
    EXPECT_EQ(profile.CanContinue(), 0);
    EXPECT_EQ(profile.musicN, 0);
    EXPECT_EQ(profile.unlockedPowerUp, (std::array<int, 4>{}));
    EXPECT_TRUE(profile.artifacts.empty());
    EXPECT_TRUE(profile.unknownArtifacts.empty());
    ASSERT_TRUE(profile.questLevel);
    EXPECT_EQ(profile.questLevel->rows, 2);
}

TEST_F(ProfileTest, TheNextLevelGoesToTheMapAndWithoutALevelFileTheWonLevelWaitsThereAgain) {
    auto profile = std::make_shared<TProfile>();
    profile->QUEST_StartNew();
    // The first step goes to level 2, returns 4 and loads a board of 3 rows.
    EXPECT_EQ(profile->QUEST_NextLevel(), 4);
    EXPECT_EQ(profile->questLevelId, 2);
    EXPECT_EQ(profile->highestLevel, 2);
    ASSERT_TRUE(profile->questLevel);
    EXPECT_EQ(profile->questLevel->rows, 3);

    profile->actScreen = 2;
    EXPECT_EQ(profile->QUEST_Continue(), 2);

    // The won board is kept to show that the next step reloads level 2 from its file when no level
    // 3 exists, and sets actScreen to 4.
    const auto wonBoard = profile->questLevel;
    EXPECT_EQ(profile->QUEST_NextLevel(), 4);
    EXPECT_EQ(profile->questLevelId, 2);
    EXPECT_EQ(profile->highestLevel, 2);
    EXPECT_EQ(profile->actScreen, 4);
    ASSERT_TRUE(profile->questLevel);
    EXPECT_NE(profile->questLevel, wonBoard) << "level 2 from its file, not the won board";
    EXPECT_EQ(profile->questLevel->rows, 3);
    EXPECT_TRUE(h.logContains("The quest has no level 3 to play: level 2 waits on the map again"));
}

} // namespace
