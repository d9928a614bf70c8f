/*
 * Plays the guild's adventures through its panel and checks what they leave in the profile.
 * GuildTest swaps in a small catalogue of steps with its own texts before the town starts, then
 * begins, finishes, abandons and replays adventures by their buttons. Progress that a run would
 * earn is written straight into the profile, and the panel is reopened to take it up. The last
 * test uses the real catalogue instead and checks that its texts fit their pages.
 */
#include "TownFixture.h"
#include "engine/ui/Text.h"
#include "town/guild/Adventures.h"
#include "town/guild/UIGuildPanel.h"

using namespace Vesk;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Four adventures in five steps: Depth2Unlock has two, the others one. They are defined out of
// display order, so the order that Listed() returns has to come from the guild.
class GuildTest : public TownFixture {
protected:
    GuildTest() {
        // The steps below reward cards 9001 and 9002, so those cards must exist for the panel to
        // name them.
        AddCards(2, 10);
        const auto step = [](const char* keys) {
            // Doubled braces come out as single ones, and the last pair takes the keys of the
            // step. A step without a StepNumber is its adventure's first.
            return fmt::format("{{ Sprite = 'icons/cog-gold', CardRewardIds = [9001, 9002], {} }},", keys);
        };
        Define("[AdventureSettings]\nAdventureData = [" + step("Type = 'ShrineUnlock', FinalStep = true") +
               step("Type = 'Depth4Unlock', FinalStep = true, Condition = 'Depth3'") + step("Type = 'Depth2Unlock'") +
               step("Type = 'Depth2Unlock', StepNumber = 1, FinalStep = true, ItemRewardId = 77") +
               step("Type = 'ValleyUnlock', FinalStep = true") + "]");
        for (const AdventureType type : MembersOf<AdventureType>()) {
            const auto write = [type](const char* term, const char* text) {
                // The number goes into the term alone. The text is stored as it stands, so the {0}
                // and {1} of the reward are left for the panel to fill with card names.
                Localization::SetTerm("Adventures/Adventure_" + Format(term, Index(type)), text);
            };
            write("Name_{0}", "The Long Way Down");
            write("Text_{0}_0", "Find the old stair.");
            write("Text_{0}_1", "Descend it.");
            write("Condition_{0}", "Go deeper first.");
            write("Reward_{0}", "Reward: {0} and {1}");
            write("End_{0}", "The way is open.");
        }
        UnlockGuildAndShrine();
    }

    // Expects the panel to be open with an adventure under way, and leaves it open. Closing and
    // reopening makes the panel show the progress set in between.
    void FinishStep() {
        Use("Close");
        Profile().CurrentAdventureProgress = 1;
        Use("Guild");
        Use("Complete");
    }

    // The adventures in the order shown. One with several steps appears once.
    static std::vector<AdventureType> Listed() {
        std::vector<AdventureType> types;
        for (const AdventureData* step : Adventures::ListedSteps()) types.push_back(step->Type);
        return types;
    }
};

using ShippedAdventures = TownFixture;

} // namespace

TEST_F(GuildTest, AnAdventureRunsStepByStepToItsReward) {
    StartInTown();
    Use("Guild");
    EXPECT_THAT(TextOf("Details"), HasSubstr("Spear 9001 and Spear 9002"));
    Look("guild");
    Use("Begin");
    EXPECT_FALSE(IsShowing("Complete"));
    FinishStep();
    EXPECT_THAT(TextOf("Details"), AllOf(HasSubstr("Part 2 of 2"), HasSubstr("Descend it.")));
    // The first of two steps does not open the new depth. The final one does, below.
    EXPECT_EQ(Profile().MaxUnlockedDepth, 1);
    Screenshot("guild-running");

    FinishStep();
    RunFor(1);
    Look("guild-reward");
    Use("UI/Global_Continue");
    Use("Close");
    EXPECT_TRUE(Reloaded().HasCompleted(AdventureType::Depth2Unlock));
    EXPECT_EQ(Profile().CurrentAdventure, AdventureType::NONE);
    EXPECT_EQ(Profile().MaxUnlockedDepth, 2);
    // Both steps name the same two cards, yet each card is handed over once.
    EXPECT_THAT(Profile().NewCardIdsList, ElementsAre(9001, 9002));
    EXPECT_THAT(Profile().AdventureItemRewards, ElementsAre(77));
}

TEST_F(GuildTest, OnlyOneOpenAdventureCanBeBegunAndAbandoningItQuietsTheIdols) {
    using enum AdventureType;
    // Gives the abandoning at the end an idol to clear.
    Profile().ActivatedIdols = {IdolType::Hunt};
    StartInTown();
    Use("Guild");
    // Open adventures come first, then the one whose condition is unmet, then the completed one.
    // Once begun, ValleyUnlock moves ahead of them all.
    EXPECT_THAT(Listed(), ElementsAre(Depth2Unlock, ValleyUnlock, Depth4Unlock, ShrineUnlock));
    Use("Depth4Unlock/Select");
    Click("ShrineUnlock/Select"); // completed, so the selection stays
    EXPECT_THAT(TextOf("Details"), HasSubstr("Go deeper first."));
    EXPECT_FALSE(IsShowing("Begin"));

    Use("ValleyUnlock/Select");
    Use("Begin");
    EXPECT_EQ(Listed().front(), ValleyUnlock);
    // This one was open a moment ago, but it cannot be begun while another is running.
    Use("Depth2Unlock/Select");
    EXPECT_FALSE(IsShowing("Begin"));

    Use("ValleyUnlock/Select");
    Use("Abandon");
    Use("UI/Global_Confirm");
    EXPECT_EQ(Profile().CurrentAdventure, NONE);
    EXPECT_TRUE(Profile().ActivatedIdols.empty());
}

TEST_F(GuildTest, AReplayPaysNothing) {
    // Together with ShrineUnlock, which the fixture has completed, this leaves the adventure
    // selected on opening a finished one, so its button offers a replay.
    for (int type = 1; type < Index(AdventureType::ShrineUnlock); ++type) {
        Profile().CompletedAdventures.push_back(AdventureType(type));
    }
    StartInTown();
    Use("Guild");
    EXPECT_THAT(TextOf("Begin"), HasSubstr("Replay"));
    Use("Begin");
    FinishStep();
    EXPECT_EQ(Profile().CurrentAdventure, AdventureType::NONE);
    EXPECT_EQ(Profile().CompletedAdventures.size(), 10);
    EXPECT_TRUE(Profile().NewCardIdsList.empty());
}

// The suite is the plain town fixture under another name, so GuildTest's catalogue does not
// replace the real one.
TEST_F(ShippedAdventures, FitTheGuildsPagesFromFirstStepToReward) {
    const auto expectToFit = [this](const std::string& page) {
        RunFor(2);
        Screenshot(page);
        for (const auto& text : UIGuildPanel::Instance()->Node().GetAllInChildren<Text>()) {
            // Hidden texts are skipped, as they may not have been laid out for this page.
            if (IsShowing(text->Node())) EXPECT_FALSE(text->Overflows()) << page << ": " << text->Value();
        }
    };
    Profile().DefeatedAreas = AreaType::MushroomForest;
    StartInTown();
    for (AdventureData& step : AdventureSettings::Instance()->AdventureData) {
        // Lifts the condition so that each step can be shown and finished whatever the profile has
        // reached.
        step.Condition = AdventureCondition::NONE;
        Adventures::MoveTo(step.Type, step.StepNumber);
        Profile().CurrentAdventureProgress = 1;
        UIGuildPanel::Instance()->Open();
        expectToFit(Format("guild-{0}-{1}", NameOf(step.Type), step.StepNumber));
        Use("Complete");
        if (step.FinalStep) expectToFit(Format("guild-{0}-end", NameOf(step.Type)));
        // Earlier steps must leave the adventure uncompleted, so this also relies on the final
        // step coming last in the data.
        EXPECT_EQ(Profile().HasCompleted(step.Type), step.FinalStep);
    }
}
