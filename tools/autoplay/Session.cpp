/*
 * Plays whole runs and judges how they went. The constructor listens to the log before it launches
 * the game, so errors from starting up count as well. PlayRun prepares the profile, sends the
 * player out and loops in PlayUntilHome, where monkey and player act, the game steps on, TakeNotes
 * follows the events and WhyStuck watches three clocks. Those clocks run on Frame, which goes on
 * counting across restarts. The result is settled at the end from the notes and the logged errors.
 */
#include "autoplay/Session.h"

#include <fmt/ranges.h>

#include "app/SceneCoordinator.h"
#include "app/scenes/Scenes.h"
#include "autoplay/Album.h"
#include "autoplay/Invariants.h"
#include "autoplay/Profiles.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "engine/host/Application.h"
#include "rewards/RunInventory.h"
#include "rewards/events/EndOfRunEvent.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"

namespace Vesk::Autoplay {
namespace {

constexpr int FramesBetweenLooks = 6;
constexpr long Minute = 60 * 60; // frames
// At 60 frames a second, these allow 7,200 frames without a move, 216,000 within one event and
// 2,160,000 for the run.
constexpr long LongestWait = 2 * Minute;
constexpr long LongestEvent = 60 * Minute;
constexpr long LongestRun = 600 * Minute;
constexpr std::size_t MostErrorsKept = 10;

// The scene can already be the town while the change to it is still going on, so both are asked.
bool IsInTown() { return World::ActiveSceneName() == Scenes::Town && !SceneCoordinator::Instance()->IsChangingScene(); }

// The order matters: rush goes before the rest, and draft counts only together with quickplay.
// Idols are looked at last.
RunMode ModeOf(const SaveData& profile) {
    if (profile.RushMode) return RunMode::Rush;
    if (profile.Quickplay) return profile.DraftMode ? RunMode::Draft : RunMode::Quickplay;
    return profile.ActivatedIdols.empty() ? RunMode::Standard : RunMode::Idols;
}

std::string LineUpOf(const CombatEvent& fight) {
    std::vector<std::string> names;
    for (const auto& [monster, position] : fight.IterateEnemies()) names.push_back(monster->GetName());
    return fmt::to_string(fmt::join(names, ", "));
}

std::string DescribeScreen() {
    std::vector<std::string> paths;
    for (const Grip& grip : Hands::InReach([](const Node&) { return true; })) paths.push_back(grip.Node->Path());
    return fmt::format("Within reach: {}", fmt::join(paths, ", "));
}

} // namespace

// The options are kept by reference and have to outlive the session.
Session::Session(const Options& options, int seed)
    : _Options(options),
      _Seed(seed),
      _Hands({.DataFolder = options.DataFolder, .Size = options.Size, .Phone = options.Phone}, seed) {
    Log::SetPrintedLevel(options.Verbose ? LogLevel::Info : LogLevel::Error);
    Log::MessageEvent().Add(&_Listener, [this](const LogMessage& message) { OnLogged(message); });
    if (!options.ShotsFolder.empty()) {
        _Hands.OnReaching.Add([this](const Node& node) { KeepPictureBeforePress(_Hands, node, _Options.ShotsFolder); });
    }
    Launch();
}

void Session::Launch() {
    // The game's own chance is seeded from the dice before the launch. A relaunch draws the next
    // number, which the first seed still determines.
    Random::Seed(_Hands.Dice.Next());
    LaunchGame();
    const auto hasCatalogue = [] { return ResourcesManager::Exists() && ResourcesManager::Instance()->IsInit(); };
    if (!_Hands.RunUntil(hasCatalogue)) throw std::runtime_error("The game does not start");
}

void Session::Restart() {
    // Has to be read before the relaunch, while the frame count still belongs to the old launch.
    // If 5,000 frames have passed, frame 10 of the next launch counts as 5,010.
    _FramesOfEarlierLaunches = Frame();
    // Belongs to the launch that is ending. Without it, TakeNotes sees the next event as new.
    _Event = nullptr;
    _Hands.Relaunch();
    _Player.ForgetScreen();
    Launch();
}

void Session::Prepare(const RunPlan& plan) {
    const bool asksForAnything = _Options.Profile || plan.Hero || plan.Depth;
    // The exchange stands first so that the flag is set even when nothing was asked for. Later
    // runs in this session go on with the profile as it has become.
    if (!std::exchange(_IsPrepared, true) && asksForAnything) PrepareProfile(_Options.Profile, plan);
}

void Session::OnLogged(const LogMessage& message) {
    // Keeps the first ten different errors, so that one repeated every frame cannot flood the
    // report.
    if (message.Level < LogLevel::Error || _Report.Errors.size() >= MostErrorsKept) return;
    const std::string text = message.Trace.empty() ? message.Text : message.Text + " " + message.Trace;
    if (!Contains(_Report.Errors, text)) _Report.Errors.push_back(text);
}

bool Session::VisitTitle(const RunPlan& plan) {
    Prepare(plan);
    return _Hands.RunUntil(IsInTown) && _Report.Errors.empty();
}

RunReport Session::PlayRun(const RunPlan& plan) {
    _Report.Seed = _Seed;
    _HasWon.reset();
    _RunStart = _EventStart = _LastMove = Frame();
    try {
        Prepare(plan);
        _Player.SetOut(plan);
        PlayUntilHome();
    } catch (const std::exception&) {
        Log::CurrentException("the autoplayer");
    }
    // Getting stuck logs an error itself, so it is exempt here, or it would be reported as a plain
    // error. Any other outcome gives way to logged errors.
    if (_Report.Result != RunResult::Stuck && !_Report.Errors.empty()) _Report.Result = RunResult::Error;
    _Report.Frames = Frame() - _RunStart;
    _Report.Turns = _Player.TurnsEnded();
    _Report.FightsWonBySwitch = _Player.FightsWonBySwitch;
    // Leaves an empty report behind, so that the next run does not inherit these errors.
    return std::exchange(_Report, {});
}

void Session::PlayUntilHome() {
    while (!IsHome()) {
        // Comes before any move, so that a game that is closing is launched again instead of being
        // played on.
        if (Application::IsQuitting()) Restart();
        if (_Options.Monkey && _Monkey.Meddle()) CheckInvariants();
        if (_Player.Move()) {
            // Only the player's moves reset this clock. The monkey's pranks do not, and so cannot
            // hide a standstill.
            _LastMove = Frame();
            CheckInvariants();
        }
        _Hands.Step(FramesBetweenLooks);
        TakeNotes();

        if (const std::string why = WhyStuck(); !why.empty()) {
            Log::Error("Stuck: {}. {}", why, DescribeScreen());
            if (!_Options.ShotsFolder.empty())
                _Hands.SaveScreenshot(_Options.ShotsFolder / fmt::format("stuck-{}.png", _Seed));
            _Report.Result = RunResult::Stuck;
            return;
        }
    }
    _Report.Reason = _Player.GaveUpBecause();
    // The loop ends normally only when IsHome is true, which means _HasWon is set. Giving up
    // outweighs both winning and losing.
    _Report.Result = !_Report.Reason.empty() ? RunResult::Abandoned : *_HasWon ? RunResult::Won : RunResult::Lost;
}

void Session::TakeNotes() {
    if (World::ActiveSceneName() != Scenes::Gameplay) return;
    const GameplayCoordinator& run = *GameplayCoordinator::Instance();
    // Stores the current event and compares it with the one before, so the notes below are taken
    // once as an event begins.
    if (std::exchange(_Event, run.CurrentEvent()) == run.CurrentEvent()) return;
    _EventStart = Frame();

    if (const auto* ending = dynamic_cast<const EndOfRunEvent*>(_Event)) {
        _HasWon = ending->Victory || ending->QuestCompletedEndOfRun;
        RunInventory& earned = *RunInventory::Instance();
        Log::Info("Earned {} gold, {} aether and {} experience", earned.Gold(), earned.Aether(), earned.Experience());
    } else if (const auto& hero = RunInventory::Instance()->CurrentPlayer) {
        _Report.Hero = hero->Character();
        _Report.Depth = SaveLoad::Data().CurrentDepth;
        _Report.Mode = NameOf(ModeOf(SaveLoad::Data()));
        _Report.Area = run.CurrentArea;
        _Report.Layer = run.CurrentLayer();
        Log::Info("Goes on with {} of {} health", hero->CurrentHealth, hero->MaxHealth());
    }
    if (const auto* fight = dynamic_cast<const CombatEvent*>(_Event)) {
        _Report.Foe = LineUpOf(*fight);
        Log::Info("Meets {}", _Report.Foe);
        ++_Report.Fights;
    }
}

// Home is the town once the run has ended, with no run left in the profile to continue.
bool Session::IsHome() const { return _HasWon.has_value() && IsInTown() && !SaveLoad::Data().OngoingRun; }

// The clocks are asked from the shortest limit to the longest, so the most immediate reason is the
// one given.
std::string Session::WhyStuck() const {
    if (Frame() - _LastMove > LongestWait) return "there is nothing to do";
    if (Frame() - _EventStart > LongestEvent) return "no move leads on";
    return Frame() - _RunStart > LongestRun ? "the run does not end" : "";
}

} // namespace Vesk::Autoplay
