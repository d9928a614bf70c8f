// One play of a card, from its payment to its place in a pile. It lives in CombatManager::UseCard for as long as the
// play lasts.
#pragma once

#include <set>

#include "combat/CombatTools.h"

namespace Vesk {

class CardPlay {
public:
    CardPlay(CardPtr card, EntityPtr caster, bool isPlayerCard, UseCardMode mode, PlayOptions options);

    Routine Run();

private:
    // CardPlay.cpp
    int Cost() const;
    bool IsRefused() const;
    Routine Refuse();
    void Pay();
    void QueueSecondCast();
    void Begin();
    Routine RunLines();
    void FindTargets(const CardEffect& effect);
    bool CasterMayUse(const CardEffect& effect);
    Routine RunLineWithoutCaster(CardEffect* effect);
    Routine RunLineWithCaster(CardEffect* effect);
    Routine PlayOnTarget(CardEffect* effect, EntityPtr target, bool moreFollow = false, int targetCount = 1);
    Routine MoveCardOn();
    void RefreshViews();
    Routine CountAsPlayersCard();
    void Finish();

    // PlayRiders.cpp
    Routine ApplyLineRiders(const CardEffect* effect);
    void ApplyOncePerPlay(AppliedEffectType type, int stacks);
    Routine ApplyPlayRiders();
    void UpdateCasterStatuses();
    Routine StirBattlefield();
    void DrawReactingCards();

    bool IsNormalPlay() const { return _Mode == UseCardMode::PlayNormally; }
    bool IsWholePlay() const { return IsNormalPlay() || _Mode == UseCardMode::DontDiscard; }
    // The caster's stat if the card is of that type, else 0.
    int StatFor(CardType type, AttributeType stat) const { return _CardType == type ? StatOf(_Caster, stat) : 0; }

    CardPtr _Card;
    EntityPtr _Caster; // none for weather and shrine cards; replaced if it transforms
    bool _IsPlayerCard;
    UseCardMode _Mode;
    PlayOptions _Options;

    // As the play began: a line may turn the card into another.
    CardData* _StartData;
    CardType _CardType;
    bool _WasFrozen;
    bool _EnemyHadJustDied;
    bool _HadMarksman = false;
    bool _LeftHerosHand = false;
    bool _GoesToDiscardPile = false;

    std::vector<EntityPtr> _Targets; // of the current line
    std::shared_ptr<std::vector<EntityPtr>> _DamagedEntities = std::make_shared<std::vector<EntityPtr>>();
    int _DamageDealt = 0;
    bool _DidCritical = false;
    bool _UsedOffensiveCard = false;
    bool _HasHidden = false;

    // Riders that have had their one turn.
    std::set<AppliedEffectType> _AppliedRiders;
    bool _HasAppliedStormShock = false;
    bool _HasHealedWithStrike = false;
};

} // namespace Vesk
