// While its node is active, shows a text box beside the node's parent: over everything, and always on screen.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class UISimpleTextBox;

class FloatingTip : public Component {
public:
    FloatingTip(std::string term, std::string titleTerm) : _Term(std::move(term)), _TitleTerm(std::move(titleTerm)) {}

    // Shows these in place of the terms.
    void SetTexts(std::string title, std::string description);

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string _Term;
    std::string _TitleTerm;
    std::string _Title;
    std::string _Description;
    Ref<UISimpleTextBox> _Box;
};

} // namespace Vesk
