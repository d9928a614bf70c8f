// Reads the values of content files into fields. Only code that reads content includes this.
//
// A field can be a bool, a number, a text, an enumeration, a Sprite, AudioClip, Color or Vec2, a record, a pointer to
// an asset, or a vector, array, optional or EnumArray of these. A record's keys are the names in its RECORD_FIELDS,
// less any leading underscore. For keys of its own, a record adds `void ReadContent(ContentTable&)`; for a notation of
// its own, any type adds a free `void ReadContent(const ContentValue&, T&)`. A definition may be read twice, so these
// assign and never append.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/content/Asset.h"
#include "core/enums/EnumArray.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "platform/records/Value.h"

namespace Vesk {

class ContentLibrary;
class ContentLoader;

// Tells whether an asset is of the class that a reference asks for.
using AssetTest = bool (*)(const Asset&);

template <class T>
bool IsAssetOf(const Asset& asset) {
    return dynamic_cast<const T*>(&asset) != nullptr;
}

// One value of a content file. Asking for a type that it does not have fails.
class ContentValue {
public:
    ContentValue(const Platform::Value& value, ContentLoader& loader) : _Value(&value), _Loader(&loader) {}

    bool IsNumber() const { return _Value->As<int64_t>() || _Value->As<double>(); }
    bool IsText() const { return _Value->As<std::string>(); }
    bool IsList() const { return _Value->As<Platform::Value::List>(); }
    bool IsTable() const { return _Value->As<Platform::Value::Table>(); }

    bool Flag() const;
    int Integer() const;
    double Number() const;
    const std::string& Text() const;
    std::vector<ContentValue> Items() const;
    std::vector<ContentValue> Items(size_t fewest, size_t most) const;
    // A member's name or, for a bit set, a list of them.
    int EnumNumber(const Platform::EnumTable& members) const;
    // An id, a name, or a table that defines the asset in place. The empty text is no asset.
    Asset* Reference(AssetTest fits) const;

    template <class T>
    void ReadInto(T& field) const;

    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }

    // Gives up on the definition, reporting this value's file and line.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    friend class ContentLoader;
    friend class ContentTable;
    friend void ReadContent(const ContentValue& value, Sprite& field);
    friend void ReadContent(const ContentValue& value, AudioClip& field);

    template <class T>
    const T& Expect(std::string_view expected) const;

    const Platform::Value* _Value;
    ContentLoader* _Loader;
};

// A table of a content file. It remembers which keys were asked for, so that a misspelt one is noticed.
class ContentTable {
public:
    explicit ContentTable(const ContentValue& value);

    std::optional<ContentValue> Take(std::string_view key);

    // Leaves the field as it is, and returns false, when the key is not there.
    template <class T>
    bool Read(std::string_view key, T& field) {
        const auto value = Take(key);
        if (value) value->ReadInto(field);
        return value.has_value();
    }

    template <class T>
    void Require(std::string_view key, T& field) {
        if (!Read(key, field)) Fail(fmt::format("`{}` is missing", key));
    }

    // Makes the key's text, if it is there, the English text of a term.
    void ReadTerm(std::string_view key, std::string term) {
        if (const auto text = Take(key)) Localization::SetTerm(std::move(term), text->Text());
    }

    template <class T>
    void ReadRecord(T& record) {
        if constexpr (Platform::Record<T>) {
            record.VisitFields([this](std::string_view name, auto& field) { this->Read(KeyOfField(name), field); });
        }
        if constexpr (requires { record.ReadContent(*this); }) record.ReadContent(*this);
        RejectUnknownKeys();
    }

    // Every top-level definition of this load can be found there already, though it may not have been read yet.
    const ContentLibrary& Library() const;

    void RejectUnknownKeys() const;
    [[noreturn]] void Fail(std::string_view reason) const { _Source.Fail(reason); }

private:
    static std::string_view KeyOfField(std::string_view name) { return name.substr(name.starts_with('_')); }

    ContentValue _Source;
    const Platform::Value::Table* _Entries;
    std::vector<bool> _Taken;
};

void ReadContent(const ContentValue& value, bool& field);
void ReadContent(const ContentValue& value, int& field);
void ReadContent(const ContentValue& value, float& field);
void ReadContent(const ContentValue& value, std::string& field);
void ReadContent(const ContentValue& value, Sprite& field);    // "ui/panel", or { icon = "cog", palette = "gold" }
void ReadContent(const ContentValue& value, AudioClip& field); // "effects/card-draw"
void ReadContent(const ContentValue& value, Color& field);     // "#rrggbb" or "#rrggbbaa"
void ReadContent(const ContentValue& value, Vec2& field);      // [x, y]

template <Platform::NamedEnum E>
void ReadContent(const ContentValue& value, E& field) {
    field = static_cast<E>(value.EnumNumber(TableOf(field)));
}

template <std::derived_from<Asset> T>
void ReadContent(const ContentValue& value, T*& field) {
    field = dynamic_cast<T*>(value.Reference(IsAssetOf<T>));
}

template <class T>
void ReadContent(const ContentValue& value, std::optional<T>& field) {
    value.ReadInto(field.emplace());
}

template <class T>
void ReadContent(const ContentValue& value, std::vector<T>& field) {
    const auto items = value.Items();
    field.clear();
    field.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) items[i].ReadInto(field[i]);
}

// An array is written whole; only slots for assets may be left off its end.
template <class T, size_t Size>
void ReadContent(const ContentValue& value, std::array<T, Size>& field) {
    const auto items = value.Items(std::is_pointer_v<T> ? 0 : Size, Size);
    field = {};
    for (size_t i = 0; i < items.size(); ++i) items[i].ReadInto(field[i]);
}

template <class E, class T>
void ReadContent(const ContentValue& value, EnumArray<E, T>& field) {
    ContentTable rows(value);
    for (const auto& member : TableOf(E{}).Members) rows.Read(member.Name, field[member.Number]);
    rows.RejectUnknownKeys();
}

template <class T>
void ContentValue::ReadInto(T& field) const {
    if constexpr (requires { ReadContent(*this, field); }) {
        ReadContent(*this, field);
    } else {
        static_assert(
            Platform::Record<T> || requires(ContentTable table) { field.ReadContent(table); },
            "Content cannot be read into this type: give it RECORD_FIELDS or ReadContent, or include its header");
        ContentTable(*this).ReadRecord(field);
    }
}

} // namespace Vesk
