// The include layering of the game: src/layers.txt is well formed and has no
// cycle, every #include "..." of src/, devserver/ and app/ is one it allows,
// and the libraries CMake builds link without a cycle. The checker itself is
// tried first on small tables.

#include "layering/cycle.h"
#include "layering/include_check.h"
#include "layering/layer_table.h"
#include "layering/library_graph.h"

#include "scratch_path.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace Layering {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const fs::path kRepository = QUOR_SOURCE_DIR;
constexpr const char* kTableName = "src/layers.txt";

// A missing file and an empty one look alike to the caller: both give an empty string and no
// error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// --- The checker on small tables --------------------------------------------------

constexpr const char* kSmallTable = R"(
bands: bottom middle top     # comments end a line
base/**    bottom  -
lib        middle  base/**
lib/sub    middle  lib
other      middle  base/**
app        top     lib/sub
file lib/legacy_*.cpp  app
)";

// The check is an EXPECT because gtest's ASSERT macros return without a value, which does not
// compile in a function that returns a table. errors.front() is evaluated only when the check
// fails, so an empty list is never read.
LayerTable SmallTable() {
    std::vector<std::string> errors;
    LayerTable table = LayerTable::Parse(kSmallTable, "small", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return table;
}

TEST(LayerTableTest, AllowsItsOwnFolderTheListedFoldersAndWhatThoseAllow) {
    const LayerTable table = SmallTable();
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {"lib/a.cpp", "lib/b.h", true},                 // own folder
        {"lib/sub/a.cpp", "lib/a.h", true},             // listed
        {"lib/sub/a.cpp", "base/deep/x.h", true},       // through lib, into a subtree
        {"app/main.cpp", "base/x.h", true},             // two steps down
        {"lib/a.cpp", "lib/sub/a.h", false},            // up inside a band
        {"lib/a.cpp", "other/a.h", false},              // beside, not listed
        {"base/deep/x.cpp", "lib/a.h", false},          // up a band
        {"lib/legacy_app.cpp", "lib/sub/a.h", true},    // a file placed in app's row
        {"lib/a.cpp", "lib/legacy_app.cpp", false},     // ... and seen there by its includers
        {"lib/legacy/x.cpp", "lib/a.h", false},         // "*" stops at "/": no row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const Row* from = table.RowOf(c.from);
        const Row* to = table.RowOf(c.to);
        // MayInclude needs two rows, so a path that no row holds must belong to a case expected to
        // be refused. Only lib/legacy/x.cpp gets here: the row lib covers just its own folder.
        if (!from || !to) {
            EXPECT_FALSE(c.allowed);
            continue;
        }
        // A file line outweighs the folder's row: lib/legacy_app.cpp counts as app, so it reaches
        // lib/sub, while lib/a.cpp in middle would have to include upward to reach it.
        EXPECT_EQ(table.MayInclude(*from, *to), c.allowed);
    }
}

TEST(LayerTableTest, AFolderIsHeldByItsOwnRowOrAnEnclosingSubtreeRowOnly) {
    const LayerTable table = SmallTable();
    EXPECT_EQ(table.RowOf("base/a/b/c.h")->name, "base/**");
    EXPECT_EQ(table.RowOf("base/c.h")->name, "base/**");
    EXPECT_EQ(table.RowOf("lib/sub/a.h")->name, "lib/sub");
    EXPECT_EQ(table.RowOf("lib/sub/deeper/a.h"), nullptr);
    EXPECT_EQ(table.RowOf("elsewhere/a.h"), nullptr);
    EXPECT_EQ(table.RowOf("top.h"), nullptr);
}

TEST(LayerTableTest, ReportsTheMistakesOfTheTableItself) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"bands: a\nx b -\n", "t:2: unknown band b"},
        {"bands: a\nx a y\n", "t:2: x lists y, which has no row"},
        {"bands: a b\nx a y\ny b -\n", "t:2: x (a) lists y of the higher band b"},
        {"bands: a\nx a -\nx a -\n", "t:3: a second row for x"},
        {"bands: a\nx a\n", "t:2: a row is"},
        {"bands: a\nfile x* y\n", "t:2: files placed in y, which has no row"},
        {"bands: a b\nx a -\nx/sub b x\n", "t:3: x/sub is in band b, but x puts x in band a"},
        {"x a -\n", "t: no bands line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> errors;
        LayerTable::Parse(c.text, "t", errors);
        EXPECT_THAT(errors, ElementsAre(HasSubstr(c.error)));
    }
}

// All four rows share band a, so no row lists a higher band and parsing reports nothing; the cycle
// shows only in FindCycle.
TEST(LayerTableTest, FindsACycleOfTheRowsAndNoneWithoutOne) {
    std::vector<std::string> errors;
    const LayerTable cyclic = LayerTable::Parse("bands: a\nx a y\ny a z\nz a x\nw a x\n", "t", errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_TRUE(cyclic.FindCycle());
    EXPECT_EQ(Describe(*cyclic.FindCycle()), "x -> y -> z -> x");  // w leads into it but is no part of it
    EXPECT_FALSE(SmallTable().FindCycle());
}

// A small repository on disk with one include of each kind: down a band,
// up a band (planted), and beside within a band but not listed.
TEST(IncludeCheckTest, AnUpwardIncludeIsReportedWithTheFileTheIncludeAndBothBands) {
    const fs::path repository = QuorTest::ScratchPath("quor_layering_repo");
    fs::remove_all(repository);
    // An ofstream does not create folders, hence the parent first. The stream is a temporary, so
    // the text is flushed and the file closed before write returns.
    const auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((repository / path).parent_path());
        std::ofstream(repository / path) << text;
    };
    write("src/base/low.h", "#pragma once\n#include \"top/high.h\"\n");
    write("src/base/ok.h", "#pragma once\n");
    write("src/side/near.h", "#pragma once\n#include \"base/ok.h\"\n");
    write("src/side/beside.h", "#pragma once\n#include \"other/x.h\"\n");
    write("src/other/x.h", "#pragma once\n");
    write("src/top/high.h", "#pragma once\n#include \"base/ok.h\"\n#include \"side/near.h\"\n");
    std::vector<std::string> errors;
    const LayerTable table = LayerTable::Parse(
        "bands: bottom middle top\nbase/** bottom -\nside/** middle base/**\nother/** middle base/**\n"
        "top/** top side/**\n",
        "t", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const std::vector<std::string> problems = CheckIncludes(table, repository, ListSources(repository, {}));
    fs::remove_all(repository);
    EXPECT_THAT(problems, ElementsAre("src/base/low.h:2: #include \"top/high.h\": base (band bottom) includes top of "
                                      "the higher band top",
                                      "src/side/beside.h:2: #include \"other/x.h\" reaches other/** (middle), which "
                                      "side/** (middle) may not include"));
}

// quor_a_tests and glm::glm each have an edge to themselves, a cycle of one node if either were
// kept. The first has the wanted prefix and falls out by its shape, the second by its name.
TEST(LibraryGraphTest, FindsACycleAmongTheProjectsLibrariesOnly) {
    const std::string dot = R"(digraph "Quor" {
    "node0" [ label = "quor_a", shape = octagon ];
    "node1" [ label = "quor_b", shape = octagon ];
    "node2" [ label = "quor_a_tests", shape = egg ];
    "node3" [ label = "glm::glm", shape = pentagon ];
    "node4" [ label = "quor_c", shape = pentagon ];
    "node0" -> "node1" [ style = dotted ] // quor_a -> quor_b
    "node1" -> "node4" // quor_b -> quor_c
    "node4" -> "node0" // quor_c -> quor_a
    "node2" -> "node2" // quor_a_tests -> quor_a_tests
    "node3" -> "node3" // glm::glm -> glm::glm
})";
    const Graph graph = ReadLibraryGraph(dot, {"quor_"});
    EXPECT_THAT(graph.at("quor_a"), ElementsAre("quor_b"));
    EXPECT_FALSE(graph.contains("quor_a_tests"));
    EXPECT_FALSE(graph.contains("glm::glm"));
    ASSERT_TRUE(FindCycle(graph));
    EXPECT_EQ(Describe(*FindCycle(graph)), "quor_a -> quor_b -> quor_c -> quor_a");

    // Cuts the text just before the edge that closes the cycle and puts the brace back. All nodes
    // stay, and so do the edges from quor_a to quor_b and from quor_b to quor_c.
    const std::string acyclic = dot.substr(0, dot.find("    \"node4\" -> \"node0\"")) + "}";
    EXPECT_FALSE(FindCycle(ReadLibraryGraph(acyclic, {"quor_"})));
}

// --- The repository ---------------------------------------------------------------

LayerTable RepositoryTable(std::vector<std::string>& errors) {
    return LayerTable::Parse(ReadText(kRepository / kTableName), kTableName, errors);
}

TEST(RepositoryLayeringTest, TheTableIsWellFormedAndHasNoCycle) {
    std::vector<std::string> errors;
    const LayerTable table = RepositoryTable(errors);
    // ADD_FAILURE does not stop the test, so one run lists every mistake and still looks for a
    // cycle.
    for (const std::string& error : errors) ADD_FAILURE() << error;
    if (auto cycle = table.FindCycle()) ADD_FAILURE() << kTableName << ": the rows form a cycle: " << Describe(*cycle);
}

TEST(RepositoryLayeringTest, EveryIncludeIsOneTheTableAllows) {
    std::vector<std::string> errors;
    const LayerTable table = RepositoryTable(errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const std::vector<SourceFile> sources = ListSources(kRepository, {"devserver", "app"});
    // An empty or partial listing could pass with no problems, so one known header from src/ and
    // one from devserver/ must be present. Keys drop the src/ prefix but keep devserver/.
    ASSERT_THAT(sources, ::testing::Contains(::testing::Field(&SourceFile::key, "core/gameplay_events.h")));
    ASSERT_THAT(sources, ::testing::Contains(::testing::Field(&SourceFile::key, "devserver/dev_server.h")));
    for (const std::string& problem : CheckIncludes(table, kRepository, sources)) ADD_FAILURE() << problem;
}

TEST(RepositoryLayeringTest, EveryFileLineOfTheTableStillPlacesAFile) {
    std::vector<std::string> errors;
    const LayerTable table = RepositoryTable(errors);
    const std::vector<SourceFile> sources = ListSources(kRepository, {"devserver", "app"});
    for (const FileEntry& entry : table.FileEntries()) {
        bool matched = false;
        for (const SourceFile& source : sources) matched = matched || MatchesPattern(entry.pattern, source.key);
        if (!matched)
            ADD_FAILURE() << kTableName << ":" << entry.line << ": \"file " << entry.pattern
                          << "\" places no file any more; remove the line";
    }
}

// A configure of the source tree of its own, with the graph file written.
TEST(RepositoryLayeringTest, TheLibrariesLinkWithoutACycle) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // The removal below clears what an earlier process with the same id may have left.
    const fs::path work = fs::temp_directory_path() / ("quor_library_graph_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path dot = work / "libraries.dot";
    const fs::path log = work / "cmake.log";
    // Each path is quoted so that spaces survive the shell, and 2>&1 follows the redirection to
    // the log so that errors land there too. The build tree goes under work, apart from the source
    // tree.
    const std::string command = std::string("\"") + QUOR_CMAKE_COMMAND + "\" -S \"" + kRepository.string() +
                                "\" -B \"" + (work / "tree").string() + "\" -G \"" + QUOR_CMAKE_GENERATOR +
                                "\" -DQUOR_BUILD_TESTS=OFF -DQUOR_BUILD_BENCH=OFF --graphviz=\"" + dot.string() +
                                "\" > \"" + log.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    // On failure the test returns here, before the removal, so the log stays on disk.
    ASSERT_EQ(status, 0) << command << "\n" << ReadText(log);
    const Graph graph = ReadLibraryGraph(ReadText(dot), {"quor_", "engine_"});
    fs::remove_all(work);
    // An empty graph has no cycle and would pass, so a library of each prefix must have been
    // found.
    ASSERT_TRUE(graph.contains("quor_core") && graph.contains("engine_core")) << "the graph file names no library";
    if (auto cycle = FindCycle(graph)) ADD_FAILURE() << "the libraries link in a cycle: " << Describe(*cycle);
}

}  // namespace
}  // namespace Layering
