// One line of a card: an operation with its targeting, condition and numbers. A line performs nothing itself; it tells
// the effect interpreter, the previews and the card text whom it reaches, whether it applies and for how much.
#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"
#include "core/enums/Enums.h"

namespace Vesk {

class CardData;
class ContentTable;
class EnemyStatBlock;
class UICardVFX;
enum class UseCardMode;

// Whether a line takes effect, and whether its bonus condition holds (the card then glows cyan instead of green).
struct Usability {
    bool Usable = true;
    bool ConditionMet = false;

    void Needs(bool holds) { Usable = Usable && holds; }
    void GlowsIf(bool holds) { ConditionMet = ConditionMet || holds; }
    void NeedsAndGlows(bool holds) { *this = {Usable && holds, ConditionMet || holds}; }
    bool operator==(const Usability&) const = default;
};

// How a line's number is worked out, e.g. `line.GetFinalValue(card, {.ApplyRandom = true})`.
struct ValueOptions {
    bool IgnoreDoubleDamage = false; // Leave out the doubling that the line's condition status gives.
    bool ApplyRandom = false;        // Roll a `Random` line instead of taking the top of its range.
    bool ForceHalf = false;          // Take the bottom of a `Random` line's range.
    bool Divide = true;              // Share the value of a dividing line among its targets.
};

class CardEffect {
public:
    static constexpr int DefaultVFX = -1;

    EffectMode Mode = EffectMode::NONE;
    AppliedEffectType AppliedEffect = AppliedEffectType::NONE;   // The status it applies, removes or triggers.
    AppliedEffectType ConditionEffect = AppliedEffectType::NONE; // The status its modifier tests or counts.
    Vesk::StatusType StatusType = Vesk::StatusType::NONE;        // The bar it fills or empties.
    EffectModifiers Modifiers = EffectModifiers::NONE;
    EffectTargeting Targeting = EffectTargeting::NONE;
    int VFXPrefabID = DefaultVFX;
    Vesk::CardData* PrefabCard = nullptr;          // The card it creates, turns into or counts.
    const EnemyStatBlock* PrefabMonster = nullptr; // The monster it summons or turns into.
    int EffectValue = 0;
    int EffectValueUpgraded = 0;
    int EffectCount = 1;
    int EffectCountUpgraded = 1;

    Vesk::CardData* CardData = nullptr; // The definition that holds this line.

    // The combatant that the numbers are being worked out for. Every card of a definition shares its lines, so callers
    // set this just before they ask; it is scratch space, and so may be set on a const line.
    EntityPtr AffectedEntity() const { return _AffectedEntity.lock(); }
    void SetAffectedEntity(const EntityPtr& entity) const { _AffectedEntity = entity; }

    bool IsOn(CardType type) const; // Whether the line's card is of that type.
    bool IsSummon() const;
    bool MovesOneBar() const;     // The one that `StatusType` names.
    bool TakesBarBonuses() const; // Whether its value goes through `CalculateStatusApplied`.
    bool IsPercentage() const;    // Whether its value is a share of some maximum or of a shield.
    // Whether it waits for its card to be drawn, discarded or held at the end of the turn.
    bool RunsOutsidePlay() const;
    // The targeting once the owner's stats and the weather have had their say. The owner may be empty.
    EffectTargeting GetTargeting(const EntityPtr& owner) const;
    // Whether another line of the card waits for this one to fulfil its condition.
    bool GetHasCondition() const;
    bool RequiresCardSelection() const;
    AppliedEffectTag EffectTag() const;
    const UICardVFX* VFXPrefab() const;
    int GetEffectCount(const CardPtr& card) const;

    int AuthoredValue(bool upgraded) const { return upgraded ? EffectValueUpgraded : EffectValue; }
    int AuthoredCount(bool upgraded) const { return upgraded ? EffectCountUpgraded : EffectCount; }

    // ---- Values (EffectScaling.cpp, EffectValues.cpp, DamageAndStatus.cpp). They stay unrounded; the caller rounds
    // once.

    // The authored value under the line's scaling and the strength of monsters. With no target, `AffectedEntity`.
    float GetUpgradedEffectValue(const CardPtr& card, const EntityPtr& target = {}, ValueOptions options = {}) const;
    // What the line does to its `AffectedEntity`, with every bonus of the card, its owner and the target.
    float GetFinalValue(const CardPtr& card, ValueOptions options = {}) const;
    float CalculateDamageDealt(EntityPtr target, const EntityPtr& caster, const CardPtr& card,
                               ValueOptions options = {}) const;
    float CalculateStatusApplied(const EntityPtr& target, const EntityPtr& caster, const CardPtr& card,
                                 ValueOptions options = {}) const;
    // The same for an amount that does not come from the line's own value. The card may be empty.
    float CalculateStatusApplied(float baseStatus, Vesk::StatusType statusType, EntityPtr target,
                                 const EntityPtr& caster, EffectTargeting targeting, const CardPtr& card,
                                 ValueOptions options = {}) const;
    // The target that goes without saying, if the targeting has one.
    static EntityPtr FindAffectedEntity(EffectTargeting targeting, const EntityPtr& caster);

    // ---- Usability (CasterUsability.cpp, TargetUsability.cpp)

    Usability CanBeUsedByCaster(const EntityPtr& caster, UseCardMode useCardMode, const CardPtr& card,
                                bool isCardBeingPlayed) const;
    // For one target or, with none, for all that the line could reach. The caster may be empty.
    Usability CanBeUsedOnTarget(const EntityPtr& target, const EntityPtr& caster, const CardPtr& card) const;
    Usability CanBeUsedOnTargetByCaster(const EntityPtr& target, const EntityPtr& caster, const CardPtr& card) const;

    // ---- Texts (EffectText.cpp)

    // From the authored numbers alone, for a definition that is shown without a card.
    std::string GetBaseEffectValueStr(bool upgraded, bool highlightUpgrade) const;
    // From the card's live numbers. Settles `AffectedEntity` on the default target when none is set.
    std::string GetEffectValueStr(const CardPtr& card, bool colorize) const;
    std::string GetCritChanceDescription(const EntityPtr& owner) const;

    void ReadContent(ContentTable& table); // CardNotation.cpp

private:
    mutable std::weak_ptr<Entity> _AffectedEntity;
};

} // namespace Vesk
