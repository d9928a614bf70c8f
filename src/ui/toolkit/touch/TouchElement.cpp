/*
 * Registers an element with the reader at most once, and derives from its flags how it takes
 * touches.
 */
#include "ui/toolkit/touch/TouchElement.h"

#include "ui/toolkit/Panels.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

namespace Vesk {

void TouchElement::AddToReader() {
    const auto& reader = NativeTouchReader::Instance();
    if (!reader) return;
    if (!std::exchange(_IsAdded, true)) reader->NativeTouches.emplace_back(this);
    // Outside the check, so calling this again refreshes the layer's index without a second entry.
    _MainCanvasIndex = FindMainCanvasIndex(*this);
}

void TouchElement::RemoveFromReader() {
    // The reader may already be gone when an element is removed.
    if (!std::exchange(_IsAdded, false) || !NativeTouchReader::Exists()) return;
    std::erase_if(NativeTouchReader::Instance()->NativeTouches,
                  [this](const Ref<INativeTouch>& element) { return !element || element.Get() == this; });
}

TouchStatus TouchElement::GetTouchStatus() const {
    // Being inactive overrides both flags, and passive input overrides letting presses through.
    if (!IsActiveInHierarchy()) return TouchStatus::Inactive;
    if (IsPassiveInput) return TouchStatus::PassivelyReceiveInput;
    return LetsPressesThrough ? TouchStatus::ReceiveHover : TouchStatus::ReceiveInput;
}

} // namespace Vesk
