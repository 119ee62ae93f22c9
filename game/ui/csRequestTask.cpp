/*
 * Carries a server request over many frames: it raises the overlay, repeats the send until the
 * client accepts it, waits for the batch to end, and hands the replies to a handler (Request) or
 * to the reply table (Ask). Both go through Exchange, which returns the client once the batch has
 * ended and null when it gave up. A csBatchClaim in the caller's frame covers the wait: destroyed
 * before Taken, it passes the batch to GiveUp. The Read functions skip the waiting and apply
 * replies that are already there.
 */
#include "game/ui/csRequestTask.h"

#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csReplyBatch.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOverlayHold.h"

namespace {

bool TimedOut(float started, float timeout) { return eng::Time::unscaledTime - started > timeout; }

// Sends until the connection takes the request, then waits (one frame at least) while the replies
// come in. The client whose batch has ended, or none when it gave up: no client, never sent within
// the time-out, or the time-out while receiving (the batch is cut off then and stays claimed).
eng::TaskOf<csNetworkManager*> Exchange(const csRequestTask::Sender& send, float timeout,
                                        csNetworkManager* own, csBatchClaim& claim) {
    // Both loops measure from this one start: with a time-out of 20, five seconds spent on a busy
    // connection leave fifteen for the replies.
    const float started = eng::Time::unscaledTime;
    // Looked up again after each wait, because the user manager and its client may be gone by the
    // next frame. A client passed in is used as it is, which is why it must outlive the request.
    const auto pick = [own] { return own != nullptr ? own : csRequestTask::Network(); };
    csNetworkManager* net = pick();
    if (!net || !send) co_return nullptr;
    for (;;) {
        if ((net = pick()) == nullptr) co_return nullptr;
        if (send(*net)) break;
        if (TimedOut(started, timeout)) co_return nullptr;
        co_await eng::NextFrame();
    }
    // Claimed before the next suspension point, since the task may be destroyed there and the
    // claim must already know its batch.
    claim.Sent(*net);
    // The replies are taken on a later frame than the send, however fast they came: a screen that
    // sends as it opens has run its Start by then on every machine.
    for (;;) {
        co_await eng::NextFrame();
        if ((net = pick()) == nullptr) co_return nullptr;
        // Tested before the time-out, so a batch that has ended by the frame the time runs out is
        // still delivered.
        if (!net->IsReceiving()) co_return net;
        if (TimedOut(started, timeout)) {
            eng::Debug::LogWarning("request timed out after {} s", timeout);
            net->Abort();
            co_return nullptr;
        }
    }
}

float TimeoutOf(float timeout) { return timeout > 0.f ? timeout : csRequestTask::m_fTimeout; }

}  // namespace

csBatchClaim::~csBatchClaim() {
    // False when nothing was sent or the batch was already taken; neither leaves anything to give
    // up.
    if (!m_bPending) return;
    if (csNetworkManager* net = m_Own != nullptr ? m_Own : csRequestTask::Network()) net->GiveUp(m_uBatch);
}

void csBatchClaim::Sent(const csNetworkManager& net) {
    m_uBatch = net.BatchNumber();
    m_bPending = true;
}

csNetworkManager* csRequestTask::Network() {
    csUserManager* um = csUserManager::INSTANCE.get();
    return um ? um->m_NetworkManager.get() : nullptr;
}

eng::TaskOf<bool> csRequestTask::Request(Sender send, Handler handle, Options options) {
    if (options.leadFrame) co_await eng::NextFrame();
    csOverlayHold overlay;
    if (options.overlayFrame) co_await eng::NextFrame();
    csBatchClaim claim(options.network);
    // Exchange keeps send and claim by reference, so both must live in this coroutine's frame
    // until it ends.
    eng::TaskOf<csNetworkManager*> exchange =
        Exchange(send, TimeoutOf(options.timeout), options.network, claim);
    csNetworkManager* net = co_await exchange;
    bool ok = false;
    if (net) {
        claim.Taken();
        std::vector<PacketEntry> replies = net->TakeReplies();
        // A batch cut off before any reply is a failure, not an empty success.
        const bool cut = net->LastBatchState() == csNetworkManager::BatchState::Incomplete;
        // A batch cut after some replies still counts as answered: with one of two received, the
        // handler gets that one and the result is true.
        if (!(cut && replies.empty())) {
            if (handle) handle(replies);
            ok = true;
        }
    }
    // Lowered before the popup opens; a task that dies earlier releases the hold with its frame.
    overlay.Release();
    if (!ok) csMessagePopup::ShowPopup(kFailText);
    co_return ok;
}

csReplyAnswer csRequestTask::ReadBatch(csNetworkManager& net, const std::type_info& want) {
    return ReadBatch(net, want, csReplyGroup::All);
}

csReplyAnswer csRequestTask::ReadBatch(csNetworkManager& net, const std::type_info& want,
                                       csReplyGroup groups) {
    return TakeAndRead(net, want, groups, false);
}

csReplyAnswer csRequestTask::ReadAnsweredBatch(csNetworkManager& net, const std::type_info& want) {
    return TakeAndRead(net, want, csReplyGroup::All, true);
}

csReplyAnswer csRequestTask::TakeAndRead(csNetworkManager& net, const std::type_info& want,
                                         csReplyGroup groups, bool answeredOnly,
                                         const std::function<bool(const csReplyAnswer&)>& accept) {
    // Taken before the user state is checked, so the batch leaves the client even when nothing can
    // be applied.
    const csReplyBatch batch = net.TakeBatch();
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) {
        eng::Debug::LogError("request 0x{:08X} answered without the user state; nothing applied",
                             static_cast<uint32_t>(batch.m_iRequest));
        return {};
    }
    // With accept given, answeredOnly has no effect.
    if (accept) return um->Replies().ApplyAcceptedAnswer(batch, want, groups, accept);
    return answeredOnly ? um->Replies().ApplyAnsweredOnly(batch, want, groups)
                        : um->Replies().ApplyAnswer(batch, want, groups);
}

eng::TaskOf<csReplyAnswer> csRequestTask::Ask(Sender send, const std::type_info& want, CallOptions options) {
    if (options.leadFrame) co_await eng::NextFrame();
    csOverlayHold overlay;
    if (options.overlayFrame) co_await eng::NextFrame();
    csBatchClaim claim(options.network);
    eng::TaskOf<csNetworkManager*> exchange =
        Exchange(send, TimeoutOf(options.timeout), options.network, claim);
    csNetworkManager* net = co_await exchange;
    // Stays at its default when Exchange gives up, and that default reads as GivenUp in ShowEnd.
    csReplyAnswer answer;
    if (net) {
        claim.Taken();
        answer = TakeAndRead(*net, want, options.groups, false, options.accept);
    }
    overlay.Release();
    ShowEnd(answer, options);
    co_return answer;
}

csReplyAnswer csRequestTask::ReadReplies(std::span<const PacketEntry> replies, const std::type_info& want,
                                         const CallOptions& options) {
    csReplyAnswer answer;
    if (const csUserManager* um = csUserManager::INSTANCE.get()) {
        csReplyBatch batch;
        batch.m_arrReplies.assign(replies.begin(), replies.end());
        // No connection stands behind this list, so it is declared complete by hand.
        batch.m_bComplete = true;
        answer = um->Replies().ApplyAnswer(batch, want, options.groups);
    } else {
        eng::Debug::LogError("{} replies handed on without the user state; nothing applied", replies.size());
    }
    ShowEnd(answer, options);
    return answer;
}

void csRequestTask::ShowEnd(const csReplyAnswer& answer, const CallOptions& options) {
    switch (answer.End()) {
        case csReplyEnd::Success:
            break;
        case csReplyEnd::Refused:
            if (options.showRefusal) ShowFailPopup(answer.Result(), options.codes);
            break;
        case csReplyEnd::Unreadable:
            if (options.showUnreadable) csMessagePopup::ShowPopup(kFailText);
            break;
        case csReplyEnd::GivenUp:
            if (options.showGivenUp) csMessagePopup::ShowPopup(kFailText);
            break;
    }
}

std::string csRequestTask::FailText(int32_t result, Codes codes) {
    return FailText(result, std::span<const Code>(codes.begin(), codes.size()));
}

std::string csRequestTask::FailText(int32_t result, std::span<const Code> codes) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    // The first entry with the code decides: a missing store or an empty text ends in the generic
    // message, without trying a later entry of the same code. With {3, "csMailView1-3"}, result 3
    // gives that key's text and 9 the generic one.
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

eng::GameObject* csRequestTask::ShowFailPopup(int32_t result, std::span<const Code> codes) {
    return csMessagePopup::ShowPopup(FailText(result, codes));
}
