/*
 * Tests the hand of cards without a whole fight: a hero, a stage and a CardDragger are enough.
 * Draw puts a new card into the hero's hand and then has the dragger show it, so rules state and
 * view start out in step. The tests then discard, shuffle or wait, and compare the hero's piles
 * with the views that remain.
 */
#include "ui/combat/cards/CardDragger.h"

#include "CardViewFixture.h"
#include "engine/audio/AudioSource.h"
#include "rules/combatants/PlayerEntity.h"
#include "rules/combatants/PlayerStatBlock.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Hand : public CardViewFixture {
protected:
    Hand() {
        Dragger = Make<CardDragger>(Stage).Width(800); // a fan 1000 wide
        Step();
    }

    CardPtr Draw(int id) {
        const CardPtr card = Hero->Hand.emplace_back(NewCard(id, Hero));
        Dragger->DrawCard(card, {}, true, false);
        Step();
        return card;
    }

    // Declared before Hero, which is built from its address: members are initialised in this order
    // and destroyed in reverse.
    const PlayerStatBlock Stats;
    const EntityPtr Hero = MakeShared<PlayerEntity>(&Stats);
    Ref<CardDragger> Dragger;
};

TEST_F(Hand, FansOutWithTheNewestCardOnTheLeft) {
    const CardPtr right = Draw(Strike), middle = Draw(Spell), left = Draw(Skill);
    RunFor(2);
    for (const auto& [card, x, y, tilt] :
         {std::tuple(left, -240.0f, -46.0f, 8.4f), {middle, 0, -25, 0}, {right, 240, -46, -8.4f}}) {
        EXPECT_LT(Distance(card->UICard->Node().AnchoredPosition, {x, y}), 0.5f);
        EXPECT_NEAR(card->UICard->Model().Rotation, tilt, 0.01f);
        EXPECT_TRUE(IsShowing(*card->UICard->Node().Find("Rules")));
    }

    // Ten cards share the 1000 units at 100 each, which puts the rightmost at 4.5 * 100 = 450.
    // Three cards sit 240 apart, closer than an even share would allow.
    for (int i = 0; i < 7; ++i) Draw(Strike + i);
    EXPECT_FLOAT_EQ(right->UICard->DesiredPosition.X, 450);
}

TEST_F(Hand, ARetainedCardStaysUntilTheFightEndsAndAMarkedOneForOneTurn) {
    const CardPtr plain = Draw(Strike), fleeting = Draw(Fleeting), retained = Draw(Kept), marked = Draw(Spell);
    // The mark saves the card from one discard. The second call takes it, while the retained card
    // goes only when the last argument is true. The fleeting card leaves the hand at once and
    // never reaches the discard pile.
    marked->WasRetained = true;
    Dragger->DiscardHand(false, false);
    EXPECT_THAT(Hero->Hand, ElementsAre(retained, marked));
    Dragger->DiscardHand(false, false);
    Dragger->DiscardHand(false, true);
    EXPECT_THAT(Hero->DiscardPile, ElementsAre(plain, marked, retained));
    EXPECT_THAT(Hero->Hand, IsEmpty());

    RunFor(1);
    EXPECT_THAT(Dragger->LiveCards(), IsEmpty());
    EXPECT_FALSE(fleeting->UICard);
}

TEST_F(Hand, PutsTheRightmostCardOnTopAndShufflesNoneToTheBottom) {
    const CardPtr right = Draw(Strike), middle = Draw(Spell), left = Draw(Skill);
    Dragger->PutHandOnTop();
    EXPECT_THAT(Hero->Deck, ElementsAre(right, middle, left));

    // The front of Deck is its top and the back its bottom. Twenty shuffles give a card many
    // chances to land below the old bottom one, which must not happen.
    for (int i = 0; i < 20; ++i) Dragger->ShuffleCard(*Draw(Mana)->UICard, false);
    EXPECT_EQ(Hero->Deck.size(), 23u);
    EXPECT_EQ(Hero->Deck.back(), left);
}

TEST_F(Hand, ShowsNothingOnceEveryViewIsInUse) {
    for (std::size_t i = 0; i < Dragger->Cards().size(); ++i) EXPECT_TRUE(Draw(Mana)->UICard);
    // The card still joins the hero's hand; it just gets no view.
    EXPECT_FALSE(Draw(Mana)->UICard);
}

TEST_F(Hand, TheShuffleHidesItself) {
    Dragger->CardShuffle->SetActive(true);
    RunFor(0.6f);
    Screenshot("shuffle");
    EXPECT_TRUE(Dragger->CardShuffle->IsActive());
    RunFor(0.8f);
    EXPECT_FALSE(Dragger->CardShuffle->IsActive());
}

} // namespace
} // namespace Vesk
