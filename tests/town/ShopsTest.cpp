// The three buildings that sell for gold: the forge, the market and the shrine.
#include "TownFixture.h"
#include "core/settings/ProgressionSettings.h"
#include "town/forge/UIUpgradePanel.h"
#include "town/market/UIMarketPanel.h"
#include "town/market/UIMarketSlotIcon.h"
#include "town/shrine/UIShrinePanel.h"
#include "ui/toolkit/controls/NativeTouchButton.h"

using namespace Vesk;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using ForgeTest = TownFixture;
using MarketTest = TownFixture;

class ShrineTest : public TownFixture {
protected:
    ShrineTest() { UnlockGuildAndShrine(); }

    // Sets the location by hand, so that the panel opens as it does on the portal map without the
    // walk there. The location has to be set before Open.
    void OpenFromPortal() {
        Town().TownLocation = TownScreenCoordinator::TownDisplayLocation::ChoosePortalMap;
        UIShrinePanel::Instance()->Open();
        RunFor(0.3f);
    }
};

const ProgressionSettings& Prices() { return *ProgressionSettings::Instance(); }

} // namespace

TEST_F(ForgeTest, SellsALevelForExactlyItsPrice) {
    Profile().ForgeUpgrades = {2, 0, 0, 0, 2, 1};
    StartInTown();
    // Exactly the price of the first level, so the purchase must succeed and leave nothing.
    Profile().Gold() = Prices().ForgeUpgradesCost[ForgeUpgrade::RestSupplies][0];
    Use("Forge");
    Look("forge");
    EXPECT_THAT(TextOf("RestSupplies"), AllOf(HasSubstr("1 -> 2"), HasSubstr("Recommended")));
    EXPECT_THAT(TextOf("MaxHealthBonus"), AllOf(HasSubstr("20 -> 30"), HasSubstr("2 -> 3"), HasSubstr("2 / 5")));
    EXPECT_FALSE(IsShowing("ItemChoices/Upgrade"));

    Tap("RestSupplies/Upgrade");
    EXPECT_THAT(TextOf("RestSupplies"), HasSubstr("2 -> 3"));
    EXPECT_FALSE(Find("StartingEnergy/Upgrade").Get<NativeTouchButton>()->Interactable);
    // Calls the handler past the disabled button, to show that the handler itself refuses a
    // purchase without gold.
    Find("StartingEnergy").Get<UIUpgradePanel>()->HandleUpgradeButtonDown();
    EXPECT_EQ(Profile().Gold(), 0);

    Profile().Gold() = 99999;
    // ItemChoices is at its top level and shows no button. Even with plenty of gold its handler
    // must neither raise the level nor take payment.
    Find("ItemChoices").Get<UIUpgradePanel>()->HandleUpgradeButtonDown();
    Use("Close");
    // Read from the saved profile: just the third entry, RestSupplies, went from 0 to 1.
    EXPECT_THAT(Reloaded().ForgeUpgrades, ElementsAre(2, 0, 1, 0, 2, 1));
    EXPECT_EQ(Profile().Gold(), 99999);
}

TEST_F(MarketTest, EachPurchaseRaisesThePriceOfTheRest) {
    using enum MarketItem;
    Define("trinket = [{ id = 49999, title = 'Odd Cog', icon = 'icons/cog-gold', bonuses = { Health = 5 } }]");
    Profile().CurrentMarketOptions.emplace().assign({HealthTonic, StartingTrinket, TimeRock, Converter, EnergyGem});
    Profile().MarketTrinketOptionId = 49999;
    // Three slots are open, 0 to 2, which leaves MarketSlot3 locked.
    Profile().MarketUpgrades = {3};
    // The first purchase costs 100 and leaves 350. The next price is 300, which leaves 50, too
    // little for a third.
    Profile().Gold() = 450;
    StartInTown();
    Use("Market");
    // Skips the button and calls the purchase itself, so the refusals below test the slot's own
    // conditions.
    const auto buy = [](const char* slot) { Find(slot).Get<UIMarketSlotIcon>()->BuyItem(); };

    Tap("MarketSlot0/Buy");
    // The bought slot keeps a greyed button that names the purchase in place of a price, and answers to nothing.
    EXPECT_TRUE(IsShowing("MarketSlot0/Buy"));
    EXPECT_FALSE(Find("MarketSlot0/Buy").Get<NativeTouchButton>()->Interactable);
    EXPECT_THAT(TextOf("MarketSlot0"), AllOf(HasSubstr("Purchased"), Not(HasSubstr("300"))));
    Tap("MarketSlot0/Buy");
    EXPECT_EQ(Profile().Gold(), 350);
    EXPECT_THAT(TextOf("MarketSlot1"), AllOf(HasSubstr("Odd Cog"), HasSubstr("300")));
    RunFor(1.5f);
    Look("market");
    Hover("MarketSlot1/Item");
    RunFor(0.3f);
    EXPECT_TRUE(IsShowing("UIItemDescriptionPanel"));
    Screenshot("market-trinket");

    buy("MarketSlot0"); // bought
    buy("MarketSlot3"); // locked
    Tap("MarketSlot2/Buy");
    buy("MarketSlot1"); // too dear
    Use("Close");
    EXPECT_THAT(Reloaded().PurchasedMarketBonuses, ElementsAre(HealthTonic, TimeRock));
    EXPECT_EQ(Profile().Gold(), 50);
}

TEST_F(MarketTest, TheLastSlotTakesTheUpgradeRowAway) {
    // One level below the top: the fifth slot is still locked and a single upgrade opens it.
    Profile().MarketUpgrades = {4};
    Profile().Gold() = 99999;
    StartInTown();
    Use("Market");
    EXPECT_FALSE(IsShowing("MarketSlot4/Buy"));
    Use("Upgrade");
    EXPECT_TRUE(IsShowing("MarketSlot4/Buy"));
    EXPECT_FALSE(IsShowing("Upgrade"));

    // Every item has its texts, and no offer repeats one.
    for (int offer = 0; offer < 30; ++offer) {
        UIMarketPanel::RerollMarketItems();
        // Builds the icons for the new offer, which makes the panel look up the texts of whatever
        // was drawn.
        UIMarketPanel::Instance()->RefreshIcons();
        const auto& items = *Profile().CurrentMarketOptions;
        // A set drops duplicates, so a size of 5 means five different items.
        EXPECT_EQ(std::set(items.begin(), items.end()).size(), 5);
    }
}

TEST_F(ShrineTest, ARerollChangesWhatShowsUnlessItIsLocked) {
    Profile().ShrineUpgrades = 1;
    // The lock must not keep the first offer from being made, or value() below would throw.
    Profile().LockIdols = true; // with no offer to hold on to
    StartInTown();
    for (int roll = 0; roll < 40; ++roll) {
        // Locked on rolls 0, 4, 8 and so on, ten of the forty.
        Profile().LockIdols = roll % 4 == 0;
        const IdolType before = Profile().CurrentShrineOptions.value()[0];
        UIShrinePanel::RerollIdols();
        // Works both ways: a locked roll must keep the first idol, and an unlocked one must
        // replace it with a different one, never by chance with the same.
        EXPECT_EQ(Profile().CurrentShrineOptions.value()[0] == before, Profile().LockIdols);
    }
}

TEST_F(ShrineTest, IdolsAreSwitchedAndLockedOnlyAtThePortal) {
    Profile().ShrineUpgrades = 2;
    StartInTown();
    Use("Shrine");
    Look("shrine-town");
    EXPECT_THAT(ShownText(), testing::Not(testing::AnyOf(HasSubstr("Wake"), HasSubstr("Lock idols"))));
    Use("Close");

    OpenFromPortal();
    // A copy, to compare against the activated idols after the taps.
    const auto offer = *Profile().CurrentShrineOptions;
    Use("UI Town/Shrine_Enable");
    Use("UI Town/Shrine_Random");
    Use("UI Town/Shrine_Random");
    EXPECT_THAT(Profile().ActivatedIdols, ElementsAre(offer[0], offer[1]));
    Use("UI Town/Shrine_Disable");
    // Switching off the first idol must leave the second one active.
    EXPECT_THAT(Profile().ActivatedIdols, ElementsAre(offer[1]));
    Look("shrine-portal");

    // One gold short, so the confirmation is refused. The dialog stays open, and the same button
    // works once the missing coin is added.
    Profile().Gold() = Prices().ShrineLockCost - 1;
    Use("UI Town/Shrine_Lock");
    Use("ConfirmLock");
    EXPECT_FALSE(Profile().LockIdols);
    Screenshot("shrine-lock");
    ++Profile().Gold();
    Use("ConfirmLock");
    EXPECT_TRUE(Profile().LockIdols);
    Use("UI Town/Shrine_Unlock");
    EXPECT_FALSE(Profile().LockIdols);
    // The lock took the full price, and unlocking gives nothing back.
    EXPECT_EQ(Profile().Gold(), 0);
}

TEST_F(ShrineTest, TenTapsAtTheTopLiftTheCap) {
    Profile().ShrineUpgrades = 2;
    Profile().Gold() = 999999;
    StartInTown();
    OpenFromPortal();
    // Raises the shrine from 2 to 3, its ordinary cap, where the fourth niche is still hidden.
    Use("Upgrade");
    EXPECT_FALSE(IsShowing("ShrineSlot3"));
    for (int tap = 0; tap < 10; ++tap) Use("SecretShrineButton");
    Screenshot("shrine-secret");
    Use("UI Town/Shrine_Uncap");
    EXPECT_TRUE(IsShowing("ShrineSlot3/Locked"));

    // Starts at 3 because lifting the cap does not add a level by itself. At the uncapped maximum
    // the upgrade panel disappears.
    for (int level = 3; level < Prices().ShrineUpgradeMaxValueUncapped; ++level) Use("Upgrade");
    EXPECT_EQ(Profile().ShrineUpgrades, Prices().ShrineUpgradeMaxValueUncapped);
    EXPECT_FALSE(IsShowing("UIUpgradePanel"));
    Look("shrine-full");
}

TEST_F(ShrineTest, AnUncappedShrineRaisesEveryNicheEvenBeyondItsTopLevel) {
    Profile().ShrineUpgrades = 4;
    Profile().UncappedShrine = true;
    StartInTown();
    // A top level of 5 lies below the highest niches, which must show all the same. At level 4 the
    // niches 0 to 3 are open and those from 4 up are locked.
    ProgressionSettings::Instance()->ShrineUpgradeMaxValueUncapped = 5;
    OpenFromPortal();
    for (int niche = 0; niche < IdolCount; ++niche) {
        EXPECT_TRUE(IsShowing(fmt::format("ShrineSlot{}", niche))) << niche;
        EXPECT_EQ(IsShowing(fmt::format("ShrineSlot{}/Locked", niche)), niche >= 4) << niche;
    }
    Look("shrine-uncapped");
}
