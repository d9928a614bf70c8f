/*
 * Checks that FindEffectRule finds a rule for each member of EffectMode except the eight named
 * here; the match is exact, so a new mode without a rule fails, and so does a listed one that
 * gains a rule.
 */
#include "combat/effects/EffectTable.h"

#include <gmock/gmock.h>

namespace Vesk {
namespace {

TEST(EffectTable, OnlyTheInertModesLackARule) {
    using enum EffectMode;
    auto modes = MembersOf<EffectMode>();
    std::erase_if(modes, FindEffectRule);

    EXPECT_THAT(modes,
                testing::UnorderedElementsAre(NONE, Move, ModifyBuffsDuration, ModifyDebuffsDuration,
                                              RemoveStatusAndDealDamage, AddManaNextTurn, TriggerIncrease, DrawCard));
}

} // namespace
} // namespace Vesk
