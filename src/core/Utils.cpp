/*
 * Answers questions about the device, a coin flip and effect modes with plain bools, and builds
 * rich-text strings for coloured text and icons. The functions keep no state of their own and need
 * no order of calls. For an icon, ToRichText picks the picture's name, EventIcon or CurrencyIcon
 * adds the sheet, and SpriteTag writes the tag.
 */
#include "core/Utils.h"

#include "engine/host/Application.h"

namespace Vesk {
namespace Utils {

// Asked while the game runs, whereas the two checks below are fixed when it is built.
bool IsMobile() { return Application::IsPhone(); }

bool IsAndroid() {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

// The same maker's desktops count too.
bool IsIOS() {
#ifdef __APPLE__
    return true;
#else
    return false;
#endif
}

bool FlipCoin() { return Random::Range(0, 2) == 1; }

bool GetIsChoosingMode(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, CreateAstral, CreateAndChoose, CreateAndChooseFree, CreateAndChooseFreeNoUpgrade,
                   CreateTreasure, CreateCache);
}

std::string ColorizeString(Color color, std::string_view value) {
    return fmt::format("<color=#{}>{}</color>", color.ToHex(), value);
}

} // namespace Utils

namespace EnumToTexts {
namespace {

std::string SpriteTag(std::string_view sheet, std::string_view picture) {
    // The sheet fills {0} twice, because a picture's full name starts with its sheet: "NCE
    // Spritesheet" and "Combat" give name="NCE Spritesheet Combat".
    return fmt::format(R"(<size=2em><voffset=-0.25em><sprite="{0}" name="{0} {1}"></voffset></size>)", sheet, picture);
}

std::string EventIcon(std::string_view picture) { return SpriteTag("NCE Spritesheet", picture); }
std::string CurrencyIcon(std::string_view picture) { return SpriteTag("Currency Spritesheet", picture); }

} // namespace

std::string ToRichText(NCEChoiceIcon nceIconEnum) {
    switch (nceIconEnum) {
        case NCEChoiceIcon::Combat: return EventIcon("Combat");
        case NCEChoiceIcon::CombatAdvantage: return EventIcon("Combat Easier");
        case NCEChoiceIcon::CombatDisadvantage: return EventIcon("Combat Harder");
        case NCEChoiceIcon::Chance: return EventIcon("Chance");
        case NCEChoiceIcon::ChanceDangerous: return EventIcon("Chance Danger");
        case NCEChoiceIcon::CardUpgrade: return EventIcon("Card Upgrade");
        case NCEChoiceIcon::CardRemove: return EventIcon("Card Remove");
        case NCEChoiceIcon::HP: return EventIcon("HP");
        case NCEChoiceIcon::Mana: return EventIcon("Mana");
        case NCEChoiceIcon::Map: return EventIcon("Map");
        case NCEChoiceIcon::Reward: return EventIcon("Reward");
        case NCEChoiceIcon::Buff: return EventIcon("Buff");
        // Picture names need not match the enumerators, so they are spelled out here and not
        // derived.
        case NCEChoiceIcon::LuckyCharm: return EventIcon("Reroll");
        case NCEChoiceIcon::Currency: return CurrencyIcon("Currency");
        case NCEChoiceIcon::Experience: return CurrencyIcon("Experience");
        case NCEChoiceIcon::AetherMat: return CurrencyIcon("AetherMat");
        case NCEChoiceIcon::GemMat: return CurrencyIcon("GemMat");
        // An icon without a case also ends here and draws nothing, so a new enumerator needs its
        // own line above.
        default: return {};
    }
}

} // namespace EnumToTexts
} // namespace Vesk
