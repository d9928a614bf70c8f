/*
 * Builds a tooltip's list of keywords, each with its icon and, for statuses, a tag and value. The
 * Refresh methods turn a status or an enemy's intent into entries and add the related ones, all of
 * which must pass AddDescription's check for repeats. Extras are marked secondary, and Within
 * drops them when the list is too long.
 */
#include "ui/combat/tooltips/KeywordList.h"

#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/UISettings.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"

namespace Vesk {
namespace {

using enum EffectDescription;

EffectDescription KeywordOf(AppliedEffectType status) {
    return UIKeywordDescriptionPanel::EffectTypeToDescription(status);
}

// An intent's keyword bears its name too, but for one.
EffectDescription KeywordOf(NextMove move) {
    // The spelling differs here, AreaLifeSteal against AreaLifesteal, so the lookup by name below
    // would miss it.
    if (move == NextMove::AreaLifeSteal) return EnemyAction_AreaLifesteal;
    if (move == NextMove::Status) return EnemyAction_Unknown;
    // NextMove::Frost, for one, is looked up as EnemyAction_Frost. Renaming a value in just one of
    // the enums still compiles, but its intent then falls back to EnemyAction_Unknown.
    return ParseEnum<EffectDescription>("EnemyAction_" + NameOf(move)).value_or(EnemyAction_Unknown);
}

Sprite IconOf(NextMove move, AppliedEffectType status) {
    const auto& icons = UISettings::Instance()->NextMoves;
    switch (move) {
        case NextMove::TriggerEffect:
        // These two show the icon of the status they work with; the area moves below borrow that
        // of their single-target form.
        case NextMove::ScalingAttack: return AppliedEffectSettings::GetData(status).Sprite;
        case NextMove::SupportArea: return icons[NextMove::Support];
        case NextMove::DisruptArea: return icons[NextMove::Disrupt];
        default: return icons[move];
    }
}

} // namespace

std::vector<EffectDescriptionElement> KeywordList::Within(int limit) const {
    auto entries = _CurrentDescriptions;
    // It is all or nothing: with a limit of 4, three main and two secondary entries come to 5, so
    // both secondary ones go. Main entries are never cut, so the result may still exceed the
    // limit.
    if (std::ssize(entries) > limit) std::erase_if(entries, [](const auto& entry) { return entry.IsSecondary; });
    return entries;
}

void KeywordList::AddDescription(EffectDescriptionElement entry) {
    if (entry.Description == NONE) return;
    // The first entry for a keyword wins, with its tag, value and secondary mark, so the order of
    // calls matters.
    if (std::ranges::count(_CurrentDescriptions, entry.Description, &EffectDescriptionElement::Description)) return;
    _CurrentDescriptions.push_back(entry);
}

void KeywordList::AddBarAlone(StatusType bar, bool isSecondary) {
    // Indexed by StatusType, so the order must follow that enum. A bar whose place holds NONE adds
    // nothing.
    constexpr EffectDescription Keywords[] = {NONE, Status_Frost, Status_Arcane, Status_Shock, NONE};
    if (const auto keyword = Keywords[Index(bar)]; keyword != NONE) {
        AddDescription({.Description = keyword,
                        .Sprite = UISettings::Instance()->GetStatusNextMoveSprite(bar),
                        .IsSecondary = isSecondary});
    }
}

void KeywordList::AddBar(StatusType bar, bool isSecondary) {
    AddBarAlone(bar, isSecondary);
    // The mark passed in applies to the bar; these companions are extras in either case.
    if (bar == StatusType::Frost) AddRelatedStatus(AppliedEffectType::Frozen);
    if (bar == StatusType::Arcane) AddSecondary(Generic_FixedEffects);
}

// A status that the text of another keyword mentions.
void KeywordList::AddRelatedStatus(AppliedEffectType status) {
    const AppliedEffectData& row = AppliedEffectSettings::GetData(status);
    // This skips RefreshAppliedEffect on purpose of depth: a related status gets no follow-ups of
    // its own, so explanations go one step and stop. Its value is the plain one from the settings,
    // whatever the affected side.
    AddDescription({KeywordOf(status), row.EffectTag, row.EffectValue, row.Sprite, false, true});
}

void KeywordList::RefreshAppliedEffect(AppliedEffectType effect, AppliedEffectTag tag) {
    // Leaving here skips the follow-ups as well.
    if (KeywordOf(effect) == NONE) return;
    const int value = AppliedEffectSettings::GetEffectValue(effect, AffectedFaction, 0);
    AddDescription({KeywordOf(effect), tag, value, AppliedEffectSettings::GetData(effect).Sprite});
    AddFollowUps(effect);
}

void KeywordList::AddFollowUps(AppliedEffectType effect) {
    using enum AppliedEffectType;
    const auto isOneOf = [effect](auto... statuses) { return IsAnyOf(effect, statuses...); };
    const bool chills = isOneOf(FrostRune, FrostBarrier, Frostbite, BrainFreeze);
    const bool shocks = isOneOf(ShockRune, ShockBarrier, Overcharged);
    // These lead to no bar, but share the note on fixed effects with the two groups above. Doom,
    // for example, adds Curse and then the note.
    const bool hurts = isOneOf(Burn, Bleed, Reflect, Leech, Unstable, Poison, Curse, ArcaneRage, Doom);

    // What a status leads to is explained only while there is room.
    if (chills) AddBar(StatusType::Frost, true);
    if (shocks) AddBar(StatusType::Shock, true);
    if (isOneOf(ArcaneRune, ArcaneBarrier, ArcaneLeak, ArcaneWeakness)) AddBar(StatusType::Arcane, true);
    if (isOneOf(Doom)) AddRelatedStatus(Curse);
    if (isOneOf(Bloodlust)) AddRelatedStatus(Bleed);
    if (isOneOf(IceEater)) AddRelatedStatus(Frozen);
    if (isOneOf(IceEater, DeathSpores)) AddRelatedStatus(Powerful);
    if (isOneOf(Envenom, PoisonedBlood)) AddRelatedStatus(Poison);
    if (isOneOf(Energy)) AddRelatedStatus(Supercharged);
    if (isOneOf(FireMastery)) AddRelatedStatus(Burn);
    if (isOneOf(Opportunist)) Add(Generic_Opportunity);
    if (chills || shocks || hurts) AddSecondary(Generic_FixedEffects);
}

void KeywordList::RefreshNextMove(NextMove move, AppliedEffectType effectType, int index) {
    using enum NextMove;
    const EffectDescription keyword = KeywordOf(move);
    if (keyword == EnemyAction_Unknown) { // further along the row, that is an empty place
        // The first place shows the unknown intent with Unknown's own icon, even if the move was
        // Status.
        if (index == 0) Add(keyword, IconOf(Unknown, effectType));
        return;
    }
    Add(keyword, IconOf(move, effectType));
    // The bar follows the intent that fills it, for the single and the area form alike.
    if (IsAnyOf(move, Arcane, ArcaneArea)) AddBar(StatusType::Arcane);
    if (IsAnyOf(move, Frost, FrostArea)) AddBar(StatusType::Frost);
    if (IsAnyOf(move, Shock, ShockArea)) AddBar(StatusType::Shock);
}

} // namespace Vesk
