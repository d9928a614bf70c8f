/*
 * Builds the widgets of the guild screen and wires their buttons to the panel's handlers: the list
 * and the details inside the hall, then the dialog for abandoning, then the reward panel. Texts
 * and pictures that depend on an adventure are left empty here, and the refresh methods fill them
 * in through the stored members. Those methods use the members without checking them, so the
 * layout must be built before the panel is opened.
 */
#include "app/audio/AudioManager.h"
#include "engine/animation/Clip.h"
#include "engine/ui/ParticleSystem.h"
#include "town/BuildingLooks.h"
#include "town/guild/UIAdventurePanel.h"
#include "town/guild/UIGuildPanel.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {

void UIGuildPanel::BuildLayout() {
    const auto hall = Interior(*this, Building::GuildHall, [this] { Close(); });
    BuildList(hall.Body);
    BuildDetails(hall.Body);
    for (const float x : {-770.0f, 770.0f}) Lantern(hall.Frame).At(x, 330).Scale(1.3f);
    // The cancel action reads _ConfirmAbandon when it is clicked, not now, so it finds the dialog
    // that is being assigned here.
    _ConfirmAbandon = ConfirmDialog(
        *this, {"UI Town/Guild_AbandonTitle", "UI Town/Guild_AbandonQuestion"}, [this] { HandleAbandonAdventure(); },
        [this] { HideOffscreen(_ConfirmAbandon); });
    BuildRewardPanel();
    StartParked(*this);
}

void UIGuildPanel::BuildList(Parent body) {
    // Two columns take 2 * 340 + 8 = 688 of the 690 in width, and five rows take 5 * 132 + 4 * 8 =
    // 692, the full height. More than 10 tiles would not fit.
    auto list = Box(body, "Adventures").Size(690, 692).Anchor(Left, 14).Grid({340, 132}, {8, 8}, 2);
    // Counts from 1 to make one tile fewer than the enum has values, as NONE needs none.
    for (int i = 1; i < CountOf<AdventureType>; ++i) _AdventurePanels.push_back(Make<UIAdventurePanel>(list));
}

void UIGuildPanel::BuildDetails(Parent body) {
    auto scroll = Picture(body, Sprite("town/guild/scroll")).Anchor(Right, -6);
    _NoSelection = Paragraph(scroll, "UI Town/Guild_ChooseAdventure").Tint(Colors::DarkBrown);
    _Details = Box(scroll, "Details").Fill({70, 56, 70, 56});

    auto seal = Picture(_Details, Sprite("ui/round")).Size(132).Anchor(TopLeft);
    _CurrentAdventureIcon = Picture(seal).Fill(20);
    const TextStyle heading{.Font = Font::Title, .Size = 38, .MinSize = 22, .Align = Left};
    _CurrentAdventureName = Words(_Details, heading).Size(480, 132).Anchor(TopRight).Tint(Colors::DarkBrown);
    // Keeps clear of the seal above, which is 132 high, and of the note below, whose top is at 98
    // + 120 = 218.
    _CurrentAdventureDescription = Paragraph(_Details, {}, TopLeft).Fill({0, 226, 0, 146}).Tint(Colors::DarkBrown);
    _CurrentAdventureDescription->Style.Size = 26;
    auto note = Tile(_Details).Size(630, 120).Anchor(Bottom, 0, 98);
    _CurrentAdventureReward = Paragraph(note).Fill({20, 10, 20, 10});
    _CurrentAdventureReward->Style.Size = 24;

    // Puts the three main buttons in the same place with the same size. This relies on
    // RefreshButtons showing no more than one at a time.
    const auto action = [](Widget<NativeTouchButton> button, std::string name) {
        return button.Named(std::move(name)).Size(420, 84).Anchor(Bottom);
    };
    auto begin = action(MainButton(_Details, {}, [this] { HandleBeginAdventure(); }), "Begin");
    auto complete = action(MainButton(_Details, {}, [this] { HandleCompleteAdventure(); }), "Complete");
    _AbandonButton = action(
        DangerButton(_Details, "UI Town/Guild_Abandon", [this] { ShowCenterScreen(_ConfirmAbandon); }), "Abandon");
    _BeginButton = begin;
    _BeginButtonText = begin->Label;
    _CompleteButton = complete;
    _CompleteButtonText = complete->Label;
}

void UIGuildPanel::BuildRewardPanel() {
    const auto reward = Dialog(*this, "UI Town/Guild_RewardTitle", {1400, 900});
    _CurrentAdventureName2 = Heading(reward.Body).Width(1000).Anchor(Top);
    _RewardDescriptionPhase1 = Paragraph(reward.Body).Size(1240, 170).Anchor(Top, 0, -56);

    auto spoils = Box(reward.Body).Size(1240, 400).At(0, -50);
    PulsingGlow(spoils, Colors::Gold.WithAlpha(0.4f), 900).At(-300, 0);
    // Makes two card slots, which is why a final step needs two entries in CardRewardIds.
    for (const float x : {-440.0f, -150.0f}) {
        _RewardCards.push_back(
            Make<UIDraggableCard>(Box(spoils).At(x, 0).Scale(1.1f), DraggableCardMode::NoTouchyCard));
    }
    auto prize = Tile(spoils).Size(540, 370).Anchor(Right, -20);
    _RewardIcon = Picture(prize).Size(150).Anchor(Top, 0, -24);
    // The top inset of 184 leaves room for the icon, which ends at 24 + 150 = 174.
    _RewardDescriptionPhase2 = Paragraph(prize).Fill({28, 20, 28, 184});
    const Ref<ParticleSystem> stars = StarBurst(spoils).Scale(1.8f);
    MainButton(reward.Body, "UI/Global_Continue", [this] { HideRewardPanel(); }).Anchor(Bottom);

    // The spoils start to grow from nothing at this moment, and the stars and the sound are set
    // off with them.
    constexpr float revealedAt = 0.5f;
    _RewardAnimation = reward.Root.Add<ClipPlayer>();
    _RewardAnimation->Define("Reveal", 1)
        .Scale(spoils, {{revealedAt, 0}, {1, 1, Ease::Overshoot}})
        .At(revealedAt, [stars] {
            stars->Restart();
            PlayUISound(AudioClip("effects/reward"));
        });
    // Starts hidden; ShowRewardPanel turns it on and the continue button turns it off.
    _RewardPanel = reward.Root.Inactive();
}

} // namespace Vesk
