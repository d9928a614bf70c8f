/*
 * Looks up the texts, picture, final step and reward cards of each adventure step, so that a gap
 * shows here and not on the guild's screen.
 */
#include "content/ContentCheck.h"
#include "core/ResourcesManager.h"
#include "town/guild/Adventures.h"

using namespace Vesk;

TEST_F(ContentCheck, TheGuildCanShowEveryAdventureStep) {
    using Adventures::TermOf;
    for (const AdventureData& step : AdventureSettings::Instance()->AdventureData) {
        SCOPED_TRACE(Format("{0}, step {1}", NameOf(step.Type), step.StepNumber));
        for (const char* part : {"Name", "Reward", "End"}) ExpectTerm(TermOf(step, part));
        // Steps without a condition need no term for it, so the lookup depends on the step.
        if (step.Condition != AdventureCondition::NONE) ExpectTerm(TermOf(step, "Condition"));
        ExpectTerm(Format("{0}_{1}", TermOf(step, "Text"), step.StepNumber));
        ExpectTerm(Format("Adventures/Difficulty_{0}", step.Difficulty));
        EXPECT_TRUE(step.Sprite);
        EXPECT_TRUE(Adventures::FinalStepOf(step).FinalStep);
        for (const int id : step.CardRewardIds) EXPECT_TRUE(Catalogue().FindCard(id)) << "there is no card " << id;
    }
}
