// How deep authored objects may nest: a tree of more levels than the loader
// allows is refused whole and at once, with one error naming the file.

#include "test_content.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/content/tree_compiler.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

using namespace ContentTesting;
using Engine::Content::TreeCompiler;
using Engine::Log::Level;

namespace {

using NestingLimit = ScratchContentFixture;

// A chain of `levels` objects L0 > L1 > ..., each the only child of the one
// above; the last one carries `leaf` (more keys, or a "children" list).
std::string ChainOfObjects(std::size_t levels, const std::string& leaf = "") {
    // Works in two passes: the loop opens the objects from the outside in, then the closing
    // brackets are added. Two levels with no leaf give { "name": "L0", "children": [{ "name": "L1"
    // }] }. Nothing here recurses, so thousands of levels are no strain on the stack.
    std::string text;
    for (std::size_t i = 0; i < levels; ++i) {
        text += R"({ "name": "L)" + std::to_string(i) + '"';
        // The leaf text follows the name directly, so it has to begin with a comma when it is not
        // empty.
        text += i + 1 < levels ? R"(, "children": [)" : leaf + " }";
    }
    // Starts at 1 because the last object has already closed itself; only the levels - 1 objects
    // above it still have an open list.
    for (std::size_t i = 1; i < levels; ++i) text += "] }";
    return text;
}

TEST_F(NestingLimit, TheDeepestAllowedTreeLoadsWhole) {
    // The sizes 256 and 257 and the number in the expected message are written out in these tests.
    // If the limit changes, this stops the build here and points to them.
    static_assert(TreeCompiler::kMaxDepth == 256);
    Write("deep.json", ChainOfObjects(256, R"(, "components": [ { "type": "Probe", "count": 7 } ])"));
    Engine::Log::CaptureSink sink;
    Engine::TemplateRef loaded = Engine::Content::LoadTemplate("deep");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ContentErrors(), 0);
    EXPECT_TRUE(sink.Lines().empty());
    const auto& nodes = loaded->Tree().nodes;
    ASSERT_EQ(nodes.size(), 256u);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i].name, "L" + std::to_string(i));
        // Nodes are stored parent before child, and a parent is an index into the same list. In a
        // single chain that is the index before: L0 has -1 for no parent, L1 has 0, L2 has 1.
        EXPECT_EQ(nodes[i].parent, static_cast<int>(i) - 1);
    }

    // Follows the only child down the copied tree, to show that instantiating keeps the full depth
    // and not just the compiled node list. Names count from 0, so the 256th level is L255.
    Engine::Transform* deepest = &Engine::Instantiate(*loaded).GetTransform();
    while (deepest->ChildCount() == 1) deepest = deepest->GetChild(0);
    EXPECT_EQ(deepest->GetGameObject().Name(), "L255");
    ASSERT_NE(deepest->GetGameObject().GetComponent<Probe>(), nullptr);
    EXPECT_EQ(deepest->GetGameObject().GetComponent<Probe>()->count, 7);
}

// The limit applies to the finished tree, not to each file or to the first branch.
TEST_F(NestingLimit, ADeeperTreeIsRefusedWithOneErrorNamingTheFile) {
    Write("leaf.json", R"({ "name": "Leaf" })");
    struct Case {
        const char* name;
        std::string text;
    };
    // The third case is a chain of 256, legal by itself, whose nested template would add level
    // 257. In the fourth, Wide takes level 1, so a chain of 256 beneath it also ends at 257.
    const Case cases[] = {
        {"one level too many", ChainOfObjects(257)},
        {"5,000 levels", ChainOfObjects(5000)},
        {"a nested template one level too deep", ChainOfObjects(256, R"(, "children": [ { "template": "leaf" } ])")},
        {"the deep branch after a shallow one",
         R"({ "name": "Wide", "children": [ { "name": "Shallow" }, )" + ChainOfObjects(256) + "] }"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "deep" + std::to_string(index++);
        Write(path + ".json", c.text);
        Engine::Log::CaptureSink sink;
        EXPECT_FALSE(Engine::Content::LoadTemplate(path));
        // Checks the count of all lines, so 5,000 levels must not yield an error for each object
        // past the limit.
        ASSERT_EQ(sink.Lines().size(), 1u) << "refused at the first object past the limit";
        EXPECT_TRUE(sink.Contains(Level::Error, "Content error in " + path +
                                                    ": objects are nested more than 256 levels deep"));
        // Refused once, not recompiled: a second load is answered from the cache.
        sink.Clear();
        EXPECT_FALSE(Engine::Content::LoadTemplate(path));
        EXPECT_TRUE(sink.Lines().empty());
    }
}

// A refused template costs its referrer only that child: Holder loads alone, as a single node.
TEST_F(NestingLimit, AReferrerOfARefusedTemplateCountsItsError) {
    Write("deep.json", ChainOfObjects(300));
    Write("holder.json", R"({ "name": "Holder", "children": [ { "template": "deep" } ] })");
    Engine::Log::CaptureSink sink;
    Engine::TemplateRef holder = Engine::Content::LoadTemplate("holder");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->Tree().nodes.size(), 1u);
    // At least two: the error inside deep and Holder's own failure to load it. A referrer
    // therefore cannot look error-free while something it nests is broken.
    EXPECT_GE(holder->ContentErrors(), 2);
    EXPECT_TRUE(sink.Contains(Level::Error, "Content error in deep: objects are nested more than 256 levels deep"));
    EXPECT_TRUE(sink.Contains(Level::Error, "Content error in holder: field Holder.children.template: cannot load template 'deep'"));
}

// Objects in the path are joined by slashes and a component follows a colon, so
// L0/L1/L2/L3:Probe.count can be found in the file without searching the tree.
TEST_F(NestingLimit, AnErrorDeepInTheTreeNamesTheObjectsWholePath) {
    Write("chain.json", ChainOfObjects(4, R"(, "layer": 99, "components": [ { "type": "Probe", "count": "x" } ])"));
    Engine::Log::CaptureSink sink;
    ASSERT_TRUE(Engine::Content::LoadTemplate("chain"));
    EXPECT_TRUE(sink.Contains(Level::Error, "Content error in chain: field L0/L1/L2/L3.layer: layer must be 0-31"));
    EXPECT_TRUE(sink.Contains(Level::Error, "Content error in chain: field L0/L1/L2/L3:Probe.count: expected a whole number"));
}

}  // namespace
