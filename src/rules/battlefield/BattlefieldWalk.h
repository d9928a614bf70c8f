// One walk over the battlefield's views, for a range-for loop. The row is copied when the walk reaches it, and each
// view is tested only when its turn comes, so the loop's body may kill, summon and wait.
#pragma once

#include <iterator>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "core/enums/Enums.h"

namespace Vesk {

class BattlefieldPositions;
class UIEntity;

class BattlefieldWalk {
public:
    struct Filter {
        bool PlayerSlot = false;
        bool Others = false;
        std::optional<Vesk::Faction> Faction; // of the others
    };

    class Iterator {
    public:
        explicit Iterator(BattlefieldWalk& walk) : _Walk(&walk), _View(walk.Next()) {}
        Ref<UIEntity> operator*() const { return *_View; }
        void operator++() { _View = _Walk->Next(); }
        bool operator==(std::default_sentinel_t) const { return !_View; }

    private:
        BattlefieldWalk* _Walk;
        std::optional<Ref<UIEntity>> _View;
    };

    BattlefieldWalk(const BattlefieldPositions& field, Filter filter) : _Field(&field), _Filter(filter) {}

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    // The whole walk at once.
    std::vector<Ref<UIEntity>> ToList();
    std::vector<EntityPtr> Entities();

private:
    enum class Stage { PlayerSlot, AllySlot, RowStart, Row };

    std::optional<Ref<UIEntity>> Next();
    bool Accepts(Ref<UIEntity> view) const;

    const BattlefieldPositions* _Field;
    Filter _Filter;
    Stage _Stage = Stage::PlayerSlot;
    std::vector<Ref<UIEntity>> _Row;
    size_t _RowIndex = 0;
};

} // namespace Vesk
