/*
 * Checks which keywords are explained for cards, intents and combatants, and how the tooltips that
 * explain them open, turn their pages and close. The first tests fill a KeywordList directly and
 * compare the names in it. The others start a fight, use the pointer as a player would, and read
 * the panel's text. There are two panels: one for cards, and one in the combat UI for combatants.
 * On a computer the combatant's tooltip lives as long as the pointer is on the figure or the
 * tooltip; on a phone it stays until a tap elsewhere.
 */
#include <fmt/ranges.h>

#include "core/ResourcesManager.h"
#include "core/Utils.h"
#include "engine/scene/Screen.h"
#include "rewards/RunInventory.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "support/FightTest.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/controls/NativeTouchButton.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

namespace Vesk {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Joins the names with spaces, so that one comparison covers content, order and duplicates.
std::string Names(const std::vector<EffectDescriptionElement>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(NameOf(entry.Description));
    return fmt::to_string(fmt::join(names, " "));
}

class KeywordsTest : public FightTest {
protected:
    // Modifiers go in before effects, yet the list does not simply keep the order of these calls:
    // Generic_Cleanse comes out between Modifier_Removed and Modifier_Lifesteal.
    static KeywordList KeywordsOf(const CardPtr& card) {
        KeywordList list;
        list.RefreshCardModifiers(*card);
        list.RefreshCardEffects(*card->Data());
        return list;
    }
    // The tooltip for cards, not to be confused with the combatants' one below.
    static UIKeywordDescriptionPanel& CardPanel() { return *UIKeywordDescriptionPanel::Instance(); }

    // The rightmost of the monsters has so many statuses that its tooltip takes two pages. Each card is a strike.
    void FaceAMonsterOfTwoPages(int cards = 1, int monsters = 1) {
        const std::string monster = "health = 20, moves = [{ mode = 'Damage', value = 3 }]";
        // The monster's attack gives the first page its ATTACK entry, which the tests use to tell
        // the pages apart.
        StartFight({.Hand = std::vector<std::string>(cards, "mode = 'Damage', value = 5"),
                    .Monsters = std::vector<std::string>(monsters, monster)});
        // Frail is applied last and is looked for on the second page, so the order matters to the
        // tests. The monster itself is the source of its statuses.
        for (const Status status :
             {Status::Mighty, Status::Tough, Status::Adept, Status::Weak, Status::Plated, Status::Wits, Status::Frail})
            Monster(monsters - 1)->ApplyEffect(status, 2, Monster(monsters - 1));
    }

    // What a player does to read a combatant's tooltip.
    void Read(const EntityPtr& combatant) {
        // The figure is what answers to the pointer, so it is looked up by name within the
        // combatant's view.
        const Node& figure = *combatant->UIEntity->Node().Find("Figure");
        if (Utils::IsMobile()) {
            Click(figure);
        } else {
            Hover(figure);
        }
        // Gives the tooltip time to appear. On a phone, a second call is another tap and turns the
        // page.
        RunFor(1);
    }

    // A point near the card's top edge that a press reaches, on a phone's crowded hand too.
    static Vec2 TopOf(const CardPtr& card) {
        // Neighbouring cards may cover the middle of the top edge, so points to its left and right
        // are tried in turn.
        for (const float across : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) {
            const Vec2 point = card->UICard->Node().WorldPoint({across, 0.75f});
            // The reader works in screen coordinates, while the card gives a point in the world.
            if (NativeTouchReader::Instance()->Reaches(*card->UICard, Screen::FromWorld(point))) return point;
        }
        throw std::runtime_error("No press reaches the top of " + card->CardName());
    }

    static const UIKeywordDescriptionPanel& CombatantPanel() { return *Combat().EntityKeywords; }
    // Looks the control up at each call, as a new fight or another page may have changed what is
    // there.
    static const Node& NextPageControl() { return Find("CombatantKeywords/NextPageArrow"); }

    void TurnThePage() {
        // The pointer has to travel from the monster to the control, as the tooltip would close if
        // it were left. A finger has no such path and simply taps.
        if (!Utils::IsMobile()) MoveTo(NextPageControl(), 20);
        Click(NextPageControl());
        RunFor(1);
    }
};

// The hand, the tooltip and End Turn lie differently over each.
struct Display {
    Vec2 Size;
    bool IsPhone = false;
};
// The same two sizes appear with and without the phone flag, because the layout depends on the
// flag as well as on the size.
constexpr Display Displays[] = {
    {{1920, 1080}}, {{1280, 720}}, {{2560, 1080}}, {{1280, 720}, true}, {{1920, 1080}, true},
};

TEST_F(KeywordsTest, CardsListEachKeywordOnceInTheOrderOfTheirLines) {
    // Each card is paired with the names expected for it. In the second case, Frost, Frozen and
    // the fixed effects are not on the card itself: its rune leads to them.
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
    // The bonuses are for strikes. They add Burn to the one card declared a strike, and its Shock,
    // which now has two sources, is still listed once. The plain damage card gets nothing from
    // them.
    FightSetup setup{.Stats = {{Stat::StrikeShockBonus, 1}, {Stat::StrikesApplyBurn, 1}}};
    for (const auto& [card, keywords] : cases) setup.Hand.push_back(card);
    // The fight is prepared but not begun, so the stance card has no stance to explain.
    PrepareFight(setup);

    for (int i = 0; const auto& [card, keywords] : cases)
        EXPECT_EQ(Names(KeywordsOf(CardAt(i++)).All()), keywords) << card;
    // Five entries fit into five. With room for four, the list is not cut after the fourth entry:
    // the three that were led to go together, and two remain.
    EXPECT_EQ(KeywordsOf(CardAt(1)).Within(5).size(), 5u);
    EXPECT_EQ(Names(KeywordsOf(CardAt(1)).Within(4)), "Effect_FrostRune Effect_Frostbite")
        << "What the statuses lead to makes way for the statuses";
}

TEST_F(KeywordsTest, AnUnknownIntentIsExplainedOnlyAtTheHeadOfItsRow) {
    PrepareFight({});
    KeywordList list;
    // The last argument differs from call to call, running 2, 1, 0. One unknown entry comes out of
    // the three calls, behind the frost intent and the two keywords it brings along.
    list.RefreshNextMove(NextMove::Unknown, Status::NONE, 2);
    list.RefreshNextMove(NextMove::FrostArea, Status::NONE, 1);
    list.RefreshNextMove(NextMove::Status, Status::NONE, 0);
    EXPECT_EQ(Names(list.All()), "EnemyAction_FrostArea Status_Frost Effect_Frozen EnemyAction_Unknown");
}

TEST_F(KeywordsTest, EveryKeywordThatARuleCanBringUpHasItsTexts) {
    PrepareFight({});
    KeywordList list;
    // One list gathers the keywords of three loops. The casts rely on the enums counting up from 0
    // without gaps.
    for (int i = 0; i < CountOf<Status>; ++i) list.RefreshAppliedEffect(Status(i), AppliedEffectTag::NONE);
    // A real status is passed along, so that moves which name one have something to explain.
    for (int i = 0; i < CountOf<NextMove>; ++i) list.RefreshNextMove(NextMove(i), Status::Burn, 0);
    for (int i = 0; i < CountOf<EffectMode>; ++i) {
        // A bare card with a single effect is enough, since the mode is what brings up the
        // keyword.
        CardData card;
        card.Effects.emplace_back().Mode = EffectMode(i);
        list.RefreshCardEffects(card);
    }
    for (const auto& entry : list.All()) {
        const std::string term = "EffectDescriptions/Description_" + NameOf(entry.Description);
        EXPECT_TRUE(Localization::Find(term + "_Name")) << term;
        // An entry with the value 0 has no number to offer, so a placeholder in its text would
        // reach the player unfilled.
        if (entry.Value == 0) EXPECT_THAT(Translate(term + "_Text"), Not(HasSubstr("{0}"))) << term;
    }
}

TEST_F(KeywordsTest, AHoveredCardPreviewsWhatItCreatesAndWhatThatCreatesInTurn) {
    const std::string looks = "text = 'Grows.', type = 'Skill', art = 'icons/broadsword-red'";
    // Sprout is written into Seed and Seed into the card in hand, which makes a chain of three
    // without any content being loaded.
    const std::string sprout = "{ id = 8001, title = 'Sprout', " + looks +
                               ", mode = 'ApplyEffect', status = 'Burn', target = 'Melee', value = 1 }";
    const std::string seed =
        "{ id = 8000, title = 'Seed', " + looks + ", mode = 'CreateAndDraw', value = 1, card = " + sprout + " }";
    StartFight({.Hand = {"effects = [{ mode = 'ModifyStatus', status = 'Frost', value = 2 }, "
                         "{ mode = 'CreateAndDraw', value = 1, card = 9000 }, "
                         "{ mode = 'CreateAndDraw', value = 1, card = " +
                         seed + " }]"}});

    Hover(GripOf(CardAt(0)));
    // The previews take turns while the pointer rests. Seed is up after 4 seconds, Sprout after 5
    // and Seed again after 9. Burn belongs to Sprout, so it must not be explained before Sprout
    // shows.
    RunFor(4);
    Screenshot("keywords-card");
    EXPECT_THAT(ShownText(CardPanel().Node()), AllOf(HasSubstr("FROST"), HasSubstr("Seed"), Not(HasSubstr("BURN"))));
    RunFor(1);
    EXPECT_THAT(ShownText(CardPanel().Node()), AllOf(HasSubstr("Sprout"), HasSubstr("BURN")));
    // If the hovered card took a turn of its own, the round would be longer and Seed would not be
    // back by now.
    RunFor(4);
    EXPECT_THAT(ShownText(CardPanel().Node()), HasSubstr("Seed")) << "the card itself is no preview";

    // Leaving the card hides the panel at once, without a frame in between.
    Hover(Vec2{0, 400});
    EXPECT_TRUE(CardPanel().IsHidden);
}

TEST_F(KeywordsTest, PagingTheHerosTooltipSkipsNothing) {
    PrepareFight({});
    LoadContent(
        "trinket = [{ id = 49000, title = 'Charm', icon = 'icons/broadsword-red', bonuses = { ManaShield = 1 } }]");
    // The reset has to follow the new content and come before the lookup of 49000.
    ResourcesManager::Instance()->Reset();
    RunInventory::Instance()->EquipTrinket(MakeShared<Trinket>(ResourcesManager::Instance()->TrinketData.at(49000)), 0);
    BeginFight();
    const Status statuses[] = {Status::Mighty, Status::Tough, Status::Adept, Status::Weak,
                               Status::Plated, Status::Wits,  Status::Frail};
    // Together with the trinket these fill more than one page, so that something could get lost at
    // the turn.
    for (const Status status : statuses) Hero()->ApplyEffect(status, 2);

    // The point is taken once and used for hovering and clicking, so the pointer stays still while
    // the page turns.
    const Vec2 figure = Hero()->UIEntity->Node().Find("Figure")->WorldPoint(Center);
    Hover(figure);
    Step();
    Screenshot("keywords-hero");
    std::string read = ShownText(Combat().EntityKeywords->Node());
    Click(figure);
    const std::string secondPage = ShownText(Combat().EntityKeywords->Node());
    // Shows that the page did turn, and that the trinket at the top is not repeated.
    EXPECT_THAT(secondPage, Not(HasSubstr("CHARM")));
    // The names are looked for in both pages together, as it does not matter where the break
    // falls.
    read += secondPage;
    for (const char* name : {"CHARM", "MIGHTY", "TOUGH", "ADEPT", "WEAK", "PLATED", "WITS", "FRAIL"}) {
        EXPECT_THAT(read, HasSubstr(name));
    }
}

TEST_F(KeywordsTest, OnAPhoneACombatantsTooltipStaysUntilTheNextTapWhichGoesOnToWhatItTouches) {
    ActAsPhone();
    FaceAMonsterOfTwoPages();
    const UIKeywordDescriptionPanel& panel = CombatantPanel();

    Read(Monster(0));
    Screenshot("keywords-phone");
    const std::string firstPage = ShownText(panel.Node());
    EXPECT_THAT(firstPage, HasSubstr("ATTACK"));
    // The second tap lands on the same monster, which turns the page instead of closing the
    // tooltip.
    Read(Monster(0));
    const std::string secondPage = ShownText(panel.Node());
    EXPECT_THAT(secondPage, AllOf(Not(HasSubstr("ATTACK")), Not(IsEmpty())))
        << "Another tap on the monster turns the page";

    // One gesture has to do both: close the tooltip and play the card that it starts on.
    Play(0);
    EXPECT_TRUE(panel.IsHidden);
    EXPECT_LT(Monster(0)->CurrentHealth, 20) << "The tap that closed the tooltip took up the card";
}

TEST_F(KeywordsTest, TheNextPageOfACombatantsTooltipIsReachedFromTheMonster) {
    // Each round starts a new fight, so nothing is left over from the other kind of device.
    for (const bool isPhone : {false, true}) {
        SCOPED_TRACE(isPhone ? "phone" : "computer");
        ActAsPhone(isPhone);
        FaceAMonsterOfTwoPages();
        const UIKeywordDescriptionPanel& panel = CombatantPanel();
        const Node& figure = *Monster(0)->UIEntity->Node().Find("Figure");

        Read(Monster(0));
        const Node& more = NextPageControl();
        ASSERT_TRUE(IsShowing(more));
        // If the figure reached under the control, the click below might count as one on the
        // monster and prove nothing.
        ASSERT_FALSE(figure.ContainsWorldPoint(more.WorldPoint(Center))) << "the control lies beyond the monster";
        if (!isPhone) MoveTo(more, 20);
        EXPECT_FALSE(panel.IsHidden) << "The pointer on the tooltip keeps it open";
        Click(more);
        RunFor(1);
        Screenshot(isPhone ? "keywords-second-page-phone" : "keywords-second-page");
        EXPECT_FALSE(panel.IsHidden);
        // Frail is the last status applied, so finding it without ATTACK means that the second
        // page is up.
        EXPECT_THAT(ShownText(panel.Node()), AllOf(Not(HasSubstr("ATTACK")), HasSubstr("FRAIL")));

        // The pointer goes straight from the tooltip to the card, with no click in between to
        // dismiss anything.
        Play(0);
        EXPECT_TRUE(panel.IsHidden) << "Leaving monster and tooltip closes it";
        EXPECT_LT(Monster(0)->CurrentHealth, 20) << "The card under the pointer was taken up at once";
    }
}

// A combatant's tooltip may stand over the hand and End Turn, which must still take their presses.
TEST_F(KeywordsTest, OnlyTheNextPageControlOfACombatantsTooltipTakesAPress) {
    // Eight cards crowd the hand, so that they overlap and spread out beneath the tooltip.
    constexpr int HandSize = 8;
    for (const auto& [size, isPhone] : Displays) {
        SCOPED_TRACE(fmt::format("{}x{}{}", size.X, size.Y, isPhone ? " phone" : ""));
        ActAsPhone(isPhone);
        Profile().UseMobileUI = isPhone;
        // The host and the screen each hold a size, and both are set before the fight is laid out.
        Host().Options.Size = size;
        Screen::SetPixelSize(size);

        FaceAMonsterOfTwoPages(HandSize);
        Read(Monster(0));
        ASSERT_TRUE(IsShowing(NextPageControl()));
        TurnThePage();
        EXPECT_FALSE(CombatantPanel().IsHidden) << "The pointer that turned the page stays still, and keeps it open";
        EXPECT_THAT(ShownText(CombatantPanel().Node()), AllOf(Not(HasSubstr("ATTACK")), HasSubstr("FRAIL")));

        // On a phone the next tap closes the second page; on a computer the card may be pressed while it shows.
        for (const bool turned : isPhone ? std::vector{false} : std::vector{false, true}) {
            for (int i = 0; i < HandSize; ++i) {
                SCOPED_TRACE(fmt::format("card {}{}", i, turned ? " after the page was turned" : ""));
                // A new fight for each card, because the round before has played one and hurt the
                // monster.
                FaceAMonsterOfTwoPages(HandSize);
                // The point is found before the tooltip opens, so that it depends on the
                // neighbouring cards alone.
                const Vec2 top = TopOf(CardAt(i));
                Read(Monster(0));
                if (turned) TurnThePage();
                // The control may rightly take a press, so a card whose point lies beneath it is
                // left out.
                if (IsShowing(NextPageControl()) && NextPageControl().ContainsWorldPoint(top)) continue;
                Hover(top);
                if (turned) EXPECT_TRUE(CardAt(i)->UICard->GetIsHovered()) << "Below the shorter page lies the hand";
                Press(top);
                // Drags the card onto the monster as a player would. If the tooltip had swallowed
                // the press, the card would still be in hand.
                MoveTo(Monster(0)->UIEntity->Node().WorldPoint(Center));
                Release();
                Settle();
                EXPECT_THAT(Hero()->Hand, Not(Contains(CardAt(i)))) << "The card was played";
                EXPECT_TRUE(CombatantPanel().IsHidden);
            }
        }

        for (const int cards : {1, HandSize}) {
            SCOPED_TRACE(fmt::format("{} cards in hand", cards));
            // With three monsters, the tooltip is opened on the rightmost one.
            FaceAMonsterOfTwoPages(cards, 3);
            Read(Monster(2));
            EXPECT_FALSE(CombatantPanel().IsHidden);
            // Taken before the click, since the loss of health is the proof that the turn really
            // ended.
            const int health = Hero()->CurrentHealth;
            Click(Find("UI/Combat_UI_EndTurn"));
            Settle();
            EXPECT_LT(Hero()->CurrentHealth, health) << "The monsters had their turn";
        }
    }
}

// Whoever dies takes its tooltip along, also one that rises again as another, for its view no longer answers to the
// pointer that would close the tooltip.
TEST_F(KeywordsTest, ACombatantsTooltipGoesWithItAlsoWhenItIsReborn) {
    LoadContent("monster = [{ id = 952, title = 'Husk', health = 7, sprite = 'monsters/slime' }]");
    StartFight({.Monsters = {"statuses = { Rebirth = 1 }, reborn = 952"}});
    const EntityPtr dying = Monster(0);
    // Opened directly and not by hovering, so no movement of the pointer can be what closes it
    // later.
    dying->UIEntity->ShowKeywords();
    ASSERT_EQ(Combat().EntityKeywords->CurrentEntity, dying);
    dying->ModifyHealth(-50, HitResult::Hit);
    RunFor(2);
    // Makes sure that another entity now stands there. If the Husk had not risen, the check below
    // would cover an ordinary death only.
    ASSERT_NE(Combat().BattlefieldPositions->FindFirstTarget(Faction::Monster)->Entity, dying) << "it was reborn";
    EXPECT_TRUE(Combat().EntityKeywords->IsHidden);
}

// An ally's place stands empty once it has fallen, and a slain monster's view still holds the dead. Neither answers
// to a press, a hover or a leave, and the tooltip that another combatant shows stays as it is.
TEST_F(KeywordsTest, APressHoverOrLeaveOnTheViewOfACombatantThatIsGoneDoesNothing) {
    // The first card fells the ally, and the second is played on the monster in the middle. The
    // third combatant lives on to show its tooltip.
    StartFight({.Hand = {"mode = 'Kill', target = 'OnlyAllies'", "mode = 'Kill'"},
                .Monsters = {"side = 'Ally'", "", "moves = [{ mode = 'Damage', value = 3 }]"}});
    // Both views are taken while their combatants are alive. Afterwards the ally's place no longer
    // leads to an entity.
    const Ref<UIEntity> allyPlace = Combat().BattlefieldPositions->UIAllyEntity();
    const Ref<UIEntity> slain = Monster(1)->UIEntity;
    ASSERT_EQ(allyPlace->Entity, Monster(0));
    Play(0);
    Play(1, 1);
    RunFor(2);
    // The two preconditions differ: one view has lost its entity, while the other still holds a
    // dead one.
    ASSERT_FALSE(allyPlace->Entity);
    ASSERT_TRUE(slain->Entity->IsDead());

    // The sprite has a part of the same name, which lies first.
    const auto TouchAreaOf = [](const UIEntity& view) -> NativeTouchButton& {
        // Inactive buttons are searched too, as the view of a combatant that is gone may have its
        // touch area switched off.
        for (const auto& button : view.Node().GetAllInChildren<NativeTouchButton>(Search::IncludeInactive))
            if (button->Node().Name == "Figure") return *button;
        throw std::logic_error("The view has no figure to touch");
    };
    using Gesture = Event<> NativeTouchButton::*;
    // The gestures are pointers to the button's events, which lets one loop raise any of the three
    // on either view.
    const std::pair<const char*, Gesture> gestures[] = {{"press", &NativeTouchButton::OnClick},
                                                        {"hover", &NativeTouchButton::OnHoverEnterEvent},
                                                        {"leave", &NativeTouchButton::OnHoverExitEvent}};
    const UIKeywordDescriptionPanel& panel = *Combat().EntityKeywords;
    for (const auto& [whose, view] : {std::pair{"ally", allyPlace}, {"monster", slain}}) {
        for (const auto& [name, gesture] : gestures) {
            SCOPED_TRACE(fmt::format("{} on the {}", name, whose));
            // Shown anew for each gesture, so that a tooltip closed by one of them cannot spoil
            // the next check.
            Monster(2)->UIEntity->ShowKeywords();
            const std::string read = ShownText(panel.Node());
            NativeTouchButton& figure = TouchAreaOf(*view);
            // The event is raised by hand, because a real pointer might not reach the button of a
            // view like this.
            EXPECT_NO_THROW((figure.*gesture).Invoke());
            Step();
            EXPECT_EQ(panel.CurrentEntity, Monster(2));
            EXPECT_FALSE(panel.IsHidden);
            // The text is compared as well, since a press could turn the page while the same
            // entity stays on show.
            EXPECT_EQ(ShownText(panel.Node()), read);
        }
    }
}

} // namespace
} // namespace Vesk
