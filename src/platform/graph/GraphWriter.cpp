#include <algorithm>
#include <map>
#include <queue>

#include "platform/graph/Format.h"
#include "platform/graph/ObjectGraph.h"
#include "platform/graph/TypeNames.h"

namespace Platform {
namespace {

using namespace Nrbf;

constexpr int32_t RootId = 1;
constexpr int32_t OwnLibraryId = 2;
constexpr int32_t SetLibraryId = 3;
constexpr int32_t NoHeaders = -1;

PrimitiveType PrimitiveOf(std::string_view type) {
    const auto name = std::ranges::find(PrimitiveNames, type);
    return name != PrimitiveNames.end() ? PrimitiveType(name - PrimitiveNames.begin()) : PrimitiveType::None;
}

BinaryType BinaryTypeOf(std::string_view type) {
    if (type.empty()) return BinaryType::Object; // an absent value
    if (type == TypeNames::String) return BinaryType::String;
    if (PrimitiveOf(type) != PrimitiveType::None) return BinaryType::Primitive;
    if (const auto item = TypeNames::ItemOfArray(type)) {
        if (*item == TypeNames::String) return BinaryType::StringArray;
        if (PrimitiveOf(*item) != PrimitiveType::None) return BinaryType::PrimitiveArray;
    }
    return TypeNames::IsSystem(type) && !TypeNames::ItemOfSet(type) ? BinaryType::SystemClass : BinaryType::Class;
}

int32_t LibraryOf(std::string_view type) { return TypeNames::ItemOfSet(type) ? SetLibraryId : OwnLibraryId; }

Value Int32(int64_t number) { return {number, std::string(TypeNames::Of(int32_t{}))}; }

Value::Table MembersOfList(std::string_view itemType, const Value::List& items) {
    return {{ListItems, {items, TypeNames::ArrayOf(itemType)}},
            {ListSize, Int32(std::ssize(items))},
            {"_version", Int32(std::ssize(items))}};
}

Value::Table MembersOfSet(std::string_view itemType, const Value::List& items) {
    Value::Table members{{"Version", Int32(std::ssize(items))},
                         {"Comparer", {Value::Table{}, TypeNames::ComparerOf(itemType)}},
                         {"Capacity", Int32(std::ssize(items))}};
    if (!items.empty()) members.push_back({SetItems, {items, TypeNames::ArrayOf(itemType)}});
    return members;
}

// Writes objects breadth first: one that is referred to waits its turn. Texts and enumerations are written in place.
class GraphWriter {
public:
    explicit GraphWriter(std::string_view library) : _Library(library) {}

    std::string Write(const Value& root) && {
        Put(RecordType::SerializedStreamHeader, RootId, NoHeaders, MajorVersion, MinorVersion);
        WriteLibrary(OwnLibraryId, _Library);
        WriteLibrary(SetLibraryId, SetLibrary);
        for (_Waiting.emplace(RootId, root); !_Waiting.empty(); _Waiting.pop()) {
            WriteObject(_Waiting.front().first, std::move(_Waiting.front().second));
        }
        Put(RecordType::MessageEnd);
        return std::move(_Out);
    }

private:
    void Put(auto... numbers) { (_Out.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...); }

    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= MoreLength; length >>= LengthBits) Put(uint8_t(length | MoreLength));
        Put(uint8_t(length));
        _Out += text;
    }

    void WriteLibrary(int32_t id, std::string_view name) {
        Put(RecordType::BinaryLibrary, id);
        PutText(name);
    }

    void WriteObject(int32_t id, Value object) {
        if (auto* members = std::get_if<Value::Table>(&object.Data))
            return WriteInstance(id, object.Type, std::move(*members));

        auto& items = std::get<Value::List>(object.Data);
        if (const auto item = TypeNames::ItemOfList(object.Type))
            return WriteInstance(id, object.Type, MembersOfList(*item, items));
        if (const auto item = TypeNames::ItemOfSet(object.Type))
            return WriteInstance(id, object.Type, MembersOfSet(*item, items));
        WriteArray(id, TypeNames::ItemOfArray(object.Type).value(), std::move(items));
    }

    // A class is described with its first instance; later ones with the same members point back at that.
    void WriteInstance(int32_t id, const std::string& type, Value::Table members) {
        std::string layout = type;
        for (const auto& member : members) layout += ' ' + member.Key + ':' + member.Value.Type;

        if (const auto [first, isNew] = _Layouts.emplace(std::move(layout), id); isNew) {
            WriteClass(id, type, members);
        } else {
            Put(RecordType::ClassWithId, id, first->second);
        }
        for (auto& member : members) WriteSlot(std::move(member.Value));
    }

    void WriteClass(int32_t id, const std::string& type, const Value::Table& members) {
        const bool hasLibrary = BinaryTypeOf(type) == BinaryType::Class;
        Put(hasLibrary ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
        PutText(TypeNames::WithLibraries(type, _Library));
        Put(int32_t(members.size()));
        for (const auto& member : members) PutText(member.Key);
        for (const auto& member : members) Put(BinaryTypeOf(member.Value.Type));
        for (const auto& member : members) WriteTypeDetails(member.Value.Type);
        if (hasLibrary) Put(LibraryOf(type));
    }

    void WriteTypeDetails(std::string_view type) {
        const BinaryType kind = BinaryTypeOf(type);
        if (kind == BinaryType::Primitive) Put(PrimitiveOf(type));
        if (kind == BinaryType::PrimitiveArray) Put(PrimitiveOf(*TypeNames::ItemOfArray(type)));
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class)
            PutText(TypeNames::WithLibraries(type, _Library));
        if (kind == BinaryType::Class) Put(LibraryOf(type));
    }

    void WriteArray(int32_t id, std::string_view itemType, Value::List items) {
        constexpr int32_t Rank = 1;
        const auto length = int32_t(items.size());
        switch (const BinaryType kind = BinaryTypeOf(itemType)) {
            case BinaryType::Primitive: Put(RecordType::ArraySinglePrimitive, id, length); break;
            case BinaryType::String: Put(RecordType::ArraySingleString, id, length); break;
            default: Put(RecordType::BinaryArray, id, ArrayShape::Single, Rank, length, kind);
        }
        WriteTypeDetails(itemType);
        for (Value& item : items) WriteSlot(std::move(item));
    }

    void WriteSlot(Value value) {
        if (value.As<std::monostate>()) {
            Put(RecordType::ObjectNull);
        } else if (PrimitiveOf(value.Type) != PrimitiveType::None) {
            WritePrimitive(value);
        } else if (const auto* text = value.As<std::string>()) {
            Put(RecordType::BinaryObjectString, ++_LastId);
            PutText(*text);
        } else if (const auto* number = value.As<int64_t>()) {
            // What is written in place and never referred to takes a negative id.
            WriteInstance(-++_LastId, value.Type, {{EnumNumber, Int32(*number)}});
        } else {
            Put(RecordType::MemberReference, ++_LastId);
            _Waiting.emplace(_LastId, std::move(value));
        }
    }

    void WritePrimitive(const Value& value) {
        switch (PrimitiveOf(value.Type)) {
            case PrimitiveType::Boolean: return Put(std::get<bool>(value.Data));
            case PrimitiveType::Int32: return Put(int32_t(std::get<int64_t>(value.Data)));
            case PrimitiveType::Int64: return Put(std::get<int64_t>(value.Data));
            case PrimitiveType::Single: return Put(float(std::get<double>(value.Data)));
            case PrimitiveType::Double: return Put(std::get<double>(value.Data));
            default: throw std::invalid_argument("no record has a field of type " + value.Type);
        }
    }

    std::string_view _Library;
    std::string _Out;
    int32_t _LastId = SetLibraryId;
    std::queue<std::pair<int32_t, Value>> _Waiting;
    std::map<std::string, int32_t> _Layouts;
};

} // namespace

std::string EncodeGraph(const Value& root, std::string_view library) { return GraphWriter(library).Write(root); }

} // namespace Platform
