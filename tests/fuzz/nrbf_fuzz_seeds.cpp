// Writes a seed corpus for the NRBF fuzzer: graphs of every shape the
// writer produces, one file each, into the folder given as argument.

#include "engine/nrbf/graph.h"
#include "engine/nrbf/shapes.h"
#include "engine/nrbf/writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace Engine::Nrbf;

constexpr const char* kLibrary = "Assembly-Plisk, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The name gets the .nrbf extension here. The folder must already exist, because opening a stream
// does not create it.
void Save(const std::filesystem::path& folder, const std::string& name, const Graph& graph) {
    auto bytes = Write(graph);
    std::ofstream out(folder / (name + ".nrbf"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A settings-like record that combines plain members with lists of value tuples, integers and
// strings.
Graph Settings() {
    Graph graph;
    TypeRef category = TypeRef::Enum("Quor.SfxCategory", kLibrary);
    TypeRef single = TypeRef::Primitive(PrimitiveType::Single);
    std::vector<Value> pairs;
    // Makes three pairs with the enum values 0, 1 and 2, each paired with 0.5. The enum values and
    // tuples are built through the same graph that later holds the list.
    for (std::int32_t i = 0; i < 3; ++i)
        pairs.push_back(Value(NewValueTuple(graph, category, single, NewEnumValue(graph, category, i), Value(0.5f))));
    ClassObject& data = graph.NewClass("Quor.LocalConfig+LocalData", kLibrary);
    data.Add("isMuted", true).Add("volume", 1.0f).Add("version", std::int32_t{20});
    data.Add("clientVersion", graph.NewString("1.0"));
    data.Add("pairs", NewList(graph, ValueTupleType(category, single), std::move(pairs)));
    data.Add("uids", NewList(graph, TypeRef::Primitive(PrimitiveType::Int64), {Value(std::int64_t{5})}));
    // The second element is an empty Value, so the list mixes a string with an entry that has
    // none.
    data.Add("names", NewList(graph, TypeRef::String(), {Value(graph.NewString("a")), Value()}));
    graph.SetRoot(data);
    return graph;
}

// Covers what the settings graph lacks: an object array with mixed element types, a rectangular
// array and references that form cycles.
Graph Mixed() {
    Graph graph;
    ClassObject& node = graph.NewClass("Quor.Node", kLibrary);
    // The node goes into this array before it has any members; they are added below. Since the
    // array then becomes a member of node, the two refer to each other.
    ArrayObject& boxed = graph.NewArray(MemberType::Object(), {Value(Char{U'x'}), Value(), Value(), Value(node),
                                                               Value(TimeSpan{1}), Value(DateTime{2})});
    // The lengths 2 and 2 need 2 * 2 = 4 elements, which is the size of the vector. Change them
    // together.
    ArrayObject& grid = graph.NewArray(MemberType::Primitive(PrimitiveType::Int16), BinaryArrayType::Rectangular,
                                       {2, 2}, {}, std::vector<Value>(4, Value(std::int16_t{3})));
    // The member self points back at its own object, the shortest cycle a graph can have.
    node.Add("boxed", boxed).Add("grid", grid).Add("self", MemberType::Class("Quor.Node", kLibrary), Value(node));
    TypeRef text = TypeRef::String();
    node.Add("tuple", NewTuple(graph, text, text, Value(graph.NewString("k")), Value()));
    graph.SetRoot(node);
    return graph;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus-folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // The smallest seed: the root is a bare string, with no class or array around it.
    Graph text;
    text.SetRoot(text.NewString("hello"));
    Save(folder, "string", text);
    Save(folder, "settings", Settings());
    Save(folder, "mixed", Mixed());
    return 0;
}
