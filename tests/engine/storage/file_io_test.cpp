/*
 * Checks that a file is replaced whole or not at all, and that reading tells a missing file from
 * an unusable one. Writes go through WriteFileAtomically and are read back with ReadFile, while
 * FilesIn shows whether a temporary was left beside the target. FailAtomicWritesAt makes a chosen
 * step fail, and a log sink counts what was reported.
 */
#include "engine/storage/file_io.h"
#include "engine/storage/storage_fixture.h"

#include "engine/log/capture_sink.h"

#include <fstream>

namespace Engine::Storage {
namespace {

using FileIoTest = Testing::StorageTest;

std::string Text(const std::optional<std::vector<std::uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

TEST_F(FileIoTest, AtomicWriteCreatesAndReplaces) {
    std::filesystem::path target = DataPath("settings.bin");
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("first version, longer")));
    EXPECT_EQ(Text(ReadFile(target)), "first version, longer");
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("second")));
    EXPECT_EQ(Text(ReadFile(target)), "second");  // replaced whole, nothing of the old left
    EXPECT_EQ(FilesIn(DataFolder()), std::vector<std::filesystem::path>{"settings.bin"});
}

TEST_F(FileIoTest, FailureAtAnyStepKeepsTheOldFileAndLeavesNoTemporary) {
    std::filesystem::path target = DataPath("settings.bin");
    ASSERT_TRUE(WriteFileAtomically(target, std::string_view("old content")));
    for (AtomicWriteStep step :
         {AtomicWriteStep::CreateTemp, AtomicWriteStep::Write, AtomicWriteStep::Sync, AtomicWriteStep::Rename}) {
        Log::CaptureSink sink;
        Testing::FailAtomicWritesAt(step);
        EXPECT_FALSE(WriteFileAtomically(target, std::string_view("new content that must not appear")));
        // The forced failure stays on until it is cleared, so it ends here, before the next step
        // is chosen.
        Testing::FailAtomicWritesAt(std::nullopt);
        EXPECT_EQ(Text(ReadFile(target)), "old content") << static_cast<int>(step);
        EXPECT_EQ(FilesIn(DataFolder()), std::vector<std::filesystem::path>{"settings.bin"});
        EXPECT_TRUE(sink.Contains(Log::Level::Error, "Could not write")) << static_cast<int>(step);
    }
}

TEST_F(FileIoTest, RealFailuresAreReported) {
    Log::CaptureSink sink;
    // A missing parent folder is not created; the write fails.
    EXPECT_FALSE(WriteFileAtomically(root / "no-such-folder" / "file", std::string_view("x")));
    // Renaming a file over a non-empty folder fails; the folder stays.
    std::filesystem::create_directories(DataPath("taken") / "inside");
    EXPECT_FALSE(WriteFileAtomically(DataPath("taken"), std::string_view("x")));
    EXPECT_TRUE(std::filesystem::is_directory(DataPath("taken") / "inside"));
    EXPECT_EQ(sink.Count(Log::Level::Error), 2u);
}

TEST_F(FileIoTest, ReadFileRefusesMissingOversizedAndNonRegularFiles) {
    Log::CaptureSink sink;
    EXPECT_FALSE(ReadFile(DataPath("missing")));
    EXPECT_EQ(sink.Count(Log::Level::Error), 0u);  // a missing file is not an error

    std::filesystem::path big = DataPath("big");
    ASSERT_TRUE(WriteFileAtomically(big, std::string(100, 'x')));
    // The limit is inclusive: 100 bytes are refused at 99 and accepted at 100.
    EXPECT_FALSE(ReadFile(big, 99));
    EXPECT_TRUE(sink.Contains(Log::Level::Error, "exceed the limit"));
    EXPECT_EQ(ReadFile(big, 100)->size(), 100u);

    EXPECT_FALSE(ReadFile(DataFolder()));
    EXPECT_TRUE(sink.Contains(Log::Level::Error, "not a regular file"));

    ASSERT_TRUE(WriteFileAtomically(DataPath("empty"), std::string_view()));
    auto empty = ReadFile(DataPath("empty"));
    // An empty file is a successful read of zero bytes, unlike a missing one, which gives no
    // value.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

}  // namespace
}  // namespace Engine::Storage
