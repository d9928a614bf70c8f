/*
 * Reads stat bonuses from content, rounds them and puts them into words. The exact amount is kept
 * as a fraction and rounded when it is used, after any scaling by upgrade level.
 */
#include "rules/items/BonusAttribute.h"

#include <charconv>

#include "core/content/ContentReader.h"
#include "core/settings/AttributeSettings.h"

namespace Vesk {
namespace {

BonusAttribute ReadBonus(const ContentValue& value, AttributeType type) {
    // A plain number is a flat bonus, and text must be a percentage.
    if (!value.IsText()) return {false, value.As<float>(), type};
    const std::string& text = value.Text();
    int percent = 0;
    const auto [rest, failure] = std::from_chars(text.data(), text.data() + text.size(), percent);
    // Parsing stops at the first character that is no digit, and exactly "%" must remain. So "10%"
    // passes, while "10", "10.5%" and "ten%" fail.
    if (failure != std::errc() || std::string_view(rest) != "%") value.Fail("expected a number, or one like \"10%\"");
    return {true, static_cast<float>(percent), type};
}

} // namespace

int BonusAttribute::BonusValue() const { return RoundToInt(ExactValue); }

std::string BonusAttribute::GetValueString(bool isItem) const {
    const std::string text = AttributeSettings::Instance()->GetAttributeString(AttributeType, BonusValue(), isItem);
    return IsPercentBased ? text + "%" : text;
}

int BonusAttributeForEquipmentTiers::GetScaledBonusValue(int levels) const {
    constexpr float LevelsToDouble = 10;
    // Each level adds a tenth of the exact value: 4 at level 5 gives 1.5 * 4 = 6.
    return RoundToInt(IsScalable ? (levels / LevelsToDouble + 1) * ExactValue : ExactValue);
}

std::string DescribeBonuses(const std::vector<BonusAttribute>& bonuses) {
    std::string text;
    for (const BonusAttribute& bonus : bonuses) text += (text.empty() ? "" : "\n") + bonus.GetValueString(true);
    return text;
}

std::vector<BonusAttribute> ShownInCombat(std::vector<BonusAttribute> bonuses) {
    std::erase_if(bonuses, [](const BonusAttribute& bonus) {
        return !AttributeSettings::Instance()->IsShownInCombat(bonus.AttributeType);
    });
    return bonuses;
}

void ReadContent(const ContentValue& value, std::vector<BonusAttribute>& bonuses) {
    ContentTable table(value);
    // Reading again replaces the old bonuses instead of adding to them.
    bonuses.clear();
    // Walks the stats, not the written keys, so the bonuses come out in the order of the stat
    // table however the content lists them.
    for (const auto& member : TableOf(AttributeType{}).Members) {
        if (const auto amount = table.Take(member.Name)) {
            bonuses.push_back(ReadBonus(*amount, static_cast<AttributeType>(member.Number)));
        }
    }
    // Must come last: a key still left in the table names no stat.
    table.RejectUnknownKeys();
}

} // namespace Vesk
