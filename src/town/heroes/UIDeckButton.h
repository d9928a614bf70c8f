// One entry of a hero's deck list. Its deck's index is its place among its siblings.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class CardArtImage;
struct SavedCardSet;

class UIDeckButton : public Component {
public:
    void SetCardSet(const SavedCardSet& set, int heroLevel);
    void Highlight(bool isChosen) { _Highlight->SetActive(isChosen); }
    void OnClicked() const;

protected:
    void BuildLayout() override;

private:
    Wired<CardArtImage> _DeckImage;
    Wired<Engine::Node> _Highlight;
    Wired<Image> _WarningImage;
    Wired<Text> _DeckName, _Summary;
};

} // namespace Vesk
