// The deck editor's list of chosen cards, with its counts and its verdict.
#include "app/tutorials/TutorialManager.h"
#include "core/Utils.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/UISettings.h"
#include "engine/scene/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "rules/cards/Card.h"
#include "town/decks/UIDeckEditor.h"
#include "town/decks/UIDeckListCard.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

// The pool's list leaves room for its count of epics.
constexpr float DeckListHeight = 550;
constexpr float PoolListHeight = 475;

int PoolSize() { return ProgressionSettings::Instance()->CurrentPoolSize(); }
int EpicLimit() { return ProgressionSettings::Instance()->CurrentEpicCount(); }

std::string MarkedIf(bool isWrong, const std::string& text) {
    return isWrong ? UISettings::ApplyAnyColor(text, UISettings::Instance()->UITextNegativeColorForWhiteText) : text;
}

// Below the minimum the count takes the negative colour, at the minimum it stays plain, and above
// it the neutral colour marks a bigger deck, which is still valid. If the minimum were 15, then 14
// would be negative, 15 plain and 16 neutral.
std::string DeckCountText(int count) {
    const std::string text = fmt::format("({}/{})", count, SavedCardSet::MinDeckSize);
    if (count <= SavedCardSet::MinDeckSize) return MarkedIf(count < SavedCardSet::MinDeckSize, text);
    return UISettings::ApplyAnyColor(text, UISettings::Instance()->UITextNeutralColorForWhiteText);
}

// The pool has to match its size exactly, so a surplus is marked just like a shortage.
std::string PoolCountText(int count) {
    return MarkedIf(count != PoolSize(), fmt::format("({}/{})", count, PoolSize()));
}

// Cheapest first, and among equals the rarest.
std::vector<DecklistCardData> InListOrder(const UIDeckEditor::CardList& list) {
    std::vector<DecklistCardData> rows;
    for (const auto& [id, row] : list) rows.push_back(row);
    // Negating the rarity puts the higher value first within a cost: (1, -2) sorts before (1, 0),
    // and (2, -3) after both. Rows that are equal in both keep the order in which the list yields
    // them.
    std::ranges::stable_sort(rows, {},
                             [](const auto& row) { return std::pair(row.Data->Cost, -int(row.Data->Rarity)); });
    return rows;
}

} // namespace

int UIDeckEditor::CountCards(const CardList& list) {
    int count = 0;
    for (const auto& [id, row] : list) count += row.Count;
    return count;
}

// Counts rows rather than copies. For epics the two agree, since MaxCopiesOf and LoadSet hold them
// to one copy.
int UIDeckEditor::CurrentEpicCount() const {
    return int(
        std::ranges::count(ChosenPoolData, Rarity::Epic, [](const auto& row) { return row.second.Data->Rarity; }));
}

bool UIDeckEditor::IsDeckValid() const { return CountCards(ChosenDeckData) >= SavedCardSet::MinDeckSize; }

// A hero whose level does not yet allow pool editing passes whatever the pool holds; otherwise the
// player would be kept from the done button by a list that cannot be changed.
bool UIDeckEditor::IsPoolValid() const {
    return !MayEditPool() || (CountCards(ChosenPoolData) == PoolSize() && CurrentEpicCount() <= EpicLimit());
}

void UIDeckEditor::RefreshToggleButtons() {
    for (const auto& control : {_ImportObject, _ExportObject, _ToggleObject, _ToggleButton}) {
        control->SetActive(MayEditPool());
    }
    _LeftToggleImage->SetActive(!EditsPool());
    _RightToggleImage->SetActive(EditsPool());
    if (MayEditPool()) TutorialManager::Instance()->StartTutorial(TutorialType::PoolEditor);
}

void UIDeckEditor::RefreshChosenCards() {
    const std::vector<DecklistCardData> rows = InListOrder(CurrentList());
    // The row widgets are a fixed set that is reused: the sorted rows fill them from the top and
    // the surplus is switched off.
    for (std::size_t i = 0; i < _UIChosenCards.size(); ++i) {
        _UIChosenCards[i]->SetActive(i < rows.size());
        if (i < rows.size()) _UIChosenCards[i]->Refresh(rows[i], _CurrentMode);
    }
    Self(_ChosenCardsScroller).Height(EditsPool() ? PoolListHeight : DeckListHeight);
    RebuildLayout(_ChosenCardsScroller->Content());
    // The scroll limits follow from the height of the view and of its content, so both are settled
    // before this call.
    _ChosenCardsScroller->RefreshMaxMinValues();
    _ClearButton->SetActive(!rows.empty());

    RefreshCurrentCardCount();
    RefreshEpicCount();
    RefreshVerdict();
}

void UIDeckEditor::RefreshCurrentCardCount() {
    _TopDeckCount->SetText(DeckCountText(CountCards(ChosenDeckData)));
    _TopPoolCount->SetText(PoolCountText(CountCards(ChosenPoolData)));
    // Copies the text that was just written above, colour included, so the two top counts have to
    // be set first.
    _DeckCardCountText->SetText((EditsPool() ? _TopPoolCount : _TopDeckCount)->Value());
}

void UIDeckEditor::RefreshEpicCount() {
    const int epics = CurrentEpicCount();
    // The hint waits until the pool is full. With a limit of 3 epics, a full pool with 2 shows it,
    // while a pool that still has room does not.
    const bool couldHoldMore = epics < EpicLimit() && CountCards(ChosenPoolData) == PoolSize();
    _DeckEpicCountObject->SetActive(EditsPool());
    _DeckEpicCountText->SetText(MarkedIf(epics > EpicLimit(), fmt::format("{}/{}", epics, EpicLimit())));
    _EpicWarningButton->SetActive(couldHoldMore);
}

// One of three things shows: what the list in view lacks, that the other list is at fault, or the done button.
void UIDeckEditor::RefreshVerdict() {
    const bool isListValid = EditsPool() ? IsPoolValid() : IsDeckValid();
    const bool areBothValid = IsDeckValid() && IsPoolValid();
    _DeckCardCountObject->SetActive(!isListValid);
    _InvalidWarningBox->SetActive(isListValid && !areBothValid);
    _DoneButton->SetActive(areBothValid);

    // The box shows just when the list in view is valid, so the text names the other one: the deck
    // while the pool is edited, the pool while the deck is.
    _InvalidWarningText->SetTerm(EditsPool() ? "Editor/Editor_Invalid_Deck" : "Editor/Editor_Invalid_Pool");
    _InvalidWarningText->Style.Align = EditsPool() ? Center : Left;
    _InvalidWarningTextQuestionMark->SetActive(!EditsPool());
}

void UIDeckEditor::OnEpicWarningTapped() {
    if (Utils::IsMobile()) _EpicWarningButton->HandleToggleTooltip();
}

void UIDeckEditor::OnPoolInvalidTapped() {
    if (IsPoolValid()) return;
    // Taking the tutorial off the completed ones lets it run once more as an explanation of what
    // the pool needs.
    std::erase(SaveLoad::Data().CompletedTutorials, TutorialType::PoolEditor);
    TutorialManager::Instance()->StartTutorial(TutorialType::PoolEditor);
}

void UIDeckEditor::OnDeckListCardTapped(int id) { _CardsDisplayer->TriggerZoom(id, true); }

void UIDeckEditor::ShowPreviewCard(CardData* data, float yPosition) {
    Engine::Node& holder = *_ChosenCardPreview->Node().Parent();
    holder.SetActive(true);
    // Only the height follows the caller; the holder keeps its X and is then pushed back inside
    // the screen if it sticks out.
    holder.SetPosition({holder.Position().X, yPosition});
    KeepInsideScreen(holder, Spacing::Tight);
    _ChosenCardPreview->SetCurrentCard(MakeShared<Card>(data));
}

void UIDeckEditor::HidePreviewCard() { _ChosenCardPreview->Node().Parent()->SetActive(false); }

} // namespace Vesk
