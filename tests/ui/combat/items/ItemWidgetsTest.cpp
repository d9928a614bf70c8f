/*
 * Checks the widgets that show a hero's items: the strip of small icons in a fight, the active
 * trinket, and the description boxes of a reward offer. SetUp prepares a fight without beginning
 * it, so that a test can equip trinkets first and then either call BeginFight or lay out boxes
 * with Offer. The tests then hover, tap or drag, and read back the item, the text or the icons on
 * show. Inventory, profile and content are shared state, which the widgets reflect once they are
 * set up or refreshed.
 */
#include "core/ResourcesManager.h"
#include "core/content/ContentLibrary.h"
#include "core/settings/ProgressionSettings.h"
#include "rewards/RunInventory.h"
#include "support/FightTest.h"
#include "ui/combat/items/UIActiveTrinket.h"
#include "ui/combat/items/UIItemDescriptionPanel.h"
#include "ui/combat/items/UIItemIcon.h"
#include "ui/combat/items/UISmallInventoryGrid.h"
#include "ui/combat/items/UISmallInventoryIcon.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

using testing::HasSubstr;

constexpr int Metronome = 40016;
constexpr int Flask = 49001;
constexpr int Pebble = 49002;
// Flask is the one with an active card, and it also applies Burn, which gives its box a keyword to
// explain.
constexpr char Items[] = R"(trinket = [
  { id = 40016, title = "Metronome", icon = "icons/cog-gold", bonuses = { EveryXSpellOrStrikeIsACrit = 2 } },
  { id = 49001, title = "Flask", icon = "icons/broadsword-red", bonuses = { StrikesApplyBurn = 1 }, active = { id = 8000, origin = "Trinket", type = "Skill", title = "Splash", text = "Deal {0} damage.", art = "icons/broadsword-red", mode = "Damage", target = "Melee", value = 8 } },
  { id = 49002, title = "Pebble", icon = "icons/play-button-gold", bonuses = { Health = 1 } },
])";

class ItemWidgetsTest : public FightTest {
protected:
    void SetUp() override {
        PrepareFight({.Hand = {"type = 'Strike', mode = 'Damage', target = 'Melee', value = 1"}});
        LoadContent(Items);
        // Comes after the content is loaded, since TrinketOf looks its ids up in the manager's
        // TrinketData.
        ResourcesManager::Instance()->Reset();
    }

    static RunInventory& Inventory() { return *RunInventory::Instance(); }
    // Makes a new trinket at each call, so an offered Pebble and a carried one are different
    // objects with the same id. An id that is not in the data throws.
    static TrinketPtr TrinketOf(int id) {
        return MakeShared<Trinket>(ResourcesManager::Instance()->TrinketData.at(id));
    }
    // Reaches into the running fight. The index counts the icons of the strip, not the trinket
    // slots.
    static UISmallInventoryIcon& StripIcon(int index) {
        return *Combat().InventoryEffectsGrid->UISmallInventoryIcons[index];
    }

    // A row of offers, as the reward screen has.
    std::vector<Ref<UIItemDescriptionPanel>> Offer(std::initializer_list<int> ids) {
        // The row is laid over the scene in a layer of its own, whether or not a fight has begun.
        const auto row = Box(Layer(World::SceneRoot())).Fill().Row(Spacing::Loose);
        std::vector<Ref<UIItemDescriptionPanel>> boxes;
        for (const int id : ids) {
            boxes.push_back(Make<UIItemDescriptionPanel>(row));
            boxes.back()->Refresh(TrinketOf(id), true, true);
        }
        Step(2);
        return boxes;
    }
};

TEST_F(ItemWidgetsTest, TheStripCountsAndIsClearedBeforeItIsFilledAgain) {
    Inventory().EquipTrinket(TrinketOf(Pebble), 0);
    Inventory().EquipTrinket(TrinketOf(Metronome), 1);
    Inventory().MarketBonusItemsCount[MarketItem::TimeRock] = 1;
    BeginFight();
    // Pebble in slot 0 takes no icon, so the Metronome from slot 1 comes first and the feather
    // second.
    EXPECT_EQ(ShownText(StripIcon(0).Node()), "1");
    EXPECT_TRUE(StripIcon(1).IsFeather);
    // The strike in hand raises the count from 1 to 2, the number at which the Metronome grants
    // its crit, and the indicator lights up.
    Play(0);
    EXPECT_EQ(ShownText(StripIcon(0).Node()), "2");
    EXPECT_TRUE(IsShowing("Indicator"));
    Hover(StripIcon(0));
    Step();
    EXPECT_THAT(ShownText(), HasSubstr("METRONOME"));
    Screenshot("item-strip");

    Inventory().UnequipTrinket(1);
    // The feather now moves up to the icon that the Metronome had. Item and indicator must be
    // wiped from it first, or the feather would inherit them.
    Combat().InventoryEffectsGrid->SetupGridUI();
    EXPECT_TRUE(StripIcon(0).IsFeather);
    EXPECT_FALSE(StripIcon(0).CurrentItem);
    EXPECT_FALSE(IsShowing("Indicator"));
    // With nothing left to show, the first icon must be switched off too.
    Inventory().MarketBonusItemsCount[MarketItem::TimeRock] = 0;
    Combat().RefreshSmallInventoryGrid();
    EXPECT_FALSE(StripIcon(0).Activated);
}

TEST_F(ItemWidgetsTest, AnActiveTrinketIsSpentOnlyWhenItsCardIsPlayed) {
    Inventory().EquipTrinket(TrinketOf(Flask), 0);
    BeginFight();
    const Ref<UIActiveTrinket> trinket = Combat().TrinketHolder->GetInChildren<UIActiveTrinket>();
    Hover(trinket);
    RunFor(0.6f);
    Screenshot("active-trinket");
    // A mere click must leave the trinket unspent, so the count is read after everything has
    // settled.
    Click(trinket);
    Settle();
    EXPECT_EQ(Combat().ActiveTrinketsCount, 1);

    // Dragging it onto the field plays its card: the monster is hurt, and the holder disappears
    // with its only trinket.
    Drag(trinket, Vec2{0, 100});
    Settle();
    EXPECT_EQ(Monster(0)->CurrentHealth, 42);
    EXPECT_FALSE(Combat().TrinketHolder->IsActive());
}

TEST_F(ItemWidgetsTest, ABoxShowsACarriedItemWhileItsIconIsHovered) {
    Inventory().EquipTrinket(TrinketOf(Pebble), 1);
    const auto box = Offer({Flask, Metronome, Pebble}).front();
    // The pointer rests on the box first, which brings up the keywords of the offered Flask.
    Hover(box);
    Step();
    EXPECT_THAT(ShownText(), AllOf(HasSubstr("ACTIVE TRINKET"), HasSubstr("BURN")));
    Screenshot("item-boxes");

    const auto icons = box->Node().GetAllInChildren<UIItemIcon>();
    // Pebble sits in slot 1, so icon 0 has nothing to show and the offered item stays.
    Hover(icons.at(0));
    EXPECT_EQ(box->Item()->ItemId(), Flask) << "that slot is empty";
    Hover(icons.at(1));
    EXPECT_EQ(box->Item()->ItemId(), Pebble);
    // Moving from the icon back to the box restores the offer.
    Hover(box);
    EXPECT_EQ(box->Item()->ItemId(), Flask);
}

TEST_F(ItemWidgetsTest, TheCarriedIconsStandForTheSlotsThatTheHeroHas) {
    LoadContent(
        "equipment = [{ id = 19001, name = 'ring', title = 'Ring', type = 'Accessory', icon = 'icons/cog-gold' }]");
    const int thirdLevel = ProgressionSettings::Instance()->CharacterExpRequirements.at(2);
    Profile().Character(PlayableCharacter::Raodan).TotalExperience = thirdLevel; // three trinket slots
    Inventory().EquipTrinket(TrinketOf(Pebble), 2);
    Inventory().EquipEquipment(MakeShared<Equipment>(&Content().Get<EquipmentItemData>("ring")), ItemSlot::Accessory2);
    // What each icon of the row shows: "off", "empty" or its picture.
    const auto row = [](const UIItemDescriptionPanel& box) {
        std::vector<std::string> shown;
        // Children without an icon component are passed over. An icon that is off counts as such
        // whatever picture it still holds, and the last image in it is taken as the picture.
        for (const auto& icon : box.Node().Find("Equipped")->Children()) {
            if (!icon->Get<UIItemIcon>()) continue;
            const Sprite picture = icon->GetAllInChildren<Image>().back()->Sprite;
            shown.push_back(!icon->IsActive() ? "off" : picture ? picture.Path() : "empty");
        }
        return shown;
    };
    using testing::ElementsAre;

    const auto trinkets = Offer({Flask}).front();
    // Five icons exist. Three slots are open at this level, the third of them holding Pebble, and
    // the other two icons are off.
    EXPECT_THAT(row(*trinkets), ElementsAre("empty", "empty", "icons/play-button-gold", "off", "off"));

    // The same box now offers an accessory, so its row has to change over to the two accessory
    // slots, with the ring in the second.
    trinkets->Refresh(MakeShared<Equipment>(&Content().Get<EquipmentItemData>("ring")), true, true);
    EXPECT_THAT(row(*trinkets), ElementsAre("empty", "icons/cog-gold", "off", "off", "off"));
}

TEST_F(ItemWidgetsTest, OnAPhoneTapsShowTheKeywordsAndForAWhileACarriedItem) {
    ActAsPhone();
    Profile().UseMobileUI = true;
    Inventory().EquipTrinket(TrinketOf(Pebble), 0);
    // The last box of the row is the one for Flask, whose Burn is the keyword looked for.
    const auto box = Offer({Metronome, Pebble, Flask}).back();
    Click(box);
    RunFor(1);
    EXPECT_THAT(ShownText(), HasSubstr("BURN"));
    Screenshot("item-boxes-phone");

    // The first icon belongs to slot 0, where Pebble is. It still shows after two seconds and has
    // given way to the offer after three.
    Click(*box->Node().GetInChildren<UIItemIcon>());
    RunFor(2);
    EXPECT_EQ(box->Item()->ItemId(), Pebble);
    RunFor(1);
    EXPECT_EQ(box->Item()->ItemId(), Flask);
}

} // namespace
} // namespace Vesk
