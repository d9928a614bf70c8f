/*
 * Checks that a player's profile survives damaged files, failed writes and killed processes. A
 * case puts chosen bytes or a profile with a known amount of gold on disk, or changes the profile
 * in memory, then saves, loads or relaunches. The gold read afterwards tells which version was
 * kept, so main and backup are given different amounts. Changes in memory reach the disk only
 * through a save, so the order of writing, saving and relaunching matters in each case.
 */
#include "core/profile/SaveLoad.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "core/profile/ProfileFormat.h"
#include "platform/files/SafeFile.h"
#include "support/SceneTest.h"

using namespace Vesk;
using Platform::ReadWholeFile;
using Platform::WriteFileSafely;
namespace fs = std::filesystem;

namespace {

class SaveLoadTest : public SceneTest {
protected:
    // Writes the file without going through SaveLoad, so that main and backup can be given
    // different contents.
    static void WriteWithGold(const fs::path& file, int64_t gold) {
        SaveData profile;
        profile.Gold() = gold;
        WriteFileSafely(file, ProfileFormat::Encode(profile));
    }

    int64_t GoldAfterRelaunch() {
        Relaunch();
        return SaveLoad::Data().Gold();
    }

    // The += appends to the file name itself, where / would look inside a folder of that name.
    static fs::path SetAside(int number) { return SaveLoad::MainFile() += fmt::format(".unreadable-{}", number); }
};

} // namespace

TEST_F(SaveLoadTest, StartsFreshAndWritesNothingUntilTheFirstSave) {
    EXPECT_TRUE(SaveLoad::Data().Character(PlayableCharacter::Raodan).Unlocked);
    EXPECT_FALSE(fs::exists(SaveLoad::MainFile()));

    SaveLoad::Data().Gold() = 7;
    SaveLoad::Save();
    EXPECT_EQ(GoldAfterRelaunch(), 7);

    SaveLoad::Reset();
    // Were the backup to keep the old 7 gold, losing the main file later would undo the reset.
    EXPECT_EQ(ReadWholeFile(SaveLoad::MainFile()), ReadWholeFile(SaveLoad::BackupFile()));
    EXPECT_EQ(GoldAfterRelaunch(), 0);
}

TEST_F(SaveLoadTest, AnEmptyMainFileGivesTheBackupWithoutAWord) {
    WriteFileSafely(SaveLoad::MainFile(), "");
    WriteWithGold(SaveLoad::BackupFile(), 5);
    EXPECT_EQ(GoldAfterRelaunch(), 5);
}

TEST_F(SaveLoadTest, AFileThatCannotBeReadIsSetAsideAndNeverOverwritten) {
    ExpectError("Could not read the profile");
    WriteWithGold(SaveLoad::BackupFile(), 5);
    // The cut does damage only while an encoded profile is longer than 4000 bytes; substr would
    // return a shorter one whole.
    const std::string cutShort = ReadWholeFile(SaveLoad::BackupFile()).substr(0, 4000);
    WriteFileSafely(SaveLoad::MainFile(), cutShort);
    EXPECT_EQ(GoldAfterRelaunch(), 5);
    SaveLoad::Save();

    // Nobody, however privileged, can read a folder as a file.
    fs::remove(SaveLoad::MainFile());
    // The number 1 is taken by the cut file, so this folder has to become number 2.
    fs::create_directory(SaveLoad::MainFile());
    EXPECT_EQ(GoldAfterRelaunch(), 5);
    SaveLoad::Save();

    EXPECT_EQ(ReadWholeFile(SetAside(1)), cutShort);
    EXPECT_TRUE(fs::is_directory(SetAside(2)));
}

TEST_F(SaveLoadTest, AWriteThatFailsHalfWayLeavesTheOldProfile) {
    ExpectError("Could not save the profile");
    WriteWithGold(SaveLoad::MainFile(), 5);
    SaveLoad::Data().Gold() = 6;

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 1000 bytes. Keeping the hard limit lets the process raise the
    // soft one again without privileges.
    const rlimit fullDisk{1000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    const auto usualHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    SaveLoad::Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(GoldAfterRelaunch(), 5);
}

TEST_F(SaveLoadTest, ASaverKilledAtAnyMomentLeavesAWholeProfile) {
    WriteWithGold(SaveLoad::MainFile(), 1);
    int64_t gold = GoldAfterRelaunch();

    // Kills fall anywhere in the first few saves, however long one takes on this machine.
    const auto start = std::chrono::steady_clock::now();
    SaveLoad::Save();
    const auto oneSave = std::chrono::steady_clock::now() - start;

    // Runs at least 60 rounds, and up to 200 while the gold is still 1, so that a slow machine
    // gets more chances to finish a save.
    for (int kills = 0; kills < 60 || (gold == 1 && kills < 200); ++kills) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child stays in this loop until it is killed, so it cannot run on into the parent's
        // checks.
        while (saver == 0) {
            ++SaveLoad::Data().Gold();
            SaveLoad::Save();
        }
        // The longest wait grows from 4 saves in round 0 to 14 in round 40.
        std::this_thread::sleep_for(oneSave * Random::Range(0.0f, 4.0f + float(kills) / 4));
        kill(saver, SIGKILL);
        // Reaps the child and makes sure that it has stopped writing before the parent reads the
        // files.
        waitpid(saver, nullptr, 0);

        SaveLoad::Load();
        // Gold only goes up from save to save, so a smaller amount would mean that a finished save
        // was lost.
        ASSERT_GE(SaveLoad::Data().Gold(), gold);
        gold = SaveLoad::Data().Gold();
    }
    EXPECT_GT(gold, 1) << "no save ever finished";
}

TEST_F(SaveLoadTest, RepairsWhatReadersWouldTripOver) {
    SaveLoad::Replace(ProfileFormat::FromJson(R"({"MaxUnlockedDepth": -2, "MarketUpgrades": [], "SavedCharacters": [
        null, {"CardSets": null, "CurrentSkin": 5, "CharacterColorArrays": [{"ColorsArrayString": ["FF0000FF"]}]},
        {"CurrentSkin": 4}, {"Unlocked": false}]})"));

    const SaveData& profile = SaveLoad::Data();
    const SavedCharacter& damaged = profile.Character(PlayableCharacter::Zozuzo);
    EXPECT_EQ(profile.MaxUnlockedDepth, 1);
    // Skin 5 falls back to 0, while the 4 of another character is kept.
    EXPECT_EQ(damaged.CurrentSkin, 0);
    EXPECT_EQ(damaged.CharacterColorArrays.size(), 5u);
    EXPECT_FALSE(damaged.CharacterColorArrays[0].IsColorInit(0));
    EXPECT_EQ(profile.Character(PlayableCharacter::Mirley).CurrentSkin, 4);
    EXPECT_TRUE(profile.Character(PlayableCharacter::Raodan).Unlocked);
}

TEST_F(SaveLoadTest, OnlyAPhoneTurnsTheDefaultVolumeUp) {
    SaveLoad::Data().SoundVolume = 5;
    EXPECT_EQ(SaveLoad::Data().MusicVolume, 6);
    SaveLoad::Save();

    ActAsPhone();
    SaveLoad::Load();
    // Music still had the default of 6, so the phone raises it to 10. Sound was set to 5 by hand
    // and stays.
    EXPECT_EQ(SaveLoad::Data().MusicVolume, 10);
    EXPECT_EQ(SaveLoad::Data().SoundVolume, 5);
}
