/*
 * Builds the pack screen and writes the timeline of its opening clip. BuildLayout creates the clip
 * first, then BuildPlace and BuildPack add their own movements and callbacks to it, all timed from
 * the constants at the top. The callbacks lead to FlipCard, ShowCard and, at the end,
 * PlayConfettis. The bottom panel holds the progress bar and the buttons that open a pack or
 * leave.
 */
#include "app/audio/AudioManager.h"
#include "engine/animation/Clip.h"
#include "engine/ui/ParticleSystem.h"
#include "town/BuildingLooks.h"
#include "town/packs/PackDraw.h"
#include "town/packs/UIPackOpeningPanel.h"
#include "ui/combat/cards/UICardBack.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/effects/Motions.h"
#include "ui/toolkit/effects/ParticleEffects.h"
#include "ui/toolkit/effects/Scalers.h"

namespace Vesk {

namespace {

// The opening clip, in seconds: the pack shakes and bursts, the cards spread, and each turns in turn.
constexpr float BurstsAt = 0.6f;
constexpr float SpreadAt = 1.05f;
constexpr float TurnSeconds = 0.36f;
// For three cards this comes to 1.05 + 3 * 0.36 + 0.1 = 2.23 seconds. The last card has turned by
// 2.13, which leaves a tenth of a second before the confetti at the clip's end.
constexpr float ClipSeconds = SpreadAt + CardsPerPack * TurnSeconds + 0.1f;
constexpr float CardScale = 1.35f;
constexpr float CardSpacing = 400;

} // namespace

void UIPackOpeningPanel::BuildLayout() {
    auto modal = Modal(*this, "PackPanel");
    Wallet(modal);
    auto screen = Box(modal).Size(1700, 940).With<ScalingChangerPerPlatform>(1, 1.08f);
    Title(screen, "UI Town/Packs_Title").Anchor(Top, 0, -30);
    auto stage = Box(screen, "Stage").Size(1300, 700).At(0, 50);
    PulsingGlow(stage, Colors::Teal.WithAlpha(0.45f), 1300);
    Motes(stage, Colors::Teal, 30);
    Picture(stage, Sprite("town/packs/circle")).At(0, -260);

    _Animation = Self(*this).Add<ClipPlayer>();
    // The clip has to be defined before the places and the pack are built, since both add their
    // tracks to it through Get.
    _Animation->Define("OpenPack", ClipSeconds).AtEnd([this] { PlayConfettis(); });
    // Built in rising order, because each place is appended to _Places and its callbacks later use
    // the index to find it there.
    for (int i = 0; i < CardsPerPack; ++i) BuildPlace(stage, i);
    BuildPack(stage);
    BuildBottomPanel(screen);
    StartParked(*this);
}

void UIPackOpeningPanel::BuildPack(Parent stage) {
    auto pack = Picture(Box(stage).With<Hover>(10, 1.4f), Sprite("town/packs/pack"));
    auto flash = Glow(stage, Colors::Parchment, 1200);
    const Ref<ParticleSystem> shreds = StarBurst(stage, Colors::Teal).Scale(1.8f);
    // A burst played backwards: light gathers in the pack while it shakes.
    const auto gathering = StarBurst(stage, Colors::Parchment).Scale(1.8f).Inactive().With<ParticleReversal>(BurstsAt);
    constexpr float gone = BurstsAt + 0.15f;
    // The pack swings ever wider, from 3 up to 9 either way, until it bursts at 0.6, then swells
    // and fades out by 0.75. The flash is brightest at the burst and fades until 1.05, while the
    // cards slide apart.
    _Animation->Get()
        .Rotation(pack, {{0, 0}, {0.1f, -3}, {0.2f, 4}, {0.3f, -6}, {0.4f, 7}, {0.5f, -9}, {BurstsAt, 0}})
        .Scale(pack, {{0, 1}, {BurstsAt, 1.15f}, {gone, 1.6f}})
        .Alpha(pack, {{BurstsAt, 1}, {gone, 0}})
        .Alpha(flash, {{0, 0}, {BurstsAt, 1, Ease::In}, {SpreadAt, 0}})
        .At(0, [] { PlayUISound(AudioClip("effects/pack-shake")); })
        .At(0, [gathering] { gathering->SetActive(true); })
        .At(BurstsAt, [gathering] { gathering->SetActive(false); })
        .At(BurstsAt, [shreds] { shreds->Restart(); });
}

void UIPackOpeningPanel::BuildPlace(Parent stage, int index) {
    auto place = Box(stage).Scale(CardScale);
    const auto confetti = StarBurst(place).At(0, 100);
    auto turning = Box(place);
    _Places.push_back({
        .Back = Make<Image>(turning).Named("PackCardBack").Size(UIDraggableCard::CardSize).With<UICardBack>(),
        .View = Make<UIDraggableCard>(turning, DraggableCardMode::NoTouchyCard).Named("PackCard"),
        .Confetti = confetti,
    });

    // The turns follow one another without a gap. The middle card, index 1, starts at 1.41, is
    // edge-on at 1.59 and ends at 1.77, just as the next one starts.
    const float turnsAt = SpreadAt + index * TurnSeconds;
    const float edgeOn = turnsAt + TurnSeconds / 2;
    // The places stay invisible until the burst, then move from the middle to -400, 0 and 400; the
    // (index - 1) centres them for three cards and would need to change with CardsPerPack. The
    // width reaches zero at edgeOn, the moment ShowCard changes the face, so the change itself is
    // not seen.
    _Animation->Get()
        .Alpha(place, {{0, 0}, {BurstsAt, 1, Ease::Step}})
        .X(place, {{BurstsAt, 0}, {SpreadAt, (index - 1) * CardSpacing, Ease::Overshoot}})
        .ScaleX(turning, {{turnsAt, 1}, {edgeOn, 0, Ease::In}, {turnsAt + TurnSeconds, 1, Ease::Out}})
        .Y(turning, {{turnsAt, 0}, {edgeOn, 24}, {turnsAt + TurnSeconds, 0}})
        .At(turnsAt, [this, index] { FlipCard(index); })
        .At(edgeOn, [this, index] { ShowCard(index); });
}

void UIPackOpeningPanel::BuildBottomPanel(Parent parent) {
    auto panel = Panel(parent).Size(1360, 150).Anchor(Bottom);
    const auto progress = Bar(panel, Colors::Teal, {380, 28});
    progress.Track.Anchor(Left, 50, -22);
    _UnlockedBar = progress.Fill;
    _CardsUnlockedText = Label(panel).Width(380).Anchor(Left, 50, 22);

    // The button and the notice that all cards are unlocked share the panel, and Refresh shows one
    // or the other, depending on whether cards are left.
    _OpenPackButton = MainButton(panel, "UI Town/Packs_Open", [this] { OpenPack(); });
    auto tag = Pill(_OpenPackButton).Width(150).Anchor(Top, 0, 44);
    _CostText = Price(tag, Currency::AetherMat, 28);
    _CannotUnlockCardsObject = Paragraph(panel, "UI Town/Packs_AllUnlocked").Size(440, 110).Tint(Colors::Gold);
    Button(panel, "UI/Global_Back", [this] { ClosePanel(); }).Named("Close").Anchor(Right, -80);
}

} // namespace Vesk
