/*
 * Checks the game rules that are worked out from content tables and the player's profile, such as
 * levels, valid decks, forge bonuses, weather and card backs. Where a case needs known numbers, it
 * first loads its own table entries; the others use the content already there. Profile fields are
 * then set and the settings asked for their result, which has to follow the profile's present
 * state. Many cases probe both sides of a limit, so a changed rule shows at the exact value where
 * it turns.
 */
#include "core/settings/AdventureSettings.h"
#include "core/settings/AttributeSettings.h"
#include "core/settings/CardbackSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/UISettings.h"
#include "core/settings/WorldMapSettings.h"
#include "support/CoreFixture.h"

using namespace Vesk;
using SettingsTest = CoreFixture;

TEST_F(SettingsTest, LevelsFollowTheExperienceTable) {
    LoadContent("ProgressionSettings.CharacterExpRequirements = [0, 100, 300]");
    constexpr int Endless = std::numeric_limits<int>::max();
    // Each row holds the total experience, the level, the experience within that level and the
    // amount that leads to the next. With 100 in total the hero is at level 2 with 0 of 300 - 100
    // = 200. With 450 it is past the last entry, so 450 - 300 = 150 remain and the next level is
    // out of reach.
    const std::array<int, 4> cases[]{{0, 1, 0, 100}, {99, 1, 99, 100}, {100, 2, 0, 200}, {450, 3, 150, Endless}};
    for (const auto& expected : cases) {
        const SavedCharacter hero{.TotalExperience = expected[0]};
        EXPECT_EQ((std::array{expected[0], hero.CurrentLevel(), hero.CurrentExperience(), hero.NextLevelExperience()}),
                  expected);
    }
}

TEST_F(SettingsTest, DeckRulesTightenWithTheHerosLevel) {
    LoadContent(R"(
        card = [{ id = 9001, rarity = "Epic" }]
        ProgressionSettings = { PoolSize = [3, 3, 3, 4], EpicCount = [1, 1, 1, 2] })");
    const auto deck = [](int size, std::vector<int> pool) {
        // The parentheses make a vector of size copies of card 1. Braces would make one of two
        // elements, size and 1.
        return SavedCardSet{.DeckListIDs = std::vector(size, 1), .PoolListIDs = std::move(pool)};
    };
    EXPECT_TRUE(deck(11, {}).GetIsDeckValid(1));
    // From level 2 a deck needs 12 to 50 cards; 11 were still enough at level 1.
    EXPECT_FALSE(deck(11, {}).GetIsDeckValid(2));
    EXPECT_FALSE(deck(51, {}).GetIsDeckValid(2));
    EXPECT_FALSE(deck(12, {-5, -5, -5, -5}).GetIsDeckValid(2)) << "unknown cards fill the pool too";
    EXPECT_TRUE(deck(50, {9001, 9001}).GetIsDeckValid(2));
    // Two Epic cards exceed the limit of 1 here, though the same deck passes at level 2.
    EXPECT_FALSE(deck(50, {9001, 9001}).GetIsDeckValid(3));

    // Depth 6 brings in the last column, which allows 4 pool cards and 2 Epic ones, exactly what
    // the next deck holds.
    Profile().MaxUnlockedDepth = 6;
    EXPECT_TRUE(deck(12, {9001, 9001, -5, -5}).GetIsDeckValid(3));
}

TEST_F(SettingsTest, RushModeAddsNoHealthOutsideARun) {
    Profile().RushMode = true;
    EXPECT_EQ(ProgressionSettings::Instance()->GetCurrentHealthBonus(), 0);
}

TEST_F(SettingsTest, TheForgeGivesItsEffectForEachLevelButRecoveryIsTheLevelItself) {
    LoadContent("ProgressionSettings.ForgeUpgradesEffects = { MaxHealthBonus = 10, StartingEnergy = 30 }");
    // The two upgrades get different levels, so that a result taken from the wrong one would show.
    Profile().ForgeUpgrades[Index(ForgeUpgrade::MaxHealthBonus)] = 3;
    Profile().ForgeUpgrades[Index(ForgeUpgrade::StartingEnergy)] = 2;

    const ProgressionSettings& progression = *ProgressionSettings::Instance();
    // 3 levels of 10 make 30 percent, given as a fraction. The recovery bonus is the bare 3, and
    // the energy is 2 times 30.
    EXPECT_FLOAT_EQ(progression.MaxHealthBonus(), 0.3f);
    EXPECT_EQ(progression.RecoveryBonus(), 3);
    EXPECT_EQ(progression.StartingEnergy(), 60);
}

TEST_F(SettingsTest, WeathersGrowWithDepthAndIdols) {
    using enum AreaType;
    using Range = std::pair<int, int>;
    // Each row holds the depth, the area, the idols and the expected least and greatest number of
    // events. The least may be negative, as in -1 to 2, so callers must cope with a range that
    // starts below zero.
    const std::tuple<int, AreaType, int, Range> cases[]{{1, MushroomForest, 0, {0, 0}}, {2, MushroomForest, 0, {0, 0}},
                                                        {2, CrystalValley, 0, {1, 1}},  {3, MushroomForest, 2, {-1, 2}},
                                                        {4, MonsterPrairie, 3, {0, 2}}, {3, FetidMarsh, 3, {0, 3}},
                                                        {4, FetidMarsh, 3, {0, 0}},     {1, TheVortex, 0, {1, 1}}};
    const WorldMapSettings& world = *WorldMapSettings::Instance();
    for (const auto& [depth, area, idols, range] : cases) {
        EXPECT_EQ(world.GetMinAndMaxAmountOfWeatherEvents(depth, area, idols), range) << depth << NameOf(area);
    }
    Profile().RushMode = true;
    EXPECT_EQ(world.GetMinAndMaxAmountOfWeatherEvents(1, FetidMarsh, 2), Range(-1, 1));

    // The values are for 0 to 7 idols in order: 1 up to two idols, 2 for three and four, 3 for
    // five and six, and 4 for seven.
    for (int idols = 0; const int perArea : {1, 1, 1, 2, 2, 3, 3, 4})
        EXPECT_EQ(world.GetIdolsPerArea(idols++), perArea);
}

TEST_F(SettingsTest, AnAdventureStepIsDoneWithItsLastEvent) {
    LoadContent(
        R"(AdventureSettings.AdventureData = [{ Type = "Blacksmith", StepNumber = 1, Events = [{}, {}, {}, {}] }])");
    const AdventureSettings& adventures = *AdventureSettings::Instance();
    Profile().CurrentAdventure = AdventureType::Blacksmith;
    adventures.StepCurrentAdventureProgress();
    // The profile starts at step 0, while the data above has only step 1, so the call must leave
    // the progress alone.
    EXPECT_EQ(Profile().CurrentAdventureProgress, 0) << "there is no step 0";

    Profile().CurrentAdventureStep = 1;
    for (int i = 0; i < 4; ++i) adventures.StepCurrentAdventureProgress();
    // Four calls on a step with four events end at 1 and not 4, so the progress is no plain count
    // of calls.
    EXPECT_EQ(Profile().CurrentAdventureProgress, 1);
}

TEST_F(SettingsTest, AttributeTextsAreSignedAsTheirRowsSay) {
    const AttributeSettings& attributes = *AttributeSettings::Instance();
    EXPECT_EQ(attributes.GetAttributeString(AttributeType::CriticalChance, 5, false), "5% critical chance");
    EXPECT_EQ(attributes.GetAttributeString(AttributeType::CriticalChance, 5, true), "+5% critical chance");
    EXPECT_EQ(attributes.GetAttributeString(AttributeType::CardCosts, -1, true), "Cards cost -1 mana");
    // A sign is asked for here as well, yet the text has none: the attribute has its say beside
    // the flag.
    EXPECT_EQ(attributes.GetAttributeString(AttributeType::StrikesApplyBurn, 2, true), "Strikes apply 2 Burn");
}

TEST_F(SettingsTest, ShrineCardsWearTheFrameOfTheirIdol) {
    const UISettings& ui = *UISettings::Instance();
    // Not every number has a frame, so the result must be tested before use.
    EXPECT_FALSE(ui.GetShrineCardFrame(6100));
    EXPECT_EQ(ui.GetShrineCardFrame(6199), Sprite("card/frames/shrine-whiteflame"));
    EXPECT_EQ(ui.GetShrineCardFrame(6709), Sprite("card/frames/shrine-corruption"));
}

TEST_F(SettingsTest, ColourTagsCarryNoAlpha) {
    // The colour is half transparent, but the tag holds only the six digits of red, green and
    // blue. The last argument adds the bold tags on the outside.
    EXPECT_EQ(UISettings::ApplyAnyColor("7", Color::Hex(0xe9c46a, 0.5f), true), "<b><color=#E9C46A>7</color></b>");
}

TEST_F(SettingsTest, ACardBackIsUnlockedAsItsConditionSays) {
    using enum AreaType;
    const auto unlocked = [](int condition) {
        // The ID matters only for the last part, where card back 40 is among the purchased ones.
        return CardbackData{.ID = 40, .UnlockCondition = CardBackUnlockCondition(condition)}.Unlocked();
    };
    const auto unlockedNumbers = [&] {
        std::vector<int> numbers;
        // Goes from -1 to 10 to include numbers at both ends that stay locked in all three lists.
        for (int condition = -1; condition <= 10; ++condition) {
            if (unlocked(condition)) numbers.push_back(condition);
        }
        return numbers;
    };
    EXPECT_EQ(unlockedNumbers(), (std::vector{0, 5}));

    Profile().DefeatedAreas = MonsterPrairie | CrystalValley;
    Profile().MaxShrineVictory = 2;
    EXPECT_EQ(unlockedNumbers(), (std::vector{0, 2, 5, 7}));

    Profile().DefeatedAreas = MushroomForest | FetidMarsh | BatteredRamparts | TheVortex;
    Profile().MaxShrineVictory = 3;
    Profile().PurchasedCardbacks = {40};
    // 2 and 7 are locked again, because the areas behind them are no longer among the defeated.
    // Beside 0 and 5, the six open numbers match four areas, a shrine victory of 3 and the
    // purchase.
    EXPECT_EQ(unlockedNumbers(), (std::vector{0, 1, 3, 4, 5, 6, 8, 9}));
}
