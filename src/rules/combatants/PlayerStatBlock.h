// The definition of a hero: stats, what levels add to them, skins, starting deck and card pool.
#pragma once

#include <array>

#include "rules/cards/CardData.h"
#include "rules/combatants/EntityStatBlock.h"
#include "rules/combatants/PlayerSpriteSet.h"

namespace Vesk {

class PlayerStatBlock : public EntityStatBlock {
public:
    // The hero levels at which the entries of `LevelBonusAttributes` are gained.
    static constexpr std::array BonusLevels{1, 4, 7, 10};

    PlayableCharacter Character = PlayableCharacter::NONE;
    int CharacterOrder = 0; // Place on the hero select screen.
    int UnlockCost = 0;
    int Complexity = 0; // 0 simple, 1 medium, 2 complex.
    std::vector<BonusAttribute> StartingAttributes;
    std::array<BonusAttribute, BonusLevels.size()> LevelBonusAttributes;
    std::vector<PlayerSpriteSet> SpriteSets{1};
    int DefaultDeckIconId = 0;
    std::vector<DecklistCardData> StartingCardsList;
    std::vector<CardData*> CardPool;

    std::string GetName() const override;
    // The starting deck, whatever the depths.
    std::vector<CardData*> GetCards(int effectiveDepth = 0, int currentDepth = 0) const override;
    bool IsRandomDeck() const override { return true; }
    // With the bonuses of the level that the profile has reached.
    std::vector<BonusAttribute> GetStartingAttributes() const override;

    std::string CharacterDescriptionLocalized() const;
    std::string CharacterPassive0Localized() const;
    std::string GetComplexity() const;
    // The first skin goes by the hero's own name and description.
    std::string SkinName(int skin) const;
    std::string SkinDescription(int skin) const;
    // The term of a later skin's "Name" or "Description".
    std::string SkinTerm(int skin, std::string_view part) const;
    int GetUnlockCost() const { return UnlockCost; }
    const BonusAttribute& GetLevelBonusAttribute(int index) const { return LevelBonusAttributes.at(index); }

    // The player's colours for a skin, or the skin's own if none were picked. A negative skin means the one in use.
    SkinColors GetStartingColors(int forceSkin = -1) const;
    // A profile may name a skin that the hero does not have; that one looks like the first.
    const PlayerSpriteSet& Skin(int index) const;
    PlayerSpriteSet LoadSpriteSet(int skinIndex) const;

    void ReadContent(ContentTable& table); // CombatantNotation.cpp
};

} // namespace Vesk
