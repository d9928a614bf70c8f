// The pieces that every screen is built from; docs/screens.md shows how. Each makes a node of a sensible size in
// `parent` and returns it as a Widget, to be sized, placed and kept:
//
//     auto column = Panel(*this).Size(420, 200).Anchor(TopRight).Column(Spacing::Tight);
//     _Title = Heading(column, "UI/Toast_Title");
//     _Close = Button(column, "UI/Global_Close", [this] { Dismiss(); });
//
// A piece with a term is named after it, which is how tests find it. An empty term leaves the text to the code.
//
// Who gets a press: the latest Layer; in it, the latest Modal (each lifts its Z, which children inherit, over all that
// was built before it). Where two pressables overlap otherwise, give the front one `.Z(1)`.
#pragma once

#include "core/enums/TownEnums.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/controls/NativeTouchButton.h"
#include "ui/toolkit/controls/NativeTouchInputField.h"
#include "ui/toolkit/controls/NativeTouchSliderr.h"
#include "ui/toolkit/controls/NativeTouchToggle.h"
#include "ui/toolkit/scrolling/UIScroller.h"
#include "ui/toolkit/theme/FloatingTip.h"
#include "ui/toolkit/theme/Style.h"
#include "ui/toolkit/theme/UISimpleTextBox.h"

namespace Vesk {

// Layers and surfaces

// A screen of its own, covering the window. Make it a direct child of the scene's root.
Widget<Node> Layer(Parent scene, std::string name = "");
// A layer that carries a T: `Layer<UIForgePanel>(scene);`
template <class T, class... Args>
Widget<T> Layer(Parent scene, Args&&... args) {
    return Layer(scene).Add<T>(std::forward<Args>(args)...);
}

// The framed panel.
Widget<Image> Panel(Parent parent);
// A smaller, plainer panel, for rows, tiles and tooltips.
Widget<Image> Tile(Parent parent);
// A dark hollow in a panel, for lists and slots.
Widget<Image> Well(Parent parent);
// A rimmed capsule, 56 high.
Widget<Image> Pill(Parent parent);
// The ribbon that a panel's title stands on; returns its text.
Widget<Text> Banner(Parent panel, std::string_view term = {});
Widget<Image> Divider(Parent parent, float width = 400);

// Keeps presses from whatever was built before it in the layer. It covers its parent, is invisible, and lifts what is
// built inside it.
Widget<Node> Blocker(Parent parent, std::string name = "Blocker");
// A Blocker that dims the screen and fades in when shown. Given an action, a press on the dimmer calls it.
Widget<Node> Modal(Parent parent, std::string name, Action onPressOutside = {});

struct DialogParts {
    // The Modal: show and park this.
    Widget<Node> Root;
    Widget<Image> Frame;
    Widget<Text> Title;
    // The room inside the frame, below the title.
    Widget<Node> Body;
};
// A Modal with a titled panel that pops in. Given an action, it has a button named "Close". It begins shown.
DialogParts Dialog(Parent parent, std::string_view titleTerm, Vec2 size, Action onClose = {});

struct Question {
    std::string_view TitleTerm;
    std::string_view MessageTerm;
    std::string_view ConfirmTerm = "UI/Global_Confirm";
    std::string_view CancelTerm = "UI/Global_Cancel";
};
// A Dialog that asks before something grave. It begins parked; the two actions park it again if they want that.
Widget<Node> ConfirmDialog(Parent parent, Question question, Action onConfirm, Action onCancel);

// Words

Widget<Text> Words(Parent parent, TextStyle style, std::string_view term = {});
Widget<Text> Title(Parent parent, std::string_view term = {});
Widget<Text> Heading(Parent parent, std::string_view term = {});
Widget<Text> Label(Parent parent, std::string_view term = {}, Vec2 align = Center);
// Small and muted.
Widget<Text> Caption(Parent parent, std::string_view term = {}, Vec2 align = Center);
Widget<Text> Paragraph(Parent parent, std::string_view term = {}, Vec2 align = Center);
Widget<Text> Number(Parent parent, float size = TextStyles::Number.Size, Vec2 align = Center);

// Pictures

// At its own size; resized, it keeps its shape.
Widget<Image> Picture(Parent parent, Sprite sprite = {});
// Covers its parent, whatever the window's shape.
Widget<Image> Backdrop(Parent parent, Sprite sprite = {});
// A soft round light. Layout groups leave it alone.
Widget<Image> Glow(Parent parent, Color color, float size = 300);
// Specks of light that drift up through the parent.
Widget<ParticleSystem> Motes(Parent parent, Color color = Colors::Gold, int count = 40);
// Makes the node fade and swell into place whenever it is shown or activated.
void PopsIn(Parent node);

struct BarParts {
    // Size and place this.
    Widget<Image> Track;
    // Set its FillAmount.
    Widget<Image> Fill;
    Widget<Text> Value;
};
BarParts Bar(Parent parent, Color color, Vec2 size = {320, 32});

// Controls. All answer to hover and press, and turn grey while not Interactable. Buttons in a ScrollView are passive.

// A button with no look of its own: put pictures into its `Face`.
Widget<NativeTouchButton> Pressable(Parent parent, std::string name, Action onClick = {});
Widget<NativeTouchButton> Button(Parent parent, std::string_view term, Action onClick = {});
// Gold: the one main action of a screen.
Widget<NativeTouchButton> MainButton(Parent parent, std::string_view term, Action onClick = {});
// Red: for what cannot be undone.
Widget<NativeTouchButton> DangerButton(Parent parent, std::string_view term, Action onClick = {});
// Round, and named after the term of its caption, if it has one.
Widget<NativeTouchButton> IconButton(Parent parent, Sprite icon, Action onClick = {},
                                     std::string_view captionTerm = {});
// A red "!" on the top right corner. Returns its text, which is on the badge's own node: activate that.
Widget<Text> Badge(Parent parent);
// Gives a control a tooltip.
Widget<FloatingTip> Tooltip(Ref<Control> control, std::string_view term = {}, std::string_view titleTerm = {});

using ToggleAction = std::function<void(bool)>;
// A tick box with its label to the right.
Widget<NativeTouchToggle> Toggle(Parent parent, std::string_view term, ToggleAction onChanged = {});
// Round; lit while on.
Widget<NativeTouchToggle> IconToggle(Parent parent, Sprite onIcon, Sprite offIcon, ToggleAction onChanged = {});
// A row of which one Tab is on at a time.
Widget<ToggleGroup> Tabs(Parent parent);
Widget<NativeTouchToggle> Tab(Parent tabs, std::string_view term, ToggleAction onChanged = {});
// Takes whole numbers unless told otherwise.
Widget<NativeTouchSliderr> Slider(Parent parent, float min, float max, std::function<void(float)> onChanged = {});
Widget<NativeTouchInputField> TextField(Parent parent, std::string_view placeholderTerm = {}, bool isMultiline = false);

struct ScrollParts {
    // Size and place this.
    Widget<UIScroller> View;
    // As wide as the view, and a column that grows with its children; call Grid on it for a grid.
    Widget<Node> Content;
};
// A vertical list with a scroll thumb.
ScrollParts ScrollView(Parent parent, float spacing = Spacing::Tight);

// Currencies

Sprite CurrencyIcon(Currency currency);
// An icon and a number, side by side in `parent`, as wide as they need. Returns the number; its parent is the pair.
Widget<Text> Price(Parent parent, Currency currency, float size = TextStyles::Number.Size);
// A Pill that counts what the profile holds or, with `ofRun`, what this run has gathered.
Widget<Image> CurrencyPill(Parent parent, std::initializer_list<Currency> currencies, bool ofRun = false);

} // namespace Vesk
