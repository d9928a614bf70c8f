// Which of the rules' vocabulary the content uses: nothing that has no rule, and nearly all that has one.
#include <fmt/ranges.h>

#include <set>

#include "content/ContentCheck.h"
#include "core/settings/AttributeSettings.h"
#include "rules/combatants/EnemyStatBlock.h"

using namespace Vesk;

namespace {

// One set for each enum, in the same shape for what the content uses and for what it must not use,
// so that the two can be compared field by field.
struct Vocabulary {
    std::set<EffectMode> Modes;
    std::set<EffectModifiers> Modifiers;
    std::set<AppliedEffectType> Statuses;
    std::set<AttributeType> Attributes;
};

// What is listed here must stay out of the content. A member that gains a rule has to leave this
// list, or its first use fails the test.
Vocabulary Idle() {
    using enum EffectMode;
    Vocabulary idle{
        .Modes{Move, ModifyBuffsDuration, ModifyDebuffsDuration, RemoveStatusAndDealDamage, AddManaNextTurn,
               TriggerIncrease, DrawCard},
        .Modifiers{EffectModifiers::ScalePerAreaAndDivide, EffectModifiers::CannotBeEvaded},
        .Statuses{AppliedEffectType::Shrivel, AppliedEffectType::Swarm},
        .Attributes{AttributeType::StayHidden},
    };
    // Attributes that the settings never show count as idle as well, so their part of the list
    // follows the settings and needs no upkeep here.
    for (const AttributeType stat : MembersOf<AttributeType>()) {
        if (AttributeSettings::Instance()->GetAttributeCategory(stat) == AttributeCategory::NeverShow) {
            idle.Attributes.insert(stat);
        }
    }
    return idle;
}

// Goes through the cards of the whole library, not only those a hero can collect, and so takes in
// the moves of monsters. Members called NONE end up in the sets too, which does no harm because
// the comparison skips them.
Vocabulary Used(const std::vector<BonusAttribute>& bonuses) {
    using enum AppliedEffectType;
    // The rules hand these out themselves: for a full bar, for drawing, and for the heroes' own arts.
    Vocabulary used{.Statuses{Frozen, Shocked, Fatigue, Supercharged, ArcaneRage, SpellStance, StrikeStance, StanceSun,
                              StanceMoon, StanceStars}};
    for (const CardData* card : Content().All<CardData>()) {
        for (const CardEffect& line : card->Effects) {
            used.Modes.insert(line.Mode);
            used.Modifiers.insert(line.Modifiers);
            used.Statuses.insert(line.AppliedEffect);
        }
    }
    for (const EnemyStatBlock* monster : Content().All<EnemyStatBlock>()) {
        for (const StartingAppliedEffect& status : monster->PermanentEffects) used.Statuses.insert(status.EffectType);
    }
    for (const BonusAttribute& bonus : bonuses) used.Attributes.insert(bonus.AttributeType);
    return used;
}

// Prints the working members that nothing uses. Fails on an idle one in use, and if too few of the others are.
template <class E>
void ExpectInUse(std::size_t leastPercent, const std::set<E>& used, const std::set<E>& idle) {
    // Counts only the members that are neither idle nor NONE. The share is compared by
    // multiplying, as a division of whole numbers would round. With 40 working members and a floor
    // of 90, 4 unused give 3600 >= 3600 and pass, while 5 give 3500 and fail.
    std::size_t working = 0;
    std::vector<std::string> unused;
    for (const E member : MembersOf<E>()) {
        if (idle.contains(member)) {
            EXPECT_FALSE(used.contains(member)) << "no rule reads " << NameOf(member);
        } else if (NameOf(member) != "NONE") {
            ++working;
            if (!used.contains(member)) unused.emplace_back(NameOf(member));
        }
    }
    fmt::print("Unused of {}, {} of {}: {}\n", TableOf(E{}).TypeName, unused.size(), working, fmt::join(unused, " "));
    EXPECT_GE(100 * (working - unused.size()), leastPercent * working) << "too little use of " << TableOf(E{}).TypeName;
}

} // namespace

TEST_F(ContentCheck, UsesNothingIdleAndLeavesLittleUnused) {
    // At 100 percent a single unused member fails the test. Modes and statuses are held to that,
    // modifiers and attributes may leave a tenth unused.
    constexpr std::size_t All = 100, NineInTen = 90;
    const Vocabulary used = Used(EveryBonus()), idle = Idle();
    ExpectInUse(All, used.Modes, idle.Modes);
    ExpectInUse(All, used.Statuses, idle.Statuses);
    ExpectInUse(NineInTen, used.Modifiers, idle.Modifiers);
    ExpectInUse(NineInTen, used.Attributes, idle.Attributes);
}
