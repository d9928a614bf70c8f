// The title screen. It lies over the town, and hands the screen to it or to a run.
#pragma once

#include "core/Singleton.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {

class Hover;
class UIFadeInOnAwake;

class UIWelcomeScreen : public Singleton<UIWelcomeScreen>, public IHideableElement {
public:
    bool IsShown = true;

    // Drops any saved run and leaves for the town, or for a new player's first run.
    void ConfirmPlay(bool playTransition);
    void FadeInObjects();
    void ShowConfirmQuit() { ShowCenterScreen(_ConfirmQuitPanel); }
    bool IsConfirmQuitShown() const { return Vesk::IsShown(_ConfirmQuitPanel); }
    void QuiGame();

    void OnShown() override { IsShown = true; }
    void OnHidden() override { IsShown = false; }

protected:
    void BuildLayout() override;
    void Start() override;

private:
    void BuildScenery();
    void BuildLogo();
    void BuildMenu();
    void BuildFooter();
    void BuildDialogs();
    void BuildRoadmap();
    void BuildCredits();
    void FadesIn(Parent element, float delay);

    void PlayGame();
    void Continue();
    void PlayLeavingSound();
    Routine TownScreenTransition(bool playTransition);
    void OnEntranceFinished();
    void HideConfirmPlay() { HideOffscreen(_ConfirmPlayPanel); }
    void HideConfirmQuit() { HideOffscreen(_ConfirmQuitPanel); }
    void ShowRoadmap() { ShowCenterScreen(_RoadmapPanel); }
    void HideRoadmap() { HideOffscreen(_RoadmapPanel); }
    static void OpenOptions();
    void ShowCredits();
    Routine RollCredits();
    void EndCredits();

    // The logo, the menu and the footer, which make way for the credits.
    Wired<Engine::Node> _Front;
    Wired<Engine::Node> _ContinueButton;
    Wired<Engine::Node> _PlayButton;
    // Stands in for the play button while there is a run to continue.
    Wired<Engine::Node> _NewGameButton;
    Wired<Engine::Node> _ConfirmPlayPanel;
    Wired<Engine::Node> _ConfirmQuitPanel;
    Wired<Engine::Node> _RaycastBlocker;
    Wired<Engine::Node> _RoadmapPanel;
    Wired<ClipPlayer> _Entrance;
    std::vector<Ref<Hover>> _EntranceHovers;
    Wired<Engine::Node> _CreditsPanel;
    Wired<ClipPlayer> _CreditsAnimation;
    Wired<ClipPlayer> _CreditsBerry;
    Wired<ParticleSystem> _CreditsParticles;
    std::vector<Ref<UIFadeInOnAwake>> _FadeObjects;
    RoutineHandle _RollingCredits;
};

} // namespace Vesk
