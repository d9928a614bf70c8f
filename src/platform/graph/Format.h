// The constants of MS-NRBF that its reader and its writer share.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace Platform::Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the file as they are");

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    // Brings its own id and that of an earlier instance, whose layout it reuses.
    ClassWithId = 1,
    // Unlike ClassWithMembersAndTypes, ends its description without a library's id.
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    // A primitive where the slot's declaration does not promise one, so its type number comes
    // first.
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    // Holds its count in one byte, so at most 255 nulls; ObjectNullMultiple spends four.
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Stored as one byte from 0 to 7, so the order is part of the format. Class is followed by a
// library's id, SystemClass is not.
enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class PrimitiveType : uint8_t {
    // Marks a declared type whose values come as records.
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    // 4 is skipped, and PrimitiveNames has an empty entry there to keep its positions in step.
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// By PrimitiveType; empty for a number that no type has.
constexpr std::array<std::string_view, 17> PrimitiveNames{"",
                                                          "System.Boolean",
                                                          "System.Byte",
                                                          "System.Char",
                                                          "",
                                                          "System.Decimal",
                                                          "System.Double",
                                                          "System.Int16",
                                                          "System.Int32",
                                                          "System.Int64",
                                                          "System.SByte",
                                                          "System.Single",
                                                          "System.TimeSpan",
                                                          "System.DateTime",
                                                          "System.UInt16",
                                                          "System.UInt32",
                                                          "System.UInt64"};

// The reader takes both alike, since a jagged array is a row whose items are arrays.
enum class ArrayShape : uint8_t { Single = 0, Jagged = 1 };

constexpr int32_t MajorVersion = 1;
constexpr int32_t MinorVersion = 0;

// A text's length is written seven bits to a byte, lowest first; the top bit says that more follow.
constexpr int LengthBits = 7;
// 128. A length of 300 is written as 172 and 2: 300 & 127 is 44, plus 128 because more follows,
// and 300 >> 7 is 2.
constexpr uint8_t MoreLength = 1 << LengthBits;

// The reader tells libraries apart by id and does not compare these names.
constexpr std::string_view SystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view SetLibrary =
    "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The members that hold what is in an enumeration, a list and a set.
constexpr const char* EnumNumber = "value__";
constexpr const char* ListItems = "_items";
// How many entries of _items count; the reader drops those after them.
constexpr const char* ListSize = "_size";
constexpr const char* SetItems = "Elements";

} // namespace Platform::Nrbf
