// A component that wants to know when the panel that holds it is shown or hidden.
#pragma once

namespace Vesk {

class IHideableElement {
public:
    virtual ~IHideableElement() = default;

    virtual void OnShown() {}
    virtual void OnHidden() {}
};

} // namespace Vesk
