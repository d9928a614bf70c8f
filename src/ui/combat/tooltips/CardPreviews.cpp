/*
 * Collects the cards that a hovered card leads to. The constructor fills Entries at once: first
 * the hovered card's own upgrade while the player is picking one, then what its lines create or
 * summon, then what those cards lead to in turn. The checks for duplicates also end this search.
 * MakeCard later turns an entry into a card that can be shown.
 */
#include "ui/combat/tooltips/CardPreviews.h"

#include "combat/CombatManager.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/GameplaySettings.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/cards/UICardDiscarder.h"

namespace Vesk {
namespace {

constexpr int ArcaneTransformationLevel = 4; // Zuzerir's

// For these modes the created card is previewed upgraded exactly when the hovered one is.
bool PassesOnUpgrade(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, TransformThis, TransformID, TransformCard, CreateAndDrawTemporary, CreateAndDrawUpgraded,
                   CreateAndDiscardUpgraded, CreateAndShuffleUpgraded, TransformCardKeepFlags,
                   CreateAndDrawTemporaryFree, CreateAndTopUpgraded, CreateAndChoose, CreateAndChooseFree,
                   TransformThisAndStay);
}

bool IsPickingUpgrade() {
    const CombatManager* fight = Arena::Fight();
    return fight && fight->CardDiscarder->IsActive() &&
           IsAnyOf(fight->CardDiscarder->CurrentEffectMode(), EffectMode::Upgrade, EffectMode::UpgradeThisTurn);
}

CardData* FirstMoveOf(const EnemyStatBlock* summon) {
    if (!summon) return nullptr;
    // Without a run there is no depth to ask for, so the moves are those of depth 1.
    const int depth = GameplayCoordinator::Exists() ? GameplayCoordinator::Instance()->CurrentDepthIncludingRush() : 1;
    const auto moves = summon->GetCards(0, depth);
    // A move that is only an intent has no face to show.
    return moves.empty() || moves.front()->CardID == CardData::NoCard ? nullptr : moves.front();
}

} // namespace

CardPtr PreviewData::MakeCard() const {
    // Working on a clone keeps SetIsUpgraded from changing the hovered card itself.
    const CardPtr card = OriginalCard ? OriginalCard->Clone() : Card::Create(Data);
    // A summon's move belongs to the summoned combatant, so the hero is not made its owner.
    if (const CombatManager* fight = Arena::Fight(); fight && !IsSummon) card->SetOwner(fight->Player);
    card->SetIsUpgraded(ShouldUpgrade);
    return card;
}

CardPreviews::CardPreviews(CardPtr hovered) : _Hovered(std::move(hovered)) {
    CardData& data = *_Hovered->Data();
    if (IsPickingUpgrade() && !_Hovered->IsUpgraded()) Entries.push_back({&data, false, true, _Hovered});
    AddCardsToPreview(data);
    // Entries grows during this loop, which is why it goes by index: push_back may invalidate
    // iterators. It ends because repeats are refused. If A creates B and B creates A, hovering A
    // lists B alone.
    for (std::size_t i = 0; i < Entries.size(); ++i) AddCardsToPreview(*Entries[i].Data);
}

void CardPreviews::AddCardsToPreview(CardData& data) {
    const ResourcesManager& catalogue = *ResourcesManager::Instance();
    const bool isUpgraded = _Hovered->IsUpgraded();
    bool shouldUpgrade = false; // a line that does not decide it follows the line before
    for (const CardEffect& line : data.Effects) {
        if (line.IsSummon()) {
            CardData* move = FirstMoveOf(line.PrefabMonster);
            if (move && !Lists(*move)) Entries.push_back({move, true, isUpgraded});
        } else if (line.PrefabCard) {
            if (PassesOnUpgrade(line.Mode)) shouldUpgrade = isUpgraded;
            // This also holds for later lines that do not decide it. On a plain card, an UpgradeID
            // line followed by a line of an undecided mode lists both cards upgraded; a
            // PassesOnUpgrade line sets it back.
            if (line.Mode == EffectMode::UpgradeID) shouldUpgrade = true;
            AddCreated(line.PrefabCard, shouldUpgrade);
            // Here EffectValue is a card's id. AddOther ignores an id for which the catalogue
            // returns null.
            if (line.Mode == EffectMode::TransformID) AddOther(catalogue.FindCard(line.EffectValue), false);
        } else if (line.Mode == EffectMode::CreateAstral && _Hovered->Owner()) {
            AddAstralCards(*_Hovered->Owner());
        }
    }
    if (SaveLoad::Data().Character(PlayableCharacter::Zuzerir).CurrentLevel() >= ArcaneTransformationLevel) {
        AddOther(catalogue.FindCard(data.LinkedCardID), isUpgraded);
    }
}

void CardPreviews::AddAstralCards(const Entity& owner) {
    CreatesAstralCards = true;
    for (CardData* card : GameplaySettings::Instance()->GetAstralCards(owner)) AddCreated(card, _Hovered->IsUpgraded());
}

// The plain and the upgraded form may both be listed.
void CardPreviews::AddCreated(CardData* data, bool upgraded) {
    const auto isSame = [&](const PreviewData& entry) {
        return entry.Data->CardID == data->CardID && entry.ShouldUpgrade == upgraded;
    };
    // The hovered card is left out in both forms; its upgrade enters the list through the
    // constructor alone.
    if (data->CardID != _Hovered->ID() && std::ranges::none_of(Entries, isSame)) {
        Entries.push_back({data, false, upgraded});
    }
}

void CardPreviews::AddOther(CardData* data, bool upgraded) {
    // Stricter than AddCreated: a card listed in either form is not added again.
    if (data && !Lists(*data)) AddCreated(data, upgraded);
}

bool CardPreviews::Lists(const CardData& data) const {
    return std::ranges::any_of(Entries, [&](const PreviewData& entry) { return entry.Data->CardID == data.CardID; });
}

} // namespace Vesk
