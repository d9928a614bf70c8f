// The three colours chosen for a hero's skin, in the form that profiles store them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Prelude.h"
#include "platform/records/Record.h"

namespace Vesk {

struct FakeVector3 {
    float X = 0, Y = 0, Z = 0;

    RECORD_FIELDS(FakeVector3, X, Y, Z);
};

struct FakeColor {
    FakeVector3 ColorValues;

    RECORD_FIELDS(FakeColor, ColorValues);
};

struct FakeColorArray {
    static constexpr int Size = 3;

    FakeColorArray() { Reset(); }

    // Black for a colour that has not been chosen.
    Color GetColor(int index) const;
    void SetColor(int index, Color color);
    void Reset();
    bool IsColorInit(int index) const;
    bool IsInit() const { return ColorsArrayString.size() == Size; }

    Platform::SizedArray<std::optional<FakeColor>, Size> ColorsArray; // part of the stored format only
    Platform::Array<std::string> ColorsArrayString;                   // each RRGGBBAA

    RECORD_FIELDS(FakeColorArray, ColorsArray, ColorsArrayString);
};

} // namespace Vesk
