/*
 * Checks what a card view shows and how it answers to the pointer. Most tests put a view on the
 * fixture's stage with Show, change its card or its mode, and read the result from named child
 * nodes or from the text on screen. Where a change is animated, the test runs the clock before it
 * looks. The last two tests need no view: they work on the rules text itself, one with a hero as
 * the card's owner and one on plain strings.
 */
#include "CardViewFixture.h"
#include "core/settings/UISettings.h"
#include "engine/animation/Clip.h"
#include "rewards/RunInventory.h"
#include "rules/combatants/PlayerEntity.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "ui/combat/cards/CardRulesText.h"

namespace Vesk {
namespace {

using enum DraggableCardMode;
using testing::HasSubstr;
using testing::Not;

class CardView : public CardViewFixture {
protected:
    // The name must be that of a node inside the view, as the result of Find is used at once.
    static Node& Part(const UIDraggableCard& view, const char* name) { return *view.Node().Find(name); }
};

TEST_F(CardView, ShowsEveryTypeWithItsOwnFrame) {
    std::set<std::string> frames;
    for (int slot = 0; const int id : {Strike, Spell, Skill, Mana, Tool, Weather, Blight, Shrine}) {
        // Four views stand in a row, from x = -450 to 450, and the fifth begins the lower row.
        const auto view = Show(id, RewardCard, {-450 + 300 * float(slot % 4), slot < 4 ? 200.0f : -200.0f});
        const Sprite frame = Part(*view, "Frame").Get<Image>()->Sprite;
        EXPECT_TRUE(frame) << id;
        frames.insert(frame.Path());
        EXPECT_THAT(ShownText(view->Node()), HasSubstr(view->CurrentCard()->CardName()));
        EXPECT_FALSE(Part(*view, "Rules").Get<Text>()->Overflows()) << id;
        ++slot;
    }
    // The set merges equal paths, so eight entries mean that no two of the eight types share a
    // frame.
    EXPECT_EQ(frames.size(), 8u);
    EXPECT_TRUE(frames.contains("card/frames/shrine-hunger"));
    Screenshot("card-types");
}

TEST_F(CardView, OnlyTheLatestViewKeepsTheCardAndAReleasedViewComesBackToItsPlace) {
    const auto first = Show(Strike, RewardCard, {-300, 0});
    const auto second = Show(Spell, RewardCard);
    const CardPtr card = first->CurrentCard();
    second->SetCurrentCard(card);
    // The first view gives up a card that has already moved to the second. Clearing it must not
    // reset the card's link to its new view.
    first->SetCurrentCard(nullptr);
    EXPECT_EQ(card->UICard, second);
    EXPECT_FALSE(IsShowing(first->Node()));

    first->SetCurrentCard(NewCard(Skill));
    EXPECT_TRUE(IsShowing(first->Node()));
    // Being hidden and shown again must not cost the view the position that Show gave it.
    EXPECT_EQ(first->Node().AnchoredPosition, (Vec2{-300, 0}));
}

TEST_F(CardView, ColoursAChangedCostAndHidesNone) {
    const auto view = Show(Strike, RewardCard);
    const Text& cost = *Part(*view, "Cost").GetInChildren<Text>();
    // Slash costs 1 before its upgrade, so the modifier brings it to 0. The lowered cost is marked
    // by a colour tag inside the text.
    view->CurrentCard()->CostModifier = -1;
    view->RefreshCost(false);
    EXPECT_EQ(cost.Value(), UISettings::ApplyAnyColor("0", UISettings::Instance()->UITextPositiveColorForWhiteText));

    view->CurrentCard()->SetIsUpgraded(true); // which costs more
    view->RefreshCost(true);
    view->RefreshDescription(true);
    // The cost list [1, 2] gives 2 for the upgraded card. Here the text holds the bare number, and
    // the red sits on the text component instead.
    EXPECT_EQ(cost.Value(), "2");
    EXPECT_EQ(cost.Color, (Color{1, 0, 0}));

    // Focus has no cost in its data. The check asks for the whole hierarchy, so it also holds if a
    // parent of the text is what gets switched off.
    view->SetCurrentCard(NewCard(Mana));
    EXPECT_FALSE(cost.IsActiveInHierarchy());
}

TEST_F(CardView, ShowsTheButtonsOfEachEditorMode) {
    using enum EditorMode;
    // Shown lists the active boxes in the order of the loop below, each followed by a space,
    // because the strings are compared whole.
    const struct {
        EditorMode Mode;
        bool CanBeAdded;
        std::string Shown;
    } cases[] = {{DeckEditor, true, "PlusAndMinusBox NewCardBox "},
                 {PoolEditor, true, "AddBox NewCardBox "},
                 {PoolEditor, false, "RemoveBox NewCardBox "},
                 {DisplayNoButtons, true, ""},
                 {Display, true, "NewCardBox "},
                 {UpgradeCard, false, "AddBox "},
                 {RemoveCard, true, "RemoveBox "}};
    // The mark is set on the catalogue's data before any view is made, so that NewCardBox can
    // appear in the modes that allow it.
    Catalogue().FindCard(Spell)->NewCard = true;
    for (float x = -810; const auto& test : cases) {
        // The exchange hands out the old x and moves on by 270, which spreads the seven views from
        // -810 to 810.
        const auto view = Show(Spell, DeckEditorCard, {std::exchange(x, x + 270), 0});
        view->PlusAndMinusText()->SetText("2");
        view->RefreshButtons(test.Mode, test.CanBeAdded);
        std::string shown;
        for (const char* box : {"PlusAndMinusBox", "AddBox", "RemoveBox", "NewCardBox"}) {
            if (Part(*view, box).IsActive()) shown += fmt::format("{} ", box);
        }
        EXPECT_EQ(shown, test.Shown);
    }
    // This is the place of the second view. Hovering over it alone puts the card on the profile's
    // list, once.
    Hover(Vec2{-540, 0});
    RunFor(0.3f);
    EXPECT_THAT(Profile().NewCardIdsToDismissList, testing::ElementsAre(Spell));
    Screenshot("card-buttons");
}

TEST_F(CardView, ZoomsUnderTheMouseAndUnderAFinger) {
    const auto view = Show(Spell, RewardCard, {300, 0});
    Hover(view);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(view->Model().Scale.X, 1.25f);
    Hover(Vec2{-500, 0});
    RunFor(1);
    EXPECT_FLOAT_EQ(view->Model().Scale.X, 1);

    ActAsPhone();
    Press(view);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(view->Model().Scale.X, 2);
    // No time passes between the release and the checks, so size and place must be back at once,
    // unlike after the mouse has left.
    Release();
    EXPECT_FLOAT_EQ(view->Model().Scale.X, 1);
    EXPECT_EQ(view->Model().Position(), (Vec2{300, 0}));
}

TEST_F(CardView, TheUpgradeClipUpgradesTheCard) {
    const auto view = Show(Strike, NoTouchyCard);
    view->CardAnimation()->Play("UpgradeCard");
    // The clip changes the card on its way, not at its start: the card is still plain after half a
    // second and upgraded after a whole one.
    RunFor(0.5f);
    EXPECT_FALSE(view->CurrentCard()->IsUpgraded());
    RunFor(0.5f);
    Screenshot("card-upgrade");
    EXPECT_THAT(ShownText(), HasSubstr("Slash+"));
}

TEST_F(CardView, TheTextAnnouncesWhatTheHeroAddsToAHit) {
    LoadContent(R"(card = [
{ id = 9020, title = "A", text = "-", type = "Strike", mode = "Damage", value = 14 },
{ id = 9021, title = "B", text = "-", type = "Strike", mode = "Damage", value = 15, hits = 2 },
{ id = 9022, title = "C", text = "-", type = "Spell", mode = "Damage", value = 2 },
{ id = 9023, title = "D", text = "-", type = "Spell", mode = "Damage", value = 20, hits = 3 },
])");
    const PlayerStatBlock stats;
    const auto hero = MakeShared<PlayerEntity>(&stats);
    Stage->Add<RunInventory>().CurrentPlayer = hero;
    ASSERT_TRUE(RunInventory::Instance());
    // The healing line is missing at 14 damage and there at 15, whatever number the attribute's
    // name carries. The x2 comes from the card's two hits.
    hero->GetAttribute(AttributeType::HealingWhenDealing10Damage).AddFlatValueBonus(3);
    hero->GetAttribute(AttributeType::SpellsApplyFrost).AddFlatValueBonus(10);
    hero->GetAttribute(AttributeType::SpellsApplyPoison).AddFlatValueBonus(10);
    const auto text = [&](int id) { return RulesTextOf(NewCard(id, hero)); };

    EXPECT_EQ(text(9020), "-");
    EXPECT_THAT(text(9021), HasSubstr("Heal 3x2."));
    // A tenth of 2 is the least Frost there is, but no Poison.
    EXPECT_THAT(text(9022), AllOf(HasSubstr("+1 Frost."), Not(HasSubstr("Poison"))));
    // A tenth of 20 is 2 for both statuses. The three hits are not written behind the Frost as
    // they are behind healing.
    EXPECT_THAT(text(9023), AllOf(HasSubstr("+2 Frost."), HasSubstr("+2 Poison."), Not(HasSubstr("x3 Frost"))));
    EXPECT_EQ(RulesTextOf(NewCard(9021)), "-"); // not the hero's
}

TEST(CardText, EmphasisesNumbersAndTermsButLeavesTagsAndColoursAlone) {
    // The digits inside the colour tag must stay untouched or the tag would break. Within that tag
    // a term turns bold but keeps the colour around it.
    EXPECT_EQ(WithEmphasis("Apply 2x3 Burn. Draw <color=#00FF00>1 Tool</color>. Removed."),
              "Apply <b>2x3</b> <b><color=#8A4608>Burn</color></b>. Draw <color=#00FF00><b>1</b> <b>Tool</b></color>. "
              "<b><color=#8A4608>Removed</color></b>.");
    // A lone angle bracket opens no tag and passes through unchanged.
    EXPECT_EQ(WithEmphasis("a < b"), "a < b");
}

} // namespace
} // namespace Vesk
