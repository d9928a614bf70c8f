/*
 * Shows one niche of the shrine and lets the player wake or put to sleep the idol in it.
 * `IdolType` derives the idol from the niche's index and the profile, and the other methods ask it
 * instead of keeping the idol, so a new offer or level shows after the next `Refresh`.
 * `ToggleActive` changes the list of woken idols in the profile and refreshes only this niche.
 */
#include "town/shrine/UIShrineSlotIcon.h"

#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/UISettings.h"
#include "core/settings/WorldMapSettings.h"
#include "engine/ui/ParticleSystem.h"
#include "town/BuildingLooks.h"
#include "town/hub/TownScreenCoordinator.h"

namespace Vesk {

void UIShrineSlotIcon::BuildLayout() {
    Self(*this).Named(Format("ShrineSlot{0}", _Index)).Size(Size).With<Image>(Sprite("town/shrine/niche"));
    _Idol = Box(*this).Fill();
    auto statue = Box(_Idol).Size(130).Anchor(Top, 0, -50);
    _Halo = PulsingGlow(statue, Colors::Aether, 330);
    _GlowParticles = Embers(statue, 130).At(0, -60);
    _GlowParticlesEmptiness = Embers(statue, 130).At(0, -60).Tint(Colors::Ink);
    // Additive blending only brightens, so dark embers would hardly be seen with it.
    _GlowParticlesEmptiness->Style.Additive = false;
    _IdolImage = Picture(statue).Fill();

    // The words follow the niche's width, which shrinks when there are many.
    const auto band = [](Widget<Text> text, float top, float height, float size) {
        text->Style.Size = size;
        // The bottom inset is what remains of the niche's height. The bands follow each other
        // closely: the name covers 212 to 254, the description 256 to 392, and the last one starts
        // at 394.
        return text.Fill({16, Size.Y - top - height, 16, top});
    };
    _IdolNameText = band(Heading(_Idol), 212, 42, 30);
    _IdolDescriptionText = band(Paragraph(_Idol), 256, 136, 23);
    _IdolDescriptionTextBottom = band(Paragraph(_Idol).Tint(Colors::Good), 394, 80, 22);
    _EnableButton =
        Button(_Idol, "UI Town/Shrine_Enable", [this] { ToggleActive(); }).Size(180, 64).Anchor(Bottom, 0, 16);
    _DisableButton =
        DangerButton(_Idol, "UI Town/Shrine_Disable", [this] { ToggleActive(); }).Size(180, 64).Anchor(Bottom, 0, 16);

    _LockedPanel = Box(*this, "Locked").Fill();
    Picture(_LockedPanel, UISettings::Instance()->LockIcon).Size(96).Anchor(Top, 0, -76);
    band(Paragraph(_LockedPanel, "UI Town/Shrine_Locked").Tint(Colors::Muted), 256, 136, 24);
}

IdolType UIShrineSlotIcon::IdolType() const {
    const SaveData& profile = SaveLoad::Data();
    // At level 2 the niches 0 and 1 hold idols and the rest are locked. An open niche needs an
    // offer in the profile, which the panel's `Start` provides.
    return _Index < profile.ShrineUpgrades ? profile.CurrentShrineOptions.value().at(_Index) : IdolType::NONE;
}

void UIShrineSlotIcon::Refresh() {
    const auto idol = IdolType();
    _LockedPanel->SetActive(idol == IdolType::NONE);
    _Idol->SetActive(idol != IdolType::NONE);
    // A locked niche has no name, picture or glow to look up.
    if (idol == IdolType::NONE) return;

    const bool isActive = SaveLoad::Data().IsIdolActivated(idol);
    const std::string term = Format("UI Town/Shrine_Idol_{0}", NameOf(idol));
    const UISettings& looks = *UISettings::Instance();
    _IdolNameText->SetTerm(term + "_Name");
    _IdolDescriptionText->SetTerm(term + "_Description");
    _IdolDescriptionTextBottom->SetTerm(term + "_Description_Bottom");
    _IdolImage->Sprite = (isActive ? looks.ShrineIdolsSpritesActivated : looks.ShrineIdolsSprites).at(GetIndex(idol));
    ShowGlow(isActive);

    // In the town the idols can be looked at but not switched.
    const bool canSwitch = !TownScreenCoordinator::Instance()->IsInTown();
    _EnableButton->SetActive(canSwitch && !isActive);
    _DisableButton->SetActive(canSwitch && isActive);
}

void UIShrineSlotIcon::ShowGlow(bool isActive) {
    _Halo->SetActive(isActive);
    // Both are stopped first, since the niche may have held another idol before and its embers
    // would go on.
    _GlowParticles->Stop();
    _GlowParticlesEmptiness->Stop();
    if (!isActive) return;
    if (const IdolSettings* idol = WorldMapSettings::Instance()->FindIdol(IdolType())) {
        // Only the halo and the ordinary embers take the idol's colour. Those of `Emptiness` keep
        // their dark tint.
        _Halo->Color = _GlowParticles->Color = idol->GlowColor;
    }
    (IdolType() == IdolType::Emptiness ? _GlowParticlesEmptiness : _GlowParticles)->Play();
}

void UIShrineSlotIcon::ToggleActive() {
    auto& active = SaveLoad::Data().ActivatedIdols;
    // Erasing tells whether the idol was awake: if nothing was removed it was asleep, and is
    // added. The niche must hold an idol, or `NONE` would enter the list.
    if (std::erase(active, IdolType()) == 0) active.push_back(IdolType());
    Refresh();
}

} // namespace Vesk
