/*
 * Draws a hero or a monster as a stack of pictures that are tinted, mirrored and made to breathe
 * together. Each Initialize sets one of the two stat blocks and clears the other, and later calls
 * check which is set before they act. Sprites reach the layers through SetSprites, whether a
 * stance, a wound or a phase picked them. Colours are kept untinted in _Colors and multiplied anew
 * for each look, so a tint can be taken off again. Every frame refits the layers to the node's
 * rectangle, which lets the owner resize it at will.
 */
#include "ui/combat/combatants/UIEntitySpriteController.h"

#include "app/audio/AudioManager.h"
#include "combat/CombatManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/UISettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/CosmeticRandom.h"
#include "engine/ui/Widget.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerEntity.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "run/GameplayCoordinator.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/heroes/UIEntityColorChooser.h"
#include "ui/combat/backdrop/BackdropElements.h"
#include "ui/combat/combatants/StanceParticles.h"

namespace Vesk {
namespace {

// As many swaying pictures as can be shown at once; SetSwayingSprites passes over further ones in
// a stat block.
constexpr int SwayingLayers = 2;
constexpr float HaloWidth = 6;
constexpr float StanceLoopVolume = 0.25f;

// Picks the sprite a monster starts with. By position, the last sprite serves all later places:
// with 3 sprites, position 5 gets index 2. RandomPhase draws from the first half only, since the
// second half holds the same variants for the next phase. Modes driven by health or phase begin at
// 0.
int ChooseVariant(const EnemyStatBlock& stats, int position) {
    const int count = stats.PossibleSpritesCount();
    switch (stats.SpriteMode) {
        case SpriteMode::Random:
        case SpriteMode::Corruption: return CosmeticRandom::Range(0, count);
        case SpriteMode::PerPosition: return std::max(0, std::min(position, count - 1));
        case SpriteMode::RandomPhase: return CosmeticRandom::Range(0, count / 2);
        default: return 0;
    }
}

// Corruption creeps over a monster in the second half of a map.
float CorruptionAt(int layer) {
    // Both bounds are rolled anew on each call, so two monsters on the same layer can differ. Up
    // to layer 4 the result is 0 and from layer 12 it is 1; with rolls of 4.5 and 6, layer 8 gives
    // 3.5 / 6, about 0.58.
    const float firstLayer = CosmeticRandom::Range(4.0f, 5.0f);
    const float layersToFull = CosmeticRandom::Range(5.0f, 7.0f);
    return Clamp01((float(layer) - firstLayer) / layersToFull);
}

Sprite OrPlainShadow(Sprite drawn) { return drawn ? drawn : Sprite("combat/shadow"); }

// In the vortex there is no ground under a flyer, and a tall monster rises from below the ground anywhere.
Sprite ShadowOf(const EnemyStatBlock& stats, int index) {
    // Without a running coordinator this is false as well, so a flyer shown outside a run has no
    // shadow either.
    const bool isOverGround =
        GameplayCoordinator::Exists() && GameplayCoordinator::Instance()->CurrentArea != AreaType::TheVortex;
    if (stats.IsFlying && !isOverGround) return nullptr;
    // A tall monster without a drawn shadow gets none, whereas others fall back to the plain one.
    return stats.IsTallSprite ? stats.GetShadow(index) : OrPlainShadow(stats.GetShadow(index));
}

// The hero of a running combat goes first, then the character screen, where one being unlocked
// comes before the current one. Null if there is neither, which the caller has to handle.
const PlayerStatBlock* HeroInView() {
    if (CombatManager::Exists() && CombatManager::Instance()->Player)
        return CombatManager::Instance()->Player->PlayerStats();
    const auto& screen = UIChooseCharacterScreen::Instance();
    if (!screen) return nullptr;
    return screen->CurrentUnlockingEntity ? screen->CurrentUnlockingEntity : screen->CurrentEntity;
}

// The smaller ratio wins, so the whole picture fits and keeps its proportions: 800 by 1100 in a
// frame of 400 by 440 is scaled by 0.4 to 320 by 440. Small pictures are enlarged the same way.
// Without a picture the size is zero.
Vec2 FitInto(Vec2 frame, const Sprite& picture) {
    if (!picture) return {};
    const Vec2 size = picture.Size();
    return size * std::min(frame.X / size.X, frame.Y / size.Y);
}

} // namespace

// The nesting decides what moves together. The shadow is mirrored but does not breathe, the figure
// does both, and the particles do neither. Inside the figure the order of creation is the order of
// drawing, from the outline at the back to the colour layers in front, until PutBaseOnTop
// rearranges the last ones.
void UIEntitySpriteController::BuildLayout() {
    _MirroredModelTransform = Box(*this, "Mirror").Fill();
    _Shadow = Make<Image>(_MirroredModelTransform).Named("Shadow").Anchor(Bottom).Pivot(Center);
    _BouncingTransform = Box(_MirroredModelTransform, "Figure").Fill().Pivot(Bottom);

    const auto layer = [this](const char* name) { return Make<Image>(_BouncingTransform).Named(name).Anchor(Bottom); };
    _Outline = layer("Outline");
    for (auto& halo : _Halos) halo = layer("Halo").Inactive();
    for (int i = 0; i < SwayingLayers; ++i) {
        _SkewedImages.push_back(Make<SkewedImage>(_BouncingTransform).Anchor(Bottom));
    }
    _Base = layer("Base");
    for (auto& colorLayer : _ColorLayers) colorLayer = layer("Colorable");

    _ParticlesParentTransform = Box(*this, "Particles");
    _Audio = Self(*this).Add<AudioSource>();
    _Audio->Loops = true;
}

// A random start keeps figures that stand side by side from breathing in step.
void UIEntitySpriteController::Start() { _BounceOffset = CosmeticRandom::Range(0.0f, 2.0f); }

void UIEntitySpriteController::Update() {
    FitLayers();
    // Breathe divides by the time scale, so it must not run while that is 0.
    if (ShouldBounce && Time::Scale() > 0) Breathe();
    if (_Audio->IsPlaying() && AudioManager::Exists()) {
        _Audio->Volume = StanceLoopVolume * AudioManager::Instance()->CurrentSoundVolume;
    }
}

void UIEntitySpriteController::Breathe() {
    _Time += Time::Delta();
    // With an amplitude of 0.027 the height swings between 0.973 and 1.027 of its normal value.
    const float squash = std::sin((_Time + _BounceOffset) * BounceFrequency / Time::Scale()) * BounceAmplitude;
    // Breathing in takes half as long as breathing out.
    if (squash < _PreviousSin) _Time += Time::Delta();
    _PreviousSin = squash;
    _BouncingTransform->Scale.Y = 1 - squash;
}

void UIEntitySpriteController::FitLayers() {
    const Vec2 frame = Node().Size();
    _Shadow->Node().SizeDelta = FitInto(frame, _Shadow->Sprite);
    for (const auto& layer : _BouncingTransform->Children()) {
        // The cast relies on every graphic under the figure being an Image, so nothing else may be
        // added there.
        for (Graphic* image : layer->Graphics()) layer->SizeDelta = FitInto(frame, static_cast<Image*>(image)->Sprite);
    }
}

// Measured on the base layer and without the breathing, so what is placed by it does not bob. It
// is zero while there is no base picture.
Vec2 UIEntitySpriteController::FigureSize() const { return FitInto(Node().Size(), _Base->Sprite); }

// ---- Heroes

void UIEntitySpriteController::Initialize(const PlayerStatBlock* statBlock, bool spawnParticles, int stance,
                                          int forceSkin, bool unloadSprites) {
    _Stats = statBlock;
    _EnemyStats = nullptr;
    _SilhouettesOnly = false;
    // A negative forceSkin, as in SavedSkin, takes the skin from the profile.
    const int skin = forceSkin >= 0 ? forceSkin : SaveLoad::Data().Character(_Stats->Character).CurrentSkin;
    // Has to come before the load, which replaces the only list of the old pictures held here.
    // Pass false if another view still shows them.
    if (unloadSprites) UnloadSpriteSet();
    _SpriteSet = _Stats->LoadSpriteSet(skin);

    if (_Particles) _Particles->Node().Destroy();
    const bool hasAura = spawnParticles && _SpriteSet.PlayVFX && !_Stats->AltArtParticles.empty();
    _Particles = hasAura ? MakeStanceParticles(*_ParticlesParentTransform, _Stats->AltArtParticles) : nullptr;
    _Audio->Stop();

    // Comes after the particles are made, because SetColors may colour them too.
    ResetColors(skin);
    _CurrentStance = stance;
    PutBaseOnTop(true);
    SetSwayingSprites({});
    // Shows the pictures only; the aura and the sound of a stance wait for RefreshStance.
    ShowStance();
    SetOutlineColor(BaseOutlineColor);
}

void UIEntitySpriteController::UnloadSpriteSet() {
    const PlayerSpriteSet& set = _SpriteSet;
    for (const auto* layer : {&set.BaseLayers, &set.ColorableSprites1, &set.ColorableSprites2, &set.ColorableSprites3,
                              &set.Outlines, &set.Shadows}) {
        for (const Sprite& picture : *layer) picture.Unload();
    }
}

void UIEntitySpriteController::SetCurrentStance(int stance) {
    // Stepping past an end lands on the other one: with 3 stances, 3 becomes 0 and -1 becomes 2.
    _CurrentStance = stance >= StanceCount() ? 0 : stance < 0 ? StanceCount() - 1 : stance;
}

void UIEntitySpriteController::SetStance(int stanceIndex, bool playParticles) {
    // The exchange stores the new stance and returns the old one, so asking for the current stance
    // again does not restart its sound. Unlike SetCurrentStance, it does not wrap.
    if (std::exchange(_CurrentStance, stanceIndex) != stanceIndex) RefreshStance(playParticles);
}

void UIEntitySpriteController::RefreshStance(bool playParticles) {
    // A monster has no stances, and its _Stats is null.
    if (!_Stats) return;
    ShowStance();
    // Stance 0 is the plain one, without aura or loop.
    if (_CurrentStance == 0) {
        if (_Particles) _Particles->Stop();
        return _Audio->Stop();
    }
    if (_Particles && playParticles) _Particles->Play();
    if (!_Stats->AltArtSoundLoop) return;
    _Audio->Clip = _Stats->AltArtSoundLoop;
    _Audio->Pitch = _Stats->AltArtSoundLoopPitch;
    _Audio->Volume = 0; // until the next update has asked the options
    _Audio->Play();
}

void UIEntitySpriteController::ShowStance() {
    // A layer that has no picture for this stance falls back to its first, so a hero can share one
    // shadow among all stances. A layer without pictures stays empty.
    const auto pick = [this](const std::vector<Sprite>& layer) {
        if (_CurrentStance < std::ssize(layer) && layer[_CurrentStance]) return layer[_CurrentStance];
        return layer.empty() ? Sprite() : layer.front();
    };
    const PlayerSpriteSet& set = _SpriteSet;
    SetSprites({pick(set.BaseLayers),
                {pick(set.ColorableSprites1), pick(set.ColorableSprites2), pick(set.ColorableSprites3)},
                pick(set.Outlines),
                OrPlainShadow(pick(set.Shadows))});
}

void UIEntitySpriteController::OpenColorPicker() { UIEntityColorChooser::Instance()->OpenColorPicker(_Stats); }

// ---- Monsters

void UIEntitySpriteController::Initialize(const EnemyStatBlock* enemyStatBlock, bool silhouettesOnly, int position,
                                          int layer) {
    const EnemyStatBlock& stats = *enemyStatBlock;
    _Stats = nullptr;
    _EnemyStats = enemyStatBlock;
    // Set before any colour or swaying picture is applied, as both read it to decide on black.
    _SilhouettesOnly = silhouettesOnly;
    _CurrentStance = 0;
    _SpriteIndex = ChooseVariant(stats, position);

    const bool isCorrupted = stats.SpriteMode == SpriteMode::Corruption;
    // Kept for the monster's whole stay, so a change of wounds or phase does not swap its detail.
    _CurrentDetailIndex = isCorrupted ? 0 : CosmeticRandom::Range(0, stats.PossibleDetailsCount());
    // The detail is drawn by the first colour layer, so that colour's alpha is how far the
    // corruption shows.
    SetColors(Color::White().WithAlpha(isCorrupted ? CorruptionAt(layer) : 1), Color::White(), Color::White());

    PutBaseOnTop(stats.SpriteMode == SpriteMode::PlayerColors);
    if (stats.SpriteMode == SpriteMode::PlayerColors) {
        WearHeroColors();
    } else {
        std::vector<Sprite> swaying;
        for (int i = 0; i < stats.SkewedImagesCount(); ++i) swaying.push_back(stats.GetSkewedImage(i));
        SetSwayingSprites(swaying);
        // In RandomPhase the outlines are numbered by phase and not by variant, hence 0 at the
        // start.
        ShowVariant(_SpriteIndex, stats.SpriteMode == SpriteMode::RandomPhase ? 0 : _SpriteIndex);
    }
    SetOutlineColor(BaseOutlineColor);
}

void UIEntitySpriteController::WearHeroColors() {
    const EnemyStatBlock& stats = *_EnemyStats;
    // With no hero in view the white set by Initialize remains.
    if (const PlayerStatBlock* hero = HeroInView()) ResetColors(hero, SavedSkin);
    SetSwayingSprites({});
    // The roles are swapped here: three sprites fill the layers that take the hero's colours, and
    // the detail becomes the untinted base on top.
    SetSprites({stats.GetDetail(0),
                {stats.GetSprite(0), stats.GetSprite(1), stats.GetSprite(2)},
                stats.GetOutline(0),
                ShadowOf(stats, 0)});
}

void UIEntitySpriteController::ShowVariant(int spriteIndex, int outlineIndex) {
    const EnemyStatBlock& stats = *_EnemyStats;
    SetSprites({stats.GetSprite(spriteIndex),
                {stats.GetDetail(_CurrentDetailIndex)},
                stats.GetOutline(outlineIndex),
                ShadowOf(stats, outlineIndex)});
}

void UIEntitySpriteController::RefreshSpritesWithHealthRatio(float ratio) {
    if (!_EnemyStats || _EnemyStats->SpriteMode != SpriteMode::ChangeWithHealth) return;
    const int count = _EnemyStats->PossibleSpritesCount();
    // Full health gives sprite 0 and the last sprite is kept down to zero. With 4 sprites, half
    // health gives 4 - 2 = 2, a tenth gives 4 - 1 = 3, and 0 is capped at 3.
    const int wounds = std::max(0, std::min(count - CeilToInt(float(count) * ratio), count - 1));
    ShowVariant(wounds, wounds);
}

void UIEntitySpriteController::RefreshSpritesWithPhase(int phase) {
    if (!_EnemyStats) return;
    const int count = _EnemyStats->PossibleSpritesCount();
    // Phases count from 1 and stages from 0; a phase of 0 also gives the first stage, and one
    // beyond the last sprite gives the last.
    const int stage = std::max(0, std::min(phase, count) - 1);
    if (_EnemyStats->SpriteMode == SpriteMode::Phase) ShowVariant(stage, stage);
    // With 6 sprites, variant 1 shows sprite 1 in the first phase and 1 + 3 = 4 in the second, so
    // the monster keeps its variant.
    if (_EnemyStats->SpriteMode == SpriteMode::RandomPhase) ShowVariant(_SpriteIndex + stage * (count / 2), stage);
}

// ---- Layers and colours

void UIEntitySpriteController::SetSprites(const Pictures& pictures) {
    _Base->Sprite = pictures.Base;
    _Outline->Sprite = pictures.Outline;
    _Shadow->Sprite = pictures.Shadow;
    // The last halo traces the base, the first three the colour layers of the same index.
    _Halos.back()->Sprite = pictures.Base;
    for (std::size_t i = 0; i < _ColorLayers.size(); ++i) {
        _ColorLayers[i]->Sprite = _Halos[i]->Sprite = pictures.Colorable[i];
    }
    // Fits at once, so new pictures are not drawn at the old ones' sizes until the next update.
    FitLayers();
}

void UIEntitySpriteController::SetSwayingSprites(std::span<const Sprite> pictures) {
    constexpr float SlowestSway = 0.25f;
    constexpr float SwayStep = 0.05f;
    for (std::size_t i = 0; i < _SkewedImages.size(); ++i) {
        SkewedImage& image = *_SkewedImages[i];
        image.SetActive(i < pictures.size());
        if (!image.IsActive()) continue;
        image.Sprite = pictures[i];
        // Coloured here because SetTint and SetLook leave the swaying layers alone.
        image.Color = _SilhouettesOnly ? Color::Black() : Color::White();
        image.OnDisplayed();
        // Slightly different speeds, 0.25 and 0.3, let the layers drift apart.
        image.Frequency = SlowestSway + SwayStep * float(i);
    }
}

// A hero's face and hands lie over the clothes; a monster's detail lies over its body.
void UIEntitySpriteController::PutBaseOnTop(bool onTop) {
    // Runs in both cases, so a controller that is initialized again does not keep the former
    // order.
    _Base->Node().SetAsLastSibling();
    if (onTop) return;
    for (const auto& layer : _ColorLayers) layer->Node().SetAsLastSibling();
}

void UIEntitySpriteController::SetColors(Color color1, Color color2, Color color3) {
    _Colors = {color1, color2, color3};
    // Reapplies the new colours without a tint, which also ends a frozen or berserk look.
    SetTint(Color::White());
    if (_Particles && _Stats && _Stats->Character == PlayableCharacter::Zozuzo) _Particles->Color = color1;
}

void UIEntitySpriteController::ResetColors(int skinIndex) {
    if (_Stats) ResetColors(_Stats, skinIndex);
}

void UIEntitySpriteController::ResetColors(const PlayerStatBlock* stats, int skinIndex) {
    const SkinColors colors = stats->GetStartingColors(skinIndex);
    SetColors(colors[0], colors[1], colors[2]);
}

// Frozen and berserk share one look, so the last call wins and switching either off clears the
// other too.
void UIEntitySpriteController::SetFrozen(bool frozen) { SetLook(frozen, UISettings::Instance()->FrozenColorTint); }

void UIEntitySpriteController::SetBerserk(bool berserk) { SetLook(berserk, UISettings::Instance()->BerserkColorTint); }

// A silhouette takes no tint, and ending a look gives every colour layer its own colour back: only the base stays
// black.
void UIEntitySpriteController::SetLook(bool isOn, Color tint) {
    const bool isTinted = isOn && !_SilhouettesOnly;
    _Base->Color = isTinted ? tint : _SilhouettesOnly ? Color::Black() : Color::White();
    for (std::size_t i = 0; i < _ColorLayers.size(); ++i) {
        _ColorLayers[i]->Color = isTinted ? _Colors[i] * tint : _Colors[i];
    }
    ColorHalos();
}

void UIEntitySpriteController::SetTint(Color tint) {
    _Base->Color = _SilhouettesOnly ? Color::Black() : tint;
    // Reads the base colour back, so a silhouette's black multiplies the colour layers to black as
    // well.
    for (std::size_t i = 0; i < _ColorLayers.size(); ++i) _ColorLayers[i]->Color = _Colors[i] * _Base->Color;
    ColorHalos();
}

// A halo is the layer that it traces, drawn with a rim: in any other colour it would show a silhouette's colours, or a
// detail that has not faded in yet.
void UIEntitySpriteController::ColorHalos() {
    _Halos.back()->Color = _Base->Color;
    for (std::size_t i = 0; i < _ColorLayers.size(); ++i) _Halos[i]->Color = _ColorLayers[i]->Color;
}

// Flips everything under the mirror node, shadow included, but not the particles beside it.
void UIEntitySpriteController::HorizontallyFlip(bool flipped) { _MirroredModelTransform->Scale.X = flipped ? -1 : 1; }

Color UIEntitySpriteController::OutlineColor() const { return _Outline->Color; }

void UIEntitySpriteController::SetOutlineColor(Color color) {
    _Outline->Color = color;
    for (const auto& halo : _Halos) {
        // Halos stand in for a missing outline picture, and only for a highlight: in the base
        // colour they stay off. This is decided at the time of the call, from the outline sprite
        // then in place.
        halo->SetActive(!_Outline->Sprite && color != BaseOutlineColor);
        halo->OutlineColor = color;
        halo->OutlineWidth = HaloWidth;
    }
}

} // namespace Vesk
