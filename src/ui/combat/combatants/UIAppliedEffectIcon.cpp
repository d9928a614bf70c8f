/*
 * Shows one status of a combatant and explains it on hover. An icon is reused: Activate puts it in
 * its place and pops it in, SetValue draws the effect, and DeActivate clears it for the next one.
 */
#include "ui/combat/combatants/UIAppliedEffectIcon.h"

#include "combat/CombatManager.h"
#include "core/Utils.h"
#include "core/settings/AppliedEffectSettings.h"
#include "engine/animation/Clip.h"
#include "rules/combatants/Entity.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

constexpr float FadeInDuration = 0.5f;

// A temporary value turns the count gold, whether the status is good or bad.
Color StackColor(const AppliedEffect& effect) {
    if (effect.HasTemporaryValue()) return Colors::Gold;
    return effect.EffectTag() == AppliedEffectTag::Debuff ? Colors::Bad : Colors::Good;
}

} // namespace

void UIAppliedEffectIcon::BuildLayout() {
    const auto face = Box(*this, "Face").Fill();
    Picture(face, Sprite("combat/disc")).Fill(1).Tint(Colors::Ink.WithAlpha(0.6f));
    _FrontCircle = Picture(face, Sprite("combat/ring")).Fill();
    _Icon = Picture(face).Fill(2);
    _Text = Number(face, Utils::IsMobile() ? 24 : 20, Right).Size(44, 28).Anchor(BottomRight, 2, -7);

    _FadeIn = Self(*this).Add<ClipPlayer>();
    _FadeIn->Define("FadeIn", FadeInDuration)
        .Alpha(face, {{0, 0}, {FadeInDuration, 1, Ease::In}})
        .Scale(face, {{0, 2}, {FadeInDuration, 1, Ease::In}});
}

void UIAppliedEffectIcon::Activate(int index) {
    SetActive(true);
    Node().SetSiblingIndex(index);
    _FadeIn->Restart();
}

void UIAppliedEffectIcon::DeActivate() {
    // An icon that is hidden under the pointer ends its hover here, or its explanation would stay
    // open.
    if (_IsHovered) OnPointerExit({});
    _CurrentEffect = AppliedEffectType::NONE;
    _CurrentValue = 0;
    // Idle icons go to the end of the row, behind those in use.
    Node().SetAsLastSibling();
    SetActive(false);
}

void UIAppliedEffectIcon::SetValue(const AppliedEffect& effect) {
    const int stacks = effect.Duration();
    const bool showsStacks = effect.IsActive() && effect.ShowDuration();
    // Compares with the count shown so far, so it has to run before _CurrentValue is updated
    // below.
    if (showsStacks && FlashesAgain(_CurrentValue, stacks)) _FadeIn->Restart();
    _Text->SetText(showsStacks ? StackText(stacks) : "");
    _Text->Color = StackColor(effect);
    _FrontCircle->SetActive(effect.BaseDuration() > 0);
    _FrontCircle->Color = stacks > 0 ? Colors::Good : Colors::Bad;
    _Icon->Sprite = effect.Data().Sprite;
    _CurrentEffect = effect.EffectType();
    _CurrentValue = stacks;
}

bool UIAppliedEffectIcon::FlashesAgain(int shown, int stacks) {
    // 2 to 3 and -2 to -3 flash, 3 to 2 and -1 to 2 do not. From 0 nothing flashes, so a newly
    // activated icon pops in just once.
    return (shown > 0 && stacks > shown) || (shown < 0 && stacks < shown);
}

// Widened first, because the lowest int has no positive counterpart of its own size.
std::string UIAppliedEffectIcon::StackText(int stacks) { return std::to_string(std::abs(int64_t(stacks))); }

void UIAppliedEffectIcon::OnPointerEnter(Vec2 position) {
    if (!_UIEntity->Entity) return;
    TouchElement::OnPointerEnter(position);
    _UIEntity->ExplainStatus(_UIEntity->Entity->GetEffect(_CurrentEffect));
}

void UIAppliedEffectIcon::OnPointerExit(Vec2 position) {
    TouchElement::OnPointerExit(position);
    CombatManager::Instance()->AppliedEffectKeywords->Hide();
}

} // namespace Vesk
