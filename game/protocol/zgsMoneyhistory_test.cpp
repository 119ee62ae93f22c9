#include "game/protocol/zgsMoneyhistory.h"

#include <gtest/gtest.h>

#include "testkit/ZgsBytes.h"

namespace {

using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;
using zgstest::Golden;

ZGS_MONEYHISTORY Line(int32_t k) {
    return ZGS_MONEYHISTORY{20240305 + k, 93007, -50 * k, 1'000'000'000'000LL + k, u"구매"};
}

TEST(ZgsGetMymoneyhistory, RequestGoldenBytes) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_MYMONEYHISTORY(w, 9, 4321, 1), 12);
    EXPECT_EQ(zgstest::Written(w), Golden().I32(9).I32(4321).I32(1).Bytes());
}

// A line is 84 bytes: the int64 balance at 12 and the 64-byte reason at 20, no padding.
TEST(ZgsGetMymoneyhistorySuccU, GoldenLineOffsets) {
    proto::Writer w;
    const std::u16string tag32(32, u'가');  // fills the field with no terminator
    ASSERT_EQ(
        WRITE_ZGS_GET_MYMONEYHISTORY_SUCC_U(w, 2, {Line(0), ZGS_MONEYHISTORY{20231231, 5, 7, -3, tag32}}),
        4 + 84 * 2);
    const Golden g = Golden()
                         .I32(2)
                         .I32(20240305)
                         .I32(93007)
                         .I32(0)
                         .I64(1'000'000'000'000LL)
                         .Units(u"구매", 64)
                         .I32(20231231)
                         .I32(5)
                         .I32(7)
                         .I64(-3)
                         .Units(tag32, 64);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());

    ZGS_GET_MYMONEYHISTORY_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_MYMONEYHISTORY_SUCC_U(g, r));
    ASSERT_EQ(r.m_arrHistories.size(), 2u);
    EXPECT_EQ(r.m_arrHistories[0].m_lTotalmoney, 1'000'000'000'000LL);
    EXPECT_EQ(r.m_arrHistories[0].m_strTag, u"구매");  // zero padding dropped
    EXPECT_EQ(r.m_arrHistories[1].m_iTime, 5);
    EXPECT_EQ(r.m_arrHistories[1].m_strTag, tag32);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_GET_MYMONEYHISTORY_SUCC_U, g));
}

TEST(ZgsGetMymoneyhistorySuccU, LineCountLimits) {
    const struct {
        int32_t count;
        bool ok;
        size_t lines;
    } cases[] = {{0, true, 0}, {100, true, 100}, {101, false, 0}, {-1, false, 0}};
    for (const auto& c : cases) {
        Golden g;
        g.I32(c.count);
        for (int k = 0; k < 101; ++k) g.Zeros(84);
        ZGS_GET_MYMONEYHISTORY_SUCC_U r;
        EXPECT_EQ(csREAD_ZGS_GET_MYMONEYHISTORY_SUCC_U(g, r), c.ok) << c.count;
        EXPECT_EQ(r.m_iCount, c.count);
        EXPECT_EQ(r.m_arrHistories.size(), c.lines);
    }
    // The encoder caps the count at the decoder's maximum: 100 lines, 8404 bytes.
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_GET_MYMONEYHISTORY_SUCC_U(w, 150, std::vector<ZGS_MONEYHISTORY>(150, Line(1))), 8404);
    ZGS_GET_MYMONEYHISTORY_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_MYMONEYHISTORY_SUCC_U(w.Written(), r));
    EXPECT_EQ(r.m_iCount, 100);
    EXPECT_EQ(r.m_arrHistories.back().m_iMoney, -50);
}

TEST(ZgsPaymentfail, LengthFixesThePayload) {
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_PAYMENTFAIL(w, 1, 2, 0, u"ignored"), 12);
    EXPECT_EQ(zgstest::Written(w), Golden().I32(1).I32(2).I32(0).Bytes());
    // A text shorter than the length is followed by zero units; a longer one is cut.
    EXPECT_EQ(WRITE_ZGS_PAYMENTFAIL(w, 1, 2, 4, u"ab"), 20);
    EXPECT_EQ(zgstest::Written(w), Golden().I32(1).I32(2).I32(4).Units(u"ab", 8).Bytes());
    EXPECT_EQ(WRITE_ZGS_PAYMENTFAIL(w, 1, 2, 1, u"xyz"), 14);
    ZGS_PAYMENTFAIL r;
    ASSERT_TRUE(csREAD_ZGS_PAYMENTFAIL(w.Written(), r));
    EXPECT_EQ(r.m_strText, u"x");

    const struct {
        int32_t length;
        bool ok;
    } cases[] = {{1024, true}, {1025, false}, {-1, false}};
    for (const auto& c : cases) {
        Golden g;
        g.I32(1).I32(2).I32(c.length).Units(std::u16string(1025, u'z'));
        r = {};
        EXPECT_EQ(csREAD_ZGS_PAYMENTFAIL(g, r), c.ok) << c.length;
        EXPECT_EQ(r.m_strText.size(), c.ok ? static_cast<size_t>(c.length) : 0u);
        EXPECT_EQ(r.m_iUserindex, 2);  // read before the count
    }
    EXPECT_FALSE(csREAD_ZGS_PAYMENTFAIL(Golden().I32(1).I32(2).I32(3).Units(u"ab"), r));  // text cut short
}

TEST(ZgsPaymentfail, RepliesAndFailureCodes) {
    proto::Writer w;
    w.I32(77);
    EXPECT_EQ(WRITE_ZGS_PAYMENTFAIL_SUCC_U(w), 0);
    ZGS_PAYMENTFAIL_SUCC_U s;
    EXPECT_TRUE(csREAD_ZGS_PAYMENTFAIL_SUCC_U({}, s));

    ASSERT_EQ(WRITE_ZGS_PAYMENTFAIL_FAIL_U(w, 6), 4);
    ZGS_PAYMENTFAIL_FAIL_U f;
    ASSERT_TRUE(csREAD_ZGS_PAYMENTFAIL_FAIL_U(w.Written(), f));
    EXPECT_EQ(f.m_iResult, 6);
    EXPECT_FALSE(csREAD_ZGS_PAYMENTFAIL_FAIL_U(w.Written().first(3), f));

    ASSERT_EQ(WRITE_ZGS_GET_MYMONEYHISTORY_FAIL_U(w, -2), 4);
    ZGS_GET_MYMONEYHISTORY_FAIL_U hf;
    ASSERT_TRUE(csREAD_ZGS_GET_MYMONEYHISTORY_FAIL_U(w.Written(), hf));
    EXPECT_EQ(hf.m_iResult, -2);

    ZGS_GET_MYMONEYHISTORY q;
    EXPECT_TRUE(csREAD_ZGS_GET_MYMONEYHISTORY(Golden().I32(3).I32(4).I32(0), q));
    EXPECT_EQ(q.m_iUserindex, 4);
    EXPECT_FALSE(csREAD_ZGS_GET_MYMONEYHISTORY(Golden().I32(3).I32(4), q));
}

}  // namespace
