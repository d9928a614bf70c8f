// The order of a round (weather, shrine, hero, everyone else), and the turns of the weather and the shrine.
#include "combat/CombatTools.h"
#include "core/settings/IdolSettings.h"
#include "core/settings/WeatherSettings.h"
#include "engine/ui/Text.h"
#include "rules/battlefield/ShrinePseudoEntity.h"
#include "rules/battlefield/WeatherPseudoEntity.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

constexpr float ShortBannerTime = 0.75f;

} // namespace

// The button is the stricter half of the test: it is off during the banner and from the moment the
// turn begins to end, while _CurrentTurn still says Player.
bool CombatManager::PlayerTurn() const { return _CurrentTurn == TurnType::Player && _EndTurnButton->IsActive(); }

void CombatManager::HandleEndTurnTapped() {
    if (PlayerTurn() || (_CurrentTurn == TurnType::Weather && WeatherPseudoEntity->CanEndTurn()) ||
        (_CurrentTurn == TurnType::Shrine && ShrinePseudoEntity->CanEndTurn())) {
        EndTurn();
    }
}

void CombatManager::EndTurn() {
    // The first call raises the flag and later ones return at once, so a double tap ends a turn
    // once. BeginTurn lowers it again, as does each further step of the shrine's first turn.
    if (IsCombatOver || std::exchange(_IsEndingTurn, true)) return;

    RefreshNextEnemyMoves();
    HandView().RefreshCardGlows();
    // Comes before the ending routines start, so whatever they cause is counted afresh.
    ResetTurnCounters();
    switch (_CurrentTurn) {
        case TurnType::Weather: StartRoutine(EndWeatherTurn()); break;
        case TurnType::Shrine: StartRoutine(EndShrineTurn()); break;
        case TurnType::Player:
            _EndOfTurnGlow->SetActive(false);
            _EndTurnButton->SetActive(false);
            _EnemyTurnButton->SetActive(true);
            // Queued behind the cards already waiting, so that they are played out first. The
            // weather and the shrine have no such queue to respect and end directly.
            PlayedCardsStack.Append(EndPlayerTurn());
            break;
        case TurnType::Monster:
        case TurnType::NONE: StartNextTurnAfter(_CurrentTurn); break;
    }
    UIPlayerEntity()->CheckAlternateArt();
}

// A fight without weather or without idols skips that turn, and a decided one starts no turn at all.
void CombatManager::StartNextTurnAfter(TurnType ended) {
    if (IsCombatOver) return;

    // NONE counts as the end of a round, so the fight opens in the same order as every later
    // round.
    const bool isNewRound = IsAnyOf(ended, TurnType::NONE, TurnType::Monster);
    // Has to be tested first: with idols in the fight, Player would otherwise pass the shrine's
    // test below. That test bars Shrine itself, which would else follow its own turn again and
    // again, but admits both Weather and a Monster turn in a fight without weather.
    if (ended == TurnType::Player) {
        StartRoutine(PlayEnemyTurn());
    } else if (isNewRound && HasWeather()) {
        StartRoutine(StartWeatherTurn());
    } else if (ended != TurnType::Shrine && HasIdol()) {
        StartRoutine(StartShrineTurn());
    } else {
        StartRoutine(StartPlayerTurn());
    }
}

// Every turn shown here passes through this before it can be ended, since EndTurn is blocked until
// _IsEndingTurn is lowered.
void CombatManager::BeginTurn(TurnType turn, EntityPtr entity) {
    _CurrentTurn = turn;
    CurrentTurnEntity = std::move(entity);
    _IsEndingTurn = false;
}

void CombatManager::ResetTurnCounters() {
    EnemyLostLifeThisTurn = HasTriggeredArcaneThisTurn = HasRemovedCardFromScorchingWindsThisTurn = false;
    DeathsThisTurn = CardsPlayedThisTurn = 0;
}

void CombatManager::ShowBanner(const std::string& text) {
    _CurrentTurnText->SetText(text);
    _CurrentTurnBanner->SetActive(false); // so that it plays from its start
    _CurrentTurnBanner->SetActive(true);
}

void CombatManager::HideTurnButtons() {
    _EndTurnButton->SetActive(false);
    _EnemyTurnButton->SetActive(false);
}

// ---- The weather ----

Routine CombatManager::StartWeatherTurn() {
    BeginTurn(TurnType::Weather);
    // The hero's first turn clears _FirstTurn, and that comes after the weather and the shrine, so
    // both find it still set in the opening round. Their first turns show no banner from here.
    if (_FirstTurn) {
        WeatherPseudoEntity->Initialize();
        co_await WeatherPseudoEntity->InitialTurn();
        co_return;
    }
    ShowBanner(WeatherSettings::GetWeatherName(CurrentWeatherSettings->WeatherType));
    co_await Wait(ShortBannerTime);
    if (!IsCombatOver) co_await WeatherPseudoEntity->NewTurn();
}

Routine CombatManager::EndWeatherTurn() {
    co_await WaitForCreatedCards();
    if (IsCombatOver) co_return;
    co_await (_FirstTurn ? WeatherPseudoEntity->EndInitialTurn() : WeatherPseudoEntity->EndTurn());
    StartNextTurnAfter(TurnType::Weather);
}

// ---- The shrine ----

Routine CombatManager::StartShrineTurn() {
    BeginTurn(TurnType::Shrine);
    if (_FirstTurn) {
        ShrinePseudoEntity->Initialize();
        // Kept in a member because the sequence outlives this routine: it is advanced once now and
        // once more each time the player ends the turn.
        _CurrentChoiceHandler = ShrinePseudoEntity->InitialTurnIterator();
        InitialShrineTurnContinue();
        co_return;
    }
    ShowBanner(CurrentIdolSettings.size() == 1 ? IdolSettings::GetIdolName(CurrentIdolSettings.front()->IdolType)
                                               : Translate("UI/Combat_UI_Idol_Turn"));
    co_await Wait(ShortBannerTime);
    if (!IsCombatOver) co_await ShrinePseudoEntity->NewTurn();
}

// The shrine's first turn is ended once for every idol that it introduces.
void CombatManager::InitialShrineTurnContinue() {
    // With two idols, the start of the turn steps to the first and ending it steps to the second.
    // Ending it again finds nothing left, and the round moves on. Without lowering the flag after
    // a step, the second tap would be ignored.
    if (_CurrentChoiceHandler.Step()) {
        _IsEndingTurn = false;
        return;
    }
    ShrinePseudoEntity->EndInitialTurn();
    StartNextTurnAfter(TurnType::Shrine);
}

Routine CombatManager::EndShrineTurn() {
    co_await WaitForCreatedCards();
    // The fight may have been decided while the cards were being created, and then neither the
    // next idol nor the end of the turn should run.
    if (IsCombatOver) co_return;
    if (_FirstTurn) {
        InitialShrineTurnContinue();
        co_return;
    }
    co_await ShrinePseudoEntity->EndTurn();
    StartNextTurnAfter(TurnType::Shrine);
}

} // namespace Vesk
