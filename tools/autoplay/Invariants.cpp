/*
 * Compares the state of the profile, the run and the fight with rules that should hold at any
 * moment. Whatever breaks a rule is logged as an error and nothing is thrown, so one call can
 * report several. CheckInvariants works from the outside in and stops where there is no run or no
 * fight.
 */
#include "autoplay/Invariants.h"

#include "autoplay/sight/Sight.h"
#include "combat/CombatManager.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "rewards/RunInventory.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk::Autoplay {
namespace {

// One set serves all three piles, so it also finds a card that lies twice in the same pile. It
// compares addresses, and two separate cards of the same name are fine.
void CheckPiles(const Entity& hero) {
    std::set<const Card*> seen;
    for (const auto* pile : {&hero.Deck, &hero.Hand, &hero.DiscardPile}) {
        for (const CardPtr& card : *pile) {
            if (!seen.insert(card.get()).second) Log::Error("The card {} lies in two places", card->CardName());
        }
    }
}

void CheckHandIsShown(const Entity& hero) {
    for (const CardPtr& card : hero.Hand) {
        // The view must also point back at this card, since it may by now show another.
        const bool isShown = card->UICard && card->UICard->CurrentCard() == card;
        if (!isShown) Log::Error("The card {} is in the hand without a view", card->CardName());
    }
}

void CheckVitals(const Entity& entity) {
    // A berserk hero fights on below zero.
    const bool hasTooLittle = entity.CurrentHealth < 0 && !entity.IsDead() && !entity.IsBerserk();
    // 12 of 10 health is always logged, but -3 of 10 only for someone neither dead nor berserk.
    if (hasTooLittle || entity.CurrentHealth > entity.MaxHealth()) {
        Log::Error("{} has {} of {} health", entity.GetName(), entity.CurrentHealth, entity.MaxHealth());
    }
    if (entity.CurrentShield() < 0 || entity.CurrentMana() < 0) {
        Log::Error("{} has {} shield and {} mana", entity.GetName(), entity.CurrentShield(), entity.CurrentMana());
    }
}

// Needs an amount for every currency, in the order of the enum's indices. Amounts have 64 bits but
// must fit an int: 2147483647 passes and 2147483648 is logged.
void CheckPurse(std::string_view owner, std::span<const std::int64_t> amounts) {
    for (const Currency currency : MembersOf<Currency>()) {
        const std::int64_t amount = amounts[Index(currency)];
        if (amount < 0 || amount > std::numeric_limits<int>::max()) Log::Error("{} has {} {}", owner, amount, currency);
    }
}

void CheckFight(const CombatManager& fight) {
    // The hero's own vitals are left out here because CheckInvariants has checked them already.
    CheckPiles(*fight.Player);
    for (const EntityPtr& other : fight.BattlefieldPositions->IterateNotPlayer().Entities()) CheckVitals(*other);
    // Cards and views pass each other on their way in and out.
    const bool isCalm = fight.PlayerTurn() && !fight.CardDiscarder->IsActive() && Sight::FightWaitsForPlayer();
    if (isCalm) CheckHandIsShown(*fight.Player);
}

} // namespace

void CheckInvariants() {
    CheckPurse("The profile", SaveLoad::Data().Currencies);
    // Exists is asked first, so that Instance is used only when there is an inventory.
    if (!RunInventory::Exists() || !RunInventory::Instance()->CurrentPlayer) return;
    CheckPurse("The run", RunInventory::Instance()->Currencies);
    CheckVitals(*RunInventory::Instance()->CurrentPlayer);
    if (CombatManager::Exists() && !CombatManager::Instance()->IsCombatOver) CheckFight(*CombatManager::Instance());
}

} // namespace Vesk::Autoplay
