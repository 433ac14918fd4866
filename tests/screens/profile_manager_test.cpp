/*
 * Checks the profile manager's list file Profiles/profiles.dat and the profile folders it names,
 * without drawing anything. Each profile lives in a folder named by GetMyId. The list names those
 * folders in order as profile1, profile2 and so on, then actProfile, the 1-based position of the
 * current member or 0, and i, the number of entries. Tests that save call loadProfiles first,
 * because saving before the list was read writes nothing. When the list is missing, the manager
 * rebuilds it from the readable folders, and entries that are not identifiers are skipped and
 * logged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/system_step.h"
#include "screens_fixture.h"

namespace {

using ProfileManagerTest = ScreensTest;

TEST_F(ProfileManagerTest, NothingIsWrittenBeforeTheListWasRead) {
    // No loadProfiles call comes first, so saveProfiles must leave both the list and BOB's folder
    // unwritten.
    profileManager->CreateNewProfile("BOB");
    profileManager->saveProfiles();
    EXPECT_FALSE(userFileExists("Profiles/profiles.dat"));
    EXPECT_FALSE(userFileExists("Profiles/66-79-66-"));
}

TEST_F(ProfileManagerTest, TheFirstRunHasNoProfileAndTheStartProfileTakesTheTextsName) {
    profileManager->setup();
    profileManager->loadProfiles();
    EXPECT_EQ(profileManager->profiles.count(), 0);
    EXPECT_FALSE(currentProfile);
    // The start profile takes the texts' player name as the name entry would clean it, joins the
    // list, but does not become current.
    const auto start = profileManager->CreateStartProfile();
    EXPECT_EQ(start->name, "PLAYER") << "the text's name as the name entry takes it";
    EXPECT_EQ(profileManager->profiles.count(), 1);
    EXPECT_FALSE(currentProfile);
}

TEST_F(ProfileManagerTest, TheListAndTheCurrentProfileComeBackInOrder) {
    profileManager->loadProfiles();
    profileManager->CreateNewProfile("ANN")->cash = 10;
    profileManager->CreateNewProfile("BOB")->cash = 20;
    profileManager->CreateNewProfile("CY")->cash = 30;
    currentProfile = profileManager->profiles.members()[1];
    saveAll();
    // Three entries, then actProfile 2 for BOB at index 1, then i = 3. The trailing blank line is
    // part of the format.
    EXPECT_EQ(readUserFile("Profiles/profiles.dat"),
              "profiles {\n\tprofile1 = \"65-78-78-\"\n\tprofile2 = \"66-79-66-\"\n\tprofile3 = \"67-89-\"\n"
              "\tactProfile = 2\n\ti = 3\n}\n\n");
    EXPECT_TRUE(userFileExists("Data/settings.txt"));

    // currentProfile is cleared, so only loading can set it again.
    currentProfile = nullptr;
    // A second manager reading the same folder shows that the order, the cash and the current
    // player all come from disk.
    TProfileManager again;
    again.loadProfiles();
    ASSERT_EQ(again.profiles.count(), 3);
    const auto members = again.profiles.members();
    EXPECT_EQ(members[0]->name, "ANN");
    EXPECT_EQ(members[2]->cash, 30);
    EXPECT_EQ(currentProfile, members[1]);
    EXPECT_EQ(currentProfile->name, "BOB");
}

TEST_F(ProfileManagerTest, ARenamedProfileIsSavedInANewFolderThatTheListNames) {
    profileManager->loadProfiles();
    const auto profile = profileManager->CreateNewProfile("BOB");
    profile->cash = 5;
    profileManager->saveProfiles();
    // After the rename the save goes to ANN's folder and the list names only that one; BOB's old
    // folder still exists.
    profile->name = "ANN";
    profileManager->saveProfiles();
    EXPECT_TRUE(userFileExists("Profiles/66-79-66-/profile.dat"));
    EXPECT_TRUE(userFileExists("Profiles/65-78-78-/profile.dat"));
    EXPECT_EQ(loadProfile("65-78-78-")->cash, 5);
    EXPECT_NE(readUserFile("Profiles/profiles.dat").find("profile1 = \"65-78-78-\""), std::string::npos);
    EXPECT_EQ(readUserFile("Profiles/profiles.dat").find("66-79-66-"), std::string::npos);
}

TEST_F(ProfileManagerTest, NamesDifferingOnlyInCaseAreOneProfileListedOnce) {
    profileManager->loadProfiles();
    const auto ann = profileManager->CreateNewProfile("ann");
    // ann and Ann give one identifier, so the second call returns the same object and no second
    // entry is made.
    EXPECT_EQ(profileManager->CreateNewProfile("Ann"), ann);
    ann->cash = 7;
    profileManager->saveProfiles();
    EXPECT_EQ(readUserFile("Profiles/profiles.dat"),
              "profiles {\n\tprofile1 = \"65-78-78-\"\n\tactProfile = 1\n\ti = 1\n}\n\n");
    EXPECT_EQ(loadProfile("65-78-78-")->cash, 7);
}

TEST_F(ProfileManagerTest, ANewProfileOverASavedFolderLoadsIt) {
    // A profile removed from the list keeps its folder; taking its name again brings it back.
    writeUserFile("Profiles/66-79-66-/profile.dat",
                  "profile {\n\tdata {\n\t\tname = \"BOB\"\n\t\tlevel = 9\n\t\tcash = 40000\n\t}\n}\n");
    profileManager->setup();
    // bob is cleaned to BOB, whose folder was written above, so both ways of creating load level 9
    // and 40000 cash.
    profileManager->txtPlayer = "bob";
    for (const auto& create : std::vector<std::function<std::shared_ptr<TProfile>()>>{
             [] { return profileManager->CreateStartProfile(); },
             [] { return profileManager->CreateNewProfile("Bob"); }}) {
        // The list is emptied before each way of creating, so each must find the folder on its
        // own.
        profileManager->profiles.clear();
        const auto profile = create();
        EXPECT_EQ(profile->questLevelId, 9);
        EXPECT_EQ(profile->cash, 40000);
        EXPECT_EQ(profileManager->profiles.count(), 1);
    }
    EXPECT_TRUE(h.logContains("The profile 66-79-66- is saved already: loaded, not made anew"));
}

TEST_F(ProfileManagerTest, AProfileListedTwiceOrUnderNoIdentifierIsWrittenOnce) {
    profileManager->loadProfiles();
    // The empty name has an empty identifier and is dropped. The second BOB is refused, so i is 1,
    // and the current profile is that unlisted second BOB, hence actProfile 0.
    for (const char* name : {"BOB", "", "BOB"}) {
        auto profile = std::make_shared<TProfile>();
        profile->name = name;
        profileManager->profiles.append(profile);
    }
    profileManager->profiles.first()->cash = 3;
    currentProfile = profileManager->profiles.members()[2];
    currentProfile->cash = 9;
    profileManager->saveProfiles();
    EXPECT_EQ(readUserFile("Profiles/profiles.dat"),
              "profiles {\n\tprofile1 = \"66-79-66-\"\n\tactProfile = 0\n\ti = 1\n}\n\n");
    EXPECT_EQ(loadProfile("66-79-66-")->cash, 3)
        << "the second of the identifier is not saved over the first";
    EXPECT_TRUE(h.logContains("Not saved: a second profile of the identifier 66-79-66-"));
    // An empty identifier would have put profile.dat straight into Profiles.
    EXPECT_FALSE(userFileExists("Profiles/profile.dat"));
}

TEST_F(ProfileManagerTest, ATamperedIdentifierIsRefusedAndTheRestStillLoads) {
    writeUserFile("Profiles/66-79-66-/profile.dat", "profile {\n\tdata {\n\t\tname = \"BOB\"\n\t}\n}\n");
    writeUserFile("secret/profile.dat", "profile {\n\tdata {\n\t\tname = \"SECRET\"\n\t}\n}\n");
    // Three entries point at paths outside Profiles. actProfile 2 names BOB's entry, and a count
    // of 2000000000 still yields only the one valid member.
    writeUserFile("Profiles/profiles.dat",
                  "profiles {\n\tprofile1 = \"../../x\"\n\tprofile2 = \"66-79-66-\"\n"
                  "\tprofile3 = \"../secret\"\n\tprofile4 = \"/tmp\"\n"
                  "\tactProfile = 2\n\ti = 2000000000\n}\n");
    profileManager->loadProfiles();
    ASSERT_EQ(profileManager->profiles.count(), 1);
    EXPECT_EQ(profileManager->profiles.first()->name, "BOB");
    EXPECT_EQ(currentProfile, profileManager->profiles.first());
    EXPECT_TRUE(h.logContains("Skipped the profile entry profile1 : not a profile identifier"));
    EXPECT_TRUE(h.logContains("Skipped the profile entry profile3 : not a profile identifier"));
    EXPECT_TRUE(h.logContains("Skipped the profile entry profile4 : not a profile identifier"));

    profileManager->saveProfiles();
    // The rewritten list holds only BOB, now at position 1.
    EXPECT_EQ(readUserFile("Profiles/profiles.dat"),
              "profiles {\n\tprofile1 = \"66-79-66-\"\n\tactProfile = 1\n\ti = 1\n}\n\n");
    EXPECT_FALSE(std::filesystem::exists(h.dataHome() + "/x"));
}

// Seven good folders are written in reverse order, and A to E come back in order, five at most.
// The damaged file, the folder without profile.dat and the folder x, which no GetMyId result can
// be, are all left out.
TEST_F(ProfileManagerTest, ARebuiltListTakesTheReadableSavedProfilesAtMostFive) {
    const auto saved = [](const std::string& name) {
        return "profile {\n\tdata {\n\t\tname = \"" + name + "\"\n\t\tlevel = 2\n\t}\n}\n";
    };
    for (const char* name : {"G", "F", "E", "D", "C", "B", "A"})
        writeUserFile("Profiles/" + GetMyId(name) + "/profile.dat", saved(name));
    // Not taken: a damaged file, a folder without one, a folder no name can have.
    writeUserFile("Profiles/" + GetMyId("0") + "/profile.dat", "profile {\n\tdata {\n");
    writeUserFile("Profiles/" + GetMyId("1") + "/level.txt", "");
    writeUserFile("Profiles/x/profile.dat", saved("X"));
    profileManager->loadProfiles();
    std::vector<std::string> names;
    for (const auto& profile : profileManager->profiles.members())
        names.push_back(profile->name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(currentProfile, profileManager->profiles.first());
    EXPECT_TRUE(h.logContains("Profile list missing: rebuilt from the profile folders (5 profiles)\n"));
}

// After a lost list the player who saved last plays on, not the one whose folder sorts first.
TEST_F(ProfileManagerTest, ARebuiltListKeepsThePlayerWhoSavedLast) {
    const auto now = std::filesystem::file_time_type::clock::now();
    // Write times 3, 1 and 2 minutes in the past make BOB the latest, though ANN's folder sorts
    // first.
    const std::pair<const char*, int> saved[] = {{"ANN", -3}, {"BOB", -1}, {"CY", -2}};
    for (const auto& [name, minutes] : saved) {
        const std::string path = "Profiles/" + GetMyId(name) + "/profile.dat";
        writeUserFile(path, "profile {\n\tdata {\n\t\tname = \"" + std::string(name) + "\"\n\t}\n}\n");
        std::filesystem::last_write_time(user(path), now + std::chrono::minutes(minutes));
    }
    profileManager->loadProfiles();
    ASSERT_EQ(profileManager->profiles.count(), 3);
    ASSERT_TRUE(currentProfile);
    EXPECT_EQ(currentProfile->name, "BOB");
}

TEST_F(ProfileManagerTest, AFailedWriteIsLoggedAndLeavesTheOldList) {
    profileManager->loadProfiles();
    profileManager->CreateNewProfile("BOB");
    profileManager->saveProfiles();
    const std::string before = readUserFile("Profiles/profiles.dat");
    // A folder in the way of the temporary file makes the next write fail.
    std::filesystem::create_directories(user("Profiles/profiles.dat.tmp"));
    profileManager->CreateNewProfile("ANN");
    profileManager->saveProfiles();
    // The failed write through the temporary file leaves the earlier list, holding only BOB,
    // untouched.
    EXPECT_EQ(readUserFile("Profiles/profiles.dat"), before);
    EXPECT_TRUE(h.logContains("Cannot write file"));
}

} // namespace
