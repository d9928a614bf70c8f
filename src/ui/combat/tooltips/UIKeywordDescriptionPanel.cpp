/*
 * Gathers the keywords of a card, combatant, status, intent or item and shows them in text boxes,
 * a page at a time. A refresh clears the old state with Reset, fills _Keywords, and has
 * ApplyDescriptions turn that list into _Passages, from which ShowPage fills the boxes.
 * CurrentEntity is set for combatants alone and brings the name plate, the paging and the area
 * that holds the tooltip open under the pointer. Update runs the fade, the delayed closing after a
 * page turn, and the cycle of card previews.
 */
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"

#include "combat/CombatManager.h"
#include "core/settings/AppliedEffectSettings.h"
#include "engine/ui/Text.h"
#include "rules/cards/Card.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/Entity.h"
#include "rules/items/Equipment.h"
#include "rules/items/Trinket.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/items/UISmallInventoryGrid.h"
#include "ui/toolkit/controls/NativeTouchButton.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

namespace Vesk {
namespace {

// How many keywords there may be before the secondary ones are left out.
constexpr int UsualLimit = 5;
constexpr int CombatantLimit = 10;
constexpr int ExplainedIntents = 3;
constexpr float FadeSeconds = 0.5f;
constexpr float FadeSteepness = 10; // a pointer that only passes over a card raises no tooltip
constexpr float PreviewSeconds = 4;
constexpr Vec2 ParkingPlace{0, -2000};

std::string TextOf(EffectDescription keyword, std::string_view part) {
    return Translate(fmt::format("EffectDescriptions/Description_{}_{}", NameOf(keyword), part));
}

bool StartsWithPermanentStatus(const Entity& npc) {
    const auto* stats = npc.EnemyStats();
    return stats && std::ranges::any_of(stats->PermanentEffects, &StartingAppliedEffect::Permanent);
}

} // namespace

// A status's keyword bears its name, but for one that is spelt otherwise.
EffectDescription UIKeywordDescriptionPanel::EffectTypeToDescription(AppliedEffectType effect) {
    if (effect == AppliedEffectType::StanceStars) return EffectDescription::Effect_StanceStar;
    return ParseEnum<EffectDescription>("Effect_" + NameOf(effect)).value_or(EffectDescription::NONE);
}

void UIKeywordDescriptionPanel::Awake() {
    if (_IsSingleton) _instance = this;
}

// Clearing CurrentEntity makes IsPointedAt false, and clearing _TurnedAt stops Update from closing
// the panel again. The page arrow and the preview card keep their state, so HasNextPage and
// CyclePreview have to test IsHidden.
void UIKeywordDescriptionPanel::Hide() {
    Node().AnchoredPosition = ParkingPlace;
    Node().Drawn = false;
    CurrentEntity = nullptr;
    IsHidden = true;
    _TurnedAt.reset();
    _Hold->SetActive(false);
}

void UIKeywordDescriptionPanel::Reset(bool fade) {
    // A panel that is already placed keeps its position, because CyclePreview refreshes the card
    // with no caller to place it again.
    if (Node().AnchoredPosition == ParkingPlace) Node().AnchoredPosition = {};
    Node().Drawn = true;
    Node().Alpha = fade ? 0 : 1;
    _FadeTimer = fade ? FadeSeconds : 0;
    IsHidden = false;

    _Keywords = {};
    _Passages.clear();
    _CurrentPage = 0;
    _TallestPage = 0;
    _TurnedAt.reset();
    _CurrentCard = nullptr;
    CurrentEntity = nullptr;
    _Neighbour = nullptr;
    // The preview index and timer are not cleared here: CyclePreview advances the index and then
    // refreshes through this method, so clearing it would show the first preview for ever.
    if (_PreviewCard) _PreviewCard->SetActive(false);
}

// ---- What there is to explain

void UIKeywordDescriptionPanel::Refresh(const CardPtr& card, bool fade, bool activeTrinket) {
    Reset(fade);
    _CurrentCard = card;
    if (activeTrinket) _Keywords.Add(EffectDescription::Generic_ActiveTrinket);
    _Keywords.RefreshCardModifiers(*card);
    _Keywords.RefreshCardEffects(*card->Data());
    RefreshCard(card);
    if (!activeTrinket) ApplyDescriptions(UsualLimit);
}

void UIKeywordDescriptionPanel::RefreshCard(const CardPtr& card) {
    if (card->Has(CardModifiers::ShowEffectTooltip)) {
        const AppliedEffectType status = card->Data()->CardConditionEffect;
        _Keywords.RefreshAppliedEffect(status, AppliedEffectSettings::GetEffectTag(status));
    }
    const CardPreviews previews(card);
    if (previews.CreatesAstralCards) _Keywords.Add(EffectDescription::Generic_Astral);
    _CurrentPreviewData = previews.Entries;
    if (_PreviewCard && !_CurrentPreviewData.empty()) RefreshPreviewCard();
}

void UIKeywordDescriptionPanel::RefreshPreviewCard() {
    // The index passes the end after the last preview, or when a new card has fewer: with three
    // entries, 3 wraps to 0.
    if (_CurrentPreviewIndex >= std::ssize(_CurrentPreviewData)) _CurrentPreviewIndex = 0;
    const CardPtr card = _CurrentPreviewData[_CurrentPreviewIndex].MakeCard();
    _PreviewCard->SetActive(true);
    _PreviewCard->SetCurrentCard(card);
    _PreviewCard->RemoveFromReader(); // the pointer must reach the cards that it covers
    _Keywords.RefreshCardModifiers(*card);
    _Keywords.RefreshCardEffects(*card->Data());
}

void UIKeywordDescriptionPanel::Refresh(StatusType statusType) {
    Reset();
    _Keywords.AddBar(statusType);
    ShowOrHide(UsualLimit);
}

void UIKeywordDescriptionPanel::Refresh(const AppliedEffect& effect, Faction faction) {
    Reset();
    // Must follow Reset, which puts the faction back to Player, and precede the status, whose
    // explained strength depends on the side.
    _Keywords.AffectedFaction = faction;
    _Keywords.RefreshAppliedEffect(effect.EffectType(), effect.EffectTag());
    if (effect.BaseDuration() > 0) _Keywords.Add(EffectDescription::Generic_StartingEffects);
    ShowOrHide(UsualLimit);
}

void UIKeywordDescriptionPanel::Refresh(const ItemPtr& item) {
    const auto explain = [this](const auto& bonuses) {
        _Keywords.AffectedFaction = Faction::Player;
        for (const BonusAttribute& bonus : bonuses) _Keywords.RefreshAttribute(bonus.AttributeType);
    };
    Reset();
    if (const auto* trinket = dynamic_cast<const Trinket*>(item.get())) {
        // This nested Refresh calls Reset again, so it must run before the bonuses are added, or
        // they would be lost. It builds no passages itself; ShowOrHide below does that once for
        // the card and the bonuses together.
        if (CardData* active = trinket->TrinketItemData->ActiveEffect) Refresh(Card::Create(active), false, true);
        explain(trinket->TrinketItemData->BonusAttributes);
    } else if (const auto* equipment = dynamic_cast<const Equipment*>(item.get())) {
        const auto& tiers = equipment->EquipmentItemData->BonusTiers;
        // The first tier alone is explained. Equipment without tiers adds nothing, and the panel
        // then hides.
        if (!tiers.empty()) explain(tiers.front().BonusAttributes);
    }
    if (_PreviewCard) _PreviewCard->SetActive(false);
    ShowOrHide(UsualLimit);
}

void UIKeywordDescriptionPanel::RefreshItemCombatEffect(const ItemPtr& item) {
    Reset();
    RefreshItemEffect(*item);
    ShowOrHide(UsualLimit);
}

void UIKeywordDescriptionPanel::RefreshItemEffect(const InventoryItem& item) {
    _Passages.push_back(
        {.Name = item.GetItemName(), .Body = item.GenerateItemStatsText(), .Icon = item.GetItemData()->Icon});
}

void UIKeywordDescriptionPanel::Refresh(const EntityPtr& entity) {
    const EntityPtr shown = entity; // the argument may be CurrentEntity itself
    Reset();
    CurrentEntity = shown;
    _Keywords.AffectedFaction = shown->Faction();
    _NameText->SetText(shown->GetName());

    if (!shown->IsHero()) RefreshNextMoves(*shown);
    for (const AppliedEffect& status : shown->AppliedEffects) {
        if (status.IsActive()) _Keywords.RefreshAppliedEffect(status.EffectType(), status.EffectTag());
    }
    if (shown->IsHero() && CombatManager::Exists()) {
        // Items go straight into _Passages ahead of the keywords, so they take the first boxes and
        // do not count towards CombatantLimit.
        for (const ItemPtr& item : CombatManager::Instance()->InventoryEffectsGrid->ShownItems())
            RefreshItemEffect(*item);
    }
    if (shown->CurrentArcane > 0) _Keywords.AddBar(StatusType::Arcane);
    if (shown->CurrentShock > 0) _Keywords.AddBar(StatusType::Shock);
    if (shown->CurrentFrost > 0) _Keywords.AddBar(StatusType::Frost);

    ApplyDescriptions(CombatantLimit);
    // A hero with nothing to explain gets no tooltip, whereas another combatant keeps one that
    // shows its name.
    if (_Passages.empty() && shown->IsHero()) Hide();
}

void UIKeywordDescriptionPanel::RefreshNextMoves(const Entity& npc) {
    if (StartsWithPermanentStatus(npc)) _Keywords.Add(EffectDescription::Generic_StartingEffects);
    if (!npc.UIEntity) return;
    // A move and its effect are matched by slot, so both rows must be in the same order and hold
    // at least ExplainedIntents entries.
    for (int slot = 0; slot < ExplainedIntents; ++slot) {
        _Keywords.RefreshNextMove(npc.UIEntity->NextMoves()[slot], npc.UIEntity->NextMoveEffects()[slot], slot);
    }
}

void UIKeywordDescriptionPanel::RefreshNextEnemyAction(NextMove move, AppliedEffectType effect, int index) {
    Reset();
    _Keywords.RefreshNextMove(move, effect, index);
    ApplyDescriptions(UsualLimit);
}

// ---- Pages

void UIKeywordDescriptionPanel::ApplyDescriptions(int limit) {
    // Six keywords, two of them secondary, exceed a limit of 5 and leave four passages; five
    // keywords all stay. They are added behind any item passages.
    for (const EffectDescriptionElement& entry : _Keywords.Within(limit)) {
        const std::string body = TextOf(entry.Description, "Text");
        _Passages.push_back({TextOf(entry.Description, "Name"), entry.Value ? Format(body, entry.Value) : body,
                             entry.Tag, entry.Sprite});
    }
    ShowPage();
}

void UIKeywordDescriptionPanel::ShowOrHide(int limit) {
    ApplyDescriptions(limit);
    if (_Passages.empty()) Hide();
}

void UIKeywordDescriptionPanel::ShowPage() {
    // With eight passages, page 0 shows 0 to 5 and leaves `next` at 6, so a combatant's arrow
    // appears. Page 1 shows 6 and 7 and switches the other four boxes off.
    std::size_t next = _CurrentPage * BoxCount;
    for (const TextBox& box : _TextBoxes) {
        box.Root->SetActive(next < _Passages.size());
        if (box.Root->IsActive()) ShowDescription(box, _Passages[next++]);
    }
    _NamePlate->SetActive(CurrentEntity != nullptr);
    _NextPageArrow->SetActive(CurrentEntity && next < _Passages.size());
    _Hold->SetActive(CurrentEntity != nullptr);
}

void UIKeywordDescriptionPanel::NextPage() {
    // The page advances before the test: with eight passages, page 1 starts at 6 and is shown,
    // while page 2 would start at 12, so the panel hides.
    if (++_CurrentPage * BoxCount >= std::ssize(_Passages)) return Hide();
    ShowPage();
}

// ---- The combatant under the tooltip

bool UIKeywordDescriptionPanel::IsPointedAt() const {
    const auto& reader = NativeTouchReader::Instance();
    if (!reader || !CurrentEntity) return false;
    return IsStillWhereTurned() || reader->IsPointingAt(*_Hold) || reader->IsPointingAt(*_NextPageButton);
}

// A shorter page may leave the pointer that turned it beside the tooltip, which stays until the pointer moves.
void UIKeywordDescriptionPanel::TurnPageByControl() {
    NextPage();
    if (!IsHidden) _TurnedAt = NativeTouchReader::Instance()->NativeTouchPosition;
}

bool UIKeywordDescriptionPanel::IsStillWhereTurned() const {
    const auto& reader = NativeTouchReader::Instance();
    return _TurnedAt && !reader->IsDown() && reader->NativeTouchPosition == *_TurnedAt;
}

// Back on the combatant itself, the tooltip stays as it is.
void UIKeywordDescriptionPanel::LeaveCombatant() {
    if (IsPointedAt() || (CurrentEntity && CurrentEntity->UIEntity && CurrentEntity->UIEntity->IsPointedAt())) return;
    Hide();
}

// ---- Over time

void UIKeywordDescriptionPanel::Update() {
    // LeaveCombatant does nothing while the pointer rests where it turned the page, so the check
    // is made up for here once it moves or presses. With the position forgotten, coming back to
    // that spot no longer counts as resting.
    if (_TurnedAt && !IsStillWhereTurned()) {
        _TurnedAt.reset();
        LeaveCombatant();
    }
    if (_FadeTimer > 0) {
        _FadeTimer -= Time::Delta();
        // Alpha stays near zero for much of the fade: after 0.25 of the 0.5 seconds it is 0.5 to
        // the tenth power, about 0.001, and after 0.45 seconds about 0.35. The clamp ends it at
        // exactly 1 when the timer drops below zero.
        Node().Alpha = std::pow(Clamp01(1 - _FadeTimer / FadeSeconds), FadeSteepness);
    }
    CyclePreview();
}

void UIKeywordDescriptionPanel::CyclePreview() {
    // With nothing to cycle, the timer and index go back to their start, so the next card opens on
    // its first preview.
    if (IsHidden || !_PreviewCard || !_PreviewCard->IsActive() || _CurrentPreviewData.size() <= 1) {
        _CyclePreviewTimer = FirstPreviewSeconds;
        _CurrentPreviewIndex = 0;
        return;
    }
    _CyclePreviewTimer -= Time::UnscaledDelta();
    if (_CyclePreviewTimer > 0) return;
    _CyclePreviewTimer += PreviewSeconds;
    ++_CurrentPreviewIndex;
    // Passes a copy, because Reset clears _CurrentCard and a reference to it would be null before
    // the card is read.
    Refresh(CardPtr(_CurrentCard), true, false);
}

} // namespace Vesk
