#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"

class csNetworkManager;
class csWexnet;

// The request pattern of the settings screens: busy overlay, send again each
// frame until sent, wait while the batch is received, hand the first reply to
// the handler, clear the list, hide the overlay. A request that is not sent or
// answered within kTimeout seconds shows the generic failure text instead of
// leaving the screen frozen under the overlay.
//
// The popup, overlay and process-end calls are hooks so the screens stay
// headless; the application points them at the message popup, the busy
// overlay and the platform's exit.
class csScreenRequest {
public:
    using Sender = std::function<eng::Ref<csWexnet>(csNetworkManager&)>;
    using Handler = std::function<void(const PacketEntry& first)>;

    static constexpr float kTimeout = 30.f;  // seconds of wall-clock time
    static constexpr const char* kGenericFail = "시스템 오류입니다. 잠시 후 다시 시도하세요.";
    static constexpr const char* kSupportFail = "시스템 오류입니다. 고객문의를 통해 문의주시면 빠르게 해결하겠습니다.";

    // Message popup without animation (Korean texts; the popup converts them).
    static inline std::function<void(const std::string&)> ShowMessage;
    // Question popup: text and what "yes" does.
    static inline std::function<void(const std::string&, std::function<void()>)> ShowQuestion;
    // Busy overlay on (true) and off (false).
    static inline std::function<void(bool)> ShowBusy;
    // Ends the process once the engine was asked to quit.
    static inline std::function<void()> EndProcess;

    static void Message(const std::string& text);
    // Without a question hook the answer is taken as yes.
    static void Question(const std::string& text, std::function<void()> yes);
    static void Busy(bool on);

    // The request client of the user manager, or nullptr before it wakes.
    static csNetworkManager* Client();

    struct Options {
        bool leadFrame = false;    // wait one frame before the overlay
        bool clearReplies = true;  // clear the reply list after the handler
    };

    // Runs the pattern; the handler gets the first reply (opcode 0 when the
    // batch held none). On a time-out the handler is not called.
    static eng::Task Run(Sender send, Handler handle, Options options);
    static eng::Task Run(Sender send, Handler handle) { return Run(std::move(send), std::move(handle), Options{}); }

    // Asks the engine to quit, then ends the process.
    static void QuitApplication();
};
