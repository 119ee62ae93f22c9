#pragma once
// The shared screen test: the screen framework's world (uitest::UiTest: its templates, the main
// scene's "Canvas", a data-table store) with a user manager whose request client talks to a
// loopback fake game server, the shared busy overlay, and what the player sees read back from
// the canvas.
//
//   class Coupon : public testkit::ScreenTest {};
//   TEST_F(Coupon, RefusalShowsItsText) {
//       Script(ZGSProtocol::ZGS_USE_COUPONITEM, {testkit::Reply(ZGSProtocol::ZGS_USE_COUPONITEM_FAIL_U,
//       fail)}); ASSERT_TRUE(Type(view, "InputField", "CODE1234")); ASSERT_TRUE(Press(view, "Send"));
//       ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_COUPONITEM));
//       EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage("이미 사용된 쿠폰입니다."));
//   }
//
// Frames run through StepUntil (or Settle): before each frame they wait in real time until every
// request sent has been answered or refused by the fake server (testkit::Quiet), so the request
// time-out never sees test-speed frames.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/PacketEntry.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "testkit/FakeServer.h"
#include "testkit/Frames.h"
#include "testkit/UiTest.h"

namespace testkit {

class ScreenTest : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // ---- the fake game server ----
    // Queues the reply batch of the next request of this opcode (see FakeServer::Script).
    void Script(ZGSProtocol request, std::vector<PacketEntry> replies);
    // The requests of this opcode the server has read so far.
    std::vector<FakeServer::Request> Sent(ZGSProtocol request) const;

    // ---- controls, by slash path under an object ("" is the object itself) ----
    // Clicks the button there; false when there is none or it takes no clicks (inactive, not interactable).
    static bool Press(const eng::GameObject* root, std::string_view path);
    static bool Press(const eng::Component* root, std::string_view path);
    // Why a finger could not press the control there now (what a tap at it reaches instead); empty
    // when it could.
    static std::string Unreachable(const eng::GameObject* root, std::string_view path);
    static std::string Unreachable(const eng::Component* root, std::string_view path);
    // The text of the label there; empty when there is none.
    static std::string Label(const eng::GameObject* root, std::string_view path);
    static std::string Label(const eng::Component* root, std::string_view path);
    // Types into the input field there (its change handlers run); false when there is none.
    static bool Type(const eng::Component* root, std::string_view path, std::string_view text);

    // ---- what the player sees on the scene canvas ----
    // Texts of the message popups, oldest first (as shown: see csMessagePopup::GetEngmessage).
    std::vector<std::string> Popups() const;
    // The newest message popup shown, or none.
    eng::GameObject* NewestPopup() const;
    // Presses OK (yes) or Cancel of the newest popup that has the button, first sending away by a
    // touch the popups without buttons shown over it; false when none has.
    bool Answer(bool yes);
    // Touches the screen until that popup (one without buttons) goes; false when it stays or is none.
    bool DismissByTouch(eng::GameObject* popup);
    // Presses the exit of the newest item-received popup and runs frames until it is gone; false
    // when there is none or it stays.
    bool CloseItemrecv();
    // Removes every message popup.
    void ClearPopups();
    // Shows of the busy overlay not yet matched by a hide.
    int Busy() const;

    // ---- frames ----
    // Runs frames until pred holds (checked before each frame, once it is quiet); false after
    // maxFrames frames, or when a request stays unanswered past the real-time budget.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);
    // Runs frames until `count` requests of the opcode were read and the overlay is gone again (no
    // longer drawn).
    bool Settle(ZGSProtocol request, size_t count = 1);
    // Runs frames until no request holds the overlay and it is no longer drawn.
    bool Settle();
    // No request holds the overlay and it is not drawn.
    bool Idle() const;

    FakeServer server;
    csUserManager* um = nullptr;
    csNetworkManager* net = nullptr;
    csLoadingManager* loading = nullptr;
};

}  // namespace testkit
