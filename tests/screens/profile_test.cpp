#include <gtest/gtest.h>

#include "datafile/rcm_file.h"
#include "match3/level.h"
#include "match3/main_game.h"
#include "screens_fixture.h"

namespace {

using ProfileTest = ScreensTest;

TEST_F(ProfileTest, TheIdentifierSpellsTheUpperCaseCharacterCodes) {
    EXPECT_EQ(GetMyId("Bob"), "66-79-66-");
    EXPECT_EQ(GetMyId("ann"), "65-78-78-");
    EXPECT_EQ(GetMyId("Ann"), GetMyId("ann"));
    EXPECT_EQ(GetMyId(""), "");
    TProfile profile;
    profile.name = "Bob";
    EXPECT_EQ(profile.GetMyId(), "66-79-66-");
}

TEST_F(ProfileTest, OnlyWhatTheIdentifierCanBeIsAcceptedAsOne) {
    for (const char* good : {"66-79-66-", "1-", "", "000-12345-"})
        EXPECT_TRUE(isProfileId(good)) << good;
    for (const char* bad :
         {"../../x", "66-79-66", "-", "66--79-", "6a-", "/etc/", "66-/..", " 66-", "..", "66-79-66-/../../x"})
        EXPECT_FALSE(isProfileId(bad)) << bad;
}

TEST_F(ProfileTest, TheLevelRaisesTheHighestLevelOnLoading) {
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
    saved.artifacts = {3, 7};
    saved.mx = 40.0f;
    ASSERT_TRUE(saved.questLevel);
    // The level in progress differs from its level file.
    saved.questLevel->s = 42;
    saved.save();

    EXPECT_EQ(readUserFile("Profiles/66-79-66-/profile.dat"),
              "profile {\n\n"
              "\tdata {\n"
              "\t\tname = \"Bob\"\n\t\tlevel = 1\n\t\tstage = 2\n\t\tcash = 1234\n\t\tactScreen = 2\n"
              "\t\thighestLevel = 1\n\t\tmusicN = 3\n\t\tpowerUp0 = 1\n\t\tpowerUp1 = 0\n\t\tpowerUp2 = 1\n"
              "\t\tpowerUp3 = 1\n\t\tPlayedOnce = 1\n\t\tShowedPuzzleTutorial = 1\n"
              "\t}\n\n"
              "\tartifacts {\n\t\ti = 2\n\t\tart1 = 3\n\t\tart2 = 7\n\t}\n\n"
              "}\n\n");

    const auto loaded = loadProfile("66-79-66-");
    EXPECT_EQ(loaded->name, "Bob");
    EXPECT_EQ(loaded->questStageId, 2);
    EXPECT_EQ(loaded->questLevelId, 1);
    EXPECT_EQ(loaded->cash, 1234);
    EXPECT_EQ(loaded->CanContinue(), 2);
    EXPECT_EQ(loaded->musicN, 3);
    EXPECT_EQ(loaded->PlayedOnce, 1);
    EXPECT_EQ(loaded->ShowedPuzzleTutorial, 1);
    EXPECT_EQ(loaded->unlockedPowerUp, (std::array<int, 4>{1, 0, 1, 1}));
    EXPECT_EQ(loaded->artifacts, (std::vector<int>{3, 7}));
    EXPECT_EQ(loaded->HaveArtefact(7), 1);
    EXPECT_EQ(loaded->HaveArtefact(4), 0);
    EXPECT_EQ(loaded->mx, 0.0f);
    ASSERT_TRUE(loaded->questLevel);
    EXPECT_EQ(loaded->questLevel->s, 42);
    EXPECT_EQ(loaded->questLevel->cols, 2);
}

TEST_F(ProfileTest, AMissingOrDamagedProfileLoadsAsDefaults) {
    const std::string damaged[] = {
        "",
        "profile {\n\tdata {\n\t\tname = \"Bob\"\n\t\tlevel = 3\n",
        "}}}{{{ = = \"\n\x01\xff",
        "profile {\n\tdata {\n\t\tlevel = 1e300\n\t\tcash = -1e300\n\t}\n\tartifacts {\n\t\ti = 2000000000\n"
        "\t\tart1 = 5\n\t}\n}\n",
    };
    for (const std::string& text : damaged) {
        writeUserFile("Profiles/1-/profile.dat", text);
        writeUserFile("Profiles/1-/level.txt", text);
        const auto profile = loadProfile("1-");
        EXPECT_GE(profile->highestLevel, profile->questLevelId);
        EXPECT_LE(profile->artifacts.size(), 1u);
    }
    writeUserFile("secret/profile.dat", "profile {\n\tdata {\n\t\tname = \"SECRET\"\n\t}\n}\n");
    EXPECT_EQ(loadProfile("../secret")->name, "");
    EXPECT_TRUE(h.logContains("Not a profile identifier : ../secret"));
    const auto missing = loadProfile("2-");
    EXPECT_EQ(missing->name, "");
    EXPECT_EQ(missing->questLevelId, 0);
    EXPECT_EQ(missing->highestLevel, 0);
    EXPECT_FALSE(missing->questLevel);
    EXPECT_TRUE(missing->artifacts.empty());
}

TEST_F(ProfileTest, ANewQuestStartsOnLevelOneWithTheOpeningStory) {
    TProfile profile;
    profile.questLevelId = 30;
    profile.highestLevel = 30;
    profile.cash = 99;
    profile.actScreen = 2;
    profile.musicN = 4;
    profile.unlockedPowerUp = {1, 1, 1, 1};
    profile.artifacts = {1, 2};
    storyScreen->zaladowane = 5;
    EXPECT_EQ(profile.QUEST_StartNew(), 3);
    EXPECT_EQ(profile.questStageId, 1);
    EXPECT_EQ(profile.questLevelId, 1);
    EXPECT_EQ(profile.highestLevel, 1);
    EXPECT_EQ(profile.cash, 0);
    EXPECT_EQ(profile.CanContinue(), 0);
    EXPECT_EQ(profile.musicN, 0);
    EXPECT_EQ(profile.unlockedPowerUp, (std::array<int, 4>{}));
    EXPECT_TRUE(profile.artifacts.empty());
    ASSERT_TRUE(profile.questLevel);
    EXPECT_EQ(profile.questLevel->rows, 2);
    EXPECT_EQ(mainGame->level, profile.questLevel);
    EXPECT_EQ(storyScreen->zaladowane, 0);
}

TEST_F(ProfileTest, TheNextLevelGoesToTheMapOrToTheMenuWithoutALevelFile) {
    auto profile = std::make_shared<TProfile>();
    profile->QUEST_StartNew();
    EXPECT_EQ(profile->QUEST_NextLevel(), 4);
    EXPECT_EQ(profile->questLevelId, 2);
    EXPECT_EQ(profile->highestLevel, 2);
    ASSERT_TRUE(profile->questLevel);
    EXPECT_EQ(profile->questLevel->rows, 3);
    EXPECT_EQ(mainGame->level, profile->questLevel);
    EXPECT_EQ(mainGame->player, profile) << "the level is played for the profile";

    mainGame->SetData(nullptr, nullptr);
    profile->actScreen = 2;
    EXPECT_EQ(profile->QUEST_Continue(), 2);
    EXPECT_EQ(mainGame->level, profile->questLevel);
    EXPECT_EQ(mainGame->player, profile);

    EXPECT_EQ(profile->QUEST_NextLevel(), 1);
    EXPECT_EQ(profile->questLevelId, 3);
    EXPECT_EQ(profile->highestLevel, 2);
    EXPECT_FALSE(profile->questLevel);
}

} // namespace
