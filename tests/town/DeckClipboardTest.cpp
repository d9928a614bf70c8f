// A deck list travels between the game, in a real window, and another program.
#include <unistd.h>

#include <cstdlib>
#include <future>

#include "app/SceneCoordinator.h"
#include "app/scenes/Scenes.h"
#include "core/profile/SaveLoad.h"
#include "engine/host/Application.h"
#include "engine/host/SceneDriver.h"
#include "engine/host/WindowHost.h"
#include "engine/scene/World.h"
#include "support/VirtualDisplay.h"
#include "town/decks/UIDeckEditor.h"
#include "ui/toolkit/controls/NativeTouchButton.h"

#include <gtest/gtest.h>

using namespace Vesk;

namespace {

// Lets the window run, and so talk to the X server, until the condition holds.
void RunUntil(WindowHost& host, std::function<bool()> condition) {
    const auto watch = [](std::function<bool()> holds) -> Routine {
        do co_await NextFrame();
        while (!holds());
        Host::Current()->IsQuitting = true;
    };
    SceneCoordinator::Instance()->StartRoutine(watch(std::move(condition)));
    host.Run();
    host.IsQuitting = false;
}

// The window has to keep answering while another program asks for its clipboard.
void RunBeside(WindowHost& host, const std::string& command) {
    auto result = std::async(std::launch::async, [&] { return std::system(command.c_str()); });
    RunUntil(host, [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (result.get() != 0) std::_Exit(2);
}

[[noreturn]] void PassDeckAround(const VirtualDisplay& display, const std::filesystem::path& folder) {
    display.Adopt();
    WindowHost host({.DataFolder = folder, .Size = VirtualDisplay::Size});
    LaunchGame();
    SceneCoordinator::Instance()->OpensTitle = false;
    host.RunFrame(0);
    World::LoadScene(Scenes::Town);
    host.RunFrame(0);

    UIDeckEditor& editor = *UIDeckEditor::Instance();
    const auto deck = [] { return SaveLoad::Data().Character(PlayableCharacter::Raodan).CardSets.at(0); };
    const std::size_t cards = deck().DeckListIDs.size();
    editor.OpenEditor(PlayableCharacter::Raodan, 0);
    editor.ExportDeckToClipboard();
    RunUntil(host, [] { return true; }); // the X server hears of it with the next frame

    RunBeside(host,
              "list=$(xclip -o -selection clipboard | sed '1s/.*/#Hoarfrost/') && test -n \"$list\" && "
              "echo \"$list\" | (timeout 60 xclip -quiet -selection clipboard <&3 >/dev/null 2>&1 &) 3<&0");
    RunUntil(host, [] { return Application::Clipboard().starts_with("#Hoarfrost"); });
    SceneDriver::Find("Editor/Editor_Paste").Get<NativeTouchButton>()->OnClick.Invoke();
    editor.ImportDeckFromClipboard();
    editor.ExportDeckToClipboard(); // xclip ends when the clipboard is taken from it
    RunUntil(host, [] { return true; });
    std::_Exit(deck().DeckName == "Hoarfrost" && deck().DeckListIDs.size() == cards ? 0 : 1);
}

TEST(DeckClipboard, AnotherProgramReadsAnExportedListAndHandsItBackRenamed) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("palvoria-clipboard-{}", getpid());
    const VirtualDisplay display;
    EXPECT_EXIT(PassDeckAround(display, folder), testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(folder);
}

} // namespace
