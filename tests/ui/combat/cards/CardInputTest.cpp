// Presses on cards while the fight is busy with something else, and the runes on a card's text.
#include "core/ResourcesManager.h"
#include "rewards/RunInventory.h"
#include "support/RulesTest.h"
#include "ui/combat/cards/CardRulesText.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/cards/UITargetingArrow.h"
#include "ui/combat/items/UIActiveTrinket.h"

namespace Vesk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using CardInput = RulesTest;

// A std::string and not a literal, so that a test can put more settings in front of it with +.
const std::string Dart = "mode = 'Damage', target = 'Ranged', value = 10";

TEST_F(CardInput, ATrinketsCardIsNoPick) {
    LoadContent(
        R"(trinket = [{ id = 49001, title = 'Flask', icon = 'icons/broadsword-red', active = { id = 8000, origin = 'Trinket', type = 'Skill', title = 'Splash', text = 'Ouch.', art = 'icons/broadsword-red', mode = 'Damage' } }])");
    PrepareFight({.Hand = {"mode = 'Discard'", Dart, Dart}});
    // Equipped between PrepareFight and BeginFight, so that the fight starts with the trinket in
    // place.
    RunInventory::Instance()->EquipTrinket(MakeShared<Trinket>(ResourcesManager::Instance()->TrinketData.at(49001)), 0);
    BeginFight();
    Play(0);

    Drag(*Combat().TrinketHolder->GetInChildren<UIActiveTrinket>(), Vec2{0, 100});
    RunFor(1);
    // The discard still waits for its one card, and the trinket is neither spent nor given a card
    // view. The pile is empty because even the card that asked for the discard has not gone there
    // yet.
    EXPECT_EQ(Combat().CardDiscarder->CardsLeftToDiscard(), 1);
    EXPECT_EQ(Combat().ActiveTrinketsCount, 1);
    EXPECT_FALSE(Combat().TrinketHolder->GetInChildren<UIActiveTrinket>()->Card()->UICard) << "The card went back in";
    EXPECT_THAT(Hero()->DiscardPile, IsEmpty());
}

TEST_F(CardInput, APickCanBeTakenBack) {
    StartFight({.Hand = {"mode = 'Discard', value = 2", Dart, Dart, Dart}});
    Play(0);
    Play(1);
    // Dragging the picked card away returns it, and the count goes back from 1 to 2. Two other
    // picks then finish the discard, leaving this card alone in the hand.
    Drag(GripOf(CardAt(1)), Vec2{0, -500});
    RunFor(1);
    EXPECT_EQ(Combat().CardDiscarder->CardsLeftToDiscard(), 2);
    Play(2);
    Play(3);
    RunFor(1);
    EXPECT_THAT(Hero()->Hand, ElementsAre(CardAt(1)));
}

TEST_F(CardInput, TheDiscardAtTheStartOfATurnNeedsNoCard) {
    StartFight({.Hand = {Dart, Dart}, .Stats = {{Stat::StartOfTurnDiscard, 1}}});
    Play(1);
    ASSERT_TRUE(RunUntil([] { return Combat().PlayerTurn(); }, 3));
    EXPECT_THAT(Hero()->Hand, ElementsAre(CardAt(0)));

    // With a single card there is nothing to choose, so it is discarded without a press.
    StartFight({.Hand = {Dart}, .Stats = {{Stat::StartOfTurnDiscard, 1}}});
    EXPECT_THAT(Hero()->DiscardPile, ElementsAre(CardAt(0)));
}

TEST_F(CardInput, ACardThatBurnsUpStillTransformsAndStaysInSight) {
    for (const char* flag : {"Removed", "Temporary"}) {
        SCOPED_TRACE(flag);
        StartFight({.Hand = {"mode = 'Shield', hits = 12",
                             fmt::format("flags = '{}', mode = 'TransformThisAndStay', card = 9100", flag)}});
        // Behind a long play, so that its burning is over before its turn comes.
        Aim(CardAt(0), Monster(0));
        Release();
        // Follows the release with no wait between, so this card is played while the twelve hits
        // are still under way.
        Play(1);
        RunFor(1);
        ASSERT_THAT(Hero()->Hand, ElementsAre(CardAt(1)));
        // The same card object stays in the hand and takes on the new id. It has lost the staying
        // effect too, since playing it once more empties the hand.
        EXPECT_EQ(CardAt(1)->ID(), Token);
        ASSERT_TRUE(CardAt(1)->UICard && IsShowing(CardAt(1)->UICard->Node()));
        Screenshot("transformed-in-hand");
        Play(1);
        EXPECT_THAT(Hero()->Hand, IsEmpty());
    }
}

TEST_F(CardInput, LettingGoWhileTheHandIsLockedCancelsTheAim) {
    // Pointers to the two flags let one body test both locks. The flag is set by hand after the
    // aim has begun, so the release itself has to notice it, hide the arrow, deselect the monster
    // and keep the card.
    for (const auto lock : {&CombatManager::WaitingForDiscard, &CombatManager::OngoingTransformation}) {
        StartFight({.Hand = {Dart}, .Monsters = {"", ""}});
        Aim(CardAt(0), Monster(1));
        ASSERT_TRUE(Combat().TargetingArrow->IsShown());
        Combat().*lock = true;
        Release();
        Step(2);
        EXPECT_FALSE(Combat().TargetingArrow->IsShown());
        EXPECT_FALSE(Monster(1)->UIEntity->Selected);
        EXPECT_THAT(Hero()->Hand, ElementsAre(CardAt(0)));
    }
}

TEST_F(CardInput, TheOutOfManaNoticeShowsForEachTryAndThenLeaves) {
    StartFight({.Hand = {"cost = 20, " + Dart}});
    Node& notice = Find("OutOfMana");
    EXPECT_FALSE(notice.IsActive());
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second try comes without waiting for the first notice to go, so it must show again
        // or still be up. The wait after the loop then checks that it leaves by itself.
        Play(0);
        EXPECT_TRUE(IsShowing(notice)) << "attempt " << attempt;
    }
    Screenshot("out-of-mana");
    EXPECT_TRUE(RunUntil([&notice] { return !notice.IsActive(); }, 3));
    EXPECT_THAT(Hero()->Hand, ElementsAre(CardAt(0)));
}

TEST_F(CardInput, EachRuneAnnouncesItsOwnAmount) {
    StartFight({.Hand = {Dart}});
    // The amounts differ so that a mixed-up rune would be noticed. They fit 2 plus 1 for each 10
    // of bonus: Frost 2 + 1 = 3, Shock 2 + 3 = 5, and Arcane, with no bonus set, stays at 2.
    Set(Hero(), "FrostRune 1 ShockRune 1 ArcaneRune 1 RuneFrostStatusBonus 10 RuneShockStatusBonus 30");
    EXPECT_THAT(RulesTextOf(CardAt(0)), AllOf(HasSubstr("3 Frost"), HasSubstr("5 Shock"), HasSubstr("2 Arcane")));
}

} // namespace
} // namespace Vesk
