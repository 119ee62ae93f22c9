/*
 * Picks the folder the application keeps its data in, and finds out by a real write whether a
 * folder can take files. Dir prefers the path held in g_dir and otherwise reads the environment
 * afresh on each call, so the default is never cached. WriteFault uses neither g_dir nor its mutex
 * and works on whatever folder it is given.
 */
#include "engine/prefs/AppData.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>

namespace eng {
namespace {

std::mutex g_mutex;
std::filesystem::path g_dir;

}  // namespace

std::filesystem::path AppData::DefaultDir() {
    // Relative values of XDG_DATA_HOME are invalid by the XDG rules and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "wexclient";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "share" / "wexclient";
    // Relative, so it resolves against the working directory; reached only when neither variable
    // holds an absolute path.
    return std::filesystem::path("wexclient-data");
}

std::filesystem::path AppData::Dir() {
    std::lock_guard lock(g_mutex);
    if (!g_dir.empty()) return g_dir;
    return DefaultDir();
}

std::string AppData::WriteFault(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return ec.message();
    static std::atomic<unsigned> serial{0};
    const std::filesystem::path probe =
        dir / (".write-probe-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::generic_category().message(errno);
    // About what a preference file takes; a full disk may only say so at the sync.
    static const std::string block(4096, 'w');
    int err = 0;
    size_t done = 0;
    // A write may take less than asked: 1000 of 4096 bytes leaves 3096 for the next round. A
    // return of 0 counts as ENOSPC, or the loop would never end.
    while (done < block.size() && err == 0) {
        const ssize_t n = ::write(fd, block.data() + done, block.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            err = n < 0 ? errno : ENOSPC;
    }
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    // Closed even after an error, which then keeps precedence over one from close.
    if (::close(fd) != 0 && err == 0) err = errno;
    ::unlink(probe.c_str());
    return err == 0 ? std::string() : std::generic_category().message(err);
}

void AppData::SetDir(const std::filesystem::path& dir) {
    std::lock_guard lock(g_mutex);
    g_dir = dir;
}

}  // namespace eng
