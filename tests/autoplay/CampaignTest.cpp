/*
 * Plays one campaign and checks that its report, and the line of JSON made from it, set the fights
 * won by the switch apart from played ones.
 */
#include "autoplay/Campaign.h"

#include <gmock/gmock.h>

#include "autoplay/Options.h"
#include "autoplay/RunReport.h"

using namespace Vesk::Autoplay;
using namespace testing;

namespace {

// Its fights are not played, and its lines must not pass for play.
TEST(Campaign, TellsThatItsFightsWereWonByTheSwitch) {
    Options options;
    options.Campaign = true;
    options.Runs = 1;
    std::vector<RunReport> reports;
    PlayCampaign(options, [&](const RunReport& report) { reports.push_back(report); });

    ASSERT_THAT(reports, SizeIs(1));
    const RunReport& run = reports.front();
    EXPECT_FALSE(run.IsFaulty()) << run.ToJson();
    // Without a fight the next check would pass by comparing 0 with 0.
    EXPECT_GT(run.Fights, 0);
    EXPECT_EQ(run.FightsWonBySwitch, run.Fights);
    EXPECT_EQ(run.Turns, 0);

    const std::string line = run.ToJson();
    EXPECT_THAT(line, HasSubstr(fmt::format(R"("fights":{},"wonBySwitch":{},)", run.Fights, run.Fights)));
    // Reads the line back, so the field has to survive both ways.
    EXPECT_EQ(RunReport::FromJson(line).FightsWonBySwitch, run.Fights);
}

} // namespace
