/*
 * Picks the shared sprites and colours for a status, a shrine card or a damage number, and wraps
 * text in colour tags. Lookups with nothing to show return an empty sprite, or white for a number.
 * PositiveColor and NegativeColor only choose the colour and leave the tags to ApplyAnyColor.
 */
#include "core/settings/UISettings.h"

#include "core/ExtensionMethods.h"
#include "core/settings/IdolSettings.h"

namespace Vesk {

Sprite UISettings::GetStatusNextMoveSprite(StatusType type) const {
    switch (type) {
        case StatusType::Frost: return NextMoves[NextMove::Frost];
        case StatusType::Arcane: return NextMoves[NextMove::Arcane];
        case StatusType::Shock: return NextMoves[NextMove::Shock];
        default: return {};
    }
}

Sprite UISettings::GetShrineCardFrame(int cardID) const {
    const IdolType idol = IdolSettings::GetIdolOfCard(cardID);
    // NONE is sorted out before the index is taken. For a real idol, at() throws if the frame list
    // is too short to hold its index.
    return idol != IdolType::NONE ? CardFrameShrine.at(GetIndex(idol)) : Sprite();
}

Color UISettings::GetDamageNumberColor(DamageNumberType type, int value) const {
    switch (type) {
        case DamageNumberType::Glance: return UIDamageNumberGlanceColor;
        case DamageNumberType::Hit:
        case DamageNumberType::NegativeEffect: return UIDamageNumberHitColor;
        case DamageNumberType::Crit: return UIDamageNumberCritColor;
        case DamageNumberType::Evade: return UIDamageNumberMissColor;
        case DamageNumberType::Heal:
        case DamageNumberType::PositiveEffect: return UIDamageNumberHealColor;
        case DamageNumberType::Mana: return UIDamageNumberManaColor;
        case DamageNumberType::Frost: return UIDamageNumberFrostColor;
        case DamageNumberType::Shock: return UIDamageNumberShockColor;
        case DamageNumberType::Arcane: return UIDamageNumberArcaneColor;
        // The sign decides: 0 or 5 takes the shield colour, -5 the hit colour.
        case DamageNumberType::Shield: return value >= 0 ? UIDamageNumberShieldColor : UIDamageNumberHitColor;
        // The other way round from the shield: 2 shows in the hit colour, -2 in the heal colour.
        case DamageNumberType::AllStatus: return value >= 0 ? UIDamageNumberHitColor : UIDamageNumberHealColor;
    }
    return Color::White();
}

std::string UISettings::PositiveColor(std::string_view text, bool bold) const {
    return ApplyAnyColor(text, UITextPositiveColor, bold);
}

std::string UISettings::NegativeColor(std::string_view text, bool bold) const {
    return ApplyAnyColor(text, UITextNegativeColor, bold);
}

std::string UISettings::ApplyAnyColor(std::string_view text, Color color, bool bold) {
    // The precision cuts the hex text to its first six characters, dropping whatever ToHex puts
    // after them. Bold goes outside the colour tag.
    const std::string coloured = fmt::format("<color=#{:.6}>{}</color>", color.ToHex(), text);
    return bold ? "<b>" + coloured + "</b>" : coloured;
}

} // namespace Vesk
