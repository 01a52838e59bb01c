#pragma once
// Options of the quor-devserver executable.

#include "devserver/server_options.h"

#include <optional>
#include <string>
#include <vector>

namespace Quor::DevServer {

// Reads --port P, --db FILE, --catalogue FILE, --host H, --api-key K,
// --min-client-version V and --seed N; nothing (with error set) on a bad or
// unknown argument.
std::optional<ServerOptions> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

inline constexpr const char* kUsage =
    "usage: quor-devserver [--port P] [--db FILE] [--catalogue FILE] [--host H]\n"
    "                      [--api-key K] [--min-client-version V] [--seed N]\n"
    "  --port 0 (the default) picks a free port and prints it.\n"
    "  --seed N replays the same drops and run seeds; without it they differ each start.\n";

}  // namespace Quor::DevServer
