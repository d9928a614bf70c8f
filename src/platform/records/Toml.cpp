#include <toml++/toml.h>

#include "platform/records/Value.h"

namespace Platform {
namespace {

Value Convert(const toml::node& node) {
    Value value{.Line = static_cast<int>(node.source().begin.line)};
    if (const auto* table = node.as_table()) {
        auto& entries = value.Data.emplace<Value::Table>();
        for (const auto& [key, child] : *table) entries.push_back({std::string(key.str()), Convert(child)});
    } else if (const auto* array = node.as_array()) {
        auto& items = value.Data.emplace<Value::List>();
        for (const auto& child : *array) items.push_back(Convert(child));
    } else if (const auto* text = node.as_string()) {
        value.Data = text->get();
    } else if (const auto* integer = node.as_integer()) {
        value.Data = integer->get();
    } else if (const auto* number = node.as_floating_point()) {
        value.Data = number->get();
    } else if (const auto* flag = node.as_boolean()) {
        value.Data = flag->get();
    }
    return value;
}

} // namespace

Value ParseToml(std::string_view text) {
    try {
        return Convert(toml::parse(text));
    } catch (const toml::parse_error& error) {
        throw ParseError(std::string(error.description()), static_cast<int>(error.source().begin.line));
    }
}

} // namespace Platform
