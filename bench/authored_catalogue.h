#pragma once

// The stand-in server's catalogue text, read where the stand-in itself finds
// it, so a benchmark started from any folder parses the authored document.
// An unreadable file gives an empty text, which the benchmark reports.

#include "devserver/server_options.h"

#include <fstream>
#include <sstream>
#include <string>

namespace QuorBench {

inline std::string AuthoredCatalogueText() {
    std::ifstream file(Quor::DevServer::DefaultCataloguePath(), std::ios::binary);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

}  // namespace QuorBench
