/*
 * Carries out the debug triggers and clears each one as it is read. The event and area triggers
 * act on the run itself, and ApplyToFight then deals with those that need a fight.
 */
#include "run/RunSwitches.h"

#include "combat/CombatManager.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/HitResult.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"

namespace Vesk {

namespace {

constexpr int Plenty = 1000;
constexpr float HurriedTimeScale = 5;

template <class T>
T Take(T& trigger) {
    return std::exchange(trigger, {});
}

// Shields and wards do not soften it.
void DEBUG_DealDamageToEnemies(CombatManager& fight) {
    for (const EntityPtr& monster :
         fight.BattlefieldPositions->GetAffectedEntities(EffectTargeting::Monsters, fight.Player))
        monster->ModifyHealthDirectly(-Plenty, HitResult::Hit);
}

} // namespace

void RunSwitches::Apply(GameplayCoordinator& run) {
    if (auto* event = Take(_DEBUGNextEvent)) run.GoTo(event);
    if (const AreaType area = Take(_DebugNextArea); area != AreaType::None) {
        constexpr int fresh = GameplayCoordinator::FreshSeed;
        // The event is a member because the transition keeps its address as the current event
        // after this call.
        run.StartRoutine(run.Transition(&_MapEventNextArea, fresh, fresh, fresh, fresh, area));
    }
    ApplyToFight();
}

void RunSwitches::ApplyToFight() {
    const auto& fight = CombatManager::Instance();
    const bool isOn = fight && fight->IsInCombat;
    // The chain stops at the first trigger that is set, so with two set the second waits for the
    // next call. Take runs before isOn is tested, which clears a trigger outside a fight instead
    // of keeping it for the next one.
    if (Take(_DEBUGWinFight)) {
        if (isOn) fight->DEBUG_WinCombat();
    } else if (Take(_DEBUGDeal1000Damage)) {
        if (isOn) DEBUG_DealDamageToEnemies(*fight);
    } else if (CardData* card = Take(_DEBUGCreateCard)) {
        if (isOn) fight->StartRoutine(fight->CreateCards(card, 1, fight->Player, EffectMode::CreateAndDraw));
    } else if (Take(_DEBUGGainAllTheMana)) {
        if (isOn) fight->Player->AddMana(Plenty);
    } else if (Take(_DEBUGGottaGoFast)) {
        if (isOn) Time::SetScale(HurriedTimeScale);
    }
}

} // namespace Vesk
