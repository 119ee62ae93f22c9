#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/device/LocalService.h"

namespace eng {

struct PushTokenResult {
    bool ok = false;
    std::string token;
    std::string error;
};

// What the service's start-up check of its own requirements found.
enum class PushDependencyStatus { Available, Missing, Disabled, UpdateRequired, Other };
const char* PushDependencyStatusName(PushDependencyStatus status);

struct PushMessage {
    std::string from;
    std::vector<std::pair<std::string, std::string>> data;
};

// Push messaging. Results and events arrive on the main thread (Device::Pump).
class IPush {
public:
    virtual ~IPush() = default;
    // The service's "register the token at start" setting.
    virtual bool TokenRegistrationOnInitEnabled() const = 0;
    // Checks what the service needs on this device; done hears the outcome (posted).
    virtual void CheckDependencies(std::function<void(PushDependencyStatus)> done) = 0;
    // Asks for the device token once; done gets the token or the failure.
    virtual void RequestToken(std::function<void(const PushTokenResult&)> done) = 0;
    // Tokens the service hands out later (refreshes); each replaces the last.
    virtual void SetTokenListener(std::function<void(const std::string& token)> fn) = 0;
    virtual void SetMessageListener(std::function<void(const PushMessage&)> fn) = 0;
    virtual void Subscribe(std::string_view topic) = 0;
    virtual void Unsubscribe(std::string_view topic) = 0;
};

class LocalPush : public IPush, private LocalService {
public:
    bool TokenRegistrationOnInitEnabled() const override { return m_registerAtStart; }
    void CheckDependencies(std::function<void(PushDependencyStatus)> done) override;
    void RequestToken(std::function<void(const PushTokenResult&)> done) override;
    void SetTokenListener(std::function<void(const std::string&)> fn) override { m_onToken = std::move(fn); }
    void SetMessageListener(std::function<void(const PushMessage&)> fn) override {
        m_onMessage = std::move(fn);
    }
    void Subscribe(std::string_view topic) override;
    void Unsubscribe(std::string_view topic) override;

    // Scripting.
    void SetRegisterAtStart(bool on) { m_registerAtStart = on; }
    void SetDependencyStatus(PushDependencyStatus status) { m_dependencies = status; }
    void SetTokenResult(PushTokenResult result) { m_result = std::move(result); }
    void DeliverToken(std::string token);      // as a refresh from the service
    void DeliverMessage(PushMessage message);  // as a message from the service

    int TokenRequests() const { return m_requests; }
    int DependencyChecks() const { return m_checks; }
    bool HasTokenListener() const { return static_cast<bool>(m_onToken); }
    bool HasMessageListener() const { return static_cast<bool>(m_onMessage); }
    const std::vector<std::string>& Topics() const { return m_topics; }

private:
    bool m_registerAtStart = true;
    PushDependencyStatus m_dependencies = PushDependencyStatus::Available;
    PushTokenResult m_result{true, "local-push-token", {}};
    std::function<void(const std::string&)> m_onToken;
    std::function<void(const PushMessage&)> m_onMessage;
    std::vector<std::string> m_topics;
    int m_requests = 0;
    int m_checks = 0;
};

}  // namespace eng
