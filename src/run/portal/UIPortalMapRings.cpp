/*
 * Runs the portal screen from its opening for a hero and deck until the run begins. Depth and rush
 * mode live in the profile, and the widgets are refreshed from there. Each change of depth passes
 * through DepthChanged, which tells the listeners, updates the controls and rolls anew what the
 * areas hold. Pressing play settles the areas and hands hero and deck to the town's coordinator.
 */
#include "run/portal/UIPortalMapRings.h"

#include "app/audio/AudioManager.h"
#include "app/tutorials/TutorialManager.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"
#include "engine/ui/ParticleSystem.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "run/portal/PortalAreas.h"
#include "run/portal/UIScrollerWorldMap.h"
#include "town/decks/CardArtImage.h"
#include "town/heroes/DeparturePieces.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/hub/TownScreenCoordinator.h"
#include "town/market/UIMarketPanel.h"
#include "town/shrine/UIShrinePanel.h"

namespace Vesk {
namespace {

constexpr Color DepthFullColor = Color::White();
constexpr Color DepthFadedColor = Color::Hex(0x6a6488, 0.65f);
// Read at depth - 1, so it needs one entry for each of the DepthCount depths.
constexpr std::array RecommendedLevels{"1 - 2", "3 - 6", "7 - 9", "10"};

// Zero means that no depth has been chosen yet.
int Depth() { return SaveLoad::Data().CurrentDepth; }

bool IsOnAdventure() { return SaveLoad::Data().CurrentAdventure != AdventureType::NONE; }

// At the two deepest depths, once their own area has been beaten.
bool MayRush() {
    const AreaType defeated = SaveLoad::Data().DefeatedAreas;
    return !IsOnAdventure() && ((Depth() == 3 && HasFlag(defeated, AreaType::FetidMarsh)) ||
                                (Depth() == 4 && HasFlag(defeated, AreaType::TheVortex)));
}

// A dial on None leaves the pick to PickEitherArea; a named area is taken as it stands.
AreaType ChosenOn(const UIScrollerWorldMap& dial, AreaType usual, AreaType other) {
    const AreaType area = dial.GetCurrentAreaAlignment();
    return area == AreaType::None ? PickEitherArea(usual, other) : area;
}

} // namespace

void UIPortalMapRings::Initialize(PlayableCharacter playableCharacter, int deckIndex) {
    SaveData& profile = SaveLoad::Data();
    _ChosenCharacter = playableCharacter;
    _ChosenDeckIndex = deckIndex;
    profile.RushMode = false;
    // RollWeatherAndBosses, reached through DepthChanged, needs the record to exist.
    InitializePortalMapData();

    ShowCenterScreen(*this);
    HideDepthPanel();
    _MarketButton->SetActive(profile.MarketUpgrades[Index(MarketUpgrade::ItemSlots)] > 0);
    ShowHero();
    ShowDeck();
    ChooseOpeningDepth();
    // Comes after the opening depth is set, because the controls and the roll both read it.
    DepthChanged();
    TutorialManager::Instance()->StartTutorial(TutorialType::PortalMapDepth);
}

void UIPortalMapRings::ShowHero() {
    const PlayerStatBlock& hero = *ResourcesManager::Instance()->HeroData.at(_ChosenCharacter);
    _CharacterName->SetText(hero.GetName());
    _CharacterIcon->Sprite = hero.Skin(SaveLoad::Data().Character(_ChosenCharacter).CurrentSkin).Portrait;
}

void UIPortalMapRings::ShowDeck() {
    const SaveData& profile = SaveLoad::Data();
    _QuickplayImageGO->SetActive(profile.Quickplay);
    _DeckImage->SetActive(!profile.Quickplay);
    // Hidden first, so that a warning from the deck shown before does not linger in quickplay.
    _IncompletePoolWarning->SetActive(false);
    // Returns before the deck index is used, as quickplay shows no saved deck.
    if (profile.Quickplay) return _DeckName->SetTerm(profile.DraftMode ? "UI/Global_Draft" : "UI/Global_Quickplay");

    const SavedCharacter& record = profile.Character(_ChosenCharacter);
    const SavedCardSet& deck = record.CardSets.at(_ChosenDeckIndex);
    _DeckImage->SetCard(deck.SpriteId);
    _DeckName->SetText(deck.DeckName);
    _IncompletePoolWarning->SetActive(deck.GetIsHybrid(record.CurrentLevel()));
}

// An adventure dictates its depth. Otherwise a hero of level 1 is held to depth 1, even if the
// profile has unlocked 3, and lowering _MaxDepth as well hides the button that goes up. Other
// heroes return to the depth they last left for.
void UIPortalMapRings::ChooseOpeningDepth() {
    SaveData& profile = SaveLoad::Data();
    const SavedCharacter& record = profile.Character(_ChosenCharacter);
    _MaxDepth = profile.MaxUnlockedDepth;
    if (const AdventureData* adventure = AdventureSettings::Instance()->CurrentAdventure()) {
        profile.CurrentDepth = adventure->RequiredDepth;
    } else if (record.CurrentLevel() == 1) {
        profile.CurrentDepth = _MaxDepth = 1;
    } else {
        profile.CurrentDepth = record.LastDepth;
    }
}

void UIPortalMapRings::Debug_Reshow() {
    if (!IsShown) return;
    InitializePortalMapData();
    DepthChanged();
    RefreshMapPanel();
}

// ---- The depth

void UIPortalMapRings::DepthChanged() {
    // Listeners read the depth from the profile, so it must be stored before this call.
    OnDepthChanged.Invoke();
    _DepthGoUpButton->SetActive(Depth() < _MaxDepth);
    _DepthGoDownButton->SetActive(Depth() > 1);
    _ThePlayButtonGO->SetActive(Depth() > 0);
    _ChooseDepthHint->SetActive(Depth() <= 0);
    RefreshRushMode();
    RefreshShrineButton();
    RefreshDepthTexts();
    RefreshRings();

    HideMapPanel();
    if (!SaveLoad::Data().RushMode) SetMapPanelNoSelection();
    // The number of weathers depends on the depth, so each change rolls again. The seed stays the
    // same, and going back to a depth does not fish for a better result.
    RollWeatherAndBosses();
    // Follows the roll because that may activate an idol, which puts out the shrine's glow.
    RefreshGlows();
}

void UIPortalMapRings::RefreshRushMode() {
    _RushModeToggle->SetActive(MayRush());
    // Going from depth 4 to 2 with the toggle on has to switch it off, since MayRush fails there.
    if (!MayRush() || !SaveLoad::Data().RushMode) _RushModeToggle->SetIsOn(false);
}

// An adventure is played without idols, unless it has been completed before.
void UIPortalMapRings::RefreshShrineButton() {
    const SaveData& profile = SaveLoad::Data();
    // The running adventure counts as completed only from an earlier play.
    const bool allowsIdols = !IsOnAdventure() || profile.HasCompleted(profile.CurrentAdventure);
    _ShrineButton->SetActive(profile.ShrineUpgrades >= 1 && allowsIdols);
    if (_ShrineButton->IsActive()) TutorialManager::Instance()->StartTutorial(TutorialType::ShrinePortal);
}

void UIPortalMapRings::RefreshDepthTexts() {
    if (Depth() <= 0) {
        _DepthTitle->SetTerm("UI/MainMenu_ChooseDepth");
        return _RecommendedLevel->SetText("");
    }
    _DepthTitle->SetText(fmt::format("{} {}", Translate("UI/Global_Depth"), Depth()));
    // Keeps the index below inside the table: depth 3 reads entry 2, "7 - 9".
    if (Depth() > DepthCount) return;
    _RecommendedLevel->SetText(
        fmt::format("{} {}", Translate("UI Town/PortalMap_RecommendedLevel"), RecommendedLevels[Depth() - 1]));
}

// Rings count from 0 and depths from 1. At depth 2, rings 0 and 1 are full and the other two
// faded, both dials turn, and the buttons of depths 3 and 4 are hidden.
void UIPortalMapRings::RefreshRings() {
    for (int ring = 0; ring < DepthCount; ++ring) {
        for (const auto& image : _FadedDepthImages[ring])
            image->Color = Depth() > ring ? DepthFullColor : DepthFadedColor;
    }
    ScrollerDepth1->InputEnabled = Depth() >= 1;
    ScrollerDepth2->InputEnabled = Depth() >= 2;
    _MapArrowsD1->SetActive(Depth() >= 1);
    _MapArrowsD2->SetActive(Depth() >= 2);
    _ButtonDepth3->SetActive(Depth() >= 3);
    _ButtonDepth4->SetActive(Depth() >= 4);
}

void UIPortalMapRings::DepthUp() {
    // An adventure fixes the depth, so the tap only opens the panel that says it is disabled.
    if (IsOnAdventure()) return _DepthSelectionDisabledPanel->SetActive(true);
    if (Depth() < _MaxDepth) SetDepth(Depth() + 1);
    TutorialManager::Instance()->StartTutorial(TutorialType::PortalMapAfterDepth);
}

void UIPortalMapRings::DepthDown() {
    if (IsOnAdventure()) return _DepthSelectionDisabledPanel->SetActive(true);
    if (Depth() > 1) SetDepth(Depth() - 1);
}

void UIPortalMapRings::SetDepth(int depth) {
    // Stored first, since everything DepthChanged refreshes reads it from the profile.
    SaveLoad::Data().CurrentDepth = depth;
    DepthChanged();
}

// Here the toggle is the source and the profile follows. The ring map and the rush panel are never
// shown together, and the detail panel closes, as it belongs to the rings.
void UIPortalMapRings::HandleRushModeToggled() {
    const bool rushes = SaveLoad::Data().RushMode = _RushModeToggle->IsOn();
    _RingMapObject->SetActive(!rushes);
    _RushModePanel->SetActive(rushes);
    HideMapPanel();
    if (!rushes) SetMapPanelNoSelection();
}

// ---- Leaving

void UIPortalMapRings::OnPlayTapped() {
    SaveData& profile = SaveLoad::Data();
    ChooseAreas();
    // Marks the seed as spent, so the next visit rolls afresh. What was rolled for this run stays
    // in the record.
    profile.PortalMapData->PortalMapSeed = -1;
    // The depth an adventure demands is not the player's choice, so it is not remembered.
    if (!IsOnAdventure()) profile.Character(_ChosenCharacter).LastDepth = Depth();

    HideOffscreen(*this);
    AudioManager::Instance()->FadeOutCurrentTrack();
    TownScreenCoordinator::Instance()->ChooseCharacter(int(_ChosenCharacter), _ChosenDeckIndex, true, false);
}

void UIPortalMapRings::ChooseAreas() const {
    PortalMap& portal = *SaveLoad::Data().PortalMapData;
    if (SaveLoad::Data().RushMode) {
        // A rush sets only the first area and ignores both dials.
        portal.ChosenFirstArea = PickRushArea();
        return;
    }
    portal.ChosenFirstArea = ChosenOn(*ScrollerDepth1, AreaType::MushroomForest, AreaType::BatteredRamparts);
    portal.ChosenSecondArea = ChosenOn(*ScrollerDepth2, AreaType::MonsterPrairie, AreaType::CrystalValley);
}

void UIPortalMapRings::OnPortalBackToChooseCharacterTapped() {
    // Stopped and cleared before the fade, so that no sparks remain over the character screen.
    HideGlows();
    TownScreenCoordinator& town = *TownScreenCoordinator::Instance();
    town.TownLocation = TownScreenCoordinator::TownDisplayLocation::ChooseCharacter;
    UIChooseCharacterScreen::Instance()->Initialize();
    town.FadeBackToCharacters();
}

void UIPortalMapRings::OpenMarket() {
    UIMarketPanel::Instance()->Open();
    HideOffscreen(*this);
}

void UIPortalMapRings::OpenShrine() {
    UIShrinePanel::Instance()->Open();
    HideOffscreen(*this);
}

// Each glow points to something still untouched: no depth chosen, no idol activated, no market
// bonus bought.
void UIPortalMapRings::RefreshGlows() {
    SetSparking(*_DepthGlow, Depth() <= 0);
    SetSparking(*_ShrineGlow, SaveLoad::Data().ActivatedIdols.empty());
    SetSparking(*_MarketGlow, SaveLoad::Data().PurchasedMarketBonuses.empty());
}

void UIPortalMapRings::HideGlows() {
    for (const auto& glow : {_DepthGlow, _ShrineGlow, _MarketGlow}) glow->StopAndClear();
}

} // namespace Vesk
