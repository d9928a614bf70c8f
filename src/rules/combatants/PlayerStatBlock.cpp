/*
 * Answers questions about a hero by combining his fixed definition with the saved profile. The
 * profile supplies the level that decides his bonus attributes, the skin in use and the colours
 * picked for it. Texts are looked up under terms built from the character and, for later skins,
 * the skin number. Pictures are loaded on request into a copy of the skin.
 */
#include "rules/combatants/PlayerStatBlock.h"

#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"

namespace Vesk {
namespace {

// Pads a short layer with empty sprites and cuts a long one, so that one stance index fits every
// layer. With 3 stances and 1 location, the last 2 sprites are empty.
std::vector<Sprite> LoadLayer(const std::vector<std::string>& locations, size_t stances) {
    std::vector<Sprite> layer;
    for (const std::string& location : locations) layer.push_back(ResourcesManager::LoadPlayerSprite(location));
    layer.resize(stances);
    return layer;
}

} // namespace

std::string PlayerStatBlock::GetName() const { return GetDescription(Character); }

std::vector<CardData*> PlayerStatBlock::GetCards(int, int) const {
    std::vector<CardData*> cards;
    // Repeats the same pointer Count times, so a row with a count of 4 adds four entries that
    // share one CardData.
    for (const DecklistCardData& row : StartingCardsList) cards.insert(cards.end(), row.Count, row.Data);
    return cards;
}

std::vector<BonusAttribute> PlayerStatBlock::GetStartingAttributes() const {
    std::vector<BonusAttribute> attributes = StartingAttributes;
    const int level = SaveLoad::Data().Character(Character).CurrentLevel();
    for (size_t i = 0; i < BonusLevels.size(); ++i) {
        // Bonus i belongs to level i of BonusLevels. A hero at level 5 passes 1 and 4 and gets the
        // first two.
        if (level >= BonusLevels[i]) attributes.push_back(LevelBonusAttributes[i]);
    }
    return attributes;
}

std::string PlayerStatBlock::CharacterDescriptionLocalized() const {
    return Translate(fmt::format("Characters/{}_MainDescription", Character));
}

std::string PlayerStatBlock::CharacterPassive0Localized() const {
    return Translate(fmt::format("Characters/{}_Passive0Description", Character));
}

std::string PlayerStatBlock::GetComplexity() const {
    constexpr std::array Terms{"Characters/Complexity_Simple", "Characters/Complexity_Medium",
                               "Characters/Complexity_Complex"};
    // A value without a term gives an empty text instead of reading past the array.
    if (Complexity < 0 || Complexity >= std::ssize(Terms)) return {};
    return Translate("Characters/Complexity", Translate(Terms[Complexity]));
}

std::string PlayerStatBlock::SkinName(int skin) const {
    return skin == 0 ? GetName() : Translate(SkinTerm(skin, "Name"));
}

std::string PlayerStatBlock::SkinDescription(int skin) const {
    return skin == 0 ? CharacterDescriptionLocalized() : Translate(SkinTerm(skin, "Description"));
}

std::string PlayerStatBlock::SkinTerm(int skin, std::string_view part) const {
    return fmt::format("Characters/{}_Skin_{}_{}", Character, skin, part);
}

SkinColors PlayerStatBlock::GetStartingColors(int forceSkin) const {
    const SavedCharacter& saved = SaveLoad::Data().Character(Character);
    const int skin = forceSkin < 0 ? saved.CurrentSkin : forceSkin;
    // The profile may hold fewer colour arrays than there are skins. Such a skin falls through to
    // its own colours.
    if (skin >= 0 && skin < std::ssize(saved.CharacterColorArrays)) {
        const FakeColorArray& picked = saved.CharacterColorArrays[skin];
        // The first colour decides for all three: once it is set, the whole saved trio is used.
        if (picked.IsInit() && picked.IsColorInit(0))
            return {picked.GetColor(0), picked.GetColor(1), picked.GetColor(2)};
    }
    return Skin(skin).BaseColors;
}

PlayerSpriteSet PlayerStatBlock::LoadSpriteSet(int skinIndex) const {
    // A copy, so the loaded pictures belong to the caller and the hero's definition keeps just the
    // locations.
    PlayerSpriteSet skin = Skin(skinIndex);
    // The base layer sets the number of stances for the other five.
    const size_t stances = skin.BaseLayersLocation.size();
    skin.BaseLayers = LoadLayer(skin.BaseLayersLocation, stances);
    skin.ColorableSprites1 = LoadLayer(skin.ColorableSprites1Location, stances);
    skin.ColorableSprites2 = LoadLayer(skin.ColorableSprites2Location, stances);
    skin.ColorableSprites3 = LoadLayer(skin.ColorableSprites3Location, stances);
    skin.Outlines = LoadLayer(skin.OutlinesLocation, stances);
    skin.Shadows = LoadLayer(skin.ShadowsLocation, stances);
    return skin;
}

const PlayerSpriteSet& PlayerStatBlock::Skin(int index) const {
    // The fallback needs at least one skin, which is why SpriteSets starts with one entry.
    return SpriteSets[index >= 0 && index < std::ssize(SpriteSets) ? index : 0];
}

} // namespace Vesk
