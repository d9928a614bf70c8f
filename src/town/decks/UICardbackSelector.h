// Lets the player pick the back of a deck's cards, and sells those that are for sale. They are shown in the order of
// the settings.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "core/enums/TownEnums.h"

namespace Vesk {

class NativeTouchButton;
class ToggleableObject;
class UICardbackOption;

class UICardbackSelector : public Singleton<UICardbackSelector> {
public:
    void Open(int id);
    // Hands the selection to the deck editor.
    void Close();
    // A locked one changes nothing.
    void SelectCardback(int id);
    void ToggleUnlockTooltip(int id);
    void ShowBuyPanel(int id);
    void BuyCardbackGold() { Buy(Currency::Gold); }
    void BuyCardbackAether() { Buy(Currency::AetherMat); }

protected:
    void BuildLayout() override;

private:
    void BuildBuyPanel();
    void RefreshCardbacks();
    void TurnPage(int pages);
    void HideBuyPanel();
    void Buy(Currency currency);
    void UnlockCardback(int id);

    Wired<Image> _ChosenCardback, _BuyImage;
    std::vector<Ref<UICardbackOption>> _Cardbacks;
    Wired<Engine::Node> _UnlockObject, _BuyObject, _NextPageButton, _PreviousPageButton;
    Wired<ToggleableObject> _UnlockToggle;
    Wired<Text> _UnlockText, _GoldText, _AetherText;
    Wired<NativeTouchButton> _GoldBuyButton, _AetherBuyButton;
    int _CurrentlySelectedOption = 0;
    int _BuyingCardbackId = 0;
    int _CurrentPage = 0;
};

} // namespace Vesk
