// The reader: forms the writer never produces but the format allows, and
// malformed input refused with an error naming the offset.

#include "engine/nrbf/graph.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/shapes.h"
#include "engine/nrbf/writer.h"
#include "engine/nrbf/byte_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine::Nrbf {
namespace {

using Testing::ByteBuilder;

// Read gets two kinds of input here: streams spelled out with ByteBuilder, and streams made by
// Write and then cut short. Successful reads are checked through the members of the decoded graph.
// Failures are matched against a fragment of result.error, so the wording of the reader's messages
// is part of what these tests fix. SmallClassBytes and CorruptCases supply the streams, and the
// last test leaves bytes aside and gives hand-made values to the shape readers.
constexpr const char* kLibrary = "Quor.GooglePlay";

// Lays a library record with id 2, then a class record with id 1 that names two members. The bytes
// 0, 0, 1, 1 declare both members as primitive and then as Boolean, so their values follow as the
// bare bytes 1 and 0. The class points back to library id 2, which is why the library record has
// to come first.
std::vector<std::uint8_t> SmallClassBytes() {
    // End() returns a reference to the temporary builder, so taking .bytes copies the vector into
    // the return value before the builder is destroyed.
    return ByteBuilder()
        .Header()
        .U8({12}).I32(2).Str(kLibrary)
        .U8({5}).I32(1).Str("Quor.GooglePlay.GooglePlayLocalConfig").I32(2)
        .Str("hasCancelledLogin").Str("hasLoggedOut")
        .U8({0, 0, 1, 1}).I32(2)
        .U8({1, 0})
        .End()
        .bytes;
}

TEST(NrbfRead, SmallClassAndTrailingBytesAfterTheEndAreIgnored) {
    auto bytes = SmallClassBytes();
    // Taken before the insert below, because bytes.size() then grows by five and would no longer
    // mark the place just after the end record.
    std::size_t end = bytes.size();
    bytes.insert(bytes.end(), {0xDE, 0xAD, 0xBE, 0xEF, 0x05});  // remains of an older, longer record
    ReadResult result = Read(bytes);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.endOffset, end);
    const ClassObject* config = result.graph->RootClass();
    EXPECT_EQ(config->Name(), "Quor.GooglePlay.GooglePlayLocalConfig");
    EXPECT_EQ(config->Library(), kLibrary);
    EXPECT_EQ(config->Get<bool>("hasCancelledLogin"), true);
    EXPECT_EQ(config->Get<bool>("hasLoggedOut"), false);
}

// The reference to id 3 is read while the class is still being filled, before the array with that
// id has appeared, so it can be resolved only later. The array declares three elements: one inline
// class with id 5, then a run of two nulls, which together fill it exactly.
TEST(NrbfRead, UntypedMembersInlineObjectsAndForwardReferences) {
    // A class without member types: every value is a record (typed primitive,
    // inline string, forward reference to a later top-level array).
    auto bytes = ByteBuilder()
                     .Header()
                     .U8({2}).I32(1).Str("System.Collections.Hashtable+Entry").I32(3).Str("key").Str("value").Str("all")
                     .U8({8, 8}).I32(42)
                     .U8({6}).I32(2).Str("answer")
                     .U8({9}).I32(3)
                     .U8({16}).I32(3).I32(3)
                     .U8({12}).I32(4).Str("Other.Lib")  // a library record may precede a value
                     .U8({5}).I32(5).Str("Other.Thing").I32(0).I32(4)
                     .U8({13, 2})
                     .End()
                     .bytes;
    ReadResult result = Read(bytes);
    ASSERT_TRUE(result.Ok()) << result.error;
    const ClassObject* entry = result.graph->RootClass();
    EXPECT_TRUE(entry->IsSystemClass());
    // Record type 2 lists member names without types, so the Int32 type of "key" comes from the
    // typed primitive record itself, where the first 8 is the record and the second the type.
    EXPECT_FALSE(entry->Layout()->hasMemberTypes);
    EXPECT_EQ(entry->Get<std::int32_t>("key"), 42);
    EXPECT_EQ(*entry->GetString("value"), "answer");
    const ArrayObject* all = entry->GetArray("all");
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->Size(), 3u);
    ASSERT_NE(all->At(0).AsClass(), nullptr);
    EXPECT_EQ(all->At(0).AsClass()->Library(), "Other.Lib");
    EXPECT_FALSE(all->At(0).AsClass()->IsValueType());  // inline, but with a positive id
    EXPECT_TRUE(all->At(1).IsNull() && all->At(2).IsNull());

    // What was read writes back and reads again to the same values.
    ReadResult again = Read(Write(*result.graph));
    ASSERT_TRUE(again.Ok()) << again.error;
    EXPECT_EQ(*again.graph->RootClass()->GetString("value"), "answer");
}

// The graph mixes a list of enum values, a string and a DateTime, so that the cuts fall inside
// many kinds of record. The longest prefix lacks just the last byte, the end record, and must
// still be refused. The empty prefix is covered too.
TEST(NrbfRead, EveryTruncationIsRefusedWithItsOffset) {
    Graph graph;
    TypeRef kind = TypeRef::Enum("Quor.Kind", kLibrary);
    ClassObject& root = graph.NewClass("Quor.Root", kLibrary);
    root.Add("kinds", NewList(graph, kind, {NewEnumValue(graph, kind, 1)}));
    root.Add("name", graph.NewString("name"));
    root.Add("when", DateTime{5});
    graph.SetRoot(root);
    auto bytes = Write(graph);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // The span shows the reader the first length bytes without copying them, so reading past
        // the cut has to be stopped by the span's size.
        ReadResult result = Read(std::span(bytes.data(), length));
        EXPECT_FALSE(result.Ok()) << "prefix of " << length << " bytes";
        EXPECT_NE(result.error.find("offset"), std::string::npos) << result.error;
        // The offset may equal length, which is where a reader stands once it has used up the
        // whole prefix.
        EXPECT_LE(result.errorOffset, length);
    }
}

// One malformed stream. The name appears in the failure message, which tells the cases apart since
// they all run in one loop.
struct CorruptCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* expected;  // part of the error message
};

std::vector<CorruptCase> CorruptCases() {
    // Header() returns a reference to a temporary, but a lambda with a deduced return type returns
    // by value, so callers get their own copy and can go on chaining.
    auto header = [](std::int32_t rootId = 1) { return ByteBuilder().Header(rootId); };
    // Some cases depend on their numbers. The prefix 0xFF, 0x7F decodes to 127 + 127 * 128 =
    // 16383, far more than the bytes left. In the five-byte prefix, 0x7F lands on bits 28 to 34
    // and passes the 31-bit limit. The huge null run equals its array's length, so a check of the
    // run against the array would let it through, and the limit on values in the graph has to
    // refuse it.
    std::vector<CorruptCase> cases = {
        {"random bytes", {0x42, 0x13, 0x37, 0x00, 0x99}, "missing header"},
        {"other version", ByteBuilder().U8({0}).I32(1).I32(-1).I32(2).I32(0).End().bytes, "version 2.0"},
        {"no end record", header().U8({6}).I32(1).Str("x").bytes, "truncated"},
        {"root not present", header(7).U8({6}).I32(1).Str("x").End().bytes, "root object id 7"},
        {"negative member count", header().U8({4}).I32(1).Str("C").I32(-1).End().bytes, "negative member count"},
        {"member count beyond the input", header().U8({4}).I32(1).Str("C").I32(1000).End().bytes, "member count 1000"},
        {"string longer than the input", header().U8({6}).I32(1).U8({0xFF, 0x7F}).End().bytes, "exceeds"},
        {"length prefix too long", header().U8({6}).I32(1).U8({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).bytes, "2^31-1"},
        {"unknown library", header().U8({5}).I32(1).Str("C").I32(0).I32(9).End().bytes, "unknown library id 9"},
        {"duplicate library", header().U8({12}).I32(2).Str("A").U8({12}).I32(2).Str("B").bytes, "duplicate library"},
        {"duplicate object id",
         header().U8({6}).I32(1).Str("a").U8({6}).I32(1).Str("b").End().bytes, "duplicate object id 1"},
        {"unknown reference",
         header().U8({4}).I32(1).Str("C").I32(1).Str("m").U8({2}).U8({9}).I32(5).End().bytes,
         "unknown object id 5"},
        {"unknown metadata", header().U8({1}).I32(1).I32(8).End().bytes, "unknown metadata id 8"},
        {"bad record at top level", header().U8({9}).I32(1).End().bytes, "record type 9 at top level"},
        {"unsupported record", header().U8({21}).End().bytes, "record type 21"},
        {"bad member binary type", header().U8({4}).I32(1).Str("C").I32(1).Str("m").U8({9}).End().bytes,
         "binary type 9"},
        {"bad primitive type", header().U8({15}).I32(1).I32(1).U8({18}).End().bytes, "primitive type 18"},
        {"primitive array beyond the input", header().U8({15}).I32(1).I32(100000).U8({9}).End().bytes,
         "array of 100000 elements"},
        {"null run past the array", header().U8({16}).I32(1).I32(2).U8({13, 3}).End().bytes, "run of 3 nulls"},
        {"empty null run", header().U8({16}).I32(1).I32(2).U8({14}).I32(0).End().bytes, "run of 0 nulls"},
        {"huge null run", header().U8({16}).I32(1).I32(0x7FFFFFFF).U8({14}).I32(0x7FFFFFFF).End().bytes,
         "values in the graph"},
        {"bad array rank", header().U8({7}).I32(1).U8({2}).I32(0).End().bytes, "array rank 0"},
        {"object id 0", header(0).U8({6}).I32(0).Str("x").End().bytes, "object id 0"},
        {"bad char", header().U8({15}).I32(1).I32(1).U8({3, 0xFF}).End().bytes, "UTF-8"},
    };
    // A reference to an inline value could loop an inline value into itself.
    cases.push_back({"reference to an inline value",
                     header()
                         .U8({4}).I32(1).Str("Holder").I32(1).Str("v").U8({3}).Str("S")
                         .U8({4}).I32(-2).Str("S").I32(1).Str("self").U8({2})
                         .U8({9}).I32(-2)
                         .End()
                         .bytes,
                     "inline value id -2"});
    // Records nested deeper than the limit.
    ByteBuilder deep = header(-1);
    // Each pass opens a class whose single member is the record written by the next pass. The ids
    // run from -1 to -80, and the header names -1 as root.
    for (int i = 0; i < 80; ++i) deep.U8({4}).I32(-(i + 1)).Str("S").I32(1).Str("m").U8({2});
    // The null fills the innermost member, which completes all 80 classes, so depth is the one
    // thing left to refuse.
    deep.U8({10}).End();
    cases.push_back({"nesting too deep", deep.bytes, "nested deeper than 64"});
    return cases;
}

TEST(NrbfRead, CorruptInputIsRefusedWithAClearError) {
    for (const CorruptCase& c : CorruptCases()) {
        ReadResult result = Read(c.bytes);
        EXPECT_FALSE(result.Ok()) << c.name;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.name << ": " << result.error;
    }
}

TEST(NrbfRead, InputOverTheSizeLimitIsNotParsed) {
    auto bytes = SmallClassBytes();
    ReadLimits limits;
    // One byte under the real size. The same bytes read successfully in the first test, so the
    // refusal can come only from the limit.
    limits.maxBytes = bytes.size() - 1;
    ReadResult result = Read(bytes, limits);
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("exceeds the limit"), std::string::npos) << result.error;
}

TEST(NrbfRead, ShapeReadersRefuseWrongShapes) {
    Graph graph;
    ClassObject& fake = graph.NewClass("NotAList", "");
    fake.Add("_items", graph.NewArray(MemberType::Object(), {Value()}));
    fake.Add("_size", std::int32_t{2});  // more than _items holds
    EXPECT_FALSE(ReadList(Value(fake)));
    EXPECT_FALSE(ReadList(Value(std::int32_t{1})));
    EXPECT_FALSE(ReadPair(Value(fake)));
    // A Boolean is not taken for an enum value, while the bare Int16 on the next line is.
    EXPECT_FALSE(ReadEnum(Value(true)));
    EXPECT_EQ(ReadEnum(Value(std::int16_t{4})), 4);
}

}  // namespace
}  // namespace Engine::Nrbf
