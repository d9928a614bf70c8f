// A play as a whole: refusals, copies, where the card ends up, cards that react from the hand, and previews.
#include "rules/battlefield/BattlefieldPositions.h"
#include "support/RulesTest.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/DraggableCardMode.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Costs 1 of the 10 mana that a fight starts with and takes a monster from 50 to 47, the two
// numbers that the tests below count on.
const std::string Jab = "cost = 1, mode = 'Damage', value = 3";

class Plays : public RulesTest {
protected:
    // Lets go of the card and goes on at once, as a quick player does.
    void Queue(int card) {
        // There is no Settle here, so a second call comes while the first card is still being
        // played and its card has to wait in the queue.
        Aim(CardAt(card), Monster(0));
        Release();
    }

    // Every place that holds the card.
    static std::string PlacesOf(const CardPtr& card) {
        // Gives one letter for each time the pile holds the card, so a card that sits in the hand
        // twice reads "HH" and one that is in no pile reads "".
        const auto letters = [&](const auto& pile, char letter) {
            return std::string(std::ranges::count(pile, card), letter);
        };
        return letters(Hero()->Hand, 'H') + letters(Hero()->Deck, 'D') + letters(Hero()->DiscardPile, 'G');
    }

    // Counts the views and not the cards: a card that came back to the hand must have one view,
    // and a card that has left it none.
    static int ViewsShowing(const CardPtr& card) {
        return std::ranges::count_if(CardDragger::Instance()->Cards(),
                                     [&](const auto& view) { return view->CurrentCard() == card; });
    }
};

TEST_F(Plays, ACardEndsUpInOnePlace) {
    // Each row deals two copies of the same card. The first is played and must end up in
    // AfterPlay, the second is discarded and must end up in AfterDiscard. Removed counts only when
    // the card is played and then beats ShuffleBack, while a Temporary card is gone either way.
    const struct {
        const char *Flags, *AfterPlay, *AfterDiscard;
    } cases[] = {
        {"[]", "G", "G"},
        {"'Removed'", "", "G"},
        {"'Temporary'", "", ""},
        {"'ShuffleBack'", "D", "G"},
        {"['ShuffleBack', 'Removed']", "", "G"},
        {"'KeepInHand'", "H", "G"},
        {"['KeepInHand', 'Recycled']", "H", "G"},
    };
    for (const auto& [flags, afterPlay, afterDiscard] : cases) {
        SCOPED_TRACE(flags);
        const std::string card = fmt::format("flags = {}, {}", flags,
                                             Lines({"mode = 'Shield'", "mode = 'Damage', modifier = 'WhenDiscarded'"}));
        StartFight({.Hand = {card, card, "mode = 'Discard'"}});
        Play(0);
        EXPECT_EQ(PlacesOf(CardAt(0)), afterPlay);

        Play(2);
        // With KeepInHand both copies are still in the hand, so the discard asks for a pick and
        // the second copy is chosen. In the other rows one copy is left and there is nothing to
        // pick.
        if (Hero()->Hand.size() > 1) Play(1);
        RunFor(1);
        Settle();
        EXPECT_EQ(PlacesOf(CardAt(1)), afterDiscard);
    }
}

TEST_F(Plays, ACardThatCanNoLongerBePlayedComesBackUntouched) {
    // The four hits keep the first card busy long enough for the second to be queued before the
    // mana is gone or the first play is over.
    const std::string slowly = "mode = 'Shield', hits = 4";
    const std::string transforming = "cost = 6, " + Lines({"mode = 'Damage'", "mode = 'TransformThis', card = 9100"});
    // The second card can be afforded when it is let go and no longer when its turn comes: 10 mana
    // less 5 leaves 5, and it costs 6. In the last row mana plays no part, as the second Legendary
    // card of a turn is refused.
    const std::pair<std::string, std::string> cases[] = {
        {Lines({slowly, "mode = 'AddMana', value = -5"}), transforming},
        {Lines({slowly, "mode = 'AddMana', value = -5"}), "cost = 6, mode = 'Discard'"},
        {"flags = 'Legendary', " + slowly, "flags = 'Legendary', mode = 'Damage'"},
    };
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(second);
        StartFight({.Hand = {first, second, Jab, Jab}});
        Queue(0);
        Queue(1);
        // A queued card is in none of the piles, which proves that it had left the hand and that
        // the "H" below means it came back.
        ASSERT_EQ(PlacesOf(CardAt(1)), "");
        Settle();
        RunFor(1);

        EXPECT_EQ(PlacesOf(CardAt(1)), "H");
        EXPECT_EQ(ViewsShowing(CardAt(1)), 1);
        EXPECT_EQ(Combat().CardsPlayedThisTurn, 1);
        Play(2);
        // Only the Jab has hurt the monster, 50 - 3 = 47, so no line of the refused card ran. It
        // also shows that the queue goes on after a refusal.
        EXPECT_EQ(Monster(0)->CurrentHealth, 47);
    }
}

// The player plays the card again as soon as its new face is back among the others, while its first play winds up.
TEST_F(Plays, ACardThatChangesAndStaysIsBackInTheHandBeforeItCanBePlayedAgain) {
    StartFight({.Hand = {"mode = 'TransformThisAndStay', card = 9100", Jab}});
    // The change happens in place: the same pointer gets a new ID, so it can be followed through
    // both plays.
    const CardPtr coin = CardAt(0);
    Queue(0);
    // Waits for the new ID and also for a view that is not on its way out, as the old view may
    // still be leaving when the card has already changed.
    ASSERT_TRUE(RunUntil([&] { return coin->ID() == Token && coin->UICard && !coin->UICard->IsLeaving(); }, 5));
    EXPECT_EQ(PlacesOf(coin), "H");
    Queue(0);
    Settle();

    EXPECT_EQ(PlacesOf(coin), "G");
    EXPECT_EQ(ViewsShowing(coin), 0);
    EXPECT_EQ(Combat().CardsPlayedThisTurn, 2);
    EXPECT_THAT(Hero()->Hand, ElementsAre(CardAt(1)));
}

TEST_F(Plays, GooEndsTheTurnAndSendsQueuedCardsBack) {
    StartFight({.Hand = {"mode = 'Shield', hits = 4", Jab}, .Monsters = {"moves = [{ mode = 'Damage', value = 5 }]"}});
    Set(Hero(), "StickyGoo 1");
    Queue(0);
    Queue(1);
    Settle();
    // The shield of 4 takes most of the blow of 5, which leaves the hero at 49. The monster still
    // has its 50, so the queued Jab went back to the hand without being played, and it works as
    // usual in the next turn.
    EXPECT_EQ(Lineup(), "Hero 49, Monster 50");
    Play(1);
    EXPECT_EQ(Monster(0)->CurrentHealth, 47);
}

TEST_F(Plays, AFrozenHeroWastesCardsToThaw) {
    StartFight({.Hand = {"cost = 99, mode = 'Damage'", "mode = 'Discard'", Jab}});
    // Frozen 2 lasts for two cards. Each of them goes to the discard pile without its cost or its
    // effects, which is why a card that costs 99 can be let go at all, and each gives 2 mana: 10 +
    // 2 + 2 = 14.
    Set(Hero(), "Frozen 2 ManaGainedFromFrozenCards 2 Bleed 1");
    Play(0);
    Play(1);
    EXPECT_THAT(Hero()->DiscardPile, ElementsAre(CardAt(0), CardAt(1)));
    EXPECT_EQ(Hero()->CurrentMana(), 14);
    EXPECT_EQ(Lineup(), "Hero 50, Monster 50");
    Play(2);
    // The first card after the thaw is a real play again: the Jab deals its 3, and Bleed, which
    // the wasted cards did not set off, costs the hero 1.
    EXPECT_EQ(Lineup(), "Hero 49, Monster 47");
}

TEST_F(Plays, CastingTwiceGivesOneTemporaryCopyWhichIsFreeForASkill) {
    for (const auto& [type, cost] : {std::pair("Spell", 1), std::pair("Skill", 0)}) {
        SCOPED_TRACE(type);
        StartFight({.Hand = {fmt::format("type = 'Tool', mode = 'Double{}'", type), "type = 'Strike', " + Jab,
                             fmt::format("type = '{}', {}", type, Jab)}});
        // The Strike in between is of the wrong type and must neither be copied nor use up the
        // doubling that the Tool has set up.
        for (const int card : {0, 1, 2}) Play(card);
        ASSERT_THAT(Hero()->Hand, SizeIs(1));
        const CardPtr copy = Hero()->Hand[0];
        EXPECT_EQ(std::tuple(copy->ID(), copy->Cost(), copy->IsTemporary()), std::tuple(CardAt(2)->ID(), cost, true));
        // Playing the copy must not make another one, so the hand is empty afterwards.
        Play(copy);
        EXPECT_THAT(Hero()->Hand, IsEmpty());
    }
}

TEST_F(Plays, LinesInTheHandAnswerWhatHappens) {
    // The line under test waits in the hand on a card of its own and is never played. Shield is
    // how often it answered, at 1 each time: triggering Poison by 2 gives 2, and Corrupt sets off
    // the Poison on the monster but no Burn, as there is none.
    const struct {
        const char* Modifier;
        std::string Played;
        int Shield;
    } cases[] = {
        {"'TriggerOnNonManaPlayed'", Jab, 1},
        {"'TriggerOnNonManaPlayed'", "type = 'Mana', " + Jab, 0},
        {"'TriggerOnDeath'", "mode = 'Kill'", 1},
        {"'TriggerOnEffectTrigger', of = 'Poison'",
         "mode = 'TriggerEffect', status = 'Poison', value = 2, target = 'Melee'", 2},
        {"'TriggerOnEffectTrigger', of = 'Poison'", "mode = 'Corrupt', target = 'Melee'", 1},
        {"'TriggerOnEffectTrigger', of = 'Burn'", "mode = 'Corrupt', target = 'Melee'", 0},
        {"'TriggerOnEvade'", "mode = 'TriggerEnemy', target = 'Melee'", 1},
    };
    for (const auto& [modifier, played, shield] : cases) {
        StartFight({.Hand = {played, fmt::format("mode = 'Shield', modifier = {}", modifier)},
                    .Monsters = {"moves = [{ mode = 'Damage' }]", ""}});
        Set(Hero(), "Evasion 1");
        Set(Monster(0), "Poison 5");
        Play(0);
        EXPECT_EQ(Hero()->CurrentShield(), shield) << modifier << " after " << played;
    }
}

TEST_F(Plays, CardsInThePilesComeWhenTheirMomentDoes) {
    // The flagged card lies in the draw pile behind a Jab. Damage adds up over the hits of a play,
    // so 2 x 10 reaches the 20 while a single 19 leaves the card in the pile. A cost of 10 spends
    // all the mana for DrawOnNoMana.
    const struct {
        const char *Flag, *Played, *Hero, *Place;
    } cases[] = {
        {"DrawOn20DamageDealt", "mode = 'Damage', value = 10, hits = 2", "", "H"},
        {"DrawOn20DamageDealt", "mode = 'Damage', value = 19", "", "D"},
        {"DrawOnCritical", "mode = 'Damage'", "CriticalChance 100", "H"},
        {"DrawOnKill", "mode = 'Kill'", "", "H"},
        {"DrawOnNoMana", "cost = 10, effects = []", "", "H"},
    };
    for (const auto& [flag, played, hero, place] : cases) {
        StartFight(
            {.Hand = {played}, .DrawPile = {Jab, fmt::format("flags = '{}', {}", flag, Jab)}, .Monsters = {"", ""}});
        Set(Hero(), hero);
        Play(0);
        EXPECT_EQ(PlacesOf(CardAt(2)), place) << flag << " after " << played;
    }
}

TEST_F(Plays, TheButtonGlowsOnceNothingCanBePlayed) {
    StartFight({.Hand = {Jab, "cost = 8, effects = []", "cost = 5, effects = []"}});
    // This leaves 10 - 8 = 2 mana, still enough for the Jab, so the button stays dark. After the
    // Jab there is 1 left and the last card costs 5.
    Play(1);
    EXPECT_FALSE(Find("EndOfTurnGlow").IsActive());
    Play(0);
    EXPECT_TRUE(Find("EndOfTurnGlow").IsActive());
}

TEST_F(Plays, ThePreviewPromisesOnlyWhatIsCertain) {
    // A chance counts in the preview only at 100: with 99 on both sides the plain 10 is shown, and
    // with a certain critical 15 and a mark. ModifyStatusTo shows the change and not the goal,
    // from 1 to 5 being 4.
    const struct {
        const char *Line, *Hero, *Target, *Shown;
    } cases[] = {
        {"mode = 'Damage', value = 10", "CriticalChance 99", "EvadeChance 99", "10"},
        {"mode = 'Damage', value = 10", "CriticalChance 100", "", "15!"},
        {"mode = 'ModifyStatus', status = 'Frost', value = 3", "", "Frozen 2", "2"},
        {"mode = 'ModifyStatusTo', status = 'Shock', value = 5", "", "Shock 1", "4"},
    };
    for (const auto& [line, hero, target, shown] : cases) {
        SCOPED_TRACE(line);
        StartFight({.Hand = {fmt::format("target = 'Ranged', {}", line)}, .Monsters = {"", ""}});
        Set(Hero(), hero);
        Set(Monster(1), target);
        RunFor(2);
        // The first monster is aimed at only to be left again, as its numbers and its selection
        // have to go when the card moves on to the second.
        Aim(CardAt(0), Monster(0));
        MoveTo(Monster(1)->UIEntity);
        RunFor(0.3f);
        EXPECT_FALSE(Monster(0)->UIEntity->Selected);
        EXPECT_EQ(ShownText(*Monster(0)->UIEntity->Node().Find("Numbers")), "");
        EXPECT_EQ(ShownText(*Monster(1)->UIEntity->Node().Find("Numbers")), shown);

        MoveTo(Vec2{-300, 450});
        Release();
        Settle();
        EXPECT_EQ(PlacesOf(CardAt(0)), "H") << "It was let go over nobody";
    }
}

} // namespace
} // namespace Vesk
