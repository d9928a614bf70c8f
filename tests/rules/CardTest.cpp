/*
 * Checks the rules of a single card outside a fight: its cost, transformations, hit count, aim,
 * unlocking and the conditions it puts on a target. Definitions are written as short lines of keys
 * and made into cards owned by Hero, whose stats then bear on the results. Usability holds two
 * answers, whether a line can be used and whether it should glow.
 */
#include "support/CardFixture.h"

namespace Vesk {
namespace {

using CardTest = CardFixture;

TEST_F(CardTest, CostAddsUpWhatAppliesToTheCard) {
    SetStat(Hero, Stat::SpellCostModifier, 2);
    SetStat(Hero, Stat::StrikeCostModifier, -5);
    SetStat(Hero, Stat::TreasureCosts, -1);
    Hero->FloodCostThisTurn = 4;
    // Stats apply by type: a Spell costs 3 + 2 = 5, and a Strike at 3 - 5 stops at 0. Flood adds
    // the 4 of this turn, and the card with id 65 takes the treasure discount, 3 - 1 = 2. An
    // upgrade lowers the first Skill to 1, but the Charred one keeps its 3.
    const std::pair<const char*, int> cases[] = {
        {"type = 'Skill', cost = [3, 1]", 1},     {"type = 'Skill', cost = [3, 1], flags = 'Charred'", 3},
        {"type = 'Spell', cost = 3", 5},          {"type = 'Strike', cost = 3", 0},
        {"type = 'Weather', cost = 3", 0},        {"type = 'Skill', cost = 3, flags = 'Flood'", 7},
        {"type = 'Skill', cost = 3, id = 65", 2}, {"type = 'Skill', cost = 3, flags = 'FreeIfAlly'", 3},
    };
    for (const auto& [keys, cost] : cases) {
        const CardPtr card = HerosCard(keys);
        card->SetIsUpgraded(true);
        EXPECT_EQ(card->Cost(), cost) << keys;
    }
}

TEST_F(CardTest, ATransformationLastsUntilTheResetButACloneKeepsIt) {
    const CardPtr card = HerosCard("id = 9001, mode = 'Damage', target = 'Ranged'");
    card->SetIsUpgraded(true);
    card->CostModifier = 2;
    // The new definition hides the upgrade and brings its own aim and tags, while the cost
    // modifier stays on the card.
    card->SetOverrideData(DefineCard("id = 9002, mode = 'ApplyEffect', status = 'FrostRune', target = 'Self'"));
    EXPECT_FALSE(card->IsUpgraded());
    EXPECT_FALSE(card->RequiresTargeting());
    EXPECT_EQ(card->Tags, CardTag::Support | CardTag::Frost);

    const CardPtr clone = card->Clone();
    // The new definition has no cost of its own, so the 2 is the modifier copied from the card.
    EXPECT_EQ(clone->Cost(), 2);
    card->ResetCombat(true);
    // A full reset brings the first card back to 9001 with its upgrade. For the clone the
    // transformed definition is its own, so the same reset leaves it at 9002.
    clone->ResetCombat(true);
    EXPECT_EQ(card->ID(), 9001);
    EXPECT_TRUE(card->IsUpgraded());
    EXPECT_TRUE(card->RequiresTargeting());
    EXPECT_EQ(clone->ID(), 9002);
}

TEST_F(CardTest, ExtraHitsOutlastATransformationButNotTheFight) {
    SetStat(Hero, Stat::StrikeHitCount, 1);
    const CardPtr card = HerosCard("type = 'Strike', mode = 'Damage', hits = 2");
    card->IncreaseHitCountThisCombat = 3;
    // The 2 written hits, 1 from the hero's stat and 3 for this combat make 6. Only the full reset
    // drops the 3.
    for (const auto& [fullReset, hits] : {std::pair{false, 6}, {true, 3}}) {
        card->ResetCombat(fullReset);
        // The extra hit comes from the owner's stat, so the owner is set again before the hits are
        // counted.
        card->SetOwner(Hero);
        EXPECT_EQ(card->Effects()[0].GetEffectCount(card), hits);
    }
}

TEST_F(CardTest, PreviousFollowsTheNearestAimedLineAsTheOwnerAimsIt) {
    const CardData* card = DefineCard(R"(type = 'Strike', effects = [
        { mode = 'Damage', target = 'Previous' }, { mode = 'Damage' },
        { mode = 'Damage', target = 'Previous' }, { mode = 'Damage', target = 'Previous' }])");
    // The first line has nothing before it to follow, so it has no aim.
    EXPECT_EQ(card->GetEffectiveTargeting(card->Effects[0], Hero), EffectTargeting::NONE);
    EXPECT_EQ(card->GetEffectiveTargeting(card->Effects[3], Hero), EffectTargeting::Melee);
    SetStat(Hero, Stat::MeleeIsRanged, 1);
    EXPECT_EQ(card->GetEffectiveTargeting(card->Effects[3], Hero), EffectTargeting::Ranged);
    // Both stats are set from here on, and cleave wins over ranged.
    SetStat(Hero, Stat::MeleeIsCleave, 1);
    EXPECT_EQ(card->GetEffectiveTargeting(card->Effects[3], Hero), EffectTargeting::Cleave);
}

TEST_F(CardTest, UnlockingFollowsTheProfile) {
    SetHeroLevel(3);
    Profile().Character(PlayableCharacter::Raodan).Unlocked = true;
    Profile().Character(PlayableCharacter::Inna).Unlocked = false;
    Profile().UnlockedCardIdsList = {9001};
    Profile().SeenWeatherCards = {9002};
    // A card with no tier is open from the start, while a tier needs the id in the unlocked list.
    // A hero's own cards go by level instead, so at level 3 tier 3 is open and tier 4 is not, and
    // a locked hero's cards stay shut. A Shrine card opens once seen, but having seen the same id
    // does nothing for a Monster card.
    const std::pair<const char*, bool> cases[] = {
        {"id = 9000", true},
        {"id = 9000, tier = 2", false},
        {"id = 9001, tier = 2", true},
        {"id = 9002, origin = 'Shrine'", true},
        {"id = 9002, origin = 'Monster'", false},
        {"id = 9000, origin = 'Raodan', tier = 3", true},
        {"id = 9000, origin = 'Raodan', tier = 4", false},
        {"id = 9000, origin = 'Inna'", false},
    };
    for (const auto& [keys, unlocked] : cases) {
        CardData* card = DefineCard(keys);
        // IsUnlocked is a stored result, so it has to be worked out again after the profile or the
        // definition changes.
        card->RefreshUnlocked();
        EXPECT_EQ(card->IsUnlocked, unlocked) << keys;
    }
}

TEST_F(CardTest, TargetsPassOrFailALinesCondition) {
    Give(Monster, Status::Burn, 4);
    // Shocked is answered by this flag and not by stacks of a status.
    Monster->ShouldShock = true;
    const Usability plain{true, false}, glows{true, true}, fails{false, false};
    // With 4 stacks of Burn, 3Plus passes and 5Plus fails. Under FreeIfEffectOnTarget the missing
    // Weak no longer blocks the line, and a crit condition never blocked it. Kill with a value
    // needs the target's health to be at or below it: the monster has 30, so 29 fails.
    const std::pair<const char*, Usability> cases[] = {
        {"mode = 'Damage', modifier = 'OnlyIfTargetHasEffect', of = 'Burn'", glows},
        {"mode = 'Damage', modifier = 'OnlyIfTargetHasEffect', of = 'Shocked'", glows},
        {"mode = 'Damage', modifier = 'OnlyIfTargetHasEffect', of = 'Weak'", fails},
        {"mode = 'Damage', modifier = 'OnlyIfTargetHasEffect', of = 'Weak', flags = 'FreeIfEffectOnTarget'", plain},
        {"mode = 'Damage', modifier = 'OnlyIfTargetHasntEffect', of = 'Burn'", fails},
        {"mode = 'Damage', modifier = 'OnlyIfTargetHas3PlusEffects', of = 'Burn'", glows},
        {"mode = 'Damage', modifier = 'OnlyIfTargetHas5PlusEffects', of = 'Burn'", fails},
        {"mode = 'Damage', modifier = 'CritIfShield'", plain},
        {"mode = 'Damage', modifier = 'OnlyIfTargetHasNoShield'", glows},
        {"mode = 'Damage', modifier = 'OnlyIfTargetIsSummon'", fails},
        {"mode = 'Kill'", plain},
        {"mode = 'Kill', value = 29", fails},
        {"mode = 'Kill', value = 30", glows},
        {"mode = 'TriggerEffect', status = 'Bleed', target = 'Melee'", fails},
    };
    for (const auto& [keys, expected] : cases) {
        const CardPtr card = HerosCard(keys);
        EXPECT_EQ(card->Effects()[0].CanBeUsedOnTarget(Monster, Hero, card), expected) << keys;
    }
    const CardPtr kill = HerosCard("mode = 'Kill'");
    // Here the hero is the target and the monster the caster, and Kill is refused even without a
    // limit.
    EXPECT_EQ(kill->Effects()[0].CanBeUsedOnTarget(Hero, Monster, kill), fails);
}

} // namespace
} // namespace Vesk
