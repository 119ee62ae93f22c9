#include "engine/prefs/AppData.h"

#include <cstdlib>
#include <mutex>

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
    return std::filesystem::path("wexclient-data");
}

std::filesystem::path AppData::Dir() {
    std::lock_guard lock(g_mutex);
    if (!g_dir.empty()) return g_dir;
    return DefaultDir();
}

void AppData::SetDir(const std::filesystem::path& dir) {
    std::lock_guard lock(g_mutex);
    g_dir = dir;
}

}  // namespace eng
