// The town's hub. It knows which of the scene's three places is in view, moves between them, and starts runs.
#pragma once

#include "core/Singleton.h"
#include "engine/ui/Widget.h"

namespace Vesk {

class ParticleAttractor;
class UICardsDisplayer;
class UITownBuildingButton;

class TownScreenCoordinator : public Singleton<TownScreenCoordinator> {
public:
    enum class TownDisplayLocation { InTown, ChooseCharacter, ChoosePortalMap };

    TownDisplayLocation TownLocation = TownDisplayLocation::InTown;

    bool IsInTown() const { return TownLocation == TownDisplayLocation::InTown; }
    bool IsAtPortal() const { return TownLocation == TownDisplayLocation::ChoosePortalMap; }
    bool IsAnimationPlaying() const;

    void OnPlayButtonTapped();
    void OnBackToTownTapped();
    // The caller of these two sets the location and shows the next screen; the clip parks the one being left.
    void FadeToPortalMap();
    void FadeBackToCharacters();
    // Starts a run. With `manuallySetupData` it is one of depth 1, which has not been through the portal screen.
    void ChooseCharacter(int characterId, int deckId, bool wait, bool manuallySetupData);

    void HideButtons();
    void ShowButtons();
    void HideBuildings();
    void ShowBuildings();
    void TogglePackPanel();
    void ToggleCollection();
    // Counts a tap on the town's cat.
    void TryEnableZuzerir();

    void ShowNewVersion() { _NewVersion->SetActive(true); }
    // Whether ReviewGame has a store page to open on this device.
    static bool CanBeReviewed();
    void ShowReviewPrompt();
    void ReviewGame();

    Engine::Node& TownCanvas() const { return *_TownCanvas; }
    Engine::Node& StartRunButton() const { return *_StartRunButton; }
    Engine::Node& GoldCurrency() const { return *_GoldCurrency; }
    Engine::Node& AetherCurrency() const { return *_AetherCurrency; }
    UICardsDisplayer& CollectionViewer() const { return *_CollectionViewer; }

    // The hub's two layers that lie over other screens. The scene calls these where they belong in its order.
    void BuildCollectionViewer(Parent scene);
    void BuildVeil(Parent scene);

protected:
    void BuildLayout() override;
    void Start() override;
    void Update() override;

private:
    void BuildStreet();
    void BuildButtons();
    void BuildNotices();

    void BeginMove(std::string_view clip);
    void UpdatePackGlow();
    void UpdateAmbientParticles();
    void UpdateHeroSelect();
    void OpenWhatWasExplained();
    void PlayReviewPromptParticles();

    Wired<ClipPlayer> _TownTransitionAnimation;
    Wired<Engine::Node> _TownCanvas;
    // The scenery and the buildings, which the moves zoom into.
    Wired<Engine::Node> _Street;
    Wired<Engine::Node> _Overlay;
    Wired<Engine::Node> _AetherCurrency;
    Wired<Engine::Node> _GoldCurrency;
    Wired<UICardsDisplayer> _CollectionViewer;
    Wired<ParticleSystem> _OpenPackGlow;
    std::vector<Ref<UITownBuildingButton>> _Buildings;
    Wired<Engine::Node> _StartRunButton;
    Wired<Engine::Node> _RayCastBlocker;
    Wired<Engine::Node> _ReviewPrompt;
    Wired<Engine::Node> _NewVersion;
    Wired<ParticleAttractor> _ReviewPromptParticles;
    std::vector<Ref<ParticleSystem>> _TownParticles;
    std::vector<Ref<Engine::Node>> _ButtonsToHide;
    int _ZuzerirCount = 0;
};

} // namespace Vesk
