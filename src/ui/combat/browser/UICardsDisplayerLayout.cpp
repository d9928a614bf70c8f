// The browser's toolbar, its two rows of cards, and the questions that it asks before it changes the deck.
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/touch/RayCastBlocker.h"

namespace Vesk {
namespace {

constexpr int Rows = 2;
// The count must fill the rows evenly, also after PageSize() has taken off the two views hidden on
// a phone: 12 or 10 here, 10 or 8 there.
constexpr int ViewCount = 12;
constexpr int EditorViewCount = 10;
constexpr float ToolbarHeight = 96;
constexpr float ControlHeight = 64;
// RefreshGrid() divides the width by the columns: 1650 / 6 = 275 from card to card, and 1320 / 5 =
// 264 in the deck editor. With the phone's smaller page both come to 330.
constexpr float GridWidth = 1650;
constexpr float EditorGridWidth = 1320;
// Room for a card and its buttons, with 30 to spare between the rows.
constexpr float RowPitch = UIDraggableCard::CardSize.Y + UIDraggableCard::ButtonsHeight + 30;
constexpr float DropWithoutButtons = 40;
constexpr float ComparedScale = 1.35f;
// Where the upgraded card stands, measured from the centre. The plain one takes the same height
// and the opposite X.
constexpr Vec2 ComparedPlace{250, 45};

Widget<Image> Arrow(Parent parent, int direction) {
    auto arrow = Picture(parent, Icon("play-button", "gold"));
    // A direction of -1 mirrors the sprite, so one picture serves both ways. Anything but 1 or -1
    // would also stretch it.
    arrow.Node().Scale.X = float(direction);
    return arrow;
}

// A capsule whose halves step a choice back and forth. Returns its words.
Widget<Text> Cycler(Parent toolbar, std::string name, std::function<void(int)> step) {
    // Two pressable halves of 135 fill the 270, so there is no dead spot between them. Each
    // handler keeps its own copy of `step`, which outlives this call.
    auto pill = Pill(toolbar).Named(std::move(name)).Size(270, ControlHeight);
    for (const int direction : {-1, 1}) {
        const bool isNext = direction > 0;
        auto half = Pressable(pill, isNext ? "Forward" : "Back", [step, direction] { step(direction); });
        half.Size(135, ControlHeight).Anchor(isNext ? Right : Left);
        Arrow(half->Face, direction).Size(30).At(38.0f * direction, 0);
    }
    // The arrow's centre is 67.5 - 38 = 29.5 from the capsule's edge, so at a width of 30 it ends
    // at 44.5, just short of the words at 48. The label must stay a direct child of the capsule,
    // because RefreshFrame() hides the sorting control through the label's parent.
    return Label(pill).Fill({.Left = 48, .Right = 48});
}

// `x` is a distance from the centre, and the direction gives it its sign. For the wide grid it is
// 1650 / 2 + 42 = 867, which leaves 2 between the grid and a button 80 wide.
Widget<NativeTouchButton> PageButton(Parent area, std::string name, int direction, float x, Action turn) {
    auto button = IconButton(area, Icon("play-button", "gold"), std::move(turn)).Named(std::move(name));
    button->Picture->Node().Scale.X = float(direction);
    return button.Size(80).At(x * direction, 0);
}

// `confirmButton` is the function that builds the confirming button, so a caller can pass
// MainButton or DangerButton; both need the same signature.
void Answers(Parent body, std::string_view confirmTerm, decltype(MainButton) confirmButton, Action confirm,
             Action cancel) {
    auto row = Box(body, "Answers").Size(700, 84).Anchor(Bottom).Row(Spacing::Loose);
    Button(row, "UI/Global_Cancel", std::move(cancel)).Named("Cancel");
    confirmButton(row, confirmTerm, std::move(confirm)).Named("Confirm").Size(300, 76);
}

} // namespace

void UICardsDisplayer::BuildLayout() {
    Self(*this).Fill();
    const bool isEditor = _Kind == BrowserKind::DeckEditor;
    // The toolbar and the grid hang on the sheet, which keeps them clear of the top bar and, in
    // the deck editor, of the list on the right. The questions hang on the browser itself and are
    // not held to that area.
    auto sheet = Box(*this, "Sheet").Fill({.Right = isEditor ? EditorListWidth : 0, .Top = TopBarHeight});
    if (!isEditor) BuildBackdrop(*sheet);
    BuildToolbar(*sheet);
    BuildGrid(*sheet);
    if (_Kind == BrowserKind::Run) {
        BuildUpgradeQuestion();
        BuildRemoveQuestion();
    }
    StartParked(*this);
}

void UICardsDisplayer::BuildBackdrop(Engine::Node& sheet) {
    Make<Image>(sheet, Colors::PanelBottom).Named("Backdrop").Fill().Z(-1).With<RayCastBlocker>();
    auto lights = Box(sheet, "Lights").Fill().Masked();
    Glow(lights, Colors::Aether.WithAlpha(0.22f)).Fill(-200);
    Motes(lights, Colors::Aether, 24);

    // Hangs on the browser, since the sheet begins below the strip that this covers. In the
    // collection it stays up with the title given here; in the run's browser RefreshFrame()
    // switches it and changes its text.
    auto topBar = Make<Image>(*this, Colors::Ink).Named("TopBarBlocker").With<RayCastBlocker>();
    _TopBarBlocker = topBar.Span(TopLeft, TopRight).Pivot(Top).Height(TopBarHeight).Z(-1);
    _TaskText = Title(topBar, "Editor/Editor_Collection").Height(TopBarHeight - Spacing::Loose);
    _TaskText->Style.Size = 48;
}

void UICardsDisplayer::BuildToolbar(Engine::Node& sheet) {
    auto band =
        Make<Image>(sheet, Colors::PanelTop).Named("Toolbar").Span(TopLeft, TopRight).Pivot(Top).Height(ToolbarHeight);
    for (const Vec2 edge : {Top, Bottom}) Make<Image>(band, Colors::Rim).Span({0, edge.Y}, {1, edge.Y}).Height(2);

    auto row = Box(band, "Controls").Fill().Row(Spacing::Normal);
    _CardOriginFilterButtonText = Cycler(row, "OriginFilter", [this](int way) { CycleOriginFilters(way); });
    _CardTypeFilterButtonText = Cycler(row, "TypeFilter", [this](int way) { CycleCardTypeFilters(way); });
    _CardSortModeButtonText = Cycler(row, "Sorting", [this](int way) { CycleCardSort(way); });

    _SearchInputField = TextField(row, "Editor/Editor_SearchCard").Named("Search").Size(300, ControlHeight);
    // While typing, OnSearchTyped() may hold a text back; at the end of the edit whatever the
    // field contains is searched for.
    _SearchInputField->OnValueChanged.Add([this](const std::string& text) { OnSearchTyped(text); });
    _SearchInputField->OnEndEdit.Add([this](const std::string& text) { SetSearchFilter(text); });

    if (_Kind == BrowserKind::Run) {
        const Vec2 size{240, ControlHeight};
        _ExportButton = Button(row, "Editor/Editor_CopyDeck", [this] { ExportDecklist(); }).Named("Export").Size(size);
        _CloseButton2 = Button(row, "UI/Global_Back", [this] { ClosePanel(); }).Size(170, ControlHeight);
    } else {
        // ShowCard() takes the mere presence of this toggle as leave to set every shown card's
        // upgrade from it. In the run's browser that would hide which cards of the deck are
        // upgraded.
        _UpgradedToggle = Toggle(row, "Editor/Editor_ShowUpgraded", [this](bool) { Refresh(); }).Width(210);
        _Filters.SortsByBaseCost = true;
    }
    // In the run's browser this cross stays even while a change is owed, when RefreshFrame() hides
    // the labelled button. ClosePanel() then leads back to the event or the outcome screen.
    if (_Kind != BrowserKind::DeckEditor) {
        IconButton(band, Sprite("ui/cross"), [this] { ClosePanel(); })
            .Named("Close")
            .Size(72)
            .Anchor(Right, -Spacing::Margin);
    }
}

void UICardsDisplayer::BuildGrid(Engine::Node& sheet) {
    const bool isEditor = _Kind == BrowserKind::DeckEditor;
    const float width = isEditor ? EditorGridWidth : GridWidth;
    auto area = Box(sheet, "Page").Fill({.Top = ToolbarHeight});
    _PreviousButton = PageButton(area, "PreviousPage", -1, width / 2 + 42, [this] { PreviousPage(); });
    _NextButton = PageButton(area, "NextPage", 1, width / 2 + 42, [this] { NextPage(); });
    _CardDetailsPosition = Box(area, "CardDetails").At(0, ToolbarHeight);

    _CardsGridLayout = Box(area, "Cards").Size(width, RowPitch * Rows);
    const auto mode = isEditor ? DraggableCardMode::DeckEditorCard : DraggableCardMode::DecklistCard;
    // The views are made once and reused for every page. Their order is the order of the places,
    // so DeckEditorPosition equals the index in _UIAvailableCards, on which GetUICardByIndex()
    // relies.
    for (int place = 0; place < (isEditor ? EditorViewCount : ViewCount); ++place) {
        _UIAvailableCards.push_back(Make<UIDraggableCard>(_CardsGridLayout, mode).Inactive());
        _UIAvailableCards.back()->DeckEditorPosition = place;
    }
}

// The cards stand outside the question's frame, for one of them stays on show while it is upgraded.
void UICardsDisplayer::BuildUpgradeQuestion() {
    _UpgradeStage = Modal(*this, "UpgradeQuestion").Inactive();
    auto frame = Panel(_UpgradeStage).Size(1020, 740);
    _ConfirmUpgradePanel = frame;
    Banner(frame, "Editor/Editor_ConfirmUpgrade");
    Glow(frame, Colors::Gold.WithAlpha(0.55f), 720).At(ComparedPlace);
    Arrow(frame, 1).Size(90).At(0, ComparedPlace.Y);
    // Cancelling only hides the question. The change is not spent until ConfirmUpgrade() runs, so
    // backing out costs nothing.
    Answers(
        Box(frame).Fill(44), "Editor/Editor_Upgrade", MainButton, [this] { OnConfirmUpgrade(); },
        [this] { HideUpgradeQuestion(); });

    const auto card = [this](std::string name) {
        return Make<UIDraggableCard>(_UpgradeStage, DraggableCardMode::NoTouchyCard)
            .Named(std::move(name))
            .Scale(ComparedScale);
    };
    // Gets no place here, because PlaceUpgradeCards() moves it each time the question opens or is
    // confirmed.
    _CardToUpgradeBaseValue = card("Before");
    _CardToUpgradeUpgradedValue = card("After").At(ComparedPlace);
}

// While asking, the plain card stands at X -250 and the upgraded one at 250, with the arrow
// between them. Once confirmed, the frame and the upgraded card go, and the plain one moves to X 0
// to play its clip.
void UICardsDisplayer::PlaceUpgradeCards(bool isAsking) {
    _ConfirmUpgradePanel->SetActive(isAsking);
    _CardToUpgradeUpgradedValue->SetActive(isAsking);
    _CardToUpgradeBaseValue->Node().AnchoredPosition = {isAsking ? -ComparedPlace.X : 0, ComparedPlace.Y};
}

void UICardsDisplayer::BuildRemoveQuestion() {
    const auto dialog = Dialog(*this, "Editor/Editor_RemoveTitle", {820, 380});
    _ConfirmRemovePanel = dialog.Root.Named("RemoveQuestion").Inactive();
    // The 100 kept free at the bottom makes room for the row of answers, which is 84 high.
    _ConfirmRemoveText = Paragraph(dialog.Body).Fill({.Bottom = 100});
    _ConfirmRemoveText->Style.Size = 32;
    Answers(
        dialog.Body, "Editor/Editor_Remove", DangerButton, [this] { ConfirmRemoveCard(); },
        [this] { HideRemoveQuestion(); });
}

// While the player owes an upgrade or a removal, its prompt takes the place of the navigation bar.
void UICardsDisplayer::RefreshFrame(bool showExportButton) {
    // Comes before the return below because it applies to every kind. Y grows upwards, so the grid
    // moves 40 down when the export button is shown.
    _CardsGridLayout->AnchoredPosition.Y = showExportButton ? -DropWithoutButtons : 0;
    if (_Kind != BrowserKind::Run) return;

    // A pile is shown in its own order, which no sorting changes.
    _CardSortModeButtonText->Node().Parent()->SetActive(_Filters.Mode != EditorMode::DisplayNoButtons);
    // These two buttons exist only in the run's browser, hence the return above for the other
    // kinds.
    _ExportButton->SetActive(showExportButton);
    _CloseButton2->SetActive(!IsChangingDeck());
    _TopBarBlocker->SetActive(IsChangingDeck());
    _TaskText->SetTerm(_Filters.Mode == EditorMode::UpgradeCard ? "Editor/Editor_ChooseUpgrade"
                                                                : "Editor/Editor_ChooseRemoval");
}

// By hand and not by a layout group, because a view that is being read moves to the end of its siblings.
void UICardsDisplayer::RefreshGrid() {
    // Worked out on every refresh, as PageSize() depends on whether the mobile layout is in use.
    const int columns = PageSize() / Rows;
    const Vec2 pitch{_CardsGridLayout->Size().X / float(columns), -RowPitch};
    // Centres the grid on its node. With 6 columns and a pitch of 275, the first column is at 275
    // * -5 / 2 = -687.5 and the last at 687.5; the top row is half a pitch above the middle. The
    // second term then lifts everything to allow for the buttons.
    const Vec2 first = pitch * Vec2{float(1 - columns), float(1 - Rows)} / 2 +
                       Vec2{0, UIDraggableCard::ButtonsHeight / 2 - Spacing::Tight};
    for (int place = 0; place < PageSize(); ++place) {
        // With 6 columns, place 8 is row 1, column 2.
        const auto [row, column] = std::div(place, columns);
        _UIAvailableCards[place]->Node().AnchoredPosition = first + pitch * Vec2{float(column), float(row)};
    }
}

} // namespace Vesk
