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

/// The window has to keep answering while another program asks for its clipboard.
void RunBeside(WindowHost& host, const std::string& command) {
    auto result = std::async(std::launch::async, [&] { return std::system(command.c_str()); });
    while (result.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) host.RunFrame(0);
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

    RunBeside(host, "list=$(xclip -o -selection clipboard | sed '1s/.*/#Hoarfrost/') && "
                    "echo \"$list\" | (timeout 30 xclip -quiet -selection clipboard <&3 >/dev/null 2>&1 &) 3<&0");
    while (!Application::Clipboard().starts_with("#Hoarfrost")) host.RunFrame(0);
    SceneDriver::Find("Editor/Editor_Paste").Get<NativeTouchButton>()->OnClick.Invoke();
    editor.ImportDeckFromClipboard();
    editor.ExportDeckToClipboard(); // xclip ends when the clipboard is taken from it
    host.RunFrame(0);
    std::_Exit(deck().DeckName == "Hoarfrost" && deck().DeckListIDs.size() == cards ? 0 : 1);
}

TEST(DeckClipboard, AnotherProgramReadsAnExportedListAndHandsItBackRenamed) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("palvoria-clipboard-{}", getpid());
    const VirtualDisplay display;
    EXPECT_EXIT(PassDeckAround(display, folder), testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(folder);
}

} // namespace
