#pragma once
// Whole files as text, for tests that check what was written.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testkit {

// The file's bytes; empty when it cannot be read.
inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Process ids for the names of temporaries another client left: one no process has (past the
// system's largest), and one of a process that runs while the test does (the test's parent).
inline long GonePid() {
    long most = 4194304;  // the largest the kernel allows
    std::ifstream("/proc/sys/kernel/pid_max") >> most;
    return most + 1;
}
inline long LivePid() { return static_cast<long>(::getppid()); }

}  // namespace testkit
