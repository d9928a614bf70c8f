/*
 * Checks the weather and idol lists of the world map settings: their counts, order, texts and
 * decks. Both tests walk one list and put the entry's name in a trace, so that a failure tells
 * which entry broke. Cards marked as removed do not count towards a deck's size, but their origin
 * is still checked.
 */
#include "content/ContentCheck.h"
#include "core/ExtensionMethods.h"
#include "core/settings/WorldMapSettings.h"
#include "rules/cards/CardData.h"

namespace Vesk {
namespace {

constexpr int IdolTiers = 4;

bool Stays(const CardData* card) { return !card->Has(CardModifiers::Removed); }

TEST_F(ContentCheck, EveryWeatherHasADeckThatNeverRunsOut) {
    const auto& weathers = WorldMapSettings::Instance()->WeatherSettings;
    ASSERT_EQ(weathers.size(), 8);
    EXPECT_EQ(weathers.back().WeatherType, WeatherType::ManicPresence) << "the portal never rolls the last one";
    for (const WeatherSettings& weather : weathers) {
        SCOPED_TRACE(WeatherSettings::GetWeatherName(weather.WeatherType));
        EXPECT_FALSE(WeatherSettings::GetWeatherDescription(weather.WeatherType).empty());
        EXPECT_GE(std::ranges::count_if(weather.WeatherCardSet, Stays), 4);
        for (const CardData* card : weather.WeatherCardSet) EXPECT_EQ(card->CardOrigin, CardOrigin::Weather);
    }
}

TEST_F(ContentCheck, EveryIdolHasADeckForEachTierAndARewardForEachRank) {
    const auto& idols = WorldMapSettings::Instance()->IdolSettings;
    ASSERT_EQ(idols.size(), 7);
    for (int index = 0; const IdolSettings& idol : idols) {
        SCOPED_TRACE(IdolSettings::GetIdolName(idol.IdolType));
        // An idol's place in the list must equal its index, so reordering the settings or leaving
        // a gap fails here.
        EXPECT_EQ(GetIndex(idol.IdolType), index++);
        EXPECT_FALSE(IdolSettings::GetIdolCombatDescription(idol.IdolType).empty());

        // Both arrays are indexed by UnlockTier - 1, so an epic card of tier 2 counts in epic[1].
        // A tier outside 1 to 4 makes at() throw, which fails the test. A removed card adds 0.
        std::array<int, IdolTiers> plain{}, epic{};
        for (const CardData* card : idol.IdolCardSet) {
            EXPECT_EQ(card->CardOrigin, CardOrigin::Shrine);
            EXPECT_EQ(IdolSettings::GetIdolOfCard(card->CardID), idol.IdolType);
            (card->Rarity == Rarity::Epic ? epic : plain).at(card->UnlockTier - 1) += Stays(card);
        }
        EXPECT_THAT(plain, testing::Each(testing::Ge(3)));
        EXPECT_THAT(epic, testing::Each(testing::Le(1)));

        for (const Rarity rank : {Rarity::Common, Rarity::Rare, Rarity::Epic}) {
            EXPECT_GT(std::ranges::count(idol.IdolCardRewards, rank, &CardData::Rarity), 0) << NameOf(rank);
        }
    }
}

} // namespace
} // namespace Vesk
