// Fills the image on its node while the panel that holds it is shown, and gives the picture back when it is hidden.
#pragma once

#include <string>

#include "core/IHideableElement.h"
#include "core/Prelude.h"

namespace Vesk {

class DynamicImageLoader : public Component, public IHideableElement {
public:
    explicit DynamicImageLoader(std::string imageLocation) : _ImageLocation(std::move(imageLocation)) {}

    void OnShown() override;
    void OnHidden() override;

protected:
    void Awake() override;
    void OnEnable() override { Fill(); }
    void OnDisable() override { Release(); }
    void Update() override;

private:
    void Fill();
    void Release();

    std::string _ImageLocation;
    Ref<Image> _Image;
    bool _IsShown = false;
    bool _IsBorrowing = false;
};

} // namespace Vesk
