/*
 * Lets the automatic player go through whole runs and checks its reports: a seed repeats its run,
 * a broken state is named, and a fight without an end is given up. Trouble is brought in through a
 * callback on the player's hands, which acts as they first reach for the button that ends the
 * turn. The tests then look at the fields of the report or at its line of JSON.
 */
#include "autoplay/Session.h"

#include <gmock/gmock.h>

#include "autoplay/Tally.h"
#include "combat/CombatManager.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/toolkit/Theme.h"

using namespace Vesk;
using namespace Vesk::Autoplay;
using namespace testing;

namespace {

// A new player's first run, sabotaged as the first turn is ended. It can tell what was pressed.
RunReport PlaySabotaged(const Engine::Action& sabotage, std::vector<std::string>* pressed = nullptr) {
    const Options options;
    Session session(options, 1);
    bool isDue = true;
    session.Hands().OnReaching.Add([&](const Node& node) {
        if (pressed) pressed->push_back(node.Name);
        // The name is compared first, so other presses do not use up the flag. The exchange clears
        // it at the first match, and later turns end undisturbed.
        if (node.Name == "UI/Combat_UI_EndTurn" && std::exchange(isDue, false)) sabotage();
    });
    return session.PlayRun({});
}

TEST(Autoplay, ASeedReplaysItsRunMonkeyAndAll) {
    const Options options{.Monkey = true};
    // Each call builds a new session from seed 7, so the second run can take nothing over from the
    // session of the first.
    const auto play = [&] { return Session(options, 7).PlayRun({}); };
    const RunReport first = play();
    EXPECT_FALSE(first.IsFaulty()) << first.ToJson();
    EXPECT_EQ(play().ToJson(), first.ToJson());
}

TEST(Autoplay, ReportsABrokenInvariantAndAStandstill) {
    const RunReport report = PlaySabotaged([] {
        PlayerEntity& hero = *CombatManager::Instance()->Player;
        // The card now lies in the deck and in the discard pile, which gives the first error. The
        // wall then keeps the player from going on, which gives the second. ElementsAre also
        // demands this order and no further errors.
        hero.DiscardPile.push_back(hero.Deck.back());
        Modal(Layer(World::SceneRoot()), "Wall");
    });
    EXPECT_EQ(report.Result, RunResult::Stuck);
    EXPECT_THAT(report.Errors, ElementsAre(HasSubstr("lies in two places"), HasSubstr("Stuck")));
}

TEST(Autoplay, AbandonsAFightThatGoesNowhereAndSaysWhy) {
    std::vector<std::string> pressed;
    const RunReport report = PlaySabotaged(
        [] {
            // The hero is included, so neither side can bring the other down and the turns go on
            // until the player gives up.
            for (const EntityPtr& entity : Arena::Everyone()) entity->ApplyEffect(AppliedEffectType::Invincible, 1000);
        },
        &pressed);

    EXPECT_EQ(report.Result, RunResult::Abandoned) << report.ToJson();
    EXPECT_THAT(report.Reason, HasSubstr(fmt::format("{} turns", Fighter::TurnsOfStandoff)));
    // Staying below twice the limit shows that the player left at the first standoff and did not
    // sit through another.
    EXPECT_THAT(report.Turns, AllOf(Gt(Fighter::TurnsOfStandoff), Lt(2 * Fighter::TurnsOfStandoff)));
    EXPECT_THAT(pressed, IsSupersetOf({"OptionsButton", "UI/Options_Abandon", "UI/Global_Confirm"}));

    const std::string line = report.ToJson();
    EXPECT_THAT(line, HasSubstr(R"("result":"abandoned","reason":")"));
    EXPECT_THAT(line, Not(HasSubstr("wonBySwitch"))); // its fights were played
    EXPECT_EQ(RunReport::FromJson(line).Reason, report.Reason);
    Tally tally(0);
    tally.Add(line);
    EXPECT_TRUE(tally.IsClean()); // given up, which is no fault of the game
}

TEST(Autoplay, RefusesWhatItCannotDo) {
    // A value left out, values that are not accepted, two pairs of options that do not go
    // together, and an unknown option.
    const std::vector<std::string_view> lines[]{{"--runs"},
                                                {"--depth", "5"},
                                                {"--hero", "NONE"},
                                                {"--mode", "draft"},
                                                {"--jobs", "2", "--data-dir", "here"},
                                                {"--campaign", "--hero", "any"},
                                                {"--fly"}};
    for (const auto& line : lines) EXPECT_THROW(Options::Parse(line), std::invalid_argument) << line.front();
}

} // namespace
