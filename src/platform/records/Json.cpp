#include <limits>
#include <nlohmann/json.hpp>

#include "platform/records/Value.h"

namespace Platform {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr int MaxNesting = 64;

bool FitsInt64(const Json& json) {
    if (json.is_number_unsigned()) return json.get<uint64_t>() <= uint64_t{std::numeric_limits<int64_t>::max()};
    return json.is_number_integer();
}

Value FromJson(const Json& json, int depth) {
    if (depth > MaxNesting) throw ParseError("the JSON is nested too deeply");
    Value value;
    if (json.is_object()) {
        auto& entries = value.Data.emplace<Value::Table>();
        for (const auto& entry : json.items()) entries.push_back({entry.key(), FromJson(entry.value(), depth + 1)});
    } else if (json.is_array()) {
        auto& items = value.Data.emplace<Value::List>();
        for (const Json& item : json) items.push_back(FromJson(item, depth + 1));
    } else if (json.is_string()) {
        value.Data = json.get<std::string>();
    } else if (FitsInt64(json)) {
        value.Data = json.get<int64_t>();
    } else if (json.is_number()) {
        value.Data = json.get<double>();
    } else if (json.is_boolean()) {
        value.Data = json.get<bool>();
    }
    return value;
}

struct ToJson {
    OrderedJson operator()(std::monostate) const { return nullptr; }
    OrderedJson operator()(const auto& scalar) const { return scalar; }

    OrderedJson operator()(const Value::List& items) const {
        auto json = OrderedJson::array();
        for (const Value& item : items) json.push_back(std::visit(*this, item.Data));
        return json;
    }

    OrderedJson operator()(const Value::Table& entries) const {
        auto json = OrderedJson::object();
        for (const auto& entry : entries) json[entry.Key] = std::visit(*this, entry.Value.Data);
        return json;
    }
};

} // namespace

Value ParseJson(std::string_view text) {
    try {
        return FromJson(Json::parse(text), 0);
    } catch (const Json::exception& error) {
        throw ParseError(error.what());
    }
}

std::string WriteJson(const Value& value) {
    constexpr int OneLine = -1;
    return std::visit(ToJson{}, value.Data).dump(OneLine, ' ', false, Json::error_handler_t::replace);
}

} // namespace Platform
