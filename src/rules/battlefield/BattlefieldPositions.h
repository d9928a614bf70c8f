// Knows where every combatant stands: the hero's slot, the ally's slot and the row of monsters and summons. It fixes
// the order in which they are visited, resolves targeting, and finds or makes room for newcomers.
#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "rules/battlefield/BattlefieldWalk.h"
#include "rules/battlefield/EntitySpawnMode.h"

namespace Vesk {

class UIEntity;

class BattlefieldPositions : public Component {
public:
    using EntitySpawnMode = Vesk::EntitySpawnMode;
    static constexpr int DynamicSpots = 4; // the row's width

    static bool IsMirrored();
    Ref<UIEntity> UIPlayerEntity() const { return _UIPlayerEntity; }
    Ref<UIEntity> UIAllyEntity() const { return _UIAllyEntity; }

    // ---- Order and targeting (BattlefieldTargeting.cpp) ----

    // The hero's slot first, then the living: the ally's slot and the row, which the mirror reverses.
    BattlefieldWalk IterateAll() const;
    BattlefieldWalk IterateNotPlayer() const;
    BattlefieldWalk IterateFaction(Faction faction) const;
    std::vector<Ref<UIEntity>> IterateAllEvenInactive() const;
    std::vector<Ref<UIEntity>> RowInOrder() const;

    // Appends the combatants that `targeting` reaches.
    void GetAffectedEntities(EffectTargeting targeting, EntityPtr castingEntity,
                             std::vector<EntityPtr>& affectedEntities) const;
    std::vector<EntityPtr> GetAffectedEntities(EffectTargeting targeting, EntityPtr castingEntity) const;
    // The only candidate, else one that taunts, else the one under the pointer.
    Ref<UIEntity> FindRangedTarget(Faction targetFaction, bool bypassTaunt) const;
    Ref<UIEntity> FindTauntingAllyOrPlayer() const;
    Ref<UIEntity> FindFirstTarget(Faction targetFaction) const;
    std::vector<Ref<UIEntity>> FindFirstTargets(Faction targetFaction, int count) const;
    bool HasAllies() const;
    bool FindMonsterWithRebirth() const;

    // ---- Room and placement (BattlefieldPositions.cpp) ----

    int DynamicBattlefieldWidth() const;
    int DynamicBattlefieldWidthMonstersOnly() const;
    bool RoomAvailableInDynamicEntities(int combatWidth) const;
    bool RoomAvailableForMonsterSummon(int combatWidth) const;

    // Places and initialises a combatant; false if no room can be made for it.
    bool CreateEntity(EntityPtr entity, EntitySpawnMode spawnMode, bool upgradeCards = false,
                      std::optional<Vec2> anchoredTeleportPosition = {}, float healthRatio = 1, int positionIndex = 0);
    void ClearListsInCombat();
    void ReassignPositions();
    Vec2 GetAnchoredPositionOf(float position, int combatWidth = 1) const;

    void ResetBattlefield();
    void SetupBattlefield();
    void FlipBattlefield(bool shouldBeFlipped);

protected:
    void BuildLayout() override;

private:
    // What the caller of CreateEntity asked for.
    struct Arrival {
        EntitySpawnMode Mode;
        bool UpgradeCards;
        float HealthRatio;
        int PositionIndex;
    };

    bool PlaceInRow(const EntityPtr& entity, const Arrival& arrival, std::optional<Vec2> position, bool isNew);
    void PlaceInAllySlot(const EntityPtr& entity, Arrival arrival);
    void FinishCreatingEntity(UIEntity& view, const EntityPtr& entity, const Arrival& arrival, bool isNew);
    int GetListIndexToInsert(EntitySpawnMode spawnMode) const;
    int LastAllyIndex() const;
    bool MakeRoom(EntitySpawnMode spawnMode);
    bool HandlePushBackAlly();
    bool HandleMonsterRemovingAllySpawn();
    bool HandleMonsterRemovingMonsterSpawn();
    void Vacate(UIEntity& view);

    Wired<UIEntity> _UIAllyEntity; // one ally, or a monster that found no room in the row
    Wired<UIEntity> _UIPlayerEntity;
    std::vector<Ref<UIEntity>> _InactiveEntities; // free views: the layout supplies at least DynamicSpots
    std::vector<Ref<UIEntity>> _DynamicEntities;  // the row, left to right
    Wired<Engine::Node> _StaticLeftmostAnchor;
    Wired<Engine::Node> _StaticRightmostAnchor;
    std::vector<Ref<Engine::Node>> _ObjectsToFlip;
    bool _IsCurrentlyFlipped = false;
};

} // namespace Vesk
