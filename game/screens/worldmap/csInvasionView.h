#pragma once
// The planet-invasion screen, as far as the main scene's focus watchdog needs it: after the app
// comes back it drops the game-server connection and enters the invasion again.

#include <cstdint>

#include "engine/core/Messages.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsInvasion.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

class csInvasionView : public csUIView {
    ENG_MESSAGES(csInvasionView, ENG_MSG(ReconnectInvasion))

public:
    // The last re-entry's answer, for the screen's own handling of it.
    csOutcome<ZGS_ENTER_INVASION_SUCC_U> m_Entered;
    int32_t m_iReconnects = 0;

    // The watchdog passes 0.
    void ReconnectInvasion(int32_t mode);

private:
    eng::Task CoReconnectInvasion();
};
