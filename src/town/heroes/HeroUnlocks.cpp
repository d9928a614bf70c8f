// The hero select screen's panel that sells heroes and skins.
#include "app/audio/AudioManager.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AudioSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/UISettings.h"
#include "platform/device/DeviceServices.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "town/Purse.h"
#include "town/heroes/HeroFigure.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/heroes/UIEntitySelectionIcon.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

// The skin's name is looked up in the default language, so a skin reports under the same name
// whatever language the player reads; without an entry there, the raw term is sent.
void ReportSkinUnlocked(const PlayerStatBlock& hero, int skin) {
    const std::string term = hero.SkinTerm(skin, "Name");
    const std::string* english = Localization::Find(term, Localization::DefaultLanguage);
    const std::string name = english ? *english : term;
    Platform::DeviceServices::Current().ReportEvent("Skin_Unlocked",
                                                    {{"All_Characters", name}, {hero.GetName(), name}});
}

} // namespace

// NoSkin marks the hero as the thing on offer, while the figure still wears the skin held in that
// hero's saved record. The hero must not be null.
void UIChooseCharacterScreen::ShowCharacterUnlockPanel(const PlayerStatBlock* hero) {
    OpenUnlockPanel(hero, NoSkin);
    _UnlockFigure->Show(*hero, SaveLoad::Data().Character(hero->Character).CurrentSkin);
    _CharacterUnlockName->SetText(hero->GetName());
    _CharacterUnlockComplexity->SetText(hero->GetComplexity());
    _CharacterUnlockDescription->SetText(hero->CharacterDescriptionLocalized());
}

void UIChooseCharacterScreen::ShowSkinUnlockPanel(const PlayerStatBlock* hero, int skin) {
    OpenUnlockPanel(hero, skin);
    _UnlockFigure->Show(*hero, skin);
    _CharacterUnlockName->SetText(hero->SkinName(skin));
    _CharacterUnlockComplexity->SetText("");
    _CharacterUnlockDescription->SetText(hero->SkinDescription(skin));
}

// The two offer fields are set first, because IsOfferForSale and OfferPrice read them for
// everything below.
void UIChooseCharacterScreen::OpenUnlockPanel(const PlayerStatBlock* hero, int skin) {
    CurrentUnlockingEntity = hero;
    _CurrentUnlockingSkin = skin;
    ShowCenterScreen(_CharacterUnlockPanel);

    const bool isAffordable = CanAfford(OfferPrice());
    _CharacterUnlockPrice->SetActive(IsOfferForSale());
    _QuestUnlockText->SetActive(!IsOfferForSale());
    _CharacterUnlockButton->Interactable = IsOfferForSale() && isAffordable;

    const std::string owned = std::to_string(SaveLoad::Data().Gold());
    // Only the owned amount changes colour: with 300 gold and a price of 500 the text is "300 /
    // 500", the 300 in the bad colour.
    const std::string shown = isAffordable ? owned : UISettings::ApplyAnyColor(owned, Colors::Bad);
    _CharacterUnlockCost->SetText(Format("{0} / {1}", shown, OfferPrice()));
}

void UIChooseCharacterScreen::HideCharacterUnlockPanel() {
    HideOffscreen(_CharacterUnlockPanel);
    CurrentUnlockingEntity = nullptr;
    _CurrentUnlockingSkin = NoSkin;
}

bool UIChooseCharacterScreen::IsOfferForSale() const {
    // A skin is for sale whoever its hero is. The hero is read only when no skin is on offer, and
    // must then be set.
    return _CurrentUnlockingSkin != NoSkin || CurrentUnlockingEntity->Character != AdventureHero;
}

int UIChooseCharacterScreen::OfferPrice() const {
    return _CurrentUnlockingSkin != NoSkin ? ProgressionSettings::Instance()->GoldCostPerSkin
                                           : CurrentUnlockingEntity->GetUnlockCost();
}

void UIChooseCharacterScreen::UnlockCharacter() {
    // The null check must precede IsOfferForSale, which reads the hero, and TryPay comes last so
    // that no gold is taken for an offer that fails the other checks.
    if (!CurrentUnlockingEntity || !IsOfferForSale() || !TryPay(OfferPrice())) return;

    if (_CurrentUnlockingSkin == NoSkin) {
        UnlockHero(*CurrentUnlockingEntity);
    } else {
        UnlockSkin(*CurrentUnlockingEntity, _CurrentUnlockingSkin);
    }
    PlayUISound(AudioSettings::Instance()->LevelUpSound);
    HideCharacterUnlockPanel();
    ResourcesManager::Instance()->RefreshUnlocked();
}

void UIChooseCharacterScreen::UnlockHero(const PlayerStatBlock& hero) {
    // Marked and saved before the tap, so that whatever the tap sets off already finds the hero
    // unlocked.
    SaveLoad::Data().Character(hero.Character).Unlocked = true;
    SaveLoad::Save();
    for (const auto& tile : _EntityIcons) {
        if (tile->Entity() == &hero) tile->HandleTapped();
    }
}

void UIChooseCharacterScreen::UnlockSkin(const PlayerStatBlock& hero, int skin) {
    // The type is written with its namespace because the member function SavedCharacter hides the
    // plain name here.
    Vesk::SavedCharacter& record = SaveLoad::Data().Character(hero.Character);
    record.SkinsUnlocked.at(skin) = true;
    record.CurrentSkin = skin;
    SaveLoad::Save();
    // Skin tiles are found by position, so their order in _EntitySkinIcons must match the skin
    // numbers.
    _EntitySkinIcons.at(skin)->HandleTapped();
    ReportSkinUnlocked(hero, skin);
}

} // namespace Vesk
