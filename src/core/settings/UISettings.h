// The colours and pictures that the rules and several screens share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/content/Asset.h"
#include "core/enums/CardEnums.h"
#include "core/enums/CombatantEnums.h"
#include "core/enums/EnumArray.h"
#include "core/enums/StatusEnums.h"
#include "core/enums/TownEnums.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

// A content asset that holds plain data plus a few lookups over it. The lookups are const and keep
// no state, so their results depend only on the arguments and the loaded fields.
struct UISettings : Asset {
    static UISettings* Instance();

    // Only Frost, Arcane and Shock have such a sprite; other statuses give an empty one.
    Sprite GetStatusNextMoveSprite(StatusType type) const;
    // The card id is first mapped to an idol by IdolSettings; a card that belongs to none gives an
    // empty sprite.
    Sprite GetShrineCardFrame(int cardID) const;
    // The value matters only for Shield and AllStatus, where its sign picks between two colours.
    Color GetDamageNumberColor(DamageNumberType type, int value) const;

    // The text inside colour tags.
    std::string PositiveColor(std::string_view text, bool bold = false) const;
    std::string NegativeColor(std::string_view text, bool bold = false) const;
    // Static, so it works with any colour and needs no loaded asset.
    static std::string ApplyAnyColor(std::string_view text, Color color, bool bold = false);

    Color FrozenColorTint, BerserkColorTint;
    std::vector<Color> ColorPickerColors;
    // The colours behind PositiveColor and NegativeColor.
    Color UITextPositiveColor, UITextNegativeColor;
    Color UITextPositiveColorForWhiteText, UITextNegativeColorForWhiteText, UITextNeutralColorForWhiteText;
    // Two of these do double duty: the hit colour also marks negative effects, lost shield and
    // AllStatus values from 0 up, and the heal colour also marks positive effects and AllStatus
    // values below 0.
    Color UIDamageNumberHitColor, UIDamageNumberGlanceColor, UIDamageNumberCritColor, UIDamageNumberHealColor;
    Color UIDamageNumberMissColor, UIDamageNumberManaColor, UIDamageNumberShieldColor;
    Color UIDamageNumberArcaneColor, UIDamageNumberFrostColor, UIDamageNumberShockColor;

    // Needs an entry for each idol that owns shrine cards, as GetShrineCardFrame throws on an
    // index past the end.
    std::vector<Sprite> CardFrameShrine; // by the idol's index
    EnumArray<CardType, Sprite> CardFramePerType, CardCostPerType, CardTitleFramePerType, CardTitleCostPerType;
    EnumArray<Rarity, Sprite> CardRarities, CardRaritiesTitles, CardRaritiesTemporary;
    // GetStatusNextMoveSprite translates a StatusType into this separate enum by name, so a new
    // status needs a case there too.
    EnumArray<NextMove, Sprite> NextMoves;
    std::vector<Sprite> FatigueCircles;

    EnumArray<Currency, Sprite> Currencies;
    EnumArray<ForgeUpgrade, Sprite> ForgeUpgradeSprites;
    EnumArray<MarketUpgrade, Sprite> MarketUpgradeSprites;
    EnumArray<MarketItem, Sprite> MarketItemsSprites;
    Sprite ShrineUpgradeSprite;
    std::vector<Sprite> ShrineIdolsSprites, ShrineIdolsSpritesActivated; // by the idol's index
    std::vector<Sprite> CharacterSelectBackground;
    std::vector<Sprite> AdventureBackgrounds;
    Sprite LockIcon, ShrineIcon;

    // Names the fields that make up the record; a new field has to be added here as well as above
    // to belong to it.
    RECORD_FIELDS(UISettings, FrozenColorTint, BerserkColorTint, ColorPickerColors, UITextPositiveColor,
                  UITextNegativeColor, UITextPositiveColorForWhiteText, UITextNegativeColorForWhiteText,
                  UITextNeutralColorForWhiteText, UIDamageNumberHitColor, UIDamageNumberGlanceColor,
                  UIDamageNumberCritColor, UIDamageNumberHealColor, UIDamageNumberMissColor, UIDamageNumberManaColor,
                  UIDamageNumberShieldColor, UIDamageNumberArcaneColor, UIDamageNumberFrostColor,
                  UIDamageNumberShockColor, CardFrameShrine, CardFramePerType, CardCostPerType, CardTitleFramePerType,
                  CardTitleCostPerType, CardRarities, CardRaritiesTitles, CardRaritiesTemporary, NextMoves,
                  FatigueCircles, Currencies, ForgeUpgradeSprites, MarketUpgradeSprites, MarketItemsSprites,
                  ShrineUpgradeSprite, ShrineIdolsSprites, ShrineIdolsSpritesActivated, CharacterSelectBackground,
                  AdventureBackgrounds, LockIcon, ShrineIcon);
};

} // namespace Vesk
