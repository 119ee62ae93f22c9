/*
 * Writes each analytics event as one log line and keeps a copy that tests can query. Sensitive
 * values are masked in the log line only; the kept event holds them whole.
 */
#include "engine/device/Analytics.h"

#include <algorithm>
#include <cctype>

#include "engine/debug/Debug.h"

namespace eng {

// Matches part of the name in any letter case, so "PUSHTOKEN" is caught by "token".
bool LocalAnalytics::IsSensitiveParam(std::string_view key) {
    std::string lower(key);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view word : {"token", "account", "guest", "receipt", "password", "secret"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

void LocalAnalytics::LogEvent(std::string_view name, const EventParams& params) {
    std::string text;
    for (const auto& [key, value] : params) {
        // Empty text marks the first parameter, so two of them give " (a=1, b=2)" and none adds no
        // brackets.
        text += text.empty() ? " (" : ", ";
        text += key;
        text += '=';
        text += IsSensitiveParam(key) ? Debug::Mask(value) : value;
    }
    if (!text.empty()) text += ')';
    Debug::Log("Analytics event {}{}", name, text);
    m_events.push_back(Event{std::string(name), params});
}

bool LocalAnalytics::Logged(std::string_view name) const {
    return std::any_of(m_events.begin(), m_events.end(), [name](const Event& e) { return e.name == name; });
}

}  // namespace eng
