// What only heroes have: poses that follow their kit, the supercharge button and the astral button.
#include "combat/CombatManager.h"
#include "core/ResourcesManager.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/GameplaySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"

namespace Vesk {
namespace {

using Status = AppliedEffectType;

// StanceOf ends in a lookup of these IDs, matched against the cards in the hero's hand.
constexpr std::array BloodBurstCards{1110, 1117};
constexpr std::array CannonCards{1310, 1317, 1318, 1319, 1320};
constexpr int SuperchargeCard = 1608;
// The button appears at 5 energy, while a use takes just 2 off the effect, so the charge is not
// over at once: RefreshSupercharged ends it when the Energy effect is gone.
constexpr int EnergyToSupercharge = 5;
constexpr int SuperchargeEnergyCost = 2;
// The order matters: RefreshAstral shows the entry after the current one as the next stance, and
// wraps from the last to the first.
constexpr std::array AstralCycle{Status::StanceMoon, Status::StanceStars, Status::StanceSun};

// The attribute is tested first, so a hero without the bonus never needs the battlefield. After
// that, one monster whose frost has reached its maximum is enough.
bool FacesFrozenMonster(const Entity& hero) {
    if (hero.GetAttributeValue(AttributeType::FrozenDamageBonus) == 0) return false;
    return std::ranges::any_of(
        CombatManager::Instance()->BattlefieldPositions->IterateFaction(Faction::Monster).Entities(),
        [](const EntityPtr& monster) { return monster->CurrentFrost >= monster->MaxFrost(); });
}

bool HoldsBloodBurst(const Entity& hero) {
    return std::ranges::any_of(hero.Hand,
                               [](const CardPtr& card) { return std::ranges::count(BloodBurstCards, card->ID()); });
}

// Both tests must hold for the same card: with 2 mana, a listed card that costs 3 does not count,
// even if another card is affordable.
bool CanFireCannon(const Entity& hero) {
    return std::ranges::any_of(hero.Hand, [&hero](const CardPtr& card) {
        return std::ranges::count(CannonCards, card->ID()) && card->Cost() <= hero.CurrentMana();
    });
}

// Gives the index of the pose, and needs Stats to be set. The yes-or-no cases turn into 1 or 0.
// The astral case has three poses: 2 for stars, which win if both effects are present, 1 for sun,
// and 0 for moon or no stance.
int StanceOf(const Entity& entity) {
    switch (entity.Stats->AltArtTrigger) {
        case AlternateArtTriggers::Hidden: return entity.HasEffect(Status::Hidden);
        case AlternateArtTriggers::FrozenEnemy: return FacesFrozenMonster(entity);
        case AlternateArtTriggers::BloodBurst: return HoldsBloodBurst(entity);
        case AlternateArtTriggers::CanCastCannonCard: return CanFireCannon(entity);
        case AlternateArtTriggers::Stance: return entity.HasEffect(Status::SpellStance);
        case AlternateArtTriggers::Supercharged: return entity.HasEffect(Status::Supercharged);
        case AlternateArtTriggers::Astral:
            return entity.HasEffect(Status::StanceStars) ? 2 : entity.HasEffect(Status::StanceSun);
        case AlternateArtTriggers::ArcaneRage: return entity.HasEffect(Status::ArcaneRage);
        default: return 0;
    }
}

} // namespace

void UIEntity::CheckAlternateArt() {
    if (Entity && Entity->Stats) SpriteController()->SetStance(StanceOf(*Entity), true);
}

// Ends a supercharge that has run out of energy, then chooses between button and counter. The
// first part also runs for an entity that has no button.
void UIEntity::RefreshSupercharged() {
    if (!Entity) return;
    const int energy = Entity->Stacks(Status::Energy);
    const bool isCharged = Entity->HasEffect(Status::Supercharged);
    if (isCharged && !Entity->HasEffect(Status::Energy)) Entity->RemoveEffect(Status::Supercharged, true);
    if (!_SuperchargeButton) return;

    // At most one of the two is visible: 3 energy shows the counter, 5 shows the button, 5 while
    // supercharged shows the counter again, and 0 shows neither.
    const bool isReady = !isCharged && energy >= EnergyToSupercharge;
    _SuperchargeButton->SetActive(isReady);
    _SuperchargeCounter->Node().Parent()->SetActive(!isReady && energy > 0);
    _SuperchargeCounter->SetText(std::to_string(energy));
}

// Checks the turn but not the energy, so it relies on being called while the button is offered.
// The effect and the energy are both changed before RefreshSupercharged, which reads them to
// switch from button to counter.
void UIEntity::HandleSuperCharge() {
    const auto& combat = CombatManager::Instance();
    if (!combat->PlayerTurn()) return;
    Entity->ApplyEffect(Status::Supercharged, 1, Entity);
    Entity->GetEffect(Status::Energy).ModifyDuration(-SuperchargeEnergyCost, true);
    RefreshSupercharged();
    combat->PlayVFX(GameplaySettings::Instance()->RebirthShockParticles(), this);
    // The new card is the fight's, and is not made once the fight has been left.
    combat->StartRoutine(combat->CreateCards(ResourcesManager::Instance()->FindCard(SuperchargeCard), 1, Entity,
                                             EffectMode::CreateAndDraw, {.Temporary = true}));
    CardDragger::Instance()->RefreshCardCosts();
    CardDragger::Instance()->RefreshCardGlows();
}

// Does nothing outside the player's turn or with a full hand, and then the turn's creation is not
// used up.
void UIEntity::HandleCreateAstral() {
    const auto& combat = CombatManager::Instance();
    if (!combat->PlayerTurn() || std::ssize(Entity->Hand) >= Entity->MaxHandSize()) return;
    // RefreshAstral reads this flag below to hide the button, so it has to be set first.
    Entity->HasCreatedAstralCardThisTurn = true;
    combat->PlayedCardsStack.Append(combat->CreateAstralCards(1, Entity, false));
    combat->PlayVFX(GameplaySettings::Instance()->ManaBaseParticles(), this);
    RefreshAstral();
}

void UIEntity::RefreshAstral() {
    // The cast also yields null for a missing stat block or one that is not a player's, so the
    // next line covers all these cases.
    const auto* hero = Entity ? dynamic_cast<const PlayerStatBlock*>(Entity->Stats) : nullptr;
    if (!_CreateAstralButton || !hero) return;
    _CreateAstralButton->Parent()->SetActive(hero->Character == PlayableCharacter::Nayema);
    // The button sits inside the parent switched above, so using it up for the turn leaves the
    // rest of that parent in view.
    _CreateAstralButton->SetActive(!Entity->HasCreatedAstralCardThisTurn &&
                                   Entity->GetAttributeValue(AttributeType::CreateAstralCardEachTurn) > 0);

    // The first effect found in cycle order decides. For the sun at index 2, the next is (2 + 1) %
    // 3 = 0, the moon. Without a stance both pictures stay as they were.
    for (std::size_t i = 0; i < AstralCycle.size(); ++i) {
        if (!Entity->HasEffect(AstralCycle[i])) continue;
        _CurrentAstralStance->Sprite = AppliedEffectSettings::GetData(AstralCycle[i]).Sprite;
        _NextAstralStance->Sprite = AppliedEffectSettings::GetData(AstralCycle[(i + 1) % AstralCycle.size()]).Sprite;
        return;
    }
}

} // namespace Vesk
