/*
 * Checks the payment codecs by comparing written messages with exact sizes and bytes, reading them
 * back, and feeding hand-built payloads to the readers to probe the data limit. One writer is
 * reused within a test, each WRITE call replacing the message before it.
 */
#include "game/protocol/gpsProtocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ByteVec = std::vector<uint8_t>;
using namespace csWRITE_GPSProtocol;
using namespace csREAD_GPSProtocol;

TEST(GpsCheckPayment, LayoutAndSizes) {
    proto::Writer w;
    ASSERT_EQ(WRITE_GPS_CHECK_PAYMENT(w, 0x0102030405060708LL, 3, {0xDE, 0xAD, 0x00}), 15);
    // Integers go out low byte first, so the number reads 8 down to 1. The zero at the end of the
    // data must survive, as the data is not text.
    EXPECT_EQ(ByteVec(w.Written().begin(), w.Written().end()),
              (ByteVec{8, 7, 6, 5, 4, 3, 2, 1, 3, 0, 0, 0, 0xDE, 0xAD, 0x00}));
    GPS_CHECK_PAYMENT r;
    ASSERT_TRUE(csREAD_GPS_CHECK_PAYMENT(w.Written(), r));
    EXPECT_EQ(r.m_lPaymentindex, 0x0102030405060708LL);
    EXPECT_EQ(r.m_arrData, (ByteVec{0xDE, 0xAD, 0x00}));

    ASSERT_EQ(WRITE_GPS_CHECK_PAYMENT_SUCC_U(w, 9, 3, {1, 2, 3}, u"verified"), 79);
    // The text starts right after the 3 data bytes: 8 + 4 + 3 = 15.
    EXPECT_EQ(w.Data()[15], 'v');
    GPS_CHECK_PAYMENT_SUCC_U s;
    ASSERT_TRUE(csREAD_GPS_CHECK_PAYMENT_SUCC_U(w.Written(), s));
    EXPECT_EQ(s.m_arrData, (ByteVec{1, 2, 3}));
    EXPECT_EQ(s.m_strText, u"verified");
}

TEST(GpsCheckPayment, DataLengthLimit) {
    const struct {
        int32_t length;
        bool ok;
    } cases[] = {{8100, true}, {8101, false}, {-1, false}};
    for (const auto& c : cases) {
        proto::Writer w;
        w.I64(int64_t{1});
        w.I32(c.length);
        // Enough for 8101 data bytes and the 64-byte text, 8165 in all, so that length is refused
        // by the limit and not by a short payload.
        w.PutZeros(8200);
        GPS_CHECK_PAYMENT_SUCC_U r;
        EXPECT_EQ(csREAD_GPS_CHECK_PAYMENT_SUCC_U(w.Written(), r), c.ok) << c.length;
        EXPECT_EQ(r.m_arrData.size(), c.ok ? 8100u : 0u);
        GPS_CHECK_PAYMENT q;
        // The request has no text field, so the same payload merely leaves more unread bytes,
        // which are ignored.
        EXPECT_EQ(csREAD_GPS_CHECK_PAYMENT(w.Written(), q), c.ok);
    }
}

TEST(GpsMessages, EmptyAndResultMessages) {
    proto::Writer w;
    EXPECT_EQ(WRITE_GPS_LOGIN(w), 0);
    EXPECT_EQ(WRITE_GPS_LOGIN_SUCC_U(w), 0);
    EXPECT_EQ(WRITE_GPS_PING(w), 0);
    ByteVec junk = {1, 2, 3};
    GPS_LOGIN a;
    GPS_LOGIN_SUCC_U b;
    GPS_PING c;
    // Messages without fields read nothing, so stray bytes and an empty payload both pass.
    EXPECT_TRUE(csREAD_GPS_LOGIN(junk, a));
    EXPECT_TRUE(csREAD_GPS_LOGIN_SUCC_U({}, b));
    EXPECT_TRUE(csREAD_GPS_PING(junk, c));

    ASSERT_EQ(WRITE_GPS_LOGIN_FAIL_U(w, 4), 4);
    GPS_LOGIN_FAIL_U f;
    ASSERT_TRUE(csREAD_GPS_LOGIN_FAIL_U(w.Written(), f));
    EXPECT_EQ(f.m_iResult, 4);

    // A negative number checks that the sign survives all 8 bytes.
    ASSERT_EQ(WRITE_GPS_CHECK_PAYMENT_FAIL_U(w, -7, 2), 12);
    GPS_CHECK_PAYMENT_FAIL_U p;
    ASSERT_TRUE(csREAD_GPS_CHECK_PAYMENT_FAIL_U(w.Written(), p));
    EXPECT_EQ(p.m_lPaymentindex, -7);
    EXPECT_EQ(p.m_iResult, 2);
    // One byte short of 12, so the final integer is incomplete.
    EXPECT_FALSE(csREAD_GPS_CHECK_PAYMENT_FAIL_U(proto::Payload(w.Written()).first(11), p));
}

}  // namespace
