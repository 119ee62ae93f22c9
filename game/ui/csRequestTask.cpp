#include "game/ui/csRequestTask.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csMessagePopup.h"

namespace {

// Holds one show of the busy overlay and gives it back exactly once, also
// when the task is stopped with its screen.
class csOverlayHold {
public:
    csOverlayHold() {
        if (csLoadingManager* lm = csLoadingManager::INSTANCE.get()) {
            m_Manager = lm;
            m_bHeld = lm->ShowLoadingView() != nullptr;
        }
    }
    ~csOverlayHold() { Release(); }
    csOverlayHold(const csOverlayHold&) = delete;
    csOverlayHold& operator=(const csOverlayHold&) = delete;
    void Release() {
        if (!m_bHeld) return;
        m_bHeld = false;
        if (csLoadingManager* lm = m_Manager.get()) lm->HideLoadingView();
    }

private:
    eng::Ref<csLoadingManager> m_Manager;
    bool m_bHeld = false;
};

bool TimedOut(float started, float timeout) { return eng::Time::unscaledTime - started > timeout; }

}  // namespace

csNetworkManager* csRequestTask::Network() {
    csUserManager* um = csUserManager::INSTANCE.get();
    return um ? um->m_NetworkManager.get() : nullptr;
}

eng::TaskOf<bool> csRequestTask::Request(Sender send, Handler handle, Options options) {
    if (options.leadFrame) co_await eng::NextFrame();
    csOverlayHold overlay;
    if (options.overlayFrame) co_await eng::NextFrame();
    const float timeout = options.timeout > 0.f ? options.timeout : m_fTimeout;
    const float started = eng::Time::unscaledTime;
    bool ok = false;
    csNetworkManager* const own = options.network;
    const auto pick = [own] { return own != nullptr ? own : Network(); };
    csNetworkManager* net = pick();
    if (net && send) {
        // Send again each frame until the connection takes the request.
        bool sent = false;
        for (;;) {
            if ((net = pick()) == nullptr) break;
            if (send(*net)) {
                sent = true;
                break;
            }
            if (TimedOut(started, timeout)) break;
            co_await eng::NextFrame();
        }
        if (sent) {
            bool waited = true;
            // The replies are taken on a later frame than the send, however fast they came: a
            // screen that sends as it opens has run its Start by then on every machine.
            for (;;) {
                co_await eng::NextFrame();
                if ((net = pick()) == nullptr || !net->IsReceiving()) break;
                if (TimedOut(started, timeout)) {
                    eng::Debug::LogWarning("request timed out after {} s", timeout);
                    net->Abort();
                    waited = false;
                    break;
                }
            }
            if (waited && net) {
                std::vector<PacketEntry> replies =
                    options.clearReplies ? net->TakeReplies() : net->GetReplies();
                // A batch cut off before any reply is a failure, not an empty success.
                const bool cut = net->LastBatchState() == csNetworkManager::BatchState::Incomplete;
                if (!(cut && replies.empty())) {
                    if (options.firstOnly) replies.resize(1);  // the first, or an empty entry
                    if (handle) handle(replies);
                    ok = true;
                }
            }
        }
    }
    overlay.Release();
    if (!ok) csMessagePopup::ShowPopup(kFailText);
    co_return ok;
}

namespace {
eng::Task RunRequest(csRequestTask::Sender send, csRequestTask::Handler handle,
                     csRequestTask::Options options) {
    eng::TaskOf<bool> request = csRequestTask::Request(std::move(send), std::move(handle), options);
    co_await request;
}
}  // namespace

eng::Coroutine csRequestTask::Start(eng::Component* owner, Sender send, Handler handle,
                                    std::string_view name) {
    return Start(owner, std::move(send), std::move(handle), Options{}, name);
}

eng::Coroutine csRequestTask::Start(eng::Component* owner, Sender send, Handler handle, Options options,
                                    std::string_view name) {
    if (!owner) return {};
    return owner->StartCoroutine(RunRequest(std::move(send), std::move(handle), options), name);
}

std::string csRequestTask::FailText(int32_t result, Codes codes) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    for (const auto& [code, key] : codes) {
        if (code != result) continue;
        if (!store) break;
        const std::string& text = store->m_Popupcodes.GetText(key);
        if (!text.empty()) return text;
        break;
    }
    return kFailText;
}

eng::GameObject* csRequestTask::ShowFailPopup(int32_t result, Codes codes) {
    return csMessagePopup::ShowPopup(FailText(result, codes));
}
