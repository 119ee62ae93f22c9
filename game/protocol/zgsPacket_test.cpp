/*
 * Exercises the end-of-batch, notice and ping messages in both directions, with emphasis on the
 * edges: a payload cut short, empty messages, surplus bytes and text lengths around the limit.
 */
#include "game/protocol/zgsPacket.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ByteVec = std::vector<uint8_t>;
using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;

TEST(ZgsPacketEndU, SessionValueThenNoticeFlag) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_PACKET_END_U(w, 0x11223344, 1), 8);
    EXPECT_EQ(ByteVec(w.Written().begin(), w.Written().end()), (ByteVec{0x44, 0x33, 0x22, 0x11, 1, 0, 0, 0}));
    ZGS_PACKET_END_U r;
    ASSERT_TRUE(csREAD_ZGS_PACKET_END_U(w.Written(), r));
    EXPECT_EQ(r.m_iSessionvalue, 0x11223344);
    EXPECT_EQ(r.m_iTeagongji, 1);
    r = {};
    // Seven of eight bytes leave the second number incomplete. The record was reset first, so its
    // values below come from this read alone.
    EXPECT_FALSE(csREAD_ZGS_PACKET_END_U(proto::Payload(w.Written()).first(7), r));
    EXPECT_EQ(r.m_iSessionvalue, 0x11223344);  // read before the cut
    EXPECT_EQ(r.m_iTeagongji, 0);
}

TEST(ZgsGetTeagongji, RequestAndPingAreEmpty) {
    proto::Writer w;
    w.I32(5);  // a used stream: the empty encoders still give length 0
    EXPECT_EQ(WRITE_ZGS_GET_TEAGONGJI(w), 0);
    EXPECT_EQ(WRITE_ZGS_PING(w), 0);
    ZGS_GET_TEAGONGJI g;
    ZGS_PING p;
    ByteVec junk = {9, 9};
    EXPECT_TRUE(csREAD_ZGS_GET_TEAGONGJI({}, g));
    // Surplus bytes after an empty message are ignored, not rejected.
    EXPECT_TRUE(csREAD_ZGS_PING(junk, p));
}

TEST(ZgsGetTeagongjiSuccU, TextLengthLimit) {
    const struct {
        int32_t length;
        bool ok;
    } cases[] = {{256, true}, {257, false}, {-1, false}, {0, true}};
    for (const auto& c : cases) {
        proto::Writer w;
        w.I32(c.length);
        // 300 units are more than 257 asks for, so that case fails on the limit and not for lack
        // of data.
        for (int i = 0; i < 300; ++i) w.I16(int16_t{0x0041});
        ZGS_GET_TEAGONGJI_SUCC_U r;
        EXPECT_EQ(csREAD_ZGS_GET_TEAGONGJI_SUCC_U(w.Written(), r), c.ok) << c.length;
        // A refused length leaves the text empty.
        EXPECT_EQ(r.m_strText.size(), c.ok ? static_cast<size_t>(c.length) : 0u);
    }
    proto::Writer w;
    const std::u16string notice = u"\uC11C\uBC84 \uC810\uAC80 \uC608\uC815";
    // Six Hangul syllables and two spaces are 8 units of 2 bytes, after the 4-byte length.
    ASSERT_EQ(WRITE_ZGS_GET_TEAGONGJI_SUCC_U(w, static_cast<int32_t>(notice.size()), notice), 4 + 2 * 8);
    ZGS_GET_TEAGONGJI_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_TEAGONGJI_SUCC_U(w.Written(), r));
    EXPECT_EQ(r.m_strText, notice);
}

TEST(ZgsGetTeagongjiFailU, ResultOnly) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_TEAGONGJI_FAIL_U(w, 3), 4);
    ZGS_GET_TEAGONGJI_FAIL_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_TEAGONGJI_FAIL_U(w.Written(), r));
    EXPECT_EQ(r.m_iResult, 3);
}

}  // namespace
