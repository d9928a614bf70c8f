// Owns the one live profile: loads it on first use, and writes it whole at each checkpoint.
#pragma once

#include <filesystem>

#include "core/profile/SaveData.h"

namespace Vesk {

class SaveLoad {
public:
    // Change it in place. A reset or a download replaces all of it, so keep no references into it.
    static SaveData& Data();

    // A failed write is logged, and leaves the file as it was.
    static void Save(bool toCloud = false);
    static void SaveBackup();

    // Takes the main file, else the backup, else a fresh profile. A file that cannot be read is set aside.
    static void Load();
    // Starts afresh, in both files.
    static void Reset();
    // Repairs the profile and makes it the live one.
    static void Replace(SaveData profile);

    // Both lie in the host's data folder.
    static std::filesystem::path MainFile();
    static std::filesystem::path BackupFile();

    // The cloud copy.
    static void SaveToCloud();
    static void LoadFromCloud();
};

} // namespace Vesk
