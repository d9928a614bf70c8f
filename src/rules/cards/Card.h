// One card in a deck, a pile or a view: a definition, an owner, and everything that effects have done to it this turn
// and this fight.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/cards/CardData.h"

namespace Vesk {

class UIDraggableCard;

// What effects have added to a card. A copy of the card inherits all of it.
struct CardBonuses {
    bool TemporaryUpgrade = false; // Upgraded for this fight.
    bool UpgradeThisTurn = false;
    int ValuesDoubledThisCombat = 0; // Each of these three counts doublings.
    int ValuesDoubledThisTurn = 0;
    int DamageDoubledThisTurn = 0;
    int IncreaseEffectValueThisCombat = 0;
    int IncreaseEffectValueThisTurn = 0;
    int IncreaseEffectValuePercentThisCombat = 0;
    int IncreaseHitCountThisCombat = 0;
    int IncreaseShieldValueThisCombat = 0;
    int IncreaseManaValueThisCombat = 0;
    int IncreaseDamageValueThisCombat = 0;
    int IncreaseDamageValueThisTurn = 0;
    int IncreaseDamagePercentValueThisCombat = 0;
    int IncreaseDamagePercentValueThisTurn = 0;
    int CostModifier = 0;
    int TurnCostModifier = 0;
    int CostModifierUntilPlayed = 0;
};

// What the current play of a card has done so far, for its later lines to build on.
struct CardPlayTally {
    int DamageDealtThisTurn = 0;
    int HealingDoneThisTurn = 0;
    int OverhealingDoneThisTurn = 0;
    int CardDrawnCostThisTurn = 0;
    int TargetKilledThisTurn = 0;
    int DetonationsThisTurn = 0;
};

class Card : public CardBonuses, public CardPlayTally, public std::enable_shared_from_this<Card> {
public:
    CardTag Tags = CardTag::None;
    Faction CreatorFaction;
    Ref<UIDraggableCard> UICard;
    bool JustFulfilledCondition = false; // A line of this play met what the `Condition` lines wait for.
    bool JustDidCritical = false;
    bool HasDiscardInteractions = false;
    bool IsBeingDrawnFromDeck = false;
    bool IsInStasis = false;
    bool IgnoreFatigue = false;
    bool WasRetained = false;
    bool ShouldStayInHand = false;

    explicit Card(CardData* data, const EntityPtr& owner = {}, Ref<UIDraggableCard> uiCard = {}, bool temporary = false,
                  Faction creatorFaction = Faction::Unaligned);
    static CardPtr Create(CardData* data, const EntityPtr& owner = {}, Ref<UIDraggableCard> uiCard = {},
                          bool temporary = false, Faction creatorFaction = Faction::Unaligned);
    // A new card of the current definition, with the same owner and bonuses but no view.
    CardPtr Clone() const;

    // ---- The definition: the one it has been turned into for this fight, else its own.

    CardData* Data() const { return _DataOverride ? _DataOverride : _Data; }
    void SetOverrideData(CardData* newData);
    int ID() const { return Data()->CardID; }
    Vesk::Rarity Rarity() const { return Data()->Rarity; }
    Vesk::CardType CardType() const { return Data()->CardType; }
    CardModifiers Modifiers() const { return Data()->Modifiers; }
    bool Has(CardModifiers flag) const { return Data()->Has(flag); }
    bool HasLine(EffectMode mode) const { return std::ranges::count(Effects(), mode, &CardEffect::Mode) > 0; }
    bool HasLine(EffectModifiers kind) const { return std::ranges::count(Effects(), kind, &CardEffect::Modifiers) > 0; }
    std::vector<CardEffect>& Effects() const { return Data()->Effects; }

    // A card without an owner that is shown in the hand during a fight adopts the hero.
    EntityPtr Owner() const;
    void SetOwner(const EntityPtr& owner) { _Owner = owner; }

    // Upgraded for good, for the fight or for the turn. The setter gives or takes the upgrade that is for good.
    bool IsUpgraded() const;
    void SetIsUpgraded(bool upgraded) { _IsUpgraded = upgraded; }

    // ---- Cost (CardCost.cpp)

    int BaseCost() const;
    // The cost as the player sees it now: an aimed card is priced by whoever is under the pointer.
    int Cost() const;
    // The cost of a play that was aimed at this combatant, wherever the pointer has gone since.
    int CostAgainst(const EntityPtr& rangedTarget) const;
    bool Castable() const;

    bool RequiresTargeting() const;
    bool AffectedByTaunt() const;
    bool ShowOpportunityAttack() const { return _ShowOpportunityAttack; }
    bool IsTemporary() const;
    bool IsRemoved() const;
    bool IsRetained() const;
    void ForceTemporary() { _ForceTemporary = true; }
    void ForceRemoved() { _ForceRemoved = true; }

    // Forgets what the last play did: the tally, its critical hit and its fulfilled condition.
    void ResetPlay();
    void ResetTurn();
    // Makes the card its own definition again, with no owner. Only a full reset takes the fight's upgrades too.
    void ResetCombat(bool fullReset);
    void RefreshTagsAndTargeting();

    // ---- Texts (CardText.cpp)

    std::string GetCardName(bool colorize) const;
    std::string CardName() const { return GetCardName(false); }
    std::string CardNameColorized() const { return GetCardName(true); }
    const std::string& CardNameLowercase() const { return Data()->GetNameLowercase(); }
    std::string Description();
    const std::string& BaseDescriptionLowercase() const { return Data()->GetDescriptionLowercase(); }
    // The id as it is written in terms and file names: at least four digits.
    static std::string GetIDString(int id);
    static std::string GetIDString(const CardData* data) { return GetIDString(data->CardID); }

private:
    CardData* _Data;
    CardData* _DataOverride = nullptr;
    mutable std::weak_ptr<Entity> _Owner;
    bool _IsUpgraded = false;
    bool _ForceTemporary = false;
    bool _ForceRemoved = false;
    bool _ForceRetained = false;
    bool _RequiresTargeting = false;
    bool _RequiresAllyTargeting = false;
    bool _ShowOpportunityAttack = false;
};

} // namespace Vesk
