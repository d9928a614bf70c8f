// The tree that TOML, JSON and object graphs are parsed into, so that no parser's header is needed to read them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

struct Value {
    struct Entry;
    using List = std::vector<Value>;
    using Table = std::vector<Entry>;

    // Null when the value is of another type.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&Data);
    }

    // The table's entry of that key; null when there is none, or this is no table.
    const Value* Find(std::string_view key) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, List, Table> Data;
    std::string Type; // in an object graph, the name of its type there
    int Line = 0;     // in TOML, where it was written
};

struct Value::Entry {
    std::string Key;
    Platform::Value Value;
};

struct ParseError : std::runtime_error {
    explicit ParseError(const std::string& reason, int line = 0) : std::runtime_error(reason), Line(line) {}

    int Line;
};

// Both throw ParseError.
Value ParseToml(std::string_view text);
Value ParseJson(std::string_view text);

std::string WriteJson(const Value& value);

} // namespace Platform
