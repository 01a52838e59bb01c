#pragma once
// The credentials key the fuzz target and its seeder share, so that
// passwords sealed in the seeds open in the fuzzer.

#include <filesystem>

namespace Quor::Fuzz {

// Puts the fixed key (32 raw bytes, owner-only, as the cipher keeps it) in
// the folder and points the credential cipher at that folder.
void UseFixedCredentialsKey(const std::filesystem::path& keyFolder);
// The same with another key: a password sealed under it cannot be opened
// with the fixed one, as for a data folder from another installation.
void UseForeignCredentialsKey(const std::filesystem::path& keyFolder);

}  // namespace Quor::Fuzz
