// A table with one entry for each number of an enumeration, indexed by member or by number.
#pragma once

#include <array>

#include "core/enums/Enum.h"

namespace Vesk {

template <class E, class T>
struct EnumArray : std::array<T, CountOf<E>> {
    using std::array<T, CountOf<E>>::operator[];

    constexpr T& operator[](E member) { return this->at(Index(member)); }
    constexpr const T& operator[](E member) const { return this->at(Index(member)); }
};

} // namespace Vesk
