#pragma once

#include <memory>

#include "engine/device/Adverts.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/device/GamesSignIn.h"
#include "engine/device/Purchases.h"
#include "engine/device/Push.h"
#include "engine/device/Review.h"
#include "engine/device/SocialSignIn.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/Vibration.h"
#include "engine/device/WebView.h"

namespace testkit {

// Installs a fresh set of local device services for one test, gives the test
// their scripting and recording sides, and puts the previous set back (with
// no callbacks left pending and the quit flag cleared) when it goes.
class ScriptedDevices {
public:
    ScriptedDevices();
    ~ScriptedDevices();
    ScriptedDevices(const ScriptedDevices&) = delete;
    ScriptedDevices& operator=(const ScriptedDevices&) = delete;

    eng::LocalAnalytics& Analytics() { return *m_analytics; }
    eng::LocalPush& Push() { return *m_push; }
    eng::LocalAdverts& Adverts() { return *m_adverts; }
    eng::LocalGamesSignIn& GamesSignIn() { return *m_gamesSignIn; }
    eng::LocalSocialSignIn& SocialSignIn() { return *m_socialSignIn; }
    eng::LocalPurchases& Purchases() { return *m_purchases; }
    eng::LocalReview& Review() { return *m_review; }
    eng::LocalVibration& Vibration() { return *m_vibration; }
    eng::LocalWebView& WebView() { return *m_webView; }
    eng::LocalSystemInfo& SystemInfo() { return *m_systemInfo; }

    // Delivers every pending device callback (what the loop does each frame).
    void Pump() { eng::Device::Pump(); }

private:
    eng::Device::Services m_previous;
    std::shared_ptr<eng::LocalAnalytics> m_analytics = std::make_shared<eng::LocalAnalytics>();
    std::shared_ptr<eng::LocalPush> m_push = std::make_shared<eng::LocalPush>();
    std::shared_ptr<eng::LocalAdverts> m_adverts = std::make_shared<eng::LocalAdverts>();
    std::shared_ptr<eng::LocalGamesSignIn> m_gamesSignIn = std::make_shared<eng::LocalGamesSignIn>();
    std::shared_ptr<eng::LocalSocialSignIn> m_socialSignIn = std::make_shared<eng::LocalSocialSignIn>();
    std::shared_ptr<eng::LocalPurchases> m_purchases = std::make_shared<eng::LocalPurchases>();
    std::shared_ptr<eng::LocalReview> m_review = std::make_shared<eng::LocalReview>();
    std::shared_ptr<eng::LocalVibration> m_vibration = std::make_shared<eng::LocalVibration>();
    std::shared_ptr<eng::LocalWebView> m_webView = std::make_shared<eng::LocalWebView>();
    std::shared_ptr<eng::LocalSystemInfo> m_systemInfo = std::make_shared<eng::LocalSystemInfo>();
};

}  // namespace testkit
