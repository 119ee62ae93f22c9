#include "engine/device/SocialSignIn.h"

#include "engine/debug/Debug.h"

namespace eng {

void LocalSocialSignIn::Init(std::function<void(bool)> done) {
    PostIfAlive([this, ok = m_initOk, done = std::move(done)] {
        m_initialized = ok;
        Debug::Log("Social service initialised: {}", ok);
        if (done) done(ok);
    });
}

void LocalSocialSignIn::ActivateApp() {
    ++m_activations;
    Debug::Log("Social service app activation");
}

void LocalSocialSignIn::LogIn(std::function<void(const SignInResult&)> done) {
    ++m_attempts;
    PostIfAlive([this, result = m_result, done = std::move(done)] {
        m_loggedIn = result.ok;
        if (result.ok)
            Debug::Log("Social sign-in succeeded, user {}", Debug::Mask(result.userId));
        else
            Debug::LogWarning("Social sign-in failed: {}", result.error);
        if (done) done(result);
    });
}

void LocalSocialSignIn::LogOut() {
    m_loggedIn = false;
    Debug::Log("Social service logged out");
}

void LocalSocialSignIn::SimulateVisibility(bool shown) {
    PostIfAlive([this, shown] {
        if (m_onVisibility) m_onVisibility(shown);
    });
}

}  // namespace eng
