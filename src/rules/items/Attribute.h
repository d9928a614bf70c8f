// One stat of a combatant: a base value, and bonuses that items and effects add and later take back by key.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/enums/Enums.h"

namespace Vesk {

class Attribute {
public:
    int BaseValue = 0;

    Attribute() = default;
    // The owner holds the attribute, and so outlives it.
    Attribute(int baseValue, AttributeType type, const Entity* owner);

    AttributeType AttributeTypeValue() const { return _Type; }
    // Percentages add up, then apply to the base, the flat bonuses and the hero's run-wide bonus together.
    int Value() const;

    // Each returns the key that removes the bonus again. Keys start at 1 and are never reused.
    int AddFlatValueBonus(int value) { return _FlatBonusBase.Add(value); }
    int AddPercentageValueBonus(int value) { return _PercentageBonusBase.Add(value); }
    void RemoveFlatValueBonus(int key) { _FlatBonusBase.Remove(key); }
    void RemovePercentageValueBonus(int key) { _PercentageBonusBase.Remove(key); }

    std::string GetValueString(bool isItem) const;
    static std::string GetValueString(AttributeType type, int value, bool isItem);

private:
    class KeyedBonuses {
    public:
        int Add(int value);
        void Remove(int key);
        int Sum() const;

    private:
        struct Bonus {
            int Key;
            int Value;
        };
        std::vector<Bonus> _Bonuses;
        int _LastKey = 0;
    };

    AttributeType _Type = AttributeType::COUNT;
    const Entity* _Owner = nullptr;
    KeyedBonuses _FlatBonusBase;
    KeyedBonuses _PercentageBonusBase;
};

} // namespace Vesk
