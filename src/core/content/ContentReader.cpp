/*
 * Turns parsed values into typed fields, and reports anything of the wrong shape with its file and
 * line. A ContentValue is a light view: a pointer into the parsed tree and one to the loader,
 * which places errors and resolves references. Type checks go through Expect, and failures through
 * Fail, whose exception ends the reading of the current definition. ContentTable adds a mark for
 * each key asked for.
 */
#include "core/content/ContentReader.h"

#include <utility>

#include "core/content/ContentLoader.h"

namespace Vesk {

using Platform::Value;

// Defined here and not in the header, so only code in this source file can use it.
template <class T>
const T& ContentValue::Expect(std::string_view expected) const {
    const T* data = _Value->As<T>();
    if (!data) Fail(fmt::format("expected {}", expected));
    return *data;
}

bool ContentValue::Flag() const { return Expect<bool>("true or false"); }

int ContentValue::Integer() const {
    const int64_t number = Expect<int64_t>("a whole number");
    // 3000000000 fits int64_t but not int, so it fails here instead of wrapping around.
    if (!std::in_range<int>(number)) Fail("the number is too large");
    return static_cast<int>(number);
}

// Accepts 3 where 3.0 is meant. Whole numbers still pass through Integer, so they must fit an int.
double ContentValue::Number() const { return _Value->As<int64_t>() ? Integer() : Expect<double>("a number"); }

const std::string& ContentValue::Text() const { return Expect<std::string>("a text"); }

std::vector<ContentValue> ContentValue::Items() const {
    std::vector<ContentValue> items;
    for (const Value& item : Expect<Value::List>("a list")) items.emplace_back(item, *_Loader);
    return items;
}

std::vector<ContentValue> ContentValue::Items(size_t fewest, size_t most) const {
    auto items = Items();
    if (items.size() < fewest) Fail(fmt::format("expected at least {} entries", fewest));
    if (items.size() > most) Fail(fmt::format("expected at most {} entries", most));
    return items;
}

int ContentValue::EnumNumber(const Platform::EnumTable& members) const {
    if (members.IsBitSet && IsList()) {
        int bits = 0;
        // Members numbered 1 and 4 combine to 5, and an empty list gives 0.
        for (const ContentValue& item : Items()) bits |= item.EnumNumber(members);
        return bits;
    }
    const auto number = members.NumberOf(Expect<std::string>("a member's name"));
    if (!number) Fail(fmt::format("{} has no member '{}'", members.TypeName, Text()));
    return *number;
}

Asset* ContentValue::Reference(AssetTest fits) const { return _Loader->Resolve(*this, fits); }

void ContentValue::Fail(std::string_view reason) const {
    throw ContentError(fmt::format("{}: {}", _Loader->PlaceOf(*this), reason));
}

// The members are initialised in the order the class declares them, and _Taken needs _Entries to
// be set first.
ContentTable::ContentTable(const ContentValue& value)
    : _Source(value), _Entries(&value.Expect<Value::Table>("a table")), _Taken(_Entries->size()) {}

std::optional<ContentValue> ContentTable::Take(std::string_view key) {
    // Every field of every definition comes through here, so this stays a bare loop.
    const Value::Entry* entries = _Entries->data();
    for (size_t i = 0, count = _Entries->size(); i < count; ++i) {
        if (entries[i].Key.size() != key.size() || entries[i].Key != key) continue;
        // Marks the key without removing it, so the same key can be taken again.
        _Taken[i] = true;
        return ContentValue(entries[i].Value, *_Source._Loader);
    }
    return std::nullopt;
}

const ContentLibrary& ContentTable::Library() const { return _Source._Loader->Library(); }

void ContentTable::RejectUnknownKeys() const {
    for (size_t i = 0; i < _Taken.size(); ++i) {
        const auto& [key, value] = (*_Entries)[i];
        // Fail throws, so only the first unknown key is reported. It has to run after all reads of
        // the table, or keys not yet asked for would count as unknown.
        if (!_Taken[i]) ContentValue(value, *_Source._Loader).Fail(fmt::format("unknown key '{}'", key));
    }
}

void ReadContent(const ContentValue& value, bool& field) { field = value.Flag(); }
void ReadContent(const ContentValue& value, int& field) { field = value.Integer(); }
void ReadContent(const ContentValue& value, float& field) { field = static_cast<float>(value.Number()); }
void ReadContent(const ContentValue& value, std::string& field) { field = value.Text(); }

namespace {

Sprite ReadIcon(const ContentValue& value) {
    ContentTable table(value);
    std::string icon, palette;
    if (!table.Read("icon", icon) || !table.Read("palette", palette)) value.Fail("expected an 'icon' and a 'palette'");
    table.RejectUnknownKeys();
    return Icon(icon, palette);
}

} // namespace

void ReadContent(const ContentValue& value, Sprite& field) {
    field = value.IsTable() ? ReadIcon(value) : value.Text().empty() ? Sprite() : Sprite(value.Text());
    // emplace keeps the first place that named a path, so later uses and second readings change
    // nothing. An empty text is no picture and is not recorded.
    if (field != Sprite()) value._Loader->Library().PicturesUsed.emplace(field.Path(), value._Loader->PlaceOf(value));
}

void ReadContent(const ContentValue& value, AudioClip& field) {
    field = value.Text().empty() ? AudioClip() : AudioClip(value.Text());
    if (field != AudioClip()) value._Loader->Library().SoundsUsed.emplace(field.Path(), value._Loader->PlaceOf(value));
}

void ReadContent(const ContentValue& value, Color& field) {
    const auto color = Color::Parse(value.Text());
    if (!color) value.Fail("expected a colour such as \"#e9c46a\"");
    field = *color;
}

void ReadContent(const ContentValue& value, Vec2& field) {
    // The array demands exactly two entries, and both are read before the field is touched, so a
    // failure leaves it unchanged.
    const auto [x, y] = value.As<std::array<float, 2>>();
    field = {x, y};
}

} // namespace Vesk
