/*
 * Keeps one process-wide pair of hooks for the request client to call; with no hook set, Sending
 * lets every opcode go and Taken does nothing.
 */
#include "game/net/csRequestWatch.h"

#include <utility>

namespace csRequestWatch {

namespace {
Watch& Current() {
    static Watch watch;
    return watch;
}
}  // namespace

void Install(Watch watch) { Current() = std::move(watch); }
void Remove() { Current() = Watch{}; }

bool Sending(int32_t opcode) {
    const Watch& w = Current();
    return !w.sending || w.sending(opcode);
}

void Taken(const std::vector<PacketEntry>& replies) {
    const Watch& w = Current();
    if (w.taken) w.taken(replies);
}

}  // namespace csRequestWatch
