// The portal, where the depth and the areas of the next run are chosen. It starts parked; the town's clips fade its
// node in and out.
#pragma once

#include <array>
#include <vector>

#include "core/IHideableElement.h"
#include "core/Singleton.h"
#include "core/enums/CombatantEnums.h"
#include "core/enums/WorldEnums.h"

namespace Vesk {

class CardArtImage;
class CombatEvent;
class NativeTouchToggle;
class UIPortalMapRingMapPreviewRow;
class UIScrollerWorldMap;

class UIPortalMapRings : public Singleton<UIPortalMapRings>, public IHideableElement {
public:
    static constexpr int DepthCount = 4;

    // ---- The portal record (PortalRoll.cpp)
    // Creates the record if the profile has none, and chooses the first two areas of the world.
    static void InitializePortalMapData();
    // Rolls every area's weathers, end boss and idols. The same seed, depth and idols give the same roll.
    static void RollWeatherAndBosses();

    // ---- The screen (UIPortalMapRings.cpp)
    void Initialize(PlayableCharacter playableCharacter, int deckIndex);
    void DepthChanged();
    void RefreshGlows();
    void OnPlayTapped();
    void Debug_Reshow();
    void OnShown() override { IsShown = true; }
    void OnHidden() override { IsShown = false; }

    // ---- What an area holds (PortalDetails.cpp)
    void ShowMapPanel(int depth);
    void RefreshMapPanel() { ShowMapPanel(_MostRecentDepthShown); }

    Event<> OnDepthChanged;
    bool IsShown = false;
    Wired<UIScrollerWorldMap> ScrollerDepth1, ScrollerDepth2;

protected:
    void BuildLayout() override;

private:
    // The lines of the detail panel begin with the end boss and the Vortex's two elites; weathers and idols follow.
    static constexpr int EnemyLines = 3;

    // UIPortalMapRings.cpp
    void ShowHero();
    void ShowDeck();
    void ChooseOpeningDepth();
    void RefreshRushMode();
    void RefreshShrineButton();
    void RefreshDepthTexts();
    void RefreshRings();
    void DepthUp();
    void DepthDown();
    void SetDepth(int depth);
    void HandleRushModeToggled();
    void ChooseAreas() const;
    void OnPortalBackToChooseCharacterTapped();
    void OpenMarket();
    void OpenShrine();
    void HideGlows();
    void ShowDepthPanel() { _DepthPanel->SetActive(true); }
    void HideDepthPanel() { _DepthPanel->SetActive(false); }

    // PortalDetails.cpp
    AreaType AreaAtDepth(int depth) const;
    void HideMapPanel() { _MapDetailsContainer->SetActive(false); }
    void SetMapPanelNoSelection();
    void ClearMapPanel(bool hasSelection);
    void ShowEnemies(AreaType area);
    void ShowWeathersAndIdols(AreaType area);
    void ShowEncounter(int line, const CombatEvent* encounter);

    // UIPortalMapRingsLayout.cpp
    void BuildScenery(Engine::Node& parent);
    void BuildRings(Engine::Node& parent);
    void BuildDial(Engine::Node& rings, int depth);
    void BuildInnerRings(Engine::Node& rings);
    void BuildRushPanel(Engine::Node& parent);
    void BuildParty(Engine::Node& column);
    void BuildDepthChoice(Engine::Node& column);
    void BuildDetails(Engine::Node& parent);
    void BuildButtons(Engine::Node& parent);
    void BuildDialogs();

    Wired<Engine::Node> _MarketButton, _ShrineButton, _ThePlayButtonGO;
    Wired<ParticleSystem> _MarketGlow, _ShrineGlow, _DepthGlow;

    Wired<Text> _CharacterName, _DeckName;
    Wired<Image> _CharacterIcon;
    Wired<CardArtImage> _DeckImage;
    Wired<Engine::Node> _QuickplayImageGO, _IncompletePoolWarning;

    Wired<Text> _DepthTitle, _RecommendedLevel;
    Wired<Engine::Node> _DepthPanel, _DepthSelectionDisabledPanel, _DepthGoDownButton, _DepthGoUpButton;
    // Stands in for the play button until a depth is chosen.
    Wired<Engine::Node> _ChooseDepthHint;
    Wired<Engine::Node> _RushModePanel;
    Wired<NativeTouchToggle> _RushModeToggle;

    Wired<Engine::Node> _RingMapObject, _MapArrowsD1, _MapArrowsD2, _ButtonDepth3, _ButtonDepth4;
    std::array<std::vector<Ref<Image>>, DepthCount> _FadedDepthImages;

    Wired<Engine::Node> _MapDetailsContainer, _MapDetailsNoSelectionRow;
    Wired<Text> _MapDetailsContainerTitle;
    std::vector<Ref<UIPortalMapRingMapPreviewRow>> _MapDetailsContainerIcons;

    int _MaxDepth = 1;
    PlayableCharacter _ChosenCharacter = PlayableCharacter::NONE;
    int _ChosenDeckIndex = 0;
    int _MostRecentDepthShown = 0;
};

} // namespace Vesk
