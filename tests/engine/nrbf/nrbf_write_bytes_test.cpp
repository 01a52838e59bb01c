// Byte-for-byte checks of the writer where the format and the standard
// formatter's conventions fix every byte.

#include "engine/nrbf/graph.h"
#include "engine/nrbf/shapes.h"
#include "engine/nrbf/writer.h"
#include "engine/nrbf/byte_builder.h"
#include "engine/object/programming_error.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine::Nrbf {
namespace {

using Testing::ByteBuilder;

// Each test builds a small graph, spells out the expected stream with ByteBuilder and compares it
// with the whole output of Write. The expected bytes fix how ids are handed out: the root gets 1,
// and libraries, arrays, strings and inline values draw the following numbers from one shared
// sequence. A change to the order in which the writer visits objects therefore shows up here even
// when the output could still be read.
constexpr const char* kUserLibrary = "Quor.GooglePlay, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// A std::string and not a char pointer, so that it can be joined to literals with + when a generic
// type name is put together.
const std::string kInt32Name =
    "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

TEST(NrbfWriteBytes, StringRootIsHeaderStringAndEnd) {
    Graph graph;
    graph.SetRoot(graph.NewString("hello"));
    auto expected = ByteBuilder().Header().U8({6}).I32(1).Str("hello").End().bytes;
    EXPECT_EQ(Write(graph), expected);
}

// The library record is written before the class that refers to it, yet it has id 2, because the
// root has already taken id 1.
TEST(NrbfWriteBytes, ClassWithBooleanMembers) {
    Graph graph;
    ClassObject& config = graph.NewClass("Quor.GooglePlay.GooglePlayLocalConfig", kUserLibrary);
    config.Add("hasCancelledLogin", true).Add("hasLoggedOut", false);
    graph.SetRoot(config);

    auto expected = ByteBuilder()
                        .Header()
                        .U8({12}).I32(2).Str(kUserLibrary)
                        .U8({5}).I32(1).Str("Quor.GooglePlay.GooglePlayLocalConfig").I32(2)
                        .Str("hasCancelledLogin").Str("hasLoggedOut")
                        .U8({0, 0, 1, 1}).I32(2)
                        .U8({1, 0})
                        .End()
                        .bytes;
    EXPECT_EQ(Write(graph), expected);
}

// Three items give a capacity of 4, so the array record holds 1, 2, 3 and a padding 0. The two
// values after the array reference are _size and _version, both 3, as after three single adds. The
// class is a system type, so no library record is written.
TEST(NrbfWriteBytes, ListOfInt32UsesGrownCapacityAndPrimitiveArray) {
    Graph graph;
    ClassObject& list = NewList(graph, TypeRef::Primitive(PrimitiveType::Int32),
                                {Value(std::int32_t{1}), Value(std::int32_t{2}), Value(std::int32_t{3})});
    graph.SetRoot(list);

    auto expected = ByteBuilder()
                        .Header()
                        .U8({4}).I32(1).Str("System.Collections.Generic.List`1[[" + kInt32Name + "]]").I32(3)
                        .Str("_items").Str("_size").Str("_version")
                        .U8({7, 0, 0, 8, 8, 8})
                        .U8({9}).I32(2).I32(3).I32(3)
                        .U8({15}).I32(2).I32(4).U8({8}).I32(1).I32(2).I32(3).I32(0)
                        .End()
                        .bytes;
    EXPECT_EQ(Write(graph), expected);
}

TEST(NrbfWriteBytes, EnumMembersAreInlineRecordsWithNegativeIdsAndSharedMetadata) {
    Graph graph;
    TypeRef kind = TypeRef::Enum("Quor.Kind", kUserLibrary);
    ClassObject& box = graph.NewClass("Quor.Box", kUserLibrary);
    // The enum's declared type is passed on, which puts its class name and library id into the
    // metadata of the box.
    box.Add("kind", kind.declared, NewEnumValue(graph, kind, 3));
    box.Add("other", kind.declared, NewEnumValue(graph, kind, 5));
    graph.SetRoot(box);

    // After the box (1) and the library (2), the inline values take the numbers 3 and 4, written
    // as -3 and -4. The first carries full metadata. The second is a record of type 1 that names
    // -3 as its metadata and adds only its own value, 5.
    auto expected = ByteBuilder()
                        .Header()
                        .U8({12}).I32(2).Str(kUserLibrary)
                        .U8({5}).I32(1).Str("Quor.Box").I32(2).Str("kind").Str("other")
                        .U8({4, 4}).Str("Quor.Kind").I32(2).Str("Quor.Kind").I32(2).I32(2)
                        .U8({5}).I32(-3).Str("Quor.Kind").I32(1).Str("value__").U8({0, 8}).I32(2).I32(3)
                        .U8({1}).I32(-4).I32(-3).I32(5)
                        .End()
                        .bytes;
    EXPECT_EQ(Write(graph), expected);
}

// The third item is the same StringObject as the first, so it becomes a reference to id 3. Three
// items in a capacity of 4 leave one null, written as the single-byte record 10.
TEST(NrbfWriteBytes, StringListPadsWithOneNullRunAndSharesRepeatedStrings) {
    Graph graph;
    const StringObject& intro = graph.NewString("intro");
    ClassObject& list = NewList(graph, TypeRef::String(), {Value(intro), Value(graph.NewString("shop")), Value(intro)});
    graph.SetRoot(list);

    auto expected = ByteBuilder()
                        .Header()
                        .U8({4}).I32(1)
                        .Str("System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
                             "Culture=neutral, PublicKeyToken=b77a5c561934e089]]")
                        .I32(3).Str("_items").Str("_size").Str("_version")
                        .U8({6, 0, 0, 8, 8})
                        .U8({9}).I32(2).I32(3).I32(3)
                        .U8({17}).I32(2).I32(4)
                        .U8({6}).I32(3).Str("intro")
                        .U8({6}).I32(4).Str("shop")
                        .U8({9}).I32(3)
                        .U8({10})
                        .End()
                        .bytes;
    EXPECT_EQ(Write(graph), expected);
}

TEST(NrbfWriteBytes, NullRunsUseTheShortestRecord) {
    // The run holds the bytes expected between the head of the array and the end record.
    struct Case {
        std::size_t nulls;
        std::vector<std::uint8_t> run;
    };
    // The counts lie on both sides of each switch: one null is record 10, 2 to 255 fit the
    // one-byte count of record 13, and 256 needs the four-byte count of record 14.
    const Case cases[] = {
        {1, ByteBuilder().U8({10}).bytes},
        {2, ByteBuilder().U8({13, 2}).bytes},
        {255, ByteBuilder().U8({13, 255}).bytes},
        {256, ByteBuilder().U8({14}).I32(256).bytes},
    };
    for (const Case& c : cases) {
        Graph graph;
        graph.SetRoot(graph.NewArray(MemberType::Object(), std::vector<Value>(c.nulls)));
        auto expected = ByteBuilder().Header().U8({16}).I32(1).I32(static_cast<std::int32_t>(c.nulls)).bytes;
        expected.insert(expected.end(), c.run.begin(), c.run.end());
        expected.push_back(11);
        EXPECT_EQ(Write(graph), expected) << c.nulls << " nulls";
    }
}

TEST(NrbfWriteBytes, LongStringsGetAMultiByteLengthPrefix) {
    Graph graph;
    graph.SetRoot(graph.NewString(std::string(200, 'x')));
    auto bytes = Write(graph);
    // The header takes bytes 0 to 16, the record type byte 17 and the object id bytes 18 to 21, so
    // the length prefix starts at 22. The size is asserted first because indexing past the end is
    // undefined.
    ASSERT_GT(bytes.size(), 25u);
    EXPECT_EQ(bytes[22], 0xC8);  // 200 = 0x48 | continuation, then 0x01
    EXPECT_EQ(bytes[23], 0x01);
}

TEST(NrbfWriteBytes, RejectsGraphsThatCannotBeWritten) {
    Graph empty;
    EXPECT_THROW(Write(empty), Engine::ProgrammingError);

    Graph mismatched;
    ClassObject& record = mismatched.NewClass("Quor.Record", kUserLibrary);
    // Add accepts a Single value under a declared Int32, since the mismatch is expected to surface
    // in Write.
    record.Add("count", MemberType::Primitive(PrimitiveType::Int32), Value(1.5f));
    mismatched.SetRoot(record);
    EXPECT_THROW(Write(mismatched), Engine::ProgrammingError);

    Graph loop;
    ClassObject& a = loop.NewClass("Quor.A", kUserLibrary, true);
    // Plain classes may form cycles, because they are written as references. This one is created
    // with the extra true argument and contains itself, and Write must throw and not recurse
    // without end.
    a.Add("self", MemberType::Class("Quor.A", kUserLibrary), Value(a));
    ClassObject& holder = loop.NewClass("Quor.Holder", kUserLibrary);
    holder.Add("a", a);
    loop.SetRoot(holder);
    EXPECT_THROW(Write(loop), Engine::ProgrammingError);
}

}  // namespace
}  // namespace Engine::Nrbf
