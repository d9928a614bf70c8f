/*
 * Runs the hero select screen, from dealing heroes onto tiles to sending the chosen hero and deck
 * to the portal map or straight into a run. Taps on tiles come back through the events of
 * UIEntitySelectionIcon: HandleEntityChosen stores CurrentEntity and then refreshes the figure,
 * stats, passives and decks, while a change of skin takes only the HandleSkinChosen part of that
 * path. Those refreshes dereference CurrentEntity, so it has to be set before they run. Level,
 * skin and last deck live in the saved profile and are read afresh through SavedCharacter.
 */
#include "town/heroes/UIChooseCharacterScreen.h"

#include "app/audio/AudioManager.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/ProgressionSettings.h"
#include "engine/ui/ParticleSystem.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "rules/items/Attribute.h"
#include "run/portal/UIPortalMapRings.h"
#include "town/heroes/DeparturePieces.h"
#include "town/heroes/HeroFigure.h"
#include "town/heroes/UIEntitySelectionIcon.h"
#include "town/hub/TownScreenCoordinator.h"
#include "town/market/UIMarketPanel.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"

namespace Vesk {
namespace {

// From this level on, Zuzerir gets the pose button even without an alternate art trigger.
constexpr int SummonerPoseLevel = 4;

// A stat the hero lacks counts as 0. The ratio is added to the base before rounding: a base of 50
// with a ratio of 0.1 gives 50 + 5 = 55.
std::string DescribeStat(const PlayerStatBlock& hero, AttributeType type, float bonusRatio = 0) {
    const auto stat = std::ranges::find(hero.StartingAttributes, type, &BonusAttribute::AttributeType);
    const float value = stat == hero.StartingAttributes.end() ? 0 : float(stat->BonusValue());
    return Attribute::GetValueString(type, RoundToInt(value + value * bonusRatio), false);
}

// With one depth to choose from, the portal screen has nothing to ask.
bool SkipsPortal(int heroLevel) {
    const SaveData& profile = SaveLoad::Data();
    // Outside an adventure, a hero of level 1 also goes straight into the run, even when more
    // depths are unlocked.
    return profile.MaxUnlockedDepth == 1 || (heroLevel == 1 && profile.CurrentAdventure == AdventureType::NONE);
}

} // namespace

void UIChooseCharacterScreen::OnEnable() {
    UIEntitySelectionIcon::OnEntityChosen.Add(this, [this](const PlayerStatBlock* hero) { HandleEntityChosen(hero); });
    // The event's arguments are dropped and HandleSkinChosen reads CurrentSkin from the saved
    // record, so the record must be up to date before the event is raised.
    UIEntitySelectionIcon::OnSkinChosen.Add(this, [this](PlayableCharacter, int) { HandleSkinChosen(); });
}

void UIChooseCharacterScreen::OnDisable() {
    // The handlers capture this screen, so they are removed under the same key that OnEnable added
    // them with.
    UIEntitySelectionIcon::OnEntityChosen.Remove(this);
    UIEntitySelectionIcon::OnSkinChosen.Remove(this);
}

// Gold may have been spent while the screen was away.
void UIChooseCharacterScreen::OnShown() {
    IsShown = true;
    RefreshTiles();
}

PlayableCharacter UIChooseCharacterScreen::CurrentCharacter() const {
    return CurrentEntity ? CurrentEntity->Character : PlayableCharacter::NONE;
}

// Gives a reference into the profile, so a write through it changes the saved data itself. With no
// hero chosen it asks for the record of NONE.
SavedCharacter& UIChooseCharacterScreen::SavedCharacter() const {
    return SaveLoad::Data().Character(CurrentCharacter());
}

// Puts the panels back to their resting state before the opening tap, which then fills them for
// the hero.
void UIChooseCharacterScreen::Initialize() {
    ShowCenterScreen(*this);
    HideOffscreen(_ChooseColorContainer);
    HandleColorPanelClosed();
    CancelDelete();
    LockedByQuestPanel->SetActive(false);
    _GuildButton->SetActive(HasFlag(SaveLoad::Data().DefeatedAreas, AreaType::MushroomForest));

    DealHeroTiles();
    TapOpeningHero();
}

void UIChooseCharacterScreen::DealHeroTiles() {
    std::vector<const PlayerStatBlock*> heroes;
    for (const auto& [character, hero] : ResourcesManager::Instance()->HeroData) heroes.push_back(hero);
    std::ranges::stable_sort(heroes, {}, &PlayerStatBlock::CharacterOrder);
    // The list is cut or padded to the number of tiles. With ten tiles, a twelfth hero is dropped,
    // and eight heroes leave the last two tiles with null.
    heroes.resize(_EntityIcons.size());
    for (std::size_t i = 0; i < heroes.size(); ++i) _EntityIcons[i]->SetCharacter(heroes[i]);
}

// The hero who was played last, if that one may set out; else the first who may. An adventure can rule out all.
void UIChooseCharacterScreen::TapOpeningHero() {
    Ref<UIEntitySelectionIcon> opening;
    for (const auto& tile : _EntityIcons) {
        if (!tile->IsUsable()) continue;
        // The first usable tile is kept until the last played hero turns up. With A, B and C
        // usable and C played last, the choice starts at A, stays there at B and ends at C.
        if (!opening || tile->Entity()->Character == SaveLoad::Data().LastPlayedCharacter) opening = tile;
    }
    if (opening) return opening->HandleTapped();
    ShowHeroPanels(false);
}

void UIChooseCharacterScreen::ShowHeroPanels(bool hasHero) {
    // With no hero, CurrentCharacter answers NONE and the skin tiles are given null at the next
    // refresh.
    if (!hasHero) CurrentEntity = nullptr;
    _EntitySpriteContainer->SetActive(hasHero);
    _EntityStatsContainer->SetActive(hasHero);
}

void UIChooseCharacterScreen::RefreshTiles() {
    for (const auto& tile : _EntityIcons) tile->Refresh();
    // Hero tiles keep the hero they were dealt, but the skin tiles are shared and must be pointed
    // at the current one.
    for (const auto& tile : _EntitySkinIcons) tile->SetCharacter(CurrentEntity);
}

void UIChooseCharacterScreen::HandleEntityChosen(const PlayerStatBlock* hero) {
    // Has to come first, as every refresh below reads it.
    CurrentEntity = hero;
    ShowHeroPanels(true);
    HandleSkinChosen();
    RefreshStats();
    RefreshPassives();
    OfferDecks();

    // Settled once per choice and kept, so that the button's label and what the tap does cannot
    // disagree.
    _StartingRunDirectly = SkipsPortal(SavedCharacter().CurrentLevel());
    _ContinueButton->Label->SetTerm(_StartingRunDirectly ? "UI/MainMenu_StartRun" : "UI/Global_Continue");
}

void UIChooseCharacterScreen::HandleSkinChosen() {
    // Also clears any offer, so a panel opened for another hero or skin does not outlast the new
    // choice.
    HideCharacterUnlockPanel();
    const int skin = SavedCharacter().CurrentSkin;
    _Figure->Show(*CurrentEntity, skin);
    _Figure->Appear();
    _CharacterDescription->SetText(CurrentEntity->SkinDescription(skin));
    RefreshTiles();
}

void UIChooseCharacterScreen::RefreshStats() {
    const PlayerStatBlock& hero = *CurrentEntity;
    const ProgressionSettings& progression = *ProgressionSettings::Instance();
    const int level = SavedCharacter().CurrentLevel();

    _CharacterName->SetText(hero.GetName());
    _CharacterComplexity->SetText(hero.GetComplexity());
    _CharacterLevel->SetText(Translate("Characters/CharacterLevel", level));
    // At the top level there is nothing left to fill, so the bar goes.
    _LevelBar->SetActive(level < progression.TopLevel());
    _LevelBarFill->FillAmount = SavedCharacter().ExperienceRatio();

    // Health is the only one of the three shown with a progression bonus; the others are the
    // hero's starting values.
    _CharacterStats[0]->SetText(DescribeStat(hero, AttributeType::Health, progression.MaxHealthBonus()));
    _CharacterStats[1]->SetText(DescribeStat(hero, AttributeType::Mana));
    _CharacterStats[2]->SetText(DescribeStat(hero, AttributeType::BaseShield));
}

void UIChooseCharacterScreen::RefreshPassives() {
    const int level = SavedCharacter().CurrentLevel();
    for (std::size_t i = 0; i < _CharacterPassiveBonuses.size(); ++i) {
        // Slot, unlock level and text term share the index i, which counts from 0: the first
        // passive's term ends in _Passive0Description.
        const int unlockLevel = PlayerStatBlock::BonusLevels[i];
        const bool isUnlocked = level >= unlockLevel;
        const Passive& passive = _CharacterPassiveBonuses[i];

        // The bool serves as the index: false picks sprite 0, locked, and true picks sprite 1,
        // unlocked.
        passive.Frame->Sprite = _CharacterPassiveBonusSprites[isUnlocked];
        passive.Description->Color = isUnlocked ? Colors::Parchment : Colors::Muted;
        passive.Description->SetText(
            isUnlocked ? Translate(fmt::format("Characters/{}_Passive{}Description", CurrentCharacter(), i))
                       : Translate("Characters/UnlockLevel", unlockLevel));
    }
}

void UIChooseCharacterScreen::HandleColorPanelOpened() {
    const bool posesAsSummoner =
        CurrentCharacter() == PlayableCharacter::Zuzerir && SavedCharacter().CurrentLevel() >= SummonerPoseLevel;
    _HideWhenChoosingColorsObject->SetActive(false);
    _Wardrobe->SetActive(false);
    _SwitchPoseButton->SetActive(posesAsSummoner || CurrentEntity->AltArtTrigger != AlternateArtTriggers::NONE);
}

// Also run by Initialize and TidyUp when no colour panel was open, so it must work from any state.
// Stance 0 undoes whatever pose the switch button left.
void UIChooseCharacterScreen::HandleColorPanelClosed() {
    _HideWhenChoosingColorsObject->SetActive(true);
    _Wardrobe->SetActive(true);
    _SwitchPoseButton->SetActive(false);
    _Figure->EntitySprite().SetStance(0, false);
}

void UIChooseCharacterScreen::HandleSwitchPose() {
    UIEntitySpriteController& sprite = _Figure->EntitySprite();
    sprite.SetCurrentStance(sprite.CurrentStance() + 1);
    sprite.RefreshStance(false);
}

void UIChooseCharacterScreen::OnCharacterContinueToPortalTapped() {
    // The choice goes into the profile before the paths part, so both the direct start and the
    // portal leave it there.
    SaveData& profile = SaveLoad::Data();
    profile.LastPlayedCharacter = CurrentCharacter();
    profile.RushMode = false;
    SavedCharacter().LastCardSetUsed = _ChosenDeckIndex;
    if (_StartingRunDirectly) return ChooseCharacter();

    TidyUp();
    TownScreenCoordinator& town = *TownScreenCoordinator::Instance();
    town.TownLocation = TownScreenCoordinator::TownDisplayLocation::ChoosePortalMap;
    // The portal map receives the hero and deck before the fade towards it begins.
    UIPortalMapRings::Instance()->Initialize(CurrentCharacter(), _ChosenDeckIndex);
    town.FadeToPortalMap();
}

void UIChooseCharacterScreen::ChooseCharacter() {
    HideOffscreen(*this);
    AudioManager::Instance()->FadeOutCurrentTrack();
    TownScreenCoordinator::Instance()->ChooseCharacter(int(CurrentCharacter()), _ChosenDeckIndex, true, true);
}

void UIChooseCharacterScreen::Back() {
    TidyUp();
    TownScreenCoordinator::Instance()->OnBackToTownTapped();
}

// Shared by the way back to town and the way to the portal, so neither leaves an offer, a switched
// pose or sparks behind.
void UIChooseCharacterScreen::TidyUp() {
    HideCharacterUnlockPanel();
    HandleColorPanelClosed();
    _MarketGlow->StopAndClear();
}

void UIChooseCharacterScreen::OpenMarket() {
    UIMarketPanel::Instance()->Open();
    HideOffscreen(*this);
}

void UIChooseCharacterScreen::RefreshMarketGlow() {
    // The sparks draw the eye to the market only until the first bonus has been bought.
    SetSparking(*_MarketGlow, SaveLoad::Data().PurchasedMarketBonuses.empty());
}

} // namespace Vesk
