/*
 * Passes the profile between its files and the one copy in memory. Reading yields a profile or
 * nothing, so that Load can fall through its sources, and whatever it ends with goes through
 * Replace for repair. Writing encodes the live copy and refuses paths that reading marked as
 * untouchable. Errors in reading or writing the files are logged here instead of reaching the
 * callers.
 */
#include "core/profile/SaveLoad.h"

#include "core/profile/ProfileFormat.h"
#include "engine/host/Host.h"
#include "platform/files/SafeFile.h"

namespace Vesk {
namespace {

namespace fs = std::filesystem;

std::optional<SaveData> liveProfile;
// Files that could be neither read nor set aside. They may hold the only copy of a profile.
std::set<fs::path> untouchableFiles;

// Drops the live profile without saving it; the next call of Data loads again.
const ResetWithWorld resetProfile([] {
    liveProfile.reset();
    untouchableFiles.clear();
});

// Without a host there is no data folder, and the profile lives in memory only.
fs::path InDataFolder(std::string_view fileName) {
    return Host::Current() ? Host::Current()->Options.DataFolder / fileName : fs::path();
}

void KeepUnreadable(const fs::path& file) {
    try {
        Log::Info("The unreadable profile is kept as {}", Platform::SetFileAside(file).string());
    } catch (const std::exception& error) {
        Log::Error("The unreadable profile could not be set aside: {}", error.what());
        untouchableFiles.insert(file);
    }
}

std::optional<SaveData> ReadProfile(const fs::path& file) {
    try {
        if (!fs::exists(file)) return std::nullopt;
        const std::string bytes = Platform::ReadWholeFile(file);
        // An empty file counts as no profile but is not set aside, and Load goes on to its next
        // source.
        if (!bytes.empty()) return ProfileFormat::Decode(bytes);
    } catch (const std::exception& error) {
        Log::Error("Could not read the profile {}: {}", file.string(), error.what());
        KeepUnreadable(file);
    }
    return std::nullopt;
}

void WriteProfile(const fs::path& file) {
    if (file.empty()) return;
    try {
        // Encoding comes before the check because Data may have to load first, and loading clears
        // and refills untouchableFiles.
        const std::string bytes = ProfileFormat::Encode(SaveLoad::Data());
        if (untouchableFiles.contains(file)) throw std::runtime_error("it would replace a file that could not be read");
        Platform::WriteFileSafely(file, bytes);
    } catch (const std::exception& error) {
        Log::Error("Could not save the profile {}: {}", file.string(), error.what());
    }
}

} // namespace

fs::path SaveLoad::MainFile() { return InDataFolder("SaveFile.vkd"); }

fs::path SaveLoad::BackupFile() { return InDataFolder("SaveFileBackup.vkd"); }

SaveData& SaveLoad::Data() {
    if (!liveProfile) Load();
    return *liveProfile;
}

void SaveLoad::Load() {
    untouchableFiles.clear();
    auto profile = ReadProfile(MainFile());
    if (!profile) profile = ReadProfile(BackupFile());
    Replace(std::move(profile).value_or(SaveData()));
}

void SaveLoad::Replace(SaveData profile) {
    profile.VerifyInitialization();
    liveProfile = std::move(profile);
}

void SaveLoad::Save(bool toCloud) {
    WriteProfile(MainFile());
    if (toCloud) SaveToCloud();
}

void SaveLoad::SaveBackup() { WriteProfile(BackupFile()); }

void SaveLoad::Reset() {
    // Replacing first gives both writes the fresh profile and spares them a load.
    Replace(SaveData());
    Save();
    SaveBackup();
}

} // namespace Vesk
