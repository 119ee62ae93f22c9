#pragma once

#include <functional>
#include <string>

#include "engine/device/LocalService.h"
#include "engine/device/SignInResult.h"

namespace eng {

// The social-network sign-in and its app-activation and visibility events.
class ISocialSignIn {
public:
    virtual ~ISocialSignIn() = default;
    virtual void Init(std::function<void(bool initialized)> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    // The service hides or shows the game (its own screens); shown = true when back.
    virtual void SetVisibilityListener(std::function<void(bool shown)> fn) = 0;
    virtual void LogIn(std::function<void(const SignInResult&)> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
};

class LocalSocialSignIn : public ISocialSignIn, private LocalService {
public:
    void Init(std::function<void(bool)> done) override;
    bool IsInitialized() const override { return m_initialized; }
    void ActivateApp() override;
    void SetVisibilityListener(std::function<void(bool)> fn) override { m_onVisibility = std::move(fn); }
    void LogIn(std::function<void(const SignInResult&)> done) override;
    bool IsLoggedIn() const override { return m_loggedIn; }
    void LogOut() override;

    // Scripting.
    void SetInitResult(bool ok) { m_initOk = ok; }
    void SetResult(SignInResult result) { m_result = std::move(result); }
    void SimulateVisibility(bool shown);

    int Activations() const { return m_activations; }
    int Attempts() const { return m_attempts; }

private:
    bool m_initOk = true;
    bool m_initialized = false;
    bool m_loggedIn = false;
    SignInResult m_result{true, "local-social-user", "local-social-token", {}};
    std::function<void(bool)> m_onVisibility;
    int m_activations = 0;
    int m_attempts = 0;
};

}  // namespace eng
