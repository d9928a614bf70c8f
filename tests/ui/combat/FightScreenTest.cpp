/*
 * Plays fights through the screen and checks what the player sees: previews, bars, icons,
 * tooltips, prompts and intents. A test starts a fight from short content texts for cards and
 * monsters, acts with pointer, finger or keys, lets the animations run, and then compares the
 * shown text and the bounds of the views with the rules' own state. Waiting matters throughout:
 * Step draws the next frame, RunFor passes time, and Settle lets a played card finish. Cards are
 * numbered by the hand they were dealt in, so a number stays valid after other cards are played.
 */
#include "app/tutorials/TutorialManager.h"
#include "core/settings/AppliedEffectSettings.h"
#include "engine/scene/Screen.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Image.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "support/FightTest.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/cards/UITargetingArrow.h"
#include "ui/combat/combatants/UIAppliedEffectIcon.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Cards and monsters are written as content keys, without id or table header. The placeholders in
// a text take the values of the effects in order: {0} is 6 here, while the Lance below shows 7 for
// {0} and 4 for {1}.
const std::string Slash =
    "title = 'Slash', text = 'Deal {0} damage.', type = 'Strike', cost = 1, mode = 'Damage', value = 6";
const std::string Guard = R"(title = 'Raise Guard', text = 'Gain {0} Shield.', cost = 1, mode = 'Shield', value = 5,
    art = 'icons/round-shield-steel')";
const std::string Lance =
    R"(title = 'Rime Lance', text = 'Deal {0} damage and apply {1} Frost.', type = 'Spell', cost = 2,
    art = 'icons/snowflake-1-frost', effects = [{ mode = 'Damage', target = 'Ranged', value = 7 },
    { mode = 'ModifyStatus', status = 'Frost', target = 'Previous', value = 4 }])";
const std::string Hex = R"(title = 'Hex', text = 'Apply {0} Weak to all enemies.', type = 'Spell', cost = 1,
    art = 'icons/poison-bottle-arcane', mode = 'ApplyEffect', status = 'Weak', target = 'Monsters', value = 2)";

const std::string Capling = "health = 14, moves = [{ mode = 'Damage', value = 4 }]";
// The starting shield of 4 matters to the first test: it swallows part of the Lance's damage.
const std::string Golem = R"(health = 40, shield = 4, width = 2, sprite = 'monsters/forest/moss-golem',
    moves = [{ effects = [{ mode = 'Damage', value = 3, hits = 2 }, { mode = 'Shield', value = 4 }] }],
    triggers = [{ when = 'HealthThreshold', value = 0.5, play = { mode = 'Shield', value = 2 } }])";
const std::string Slime = R"(health = 12, sprite = 'monsters/slime',
    moves = [{ mode = 'ModifyStatus', status = 'Shock', value = 2 }])";

class FightScreen : public FightTest {
protected:
    // Reads the text below a named part of the combatant's view. The combatant must still have a
    // view and the part must exist, since neither is checked.
    static std::string TextOn(const EntityPtr& combatant, std::string_view part) {
        return ShownText(*combatant->UIEntity->Node().Find(part));
    }
};

TEST_F(FightScreen, AFightIsWonWithThePointer) {
    // Six mana covers the Lance, the Hex and the Guard of the first turn, 2 + 1 + 1, and also the
    // two Slashes, the Lance and the Guard of a later one, 1 + 1 + 2 + 1.
    StartFight({.Hand = {Slash, Guard, Lance, Hex, Slash},
                .Monsters = {Capling, Golem, Slime},
                .Stats = {{Stat::Mana, 6}, {Stat::ManaRegen, 6}, {Stat::BaseShield, 6}}});
    Screenshot("fight-start");

    Aim(CardAt(2), Monster(1));
    RunFor(0.3f);
    Screenshot("fight-aiming");
    EXPECT_TRUE(Combat().TargetingArrow->IsShown());
    EXPECT_TRUE(Monster(1)->UIEntity->Selected);
    // The preview while aiming: 7 damage and, below it, 4 Frost. It shows the card's full damage,
    // before the shield takes its part.
    EXPECT_EQ(TextOn(Monster(1), "Numbers"), "7\n4");
    const int health = Monster(1)->CurrentHealth;
    Release();
    Settle();
    // The shield of 4 absorbs part of the 7 damage, so 3 reach the health.
    EXPECT_EQ(Monster(1)->CurrentHealth, health - 3);
    EXPECT_THAT(TextOn(Monster(1), "Frost"), HasSubstr("4 / "));

    Play(3);
    Play(1);
    Screenshot("fight-statuses");
    EXPECT_EQ(TextOn(Monster(2), "Statuses"), "2");

    // The limit of ten turns keeps a fight that cannot be won from hanging the test. It then fails
    // at the wait for the victory screen.
    for (int turn = 0; turn < 10 && !Combat().IsCombatOver; ++turn) {
        EndTurn();
        for (const int card : {0, 4, 2, 1}) {
            // The fight can end with any of the four cards, so this is asked again before each.
            // Cards are aimed at the slime while it lives and at the golem afterwards.
            if (!Combat().IsCombatOver) Play(CardAt(card), Monster(Monster(2)->IsDead() ? 1 : 2));
        }
    }
    ASSERT_TRUE(RunUntil([] { return IsShowing("Victory"); }, 3));
    RunFor(1);
    Screenshot("fight-victory");
    // A dead monster may have lost its view or have it switched off. Both count as gone.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Monster(i)->UIEntity && Monster(i)->UIEntity->IsActive());
}

TEST_F(FightScreen, StatusIconsStayAboveTheHandUnderThreeBars) {
    StartFight({.Hand = {Hex, Slash, Guard, Lance, Slash}, .Monsters = {Golem}});
    Play(0);
    for (const StatusType status : {StatusType::Frost, StatusType::Arcane, StatusType::Shock}) {
        // ModifyStatus returns a routine that has to be started, and Settle lets it finish before
        // the next bar is added.
        Combat().StartRoutine(Monster(0)->ModifyStatus(2, HitResult::Status, status));
        Settle();
    }
    RunFor(1);
    Screenshot("fight-three-bars");
    ASSERT_EQ(TextOn(Monster(0), "Statuses"), "2");
    const Rect icons = Monster(0)->UIEntity->Node().Find("Statuses")->WorldBounds();
    // The middle of the icons must lie above the top edge of the hand, even with three bars
    // pushing them down.
    EXPECT_GT(icons.Center().Y, Find("CardDragger").WorldBounds().Max.Y);
}

TEST(StatusIcon, CountsWithoutASignAndFlashesAgainAsTheCountMovesAwayFromZero) {
    // The icon flashes again when the count grows in size on either side of zero: 2 to 3 and -2 to
    // -3 do, 3 to 2 does not. A count that starts from 0 does not flash again, since it was not
    // shown before.
    const struct {
        int Shown, Stacks;
        bool Flashes;
    } cases[] = {{2, 3, true}, {3, 2, false}, {2, 2, false}, {0, 3, false}, {-2, -3, true}, {-3, -2, false}};
    for (const auto& [shown, stacks, flashes] : cases) {
        EXPECT_EQ(UIAppliedEffectIcon::FlashesAgain(shown, stacks), flashes) << shown << " to " << stacks;
    }
    EXPECT_EQ(UIAppliedEffectIcon::StackText(-4), "4");
    EXPECT_EQ(UIAppliedEffectIcon::StackText(12), "12");
}

TEST_F(FightScreen, ASecondRowOfStatusIconsStaysAboveTheHand) {
    StartFight({.Hand = {Slash, Guard, Lance, Hex, Slash}, .Monsters = {Capling, Golem}});
    // Eight different statuses, enough to need a second row of icons.
    const Status statuses[] = {Status::Weak,  Status::Frail,  Status::Vulnerable, Status::Burn,
                               Status::Bleed, Status::Poison, Status::Curse,      Status::Mighty};
    for (const Status status : statuses) Monster(1)->ApplyEffect(status, 2, Hero());
    // The effects were applied directly and not by a card, so the icons are refreshed by hand.
    Monster(1)->UIEntity->RefreshAppliedEffectIcons();
    RunFor(1);
    Screenshot("fight-two-rows-of-statuses");
    const Rect hand = Find("CardDragger").WorldBounds();
    const Rect icons = Monster(1)->UIEntity->Node().Find("Statuses")->WorldBounds();
    // Uses the lower edge of the icons, which belongs to the second row, where the test with three
    // bars uses the middle.
    EXPECT_GT(icons.Min.Y, hand.Max.Y) << "The second row went behind the hand";
}

TEST_F(FightScreen, TheNumbersOfAnAimedCardStandUnderTheIntentsOfShortAndTallMonsters) {
    StartFight({.Hand = {Lance, Lance}, .Monsters = {Slime, Golem}});
    // The index serves for both the card and its target: the first Lance goes to the low slime,
    // the second to the tall golem.
    for (const int monster : {0, 1}) {
        SCOPED_TRACE(monster);
        Aim(CardAt(monster), Monster(monster));
        RunFor(0.3f);
        const Engine::Node& view = Monster(monster)->UIEntity->Node();
        // Stays at minus infinity when no number is active, which the assertion below reports as a
        // missing preview instead of letting the comparison pass.
        float highest = -Infinity;
        for (const auto& number : view.Find("Numbers")->Children()) {
            if (number->IsActive()) highest = std::max(highest, number->Children().front()->WorldBounds().Center().Y);
        }
        ASSERT_GT(highest, -Infinity) << "no preview";
        constexpr float HalfANumber = 35;
        // The loop measured the centre of the topmost number, so half its height is added to get
        // its upper edge.
        EXPECT_LT(highest + HalfANumber, view.Find("Intent0")->WorldBounds().Min.Y);
        Release();
        Settle();
    }
}

TEST_F(FightScreen, TheTutorialsFrameHoldsAHandOfFive) {
    StartFight({.Hand = {Slash, Guard, Lance, Hex, Slash}});
    const Rect frame = Find("HandOutline").WorldBounds();
    for (int card = 0; card < 5; ++card) {
        // Measures the drawn card against the outline that the tutorial shows. Just the left and
        // right edges matter here.
        const Rect view = CardAt(card)->UICard->Model().WorldBounds();
        EXPECT_GT(view.Min.X, frame.Min.X) << card;
        EXPECT_LT(view.Max.X, frame.Max.X) << card;
    }
}

TEST_F(FightScreen, AHandCardThatIsReadLeavesTheHealthBarsInSight) {
    StartFight({.Hand = {Slash, Guard, Lance, Hex, Slash}, .Monsters = {Capling}});
    Hover(GripOf(CardAt(2)));
    RunFor(0.5f);
    // Without a real hover the card would lie low in the hand and the comparison below would prove
    // nothing.
    ASSERT_TRUE(CardAt(2)->UICard->IsHovered());
    const Rect card = CardAt(2)->UICard->Model().WorldBounds();
    EXPECT_LT(card.Max.Y, Monster(0)->UIEntity->Node().Find("Health")->WorldBounds().Min.Y);
}

TEST_F(FightScreen, AFightIsLost) {
    // A single hit of 99 is more than the hero's health, so one enemy turn decides the fight.
    StartFight({.Hand = {Guard}, .Monsters = {"moves = [{ mode = 'Damage', value = 99 }]"}});
    // Space ends the player's turn.
    PressKey(KeyCode::Space);
    RunFor(0.5f);
    Screenshot("fight-enemy-turn");
    ASSERT_TRUE(RunUntil([] { return IsShowing("Defeat"); }, 5));
    RunFor(1.5f);
    Screenshot("fight-defeat");
    EXPECT_FALSE(Hero()->UIEntity->IsActive());
}

TEST_F(FightScreen, TheSpaceBarWaitsUntilTheTutorialIsRead) {
    // The combat tutorial opens by itself at the start of a fight if it is not marked as
    // completed, so the mark has to go before StartFight.
    std::erase(Profile().CompletedTutorials, TutorialType::Combat);
    StartFight({.Hand = {Guard}});
    RunFor(0.5f);
    ASSERT_TRUE(TutorialManager::Instance()->IsActive());
    PressKey(KeyCode::Space);
    RunFor(0.5f);
    // The key press while the tutorial is open must not have ended the turn.
    EXPECT_TRUE(Combat().PlayerTurn());

    // Stops on a fatal failure too, or a Next button that cannot be tapped would keep the loop
    // running forever.
    while (TutorialManager::Instance()->IsActive() && !HasFatalFailure()) {
        Tap("UI/Tutorial_Next");
        RunFor(0.4f);
    }
    PressKey(KeyCode::Space);
    EXPECT_TRUE(RunUntil([] { return Combat().MonsterTurn(); }));
}

TEST_F(FightScreen, AFingerAimsAndPicks) {
    ActAsPhone();
    Profile().UseMobileUI = true;
    const std::string sift = "mode = 'Discard', value = 1";
    StartFight({.Hand = {Lance, sift, Slash, Guard, Hex, Slash, Guard, Hex, Slash, Guard},
                .Monsters = {Capling, Slime, Capling, Slime}});
    Play(0, 3);
    // The Lance deals 7 to the slime's 12 health.
    EXPECT_EQ(Monster(3)->CurrentHealth, 5);

    Play(1);
    Screenshot("fight-pick");
    ASSERT_TRUE(Combat().CardDiscarder->IsActive());
    // While the discarder is open, playing a card means picking it: card 4 is discarded and not
    // cast.
    Play(4);
    RunFor(1);
    // The two cards that were played and the one that was picked. Their order does not matter
    // here.
    EXPECT_THAT(Hero()->DiscardPile, testing::UnorderedElementsAre(CardAt(0), CardAt(1), CardAt(4)));
}

TEST_F(FightScreen, AStepThatNeedsNoPicksStillSaysWhatItDoes) {
    // Besides the played card the hand holds a single Lance, so there is nothing to choose. The
    // first four steps still announce themselves, while discarding everything or at random has no
    // prompt and stays silent.
    const std::pair<std::string, std::string> cases[] = {
        {"mode = 'Upgrade', value = 1", "Choose 1 to upgrade for this fight"},
        {"mode = 'CopyCard', value = 2", "Choose 2 to copy"},
        {"mode = 'StasisCard', value = 3", "Choose 3 to put into Stasis"},
        {"mode = 'ReduceSpellCost', value = 1", "Choose Spells to make cheaper"},
        {"mode = 'DiscardAll'", ""},
        {"mode = 'DiscardRandom', value = 1", ""},
    };
    for (const auto& [card, prompt] : cases) {
        SCOPED_TRACE(card);
        StartFight({.Hand = {card, Lance}});
        // An empty target: the card is released over no combatant.
        Aim(CardAt(0), {});
        Release();
        std::string said;
        // The prompt shows for a short time, so it is looked for frame by frame, for at most 60
        // frames. For the silent cards the whole span passes and said stays empty.
        for (int frame = 0; frame < 60 && said.empty(); ++frame, Step()) {
            if (IsShowing("Prompt")) said = ShownText(Find("Prompt"));
        }
        if (!said.empty()) Screenshot("fight-prompt-unasked");
        EXPECT_EQ(said, prompt);
        EXPECT_FALSE(Combat().CardDiscarder->IsActive()) << "Nothing was asked";
        Settle();
        EXPECT_FALSE(IsShowing("Prompt"));
    }
}

TEST_F(FightScreen, TheRightButtonTakesBackAnAimedCard) {
    StartFight({.Hand = {Lance}, .Monsters = {Capling, Slime}});
    Aim(CardAt(0), Monster(1));
    Click(*Monster(1)->UIEntity, PointerButton::Right);
    // Letting go after the right click must not play the card any more.
    Release();
    Settle();
    EXPECT_THAT(Hero()->Hand, ElementsAre(CardAt(0)));
    EXPECT_FALSE(Monster(1)->UIEntity->Selected);
    // The preview has to disappear together with the aim: no numbers, and no Frost bar on a
    // monster that has no Frost.
    EXPECT_EQ(TextOn(Monster(1), "Numbers"), "");
    EXPECT_FALSE(IsShowing(*Monster(1)->UIEntity->Node().Find("Frost")->Find("Track")));
}

TEST_F(FightScreen, HoveringExplainsAMonsterWithoutHidingIt) {
    // Puts a title in front of the slime's keys, which gives the monster a name of its own for
    // this test.
    StartFight({.Hand = {Lance, Hex}, .Monsters = {Capling, "title = 'Oozeling', " + Slime}});
    // The Lance leaves Frost on the slime and the Hex leaves Weak, so that both have something to
    // hover over.
    Play(0, 1);
    Play(1);
    const Node& view = Monster(1)->UIEntity->Node();
    const std::tuple<const Node*, Ref<UIKeywordDescriptionPanel>, const char*> cases[] = {
        {view.Find("Intent0"), Combat().AppliedEffectKeywords, "Shock"},
        {view.Find("Frost"), Combat().AppliedEffectKeywords, "Frost"},
        {&view.Find("Statuses")->Child(0), Combat().AppliedEffectKeywords, "Weak"},
    };
    for (const auto& [part, panel, word] : cases) {
        // Goes to an empty spot first. The cases share one panel, so it has to hide before the
        // next part can show that it opens it.
        Hover(Vec2{0, 500});
        EXPECT_TRUE(panel->IsHidden);
        Hover(part->WorldPoint({0.5f, 0.3f}));
        Step(2);
        EXPECT_TRUE(Unicode::ContainsIgnoringCase(ShownText(panel->Node()), word)) << word;
        // The explanation must not cover the monster it explains.
        EXPECT_FALSE(panel->TextLayout().WorldBounds().Overlaps(view.WorldBounds())) << word;
    }
}

TEST_F(FightScreen, ACombatantsTooltipStandsOverItAndInsideTheScreen) {
    StartFight({.Hand = {Lance}, .Monsters = {Capling, "title = 'Oozeling', " + Slime}});
    const auto panel = Combat().EntityKeywords;
    const Rect screen = Screen::VisibleRect();
    constexpr float Lift = 50;
    constexpr float Margin = 15;
    // Leaves whatever was hovered, enters the combatant at its base and returns where the
    // tooltip's text came to stand. The two steps give the layout time to settle.
    const auto read = [&](const EntityPtr& combatant) {
        Hover(Vec2{0, 500});
        Hover(combatant->UIEntity->Node().Find("Base")->WorldPoint({0.5f, 0.3f}));
        Step(2);
        EXPECT_FALSE(panel->IsHidden);
        EXPECT_EQ(panel->CurrentEntity, combatant);
        return panel->TextLayout().WorldBounds();
    };

    // A copy of the position from before the move, which the checks at the edge still need.
    const Vec2 feet = Monster(1)->UIEntity->Node().Position();
    Rect column = read(Monster(1));
    EXPECT_THAT(ShownText(panel->Node()), HasSubstr("Oozeling"));
    EXPECT_NEAR(column.Center().X, feet.X, 0.5f);
    EXPECT_NEAR(column.Center().Y, feet.Y + Lift, 0.5f);

    // Moved to the right edge, the view keeps its tooltip a margin from it.
    UIEntity& edge = *Monster(1)->UIEntity;
    // Puts the feet 40 units from the right edge. A tooltip centred there would stick out, so it
    // has to move left until its right side is 15 from the edge, while its height stays the same.
    edge.TargetSlidePosition.X += screen.Max.X - feet.X - 40;
    // Jumps to the new place at once instead of sliding there.
    edge.TeleportToTargetSlide();
    column = read(Monster(1));
    EXPECT_NEAR(column.Max.X, screen.Max.X - Margin, 0.5f);
    EXPECT_NEAR(column.Center().Y, feet.Y + Lift, 0.5f);
    Screenshot("fight-tooltip-at-the-edge");
}

TEST_F(FightScreen, AMonstersTooltipWaitsToBeAskedForAndKeepsUp) {
    StartFight({.Hand = {Lance}, .Monsters = {"moves = [{ mode = 'Damage' }, { mode = 'Shield', value = 3 }]"}});
    const auto panel = Combat().EntityKeywords;
    Play(0);
    // After the card is dropped the pointer still rests on the monster, and that alone must not
    // open the tooltip.
    EXPECT_TRUE(panel->IsHidden) << "The card was dropped on the monster";

    // Leaves the monster and comes back, which counts as asking for the tooltip.
    Hover(Vec2{0, 500});
    Hover(Monster(0)->UIEntity->Node().WorldPoint(Center));
    ASSERT_FALSE(panel->IsHidden);
    // Applied while the tooltip is open, which must take in the new status without another hover.
    Monster(0)->ApplyEffect(Status::Weak, 2, Hero());
    Step(2);
    EXPECT_THAT(ShownText(panel->Node()), HasSubstr("WEAK"));
}

TEST_F(FightScreen, ACardThatIsLeftAloneForgetsItsTargetsNumbers) {
    StartFight({.Hand = {Slash}});
    // Plated 2 lowers the hit of 6, so the card reads 4 while it is hovered and has this monster
    // as its target.
    Monster(0)->ApplyEffect(Status::Plated, 2, Monster(0));
    const auto rules = [this] { return ShownText(*CardAt(0)->UICard->Node().Find("Rules")); };
    Hover(GripOf(CardAt(0)));
    EXPECT_THAT(rules(), HasSubstr("<b>4</b>"));
    Hover(Vec2{0, 500});
    // Once the pointer is gone the card shows its own value again.
    EXPECT_THAT(rules(), HasSubstr("<b>6</b>"));
}

TEST_F(FightScreen, TheAstralButtonWorksOnceATurnAndShowsTheComingStance) {
    StartFight({.Hand = {Guard}, .Stats = {{Stat::CreateAstralCardEachTurn, 1}}, .Hero = PlayableCharacter::Nayema});
    // Clears the other two stances, so that the hero is in StanceStars alone and the one to come
    // is StanceSun.
    for (const Status stance : {Status::StanceMoon, Status::StanceSun}) Hero()->RemoveEffect(stance, false);
    Hero()->ApplyEffect(Status::StanceStars, 1);
    Hero()->UIEntity->RefreshAstral();
    Step();
    Screenshot("fight-astral");
    EXPECT_EQ(Find("Astral").Child(2).Get<Image>()->Sprite, Hero()->GetEffect(Status::StanceSun).Data().Sprite);

    Hero()->UIEntity->HandleCreateAstral();
    EXPECT_FALSE(Combat().PlayedCardsStack.IsEmpty());
    // The button goes away once it is used, with its card already on the stack.
    EXPECT_FALSE(IsShowing("CreateAstral"));
}

TEST_F(FightScreen, IntentsReadTheNextMove) {
    using enum NextMove;
    const auto move = [](std::string lines) { return "moves = [{ effects = [" + lines + "] }]"; };
    const std::string hit = "{ mode = 'Damage', value = 3 }";
    const std::string weaken = "{ mode = 'ApplyEffect', status = 'Weak', target = 'Melee' }";
    // Kinds always has four entries, and places without an intent hold Unknown. Several hits share
    // one Attack that shows the first number, 3 and not 9, but two status effects stay two
    // Disrupts. An effect of Phase2 is left out while one of Phase1 shows. Drawing cards takes a
    // place as Nothing. Damage without a value counts as 1.
    const struct {
        std::string Monster;
        std::array<NextMove, 4> Kinds;
        std::string Text;
    } cases[] = {
        {move(hit + ", { mode = 'Damage', value = 9 }, { mode = 'Shield' }"), {Attack, Defend, Unknown, Unknown}, "3"},
        {move("{ mode = 'Damage', modifier = 'Phase2' }, { mode = 'Shield', modifier = 'Phase1' }, " + hit),
         {Defend, Attack, Unknown, Unknown},
         "3"},
        {move(weaken + "," + weaken), {Disrupt, Disrupt, Unknown, Unknown}, ""},
        {move("{ mode = 'Draw' }, " + hit), {Nothing, Attack, Unknown, Unknown}, "3"},
        {move("{ mode = 'Damage', target = 'Self' }, { mode = 'ModifyStatus', status = 'Frost', target = 'Allies' }"),
         {SelfHurt, FrostArea, Unknown, Unknown},
         "1"},
        {"moves = [{ flags = 'Lifesteal', mode = 'Damage', target = 'Allies' }]",
         {AreaLifeSteal, Unknown, Unknown, Unknown},
         "1"},
        {"side = 'Ally', " + move("{ mode = 'Damage', target = 'Monsters' }"),
         {AreaAttack, Unknown, Unknown, Unknown},
         "1"},
    };
    for (const auto& [monster, kinds, text] : cases) {
        SCOPED_TRACE(monster);
        // Starts a new fight for each case. The last one is still running after the loop, and the
        // lines below use its second monster.
        StartFight({.Hand = {Guard}, .Monsters = {monster, Capling}});
        EXPECT_EQ(Monster(0)->UIEntity->NextMoves(), kinds);
        EXPECT_EQ(TextOn(Monster(0), "NextMove"), text);
    }

    // A frozen monster loses its turn, so its attack gives way to Nothing. The effect is applied
    // directly, hence the refresh by hand.
    Monster(1)->ApplyEffect(Status::Frozen, 1);
    Monster(1)->UIEntity->RefreshNextMove();
    EXPECT_THAT(Monster(1)->UIEntity->NextMoves(), ElementsAre(Nothing, Unknown, Unknown, Unknown));
    RunFor(0.5f);
    Screenshot("fight-ally-and-ice");
}

TEST_F(FightScreen, NumbersTakeTurnsAndBarsTrail) {
    StartFight({.Hand = {Guard}});
    UIEntity& view = *Hero()->UIEntity;
    // Lets the start of the fight pass, so that the times measured below begin with the first hit.
    RunFor(2);
    view.TakeDamage(-7, HitResult::Hit, false);
    view.TakeDamage(-250, HitResult::Critical, false);
    // Half of the hero's 50 health, the 0.5 that the bars are compared with.
    Hero()->CurrentHealth = 25;
    RunFor(0.2f);
    // Both hits came in the same frame, but the second number waits for its turn and appears
    // within the next 0.2 seconds. The critical one carries an exclamation mark.
    EXPECT_EQ(TextOn(Hero(), "Numbers"), "7");
    RunFor(0.2f);
    EXPECT_EQ(TextOn(Hero(), "Numbers"), "7\n250!");

    const auto fill = [&](const char* name) {
        return view.Node().Find("Health")->Find(name)->Get<Image>()->FillAmount;
    };
    EXPECT_FLOAT_EQ(fill("MainFill"), 0.5f);
    // The trailing bar is still full while the main one has already dropped. It catches up within
    // the 1.3 seconds that follow.
    EXPECT_FLOAT_EQ(fill("SubFill"), 1);
    RunFor(1.3f);
    EXPECT_FLOAT_EQ(fill("SubFill"), 0.5f);
    EXPECT_EQ(TextOn(Hero(), "Numbers"), "");
}

TEST_F(FightScreen, AHitThatShowsNoNumberStillTakesItsTurn) {
    StartFight({.Hand = {Guard}});
    UIEntity& view = *Hero()->UIEntity;
    for (const HitResult result : {HitResult::Whiteflame, HitResult::Status, HitResult::Effect, HitResult::Heal}) {
        SCOPED_TRACE(int(result));
        // Clears the numbers of the previous result before the next pair of hits.
        RunFor(2);
        view.TakeDamage(-7, result, false);
        view.TakeDamage(-9, HitResult::Hit, false);
        RunFor(0.2f);
        // The first hit shows nothing but still uses up its turn, so the 9 must not appear early.
        EXPECT_EQ(TextOn(Hero(), "Numbers"), "");
        RunFor(0.2f);
        EXPECT_EQ(TextOn(Hero(), "Numbers"), "9");
    }
}

TEST_F(FightScreen, AReusedViewKeepsItsSizes) {
    StartFight({.Hand = {Guard}, .Monsters = {Capling, Golem, "tall = true"}});
    const Ref<UIEntity> view = Monster(0)->UIEntity;
    const Rect frame = view->SpriteController()->Node().WorldBounds();
    // Shows the wide and the tall monster in the same view and ends with the first again. Sizes
    // that added up from one monster to the next would show as a different frame.
    for (const int monster : {1, 2, 1, 0}) view->Initialize(Monster(monster));
    EXPECT_EQ(view->SpriteController()->Node().WorldBounds(), frame);
}

TEST_F(FightScreen, ALastAttackDoesNotCutADeathShort) {
    // The form the monster comes back in: reborn names it, and Rebirth 1 grants one return.
    LoadContent(
        "monster = [{ name = 'risen', id = 950, title = 'Risen', health = 9, sprite = 'monsters/slime', moves = [{ "
        "mode = 'Shield' }] }]");
    StartFight({.Hand = {Guard}, .Monsters = {"statuses = { Rebirth = 1 }, reborn = 'risen'"}});
    const Ref<UIEntity> view = Monster(0)->UIEntity;
    Monster(0)->ModifyHealth(-99, HitResult::Hit);
    // Comes right after the deadly hit, while the death is being shown. The attack animation must
    // not replace it, or the change into the new form would be lost.
    view->TriggerAttackAnimation();
    RunFor(2);
    EXPECT_EQ(view->Entity->GetName(), "Risen");
    EXPECT_TRUE(IsShowing(*view->Node().Find("Base")));
    // The monster lives on in its new form, so the fight must not count as won.
    EXPECT_FALSE(Combat().IsCombatOver);
}

TEST_F(FightScreen, TheSuperchargeButtonSpendsEnergyOnAPoseAndACard) {
    LoadContent("card = [{ id = 1608, title = 'Surge', text = 'Zap.', type = 'Spell', mode = 'Damage' }]");
    StartFight({.Hand = {Guard}, .HeroKeys = "altTrigger = 'Supercharged', altParticles = 'sparks'"});
    // Four Energy is one short of what the button asks for, so it stays hidden until the fifth
    // arrives.
    Hero()->ApplyEffect(Status::Energy, 4);
    Step();
    EXPECT_FALSE(IsShowing("Supercharge"));
    EXPECT_EQ(TextOn(Hero(), "Energy"), "4");

    Hero()->ApplyEffect(Status::Energy, 1);
    Step();
    Tap("Supercharge");
    Settle();
    Screenshot("fight-supercharged");
    // Five Energy were needed to see the button, but using it costs two.
    EXPECT_EQ(Hero()->Stacks(Status::Energy), 3);
    // The stance comes from the alternative trigger in the hero's keys, and the card below is the
    // one loaded at the top, added for this fight.
    EXPECT_EQ(Hero()->UIEntity->SpriteController()->CurrentStance(), 1);
    EXPECT_EQ(Hero()->Hand.back()->ID(), 1608);
    EXPECT_TRUE(Hero()->Hand.back()->IsTemporary());
}

// The cards that the weather and the shrine reveal leave every combatant and its intent in view.
static void ExpectToHideNoCombatant() {
    // Has to run while the cards lie open, before Acknowledge sends them away.
    for (const auto& card : Engine::SceneDriver::Find("Revealed").GetAllInChildren<UIDraggableCard>()) {
        for (const auto view : CombatManager::Instance()->BattlefieldPositions->IterateAll()) {
            for (const char* part : {"Figure", "NextMove", "Statuses"}) {
                EXPECT_FALSE(card->Node().WorldBounds().Overlaps(view->Node().Find(part)->WorldBounds()))
                    << card->CurrentCard()->CardName() << " hides " << part;
            }
        }
    }
}

TEST_F(FightScreen, TheWeatherAndTheIdolsIntroduceThemselvesAndThenPlayCards) {
    for (const char* term :
         {"UI/Weather_MirrorMist", "UI/Weather_MirrorMist_Description", "UI Town/Shrine_Idol_Hunt_Name",
          "UI Town/Shrine_Idol_Hunt_Combat", "UI Town/Shrine_Idol_Hunger_Name", "UI Town/Shrine_Idol_Hunger_Combat"}) {
        // Gives the weather and both idols the texts that their introductions and cards look up.
        Localization::SetTerm(term, "Some words");
    }
    const std::string art = "art = 'icons/magic-swirl-arcane'";
    // The text passes through fmt, so doubled braces become single ones and {0} is replaced by the
    // art key. The {{0}} in a card's text therefore ends up as its own placeholder {0}.
    LoadContent(fmt::format(R"(
        card = [{{ id = 9100, type = 'Weather', origin = 'Weather', title = 'Haze', text = 'Take {{0}} damage.', mode = 'Damage', target = 'Player', value = 2, {0} }},
                {{ id = 9101, type = 'Shrine', origin = 'Shrine', tier = 1, title = 'Toll', text = 'Take {{0}} damage.', mode = 'Damage', target = 'Player', value = 3, {0} }}]
        [WorldMapSettings]
        WeatherSettings = [{{ WeatherType = 'MirrorMist', WeatherCardSet = [9100], WeatherSprite = 'icons/magic-swirl-arcane' }}]
        IdolSettings = [{{ IdolType = 'Hunt', IdolCardSet = [9101], IdolSprite = 'icons/fangs-blood' }},
                        {{ IdolType = 'Hunger', IdolCardSet = [9101], IdolSprite = 'icons/fangs-blood' }}])",
                            art));
    StartFight({.Hand = {Slash},
                .Monsters = {"", "sprite = 'monsters/slime'"},
                .Weather = WeatherType::MirrorMist,
                .Idols = {IdolType::Hunt, IdolType::Hunger}});
    Screenshot("fight-weather-introduction");
    // One introduction for the weather and one for each of the two idols.
    for (int panel = 0; panel < 3; ++panel) Acknowledge();
    // This weather mirrors the field: the hero stands to the right of the monsters.
    EXPECT_GT(Hero()->UIEntity->Node().Position().X, Monster(1)->UIEntity->Node().Position().X);

    EndTurn();
    Screenshot("fight-weather-card");
    ExpectToHideNoCombatant();
    Acknowledge();
    // The weather's card took 2 of the 50 health. Both idols then play the same card for 3 each,
    // which leaves 42.
    EXPECT_EQ(Hero()->CurrentHealth, 48);
    Tap("WeatherIcon");
    Screenshot("fight-idol-cards");
    ExpectToHideNoCombatant();
    Acknowledge();
    EXPECT_EQ(Hero()->CurrentHealth, 42);
    EXPECT_TRUE(Combat().PlayerTurn());
}

} // namespace
} // namespace Vesk
