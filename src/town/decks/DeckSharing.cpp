// The deck editor's export and import of deck lists.
#include "core/ExtensionMethods.h"
#include "core/Utils.h"
#include "core/settings/ProgressionSettings.h"
#include "engine/host/Application.h"
#include "platform/device/DeviceServices.h"
#include "town/decks/CardArtImage.h"
#include "town/decks/DeckListText.h"
#include "town/decks/UIDeckEditor.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

// The names serve Write's sorting and the human reader; on import the ids alone identify the
// cards.
std::vector<DeckListText::Entry> EntriesOf(const UIDeckEditor::CardList& list) {
    std::vector<DeckListText::Entry> entries;
    for (const auto& [id, row] : list) entries.push_back({id, row.Count, row.Data->GetName()});
    return entries;
}

} // namespace

// Exports the lists, name and icon as they stand in the editor, including changes that Done has
// not stored yet. The text is kept in _ExportedDeck so that ShareDeckList passes on exactly what
// went to the clipboard.
void UIDeckEditor::ExportDeckToClipboard() {
    _ExportedDeck = DeckListText::Write({.Name = _CurrentName,
                                         .IconId = _DeckSprite->Card(),
                                         .HeroName = GetDescription(_CurrentCharacter),
                                         .Deck = EntriesOf(ChosenDeckData),
                                         .Pool = EntriesOf(ChosenPoolData)});
    Application::SetClipboard(_ExportedDeck);
    _ShareButton->SetActive(Utils::IsMobile());
    ShowCenterScreen(_SharePanel);
}

void UIDeckEditor::ShareDeckList() { Platform::DeviceServices::Current().Share({}, {}, _ExportedDeck); }

void UIDeckEditor::CloseSharePanel() { HideOffscreen(_SharePanel); }

void UIDeckEditor::OpenImportPanel() {
    _ImportTextInput->SetText("");
    _ImportRefusal->SetActive(false);
    ShowCenterScreen(_ImportPanel);
}

void UIDeckEditor::ImportDeckFromClipboard() {
    if (_ImportTextInput->Value().empty()) return;

    // FindAvailable limits the import to this hero's unlocked cards. The extra test is needed
    // because CardsOf admits a hero's own cards even when they are not meant for deckbuilding.
    const auto rarityOf = [this](int id) {
        const CardData* card = FindAvailable(id);
        return card && card->IncludeInDeckbuilding ? std::optional(card->Rarity) : std::nullopt;
    };
    const ProgressionSettings& progression = *ProgressionSettings::Instance();
    const auto set = DeckListText::Read(_ImportTextInput->Value(), {.RarityOf = rarityOf,
                                                                    .NameLength = _DeckNameInputField->CharacterLimit,
                                                                    .PoolSize = progression.CurrentPoolSize(),
                                                                    .Epics = progression.CurrentEpicCount()});
    // On a refusal the import panel stays open with its message, so the player can correct the
    // text and try again.
    _ImportRefusal->SetActive(!set);
    if (!set) return Log::Warning("The imported text holds no card that this hero can use; the deck stays as it is.");

    HideOffscreen(_ImportPanel);
    // OpenEditor copies the set into the profile's data and reloads the lists from it before it
    // returns, so a pointer to this local is enough.
    OpenEditor(_CurrentMode, _CurrentCharacter, true, &*set);
}

} // namespace Vesk
