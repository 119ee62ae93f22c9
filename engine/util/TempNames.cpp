/*
 * Builds temporary names that carry the writer's process id, and decides from a name alone whether
 * its writer is gone. Stale reads back the form that Own writes, so the two must change together.
 */
#include "engine/util/TempNames.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

namespace eng::tempnames {
namespace {

// True for an empty text too: Stale relies on that for a bare stem and checks for an empty id
// itself.
bool AllDigits(std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

std::filesystem::path Own(const std::filesystem::path& file, std::string_view tag) {
    std::filesystem::path p = file;
    // Appends to the file name rather than adding a path component, so the temporary stays in the
    // file's own folder.
    p += std::string(tag) + "-" + std::to_string(::getpid());
    return p;
}

std::filesystem::path Own(const std::filesystem::path& file, std::string_view tag, unsigned long long n) {
    std::filesystem::path p = Own(file, tag);
    p += "-" + std::to_string(n);
    return p;
}

bool Running(long pid) {
    // To kill, zero and negative ids mean process groups, not one process.
    if (pid <= 0) return false;
    // Signal 0 delivers nothing and only tests for existence; EPERM means the process exists but
    // may not be signalled.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool Stale(std::string_view name, std::string_view stem, bool ownIsStale) {
    if (name.size() < stem.size() || name.substr(0, stem.size()) != stem) return false;
    std::string_view rest = name.substr(stem.size());
    if (AllDigits(rest)) return true;  // a name of before: no process of today writes it
    // rest is not empty here, as an empty one has already returned true.
    if (rest.front() != '-') return false;
    rest.remove_prefix(1);
    const size_t dash = rest.find('-');
    // Without a second dash this takes all of rest: "41-3" and "41" both give 41, while "41-" is
    // refused below.
    const std::string_view id = rest.substr(0, dash);
    if (id.empty() || !AllDigits(id)) return false;
    if (dash != std::string_view::npos && (dash + 1 == rest.size() || !AllDigits(rest.substr(dash + 1))))
        return false;
    long pid = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), pid);
    // An id past any a process has is no process's.
    if (ec != std::errc{} || end != id.data() + id.size()) return true;
    if (pid == static_cast<long>(::getpid())) return ownIsStale;
    return !Running(pid);
}

}  // namespace eng::tempnames
