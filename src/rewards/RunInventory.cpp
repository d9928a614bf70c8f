/*
 * Keeps a run's state and sets it up in steps. Initialize empties the inventory and then has
 * MetaInventory shuffle its piles. SetCurrentPlayer stores the hero, settles Quickplay and adds to
 * the deck and the pool. RefreshCardback reads both the hero and Quickplay, so it has to follow.
 * The hero's saved decks and level come from the profile in SaveLoad, by way of ChosenDeck and
 * HeroLevel.
 */
#include "rewards/RunInventory.h"

#include "app/SceneCoordinator.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/CardbackSettings.h"
#include "rewards/CardPools.h"
#include "rewards/MetaInventory.h"
#include "rules/cards/Card.h"
#include "rules/combatants/HitResult.h"
#include "rules/combatants/PlayerEntity.h"
#include "rules/combatants/PlayerStatBlock.h"

namespace Vesk {
namespace {

// Until then a hero's rewards come from the pool that it was made with.
constexpr int FirstLevelWithOwnPool = 3;

// An empty deck where the hero has none of that number.
SavedCardSet ChosenDeck(PlayableCharacter hero) {
    const auto& decks = SaveLoad::Data().Character(hero).CardSets;
    // Without a SceneCoordinator, the first saved deck counts as chosen.
    const int chosen = SceneCoordinator::Instance() ? SceneCoordinator::Instance()->ChosenDeckId : 0;
    return chosen >= 0 && chosen < std::ssize(decks) ? decks[chosen] : SavedCardSet{};
}

void AddCards(std::vector<CardPtr>& cards, const std::vector<CardData*>& definitions, const EntityPtr& owner) {
    for (CardData* definition : definitions) cards.push_back(Card::Create(definition, owner));
}

int RandomUnlockedCardback() {
    std::vector<int> unlocked;
    for (const CardbackData& cardback : CardbackSettings::Instance()->CardbackData) {
        if (cardback.Unlocked()) unlocked.push_back(cardback.ID);
    }
    // The upper bound is exclusive, as an index needs; the result is 0 when no cardback is
    // unlocked.
    return unlocked.empty() ? 0 : unlocked[Random::Range(0, static_cast<int>(unlocked.size()))];
}

} // namespace

void RunInventory::Initialize() {
    ResetRunInventory(); // First, so that the piles do not leave out what an earlier run held.
    MetaInventory::Instance()->PrepareBeforeRunInventory();
}

void RunInventory::ResetRunInventory() {
    // Leaves CurrentPlayer, Quickplay and CurrentCardback alone. The bonus records go without
    // being revoked, so a hero still in place keeps its stats.
    CurrentDeck.clear();
    CurrentPool.clear();
    AttributeBonuses.clear();
    GlobalCombatAppliedEffects.clear();
    Currencies = {};
    MarketBonusItemsCount = {};
    Equipments = {};
    Trinkets = {};
    _EquipmentBonuses = {};
    _TrinketBonuses = {};
    Energy = 0;
    QuestsCompletedThisRun = 0;
    HasRested = false;
}

void RunInventory::SetCurrentPlayer(Shared<PlayerEntity> player, bool addStartingDeck) {
    // Comes first, because HeroLevel below reads the hero from CurrentPlayer.
    CurrentPlayer = std::move(player);
    const PlayerStatBlock& hero = *CurrentPlayer->PlayerStats();
    const SaveData& profile = SaveLoad::Data();
    const SavedCardSet deck = ChosenDeck(hero.Character);
    const bool buildsOwnPool = HeroLevel() >= FirstLevelWithOwnPool;
    Quickplay = profile.Quickplay || (buildsOwnPool && deck.PoolListIDs.empty());

    // In a Quickplay profile DraftMode alone decides whether a deck is dealt, and addStartingDeck
    // is ignored.
    if (profile.Quickplay ? !profile.DraftMode : addStartingDeck) {
        // Asks the profile and not the Quickplay member: a player who merely has no pool list
        // still gets the saved deck.
        const bool isConstructed = !profile.Quickplay && !deck.DeckListIDs.empty();
        AddCards(CurrentDeck, isConstructed ? CardPools::WithIds(deck.DeckListIDs) : hero.GetCards(), CurrentPlayer);
    }

    if (Quickplay) {
        AddCards(CurrentPool, CardPools::AllUnlocked(hero.Character), nullptr);
    } else if (buildsOwnPool) {
        AddCards(CurrentPool, CardPools::Constructed(deck.PoolListIDs, hero.Character), nullptr);
    } else {
        AddCards(CurrentPool, hero.CardPool, CurrentPlayer);
    }
    CurrentPlayer->InitializeAttributes(1, false, false);
}

void RunInventory::RefreshCardback() {
    CurrentCardback = Quickplay ? RandomUnlockedCardback() : ChosenDeck(CurrentPlayer->Character()).CardbackID;
    OnCardbackSet.Invoke(CurrentCardback);
}

int RunInventory::HeroLevel() const { return SaveLoad::Data().Character(CurrentPlayer->Character()).CurrentLevel(); }

void RunInventory::AddAttributeBonus(AttributeType type, int value) {
    AttributeBonuses[type] += value;
    if (type != AttributeType::Health) return;

    CurrentPlayer->ModifyHealthDirectly(value, value >= 0 ? HitResult::HealIgnoreRecovery : HitResult::SelfDamage);
    // Keeps the recoverable part from going negative: with 6 left at this point, a loss of 10
    // gives 0 and not -4.
    if (value < 0) CurrentPlayer->RecoverableHealth = std::max(0, CurrentPlayer->RecoverableHealth + value);
}

void RunInventory::AddAppliedEffect(const GlobalCombatAppliedEffect& effect) {
    bool isListed = false;
    for (GlobalCombatAppliedEffect& listed : GlobalCombatAppliedEffects) {
        if (listed.AppliedEffectType != effect.AppliedEffectType) continue;
        // Entries match by type alone, and just the duration adds up: 2 combats listed and 1 more
        // make 3. The entry's other fields stay as they were.
        listed.CombatsDuration += effect.CombatsDuration;
        isListed = true;
    }
    if (!isListed) GlobalCombatAppliedEffects.push_back(effect);
}

} // namespace Vesk
