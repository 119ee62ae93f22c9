#pragma once

#include <functional>
#include <string>

#include "engine/device/LocalService.h"
#include "engine/device/SignInResult.h"

namespace eng {

// The platform's games-services sign-in.
class IGamesSignIn {
public:
    virtual ~IGamesSignIn() = default;
    virtual void Activate() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(const SignInResult&)> done) = 0;
    virtual std::string UserId() const = 0;  // empty when not signed in
    virtual void SignOut() = 0;
};

class LocalGamesSignIn : public IGamesSignIn, private LocalService {
public:
    void Activate() override;
    bool IsAuthenticated() const override { return m_signedIn; }
    void Authenticate(std::function<void(const SignInResult&)> done) override;
    std::string UserId() const override { return m_signedIn ? m_userId : std::string(); }
    void SignOut() override;

    // Scripting: the next Authenticate's answer.
    void SetResult(SignInResult result) { m_result = std::move(result); }
    int Attempts() const { return m_attempts; }
    bool Activated() const { return m_activated; }

private:
    SignInResult m_result{true, "local-games-user", "local-games-token", {}};
    std::string m_userId;
    bool m_signedIn = false;
    bool m_activated = false;
    int m_attempts = 0;
};

}  // namespace eng
