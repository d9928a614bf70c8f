// The tree of the combatant view, its clips, and how it adapts to the size of whoever it shows.
#include "app/audio/AudioManager.h"
#include "engine/animation/Clip.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/EntityStatBlock.h"
#include "ui/combat/combatants/NextMoveHolder.h"
#include "ui/combat/combatants/UIAppliedEffectIcon.h"
#include "ui/combat/combatants/UIDamageNumber.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/combat/combatants/UIHealthBar.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

// The view's rectangle is what a card is aimed at. It reaches below the feet, over the bars.
constexpr Vec2 ViewSize{240, 520};
// The pivot as a fraction of the view. A fifth of 520 puts the lower edge 104 units below the feet
// and the upper edge 416 above them.
constexpr Vec2 Feet{0.5f, 0.2f};

constexpr Vec2 HeroFrame{400, 440};
constexpr Vec2 MonsterFrame{300, 440};
constexpr Vec2 LargeFrame{500, 560};
constexpr Vec2 WideFrame{540, 560}; // for two places; each further one widens it
constexpr float TallFrameHeight = 1000;
// How far a tall frame is sunk into the ground: 1000 units of height then end 600 above it.
constexpr float TallFrameDepth = 400;
constexpr float LowestIntents = 150;
constexpr float HighestIntents = 525;
constexpr float IntentsY = 44;
constexpr float IntentRowStep = 72;
constexpr float NumbersY = 110;
constexpr float NumbersBelowIntents = 130; // room for the highest preview of an aimed card under the intents

constexpr float IceHeight = 300;

constexpr Vec2 HealthBarSize{200, 30};
constexpr float LargeBarBonus = 50;
constexpr float HealthBarY = -32;
constexpr float StatusBarsY = -58;
// One more than the height of a status bar, which leaves a gap of one unit between neighbours.
constexpr float StatusBarStep = 21;
constexpr float IconsY = -56;
constexpr float IconCell = 40;

constexpr int NumberCount = 12;
constexpr int IconCount = 16;

// How a clip differs for a large monster: slower, and heavier on its feet.
struct Bulk {
    // Added to the end of the clip's name, so the plain set holds "Attack" and the heavy one
    // "AttackBoss".
    const char* Suffix;
    // A factor on the clip's length, not a length in itself.
    float Seconds;
    float Reach;
    const char* DeathSound;
};

// A node without extent: whatever hangs on it is placed from a single spot, and resizing the view
// does not stretch it.
Widget<Node> Point(Parent parent, std::string name, float x = 0, float y = 0) {
    return Box(parent, std::move(name)).Size(0).At(x, y);
}

} // namespace

// Model and Readouts have to exist before the two builders that fill them, and DefineClips comes
// after both because its tracks take these nodes. Keeping the two apart lets a clip push the
// figure about while the bars stay where they are.
void UIEntity::BuildLayout() {
    Self(*this).Size(ViewSize).Pivot(Feet);
    const auto ground = Point(*this, "Ground").Anchor(Feet);
    _Model = Point(ground, "Model");
    _Readouts = Point(ground, "Readouts");
    BuildModel();
    BuildBars();

    // Pivoted at the top, so the grid grows downwards as rows are added and StackStatusBars only
    // has to place its upper edge.
    _AppliedEffectGrid =
        Box(_Readouts, "Statuses").Size(0).Pivot(Top).Grid({IconCell, IconCell}, {0, 0}, 6).FitContent().Layout();
    for (int i = 0; i < IconCount; ++i) {
        _AppliedEffectIcons.push_back(Make<UIAppliedEffectIcon>(_AppliedEffectGrid, this).Inactive());
    }

    _Intents = Point(_Readouts, "Intents").Z(1);
    // Hidden for a hero but still built, since FitToFigure moves the intents and both move holders
    // whoever is shown.
    _Intents->SetActive(!_IsPlayer);
    _NextMoveHolder = Make<NextMoveHolder>(_Intents, this, AppliedEffectType::Frenzy).Named("NextMove").At(0, IntentsY);
    _OpportunityMoveHolder =
        Make<NextMoveHolder>(_Intents, this, AppliedEffectType::Opportunist).Named("OpportunityMove");
    // The members that this call fills stay unset in a monster's view.
    if (_IsPlayer) BuildHeroButtons();

    // Numbers hang from the ground, not from the readouts or the model, so they neither fade with
    // the bars in "Die" nor shake with the figure.
    _Numbers = Point(ground, "Numbers", 0, NumbersY);
    for (int i = 0; i < NumberCount; ++i) _DamageNumbers.push_back(Make<UIDamageNumber>(_Numbers).Inactive());
    DefineClips();
}

// Both sprite controllers stand on the same spot, and FitToCombatant turns on the one that suits
// the combatant's width.
void UIEntity::BuildModel() {
    _SpriteController = Make<UIEntitySpriteController>(_Model).Pivot(Bottom);
    _SpriteControllerWide = Make<UIEntitySpriteController>(_Model).Pivot(Bottom).Inactive();

    _FreezingAnimation = Point(_Model, "Ice", 0, -10).Inactive();
    const auto ice = Picture(_FreezingAnimation, Sprite("combat/ice")).Pivot(Bottom).Add<ClipPlayer>();
    // The clip scales the picture and FitToFigure scales its parent. The two multiply, so the ice
    // can grow from nothing to any figure's height without either overwriting the other.
    ice->Define("Freeze", 0.3f).ScaleY(ice, {{0, 0}, {0.3f, 1, Ease::Overshoot}});
    ice->PlaysOnEnable = true;

    // A child of the ground and not of the model, so the area to tap keeps still while the figure
    // lunges or recoils.
    _NTButton = Make<NativeTouchButton>(*_Model->Parent(), [this] { OnEntityTapped(); }).Named("Figure").Pivot(Bottom);
    _NTButton->OnHoverEnterEvent.Add([this] { OnFigureEntered(); });
    _NTButton->OnHoverExitEvent.Add([this] { OnFigureLeft(); });
}

void UIEntity::BuildBars() {
    _HealthBar =
        Make<UIHealthBar>(_Readouts, HealthBarMode::Health).Named("Health").Size(HealthBarSize).At(0, HealthBarY);
    // The height of 0 is provisional: StackStatusBars sets it for every status bar.
    const auto statusBar = [this](HealthBarMode mode, const char* name) {
        return Make<UIHealthBar>(_Readouts, mode).Named(name).Size(156, 20).At(12, 0);
    };
    _ArcaneBar = statusBar(HealthBarMode::Arcane, "Arcane");
    _FrostBar = statusBar(HealthBarMode::Frost, "Frost");
    _ShockBar = statusBar(HealthBarMode::Shock, "Shock");
    // Built first but drawn last of the bars, as a later sibling lies over an earlier one.
    _HealthBar->Node().SetAsLastSibling();
}

void UIEntity::BuildHeroButtons() {
    const auto buttons = Point(_Readouts, "HeroButtons", 230, 380).Z(1);

    const auto supercharge = IconButton(buttons, Icon("power-lightning", "shock"), [this] { HandleSuperCharge(); });
    Glow(supercharge, Colors::Gold, 220).Node().SetAsFirstSibling();
    Tooltip(supercharge, "UI/Combat_UI_Supercharge");
    _SuperchargeButton = supercharge.Named("Supercharge").Size(104).Inactive();

    const auto counter = Pill(buttons).Named("Energy").Size(112, 56).Inactive();
    Picture(counter, Icon("power-lightning", "shock")).Size(42).Anchor(Left, 10);
    _SuperchargeCounter = Number(counter).Size(52, 48).Anchor(Right, -10);

    const auto astral = Pill(buttons).Named("Astral").Size(150, 64).At(0, 100).Inactive();
    _CurrentAstralStance = Picture(astral).Size(56).Anchor(Left, 10);
    Picture(astral, Icon("play-button", "gold")).Size(22).At(8, 0);
    _NextAstralStance = Picture(astral).Size(38).Anchor(Right, -14).Alpha(0.75f);
    // Being a child of the pill, this button is hidden together with it.
    const auto create = IconButton(astral, Icon("star-swirl", "mana"), [this] { HandleCreateAstral(); });
    Tooltip(create, "UI/Combat_UI_CreateAstral");
    _CreateAstralButton = create.Named("CreateAstral").Size(96).At(0, -92);
}

// Defines each clip twice, once per Bulk, under names that differ by the suffix. The drivers keep
// their own copy of the Bulk because they run long after the loop variable is gone.
void UIEntity::DefineClips() {
    _Animation = Self(*this).Add<ClipPlayer>();
    for (const Bulk bulk : {Bulk{"", 1, 1, "effects/death"}, Bulk{"Boss", 1.4f, 0.5f, "effects/boss-death"}}) {
        const auto define = [&](const std::string& name, float length) -> Clip& {
            Clip& clip = _Animation->Define(name + bulk.Suffix, length);
            // Key times stay those of the plain clip and only the playback slows: at 1.4 the 0.45
            // seconds of an attack last 0.63, and its sound cues and end shift along.
            clip.Speed = 1 / bulk.Seconds;
            return clip;
        };
        // Facing() is asked whenever the driver runs, not when the clip is defined, so one clip
        // serves both directions. Positive values go forwards and negative ones back; a reach of
        // 0.5 turns a lunge of 120 into 60.
        const auto advance = [this, bulk](float x) { _Model->AnchoredPosition.X = x * bulk.Reach * Facing(); };
        const auto lean = [this, bulk](float degrees) { _Model->Rotation = -degrees * bulk.Reach * Facing(); };

        define("Attack", 0.45f)
            .Drive(advance, {{0, 0}, {0.08f, -24}, {0.18f, 120, Ease::Out}, {0.45f, 0}})
            .Drive(lean, {{0, 0}, {0.08f, -6}, {0.18f, 10, Ease::Out}, {0.45f, 0}});
        define("TakeDamage", 0.36f)
            .Drive(advance, {{0, 0}, {0.05f, -38, Ease::Out}, {0.18f, 8}, {0.36f, 0}})
            .Drive(lean, {{0, 0}, {0.05f, -7, Ease::Out}, {0.36f, 0}})
            .Alpha(_Model, {{0, 1}, {0.04f, 0.55f}, {0.16f, 1}});
        // Unlike the other two, this clip does not return to rest: it ends with the figure
        // squashed, pushed back and transparent. The readouts are gone at 0.6, before the figure
        // is at 0.8, and only then is the end of the death reported.
        define("Die", 0.8f)
            .Drive(advance, {{0, 0}, {0.1f, -40, Ease::Out}, {0.8f, -60}})
            .Drive(lean, {{0, 0}, {0.1f, -10, Ease::Out}, {0.8f, -16}})
            .ScaleY(_Model, {{0, 1}, {0.2f, 1.08f}, {0.8f, 0.3f, Ease::In}})
            .Alpha(_Model, {{0.3f, 1}, {0.8f, 0}})
            .Alpha(_Readouts, {{0.2f, 1}, {0.6f, 0}})
            .At(0.1f, [bulk] { PlayUISound(AudioClip(bulk.DeathSound)); })
            .AtEnd([this] { OnDeathAnimationFinished(); });
    }
}

// Sizes both controllers but activates one. It has to come before FitToFigure, which measures the
// figure inside this frame and copies the node's width.
void UIEntity::FitToCombatant() {
    const bool isTall = Entity->Stats->IsTallSprite;
    const auto frame = [isTall](UIEntitySpriteController& sprite, Vec2 size, bool isUsed) {
        Self(sprite).Size(size.X, isTall ? TallFrameHeight : size.Y).At(0, isTall ? -TallFrameDepth : 0);
        sprite.SetActive(isUsed);
    };
    frame(*_SpriteController, _IsPlayer ? HeroFrame : IsLarge() ? LargeFrame : MonsterFrame, !Entity->IsWideSprite());
    // WideFrame already covers two places, so a width of 3 adds 240 and gives 780, while a width
    // of 1 or 2 adds nothing.
    const float furtherPlaces = float(std::max(0, Entity->Stats->CombatWidth - 2));
    frame(*_SpriteControllerWide, WideFrame + Vec2{ViewSize.X * furtherPlaces, 0}, Entity->IsWideSprite());

    Node().SizeDelta.X = ViewSize.X * float(Entity->Stats->CombatWidth);
    _HealthBar->Node().SizeDelta.X = HealthBarSize.X + (IsLarge() || _IsPlayer ? LargeBarBonus : 0);
}

// Needs the sprites and the frame to be set. A tall figure drawn 1000 high and sunk by 400 has a
// height of 600; its intents stop at 525 and get a backing, because they now lie over the picture.
// A figure of 120 has them lifted to 150.
void UIEntity::FitToFigure() {
    const auto sprite = SpriteController();
    const float height = sprite->Node().AnchoredPosition.Y + sprite->FigureSize().Y;
    const float top = std::clamp(height, LowestIntents, HighestIntents);
    _Intents->AnchoredPosition.Y = top;
    // Low intents push the numbers down: a top of 150 gives 20, and from 240 upwards they stay at
    // 110.
    _Numbers->AnchoredPosition.Y = std::min(NumbersY, top - NumbersBelowIntents);
    _NextMoveHolder->SetBacked(height > top);
    // Where the screen ends above the first row, the second hangs below it.
    const bool hangsBelow = top + IntentRowStep > HighestIntents;
    // This happens once the top is above 453. The second row then sits at 44 - 72 = -28, over the
    // figure itself, which is why it is backed.
    _OpportunityMoveHolder->Node().AnchoredPosition.Y = IntentsY + (hangsBelow ? -IntentRowStep : IntentRowStep);
    _OpportunityMoveHolder->SetBacked(hangsBelow);
    _FreezingAnimation->Scale.Y = (top + Spacing::Normal) / IceHeight;
    _NTButton->Node().SizeDelta = {Node().SizeDelta.X, top};
}

void UIEntity::StackStatusBars() {
    // There is room for one bar and one row of icons above the hand. Further ones push the stack up over the feet.
    const auto shown = std::ranges::count_if(StatusBars(), [](const auto& bar) { return bar->ModelOn(); });
    // At least one column, as the next line divides by it. That division rounds up: 7 effects in 6
    // columns make 2 rows, and no effects make 0.
    const int columns = std::max(1, _AppliedEffectGrid->Columns);
    const int rows = (int(_DisplayedEffects.size()) + columns - 1) / columns;
    const float iconRow = IconCell * _AppliedEffectGrid->Node().Scale.Y;
    // Starts at minus the height of everything beyond the first bar and the first row, so
    // subtracting it lifts the stack. With two bars and two rows at scale 1 it is -61: health goes
    // to 29, the bars to 3 and -18, the icons to -37. The lowest row then begins at -77, just
    // where a single row under a single bar would.
    float depth = -StatusBarStep * std::max(0.0f, float(shown) - 1) - iconRow * float(std::max(0, rows - 1));
    _HealthBar->Node().AnchoredPosition.Y = HealthBarY - depth;
    for (const auto& bar : StatusBars()) {
        // A hidden bar is placed too but adds no depth, so the next one shown takes the same spot.
        bar->Node().AnchoredPosition.Y = StatusBarsY - depth;
        if (bar->ModelOn()) depth += StatusBarStep;
    }
    _AppliedEffectGrid->Node().AnchoredPosition.Y = IconsY - depth;
}

} // namespace Vesk
