#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class IAnalytics;
class IPush;
class IAdverts;
class IGamesSignIn;
class ISocialSignIn;
class IPurchases;
class IReview;
class IVibration;
class IWebView;
class ISystemInfo;

// The one registry of device services. Every service starts as its local
// implementation (logs, scripted results); a platform backend or a test puts
// its own in with Set...(impl). Passing nullptr puts the local one back.
//
// Async results are never delivered from inside the call that asked for them:
// services Post them and the loop's Pump runs them on the main thread.
class Device {
public:
    static IAnalytics& Analytics();
    static IPush& Push();
    static IAdverts& Adverts();
    static IGamesSignIn& GamesSignIn();
    static ISocialSignIn& SocialSignIn();
    static IPurchases& Purchases();
    static IReview& Review();
    static IVibration& Vibration();
    static IWebView& WebView();
    static ISystemInfo& SystemInfo();

    static void SetAnalytics(std::shared_ptr<IAnalytics> impl);
    static void SetPush(std::shared_ptr<IPush> impl);
    static void SetAdverts(std::shared_ptr<IAdverts> impl);
    static void SetGamesSignIn(std::shared_ptr<IGamesSignIn> impl);
    static void SetSocialSignIn(std::shared_ptr<ISocialSignIn> impl);
    static void SetPurchases(std::shared_ptr<IPurchases> impl);
    static void SetReview(std::shared_ptr<IReview> impl);
    static void SetVibration(std::shared_ptr<IVibration> impl);
    static void SetWebView(std::shared_ptr<IWebView> impl);
    static void SetSystemInfo(std::shared_ptr<ISystemInfo> impl);

    // The installed objects, for saving and restoring a set (test kits).
    struct Services {
        std::shared_ptr<IAnalytics> analytics;
        std::shared_ptr<IPush> push;
        std::shared_ptr<IAdverts> adverts;
        std::shared_ptr<IGamesSignIn> gamesSignIn;
        std::shared_ptr<ISocialSignIn> socialSignIn;
        std::shared_ptr<IPurchases> purchases;
        std::shared_ptr<IReview> review;
        std::shared_ptr<IVibration> vibration;
        std::shared_ptr<IWebView> webView;
        std::shared_ptr<ISystemInfo> systemInfo;
    };
    static Services Current();
    static void Install(const Services& services);  // null members get local ones

    // Fresh local implementations everywhere, pending callbacks dropped and
    // the quit flag cleared. Focus listeners stay: the application owns them.
    static void ResetToLocal();

    // Thread-safe: queue work for the main thread.
    static void Post(std::function<void()> fn);
    // Called by the loop once a frame: runs what was posted before this call;
    // work posted while it runs waits for the next frame.
    static void Pump();
    static std::size_t PendingForTests();

    // Quit only raises a flag; the loop reads it and ends the run.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();

    // Focus: the backend reports gains and losses with SetFocus; listeners
    // (the application, the preference store's flush) hear each change once.
    using FocusListener = std::function<void(bool focused)>;
    static int OnFocusChanged(FocusListener fn);  // returns an id for RemoveFocusListener
    static void RemoveFocusListener(int id);
    static void SetFocus(bool focused);
    static bool HasFocus();

    // A random version-4 GUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower case.
    static std::string NewGuid();
    // From here on NewGuid gives the same sequence for the same seed (a run that replays).
    static void SeedGuids(std::uint64_t seed);
};

}  // namespace eng
