/*
 * Builds an attribute's localized description from its value, with the plus sign and percent mark
 * that its table row asks for.
 */
#include "core/settings/AttributeSettings.h"

#include "core/Prelude.h"

namespace Vesk {

std::string AttributeSettings::GetAttributeString(AttributeType type, int value, bool isItem) const {
    const ShowPlusMinus mode = IsPlusOrMinusStat(type);
    const bool showsPlus = mode == ShowPlusMinus::AlwaysShow || (mode == ShowPlusMinus::ShowOnItems && isItem);
    // A negative value brings its own minus sign, so only 0 and above need one added.
    const std::string number =
        fmt::format("{}{}{}", showsPlus && value >= 0 ? "+" : "", value, IsPercentStat(type) ? "%" : "");
    return Translate("Attributes/Attribute_" + NameOf(type) + "_Description", number);
}

} // namespace Vesk
