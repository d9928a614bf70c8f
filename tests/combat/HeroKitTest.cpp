// Each shipped hero's way of playing, with its own stats and cards.
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/ProgressionSettings.h"
#include "rewards/RunInventory.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "support/FightTest.h"
#include "ui/combat/cards/UICardDiscarder.h"

namespace Vesk {
namespace {

using enum PlayableCharacter;

// Both monsters in Start() get this health and Wounds() subtracts from it, so the two must share
// one figure. It leaves room for the largest total checked here, 44.
constexpr int MonsterHealth = 200;

// A test calls Start() for a fresh fight, plays cards by title with Cast() and then reads wounds,
// stacks and hand. Titles, unlike ids, also reach cards that come into the hand during play.
class HeroKit : public FightTest {
protected:
    // The body runs before the members are destroyed, so _Stats is still there. In a base class
    // destructor it would already be gone.
    ~HeroKit() override { World::Reset(); } // while the hero's definition still exists

    // With ample mana, no shield and no luck, against two monsters of which the first hits for 4. A deck of up to four
    // cards is all in hand.
    void Start(PlayableCharacter hero, std::initializer_list<int> deck, int level = 1) {
        PrepareFight(
            {.Monsters = {fmt::format("health = {}, moves = [{{ mode = 'Damage', value = 4 }}]", MonsterHealth),
                          fmt::format("health = {}", MonsterHealth)}});
        // Levels count from 1 and the table from 0, so level 4 reads entry 3. A level outside the
        // table makes at() throw.
        SaveLoad::Data().Character(hero).TotalExperience =
            ProgressionSettings::Instance()->CharacterExpRequirements.at(level - 1);
        const auto& catalogue = ResourcesManager::Instance();
        // This is a copy, so the two attributes added below stay out of the shared catalogue and
        // do not pile up when a test calls Start() twice.
        _Stats = *catalogue->HeroData.at(hero);
        _Stats.StartingAttributes.push_back({.ExactValue = 1, .AttributeType = Stat::CannotEvadeOrCrit});
        _Stats.StartingAttributes.push_back({.ExactValue = 20, .AttributeType = Stat::StartingMana});

        RunInventory& run = *RunInventory::Instance();
        // The player is built on the address of _Stats and must be set before the deck is filled,
        // since each card is created for run.CurrentPlayer.
        run.SetCurrentPlayer(MakeShared<PlayerEntity>(&_Stats), false);
        run.CurrentDeck.clear();
        for (const int id : deck) run.CurrentDeck.push_back(Card::Create(catalogue->FindCard(id), run.CurrentPlayer));
        BeginFight();
        // Done after BeginFight(), so that a later shield total such as 6 + 4 counts what the
        // cards gave and nothing from the start of the fight.
        Hero()->SetShields(0);
    }

    // Gives the first match, or a null pointer if the title is not in hand. Test the result before
    // using it where the card may be missing.
    static CardPtr Held(std::string_view title) {
        for (const CardPtr& card : Hero()->Hand) {
            if (card->Data()->GetName() == title) return card;
        }
        return {};
    }

    // Each title is looked up just before its play, because the plays before it change the hand;
    // so "Backstab" twice finds two cards. A failed ASSERT leaves Cast() but not the test that
    // called it.
    void Cast(std::initializer_list<const char*> titles) {
        for (const char* title : titles) {
            ASSERT_TRUE(Held(title)) << title << " is not in hand";
            Play(Held(title), Monster(0));
        }
    }

    int Wounds(int monster = 0) const { return MonsterHealth - Monster(monster)->CurrentHealth; }
    static int Stacks(const EntityPtr& entity, Status status) { return entity->GetEffect(status).Duration(); }
    static std::vector<EntityPtr> Allies() {
        return Combat().BattlefieldPositions->IterateFaction(Faction::Ally).Entities();
    }

    PlayerStatBlock _Stats;
};

TEST_F(HeroKit, ZozuzoThrowsHisWoundsAndDrinksThemBack) {
    Start(Zozuzo, {1101, 1103, 1106, 1108});
    const int health = Hero()->CurrentHealth;
    // Five titles are cast in this turn from a deck of four, so at least one of them has to be
    // made by the others.
    Cast({"Pinpricks", "Blood Burst", "Distill"});
    EXPECT_EQ(Hero()->CurrentHealth, health - 2);
    Cast({"Heart Burst", "Red Tide"});
    EXPECT_EQ(Hero()->CurrentHealth, health);
    // Cast() aims at the first monster, so these 8 wounds are what spreads to its neighbour.
    EXPECT_EQ(Wounds(1), 6 + 2);

    EndTurn();
    EXPECT_TRUE(Held("Blood Burst")) << "from the monster's blow";
}

TEST_F(HeroKit, MirleyStrikesFromSmokeThatReturnsEachTurn) {
    Start(Mirley, {1200, 1200, 1207, 1212});
    Cast({"Smoke Bomb"});
    EXPECT_EQ(Held("Down the Chimney")->Cost(), 0);
    Cast({"Backstab", "Backstab", "Bandolier"});
    EXPECT_EQ(Wounds(), 10 + 5);

    EndTurn();
    ASSERT_TRUE(Held("Smoke Bomb"));
    EXPECT_EQ(Held("Smoke Bomb")->Cost(), 0);
}

TEST_F(HeroKit, SilansCannonKeepsItsLoadingWhenItsShotIsChanged) {
    Start(Silan, {1300, 1302, 1303});
    Cast({"Ramrod", "Double Charge", "Load Grapeshot"});
    // Checked before it is dereferenced: the deck holds three cards, and Grapeshot has to come
    // from playing them.
    ASSERT_TRUE(Held("Grapeshot"));
    EXPECT_EQ(Held("Grapeshot")->Cost(), 1);

    EndTurn();
    Cast({"Grapeshot"});
    EXPECT_EQ(Wounds(1), 9);
    EXPECT_EQ(Held("Cannon Blast")->Cost(), 4);
}

TEST_F(HeroKit, SilansCrackedCannonTakesABlowAndBursts) {
    Start(Silan, {1307});
    const int health = Hero()->CurrentHealth;
    Cast({"Condemned Piece"});
    EndTurn();
    // The first monster struck for 4 and Start() had removed the shield, so unchanged health means
    // that something else took the blow.
    EXPECT_EQ(Hero()->CurrentHealth, health);
    EXPECT_EQ(Wounds(1), 10);
}

TEST_F(HeroKit, InnaDancesThroughHerFourFiguresAndEarnsTheFinalTouch) {
    Start(Inna, {2440, 1413, 1402, 1403});
    const int mana = Hero()->CurrentMana();
    Cast({"First Figure", "Second Figure", "Third Figure", "Last Figure"});
    EXPECT_EQ(Hero()->CurrentMana(), mana - 4);
    EXPECT_EQ(Wounds(), 6 + 8 + 10);
    EXPECT_EQ(Hero()->CurrentShield(), 6 + 4);
    // The same card is refused here and played below, once Change Footing has followed the four
    // figures.
    EXPECT_FALSE(Held("The Final Touch")->Castable());

    Cast({"Change Footing", "The Final Touch"});
    EXPECT_EQ(Wounds(), 24 + 20);
    EndTurn();
    EXPECT_TRUE(Held("First Figure"));
    EXPECT_EQ(Held("The Final Touch")->Cost(), 5);
}

TEST_F(HeroKit, PaladinChargesOnABlockAndSupercharges) {
    Start(Paladin, {1601, 1602, 1605});
    Cast({"Stand Fast", "Dynamo"});
    EndTurn();
    Cast({"Stored Charge", "Dynamo", "Stand Fast"});
    // An ASSERT, because the click and the damage of Smite below build on this count.
    ASSERT_EQ(Stacks(Hero(), Status::Energy), 5);

    Click(Find("Supercharge"));
    Settle();
    Cast({"Smite"});
    EXPECT_EQ(Wounds(), 20);
    EXPECT_EQ(Held("Thunder Unbound")->Cost(), 0);
}

TEST_F(HeroKit, ShahrusLampFeedsTheFlameThatABlowSpills) {
    Start(Shahru, {1503, 2538, 1506});
    Cast({"Pounce", "Temple Lamp", "Flare Up"});
    EXPECT_EQ(Stacks(Hero(), Status::Whiteflame), 5);
    EXPECT_EQ(Wounds(1), 9);

    EndTurn();
    // The 9 from the hero's own turn, then two lots of 3 that come after the turn has ended.
    EXPECT_EQ(Wounds(1), 9 + 3 + 3);
    EXPECT_TRUE(Held("Burning Lamp"));
}

TEST_F(HeroKit, CaitanProfitsFromWhatHeThrowsAway) {
    Start(Caitan, {1706, 1707, 1719, 1702});
    Cast({"Snare"}); // as the turn's discard
    EXPECT_EQ(Wounds(), 7);
    // The sum is compared because the single stack may land on either monster.
    EXPECT_EQ(Stacks(Monster(0), Status::Poison) + Stacks(Monster(1), Status::Poison), 1);
    EXPECT_TRUE(Held("Scrap"));
    Cast({"Reed Blind", "Pet Frog"});
    EXPECT_EQ(Hero()->CurrentShield(), 5);

    EndTurn();
    EXPECT_TRUE(Held("Fat Frog"));
}

TEST_F(HeroKit, NayemasMoonWaxesInHandAsHerSkyTurns) {
    Start(Nayema, {2444, 1807});
    EndTurn();
    EndTurn();
    Cast({"Full Moon"});
    // Lower bounds, so further shield or damage from elsewhere in the kit does not fail the test.
    EXPECT_GE(Hero()->CurrentShield(), 14);
    EXPECT_GE(Wounds(1), 4) << "from the orrery";

    Click(Find("CreateAstral"));
    Settle();
    EXPECT_TRUE(Combat().CardDiscarder->IsChoosingCards());
}

TEST_F(HeroKit, ZuzerirRagesOverTrilOnlyFromLevelFour) {
    // The same deck is played on both sides of the threshold, so that level is the one thing that
    // differs.
    for (const int level : {3, 4}) {
        Start(Zuzerir, {1900, 1901, 1906}, level);
        Cast({"Stay Close"});
        ASSERT_EQ(Allies().size(), 1u);
        EXPECT_GT(Allies()[0]->CurrentShield(), 0);

        // Played directly, since Cast() would aim it at the monster. The size check above makes
        // index 0 valid.
        Play(Held("Unbind"), Allies()[0]);
        EXPECT_GE(Wounds(1), 10);
        EXPECT_EQ(Hero()->HasEffect(Status::ArcaneRage), level == 4);
        EXPECT_TRUE(Held(level == 4 ? "Rend" : "Stern Rap"));
    }
}

} // namespace
} // namespace Vesk
