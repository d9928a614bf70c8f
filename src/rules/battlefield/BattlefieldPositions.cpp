/*
 * Moves views between the pool of free views, the row and the ally slot, and works out where they
 * stand. CreateEntity sweeps out the dead, picks the ally slot or the row, and calls MakeRoom when
 * the row is full. FinishCreatingEntity then binds the combatant to its view, and
 * ReassignPositions spreads the row. Room is counted in spots, by CombatWidth and not by number of
 * combatants. A row view belongs either to _DynamicEntities or to _InactiveEntities, and
 * ClearListsInCombat is what returns it to the pool.
 */
#include "rules/battlefield/BattlefieldPositions.h"

#include "combat/CombatManager.h"
#include "core/settings/GameplaySettings.h"
#include "rules/battlefield/WeatherPseudoEntity.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/EntityStatBlock.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"

namespace Vesk {
namespace {

using Arena::Combat;
using enum EntitySpawnMode;

constexpr int HungerLifesteal = 4;
// A row of exactly this width has a spread of its own, a wider one stands spot by spot, and
// SetupBattlefield leaves a narrower one where it is.
constexpr int CrowdedRowWidth = 3;

int WidthOf(const Entity& entity) { return entity.Stats->CombatWidth; }

// One that is about to be reborn keeps its place.
bool HoldsItsPlace(const EntityPtr& entity) {
    // A null entity holds no place, so a view that was emptied counts as gone, just like one whose
    // combatant died.
    return entity && (!entity->IsDead() || entity->HasEffect(AppliedEffectType::Rebirth));
}

// Stricter than HoldsItsPlace: a dead combatant that waits for its rebirth is not live.
bool IsLive(const UIEntity& view) { return view.Entity && !view.Entity->IsDead(); }
bool ShowsAlly(const Ref<UIEntity>& view) { return view->Entity && view->Entity->IsAlly(); }
bool ShowsMonster(const Ref<UIEntity>& view) { return view->Entity && view->Entity->IsMonster(); }

// The view must show an entity. Without the mirror an ally is flipped and a monster is not; with
// the mirror it is the other way round.
void FaceTheFoe(const UIEntity& view) {
    view.SpriteController()->HorizontallyFlip(BattlefieldPositions::IsMirrored() != view.Entity->IsAlly());
}

// What the Hunger idol and the weather give to whoever enters the fight.
void GrantArrivalEffects(Entity& entity) {
    if (entity.IsMonster() && Arena::IsIdolActivated(IdolType::Hunger)) {
        entity.GetAttribute(AttributeType::ExcessHealingShieldBonus).AddFlatValueBonus(1);
        entity.ApplyEffect(AppliedEffectType::Lifesteal, HungerLifesteal);
    }
    if (Combat().HasWeather(WeatherType::ScorchingWinds)) entity.ApplyEffect(AppliedEffectType::Burn, 1);
    if (Combat().HasWeather(WeatherType::AetherRain)) WeatherPseudoEntity::GrantRandomRune(entity);
}

// The vortex has no ground.
bool NeedsIsland(const Entity& entity) {
    return GameplayCoordinator::Instance()->CurrentArea == AreaType::TheVortex && !entity.Stats->IsFlying &&
           !entity.Stats->IsTallSprite && !entity.IsHero();
}

void FinishCreatingEntityVFX(const Entity& entity, EntitySpawnMode spawnMode) {
    // Those who are there from the start appear without particles.
    if (spawnMode == CombatStart) return;
    const auto& settings = *GameplaySettings::Instance();
    Arena::PlayOn(entity,
                  spawnMode == PlayerSummonedMonster ? settings.SummonEnemyParticles() : settings.SummonParticles());
}

// In spots of the row: a thin row spreads out.
struct Spread {
    // Where the first combatant's first spot lies, counted from the left anchor.
    float Start;
    // Distance covered per spot of width.
    float Step;
};

Spread SpreadFor(int rowWidth) {
    // With combatants one spot wide, a width of 4 gives spots 0, 1, 2, 3; a width of 3 gives 0.25,
    // 1.5, 2.75; a width of 2 gives 0.5, 2.5.
    if (rowWidth > CrowdedRowWidth) return {0, 1};
    return rowWidth == CrowdedRowWidth ? Spread{0.25f, 1.25f} : Spread{0.5f, 2};
}

} // namespace

// ---- Room

int BattlefieldPositions::DynamicBattlefieldWidth() const {
    int width = 0;
    for (const auto& view : _DynamicEntities) {
        // The dead are skipped here too, so the sum is right even before ClearListsInCombat has
        // run.
        if (HoldsItsPlace(view->Entity)) width += WidthOf(*view->Entity);
    }
    return width;
}

int BattlefieldPositions::DynamicBattlefieldWidthMonstersOnly() const {
    int width = 0;
    for (const auto& view : _DynamicEntities) {
        // Allies and monsters summoned by the player are left out. The result can therefore be
        // smaller than the row's real width, and a summon that passes this count may still need
        // MakeRoom to move an ally.
        if (ShowsMonster(view) && IsAnyOf(view->Entity->SpawnedMode, CombatStart, MonsterSummonedMonster)) {
            width += WidthOf(*view->Entity);
        }
    }
    return width;
}

bool BattlefieldPositions::RoomAvailableInDynamicEntities(int combatWidth) const {
    // With 4 spots and a width of 2 taken, a newcomer of width 2 fits and one of width 3 does not.
    return combatWidth + DynamicBattlefieldWidth() <= DynamicSpots;
}

bool BattlefieldPositions::RoomAvailableForMonsterSummon(int combatWidth) const {
    return combatWidth + DynamicBattlefieldWidthMonstersOnly() <= DynamicSpots;
}

void BattlefieldPositions::ClearListsInCombat() {
    const auto isGone = [](const Ref<UIEntity>& view) { return !HoldsItsPlace(view->Entity); };
    // Copy before erasing, or the views would be lost to the pool. They join at its end while
    // PlaceInRow takes from its front, so the view that was freed last is reused last.
    std::ranges::copy_if(_DynamicEntities, std::back_inserter(_InactiveEntities), isGone);
    std::erase_if(_DynamicEntities, isGone);
    // The ally slot has one fixed view, which is emptied in place. The check for an entity spares
    // an empty slot from being initialised again on each sweep.
    if (_UIAllyEntity->Entity && isGone(_UIAllyEntity)) _UIAllyEntity->Initialize(nullptr);
}

void BattlefieldPositions::Vacate(UIEntity& view) {
    // Emptying the view first makes it count as gone, so the sweep that follows takes it out of
    // the row. Indices and iterators into the row are stale afterwards.
    view.Initialize(nullptr);
    ClearListsInCombat();
}

int BattlefieldPositions::LastAllyIndex() const {
    const auto found = std::find_if(_DynamicEntities.rbegin(), _DynamicEntities.rend(), ShowsAlly);
    // For ally, ally, monster the reverse search stops one step in, which gives 2 - 1 = 1. Without
    // an ally it gives 0 - 1 = -1, which callers test for.
    return int(_DynamicEntities.rend() - found) - 1;
}

bool BattlefieldPositions::MakeRoom(EntitySpawnMode spawnMode) {
    if (IsAnyOf(spawnMode, CombatStart, PlayerSummonedAlly)) return false;
    // Stepping back is tried first because nobody leaves the fight. The removals after it are
    // reserved for the override mode, and an ally goes before a summoned monster.
    if (HandlePushBackAlly()) return true;
    return spawnMode == MonsterSummonedMonsterOverride &&
           (HandleMonsterRemovingAllySpawn() || HandleMonsterRemovingMonsterSpawn());
}

// The row's last ally steps back into the ally slot, if that is free.
bool BattlefieldPositions::HandlePushBackAlly() {
    if (LastAllyIndex() < 0 || _UIAllyEntity->Entity) return false;
    // A copy of the reference, since Vacate erases the element from the row. The entity has to be
    // handed to the slot before Vacate empties this view.
    const auto view = _DynamicEntities[LastAllyIndex()];
    _UIAllyEntity->Initialize(view->Entity);
    _UIAllyEntity->RefreshNextMove();
    // The slot may have shown a monster before, which faces the other way.
    FaceTheFoe(*_UIAllyEntity);
    Vacate(*view);
    return true;
}

// With nowhere to step back to, it leaves the fight.
bool BattlefieldPositions::HandleMonsterRemovingAllySpawn() {
    if (LastAllyIndex() < 0) return false;
    Vacate(*_DynamicEntities[LastAllyIndex()]);
    return true;
}

bool BattlefieldPositions::HandleMonsterRemovingMonsterSpawn() {
    const auto summoned = std::ranges::find_if(_DynamicEntities, [](const Ref<UIEntity>& view) {
        // Those who started the fight and those summoned with the override are not given up.
        return ShowsMonster(view) && IsAnyOf(view->Entity->SpawnedMode, MonsterSummonedMonster, PlayerSummonedMonster);
    });
    if (summoned == _DynamicEntities.end()) return false;
    Vacate(**summoned);
    return true;
}

// ---- Placing

bool BattlefieldPositions::CreateEntity(EntityPtr entity, EntitySpawnMode spawnMode, bool upgradeCards,
                                        std::optional<Vec2> anchoredTeleportPosition, float healthRatio,
                                        int positionIndex) {
    if (!entity) return false;
    // Later width counts and removals go by this mode, so it is set before a place is sought.
    entity->SpawnedMode = spawnMode;
    // The dead give up their views and their width before room is measured.
    if (spawnMode != CombatStart) ClearListsInCombat();
    const Arrival arrival{spawnMode, upgradeCards, healthRatio, positionIndex};

    if (spawnMode == PlayerSummonedAlly) {
        // A monster that was parked in the ally slot gives it up as soon as it fits in the row.
        const auto parked = _UIAllyEntity->Entity;
        // Decided before PlaceInAllySlot overwrites the slot. ShowsMonster is tested first, which
        // keeps `parked` from being dereferenced when the slot is empty.
        const bool parkedMoves = ShowsMonster(_UIAllyEntity) && RoomAvailableInDynamicEntities(WidthOf(*parked));
        if (parkedMoves || !IsLive(*_UIAllyEntity)) {
            PlaceInAllySlot(entity, arrival);
            // The parked monster is not new, so the gifts of arrival are not granted to it a
            // second time.
            return !parkedMoves || PlaceInRow(parked, arrival, anchoredTeleportPosition, false);
        }
    }
    if (RoomAvailableInDynamicEntities(WidthOf(*entity)) || MakeRoom(spawnMode)) {
        return PlaceInRow(entity, arrival, anchoredTeleportPosition, true);
    }
    // A monster summoned by the player may fall back on the ally slot when the row is full. For
    // other modes the attempt ends here.
    if (spawnMode != PlayerSummonedMonster || IsLive(*_UIAllyEntity)) return false;
    PlaceInAllySlot(entity, arrival);
    return true;
}

void BattlefieldPositions::PlaceInAllySlot(const EntityPtr& entity, Arrival arrival) {
    // `arrival` is a copy, so the caller's index survives for the parked monster that may be
    // placed next.
    arrival.PositionIndex = 0;
    FinishCreatingEntity(*_UIAllyEntity, entity, arrival, true);
    FinishCreatingEntityVFX(*entity, arrival.Mode);
}

bool BattlefieldPositions::PlaceInRow(const EntityPtr& entity, const Arrival& arrival, std::optional<Vec2> position,
                                      bool isNew) {
    // Tested before the lists change, so a failure here leaves the row as it was.
    if (_InactiveEntities.empty()) {
        Log::Error("The battlefield has no free view for {}.", entity->GetName());
        return false;
    }
    const auto view = _InactiveEntities.front();
    _InactiveEntities.erase(_InactiveEntities.begin());
    _DynamicEntities.insert(_DynamicEntities.begin() + GetListIndexToInsert(arrival.Mode), view);
    // The entity must be in the view before ReassignPositions, whose sweep would otherwise throw
    // the new view out of the row again.
    FinishCreatingEntity(*view, entity, arrival, isNew);
    if (NeedsIsland(*entity)) view->SpawnIsland();

    // A given position moves the newcomer alone. Otherwise the whole row gets new targets, but
    // just the newcomer jumps to its own.
    if (position) {
        view->TargetSlidePosition = *position;
    } else {
        ReassignPositions();
    }
    view->TeleportToTargetSlide();
    FinishCreatingEntityVFX(*entity, arrival.Mode);
    return true;
}

void BattlefieldPositions::FinishCreatingEntity(UIEntity& view, const EntityPtr& entity, const Arrival& arrival,
                                                bool isNew) {
    const bool isSummon = arrival.Mode != CombatStart;
    view.Initialize(entity, isNew, arrival.UpgradeCards, arrival.HealthRatio, arrival.PositionIndex, false, isSummon);
    // Set for a monster that is summoned during the monsters' turn, and cleared for other
    // arrivals.
    entity->SummoningSickness = isSummon && Combat().MonsterTurn() && !entity->IsAlly();
    view.RefreshNextMove();
    FaceTheFoe(view);
    if (isNew) GrantArrivalEffects(*entity);
}

// Summoned monsters go in front of the others, allies to the front of their own line.
int BattlefieldPositions::GetListIndexToInsert(EntitySpawnMode spawnMode) const {
    const int end = int(_DynamicEntities.size());
    if (IsAnyOf(spawnMode, CombatStart, MonsterSummonedMonsterOverride)) return end;
    if (spawnMode != PlayerSummonedAlly) {
        const int firstMonster = int(std::ranges::find_if(_DynamicEntities, ShowsMonster) - _DynamicEntities.begin());
        // With no monster in the row, the rule for allies below decides.
        if (firstMonster < end) return firstMonster;
    }
    // Without the mirror, a row of ally, monster gives 0 + 1, the place between them, and a row
    // without allies gives 0. In the mirror a row without allies takes the newcomer at its end.
    const int lastAlly = LastAllyIndex();
    if (!IsMirrored()) return lastAlly + 1;
    return lastAlly < 0 ? end : lastAlly;
}

// ---- On screen

// A wide combatant is centred on the spots that it covers.
Vec2 BattlefieldPositions::GetAnchoredPositionOf(float position, int combatWidth) const {
    const Vec2 left = _StaticLeftmostAnchor->AnchoredPosition;
    const Vec2 right = _StaticRightmostAnchor->AnchoredPosition;
    const float middle = position + std::max(0, combatWidth - 1) * 0.5f;
    // In a row of up to 4 spots the divisor is 3: spot 0 is the left anchor, 3 the right one, and
    // a width of 2 at spot 1 gives 1.5, halfway. A wider row raises the divisor, so its last spot
    // still meets the right anchor.
    return left + (right - left) * middle / float(std::max(DynamicSpots, DynamicBattlefieldWidth()) - 1);
}

void BattlefieldPositions::ReassignPositions() {
    // The sweep guarantees that the views left in the row have an entity, which the loop
    // dereferences.
    ClearListsInCombat();
    auto [spot, step] = SpreadFor(DynamicBattlefieldWidth());
    for (const auto& view : _DynamicEntities) {
        // In a row of widths 2 and 1 the start is 0.25 and the step 1.25: the first is centred on
        // 0.75, then the spot moves by 2.5 and the second stands at 2.75. Targets are set here;
        // moving the views is left to others.
        view->TargetSlidePosition = GetAnchoredPositionOf(spot, WidthOf(*view->Entity));
        spot += step * WidthOf(*view->Entity);
    }
}

void BattlefieldPositions::ResetBattlefield() {
    _UIAllyEntity->Initialize(nullptr);
    _UIPlayerEntity->Initialize(nullptr);
    for (const auto& view : _DynamicEntities) view->Initialize(nullptr);
    // The row's views have just been emptied, so this sweep returns them to the pool.
    ClearListsInCombat();
}

void BattlefieldPositions::SetupBattlefield() {
    FlipBattlefield(IsMirrored());
    _UIPlayerEntity->SpriteController()->HorizontallyFlip(IsMirrored());
    _UIAllyEntity->SpriteController()->HorizontallyFlip(!IsMirrored());
    // Read after the flip, so that the slots' targets are the mirrored places when the field is
    // mirrored.
    for (const auto& slot : {UIPlayerEntity(), UIAllyEntity()})
        slot->TargetSlidePosition = slot->Node().AnchoredPosition;

    // A thin row keeps the spots that its encounter gave it.
    if (DynamicBattlefieldWidth() < CrowdedRowWidth) return;
    ReassignPositions();
    for (const auto view : IterateNotPlayer()) view->TeleportToTargetSlide();
}

void BattlefieldPositions::FlipBattlefield(bool shouldBeFlipped) {
    // The exchange stores the new state and compares the old one. Repeating a call therefore
    // changes nothing, where a second negation would undo the flip.
    if (std::exchange(_IsCurrentlyFlipped, shouldBeFlipped) == shouldBeFlipped) return;
    for (const auto& node : _ObjectsToFlip) node->SetLocalPosition(node->LocalPosition() * Vec2{-1, 1});
}

} // namespace Vesk
