// What the effect modes that move, make and change cards do to the hero's piles.
#include <fmt/ranges.h>

#include "combat/CardIds.h"
#include "core/ResourcesManager.h"
#include "core/settings/GameplaySettings.h"
#include "support/RulesTest.h"
#include "ui/combat/cards/UICardDiscarder.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Cards are written as their id less 9000, with + for upgraded, t for temporary, s for stasis, x for doubled, and
// $ with their cost where that has changed.
struct PileCase {
    std::string Card; // 0, which the hero plays
    // Ids less 9000 of the cards to click, in this order, while the discarder is asking.
    std::vector<int> Picks;
    // These defaults are the piles after a play that changes nothing else, with the played card
    // last in the discard pile, so a case names only what its effect alters.
    std::string Hand = "1 2 3"; // in the order of the ids
    std::string Deck = "4 5 6 7 8 9";
    std::string Discard = "10 11 0";
    bool IsUpgraded = false;
};

class CardEffects : public RulesTest {
protected:
    // Ids follow the order of dealing: 0 to 3 are the hand, 4 to 11 the draw pile. By type, 1 and
    // 6 are strikes, 2, 7 and 10 spells, 3 a tool, 4 and 11 mana, 5 a skill, 8 a blight and 9 the
    // weather. The expected piles below rest on this layout, so a change here shifts nearly all of
    // them.
    void Deal(const std::string& played) {
        const auto blank = [](const char* type) { return fmt::format("type = '{}', cost = 2, effects = []", type); };
        StartFight({.Hand = {played, blank("Strike"), blank("Spell"), blank("Tool")},
                    .DrawPile = {blank("Mana"), blank("Skill"), blank("Strike"), blank("Spell"), blank("Blight"),
                                 "type = 'Weather', effects = []", blank("Spell"), blank("Mana")},
                    .Stats = {{Stat::FatigueThreshold, 20}}});
        // The last two cards go to the discard pile before the deck is cut to the six from 4 to 9,
        // so no card lies in both.
        Hero()->DiscardPile = {CardAt(10), CardAt(11)};
        Hero()->Deck.resize(6);
    }

    static std::string Describe(const CardPtr& card) {
        // Either counter marks the card, whether the doubling lasts for the turn or for the
        // combat.
        const bool isDoubled = card->ValuesDoubledThisCombat + card->ValuesDoubledThisTurn > 0;
        // A blank card costs 2, so 2$1 is card 2 made cheaper by one, while an unchanged cost is
        // left out.
        return fmt::format("{}{}{}{}{}{}", card->ID() - FirstCardId, card->IsUpgraded() ? "+" : "",
                           card->IsTemporary() ? "t" : "", card->IsInStasis ? "s" : "", isDoubled ? "x" : "",
                           card->Cost() != card->BaseCost() ? fmt::format("${}", card->Cost()) : "");
    }

    static std::string Describe(const std::vector<CardPtr>& pile) {
        std::vector<std::string> cards;
        for (const CardPtr& card : pile) cards.push_back(Describe(card));
        return fmt::to_string(fmt::join(cards, " "));
    }

    static std::string Sorted(std::vector<CardPtr> pile) {
        // The hand is compared by id, as its order is of no interest here; the stable sort keeps
        // copies of one card in the order of the pile. Deck and discard pile are compared as they
        // lie.
        std::ranges::stable_sort(pile, {}, [](const CardPtr& card) { return card->ID(); });
        return Describe(pile);
    }

    void CheckPiles(std::span<const PileCase> cases) {
        for (const PileCase& row : cases) {
            SCOPED_TRACE(row.Card);
            // Each case gets a new fight, so nothing carries over. The upgrade has to follow the
            // deal, which makes the cards, and precede the play.
            Deal(row.Card);
            CardAt(0)->SetIsUpgraded(row.IsUpgraded);
            Play(0);
            for (const int pick : row.Picks) {
                // Checked before each pick, since a click on a card while nobody asks would play
                // it instead.
                ASSERT_TRUE(Combat().CardDiscarder->IsActive());
                Play(pick);
            }
            ExpectHandToUnlock();
            EXPECT_EQ(Sorted(Hero()->Hand), row.Hand);
            EXPECT_EQ(Describe(Hero()->Deck), row.Deck);
            EXPECT_EQ(Describe(Hero()->DiscardPile), row.Discard);
        }
    }

    void ExpectHandToUnlock() {
        // Waits up to ten seconds for the discarder to close and then lets the remaining effects
        // end, so the piles can be compared. The waiting flag must have dropped too, also where
        // nobody was asked.
        EXPECT_TRUE(RunUntil([] { return !Combat().CardDiscarder->IsActive(); }, 10));
        Settle();
        EXPECT_FALSE(Combat().WaitingForDiscard);
    }
};

TEST_F(CardEffects, Drawing) {
    // The front of the deck is its top. A draw by type takes the first match and leaves the cards
    // above it in place, so DrawStrike takes 6 and 4 and 5 stay. DrawSkill with a value of 2 finds
    // just one skill and stops there. DrawTo counts the cards already held: with three in hand, 5
    // draws two and 2 draws none. Recycle puts 10 and 11 on top of the deck in their old order.
    const PileCase cases[] = {
        {"mode = 'Draw', value = 2", {}, "1 2 3 4 5", "6 7 8 9"},
        {"mode = 'DrawNoFatigue'", {}, "1 2 3 4", "5 6 7 8 9"},
        {"mode = 'DrawTo', value = 5", {}, "1 2 3 4 5", "6 7 8 9"},
        {"mode = 'DrawTo', value = 2"},
        {"mode = 'DrawMana'", {}, "1 2 3 4", "5 6 7 8 9"},
        {"mode = 'DrawSkill', value = 2", {}, "1 2 3 5", "4 6 7 8 9"},
        {"mode = 'DrawStrike'", {}, "1 2 3 6", "4 5 7 8 9"},
        {"mode = 'DrawSpell'", {}, "1 2 3 7", "4 5 6 8 9"},
        {"mode = 'DrawBlight'", {}, "1 2 3 8", "4 5 6 7 9"},
        {"mode = 'DrawWeather'", {}, "1 2 3 9", "4 5 6 7 8"},
        {"mode = 'DrawNonMana'", {}, "1 2 3 5", "4 6 7 8 9"},
        {"mode = 'DrawNonManaNoFatigue'", {}, "1 2 3 5", "4 6 7 8 9"},
        {"mode = 'DrawSpellOrStrike', value = 2", {}, "1 2 3 6 7", "4 5 8 9"},
        {"mode = 'DrawID', card = 9008", {}, "1 2 3 8", "4 5 6 7 9"},
        {Lines({"mode = 'DrawID', card = 9100", "mode = 'Draw', modifier = 'Condition'"}), {}, "1 2 3 4", "5 6 7 8 9"},
        {.Card = "mode = 'DrawTopDiscardPile'", .Hand = "1 2 3 10", .Discard = "11 0"},
        {.Card = "mode = 'Recycle', value = 2", .Deck = "10 11 4 5 6 7 8 9", .Discard = "0"},
    };
    CheckPiles(cases);
}

TEST_F(CardEffects, Creating) {
    // The hand holds ten cards, so of twelve new ones only seven join the three already there. The
    // played card reaches the discard pile after its effects, hence the 0 behind the new cards. A
    // later line's card lands on top of an earlier one's. The Upgraded modes pass on the state of
    // the played card: a plain card makes plain copies. CopyThis comes after the rise in cost and
    // so copies it, and CreateTopDeckCopy copies the same card twice without drawing it.
    const PileCase cases[] = {
        {.Card = "mode = 'CreateAndDraw', card = 9100, value = 12", .Hand = "1 2 3 100 100 100 100 100 100 100"},
        {.Card = "mode = 'CreateAndDiscard', card = 9100, value = 7", .Discard = "10 11 100 100 100 100 100 100 100 0"},
        {.Card = "mode = 'CreateAndTop', card = 9100",
         .Deck = "100 4 5 6 7 8 9",
         .Discard = "10 11 0+",
         .IsUpgraded = true},
        {.Card = Lines({"mode = 'CreateAndTop', card = 9100, value = 2", "mode = 'CreateAndTop', card = 9001"}),
         .Deck = "1 100 100 4 5 6 7 8 9"},
        {.Card = "mode = 'CreateAndDrawTemporary', card = 9100", .Hand = "1 2 3 100t"},
        {.Card = "mode = 'CreateAndDrawTemporaryFree', card = 9100", .Hand = "1 2 3 100t$0"},
        {.Card = "mode = 'CreateAndDrawUpgraded', card = 9100", .Hand = "1 2 3 100"},
        {.Card = Lines({"mode = 'CreateAndDrawUpgraded', card = 9100", "mode = 'CreateAndTopUpgraded', card = 9100",
                        "mode = 'CreateAndDiscardUpgraded', card = 9100"}),
         .Hand = "1 2 3 100+",
         .Deck = "100+ 4 5 6 7 8 9",
         .Discard = "10 11 100+ 0+",
         .IsUpgraded = true},
        {.Card = Lines({"mode = 'IncreaseCost'", "mode = 'CopyThis', value = 2"}),
         .Hand = "0t$1 0t$1 1 2 3",
         .Discard = "10 11 0$1"},
        {.Card = "mode = 'CopyThisDiscard'", .Discard = "10 11 0+t 0+", .IsUpgraded = true},
        {.Card = "mode = 'CreateTopDeckCopy', value = 2", .Hand = "1 2 3 4t 4t"},
    };
    CheckPiles(cases);
}

TEST_F(CardEffects, Shuffling) {
    Deal(Lines({"mode = 'CreateAndShuffle', card = 9100", "mode = 'CreateAndShuffleUpgraded', card = 9001"}));
    CardAt(0)->SetIsUpgraded(true);
    Play(0);
    // Sorted, because the shuffle leaves the deck in no order that a test could name. Only the
    // mode with Upgraded in its name passes on the upgrade of the played card.
    EXPECT_EQ(Sorted(Hero()->Deck), "1+ 4 5 6 7 8 9 100");

    Deal("mode = 'Shuffle'");
    Play(0);
    EXPECT_EQ(Sorted(Hero()->Deck), "4 5 6 7 8 9 10 11");
    // The played card is discarded after its own shuffle, so it is the one card that stays out of
    // the deck.
    EXPECT_EQ(Describe(Hero()->DiscardPile), "0");
}

TEST_F(CardEffects, PickingFromTheHand) {
    // The picks set the order of the discard pile: 3 and then 1, with the played card behind them.
    // The modes for spells and tools have one candidate each, 2 and 3, and so need no pick.
    // CopySpellAndDouble doubles the copy and leaves the original alone. ReduceSpellCost takes 1
    // off the single spell although hits is 2.
    const PileCase cases[] = {
        {.Card = "mode = 'Discard', value = 2", .Picks = {3, 1}, .Hand = "2", .Discard = "10 11 3 1 0"},
        {.Card = "mode = 'PutOnTop'", .Picks = {2}, .Hand = "1 3", .Deck = "2 4 5 6 7 8 9"},
        {.Card = "mode = 'StasisCard'", .Picks = {2}, .Hand = "1 3", .Discard = "10 11 2s 0"},
        {"mode = 'CopyCard'", {2}, "1 2 2t 3"},
        {"mode = 'CopyNonMana'", {3}, "1 2 3 3t"},
        {"mode = 'Upgrade'", {1}, "1+ 2 3"},
        {"mode = 'UpgradeThisTurn', value = 2", {1, 3}, "1+ 2 3+"},
        {"mode = 'TransformCard', card = 9100", {2}, "1 3 100"},
        {"mode = 'TransformCardKeepFlags', card = 9100", {1}, "2 3 100"},
        // With no more candidates than picks, nobody is asked.
        {"mode = 'Upgrade', value = 3", {}, "1+ 2+ 3+"},
        {"mode = 'TransformCard', card = 9100, value = 3", {}, "100 100 100"},
        {.Card = "mode = 'DiscardTool'", .Hand = "1 2", .Discard = "10 11 3 0"},
        {"mode = 'CopySpellAndDouble'", {}, "1 2 2tx 3"},
        {"mode = 'DoubleSpellValues'", {}, "1 2x 3"},
        {"mode = 'ReduceSpellCost', hits = 2", {}, "1 2$1 3"},
        // A line that reaches nobody asks for nothing, and leaves the hand unlocked.
        {"mode = 'Discard', target = 'FirstAlly'"},
    };
    CheckPiles(cases);
}

TEST_F(CardEffects, DiscardingUnaskedEarnsTheRewardOnce) {
    DefineBlanks({1700});
    const std::pair<const char*, int> cases[] = {
        {"mode = 'DiscardRandom', value = 2", 2}, {"mode = 'DiscardAll'", 3}, {"mode = 'Discard', value = 4", 3}};
    for (const auto& [card, discarded] : cases) {
        SCOPED_TRACE(card);
        Deal(card);
        Set(Hero(), "CardCreatedOnDiscard 1");
        Play(0);
        ExpectHandToUnlock();
        // The three are 10, 11 and the played card.
        EXPECT_THAT(Hero()->DiscardPile, SizeIs(3 + discarded));
        // One reward for the whole effect, not one for each card: two discarded of three leave
        // one, and the reward makes two.
        ASSERT_THAT(Hero()->Hand, SizeIs(3 - discarded + 1));
        EXPECT_EQ(Hero()->Hand.back()->ID(), 1700);
    }
}

TEST_F(CardEffects, ChangingCards) {
    // A card that transforms itself still runs its remaining lines, so the draw happens, and the
    // new card takes over the upgrade. ReduceIDCost reaches the hand only, so 4 keeps its cost in
    // the deck; the Everywhere mode reaches all three piles and takes 10 from 2 to 0.
    // ReduceAllCosts adds its value: -1 makes 2 into 1, and without a value 2 becomes 3. In the
    // last case the reset undoes the earlier cut on card 2 but not this rise, so all three end at
    // 3.
    const PileCase cases[] = {
        {.Card = Lines({"mode = 'TransformThis', card = 9100", "mode = 'Draw'"}),
         .Hand = "1 2 3 4",
         .Deck = "5 6 7 8 9",
         .Discard = "10 11 100+",
         .IsUpgraded = true},
        {.Card = "flags = 'Removed', mode = 'TransformThis', card = 9100", .Discard = "10 11"},
        {.Card = "mode = 'TransformThisAndStay', card = 9100", .Hand = "1 2 3 100", .Discard = "10 11"},
        {.Card = "mode = 'TransformID', value = 9002, card = 9100",
         .Hand = "1 3 100+",
         .Discard = "10 11 0+",
         .IsUpgraded = true},
        {"mode = 'UpgradeID', card = 9002", {}, "1 2+ 3"},
        {"mode = 'UpgradeTools'", {}, "1 2 3+"},
        {"mode = 'ReduceAllCosts', value = -1", {}, "1$1 2$1 3$1"},
        {Lines({"mode = 'ReduceIDCost', card = 9002", "mode = 'ReduceIDCost', card = 9004"}), {}, "1 2$1 3"},
        {Lines({"mode = 'ReduceIDCostEverywhere', card = 9002", "mode = 'ReduceIDCostEverywhere', card = 9004",
                "mode = 'ReduceIDCostEverywhere', card = 9010, value = 2"}),
         {},
         "1 2$1 3",
         "4$1 5 6 7 8 9",
         "10$0 11 0"},
        {Lines({"mode = 'ReduceIDCost', card = 9002", "mode = 'ReduceAllCosts'", "mode = 'ResetAllCosts'"}),
         {},
         "1$3 2$3 3$3"},
    };
    CheckPiles(cases);
}

TEST_F(CardEffects, ACardRaisesItsOwnCountersAndResetClearsMostOfThem) {
    // Each row names the counter by a member pointer, so one loop can check them all. The flag
    // marks those that a reset leaves alone.
    const struct {
        const char* Mode;
        int CardBonuses::* Counter;
        bool OutlastsReset = false;
    } cases[] = {
        {"Increase", &Card::IncreaseEffectValueThisCombat},
        {"IncreaseThisTurn", &Card::IncreaseEffectValueThisTurn},
        {"IncreaseDamage", &Card::IncreaseDamageValueThisCombat},
        {"IncreaseDamageThisTurn", &Card::IncreaseDamageValueThisTurn},
        {"IncreaseShield", &Card::IncreaseShieldValueThisCombat},
        {"IncreaseMana", &Card::IncreaseManaValueThisCombat},
        {"IncreaseCost", &Card::CostModifier},
        {"IncreaseCostThisTurn", &Card::TurnCostModifier},
        {"DoubleValues", &Card::ValuesDoubledThisCombat},
        {"DoubleValuesThisTurn", &Card::ValuesDoubledThisTurn},
        {"DoubleDamageThisTurn", &Card::DamageDoubledThisTurn, true},
        {"IncreaseHits", &Card::IncreaseHitCountThisCombat, true},
    };
    for (const auto& [mode, counter, outlastsReset] : cases) {
        const std::string raise = fmt::format("mode = '{}', value = 2", mode);
        // Both cards raise their own counter by 2, and the second then resets. The first is played
        // before that and must keep its 2, which shows that raise and reset touch only the card
        // they are on.
        StartFight({.Hand = {raise, Lines({raise, "mode = 'Reset'"})}});
        Play(0);
        Play(1);
        EXPECT_EQ((*CardAt(0)).*counter, 2) << mode;
        EXPECT_EQ((*CardAt(1)).*counter, outlastsReset ? 2 : 0) << mode;
    }

    StartFight(
        {.Hand = {Lines({"mode = 'IncreaseResonatingThisTurn', value = 2",
                         "mode = 'IncreaseFloodCostThisTurn', value = 3", "mode = 'DamageFixed', target = 'Self'",
                         "mode = 'ResetCondition'", "mode = 'Shield', modifier = 'Condition'"})}});
    Play(0);
    EXPECT_EQ(Hero()->ResonatingDamageThisTurn, 2);
    EXPECT_EQ(Hero()->FloodCostThisTurn, 3);
    // The damage to the hero meets the condition and the next line clears it again, so the shield
    // that depends on it is not granted.
    EXPECT_EQ(Hero()->CurrentShield(), 0);
}

TEST_F(CardEffects, RaisingOtherCards) {
    // The numbers are the cards that must be raised. The top spell is 7 in the deck; once that has
    // been drawn, the search goes on in the discard pile and finds 10. A played card counts among
    // all spells only if it is one itself, hence the 0 in the third row. IncreaseStrikeDamage
    // reaches the strike in the hand, but not 6 in the deck.
    const struct {
        const char* Card;
        int CardBonuses::* Counter;
        std::vector<int> Raised;
    } cases[] = {
        {"mode = 'IncreaseTopSpell'", &Card::IncreaseDamagePercentValueThisCombat, {7}},
        {"effects = [{ mode = 'DrawSpell' }, { mode = 'IncreaseTopSpell' }]",
         &Card::IncreaseDamagePercentValueThisCombat,
         {10}},
        {"type = 'Spell', mode = 'IncreaseAllSpells'", &Card::IncreaseDamagePercentValueThisCombat, {0, 2, 7, 10}},
        {"mode = 'IncreaseAllSpellsThisTurn'", &Card::IncreaseDamagePercentValueThisTurn, {2, 7, 10}},
        {"mode = 'IncreaseStrikeDamage'", &Card::IncreaseDamageValueThisCombat, {1}},
    };
    for (const auto& [card, counter, raised] : cases) {
        Deal(card);
        Play(0);
        // Goes through all twelve cards, so one raised by mistake fails as well: the count is 1
        // for a listed card and 0 for the rest.
        for (int i = 0; i < 12; ++i) EXPECT_EQ((*CardAt(i)).*counter, std::ranges::count(raised, i)) << card << i;
    }
}

TEST_F(CardEffects, EveryCannonAnswersToThePlainOneAndIsPrimedByOtherCards) {
    DefineBlanks({1310});
    const std::string cannon = "flags = 'SilanCannon', cost = 5, effects = []";
    // The cannons have ids of their own, 9001 and 9002, yet the line that names 1310 must reach
    // them.
    StartFight(
        {.Hand = {Lines({"mode = 'IncreaseCannons', value = 30", "mode = 'ReduceIDCost', card = 1310, value = 2"}),
                  cannon, cannon, "type = 'Mana', effects = []"}});
    Play(0);
    Play(3);
    Play(2);
    EXPECT_EQ(CardAt(1)->IncreaseEffectValuePercentThisCombat, 30);
    // The effect takes 2 off the cost of 5, and the two plays after it take off just 1 more.
    EXPECT_EQ(CardAt(1)->Cost(), 2);
}

TEST_F(CardEffects, TheFirstChoiceLineOffersTheCardsOfAllOfThem) {
    const std::string gift = "mode = 'CreateAndChooseFreeNoUpgrade', card = 9001";
    // The card is played upgraded, so its offers are too, except those of the NoUpgrade mode. A
    // free first line makes the later line's card free as well, while a free later line leaves the
    // first one's cost alone.
    const std::pair<std::string, const char*> cases[] = {
        {Lines({"mode = 'CreateAndChoose', card = 9100", gift}), "100+t 1t$0"},
        {Lines({"mode = 'CreateAndChooseFree', card = 9100", "mode = 'CreateAndChoose', card = 9001"}),
         "100+t$0 1+t$0"},
    };
    for (const auto& [card, offers] : cases) {
        SCOPED_TRACE(card);
        Deal(card);
        CardAt(0)->SetIsUpgraded(true);
        Play(0);
        ASSERT_EQ(Describe(Offers()), offers);

        // Held on to here because the offers are gone once one of them has been chosen.
        const CardPtr wanted = Offers().front();
        Drag(GripOf(Offers().back()), Vec2{0, 100}); // let go among the frames, it goes back
        RunFor(1);
        EXPECT_EQ(Describe(Offers()), offers);
        Choose(wanted);
        ExpectHandToUnlock();
        // The chosen card joins the hand with its marks, and the other one does not.
        EXPECT_EQ(Sorted(Hero()->Hand), "1 2 3 " + Describe(wanted));
    }
}

TEST_F(CardEffects, HoardsAreDrawnFromTheCreationStreamWithoutRepeats) {
    DefineBlanks({356, 357, 358, 359, 360, 361, 403, 404, 405, 406, 407, 408});
    for (const auto& [mode, firstId] : {std::pair("CreateTreasure", 356), std::pair("CreateCache", 403)}) {
        Deal(fmt::format("mode = '{}', value = 3", mode));
        // A copy taken before the play, so the same numbers can be drawn again below without
        // moving the game's own stream.
        SeededRandom stream = Combat().CombatRandomCardCreation;
        std::vector pool{0, 1, 2, 3, 4};
        Play(0);

        ASSERT_THAT(Offers(), SizeIs(3));
        for (const CardPtr& offer : Offers()) {
            // Each offer first rolls in a hundred, where a 0 would bring the sixth card instead of
            // one from the pool. The roll must be made here too, or the two streams would drift
            // apart.
            ASSERT_NE(stream.Next(100), 0);
            // Picks by place among the cards that are left. If the place is 1 twice running, the
            // first offer is 357; with that one gone the pool is 0, 2, 3, 4, and the second is
            // 358.
            const auto pick = pool.begin() + stream.Next(int(pool.size()));
            EXPECT_EQ(offer->ID(), firstId + *pick);
            pool.erase(pick);
        }
        Choose(Offers()[1]);
        ExpectHandToUnlock();
        EXPECT_THAT(Hero()->Hand, SizeIs(4));
    }

    // Searches for a seed whose first roll is 0, so that the rare card is certain to come first.
    int luckySeed = 0;
    while (SeededRandom(luckySeed).Next(100) != 0) ++luckySeed;
    Deal("mode = 'CreateTreasure', value = 2");
    // Put in place after the deal, which starts a new fight, and before the play, which draws from
    // it.
    Combat().CombatRandomCardCreation = SeededRandom(luckySeed);
    Play(0);
    // The sixth card, five above the first id of 356, which the pool of five never yields.
    EXPECT_EQ(Offers().at(0)->ID(), 361);
}

TEST_F(CardEffects, AstralCardsFollowTheStanceAndWithoutOneNothingIsOffered) {
    DefineBlanks({1817, 1818, 1823});
    Deal("mode = 'CreateAstral', value = 2");
    Set(Hero(), "StanceMoon 1");
    Play(0);
    // A value of 2 asks twice. The first round must have 1823 in first place and the second 1817
    // in the second, so the loop checks the order of the offers as well as their number.
    for (const int id : {1823, 1817}) {
        ASSERT_THAT(Offers(), SizeIs(3));
        Choose(Offers()[id == 1823 ? 0 : 1]);
        EXPECT_EQ(Hero()->Hand.back()->ID(), id);
    }
    ExpectHandToUnlock();

    // The new fight has no stance, and the default piles say that the card is discarded with no
    // other effect.
    const PileCase withoutStance[] = {{"mode = 'CreateAstral'"}};
    CheckPiles(withoutStance);
}

TEST_F(CardEffects, ToolsSuitTheMomentAndNeverOutnumberTheirCandidates) {
    constexpr int FirstTool = 9300;
    // Of the rare ones, 7 is for the wounded and 10 for the outnumbered.
    for (int tool = 0; tool < 20; ++tool) {
        // Three of the twenty are rare, and two of those come with a condition.
        DefineBlanks({FirstTool + tool}, IsAnyOf(tool, 2, 7, 10) ? "type = 'Tool', rarity = 'Rare'" : "type = 'Tool'");
    }
    StartFight({.Hand = {"mode = 'CreateTool', value = 3"}});
    auto& tools = GameplaySettings::Instance()->ToolsCardData;
    // Emptied and filled with just these twenty, so no other tool can turn up in the counts below.
    tools.clear();
    for (int tool = 0; tool < 20; ++tool) tools.push_back(ResourcesManager::Instance()->FindCard(FirstTool + tool));

    Set(Hero(), "Bleed 1");
    // Four rare tools are asked for, but just 302 and 307 suit the moment, as the hero is not
    // outnumbered. The hand gets these two and no repeats.
    Combat().StartRoutine(Combat().CreateTools(4, Hero(), Rarity::Rare));
    Settle();
    EXPECT_EQ(Sorted(Hero()->Hand), "0 302 307");
    Play(0);
    // Three cards less the played one, and three new tools: five.
    EXPECT_THAT(Hero()->Hand, SizeIs(5));
}

TEST_F(CardEffects, TheTopOfAnEmptyDeckIsNotCopied) {
    // No draw pile is given, so there is no top card to copy and the play has to end without one.
    StartFight({.Hand = {"mode = 'CreateTopDeckCopy'"}});
    Play(0);
    EXPECT_THAT(Hero()->Hand, IsEmpty());
    EXPECT_THAT(Hero()->DiscardPile, ElementsAre(CardAt(0)));
}

TEST_F(CardEffects, DecayBitesForEachCardCreatedIntoTheHand) {
    Deal(Lines({"mode = 'CreateAndDraw', card = 9100, value = 2", "mode = 'CreateAndTop', card = 9100"}));
    Set(Monster(0), "Decay 3");
    Play(0);
    // The two cards that enter the hand cost the monster 3 health each, 6 in all. The one put on
    // the deck does no harm.
    EXPECT_EQ(Monster(0)->CurrentHealth, 43);
    // This counter takes in all three, wherever they went.
    EXPECT_EQ(Hero()->CardsCreatedThisTurn, 3);
}

TEST_F(CardEffects, CardsMadeByAKillOfDecayWaitForTheBatchThatKilled) {
    StartFight({.Hand = {"mode = 'CreateAndDraw', card = 9100"},
                .Monsters = {"health = 50", "health = 50"},
                .Stats = {{Stat::CreateTreasureOnKill, 1}}});
    // With 2 health against a Decay of 3, the first card created is enough to kill. The second
    // monster keeps the fight going after that.
    Set(Monster(0), "hp 2 Decay 3");
    Play(0);
    EXPECT_TRUE(Monster(0)->IsDead());
    // The hand must hold both the card whose creation killed and the treasure earned by the kill,
    // so neither is lost when one creation sets off another.
    EXPECT_EQ(Sorted(Hero()->Hand), fmt::format("{} 100", CardIds::Treasure - FirstCardId));
}

} // namespace
} // namespace Vesk
