/*
 * Walks the adventure steps in the settings and checks that their numbering, events, areas and
 * rewards agree. The step checks share one loop that names the step in any failure, and they look
 * for a way to finish by following an event's choices and fights. One test plays the guild through
 * to its end by changing the shared profile: it defeats the open areas, takes up a final step,
 * collects its rewards and repeats, so what is open depends on what was completed before.
 */
#include <set>

#include "content/ContentCheck.h"
#include "core/ExtensionMethods.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveLoad.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "rules/cards/CardData.h"
#include "rules/items/InventoryItemData.h"
#include "town/guild/Adventures.h"

namespace Vesk {
namespace {

using namespace testing;
using enum AreaType;

constexpr int AdventureTier = 10;
constexpr AreaType Areas[]{MushroomForest, BatteredRamparts, MonsterPrairie, CrystalValley, FetidMarsh, TheVortex};

// Hands out the settings' own list, since the reachability test keeps a step's address after its
// loop is over.
const std::vector<AdventureData>& Steps() { return AdventureSettings::Instance()->AdventureData; }

void ForEachStep(auto check) {
    for (const AdventureData& step : Steps()) {
        SCOPED_TRACE(Format("{0}, step {1}", NameOf(step.Type), step.StepNumber));
        check(step);
    }
}

// Whether the event, or one that it leads to through a fight, has a choice that counts towards the step.
bool CanComplete(const AbstractScriptableEvent* event) {
    // A null event passes both casts as null and ends in false, so a fight or an outcome with
    // nothing behind it needs no check.
    if (const auto* fight = dynamic_cast<const CombatEvent*>(event)) return CanComplete(fight->NextEvent);
    const auto* story = dynamic_cast<const NonCombatEventCanvas*>(event);
    if (!story) return false;
    for (const auto& page : story->NCE_Canvas.Dialogues) {
        for (const NCE_NodeChoice& choice : page->NCE_NodeChoices) {
            // Skips the choice with all its outcomes, so an event that counts only through a
            // purple choice does not complete the step.
            if (choice.IsPurple()) continue;
            if (choice.ConditionSpecial == NCESpecialChoiceType::CompleteCurrentAdventure) return true;
            if (std::ranges::any_of(choice.NCE_NodeOutcomes, CanComplete, &NCE_NodeOutcome::NextEvent)) return true;
        }
    }
    return false;
}

bool IsOpen(AreaType area) {
    if (area == BatteredRamparts) return SaveLoad::Data().HasCompleted(AdventureType::RampartsUnlock);
    return area != CrystalValley || SaveLoad::Data().HasCompleted(AdventureType::ValleyUnlock);
}

bool CanBePlayed(const AdventureData& step) {
    std::set<int> levels;
    for (const AreaType area : Areas) {
        if (IsOpen(area) && !HasFlag(step.PreventAreas, area)) levels.insert(GetLevel(area));
    }
    // Levels 1 and 2 must each have an area that is open and not prevented; deeper levels are not
    // asked for.
    return step.RequiredDepth <= SaveLoad::Data().MaxUnlockedDepth && levels.contains(1) && levels.contains(2);
}

TEST_F(ContentCheck, EveryAdventureCountsItsStepsUpToAFinalOne) {
    std::map<AdventureType, int> stepCounts;
    for (const AdventureData& step : Steps()) ++stepCounts[step.Type];
    EXPECT_THAT(stepCounts, SizeIs(CountOf<AdventureType> - 1));
    std::map<AdventureType, int> next;
    ForEachStep([&](const AdventureData& step) {
        // The increment must come before the next check: of three steps, the last is number 2 and
        // raises the counter to 3, which then equals the total.
        EXPECT_EQ(step.StepNumber, next[step.Type]++);
        EXPECT_EQ(step.FinalStep, next[step.Type] == stepCounts[step.Type]);
    });
    EXPECT_TRUE(AdventureSettings::Instance()->NoDetectorEvent);
}

TEST_F(ContentCheck, EveryAdventureStepCanBeFinishedInOneRunByAnyRoute) {
    ForEachStep([](const AdventureData& step) {
        EXPECT_TRUE(step.FinalBossOverride || !step.Events.empty());
        if (step.FinalBossOverride) EXPECT_EQ(step.FinalBossOverride->EncounterType, MapType::End);
        if (step.DetectorItemId > 0) EXPECT_EQ(step.StartingItemId, step.DetectorItemId);
        if (step.StartingItemId > 0) EXPECT_TRUE(Content().Find<InventoryItemData>(step.StartingItemId));
        for (std::size_t line = 0; line < std::max<std::size_t>(1, step.Events.size()); ++line)
            ExpectTerm(Format("{0}_{1}_{2}", Adventures::TermOf(step, "Objective"), step.StepNumber, line));

        std::set<int> takenLevels;
        for (const AdventureEvent& event : step.Events) {
            ASSERT_TRUE(dynamic_cast<const NonCombatEventCanvas*>(event.Event));
            SCOPED_TRACE(event.Event->AssetName);
            EXPECT_NE(CanComplete(event.Event), step.FinalBossOverride != nullptr) << "its events or its boss end it";

            const auto* home = std::ranges::find_if(Areas, [&](auto area) { return HasFlag(event.AreaType, area); });
            ASSERT_NE(home, std::end(Areas));
            const int level = GetLevel(*home);
            EXPECT_LE(level, std::min(step.RequiredDepth, GetLevel(FetidMarsh)));
            EXPECT_TRUE(takenLevels.insert(level).second) << "a map holds one adventure event";
            for (const AreaType area : Areas) {
                // An event must cover each area of its level that the step allows and no other, or
                // a route through that level could miss it.
                const bool isOnARoute = GetLevel(area) == level && !HasFlag(step.PreventAreas, area);
                EXPECT_EQ(HasFlag(event.AreaType, area), isOnARoute) << NameOf(area);
            }
        }
    });
}

// A player who wins whatever is open, and takes up adventures in any order, is never offered one that is out of reach.
TEST_F(ContentCheck, EveryAdventureComesWithinReach) {
    SaveData& profile = SaveLoad::Data();
    for (SavedCharacter& hero : profile.SavedCharacters) hero.TotalExperience = 10'000'000;
    while (!Adventures::CanReplay()) {
        for (const AreaType area : Areas) {
            if (IsOpen(area) && GetLevel(area) <= profile.MaxUnlockedDepth) profile.DefeatedAreas |= area;
        }
        const AdventureData* taken = nullptr;
        ForEachStep([&](const AdventureData& step) {
            // Leaves only this step's check; the walk goes on to the next step.
            if (Adventures::StandingOf(step) != Adventures::Standing::Available) return;
            EXPECT_TRUE(CanBePlayed(step));
            if (step.FinalStep) taken = &step;
        });
        // Ends the test when no final step is on offer: the next line needs one, and without new
        // rewards the loop would not get any further.
        ASSERT_TRUE(taken) << "the guild has nothing to offer after " << profile.CompletedAdventures.size();
        Adventures::GiveAdventureRewards(*taken);
    }
}

// Only a final step pays, and the guild promises what the first step lists.
TEST_F(ContentCheck, AdventuresAwardEachOfTheirCardsAndItemsOnce) {
    // Lists rather than sets, so that a card awarded twice appears twice and fails the match with
    // the reserved ones.
    std::vector<int> awarded, reserved;
    ForEachStep([&](const AdventureData& step) {
        EXPECT_EQ(step.CardRewardIds, Adventures::FinalStepOf(step).CardRewardIds);
        if (step.FinalStep) awarded.insert(awarded.end(), step.CardRewardIds.begin(), step.CardRewardIds.end());
        if (IsAnyOf(step.Type, AdventureType::Blacksmith, AdventureType::LegendarySword, AdventureType::SpecialMeal))
            EXPECT_TRUE(Content().Find<InventoryItemData>(step.ItemRewardId));
    });
    for (const CardData* card : Content().All<CardData>()) {
        if (card->CardOrigin == CardOrigin::Generic && card->UnlockTier == AdventureTier)
            reserved.push_back(card->CardID);
    }
    EXPECT_THAT(awarded, UnorderedElementsAreArray(reserved));
}

} // namespace
} // namespace Vesk
