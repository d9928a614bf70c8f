/*
 * Checks the events without combat as graphs, in which pages hold choices, choices hold outcomes,
 * and an outcome leads to another page or out of the event. Most tests hand a check to one shared
 * walk over the pages of every event. A recursive search from a page tells what can follow it and
 * whether there is a way out. The remaining tests look at the rewards that events lead to and at
 * how many events an area can draw on.
 */
#include <set>

#include "content/ContentCheck.h"
#include "core/settings/AreaEventSettings.h"
#include "rewards/events/NCEManager.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "rewards/events/OutcomeEvent.h"
#include "rules/cards/CardData.h"
#include "rules/items/InventoryItemData.h"

using namespace Vesk;
using namespace testing;
using enum NCESpecialChoiceType;

namespace {

// The trace lives for one turn of the loop, so whatever fails inside the check is reported with
// its event and page. The check gets the whole canvas too, for rules that depend on the start node
// or on the event as a whole.
void ForEachPage(auto check) {
    for (const NonCombatEventCanvas* event : Content().All<NonCombatEventCanvas>()) {
        for (const auto& page : event->NCE_Canvas.Dialogues) {
            SCOPED_TRACE(event->Origin + ": " + page->NCELocalizationId);
            check(event->NCE_Canvas, *page);
        }
    }
}

auto CountChoices(NCESpecialChoiceType special, const NCE_NodeDialogue& page) {
    return std::ranges::count(page.NCE_NodeChoices, special, &NCE_NodeChoice::ConditionSpecial);
}

// An id of 0 means that nothing is asked for or given, so it passes without a lookup.
void ExpectItem(int id) { EXPECT_TRUE(id == 0 || Content().Find<InventoryItemData>(id)) << "there is no item " << id; }
void ExpectCard(int id) { EXPECT_TRUE(id == 0 || Content().Find<CardData>(id)) << "there is no card " << id; }

// Adds every page that can follow this one, and says whether any of them leads out of the event.
bool Explore(const NCE_NodeDialogue* page, std::set<const NCE_NodeDialogue*>& seen) {
    // A page that was seen before gives false, which is what ends the recursion when pages lead
    // back to each other. If A leads to B, and B leads back to A and also out, the second visit to
    // A gives false, but B's exit still makes the answer for A true.
    if (!page || !seen.insert(page).second) return false;
    bool hasExit = false;
    for (const NCE_NodeChoice& choice : page->NCE_NodeChoices) {
        // An outcome with a NextEvent leaves the event, so a page set beside it is not followed
        // and does not count as reached. The |= still evaluates its right side after an exit was
        // found, so the other outcomes are all explored.
        for (const NCE_NodeOutcome& outcome : choice.NCE_NodeOutcomes)
            hasExit |= outcome.NextEvent || Explore(outcome.NCE_NodeDialogue, seen);
    }
    return hasExit;
}

} // namespace

TEST_F(ContentCheck, EveryNodeOfEveryEventIsWellFormed) {
    ForEachPage([](const NCE_Canvas& graph, const NCE_NodeDialogue& page) {
        EXPECT_EQ(graph.NCE_NodeStart.GetErrorMessage(), "");
        // The page is told whether it is the first one, as its own check depends on that.
        EXPECT_EQ(page.GetErrorMessage(&page == graph.NCE_NodeStart.NCE_NodeDialogue), "");
        for (const NCE_NodeChoice& choice : page.NCE_NodeChoices) {
            SCOPED_TRACE(choice.NCEChoiceLocalizationId);
            EXPECT_EQ(choice.GetErrorMessage(), "");
            ExpectItem(choice.ConditionItemId);
            ExpectItem(choice.InterruptAwardItem);
            ExpectCard(choice.InterruptAwardCard);
            for (const NCE_NodeOutcome& outcome : choice.NCE_NodeOutcomes) {
                EXPECT_EQ(outcome.GetErrorMessage(), "");
                EXPECT_EQ(outcome.Chance, std::trunc(outcome.Chance)) << "the roll is a whole number";
            }
        }
    });
}

TEST_F(ContentCheck, EveryPageCanBeReachedAndLeft) {
    ForEachPage([](const NCE_Canvas& graph, const NCE_NodeDialogue& page) {
        // Both sets are fresh for each page. With a shared one, pages seen in an earlier search
        // would give false at once and look as if they had no way out.
        std::set<const NCE_NodeDialogue*> fromStart, fromHere;
        Explore(graph.NCE_NodeStart.NCE_NodeDialogue, fromStart);
        EXPECT_TRUE(fromStart.contains(&page)) << "nothing leads here";
        EXPECT_TRUE(Explore(&page, fromHere)) << "no way leads out of the event";
    });
}

TEST_F(ContentCheck, EveryPageFitsItsRowsAndKeepsAChoiceThatAnyoneCanTake) {
    ForEachPage([](const NCE_Canvas&, const NCE_NodeDialogue& page) {
        const auto& choices = page.NCE_NodeChoices;
        // When only three of many choices are drawn, a page of 5 shows 3 and a page of 2 shows 2.
        // Choices that are purple or open a browser are counted over the full list and must be
        // fewer than those shown. Of 5 choices at most 2 may be such, so that any draw of 3 keeps
        // a plain one. A page without choices fails, since 0 is not less than 0.
        const bool isDrawn = CountChoices(ShowOnly3ChoicesFromMany, page) > 0;
        const auto shown = isDrawn ? std::min<ptrdiff_t>(3, std::ssize(choices)) : std::ssize(choices);
        EXPECT_LE(shown, NCEManager::ChoiceRows);
        EXPECT_LT(
            std::ranges::count_if(choices, [](auto& choice) { return choice.IsPurple() || choice.OpensBrowser(); }),
            shown);
    });
}

// The screen remembers one taken choice and one drawn trinket.
TEST_F(ContentCheck, NoEventNeedsMoreMemoryThanItsScreenHas) {
    // Collected for each event over all of its pages. As these are sets, the same choice id on
    // several pages counts once, and only a second, different id breaks the limit.
    std::map<const NCE_Canvas*, std::set<std::string>> takenOnce;
    ForEachPage([&](const NCE_Canvas& graph, const NCE_NodeDialogue& page) {
        EXPECT_LE(CountChoices(HasATrinketToLose, page), 1);
        for (const NCE_NodeChoice& choice : page.NCE_NodeChoices) {
            if (choice.ConditionSpecial == ShowChoiceIDOnce) takenOnce[&graph].insert(choice.NCEChoiceLocalizationId);
        }
        EXPECT_THAT(takenOnce[&graph], SizeIs(Le(1)));
    });
}

TEST_F(ContentCheck, EveryRewardGivesWhatExistsAndLeadsSomewhere) {
    for (const OutcomeEvent* reward : Content().All<OutcomeEvent>()) {
        SCOPED_TRACE(reward->Origin);
        EXPECT_TRUE(reward->NextEvent);
        ExpectItem(reward->DirectItemReward);
        ExpectCard(reward->DirectCardReward);
    }
}

TEST_F(ContentCheck, TheEventsUseEveryConditionAndEffect) {
    std::set<NCESpecialChoiceType> specials;
    std::set<NCEChoiceIcon> icons;
    // Adding a false condition still creates the key with 0. A feature that no event uses
    // therefore stays in the map and fails the final check, instead of being absent from it
    // unnoticed.
    std::map<std::string, int> uses;
    ForEachPage([&](const NCE_Canvas&, const NCE_NodeDialogue& page) {
        for (const NCE_NodeChoice& choice : page.NCE_NodeChoices) {
            specials.insert(choice.ConditionSpecial);
            icons.insert(choice.ChoiceIcon);
            uses["ifTag"] += choice.ConditionCardTagIsUsed;
            uses["ifType"] += choice.ConditionCardType != CardType::NONE;
            uses["ifHero"] += choice.ConditionCharacter != PlayableCharacter::NONE;
            // An item that is only asked for is counted apart from one that is taken as payment,
            // so that each of the two needs an event of its own.
            uses["ifItem"] += choice.ConditionItemId > 0 && !choice.LoseConditionItem;
            uses["payItem"] += choice.LoseConditionItem;
            uses["item"] += choice.InterruptAwardItem > 0;
            uses["card"] += choice.InterruptAwardCard > 0;
            uses["energy"] += choice.InterruptAwardEnergy > 0;
            uses["currency"] += choice.CurrencyAmount != OutcomeCurrencyAmount::None;
            uses["status"] += choice.EffectToApply.CombatsDuration > 0;
            uses["boon"] += choice.IdolReward != IdolRewardType::NONE;
        }
    });
    using Icon = NCEChoiceIcon;
    EXPECT_THAT(specials, IsSupersetOf(MembersOf<NCESpecialChoiceType>()));
    EXPECT_THAT(icons, IsSupersetOf({Icon::CombatAdvantage, Icon::CombatDisadvantage, Icon::CardUpgrade,
                                     Icon::CardRemove, Icon::LuckyCharm}));
    EXPECT_THAT(uses, Each(Pair(_, Gt(0))));
}

TEST_F(ContentCheck, EveryOrdinaryAreaDrawsOnTwentyEvents) {
    for (const AreaEventSettings* area : Content().All<AreaEventSettings>()) {
        // The Vortex is exempt from the minimum. It is recognised by its asset name, which another
        // test holds equal to the name of its area.
        if (area->AssetName == NameOf(AreaType::TheVortex)) continue;
        // Only events open from the first depth count, so the twenty are there on every map of the
        // area.
        const auto isForEveryDepth = [](const auto* event) { return event->NCE_Canvas.NCE_NodeStart.MinDepth <= 1; };
        EXPECT_GE(std::ranges::count_if(area->NonCombatEvents, isForEveryDepth), 20) << area->AssetName;
    }
}
