/*
 * Puts toolkit widgets together under a parent that the caller passes in, and hands back those
 * that the caller still has to place, fill or switch. No state is kept here between calls: what a
 * button does comes from the caller, except for the quests button, which opens its panel itself.
 */
#include "town/heroes/DeparturePieces.h"

#include "engine/ui/ParticleSystem.h"
#include "town/quests/UIQuestPanel.h"
#include "ui/toolkit/effects/Scalers.h"

namespace Vesk {

void TopBar(Parent screen, std::string backName, Action onBack) {
    auto back = Button(screen, "UI/Global_Back", std::move(onBack)).Named(std::move(backName)).Width(200);
    // The back button and the row of side buttons take the same pair of scales, so they change
    // size together from platform to platform.
    back.Anchor(TopLeft, Spacing::Margin, -22).With<ScalingChangerPerPlatform>(1, 1.15f);
    CurrencyPill(screen, {Currency::Gold, Currency::AetherMat}).Anchor(TopRight, -Spacing::OptionsCorner, -26);
}

Widget<Node> Notice(Parent screen, std::string_view titleTerm, std::string_view messageTerm) {
    auto root = Box(screen, "Notice").Fill();
    // The closing action holds its own copy of the handle, since the local one is gone by the time
    // the player clicks. It switches off the whole root, so the same notice can be shown again.
    const auto dialog = Dialog(root, titleTerm, {820, 340}, [root] { root->SetActive(false); });
    Paragraph(dialog.Body, messageTerm).Fill()->Style.Size = 32;
    return root.Inactive();
}

Widget<Node> SideButtonRow(Parent screen) {
    // The row fits its content, so buttons can be added to it later without setting a width.
    auto row = Box(screen, "SideButtons").Anchor(BottomLeft, 44, 56).Row(30, Left).FitContent();
    return row.With<ScalingChangerPerPlatform>(1, 1.15f);
}

Widget<NativeTouchButton> MarketButton(Parent row, Action onClick) {
    return IconButton(row, Icon("shop", "bronze"), std::move(onClick), "Characters/Side_Market").Named("MarketButton");
}

Widget<NativeTouchButton> QuestsButton(Parent row) {
    // Looks the panel up on the click, so it need not exist yet when the button is built.
    const auto open = [] { UIQuestPanel::Instance()->Open(); };
    return IconButton(row, Icon("scroll-quill", "gold"), open, "Characters/Side_Quests").Named("QuestsButton");
}

Widget<ParticleSystem> ButtonSparks(Parent button) {
    // At 14 sparks a second that live 1.15 seconds on average, about 16 are in the air at once.
    // Each fades in from clear gold and out to clear ember. The area is the button's size at this
    // moment, so size the button first.
    const ParticleStyle style{.Sprite = Sprite("ui/mote"),
                              .Rate = 14,
                              .Lifetime = {0.8f, 1.5f},
                              .Speed = {10, 34},
                              .Spread = 90,
                              .Size = {18, 38},
                              .Colors = {Colors::Gold.WithAlpha(0), Colors::Gold, Colors::Ember.WithAlpha(0)},
                              .Area = button->Size(),
                              .Shape = EmitShape::Ring,
                              .Additive = true,
                              .Loops = true};
    return Make<ParticleSystem>(button, style).Named("Sparks");
}

void SetSparking(ParticleSystem& sparks, bool isSparking) {
    if (isSparking) {
        sparks.Play();
    } else if (sparks.IsEmitting()) {
        sparks.Stop();
    }
}

} // namespace Vesk
