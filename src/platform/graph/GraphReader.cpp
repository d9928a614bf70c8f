/*
 * Decodes a file into a tree of Values in two passes. RecordReader walks the records from front to
 * back and files each object under its id, leaving references as ids, because an object may be
 * referred to before it has been read. TreeBuilder then starts at the root's id and follows those
 * ids, building a shared object anew at each place that refers to it. Both passes draw on one
 * Allowance and stop at MaxNesting, and malformed input that they detect ends in a ParseError.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include "platform/graph/Format.h"
#include "platform/graph/ObjectGraph.h"
#include "platform/graph/TypeNames.h"

namespace Platform {
namespace {

using namespace Nrbf;

// A cycle ends here too.
constexpr int MaxNesting = 32;

// Runs of nulls and shared references let a small file describe a huge tree, so memory is rationed.
constexpr size_t BaseAllowance = 1 << 20;
// A file of 1000 bytes may use 1,048,576 + 512 * 1000 = 1,560,576 bytes.
constexpr size_t AllowancePerByte = 512;

void Require(bool condition, const char* otherwise) {
    if (!condition) throw ParseError(otherwise);
}

class Allowance {
public:
    explicit Allowance(size_t inputSize) : _Left(BaseAllowance + AllowancePerByte * inputSize) {}

    void Spend(size_t bytes) {
        // Compared before subtracting, since an unsigned _Left would wrap round to a huge number.
        Require(bytes <= _Left, "the graph is too large for its file");
        _Left -= bytes;
    }

private:
    size_t _Left;
};

// Hands out the input piece by piece as views, without copying. Its reads go through Bytes, where
// the one check for the end of the input stands.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _Rest(bytes) {}

    std::string_view Bytes(size_t count) {
        Require(count <= _Rest.size(), "the file ends too soon");
        const std::string_view bytes = _Rest.substr(0, count);
        _Rest.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Bytes(sizeof value).data(), sizeof value);
        return value;
    }

    size_t Count() {
        const auto count = Read<int32_t>();
        Require(count >= 0, "a length is negative");
        return count;
    }

    std::string_view Text() {
        size_t length = 0;
        // Shifts of 0, 7, 14, 21 and 28 allow five bytes. 172 and 2 give 44 | 2 << 7, which is
        // 300; a fifth byte that still has its top bit set is an error.
        for (int shift = 0; shift < 32; shift += LengthBits) {
            const auto part = Read<uint8_t>();
            length |= size_t(part & ~MoreLength) << shift;
            if (!(part & MoreLength)) return Bytes(length);
        }
        throw ParseError("a text's length does not end");
    }

    // One character of UTF-8, whose first byte tells its length.
    std::string_view Character() { return Bytes(_Rest.empty() ? 1 : std::max(1, std::countl_one(uint8_t(_Rest[0])))); }

private:
    std::string_view _Rest;
};

// A member or an item: a plain value, or the id of the object that it refers to.
struct Slot {
    Value Plain;
    std::optional<int32_t> Reference;
};

// How a member or an item is declared. Only primitives are written without a record around them.
struct DeclaredType {
    std::string Name;
    PrimitiveType Primitive = PrimitiveType::None;
};

struct ClassLayout {
    std::string Name;
    // Views into the input, which must therefore live until the tree is built. They run parallel
    // to MemberTypes.
    std::vector<std::string_view> MemberNames;
    std::vector<DeclaredType> MemberTypes;
};

// A class instance, an array, or a text (its one slot).
struct GraphObject {
    // Points into Graph::Classes, whose map entries keep their addresses as others are added and
    // when the map is moved. With Class null, an empty ArrayType marks a text.
    const ClassLayout* Class = nullptr;
    std::string ArrayType;
    std::vector<Slot> Slots;
};

struct Graph {
    int32_t RootId = 0;
    std::map<int32_t, ClassLayout> Classes; // by the id of their first instance
    std::map<int32_t, GraphObject> Objects;
};

// Reads the file's records into objects that refer to each other by id.
class RecordReader {
public:
    RecordReader(std::string_view bytes, const std::set<std::string>& knownClasses, Allowance& allowance)
        : _In(bytes), _KnownClasses(knownClasses), _Allowance(allowance) {}

    // Uses the reader up, as the graph is moved out. Reading stops at MessageEnd; input that lacks
    // it fails on the next read.
    Graph ReadAll() && {
        ReadHeader();
        for (RecordType type; (type = NextRecord()) != RecordType::MessageEnd;) ReadObject(type, 0);
        return std::move(_Graph);
    }

private:
    void ReadHeader() {
        Require(_In.Read<RecordType>() == RecordType::SerializedStreamHeader, "this is no object graph");
        _Graph.RootId = _In.Read<int32_t>();
        _In.Read<int32_t>(); // the id of headers that only remote calls have
        Require(_In.Read<int32_t>() == MajorVersion && _In.Read<int32_t>() == MinorVersion, "unknown format version");
    }

    // Libraries may be announced ahead of any record. Which ones they are makes no difference.
    RecordType NextRecord() {
        RecordType type;
        while ((type = _In.Read<RecordType>()) == RecordType::BinaryLibrary) {
            const auto id = _In.Read<int32_t>();
            // A library without a name is not remembered, so a class that cites it is refused.
            if (!_In.Text().empty()) _NamedLibraries.insert(id);
        }
        return type;
    }

    int32_t ReadObject(RecordType type, int depth) {
        Require(depth < MaxNesting, "objects are nested too deeply");
        const auto id = _In.Read<int32_t>();
        GraphObject object = ReadBody(type, id, depth + 1);
        // Entered after its body, so objects nested inside are already in the map. A second object
        // with the same id is refused rather than replacing the first.
        Require(_Graph.Objects.emplace(id, std::move(object)).second, "two objects have one id");
        return id;
    }

    GraphObject ReadBody(RecordType type, int32_t id, int depth) {
        switch (type) {
            case RecordType::ClassWithMembersAndTypes: return ReadMembers(ReadClass(id, true), depth);
            case RecordType::SystemClassWithMembersAndTypes: return ReadMembers(ReadClass(id, false), depth);
            // The object's own id has been read; the next number is the id of the instance that
            // described the class.
            case RecordType::ClassWithId: return ReadMembers(EarlierClass(_In.Read<int32_t>()), depth);
            case RecordType::BinaryObjectString:
                return {.Slots = {{{std::string(_In.Text()), std::string(TypeNames::String)}}}};
            case RecordType::BinaryArray: return ReadGeneralArray(depth);
            case RecordType::ArraySingleObject: return ReadArray(BinaryType::Object, depth);
            case RecordType::ArraySingleString: return ReadArray(BinaryType::String, depth);
            case RecordType::ArraySinglePrimitive: return ReadArray(BinaryType::Primitive, depth);
            default: throw ParseError("a record is of no known kind");
        }
    }

    const ClassLayout& ReadClass(int32_t id, bool hasLibrary) {
        ClassLayout layout{.Name = TypeNames::WithoutLibraries(_In.Text())};
        if (!TypeNames::IsSystem(layout.Name) && !_KnownClasses.contains(layout.Name)) {
            throw ParseError("the file holds a class that it should not");
        }
        const size_t count = _In.Count();
        for (size_t i = 0; i < count; ++i) layout.MemberNames.push_back(_In.Text());
        // The type bytes stand together, followed by the extra details of the types that need
        // them. Bytes takes the whole run first, so that ReadType finds the details next.
        for (const char type : _In.Bytes(count)) layout.MemberTypes.push_back(ReadType(BinaryType(type)));
        if (hasLibrary) Require(_NamedLibraries.contains(_In.Read<int32_t>()), "a class has no library");

        // Entered before the instance's values are read, so objects nested in it can reuse the
        // layout by ClassWithId.
        const auto [entry, isNew] = _Graph.Classes.emplace(id, std::move(layout));
        Require(isNew, "two classes have one id");
        return entry->second;
    }

    const ClassLayout& EarlierClass(int32_t id) const {
        const auto found = _Graph.Classes.find(id);
        Require(found != _Graph.Classes.end(), "an object's class was never described");
        return found->second;
    }

    DeclaredType ReadType(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return ReadPrimitiveType();
            // Primitive stays None here, because the member is an array that comes as a record or
            // a reference; the number is read again with that array.
            case BinaryType::PrimitiveArray: return {TypeNames::ArrayOf(ReadPrimitiveType().Name)};
            case BinaryType::String: return {std::string(TypeNames::String)};
            case BinaryType::StringArray: return {TypeNames::ArrayOf(TypeNames::String)};
            case BinaryType::Object: return {std::string(TypeNames::Object)};
            case BinaryType::ObjectArray: return {TypeNames::ArrayOf(TypeNames::Object)};
            case BinaryType::SystemClass:
            case BinaryType::Class: {
                DeclaredType declared{TypeNames::WithoutLibraries(_In.Text())};
                if (type == BinaryType::Class) _In.Read<int32_t>(); // its library
                return declared;
            }
        }
        // Reached by a byte above 7, which the cast to BinaryType lets through.
        throw ParseError("a member is of no known type");
    }

    DeclaredType ReadPrimitiveType() {
        const auto number = _In.Read<uint8_t>();
        Require(number < PrimitiveNames.size() && !PrimitiveNames[number].empty(), "a primitive is of no known type");
        return {std::string(PrimitiveNames[number]), PrimitiveType(number)};
    }

    GraphObject ReadMembers(const ClassLayout& layout, int depth) {
        return {.Class = &layout, .Slots = ReadSlots(layout.MemberTypes.size(), depth, [&](size_t i) -> auto& {
                                      return layout.MemberTypes[i];
                                  })};
    }

    GraphObject ReadGeneralArray(int depth) {
        const auto shape = _In.Read<ArrayShape>();
        const auto rank = _In.Read<int32_t>();
        // One dimension means that one length follows. A jagged array's items are arrays in
        // records of their own, so it reads like a single one.
        Require(rank == 1 && (shape == ArrayShape::Single || shape == ArrayShape::Jagged),
                "an array is not a plain row");
        const size_t length = _In.Count();
        return ReadItems(length, ReadType(_In.Read<BinaryType>()), depth);
    }

    GraphObject ReadArray(BinaryType itemType, int depth) {
        const size_t length = _In.Count();
        // For Primitive this reads the item type's number, which follows the length; for Object
        // and String it reads nothing.
        return ReadItems(length, ReadType(itemType), depth);
    }

    GraphObject ReadItems(size_t length, const DeclaredType& itemType, int depth) {
        return {.ArrayType = TypeNames::ArrayOf(itemType.Name),
                .Slots = ReadSlots(length, depth, [&](size_t) -> auto& { return itemType; })};
    }

    std::vector<Slot> ReadSlots(size_t count, int depth, const auto& typeOfSlot) {
        // Paid before any slot is made, so a false length in a tiny file cannot fill the memory.
        _Allowance.Spend(count * sizeof(Slot));
        std::vector<Slot> slots;
        while (slots.size() < count) {
            const DeclaredType& declared = typeOfSlot(slots.size());
            if (declared.Primitive != PrimitiveType::None) {
                slots.push_back({ReadPrimitive(declared)});
                continue;
            }
            const RecordType type = NextRecord();
            // Tests whether this is a null record at all, not whether the count is above zero.
            if (const auto nulls = ReadNullCount(type)) {
                // With 10 slots wanted and 3 filled, a run of 5 brings them to 8, and a run of 8
                // is refused because 7 are left. The added slots keep their defaults, which stand
                // for null.
                Require(*nulls <= count - slots.size(), "a run of nulls is too long");
                slots.resize(slots.size() + *nulls);
            } else {
                slots.push_back(ReadSlot(type, depth));
            }
        }
        return slots;
    }

    std::optional<size_t> ReadNullCount(RecordType type) {
        switch (type) {
            case RecordType::ObjectNull: return 1;
            case RecordType::ObjectNullMultiple256: return _In.Read<uint8_t>();
            case RecordType::ObjectNullMultiple: return _In.Count();
            default: return std::nullopt;
        }
    }

    Slot ReadSlot(RecordType type, int depth) {
        if (type == RecordType::MemberPrimitiveTyped) return {ReadPrimitive(ReadPrimitiveType())};
        // A nested object goes into the graph like any other and its slot keeps the id, so
        // TreeBuilder need not tell it from a reference.
        return {.Reference = type == RecordType::MemberReference ? _In.Read<int32_t>() : ReadObject(type, depth)};
    }

    Value ReadPrimitive(const DeclaredType& type) {
        // Integers of every width become int64_t; the type name keeps the width.
        const auto integer = [&](int64_t number) { return Value{number, type.Name}; };
        switch (type.Primitive) {
            case PrimitiveType::Boolean: return {_In.Read<uint8_t>() != 0, type.Name};
            case PrimitiveType::Single: return {double{_In.Read<float>()}, type.Name};
            case PrimitiveType::Double: return {_In.Read<double>(), type.Name};
            case PrimitiveType::Char: return {std::string(_In.Character()), type.Name};
            case PrimitiveType::Decimal: return {std::string(_In.Text()), type.Name};
            case PrimitiveType::Byte: return integer(_In.Read<uint8_t>());
            case PrimitiveType::SByte: return integer(_In.Read<int8_t>());
            case PrimitiveType::Int16: return integer(_In.Read<int16_t>());
            case PrimitiveType::UInt16: return integer(_In.Read<uint16_t>());
            case PrimitiveType::Int32: return integer(_In.Read<int32_t>());
            case PrimitiveType::UInt32: return integer(_In.Read<uint32_t>());
            // Int64, UInt64, TimeSpan and DateTime, kept as their 64 bits. A UInt64 above the
            // largest int64_t turns negative: 18446744073709551615 becomes -1.
            default: return integer(_In.Read<int64_t>());
        }
    }

    ByteReader _In;
    const std::set<std::string>& _KnownClasses;
    Allowance& _Allowance;
    std::set<int32_t> _NamedLibraries;
    Graph _Graph;
};

template <class T>
T* MemberOf(Value::Table& members, std::string_view name) {
    const auto member = std::ranges::find(members, name, &Value::Entry::Key);
    // Null both when the member is missing and when it holds another type.
    return member != members.end() ? std::get_if<T>(&member->Value.Data) : nullptr;
}

// A list's array has room to spare, which is not part of the list.
Value::List ItemsOfList(Value::Table& members) {
    auto* items = MemberOf<Value::List>(members, ListItems);
    const auto* size = MemberOf<int64_t>(members, ListSize);
    // With an array of 8, a size of 5 keeps the first five and a size of 9 is refused. The check
    // also keeps resize from growing the list.
    Require(items && size && *size >= 0 && *size <= std::ssize(*items), "a list is damaged");
    items->resize(*size);
    return std::move(*items);
}

// A set that never held anything has no array.
Value::List ItemsOfSet(Value::Table& members) {
    auto* items = MemberOf<Value::List>(members, SetItems);
    return items ? std::move(*items) : Value::List{};
}

Value Unwrap(const std::string& type, Value::Table members) {
    if (TypeNames::ItemOfList(type)) return {ItemsOfList(members), type};
    if (TypeNames::ItemOfSet(type)) return {ItemsOfSet(members), type};
    // An enumeration is known by this member, a list or a set by its type name; whatever is left
    // stays a table.
    if (const auto* number = MemberOf<int64_t>(members, EnumNumber)) return {*number, type};
    return {std::move(members), type};
}

// Follows the references, making a tree of the graph.
class TreeBuilder {
public:
    TreeBuilder(const Graph& graph, Allowance& allowance) : _Graph(graph), _Allowance(allowance) {}

    Value Build(int32_t id, int depth) {
        // Each step through an instance or an array adds one, so a circle reaches the limit
        // instead of recursing for ever.
        Require(depth < MaxNesting, "objects are nested too deeply, or refer to each other in a circle");
        const auto found = _Graph.Objects.find(id);
        Require(found != _Graph.Objects.end(), "a reference leads nowhere");
        const GraphObject& object = found->second;

        if (object.Class) return BuildInstance(object, depth + 1);
        // A text's one slot holds a plain value, so this goes no deeper and the depth need not
        // grow.
        if (object.ArrayType.empty()) return Build(object.Slots.front(), depth);
        _Allowance.Spend(object.ArrayType.size());
        Value::List items;
        for (const Slot& slot : object.Slots) items.push_back(Build(slot, depth + 1));
        return {std::move(items), object.ArrayType};
    }

private:
    Value BuildInstance(const GraphObject& object, int depth) {
        _Allowance.Spend(object.Class->Name.size());
        Value::Table members;
        for (size_t i = 0; i < object.Slots.size(); ++i) {
            // ReadSlots returned exactly one slot for each member type, so i fits the names as
            // well.
            const std::string_view name = object.Class->MemberNames[i];
            _Allowance.Spend(name.size());
            members.push_back({std::string(name), Build(object.Slots[i], depth)});
        }
        // The members are complete by now, so lists, sets and enumerations inside them have been
        // unwrapped already.
        return Unwrap(object.Class->Name, std::move(members));
    }

    Value Build(const Slot& slot, int depth) {
        const auto* text = slot.Plain.As<std::string>();
        // Charged at each visit, because a text shared by 100 slots is copied 100 times.
        _Allowance.Spend(sizeof(Value) + (text ? text->size() : 0));
        return slot.Reference ? Build(*slot.Reference, depth) : slot.Plain;
    }

    const Graph& _Graph;
    Allowance& _Allowance;
};

} // namespace

Value DecodeGraph(std::string_view bytes, const std::set<std::string>& knownClasses) {
    Allowance allowance(bytes.size());
    const Graph graph = RecordReader(bytes, knownClasses, allowance).ReadAll();
    return TreeBuilder(graph, allowance).Build(graph.RootId, 0);
}

} // namespace Platform
