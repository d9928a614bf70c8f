#include "rules/combatants/Arena.h"

#include "app/tutorials/TutorialManager.h"
#include "combat/CombatManager.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AppliedEffectSettings.h"
#include "rewards/RunInventory.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "town/quests/QuestManager.h"
#include "ui/combat/cards/CardDragger.h"

namespace Vesk::Arena {

CombatManager& Combat() { return *CombatManager::Instance(); }
BattlefieldPositions& Field() { return *Combat().BattlefieldPositions; }
CardDragger& HandView() { return *CardDragger::Instance(); }

bool IsShowing() { return CombatManager::Instance() && Combat().IsInCombat; }
bool IsUndecided() { return CombatManager::Instance() && !Combat().IsCombatOver; }

EntityPtr Hero() {
    const auto& inventory = RunInventory::Instance();
    return inventory ? EntityPtr(inventory->CurrentPlayer) : nullptr;
}

int HeroStat(AttributeType type) {
    const auto hero = Hero();
    return hero ? hero->GetAttributeValue(type) : 0;
}

int AreaLevel() {
    const auto& run = GameplayCoordinator::Instance();
    return run ? run->CurrentDepthIncludingRush() : 1;
}

bool IsIdolActivated(IdolType idol) { return SaveLoad::Data().IsIdolActivated(idol); }

int EffectValue(AppliedEffectType type) { return AppliedEffectSettings::GetEffectValue(type, Faction::Player, 0); }

CardData* CatalogueCard(int id) { return ResourcesManager::Instance()->FindCard(id); }

Routine CreateInHand(int cardId, int count, Entity& owner, bool upgraded) {
    return Combat().CreateCards(CatalogueCard(cardId), count, owner.Self(), EffectMode::CreateAndDraw,
                                {.ForceUpgrade = upgraded});
}

void PlayOn(const Entity& entity, const UICardVFX* vfx) {
    if (entity.UIEntity) Combat().PlayVFX(vfx, entity.UIEntity);
}

void RefreshHandGlows() {
    if (const auto& hand = CardDragger::Instance()) hand->RefreshCardGlows();
}

void ReportQuest(QuestType type, int value, Faction faction) {
    if (const auto& quests = QuestManager::Instance()) quests->ProgressQuest(type, value, faction);
}

void StartTutorial(TutorialType tutorial) {
    if (const auto& tutorials = TutorialManager::Instance()) tutorials->StartTutorial(tutorial);
}

} // namespace Vesk::Arena
