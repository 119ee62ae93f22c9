#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// The game's one logger. Plain strings are logged as they are (braces
// included); with arguments the text is a fmt format string:
//   Debug::Log("Ip = {}, port = {}", ip, port);
// Never pass a secret (keys, tokens, account ids) in the clear: mask it first
// with Debug::Mask.
class Debug {
public:
    static void Log(std::string_view message) { Write(LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void LogError(std::string_view message) { Write(LogLevel::Error, message); }

    template <typename A, typename... Args>
    static void Log(fmt::format_string<A, Args...> f, A&& a, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a), std::forward<Args>(args)...));
    }
    template <typename A, typename... Args>
    static void LogWarning(fmt::format_string<A, Args...> f, A&& a, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a), std::forward<Args>(args)...));
    }
    template <typename A, typename... Args>
    static void LogError(fmt::format_string<A, Args...> f, A&& a, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a), std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    // Every line logged after this call is appended to *lines as
    // "[info] text", "[warning] text" or "[error] text" instead of going to
    // stderr. nullptr stops it.
    static void SetCaptureForTests(std::vector<std::string>* lines);

    // Lines below this level are dropped (default Info).
    static void SetMinLevel(LogLevel level);

    // "abcdef123456" -> "ab********56"; short texts are fully masked so a
    // log never carries a usable secret.
    static std::string Mask(std::string_view secret);
};

}  // namespace eng
