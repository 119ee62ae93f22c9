#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

using EventParams = std::vector<std::pair<std::string, std::string>>;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(std::string_view name, const EventParams& params = {}) = 0;
};

// Logs each event and keeps it for tests. Values of parameters whose name
// speaks of a token, account, guest, receipt or password are masked in the log.
class LocalAnalytics : public IAnalytics {
public:
    struct Event {
        std::string name;
        EventParams params;
    };
    void LogEvent(std::string_view name, const EventParams& params = {}) override;

    const std::vector<Event>& Events() const { return m_events; }
    bool Logged(std::string_view name) const;
    void Clear() { m_events.clear(); }

    static bool IsSensitiveParam(std::string_view key);

private:
    std::vector<Event> m_events;
};

}  // namespace eng
