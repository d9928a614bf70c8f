/*
 * Judges effect lines, cards, upgrades and items by number. BenefitOf prices one line from the
 * side of whoever it reaches, and WorthOnPaper adds up a card's lines from the hero's side,
 * turning the sign of those against monsters and taking off the mana cost. WorthInDeck and
 * WorthOfUpgrading build on that sum, except that mana cards get their base worth from the share
 * they have in the current deck, so the same card can be worth more or less later in the run.
 * Items are ranked by rarity on a scale of their own.
 */
#include "autoplay/player/Worth.h"

#include "core/settings/AdventureSettings.h"
#include "rewards/RunInventory.h"
#include "rules/cards/Card.h"
#include "rules/items/InventoryItem.h"

namespace Vesk::Autoplay {
namespace {

constexpr float CardWorth = 3;
constexpr float SummonWorth = 12;
// Of a line that this judgement does not understand: enough for its card to be played when there is mana to spare.
constexpr float BenefitOfTheDoubt = 2;

// The size of one stack only; BenefitOf gives debuffs their minus sign.
float StackWorth(AppliedEffectType status) {
    using enum AppliedEffectType;
    if (IsAnyOf(status, Powerful, Plated, Evasion, Invincible, Growth)) return 7;
    return IsAnyOf(status, Burn, Frostbite, Curse, Wits, ManaBoost) ? 3 : 2;
}

bool AppliesStatus(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, ApplyEffect, ApplyEffectTo, ApplyEffectFixed, ApplyEffectThisTurn, ApplyEffectThisTurnPlus1,
                   ApplyEffectBaseValue);
}

bool BringsCards(EffectMode mode) {
    // Built once, at the first call, from the names of the modes. Renaming a mode, or adding one
    // that begins with Draw or Create, therefore changes how its lines are judged.
    static const std::set<EffectMode> modes = [] {
        std::set<EffectMode> found;
        for (const EffectMode each : MembersOf<EffectMode>()) {
            if (NameOf(each).starts_with("Draw") || NameOf(each).starts_with("Create")) found.insert(each);
        }
        return found;
    }();
    return modes.contains(mode);
}

// Decides where WorthOnPaper turns the sign. BenefitOf asks it too for modes that it does not
// know, so both have to agree on the same set.
bool IsAgainstMonsters(EffectTargeting targeting) {
    using enum EffectTargeting;
    return IsAnyOf(targeting, Melee, Cleave, Ranged, Monsters, MonstersDivide, Random, All);
}

// How many a line reaches in an average fight, allowing for the choice of whom.
float ReachOf(EffectTargeting targeting) {
    switch (targeting) {
        case EffectTargeting::Ranged: return 1.1f;
        case EffectTargeting::Cleave: return 1.5f;
        case EffectTargeting::Monsters: return 1.7f;
        case EffectTargeting::All: return 0.7f;
        default: return 1;
    }
}

float WorthOnPaper(const CardData& card, bool upgraded) {
    constexpr float ShareOfConditionalLines = 0.6f;
    constexpr float ShareOfManaCost = 0.85f; // some mana would go unspent anyway
    constexpr float MostFromOneLine = 30;    // beyond it the value is a percentage or a threshold
    // A card that costs 2 starts at -0.85 * 4 * 2 = -6.8 and has to earn that back with its lines.
    float worth = -ShareOfManaCost * ManaWorth * float(upgraded ? card.CostUpgraded : card.Cost);
    for (const CardEffect& line : card.Effects) {
        const EffectTargeting targeting = card.GetEffectiveTargeting(line, nullptr);
        // Ten percent count like one point.
        const float value = float(line.AuthoredValue(upgraded)) * (line.IsPercentage() ? 0.1f : 1);
        const float benefit = BenefitOf(line, value) * float(line.AuthoredCount(upgraded)) * ReachOf(targeting);
        const float share = line.Modifiers == EffectModifiers::NONE ? 1 : ShareOfConditionalLines;
        // 6 damage with Cleave, dealt once, give -6 * 1.5 = -9, and turned round +9; at a cost of
        // 1 the card is worth 9 - 3.4 = 5.6. The cap comes before the share, so a conditional line
        // yields 18 at most. Harm to the own side has no such limit.
        worth += share * std::min(MostFromOneLine, IsAgainstMonsters(targeting) ? -benefit : benefit);
    }
    return worth;
}

// Mana cards are judged by the deck's need: about a quarter of it should be of them.
float ManaCardWorth() {
    constexpr float BestShare = 0.25f, WorthAtBestShare = 2, Steepness = 40;
    const auto& deck = RunInventory::Instance()->CurrentDeck;
    const float manaCards = float(std::ranges::count(deck, CardType::Mana, &Card::CardType));
    // In a deck of 20, three mana cards make the next one worth 2 + 40 * 0.10 = 6, eight make it
    // -4. The lower bound of 1 keeps an empty deck from dividing by zero.
    return WorthAtBestShare + Steepness * (BestShare - manaCards / std::max(1.0f, float(deck.size())));
}

} // namespace

float BenefitOf(const CardEffect& line, float value) {
    if (line.IsSummon()) return SummonWorth;
    if (AppliesStatus(line.Mode)) {
        return value * StackWorth(line.AppliedEffect) * (line.EffectTag() == AppliedEffectTag::Debuff ? -1 : 1);
    }
    if (BringsCards(line.Mode)) {
        const bool isBlight = line.PrefabCard && line.PrefabCard->CardType == CardType::Blight;
        // Cards beyond the third add nothing: five are worth 9, like three.
        return std::min(value, 3.0f) * (isBlight ? -CardWorth : CardWorth);
    }
    switch (line.Mode) {
        using enum EffectMode;
        case Damage:
        case DamageFixed:
        case ModifyStatus:
        case ModifyStatusFixed:
        case ModifyRandomStatus: return -value;
        case ModifyAllStatuses: return -2 * value;
        case Shield:
        case ShieldFixed:
        case Heal:
        case ModifyMaxHealth: return value;
        case AddMana:
        case AddManaNextTurn: return ManaWorth * value;
        case Discard:
        case DiscardRandom: return -value;
        default: {
            const EffectTargeting targeting = line.CardData->GetEffectiveTargeting(line, nullptr);
            // Negative against monsters, so that the turned sign in WorthOnPaper makes the doubt
            // count for the card on either side.
            return IsAgainstMonsters(targeting) ? -BenefitOfTheDoubt : BenefitOfTheDoubt;
        }
    }
}

float WorthInDeck(const Card& card) {
    constexpr float BlightWorth = -100;
    constexpr float WorthPerRarity = 2; // rare cards do more than their lines tell
    if (card.CardType() == CardType::Blight) return BlightWorth;
    const float plainWorth = card.CardType() == CardType::Mana ? ManaCardWorth() : WorthOnPaper(*card.Data(), false);
    // The plain worth is that of the card before its upgrade, also for mana cards, so the
    // upgrade's gain is added on top.
    return plainWorth + (card.IsUpgraded() ? WorthOfUpgrading(card) : 0) + WorthPerRarity * float(Index(card.Rarity()));
}

// The cost is part of both sums: an upgrade that only lowers it from 2 to 1 is worth 3.4.
float WorthOfUpgrading(const Card& card) {
    return WorthOnPaper(*card.Data(), true) - WorthOnPaper(*card.Data(), false);
}

float WorthOf(const InventoryItem& item) {
    constexpr float Indispensable = 1000;
    const AdventureData* adventure = AdventureSettings::Instance()->CurrentAdventure();
    // Far above any rarity, so that the adventure's own items are the last to be given up.
    if (adventure && IsAnyOf(item.ItemId(), adventure->StartingItemId, adventure->DetectorItemId)) return Indispensable;
    // Equipment seldom has to push anything out.
    const bool isEquipment = dynamic_cast<const Equipment*>(&item) != nullptr;
    // The bonus lifts equipment above other items that are one step rarer, but not above those two
    // steps rarer.
    return float(Index(item.GetItemData()->Rarity)) + (isEquipment ? 1.5f : 0);
}

} // namespace Vesk::Autoplay
