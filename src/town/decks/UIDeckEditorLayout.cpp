/*
 * Builds the deck editor's widgets once and keeps those that change later in the editor's fields.
 * BuildLayout puts the browser, top bar, list panel and card preview in a front layer, then adds
 * three dialogs to the editor itself. The screen and each dialog end up parked, so they must be
 * shown before use. Taps and text changes reach the editor's methods through callbacks. The list
 * panel's parts sit at fixed offsets that depend on each other, so moving one means checking its
 * neighbours.
 */
#include "core/profile/SavedCardSet.h"
#include "engine/host/Application.h"
#include "town/decks/CardArtImage.h"
#include "town/decks/Study.h"
#include "town/decks/UIDeckEditor.h"
#include "town/decks/UIDeckListCard.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/effects/Scalers.h"

namespace Vesk {
namespace {

// The side panel is laid out small, and drawn this much larger.
constexpr float PanelScale = 1.34f;
// Before scaling: at 1.34 the panel is drawn about 407 wide and 1059 high.
constexpr Vec2 PanelSize{304, 790};
// Leaves a margin of 14 on both sides of the 304-wide panel.
constexpr float InnerWidth = 276;
// The mode tabs start at -73 and are 46 high, so they end at -119 and the list begins 6 below
// them.
constexpr float ListTop = -125;
constexpr int NameLength = 20;

// Without a term the label starts empty, for text that is set later, such as the counts and the
// deck's name.
Widget<Text> SmallLabel(Parent parent, std::string_view term = {}, Vec2 align = Center) {
    auto label = Label(parent, term, align).Height(28);
    label->Style.Size = 20;
    label->Style.MinSize = 14;
    return label;
}

// Both boxes made here take the same place at the foot of the panel, where the Done button sits
// too, so showing more than one of the three at once would overlap them.
Widget<Image> VerdictBox(Parent panel, std::string name) {
    return Well(panel).Named(std::move(name)).Size(InnerWidth, 80).Anchor(Bottom, 0, 20);
}

} // namespace

void UIDeckEditor::BuildLayout() {
    StudyBackdrop(Blocker(*this));
    auto front = Blocker(*this, "Front");
    _CardsDisplayer = Make<UICardsDisplayer>(front, BrowserKind::DeckEditor);
    BuildTools(*Box(front, "TopBar").Span(TopLeft, TopRight).Pivot(Top).Height(UICardsDisplayer::TopBarHeight).Z(5000));

    auto panel = Panel(front).Named("DeckList").Size(PanelSize).Scale(PanelScale).Anchor(Right, -8).Z(5000);
    // Undoes the panel's scale for its border, which would otherwise be drawn 1.34 times as thick.
    panel->BorderScale = 1 / PanelScale;
    BuildHeader(panel.Node());
    BuildModeToggle(panel.Node());
    BuildList(panel.Node());
    BuildVerdict(panel.Node());

    // The panel covers about 415 units from the right edge, 407 of width and 8 of margin. A centre
    // at 610 leaves the enlarged card 195 for its right half.
    auto preview = Box(front, "Preview").Size(UIDraggableCard::CardSize).Scale(1.45f).Anchor(Right, -610).Pivot(Center);
    // The box around the card starts inactive, so no empty preview shows before a row of the list
    // is hovered.
    _ChosenCardPreview = Make<UIDraggableCard>(preview.Inactive(), DraggableCardMode::NoTouchyCard);

    BuildNamePanel();
    BuildSharePanel();
    BuildImportPanel();
    StartParked(*this);
}

void UIDeckEditor::BuildTools(Engine::Node& bar) {
    auto back = Button(bar, "UI/Global_Back", [this] { Done(); }).Named("LeaveEditor").Width(200);
    back.Anchor(Left, Spacing::Margin).With<ScalingChangerPerPlatform>(1, 1.15f);
    Title(bar, "Editor/Editor_Title").Width(480).Anchor(Left, 280)->Style.Size = 52;

    // Shifted left by the width of the list, so that the tools stay clear of the panel on the
    // right.
    auto tools = Box(bar).Anchor(Right, -UICardsDisplayer::EditorListWidth - Spacing::Normal).Row(12).FitContent();
    tools.With<ScalingChangerPerPlatform>(0.9f, 1.05f);
    _ImportObject = Button(tools, "Editor/Editor_Import", [this] { OpenImportPanel(); }).Named("OpenImport").Width(200);
    _ExportObject = Button(tools, "Editor/Editor_ExportDeck", [this] { ExportDeckToClipboard(); }).Width(200);
    _ClearButton = DangerButton(tools, "Editor/Editor_Clear", [this] { Clear(); }).Width(200);
}

void UIDeckEditor::BuildHeader(Engine::Node& panel) {
    auto header = Box(panel, "Header").Size(InnerWidth, 54).Anchor(Top, 0, -14);

    auto icon = Pressable(header, "DeckIcon", [this] { OpenImageChooser(); }).Size(64, 50).Anchor(Left);
    _DeckSprite = Make<CardArtImage>(icon->Face).Fill();
    Tooltip(icon, "Editor/Editor_ChooseIcon");

    // The insets leave a gap of 4 beside the 64-wide icon and the 38-wide cardback, so the name
    // gets 276 - 68 - 42 = 166.
    auto name = Pressable(header, "DeckName", [this] { EditName(); }).Fill({68, 2, 42, 2});
    Well(name->Face).Fill();
    _DeckName = SmallLabel(name->Face).Fill(5);
    // The player types this name, so anything in it that looks like a markup tag is shown as plain
    // text.
    _DeckName->Style.ReadsTags = false;
    _DeckName->Style.Wraps = true;
    Tooltip(name, "Editor/Editor_Rename");

    auto cardback = Pressable(header, "Cardback", [this] { OpenCardbackChooser(); }).Size(38, 54).Anchor(Right);
    _Cardback = Picture(cardback->Face).Fill();
    Tooltip(cardback, "Editor/Cardback_Title");
}

void UIDeckEditor::BuildModeToggle(Engine::Node& panel) {
    auto row = Box(panel, "Modes").Size(InnerWidth, 46).Anchor(Top, 0, -73).Row(4);
    // Makes one tab and hands its light and count back through the references. Two tabs of 136 and
    // the gap of 4 fill the inner width of 276 exactly.
    const auto half = [&row](std::string_view term, Wired<Image>& light, Wired<Text>& count) {
        auto tab = Well(row).Size(136, 46);
        light = Make<Image>(tab, Sprite("ui/tab-lit")).Fill();
        // The term takes 8 to 62 and the count 62 to 130 of the tab's 136, so widening either
        // makes them overlap.
        SmallLabel(tab, term).Size(54, 40).Anchor(Left, 8);
        count = SmallLabel(tab).Size(68, 40).Anchor(Right, -6);
        count->Style.OutlineWidth = 2; // it may be red on the lit tab
        return tab;
    };
    half("Editor/Editor_Deck", _LeftToggleImage, _TopDeckCount);
    // Only the pool's tab is kept, so it can be changed apart from the deck's.
    _ToggleObject = half("Editor/Editor_Pool", _RightToggleImage, _TopPoolCount);
    // One button covers both tabs, so a tap on either switches the mode. Outside the layout, it
    // doesn't take a third place in the row.
    _ToggleButton = Pressable(row, "PoolToggle", [this] { OnToggleTapped(); }).Fill().OutsideLayout();
}

void UIDeckEditor::BuildList(Engine::Node& panel) {
    const auto list = ScrollView(panel, 3);
    _ChosenCardsScroller = list.View.Width(InnerWidth + 10).Anchor(Top, 0, ListTop);
    // The rows are made up front and reused. A row shows a card with its number of copies, so a
    // list needs as many rows as it has different cards, not copies.
    for (int i = 0; i < SavedCardSet::MaxDeckSize; ++i) _UIChosenCards.push_back(Make<UIDeckListCard>(list.Content));

    // The boxes below reach from 20 to 100 above the panel's foot, so this one starts 12 above
    // them.
    auto epics = Well(panel).Named("Epics").Size(InnerWidth, 60).Anchor(Bottom, 0, 112);
    _DeckEpicCountObject = epics;
    Picture(epics, Sprite("card/rarities/epic")).Size(34).Anchor(Left, 12);
    SmallLabel(epics, "Editor/Editor_Epics", Left).Width(100).Anchor(Left, 54);
    _DeckEpicCountText = Number(epics, 24).Width(70).Anchor(Right, -52);
    _EpicWarningButton = Pressable(epics, "EpicWarning", [this] { OnEpicWarningTapped(); }).Size(40).Anchor(Right, -10);
    Picture(_EpicWarningButton->Face, Sprite("decks/warning")).Fill().Tint(Colors::Gold);
    Tooltip(_EpicWarningButton, "Editor/Editor_EpicWarning");
}

void UIDeckEditor::BuildVerdict(Engine::Node& panel) {
    auto done = MainButton(panel, "Editor/Editor_Done", [this] { Done(); }).Named("DeckDone").Anchor(Bottom, 0, 24);
    // Within the panel's scale this comes to 0.76 * 1.34, about 1.02, so the button is drawn at
    // nearly its normal size.
    _DoneButton = done.Scale(0.76f);

    _DeckCardCountObject = VerdictBox(panel, "CardCount");
    SmallLabel(_DeckCardCountObject, "Editor/Editor_CardsChosen").Width(250).Anchor(Top, 0, -8);
    _DeckCardCountText = Number(_DeckCardCountObject, 30).Width(250).Anchor(Bottom, 0, 4);

    _InvalidWarningBox = VerdictBox(panel, "InvalidWarning");
    _InvalidWarningText = SmallLabel(_InvalidWarningBox).Fill({14, 6, 14, 6}).Tint(Colors::Bad);
    auto help = IconButton(_InvalidWarningBox, Icon("help", "gold"), [this] { OnPoolInvalidTapped(); });
    _InvalidWarningTextQuestionMark = help.Named("PoolHelp").Size(52).Anchor(Right, -12);
}

void UIDeckEditor::BuildNamePanel() {
    const auto dialog = Dialog(*this, "Editor/Editor_Rename", {760, 350});
    _DeckNameInputField = TextField(dialog.Body).Named("NameField").Size(600, 72).Anchor(Top, 0, -16);
    _DeckNameInputField->CharacterLimit = NameLength;
    // Submitting the field and pressing the button take the same path, so a rule for names belongs
    // in ConfirmNewDeckName.
    _DeckNameInputField->OnSubmit.Add([this](const std::string&) { ConfirmNewDeckName(); });
    MainButton(dialog.Body, "UI/Global_Confirm", [this] { ConfirmNewDeckName(); }).Named("KeepName").Anchor(Bottom);
    _DeckNameInputPanel = dialog.Root;
    StartParked(_DeckNameInputPanel);
}

void UIDeckEditor::BuildSharePanel() {
    const auto dialog = Dialog(*this, "Editor/Editor_ExportDeck", {820, 400});
    Paragraph(dialog.Body, "Editor/Editor_DeckCopied").Fill({.Bottom = 100})->Style.Size = 32;
    auto answers = Box(dialog.Body).Size(700, 84).Anchor(Bottom).Row(Spacing::Loose);
    _ShareButton = Button(answers, "Editor/Editor_Share", [this] { ShareDeckList(); });
    Button(answers, "UI/Global_Close", [this] { CloseSharePanel(); }).Named("CloseShare");
    _SharePanel = dialog.Root;
    StartParked(_SharePanel);
}

void UIDeckEditor::BuildImportPanel() {
    // The callback reads _ImportPanel when it runs, not now: the field is only set at the end of
    // this method.
    const auto dialog = Dialog(*this, "Editor/Editor_Import", {900, 780}, [this] { HideOffscreen(_ImportPanel); });
    Paragraph(dialog.Body, "Editor/Editor_ImportHint").Size(780, 76).Anchor(Top);
    // The top inset clears the 76-high hint by 12; the bottom one leaves room for the 96-high
    // answers and the refusal, which starts at 110.
    _ImportTextInput = TextField(dialog.Body, "Editor/Editor_ImportField", true).Fill({.Bottom = 160, .Top = 88});
    _ImportRefusal =
        Label(dialog.Body, "Editor/Editor_ImportRefused").Width(780).Anchor(Bottom, 0, 110).Tint(Colors::Bad);

    // A refusal speaks of the text as it was, so it goes as soon as the field reports a change.
    _ImportTextInput->OnValueChanged.Add([this](const std::string&) { _ImportRefusal->SetActive(false); });
    auto answers = Box(dialog.Body).Size(780, 96).Anchor(Bottom).Row(Spacing::Loose);
    // Pasting only replaces the field's text; importing waits for the other button.
    Button(answers, "Editor/Editor_Paste", [this] { _ImportTextInput->SetText(Application::Clipboard()); });
    MainButton(answers, "Editor/Editor_Import", [this] { ImportDeckFromClipboard(); }).Named("ImportDeck");
    _ImportPanel = dialog.Root;
    StartParked(_ImportPanel);
}

} // namespace Vesk
