#pragma once

#include <cstdint>
#include <vector>

#include "game/net/PacketEntry.h"

// One request's reply batch as the request client kept it: the request it answers (its opcode and
// payload as sent, so that a reply is read against what was asked) and the frames that came, in
// order. Not complete: the batch was cut off, failed or timed out; the frames before that are kept.
struct csReplyBatch {
    int32_t m_iRequest = 0;
    std::vector<uint8_t> m_arrAsked;
    std::vector<PacketEntry> m_arrReplies;
    bool m_bComplete = false;
};
