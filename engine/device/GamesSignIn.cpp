#include "engine/device/GamesSignIn.h"

#include "engine/debug/Debug.h"

namespace eng {

void LocalGamesSignIn::Activate() {
    m_activated = true;
    Debug::Log("Games services activated (local)");
}

void LocalGamesSignIn::Authenticate(std::function<void(const SignInResult&)> done) {
    ++m_attempts;
    PostIfAlive([this, result = m_result, done = std::move(done)] {
        m_signedIn = result.ok;
        m_userId = result.ok ? result.userId : std::string();
        if (result.ok)
            Debug::Log("Games sign-in succeeded, user {}", Debug::Mask(result.userId));
        else
            Debug::LogWarning("Games sign-in failed: {}", result.error);
        if (done) done(result);
    });
}

void LocalGamesSignIn::SignOut() {
    m_signedIn = false;
    m_userId.clear();
    Debug::Log("Games services signed out");
}

}  // namespace eng
