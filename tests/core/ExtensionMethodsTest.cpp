/*
 * Pins down the small helpers for shuffling, picking by key, enum lookups and line splitting, and
 * the colour array of the profile. Random draws are checked against a twin generator with the same
 * seed.
 */
#include "core/ExtensionMethods.h"

#include <gmock/gmock.h>

#include "core/profile/FakeColorArray.h"

using namespace Vesk;
using testing::ElementsAre;

TEST(ExtensionMethods, ShuffleDrawsFromTheBackAndNothingForASingleElement) {
    SeededRandom random(7), twin(7);
    std::vector single{1};
    // This must draw nothing, or the twin would be out of step in the checks below.
    Shuffle(single, random);

    std::vector list{0, 1, 2, 3}, expected = list;
    Shuffle(list, random);
    // Four entries take three draws: Next(4) picks the partner of entry 3, Next(3) that of entry 2
    // and Next(2) that of entry 1.
    for (const int n : {4, 3, 2}) std::swap(expected[twin.Next(n)], expected[n - 1]);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(random.Next(), twin.Next());
}

TEST(ExtensionMethods, TheEarliestOfEqualKeysWins) {
    using Entry = std::pair<int, char>;
    const std::vector<Entry> list{{3, 'a'}, {7, 'b'}, {7, 'c'}, {3, 'd'}};
    EXPECT_EQ(MaxBy(list, &Entry::first).second, 'b');
    EXPECT_EQ(MinBy(list, &Entry::first).second, 'a');
    EXPECT_THROW(MinBy(std::vector<Entry>{}, &Entry::first), std::invalid_argument);
}

TEST(ExtensionMethods, OnlySingleMembersHaveRows) {
    EXPECT_EQ(GetIndex(AreaType::TheVortex), 5);
    EXPECT_EQ(GetIndex(AreaType::MushroomForest | AreaType::FetidMarsh), -1);
    // The value 3 has two bits set, so it is no single area and falls back to level 0.
    EXPECT_EQ(GetLevel(AreaType(3)), 0);
    EXPECT_EQ(GetIndex(IdolType::Corruption), 6);
    EXPECT_EQ(GetIndex(IdolType::NONE), 0);
    EXPECT_EQ(ToCharacter(CardOrigin::Zuzerir), PlayableCharacter::Zuzerir);
    EXPECT_EQ(ToCharacter(CardOrigin::Shrine), PlayableCharacter::NONE);
    EXPECT_EQ(ToOrigin(PlayableCharacter::COUNT), CardOrigin::NONE);
}

TEST(ExtensionMethods, LinesEndAtAnyKindOfBreak) {
    EXPECT_THAT(GetLines("a\r\n\rb\n"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(GetLines("a\r\n\rb\n", true), ElementsAre("a", "b"));
}

TEST(FakeColorArray, IsBlackUntilAColourIsChosen) {
    FakeColorArray colors;
    colors.SetColor(1, {1, 0, 0, 1});
    colors.SetColor(3, {1, 0, 0, 1});
    // Three entries exist, so setting index 3 changes nothing and reading it gives black.
    EXPECT_THAT(colors.ColorsArrayString, ElementsAre("#000000", "FF0000FF", "#000000"));
    EXPECT_FALSE(colors.IsColorInit(0));
    EXPECT_TRUE(colors.IsColorInit(1));
    EXPECT_EQ(colors.GetColor(3), Color::Black());
}
