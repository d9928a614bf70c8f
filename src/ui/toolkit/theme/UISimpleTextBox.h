// A small panel with a title and a description, as high as they need.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class UISimpleTextBox : public Component {
public:
    Wired<Text> Title;
    Wired<Text> Description;

    // An empty one of the two takes no room.
    void SetTexts(std::string_view title, std::string_view description);

protected:
    void BuildLayout() override;
};

} // namespace Vesk
