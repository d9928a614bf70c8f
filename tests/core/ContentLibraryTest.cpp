/*
 * Tests how TOML text becomes typed definitions, and which messages come back when it cannot. A
 * load returns its list of mistakes, so an empty list means success, and the definitions are then
 * fetched by type and name. The tests cover references between files, loading twice into one
 * library, and the wording and position of each error.
 */
#include "core/content/ContentLibrary.h"

#include "core/events/CombatEvent.h"
#include "core/settings/AreaEventSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "platform/files/SafeFile.h"
#include "support/SceneTest.h"

using namespace Vesk;
using namespace testing;

namespace {

class ContentLibraryTest : public SceneTest {
protected:
    void Load(std::string_view toml) { EXPECT_THAT(Library.LoadText(toml), IsEmpty()); }

    ContentLibrary Library;
};

} // namespace

TEST_F(ContentLibraryTest, ReferencesReachAcrossFilesInCirclesAndIntoInlineDefinitions) {
    const auto folder = Host().Options.DataFolder / "content";
    Platform::WriteFileSafely(folder / "a.toml", R"(
        [[area]]
        name = "forest"
        CommonEncounters = ["ambush", "", "second-wave"])");
    // The two encounters point at each other, and "second-wave" exists only inside the NextEvent
    // of "ambush", so names can be resolved only after the definitions of both files are known.
    Platform::WriteFileSafely(folder / "deep/b.toml", R"(
        [[encounter]]
        name = "ambush"
        ForcedIdols = ["Hunger", "Hunt"]
        NextEvent = { kind = "encounter", name = "second-wave", StartingHealth = 0.5, NextEvent = "ambush" })");
    Platform::WriteFileSafely(folder / "text/ignored.toml", "Key = 1");
    ASSERT_THAT(Library.LoadFolder(folder), IsEmpty());

    auto& ambush = Library.Get<CombatEvent>("ambush");
    auto& wave = Library.Get<CombatEvent>("second-wave");
    // The empty name in the middle of the list gives a null entry and keeps its place instead of
    // being dropped.
    EXPECT_THAT(Library.Get<AreaEventSettings>("forest").CommonEncounters, ElementsAre(&ambush, nullptr, &wave));
    EXPECT_EQ(ambush.NextEvent, &wave);
    EXPECT_EQ(wave.NextEvent, &ambush);
    EXPECT_EQ(wave.StartingHealth, 0.5f);
    EXPECT_EQ(ambush.ForcedIdols, IdolType::Hunger | IdolType::Hunt);
    EXPECT_EQ(wave.Origin, "content/deep/b.toml:5");
}

TEST_F(ContentLibraryTest, ALaterLoadReplacesDefinitionsAndAmendsSettings) {
    Load("encounter = [{ name = 'rats', MinDepth = 2 }]\nProgressionSettings = { MaxDepth = 9 }");
    Load("encounter = [{ name = 'rats', MinDepth = 3 }]\nProgressionSettings.ForgeUpgradesEffects.Spyglass = 8");

    EXPECT_THAT(Library.All<CombatEvent>(), ElementsAre(Field(&CombatEvent::MinDepth, 3)));
    const auto& progression = Library.Get<ProgressionSettings>("ProgressionSettings");
    EXPECT_EQ(progression.MaxDepth, 9);
    // The second load names one entry of the array and changes only that one, here the last.
    // MaxDepth from the first load stays as well, whereas the encounter 'rats' is replaced as a
    // whole.
    EXPECT_THAT(progression.ForgeUpgradesEffects, ElementsAre(1, 30, 1, 1, 10, 8));
}

TEST_F(ContentLibraryTest, ReportsEachMistakeWithItsFileLineAndReason) {
    const std::pair<const char*, const char*> cases[]{
        {"[[encounter]]\nMinDepth = 'two'", "expected a whole number"},
        {"[[encounter]]\nMinDeph = 2", "unknown key 'MinDeph'"},
        {"[[encounter]]\nEncounterType = 'Brawl'", "MapType has no member 'Brawl'"},
        {"[[encounter]]\nCardRewards = [12]", "nothing that fits here is called '12'"},
        {"[[encounter]]\nNormalEnemies = ['self']\nname = 'self'", "nothing that fits here is called 'self'"},
        {"[[encounter]]\nNextEvent = { MinDepth = 2 }", "say which 'kind' this definition is"},
        {"[[encounter]]\n[[dragon]]", "there is no kind of content called 'dragon'"},
        {"area = [{ name = 'twin' },\n{ name = 'twin' }]", "the name 'twin' is taken at test.toml:1"},
        {"[ProgressionSettings]\nPoolSize = [1, 2]", "expected at least 4 entries"},
        {"[UISettings]\nLockIcon = { icon = 'padlock' }", "expected an 'icon' and a 'palette'"},
        {"[UISettings]\nFrozenColorTint = 'blue'", "expected a colour"},
        {"[UISettings]\n= 3", ""},
    };
    for (const auto& [toml, reason] : cases) {
        // A fresh library for each case keeps names and settings of earlier cases from causing
        // further errors.
        EXPECT_THAT(ContentLibrary().LoadText(toml, "test.toml"),
                    ElementsAre(StartsWith(std::string("test.toml:2: ") + reason)));
    }
}
