#include "platform/records/Enum.h"

#include <algorithm>

#include "platform/records/NameList.h"

namespace Platform {

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration, bool isBitSet)
    : TypeName(typeName), IsBitSet(isBitSet) {
    int number = -1;
    while (!TrimSpaces(declaration).empty()) {
        std::string_view entry = TakeEntry(declaration);
        const std::string_view name = TakeEntry(entry, '=');
        number = entry.empty() ? number + 1 : std::stoi(std::string(entry));
        if (name != "COUNT") Members.push_back({name, number});
    }
}

std::string EnumTable::NameOf(int number) const {
    const auto exact = std::ranges::find(Members, number, &Member::Number);
    if (exact != Members.end()) return std::string(exact->Name);
    if (!IsBitSet) return std::to_string(number);

    std::vector<std::string_view> names;
    int named = 0;
    for (const Member& member : Members) {
        if ((number & member.Number) == 0) continue;
        names.push_back(member.Name);
        named |= member.Number;
    }
    return named == number ? fmt::to_string(fmt::join(names, ", ")) : std::to_string(number);
}

std::optional<int> EnumTable::NumberOf(std::string_view name) const {
    const auto member = std::ranges::find(Members, name, &Member::Name);
    return member != Members.end() ? std::optional(member->Number) : std::nullopt;
}

} // namespace Platform
