/*
 * Answers questions about weathers and idols: their translated texts, the picture and idol of a
 * card, and how many of them an area gets. Card lookups go through FamilyOf, which maps an id to a
 * fixed run of ids. Lookups by type search the lists loaded into WorldMapSettings. The members of
 * WeatherSettings and IdolSettings defined here are static and need neither list.
 */
#include "core/settings/WorldMapSettings.h"

#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"

namespace Vesk {
namespace {

// A run of card ids that share the picture of the first.
struct CardFamily {
    // Both ends count: 5015 is in the first weather family, 5016 in none.
    bool Holds(int cardID) const { return cardID >= First && cardID <= Last; }

    int First, Last;
    // Stays NONE for the weather families and for a card that is a family of its own.
    IdolType Idol = IdolType::NONE;
};

constexpr CardFamily WeatherFamilies[]{{5010, 5015}, {5020, 5024}, {5030, 5035}, {5040, 5045},
                                       {5050, 5055}, {5060, 5066}, {5070, 5076}, {5100, 5113}};

// The runs start at uneven offsets, so 6106 belongs to no idol while 6107 belongs to Whiteflame.
constexpr CardFamily ShrineFamilies[]{{6107, 6199, IdolType::Whiteflame}, {6208, 6299, IdolType::Hunger},
                                      {6307, 6399, IdolType::Endurance},  {6408, 6499, IdolType::Hunt},
                                      {6507, 6599, IdolType::Cruelty},    {6608, 6699, IdolType::Emptiness},
                                      {6709, 6799, IdolType::Corruption}};

// A card outside every family is a family of one.
CardFamily FamilyOf(int cardID, std::span<const CardFamily> families) {
    // The runs in a table do not overlap, so the first match is the only one; a new run must keep
    // to that.
    const auto family = std::ranges::find_if(families, [&](const CardFamily& it) { return it.Holds(cardID); });
    return family != families.end() ? *family : CardFamily{cardID, cardID};
}

template <class T, class Type>
const T* FindByType(const std::vector<T>& list, Type type, Type T::* typeOf) {
    // The result points into the list itself, so it holds only as long as the vector is not
    // changed.
    const auto found = std::ranges::find(list, type, typeOf);
    return found != list.end() ? &*found : nullptr;
}

} // namespace

std::string WeatherSettings::GetWeatherName(Vesk::WeatherType weatherType) {
    return Translate("UI/Weather_" + NameOf(weatherType));
}

std::string WeatherSettings::GetWeatherDescription(Vesk::WeatherType weatherType) {
    return Translate("UI/Weather_" + NameOf(weatherType) + "_Description");
}

Sprite WeatherSettings::GetWeatherCardSprite(int cardID) {
    // Card 5013 loads the picture of 5010, while 5016 loads its own.
    return ResourcesManager::LoadCardSprite(FamilyOf(cardID, WeatherFamilies).First);
}

std::string IdolSettings::GetIdolName(Vesk::IdolType idolType) {
    return Translate(Format("UI Town/Shrine_Idol_{0}_Name", idolType));
}

std::string IdolSettings::GetIdolCombatDescription(Vesk::IdolType idolType) {
    return Translate(Format("UI Town/Shrine_Idol_{0}_Combat", idolType));
}

IdolType IdolSettings::GetIdolOfCard(int cardID) { return FamilyOf(cardID, ShrineFamilies).Idol; }

Sprite IdolSettings::GetShrineCardSprite(int cardID) {
    return ResourcesManager::LoadCardSprite(FamilyOf(cardID, ShrineFamilies).First);
}

// The order of the checks matters: the Vortex has its one weather even in rush mode, and rush mode
// ignores depth and level.
std::pair<int, int> WorldMapSettings::GetMinAndMaxAmountOfWeatherEvents(int currentDepth, AreaType currentArea,
                                                                        int idols) const {
    const bool manyIdols = idols >= 3;
    const int level = GetLevel(currentArea);

    if (currentArea == AreaType::TheVortex) return {1, 1};
    if (SaveLoad::Data().RushMode) return {-1, manyIdols ? 2 : 1};
    if (currentDepth == 2 && level == 2) return {1, 1};
    // At depth 3 and level 2, four idols give 0 to 2 and two idols give -1 to 2.
    if (currentDepth >= 3 && (level == 1 || level == 2)) return {manyIdols ? 0 : -1, 2};
    if (currentDepth == 3 && level == 3) return {0, manyIdols ? 3 : 2};
    // Whatever is left has no weather, such as depth 1 outside rush mode, or level 3 at depth 4.
    return {0, 0};
}

// One more for every second idol.
int WorldMapSettings::GetIdolsPerArea(int activeIdols) const { return std::clamp((activeIdols + 1) / 2, 1, 4); }

const WeatherSettings* WorldMapSettings::FindWeather(WeatherType type) const {
    return FindByType(WeatherSettings, type, &Vesk::WeatherSettings::WeatherType);
}

const IdolSettings* WorldMapSettings::FindIdol(IdolType type) const {
    return FindByType(IdolSettings, type, &Vesk::IdolSettings::IdolType);
}

} // namespace Vesk
