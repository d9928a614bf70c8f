/*
 * Checks what a run makes of the saved profile and of worn items: its deck and pool, the hero's
 * health and stats, and the item rewards on offer. The fixture writes a tiny catalogue, strips
 * other rows from it, then initializes the run and makes the combatants. The tests equip items
 * through Run() and read the outcome from Hero, while the offers come from MetaInventory, which is
 * prepared from what the run wears.
 */
#include "core/settings/ProgressionSettings.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "support/CardFixture.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class RunInventoryTest : public CardFixture {
protected:
    // The ids follow on from each start: Sword is 9102, Axe 9103, Ring 9104, Charm 9202 and Relic
    // 9203. They must match the rows loaded below.
    enum Id { Robe = 9101, Sword, Axe, Ring, Heart = 9201, Charm, Relic };

    // The catalogue holds nothing but what is written here.
    RunInventoryTest() {
        LoadContent(R"(
            card = [{ id = 9001 }, { id = 9002, origin = "Raodan" }, { id = 9003, rarity = "Epic" },
                    { id = 9004, tier = 3 }, { id = 9005, origin = "Inna" }, { id = 9006, deckbuilding = false }]
            hero = [{ id = "Raodan", stats = { Health = 60 }, deck = [[9001, 2]], pool = [9002] }]
            equipment = [{ id = 9101, type = "Outfit", bonuses = { Health = "10%" } },
                         { id = 9102, type = "Weapon", bonuses = { MeleeIsRanged = 1 } },
                         { id = 9103, type = "Weapon" },
                         { id = 9104, type = "Accessory", bonuses = { DamageBonus = 2 }, tiers = [{ DamageBonus = 3 }] }]
            trinket = [{ id = 9201, bonuses = { Health = 10 } }, { id = 9202 }, { id = 9203, unlock = "Special" }])");
        Profile().Character(PlayableCharacter::Raodan).Unlocked = true;
        Catalogue().RefreshUnlocked();
        // Loading adds to the definitions already there, so rows outside these id ranges are
        // erased by hand. This has to happen before Run().Initialize(), or other cards could get
        // into the pools the tests spell out.
        const auto keepOnly = [](auto& definitions, int first, int last) {
            std::erase_if(definitions, [=](const auto& entry) { return entry.first < first || entry.first > last; });
        };
        keepOnly(Catalogue().CardData, 9001, 9006);
        keepOnly(Catalogue().EquipmentData, Robe, Ring);
        keepOnly(Catalogue().TrinketData, Heart, Relic);
        Run().Initialize();
        NewCombatants();
    }

    static EquipmentPtr Gear(int id) { return MakeShared<Equipment>(Catalogue().EquipmentData.at(id)); }
    static TrinketPtr Bauble(int id) { return MakeShared<Trinket>(Catalogue().TrinketData.at(id)); }

    static std::vector<int> IdsOf(const std::vector<CardPtr>& cards) {
        std::vector<int> ids;
        for (const CardPtr& card : cards) ids.push_back(card->ID());
        return ids;
    }

    // Asks for a number of items and returns the ids that came, which may be fewer.
    static std::vector<int> Offer(int amount) {
        std::vector<int> ids;
        for (const ItemPtr& item : MetaInventory::Instance()->GetRandomItemReward(amount))
            ids.push_back(item->ItemId());
        return ids;
    }
};

TEST_F(RunInventoryTest, DeckAndPoolFollowTheModeAndTheHerosLevel) {
    using Ids = std::vector<int>;
    // Quickplay ignores the saved lists and takes the hero's own deck, two of 9001; a draft starts
    // with no deck. Outside Quickplay the saved deck counts, and with no saved pool the third case
    // falls back on the hero's pool, 9002. The fourth case has nothing saved and so ends up under
    // Quickplay rules although the profile says otherwise. Cards 9004 to 9006 get into no pool;
    // each has one key that sets it apart: a tier, another hero's origin or deckbuilding = false.
    const struct {
        bool Quickplay, Draft;
        int Level;
        Ids SavedDeck, SavedPool, Deck, Pool;
        bool QuickplayRules;
    } cases[] = {
        {true, false, 1, {9003}, {9003}, {9001, 9001}, {9001, 9002, 9003}, true},
        {true, true, 1, {9003}, {9003}, {}, {9001, 9002, 9003}, true},
        {false, false, 2, {9003}, {}, {9003}, {9002}, false},
        {false, false, 3, {}, {}, {9001, 9001}, {9001, 9002, 9003}, true},
        // Too few cards are unlocked to fill this pool: it takes the Epic one, then what is left.
        {false, false, 3, {9002}, {9002}, {9002}, {9002, 9003, 9001}, false},
    };
    for (const auto& test : cases) {
        Profile().Quickplay = test.Quickplay;
        Profile().DraftMode = test.Draft;
        SetHeroLevel(test.Level);
        // The saved lists go into the profile before Initialize, so the run is built from this
        // case and not from the one before.
        Profile().Character(PlayableCharacter::Raodan).CardSets = {
            {.DeckListIDs = test.SavedDeck, .PoolListIDs = test.SavedPool}};
        Run().Initialize();
        Run().SetCurrentPlayer(Hero, true);
        EXPECT_EQ(IdsOf(Run().CurrentDeck), test.Deck);
        EXPECT_EQ(IdsOf(Run().CurrentPool), test.Pool);
        EXPECT_EQ(Run().Quickplay, test.QuickplayRules);
    }
}

// The robe's 10% lifts 60 to 66 and keeps the half share, so 30 becomes 33. A flat bonus of 10
// counts before the percentage, (60 + 10) * 1.1 = 77, and is added in full to current health, 43.
// Without the robe the maximum is 70 and 43 shrinks in proportion, 43 * 70 / 77, to 39.
TEST_F(RunInventoryTest, PercentHealthKeepsTheHerosShareAndCoversRunBonuses) {
    Hero->CurrentHealth = 30;
    Run().EquipEquipment(Gear(Robe), ItemSlot::Outfit);
    EXPECT_EQ(Hero->MaxHealth(), 66);
    EXPECT_EQ(Hero->CurrentHealth, 33);

    Run().AddAttributeBonus(Stat::Health, 10);
    EXPECT_EQ(Hero->MaxHealth(), 77);
    EXPECT_EQ(Hero->CurrentHealth, 43);
    EXPECT_EQ(Monster->MaxHealth(), 30);

    Run().Unequip(Robe);
    EXPECT_EQ(Hero->MaxHealth(), 70);
    EXPECT_EQ(Hero->CurrentHealth, 39);
}

TEST_F(RunInventoryTest, TwoCopiesOfAnItemEachTakeBackTheirOwnBonus) {
    const EquipmentPtr ring = Gear(Ring);
    // The ring lists a single tier, so a level of 5 is past its end: the base 2 and that tier's 3
    // still make 5.
    ring->CurrentUpgrade = 5;
    EXPECT_EQ(ring->GetAllBonuses(false).at(0).BonusValue(), 5);
    Run().EquipEquipment(ring, ItemSlot::Accessory1);
    Run().EquipEquipment(ring, ItemSlot::Accessory2);
    EXPECT_THROW(Run().EquipEquipment(ring, ItemSlot::Weapon), std::invalid_argument);
    EXPECT_EQ(Hero->GetAttributeValue(Stat::DamageBonus), 10);
    // The same object sits in both accessory slots, giving 10 in total, and one call empties both.
    Run().Unequip(ring);
    EXPECT_EQ(Hero->GetAttributeValue(Stat::DamageBonus), 0);
}

TEST_F(RunInventoryTest, HealthIsCappedOnlyOnceATrinketChangeIsComplete) {
    Run().EquipTrinket(Bauble(Heart), 0);
    Hero->CurrentHealth = 66;
    Hero->RecoverableHealth = 4;
    // Putting the same trinket on again takes 10 off the maximum of 70 and gives it back. A cap
    // applied in between, at 60, would cost the hero 6 health and the 4 recoverable points.
    Run().EquipTrinket(Bauble(Heart), 0);
    EXPECT_EQ(Hero->CurrentHealth, 66);
    EXPECT_EQ(Hero->RecoverableHealth, 4);

    // Charm has no bonus, so the maximum really falls to 60. Health is cut to it and no room is
    // left for recoverable health.
    Run().EquipTrinket(Bauble(Charm), 0);
    EXPECT_EQ(Hero->CurrentHealth, 60);
    EXPECT_EQ(Hero->RecoverableHealth, 0);
}

TEST_F(RunInventoryTest, ABowMakesTheDecksStrikesAskForATarget) {
    Run().CurrentDeck = {HerosCard("type = 'Strike', mode = 'Damage'")};
    Run().EquipEquipment(Gear(Sword), ItemSlot::Weapon);
    EXPECT_TRUE(Run().CurrentDeck[0]->RequiresTargeting());
    // The axe replaces the sword in the same slot, so MeleeIsRanged has to go and the card already
    // in the deck must follow.
    Run().EquipEquipment(Gear(Axe), ItemSlot::Weapon);
    EXPECT_FALSE(Run().CurrentDeck[0]->RequiresTargeting());
}

TEST_F(RunInventoryTest, AnOfferFallsBackOnTheOtherKindAndEndsShort) {
    Run().EquipTrinket(Bauble(Heart), 0);
    Run().EquipTrinket(Bauble(Charm), 1);
    Run().EquipEquipment(Gear(Robe), ItemSlot::Outfit);
    MetaInventory::Instance()->PrepareBeforeRunInventory();
    // The worn items are not offered again and Relic needs a special unlock, so five are asked for
    // and two come: the ring and just one of the weapons. The pick is random, hence the twenty
    // rounds.
    for (int round = 0; round < 20; ++round) {
        EXPECT_THAT(Offer(5), UnorderedElementsAre(Ring, testing::AnyOf(Sword, Axe)));
    }

    Profile().AdventureItemRewards = {Relic};
    // With no equipment left to draw from, the offer turns to the trinket that the profile now
    // lists as a reward.
    MetaInventory::Instance()->AllEquipments.clear();
    EXPECT_THAT(Offer(1), ElementsAre(Relic));
}

} // namespace
} // namespace Vesk
