// The combat controller: it sets a fight up, drives its turns, plays its cards and decides how it ends.
// Cards, combatants and views share its public state. Each group of operations names the file that holds it.
#pragma once

#include "combat/ActionQueue.h"
#include "combat/HitResult.h"
#include "combat/TurnType.h"
#include "combat/UseCardMode.h"
#include "core/Prelude.h"

namespace Vesk {

class BattlefieldPositions;
class CardData;
class CardEffect;
class CombatEvent;
class EndOfRunEvent;
class EntityStatBlock;
struct IdolSettings;
class PlayerEntity;
class ShrinePseudoEntity;
class UIActiveTrinket;
class UICardDiscarder;
class UICardVFX;
class UICombatBackgroundManager;
class UIDraggableCard;
class UIEntity;
class UIHealthBar;
class UIKeywordDescriptionPanel;
class UISmallInventoryGrid;
class UITargetingArrow;
class WeatherPseudoEntity;
struct WeatherSettings;
enum class DraggableCardMode;
struct EffectUse;

// What is out of the ordinary about one play of a card.
struct PlayOptions {
    Ref<UIEntity> RangedTarget; // what the player aimed at
    bool IgnoreFrozen = false;
    bool IgnoreDead = false;
};

// How created cards differ from their plain definition.
struct CreationOptions {
    CardPtr OriginalCard; // the copies inherit its upgrade and its changes of this fight
    bool Temporary = false;
    bool ForceUpgrade = false;
    int BonusCost = 0;
};

class CombatManager : public Singleton<CombatManager> {
public:
    // Set-up: CombatManager.cpp, CombatManagerLayout.cpp
    void BuildLayout();
    void Initialize(CombatEvent* combat, int combatSeed, int combatMonsterSeed, int weatherSeed, int cardCreationSeed);
    int GetStartingEnemyCount() const;
    Ref<UIEntity> UIPlayerEntity() const;
    bool HasWeather() const;
    bool HasWeather(WeatherType weather) const;
    bool HasIdol() const { return !CurrentIdolSettings.empty(); }

    // The turn cycle: TurnCycle.cpp, EnemyTurn.cpp
    bool PlayerTurn() const; // the hero may act: it is the hero's turn and the end-turn button shows
    bool MonsterTurn() const { return _CurrentTurn == TurnType::Monster; }
    void HandleEndTurnTapped();
    void EndTurn();
    void HandleFatigueApplied();

    // Death, victory and defeat: Deaths.cpp, FightEnd.cpp
    Routine OnEntityDeath(EntityPtr entity, bool forceDeath);
    // Ends the fight if no monster is left and none can return. For when a summon on death has run its course.
    void CheckForVictory();
    void TransformEntity(EntityPtr oldEntity, const EntityStatBlock* newEntity, const UICardVFX* vfx);
    Routine WinCombat();
    void DEBUG_WinCombat();
    void Defeat();
    Routine DefeatTransition(bool abandoned);
    void TransitionToDefeat();
    void ResetEndOfRunEvent(); // at the start of a run

    // The display: CombatDisplay.cpp
    void RefreshNextEnemyMoves();
    void RefreshEndOfTurnGlow();
    void RefreshFatigueTooltip();
    void RefreshSmallInventoryGrid();
    // No text: the hand is full. "discard": the discard pile is empty. Else the kind of card that was not found.
    void ShowMaxHandSizeReached(const std::string& card = {});
    void OnDeckTapped();
    void OnDiscardTapped();

    // The pool of visual effects, where no template plays nothing: VfxPool.cpp
    void PlayVFX(const UICardVFX* vfx, Ref<UIEntity> view, const AudioClip& sound = {}, const CardPtr& card = {});
    void PlayVFX(const UICardVFX* vfx, Vec2 position, float lift, const AudioClip& sound = {},
                 const CardPtr& card = {});
    Routine PlayVFXOnce(const UICardVFX* vfx, Ref<UIEntity> view, CardPtr card);
    bool IsVFXActive(const UICardVFX* vfx, const CardPtr& card) const;
    void CacheVFXs();
    void ClearVFXCache();

    // Playing cards: CardPlay.cpp, PlayRiders.cpp, effects/
    void UsePlayerCard(CardPtr card, DraggableCardMode cardMode);
    void PlayDiscardedCard(CardPtr card);
    Routine PlayDrawnCard(CardPtr card);
    Routine TriggerCardEffect(CardEffect* effect, EntityPtr caster, CardPtr card);
    Routine UseCard(CardPtr card, EntityPtr caster, bool playerCard, UseCardMode cardMode, PlayOptions options = {});
    Routine PlayEffect(EffectUse use);
    void Cleanse(const EntityPtr& target);
    void Dispel(const EntityPtr& target);
    void SwitchStance(const EntityPtr& target);
    Routine Corrupt(EntityPtr target, EntityPtr caster);

    // The selected card and its previews: CardSelection.cpp
    void SetCurrentActiveCard(Ref<UIDraggableCard> card, bool setCardDragger);
    void ResetSelected();

    // Counts, and effects that need no card: DirectEffects.cpp
    int GetEnemyCount(AppliedEffectType conditionEffect = AppliedEffectType::NONE, bool shielded = false) const;
    int GetAllyCount(AppliedEffectType conditionEffect = AppliedEffectType::NONE, bool shielded = false) const;
    void ApplyStatusToEnemies(int amount, StatusType status, EffectTargeting targeting, EntityPtr caster, bool playVFX);
    void HealAll(int value);
    void DealDamageToTarget(int damage, EffectTargeting targeting);
    void ApplyEffectToTargets(int count, AppliedEffectType type, EffectTargeting targeting);

    // Hits, where any of the combatants and the line may be none: Hits.cpp
    // The chances alone draw no random number, so texts and previews ask for those.
    static HitChances CalculateHitChances(const EntityPtr& attacker, const EntityPtr& defender,
                                          const CardEffect* effect);
    static HitRoll CalculateHitResult(const EntityPtr& attacker, const EntityPtr& defender, const CardEffect* effect);
    static float CalculateHitRatio(HitResult result, const EntityPtr& caster, const CardEffect* effect, int critChance);

    // Full bars and status bursts: StatusTriggers.cpp
    Routine TriggerArcane(EntityPtr target, EntityPtr trigger, CardPtr card);
    Routine TriggerShock(EntityPtr target, EntityPtr trigger);
    Routine RewardHeroForTriggeredStatus(); // what the hero earns for a freeze, a detonation or a shock
    Routine TriggerWhiteflame(EntityPtr source);
    void TriggerPoisonedBlood(const EntityPtr& source);
    void TriggerDecay();

    // Making and changing cards: CardCreation.cpp, CardOffers.cpp, CardTransformation.cpp
    Routine CreateCards(CardData* data, int count, EntityPtr entity, EffectMode mode, CreationOptions options = {});
    Routine CreateTools(int count, EntityPtr entity, Rarity minimumRarity);
    Routine CreateTreasures(int count, EntityPtr caster);
    Routine CreateCaches(int count, EntityPtr caster);
    Routine CreateAstralCards(int count, EntityPtr caster, bool upgraded);
    Routine CreateTopDeckCopy(EntityPtr entity, int count, CardPtr card);
    Routine TransformCard(CardPtr card, EntityPtr entity, const CardEffect* effect, int idToTransform,
                          bool forceUpgrade, bool keepFlags);
    bool IsCreatingCards() const { return !_CardsBeingCreated.empty(); }
    bool IsTransformingCard() const { return _IsTransformingCard; }

    // The fight
    Shared<PlayerEntity> Player;
    const WeatherSettings* CurrentWeatherSettings = nullptr;
    std::vector<const IdolSettings*> CurrentIdolSettings; // in the order they take their turns
    ActionQueue PlayedCardsStack;
    EntityPtr CurrentTurnEntity; // none while the weather or the shrine acts
    bool IsInCombat = false;     // from set-up until the fight's screen is left
    bool IsCombatOver = true;    // the fight is decided
    bool IsTurnInterrupted = false;
    bool WaitingForDiscard = false; // a card is about to ask for a choice, so the hand is locked
    bool OngoingTransformation = false;
    bool EnemyHasStartOfCombatTrigger = false;
    bool CompletedAdventureRequirements = false;
    bool HasPlayedLegendaryCard = false;
    int EnemyJustDied = 0; // deaths that no play has made use of yet
    std::map<int, int> CardIdsPlayed;

    // This turn
    bool EnemyLostLifeThisTurn = false;
    bool HasTriggeredArcaneThisTurn = false;
    bool HasRemovedCardFromScorchingWindsThisTurn = false;
    int DeathsThisTurn = 0;
    int CardsPlayedThisTurn = 0;

    // The seeded streams
    SeededRandom CombatRandom{0};             // the hero's deck and starting stance
    SeededRandom CombatRandomMonsters{0};     // monster decks
    SeededRandom CombatRandomWeather{0};      // idol order, weather and shrine decks, stasis cards
    SeededRandom CombatRandomCardCreation{0}; // tools, treasures, caches and cards made on a reshuffle

    // What the views share
    Ref<UIDraggableCard> CurrentActiveCard;
    Ref<UIEntity> TauntingEntity;
    bool HasTarget = false; // the selected card may be released
    int ActiveTrinketsCount = 0;
    bool ShouldRefreshOpportunist = false;
    bool ShouldRefreshSmokeBombs = false;

    // Supplied by the layout, and used by others too
    Wired<Vesk::BattlefieldPositions> BattlefieldPositions;
    Wired<Vesk::WeatherPseudoEntity> WeatherPseudoEntity;
    Wired<Vesk::ShrinePseudoEntity> ShrinePseudoEntity;
    Wired<UICombatBackgroundManager> CombatBackgroundManager;
    Wired<UICardDiscarder> CardDiscarder;
    Wired<UITargetingArrow> TargetingArrow;
    Wired<UIKeywordDescriptionPanel> EntityKeywords;        // explains a combatant
    Wired<UIKeywordDescriptionPanel> AppliedEffectKeywords; // explains a status, an intent or an item
    Wired<UISmallInventoryGrid> InventoryEffectsGrid;
    Wired<Node> CardsTargetRectTransform;   // a hand card is played by dragging it into this area
    Wired<Node> TrinketCardHolderTransform; // a trinket card is played by dragging it out of this one
    Wired<Node> TrinketHolder;              // the bar of active trinkets
    Wired<Animation> OutOfManaPanel;

private:
    std::vector<CardPtr> _CardsBeingCreated;
    TurnType _CurrentTurn = TurnType::NONE;
    bool _IsTransformingCard = false;
};

} // namespace Vesk
