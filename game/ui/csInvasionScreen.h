#pragma once
// What the lobby asks of the planet-invasion screen, and what that screen hands the lobby's other
// screens while it reads the game connection itself, without including their folders: each screen
// implements its part.

#include <cstdint>
#include <vector>

#include "game/net/PacketEntry.h"

class csInvasionNetwork;
class csReplyAnswer;
struct ZGS_ENTER_INVASION_SUCC_U;
struct ZGS_ENTER_INVASION_ALIM_U;

class csInvasionScreen {
public:
    virtual ~csInvasionScreen() = default;
    static constexpr const char* kSystemError = "시스템 오류입니다.";

    // The enter request's batch in arrival order: a refusal shows its popup and the walk goes on,
    // an alert batch is kept, the first success shows the screen and builds it; what comes after it
    // is not looked at.
    void ProcessEnterinvasion(const csReplyAnswer& answer);

    // Shows the screen (the lobby has said what it hides behind it).
    virtual void OpenInvasionView() = 0;
    // Closes it, its loop ended, without entering again when it is shown next.
    virtual void CloseInvasionView() = 0;
    // Builds the planets of the enter reply, shows the alerts kept so far and starts reading the
    // connection.
    virtual void InitInvasionView(const ZGS_ENTER_INVASION_SUCC_U& rec) = 0;
    // Keeps an alert batch of the enter reply for the screen's next build.
    virtual void InsertInvasionAlimU(const ZGS_ENTER_INVASION_ALIM_U& rec) = 0;
    // The running receive loop, or none.
    virtual csInvasionNetwork* Receiveloop() = 0;
    // Ends the receive loop (the leave is over, or the screen closes).
    virtual void StopReceiveloop() = 0;
    // Drops the game connection and enters the invasion again (0 from the focus watchdog).
    virtual void ReconnectInvasion(int32_t mode) = 0;
};

// The lead picker, whose lead request's reply the invasion screen reads while it is open.
class csSetseniorReader {
public:
    virtual ~csSetseniorReader() = default;
    virtual void ProcessSetsenior(std::vector<PacketEntry>& replies) = 0;
};

// The notice popup, whose list and content replies the invasion screen reads while it is open.
class csGongjiReader {
public:
    virtual ~csGongjiReader() = default;
    // The index of the notice shown first (0 on failure).
    virtual int32_t ProcessLoadgongjis(std::vector<PacketEntry>& replies) = 0;
    virtual void ProcessLoadgongcontent(std::vector<PacketEntry>& replies) = 0;
};
