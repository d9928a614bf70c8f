// The theme's buttons, toggles, sliders, fields and lists.
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/theme/Feedback.h"

namespace Vesk {

namespace {

constexpr Vec2 ButtonSize{300, 76};
constexpr Vec2 MainButtonSize{340, 96};
constexpr float RoundSize = 88;
// Keeps a button's words off its rim and its lower edge.
constexpr Insets ButtonLabelInsets{.Left = 22, .Bottom = 12, .Right = 22, .Top = 6};

// Builds what the controls share: a named box, the control itself, a Face to hold its pictures and
// words, and the feedback component that FeedbackOf looks up. Face fills the box and stays outside
// its layout.
template <class T, class... Args>
Widget<T> ThemedControl(Parent parent, std::string_view name, Args&&... args) {
    auto control = Box(parent, std::string(name)).Add<T>(std::forward<Args>(args)...);
    control->Face = Box(control, "Face").Fill().OutsideLayout();
    // Looked up once, at this moment, so a control has to be created below its scroller to be
    // marked.
    control->IsPassiveInput = parent->GetInParents<UIScroller>() != nullptr;
    // The word template is required because the type of control depends on T.
    return control.template With<ControlFeedback>();
}

// The control must come from ThemedControl, which adds the component dereferenced here.
ControlFeedback& FeedbackOf(const Control& control) { return *control.Node().Get<ControlFeedback>(); }

Widget<Image> Skin(Parent face, Sprite sprite) { return Make<Image>(face, sprite).Fill(); }

// The highlight starts at alpha 0 and is handed to the feedback component; without that link
// nothing here would make it visible.
void AddHighlight(const Control& control, Parent face, Sprite sprite) {
    FeedbackOf(control).Highlight = Skin(face, sprite).Named("Highlight").Alpha(0);
}

// Fills the middle of a round face.
Widget<Image> Emblem(Parent face, Sprite icon) {
    // Leaves 62 percent of the face in each direction, about 55 units on a round button of 88.
    constexpr float margin = 0.19f;
    return Picture(face, icon).Span({margin, margin}, {1 - margin, 1 - margin});
}

// The parts are made from back to front: skin, highlight, words. The term serves both as the
// node's name and for the label.
Widget<NativeTouchButton> TextButton(Parent parent, std::string_view term, Action onClick, Sprite skin) {
    auto button = Pressable(parent, std::string(term), std::move(onClick)).Size(ButtonSize);
    button->Picture = Skin(button->Face, skin);
    AddHighlight(*button, button->Face, Sprite("ui/button-highlight"));
    button->Label = Words(button->Face, TextStyles::Button, term).Named("Label").Fill(ButtonLabelInsets);
    return button;
}

} // namespace

Widget<NativeTouchButton> Pressable(Parent parent, std::string name, Action onClick) {
    return ThemedControl<NativeTouchButton>(parent, name, std::move(onClick));
}

Widget<NativeTouchButton> Button(Parent parent, std::string_view term, Action onClick) {
    return TextButton(parent, term, std::move(onClick), Sprite("ui/button"));
}

Widget<NativeTouchButton> DangerButton(Parent parent, std::string_view term, Action onClick) {
    return TextButton(parent, term, std::move(onClick), Sprite("ui/button-danger"));
}

Widget<NativeTouchButton> MainButton(Parent parent, std::string_view term, Action onClick) {
    // The second Size replaces the ButtonSize that TextButton has set.
    auto button = TextButton(parent, term, std::move(onClick), Sprite("ui/button-main")).Size(MainButtonSize);
    // The negative inset carries the glow 70 units past each edge, 480 by 236 in all. It is made
    // after the skin, so it has to move to first place among the siblings to lie behind it.
    Glow(button->Face, Colors::Gold.WithAlpha(0.4f)).Fill(-70).Node().SetAsFirstSibling();
    button->Label->Color = Colors::DarkBrown;
    button->Label->Style.Size = 40;
    return button;
}

Widget<NativeTouchButton> IconButton(Parent parent, Sprite icon, Action onClick, std::string_view captionTerm) {
    auto button = Pressable(parent, std::string(captionTerm), std::move(onClick)).Size(RoundSize);
    Skin(button->Face, Sprite("ui/round"));
    AddHighlight(*button, button->Face, Sprite("ui/round-highlight"));
    button->Picture = Emblem(button->Face, icon);
    // Without a caption, Label is left unset.
    if (captionTerm.empty()) return button;

    // The caption hangs on the button, not on Face, and is wider than the button: 200 units
    // against 88.
    button->Label = Heading(button, captionTerm).Named("Label").Size(200, 34).Anchor(Bottom, 0, -36);
    button->Label->Color = Colors::Parchment;
    button->Label->Style.Size = 24;
    return button;
}

Widget<Text> Badge(Parent parent) {
    // Being outside the layout, the badge takes no room in a row or column and can overlap the
    // corner.
    auto disc = Box(parent, "Badge").Size(40).Anchor(TopRight, 8, 8).OutsideLayout().With<Image>(Sprite("ui/badge"));
    auto mark = disc.Add<Text>(TextStyle{.Font = Font::Number, .Size = 24, .MinSize = 18, .Wraps = false});
    mark->SetText("!");
    PopsIn(disc);
    // Disc and mark share one node, so a caller can switch the whole badge through the returned
    // text.
    return mark;
}

Widget<FloatingTip> Tooltip(Ref<Control> control, std::string_view term, std::string_view titleTerm) {
    // The terms are copied into strings, as the tip can outlive the views passed in. The control
    // must be set, since it is dereferenced below.
    auto tip = Box(control).OutsideLayout().Inactive().Add<FloatingTip>(std::string(term), std::string(titleTerm));
    control->HoverTooltip = tip;
    return tip;
}

Widget<NativeTouchToggle> Toggle(Parent parent, std::string_view term, ToggleAction onChanged) {
    auto toggle = ThemedControl<NativeTouchToggle>(parent, term, std::move(onChanged)).Size(400, 56);
    // With its pivot at the centre, 24 units in, the box of 48 starts at the face's left edge. The
    // words begin at 66, which leaves a gap of 18.
    auto box = Make<Image>(toggle->Face, Sprite("ui/tick-box")).Size(48).Anchor(Left, 24).Pivot(Center);
    AddHighlight(*toggle, box, Sprite("ui/tile-highlight"));
    Picture(box, Sprite("ui/tick")).At(4, 4).With<ToggleMark>(*toggle, true);
    Label(toggle->Face, term, Left).Named("Label").Fill({.Left = 66});
    // Names the box as the moving part, which leaves the words out of it.
    FeedbackOf(*toggle).Moving = box;
    return toggle;
}

Widget<NativeTouchToggle> IconToggle(Parent parent, Sprite onIcon, Sprite offIcon, ToggleAction onChanged) {
    auto toggle = ThemedControl<NativeTouchToggle>(parent, "", std::move(onChanged)).Size(72);
    Skin(toggle->Face, Sprite("ui/round"));
    AddHighlight(*toggle, toggle->Face, Sprite("ui/round-highlight"));
    // Both icons take the same place, each tied to one state of the toggle: false for off, true
    // for on.
    Emblem(toggle->Face, offIcon).With<ToggleMark>(*toggle, false);
    Emblem(toggle->Face, onIcon).With<ToggleMark>(*toggle, true);
    return toggle;
}

Widget<ToggleGroup> Tabs(Parent parent) { return Make<ToggleGroup>(parent).Row(Spacing::Tight).FitContent(); }

Widget<NativeTouchToggle> Tab(Parent tabs, std::string_view term, ToggleAction onChanged) {
    auto tab = ThemedControl<NativeTouchToggle>(tabs, term, std::move(onChanged)).Size(200, 60);
    // The well is the resting look; the lit skin lies over it and is tied to the on state.
    Skin(tab->Face, Sprite("ui/well"));
    Skin(tab->Face, Sprite("ui/tab-lit")).With<ToggleMark>(*tab, true);
    AddHighlight(*tab, tab->Face, Sprite("ui/tile-highlight"));
    Words(tab->Face, TextStyles::Button, term).Named("Label").Fill({.Left = 14, .Right = 14})->Style.Size = 26;
    return tab;
}

Widget<NativeTouchSliderr> Slider(Parent parent, float min, float max, std::function<void(float)> onChanged) {
    auto slider = ThemedControl<NativeTouchSliderr>(parent, "", min, max).Size(360, 32);
    // An empty function is not added, since calling one would throw.
    if (onChanged) slider->OnValueChanged.Add(std::move(onChanged));
    Skin(slider->Face, Sprite("ui/bar-track"));
    slider->FillImage = Make<Image>(slider->Face, Sprite("ui/bar-fill")).Tint(Colors::Gold);
    slider->Handle = Make<Image>(slider->Face, Sprite("ui/handle"));
    // Highlight and motion belong to the handle rather than the track, so the handle has to be
    // made first.
    AddHighlight(*slider, slider->Handle, Sprite("ui/round-highlight"));
    FeedbackOf(*slider).Moving = slider->Handle;
    return slider;
}

Widget<NativeTouchInputField> TextField(Parent parent, std::string_view placeholderTerm, bool isMultiline) {
    auto field = ThemedControl<NativeTouchInputField>(parent, placeholderTerm).Size(480, isMultiline ? 240 : 64);
    field->IsMultiline = isMultiline;
    Skin(field->Face, Sprite("ui/well"));
    AddHighlight(*field, field->Face, Sprite("ui/tile-highlight"));
    FeedbackOf(*field).Moving = nullptr;

    // A single line gets 64 - 8 = 56 units of height, several lines get 240 - 28 = 212.
    const float top = isMultiline ? 14 : 4;
    auto view = Box(field->Face, "View").Fill({.Left = 18, .Bottom = top, .Right = 18, .Top = top}).Masked();
    // Widens the mask by 2 units on the left, which leaves room for the caret before the first
    // letter.
    view->MaskInsets.Left = -2;
    // Tags are not read, so typed markup shows as plain characters.
    const TextStyle style{.Align = isMultiline ? TopLeft : Left, .Wraps = isMultiline, .ReadsTags = false};
    field->Placeholder = Words(view, style, placeholderTerm).Named("Placeholder").Fill().Tint(Colors::Muted);
    field->Display = Words(view, style).Fill();
    // As a child of the words, the caret shares their coordinates. It starts invisible.
    field->Caret = Make<Image>(field->Display, Colors::Gold).Named("Caret").Size(2.5f, 32).Alpha(0);
    return field;
}

ScrollParts ScrollView(Parent parent, float spacing) {
    auto view = Make<UIScroller>(parent).Size(500, 600).Masked();
    // The column takes the viewport's width and grows with its rows; that height is what
    // RefreshMaxMinValues measures. The top pivot goes with AnchoredTop, where position 0 brings
    // the two tops together.
    auto content = Box(view, "Content").Span(TopLeft, TopRight).Pivot(Top).Column(spacing, Top).FitHeight();
    view->AnchoredTop = true;
    // The scroller reads both links in Start, so they have to be set before it runs.
    view->TargetContainerRectTransform = view;
    view->TargetContainerToMove = content;
    // The thumb belongs to the view, so scrolling the content does not carry it along.
    Make<Image>(view, Sprite("ui/scroll-thumb")).Width(10).Anchor(TopRight).With<ScrollThumb>(*view);
    // Rows go into the content, not the view, or they would neither scroll nor count towards the
    // range.
    return {view, content};
}

} // namespace Vesk
