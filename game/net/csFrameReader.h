#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/PacketEntry.h"

// Cuts a byte stream into frames: int32 total length (header included),
// int32 opcode, enciphered payload; all little-endian. Bytes behind a frame
// stay buffered for the next call, so nothing that arrived early is lost.
// A length below the header size or above kMaxFrameLength can never be a
// frame: the reader then reports Malformed and stays so until Clear, and the
// owner closes the connection (looping or growing without bound is worse).
class csFrameReader {
public:
    static constexpr int32_t kHeaderSize = 8;
    static constexpr int32_t kMaxFrameLength = 1 << 20;
    static constexpr size_t kChunkSize = 8192;
    static constexpr size_t kInitialCapacity = 16384;

    enum class Result { Frame, NeedMore, Malformed };

    csFrameReader();

    void Append(const uint8_t* data, size_t n);

    // Takes the next whole frame out of the buffer, deciphered, into out
    // (its payload vector is reused).
    Result Next(PacketEntry& out);

    // Bytes received and not yet taken as a frame.
    size_t Buffered() const { return m_End - m_Begin; }
    bool IsMalformed() const { return m_bMalformed; }
    // The length field that made the stream malformed.
    int32_t BadLength() const { return m_iBadLength; }
    void Clear();

    // Appends one frame, enciphering a copy of the payload; the caller's
    // bytes are left as they were.
    static void AppendFrame(std::vector<uint8_t>& out, int32_t opcode, const uint8_t* payload, size_t n);
    static std::vector<uint8_t> MakeFrame(int32_t opcode, const std::vector<uint8_t>& payload);

    static int32_t ReadInt32(const uint8_t* p);
    static void WriteInt32(uint8_t* p, int32_t v);

private:
    std::vector<uint8_t> m_Buf;
    size_t m_Begin = 0;
    size_t m_End = 0;
    bool m_bMalformed = false;
    int32_t m_iBadLength = 0;
};
