// Makes the button on its node a tile of the language list, whose border shows whether its language is in use.
#pragma once

#include "core/IHideableElement.h"
#include "core/Prelude.h"

namespace Vesk {

class UILanguageSelector : public Component, public IHideableElement {
public:
    explicit UILanguageSelector(std::string language) : _Language(std::move(language)) {}

    void Refresh();
    void OnShown() override { Refresh(); }

protected:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override { Localization::LanguageChangedEvent().Remove(this); }

private:
    std::string _Language;
    Wired<Image> _BorderImage;
    Wired<Image> _Tick;
    Wired<Text> _LanguageName;
};

} // namespace Vesk
