/*
 * Checks the item use messages against byte sequences built by hand, so that a change in field
 * order, width or limit shows up even when writer and reader change together. Most tests encode
 * known values, compare the stream with a Golden, decode the bytes again and look at selected
 * fields. The helpers in front build one record of each kind with distinct values, which makes
 * swapped fields visible. The later tests cover count limits, the empty payload, text cutting and
 * truncated input.
 */
#include "game/protocol/zgsItemuse.h"

#include <gtest/gtest.h>

#include "testkit/ZgsBytes.h"

namespace {

using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;
using zgstest::Golden;

// PartBytes spells out the same values by hand, so the two must be changed together.
ZGS_MYPART Part() {
    ZGS_MYPART p;
    p.m_iUniqindex = 501;
    p.m_iPartindex = 3002;
    p.m_arrTier = {3};
    p.m_arrOptiongrades = {1, 2, 4, 3, 1};
    p.m_arrOptionkinds = {14, 17, 0, 5, 0};  // an empty kind in slot 2 keeps its grade and value
    p.m_arrOptionvalues = {1.5f, 200.0f, 7.25f, -1.0f, 0.0f};
    p.m_iLock = 1;
    return p;
}
ZGS_MYOPERATOREQUIP Opequip() {
    ZGS_MYOPERATOREQUIP e;
    e.m_iUniqindex = 61;
    e.m_iEquipindex = 62;
    e.m_iSkillindex = 63;
    e.m_iExp = 64;
    e.m_strRank = u"SS";
    // A negative value checks that the sign survives the round trip.
    e.m_iOperatoruniqindex = -1;
    e.m_iLock = 0;
    return e;
}
ZGS_MYSPACESHIPEQUIP Shipequip() {
    ZGS_MYSPACESHIPEQUIP e;
    e.m_iUniqindex = 71;
    e.m_iArtifactindex = 72;
    // The zero sits between used options to show that an empty option keeps its position.
    e.m_arrOptions = {1, 0, 7, 3};
    e.m_iExp = 73;
    e.m_strRank = u"A";
    e.m_iSpaceshipuniqindex = 74;
    e.m_iLock = 1;
    return e;
}
ZGS_MYOPERATOR Operator() {
    ZGS_MYOPERATOR o;
    o.m_iUniqindex = 81;
    o.m_iOperatorindex = 82;
    o.m_strRank = u"B";
    // Needs more than 32 bits, so a field narrowed to int32_t would lose it.
    o.m_lExp = 1LL << 40;
    o.m_iLevel = 30;
    o.m_iMental = 5;
    o.m_iSkin = 2;
    o.m_iEquipuniqindex = 61;
    o.m_iAwaken = 1;
    return o;
}

// Appends the encoded form of Part() and returns the same Golden for chaining. Tier, grades and
// kinds take one byte each, so the size is 4 + 4 + 1 + 5 + 5 + 20 + 4 = 43, an odd number that
// leaves whatever follows unaligned.
Golden& PartBytes(Golden& g) {
    return g.I32(501)
        .I32(3002)
        .U8(3)
        .U8(1)
        .U8(2)
        .U8(4)
        .U8(3)
        .U8(1)
        .U8(14)
        .U8(17)
        .U8(0)
        .U8(5)
        .U8(0)
        .F32(1.5f)
        .F32(200.0f)
        .F32(7.25f)
        .F32(-1.0f)
        .F32(0.0f)
        .I32(1);
}

// Each row holds a label, a writer call, the integers expected in the payload and a reader check.
// The first two integers are the session value 1 and user index 2, and the lambdas check only the
// fields behind them.
TEST(ZgsItemuseRequests, PrefixThenFields) {
    zgstest::ExpectInt32Requests({
        {"use",
         [](proto::Writer& w) { return WRITE_ZGS_USE_PACKAGE_ITEM(w, 1, 2, 600100, 1, 3); },
         {1, 2, 600100, 1, 3},
         [](proto::Payload p) {
             ZGS_USE_PACKAGE_ITEM r;
             return csREAD_ZGS_USE_PACKAGE_ITEM(p, r) && r.m_iItemindex == 600100 && r.m_iCount == 1 &&
                    r.m_iSelectindex == 3;
         }},
        {"heart store",
         [](proto::Writer& w) { return WRITE_ZGS_BUY_HEARTSTOREITEM(w, 1, 2, 44); },
         {1, 2, 44},
         [](proto::Payload p) {
             ZGS_BUY_HEARTSTOREITEM r;
             return csREAD_ZGS_BUY_HEARTSTOREITEM(p, r) && r.m_iUniqindex == 44;
         }},
        {"refund",
         [](proto::Writer& w) { return WRITE_ZGS_REFUND_ITEM(w, 1, 2, 500, 9); },
         {1, 2, 500, 9},
         [](proto::Payload p) {
             ZGS_REFUND_ITEM r;
             return csREAD_ZGS_REFUND_ITEM(p, r) && r.m_iItemindex == 500 && r.m_iCount == 9;
         }},
    });
}

TEST(ZgsUsePackageItemStartU, GoldenOffsets) {
    // Gold is above the 32-bit range on purpose, and the four quest counts differ so that their
    // order is checked too.
    const Golden g =
        Golden().I32(600100).I32(2).I64(9'000'000'000LL).I32(55).I32(0).I32(1).I32(2).I32(3).I32(40);
    ASSERT_EQ(g.Size(), 40u);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_USE_PACKAGE_ITEM_START_U(w, 600100, 2, 9'000'000'000LL, 55, {0, 1, 2, 3}, 40), 40);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    ZGS_USE_PACKAGE_ITEM_START_U r;
    ASSERT_TRUE(csREAD_ZGS_USE_PACKAGE_ITEM_START_U(g, r));
    EXPECT_EQ(r.m_lGold, 9'000'000'000LL);
    EXPECT_EQ(r.m_iCrystal, 55);
    EXPECT_EQ(r.m_iAddarmor, 40);
    // Shortened payloads must be refused; otherwise missing fields would pass as zeros.
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_USE_PACKAGE_ITEM_START_U, g));
}

// One record of each kind: 20 + 8 + 43 + 32 + 44 + 44 bytes, every record unaligned after the part.
TEST(ZgsUsePackageItemU, GoldenOneOfEach) {
    Golden g;
    g.I32(1).I32(500).I32(7);
    g.I32(1);
    PartBytes(g);
    // The rank takes up 8 bytes, room for four UTF-16 units, however short the text is. The record
    // is therefore 4 * 4 + 8 + 4 + 4 = 32 bytes.
    g.I32(1).I32(61).I32(62).I32(63).I32(64).Units(u"SS", 8).I32(-1).I32(0);
    g.I32(1).I32(71).I32(72).I32(1).I32(0).I32(7).I32(3).I32(73).Units(u"A", 8).I32(74).I32(1);
    g.I32(1).I32(81).I32(82).Units(u"B", 8).I64(1LL << 40).I32(30).I32(5).I32(2).I32(61).I32(1);
    ASSERT_EQ(g.Size(), 20u + 8 + 43 + 32 + 44 + 44);

    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_USE_PACKAGE_ITEM_U(w, 1, {{500, 7}}, 1, {Part()}, 1, {Opequip()}, 1, {Shipequip()}, 1,
                                           {Operator()}),
              static_cast<int64_t>(g.Size()));
    EXPECT_EQ(zgstest::Written(w), g.Bytes());

    ZGS_USE_PACKAGE_ITEM_U r;
    ASSERT_TRUE(csREAD_ZGS_USE_PACKAGE_ITEM_U(g, r));
    ASSERT_EQ(r.m_arrParts.size(), 1u);
    // Slot 2 has kind 0 but grade 4 and value 7.25, so a reader that skipped empty kinds would
    // fail here.
    EXPECT_EQ(r.m_arrParts[0].m_arrOptionkinds[2], 0);
    EXPECT_EQ(r.m_arrParts[0].m_arrOptiongrades[2], 4);
    EXPECT_FLOAT_EQ(r.m_arrParts[0].m_arrOptionvalues[2], 7.25f);
    EXPECT_EQ(r.m_arrParts[0].m_iLock, 1);
    ASSERT_EQ(r.m_arrOperatorequips.size(), 1u);
    EXPECT_EQ(r.m_arrOperatorequips[0].m_strRank, u"SS");
    EXPECT_EQ(r.m_arrOperatorequips[0].m_iOperatoruniqindex, -1);
    ASSERT_EQ(r.m_arrSpaceshipequips.size(), 1u);
    EXPECT_EQ(r.m_arrSpaceshipequips[0].m_arrOptions[2], 7);
    EXPECT_EQ(r.m_arrSpaceshipequips[0].m_iSpaceshipuniqindex, 74);
    ASSERT_EQ(r.m_arrOperators.size(), 1u);
    EXPECT_EQ(r.m_arrOperators[0].m_lExp, 1LL << 40);
    EXPECT_EQ(r.m_arrOperators[0].m_iAwaken, 1);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_USE_PACKAGE_ITEM_U, g));
}

// With nothing to send, the five 4-byte counts remain, all zero.
TEST(ZgsUsePackageItemU, AllEmptyIsTwentyBytes) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_USE_PACKAGE_ITEM_U(w, 0, {}, 0, {}, 0, {}, 0, {}, 0, {}), 20);
    EXPECT_EQ(zgstest::Written(w), Golden().Zeros(20).Bytes());
    ZGS_USE_PACKAGE_ITEM_U r;
    ASSERT_TRUE(csREAD_ZGS_USE_PACKAGE_ITEM_U(w.Written(), r));
    EXPECT_TRUE(r.m_arrItems.empty() && r.m_arrParts.empty() && r.m_arrOperators.empty());
}

// Each count at its maximum decodes; one above it or below 0 stops there: the arrays in front stay
// filled, the offending count is kept and everything from it on stays empty.
TEST(ZgsUsePackageItemU, CountLimits) {
    // Encoded record sizes and limits, in the order of the arrays in the message. They are
    // literals rather than the struct's constants, so changing a limit there makes this test fail.
    const size_t sizes[] = {8, 43, 32, 44, 44};
    const int32_t maxima[] = {100, 50, 30, 30, 5};
    for (size_t which = 0; which < 5; ++which) {
        for (int32_t delta : {0, 1, -1000}) {
            // The delta -1000 is only a marker for a count of -1. For the parts, the three rounds
            // use 50, 51 and -1.
            const int32_t count = delta == -1000 ? -1 : maxima[which] + delta;
            const bool ok = delta == 0;
            Golden g;
            for (size_t k = 0; k < 5; ++k) {
                // Arrays before the tested one hold one record, which shows that they stay filled
                // after a failure. Those behind it get a count of 0.
                const int32_t n = k < which ? 1 : (k == which ? count : 0);
                g.I32(n);
                // The tested array gets one spare record of zeros, so a count above the limit is
                // refused for its value and not for lack of bytes. In the accepted case the spare
                // zeros are read as the later counts, which are 0 anyway, and the bytes left over
                // do not make the reader fail.
                if (n > 0) g.Zeros(sizes[k] * static_cast<size_t>(n) + (k == which ? sizes[k] : 0));
            }
            ZGS_USE_PACKAGE_ITEM_U r;
            SCOPED_TRACE(testing::Message() << "array " << which << " count " << count);
            EXPECT_EQ(csREAD_ZGS_USE_PACKAGE_ITEM_U(g, r), ok);
            const size_t filled[] = {r.m_arrItems.size(), r.m_arrParts.size(), r.m_arrOperatorequips.size(),
                                     r.m_arrSpaceshipequips.size(), r.m_arrOperators.size()};
            const int32_t counts[] = {r.m_iItemcount, r.m_iPartcount, r.m_iOperatorequipcount,
                                      r.m_iSpaceshipequipcount, r.m_iOperatorcount};
            for (size_t k = 0; k < which; ++k) EXPECT_EQ(filled[k], 1u) << k;
            EXPECT_EQ(counts[which], count);
            // A refused count must not leave any elements behind, not even up to the limit.
            EXPECT_EQ(filled[which], ok ? static_cast<size_t>(count) : 0u);
            for (size_t k = which + 1; k < 5; ++k) EXPECT_EQ(filled[k], 0u) << k;
        }
    }
    // The encoder caps each count at the decoder's maximum.
    proto::Writer w;
    // The vectors are empty although the counts are 101 and 6. They are lowered to 100 and 5, and
    // the absent elements go out as zero records, giving 20 + 800 + 220 = 1040 bytes.
    const int64_t n = WRITE_ZGS_USE_PACKAGE_ITEM_U(w, 101, {}, 0, {}, 0, {}, 0, {}, 6, {});
    EXPECT_EQ(n, 20 + 8 * 100 + 44 * 5);
    ZGS_USE_PACKAGE_ITEM_U r;
    ASSERT_TRUE(csREAD_ZGS_USE_PACKAGE_ITEM_U(w.Written(), r));
    EXPECT_EQ(r.m_iItemcount, 100);
    EXPECT_EQ(r.m_iOperatorcount, 5);
}

TEST(ZgsUsePackageItemEndU, EmptyPayload) {
    proto::Writer w;
    // Leaves four bytes in the writer beforehand, so the result of 0 shows that old content is not
    // counted.
    w.I32(1);
    EXPECT_EQ(WRITE_ZGS_USE_PACKAGE_ITEM_END_U(w), 0);
    ZGS_USE_PACKAGE_ITEM_END_U r;
    EXPECT_TRUE(csREAD_ZGS_USE_PACKAGE_ITEM_END_U({}, r));
}

TEST(ZgsUseCouponitem, CodeFieldIsSixtyFourBytes) {
    const std::u16string code32 = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    ASSERT_EQ(code32.size(), 32u);
    // Covers a code that fills the field exactly, one of 36 units that loses its last four, a
    // short one and an empty one.
    const struct {
        std::u16string code;
        std::u16string sent;
    } cases[] = {{code32, code32}, {code32 + u"6789", code32}, {u"WELCOME", u"WELCOME"}, {u"", u""}};
    for (const auto& c : cases) {
        proto::Writer w;
        // The length is 8 + 64 = 72 in every case, since unused room in the text field is sent as
        // well.
        ASSERT_EQ(WRITE_ZGS_USE_COUPONITEM(w, 4, 5, c.code), 72);
        EXPECT_EQ(zgstest::Written(w), Golden().I32(4).I32(5).Units(c.sent, 64).Bytes());
        ZGS_USE_COUPONITEM r;
        ASSERT_TRUE(csREAD_ZGS_USE_COUPONITEM(w.Written(), r));
        EXPECT_EQ(r.m_strCouponcode, c.sent);
        // One byte short of the full field is refused, even where the missing byte is only
        // padding.
        EXPECT_FALSE(csREAD_ZGS_USE_COUPONITEM(w.Written().first(71), r));
    }
}

TEST(ZgsItemuseReplies, SmallFixedLayouts) {
    // One writer serves all three messages, and each comparison expects only the latest, so this
    // also checks that encoding starts the stream over.
    proto::Writer w;
    // The braces stand for the std::array, the array inside it and the item record.
    ASSERT_EQ(WRITE_ZGS_USE_COUPONITEM_SUCC_U(w, {{{9, 300}}}), 8);
    EXPECT_EQ(zgstest::Written(w), Golden().I32(9).I32(300).Bytes());
    ZGS_USE_COUPONITEM_SUCC_U c;
    ASSERT_TRUE(csREAD_ZGS_USE_COUPONITEM_SUCC_U(w.Written(), c));
    EXPECT_EQ(c.m_arrItems[0].m_iCount, 300);

    ASSERT_EQ(WRITE_ZGS_BUY_HEARTSTOREITEM_SUCC_U(w, {{{500, 7}}}, {{{12, 2}}}), 16);
    EXPECT_EQ(zgstest::Written(w), Golden().I32(500).I32(7).I32(12).I32(2).Bytes());
    ZGS_BUY_HEARTSTOREITEM_SUCC_U h;
    ASSERT_TRUE(csREAD_ZGS_BUY_HEARTSTOREITEM_SUCC_U(w.Written(), h));
    EXPECT_EQ(h.m_arrHearts[0].m_iItemindex, ZGS_BUY_HEARTSTOREITEM_SUCC_U::kHeartItem);
    EXPECT_FALSE(csREAD_ZGS_BUY_HEARTSTOREITEM_SUCC_U(w.Written().first(15), h));

    // The total lies above the 32-bit range to check the full width of the gold field.
    ASSERT_EQ(WRITE_ZGS_REFUND_ITEM_SUCC_U(w, {{{500, 1}}}, 1LL << 33), 16);
    EXPECT_EQ(zgstest::Written(w), Golden().I32(500).I32(1).I64(1LL << 33).Bytes());
    ZGS_REFUND_ITEM_SUCC_U f;
    ASSERT_TRUE(csREAD_ZGS_REFUND_ITEM_SUCC_U(w.Written(), f));
    EXPECT_EQ(f.m_lGold, 1LL << 33);
    EXPECT_FALSE(csREAD_ZGS_REFUND_ITEM_SUCC_U(w.Written().first(15), f));

    // The four failure replies share one shape, so a single helper takes each writer and reader
    // pair with a label.
    zgstest::ExpectResultReply(WRITE_ZGS_USE_PACKAGE_ITEM_FAIL_U, csREAD_ZGS_USE_PACKAGE_ITEM_FAIL_U, "use");
    zgstest::ExpectResultReply(WRITE_ZGS_USE_COUPONITEM_FAIL_U, csREAD_ZGS_USE_COUPONITEM_FAIL_U, "coupon");
    zgstest::ExpectResultReply(WRITE_ZGS_BUY_HEARTSTOREITEM_FAIL_U, csREAD_ZGS_BUY_HEARTSTOREITEM_FAIL_U,
                               "heart");
    zgstest::ExpectResultReply(WRITE_ZGS_REFUND_ITEM_FAIL_U, csREAD_ZGS_REFUND_ITEM_FAIL_U, "refund");
}

}  // namespace
