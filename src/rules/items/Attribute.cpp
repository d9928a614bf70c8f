/*
 * Computes a stat from its base, its keyed bonuses and, for the hero, the bonus his run has
 * gathered. Nothing is cached, so an added or removed bonus shows in the next call to Value.
 */
#include "rules/items/Attribute.h"

#include "core/settings/AttributeSettings.h"
#include "rewards/RunInventory.h"
#include "rules/combatants/Entity.h"

namespace Vesk {
namespace {

int RunBonus(AttributeType type) {
    const auto& run = RunInventory::Instance();
    if (!run) return 0;
    const auto bonus = run->AttributeBonuses.find(type);
    return bonus == run->AttributeBonuses.end() ? 0 : bonus->second;
}

} // namespace

Attribute::Attribute(int baseValue, AttributeType type, const Entity* owner)
    : BaseValue(baseValue), _Type(type), _Owner(owner) {}

int Attribute::Value() const {
    const int flat = BaseValue + _FlatBonusBase.Sum() + (_Owner && _Owner->IsHero() ? RunBonus(_Type) : 0);
    // Base 10, flat bonuses 5 and run bonus 5 make 20. Percentages of 10 and 20 add up to a factor
    // of 1.3, which gives 26.
    return RoundToInt((_PercentageBonusBase.Sum() * 0.01f + 1) * flat);
}

std::string Attribute::GetValueString(bool isItem) const {
    // Asks the owner instead of Value(), so adjustments made in an override of GetAttributeValue
    // show too. Needs an owner.
    return GetValueString(_Type, _Owner->GetAttributeValue(_Type), isItem);
}

std::string Attribute::GetValueString(AttributeType type, int value, bool isItem) {
    return AttributeSettings::Instance()->GetAttributeString(type, value, isItem);
}

int Attribute::KeyedBonuses::Add(int value) {
    _Bonuses.push_back({++_LastKey, value});
    return _LastKey;
}

void Attribute::KeyedBonuses::Remove(int key) {
    // An unknown or already removed key changes nothing.
    std::erase_if(_Bonuses, [key](const Bonus& bonus) { return bonus.Key == key; });
}

int Attribute::KeyedBonuses::Sum() const {
    int sum = 0;
    for (const Bonus& bonus : _Bonuses) sum += bonus.Value;
    return sum;
}

} // namespace Vesk
