#pragma once
// The game server's login batch for the development player.

#include <vector>

#include "game/net/PacketEntry.h"
#include "tools/devserver/DevPlayer.h"

namespace devserver {

// The login reply, then the player's collections in the frames a real server sends after it
// (long lists in chunks of at most each message's maximum, streams between their start and end
// markers).
std::vector<PacketEntry> LoginBatch(const Player& player);

}  // namespace devserver
