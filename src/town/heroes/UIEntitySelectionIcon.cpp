/*
 * Runs a tile that stands either for a hero or for one skin of a hero, a mode fixed at
 * construction. SetCharacter assigns the hero and redraws; from then on two static events keep the
 * tiles in step, so a tap raises an event or opens a panel and the tiles redraw in answer. The
 * look is worked out from the saved record, the running adventure and the hero that is chosen. A
 * tile without a hero hides itself and ignores taps.
 */
#include "town/heroes/UIEntitySelectionIcon.h"

#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/UISettings.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "town/Purse.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

// Frame tint of a hero who is unlocked but not chosen.
constexpr Color DefaultColor = Color::Hex(0x4e7682);
// Frame tint of a skin that is not worn, whether or not it is unlocked.
constexpr Color DefaultSkinBorderColor = Color::Hex(0xffaa34);

// The values index CharacterSelectBackground: Chosen reads entry 0, Open 1 and Locked 2, so the
// order must match that list.
enum class Ground { Chosen, Open, Locked };

Sprite GroundSprite(Ground ground) { return UISettings::Instance()->CharacterSelectBackground.at(int(ground)); }

SavedCharacter& RecordOf(const PlayerStatBlock* hero) { return SaveLoad::Data().Character(hero->Character); }

} // namespace

void UIEntitySelectionIcon::BuildLayout() {
    auto button = Pressable(*this, "Tile", [this] { HandleTapped(); }).Fill();
    _ChosenGlow = Glow(button->Face, Colors::Gold).Fill(-56).Inactive();
    _BackgroundImage = Make<Image>(button->Face).Fill();
    Glow(Box(button->Face).Fill(8).Masked(), Colors::Aether).Fill(-70); // sets off a silhouette
    _CharacterImage = Backdrop(Box(button->Face).Fill(9));
    _FrameImage = Make<Image>(button->Face, Sprite("hero-select/tile-frame")).Fill();
    _Padlock = Picture(button->Face, Icon("padlock", "iron")).Size(34).Anchor(TopRight, -10, -10);

    auto tag =
        Pill(button->Face).Named("Cost").Height(36).Anchor(Bottom, 0, -6).Row().Padding({.Left = 8, .Right = 12});
    tag.FitWidth()->BorderScale = 0.64f;
    _CostObject = tag;
    _CostText = Price(tag, Currency::Gold, 20);
}

void UIEntitySelectionIcon::OnEnable() {
    OnEntityChosen.Add(this, [this](const PlayerStatBlock* hero) { HandleEntitySelected(hero); });
    // Hero tiles listen for skins as well, since their portrait shows the skin that is worn.
    OnSkinChosen.Add(this, [this](PlayableCharacter hero, int) { HandleSkinSelected(hero); });
}

// The events are static and outlive the tile, so handlers left in them would call into a tile that
// may be gone.
void UIEntitySelectionIcon::OnDisable() {
    OnEntityChosen.Remove(this);
    OnSkinChosen.Remove(this);
}

void UIEntitySelectionIcon::SetCharacter(const PlayerStatBlock* hero) {
    _CurrentEntity = hero;
    Refresh();
}

// NONE means that no hero is forced. If the adventure forces one hero, the tiles of all others
// return false; a prevented hero returns false in any case. While an adventure runs, the tile must
// have a hero, which IsUsable checks before it calls this.
bool UIEntitySelectionIcon::AllowCharacter() const {
    const AdventureData* adventure = AdventureSettings::Instance()->CurrentAdventure();
    if (!adventure) return true;

    const PlayableCharacter hero = _CurrentEntity->Character;
    const bool needsAnother = adventure->ForceCharacter != PlayableCharacter::NONE && adventure->ForceCharacter != hero;
    return !needsAnother && adventure->PreventCharacter != hero;
}

bool UIEntitySelectionIcon::IsUsable() const {
    return _CurrentEntity && AllowCharacter() && RecordOf(_CurrentEntity).Unlocked;
}

void UIEntitySelectionIcon::Refresh() {
    // A skin tile beyond the hero's last skin hides: with 3 sprite sets, siblings 0 to 2 show and
    // 3 onwards do not.
    SetActive(_CurrentEntity && (!_IsSkinSelection || SkinIndex() < std::ssize(_CurrentEntity->SpriteSets)));
    if (!IsActive()) return;
    if (_IsSkinSelection) return RefreshSkin();
    RefreshHero(UIChooseCharacterScreen::Instance()->CurrentEntity);
}

void UIEntitySelectionIcon::RefreshHero(const PlayerStatBlock* chosenHero) {
    const SavedCharacter& record = RecordOf(_CurrentEntity);
    const bool isLocked = !record.Unlocked;
    // Being the chosen hero is not enough: one that the adventure bars is not drawn as chosen.
    const bool isChosen = IsUsable() && chosenHero == _CurrentEntity;

    _CharacterImage->Sprite = _CurrentEntity->Skin(record.CurrentSkin).Portrait;
    // Black turns the portrait into a silhouette. An unlocked hero barred by the adventure gets it
    // too, but without the padlock.
    _CharacterImage->Color = IsUsable() ? Color::White() : Color::Black();
    _BackgroundImage->Sprite = GroundSprite(isChosen ? Ground::Chosen : isLocked ? Ground::Locked : Ground::Open);
    _FrameImage->Color = isChosen ? Color::White() : isLocked ? Color::Black() : DefaultColor;
    _ChosenGlow->SetActive(isChosen);
    _Padlock->SetActive(isLocked);

    const bool isForSale = isLocked && AllowCharacter() && _CurrentEntity->Character != AdventureHero;
    ShowPriceTag(isForSale ? std::optional(_CurrentEntity->GetUnlockCost()) : std::nullopt);
}

void UIEntitySelectionIcon::RefreshSkin() {
    const SavedCharacter& record = RecordOf(_CurrentEntity);
    const bool isLocked = !record.SkinsUnlocked.at(SkinIndex());
    const bool isWorn = record.CurrentSkin == SkinIndex();

    _CharacterImage->Sprite = _CurrentEntity->Skin(SkinIndex()).Portrait;
    _BackgroundImage->Sprite = GroundSprite(isWorn ? Ground::Chosen : Ground::Open);
    _FrameImage->Color = isWorn ? Color::White() : DefaultSkinBorderColor;
    _ChosenGlow->SetActive(isWorn);
    _Padlock->SetActive(isLocked);
    ShowPriceTag(isLocked ? std::optional(ProgressionSettings::Instance()->GoldCostPerSkin) : std::nullopt);
}

// No price hides the tag. A price of 0 is still a price and shows it.
void UIEntitySelectionIcon::ShowPriceTag(std::optional<int> price) {
    _CostObject->SetActive(price.has_value());
    if (price) ShowPrice(*_CostText, *price);
}

void UIEntitySelectionIcon::HandleTapped() {
    if (!_CurrentEntity) return;
    UIChooseCharacterScreen& screen = *UIChooseCharacterScreen::Instance();
    SavedCharacter& record = RecordOf(_CurrentEntity);

    if (_IsSkinSelection) {
        if (!record.SkinsUnlocked.at(SkinIndex())) return screen.ShowSkinUnlockPanel(_CurrentEntity, SkinIndex());
        // The record must change before the event goes out, because the tiles read CurrentSkin
        // from it when they redraw.
        record.CurrentSkin = SkinIndex();
        return OnSkinChosen.Invoke(_CurrentEntity->Character, SkinIndex());
    }
    // The adventure is tested before the lock, so a hero who is both barred and locked leads to
    // the quest panel and not to a purchase.
    if (!AllowCharacter()) return screen.LockedByQuestPanel->SetActive(true);
    if (!record.Unlocked) return screen.ShowCharacterUnlockPanel(_CurrentEntity);
    OnEntityChosen.Invoke(_CurrentEntity);
}

void UIEntitySelectionIcon::HandleSkinSelected(PlayableCharacter hero) {
    if (_CurrentEntity && _CurrentEntity->Character == hero) Refresh();
}

// The screen may hear of the choice after this tile does, so it is not asked.
void UIEntitySelectionIcon::HandleEntitySelected(const PlayerStatBlock* hero) {
    // Skin tiles sit this out, as their hero changes only through SetCharacter.
    if (_CurrentEntity && !_IsSkinSelection) RefreshHero(hero);
}

} // namespace Vesk
