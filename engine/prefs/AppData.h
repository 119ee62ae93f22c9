#pragma once

#include <filesystem>
#include <string>

namespace eng {

// The application's own data folder (preferences, bundle cache).
class AppData {
public:
    // The folder set by SetDir, else $XDG_DATA_HOME/wexclient, else
    // ~/.local/share/wexclient. Nothing is created here.
    static std::filesystem::path Dir();
    // An empty path goes back to the default.
    static void SetDir(const std::filesystem::path& dir);
    static std::filesystem::path DefaultDir();
    // Why `dir` cannot take a file now (it cannot be made, or is read-only or full): a small file
    // is written there, synced and removed again. Empty when it went through.
    static std::string WriteFault(const std::filesystem::path& dir);
};

}  // namespace eng
