// Fuzzes the NRBF reader. Beyond not crashing: whatever it accepts must
// write back, read again, and write back to the very same bytes.

#include "engine/nrbf/graph.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine::Nrbf;
    ReadLimits small;
    small.maxValues = 1u << 16;  // keeps null-run inputs from slowing every run down
    ReadResult first = Read(std::span(data, size), small);
    if (!first.Ok()) return 0;

    std::vector<std::uint8_t> written = Write(*first.graph);
    ReadLimits generous;
    generous.maxBytes = std::numeric_limits<std::size_t>::max();
    generous.maxValues *= 2;  // a root that is also an inline value is written twice
    ReadResult second = Read(written, generous);
    if (!second.Ok()) {
        std::fprintf(stderr, "rewritten graph does not read: %s\n", second.error.c_str());
        std::abort();
    }
    if (Write(*second.graph) != written) {
        std::fprintf(stderr, "rewriting is not stable\n");
        std::abort();
    }
    return 0;
}
