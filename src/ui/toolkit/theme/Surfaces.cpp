// The theme's layers, panels and dialogs.
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/theme/Feedback.h"
#include "ui/toolkit/touch/NativeTouchReader.h"
#include "ui/toolkit/touch/RayCastBlocker.h"
#include "ui/toolkit/touch/UIMainCanvas.h"

namespace Vesk {

namespace {

// The room that a blocker leaves below itself for the Z of ordinary elements.
constexpr float BlockerLift = 1000;
constexpr float PopStartScale = 0.92f;
constexpr Insets DialogInsets{.Left = 48, .Bottom = 40, .Right = 48, .Top = 76};

Widget<Image> Surface(Parent parent, std::string name, Sprite sprite, Vec2 size) {
    return Box(parent, std::move(name)).Size(size).Add<Image>(sprite);
}

// A node that covers its parent, and is touched before all that its layer holds so far.
Widget<Node> Lifted(Parent parent, std::string name) {
    const auto* layer = parent->GetInParents<UIMainCanvas>();
    // Starting at 0 keeps the lifted node in front even where the depths found are negative.
    float highest = 0;
    (layer ? layer->Node() : *parent).ForEachNode(Search::IncludeInactive, [&highest](Node& node) {
        // A node with a Z of 0 is exactly as deep as its parent, so skipping it saves a walk up
        // the tree.
        if (node.Z != 0) highest = std::max(highest, TouchDepth(node));
    });
    // Z adds up along the parents, so the parent's own depth is taken off: with a highest depth of
    // 30 and a parent at 5, Z is 1025 and the node ends up at 1030. A second one lifted over it
    // then starts from 1030 and lands at 2030.
    return Box(parent, std::move(name)).Fill().OutsideLayout().Z(highest + BlockerLift - TouchDepth(*parent));
}

// Lies behind everything else in a lifted node.
Widget<Node> Floor(Parent lifted, std::string name) {
    // One step less deep than the lifted node, so content with a Z of 0 wins the touch and the
    // floor gets what misses it.
    return Box(lifted, std::move(name)).Fill().OutsideLayout().Z(-1);
}

} // namespace

Widget<Node> Layer(Parent scene, std::string name) { return Box(scene, std::move(name)).Fill().With<UIMainCanvas>(); }

Widget<Image> Panel(Parent parent) {
    auto panel = Surface(parent, "Panel", Sprite("ui/panel"), {600, 400});
    panel->ShadowColor = Colors::Ink.WithAlpha(0.45f);
    panel->ShadowOffset = {0, -10};
    return panel;
}

Widget<Image> Tile(Parent parent) { return Surface(parent, "Tile", Sprite("ui/tile"), {400, 100}); }
Widget<Image> Well(Parent parent) { return Surface(parent, "Well", Sprite("ui/well"), {400, 100}); }
Widget<Image> Pill(Parent parent) { return Surface(parent, "Pill", Sprite("ui/pill"), {200, 56}); }

Widget<Image> Divider(Parent parent, float width) {
    auto line = Surface(parent, "Divider", Sprite("ui/divider"), {width, 20});
    Picture(line, Sprite("ui/divider-gem"));
    return line;
}

Widget<Text> Banner(Parent panel, std::string_view term) {
    // Outside the layout, so that the ribbon keeps its place at the top edge whatever row or
    // column the panel uses.
    auto ribbon = Surface(panel, "Banner", Sprite("ui/banner"), {600, 104}).Anchor(Top, 0, 46).OutsideLayout();
    auto title = Heading(ribbon, term).Fill({.Left = 96, .Bottom = 28, .Right = 96, .Top = 10}).Tint(Colors::Parchment);
    title->Style.Size = 42;
    // The text, not the ribbon, so a name or style set by the caller applies to the words.
    return title;
}

// Content belongs in the returned node: there it lies in front of the floor, which takes the
// remaining touches before they get to anything behind.
Widget<Node> Blocker(Parent parent, std::string name) {
    auto blocker = Lifted(parent, std::move(name));
    Floor(blocker, "Floor").With<RayCastBlocker>();
    return blocker;
}

Widget<Node> Modal(Parent parent, std::string name, Action onPressOutside) {
    auto modal = Lifted(parent, std::move(name));
    // A start scale of 1 makes the entrance a plain fade, as a dimmer that grew would bare the
    // edges of the screen.
    auto dimmer = Floor(modal, "Dimmer").With<Image>(Colors::Dimmer).With<Entrance>(1);
    if (onPressOutside) {
        // The button takes the touches outside the content just as a blocker would, so only one of
        // the two is needed.
        dimmer.Add<NativeTouchButton>(std::move(onPressOutside))->Silent = true;
    } else {
        dimmer.With<RayCastBlocker>();
    }
    return modal;
}

void PopsIn(Parent node) { node->Add<Entrance>(PopStartScale); }

DialogParts Dialog(Parent parent, std::string_view titleTerm, Vec2 size, Action onClose) {
    auto root = Modal(parent, titleTerm.empty() ? "Dialog" : std::string(titleTerm));
    // The entrance scales a node of its own, which leaves the frame's scale to the layout.
    auto stage = Box(root, "Stage").Fill();
    PopsIn(stage);
    auto frame = Panel(stage).Size(size);
    auto body = Box(frame, "Body").Fill(DialogInsets);
    auto title = Banner(frame, titleTerm).Named("Title");
    if (onClose) {
        // The extra Z puts the button in front of the body and the banner for touches, where their
        // rectangles meet.
        IconButton(frame, Sprite("ui/cross"), std::move(onClose)).Named("Close").Size(72).Anchor(TopRight, 20, 20).Z(1);
    }
    return {root, frame, title, body};
}

Widget<Node> ConfirmDialog(Parent parent, Question question, Action onConfirm, Action onCancel) {
    const auto dialog = Dialog(parent, question.TitleTerm, {820, 400});
    // The body is 400 - 76 - 40 = 284 high. Keeping 100 free at the bottom leaves 184 for the
    // message, and 16 between it and the answers, which are 84 high.
    Paragraph(dialog.Body, question.MessageTerm).Fill({.Bottom = 100})->Style.Size = 32;
    auto answers = Box(dialog.Body).Span(BottomLeft, BottomRight).Height(84).Anchor(Bottom).Row(Spacing::Loose);
    Button(answers, question.CancelTerm, std::move(onCancel));
    DangerButton(answers, question.ConfirmTerm, std::move(onConfirm));
    // The dialog is built hidden; the caller shows it through the returned root.
    StartParked(dialog.Root);
    return dialog.Root;
}

} // namespace Vesk
