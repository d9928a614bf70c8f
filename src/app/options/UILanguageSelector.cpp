/*
 * Builds one tile of the language list and keeps its border, tick and the list's title in step
 * with the current language. While enabled, a tile refreshes on each language change, and
 * OnDisable ends that subscription.
 */
#include "app/options/UILanguageSelector.h"

#include "app/options/SettingsManager.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

namespace {
constexpr Color SelectedBorder{0, 1, 0.1275659f};
constexpr Color UnselectedBorder{1, 0.66f, 0};
} // namespace

void UILanguageSelector::BuildLayout() {
    auto tile = Tile(Node().Get<NativeTouchButton>()->Face).Fill();
    _BorderImage = Make<Image>(tile, Sprite("ui/tile-highlight")).Fill();
    _Tick = Picture(tile, Sprite("ui/tick")).Size(40).Anchor(Left, 20);
    _LanguageName = Label(tile).Fill({.Left = 60, .Right = 60});
    // The name comes from the tile's own language, not the current one, so each language needs an
    // entry for this term.
    _LanguageName->SetText(*Localization::Find("UI/Language_OwnName", _Language));
}

void UILanguageSelector::OnEnable() {
    Localization::LanguageChangedEvent().Add(this, [this] { Refresh(); });
}

void UILanguageSelector::Refresh() {
    const bool isSelected = _Language == Localization::CurrentLanguage();
    _BorderImage->Color = isSelected ? SelectedBorder : UnselectedBorder;
    _Tick->SetActive(isSelected);
    // Only the selected tile may write the shared title; otherwise the last tile to refresh would
    // decide it.
    if (!isSelected) return;
    SettingsManager::Instance()->LanguageSelectionTitle->SetText(Translate("UI/Options_SelectLanguage") + ": " +
                                                                 _LanguageName->Value());
}

} // namespace Vesk
