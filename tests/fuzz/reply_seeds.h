#pragma once
// Seeds for the reply fuzzer: real replies of the stand-in server to every
// request the game builds, and written replies for the endpoints it does not
// serve.

#include <filesystem>

namespace Quor::Fuzz {

// Writes one file per reply (its class's byte, then the body); false when
// the stand-in could not start or a session could not be opened.
bool WriteReplySeeds(const std::filesystem::path& folder);

}  // namespace Quor::Fuzz
