// Lets the player pick a deck's icon from the art of its cards.
#pragma once

#include <vector>

#include "core/Singleton.h"

namespace Vesk {

class CardArtImage;

class UIDeckIconChoosePanel : public Singleton<UIDeckIconChoosePanel> {
public:
    void Open(std::vector<int> ids, int currentId);

protected:
    void BuildLayout() override;

private:
    struct UIDeckImageButton {
        Ref<Engine::Node> Button;
        Ref<CardArtImage> Art;
        Ref<Engine::Node> Mark;
    };

    void Refresh();
    void HandleDeckChosen(int id);
    void TurnPage(int pages);
    void Continue();

    std::vector<UIDeckImageButton> _DeckIcons;
    Wired<CardArtImage> _SelectedDeckIcon;
    Wired<Engine::Node> _ButtonNext, _ButtonPrevious;
    std::vector<int> _UniqueIDs;
    int _CurrentId = -1;
    int _CurrentPage = 0;
};

} // namespace Vesk
