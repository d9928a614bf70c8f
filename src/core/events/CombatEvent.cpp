/*
 * Answers questions about an encounter from its monster slots and its map node kind. The portrait
 * comes from the main enemy, which is picked on first request and then kept in the event, so later
 * requests show the same monster. Empty slots are null and are skipped throughout.
 */
#include "core/events/CombatEvent.h"

#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "rules/combatants/EnemyStatBlock.h"

namespace Vesk {
namespace {

// Pairs compare by their first part and use the second only on a tie, so an Epic of width 1
// outranks a Rare of width 3.
std::pair<Rarity, int> Stature(const EnemyStatBlock* enemy) { return {enemy->StatType, enemy->CombatWidth}; }

} // namespace

// Const, yet it fills the mutable _MainEnemy; without that, each call could draw a different
// monster among equals.
const EnemyStatBlock* CombatEvent::MainEnemy() const {
    if (_MainEnemy) return _MainEnemy;

    std::vector<const EnemyStatBlock*> candidates;
    for (const EnemyStatBlock* enemy : NormalEnemies) {
        if (enemy && !enemy->PortraitImageLocation.empty()) candidates.push_back(enemy);
    }
    // Must come before the draw below, which needs at least one candidate. Nothing is kept here,
    // so the next call searches again.
    if (candidates.empty()) return nullptr;

    const auto greatest = Stature(MaxBy(candidates, Stature));
    // Keeps all that tie with the greatest: of (Rare, 2), (Rare, 2) and (Common, 3), both Rares
    // stay and the draw picks index 0 or 1.
    std::erase_if(candidates, [&](const EnemyStatBlock* enemy) { return Stature(enemy) != greatest; });
    return _MainEnemy = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

Sprite CombatEvent::GetPortraitSprite() const {
    const EnemyStatBlock* enemy = MainEnemy();
    return enemy ? ResourcesManager::LoadEntitySprite(enemy->PortraitImageLocation) : Sprite();
}

// Positions are slot indices, not a running count: with only slots 0 and 2 filled, the result
// holds positions 0 and 2.
std::vector<std::pair<const EnemyStatBlock*, int>> CombatEvent::IterateEnemies() const {
    std::vector<std::pair<const EnemyStatBlock*, int>> enemies;
    for (int position = 0; position < EnemySlots; ++position) {
        if (NormalEnemies[position]) enemies.emplace_back(NormalEnemies[position], position);
    }
    return enemies;
}

// Final and middle bosses both count as Epic; any kind other than a boss or an elite falls through
// to Common.
Rarity CombatEvent::GetRarity() const {
    if (IsBoss()) return Rarity::Epic;
    return EncounterType == MapType::FightElite ? Rarity::Rare : Rarity::Common;
}

} // namespace Vesk
