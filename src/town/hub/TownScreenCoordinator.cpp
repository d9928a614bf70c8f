/*
 * Runs the town: walks between the street and hero select, fades to and from the portal map,
 * starts runs and toggles the street's panels. A move raises an input blocker and plays a clip,
 * and Update lowers the blocker on the first frame after the clip has ended. The two walks set
 * TownLocation as their clip starts, so during a walk it already names the destination. Code that
 * cares about what is on screen therefore has to ask IsAnimationPlaying too.
 */
#include "town/hub/TownScreenCoordinator.h"

#include "app/SceneCoordinator.h"
#include "app/audio/AudioManager.h"
#include "app/options/SettingsManager.h"
#include "app/report/LinkSettings.h"
#include "app/tutorials/TutorialManager.h"
#include "core/ResourcesManager.h"
#include "core/Utils.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ParticleSystem.h"
#include "rules/cards/Card.h"
#include "run/portal/UIPortalMapRings.h"
#include "town/decks/UIDeckEditor.h"
#include "town/guild/UIGuildPanel.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/hub/UITownBuildingButton.h"
#include "town/packs/UIPackOpeningPanel.h"
#include "town/shrine/UIShrinePanel.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/toolkit/effects/ParticleEffects.h"

namespace Vesk {

namespace {

constexpr float LongestAmbienceDelay = 2;
constexpr int TapsToStirTheShrine = 10;

AudioSource& Ambience() { return *AudioManager::Instance()->SoundtrackAmbience; }

// Called every frame, so it acts only when the wanted state differs from the present one.
void KeepPlaying(ParticleSystem& particles, bool plays) {
    if (plays == particles.IsPlaying()) return;
    plays ? particles.Play() : particles.StopAndClear();
}

void PrepareShallowRun() {
    SaveLoad::Data().CurrentDepth = 1;
    UIPortalMapRings::InitializePortalMapData();
    UIPortalMapRings::RollWeatherAndBosses();
    SaveLoad::Data().PortalMapData->PortalMapSeed = -1; // the next visit to the portal rolls its own
}

// Wraps the data of each unlocked card in a new Card, so the viewer gets instances made for it
// alone.
std::vector<CardPtr> UnlockedCards() {
    std::vector<CardPtr> cards;
    for (const auto& [id, data] : ResourcesManager::Instance()->CardData) {
        if (data->IsUnlocked) cards.push_back(MakeShared<Card>(data));
    }
    return cards;
}

} // namespace

void TownScreenCoordinator::Start() {
    HideOffscreen(_TownCanvas);
    Ambience().Clip = AudioSettings::Instance()->TownAmbience;
    Ambience().PlayDelayed(Random::Range(0.0f, LongestAmbienceDelay));
    // The ambience runs silently until its volume is raised, as OnBackToTownTapped does.
    Ambience().Volume = 0;
    OpenWhatWasExplained();
}

void TownScreenCoordinator::OpenWhatWasExplained() {
    // The tests are separate on purpose of order: ShrineTown passes two of them, first hiding the
    // buttons and then opening the shrine.
    TutorialManager::Instance()->OnTutorialFinished.Add(this, [this](TutorialType tutorial) {
        if (tutorial == TutorialType::Town) TogglePackPanel();
        if (IsAnyOf(tutorial, TutorialType::ShrineTown, TutorialType::GuildHall)) HideButtons();
        if (tutorial == TutorialType::ShrineTown) UIShrinePanel::Instance()->Open();
        if (tutorial == TutorialType::GuildHall) UIGuildPanel::Instance()->Open();
        if (tutorial == TutorialType::ChooseCharacter) UIChooseCharacterScreen::Instance()->HandleEditDeck();
    });
}

void TownScreenCoordinator::Update() {
    UpdatePackGlow();
    UpdateAmbientParticles();
    // Nothing below runs during a move. That keeps the blocker up, and hero select in view, until
    // the clip is over.
    if (IsAnimationPlaying()) return;
    UpdateHeroSelect();
    _RayCastBlocker->SetActive(false);
}

void TownScreenCoordinator::UpdatePackGlow() {
    const bool glows = IsInTown() && UIPackOpeningPanel::Instance()->CanOpenPack();
    // During a move a glow may stop but not start: if it is wanted, it waits for the clip to end,
    // and if it is not, it is cleared at once.
    if (!glows || !IsAnimationPlaying()) KeepPlaying(*_OpenPackGlow, glows);
}

void TownScreenCoordinator::UpdateAmbientParticles() {
    for (const auto& particles : _TownParticles) KeepPlaying(*particles, IsInTown() && !IsAnimationPlaying());
}

void TownScreenCoordinator::UpdateHeroSelect() {
    // Asking Exists first keeps this per-frame code from reaching for a screen that has not been
    // made.
    if (!UIChooseCharacterScreen::Exists()) return; // nobody has been there yet
    const auto& heroSelect = UIChooseCharacterScreen::Instance();
    if (!IsInTown()) {
        if (!UIDeckEditor::Instance()->IsOpen)
            TutorialManager::Instance()->StartTutorial(TutorialType::ChooseCharacter);
        heroSelect->RefreshMarketGlow();
    }
    // Parks hero select once the walk back is over, and also while the portal map is in view.
    if (TownLocation != TownDisplayLocation::ChooseCharacter) HideOffscreen(heroSelect);
}

bool TownScreenCoordinator::IsAnimationPlaying() const { return _TownTransitionAnimation->IsPlaying(); }

// Sampling at 0 puts the clip's first pose in place at once, so the old pose does not linger for a
// frame.
void TownScreenCoordinator::BeginMove(std::string_view clip) {
    _RayCastBlocker->SetActive(true);
    _TownTransitionAnimation->Play(clip);
    _TownTransitionAnimation->Sample(clip, 0);
}

void TownScreenCoordinator::OnPlayButtonTapped() {
    // A second tap during the walk is dropped, as is one made outside the town.
    if (IsAnimationPlaying() || !IsInTown()) return;
    _StartRunButton->SetActive(false);
    BeginMove("Town_GoToPortal");
    TownLocation = TownDisplayLocation::ChooseCharacter;
    UIChooseCharacterScreen::Instance()->Initialize();
    SettingsManager::Instance()->HideOptionsButton();
    Ambience().Volume = 0;
}

void TownScreenCoordinator::OnBackToTownTapped() {
    if (IsAnimationPlaying() || TownLocation != TownDisplayLocation::ChooseCharacter) return;
    _StartRunButton->SetActive(true);
    BeginMove("Town_GoToTown");
    SettingsManager::Instance()->ShowOptionsButton();
    TownLocation = TownDisplayLocation::InTown;
    Ambience().Volume = AudioManager::Instance()->CurrentMusicVolume;
}

void TownScreenCoordinator::FadeToPortalMap() { BeginMove("Town_FadeToPortalMap"); }
void TownScreenCoordinator::FadeBackToCharacters() { BeginMove("Town_FadeBackToCharacters"); }

// The routine runs on the scene coordinator and not on the town, which the run's scene replaces.
void TownScreenCoordinator::ChooseCharacter(int characterId, int deckId, bool wait, bool manuallySetupData) {
    if (manuallySetupData) PrepareShallowRun();
    BeginMove("Town_EnterPortal");
    const auto& application = SceneCoordinator::Instance();
    application->StartRoutine(application->ChooseCharacter(characterId, deckId, wait));
}

void TownScreenCoordinator::HideButtons() {
    for (const auto& buttons : _ButtonsToHide) HideOffscreen(buttons);
    for (const auto& particles : _TownParticles) particles->SetActive(false);
}

// Undoes HideButtons and also tells each building that it is in view again.
void TownScreenCoordinator::ShowButtons() {
    for (const auto& buttons : _ButtonsToHide) ShowCenterScreen(buttons);
    for (const auto& building : _Buildings) building->OnShown();
    for (const auto& particles : _TownParticles) particles->SetActive(true);
}

void TownScreenCoordinator::HideBuildings() {
    for (const auto& building : _Buildings) building->SetActive(false);
}

void TownScreenCoordinator::ShowBuildings() {
    for (const auto& building : _Buildings) {
        building->SetActive(true);
        building->OnShown();
    }
}

// Does nothing while the packs are animating. Otherwise an open collection closes whichever way
// the packs go, so the two do not overlap.
void TownScreenCoordinator::TogglePackPanel() {
    const auto& packs = UIPackOpeningPanel::Instance();
    if (packs->AnimationPlaying()) return;
    packs->IsShown ? packs->ClosePanel() : packs->OpenPanel();
    if (_CollectionViewer->IsActive()) _CollectionViewer->ClosePanel();
}

void TownScreenCoordinator::ToggleCollection() {
    const auto& packs = UIPackOpeningPanel::Instance();
    if (packs->AnimationPlaying()) return;
    // With the packs open and the collection closed, one tap closes the first and opens the
    // second.
    if (packs->IsShown) packs->ClosePanel();
    if (_CollectionViewer->IsActive()) return _CollectionViewer->ClosePanel();
    _CollectionViewer->Open(EditorMode::Display, CardOrigin::Generic, UnlockedCards(), false, true, false);
}

void TownScreenCoordinator::TryEnableZuzerir() {
    // Testing for equality makes this fire on the tenth tap only; the eleventh and later ones just
    // count on.
    if (++_ZuzerirCount == TapsToStirTheShrine) SceneCoordinator::Instance()->EnableZuzerir();
}

// A store without a link gives false. A desktop gives false even with a Steam link.
bool TownScreenCoordinator::CanBeReviewed() {
    const LinkSettings& links = *LinkSettings::Instance();
    if (Utils::IsAndroid()) return !links.GooglePlay.empty();
    if (Utils::IsIOS()) return !links.AppStore.empty();
    return Utils::IsMobile() && !links.Steam.empty(); // only phones open that page
}

void TownScreenCoordinator::ShowReviewPrompt() {
    _ReviewPrompt->SetActive(true);
    PlayReviewPromptParticles();
}

void TownScreenCoordinator::PlayReviewPromptParticles() {
    // The attractor is reset before its particles play, so each showing of the prompt starts the
    // burst afresh.
    _ReviewPromptParticles->Reset();
    _ReviewPromptParticles->Particles().Play();
}

// Tests the platforms in the same order as CanBeReviewed, so the page opened is the one whose link
// was checked there.
void TownScreenCoordinator::ReviewGame() {
    const auto& application = SceneCoordinator::Instance();
    if (Utils::IsAndroid()) return application->OpenGooglePlay();
    if (Utils::IsIOS()) return application->OpenAppStore();
    application->OpenSteam();
}

} // namespace Vesk
