/*
 * Shows one adventure step as a tile and passes clicks on to the guild panel. Initialize binds the
 * tile to a step and fills in what stays fixed; RefreshBackgroundPanel redraws what depends on the
 * profile and the guild's selection, so it has to run again when either changes.
 */
#include "town/guild/UIAdventurePanel.h"

#include "core/settings/UISettings.h"
#include "town/guild/Adventures.h"
#include "town/guild/UIGuildPanel.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

using Adventures::Standing;

void UIAdventurePanel::BuildLayout() {
    _Button = Pressable(*this, "Select", [this] { HandleClicked(); }).Fill();
    const Parent face = _Button->Face;
    _Background = Make<Image>(face).Fill();
    _Selection = Make<Image>(face, Sprite("ui/tile-highlight")).Fill(-3);
    _AdventureImage = Picture(face).Size(84).Anchor(Left, 18);
    // The text starts at 112 to clear the picture, which ends at 18 + 84 = 102.
    auto name = Paragraph(face, {}, Left).Fill({112, 44, 14, 14}).Tint(Colors::Gold);
    name->Style.Font = Font::Title;
    name->Style.Size = 22;
    _AdventureName = name;
    _Standing = Caption(face, {}, Left).Width(200).Anchor(BottomLeft, 112, 16).Tint(Colors::Parchment);
    _Standing->Style.Size = 19;
}

void UIAdventurePanel::Initialize(const AdventureData& step) {
    _CurrentAdventure = &step;
    Node().Name = NameOf(step.Type);
    _AdventureImage->Sprite = step.Sprite;
    _AdventureName->SetTerm(Adventures::TermOf(step, "Name"));
    RefreshBackgroundPanel();
}

void UIAdventurePanel::RefreshBackgroundPanel() {
    const Standing standing = Adventures::StandingOf(*_CurrentAdventure);
    _Background->Sprite = UISettings::Instance()->AdventureBackgrounds.at(Index(standing));
    _Standing->SetTerm(Format("UI Town/Guild_{0}", NameOf(standing)));
    // An unavailable adventure can still be picked, which is how the player gets to read its
    // condition.
    _Button->Interactable = standing != Standing::Completed;
    _AdventureImage->SetAlpha(standing == Standing::Unavailable ? 0.4f : 1);
    // Compares addresses, which works because the tiles and the guild both point at entries of the
    // adventure settings.
    _Selection->SetActive(UIGuildPanel::Instance()->SelectedAdventure() == _CurrentAdventure);
}

void UIAdventurePanel::HandleClicked() {
    // ListAndSelectFirst calls this without going through the button, so the check is made here
    // too. A completed tile hands back the present selection, which leaves it as it was.
    const auto& guild = UIGuildPanel::Instance();
    guild->SelectAdventure(_Button->Interactable ? _CurrentAdventure : guild->SelectedAdventure());
}

} // namespace Vesk
