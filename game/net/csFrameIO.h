#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/PacketEntry.h"

class csSocket;
class csFrameReader;

// Blocking frame reads and writes on a bare socket, shared by the frame
// loops of the request client, the access query and the device check.
class csFrameIO {
public:
    enum class Status { Frame, Closed, Error, Malformed, TimedOut };
    using Clock = std::chrono::steady_clock;
    // No deadline: wait as long as the socket does.
    static constexpr Clock::time_point kNoDeadline = Clock::time_point::max();

    // Enciphers and writes one frame. False on a socket error (*error says why).
    static bool SendFrame(csSocket& socket, int32_t opcode, const uint8_t* payload, size_t n,
                          std::string* error = nullptr);

    // The next whole frame: first from what the reader already holds, then
    // receiving chunks as needed. Error and Malformed come with *error set.
    // The deadline bounds the whole read, not each receive: a server that
    // trickles its bytes gives TimedOut like a silent one.
    static Status ReadFrame(csSocket& socket, csFrameReader& reader, PacketEntry& out,
                            std::vector<uint8_t>& chunk, std::string* error = nullptr,
                            Clock::time_point deadline = kNoDeadline);

    // The deadline that lies this many milliseconds ahead.
    static Clock::time_point DeadlineIn(int32_t milliseconds);
};
