#pragma once
// A look at the game-server requests as they leave and at the replies the screens take, for a run
// that presses through the client and must know what a press asked of the server (the journey).
// It may also hold a request back: a held request is not sent, and its batch ends at once as cut
// off before any reply, as when the connection drops, so the screen that sent it gives up as it
// would then and the server hears nothing. None is installed in a player's run.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/net/PacketEntry.h"

namespace csRequestWatch {

struct Watch {
    // A request about to be sent (main thread); false holds it back.
    std::function<bool(int32_t opcode)> sending;
    // The replies of a batch, as the screen that asked takes them (main thread).
    std::function<void(const std::vector<PacketEntry>& replies)> taken;
};

void Install(Watch watch);
void Remove();

// The request client's side.
bool Sending(int32_t opcode);
void Taken(const std::vector<PacketEntry>& replies);

}  // namespace csRequestWatch
