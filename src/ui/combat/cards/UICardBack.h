// Makes the image on its node show the run's card back; outside a run, the default one.
#pragma once

#include "core/IHideableElement.h"
#include "core/Prelude.h"

namespace Vesk {

class UICardBack : public Component, public IHideableElement {
public:
    void Refresh();
    void OnShown() override { Refresh(); }
    void OnHidden() override;

protected:
    void BuildLayout() override;
    void OnEnable() override { Refresh(); }
    void Start() override;

private:
    void HandleCardbackChanged(int newCardback);

    Wired<Image> _Image;
};

} // namespace Vesk
