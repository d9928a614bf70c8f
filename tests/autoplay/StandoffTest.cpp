#include "autoplay/player/Standoff.h"

#include <fmt/ranges.h>

#include "rules/battlefield/BattlefieldPositions.h"
#include "support/RulesTest.h"

using namespace Vesk;
using namespace Vesk::Autoplay;

namespace {

const std::string Hit = "mode = 'Damage', value = 5";

class StandoffWatch : public RulesTest {
protected:
    // A sentry that falls to bones, which get up as a sentry again unless they are scattered first.
    static std::string Sentry(std::string_view bonesMoves) {
        return fmt::format(
            "title = 'Sentry', health = 10, statuses = {{ Rebirth = 1 }}, reborn = {{ kind = 'monster', "
            "id = 960, title = 'Bones', health = 20, sprite = 'monsters/capling', stunOnRebirth = true, "
            "moves = [{}] }}",
            bonesMoves);
    }

    // The hero hits whoever stands there for 5 each turn, and the watch looks as the turn ends. Gives what the watch
    // counted after each turn, and who stood there.
    std::pair<std::vector<int>, std::vector<std::string>> PlayTurns(int turns) {
        Standoff standoff;
        std::vector<int> counts;
        std::vector<std::string> lineups;
        for (int turn = 0; turn < turns; ++turn) {
            Play(CardAt(0), Combat().BattlefieldPositions->FindFirstTarget(Faction::Monster)->Entity);
            lineups.push_back(Lineup());
            standoff.Look(*Combat().BattlefieldPositions);
            counts.push_back(standoff.TurnsWithoutHarm());
            EndTurn();
        }
        return {counts, lineups};
    }
};

TEST_F(StandoffWatch, ARoundOfShapesBringsNoOneNearerToDeath) {
    const struct {
        std::string BonesMoves;
        std::vector<int> Counts;
        std::vector<std::string> Lineups;
    } cases[] = {
        // The bones are never scattered in time: once each shape has been hurt and gone, nothing new happens.
        {"{ mode = 'TransformEntity', monster = 900 }",
         {0, 0, 0, 0, 1, 2, 3, 4},
         {"Hero 50, Sentry 5", "Hero 50, Bones 20", "Hero 50, Bones 15", "Hero 50, Sentry 5", "Hero 50, Bones 20",
          "Hero 50, Bones 15", "Hero 50, Sentry 5", "Hero 50, Bones 20"}},
        // Bones that stay bones come nearer to death with every blow.
        {"{ effects = [] }",
         {0, 0, 0, 0, 0},
         {"Hero 50, Sentry 5", "Hero 50, Bones 20", "Hero 50, Bones 15", "Hero 50, Bones 10", "Hero 50, Bones 5"}},
    };
    for (const auto& [bonesMoves, counts, lineups] : cases) {
        SCOPED_TRACE(bonesMoves);
        StartFight({.Hand = {Hit}, .Monsters = {Sentry(bonesMoves)}});
        const auto [counted, stood] = PlayTurns(int(counts.size()));
        EXPECT_EQ(stood, lineups);
        EXPECT_EQ(counted, counts);
    }
}

} // namespace
