/*
 * Holds the installed device services, the queue that carries their answers to the main thread,
 * the quit flag, the focus listeners and the GUID generator. Services and other threads hand work
 * to Post, and a frame-end hook calls Pump, which runs it. The queue and the generator have their
 * own mutexes and the quit flag is atomic; the registry and the focus state have no lock. Each of
 * these lives for the whole process, so tests have to put back what they change.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <random>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/debug/Debug.h"
#include "engine/device/Adverts.h"
#include "engine/device/Analytics.h"
#include "engine/device/GamesSignIn.h"
#include "engine/device/Purchases.h"
#include "engine/device/Push.h"
#include "engine/device/Review.h"
#include "engine/device/SocialSignIn.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/Vibration.h"
#include "engine/device/WebView.h"

namespace eng {
namespace {

Device::Services LocalServices() {
    Device::Services s;
    s.analytics = std::make_shared<LocalAnalytics>();
    s.push = std::make_shared<LocalPush>();
    s.adverts = std::make_shared<LocalAdverts>();
    s.gamesSignIn = std::make_shared<LocalGamesSignIn>();
    s.socialSignIn = std::make_shared<LocalSocialSignIn>();
    s.purchases = std::make_shared<LocalPurchases>();
    s.review = std::make_shared<LocalReview>();
    s.vibration = std::make_shared<LocalVibration>();
    s.webView = std::make_shared<LocalWebView>();
    s.systemInfo = std::make_shared<LocalSystemInfo>();
    return s;
}

// Built on first use, so the local services exist before the first caller gets a reference.
Device::Services& Registry() {
    static Device::Services services = LocalServices();
    return services;
}

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    // Empty except while Pump runs.
    std::vector<std::function<void()>> running;  // kept to reuse its capacity
};

Queue& Q() {
    static Queue q;
    return q;
}

// Focus is taken as held at the start, so a first SetFocus(true) tells nobody.
struct Focus {
    std::vector<std::pair<int, Device::FocusListener>> listeners;
    int nextId = 1;
    bool focused = true;
};

Focus& F() {
    static Focus f;
    return f;
}

std::atomic<bool> g_quit{false};

// After the frame's ordinary frame-end hooks and before the preference flush
// (rank 200), so what a callback stores reaches the file in the same frame.
// Registered at start-up, before any thread can Post.
constexpr int kPumpRank = 100;
// The variable exists only for its initialiser, which registers the hook during static
// initialisation.
[[maybe_unused]] const int g_pumpHook =
    Loop::AddFrameEndHook([] { Device::Pump(); }, {.rank = kPumpRank, .keep = true});

// Callers name T explicitly, since the local argument is a shared_ptr to the derived type and
// deduction would not agree on one T. The local object is created even when impl is used.
template <typename T>
void Replace(std::shared_ptr<T>& slot, std::shared_ptr<T> impl, std::shared_ptr<T> local) {
    slot = impl ? std::move(impl) : std::move(local);
}

}  // namespace

// These references last only as long as the service has an owner; replacing it may destroy it, so
// fetch it again rather than keep the reference.
IAnalytics& Device::Analytics() { return *Registry().analytics; }
IPush& Device::Push() { return *Registry().push; }
IAdverts& Device::Adverts() { return *Registry().adverts; }
IGamesSignIn& Device::GamesSignIn() { return *Registry().gamesSignIn; }
ISocialSignIn& Device::SocialSignIn() { return *Registry().socialSignIn; }
IPurchases& Device::Purchases() { return *Registry().purchases; }
IReview& Device::Review() { return *Registry().review; }
IVibration& Device::Vibration() { return *Registry().vibration; }
IWebView& Device::WebView() { return *Registry().webView; }
ISystemInfo& Device::SystemInfo() { return *Registry().systemInfo; }

void Device::SetAnalytics(std::shared_ptr<IAnalytics> impl) {
    Replace<IAnalytics>(Registry().analytics, std::move(impl), std::make_shared<LocalAnalytics>());
}
void Device::SetPush(std::shared_ptr<IPush> impl) {
    Replace<IPush>(Registry().push, std::move(impl), std::make_shared<LocalPush>());
}
void Device::SetAdverts(std::shared_ptr<IAdverts> impl) {
    Replace<IAdverts>(Registry().adverts, std::move(impl), std::make_shared<LocalAdverts>());
}
void Device::SetGamesSignIn(std::shared_ptr<IGamesSignIn> impl) {
    Replace<IGamesSignIn>(Registry().gamesSignIn, std::move(impl), std::make_shared<LocalGamesSignIn>());
}
void Device::SetSocialSignIn(std::shared_ptr<ISocialSignIn> impl) {
    Replace<ISocialSignIn>(Registry().socialSignIn, std::move(impl), std::make_shared<LocalSocialSignIn>());
}
void Device::SetPurchases(std::shared_ptr<IPurchases> impl) {
    Replace<IPurchases>(Registry().purchases, std::move(impl), std::make_shared<LocalPurchases>());
}
void Device::SetReview(std::shared_ptr<IReview> impl) {
    Replace<IReview>(Registry().review, std::move(impl), std::make_shared<LocalReview>());
}
void Device::SetVibration(std::shared_ptr<IVibration> impl) {
    Replace<IVibration>(Registry().vibration, std::move(impl), std::make_shared<LocalVibration>());
}
void Device::SetWebView(std::shared_ptr<IWebView> impl) {
    Replace<IWebView>(Registry().webView, std::move(impl), std::make_shared<LocalWebView>());
}
void Device::SetSystemInfo(std::shared_ptr<ISystemInfo> impl) {
    Replace<ISystemInfo>(Registry().systemInfo, std::move(impl), std::make_shared<LocalSystemInfo>());
}

// The copy shares ownership, so the services in it outlive a later replacement and can be put back
// with Install.
Device::Services Device::Current() { return Registry(); }

void Device::Install(const Services& services) {
    SetAnalytics(services.analytics);
    SetPush(services.push);
    SetAdverts(services.adverts);
    SetGamesSignIn(services.gamesSignIn);
    SetSocialSignIn(services.socialSignIn);
    SetPurchases(services.purchases);
    SetReview(services.review);
    SetVibration(services.vibration);
    SetWebView(services.webView);
    SetSystemInfo(services.systemInfo);
}

// Pending work goes first, so no callback queued for the old services runs against the new ones.
void Device::ResetToLocal() {
    {
        // The lock covers only the queue; the old services are destroyed after it is released.
        Queue& q = Q();
        std::lock_guard lock(q.mutex);
        q.pending.clear();
    }
    Registry() = LocalServices();
    g_quit = false;
}

void Device::Post(std::function<void()> fn) {
    // An empty function is dropped here, because calling it in Pump would throw.
    if (!fn) return;
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(fn));
}

void Device::Pump() {
    // Main thread only. `running` belongs to Pump alone; callbacks may Post
    // (delivered next frame) but a nested Pump from inside one does nothing.
    static bool inPump = false;
    if (inPump) return;
    Queue& q = Q();
    {
        std::lock_guard lock(q.mutex);
        if (q.pending.empty()) return;
        // Running is empty at this point, so the swap leaves pending empty with the capacity of an
        // earlier batch. If A and B are waiting and A posts C, this call runs A and B, and C stays
        // in pending for the next.
        q.running.swap(q.pending);
    }
    // Cleans up even when a callback throws; the rest of that batch is then discarded. Clearing
    // also releases whatever the callbacks captured.
    struct Guard {
        std::vector<std::function<void()>>& running;
        ~Guard() {
            running.clear();
            inPump = false;
        }
    } guard{q.running};
    inPump = true;
    // Runs with the mutex released, so a callback can call Post without deadlocking.
    for (auto& fn : q.running) fn();
}

std::size_t Device::PendingForTests() {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    return q.pending.size();
}

void Device::Quit() {
    // The exchange returns the old value, so repeated requests log once until the flag is cleared.
    if (!g_quit.exchange(true)) Debug::Log("Application quit requested");
}
bool Device::QuitRequested() { return g_quit; }
void Device::ClearQuit() { g_quit = false; }

// The listener is not told the current state, only later changes. Ids count up from 1 and are not
// handed out again after a removal.
int Device::OnFocusChanged(FocusListener fn) {
    Focus& f = F();
    const int id = f.nextId++;
    f.listeners.emplace_back(id, std::move(fn));
    return id;
}

void Device::RemoveFocusListener(int id) {
    auto& l = F().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
}

void Device::SetFocus(bool focused) {
    Focus& f = F();
    if (f.focused == focused) return;
    // Set before the listeners run, so HasFocus already gives the new answer inside them.
    f.focused = focused;
    Debug::Log("Application focus {}", focused ? "gained" : "lost");
    // A copy, so a listener may add or remove listeners while being told.
    const auto listeners = f.listeners;
    for (const auto& [id, fn] : listeners)
        if (fn) fn(focused);
}

bool Device::HasFocus() { return F().focused; }

namespace {

// Seeded from the system's random source on first use, unless SeedGuids then replaces the state.
struct GuidSource {
    std::mutex mutex;
    std::mt19937_64 engine{[] {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
        return std::mt19937_64(seq);
    }()};
};

GuidSource& Guids() {
    static GuidSource g;
    return g;
}

}  // namespace

void Device::SeedGuids(std::uint64_t seed) {
    GuidSource& g = Guids();
    std::lock_guard lock(g.mutex);
    g.engine.seed(seed);
}

// Takes two 64-bit draws for the 16 bytes, sets the fixed version and variant bits, and prints
// them as hex.
std::string Device::NewGuid() {
    GuidSource& g = Guids();
    unsigned char bytes[16];
    {
        // Held over both draws, so two threads cannot interleave within one GUID; the formatting
        // needs no lock.
        std::lock_guard lock(g.mutex);
        for (int i = 0; i < 16; i += 8) {
            std::uint64_t v = g.engine();
            // Lowest byte first by shifting, so a seed gives the same text whatever the machine's
            // byte order.
            for (int k = 0; k < 8; ++k) bytes[i + k] = static_cast<unsigned char>(v >> (8 * k));
        }
    }
    // Keeps the low half of the byte: 0xAB becomes 0x4B, so the third group starts with 4.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits: 0xFF becomes 0xBF. The fourth group therefore starts with 8, 9, a or
    // b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // 32 hex digits and 4 hyphens.
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}

}  // namespace eng
