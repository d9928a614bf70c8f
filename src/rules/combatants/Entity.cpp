/*
 * Prepares a combatant for a fight and clears what it remembers between turns and fights.
 * Initialize drives the set-up: counters are reset, then attributes are rebuilt from the
 * definition, and only then come the deck, starting effects, triggers' opening routine and mana,
 * which build on that state. Attributes and effects live in slots indexed by their enum type, each
 * tied to its owner.
 */
#include "rules/combatants/Entity.h"

#include "combat/CombatManager.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/EntityStatBlock.h"
#include "rules/combatants/StartingEffects.h"

namespace Vesk {

Entity::Entity(const EntityStatBlock* stats) : Stats(stats) { CreateSlots(); }

Entity::~Entity() = default;

// Null when the definition is of another type, which the constructor of EnemyEntity relies on to
// reject it.
const EnemyStatBlock* Entity::EnemyStats() const { return dynamic_cast<const EnemyStatBlock*>(Stats); }

bool Entity::IsWideSprite() const { return Stats->IsWideSprite || (Stats->IsWideInPhase2 && CurrentPhase == 2); }

void Entity::Initialize(bool upgradeCards, float healthRatio, bool rebirth, bool summon) {
    ResetVariables();
    IsUpgraded = upgradeCards;
    InitializeTriggers();
    // Virtual, so an enemy adds its permanent effects and shield here. It must precede the
    // starting effects below, because it replaces the effect slots.
    InitializeAttributes(healthRatio, rebirth, summon);
    InitializeDeck(upgradeCards);
    InitializeStartingEffects(*this);
    Arena::Combat().StartRoutine(PlayStartOfCombatTriggers());
    // A monster may heal back all that it lacks; the hero's wounds come from earlier fights.
    if (!IsHero()) RecoverableHealth = RecoverableHealthIgnoringRecovery();
    // Reads an attribute, so it has to follow their rebuilding.
    SetMana(GetAttributeValue(AttributeType::StartingMana));
    _IsInit = true;
}

// Overwrites the slots entirely, so setting up the same combatant again does not pile new bonuses
// on old ones. The two counts describe those slots and return to zero with them.
void Entity::CreateSlots() {
    for (int i = 0; i < CountOf<AppliedEffectType>; ++i) AppliedEffects[i] = {*this, AppliedEffectType(i)};
    for (int i = 0; i < CountOf<AttributeType>; ++i) Attributes[i] = {0, AttributeType(i), this};
    BuffCount = DebuffCount = 0;
}

void Entity::InitializeAttributes(float startingHealthRatio, bool /*rebirth*/, bool /*summon*/) {
    CreateSlots();
    for (const auto& bonus : Stats->GetStartingAttributes()) {
        if (bonus.AttributeType == AttributeType::COUNT) continue;
        GetAttribute(bonus.AttributeType).BaseValue += bonus.BonusValue();
    }
    // Taken once the loop has summed the bonuses: a Health of 80 at ratio 0.5 starts at 40.
    CurrentHealth = RoundToInt(GetAttributeValue(AttributeType::Health) * startingHealthRatio);
}

int Entity::GetAttributeValue(AttributeType type) const { return Attributes[type].Value(); }

void Entity::ResetAppliedEffects() {
    for (auto& effect : AppliedEffects) effect.ResetEffect();
    BuffCount = DebuffCount = 0;
    RefreshEffectIcons(); // a won fight's hero stays in view with none of them
}

void Entity::ResetVariables() {
    ResetAllStatuses();
    _FrostIncrease = _ArcaneIncrease = _ShockIncrease = 0;
    MaxStatusBarrierBonus = 0;
    SpellOrStrikesCastCount = 0;
    ArcaneTriggersThisCombat = 0;
    _DamageTakenThisCombat = 0;
    ReducedToZeroThisTurn = false;
    LoseManaAtEndOfTurn = false;
    ShouldShock = false;
    JustShuffled = false;
    // Both turn-level clears run here as well, so the first turn inherits nothing from an earlier
    // fight.
    ClearCastFlags();
    ClearTurnCounters();
}

// What is forgotten as a turn begins.
void Entity::ClearCastFlags() {
    UsedStrikeThisTurn = false;
    UsedSpellThisTurn = false;
    HasCreatedAstralCardThisTurn = false;
    JustDidCritical = false;
    PreviousCardTypePlayed = CardType::NONE;
}

// What is forgotten as a turn ends.
void Entity::ClearTurnCounters() {
    PreviousCardTypePlayed = CardType::NONE;
    StayHiddenThisTurn = false;
    JustDidCritical = false;
    HasHarvestedAllyThisTurn = false;
    StatusAppliedThisTurn = 0;
    CardCostReductionThisTurn = 0;
    ResonatingDamageThisTurn = 0;
    FloodCostThisTurn = 0;
    NextSpellsCastTwice = 0;
    NextSkillsCastTwice = 0;
    AttacksRandomlyEvadedThisTurn = 0;
    CopiesOfFirstStrikeOrSpellCreatedThisTurn = 0;
    CardsCreatedThisTurn = 0;
    CardsDiscardedThisTurn = 0;
    DamageBlockedThisTurn = 0;
    StrikesPlayedThisTurn = 0;
    _ExtraCardsDrawnThisTurnForQuest = 0;
    SetExtraCardsDrawnThisTurn(0);
}

std::pair<bool, int> Entity::IsEveryXSpellOrStrike(int x) const {
    // For x = 3, counts 0, 1, 2 and 3 give numbers 1, 2, 3 and 1, and only the third reports true.
    // Zero is kept away from the modulo and never matches, as the number is then at least 1.
    const int next = (x == 0 ? SpellOrStrikesCastCount : SpellOrStrikesCastCount % x) + 1;
    return {next == x, next};
}

// Madness takes a share of mana, hand size and the draws before fatigue.
int Entity::LessMadness(int value) const {
    if (!HasEffect(AppliedEffectType::Madness)) return value;
    // The loss is what gets rounded: a value of 10 at strength 30 loses 3 and leaves 7.
    return value - RoundToInt(value * 0.01f * Arena::StrengthOf(AppliedEffectType::Madness));
}

} // namespace Vesk
