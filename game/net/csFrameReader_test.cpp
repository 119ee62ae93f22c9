/*
 * Feeds hand-cut byte streams to the frame reader and checks what comes out: the layout, empty
 * payloads, splits at any point, buffer growth and refused lengths. Streams are built with the
 * class's own AppendFrame and MakeFrame, while Header writes a bare header so that lengths no real
 * frame has can be tried. Drain takes frames until the reader stops giving them, which leaves a
 * partial frame buffered for the next append.
 */
#include "game/net/csFrameReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> Payload(size_t n, int seed = 1) {
    std::vector<uint8_t> p(n);
    // The seed shifts the pattern, so payloads with different seeds differ from their first byte
    // on and a mix-up between frames shows.
    for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(i * 13 + seed);
    return p;
}

std::vector<uint8_t> Header(int32_t length, int32_t opcode) {
    std::vector<uint8_t> h(8);
    csFrameReader::WriteInt32(h.data(), length);
    csFrameReader::WriteInt32(h.data() + 4, opcode);
    return h;
}

std::vector<PacketEntry> Drain(csFrameReader& r) {
    std::vector<PacketEntry> out;
    // One entry serves all the calls, and push_back stores a copy before the next call overwrites
    // its payload.
    PacketEntry e;
    while (r.Next(e) == csFrameReader::Result::Frame) out.push_back(e);
    return out;
}

TEST(csFrameReaderTest, FrameLayoutIsLengthOpcodeThenEncipheredPayload) {
    const auto payload = Payload(5);
    const auto frame = csFrameReader::MakeFrame(0x20000002, payload);
    // 8 header bytes and 5 payload bytes; the length field counts both.
    ASSERT_EQ(frame.size(), 13u);
    EXPECT_EQ(csFrameReader::ReadInt32(frame.data()), 13);
    EXPECT_EQ(csFrameReader::ReadInt32(frame.data() + 4), 0x20000002);
    EXPECT_NE(std::vector<uint8_t>(frame.begin() + 8, frame.end()), payload);
    // Without a payload the frame is the plain header alone, so it can be compared byte for byte.
    EXPECT_EQ(csFrameReader::MakeFrame(7, {}), Header(8, 7));
}

TEST(csFrameReaderTest, EmptyPayloadFrameIsHandedOverEmpty) {
    csFrameReader r;
    const auto f = Header(8, 0x3000000B);
    r.Append(f.data(), f.size());
    PacketEntry e;
    // Stale bytes from an earlier use, which the empty frame has to clear away.
    e.m_arrPayload = {1, 2, 3};
    ASSERT_EQ(r.Next(e), csFrameReader::Result::Frame);
    EXPECT_EQ(e.m_iOpcode, 0x3000000B);
    EXPECT_TRUE(e.m_arrPayload.empty());
    EXPECT_EQ(r.Next(e), csFrameReader::Result::NeedMore);
}

// Three frames cut into pieces at every possible pair of points arrive
// whole, in order, each exactly once.
TEST(csFrameReaderTest, ReassemblesFramesSplitAnywhere) {
    std::vector<uint8_t> stream;
    // The empty payload in the middle makes a frame of 8 bytes, so the stream is 11 + 8 + 28 = 47
    // bytes long.
    const std::vector<std::vector<uint8_t>> payloads = {Payload(3, 1), Payload(0), Payload(20, 9)};
    for (size_t i = 0; i < payloads.size(); ++i) {
        csFrameReader::AppendFrame(stream, static_cast<int32_t>(100 + i), payloads[i].data(),
                                   payloads[i].size());
    }
    for (size_t a = 0; a <= stream.size(); ++a) {
        // b starts at a, so the middle piece may be empty, as may the first and last. An empty
        // append must change nothing.
        for (size_t b = a; b <= stream.size(); ++b) {
            csFrameReader r;
            std::vector<PacketEntry> got;
            r.Append(stream.data(), a);
            for (auto& e : Drain(r)) got.push_back(e);
            r.Append(stream.data() + a, b - a);
            for (auto& e : Drain(r)) got.push_back(e);
            r.Append(stream.data() + b, stream.size() - b);
            for (auto& e : Drain(r)) got.push_back(e);
            ASSERT_EQ(got.size(), 3u) << a << "," << b;
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(got[i].m_iOpcode, static_cast<int32_t>(100 + i));
                EXPECT_EQ(got[i].m_arrPayload, payloads[i]);
            }
            EXPECT_EQ(r.Buffered(), 0u);
        }
    }
}

TEST(csFrameReaderTest, GrowsForLargeFramesAndKeepsTrailingBytes) {
    // The frame takes 100008 bytes, far above the initial 16384, so the buffer doubles to 32768,
    // 65536 and 131072 while the chunks arrive.
    const auto big = Payload(100000, 3);
    auto stream = csFrameReader::MakeFrame(1, big);
    const auto next = csFrameReader::MakeFrame(2, Payload(4));
    // Five bytes hold the length field and one opcode byte, too few for even a header.
    stream.insert(stream.end(), next.begin(), next.begin() + 5);  // part of a second frame

    csFrameReader r;
    for (size_t at = 0; at < stream.size(); at += csFrameReader::kChunkSize) {
        r.Append(stream.data() + at, std::min(csFrameReader::kChunkSize, stream.size() - at));
    }
    auto got = Drain(r);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_arrPayload, big);
    EXPECT_EQ(r.Buffered(), 5u);
    // The other 7 bytes complete the 12-byte frame, which shows that the leftover survived the
    // removal of the big one.
    r.Append(next.data() + 5, next.size() - 5);
    got = Drain(r);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_iOpcode, 2);
}

TEST(csFrameReaderTest, ImpossibleLengthsAreMalformedUntilCleared) {
    struct Case {
        int32_t length;
        bool malformed;
    };
    // The cases sit on both sides of each limit. 8 is a complete empty frame and the maximum
    // merely waits for more bytes, so the test asks only that neither is malformed.
    const Case cases[] = {
        {-1, true},
        {0, true},
        {7, true},
        {8, false},
        {csFrameReader::kMaxFrameLength, false},
        {csFrameReader::kMaxFrameLength + 1, true},
        {INT32_MIN, true},
        {INT32_MAX, true},
    };
    for (const auto& c : cases) {
        csFrameReader r;
        const auto h = Header(c.length, 5);
        r.Append(h.data(), h.size());
        PacketEntry e;
        const auto res = r.Next(e);
        if (c.malformed) {
            EXPECT_EQ(res, csFrameReader::Result::Malformed) << c.length;
            EXPECT_EQ(r.BadLength(), c.length);
            // Stays malformed: more bytes never make it a frame.
            r.Append(h.data(), h.size());
            EXPECT_EQ(r.Next(e), csFrameReader::Result::Malformed);
            // Clear drops both the malformed state and the buffered bytes; keeping the bytes would
            // bring the same bad length straight back.
            r.Clear();
            EXPECT_FALSE(r.IsMalformed());
            EXPECT_EQ(r.Buffered(), 0u);
        } else {
            EXPECT_NE(res, csFrameReader::Result::Malformed) << c.length;
        }
    }
}

}  // namespace
