// Graphs written by the writer read back to the same values, and writing
// what was read reproduces the bytes.

#include "engine/nrbf/graph.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/shapes.h"
#include "engine/nrbf/writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine::Nrbf {
namespace {

// Each test builds a Graph in memory, passes it through Write and Read, and compares the result
// with what went in. MakeSettings and ExpectSettings are the two halves of one check, so a member
// changed in one must be changed in the other. Several tests also write the decoded graph a second
// time and compare bytes, which holds only if ids, record order and metadata reuse come out the
// same from a read graph as from a built one.
constexpr const char* kGameLibrary = "Assembly-Plisk, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A settings-like record: primitives, a string, lists of enum/float pairs,
// of longs and of strings.
Graph MakeSettings(EnumEncoding encoding) {
    Graph graph;
    // The same category is passed to the tuple type and to the values made below, so the declared
    // type and the stored values agree on the chosen encoding.
    TypeRef category = TypeRef::Enum("Quor.SfxCategory", kGameLibrary, encoding);
    TypeRef single = TypeRef::Primitive(PrimitiveType::Single);
    TypeRef pair = ValueTupleType(category, single);

    std::vector<Value> scalars;
    // The pairs carry the enum values 0 to 10, and ExpectSettings relies on each value being equal
    // to its index. Eleven items take the list's capacity through 4 and 8 to 16, which leaves five
    // padding slots.
    for (std::int32_t i = 0; i < 11; ++i)
        scalars.push_back(Value(NewValueTuple(graph, category, single, NewEnumValue(graph, category, i), Value(1.0f))));

    ClassObject& data = graph.NewClass("Quor.LocalConfig+LocalData", kGameLibrary);
    // This form of Add takes the member's type from the C++ type of the value, so std::int32_t{3}
    // makes an Int32 member.
    data.Add("isMuted", false).Add("volume", 0.75f).Add("weaponSwapButtonPos", std::int32_t{3});
    // An empty list is still an object, unlike the null member "missing" below, and has to come
    // back as a list with no items.
    data.Add("talents", NewList(graph, pair, {}));
    data.Add("clientVersion", graph.NewString("1.4.2"));
    data.Add("sfxCategoryVolumeScalars", NewList(graph, pair, std::move(scalars)));
    // 9000000000 does not fit in 32 bits, signed or unsigned, so a value cut to an Int32 anywhere
    // on the way would show.
    data.Add("newEquipmentFlagged",
             NewList(graph, TypeRef::Primitive(PrimitiveType::Int64), {Value(std::int64_t{9000000000})}));
    data.Add("completedTutorials", NewList(graph, TypeRef::String(), {Value(graph.NewString("intro"))}));
    // A null value has no type of its own to deduce, so the member's type is given explicitly.
    data.Add("missing", MemberType::String(), Value());
    // The root has to be set before the graph is handed out, since Write throws for a graph
    // without one.
    graph.SetRoot(data);
    return graph;
}

// The ASSERT macros need a function returning void, and a failed one leaves this helper but not
// the test that called it. The pointers are asserted before use for the same reason: a missing
// member should give a test failure and not a crash.
void ExpectSettings(const Graph& graph) {
    const ClassObject* data = graph.RootClass();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Name(), "Quor.LocalConfig+LocalData");
    EXPECT_EQ(data->Library(), kGameLibrary);
    EXPECT_EQ(data->Get<bool>("isMuted"), false);
    EXPECT_EQ(data->Get<float>("volume"), 0.75f);
    EXPECT_EQ(data->Get<std::int32_t>("weaponSwapButtonPos"), 3);
    // Get matches the stored type exactly. An Int32 member asked for as Int64 gives nullopt and is
    // not widened.
    EXPECT_EQ(data->Get<std::int64_t>("weaponSwapButtonPos"), std::nullopt);
    ASSERT_NE(data->GetString("clientVersion"), nullptr);
    EXPECT_EQ(*data->GetString("clientVersion"), "1.4.2");
    // A member that holds null is found and its Value is null, while a name the class does not
    // have gives a null pointer.
    EXPECT_TRUE(data->Find("missing")->IsNull());
    EXPECT_EQ(data->Find("absent"), nullptr);

    auto talents = ReadList(*data->Find("talents"));
    ASSERT_TRUE(talents);
    EXPECT_TRUE(talents->empty());

    auto scalars = ReadList(*data->Find("sfxCategoryVolumeScalars"));
    ASSERT_TRUE(scalars);
    ASSERT_EQ(scalars->size(), 11u);
    for (std::size_t i = 0; i < scalars->size(); ++i) {
        auto pair = ReadPair((*scalars)[i]);
        ASSERT_TRUE(pair);
        // ReadEnum gives the same number whether the enum was stored as a record or as a plain
        // Int32, so one check serves both encodings.
        EXPECT_EQ(ReadEnum(pair->first), static_cast<std::int64_t>(i));
        ASSERT_NE(pair->second.TryGet<float>(), nullptr);
        EXPECT_EQ(*pair->second.TryGet<float>(), 1.0f);
    }
    // Capacity grew to 16 as with one add per item; the padding is default pairs.
    EXPECT_EQ(data->GetClass("sfxCategoryVolumeScalars")->GetArray("_items")->Size(), 16u);

    auto flagged = ReadList(*data->Find("newEquipmentFlagged"));
    ASSERT_TRUE(flagged && flagged->size() == 1);
    EXPECT_EQ((*flagged)[0].AsInteger(), 9000000000);
    auto tutorials = ReadList(*data->Find("completedTutorials"));
    ASSERT_TRUE(tutorials && tutorials->size() == 1);
    EXPECT_EQ(*(*tutorials)[0].AsString(), "intro");
}

TEST(NrbfRoundTrip, SettingsRecordReadsBackAndRewritesIdentically) {
    for (EnumEncoding encoding : {EnumEncoding::Record, EnumEncoding::Int32}) {
        auto bytes = Write(MakeSettings(encoding));
        ReadResult result = Read(bytes);
        ASSERT_TRUE(result.Ok()) << result.error;
        // The reader must stop exactly at the end of the output, which shows that Write adds
        // nothing after the end record.
        EXPECT_EQ(result.endOffset, bytes.size());
        ExpectSettings(*result.graph);
        EXPECT_EQ(Write(*result.graph), bytes);
    }
}

TEST(NrbfRoundTrip, EveryPrimitiveKeepsItsValueAndType) {
    // The values sit at the edges of their types: the smallest Int64 and the largest UInt64 expose
    // a wrong signed conversion. The two characters take two and four bytes in UTF-8. The Decimal
    // is held as text, so "-12.50" must keep its last zero, and the DateTime has bit 62 set, so
    // the full 64-bit word has to survive.
    const Value values[] = {
        Value(true),
        Value(std::uint8_t{200}),
        Value(std::int8_t{-5}),
        Value(std::int16_t{-30000}),
        Value(std::uint16_t{60000}),
        Value(std::int32_t{-2}),
        Value(std::uint32_t{4000000000u}),
        Value(std::int64_t{std::numeric_limits<std::int64_t>::min()}),
        Value(std::uint64_t{std::numeric_limits<std::uint64_t>::max()}),
        Value(-0.0f),
        Value(std::numeric_limits<double>::infinity()),
        Value(Char{U'é'}),
        Value(Char{U'\U0001F600'}),
        Value(Decimal{std::make_shared<const std::string>("-12.50")}),
        Value(TimeSpan{-36000000000}),
        Value(DateTime{0x4000000000000001ull}),
    };
    Graph graph;
    ClassObject& record = graph.NewClass("Quor.Everything", kGameLibrary);
    ArrayObject& boxed = graph.NewArray(MemberType::Object(), {});
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // Every value is stored twice. As a member it is covered by the declared type in the class
        // metadata, while in the Object array the type has to travel with the element.
        record.Add("m" + std::to_string(i), MemberType::Primitive(values[i].PrimitiveKind()), values[i]);
        boxed.MutableElements().push_back(values[i]);
    }
    // Added after the numbered members, so that ValueAt(i) below lines up with values[i].
    record.Add("boxed", boxed);
    graph.SetRoot(record);

    ReadResult result = Read(Write(graph));
    ASSERT_TRUE(result.Ok()) << result.error;
    const ClassObject* read = result.graph->RootClass();
    const ArrayObject* readBoxed = read->GetArray("boxed");
    ASSERT_NE(readBoxed, nullptr);
    ASSERT_EQ(readBoxed->Size(), std::size(values));
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(read->ValueAt(i), values[i]) << "member " << i;
        EXPECT_EQ(readBoxed->At(i), values[i]) << "boxed " << i;
    }
}

TEST(NrbfRoundTrip, PrimitiveArraysOfEveryTypeDecodeInBulk) {
    // Values such as 0x1234 and 0x12345678 have bytes that differ, so a wrong byte order would
    // show, and the negative ones test the sign. The Char row mixes a one-byte and a two-byte
    // character, so it cannot be decoded with a fixed width per element.
    const std::vector<Value> arrays[] = {
        {Value(true), Value(false)},
        {Value(std::uint8_t{0xFF}), Value(std::uint8_t{1})},
        {Value(std::int8_t{-128}), Value(std::int8_t{127})},
        {Value(std::int16_t{-2}), Value(std::int16_t{0x1234})},
        {Value(std::uint16_t{0xFFFE}), Value(std::uint16_t{1})},
        {Value(std::int32_t{-70000}), Value(std::int32_t{0x12345678})},
        {Value(std::uint32_t{0xFFFFFFFEu}), Value(std::uint32_t{2})},
        {Value(1.5f), Value(-0.25f)},
        {Value(std::int64_t{-3}), Value(std::int64_t{0x123456789ABCDEF0})},
        {Value(std::uint64_t{0xFFFFFFFFFFFFFFFEull}), Value(std::uint64_t{3})},
        {Value(-2.5), Value(1e300)},
        {Value(Char{U'a'}), Value(Char{U'\u00FC'})},
        {Value(DateTime{1}), Value(DateTime{0x8000000000000002ull})},
    };
    for (const auto& elements : arrays) {
        Graph graph;
        // The first element decides the type of the whole array, so each row above must be
        // non-empty and hold a single type.
        graph.SetRoot(graph.NewArray(MemberType::Primitive(elements[0].PrimitiveKind()), elements));
        ReadResult result = Read(Write(graph));
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.graph->Root()->AsArray()->Elements(), elements)
            << PrimitiveTypeName(elements[0].PrimitiveKind());
    }
}

TEST(NrbfRoundTrip, SharedObjectsAndCyclesKeepTheirIdentity) {
    Graph graph;
    ClassObject& node = graph.NewClass("Quor.Node", kGameLibrary);
    ClassObject& other = graph.NewClass("Quor.Node", kGameLibrary);
    const StringObject& name = graph.NewString("shared");
    // The other node has no members yet at this point. Value(other) refers to the object and not
    // to its present contents, which is what lets the next line close the cycle.
    node.Add("name", name).Add("next", MemberType::Class("Quor.Node", kGameLibrary), Value(other));
    other.Add("name", name).Add("next", MemberType::Class("Quor.Node", kGameLibrary), Value(node));
    graph.SetRoot(node);

    ReadResult result = Read(Write(graph));
    ASSERT_TRUE(result.Ok()) << result.error;
    const ClassObject* first = result.graph->RootClass();
    const ClassObject* second = first->GetClass("next");
    ASSERT_NE(second, nullptr);
    // Compares pointers: following "next" twice must lead back to the very same object and not to
    // an equal copy.
    EXPECT_EQ(second->GetClass("next"), first);
    EXPECT_EQ(first->Find("name")->AsObject(), second->Find("name")->AsObject());
    EXPECT_EQ(first->Layout(), second->Layout());  // second came as ClassWithId
}

TEST(NrbfRoundTrip, ClassesOfOneNameWithDifferentMembersKeepTheirOwnMembers) {
    // A record written again after another of its name but with other members
    // must not reuse the other's metadata.
    Graph graph;
    ArrayObject& all = graph.NewArray(MemberType::Object(), {});
    ClassObject& first = graph.NewClass("Quor.Entry", kGameLibrary);
    first.Add("id", std::int32_t{1}).Add("label", graph.NewString("one"));
    ClassObject& second = graph.NewClass("Quor.Entry", kGameLibrary);
    // The name "id" is reused with Int64 where the first entry has Int32, so the classes differ in
    // a member's type as well as in names and order.
    second.Add("weight", 2.5f).Add("id", std::int64_t{2});
    ClassObject& third = graph.NewClass("Quor.Entry", kGameLibrary);
    // Repeats the first entry's members after the second has come between. Metadata looked up by
    // class name alone, or taken from the latest entry, would fail for one of the later two.
    third.Add("id", std::int32_t{3}).Add("label", graph.NewString("three"));
    // The first two references are used here after further objects were created, so the graph must
    // keep its objects at fixed addresses as it grows.
    for (ClassObject* entry : {&first, &second, &third}) all.MutableElements().push_back(Value(*entry));
    graph.SetRoot(all);

    auto bytes = Write(graph);
    ReadResult result = Read(bytes);
    ASSERT_TRUE(result.Ok()) << result.error;
    const ArrayObject* read = result.graph->Root()->AsArray();
    ASSERT_TRUE(read && read->Size() == 3);
    const ClassObject* entries[3];
    for (std::size_t i = 0; i < 3; ++i) {
        // AsObject is tested for null before AsClass is called on it, so an element that is no
        // object ends in the ASSERT below and not in a crash.
        entries[i] = read->At(i).AsObject() ? read->At(i).AsObject()->AsClass() : nullptr;
        ASSERT_NE(entries[i], nullptr) << i;
        EXPECT_EQ(entries[i]->Name(), "Quor.Entry");
        ASSERT_EQ(entries[i]->MemberCount(), 2u) << i;
    }
    EXPECT_EQ(entries[0]->Get<std::int32_t>("id"), 1);
    ASSERT_NE(entries[0]->GetString("label"), nullptr);
    EXPECT_EQ(*entries[0]->GetString("label"), "one");
    EXPECT_EQ(entries[1]->MemberName(0), "weight");
    EXPECT_EQ(entries[1]->Get<float>("weight"), 2.5f);
    EXPECT_EQ(entries[1]->Get<std::int64_t>("id"), 2);
    EXPECT_EQ(entries[1]->Find("label"), nullptr);
    EXPECT_EQ(entries[2]->Get<std::int32_t>("id"), 3);
    ASSERT_NE(entries[2]->GetString("label"), nullptr);
    EXPECT_EQ(*entries[2]->GetString("label"), "three");
    EXPECT_EQ(Write(*result.graph), bytes);
}

TEST(NrbfRoundTrip, TupleListsOfReferenceTuples) {
    Graph graph;
    TypeRef text = TypeRef::String();
    TypeRef number = TypeRef::Primitive(PrimitiveType::Int32);
    TypeRef tuple = TupleType(text, number);
    // One item still gives a capacity of 4, so index 3, checked at the end, is the last of three
    // padding slots.
    ClassObject& list =
        NewList(graph, tuple, {Value(NewTuple(graph, text, number, Value(graph.NewString("a")), Value(std::int32_t{7})))});
    graph.SetRoot(list);

    ReadResult result = Read(Write(graph));
    ASSERT_TRUE(result.Ok()) << result.error;
    auto items = ReadList(Value(result.graph->Root()));
    ASSERT_TRUE(items && items->size() == 1);
    auto pair = ReadPair((*items)[0]);
    ASSERT_TRUE(pair);
    EXPECT_EQ(*pair->first.AsString(), "a");
    // The second item is a plain Int32, which ReadEnum accepts and returns as an integer.
    EXPECT_EQ(ReadEnum(pair->second), 7);
    // Reference tuples pad with nulls.
    EXPECT_TRUE(result.graph->RootClass()->GetArray("_items")->At(3).IsNull());
}

TEST(NrbfRoundTrip, MultiDimensionalAndOffsetArrays) {
    Graph graph;
    std::vector<Value> cells;
    for (std::int32_t i = 0; i < 6; ++i) cells.push_back(Value(i));
    // Lengths 2 and 3 need six cells, which are passed as one flat list. The lower bounds 1 and -1
    // mean that the indexes run from 1 to 2 and from -1 to 1.
    ArrayObject& grid = graph.NewArray(MemberType::Primitive(PrimitiveType::Int32), BinaryArrayType::RectangularOffset,
                                       {2, 3}, {1, -1}, cells);
    graph.SetRoot(grid);

    auto bytes = Write(graph);
    ReadResult result = Read(bytes);
    ASSERT_TRUE(result.Ok()) << result.error;
    const ArrayObject* read = result.graph->Root()->AsArray();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ArrayType(), BinaryArrayType::RectangularOffset);
    EXPECT_EQ(read->Lengths(), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(read->LowerBounds(), (std::vector<std::int32_t>{1, -1}));
    // The elements stay in the flat order in which they were given, whatever the lower bounds are.
    EXPECT_EQ(read->Elements(), cells);
    EXPECT_EQ(Write(*result.graph), bytes);
}

}  // namespace
}  // namespace Engine::Nrbf
