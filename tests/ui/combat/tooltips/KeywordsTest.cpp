#include <fmt/ranges.h>

#include "core/ResourcesManager.h"
#include "rewards/RunInventory.h"
#include "support/FightTest.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"

namespace Vesk {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::string Names(const std::vector<EffectDescriptionElement>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(NameOf(entry.Description));
    return fmt::to_string(fmt::join(names, " "));
}

class KeywordsTest : public FightTest {
protected:
    static KeywordList KeywordsOf(const CardPtr& card) {
        KeywordList list;
        list.RefreshCardModifiers(*card);
        list.RefreshCardEffects(*card->Data());
        return list;
    }
    static UIKeywordDescriptionPanel& CardPanel() { return *UIKeywordDescriptionPanel::Instance(); }

    // A monster with so many statuses that its tooltip takes two pages, and a strike in hand.
    void FaceAMonsterOfTwoPages() {
        StartFight({.Hand = {"mode = 'Damage', value = 5"},
                    .Monsters = {"health = 20, moves = [{ mode = 'Damage', value = 3 }]"}});
        for (const Status status :
             {Status::Mighty, Status::Tough, Status::Adept, Status::Weak, Status::Plated, Status::Wits, Status::Frail})
            Monster(0)->ApplyEffect(status, 2, Monster(0));
    }
};

TEST_F(KeywordsTest, CardsListEachKeywordOnceInTheOrderOfTheirLines) {
    const std::pair<std::string, std::string> cases[] = {
        {"mode = 'Damage', value = 3", ""},
        {"effects = [{ mode = 'ApplyEffect', status = 'FrostRune', target = 'Self', value = 1 }, "
         "{ mode = 'ApplyEffect', status = 'Frostbite', target = 'Melee', value = 1 }]",
         "Effect_FrostRune Status_Frost Effect_Frozen Generic_FixedEffects Effect_Frostbite"},
        {"mode = 'ModifyStatus', status = 'Arcane', value = 1", "Status_Arcane Generic_FixedEffects Generic_Dispel"},
        {"flags = ['Removed', 'Lifesteal'], mode = 'Cleanse', target = 'Self', value = 1",
         "Modifier_Removed Generic_Cleanse Modifier_Lifesteal"},
        {"type = 'Strike', mode = 'ModifyStatus', status = 'Shock', value = 1",
         "Status_Shock Effect_Burn Generic_FixedEffects"},
        {"mode = 'SwitchStance', target = 'Self'", ""}, // no fight is on
    };
    FightSetup setup{.Stats = {{Stat::StrikeShockBonus, 1}, {Stat::StrikesApplyBurn, 1}}};
    for (const auto& [card, keywords] : cases) setup.Hand.push_back(card);
    PrepareFight(setup);

    for (int i = 0; const auto& [card, keywords] : cases)
        EXPECT_EQ(Names(KeywordsOf(CardAt(i++)).All()), keywords) << card;
    EXPECT_EQ(KeywordsOf(CardAt(1)).Within(5).size(), 5u);
    EXPECT_EQ(Names(KeywordsOf(CardAt(1)).Within(4)), "Effect_FrostRune Effect_Frostbite")
        << "What the statuses lead to makes way for the statuses";
}

TEST_F(KeywordsTest, AnUnknownIntentIsExplainedOnlyAtTheHeadOfItsRow) {
    PrepareFight({});
    KeywordList list;
    list.RefreshNextMove(NextMove::Unknown, Status::NONE, 2);
    list.RefreshNextMove(NextMove::FrostArea, Status::NONE, 1);
    list.RefreshNextMove(NextMove::Status, Status::NONE, 0);
    EXPECT_EQ(Names(list.All()), "EnemyAction_FrostArea Status_Frost Effect_Frozen EnemyAction_Unknown");
}

TEST_F(KeywordsTest, EveryKeywordThatARuleCanBringUpHasItsTexts) {
    PrepareFight({});
    KeywordList list;
    for (int i = 0; i < CountOf<Status>; ++i) list.RefreshAppliedEffect(Status(i), AppliedEffectTag::NONE);
    for (int i = 0; i < CountOf<NextMove>; ++i) list.RefreshNextMove(NextMove(i), Status::Burn, 0);
    for (int i = 0; i < CountOf<EffectMode>; ++i) {
        CardData card;
        card.Effects.emplace_back().Mode = EffectMode(i);
        list.RefreshCardEffects(card);
    }
    for (const auto& entry : list.All()) {
        const std::string term = "EffectDescriptions/Description_" + NameOf(entry.Description);
        EXPECT_TRUE(Localization::Find(term + "_Name")) << term;
        if (entry.Value == 0) EXPECT_THAT(Translate(term + "_Text"), Not(HasSubstr("{0}"))) << term;
    }
}

TEST_F(KeywordsTest, AHoveredCardPreviewsWhatItCreatesAndWhatThatCreatesInTurn) {
    const std::string looks = "text = 'Grows.', type = 'Skill', art = 'icons/broadsword-red'";
    const std::string sprout = "{ id = 8001, title = 'Sprout', " + looks +
                               ", mode = 'ApplyEffect', status = 'Burn', target = 'Melee', value = 1 }";
    const std::string seed =
        "{ id = 8000, title = 'Seed', " + looks + ", mode = 'CreateAndDraw', value = 1, card = " + sprout + " }";
    StartFight({.Hand = {"effects = [{ mode = 'ModifyStatus', status = 'Frost', value = 2 }, "
                         "{ mode = 'CreateAndDraw', value = 1, card = 9000 }, "
                         "{ mode = 'CreateAndDraw', value = 1, card = " +
                         seed + " }]"}});

    Hover(GripOf(CardAt(0)));
    RunFor(4);
    Screenshot("keywords-card");
    EXPECT_THAT(ShownText(CardPanel().Node()), AllOf(HasSubstr("FROST"), HasSubstr("Seed"), Not(HasSubstr("BURN"))));
    RunFor(1);
    EXPECT_THAT(ShownText(CardPanel().Node()), AllOf(HasSubstr("Sprout"), HasSubstr("BURN")));
    RunFor(4);
    EXPECT_THAT(ShownText(CardPanel().Node()), HasSubstr("Seed")) << "the card itself is no preview";

    Hover(Vec2{0, 400});
    EXPECT_TRUE(CardPanel().IsHidden);
}

TEST_F(KeywordsTest, PagingTheHerosTooltipSkipsNothing) {
    PrepareFight({});
    LoadContent(
        "trinket = [{ id = 49000, title = 'Charm', icon = 'icons/broadsword-red', bonuses = { ManaShield = 1 } }]");
    ResourcesManager::Instance()->Reset();
    RunInventory::Instance()->EquipTrinket(MakeShared<Trinket>(ResourcesManager::Instance()->TrinketData.at(49000)), 0);
    BeginFight();
    const Status statuses[] = {Status::Mighty, Status::Tough, Status::Adept, Status::Weak,
                               Status::Plated, Status::Wits,  Status::Frail};
    for (const Status status : statuses) Hero()->ApplyEffect(status, 2);

    const Vec2 figure = Hero()->UIEntity->Node().Find("Figure")->WorldPoint(Center);
    Hover(figure);
    Step();
    Screenshot("keywords-hero");
    std::string read = ShownText(Combat().EntityKeywords->Node());
    Click(figure);
    const std::string secondPage = ShownText(Combat().EntityKeywords->Node());
    EXPECT_THAT(secondPage, Not(HasSubstr("CHARM")));
    read += secondPage;
    for (const char* name : {"CHARM", "MIGHTY", "TOUGH", "ADEPT", "WEAK", "PLATED", "WITS", "FRAIL"}) {
        EXPECT_THAT(read, HasSubstr(name));
    }
}

TEST_F(KeywordsTest, OnAPhoneACombatantsTooltipStaysUntilTheNextTapWhichGoesOnToWhatItTouches) {
    ActAsPhone();
    FaceAMonsterOfTwoPages();
    const UIKeywordDescriptionPanel& panel = *Combat().EntityKeywords;
    const Node& figure = *Monster(0)->UIEntity->Node().Find("Figure");

    Click(figure);
    RunFor(1);
    Screenshot("keywords-phone");
    const std::string firstPage = ShownText(panel.Node());
    EXPECT_THAT(firstPage, HasSubstr("ATTACK"));
    Click(figure);
    RunFor(1);
    const std::string secondPage = ShownText(panel.Node());
    EXPECT_THAT(secondPage, AllOf(Not(HasSubstr("ATTACK")), Not(IsEmpty())))
        << "Another tap on the monster turns the page";

    Play(0);
    EXPECT_TRUE(panel.IsHidden);
    EXPECT_LT(Monster(0)->CurrentHealth, 20) << "The tap that closed the tooltip took up the card";
}

TEST_F(KeywordsTest, TheNextPageOfACombatantsTooltipIsReachedFromTheMonster) {
    for (const bool isPhone : {false, true}) {
        SCOPED_TRACE(isPhone ? "phone" : "computer");
        ActAsPhone(isPhone);
        FaceAMonsterOfTwoPages();
        const UIKeywordDescriptionPanel& panel = *Combat().EntityKeywords;
        const Node& figure = *Monster(0)->UIEntity->Node().Find("Figure");

        if (isPhone) {
            Click(figure);
        } else {
            Hover(figure);
        }
        RunFor(1);
        const Node& more = Find("CombatantKeywords/NextPageArrow");
        ASSERT_TRUE(IsShowing(more));
        ASSERT_FALSE(figure.ContainsWorldPoint(more.WorldPoint(Center))) << "the control lies beyond the monster";
        if (!isPhone) MoveTo(more, 20);
        EXPECT_FALSE(panel.IsHidden) << "The pointer on the tooltip keeps it open";
        Click(more);
        RunFor(1);
        Screenshot(isPhone ? "keywords-second-page-phone" : "keywords-second-page");
        EXPECT_FALSE(panel.IsHidden);
        EXPECT_THAT(ShownText(panel.Node()), AllOf(Not(HasSubstr("ATTACK")), HasSubstr("FRAIL")));

        Play(0);
        EXPECT_TRUE(panel.IsHidden) << "Leaving monster and tooltip closes it";
        EXPECT_LT(Monster(0)->CurrentHealth, 20) << "The card under the pointer was taken up at once";
    }
}

} // namespace
} // namespace Vesk
