// The setting that the deck editor and its two choosers share.
#pragma once

#include "ui/toolkit/Theme.h"

namespace Vesk {

void StudyBackdrop(Parent screen);

struct ChooserParts {
    // Holds what has been chosen.
    Widget<Node> Showcase;
    // For one page of options.
    Widget<Node> Page;
    Widget<NativeTouchButton> Previous;
    Widget<NativeTouchButton> Next;
};

// A screen that shows a choice on the left, and the pages to choose from on the right.
ChooserParts Chooser(Parent screen, std::string_view titleTerm, std::function<void(int)> turnPage, Action onDone);

} // namespace Vesk
