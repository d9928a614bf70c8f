/*
 * Checks how the nodes of a narrative event are written and looks up their texts. A check returns
 * at the first fault it meets, so its later tests can rely on the earlier ones having passed.
 * Dialogues and choices share one text test, built on the same term as the lookup that fetches the
 * text. The nodes are only read, and no check follows a connection into the next node.
 */
#include "rewards/events/NCE_Nodes.h"

#include <algorithm>

#include "core/ExtensionMethods.h"

namespace Vesk {
namespace {

constexpr auto NoMessage = "No localization message.";

bool HasNoText(const std::string& localizationId) {
    const std::string* text = Localization::Find(EventTerm(localizationId));
    // A text that is empty or only spaces, tabs and newlines counts as missing.
    return !text || text->find_first_not_of(" \t\n") == std::string::npos;
}

} // namespace

std::string NCE_NodeOutcome::GetErrorMessage() const {
    if (!NextEvent && !NCE_NodeDialogue) return "No next event or output connection.";
    if (NextEvent && NCE_NodeDialogue) return "Can't have both a next event and a output connection.";
    return Chance <= 0 ? "Chance is 0." : "";
}

std::string NCE_NodeChoice::ChoiceMessage() const { return Translate(EventTerm(NCEChoiceLocalizationId)); }

// Outcomes weighing 10 and 30 give 40, so the first holds a quarter of the total. Without outcomes
// it is 0.
float NCE_NodeChoice::GetCumulativeChances() const {
    float total = 0;
    for (const NCE_NodeOutcome& outcome : NCE_NodeOutcomes) total += outcome.Chance;
    return total;
}

bool NCE_NodeChoice::IsPurple() const {
    using enum NCESpecialChoiceType;
    // The flag decides, whatever tag is set. Specials outside these four, such as Lose5HP, leave
    // the choice normal.
    return ConditionCardTagIsUsed || ConditionCardType != CardType::NONE ||
           ConditionCharacter != PlayableCharacter::NONE || ConditionItemId > 0 ||
           IsAnyOf(ConditionSpecial, HasATrinketToLose, HasRestSupplies, Lose50Gold, ShowChoiceIDOnce);
}

bool NCE_NodeChoice::OpensBrowser() const {
    return IsAnyOf(ChoiceIcon, NCEChoiceIcon::CardUpgrade, NCEChoiceIcon::CardRemove);
}

std::string NCE_NodeChoice::GetErrorMessage() const {
    if (HasNoText(NCEChoiceLocalizationId)) return NoMessage;
    if (NCE_NodeOutcomes.empty()) return "Needs at least 1 output outcome.";
    return ChoiceIcon == NCEChoiceIcon::None ? "Icon is not set." : "";
}

std::string NCE_NodeDialogue::EventMessage() const { return Translate(EventTerm(NCELocalizationId)); }

std::string NCE_NodeDialogue::GetErrorMessage(bool isFirst) const {
    if (HasNoText(NCELocalizationId)) return NoMessage;
    if (NCE_NodeChoices.empty()) return "Needs at least 1 output choice.";
    // The empty list has to be caught before this, because all_of is true for it.
    if (std::ranges::all_of(NCE_NodeChoices, &NCE_NodeChoice::IsPurple))
        return "Needs at least 1 normal choice (all choices are purple?).";
    return isFirst && EventImage == Sprite() ? "Dialogue node after a starting node should have an image." : "";
}

std::string NCE_NodeStart::GetErrorMessage() const {
    // An event outside the draw needs no area, but still a connection.
    if (StartingEvent && Area == AreaType::None) return "Area is not set.";
    return NCE_NodeDialogue ? "" : "Needs 1 connection.";
}

} // namespace Vesk
