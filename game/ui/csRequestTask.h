#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"

class csNetworkManager;
class csWexnet;
namespace eng {
class Component;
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

// The pattern every screen repeats for one server request: show the busy
// overlay, call the sender each frame until it sends (none means the
// connection is busy), wait while the replies come in (one frame at least,
// however fast they came), hand them to the handler, clear the list, hide the
// overlay. It gives up after the time-out
// (unscaled seconds from the first send attempt) with the generic failure
// popup instead of leaving the screen frozen under the overlay; so does a
// batch that was cut off before any reply.
//
//   csRequestTask::Start(this,
//       [](csNetworkManager& n) { return n.SendGetMymails(); },
//       [this](std::vector<PacketEntry>& replies) { ... decode by opcode ... });
//
// Inside a screen's own task, with the frames its pattern asks for:
//   eng::TaskOf<bool> request = csRequestTask::Request(send, handle, {.leadFrame = true, .overlayFrame =
//   true}); const bool answered = co_await request;
// (Keep the task in a variable: GCC 12 destroys the temporaries of a co_await operand twice.)
class csRequestTask {
public:
    using Sender = std::function<eng::Ref<csWexnet>(csNetworkManager&)>;
    using Handler = std::function<void(std::vector<PacketEntry>& replies)>;
    // Result code -> popup code of the screen ("csMailView1-3").
    using Codes = std::initializer_list<std::pair<int32_t, std::string_view>>;

    static constexpr const char* kFailText = "시스템 오류입니다. 잠시 후 다시 시도하세요.";

    // Unscaled seconds from the first send attempt until the request is given up.
    inline static float m_fTimeout = 20.f;

    struct Options {
        bool leadFrame = false;     // wait one frame before the overlay
        bool overlayFrame = false;  // wait one frame between the overlay and the first send
        // The handler gets exactly one entry: the batch's first reply, or an
        // empty entry (opcode 0) when the batch held none.
        bool firstOnly = false;
        float timeout = 0.f;       // seconds; 0 or less: m_fTimeout
        bool clearReplies = true;  // clear the request client's reply list
        // The request client to use (it must outlive the request); none: the user manager's.
        csNetworkManager* network = nullptr;
    };

    // Awaitable form for a screen's own task: true when the replies were
    // handed to the handler, false when it gave up (the popup is shown).
    static eng::TaskOf<bool> Request(Sender send, Handler handle, Options options);
    static eng::TaskOf<bool> Request(Sender send, Handler handle) {
        return Request(std::move(send), std::move(handle), Options{});
    }
    // Starts the request as a task of `owner` under `name`. Should the owner
    // be deactivated or destroyed meanwhile, its overlay is still removed.
    static eng::Coroutine Start(eng::Component* owner, Sender send, Handler handle,
                                std::string_view name = "CoRequest");
    static eng::Coroutine Start(eng::Component* owner, Sender send, Handler handle, Options options,
                                std::string_view name = "CoRequest");

    // The popup text for a failure reply's result code: the code's popup
    // text when the table names it and the text exists, else the generic one.
    static std::string FailText(int32_t result, Codes codes);
    // Shows FailText in the message popup.
    static eng::GameObject* ShowFailPopup(int32_t result, Codes codes);

    // The network manager of the user manager, or none.
    static csNetworkManager* Network();
};
