/*
 * Runs the weather's turn in a fight. Initialize builds the deck, picks the particles and shows
 * the corner icon. The first turn goes through InitialTurn and EndInitialTurn; later ones go
 * through NewTurn, which deals and reveals a card, and EndTurn, which plays it. The burst
 * particles are switched on as a turn opens and off as it closes. ResetVisuals drops the deck and
 * the card and hides the rest.
 */
#include "rules/battlefield/WeatherPseudoEntity.h"

#include "combat/CombatManager.h"
#include "core/RandomPicks.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/WeatherSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

using Arena::Combat;

constexpr float PauseBeforeCard = 0.5f;
constexpr float PauseAfterCard = 1;

const WeatherSettings& Weather() { return *Combat().CurrentWeatherSettings; }
std::string WeatherName() { return WeatherSettings::GetWeatherName(Weather().WeatherType); }
std::string WeatherDescription() { return WeatherSettings::GetWeatherDescription(Weather().WeatherType); }

void SetShown(const WeatherPseudoEntity::WeatherCombatVisualSet& visuals, bool shown) {
    visuals.ParticleSystemMain->SetActive(shown);
    if (visuals.ParticleSystemBurst) visuals.ParticleSystemBurst->SetActive(shown);
}

} // namespace

void WeatherPseudoEntity::GrantRandomRune(Entity& entity) {
    using enum AppliedEffectType;
    constexpr std::array Runes{ArcaneRune, FrostRune, ShockRune};
    entity.ApplyEffect(PickAtRandom(Runes), 1, nullptr, EffectMode::ApplyEffectBaseValue);
}

void WeatherPseudoEntity::Initialize() {
    _Deck = CyclingDeck::ForWeather(Weather().WeatherCardSet, Combat().CombatRandomWeather);
    // In high-performance mode no set is chosen here, and while _ActiveWeatherVisualSet is null,
    // ToggleBurstParticles does nothing.
    if (!SaveLoad::Data().GetIsHighPerformance()) ShowVisualSet();
    _WeatherTopCorner->SetActive(true);
    _WeatherTopCornerImage->Sprite = Weather().WeatherSprite;
}

void WeatherPseudoEntity::ShowVisualSet() {
    const auto found =
        std::ranges::find(_WeatherCombatVisuals, Weather().WeatherType, &WeatherCombatVisualSet::WeatherType);
    if (found == _WeatherCombatVisuals.end()) {
        Log::Warning("No combat visual set for the weather effect.");
        return;
    }
    // This points into _WeatherCombatVisuals, which must not change while the pointer is in use.
    _ActiveWeatherVisualSet = &*found;
    SetShown(*found, true);
    // SetShown has just activated the burst node as well, but its systems are to stay silent until
    // the weather's turn.
    ToggleBurstParticles(false);
}

void WeatherPseudoEntity::ToggleBurstParticles(bool active) {
    if (!_ActiveWeatherVisualSet || !_ActiveWeatherVisualSet->ParticleSystemBurst) return;
    // The setting is read on each call, so turning high performance on during a fight silences the
    // burst from the next call on, while the main particles stay shown.
    const bool emits = active && !SaveLoad::Data().GetIsHighPerformance();
    for (const auto& particles : _ActiveWeatherVisualSet->ParticleSystemBurst->GetAllInChildren<ParticleSystem>()) {
        particles->Emits = emits;
    }
}

Routine WeatherPseudoEntity::InitialTurn() {
    Introduce(WeatherName(), WeatherDescription(), Weather().WeatherSprite);
    ToggleBurstParticles(true);
    co_await Wait(Beat);
}

// Everyone else met the weather as they entered the battlefield; now it is the hero's turn to.
Routine WeatherPseudoEntity::EndInitialTurn() {
    // Only two weathers act on the hero here; under any other the routine just closes the panel,
    // stops the burst and waits one beat.
    _FirstTurnPanel->SetActive(false);
    if (Combat().HasWeather(WeatherType::AetherRain)) GrantRandomRune(*Combat().Player);
    if (Combat().HasWeather(WeatherType::ScorchingWinds)) {
        Combat().ApplyEffectToTargets(1, AppliedEffectType::Burn, EffectTargeting::Player);
        co_await Wait(Beat);
    }
    ToggleBurstParticles(false);
    co_await Wait(Beat);
}

Routine WeatherPseudoEntity::NewTurn() {
    ShowNormalTurnPanel();
    // Null once the deck is spent: Reveal and PlayRevealed then do nothing, and the turn passes
    // with its pauses alone.
    _CurrentCard = _Deck.Deal(Combat().CombatRandomWeather);
    Reveal(*_WeatherCard, _CurrentCard, *_CardDefaultPos);
    ToggleBurstParticles(true);
    co_await Wait(Beat);
}

Routine WeatherPseudoEntity::EndTurn() {
    _NormalTurnButton->SetActive(false);
    co_await Wait(PauseBeforeCard);
    co_await PlayRevealed(_WeatherCard, _CurrentCard);
    // UseCard has been awaited by now, so the burst lasts for as long as the card is being played.
    ToggleBurstParticles(false);
    co_await Wait(PauseAfterCard);
    _NormalTurnPanel->SetActive(false);
}

void WeatherPseudoEntity::RefreshCornerDescription() {
    DescribeIcon(*_WeatherTopCornerTooltip, *_WeatherTopCornerDescription, *_WeatherTopCorner, WeatherName(),
                 WeatherDescription());
}

void WeatherPseudoEntity::WeatherCornerToggler() {
    const bool opens = !_WeatherTopCornerTooltip->IsActive();
    if (opens) RefreshCornerDescription();
    _WeatherTopCornerTooltip->SetActive(opens);
}

void WeatherPseudoEntity::ResetVisuals() {
    if (_ActiveWeatherVisualSet) SetShown(*_ActiveWeatherVisualSet, false);
    // Cleared only after the set is hidden, since this pointer is what tells which set is showing.
    _ActiveWeatherVisualSet = nullptr;
    HidePanels();
    _WeatherTopCorner->SetActive(false);
    _WeatherTopCornerTooltip->SetActive(false);
    // A fresh deck also puts the deal index back to 0.
    _Deck = {};
    _CurrentCard = nullptr;
    _WeatherCard->DeActivate();
}

} // namespace Vesk
