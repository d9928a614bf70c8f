/*
 * Adapts the general combatant to a hero who outlasts a single fight. His deck is rebuilt from the
 * run's inventory, while his attributes are set up once and later calls just clear his effects.
 * Some stats are adjusted on reading, and his death ends the combat in defeat.
 */
#include "rules/combatants/PlayerEntity.h"

#include "combat/CombatManager.h"
#include "core/ExtensionMethods.h"
#include "core/settings/ProgressionSettings.h"
#include "rewards/RunInventory.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerStatBlock.h"

namespace Vesk {

// Null if the stats are not a hero's. Character() relies on them being so.
const PlayerStatBlock* PlayerEntity::PlayerStats() const { return dynamic_cast<const PlayerStatBlock*>(Stats); }
PlayableCharacter PlayerEntity::Character() const { return PlayerStats()->Character; }
std::string PlayerEntity::GetName() const { return Stats->GetName(); }

void PlayerEntity::InitializeDeck(bool /*upgradeCards*/) {
    ClearPiles();
    for (const auto& card : RunInventory::Instance()->CurrentDeck) {
        card->ResetCombat(true);
        card->SetOwner(Self());
        card->RefreshTagsAndTargeting();
        (card->Has(CardModifiers::Stasis) ? DiscardPile : Deck).push_back(card);
    }
    // The loop above sent just the Stasis cards to the discard pile, so its size is their count.
    Arena::ReportQuest(QuestType::Have10Stasis, int(DiscardPile.size()), Faction::Player);
    Shuffle(Deck, Arena::Combat().CombatRandom);
}

void PlayerEntity::InitializeAttributes(float startingHealthRatio, bool rebirth, bool summon) {
    // Running the base setup again would undo the health carried over from the last fight.
    if (HasBeenInitialized) {
        ResetAppliedEffects();
        return;
    }
    Entity::InitializeAttributes(startingHealthRatio, rebirth, summon);
    HasBeenInitialized = true;
    _IsInit = true; // an event can kill the hero before its first fight
}

int PlayerEntity::GetAttributeValue(AttributeType type) const {
    const int value = Entity::GetAttributeValue(type);
    switch (type) {
        case AttributeType::EndOfCombatHealing: return value + ProgressionSettings::Instance()->PostFightHealing();
        // Calls this same override, but with a type that falls to the default case, so the
        // recursion ends after one step.
        case AttributeType::PowerfulGainedAfterKill: return value + GetAttributeValue(AttributeType::EvasionOnKill);
        case AttributeType::FatigueThreshold: return Arena::IsIdolActivated(IdolType::Hunt) ? value - 1 : value;
        default: return value;
    }
}

void PlayerEntity::Die(bool forceDeath) {
    Entity::Die(forceDeath);
    Arena::Combat().Defeat();
}

void PlayerEntity::OnEndCombat() { ResetVariables(); }

} // namespace Vesk
