// Copies the profile to the player's cloud account and back.
#include "app/SceneCoordinator.h"
#include "app/cloud/CloudService.h"
#include "app/options/SettingsManager.h"
#include "core/ResourcesManager.h"
#include "core/profile/ProfileFormat.h"
#include "core/profile/SaveLoad.h"
#include "platform/records/Value.h"
#include "town/quests/QuestManager.h"

namespace Vesk {
namespace {

using Platform::CloudError;
using Platform::CloudFile;

constexpr const char* CloudFileName = "SaveData";
// Three restarts allow four attempts in all.
constexpr int MostUploadRestarts = 3;

Platform::CloudClient& Client() { return CloudService::Instance()->Client(); }

Platform::EntityKey AccountKey() {
    const auto& application = SceneCoordinator::Instance();
    return {application->CurrentCloudEntityID, application->CurrentCloudEntityType};
}

// What an upload and a download share. It is passed by value from one reply's handler to the next.
struct Transfer {
    const char* ProgressTerm;
    // Takes its number when the transfer is made, and every copy handed to a later handler carries
    // the same one.
    CloudOperation Operation;

    void Show(const std::string& status) const {
        // Replies to an overtaken transfer leave the status text to the newer one.
        if (Operation.IsLatest()) SettingsManager::Instance()->SetCloudStatusText(status);
    }
    void ShowProgress(int percent) const { Show(fmt::format("{}{}%", Translate(ProgressTerm), percent)); }

    void End(const std::string& status) const {
        Show(status);
        Operation.End();
    }
    void OnSharedFailure(const CloudError& error) const {
        Log::Error("{}", error.Report);
        End(error.Message);
    }

    auto Failure() const {
        // Copies the transfer, because the reply comes after the function that made the request
        // has returned.
        return [*this](const CloudError& error) { OnSharedFailure(error); };
    }
    auto UnloggedFailure() const {
        return [*this](const CloudError& error) { End(error.Message); };
    }
};

// The copy has every nested record; a run that is not there is told by its map seed.
std::string CloudCopyOf(SaveData profile) {
    // The profile came in by value, so the empty records are added to the copy and not to the one
    // being played.
    if (!profile.OngoingRun) profile.OngoingRun.emplace();
    if (!profile.PortalMapData) profile.PortalMapData.emplace();
    return ProfileFormat::ToJson(profile);
}

void OnUploadSuccess(const Transfer& upload) {
    Log::Info("File upload success: {}", CloudFileName);
    upload.End(Translate("UI/Options_SaveSuccess"));
}

void FinalizeUpload(const Transfer& upload) {
    Client().FinalizeUpload(AccountKey(), CloudFileName, [upload] { OnUploadSuccess(upload); }, upload.Failure());
    upload.ShowProgress(75);
}

void OnInitFileUpload(const Transfer& upload, const std::vector<CloudFile>& details) {
    // Without an entry there is no address to send the copy to.
    if (details.empty()) return upload.End(Translate("UI/Options_SaveFailed"));
    std::string copy;
    // A failure to write the copy is caught here so that the transfer still ends. Otherwise the
    // status would stand still and the busy flag would stay set.
    try {
        copy = CloudCopyOf(SaveLoad::Data());
    } catch (const std::exception& error) {
        Log::Error("Could not write the cloud copy: {}", error.what());
        return upload.End(Translate("UI/Options_SaveFailed"));
    }
    Client().Put(
        details.front().Address, std::move(copy), [upload] { FinalizeUpload(upload); }, upload.UnloggedFailure());
    // The percentages mark the steps and not the bytes sent: 25 for the request, 50 for the
    // content, 75 for the closing call, then the success text.
    upload.ShowProgress(50);
}

void InitiateUpload(const Transfer& upload, int restartsLeft) {
    const auto onInitFailed = [upload, restartsLeft](const CloudError& error) {
        const bool isPending = error.Code == Platform::CloudErrorCode::UploadPending;
        // Only an upload left pending is worth another try: it is aborted, and the upload starts
        // over with one restart fewer. The count runs 3, 2, 1, 0, and a failure at 0 is reported
        // like any other, so a file that stays pending cannot loop forever.
        if (!isPending || restartsLeft == 0) return upload.OnSharedFailure(error);
        const auto restart = [upload, restartsLeft] { InitiateUpload(upload, restartsLeft - 1); };
        Client().AbortUpload(AccountKey(), CloudFileName, restart, upload.Failure());
    };
    Client().InitiateUpload(AccountKey(), CloudFileName, std::bind_front(OnInitFileUpload, upload), onInitFailed);
    upload.ShowProgress(25);
}

// None unless the text itself holds heroes: any other JSON would read as a fresh profile, and wipe the player's.
std::optional<SaveData> ReadCloudCopy(const std::string& json) {
    try {
        const Platform::Value root = Platform::ParseJson(json);
        // A missing entry, one that is not a list and an empty list all count as no profile. The
        // parsed tree serves only this check, and FromJson reads the text again.
        const auto* heroes = root.Find("SavedCharacters");
        const auto* list = heroes ? heroes->As<Platform::Value::List>() : nullptr;
        if (list && !list->empty()) return ProfileFormat::FromJson(json);
    } catch (const Platform::ParseError& error) {
        Log::Info("The cloud copy could not be read: {}", error.what());
    }
    return std::nullopt;
}

void FinalizeLoadFromCloud(const Transfer& download, const std::string& json) {
    // Leaves without freeing the busy flag: it belongs to the later operation, or the scene change
    // under way will free it. The ten-second timeout does not raise the operation number, so a
    // slower reply is still taken if nothing else has begun.
    if (!download.Operation.IsStillWanted()) return;
    auto profile = ReadCloudCopy(json);
    if (!profile) return download.End(Translate("UI/Options_LoadFailed"));

    // Undoes what CloudCopyOf filled in: a seed of 0 or less means that no run was under way.
    if (profile->OngoingRun && profile->OngoingRun->MapSeed <= 0) profile->OngoingRun.reset();
    // The new profile has to be in place first, as the decks, the save and the quests that follow
    // all work on it. Loading the town then shows it, and that scene change also frees the busy
    // flag, so End is not called here.
    SaveLoad::Replace(std::move(*profile));
    ResourcesManager::Instance()->CreateFirstDecks();
    SaveLoad::Save(false);
    QuestManager::Instance()->LoadQuests();
    SceneCoordinator::Instance()->LoadTownScene(true, 0);
}

void GetActualFile(const Transfer& download, const CloudFile& file) {
    Client().Get(file.Address, std::bind_front(FinalizeLoadFromCloud, download), download.UnloggedFailure());
    download.ShowProgress(75);
}

void OnGetFileMeta(const Transfer& download, const std::vector<CloudFile>& files) {
    if (!download.Operation.IsStillWanted()) return;
    Log::Info("Loading {} files", files.size());
    // The account may hold other files, so the profile is picked by name.
    const auto file = std::ranges::find(files, CloudFileName, &CloudFile::Name);
    if (file == files.end()) return download.End(Translate("UI/Options_NoSave"));

    download.ShowProgress(50);
    GetActualFile(download, *file);
}

} // namespace

void SaveLoad::SaveToCloud() {
    if (!Client().IsLoggedIn()) return Log::Info("Saving to Cloud - Not logged in");
    // The transfer copies the current operation number as it is made, so the caller has to have
    // begun the operation by then.
    InitiateUpload({"UI/Options_SaveStatus"}, MostUploadRestarts);
}

void SaveLoad::LoadFromCloud() {
    const Transfer download{"UI/Options_LoadStatus"};
    Client().ListFiles(AccountKey(), std::bind_front(OnGetFileMeta, download), download.Failure());
    download.ShowProgress(25);
}

} // namespace Vesk
