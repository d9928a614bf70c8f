/*
 * Answers what an enemy definition is worth at a given depth: which card set it plays, how much
 * health and shield it starts with, and which pictures it shows. Summons pick their set by area
 * level, while others start at their effective depth and search onwards. Health and shield share
 * one toughness percentage, which is computed on request, so the authored numbers stay unchanged.
 */
#include "rules/combatants/EnemyStatBlock.h"

#include "core/ResourcesManager.h"
#include "core/settings/ProgressionSettings.h"
#include "rules/combatants/Arena.h"
#include "run/GameplayCoordinator.h"

namespace Vesk {
namespace {

const EnemyCardSet& SetOfLevel(const std::vector<EnemyCardSet>& sets, int areaLevel) {
    // Levels count from 1 and are clamped: with three sets, level 0 gives the first and level 5
    // the third. The list must not be empty.
    return sets[std::clamp<int>(areaLevel, 1, std::ssize(sets)) - 1];
}

// The set of that depth or, where it lacks what is wanted, the next one that has it.
const EnemyCardSet& FirstSetFrom(const std::vector<EnemyCardSet>& sets, int effectiveDepth, auto hasIt) {
    const auto last = sets.end() - 1;
    // The search stops before the last set, which is returned untested when no earlier one fits,
    // so the dereference is valid but the result may still lack what was wanted. With four sets,
    // depth 1 and cards only in sets 0 and 3, it passes over 1 and 2 and returns 3.
    return *std::find_if(sets.begin() + std::clamp<int>(effectiveDepth, 0, last - sets.begin()), last, hasIt);
}

bool HasCards(const EnemyCardSet& set) { return !set.CardData.empty(); }

bool HasOpportunityAttack(const EnemyCardSet& set) { return set.OpportunityAttack != nullptr; }

int PercentOf(int amount, int percent) { return RoundToInt(static_cast<float>(amount) * percent * 0.01f); }

// What depth, idols and rush mode add to an enemy's health and shield.
int ToughnessPercent(const EnemyStatBlock& enemy) {
    const ProgressionSettings& settings = *ProgressionSettings::Instance();
    return enemy.IsSummon ? settings.GetCurrentHealthBonusForEnemySummons() : settings.GetCurrentHealthBonus();
}

int BonusHealth(const EnemyStatBlock& stats) {
    const int health = stats.StartingHealth;
    if (stats.Faction == Faction::Ally) return PercentOf(health, Arena::HeroStat(AttributeType::AllyHealth));
    if (stats.Faction != Faction::Monster) return 0;
    const int fromHero = stats.IsSummon ? Arena::HeroStat(AttributeType::VengefulSpiritHealth) : 0;
    // Each share is rounded by itself: 14 health with 10 percent from both sources gains 1 + 1 =
    // 2, where a single 20 percent would give 3.
    return PercentOf(health, ToughnessPercent(stats)) + PercentOf(health, fromHero);
}

Sprite LayerAt(const std::vector<std::string>& locations, int index) {
    if (locations.empty()) return nullptr;
    // A negative index also falls back to the first picture, which exists only because the empty
    // list was handled above.
    return ResourcesManager::LoadEntitySprite(locations[index >= 0 && index < std::ssize(locations) ? index : 0]);
}

} // namespace

std::string EnemyStatBlock::NameTerm() const { return "Enemies/Monster_Name_" + GetIDString(NameId); }

std::string EnemyStatBlock::GetName() const { return Translate(NameTerm()); }

std::vector<CardData*> EnemyStatBlock::GetCards(int effectiveDepth, int currentDepth) const {
    if (!IsSummon) return FirstSetFrom(CardSets, effectiveDepth, HasCards).CardData;
    // In a rush run the caller's depth is replaced, but only for summons, since others have
    // already returned.
    if (Arena::IsRushRun()) currentDepth = GameplayCoordinator::Instance()->GetRushModeEffectiveDepth();
    return SetOfLevel(CardSets, currentDepth).CardData;
}

bool EnemyStatBlock::IsRandomDeck() const {
    // Without a running coordinator the search starts at the first set.
    const int depth = GameplayCoordinator::Exists() ? GameplayCoordinator::Instance()->EffectiveDepth() : 0;
    return FirstSetFrom(CardSets, depth, HasCards).RandomSet;
}

CardData* EnemyStatBlock::GetOpportunityAttack(int effectiveDepth, int currentDepth) const {
    if (IsSummon) return SetOfLevel(CardSets, currentDepth).OpportunityAttack;
    // This search is separate from the one for cards, so the attack can come from a deeper set
    // than the moves do. It is null if even the last set has none.
    return FirstSetFrom(CardSets, effectiveDepth, HasOpportunityAttack).OpportunityAttack;
}

std::vector<BonusAttribute> EnemyStatBlock::GetStartingAttributes() const {
    const float health = StartingHealth + BonusHealth(*this);
    return {{false, health, AttributeType::Health}, {false, health, AttributeType::Recovery}};
}

int EnemyStatBlock::StartingShield() const {
    // Only monsters get the toughness bonus: 40 shield at 25 percent becomes 50.
    if (Faction != Faction::Monster) return BaseStartingShield;
    return BaseStartingShield + PercentOf(BaseStartingShield, ToughnessPercent(*this));
}

Sprite EnemyStatBlock::GetDetail(int index) const { return LayerAt(PossibleDetailsLocation, index); }
Sprite EnemyStatBlock::GetSprite(int index) const { return LayerAt(PossibleSpritesLocation, index); }
Sprite EnemyStatBlock::GetOutline(int index) const { return LayerAt(PossibleOutlinesLocation, index); }
Sprite EnemyStatBlock::GetShadow(int index) const { return LayerAt(PossibleShadowsLocation, index); }
Sprite EnemyStatBlock::GetSkewedImage(int index) const { return LayerAt(SkewedImagesLocation, index); }

// 7 gives "007" and 1234 stays "1234", while a negative id keeps its sign after the zeros, so -1
// gives "00-1".
std::string EnemyStatBlock::GetIDString(int id) { return id < 0 ? fmt::format("00{}", id) : fmt::format("{:03}", id); }

} // namespace Vesk
