// What a card view is for, and which buttons it shows in the card browser.
#pragma once

namespace Vesk {

enum class DraggableCardMode {
    PlayableCard = 0,          // in the hand: press, aim, release to play
    DeckEditorCard = 1,        // zooms, and has the editor's buttons
    NoTouchyCard = 2,          // only shown; hovering explains its keywords
    TrinketCard = 3,           // played by dragging it out of the trinket holder
    RewardCard = 4,            // zooms in place
    DecklistCard = 5,          // zooms, and has the browser's buttons
    MapMonsterPreviewCard = 6, // fanned in the map's fight preview
    WeatherCard = 7,           // beside the battlefield
};

enum class EditorMode {
    DeckEditor = 0,
    PoolEditor = 1,
    DisplayNoButtons = 2,
    Display = 3,
    UpgradeCard = 4,
    RemoveCard = 5,
};

} // namespace Vesk
