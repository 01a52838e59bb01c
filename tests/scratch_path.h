#pragma once
// A scratch file or folder name under the test temp folder that no other test
// process shares: several checkouts may run their suites on one machine at
// once, and a fixed name lets one run's files clobber another's.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace QuorTest {

inline std::string ScratchPath(const std::string& stem) {
    return ::testing::TempDir() + stem + "_" + std::to_string(::getpid());
}

}  // namespace QuorTest
