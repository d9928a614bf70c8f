/*
 * Reads and writes skin colours as hex text, with black standing for a colour not chosen.
 */
#include "core/profile/FakeColorArray.h"

namespace Vesk {

// The bound is the current length of the list, not Size, since a loaded list may differ in length.
// Text that does not parse also gives black.
Color FakeColorArray::GetColor(int index) const {
    if (index < 0 || index >= std::ssize(ColorsArrayString)) return Color::Black();
    return Color::Parse("#" + ColorsArrayString[index]).value_or(Color::Black());
}

// An index outside the list is ignored; the list never grows here.
void FakeColorArray::SetColor(int index, Color color) {
    if (index >= 0 && index < std::ssize(ColorsArrayString)) ColorsArrayString[index] = color.ToHex();
}

void FakeColorArray::Reset() { ColorsArrayString.assign(Size, "#000000"); }

// Alpha is set to 1 before comparing, so black of any transparency counts as not chosen.
bool FakeColorArray::IsColorInit(int index) const { return GetColor(index).WithAlpha(1) != Color::Black(); }

} // namespace Vesk
