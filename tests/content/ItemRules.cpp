// What the rules assume of trinkets and equipment.
#include "content/ContentCheck.h"
#include "core/settings/GameplaySettings.h"
#include "rules/items/Equipment.h"
#include "rules/items/Trinket.h"

using namespace Vesk;

TEST_F(ContentCheck, EveryItemHasANameAndSaysWhatItDoes) {
    // The name and the text come from the item, not from its data, so each row is first wrapped in
    // an Equipment or a Trinket.
    const auto check = [](const InventoryItem& item) {
        SCOPED_TRACE(item.GetItemData()->Origin);
        EXPECT_NE(item.GetItemName(), "");
        EXPECT_NE(item.GenerateItemStatsText(), "");
    };
    for (const auto& [id, data] : Catalogue().EquipmentData) check(Equipment(data));
    for (const auto& [id, data] : Catalogue().TrinketData) check(Trinket(data));
}

TEST_F(ContentCheck, TheItemsWithALiveIndicatorGrantWhatItShows) {
    using enum AttributeType;
    const std::pair<int, AttributeType> indicators[]{
        {10035, FirstStrikeHitCount},  {20004, CannotEvadeOrCrit},          {30008, LowHealthDamageBonus},
        {30025, HightManaDamageBonus}, {30033, ShieldGainedWithNoShield},   {30036, FirstStrikeDamageBonus},
        {30037, FirstSpellCost},       {40016, EveryXSpellOrStrikeIsACrit},
    };
    for (const auto& [id, stat] : indicators) {
        // The tiers of an item are merged, so it is enough if one of them grants the attribute. An
        // item without any entry makes at() throw and fails as well.
        EXPECT_GT(std::ranges::count(BonusesByItem().at(id), stat, &BonusAttribute::AttributeType), 0) << id;
    }
}

TEST_F(ContentCheck, NoMixOfItemsAndPassivesEmptiesABar) {
    using enum AttributeType;
    const std::pair<AttributeType, AttributeType> bars[]{
        {MaxFrostBonus, MaxStatusBonus},
        {MaxArcaneBonus, MaxStatusBonus},
        {MaxShockBonus, MaxStatusBonus},
        {EnemyMaxFrostBonus, EnemyMaxStatusBonus},
        {EnemyMaxArcaneBonus, EnemyMaxStatusBonus},
        {EnemyMaxShockBonus, EnemyMaxStatusBonus},
    };
    // Takes the worst case, in which every reduction in the content applies at once. Gains are cut
    // to 0 so that they cannot hide a loss. With a base of 10 and bonuses of -3, -2 and +4, the
    // least is 5. The shared attribute lowers each of the bars on its side, so it is counted again
    // for every one.
    for (const auto& [own, shared] : bars) {
        int least = GameplaySettings::Instance()->MaxStatusBase;
        for (const BonusAttribute& bonus : EveryBonus()) {
            if (IsAnyOf(bonus.AttributeType, own, shared)) least += std::min(0, bonus.BonusValue());
        }
        EXPECT_GE(least, 1) << NameOf(own);
    }
}
