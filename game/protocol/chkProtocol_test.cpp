#include "game/protocol/chkProtocol.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/ZgsBytes.h"

namespace {

using ByteVec = std::vector<uint8_t>;
using namespace csWRITE_CHKProtocol;
using namespace csREAD_CHKProtocol;

using zgstest::Written;

TEST(ChkPhoneinfo2, ByteCountedLayout) {
    proto::Writer w;
    int64_t n = WRITE_CHK_PHONEINFO2(w, u"SM-G998N", u"Android OS 13 / API-3");
    ASSERT_EQ(n, 1 + 16 + 1 + 42);
    ByteVec b = Written(w);
    EXPECT_EQ(b[0], 8);
    EXPECT_EQ(b[1], 'S');
    EXPECT_EQ(b[17], 21);
    EXPECT_EQ(b[18], 'A');
    CHK_PHONEINFO2 r;
    ASSERT_TRUE(csREAD_CHK_PHONEINFO2(b, r));
    EXPECT_EQ(r.m_strPhonemodel, u"SM-G998N");
    EXPECT_EQ(r.m_strOperatorsystem, u"Android OS 13 / API-3");
}

TEST(ChkPhoneinfo2, EightAndTwentyUnitsGive58Bytes) {
    proto::Writer w;
    ASSERT_EQ(WRITE_CHK_PHONEINFO2(w, 8, u"abcdefgh", 20, u"01234567890123456789"), 58);
    EXPECT_EQ(w.Data()[17], 20);
}

TEST(ChkPhoneinfo2, LongTextsAreCutTo255SoTheByteCountIsTrue) {
    const struct {
        std::u16string system;
        uint8_t count;
    } cases[] = {
        {std::u16string(300, u'x'), 255},
        {std::u16string(256, u'x'), 255},
        {std::u16string(255, u'x'), 255},
        {std::u16string(254, u'x') + u"\U0001F600", 254},  // the pair would straddle 255
    };
    for (const auto& c : cases) {
        proto::Writer w;
        int64_t n = WRITE_CHK_PHONEINFO2(w, u"m", c.system);
        EXPECT_EQ(n, 1 + 2 + 1 + 2 * int64_t{c.count});
        EXPECT_EQ(w.Data()[3], c.count);
        CHK_PHONEINFO2 r;
        ASSERT_TRUE(csREAD_CHK_PHONEINFO2(w.Written(), r));
        EXPECT_EQ(r.m_strOperatorsystem.size(), c.count);
    }
}

TEST(ChkPhoneinfo2, ModelLimitOnReading) {
    const struct {
        uint8_t modellength;
        bool ok;
    } cases[] = {{64, true}, {65, false}, {255, false}};
    for (const auto& c : cases) {
        proto::Writer w;
        WRITE_CHK_PHONEINFO2(w, c.modellength, std::u16string(c.modellength, u'm'), 2, u"os");
        CHK_PHONEINFO2 r;
        EXPECT_EQ(csREAD_CHK_PHONEINFO2(w.Written(), r), c.ok) << int(c.modellength);
        EXPECT_EQ(r.m_bytModellength, c.modellength);
        EXPECT_EQ(r.m_strOperatorsystem, c.ok ? u"os" : u"");
    }
}

TEST(ChkPhoneinfo2SuccU, EmptyAndRefusedMessages) {
    proto::Writer w;
    ASSERT_EQ(WRITE_CHK_PHONEINFO2_SUCC_U(w, 0, u""), 4);
    CHK_PHONEINFO2_SUCC_U r;
    ASSERT_TRUE(csREAD_CHK_PHONEINFO2_SUCC_U(w.Written(), r));
    EXPECT_EQ(r.m_iMessagelength, 0);
    EXPECT_TRUE(r.m_strMessage.empty());

    ASSERT_EQ(WRITE_CHK_PHONEINFO2_SUCC_U(w, 4, u"\uC810\uAC80\uC911."), 12);
    ASSERT_TRUE(csREAD_CHK_PHONEINFO2_SUCC_U(w.Written(), r));
    EXPECT_EQ(r.m_strMessage, u"\uC810\uAC80\uC911.");

    const struct {
        int32_t length;
        bool ok;
    } cases[] = {{512, true}, {513, false}, {-1, false}};
    for (const auto& c : cases) {
        proto::Writer raw;
        raw.I32(c.length);
        raw.PutZeros(2 * 520);
        EXPECT_EQ(csREAD_CHK_PHONEINFO2_SUCC_U(raw.Written(), r), c.ok) << c.length;
    }
}

TEST(ChkPhoneinfo, FixedFieldsOf128Bytes) {
    proto::Writer w;
    ASSERT_EQ(WRITE_CHK_PHONEINFO(w, u"model", u"system"), 256);
    EXPECT_EQ(w.Data()[128], 's');
    CHK_PHONEINFO r;
    ASSERT_TRUE(csREAD_CHK_PHONEINFO(w.Written(), r));
    EXPECT_EQ(r.m_strPhonemodel, u"model");
    EXPECT_EQ(r.m_strOperatorsystem, u"system");
    EXPECT_FALSE(csREAD_CHK_PHONEINFO(proto::Payload(w.Written()).first(255), r));
}

}  // namespace
