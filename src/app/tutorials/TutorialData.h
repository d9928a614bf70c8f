// A tutorial as content/tutorials.toml describes it.
#pragma once

#include "core/content/Asset.h"
#include "core/enums/TutorialType.h"

namespace Vesk {

// A point of a rectangle, numbered like a keypad.
NAMED_ENUM(NumpadPosition, BottomLeft = 1, BottomCenter = 2, BottomRight = 3, MiddleLeft = 4, MiddleCenter = 5,
           MiddleRight = 6, TopLeft = 7, TopCenter = 8, TopRight = 9);

// One step.
struct TutorialStringTarget {
    std::string LocalizationTerm;
    NumpadPosition PanelPosition = NumpadPosition::MiddleRight;
    // The name of the node to point at. If none of that name shows, there is no arrow.
    std::string ArrowTarget;
    // The arrow runs from this point of the box to that point of the target.
    NumpadPosition ArrowStartingPosition = NumpadPosition::MiddleLeft;
    NumpadPosition ArrowEndPosition = NumpadPosition::MiddleLeft;

    RECORD_FIELDS(TutorialStringTarget, LocalizationTerm, PanelPosition, ArrowTarget, ArrowStartingPosition,
                  ArrowEndPosition);
};

struct TutorialData : Asset {
    Vesk::TutorialType TutorialType = Vesk::TutorialType::Combat;
    std::vector<TutorialStringTarget> TutorialStringTargets;

    RECORD_FIELDS(TutorialData, TutorialType, TutorialStringTargets);
};

} // namespace Vesk
