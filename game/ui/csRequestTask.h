#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/state/csOutcome.h"

class csNetworkManager;
class csWexnet;
enum class csReplyGroup : uint32_t;
namespace eng {
class GameObject;
}  // namespace eng

// Lowers a screen's busy flag when the task holding it ends, however it ends
// (a task dies with its screen, so the screen is held weakly).
template <class T>
struct csBusyHold {
    eng::Ref<T> screen;
    bool T::*flag;
    ~csBusyHold() {
        if (T* s = screen.get()) s->*flag = false;
    }
};

// Marks a sent request's batch as given up should its holder end before taking it (a task dies
// with its screen, a request gives up): the batch then goes through the reply table as it ends.
class csBatchClaim {
public:
    // own: the request client used; none: the user manager's.
    explicit csBatchClaim(csNetworkManager* own = nullptr) : m_Own(own) {}
    ~csBatchClaim();
    csBatchClaim(const csBatchClaim&) = delete;
    csBatchClaim& operator=(const csBatchClaim&) = delete;
    // The request went out on `net`: its batch is claimed from now on.
    void Sent(const csNetworkManager& net);
    void Taken() { m_bPending = false; }

private:
    csNetworkManager* m_Own;
    uint32_t m_uBatch = 0;
    bool m_bPending = false;
};

// The pattern every screen repeats for one server request: show the busy overlay, call the sender
// each frame until it sends (none means the connection is busy), wait while the replies come in
// (one frame at least, however fast they came), hide the overlay. It gives up after the time-out
// (unscaled seconds from the first send attempt) with the generic failure popup instead of leaving
// the screen frozen under the overlay.
//
// The typed call: the reply table applies the whole batch to the player's state, and the caller
// gets what it came to (see csOutcome); the records of the batch come with it, decoded once.
//   eng::TaskOf<csOutcome<ZGS_FOO_SUCC_U>> call = csRequestTask::Call<ZGS_FOO_SUCC_U>(
//       [=](csNetworkManager& n) { return n.SendFoo(...); }, {.codes = {{1, "csFooView1-2"}}});
//   const auto outcome = co_await call;   // already applied to the state
//   if (outcome.ok()) ... outcome.value() ...; else if (outcome.refused()) ... outcome.result() ...
// A refusal shows its code's popup text (FailText), an answer that cannot be read or never came
// the generic one, unless the options leave the popups to the caller. A batch the caller stopped waiting for
// (its task died with its screen, or the time-out) still goes through the table as it ends. (Keep the task in
// a variable: GCC 12 destroys the temporaries of a co_await operand twice.)
//
// The raw form hands the replies to a handler, for a program without the player's state (the
// staff mail tool); the client's screens use the typed call:
//   eng::TaskOf<bool> request = csRequestTask::Request(send, handle, {.network = own});
//   const bool answered = co_await request;   // false: given up, or cut before any reply
class csRequestTask {
public:
    using Sender = std::function<eng::Ref<csWexnet>(csNetworkManager&)>;
    using Handler = std::function<void(std::vector<PacketEntry>& replies)>;
    // Result code -> popup code of the screen ("csMailView1-3").
    using Code = std::pair<int32_t, std::string_view>;
    using Codes = std::initializer_list<Code>;

    static constexpr const char* kFailText = "시스템 오류입니다. 잠시 후 다시 시도하세요.";

    // Unscaled seconds from the first send attempt until the request is given up.
    inline static float m_fTimeout = 20.f;

    struct Options {
        bool leadFrame = false;     // wait one frame before the overlay
        bool overlayFrame = false;  // wait one frame between the overlay and the first send
        float timeout = 0.f;        // seconds; 0 or less: m_fTimeout
        // The request client to use (it must outlive the request); none: the user manager's.
        csNetworkManager* network = nullptr;
    };

    struct CallOptions {
        bool leadFrame = false;     // wait one frame before the overlay
        bool overlayFrame = false;  // wait one frame between the overlay and the first send
        float timeout = 0.f;        // seconds; 0 or less: m_fTimeout
        // The request client to use (it must outlive the request); none: the user manager's.
        csNetworkManager* network = nullptr;
        // Result code -> popup code, for the refusal's popup.
        std::vector<Code> codes{};
        // The popups shown for the caller: a refusal's FailText of its code, the generic text for
        // an answer that cannot be read and for one given up.
        bool showRefusal = true;
        bool showUnreadable = true;
        bool showGivenUp = true;
        // The kinds applied (all by default): a request whose reply means something else elsewhere
        // (a re-login while linking an account) applies only its own group.
        csReplyGroup groups = static_cast<csReplyGroup>(~0u);
        // For an answer that must agree with what was sent (a team saved): an answer this refuses
        // is unreadable, and nothing of its batch is applied.
        std::function<bool(const csReplyAnswer&)> accept{};
    };

    // The typed call: the outcome of a request that waits for a record of T.
    template <class T>
    static eng::TaskOf<csOutcome<T>> Call(Sender send, CallOptions options = {}) {
        eng::TaskOf<csReplyAnswer> ask = Ask(std::move(send), typeid(T), std::move(options));
        csReplyAnswer answer = co_await ask;
        co_return csOutcome<T>(std::move(answer));
    }
    // Call's untyped core.
    static eng::TaskOf<csReplyAnswer> Ask(Sender send, const std::type_info& want, CallOptions options);
    // The ended batch of `net` taken and applied by the reply table, for code that sends its own
    // way (the battle's requests, sent again without end).
    // `groups` limits the kinds applied (a re-login's batch: the sign-in and the login groups).
    static csReplyAnswer ReadBatch(csNetworkManager& net, const std::type_info& want);
    static csReplyAnswer ReadBatch(csNetworkManager& net, const std::type_info& want, csReplyGroup groups);
    // The same for a request asked again whenever its answer is lost (the battle's): a batch without
    // the answer or a refusal applies nothing, so that the answer asked again is applied once.
    static csReplyAnswer ReadAnsweredBatch(csNetworkManager& net, const std::type_info& want);
    template <class T>
    static csOutcome<T> Read(csNetworkManager& net) {
        return csOutcome<T>(ReadBatch(net, typeid(T)));
    }
    template <class T>
    static csOutcome<T> Read(csNetworkManager& net, csReplyGroup groups) {
        return csOutcome<T>(ReadBatch(net, typeid(T), groups));
    }

    // A reply list that came another way (a screen that reads the connection itself hands it on):
    // applied by the reply table as one batch, with the popups a call shows.
    template <class T>
    static csOutcome<T> Read(std::span<const PacketEntry> replies, const CallOptions& options = {}) {
        return csOutcome<T>(ReadReplies(replies, typeid(T), options));
    }
    static csReplyAnswer ReadReplies(std::span<const PacketEntry> replies, const std::type_info& want,
                                     const CallOptions& options);

    // Awaitable form for a screen's own task: true when the replies were
    // handed to the handler, false when it gave up (the popup is shown).
    static eng::TaskOf<bool> Request(Sender send, Handler handle, Options options);
    static eng::TaskOf<bool> Request(Sender send, Handler handle) {
        return Request(std::move(send), std::move(handle), Options{});
    }

    // The popup text for a failure reply's result code: the code's popup
    // text when the table names it and the text exists, else the generic one.
    static std::string FailText(int32_t result, Codes codes);
    static std::string FailText(int32_t result, std::span<const Code> codes);
    // Shows FailText in the message popup.
    static eng::GameObject* ShowFailPopup(int32_t result, Codes codes);
    static eng::GameObject* ShowFailPopup(int32_t result, std::span<const Code> codes);

    // The network manager of the user manager, or none.
    static csNetworkManager* Network();

private:
    // The popups the options ask for on an answer that is not a success.
    static void ShowEnd(const csReplyAnswer& answer, const CallOptions& options);
    static csReplyAnswer TakeAndRead(csNetworkManager& net, const std::type_info& want, csReplyGroup groups,
                                     bool answeredOnly,
                                     const std::function<bool(const csReplyAnswer&)>& accept = {});
};
