/*
 * Runs one network exchange as a coroutine around optional UI hooks. Run sends through the client,
 * polls once a frame until the batch is in, and passes the first reply to the handler. Busy
 * brackets the exchange, and each exit after the overlay went up takes it down again.
 */
#include "game/screens/settings/csScreenRequest.h"

#include <chrono>

#include "engine/debug/Debug.h"
#include "engine/device/Device.h"
#include "game/state/csUserManager.h"
#include "game/net/csNetworkManager.h"

void csScreenRequest::Message(const std::string& text) {
    if (ShowMessage) ShowMessage(text);
    else eng::Debug::Log(text);
}

void csScreenRequest::Question(const std::string& text, std::function<void()> yes) {
    if (ShowQuestion) ShowQuestion(text, std::move(yes));
    else if (yes) yes();
}

void csScreenRequest::Busy(bool on) {
    if (ShowBusy) ShowBusy(on);
}

csNetworkManager* csScreenRequest::Client() {
    csUserManager* um = csUserManager::INSTANCE.get();
    return um ? um->m_NetworkManager.get() : nullptr;
}

eng::Task csScreenRequest::Run(Sender send, Handler handle, Options options) {
    if (options.leadFrame) co_await eng::NextFrame();
    Busy(true);
    co_await eng::NextFrame();
    // Wall-clock: a network wait is about the server, not about how fast frames run.
    const auto start = std::chrono::steady_clock::now();
    // One clock covers both loops: a send that succeeds after 20 s leaves about 10 s for the
    // answer.
    auto expired = [start] {
        return std::chrono::steady_clock::now() - start > std::chrono::duration<float>(kTimeout);
    };
    csNetworkManager* net = nullptr;
    for (;;) {
        // Fetched again on each try, since the user manager or its client may not exist yet; an
        // empty Ref from the sender also means another try next frame.
        net = Client();
        if (net && send(*net)) break;
        if (expired()) {
            Busy(false);
            Message(kGenericFail);
            co_return;
        }
        co_await eng::NextFrame();
    }
    while (net->IsReceiving()) {
        if (expired()) {
            net->Abort();
            Busy(false);
            Message(kGenericFail);
            co_return;
        }
        co_await eng::NextFrame();
    }
    std::vector<PacketEntry> replies = net->GetReplies();
    const PacketEntry first = replies.empty() ? PacketEntry{} : std::move(replies.front());
    // The handler runs before the list is cleared and while the overlay is still up.
    if (handle) handle(first);
    if (options.clearReplies) net->ClearReplies();
    Busy(false);
}

void csScreenRequest::QuitApplication() {
    eng::Device::Quit();
    if (EndProcess) EndProcess();
}
