/*
 * Tests the two forms in which a profile is stored: the binary profile file and the JSON of the
 * cloud copy. Files from another writer are compared as trees of values, while profiles built here
 * go through both forms and are compared again afterwards. VerifyInitialization is the repair step
 * between reading and use: it fills what is missing and must not drop stored entries. The sample
 * files and the short JSON texts cover old, short and overlong data.
 */
#include "core/profile/ProfileFormat.h"

#include <gmock/gmock.h>

#include <numeric>

#include "platform/files/SafeFile.h"
#include "platform/records/RecordCodec.h"
#include "support/TestFiles.h"

using namespace Vesk;
using Platform::Value;
using testing::ContainerEq;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Written by another program; the JSON beside each file lists what it stores.
std::string Sample(const std::string& name) {
    return Platform::ReadWholeFile(TestFile("core/profiles/profile-" + name));
}

// A line for each leaf of the tree, with every type on the way to it if that is asked for.
void Flatten(const Value& value, std::string path, bool withTypes, std::set<std::string>& lines) {
    if (withTypes) path += "<" + value.Type + ">";
    if (const auto* table = value.As<Value::Table>()) {
        for (const auto& entry : *table) Flatten(entry.Value, path + "." + entry.Key, withTypes, lines);
    } else if (const auto* list = value.As<Value::List>(); list && !list->empty()) {
        for (size_t i = 0; i < list->size(); ++i) Flatten((*list)[i], fmt::format("{}[{}]", path, i), withTypes, lines);
    } else {
        lines.insert(path + " = " + (value.As<double>() ? fmt::to_string(*value.As<double>()) : WriteJson(value)));
    }
}

std::set<std::string> Leaves(const Value& value, bool withTypes = false) {
    std::set<std::string> lines;
    Flatten(value, "", withTypes, lines);
    return lines;
}

// Gives every field a value of its own, unlike its default.
template <class T>
void Fill(T& field, int& counter) {
    if constexpr (Platform::Optional<T>) {
        // An optional is given a value first, as an absent one would leave its members untested.
        Fill(field.emplace(), counter);
    } else if constexpr (Platform::Record<T>) {
        field.VisitFields([&](std::string_view, auto& member) { Fill(member, counter); });
    } else if constexpr (Platform::Set<T>) {
        // The two increments in the braces run from left to right, so a set gets two different
        // entries.
        field = {++counter, ++counter};
    } else if constexpr (Platform::Collection<T>) {
        // An array of a fresh size gets one entry more, which must be kept like the rest.
        if constexpr (Platform::Sized<T>) {
            field.resize(T::FreshSize + 1);
        } else if constexpr (Platform::Vector<T>) {
            field.resize(2);
        }
        for (size_t i = 0; i < field.size(); ++i) {
            typename T::value_type item = field[i]; // a vector of bools hands out no references
            Fill(item, counter);
            field[i] = std::move(item);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Mixes accents, a character of several bytes and quotes that JSON must escape, and pads
        // the number to 200 places so that the text is long.
        field = fmt::format("Glacé 氷 \"{:>200}\"", ++counter);
    } else if constexpr (std::is_same_v<T, bool>) {
        field = !field;
    } else {
        // Counts downwards, so signed fields are tested with negative values.
        field = static_cast<T>(-++counter);
    }
}

} // namespace

TEST(ProfileFormat, DecodesAnotherWritersFilesToTheirValues) {
    for (const std::string name : {"mid-run", "version-0.61"}) {
        // Types are left out here because the JSON beside the sample does not carry them.
        EXPECT_THAT(Leaves(ProfileFormat::DecodeTree(Sample(name + ".vkd"))),
                    ContainerEq(Leaves(Platform::ParseJson(Sample(name + ".json")))));
    }
}

TEST(ProfileFormat, WritesTheNamesTypesAndValuesThatTheOtherWriterDoes) {
    const std::string theirs = Sample("mid-run.vkd");
    // Goes through SaveData and not just the tree, so a member that the record lacks or names
    // differently is missing from the output.
    const std::string ours = ProfileFormat::Encode(ProfileFormat::Decode(theirs));
    EXPECT_THAT(Leaves(ProfileFormat::DecodeTree(ours), true),
                ContainerEq(Leaves(ProfileFormat::DecodeTree(theirs), true)));

    // The header, the libraries and the description of the root's members end where its first value begins.
    const size_t description = theirs.find(std::string("\x09\x04\0\0\0", 5));
    // Rejects a match too near the start, which would leave hardly anything to compare.
    ASSERT_GT(description, 3000u);
    EXPECT_EQ(ours.substr(0, description), theirs.substr(0, description));
}

TEST(ProfileFormat, AnOldFileGivesOnlyTheMembersThatMatchByNameAndType) {
    SaveData profile = ProfileFormat::Decode(Sample("version-0.61.vkd"));
    // Decoding yields what the file holds; this then fills the gaps. The file's 8 heroes become
    // 11, so the record at index 10 comes wholly from the repair, with its 5 colour arrays and
    // still locked.
    profile.VerifyInitialization();

    EXPECT_THAT(profile.SeenTrinketCards, IsEmpty()) << "it was a set then";
    EXPECT_THAT(profile.UnlockedCardIds, ElementsAre(2, 7, 441));
    EXPECT_THAT(profile.Currencies, ElementsAre(0, 4629, 0, 426, 0));
    EXPECT_THAT(profile.ForgeUpgrades, ElementsAre(1, 1, 0, 1, 0, 0));
    EXPECT_FALSE(profile.OngoingRun || profile.PortalMapData || profile.CurrentMarketOptions);
    EXPECT_TRUE(profile.Character(PlayableCharacter::Raodan).Unlocked);
    EXPECT_THAT(profile.Character(PlayableCharacter::Zuzerir).CardSets, IsEmpty());
    ASSERT_EQ(profile.SavedCharacters.size(), 11u) << "the file has 8 heroes";
    EXPECT_EQ(profile.SavedCharacters[10].CharacterColorArrays.size(), 5u);
    EXPECT_FALSE(profile.SavedCharacters[10].Unlocked);

    const SavedCharacter& mirley = profile.Character(PlayableCharacter::Mirley);
    EXPECT_EQ(mirley.CardSets.at(0).DeckName, "Glacé à l'épée");
    EXPECT_EQ(mirley.CardSets.at(0).DeckList.at(1).CardCount, 3);
    EXPECT_THAT(mirley.SkinsUnlocked, ElementsAre(true, false, false, false, false));
}

TEST(ProfileFormat, EveryFieldSurvivesBothForms) {
    SaveData profile;
    int counter = 0;
    Fill(profile, counter);
    // This is 9007199254740993, the first whole number that a double cannot hold: it would round
    // to one less. A form that passes gold through a double fails here.
    constexpr int64_t BeyondDoubles = (int64_t{1} << 53) + 1;
    profile.Gold() = BeyondDoubles;
    profile.MusicVolume = 0.1f;
    // Emptied after filling, so that a list with no entries can be told from an optional that was
    // never set.
    profile.CurrentMarketOptions->clear();
    const std::string json = ProfileFormat::ToJson(profile);

    // One copy comes from the binary form and one from JSON, and both must give the same JSON text
    // as the original.
    for (SaveData copy : {ProfileFormat::Decode(ProfileFormat::Encode(profile)), ProfileFormat::FromJson(json)}) {
        EXPECT_EQ(ProfileFormat::ToJson(copy), json);
        EXPECT_EQ(copy.Gold(), BeyondDoubles);
        EXPECT_TRUE(copy.CurrentMarketOptions.has_value()) << "empty is not absent";
    }
}

TEST(ProfileFormat, HeroRecordsBeyondTheLastHeroSurviveTheRepairAndBothForms) {
    std::string heroes;
    // Each record ends with a comma, so the thirteenth can follow directly. Its experience equals
    // its index, which shows later that no record was moved or lost.
    for (int hero = 0; hero < 12; ++hero) heroes += fmt::format(R"({{"TotalExperience": {}}}, )", hero);
    SaveData profile = ProfileFormat::FromJson(
        R"({"SavedCharacters": [)" + heroes + R"({"TotalExperience": 12, "CharacterColorArrays": [{}, {}, {}, {}]}]})");
    profile.VerifyInitialization();
    ASSERT_EQ(profile.SavedCharacters.size(), 13u);
    // The last record was stored with four colour arrays, so the fifth comes from the repair.
    EXPECT_EQ(profile.SavedCharacters[12].CharacterColorArrays.size(), 5u) << "repaired like any other";

    for (SaveData copy : {ProfileFormat::Decode(ProfileFormat::Encode(profile)),
                          ProfileFormat::FromJson(ProfileFormat::ToJson(profile))}) {
        copy.VerifyInitialization();
        ASSERT_EQ(copy.SavedCharacters.size(), 13u);
        EXPECT_EQ(copy.SavedCharacters[11].TotalExperience, 11);
        EXPECT_EQ(copy.SavedCharacters[12].TotalExperience, 12);
    }
}

// "[1,2,...,count]"
std::string Counting(size_t count) {
    std::vector<size_t> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    return fmt::format("[{}]", fmt::join(numbers, ","));
}

// Turns a single field into JSON text, so that arrays of different types can share one table of
// cases.
template <class T>
std::string Json(const T& field) {
    return Platform::WriteJson(Platform::RecordCodec().Write(field));
}

// A file may hold more entries than an array has when fresh, or fewer: the repair grows a short one, and every stored
// entry stays, through the repair, the profile file and the cloud copy.
TEST(ProfileFormat, ArraysKeepEveryEntryThatAFileHolds) {
    using Read = std::string (*)(const SaveData&);
    // The sizes come from the fields' own types, so the cases stay one entry too long even if an
    // array's fresh size changes.
    constexpr size_t Areas = decltype(PortalMap::BossIndexByArea)::FreshSize;
    constexpr size_t MarketItems = decltype(SavedRun::MarketItems)::FreshSize;
    // Three empty heroes come first, so the one that a case adds has index 3.
    const std::string hero = R"({"SavedCharacters": [{}, {}, {}, )";
    // One entry plus one for each area makes Areas + 1, one more than the array has when fresh.
    std::string lists = "[{}";
    for (size_t area = 0; area < Areas; ++area) lists += ", {}";
    lists += "]";
    const struct {
        std::string Stored;
        Read Array;
        std::string Expected;
    } cases[] = {
        {R"({"Currencies": [1,2,3,4,5,6]})", [](const SaveData& p) { return Json(p.Currencies); }, "[1,2,3,4,5,6]"},
        {R"({"Currencies": [1,2,3]})", [](const SaveData& p) { return Json(p.Currencies); }, "[1,2,3,0,0]"},
        {R"({"ForgeUpgrades": [1,2,3,4,5,6,7]})", [](const SaveData& p) { return Json(p.ForgeUpgrades); },
         "[1,2,3,4,5,6,7]"},
        {R"({"ForgeUpgrades": [1,2,3,4,5,6]})", [](const SaveData& p) { return Json(p.ForgeUpgrades); },
         "[1,2,3,4,5,6]"},
        {R"({"MarketUpgrades": [1,2]})", [](const SaveData& p) { return Json(p.MarketUpgrades); }, "[1,2]"},
        {R"({"MarketUpgrades": []})", [](const SaveData& p) { return Json(p.MarketUpgrades); }, "[0]"},
        {hero + R"({"SkinsUnlocked": [true,false,false,false,false,true]}]})",
         [](const SaveData& p) { return Json(p.SavedCharacters[3].SkinsUnlocked); },
         "[true,false,false,false,false,true]"},
        {hero + R"({"CharacterColorArrays": [{"ColorsArray": [null,null,null,null]}, {}, {}, {}, {}]}]})",
         [](const SaveData& p) { return Json(p.SavedCharacters[3].CharacterColorArrays[0].ColorsArray); },
         "[null,null,null,null]"},
        {R"({"OngoingRun": {"Currencies": [1,2,3,4,5,6], "MapSeed": 1}})",
         [](const SaveData& p) { return Json(p.OngoingRun->Currencies); }, "[1,2,3,4,5,6]"},
        {R"({"OngoingRun": {"MarketItems": )" + Counting(MarketItems + 1) + R"(, "MapSeed": 1}})",
         [](const SaveData& p) { return Json(p.OngoingRun->MarketItems); }, Counting(MarketItems + 1)},
        {R"({"PortalMapData": {"BossIndexByArea": )" + Counting(Areas + 1) + "}}",
         [](const SaveData& p) { return Json(p.PortalMapData->BossIndexByArea); }, Counting(Areas + 1)},
        {R"({"PortalMapData": {"WeatherTypesByAreaB": )" + lists + "}}",
         [](const SaveData& p) { return fmt::to_string(p.PortalMapData->WeatherTypesByAreaB.size()); },
         fmt::to_string(Areas + 1)},
        {R"({"PortalMapData": {"IdolTypesByAreaB": )" + lists + "}}",
         [](const SaveData& p) { return fmt::to_string(p.PortalMapData->IdolTypesByAreaB.size()); },
         fmt::to_string(Areas + 1)},
    };
    // Each profile is repaired before the first check and again after the copy, so a second repair
    // must leave the array as it was. A short array is padded, [1,2,3] to [1,2,3,0,0], and a long
    // one keeps its extra entries.
    for (const auto& [stored, array, expected] : cases) {
        SCOPED_TRACE(stored);
        SaveData profile = ProfileFormat::FromJson(stored);
        profile.VerifyInitialization();
        EXPECT_EQ(array(profile), expected);
        for (SaveData copy : {ProfileFormat::Decode(ProfileFormat::Encode(profile)),
                              ProfileFormat::FromJson(ProfileFormat::ToJson(profile))}) {
            copy.VerifyInitialization();
            EXPECT_EQ(array(copy), expected);
        }
    }
}

TEST(ProfileFormat, TheCloudCopyLeavesOutTheSetsOfOldVersions) {
    SaveData profile;
    profile.UnlockedCardIds = {5};
    profile.NewCardIds = {6};
    profile.UnlockedCardIdsList = {7};
    const std::string json = ProfileFormat::ToJson(profile);
    EXPECT_THAT(json, testing::HasSubstr("\"UnlockedCardIdsList\""));
    // The closing quote matters: without it the search would also find "UnlockedCardIdsList",
    // which has to be present.
    EXPECT_THAT(json, testing::Not(testing::HasSubstr("\"UnlockedCardIds\"")));
    EXPECT_THAT(json, testing::Not(testing::HasSubstr("\"NewCardIds\"")));

    // Reading ignores the old sets too: they are in this text, yet only the list arrives in the
    // profile.
    const SaveData copy =
        ProfileFormat::FromJson(R"({"UnlockedCardIds": [5], "NewCardIdsToDismiss": [8], "UnlockedCardIdsList": [7]})");
    EXPECT_THAT(copy.UnlockedCardIds, IsEmpty());
    EXPECT_THAT(copy.NewCardIdsToDismiss, IsEmpty());
    EXPECT_THAT(copy.UnlockedCardIdsList, ElementsAre(7));
}
