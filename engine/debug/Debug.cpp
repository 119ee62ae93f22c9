/*
 * Sends a log line to stderr through spdlog or, while a capture list is set, into that list as
 * tagged text. The logger, the capture pointer and the level filter sit in one process-wide state,
 * and the calls that use it hold its mutex until they return. Mask stands apart: it keeps no state
 * and takes no lock.
 */
#include "engine/debug/Debug.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    // Not owned: the list must stay alive until this pointer is replaced or cleared.
    std::vector<std::string>* capture = nullptr;
    LogLevel minLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

// Call with s.mutex held, because the first line bound for stderr creates the logger here.
spdlog::logger& Logger(LogState& s) {
    if (!s.logger) {
        // Headless: one plain stderr sink, no registry, so nothing else can
        // swap it out behind us.
        auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        s.logger = std::make_shared<spdlog::logger>("wex", std::move(sink));
        s.logger->set_pattern("%H:%M:%S.%e [%l] %v");
        // Lets every level through, so minLevel is the only filter.
        s.logger->set_level(spdlog::level::trace);
    }
    return *s.logger;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Info:
            break;
    }
    return "info";
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Info:
            break;
    }
    return spdlog::level::info;
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Relies on LogLevel being declared in rising order: with Warning (1) as the minimum, Info (0)
    // is dropped.
    if (static_cast<int>(level) < static_cast<int>(s.minLevel)) return;
    // Captured lines stay out of stderr so test output shows only failures.
    if (!s.capture) {
        // The message is passed as an argument, so braces in it are not read as a format.
        Logger(s).log(ToSpd(level), "{}", message);
        return;
    }
    {
        std::string line;
        // Ten is the length of the longest prefix, "[warning] ".
        line.reserve(message.size() + 10);
        line += '[';
        line += LevelTag(level);
        line += "] ";
        line += message;
        s.capture->push_back(std::move(line));
    }
}

void Debug::SetCaptureForTests(std::vector<std::string>* lines) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.capture = lines;
}

void Debug::SetMinLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.minLevel = level;
}

std::string Debug::Mask(std::string_view secret) {
    if (secret.empty()) return {};
    // Four characters stay visible below, so nine is the shortest length that shows any of them.
    if (secret.size() <= 8) return std::string(secret.size(), '*');
    std::string out(secret.size(), '*');
    out[0] = secret[0];
    out[1] = secret[1];
    out[out.size() - 2] = secret[secret.size() - 2];
    out[out.size() - 1] = secret[secret.size() - 1];
    return out;
}

}  // namespace eng
