#pragma once
// The planet-invasion screen, as far as the main scene's focus watchdog needs it: after the app
// comes back it drops the game-server connection and enters the invasion again.

#include <cstdint>
#include <vector>

#include "engine/core/Messages.h"
#include "game/net/PacketEntry.h"
#include "game/ui/csUIView.h"

class csInvasionView : public csUIView {
    ENG_MESSAGES(csInvasionView, ENG_MSG(ReconnectInvasion))

public:
    // Replies of the last re-entry, for the screen's own handling of them.
    std::vector<PacketEntry> m_arrEnterreplies;
    int32_t m_iReconnects = 0;

    // The watchdog passes 0.
    void ReconnectInvasion(int32_t mode);
};
