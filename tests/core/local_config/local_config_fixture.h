#pragma once
// One data folder per test process (the settings path is fixed at first
// use); each test starts without a settings file.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Quor::Testing {

class LocalConfigTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void WriteSettingsFile(std::span<const std::uint8_t> bytes);
    // nullopt when there is no file.
    static std::optional<std::vector<std::uint8_t>> SettingsFileBytes();
};

}  // namespace Quor::Testing
