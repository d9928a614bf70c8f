/*
 * Holds the settings tables against the enums, counts and fixed sizes that they are indexed by, so
 * that a new enum member without its row, price or picture fails here. Two templates drop the
 * members called NONE and check a whole array of pictures. The other tests look at one table each
 * and only read the settings, so they can run in any order.
 */
#include "content/ContentCheck.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/AttributeSettings.h"
#include "core/settings/CardbackSettings.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/UISettings.h"

using namespace Vesk;
using namespace testing;

namespace {

// A member numbered 0 and called NONE stands for nothing, and needs no row.
template <class E>
std::vector<E> RealMembersOf() {
    // Goes by the name alone, so a member that stands for nothing under another name would still
    // need its row.
    auto members = MembersOf<E>();
    std::erase_if(members, [](E member) { return NameOf(member) == "NONE"; });
    return members;
}

// Fails once for each member without a picture and names it with its type, so one run lists all
// the gaps of a table.
template <class E>
void ExpectEveryPicture(const EnumArray<E, Sprite>& pictures) {
    for (const E member : RealMembersOf<E>())
        EXPECT_TRUE(pictures[member]) << TableOf(member).TypeName << "::" << NameOf(member);
}

} // namespace

TEST_F(ContentCheck, TenLevelsRiseFromNoExperience) {
    const auto& starts = ProgressionSettings::Instance()->CharacterExpRequirements;
    // Stops the test on a wrong size, because front() of an empty list is undefined.
    ASSERT_THAT(starts, SizeIs(10));
    EXPECT_EQ(starts.front(), 0);
    // Looks for a neighbour that is not greater than the one before it. Starts of 0, 50, 50 would
    // fail, so each level needs more experience than the last.
    EXPECT_EQ(std::ranges::adjacent_find(starts, std::greater_equal()), starts.end());
}

TEST_F(ContentCheck, EveryLevelOfEveryUpgradeHasAPrice) {
    const ProgressionSettings& town = *ProgressionSettings::Instance();
    for (const ForgeUpgrade upgrade : MembersOf<ForgeUpgrade>()) {
        // One price for each level that can be bought: an upgrade with a maximum of 3 needs
        // exactly 3 prices, and one with 0 an empty list.
        EXPECT_THAT(town.ForgeUpgradesCost[upgrade], SizeIs(town.ForgeUpgradesMaxValue[upgrade])) << NameOf(upgrade);
    }
    EXPECT_EQ(town.ForgeUpgradesMaxValue[ForgeUpgrade::Spyglass], 2);

    const int marketLevels = town.MarketUpgradesMaxValue[MarketUpgrade::ItemSlots];
    EXPECT_THAT(town.MarketUpgradesCost[MarketUpgrade::ItemSlots], SizeIs(marketLevels));
    // Has at least one entry more than there are levels, so that an index from 0 up to the top
    // level stays within the list. With 3 levels that makes 4.
    EXPECT_THAT(town.MarketItemsCost, SizeIs(Gt(marketLevels)));

    EXPECT_EQ(town.ShrineUpgradeMaxValueUncapped, IdolCount);
    EXPECT_THAT(town.ShrineUpgradeCost, SizeIs(IdolCount));
    // Ties the greatest depth to the list of pool sizes: raising one without the other fails.
    EXPECT_EQ(town.MaxDepth, std::ssize(town.PoolSize));
}

TEST_F(ContentCheck, EveryStatusHasAnIconAndItsTexts) {
    for (const AppliedEffectType status : RealMembersOf<AppliedEffectType>()) {
        SCOPED_TRACE(NameOf(status));
        const AppliedEffectData& row = AppliedEffectSettings::GetData(status);
        EXPECT_TRUE(row.Sprite);
        // Only a buff may be open to increase. Any other kind of status has to have that switched
        // off.
        EXPECT_TRUE(row.EffectTag == AppliedEffectTag::Buff || !row.CanBeIncreased) << "a stance switch would raise it";
        EXPECT_THAT(AppliedEffectSettings::GetEffectName(status), Not(IsEmpty()));
        // The description is filled in with the row's own value, so it is the finished text that
        // must not be empty.
        EXPECT_THAT(Format(AppliedEffectSettings::GetEffectDescription(status), row.EffectValue), Not(IsEmpty()));
    }
}

TEST_F(ContentCheck, EveryAttributeHasARowAndAText) {
    const AttributeSettings& attributes = *AttributeSettings::Instance();
    // The category and the base stat flag must agree in both directions: an attribute is either
    // always shown and a base stat, or neither.
    for (const AttributeType attribute : MembersOf<AttributeType>()) {
        // A default row is always listed though it is no base stat.
        EXPECT_EQ(attributes.GetAttributeCategory(attribute) == AttributeCategory::AlwaysShow,
                  attributes.IsBaseStat(attribute))
            << NameOf(attribute);
        ExpectTerm(Format("Attributes/Attribute_{0}_Description", attribute));
    }
}

TEST_F(ContentCheck, TheSharedPicturesCoverTheirIndexes) {
    const UISettings& ui = *UISettings::Instance();
    ExpectEveryPicture(ui.NextMoves);
    ExpectEveryPicture(ui.CardFramePerType);
    ExpectEveryPicture(ui.CardCostPerType);
    ExpectEveryPicture(ui.CardRarities);
    ExpectEveryPicture(ui.Currencies);
    ExpectEveryPicture(ui.ForgeUpgradeSprites);
    ExpectEveryPicture(ui.MarketUpgradeSprites);
    ExpectEveryPicture(ui.MarketItemsSprites);
    // These lists are indexed by idol and not by an enum, so only their length is checked, not
    // each picture.
    for (const auto* byIdol : {&ui.CardFrameShrine, &ui.ShrineIdolsSprites, &ui.ShrineIdolsSpritesActivated}) {
        EXPECT_THAT(*byIdol, SizeIs(IdolCount));
    }
    EXPECT_THAT(ui.AdventureBackgrounds, SizeIs(4));
    EXPECT_THAT(ui.CharacterSelectBackground, SizeIs(3));
    EXPECT_THAT(ui.FatigueCircles, SizeIs(Ge(10)));
}

TEST_F(ContentCheck, EveryAreaIsAtItsIndexWithASlotForEachSoundtrack) {
    for (const AreaType area : MembersOf<AreaType>()) {
        if (area == AreaType::None) continue;
        const AreaEventSettings* settings = GameplayEventSettings::Instance()->GetAreaSetting(area);
        // Stops here on a missing setting, because the next lines dereference it.
        ASSERT_TRUE(settings) << NameOf(area);
        // The lookup goes by area and the name comes from the asset itself, so two areas in
        // swapped places fail.
        EXPECT_EQ(settings->AssetName, NameOf(area));
        // The Vortex needs 9 slots and every other area 6.
        EXPECT_THAT(settings->Soundtracks, SizeIs(area == AreaType::TheVortex ? 9 : 6)) << NameOf(area);
    }
}

TEST_F(ContentCheck, CardBackZeroIsFree) {
    const CardbackData* back = CardbackSettings::Instance()->GetCardbackData(0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->UnlockCondition, CardBackUnlockCondition::Default);
}

TEST_F(ContentCheck, TheStatusesThatTheTurnCycleNamesTickWhenItExpects) {
    using enum AppliedEffectType;
    using enum AppliedEffectTickDownTiming;
    const auto row = [](AppliedEffectType status) { return AppliedEffectSettings::GetData(status); };
    // These count down at the end of the turn and the next group at its start. Moving a status
    // from one group to the other also means changing the turn cycle that relies on it.
    for (const auto status : {Frozen, Burn, Bleed, ArcaneLeak, Decay, Berserk}) {
        EXPECT_EQ(row(status).Timing, EndOfTurn) << NameOf(status);
    }
    for (const auto status : {Wits, ManaBoost, Evasion}) EXPECT_EQ(row(status).Timing, StartOfTurn) << NameOf(status);
    for (const auto status : RealMembersOf<AppliedEffectType>()) {
        // The timing Both is accepted only for a status whose speed is zero, one that is not meant
        // to tick at all.
        EXPECT_TRUE(row(status).Timing != Both || row(status).TickDownSpeed == TickDownSpeed::Zero)
            << NameOf(status) << " would never tick";
    }
    for (const auto stance : {SpellStance, StrikeStance, StanceSun, StanceMoon, StanceStars}) {
        // As no stance is a buff, the rule that only buffs can be increased covers them all, and
        // switching stances cannot raise one.
        EXPECT_NE(row(stance).EffectTag, AppliedEffectTag::Buff) << NameOf(stance);
    }
    EXPECT_FALSE(row(Berserk).CanBeDecreased);
}
