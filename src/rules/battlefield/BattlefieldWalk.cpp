/*
 * Yields the battlefield's views one at a time: the player's slot, then the ally's, then the row.
 * Next keeps its place in _Stage and _RowIndex and moves them on before it returns a view, so the
 * next call resumes behind it. Nothing rewinds them, so a walk serves a single loop, ToList or
 * Entities call.
 */
#include "rules/battlefield/BattlefieldWalk.h"

#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/Entity.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {

std::optional<Ref<UIEntity>> BattlefieldWalk::Next() {
    if (_Stage == Stage::PlayerSlot) {
        // The player's view needs only an entity here: neither death nor the faction filter is
        // tested.
        _Stage = Stage::AllySlot;
        // While a fight is set up, the monsters arrive before the hero.
        if (_Filter.PlayerSlot && _Field->UIPlayerEntity()->Entity) return _Field->UIPlayerEntity();
    }
    if (!_Filter.Others) return std::nullopt;
    if (_Stage == Stage::AllySlot) {
        _Stage = Stage::RowStart;
        if (Accepts(_Field->UIAllyEntity())) return _Field->UIAllyEntity();
    }
    if (_Stage == Stage::RowStart) {
        _Stage = Stage::Row;
        _Row = _Field->RowInOrder();
    }
    while (_RowIndex < _Row.size()) {
        auto view = _Row[_RowIndex++];
        if (Accepts(view)) return view;
    }
    return std::nullopt;
}

bool BattlefieldWalk::Accepts(Ref<UIEntity> view) const {
    const auto& entity = view->Entity;
    return entity && !entity->IsDead() && (!_Filter.Faction || entity->Faction() == *_Filter.Faction);
}

std::vector<Ref<UIEntity>> BattlefieldWalk::ToList() {
    std::vector<Ref<UIEntity>> views;
    for (const auto view : *this) views.push_back(view);
    return views;
}

std::vector<EntityPtr> BattlefieldWalk::Entities() {
    std::vector<EntityPtr> entities;
    for (const auto view : *this) entities.push_back(view->Entity);
    return entities;
}

} // namespace Vesk
