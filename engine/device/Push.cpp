#include "engine/device/Push.h"

#include <algorithm>

#include "engine/debug/Debug.h"

namespace eng {

const char* PushDependencyStatusName(PushDependencyStatus status) {
    switch (status) {
        case PushDependencyStatus::Available:
            return "Available";
        case PushDependencyStatus::Missing:
            return "Missing";
        case PushDependencyStatus::Disabled:
            return "Disabled";
        case PushDependencyStatus::UpdateRequired:
            return "UpdateRequired";
        case PushDependencyStatus::Other:
            break;
    }
    return "Other";
}

void LocalPush::CheckDependencies(std::function<void(PushDependencyStatus)> done) {
    ++m_checks;
    PostIfAlive([done = std::move(done), status = m_dependencies] {
        if (done) done(status);
    });
}

void LocalPush::RequestToken(std::function<void(const PushTokenResult&)> done) {
    ++m_requests;
    PushTokenResult result = m_result;
    if (result.ok)
        Debug::Log("Push token requested: {}", Debug::Mask(result.token));
    else
        Debug::LogWarning("Push token requested: failed ({})", result.error);
    PostIfAlive([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void LocalPush::Subscribe(std::string_view topic) {
    Debug::Log("Push subscribe {}", topic);
    if (std::find(m_topics.begin(), m_topics.end(), topic) == m_topics.end()) m_topics.emplace_back(topic);
}

void LocalPush::Unsubscribe(std::string_view topic) {
    Debug::Log("Push unsubscribe {}", topic);
    m_topics.erase(std::remove(m_topics.begin(), m_topics.end(), topic), m_topics.end());
}

void LocalPush::DeliverToken(std::string token) {
    Debug::Log("Push token refreshed: {}", Debug::Mask(token));
    PostIfAlive([this, token = std::move(token)] {
        if (m_onToken) m_onToken(token);
    });
}

void LocalPush::DeliverMessage(PushMessage message) {
    PostIfAlive([this, message = std::move(message)] {
        if (m_onMessage) m_onMessage(message);
    });
}

}  // namespace eng
