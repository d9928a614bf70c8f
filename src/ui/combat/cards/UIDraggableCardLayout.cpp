/*
 * Builds a card's tree of nodes and keeps handles to the parts that start out empty or hidden. The
 * tree runs from the view to the model to the body: the clips move the body, the spark emitters
 * hang from the model beside it, and the buttons hang from the view. The clips are defined last,
 * because they capture the finished body and add a flash sheet to it. While they run, they call
 * back into the card at set moments of the flip, the tearing, the upgrade and the end.
 */
#include "app/audio/AudioSourceVolumeAdjuster.h"
#include "engine/animation/Clip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/CosmeticRandom.h"
#include "engine/ui/ParticleSystem.h"
#include "ui/combat/cards/UICardBack.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

constexpr TextStyle NameStyle{.Font = Font::Title, .Size = 22, .MinSize = 13, .Wraps = false, .OutlineWidth = 2};
constexpr TextStyle TypeStyle{.Font = Font::Bold, .Size = 20, .MinSize = 14, .Wraps = false};
constexpr TextStyle RulesStyle{.Size = 25, .MinSize = 13, .LineSpacing = 0.95f};
constexpr float HaloMargin = -30; // the shadow and the glow reach this far past the card
constexpr Color Darkness = Colors::Ink.WithAlpha(0.62f);

Widget<Image> Sheet(Parent parent, std::string_view picture, float inset = 0) {
    return Make<Image>(parent, Sprite(picture)).Named(std::string(picture)).Fill(inset);
}

// The style sets no rate and no loop. The sparks come in bursts, when a clip calls Emit.
Widget<ParticleSystem> Sparks(Parent parent, Color color, Between speed) {
    return Make<ParticleSystem>(parent, ParticleStyle{.Sprite = Sprite("vfx/star"),
                                                      .Lifetime = {0.25f, 0.45f},
                                                      .Speed = speed,
                                                      .Gravity = {0, 500},
                                                      .Size = {20, 46},
                                                      .EndScale = 0.2f,
                                                      .Colors = {Colors::Parchment, color, color.WithAlpha(0)},
                                                      .Area = UIDraggableCard::CardSize});
}

} // namespace

void UIDraggableCard::BuildLayout() {
    Self(*this).Size(CardSize);
    // The view starts out undrawn, and nothing in this layout turns it on.
    Node().Drawn = false;
    _Audio = Self(*this).Add<AudioSource>().With<AudioSourceVolumeAdjuster>();
    _Model = Box(*this, "Model").Size(CardSize);

    auto body = Box(_Model, "Body").Size(CardSize); // what the clips move
    Sheet(body, "card/shadow", HaloMargin).At(0, -6);
    _CardBackImage = Make<Image>(body).Fill().With<UICardBack>().Inactive();
    BuildFront(*body);
    // For a card that does not zoom, this layout leaves _NewCardBox unset. The same goes for the
    // button handles in the modes that the test below leaves out.
    if (IsZooming()) {
        auto badge = Pill(body).Named("NewCardBox").Size(88, 36).Anchor(TopRight, 10, -50).Rotate(-8).Inactive();
        Label(badge, "Editor/Editor_New").Fill(6).Tint(Colors::Gold);
        _NewCardBox = badge;
    }
    if (IsAnyOf(_CardMode, DraggableCardMode::DeckEditorCard, DraggableCardMode::DecklistCard)) BuildButtons();
    DefineClips(body);
}

void UIDraggableCard::BuildFront(Engine::Node& body) {
    auto front = Box(body, "Front").Fill();
    _CardFront = front;
    _CardGlow = Sheet(front, "card/glow", HaloMargin).Inactive();
    // The core is a child of the glow, so turning _CardGlow on or off takes both along.
    Sheet(_CardGlow, "card/glow-core");

    Sheet(front, "card/parchment");
    _Surface = Box(front, "Surface").Fill();
    _CardImage = Make<Image>(_Surface, Sprite(), ImageFit::Cover).Named("Art").Size(210, 134).Anchor(Top, 0, -49);
    _TypeFrameImage = Make<Image>(_Surface).Named("Frame").Fill();

    _CharredCardImage = Sheet(front, "card/charred").Inactive();
    _FrozenCardImage = Sheet(front, "card/frozen").Inactive();
    Vec2& frostMirror = _FrozenCardImage->Node().Scale; // so that a frozen hand does not look stamped
    // Two separate flips give four looks: as drawn, mirrored sideways, mirrored upside down, or
    // both. They are made once per layout, so a card does not change its frost each time it
    // freezes.
    if (CosmeticRandom::FlipCoin()) frostMirror.X = -1;
    if (CosmeticRandom::FlipCoin()) frostMirror.Y = -1;
    _StasisCardImage = Sheet(front, "card/stasis").Inactive();
    _TemporaryHighlightImage = Sheet(front, "card/temporary").Inactive();

    _CardName = Words(front, NameStyle).Named("Name").Size(180, 30).Anchor(Top, 8, -12).Tint(Colors::Parchment);
    _CardTypeText = Words(front, TypeStyle).Named("Type").Size(88, 26).At(0, -17).Tint(Colors::Parchment);
    _DescriptionText = Words(front, RulesStyle).Named("Rules").Size(192, 116).At(0, -89).Tint(Colors::DarkBrown);
    _RarityImage = Make<Image>(front).Named("Rarity").Size(30).Anchor(Bottom, 0, -7);
    _DarkenerCard = Sheet(front, "card/shape").Tint(Darkness).Inactive();

    // The cost sticks out past the corner of the card, where the card's darkener does not reach.
    // That is why it has a darkener of its own, as a child of the icon.
    _CostIcon = Make<Image>(front).Named("Cost").Size(62).Anchor(TopLeft, -19, 17);
    _CostText = Number(_CostIcon, 34).Fill(4).Tint(Color::White());
    _DarkenerCost = Make<Image>(_CostIcon).Fill().Tint(Darkness).Inactive();
}

// They hang from the view and not from the model, so that they hold still while the card zooms.
void UIDraggableCard::BuildButtons() {
    // The row hangs ButtonsHeight below the card but is shorter by Spacing::Tight, which leaves
    // that much of a gap under the card's edge.
    constexpr float Height = ButtonsHeight - Spacing::Tight;
    auto row = Box(*this, "Buttons").Size(190, Height).Anchor(Bottom, 0, -ButtonsHeight).Z(1);
    // Both boxes and the counter below fill the same row, so they would overlap if more than one
    // were active. All three start inactive.
    _AddBox = MainButton(row, "Editor/Editor_Add", [this] { OnAddTapped(); }).Named("AddBox").Fill().Inactive();
    _RemoveBox =
        DangerButton(row, "Editor/Editor_Remove", [this] { OnRemoveTapped(); }).Named("RemoveBox").Fill().Inactive();

    auto counter = Pill(row).Named("PlusAndMinusBox").Fill().Inactive();
    _PlusAndMinusBox = counter;
    _PlusAndMinusText = Number(counter, 28).Size(80, Height);
    // Capturing by reference is enough here, as the lambda runs only inside this function. The
    // step itself is moved into the button, because it has to outlive the call.
    const auto stepper = [&](const char* name, const char* sign, Vec2 side, Action step) {
        auto button = Button(counter, {}, std::move(step));
        button.Named(name).Size(58, Height).Anchor(side)->Label->Style = TextStyles::Number;
        Self(button->Label).Fill();
        button->Label->SetText(sign);
    };
    stepper("Minus", "−", Left, [this] { OnRemoveCardTapped(); });
    stepper("Plus", "+", Right, [this] { OnAddCardTapped(); });
}

void UIDraggableCard::DefineClips(Ref<Engine::Node> body) {
    const Ref<Image> flash = Sheet(body, "card/shape").Named("Flash").Alpha(0);
    // Hung from the model, the sparks escape the body's scale and fade. In RemoveCard the body is
    // gone at 0.68, while sparks emitted at 0.42 can live 0.45 seconds more, until 0.87.
    const Ref<ParticleSystem> embers = Sparks(_Model, Colors::Ember, {40, 160});
    const Ref<ParticleSystem> glitter = Sparks(_Model, Colors::Gold, {250, 600});
    _Animation = Self(*this).Add<ClipPlayer>();

    // Each clip begins from the pose at rest, whichever clip it cuts short.
    const auto define = [&](const char* name, float length, Color light = Color::White()) -> Clip& {
        // UsedCard leaves the body at a quarter of its size and with no alpha, and DrawCard drives
        // only the width. Without this reset a card drawn after use would stay invisible. The
        // flash gets its colour back here too, since RemoveCard tints it.
        const auto rest = [body, flash, light](float) {
            body->SetScale(1);
            body->Alpha = 1;
            body->Rotation = flash->Node().Alpha = 0;
            flash->Color = light;
        };
        // The reset goes in ahead of the clip's own tracks, which then move on from it.
        return _Animation->Define(name, length).Drive(rest, {{0, 0}});
    };
    // With no length and no tracks of its own, this clip does nothing but put the card back into
    // its pose at rest.
    define("Rest", 0);
    define("ZoomInOut", 0.5f).Scale(body, {{0, 1}, {0.15f, 1.2f, Ease::Out}, {0.5f, 1}});
    // The width reaches zero at 0.22, the moment OnFlipAnimation runs, so the change of sides
    // happens while the card is edge-on.
    define("DrawCard", 0.4f).ScaleX(body, {{0.08f, 1}, {0.22f, 0, Ease::In}, {0.4f, 1, Ease::Out}}).At(0.22f, [this] {
        OnFlipAnimation();
    });
    define("UsedCard", 0.5f)
        .Scale(body, {{0, 1}, {0.06f, 1.06f}, {0.5f, 0.25f}})
        .Alpha(flash->Node(), {{0, 0}, {0.06f, 0.35f}, {0.3f, 0}})
        .Alpha(body, {{0.28f, 1}, {0.5f, 0}})
        .AtEnd([this] { OnUsedAnimationEnded(); });
    // The tear sounds during the shake, and the embers burst just as the body starts to fade at
    // 0.42. The clip outlasts the fade by 0.17 seconds, which gives the embers time before
    // OnUsedAnimationEnded runs.
    define("RemoveCard", 0.85f, Colors::Ember)
        .Rotation(body, {{0.15f, 0}, {0.22f, 4}, {0.29f, -4}, {0.36f, 3}, {0.43f, 0}})
        .Alpha(flash->Node(), {{0.15f, 0}, {0.45f, 0.9f}})
        .Scale(body, {{0.4f, 1}, {0.7f, 1.15f, Ease::Out}})
        .Alpha(body, {{0.42f, 1}, {0.68f, 0}})
        .At(0.3f, [this] { PlayTearSound(); })
        .At(0.42f, [embers] { embers->Emit(45); })
        .AtEnd([this] { OnUsedAnimationEnded(); });
    // The shaking settles, the flash peaks and the trigger fires together at 0.8, so whatever the
    // trigger changes on the card happens under a full flash. Moving one of these keys means
    // moving the others.
    define("UpgradeCard", 1.5f)
        .Scale(body, {{0, 1}, {0.8f, 0.88f}, {0.92f, 1.3f, Ease::Out}, {1.5f, 1}})
        .Rotation(body, {{0.3f, 0}, {0.45f, 2}, {0.57f, -3}, {0.67f, 4}, {0.75f, -4}, {0.8f, 0}})
        .Alpha(flash->Node(), {{0.2f, 0}, {0.8f, 1, Ease::In}, {1.2f, 0}})
        .At(0.8f, [glitter] { glitter->Emit(50); })
        .At(0.8f, [this] { OnUpgradeAnimationTrigger(); });
}

} // namespace Vesk
