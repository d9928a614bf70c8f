/*
 * Builds small binary object files byte by byte and checks what the decoder makes of them. The
 * helpers string records together, wrap them in a header and an end mark, and decode them with a
 * single class allowed. Malformed or oversized input must end in a ParseError with a fitting
 * message.
 */
#include "platform/graph/ObjectGraph.h"

#include <gmock/gmock.h>

#include "platform/graph/Format.h"

using namespace Platform;
using enum Nrbf::RecordType;

namespace {

std::string Bytes(auto... numbers) {
    // Each number takes the width of its own type, so a plain int gives four bytes; a cast decides
    // where fewer are wanted.
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    return bytes;
}

// The length is a single byte, so this suits only short names.
std::string Text(std::string_view text) { return Bytes(uint8_t(text.size())) + std::string(text); }

// A file whose root is object 1.
std::string File(const std::string& records) {
    return Bytes(SerializedStreamHeader, 1, -1, 1, 0) + records + Bytes(MessageEnd);
}

std::string Instance(std::string_view className, std::string_view library) {
    return Bytes(BinaryLibrary, 2) + Text(library) + Bytes(ClassWithMembersAndTypes, 1) + Text(className) + Bytes(0, 2);
}

// Each array holds the next one twice, so the tree doubles at every level.
std::string DoublingArrays(int levels) {
    std::string records;
    // References point ahead to arrays not yet read. Three levels give 4 empty arrays at the
    // bottom, thirty would give 2^29.
    for (int id = 1; id < levels; ++id)
        records += Bytes(ArraySingleObject, id, 2, MemberReference, id + 1, MemberReference, id + 1);
    return records + Bytes(ArraySingleObject, levels, 0);
}

std::string NestedArrays(int levels) {
    std::string records;
    for (int id = 1; id <= levels; ++id) records += Bytes(ArraySingleObject, id, 1);
    return records + Bytes(ObjectNull);
}

Value Decode(const std::string& records) { return DecodeGraph(File(records), {"Game.Known"}); }

} // namespace

TEST(ObjectGraph, ReadsSharedObjectsAndKnownClassesOfAnyLibrary) {
    EXPECT_EQ(WriteJson(Decode(DoublingArrays(3))), "[[[],[]],[[],[]]]");
    EXPECT_EQ(Decode(Instance("Game.Known", "Anything, Version=9")).Type, "Game.Known");
}

TEST(ObjectGraph, RefusesHostileFiles) {
    constexpr int Huge = 0x7fffffff;
    // The string's length bytes carry seven bits each, low ones first, and add up to 0x7fffffff,
    // far beyond the data.
    const std::pair<std::string, const char*> cases[]{
        {Instance("Game.Other", "Library"), "a class that it should not"},
        {Instance("Game.Known", ""), "no library"},
        {Bytes(ArraySingleObject, 1, 1, MemberReference, 1), "in a circle"},
        {Bytes(ArraySingleObject, 1, 1, MemberReference, 9), "leads nowhere"},
        {Bytes(ArraySingleObject, 1, -1), "negative"},
        {Bytes(ArraySingleObject, 1, Huge, ObjectNullMultiple, Huge), "too large"},
        {Bytes(ArraySingleObject, 1, 1, ObjectNullMultiple, Huge), "run of nulls"},
        {Bytes(BinaryObjectString, 1) + "\xff\xff\xff\xff\x07", "ends too soon"},
        {DoublingArrays(30), "too large"},
        {NestedArrays(100000), "too deeply"},
    };
    for (const auto& [records, reason] : cases) {
        EXPECT_THAT([&] { Decode(records); }, testing::ThrowsMessage<ParseError>(testing::HasSubstr(reason)));
    }
}
