/*
 * Lays out a fixed set of icon slots once and refills them whenever Show is called. Show also
 * copies each kind and effect into NextMoves and NextMoveEffects, and the hover handler reads them
 * from there, so a tooltip matches the row as last shown. Hovering fills the shared keyword panel,
 * and leaving hides it.
 */
#include "ui/combat/combatants/NextMoveHolder.h"

#include "combat/CombatManager.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/UISettings.h"
#include "rules/combatants/Entity.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Motions.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

namespace Vesk {
namespace {

constexpr float IconSize = 72;
constexpr float MarkerSize = 52;
// A crowded row shrinks to this, so that it keeps clear of its neighbours.
constexpr float RoomForRow = 236;

} // namespace

void NextMoveHolder::BuildLayout() {
    Self(*this).Height(IconSize).Row(Spacing::Tight).FitWidth().With<Hover>(4.0f, 2.0f, 0.2f);
    // The plate lies outside the layout, so that it takes no place among the icons and adds no
    // width to the row.
    _Plate = Pill(*this).Named("Plate").Fill({.Left = -20, .Right = -20}).OutsideLayout().Alpha(0.9f);

    // The effect is looked up on each hover, so the explanation follows the entity's present
    // state.
    _NextMoveSpecialIcon =
        AddHoverTarget("Marker", [this] { _Owner->ExplainStatus(_Owner->Entity->GetEffect(_Marker)); });
    Self(_NextMoveSpecialIcon).Size(MarkerSize);
    _NextMoveSpecialIcon->Picture = Picture(_NextMoveSpecialIcon).Fill();

    for (int i = 0; i < UIEntity::IntentSlots; ++i) {
        Slot& slot = _Slots[i];
        slot.Button = AddHoverTarget(fmt::format("Intent{}", i), [this, i] { HandleNextMoveHoverEnter(i); });
        Self(slot.Button).Height(IconSize).Row().FitWidth();
        slot.Icon = Picture(slot.Button).Size(IconSize);
        slot.ScalingIcon = Picture(slot.Icon).Size(34).Anchor(BottomRight);
        slot.Value = Number(slot.Button, 36).Height(48).FitWidth();
    }
    // Comes last because it touches the plate, the marker and all the slots.
    Show({}, false);
}

Ref<NativeTouchButton> NextMoveHolder::AddHoverTarget(std::string name, Action explain) {
    const auto button = Make<NativeTouchButton>(*this).Named(std::move(name));
    button->Silent = true;
    button->OnHoverEnterEvent.Add([explain = std::move(explain)] {
        if (!NativeTouchReader::Instance()->HasJustLetGo()) explain();
    });
    // Hides the panel even if the hover was ignored on entering.
    button->OnHoverExitEvent.Add([] { CombatManager::Instance()->AppliedEffectKeywords->Hide(); });
    return button;
}

void NextMoveHolder::Show(const std::vector<Intent>& intents, bool withMarker) {
    // Doing nothing is worth an icon only at the head of the row, and only when no other follows it.
    const bool hasSecondIcon = intents.size() > 1 && intents[1].Kind != NextMove::Nothing;
    for (std::size_t i = 0; i < _Slots.size(); ++i) {
        const bool isUsed = i < intents.size();
        // Unused slots are overwritten too, so that NextMoves keeps nothing from a longer row
        // shown before.
        const Intent intent = isUsed ? intents[i] : Intent{i == 0 ? NextMove::Nothing : NextMove::Unknown};
        NextMoves[i] = intent.Kind;
        NextMoveEffects[i] = intent.Effect;
        // Nothing followed by Attack shows the Attack alone, Nothing by itself shows its icon, and
        // Attack followed by Nothing shows the Attack.
        _Slots[i].Button->SetActive(isUsed && (intent.Kind != NextMove::Nothing || (i == 0 && !hasSecondIcon)));
        if (isUsed) Draw(_Slots[i], intent);
    }
    _Plate->SetActive(!intents.empty());
    _NextMoveSpecialIcon->SetActive(withMarker);
    if (withMarker) _NextMoveSpecialIcon->Picture->Sprite = AppliedEffectSettings::GetData(_Marker).Sprite;
    if (intents.empty()) return;

    // The new texts and icons change the width, so the row is laid out again before its size is
    // read.
    RebuildLayout(Node());
    // A row 295 wide is scaled to 0.8, while one of 200 stays at 1, as the divisor does not drop
    // below RoomForRow.
    Node().SetScale(RoomForRow / std::max(Node().Size().X, RoomForRow));
}

void NextMoveHolder::Draw(Slot& slot, const Intent& intent) {
    const Sprite status = AppliedEffectSettings::GetData(intent.Effect).Sprite;
    const bool triggers = intent.Kind == NextMove::TriggerEffect;
    const bool isEmphasised = triggers || intent.Kind == NextMove::Transform;
    // A trigger shows the picture of the status that it sets off, in place of a general icon.
    slot.Icon->Sprite = triggers ? status : UISettings::Instance()->NextMoves[intent.Kind];
    slot.Icon->OutlineColor = Colors::Gold;
    // Written for plain intents as well, because the slot may still carry the outline and shadow
    // of an earlier one.
    slot.Icon->OutlineWidth = isEmphasised ? 3 : 0;
    slot.Icon->ShadowColor = isEmphasised ? Colors::Ink : Color::Clear();
    slot.Icon->ShadowOffset = {3, -5};
    slot.ScalingIcon->Sprite = status;
    slot.ScalingIcon->SetActive(intent.Kind == NextMove::ScalingAttack);
    slot.Value->SetText(intent.Value);
    slot.Value->SetActive(!intent.Value.empty());
}

void NextMoveHolder::HandleNextMoveHoverEnter(int index) const {
    const auto& panel = CombatManager::Instance()->AppliedEffectKeywords;
    panel->RefreshNextEnemyAction(NextMoves[index], NextMoveEffects[index], index);
    _Owner->PlaceTooltip(*panel);
}

} // namespace Vesk
