// Turns records into Value trees and back, by their field lists. JSON and object graphs are written from such a tree.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "platform/graph/TypeNames.h"
#include "platform/records/Enum.h"
#include "platform/records/Record.h"
#include "platform/records/Value.h"

namespace Platform {

template <class T>
concept Set = std::is_same_v<T, std::set<typename T::value_type>>;

template <class T>
concept Collection = Vector<T> || FixedArray<T> || Set<T>;

class RecordCodec {
public:
    // Gives the stored name of a record or an enumeration, from the name that it was declared with.
    using Naming = std::string (*)(std::string_view declaredName);

    explicit RecordCodec(Naming naming = [](std::string_view name) { return std::string(name); }) : _Naming(naming) {}

    template <class T>
    Value Write(const T& field) const {
        if constexpr (Optional<T>) {
            return field ? Write(*field) : Value{};
        } else {
            return {.Data = DataOf(field), .Type = TypeName<T>()};
        }
    }

    // The field keeps what it has where the value is absent or names another type, and an array of a fixed or fresh
    // size keeps what the value does not reach. Throws ParseError for a value of the wrong shape.
    template <class T>
    void Read(const Value& value, T& field) const {
        if (value.As<std::monostate>() || (!value.Type.empty() && value.Type != TypeName<T>())) return;

        if constexpr (Optional<T>) {
            Read(value, field.emplace());
        } else if constexpr (Record<T>) {
            ReadFields(Expect<Value::Table>(value), field);
        } else if constexpr (Collection<T>) {
            ReadItems(Expect<Value::List>(value), field);
        } else if constexpr (std::is_enum_v<T>) {
            field = static_cast<T>(ReadInteger<int>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            field = value.As<int64_t>() ? static_cast<T>(*value.As<int64_t>()) : static_cast<T>(Expect<double>(value));
        } else if constexpr (IsInteger<T>) {
            field = ReadInteger<T>(value);
        } else {
            field = Expect<T>(value);
        }
    }

    template <class T>
    std::string TypeName() const {
        if constexpr (Optional<T>) {
            return TypeName<typename T::value_type>();
        } else if constexpr (Record<T>) {
            return _Naming(T::RecordName);
        } else if constexpr (NamedEnum<T>) {
            return _Naming(TableOf(T{}).TypeName);
        } else if constexpr (Collection<T>) {
            using Item = typename T::value_type;
            if constexpr (std::is_same_v<T, std::vector<Item>>) return TypeNames::ListOf(TypeName<Item>());
            return Set<T> ? TypeNames::SetOf(TypeName<Item>()) : TypeNames::ArrayOf(TypeName<Item>());
        } else {
            return std::string(TypeNames::Of(T{}));
        }
    }

    // Adds the stored name of every record and enumeration that a T can hold, its own included.
    template <class T>
    void CollectClasses(std::set<std::string>& names) const {
        if constexpr (Record<T> || NamedEnum<T>) names.insert(TypeName<T>());
        if constexpr (Optional<T> || Collection<T>) CollectClasses<typename T::value_type>(names);
        if constexpr (Record<T>) {
            T{}.VisitFields([&]<class Field>(std::string_view, const Field&) { CollectClasses<Field>(names); });
        }
    }

private:
    template <class T>
    static constexpr bool IsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

    template <class T>
    auto DataOf(const T& field) const {
        if constexpr (Record<T>) {
            Value::Table entries;
            field.VisitFields([&](std::string_view name, const auto& member) {
                entries.push_back({std::string(name), Write(member)});
            });
            return entries;
        } else if constexpr (Collection<T>) {
            Value::List items;
            for (const auto& item : field) items.push_back(Write(item));
            return items;
        } else if constexpr (std::is_enum_v<T> || IsInteger<T>) {
            return static_cast<int64_t>(field);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(field);
        } else {
            return field;
        }
    }

    template <class T>
    void ReadFields(const Value::Table& entries, T& record) const {
        record.VisitFields([&](std::string_view name, auto& field) {
            for (const auto& entry : entries) {
                if (entry.Key == name) Read(entry.Value, field);
            }
        });
    }

    template <class T>
    void ReadItems(const Value::List& items, T& collection) const {
        if constexpr (FixedArray<T>) {
            for (size_t i = 0; i < std::min(items.size(), collection.size()); ++i) Read(items[i], collection[i]);
        } else if constexpr (Sized<T>) {
            collection.resize(std::max(items.size(), T::FreshSize));
            for (size_t i = 0; i < items.size(); ++i) {
                typename T::value_type item = collection[i]; // a copy, since a vector of bools hands out no references
                Read(items[i], item);
                collection[i] = std::move(item);
            }
        } else {
            collection.clear();
            for (const Value& stored : items) {
                typename T::value_type item{};
                Read(stored, item);
                collection.insert(collection.end(), std::move(item));
            }
        }
    }

    template <class T>
    static T ReadInteger(const Value& value) {
        const int64_t number = Expect<int64_t>(value);
        if (!std::in_range<T>(number)) throw ParseError("a number is too large for its field");
        return static_cast<T>(number);
    }

    template <class T>
    static const T& Expect(const Value& value) {
        if (const T* data = value.As<T>()) return *data;
        throw ParseError("a value is not of its field's type");
    }

    Naming _Naming;
};

} // namespace Platform
