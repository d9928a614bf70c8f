#include "autoplay/player/Fighter.h"

#include "app/SceneCoordinator.h"
#include "autoplay/player/Worth.h"
#include "autoplay/sight/Sight.h"
#include "combat/CombatManager.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/items/UIActiveTrinket.h"

namespace Vesk::Autoplay {
namespace {

constexpr float CalmSeconds = 0.25f;
// Some decks can go round for ever, and some cards are refused for reasons that the player does not know.
constexpr std::size_t MostPlaysInATurn = 60;
constexpr int MostTriesOfACard = 4;
// An offer is chosen by dragging it down into the hand.
constexpr Vec2 IntoTheHand{0, -500};

CombatManager& Fight() { return *CombatManager::Instance(); }

// Whether picking a card for that mode does it good, as opposed to getting rid of it.
bool RewardsThePick(EffectMode mode) {
    using enum EffectMode;
    return !IsAnyOf(mode, Discard, DiscardTool, DiscardAll, PutOnTop, Shuffle, StasisCard, TransformCard,
                    TransformCardKeepFlags);
}

// The cards of the hand and of the active trinkets, each with the node that it is dragged from.
std::vector<std::pair<CardPtr, const Node*>> CardsAtHand() {
    std::vector<std::pair<CardPtr, const Node*>> cards;
    for (const auto& view : CardDragger::Instance()->HeldCards())
        cards.emplace_back(view->CurrentCard(), &view->Node());
    if (!Fight().TrinketHolder->IsActive()) return cards;
    for (const auto& trinket : Fight().TrinketHolder->GetAllInChildren<UIActiveTrinket>()) {
        cards.emplace_back(trinket->Card(), &trinket->Node());
    }
    return cards;
}

} // namespace

bool Fighter::Move() {
    if (!IsCalm()) return false;
    if (Fight().CardDiscarder->IsActive()) return PickCard(Tactics());
    if (Fight().PlayerTurn()) return UseHeroButton() || PlayBestCard(Tactics()) || EndTurn();
    const Node* button = Sight::AcknowledgeButton();
    return button && _Hands.Tap(*button);
}

void Fighter::ForgetTurn() { _Tried.clear(); }

void Fighter::ForgetFight() { _Standoff.Forget(); }

std::string Fighter::WhyGiveUp() const {
    if (_Standoff.TurnsWithoutHarm() < TurnsOfStandoff) return {};
    return fmt::format("no one in the fight has come nearer to death in {} turns", TurnsOfStandoff);
}

bool Fighter::CanStepAway() { return IsCalm() && Fight().PlayerTurn(); }

bool Fighter::IsCalm() {
    const auto isBusy = [] {
        return World::ActiveSceneName() != Scenes::Gameplay || !Sight::FightWaitsForPlayer() || Fight().IsCombatOver ||
               Fight().Player->IsDead() || Fight().WaitingForDiscard || Fight().OngoingTransformation;
    };
    if (isBusy()) return false;
    // A hovered card grows over its neighbours.
    _Hands.Hover(Sight::OpenSky);
    return !_Hands.RunUntil(isBusy, CalmSeconds);
}

bool Fighter::PickCard(const Tactics& tactics) {
    const UICardDiscarder& picks = *Fight().CardDiscarder;
    const bool isOffer = picks.IsChoosingCards();
    const float liking = isOffer || RewardsThePick(picks.CurrentEffectMode()) ? 1 : -1;
    Best<const Node*> best;
    for (const auto& view : CardDragger::Instance()->HeldCards()) {
        if (view->IsDarkened() || view->IsChosenForDiscard != isOffer || !Sight::GripOf(*view)) continue;
        best.Offer(&view->Node(), liking * std::max(0.0f, tactics.Consider(view->CurrentCard()).Worth));
    }
    return best.Choice && _Hands.Carry(*best.Choice, isOffer ? IntoTheHand : Sight::Battlefield);
}

bool Fighter::UseHeroButton() {
    const PlayerEntity& hero = *Fight().Player;
    if (std::ssize(hero.Hand) >= hero.MaxHandSize()) return false; // either one brings a card
    return _Hands.Tap("CreateAstral") || _Hands.Tap("Supercharge");
}

bool Fighter::PlayBestCard(const Tactics& tactics) {
    if (_Tried.size() >= MostPlaysInATurn) return false;
    Best<std::pair<Play, const Node*>> best;
    for (const auto& [card, node] : CardsAtHand()) {
        if (!card->Castable() || std::ranges::count(_Tried, card) >= MostTriesOfACard) continue;
        const Play play = tactics.Consider(card);
        if (Fight().Player->IsFrozen()) {
            best.Offer({play, node}, -play.Worth); // any card thaws the hero, and does nothing else
        } else if (play.Worth > 0) {
            best.Offer({play, node}, Tactics::UrgencyOf(play));
        }
    }
    const auto& [play, node] = best.Choice;
    if (!node) return false;

    Log::Info("Plays {}, worth {:.1f}, with {} health and {} mana", play.Card->CardName(), play.Worth,
              Fight().Player->CurrentHealth, Fight().Player->CurrentMana());
    _Tried.push_back(play.Card);
    return _Hands.Carry(*node, play.DropPoint());
}

bool Fighter::EndTurn() {
    if (!_Hands.Tap("UI/Combat_UI_EndTurn")) return false;
    _Standoff.Look(*Fight().BattlefieldPositions);
    ForgetTurn();
    ++TurnsEnded;
    return true;
}

} // namespace Vesk::Autoplay
