// One sitting at the game on the headless host. It launches the game, lets the player and the monkey at it, and watches
// for errors, broken invariants and standstills.
#pragma once

#include "autoplay/Monkey.h"
#include "autoplay/Options.h"
#include "autoplay/RunReport.h"
#include "autoplay/player/Player.h"

namespace Vesk {
class AbstractScriptableEvent;
}

namespace Vesk::Autoplay {

class Session {
public:
    // The seed decides all that is left to chance, in the game and in the player.
    Session(const Options& options, int seed);

    // Prepares the profile and waits for the title. False if there was an error.
    bool VisitTitle(const RunPlan& plan);
    // From the title or the town, through a whole run and back.
    RunReport PlayRun(const RunPlan& plan);

    Autoplay::Player& Player() { return _Player; }
    Autoplay::Hands& Hands() { return _Hands; }

private:
    void Launch();
    void Restart();
    void Prepare(const RunPlan& plan);
    void OnLogged(const LogMessage& message);

    long Frame() const { return _FramesOfEarlierLaunches + Time::FrameCount(); }
    void PlayUntilHome();
    void TakeNotes();
    bool IsHome() const;
    // Empty while the run is getting on.
    std::string WhyStuck() const;

    const Options& _Options;
    const int _Seed;
    Object _Listener;
    RunReport _Report;
    Autoplay::Hands _Hands;
    Autoplay::Player _Player{_Hands};
    Monkey _Monkey{_Hands, [this] { Restart(); }};

    bool _IsPrepared = false;
    std::optional<bool> _HasWon;
    const AbstractScriptableEvent* _Event = nullptr;
    long _FramesOfEarlierLaunches = 0;
    long _RunStart = 0, _EventStart = 0, _LastMove = 0; // frames
};

} // namespace Vesk::Autoplay
