// Short ways for the rules to reach the services around a fight. The hero outlives its fights and cards are also shown
// in town, so whatever is needed there has an answer when there is no fight or no run.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/enums/Enums.h"

namespace Vesk {

class BattlefieldPositions;
class CardData;
class CardDragger;
class CombatManager;
struct GameplaySettings;
class UICardVFX;

namespace Arena {

CombatManager& Combat();
BattlefieldPositions& Field();
CardDragger& HandView();
const GameplaySettings& Tuning();

// The combat controller, which a run has even between its fights; null in town.
CombatManager* Controller();
// The combat controller while a fight is showing, else null.
CombatManager* Fight();

// From a fight's set-up until its screen is left.
bool IsShowing();
// From a fight's set-up until it is won or lost.
bool IsUndecided();
bool HasWeather(WeatherType weather);

// Those on the battlefield, in its order.
std::vector<EntityPtr> Everyone();
std::vector<EntityPtr> Side(Faction faction);
std::vector<EntityPtr> EnemiesOf(const Entity& combatant);
int MonsterCount();
int AllyCount();

// The run's hero, and a stat of it: 0 without one.
EntityPtr Hero();
int HeroStat(AttributeType type);

// The level that starting statuses scale with: 1 outside a run.
int AreaLevel();
bool IsIdolActivated(IdolType idol);
bool IsRushRun();

// The strength of a status on one side, such as the evade chance that Evasion gives.
int StrengthOf(AppliedEffectType type, Faction faction = Faction::Player, int rank = 0);
CardData* CatalogueCard(int id);
Routine CreateInHand(int cardId, int count, Entity& owner, bool upgraded = false);

void PlayOn(const Entity& entity, const UICardVFX* vfx);
void RefreshHandGlows();
void ReportQuest(QuestType type, int value, Faction faction = Faction::Player);
void StartTutorial(TutorialType tutorial);

} // namespace Arena
} // namespace Vesk
