// The definition of a monster or of an ally that the hero summons: its health, its looks and its moves at each depth.
#pragma once

#include "core/settings/StartingAppliedEffect.h"
#include "rules/cards/CardData.h"
#include "rules/combatants/EntityStatBlock.h"

namespace Vesk {

// A monster's moves at one depth.
struct EnemyCardSet {
    bool RandomSet = false; // Shuffled, rather than played in order.
    Vesk::CardData* OpportunityAttack = nullptr;
    std::vector<Vesk::CardData*> CardData;
};

class EnemyStatBlock : public EntityStatBlock {
public:
    int NameId = 0;
    Rarity StatType = Rarity::Common; // The monster's rank.
    Vesk::Faction Faction = Vesk::Faction::Monster;
    bool IsSummon = false;
    int StartingHealth = 0; // As authored: depth and idols add to both.
    int BaseStartingShield = 0;
    std::vector<StartingAppliedEffect> PermanentEffects;
    Vesk::SpriteMode SpriteMode = Vesk::SpriteMode::Random;
    std::vector<std::string> PossibleDetailsLocation;
    std::vector<std::string> PossibleSpritesLocation;
    std::vector<std::string> PossibleOutlinesLocation;
    std::vector<std::string> PossibleShadowsLocation;
    std::vector<std::string> SkewedImagesLocation;
    // A summon has one set for each area level; any other monster one for each effective depth. Never empty.
    std::vector<EnemyCardSet> CardSets{1};

    std::string GetName() const override;
    std::vector<CardData*> GetCards(int effectiveDepth, int currentDepth) const override;
    bool IsRandomDeck() const override;
    std::vector<BonusAttribute> GetStartingAttributes() const override;
    CardData* GetOpportunityAttack(int effectiveDepth, int currentDepth) const;
    int StartingShield() const;

    int PossibleDetailsCount() const { return std::ssize(PossibleDetailsLocation); }
    int PossibleSpritesCount() const { return std::ssize(PossibleSpritesLocation); }
    int PossibleOutlinesCount() const { return std::ssize(PossibleOutlinesLocation); }
    int PossibleShadowsCount() const { return std::ssize(PossibleShadowsLocation); }
    int SkewedImagesCount() const { return std::ssize(SkewedImagesLocation); }
    // An index past the end gives the first picture; a layer without pictures gives none.
    Sprite GetDetail(int index) const;
    Sprite GetSprite(int index) const;
    Sprite GetOutline(int index) const;
    Sprite GetShadow(int index) const;
    Sprite GetSkewedImage(int index) const;

    // The name id as it is written in terms: at least three digits.
    static std::string GetIDString(int id);

    // CombatantNotation.cpp
    void ReadContent(ContentTable& table);
    void OnLoaded() override;

private:
    std::string NameTerm() const;
    CardData* Grown(const CardData& move, int percent);

    std::vector<int> _Growth; // For each set still to be made: by how many percent it outdoes the last one written.
    std::vector<std::unique_ptr<CardData>> _GrownMoves;
};

} // namespace Vesk
