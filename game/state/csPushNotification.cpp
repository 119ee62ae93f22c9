/*
 * Connects the push service to the user manager. The constructor asks for a dependency check, an
 * available result hooks the two listeners, and tokens then come through the listener or through
 * one explicit request; both paths end in OnTokenReceived. Every callback handed over carries a
 * weak pointer to m_alive, which expires with this object, so a late answer is dropped before
 * `this` is used.
 */
#include "game/state/csPushNotification.h"

#include "engine/debug/Debug.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/csUserManager.h"

csPushNotification::csPushNotification(csUserManager* usermanager) : m_UserManager(usermanager) {
    eng::IPush& push = eng::Device::Push();
    const bool atStart = push.TokenRegistrationOnInitEnabled();
    eng::Debug::Log("token init = {}", atStart);
    // Goes to the state only: the preference is written by OnTokenReceived alone, so DENY does not
    // reach it from here.
    if (!atStart && usermanager != nullptr) usermanager->m_FirebaseToken = "DENY";
    std::weak_ptr<bool> alive = m_alive;
    push.CheckDependencies([this, alive](eng::PushDependencyStatus status) {
        if (alive.lock()) OnDependencyChecked(status);
    });
}

csPushNotification::~csPushNotification() {
    // The service outlives this object: it must not call back into it.
    if (std::shared_ptr<eng::IPush> app = m_App.lock()) {
        app->SetTokenListener(nullptr);
        app->SetMessageListener(nullptr);
    }
}

void csPushNotification::OnDependencyChecked(eng::PushDependencyStatus status) {
    if (status != eng::PushDependencyStatus::Available) {
        eng::Debug::LogError("Could not resolve all push dependencies: {}",
                             eng::PushDependencyStatusName(status));
        return;
    }
    std::shared_ptr<eng::IPush> app = eng::Device::Current().push;
    if (!app) return;
    std::weak_ptr<bool> alive = m_alive;
    app->SetTokenListener([this, alive](const std::string& token) {
        if (alive.lock()) OnTokenReceived(token);
    });
    app->SetMessageListener([this, alive](const eng::PushMessage& message) {
        if (alive.lock()) OnMessageReceived(message);
    });
    // The destructor unhooks through m_App, so it is set as soon as the listeners are in; held
    // weakly, it does not keep the service alive.
    m_App = app;
    // A service that registers at start hands its first token over by itself; ours is asked.
    if (!app->TokenRegistrationOnInitEnabled()) return;
    app->RequestToken([this, alive](const eng::PushTokenResult& result) {
        if (!alive.lock()) return;
        if (result.ok)
            OnTokenReceived(result.token);
        else
            eng::Debug::LogWarning("No push token: {}", result.error);
    });
}

void csPushNotification::OnTokenReceived(const std::string& token) {
    eng::Debug::Log("Received Registration Token: " + eng::Debug::Mask(token));
    // The manager may be gone or never given; the preference below still gets the token.
    if (csUserManager* um = m_UserManager.get()) um->m_FirebaseToken = token;
    eng::PlayerPrefs::SetString("FIREBASETOKEN", token);
}

void csPushNotification::OnMessageReceived(const eng::PushMessage& message) {
    eng::Debug::Log("Received a new message from: " + message.from);
    for (const auto& [key, value] : message.data) eng::Debug::Log(key + " " + value);
}
