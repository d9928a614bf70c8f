// One combatant of a fight: the hero, a monster or an ally. It holds the piles, stats, statuses, health, shield, mana
// and bars that the card rules read and change. Its rules are split by topic over the Entity*.cpp files.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Prelude.h"
#include "core/enums/EnumArray.h"
#include "core/enums/Enums.h"
#include "rules/battlefield/EntitySpawnMode.h"
#include "rules/combatants/HitResult.h"
#include "rules/items/Attribute.h"
#include "rules/statuses/AppliedEffect.h"

namespace Vesk {

class EnemyStatBlock;
class EntityStatBlock;
class UIEntity;

class Entity : public std::enable_shared_from_this<Entity> {
public:
    // How a change of health met the shield.
    enum class ShieldBlockingStatus { None = 0, FullBlock = 1, PerfectBlock = 2, Evaded = 3 };

    explicit Entity(const EntityStatBlock* stats);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    // ---- Identity, stats and set-up (Entity.cpp) ----

    EntityPtr Self() { return shared_from_this(); }
    virtual Vesk::Faction Faction() const { return Faction::Unaligned; }
    virtual std::string GetName() const { return {}; }
    bool IsHero() const { return Faction() == Faction::Player; }
    bool IsMonster() const { return Faction() == Faction::Monster; }
    bool IsAlly() const { return Faction() == Faction::Ally; }
    const EnemyStatBlock* EnemyStats() const; // null for the hero
    bool IsWideSprite() const;

    // Prepares the combatant for a fight. Its view calls this, once it has stored itself in `UIEntity`.
    void Initialize(bool upgradeCards, float healthRatio, bool rebirth, bool summon);
    virtual void InitializeAttributes(float startingHealthRatio, bool rebirth, bool summon);
    void ResetVariables();
    void ResetAppliedEffects();

    Attribute& GetAttribute(AttributeType type) { return Attributes[type]; }
    virtual int GetAttributeValue(AttributeType type) const;

    // Whether the next Spell or Strike is the x-th of its round, and its number in that round.
    std::pair<bool, int> IsEveryXSpellOrStrike(int x) const;

    // ---- Health, shield, mana and the bars' maxima (EntityVitals.cpp) ----

    int Recovery() const;
    int MaxHealth() const;
    int MaxMana() const;
    int MaxShield() const;
    virtual int MaxFrost() const;
    virtual int MaxArcane() const;
    virtual int MaxShock() const;
    float CurrentHealthRatio() const;
    int RecoverableMaxHealth() const { return SaturatingAdd(CurrentHealth, RecoverableHealth); }
    int RecoverableHealthIgnoringRecovery() const { return MaxHealth() - CurrentHealth; }
    bool IsOnLowHealth() const;
    bool IsOnHighMana() const { return _Mana > MaxMana(); }
    bool IsDead() const;
    bool IsBerserk() const;

    // A negative amount is damage, a positive one heals.
    ShieldBlockingStatus ModifyHealthDirectly(int amount, HitResult result, bool ignoreDeath = false,
                                              bool shouldCreateBloodBurst = false);
    void ModifyHealth(int amount, HitResult result);
    void SetCurrentHealthDirectly(int health);
    virtual void Die(bool forceDeath);

    int CurrentShield() const { return _CurrentShield; }
    void SetShields(int value);
    void AddShields(int amount);
    int CurrentMana() const { return _Mana; }
    void SetMana(int value);
    void AddMana(int amount);

    void IncreaseMaxFrost(EntityPtr applyingEntity);
    void IncreaseMaxArcane();
    void IncreaseMaxShock();
    void ResetAllStatuses();

    // ---- Statuses and bars (EntityStatuses.cpp) ----

    AppliedEffect& GetEffect(AppliedEffectType type) { return AppliedEffects[type]; }
    const AppliedEffect& GetEffect(AppliedEffectType type) const { return AppliedEffects[type]; }
    bool HasEffect(AppliedEffectType type) const { return GetEffect(type).IsActive(); }
    int Stacks(AppliedEffectType type) const { return GetEffect(type).Duration(); }
    bool IsFrozen() const { return HasEffect(AppliedEffectType::Frozen); }
    bool IsShocked() const { return HasEffect(AppliedEffectType::Shocked); }
    bool HasStatus() const { return CurrentFrost > 0 || CurrentArcane > 0 || CurrentShock > 0; }
    int Bar(StatusType status) const; // its points; 0 for NONE
    bool HasStatusOfType(StatusType status, int value) const;

    // Adds stacks, unless Purity or Nullify stops them. Without a source the receiver counts as the applier.
    void ApplyEffect(AppliedEffectType type, int duration, EntityPtr sourceEntity = nullptr,
                     EffectMode mode = EffectMode::ApplyEffect);
    void RemoveEffect(AppliedEffectType type, bool triggerRemoved);
    // Moves one of the three bars, and starts what a full bar does.
    Routine ModifyStatus(int amount, HitResult result, StatusType status, EntityPtr applyingEntity = nullptr,
                         CardPtr card = nullptr);
    void RefreshEffectIcons() const;
    // What the hero earns when its side causes a freeze, a detonation or a shock.
    Routine GainStatusTriggerRewards();
    void OnEvade();
    void HandleStanceSwitched();
    Routine TransferDebuffs();
    Routine ArcaneTransformation();

    // ---- Piles and drawing (EntityPiles.cpp) ----

    virtual void InitializeDeck(bool upgradeCards);
    int MaxHandSize() const;
    int CurrentFatigueThreshold() const;
    bool IsDrawingCards() const { return _RunningDraws > 0; }
    int ExtraCardsDrawnThisTurn() const { return _ExtraCardsDrawnThisTurn; }
    void SetExtraCardsDrawnThisTurn(int value);
    int ExtraCardsDrawnThisTurnFatigueCount() const { return _ExtraCardsDrawnThisTurnFatigueCount; }

    // Draws up to `cards` cards of the kind `mode`. `cardID` serves DrawID, `cardToDraw` serves DrawCard, and
    // `originalCard` is the card whose effect draws.
    Routine DrawCards(int cards, EffectMode mode = EffectMode::Draw, bool initialDraw = false, int cardID = -1,
                      CardPtr originalCard = nullptr, CardPtr cardToDraw = nullptr);
    // Puts a card that lies in no pile into the hand, with the reactions to a draw.
    Routine DrawCard(CardPtr card, std::optional<Vec2> position, bool flipCard, bool initialCards,
                     bool triggerDrawEffects, bool affectedByFatigue);
    void DrawCardsWithModifier(CardModifiers modifier, AppliedEffectType effectType = AppliedEffectType::NONE);
    Routine DrawDiscardPileCards(int amount);
    Routine DrawDiscardPileCard(CardPtr cardToDraw, bool initialCards, bool triggerEffects);
    Routine RecycleCards(int amount, CardPtr originalCard);
    Routine RecycleCard(CardPtr originalCard);
    Routine ShuffleGraveyardInDeck();
    Routine ShowShuffle(bool firstTurn);
    Routine HandleDeckShuffled();
    Routine ActivateStasisCard();

    // ---- Turns (EntityTurn.cpp) ----

    int ManaFromGrowth() const; // at the start of each turn
    Routine StartPlayerTurn(bool firstTurn);
    Routine EndTurn();
    Routine ResetTurnForCards();
    Routine TickDownStartOfTurnAppliedEffects();
    Routine TickDownEndOfTurnAppliedEffects();
    Routine TickDownStatuses();

    // ---- Triggers (EntityTriggers.cpp) ----

    // Starts the test of the triggers with that condition, and does not wait for it.
    void RaiseTrigger(TriggerCondition condition, int value = 0);
    // `value` is the shield before the change, for the two shield conditions.
    Routine TryActivateTrigger(TriggerCondition condition, int value = 0);
    int DamageTakenThisCombat() const { return _DamageTakenThisCombat; }

    // ---- A monster's intent (EntityIntents.cpp) ----

    static constexpr int MaxIntentRepicks = 8;
    CardPtr GetNextCard() const;
    void IncrementCardIndex();
    void RemoveNextCard();
    // Moves the intent on to the next card that is worth playing.
    void DrawNextEnemyCard(bool forceDifferentCard = false, int maxRecursions = MaxIntentRepicks);
    CardPtr GetOpportunityAttack();

    // ---- State ----

    const EntityStatBlock* Stats;
    Ref<Vesk::UIEntity> UIEntity;
    EnumArray<AttributeType, Attribute> Attributes;
    EnumArray<AppliedEffectType, AppliedEffect> AppliedEffects;

    std::vector<CardPtr> Deck; // the hero's top card is the first; a monster's deck is its list of moves
    std::vector<CardPtr> Hand;
    std::vector<CardPtr> DiscardPile; // also holds the cards in stasis
    static constexpr float CardDelay = 0.25f;

    int CurrentHealth = 0;
    int RecoverableHealth = 0; // lost health that ordinary healing may still restore
    int MaxHealthBonus = 0;
    int CurrentFrost = 0;
    int CurrentArcane = 0;
    int CurrentShock = 0;
    int MaxStatusBarrierBonus = 0;
    int BuffCount = 0;
    int DebuffCount = 0;

    // For the fight.
    EntitySpawnMode SpawnedMode = EntitySpawnMode::CombatStart;
    int CurrentPhase = 1;
    int SpellOrStrikesCastCount = 0;
    int ArcaneTriggersThisCombat = 0;
    int ConsecutiveFreezeCount = 0;
    bool IsUpgraded = false;
    bool HasSummonDeathTrigger = false;
    bool ArcaneTriggerInProgress = false;
    bool ShouldShock = false;  // the Shock bar is full and waits for its discharge
    bool JustShuffled = false; // a typed draw of the running card play has already reshuffled
    bool SummoningSickness = false;
    bool WasJustFrenzied = false;
    bool ReducedToZeroThisTurn = false;

    // For the turn.
    CardType PreviousCardTypePlayed = CardType::NONE;
    int StayHiddenThisTurnCount = 0;
    int NextSpellsCastTwice = 0;
    int NextSkillsCastTwice = 0;
    int CardCostReductionThisTurn = 0;
    int StatusAppliedThisTurn = 0;
    int DamageBlockedThisTurn = 0;
    int StrikesPlayedThisTurn = 0;
    int CardsCreatedThisTurn = 0;
    int CardsDiscardedThisTurn = 0;
    int AttacksRandomlyEvadedThisTurn = 0;
    int CopiesOfFirstStrikeOrSpellCreatedThisTurn = 0;
    int ResonatingDamageThisTurn = 0;
    int FloodCostThisTurn = 0;
    bool UsedStrikeThisTurn = false;
    bool UsedSpellThisTurn = false;
    bool HasCreatedAstralCardThisTurn = false;
    bool StayHiddenThisTurn = false;
    bool LoseManaAtEndOfTurn = false;
    bool JustDidCritical = false;
    bool ActedThisTurn = false;
    bool HasHarvestedAllyThisTurn = false;

protected:
    void ClearPiles();

    bool _IsInit = false; // until then a combatant is neither dead nor berserk

private:
    void CreateSlots();
    int LessMadness(int value) const;
    void ClearCastFlags();
    void ClearTurnCounters();
    void Heal(int amount, HitResult result);
    ShieldBlockingStatus TakeDamage(int amount, HitResult result, bool shouldCreateBloodBurst);
    int AbsorbWithShield(int amount);
    void LoseHealth(int loss, bool shouldCreateBloodBurst);
    void GoBerserk();
    void ReactToExtraDraw(Card& card, bool affectedByFatigue);
    void InitializeTriggers();
    Routine PlayStartOfCombatTriggers();
    void SpendDamageOnTrigger(size_t index);
    void FireTrigger(size_t index, bool ignoreDead);

    int _Mana = 0;
    int _CurrentShield = 0;
    int _FrostIncrease = 0;
    int _ArcaneIncrease = 0;
    int _ShockIncrease = 0;
    int _DamageTakenThisCombat = 0; // health lost and not yet spent on DamageTaken triggers
    int _CurrentCardIndex = 0;
    int _RunningDraws = 0;
    int _ExtraCardsDrawnThisTurn = 0;
    int _ExtraCardsDrawnThisTurnFatigueCount = 0;
    int _ExtraCardsDrawnThisTurnForQuest = 0;
    std::vector<int> _RemainingTriggerCounts; // by index into the stat block's triggers
};

} // namespace Vesk
