/*
 * Buffers stream bytes in one vector and cuts frames from it; the unread bytes are those from
 * m_Begin up to m_End. Append adds at m_End, Next consumes at m_Begin, and both indexes return to
 * 0 once everything is read. The vector's size serves as capacity, not as the fill level.
 * AppendFrame and MakeFrame build the same layout for sending.
 */
#include "game/net/csFrameReader.h"

#include <algorithm>
#include <cstring>

#include "game/net/csCrypt.h"

csFrameReader::csFrameReader() : m_Buf(kInitialCapacity) {}

int32_t csFrameReader::ReadInt32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more never
    // shifts into the sign bit of an int.
    const uint32_t v =
        uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
    return static_cast<int32_t>(v);
}

void csFrameReader::WriteInt32(uint8_t* p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}

void csFrameReader::Append(const uint8_t* data, size_t n) {
    if (n == 0) return;
    if (m_Begin == m_End) m_Begin = m_End = 0;
    if (m_End + n > m_Buf.size()) {
        // Move the unread tail to the front before growing.
        if (m_Begin > 0) {
            std::memmove(m_Buf.data(), m_Buf.data() + m_Begin, m_End - m_Begin);
            m_End -= m_Begin;
            m_Begin = 0;
        }
        // Doubling keeps repeated appends cheap, and the max covers one large append. With 16384
        // unread bytes in a full buffer, 8192 more need 24576, so it grows to 32768.
        if (m_End + n > m_Buf.size()) m_Buf.resize(std::max(m_Buf.size() * 2, m_End + n));
    }
    std::memcpy(m_Buf.data() + m_End, data, n);
    m_End += n;
}

csFrameReader::Result csFrameReader::Next(PacketEntry& out) {
    if (m_bMalformed) return Result::Malformed;
    const size_t fill = m_End - m_Begin;
    if (fill < static_cast<size_t>(kHeaderSize)) return Result::NeedMore;
    const uint8_t* p = m_Buf.data() + m_Begin;
    const int32_t length = ReadInt32(p);
    // Checked before waiting for the rest, so an impossible length is refused at once. The lower
    // bound also keeps the payload size below from going negative.
    if (length < kHeaderSize || length > kMaxFrameLength) {
        m_bMalformed = true;
        m_iBadLength = length;
        return Result::Malformed;
    }
    // Nothing has been consumed yet, so the next call reads the same header again with more bytes
    // behind it.
    if (fill < static_cast<size_t>(length)) return Result::NeedMore;
    out.m_iOpcode = ReadInt32(p + 4);
    const size_t n = static_cast<size_t>(length - kHeaderSize);
    out.m_arrPayload.assign(p + kHeaderSize, p + length);
    // With an empty payload this returns false and touches nothing, which is why the result is not
    // checked.
    csCrypt::Decrypt(out.m_arrPayload.data(), out.m_arrPayload.data(), static_cast<int64_t>(n));
    m_Begin += static_cast<size_t>(length);
    if (m_Begin == m_End) m_Begin = m_End = 0;
    return Result::Frame;
}

void csFrameReader::Clear() {
    m_Begin = m_End = 0;
    m_bMalformed = false;
    m_iBadLength = 0;
}

void csFrameReader::AppendFrame(std::vector<uint8_t>& out, int32_t opcode, const uint8_t* payload, size_t n) {
    const size_t at = out.size();
    out.resize(at + kHeaderSize + n);
    WriteInt32(out.data() + at, static_cast<int32_t>(n + kHeaderSize));
    WriteInt32(out.data() + at + 4, opcode);
    // The payload is enciphered straight into its place behind the header. The header stays plain,
    // since the receiver needs the length before it can cut out the payload.
    if (n > 0) csCrypt::Encrypt(payload, out.data() + at + kHeaderSize, static_cast<int64_t>(n));
}

std::vector<uint8_t> csFrameReader::MakeFrame(int32_t opcode, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> out;
    AppendFrame(out, opcode, payload.data(), payload.size());
    return out;
}
