/*
 * Shows one pooled number or phrase over a combatant, either as a passing pop-up or as a standing
 * preview. A pop-up is filled first by DamageTaken or EffectAdded, which settle its value and
 * wording, and Begin then shows it and starts its clip. A preview takes its state from
 * SetPreviewValue and plays no clip. Both write through RefreshText, which reads the shared type,
 * value and count. OnAnimationEnded hides and resets the number for its next use: the Float clip
 * calls it at its end, while mana waits for the timer in Update.
 */
#include "ui/combat/combatants/UIDamageNumber.h"

#include "core/profile/SaveLoad.h"
#include "core/settings/UISettings.h"
#include "engine/animation/Clip.h"
#include "rules/cards/CardEffect.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

using enum DamageNumberType;

constexpr float StartingFontSize = 40;
constexpr float MinScale = 1.2f;
constexpr float MaxScale = 2;
constexpr float DamageForMaxScale = 100;
constexpr float PreviewScale = 1.55f;
constexpr float PreviewScaleOnPhones = 1.7f;
constexpr float WordsScale = 0.75f;
constexpr float FirstPreviewY = 100;
constexpr float PreviewStep = 60;
constexpr float ManaLifetime = 2;
constexpr float OpaqueEnoughToMerge = 0.8f;

bool GrowsWithValue(DamageNumberType type) {
    return type == Glance || type == Hit || type == Crit || type == Frost || type == Shock || type == Arcane;
}

std::string Signed(int value) { return fmt::format("{}{}", value > 0 ? "+" : "", value); }

} // namespace

void UIDamageNumber::BuildLayout() {
    _Text = Number(*this, StartingFontSize).Size(600, 120);
    _Text->Style.OutlineWidth = 5;
    const Ref<Engine::Node> text = _Text->Node();

    _Animation = Self(*this).Add<ClipPlayer>();
    // The drift reads _Sideways as the clip runs, so one clip serves both directions that Begin
    // can pick.
    _Animation->Define("Float", 1.2f)
        .Scale(text, {{0, 0.4f}, {0.12f, 1.45f, Ease::Out}, {0.3f, 1}})
        .Y(text, {{0, 0}, {1.2f, 190, Ease::Out}})
        .Drive([this, text](float share) { text->AnchoredPosition.X = share * _Sideways; },
               {{0, 0}, {1.2f, 1, Ease::Out}})
        .Alpha(Node(), {{0.85f, 1}, {1.2f, 0}})
        .AtEnd([this] { OnAnimationEnded(); });
    // Pop has no end handler, because mana outlasts its 0.3 seconds and goes only when the
    // 2-second timer runs out.
    _Animation->Define("Pop", 0.3f).Scale(text, {{0, 0.6f}, {0.12f, 1.35f, Ease::Out}, {0.3f, 1}});
}

void UIDamageNumber::DamageTaken(int value, DamageNumberType type) {
    _CurrentType = type;
    if (GrowsWithValue(type)) {
        _NumberValue = std::abs(value);
        const float weight = float(_NumberValue) / DamageForMaxScale;
        // Squaring keeps small hits close together in size: 50 gives a weight of 0.5, so a scale
        // of 1.2 + 0.8 * 0.25 = 1.4, while 100 gives 2.
        SetFontScale(Lerp(MinScale, MaxScale, weight * weight));
    } else if (type == Mana) {
        // This must come before RefreshText, which replaces the colour and with it the alpha that
        // Update has faded.
        const bool merges = IsActive() && _Text->Color.A > OpaqueEnoughToMerge;
        _NumberValue = SaturatingAdd(merges ? _NumberValue : 0, std::abs(value));
    } else {
        _NumberValue = value;
        SetFontScale(1);
    }
    RefreshText(false);
}

void UIDamageNumber::EffectAdded(int value, DamageNumberType type, std::string textValue) {
    _TextValue = std::move(textValue);
    DamageTaken(value, type);
}

void UIDamageNumber::SetPreviewValue(int value, int count, DamageNumberType type, const CardEffect* effect,
                                     int position, std::string forceText) {
    _NumberValue = value;
    _Count = count;
    _CurrentType = type;
    PreviewEffect = effect;
    _Random = effect && effect->Modifiers == EffectModifiers::Random;
    _TextValue = std::move(forceText);
    // The size is set before the text, since Wording derives the size of effect names from it.
    SetFontScale(SaveLoad::Data().UseMobileUI ? PreviewScaleOnPhones : PreviewScale);
    RefreshText(true);
    // Places the first preview at 100, the second at 40 and the third at -20, and undoes the drift
    // and scale left by an earlier clip.
    Self(_Text).At(0, FirstPreviewY - PreviewStep * float(position)).Scale(1);
    Node().Alpha = 1;
}

void UIDamageNumber::Begin() {
    constexpr float Scatter = 60;
    SetActive(true);
    _LifetimeTimer = ManaLifetime;
    // Successive numbers fan out to either side.
    _Sideways = Node().SiblingIndex() % 2 == 0 ? Scatter : -Scatter;
    _Animation->Restart(_CurrentType == Mana ? "Pop" : "Float");
}

// DamageTaken sets neither _Count nor _Random, so without this a reused number would keep the "x3"
// of an old preview.
void UIDamageNumber::Reset() {
    _Text->SetText("");
    _Random = false;
    _LifetimeTimer = 0;
    _NumberValue = 0;
    _Count = 1;
}

void UIDamageNumber::OnAnimationEnded() {
    SetActive(false);
    Reset();
}

void UIDamageNumber::Update() {
    if (_CurrentType != Mana) return;
    _LifetimeTimer -= Time::Delta();
    // Squaring the age holds mana bright for longer: after 1 of its 2 seconds the fade has been
    // fed only 0.25.
    const float age = 1 - _LifetimeTimer / ManaLifetime;
    _Text->SetAlpha(SmoothStep(1, 0, age * age));
    if (_LifetimeTimer <= 0) OnAnimationEnded();
}

void UIDamageNumber::SetFontScale(float scale) { _Text->Style.Size = StartingFontSize * scale; }

void UIDamageNumber::RefreshText(bool preview) {
    _Text->Color = UISettings::Instance()->GetDamageNumberColor(_CurrentType, _NumberValue);
    _Text->SetText(Wording(preview) + (_Count > 1 ? fmt::format("x{}", _Count) : ""));
}

std::string UIDamageNumber::Wording(bool preview) const {
    const int value = _NumberValue;
    // A random effect previews as a range from half its value up to the whole, so 10 reads "5-10".
    std::string amount =
        preview && _Random ? fmt::format("{}-{}", RoundToInt(float(value) * 0.5f), value) : std::to_string(value);
    switch (_CurrentType) {
        case Glance:
        case Hit: return amount;
        case Crit: return amount + "!";
        case Evade: return Translate("UI/Combat_UI_Evaded");
        case Heal:
        case Mana: return "+" + amount;
        case Shield: return Signed(value) + " " + Translate("UI/Global_Shield");
        case PositiveEffect:
        case NegativeEffect:
            // A value of 0 leaves the words alone, as for a cleanse. At a font size of 40 they are
            // set at 30.
            return fmt::format("{} <size={}>{}</size>", value == 0 ? "" : Signed(value),
                               RoundToInt(_Text->Style.Size * WordsScale), _TextValue);
        case AllStatus: return fmt::format("{} {:+} ", Translate("UI/Combat_AllStatus"), value);
        default:
            return preview ? amount
                           : Signed(value) + " " + Translate(fmt::format("UI/Global_{}", NameOf(_CurrentType)));
    }
}

} // namespace Vesk
