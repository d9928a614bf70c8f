/*
 * Plays from the title to the first reward in a window on a virtual display, with xdotool moving
 * the mouse. The game runs in the child process of a death test, and its exit code carries the
 * result: 0 for the reward, 1 for a logged error, 2 for a failed xdotool command. After each
 * command some frames are run, so the game has taken in the input before the player looks again.
 */
#include <gtest/gtest.h>

#include "app/scenes/Scenes.h"
#include "autoplay/player/Hands.h"
#include "autoplay/player/Tactics.h"
#include "autoplay/sight/Sight.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "engine/host/WindowHost.h"
#include "engine/scene/Screen.h"
#include "rules/cards/Card.h"
#include "support/VirtualDisplay.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UIDraggableCard.h"

using namespace Vesk;
using namespace Vesk::Autoplay;

namespace {

// Plays in a real window, with the X server's own mouse.
class WindowPlayer {
public:
    explicit WindowPlayer(const std::filesystem::path& folder)
        : _Host({.DataFolder = folder, .Size = VirtualDisplay::Size}) {}

    void PlayUntilRewarded() {
        while (Hands::InReach("ChooseCard").empty()) {
            Xdotool(MoveTo(Sight::OpenSky));
            const bool isFighting = !Hands::InReach(EndTurn).empty() && Sight::FightWaitsForPlayer();
            // Plays one card a round, as the hand is looked at afresh each time. The turn ends
            // only once no card is worth playing.
            if (isFighting && !PlayCard()) Click(EndTurn);
            // Click does nothing for a name out of reach, so both ways onward can be tried in
            // every round.
            for (const char* way : {"UI/Title_Play", "NodeButton"}) Click(way);
        }
    }

private:
    static constexpr char EndTurn[] = "UI/Combat_UI_EndTurn";
    static constexpr float FrameSeconds = 0.05f;
    static constexpr int FramesPerCommand = 8;

    static std::string MoveTo(Vec2 world) {
        const Vec2 pixel = Screen::FromWorld(world);
        // The game counts its pixels from the bottom and the X server from the top, so Y is turned
        // over: at a height of 600, 100 becomes 500.
        return fmt::format("mousemove {} {}", int(pixel.X), int(VirtualDisplay::Size.Y - pixel.Y));
    }

    void Xdotool(const std::string& command) {
        if (std::system(("xdotool " + command).c_str()) != 0) std::_Exit(2);
        // Eight frames of 0.05 s give the game 0.4 s to react.
        for (int frame = 1; frame <= FramesPerCommand; ++frame) {
            World::Root().Drawn = frame == FramesPerCommand; // drawing without a graphics card is slow
            _Host.ReadEvents();
            _Host.RunFrame(FrameSeconds);
        }
    }

    void Click(std::string_view name) {
        if (const auto grips = Hands::InReach(name); !grips.empty()) Xdotool(MoveTo(grips.front().Point) + " click 1");
    }

    bool PlayCard() {
        for (const auto& view : CardDragger::Instance()->HeldCards()) {
            const Play play = Tactics().Consider(view->CurrentCard());
            const auto grip = Sight::GripOf(*view);
            if (!grip || !play.Card->Castable() || play.Worth <= 0) continue;
            // Pressing, carrying and letting go are separate commands, so that frames run in
            // between and the game sees a drag.
            Xdotool(MoveTo(*grip) + " mousedown 1");
            Xdotool(MoveTo(play.DropPoint()));
            Xdotool("mouseup 1");
            return true;
        }
        return false;
    }

    WindowHost _Host;
};

[[noreturn]] void WinFirstFight(const VirtualDisplay& display, const std::filesystem::path& folder) {
    constexpr unsigned SecondsAllowed = 300;
    display.Adopt();
    // If the time runs out, the signal ends the child, which then has no exit code of 0 and fails
    // the test instead of hanging it.
    alarm(SecondsAllowed);
    // Added before the window opens, so that errors while it is set up count too.
    Log::MessageEvent().Add([](const LogMessage& message) {
        if (message.Level >= LogLevel::Error) std::_Exit(1);
    });
    WindowPlayer player(folder);
    Random::Seed(1);
    LaunchGame();
    // Marks every tutorial as completed, so that none starts and gets in the way of the mouse.
    SaveLoad::Data().CompletedTutorials = MembersOf<TutorialType>();
    player.PlayUntilRewarded();
    std::_Exit(0);
}

TEST(WindowFight, IsWonWithARealMouseFromTheTitleOn) {
    // Named in the parent, which removes the folder after the child is gone. The process id keeps
    // test runs at the same time apart.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("palvoria-window-fight-{}", getpid());
    const VirtualDisplay display;
    EXPECT_EXIT(WinFirstFight(display, folder), testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(folder);
}

} // namespace
