#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/device/Push.h"

class csUserManager;

// The push-messaging handler: gets the device's push token for the login request and keeps
// it in the user manager and in the preference "FIREBASETOKEN". A plain object the user
// manager makes once at the end of the boot and owns; the service's answers that arrive after
// it is gone are dropped.
class csPushNotification {
public:
    // Logs the service's register-at-start setting; with it off the token reads "DENY" at once
    // (the login then does not wait for one). Then asks the service to check what it needs.
    explicit csPushNotification(csUserManager* usermanager);
    ~csPushNotification();
    csPushNotification(const csPushNotification&) = delete;
    csPushNotification& operator=(const csPushNotification&) = delete;

    // Anything but available is logged as an error and ends the set-up; available hooks the
    // token and message events and keeps the service's handle.
    void OnDependencyChecked(eng::PushDependencyStatus status);
    // Every token overwrites the stored one; nothing is sent to the server from here.
    void OnTokenReceived(const std::string& token);
    // Only logged.
    void OnMessageReceived(const eng::PushMessage& message);

    eng::Ref<csUserManager> m_UserManager;
    // The push service once it is available (none before, and once it is swapped out).
    std::weak_ptr<eng::IPush> m_App;

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
