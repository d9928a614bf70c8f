// The combat controller: it sets a fight up, drives its turns, plays its cards and decides how it ends.
// Cards, combatants and views share its public state. Each group of operations names the file that holds it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "combat/ActionQueue.h"
#include "combat/TurnType.h"
#include "combat/UseCardMode.h"
#include "core/Singleton.h"
#include "core/enums/Enums.h"
#include "engine/assets/AudioClip.h"
#include "rules/combatants/HitResult.h"

namespace Vesk {

class AbstractScriptableEvent;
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
class UICreatedCards;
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
struct IdolSettings;
struct WeatherSettings;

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
    // Set-up: CombatManager.cpp
    CombatManager();
    void Initialize(CombatEvent* combat, int combatSeed, int combatMonsterSeed, int weatherSeed, int cardCreationSeed);
    int GetStartingEnemyCount() const;
    Ref<UIEntity> UIPlayerEntity() const;
    bool HasWeather() const;
    bool HasWeather(WeatherType weather) const;
    bool HasIdol() const { return !CurrentIdolSettings.empty(); }

    // The turn cycle: TurnCycle.cpp, PlayerTurn.cpp, EnemyTurn.cpp
    bool PlayerTurn() const; // the hero may act: it is the hero's turn and the end-turn button shows
    bool MonsterTurn() const { return _CurrentTurn == TurnType::Monster; }
    void HandleEndTurnTapped();
    void EndTurn();
    void HandleFatigueApplied(); // Opportunists attack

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
    Wired<Engine::Node> CardsTargetRectTransform;   // a hand card is played by dragging it into this area
    Wired<Engine::Node> TrinketCardHolderTransform; // a trinket card is played by dragging it out of this one
    Wired<Engine::Node> TrinketHolder;              // the bar of active trinkets
    Wired<ClipPlayer> OutOfManaPanel;

protected:
    void Start() override;
    void Update() override;
    // Builds the fight's screen, hidden: CombatManagerLayout.cpp. The node must stay active, for routines run on it.
    void BuildLayout() override;

private:
    void BuildManaAndPiles();
    void BuildTurnButtons();
    void BuildItems();
    void BuildMessages();

    void ResetFightState();
    void SpawnCombatants();
    void ResetDisplay();
    void SetUpActiveTrinkets();
    Routine ExecuteActions();
    bool CanRunAction() const;

    void StartNextTurnAfter(TurnType ended);
    void BeginTurn(TurnType turn, EntityPtr entity = {});
    void ShowBanner(const std::string& text);
    void HideTurnButtons();
    void ResetTurnCounters();
    Routine StartWeatherTurn();
    Routine EndWeatherTurn();
    Routine StartShrineTurn();
    Routine EndShrineTurn();
    void InitialShrineTurnContinue();
    Routine StartPlayerTurn();
    Routine EndPlayerTurn();
    Routine PlayEnemyTurn();
    Routine TakeEnemyTurns(Ref<UIEntity> view);

    void DecideFight();
    void DropPendingActions();
    void ClearUpAfterVictory();
    bool GetShouldEndRun() const;
    AbstractScriptableEvent* SettleVictory();
    void LeaveFight(AbstractScriptableEvent* nextEvent);

    void UpdateCardCounts();
    void RefreshSmokeBombsInternal();
    void RefreshOpportunistInternal();
    void CacheVFXs();
    void CacheFX(const UICardVFX* vfx);

    bool PreviewLine(const CardPtr& card, const CardEffect& effect, std::vector<EntityPtr>& targets);

    Routine PresentCreatedCards();
    Routine DeliverCreatedCards(EffectMode destination, EntityPtr creator);
    void CloseBatch();

    // Supplied by the layout, which also binds the end-turn button to HandleEndTurnTapped, the piles to OnDeckTapped
    // and OnDiscardTapped, and the debug button to DEBUG_WinCombat. Nodes are switched with SetActive.
    Wired<UIHealthBar> _PlayerManaBar;
    Wired<Text> _ManaPerTurnCount;
    Wired<Text> _DrawPerTurnCount;
    Wired<Text> _DeckCount;
    Wired<Text> _HandCount;
    Wired<Text> _GraveyardCount;
    Wired<Text> _FatigueCount;
    Wired<Image> _FatigueCircleImage; // with a radial fill
    Wired<Text> _HandSizeTooltip;
    Wired<Text> _FatigueTooltip;
    Wired<Engine::Node> _OpportunistIcon;
    Wired<Engine::Node> _SmokeBombIcon;
    Wired<ClipPlayer> _MaxHandSizePanel; // its default clip shows the message and fades it again
    Wired<Text> _MaxHandSizePanelText;
    Wired<Engine::Node> _CurrentTurnBanner; // plays when activated, and ends hidden
    Wired<Text> _CurrentTurnText;
    Wired<Engine::Node> _EndTurnButton;
    Wired<Engine::Node> _EnemyTurnButton; // stands in for the end-turn button while the others act
    Wired<Engine::Node> _EndOfTurnGlow;   // shown when nothing is left to play
    Wired<UICreatedCards> _CreatedCards;
    std::vector<Ref<UIActiveTrinket>> _ActiveTrinkets; // one for each trinket slot, inside TrinketHolder
    Wired<Engine::Node> _VFXParent;
    Wired<Engine::Node> _VictoryAnimationObject; // these two start inactive, and play when activated
    Wired<Engine::Node> _DefeatAnimationObject;
    Wired<Engine::Node> _DEBUGWinFightButton;

    CombatEvent* _CurrentEvent = nullptr;
    Shared<EndOfRunEvent> _EndOfRunEvent; // made with the scene, so every run has a fresh one
    TurnType _CurrentTurn = TurnType::NONE;
    RoutineHandle _ActionRunner;
    Routine _CurrentChoiceHandler; // introduces the idols, one with each step
    bool _FirstTurn = false;
    bool _IsEndingTurn = false;    // from the request to end a turn until the next one has begun
    bool _EndTimerRunning = false; // the victory or the defeat is being shown
    RoutineHandle _VictoryMusic;   // which an abandon cuts short
    bool _IsTransformingCard = false;
    int _ConsecutiveArcaneBlasts = 0;
    EntityPtr _PreviousRangedTarget;
    std::vector<Ref<UICardVFX>> _CardVFXs;

    // The batch of cards that is being created.
    std::vector<CardPtr> _CardsBeingCreated;    // in the order they were made
    EffectMode _CurrentMode = EffectMode::NONE; // where they go
    int _CurrentCardCounter = 0;                // how many were asked for
    bool _CanAddCards = true;
};

} // namespace Vesk
