// The announcements that sweep over a fight.
#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace Vesk {

struct FightBanner {
    Ref<Node> Root;
    Ref<Text> Words;
};

// These three begin inactive and play when activated. The turn banner deactivates itself again.
FightBanner TurnBanner(Node& screen);
Ref<Node> VictoryBanner(Node& screen);
Ref<Node> DefeatBanner(Node& screen);

struct FightNotice {
    Ref<ClipPlayer> Animation;
    Ref<Text> Words;
};

// A line over the hand that shows for as long as its clip plays, and is switched off when it has faded.
FightNotice Notice(Node& screen, std::string name, std::string_view term = {});
// Shows a notice again from its start.
void ShowNotice(ClipPlayer& notice);

} // namespace Vesk
