/*
 * Drives the options menu with taps and key presses, and checks that a profile travels to a cloud
 * service and back, or stays as it was when something fails. The shared fixture steps the game
 * until the scene's busy flag drops and then reads the status line, so a test first asks for a
 * transfer, then logs in, and only then waits. One derived fixture talks to a real server process
 * with a database file, the other to an HTTP server inside the test that gives scripted replies.
 * Both put a known sum of gold in the profile, which later tells one copy from another.
 */
#include <httplib.h>

#include "app/SceneCoordinator.h"
#include "app/cloud/CloudService.h"
#include "app/options/SettingsManager.h"
#include "cloud/CloudServer.h"
#include "core/profile/ProfileFormat.h"
#include "engine/host/Application.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

using namespace Vesk;
using testing::HasSubstr;

namespace {

// MoveToAnotherDevice asserts that a fresh profile holds a different sum, so finding this one
// after a download shows that the copy arrived.
constexpr int Wealth = 4321;

class CloudCopy : public GameTest {
protected:
    void OpenOptions(const std::string& service) {
        CloudService::OverrideAddress(service);
        StartAtTitle();
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
    }

    // Fills in the form that a save or load brings up, so one of those has to be asked for first.
    // Enter only submits it; the outcome is left to AwaitEnd.
    void LogIn(const std::string& password = "hunter22") {
        RunFor(0.5f);
        Tap("CloudAccount/UI/Options_Email");
        Type("ann@example.org");
        Tap("CloudAccount/UI/Options_Password");
        Type(password);
        PressKey(KeyCode::Enter);
    }

    void AskForDownload() {
        Tap("UI/Options_CloudLoad");
        RunFor(0.5f);
        Tap("UI/Global_Confirm");
    }

    // Replies take real time, while the game's clock is virtual.
    void Await(const std::function<bool()>& condition) {
        // Each frame sleeps a real millisecond, so a reply that never comes fails the test after
        // 20000 frames, some twenty seconds or more, instead of hanging it.
        for (int frame = 0; frame < 20000 && !condition(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        ASSERT_TRUE(condition()) << Status();
    }

    std::string AwaitEnd() {
        // A timeout in Await is noted as a failure but returns here all the same, so callers get
        // the last status either way.
        Await([] { return !IsBusy(); });
        return Status();
    }

    static bool IsBusy() { return SceneCoordinator::Instance()->OngoingCloudOperation; }
    static std::string Status() { return Find("CloudStatus").Get<Text>()->Value(); }
};

class WithServer : public CloudCopy {
protected:
    // The member initializers run before this body, so the server is already up when the profile
    // is filled in.
    WithServer() {
        Profile().Gold() = Wealth;
        Profile().HasFinishedFirstRun = true;
    }

    void Upload() {
        OpenOptions(Server->Address);
        Tap("UI/Options_CloudSave");
        LogIn();
        ASSERT_EQ(AwaitEnd(), Translate("UI/Options_SaveSuccess"));
    }

    void MoveToAnotherDevice() {
        Restart();
        // The /= changes the host's data folder in place and hands on the new path, so the folder
        // that is created here is the one the game uses from now on.
        std::filesystem::create_directory(Host().Options.DataFolder /= "other-device");
        SaveLoad::Load();
        // Without this check, gold left over from the first device could pass for a download.
        ASSERT_NE(Profile().Gold(), Wealth);
        OpenOptions(Server->Address);
    }

    // Worked out once, so it still names the first folder after MoveToAnotherDevice, and a server
    // started on it again finds the earlier data.
    std::filesystem::path Database = Application::DataFolder() / "cloud.sqlite";
    // Optional so that a test can start another process after a kill. It must stay below Database,
    // which its initializer reads.
    std::optional<CloudServer> Server{Database};
};

TEST_F(WithServer, ARunUploadedFromTheTitleContinuesOnAnotherDevice) {
    StartAtTitle();
    Profile().OngoingRun.emplace().MapSeed = 77;
    Profile().OngoingRun->CombatSeed = 78;
    Profile().OngoingRun->CurrentCharacter = PlayableCharacter::Raodan;
    SaveLoad::Save();
    Restart();
    Upload();
    Screenshot("cloud-account");

    MoveToAnotherDevice();
    Screenshot("cloud-options");
    EXPECT_FALSE(IsShowing("UI/Title_Continue"));
    AskForDownload();
    LogIn();
    AwaitEnd();
    RunFor(5);
    // Reads the save file again, so the checks below cover what the download wrote to disk and not
    // just the profile in memory.
    SaveLoad::Load();
    EXPECT_EQ(Profile().Gold(), Wealth);
    ASSERT_TRUE(Profile().OngoingRun);
    EXPECT_EQ(Profile().OngoingRun->MapSeed, 77);
    EXPECT_EQ(Profile().OngoingRun->CombatSeed, 78);
    EXPECT_TRUE(IsShowing("UI/Title_Continue"));
}

TEST_F(WithServer, AWrongPasswordChangesNothing) {
    Upload();
    MoveToAnotherDevice();
    AskForDownload();
    LogIn("not hers");
    EXPECT_THAT(AwaitEnd(), HasSubstr("Wrong"));
    EXPECT_NE(Profile().Gold(), Wealth);
    EXPECT_THAT(SceneCoordinator::Instance()->Log, Not(HasSubstr("not hers")));
}

TEST_F(WithServer, AServerKilledInMidUploadKeepsTheOldCopy) {
    Upload();
    Tap("CloudAccount/UI/Global_Cancel");
    RunFor(0.5f);
    // With 1 here and 4321 on the server, the gold that comes down at the end tells which upload
    // the server kept.
    Profile().Gold() = 1;
    Click("UI/Options_CloudSave");
    // Half way means that the upload has begun but not ended; the second condition stops the wait
    // if it ends early.
    Await([] { return Status().ends_with("50%") || !IsBusy(); });
    Server->Kill();
    AllowError("Cloud error");
    EXPECT_THAT(AwaitEnd(), Not(HasSubstr("%")));
    EXPECT_NE(Status(), Translate("UI/Options_SaveSuccess"));
    EXPECT_EQ(Profile().Gold(), 1);

    // Destroys the killed server's object first, whose second Kill does nothing, and then starts a
    // new process on the same database.
    Server.emplace(Database);
    MoveToAnotherDevice();
    AskForDownload();
    LogIn();
    AwaitEnd();
    EXPECT_EQ(Profile().Gold(), Wealth);
    EXPECT_FALSE(Profile().OngoingRun);

    // The upload that was cut off is still pending, and must not stand in the way of the next.
    RunFor(5);
    PressKey(KeyCode::Escape);
    RunFor(0.5f);
    // No login follows, since the download above has already logged this device in.
    Tap("UI/Options_CloudSave");
    EXPECT_EQ(AwaitEnd(), Translate("UI/Options_SaveSuccess"));
}

TEST_F(WithServer, ResettingTheProfileLogsOut) {
    Upload();
    SceneCoordinator::Instance()->ReloadGame();
    Step();
    AwaitScene(Scenes::Town);
    EXPECT_FALSE(CloudService::Instance()->Client().IsLoggedIn());
}

TEST_F(CloudCopy, WithoutAServiceThePanelSaysSo) {
    OpenOptions("");
    Tap("UI/Options_CloudSave");
    EXPECT_EQ(Status(), Translate("UI/Options_NoService"));
    EXPECT_FALSE(IsBusy());

    // The first Escape closes the options and the second opens them again, which the assertion
    // confirms before the status is read.
    PressKey(KeyCode::Escape);
    RunFor(0.5f);
    PressKey(KeyCode::Escape);
    RunFor(0.5f);
    ASSERT_TRUE(SettingsManager::Instance()->IsActive());
    EXPECT_EQ(Status(), "") << "Opening the options again starts with no word from the cloud";
}

// A service that answers each path as the test tells it to.
class WithScriptedServer : public CloudCopy {
protected:
    struct Reply {
        std::string Body;
        int Status = 200;
    };

    WithScriptedServer() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // Waits before taking the lock, since a handler that slept with it would also block
            // Script and TimesAsked, and with them the test. A held request is therefore counted
            // only once it is released.
            if (request.path == "/copy") IsHoldingCopy.wait(true);
            const std::lock_guard lock(_Mutex);
            _Asked.push_back(request.path);
            // A path without a script gets a default Reply from the map: status 200 and no body.
            response.status = _Replies[request.path].Status;
            response.body = _Replies[request.path].Body;
        };
        _Http.Get(".*", answer).Post(".*", answer).Put(".*", answer);
        // Binding before the thread starts makes the port known here, with no need to wait for the
        // listener.
        const int port = _Http.bind_to_any_port("127.0.0.1");
        _Listener = std::jthread([this] { _Http.listen_after_bind(); });

        Script("/accounts/register", {R"({"ticket": "t", "entity": {"id": "1", "type": "account"}})"});
        Script("/files/list", {R"({"files": [{"name": "SaveData", "address": "/copy"}]})"});
        Profile().Gold() = Wealth;
        OpenOptions(fmt::format("http://127.0.0.1:{}", port));
    }

    ~WithScriptedServer() override {
        // A held handler would keep the server from winding down, so it is let go before the stop.
        // The listener thread is declared last and so joined first, while the server and the
        // replies it uses still exist.
        ReleaseCopy();
        _Http.stop();
    }

    void Script(const std::string& path, Reply reply) {
        const std::lock_guard lock(_Mutex);
        _Replies[path] = std::move(reply);
    }

    long TimesAsked(const std::string& path) {
        const std::lock_guard lock(_Mutex);
        return std::ranges::count(_Asked, path);
    }

    void ReleaseCopy() {
        // The flag has to change before the notice, as a woken waiter looks at it again and sleeps
        // on while it is true.
        IsHoldingCopy = false;
        IsHoldingCopy.notify_all();
    }

    std::atomic<bool> IsHoldingCopy = false;

private:
    std::mutex _Mutex;
    std::map<std::string, Reply> _Replies;
    std::vector<std::string> _Asked;
    httplib::Server _Http;
    std::jthread _Listener;
};

TEST_F(WithScriptedServer, ABadDownloadChangesNothing) {
    AskForDownload();
    LogIn();
    AwaitEnd();
    const auto download = [this](const std::string& path, const std::string& body) {
        Script(path, {body});
        // Raises the busy flag that AwaitEnd waits on, so it has to come before the load.
        CloudService::Instance()->TryBeginOperation();
        SaveLoad::LoadFromCloud();
        return AwaitEnd();
    };
    for (const char* copy : {"{}", "[", R"({"SavedCharacters": []})", R"({"SavedCharacters": [7]})"}) {
        EXPECT_EQ(download("/copy", copy), Translate("UI/Options_LoadFailed")) << copy;
    }
    EXPECT_EQ(download("/files/list", R"({"files": [{"name": "Other", "address": "/copy"}]})"),
              Translate("UI/Options_NoSave"));
    ExpectError("could not be read");
    // Put behind the service's address, the second one would turn that host and port into the user
    // part of a URL for another host.
    for (const char* list : {"<html>", R"({"files": [{"name": "SaveData", "address": "@example.org/"}]})"}) {
        EXPECT_THAT(download("/files/list", list), HasSubstr("could not be read")) << list;
    }
    EXPECT_EQ(Profile().Gold(), Wealth);
    EXPECT_FALSE(SceneCoordinator::Instance()->IsChangingScene());
}

TEST_F(WithScriptedServer, AnUploadGivesUpAfterThreeRestartsOrWithoutAnAddress) {
    Script("/files/initiate", {R"({"code": 1350, "message": "Pending"})", 409});
    Script("/files/abort", {"{}"});
    ExpectError("Cloud error 1350");
    Tap("UI/Options_CloudSave");
    LogIn();
    EXPECT_EQ(AwaitEnd(), "Pending");
    // The first attempt and three restarts.
    EXPECT_EQ(TimesAsked("/files/initiate"), 4);

    Script("/files/initiate", {R"({"files": []})"});
    Tap("CloudAccount/UI/Global_Confirm");
    EXPECT_EQ(AwaitEnd(), Translate("UI/Options_SaveFailed"));
}

TEST_F(WithScriptedServer, ASlowDownloadIsDroppedOnceAnotherOperationHasBegun) {
    AskForDownload();
    LogIn();
    AwaitEnd();
    // A valid but blank profile: if it were applied, the gold would change.
    Script("/copy", {ProfileFormat::ToJson(SaveData())});
    // Set only after the first download, which asks for the same path and would otherwise be held
    // too.
    IsHoldingCopy = true;
    const auto& application = SceneCoordinator::Instance();
    CloudService::Instance()->TryBeginOperation();
    application->StartRoutine(application->LoadFromCloud());
    Await([] { return Status().ends_with("75%"); });
    RunFor(10.5f);
    EXPECT_FALSE(IsBusy());

    CloudService::Instance()->TryBeginOperation();
    ReleaseCopy();
    // The login round made the first request and the held one is the second. Frames are counted
    // only from then on, and a hundred of them give the late reply time to show an effect.
    Await([this, frames = 0]() mutable { return TimesAsked("/copy") == 2 && ++frames > 100; });
    EXPECT_EQ(Profile().Gold(), Wealth);
    // The late reply must not end the operation that has begun since.
    EXPECT_TRUE(IsBusy());
}

} // namespace
