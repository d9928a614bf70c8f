/*
 * Builds small pieces of UI in a scene of two layers, drives them with simulated pointer, keys and
 * frames, and checks what was heard, shown or moved. The fixture sets that scene up, so a test
 * starts from the two empty layers. Buttons made with `Records` add their word to `Heard`, and
 * `ClickAt` empties it, clicks and returns it, so an empty string means that no such action ran.
 * Time passes through `Step` and `RunFor`, which is why changes are followed by one of them before
 * their effect is checked.
 */
#include "app/audio/AudioManager.h"
#include "app/options/SettingsManager.h"
#include "engine/audio/Audio.h"
#include "engine/host/Application.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/ParticleSystem.h"
#include "support/GameTest.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Fades.h"
#include "ui/toolkit/effects/ParticleEffects.h"
#include "ui/toolkit/effects/Scalers.h"
#include "ui/toolkit/effects/Switches.h"
#include "ui/toolkit/effects/TextVertexAlphaAppearEffect.h"

using namespace Vesk;
using testing::HasSubstr;
using testing::Not;

namespace {

class ToolkitTest : public GameTest {
protected:
    ToolkitTest() {
        // The comma runs left to right, so Front is built after Back and is the later layer in the
        // tests of precedence.
        World::RegisterScene("Empty", [](Node& scene) { Layer(scene, "Back"), Layer(scene, "Front"); });
        JumpTo("Empty");
    }

    static Node& Back() { return Find("Back"); }
    static Node& Front() { return Find("Front"); }
    // The action appends instead of assigning, so two actions set off by one click would show up
    // as joined words. It holds `this`, so it must not run after the fixture is gone.
    Action Records(std::string what) {
        return [this, what] { Heard += what; };
    }
    // What a click there makes heard.
    std::string ClickAt(Vec2 point, PointerButton button = PointerButton::Left) {
        Heard.clear();
        // A frame has to pass first, so that whatever the test has just built, moved or hidden is
        // in place when the click arrives.
        Step();
        Click(point, button);
        return Heard;
    }
    // Rows are 100 high in a view of 300, so `List(5)` has 500 units of content and can scroll by
    // 200. Each row records its own index.
    ScrollParts List(int rows) {
        const auto list = ScrollView(Back(), 0);
        list.View.Size(400, 300);
        for (int row = 0; row < rows; ++row) Button(list.Content, "", Records(std::to_string(row))).Height(100);
        Step(2);
        return list;
    }

    std::string Heard;
};

TEST_F(ToolkitTest, APressGoesToTheLatestLayerThenTheDeepestThenTheFirst) {
    Button(Back(), "", Records("first"));
    auto second = Button(Back(), "", Records("second"));
    EXPECT_EQ(ClickAt({}), "first");
    // Both buttons lie on the same spot. At equal depth the first one wins, and a higher Z
    // overrules that order.
    second.Z(5);
    EXPECT_EQ(ClickAt({}), "second");
    Button(Front(), "", Records("front"));
    EXPECT_EQ(ClickAt({}), "front");
    // The front layer wins over a Z of 5 in the back one, but not while it is hidden offscreen.
    HideOffscreen(Front());
    EXPECT_EQ(ClickAt({}), "second");
    ShowCenterScreen(Front());
    ActAsPhone();
    EXPECT_EQ(ClickAt({}), "front");
}

TEST_F(ToolkitTest, AModalBlocksWhatWasBuiltBeforeIt) {
    // This stands beside the modals with a raised Z, to show that neither distance nor depth gets
    // a press past a modal.
    Button(Back(), "", Records("under")).At(500, 0).Z(3);
    auto outer = Modal(Back(), "Outer");
    Button(outer, "", Records("outer"));
    auto nested = Modal(outer, "Nested", Records("outside"));
    auto later = Modal(Back(), "Later");
    // `later` is on top and was given no action for clicks outside, so it swallows the press
    // silently.
    EXPECT_EQ(ClickAt({}), "");
    HideOffscreen(later);
    // Now `nested` is on top. The press misses its content and runs its outside action, and the
    // button of `outer` beneath stays silent.
    EXPECT_EQ(ClickAt({}), "outside");
    HideOffscreen(nested);
    EXPECT_EQ(ClickAt({}), "outer");
    EXPECT_EQ(ClickAt({500, 0}), "");
}

TEST_F(ToolkitTest, OnlyAShortPressThatStaysOnAButtonClicks) {
    auto button = Button(Back(), "", Records("click"));
    // Presses at the origin, visits the points in order and releases at the last one.
    const auto clicks = [&](std::vector<Vec2> path) {
        Heard.clear();
        Press(Vec2{});
        for (const Vec2 point : path) MoveTo(point);
        Release();
        return !Heard.empty();
    };
    Step();
    // The limit for a wandering press lies between 24 and 26 units.
    EXPECT_TRUE(clicks({{24, 0}}));
    EXPECT_FALSE(clicks({{26, 0}}));
    // Coming back to the start does not help: a press that has once strayed too far is no click
    // any more.
    EXPECT_FALSE(clicks({{0, 200}, {}}));

    // Losing focus in mid-press cancels it, so the release that follows finds nothing to click.
    Press(Vec2{});
    LoseFocus();
    Release();
    EXPECT_EQ(Heard, "");

    button->OnRightClick.Add(Records("right"));
    EXPECT_EQ(ClickAt({}, PointerButton::Right), "");
    // A listener alone is not enough for right clicks; the button must allow them as well.
    button->AllowRightClick = true;
    EXPECT_EQ(ClickAt({}, PointerButton::Right), "right");
    // This handler was added after the recording one, so "click" is still heard before the button
    // destroys itself. The next click finds nothing there.
    button->OnClick.Add([button] { button.Node().Destroy(); });
    EXPECT_EQ(ClickAt({}), "click");
    EXPECT_EQ(ClickAt({}), "");
}

TEST_F(ToolkitTest, OnAPhoneATappedTooltipStaysUntilTheNextTap) {
    ActAsPhone();
    auto button = Button(World::SceneRoot(), "").Named("Help");
    button->OnClick.Add([button] { button->HandleToggleTooltip(); });
    Tooltip(button)->SetTexts("", "A hint");
    Step();
    Click("Help");
    // These frames show that the tap which opened the tooltip does not also close it.
    Step(3);
    EXPECT_TRUE(button->HoverTooltip->IsActive());
    Click(Vec2{600, 400});
    EXPECT_FALSE(button->HoverTooltip->IsActive());
}

TEST_F(ToolkitTest, ControlsThatCannotBeUsedIgnorePressesAndLetGoOfTheirTooltip) {
    auto button = Button(Back(), "", Records("click"));
    Tooltip(button)->SetTexts("", "A hint");
    auto toggle = Toggle(Back(), "").At(0, 300);
    Step();
    Hover(*button);
    EXPECT_THAT(ShownText(), HasSubstr("A hint"));

    // They are switched off while the hint is showing, so this covers both the press that must be
    // ignored and the hint that must go.
    button->Interactable = toggle->Interactable = false;
    Click(*toggle);
    EXPECT_THAT(ShownText(), Not(HasSubstr("A hint")));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(ClickAt({}), "");
}

TEST_F(ToolkitTest, ASliderRoundsClampsAndSoundsAgainOnlyIfMoved) {
    int sounds = 0;
    Object listener;
    auto slider = Slider(Back(), 0, 10).Width(1000);
    Step();
    Audio::PlayedEvent().Add(&listener, [&](AudioClip, float) { ++sounds; });
    // The point is 430 units from the left end of 1000, which is 4.3 on a scale to 10 and rounds
    // to 4.
    Click(Vec2{-70, 0});
    EXPECT_EQ(std::pair(slider->Value(), sounds), std::pair(4.0f, 1));
    // Pressing the middle gives 5 and the second sound. The move far past the left end clamps to 0
    // and gives the third, and releasing there adds none.
    Drag(Vec2{}, Vec2{-700, 200});
    EXPECT_EQ(std::pair(slider->Value(), sounds), std::pair(0.0f, 3));
}

TEST_F(ToolkitTest, AFieldEditsCharactersWithinItsLimit) {
    auto field = TextField(Back());
    field->DefaultString = "Search";
    field->CharacterLimit = 6;
    field->SetText("Search");
    Step();
    Click(*field);
    // The text equals the default string, so clicking into the field clears it and typing starts
    // from nothing.
    Type("héé");
    PressKey(KeyCode::LeftArrow);
    // The caret stands between the two é, so this removes the first and leaves "hé" with the caret
    // after the h.
    PressKey(KeyCode::Backspace);
    Application::SetClipboard("<b>\nxyz");
    // Two of six characters are taken, so four fit: the line break is dropped and "<b>x" goes in
    // at the caret. Counting bytes would give another result, as é takes two.
    PressKey(KeyCode::Control, KeyCode::V);
    EXPECT_EQ(field->Value(), "h<b>xé");

    field->IsPassword = true;
    // Deletes the é behind the caret, which leaves five characters and thus five stars.
    PressKey(KeyCode::Delete);
    EXPECT_EQ(ShownText(field.Node()), "*****");
    // A click elsewhere takes the focus away, so the typing after it must not reach the field.
    Click(Vec2{0, 300});
    Type("no");
    EXPECT_EQ(field->Value(), "h<b>x");
}

TEST_F(ToolkitTest, AListScrollsUnderItsButtonsAndSpringsBack) {
    const auto list = List(5);
    // A reference, so that it follows the content as it scrolls.
    const float& position = list.Content->AnchoredPosition.Y;
    EXPECT_EQ(list.View->MaxValue, 200);
    // The view reaches from 150 down to -150, so row 1 covers 50 to -50 and lies under the origin.
    // Row 3 would start at -150, just outside.
    EXPECT_EQ(ClickAt({}), "1");
    EXPECT_EQ(ClickAt({0, -200}), "") << "that row is cut off";

    Press(Vec2{});
    MoveTo(Vec2{0, 300});
    // The drag asks for 300 where 200 is the most. The 100 beyond the end count half, which gives
    // 250.
    EXPECT_NEAR(position, 250, 0.1f);
    Release();
    RunFor(2);
    EXPECT_NEAR(position, 200, 0.5f);
    EXPECT_EQ(Heard, "");

    Press(Vec2{});
    RunFor(0.6f);
    Release();
    EXPECT_EQ(Heard, "") << "a long press in a list is no click";
}

TEST_F(ToolkitTest, OneSlowFrameDoesNotThrowTheWheelsGlide) {
    // With a hundred rows the end of the list is far away, so it cannot be what stops the glide.
    const auto list = List(100);
    Hover(Vec2{});
    Scroll(Vec2{}, -1);
    RunFor(1);
    const float notch = list.Content->AnchoredPosition.Y;
    EXPECT_GT(notch, 100);

    Scroll(Vec2{}, -1);
    // The second notch starts with a single frame of 0.301 seconds. It may still carry the list no
    // further than the first notch did.
    Host().RunFrame(0.301f);
    RunFor(1);
    EXPECT_LE(list.Content->AnchoredPosition.Y, 2 * notch);
}

TEST_F(ToolkitTest, EffectsRunTheirCourse) {
    auto story = Label(Back());
    story->SetText("0123456789");
    auto letters = story.Add<TextVertexAlphaAppearEffect>();
    auto flash = Box(Back()).Inactive().Add<AutoFade>(4, 0, true);
    // The particles live for 9 seconds, well beyond this test, so there is still a first one to
    // look at in the end.
    auto sparks = Make<ParticleSystem>(Back(), ParticleStyle{.Burst = 5, .Lifetime = 9, .PlaysOnEnable = true});
    sparks.Add<ParticleAttractor>()->Target = Box(Back()).At(600, 0);
    auto purse = CurrencyPill(Back(), {Currency::Gold});
    // The amount changes after the pill was made. It is not shown at once: 0.3 seconds later the
    // pill is still on its way to 120.
    Profile().Gold() = 120;
    // The box starts inactive, so the fade has to wake it and put it away again when done.
    flash->StartFade();

    RunFor(0.3f);
    EXPECT_NEAR(letters->GetCurrentNormalizedProgress(), 0.5f, 0.05f);
    EXPECT_TRUE(flash->IsActive());
    EXPECT_THAT(ShownText(purse.Node()), Not(HasSubstr("120")));
    RunFor(1.5f);
    EXPECT_EQ(letters->GetCurrentNormalizedProgress(), 1);
    EXPECT_FALSE(flash->IsActive());
    EXPECT_THAT(ShownText(purse.Node()), HasSubstr("120"));
    EXPECT_NEAR(sparks->Particles().at(0).Position.X, 600, 26);
}

TEST_F(ToolkitTest, SwitchesBringBackChildrenAndToggleOnAPhoneOnly) {
    auto shelf = Box(Back()).Inactive();
    auto first = Box(shelf).Inactive();
    auto second = Box(shelf);
    shelf.Add<EnableChildOnAwake>();
    Step();
    shelf->SetActive(true);
    EXPECT_TRUE(first->IsActive());
    // The second round shows that children come back whenever the shelf is enabled, not just the
    // first time.
    first->SetActive(false), second->SetActive(false), shelf->SetActive(false);
    shelf->SetActive(true);
    EXPECT_TRUE(first->IsActive() && second->IsActive());

    const auto phoneOnly = Box(Back()).Add<UIToggleableElement>();
    // Passing false lifts the restriction to phones, which otherwise applies by default.
    const auto anywhere = Box(Back()).Add<UIToggleableElement>(false);
    phoneOnly->ToggleActive(), anywhere->ToggleActive();
    EXPECT_TRUE(phoneOnly->IsActive());
    EXPECT_FALSE(anywhere->IsActive());
    ActAsPhone();
    phoneOnly->ToggleActive();
    EXPECT_FALSE(phoneOnly->IsActive());
}

TEST_F(ToolkitTest, ASizeClampKeepsItsSizeUntilItsParentChangesThenFollowsUpToItsLimit) {
    auto frame = Box(Back()).Size(1000, 600);
    auto panel = Box(frame).Size(300, 200);
    const auto clamp = panel.Add<ResolutionScaler>(1200, 500);
    Step();
    EXPECT_EQ(panel->Size(), Vec2(300, 200));
    // Width follows the parent, being under 1200, while 800 is cut to the limit of 500. The two
    // axes are clamped separately, as the next size shows the other way round.
    frame.Size(900, 800);
    Step();
    EXPECT_EQ(panel->Size(), Vec2(900, 500));
    EXPECT_EQ(clamp->CurrentScreenWidth(), 900);
    frame.Size(1600, 400);
    Step();
    EXPECT_EQ(panel->Size(), Vec2(1200, 400));
}

// Run with PALVORIA_SHOTS to see every piece side by side.
TEST_F(ToolkitTest, EveryPieceHasItsPictureAndFitsItsWords) {
    const auto dialog = Dialog(Back(), "UI/Options_Title", {1700, 900}, [] {});
    dialog.Body.Row(60);
    // Two such columns, the list's well of the same width and two gaps of 60 take 1560 of the
    // dialog's 1700 units.
    const auto column = [&] { return Box(dialog.Body).Size(480, 760).Column(24); };

    auto buttons = column();
    Title(buttons, "UI/Title_Name").Width(480);
    MainButton(buttons, "UI/Title_Play");
    auto hovered = Button(buttons, "UI/Title_Options");
    Tooltip(hovered, "UI/Options_FastModeHint", "UI/Options_FastMode");
    DangerButton(buttons, "UI/Options_Abandon");
    MainButton(buttons, "UI/Global_Confirm")->Interactable = false;
    Badge(IconButton(buttons, Icon("cog", "gold"), {}, "UI/Title_Options"));

    auto inputs = column();
    CurrencyPill(inputs, {Currency::Gold, Currency::AetherMat, Currency::Gems, Currency::Experience});
    Toggle(inputs, "UI/Options_FastMode")->SetIsOn(true);
    auto tabs = Tabs(inputs);
    Tab(tabs, "UI/Options_Small")->SetIsOn(true);
    Tab(tabs, "UI/Options_Large");
    Slider(inputs, 0, 10)->SetValue(7);
    TextField(inputs, "UI/Report_Placeholder");
    auto typed = TextField(inputs);
    // Too long on purpose, to picture how a field deals with it. The check for overflowing text
    // leaves this one out.
    typed->SetText("A name that is far too long to fit its field");
    const auto health = Bar(inputs, Colors::Health);
    health.Fill->FillAmount = 0.6f;
    health.Value->SetText("36 / 60");
    Divider(inputs);
    auto icons = Paragraph(inputs).Width(480);
    for (const Sprite& icon : Sprite::InFolder("inline")) {
        // Drops the folder, so "inline/name" becomes "name". Without a slash, `npos + 1` is 0 and
        // the whole path is kept.
        const std::string name = icon.Path().substr(icon.Path().find('/') + 1);
        icons->SetText(icons->Value() + "<size=1.3em><sprite=\"Sheet\" name=\"" + name + "\"></size> ");
    }

    const auto list = ScrollView(Well(dialog.Body).Size(480, 700));
    list.View.Fill(12);
    for (int row = 1; row < 12; ++row) Price(Tile(list.Content), Currency::Gold)->SetText(std::to_string(row * 150));

    RunFor(0.5f);
    typed->Focus();
    // Focus and hover come after the first wait and get time of their own, so that the picture
    // shows the focused field and the tooltip.
    Hover(*hovered);
    RunFor(0.4f);
    Screenshot("theme");
    for (const auto& image : World::FindAll<Image>())
        EXPECT_TRUE(image->Sprite || image->Solid) << image->Node().Path();
    for (const auto& text : World::FindAll<Text>()) {
        // Text that is not active in the scene is passed over.
        if (text != typed->Display && text->IsActiveInHierarchy())
            EXPECT_FALSE(text->Overflows()) << text->Node().Path();
    }
}

} // namespace
