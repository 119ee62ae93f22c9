/*
 * Checks the encoders and decoders of the attendance and question messages byte by byte. A Golden
 * spells out the expected body field by field, the WRITE_ functions fill a proto::Writer and
 * return the body size, and the csREAD_ functions turn a body back into a record or return false.
 * One writer serves several messages in a row, so the comparisons also rely on each WRITE_ call
 * replacing what the writer held before.
 */
#include "game/protocol/zgsAttendance.h"

#include <gtest/gtest.h>

#include "testkit/ZgsBytes.h"

namespace {

using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;
using zgstest::Golden;

// 23 bytes with the long-absence flag at 15 and the mail count at 19.
TEST(ZgsCheckAttendanceSuccU, GoldenOddOffsets) {
    // 4 bytes of date, 7 daily flags and 4 cumulative flags come to 15, so both trailing integers
    // sit at unaligned offsets. The mail count has four different bytes, which makes a swapped
    // byte order visible.
    const Golden g =
        Golden().I32(20240305).U8(1).U8(1).U8(0).U8(2).U8(0).U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).I32(1).I32(
            0x01020304);
    ASSERT_EQ(g.Size(), 23u);
    ZGS_CHECK_ATTENDANCE_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_CHECK_ATTENDANCE_SUCC_U(g, r));
    EXPECT_EQ(r.m_iAttendancedate, 2024 * 10000 + 3 * 100 + 5);
    EXPECT_EQ(r.m_arrRecveddailys, (std::array<uint8_t, 7>{1, 1, 0, 2, 0, 0, 0}));
    EXPECT_EQ(r.m_arrRecvedcumuls, (std::array<uint8_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(r.m_iLongtimenosee, 1);
    EXPECT_EQ(r.m_iNewmailcount, 0x01020304);

    // Encodes the values just decoded, so the result must reproduce the golden bytes exactly.
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_CHECK_ATTENDANCE_SUCC_U(w, r.m_iAttendancedate, r.m_arrRecveddailys,
                                                r.m_arrRecvedcumuls, r.m_iLongtimenosee, r.m_iNewmailcount),
              23);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_CHECK_ATTENDANCE_SUCC_U, g));
}

TEST(ZgsCheckAttendance, RequestsCarryTheLanguage) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_CHECK_ATTENDANCE(w, 5, 6, 2), 12);
    EXPECT_EQ(zgstest::Written(w), Golden().I32(5).I32(6).I32(2).Bytes());
    ASSERT_EQ(WRITE_ZGS_RECV_CUMULATTENDANCE(w, 5, 6, 3, 1), 16);
    EXPECT_EQ(zgstest::Written(w), Golden().I32(5).I32(6).I32(3).I32(1).Bytes());
    ZGS_RECV_CUMULATTENDANCE r;
    ASSERT_TRUE(csREAD_ZGS_RECV_CUMULATTENDANCE(w.Written(), r));
    EXPECT_EQ(r.m_iCumulindex, 3);
    EXPECT_EQ(r.m_iLanguage, 1);
    ZGS_CHECK_ATTENDANCE c;
    // Only 8 of the 12 bytes are present: without the language the request is refused.
    EXPECT_FALSE(csREAD_ZGS_CHECK_ATTENDANCE(Golden().I32(5).I32(6), c));
}

TEST(ZgsRecvCumulattendance, RepliesRoundTrip) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_RECV_CUMULATTENDANCE_SUCC_U(w, 2), 4);
    ZGS_RECV_CUMULATTENDANCE_SUCC_U s;
    ASSERT_TRUE(csREAD_ZGS_RECV_CUMULATTENDANCE_SUCC_U(w.Written(), s));
    EXPECT_EQ(s.m_iCumulindex, 2);
    // Each reply has its own record type, so a captureless lambda wraps every reader and copies
    // m_iResult out. That gives all three the same function pointer type and lets one loop drive
    // them.
    const struct {
        int64_t (*write)(proto::Writer&, int32_t);
        bool (*read)(proto::Payload, int32_t&);
    } fails[] = {
        {WRITE_ZGS_RECV_CUMULATTENDANCE_FAIL_U,
         [](proto::Payload p, int32_t& out) {
             ZGS_RECV_CUMULATTENDANCE_FAIL_U r;
             bool ok = csREAD_ZGS_RECV_CUMULATTENDANCE_FAIL_U(p, r);
             out = r.m_iResult;
             return ok;
         }},
        {WRITE_ZGS_CHECK_ATTENDANCE_FAIL_U,
         [](proto::Payload p, int32_t& out) {
             ZGS_CHECK_ATTENDANCE_FAIL_U r;
             bool ok = csREAD_ZGS_CHECK_ATTENDANCE_FAIL_U(p, r);
             out = r.m_iResult;
             return ok;
         }},
        {WRITE_ZGS_GAME_QUESTION_FAIL_U,
         [](proto::Payload p, int32_t& out) {
             ZGS_GAME_QUESTION_FAIL_U r;
             bool ok = csREAD_ZGS_GAME_QUESTION_FAIL_U(p, r);
             out = r.m_iResult;
             return ok;
         }},
    };
    for (const auto& f : fails) {
        ASSERT_EQ(f.write(w, 2), 4);
        int32_t code = 0;
        EXPECT_TRUE(f.read(w.Written(), code));
        EXPECT_EQ(code, 2);
        // Half of the 4-byte result must be refused. The wrapper still overwrites code here, so
        // its value is not checked again.
        EXPECT_FALSE(f.read(w.Written().first(2), code));
    }
    // This reply has no body: it writes 0 bytes and decodes from an empty payload.
    EXPECT_EQ(WRITE_ZGS_GAME_QUESTION_SUCC_U(w), 0);
    ZGS_GAME_QUESTION_SUCC_U q;
    EXPECT_TRUE(csREAD_ZGS_GAME_QUESTION_SUCC_U({}, q));
}

// Fixed texts at 8, 136, 168 and 232; the counted text from 300.
TEST(ZgsGameQuestion, GoldenLayoutAndLimits) {
    const std::u16string device = std::u16string(70, u'm');  // longer than its 64 units
    proto::Writer w;
    // The count sits at 296 and the text starts at 300, so 5 units of 2 bytes end the message at
    // 310.
    ASSERT_EQ(WRITE_ZGS_GAME_QUESTION(w, 1, 77, device, u"버그", u"a@b.c", u"2024 3 5 10", 5, u"hello"), 310);
    const Golden g = Golden()
                         .I32(1)
                         .I32(77)
                         .Units(device.substr(0, 64), 128)
                         .Units(u"버그", 32)
                         .Units(u"a@b.c", 64)
                         .Units(u"2024 3 5 10", 64)
                         .I32(5)
                         .Units(u"hello");
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    ZGS_GAME_QUESTION r;
    ASSERT_TRUE(csREAD_ZGS_GAME_QUESTION(g, r));
    // The 64 units fill the 128-byte field with no terminator, so the decoder has to stop at the
    // field width.
    EXPECT_EQ(r.m_strPhoneos, device.substr(0, 64));
    EXPECT_EQ(r.m_strTime, u"2024 3 5 10");
    EXPECT_EQ(r.m_strText, u"hello");
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_GAME_QUESTION, g));

    const struct {
        int32_t length;
        bool ok;
    } cases[] = {{512, true}, {513, false}, {-1, false}, {0, true}};
    for (const auto& c : cases) {
        // The body holds 513 units whatever the count says. A refused 513 is therefore due to the
        // limit and not to missing bytes, and the accepted 512 and 0 leave unread bytes behind the
        // text.
        Golden b;
        b.I32(1)
            .I32(77)
            .Units(u"dev", 128)
            .Zeros(32 + 64 + 64)
            .I32(c.length)
            .Units(std::u16string(513, u'q'));
        // Clears the record so that texts from an earlier case cannot satisfy the checks below.
        r = {};
        EXPECT_EQ(csREAD_ZGS_GAME_QUESTION(b, r), c.ok) << c.length;
        EXPECT_EQ(r.m_strPhoneos, u"dev");  // the texts in front of the count stay decoded
        EXPECT_EQ(r.m_strText.size(), c.ok ? static_cast<size_t>(c.length) : 0u);
    }
    // The encoder caps the length at 512.
    EXPECT_EQ(WRITE_ZGS_GAME_QUESTION(w, 1, 77, u"", u"", u"", u"", 600, std::u16string(600, u'q')),
              300 + 1024);
}

}  // namespace
