/*
 * Edits a working copy of a hero's skin colours and writes it to the save only in Done. A slot tap
 * picks which colour the palette changes, and each change goes through ShowColors, so the copy,
 * the swatches and the figure agree. OpenColorPicker has to come first, since DefaultColors, Done
 * and Cancel dereference the hero it stores.
 */
#include "town/heroes/UIEntityColorChooser.h"

#include "core/profile/SaveLoad.h"
#include "core/settings/UISettings.h"
#include "engine/ui/Image.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "town/heroes/HeroFigure.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {

void UIEntityColorChooser::OpenColorPicker(const PlayerStatBlock* hero) {
    ShowCenterScreen(*this);
    UIChooseCharacterScreen::Instance()->HandleColorPanelOpened();
    _CurrentEntity = hero;
    ShowColors(hero->GetStartingColors());
    OnChosenColorTapped(0);
}

void UIEntityColorChooser::OnChosenColorTapped(int index) {
    _CurrentColorIndex = index;
    for (int i = 0; i < std::ssize(_ChosenColorFrames); ++i) _ChosenColorFrames[i]->SetActive(i == index);
}

void UIEntityColorChooser::ChooseColor(int index) {
    SkinColors colors = _ChosenColors;
    colors.at(_CurrentColorIndex) = UISettings::Instance()->ColorPickerColors.at(index);
    ShowColors(colors);
}

// Shows the skin's base colours without storing them; Done is still needed to keep them.
void UIEntityColorChooser::DefaultColors() {
    const int skin = SaveLoad::Data().Character(_CurrentEntity->Character).CurrentSkin;
    ShowColors(_CurrentEntity->Skin(skin).BaseColors);
}

void UIEntityColorChooser::ShowColors(const SkinColors& colors) {
    _ChosenColors = colors;
    for (std::size_t i = 0; i < colors.size(); ++i) _ChosenColorImages[i]->Color = colors[i];
    _Figure->SetColors(colors);
}

void UIEntityColorChooser::Done() {
    SavedCharacter& record = SaveLoad::Data().Character(_CurrentEntity->Character);
    // Colours are stored per skin: with CurrentSkin 2, only entry 2 is overwritten.
    FakeColorArray& stored = record.CharacterColorArrays.at(record.CurrentSkin);
    stored.Reset();
    for (int i = 0; i < FakeColorArray::Size; ++i) stored.SetColor(i, _ChosenColors[i]);
    SaveLoad::Save();
    Close();
}

void UIEntityColorChooser::Cancel() {
    // The figure still wears the unsaved picks, so it is put back first.
    ShowColors(_CurrentEntity->GetStartingColors());
    Close();
}

void UIEntityColorChooser::Close() {
    HideOffscreen(*this);
    UIChooseCharacterScreen::Instance()->HandleColorPanelClosed();
}

} // namespace Vesk
