#pragma once

#include <cstdint>
#include <vector>

// One received frame: its opcode and the deciphered payload. Opcode 0 is the
// end-of-connection marker and carries no payload.
struct PacketEntry {
    int32_t m_iOpcode = 0;
    std::vector<uint8_t> m_arrPayload;
};
