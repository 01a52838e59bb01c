#pragma once
// Runs the real quor executable as a child process for end-to-end tests: its
// configuration folder (where its key lives) and its data folder are the
// test's own, and its output goes to a log file the caller reads back.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace E2eTesting {

struct QuorRun {
    int exitCode = -1;  // -1 when quor did not exit by itself
    std::string log;    // stdout and stderr, in order
};

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs binary with args (not counting argv[0]) and XDG_CONFIG_HOME set to
// configFolder, waits for it, and gives its exit code and output.
inline QuorRun RunQuorProcess(const std::string& binary, const std::vector<std::string>& args,
                              const std::filesystem::path& configFolder, const std::filesystem::path& logFile) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
        std::freopen(logFile.c_str(), "w", stderr);
        std::freopen(logFile.c_str(), "a", stdout);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(binary.c_str()));
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        std::_Exit(127);
    }
    QuorRun run;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.log = ReadBytes(logFile);
    return run;
}

}  // namespace E2eTesting
