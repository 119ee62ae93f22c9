#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/PacketEntry.h"
#include "game/net/csSideExchange.h"

// csNetworkManager::QueryAccessServer off the main thread: started at once,
// polled once a frame by the boot's task. Destroying it ends the query.
class csAccessQuery {
public:
    csAccessQuery(const std::string& host, int32_t port, const std::string& id, const std::string& guestId,
                  int32_t accountType);

    bool IsDone() const { return m_Exchange.IsDone(); }
    // Once done: whether an attempt saw the closing message, and its frames.
    bool Answered() const { return m_bAnswered; }
    std::vector<PacketEntry>& Frames() { return m_arrFrames; }

private:
    std::vector<PacketEntry> m_arrFrames;
    bool m_bAnswered = false;
    csSideExchange m_Exchange;  // last: its thread is joined before the results go
};
