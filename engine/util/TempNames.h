#pragma once
// Temporary files written beside a file and renamed over it, named for the process that writes
// them ("<file><tag>-<pid>", "<file><tag>-<pid>-<n>"): two processes on one data folder never write,
// move or delete each other's. A start clears what a process that is gone left, never a file of a
// process still running.

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace eng::tempnames {

// "<file><tag>-<this process's id>".
std::filesystem::path Own(const std::filesystem::path& file, std::string_view tag);
// "<file><tag>-<this process's id>-<n>".
std::filesystem::path Own(const std::filesystem::path& file, std::string_view tag, unsigned long long n);

// Whether the file name is a temporary that a process that is gone left: `stem` (a file's name and
// its tag) followed by nothing or digits (the names of before, which no running client writes), or
// by "-<pid>" or "-<pid>-<n>" of a process not running. `ownIsStale`: this process's own count as
// left behind (a start that has written nothing yet).
bool Stale(std::string_view name, std::string_view stem, bool ownIsStale);

// Whether a process of that id runs (one of another user's counts).
bool Running(long pid);

}  // namespace eng::tempnames
