#include "autoplay/Session.h"

#include <gmock/gmock.h>

#include "combat/CombatManager.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/toolkit/Theme.h"

using namespace Vesk;
using namespace Vesk::Autoplay;
using namespace testing;

namespace {

// A new player's first run, sabotaged as the first turn is ended.
RunReport PlaySabotaged(const Engine::Action& sabotage) {
    const Options options;
    Session session(options, 1);
    bool isDue = true;
    session.Hands().OnReaching.Add([&](const Node& node) {
        if (node.Name == "UI/Combat_UI_EndTurn" && std::exchange(isDue, false)) sabotage();
    });
    return session.PlayRun({});
}

TEST(Autoplay, ASeedReplaysItsRunMonkeyAndAll) {
    const Options options{.Monkey = true};
    const auto play = [&] { return Session(options, 7).PlayRun({}); };
    const RunReport first = play();
    EXPECT_FALSE(first.IsFaulty()) << first.ToJson();
    EXPECT_EQ(play().ToJson(), first.ToJson());
}

TEST(Autoplay, ReportsABrokenInvariantAndAStandstill) {
    const RunReport report = PlaySabotaged([] {
        PlayerEntity& hero = *CombatManager::Instance()->Player;
        hero.DiscardPile.push_back(hero.Deck.back());
        Modal(Layer(World::SceneRoot()), "Wall");
    });
    EXPECT_EQ(report.Result, RunResult::Stuck);
    EXPECT_THAT(report.Errors, ElementsAre(HasSubstr("lies in two places"), HasSubstr("Stuck")));
}

TEST(Autoplay, RefusesWhatItCannotDo) {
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
