// Short ways for the rules to reach the services around a fight. The hero outlives its fights, so whatever it may need
// between them also answers when the service is not there.
#pragma once

#include "core/Prelude.h"
#include "core/enums/Enums.h"

namespace Vesk {

class BattlefieldPositions;
class CardData;
class CardDragger;
class CombatManager;
class UICardVFX;

namespace Arena {

CombatManager& Combat();
BattlefieldPositions& Field();
CardDragger& HandView();

// From a fight's set-up until its screen is left.
bool IsShowing();
// From a fight's set-up until it is won or lost.
bool IsUndecided();

// The run's hero, and a stat of it: 0 without one.
EntityPtr Hero();
int HeroStat(AttributeType type);

// The level that starting statuses scale with: 1 outside a run.
int AreaLevel();
bool IsIdolActivated(IdolType idol);
// A status's value as it applies to the hero, per stack.
int EffectValue(AppliedEffectType type);
CardData* CatalogueCard(int id);
Routine CreateInHand(int cardId, int count, Entity& owner, bool upgraded = false);

// Drawn from the unseeded stream. There must be a choice.
auto PickAtRandom(const auto& choices) { return choices[Random::Range(0, int(choices.size()))]; }

void PlayOn(const Entity& entity, const UICardVFX* vfx);
void RefreshHandGlows();
void ReportQuest(QuestType type, int value, Faction faction = Faction::Player);
void StartTutorial(TutorialType tutorial);

} // namespace Arena
} // namespace Vesk
