/*
 * Loads short pieces of content text and checks the stat blocks and cards that come out of them. A
 * monster, an ally and a hero are found by id and then asked for their cards, health and colours
 * at given depths, areas and levels. The last test hands faulty text to the loader and reads the
 * problems it returns. Content is loaded before anything is looked up in it.
 */
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "support/CardFixture.h"

namespace Vesk {
namespace {

using StatBlockTest = CardFixture;
using testing::ElementsAre;

TEST_F(StatBlockTest, AMonstersMovesGrowWithDepthAndASummonsWithTheArea) {
    LoadContent(R"(
        [[monster]]
        id = 901
        health = 10
        moves = [{ mode = "Damage", value = 5 }]
        deeper = [{ moves = [{ effects = [{ mode = "Damage", value = 10 }, { mode = "Summon", monster = 902 }] }] }]
        opportunity = { mode = "Damage", value = 2 }
        growth = [50, 100]

        [[monster]]
        id = 902
        side = "Ally"
        health = 10
        moves = { mode = "Damage", value = 4 }
        growth = [25, 50])");
    const EnemyStatBlock& monster = *Content().Find<EnemyStatBlock>(901);
    const EnemyStatBlock& ally = *Content().Find<EnemyStatBlock>(902);
    std::vector<int> byDepth, byArea;
    for (int depth = 0; depth < 5; ++depth) {
        // The first argument is the depth and the second the area. The monster is asked at
        // changing depths in one area, so its numbers can come only from the depth.
        byDepth.push_back(monster.GetCards(depth, 1).at(0)->Effects[0].EffectValue);
        byArea.push_back(ally.GetCards(0, depth).at(0)->Effects[0].EffectValue);
    }
    // Depth 0 has the base move of 5 and depth 1 the deeper one of 10. Growth counts from there:
    // 10 plus 50% is 15, plus 100% is 20, and depth 4 keeps the last percentage.
    EXPECT_THAT(byDepth, ElementsAre(5, 10, 15, 20, 20));
    // Growth for the summoned ally begins in area 2: 4 plus 25% is 5, and plus 50% is 6.
    EXPECT_THAT(byArea, ElementsAre(4, 4, 5, 6, 6));
    EXPECT_EQ(monster.GetOpportunityAttack(3, 1)->Effects[0].EffectValue, 4);

    const CardData* grown = monster.GetCards(3, 1)[0];
    // The summon gives no value and reads 1 even here, where growth has doubled the damage beside
    // it.
    EXPECT_EQ(grown->Effects[1].EffectValue, 1);
    EXPECT_EQ(grown->Effects[1].PrefabMonster, &ally);
    // The effect must point back to the grown card that holds it, not to the card it was grown
    // from.
    EXPECT_EQ(grown->Effects[1].CardData, grown);
    EXPECT_EQ(Catalogue().FindCard(CardData::NoCard), nullptr);

    SetStat(Hero, Stat::AllyHealth, 25);
    // 10 health plus 25% is 12.5, which is expected as 12.
    EXPECT_EQ(ally.GetStartingAttributes()[0].BonusValue(), 12);
}

TEST_F(StatBlockTest, AHeroHasItsDeckAndTheBonusesOfItsLevel) {
    LoadContent(R"(
        card = [{ id = 9001 }, { id = 9002 }]
        [[hero]]
        id = "Raodan"
        stats = { Health = 50 }
        levels = [{ Health = 1 }, { Health = 2 }, { Health = 4 }, { Health = 8 }]
        deck = [[9001, 2], 9002]
        skins = [{ poses = ["heroes/none/a", "heroes/none/b"], colors = ["#ff0000", "#00ff00", "#0000ff"] }])");
    const PlayerStatBlock& hero = *Catalogue().HeroData.at(PlayableCharacter::Raodan);
    // A pair in the deck is an id and a number of copies, while a bare id is one copy.
    EXPECT_THAT(hero.GetCards(),
                ElementsAre(Catalogue().FindCard(9001), Catalogue().FindCard(9001), Catalogue().FindCard(9002)));
    // Level bonuses add up on the base of 50: level 3 has the first (51), level 4 also the second
    // (53), level 9 the third (57) and level 10 the fourth (65).
    for (const auto& [level, health] : {std::pair{3, 51}, {4, 53}, {9, 57}, {10, 65}}) {
        SetHeroLevel(level);
        NewCombatants();
        EXPECT_EQ(Hero->MaxHealth(), health);
    }

    EXPECT_EQ(hero.LoadSpriteSet(0).Shadows.size(), 2u);
    EXPECT_EQ(hero.GetStartingColors()[1], Color::Hex(0x00ff00));
    // A colour kept in the profile wins over the skin's own, which is red at this index.
    Profile().Character(hero.Character).CharacterColorArrays[0].SetColor(0, Color::White());
    EXPECT_EQ(hero.GetStartingColors()[0], Color::White());
}

TEST_F(StatBlockTest, SlipsInTheNotationAreReported) {
    const std::pair<const char*, const char*> cases[] = {
        {"card = [{ mode = 'ApplyEffect', status = 'Burn' }]", "`target` is missing"},
        {"card = [{ mode = 'ModifyStatus', status = 'Burn' }]", "Burn"},
        {"card = [{ effects = [{ mode = 'Damage', vlaue = 3 }] }]", "vlaue"},
        {"monster = [{ id = 903, health = 1, moves = [987654] }]", "987654"},
        {"trinket = [{ id = 903, bonuses = { Health = 'much' } }]", "10%"},
    };
    for (const auto& [toml, problem] : cases) {
        // Exactly one problem must come back for each text, so a slip that sets off a second
        // report fails too.
        EXPECT_THAT(Content().LoadText(toml), ElementsAre(testing::HasSubstr(problem)));
    }
}

} // namespace
} // namespace Vesk
