/*
 * Pins down the market messages byte by byte and checks the receipt splitter. Expected payloads
 * are built by hand with Golden and compared with what the writers produce, then fed to the
 * readers, so a change in field order or width fails on one side or the other. Limit tests supply
 * complete bodies even for counts that are too large, which leaves the count as the only reason to
 * refuse. The splitter is tested by part sizes and by joining the parts again.
 */
#include "game/protocol/zgsMarketplanet.h"

#include <gtest/gtest.h>

#include "testkit/ZgsBytes.h"

namespace {

using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;
using zgstest::Golden;
using zgstest::Written;

// Copies the bytes unchanged, so a char such as 0xC3 that may be negative becomes the uint8_t
// 0xC3.
std::vector<uint8_t> Utf8(std::string_view s) { return {s.begin(), s.end()}; }

TEST(ZgsMarket, BuyRequestGoldenBytes) {
    proto::Writer w;
    const auto receipt = Utf8("r\xC3\xA9");  // 2 characters, 3 bytes
    // Nine int32 fields make 36 bytes, the receipt adds 3 and two UTF-16 units add 4.
    ASSERT_EQ(WRITE_ZGS_BUY_MYMARKETPLANET_ITEM(w, 1, 2, 0, 55, 3, 2, receipt, u"tk", 2, 0, 2), 36 + 3 + 4);
    const Golden g = Golden()
                         .I32(1)
                         .I32(2)
                         .I32(0)
                         .I32(55)
                         .I32(3)
                         .I32(2)
                         .U8('r')
                         .U8(0xC3)
                         .U8(0xA9)  // odd length: the token starts at 27
                         .Units(u"tk")
                         .I32(2)
                         .I32(0)
                         .I32(2);
    EXPECT_EQ(Written(w), g.Bytes());
    ZGS_BUY_MYMARKETPLANET_ITEM r;
    ASSERT_TRUE(csREAD_ZGS_BUY_MYMARKETPLANET_ITEM(g, r));
    EXPECT_EQ(r.m_arrReceipt, receipt);
    EXPECT_EQ(r.m_strToken, u"tk");
    EXPECT_EQ(r.m_iLanguage, 2);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_BUY_MYMARKETPLANET_ITEM, g));

    // The writer is reused on purpose: the comparison below expects this message alone, so
    // encoding has to start afresh and not append. The fixed part grows by 4 for the more flag.
    ASSERT_EQ(WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS(w, 1, 2, 0, 55, 3, 2, receipt, u"tk", 1, 1, 0, 2),
              40 + 3 + 4);
    const Golden z = Golden()
                         .I32(1)
                         .I32(2)
                         .I32(0)
                         .I32(55)
                         .I32(3)
                         .I32(2)
                         .U8('r')
                         .U8(0xC3)
                         .U8(0xA9)
                         .Units(u"tk")
                         .I32(1)
                         .I32(1)
                         .I32(0)
                         .I32(2);
    EXPECT_EQ(Written(w), z.Bytes());
    ZGS_BUY_MYMARKETPLANET_ITEM_ZGS rz;
    ASSERT_TRUE(csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS(z, rz));
    // The written 1 for more stands next to accounttype 1, so the golden bytes alone would not
    // show these two swapped.
    EXPECT_EQ(rz.m_iMore, 1);

    // Four int32 fields, 16 bytes, and the 3 receipt bytes; more is 0, as for a last part.
    ASSERT_EQ(WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE(w, 1, 2, 3, receipt, 0), 16 + 3);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(2).I32(3).U8('r').U8(0xC3).U8(0xA9).I32(0).Bytes());
}

TEST(ZgsMarket, ReceiptAndTokenLimits) {
    struct Case {
        const char* name;
        int32_t receipt, token;
        bool ok;
    };
    // Each limit is tried at its maximum, one above it and at -1, while the other length stays 0
    // so that only one count can cause a refusal.
    const Case cases[] = {{"receipt at max", 8000, 0, true}, {"receipt max+1", 8001, 0, false},
                          {"receipt -1", -1, 0, false},      {"token at max", 0, 512, true},
                          {"token max+1", 0, 513, false},    {"token -1", 0, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Golden g;
        g.I32(0).I32(0).I32(0).I32(1).I32(c.receipt).I32(c.token);
        // A length of -1 cast to size_t would ask for an enormous run of zeros, so negative
        // lengths get no body.
        g.Zeros(c.receipt > 0 ? static_cast<size_t>(c.receipt) : 0);
        // A token unit takes 2 bytes, so 513 units still come with their full 1026 bytes.
        g.Zeros(c.token > 0 ? 2 * static_cast<size_t>(c.token) : 0);
        // The plain layout needs three values after the token and the _ZGS layout four. The plain
        // reader therefore sees 4 bytes too many and is expected to accept them.
        g.I32(2).I32(0).I32(0).I32(0);  // one spare int32 keeps the _ZGS layout whole too
        ZGS_BUY_MYMARKETPLANET_ITEM r;
        EXPECT_EQ(csREAD_ZGS_BUY_MYMARKETPLANET_ITEM(g, r), c.ok);
        ZGS_BUY_MYMARKETPLANET_ITEM_ZGS rz;
        EXPECT_EQ(csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS(g, rz), c.ok);
    }
    ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE m;
    EXPECT_TRUE(
        csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE(Golden().I32(0).I32(0).I32(8000).Zeros(8000).I32(0), m));
    EXPECT_FALSE(
        csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE(Golden().I32(0).I32(0).I32(8001).Zeros(8001).I32(0), m));
    // The encoder caps a receipt at the field, so its message still decodes.
    proto::Writer w;
    // Both the count and the vector say 9000, yet 8000 arrive. The last 1000 bytes are dropped
    // without an error, which is why long receipts are split before they are written.
    WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE(w, 0, 0, 9000, std::vector<uint8_t>(9000, 'a'), 0);
    ASSERT_TRUE(csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE(w.Written(), m));
    EXPECT_EQ(m.m_iReceiptlength, 8000);
}

TEST(ZgsMarket, ItemListsAndDeliveredPurchase) {
    proto::Writer w;
    // Only the monthly list has an item: 32 fixed bytes and one item of 24.
    ASSERT_EQ(WRITE_ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U(
                  w, 0, {}, 1, {{94, 1, 20260101000000LL, 20260101000000LL}}, 0, {}, 0, {}, {0, 2, 0, 0}),
              32 + 24);
    ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U l;
    ASSERT_TRUE(csREAD_ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U(w.Written(), l));
    ASSERT_EQ(l.m_arrMonthly.size(), 1u);
    EXPECT_EQ(l.m_arrMonthly[0].m_lStarttime, 20260101000000LL);
    EXPECT_EQ(l.m_arrNewquestcount[1], 2);
    // Each list in turn claims 101 items and brings all 101 * 24 bytes, so a limit missing from
    // any one list would let its payload through.
    for (int k = 0; k < 4; ++k) {
        Golden g;
        for (int j = 0; j < 4; ++j) g.I32(j == k ? 101 : 0).Zeros(j == k ? 101 * 24 : 0);
        g.Zeros(16);
        EXPECT_FALSE(csREAD_ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U(g, l)) << k;
    }

    ZGS_MYOPERATOR op;
    op.m_iUniqindex = 31;
    op.m_strRank = u"A";
    ZGS_MYSPACESHIP ship;
    ship.m_iUniqindex = 8;
    ship.m_iLevel = 3;
    // 100 fixed bytes, two event items of 8, one operator of 44 and one spaceship of 32 make 192.
    ASSERT_EQ(
        WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U(w, 4, 55, {55, 1, 2, 3}, 70, 80, {1, 0, 0, 0}, 1,
                                                 {0, 0, 0, 0}, 2, {{7, 100}, {9, 5}}, 1, {op}, 1, {ship}),
        100 + 16 + 44 + 32);
    const auto b = Written(w);
    // Type and item index fill bytes 0 to 7 and the bought item 8 to 31. Gold follows crystal at
    // 36 without being aligned to 8.
    EXPECT_EQ(proto::ReadI32(b, 32), 70);
    EXPECT_EQ(proto::ReadI64(b, 36), 80);
    // The four quest counts fill 44 to 59, so the new mail count is at 60; the next item then runs
    // from 64 to 87.
    EXPECT_EQ(proto::ReadI32(b, 60), 1);
    EXPECT_EQ(proto::ReadI32(b, 88), 2);
    EXPECT_EQ(proto::ReadI32(b, 92 + 16), 1);       // operator count
    EXPECT_EQ(proto::ReadI32(b, 96 + 16 + 44), 1);  // spaceship count
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U(w.Written(), r));
    EXPECT_EQ(r.m_arrBoughtitem.m_lStarttime, 3);
    EXPECT_EQ(r.m_arrOperators[0].m_strRank, u"A");
    EXPECT_EQ(r.m_arrSpaceships[0].m_iLevel, 3);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, w.Written()));

    // Limits: 10 event items, 1 operator, 1 spaceship.
    auto tail = [](int32_t events, int32_t ops, int32_t ships) {
        Golden g;
        g.Zeros(88).I32(events).Zeros(8 * static_cast<size_t>(events > 0 ? events : 0));
        g.I32(ops).Zeros(44 * static_cast<size_t>(ops > 0 ? ops : 0));
        g.I32(ships).Zeros(32 * static_cast<size_t>(ships > 0 ? ships : 0));
        return g;
    };
    // All three lists at their maximum together; the calls after it exceed one limit at a time.
    EXPECT_TRUE(csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U(tail(10, 1, 1), r));
    EXPECT_FALSE(csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U(tail(11, 0, 0), r));
    EXPECT_FALSE(csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U(tail(0, 2, 0), r));
    EXPECT_FALSE(csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U(tail(0, 0, 2), r));
}

TEST(ZgsMarket, CheckAndResults) {
    // Each row gives a writer, the int32 values its payload should hold and a reader. The readers
    // of the check messages also compare the last field, which comes out right only if the ones
    // before it were read at the proper width.
    zgstest::ExpectInt32Requests({
        {"check",
         [](proto::Writer& w) { return WRITE_ZGS_CHECK_MYMARKETPLANET_ITEM(w, 1, 2, 4, 55, 31); },
         {1, 2, 4, 55, 31},
         [](proto::Payload p) {
             ZGS_CHECK_MYMARKETPLANET_ITEM r;
             return csREAD_ZGS_CHECK_MYMARKETPLANET_ITEM(p, r) && r.m_iUserdata == 31;
         }},
        {"check succ",
         [](proto::Writer& w) { return WRITE_ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U(w, 4, 55, 2); },
         {4, 55, 2},
         [](proto::Payload p) {
             ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U r;
             return csREAD_ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U(p, r) && r.m_iBuycount == 2;
         }},
        {"get items",
         [](proto::Writer& w) { return WRITE_ZGS_GET_MYMARKETPLANET_ITEMS(w, 1, 2); },
         {1, 2},
         [](proto::Payload p) {
             ZGS_GET_MYMARKETPLANET_ITEMS r;
             return csREAD_ZGS_GET_MYMARKETPLANET_ITEMS(p, r);
         }},
        {"recall",
         [](proto::Writer& w) { return WRITE_ZGS_RECALL_MYMARKETPLANETITEM(w, 1, 2); },
         {1, 2},
         [](proto::Payload p) {
             ZGS_RECALL_MYMARKETPLANETITEM r;
             return csREAD_ZGS_RECALL_MYMARKETPLANETITEM(p, r);
         }},
    });
    zgstest::ExpectResultReply(WRITE_ZGS_GET_MYMARKETPLANET_ITEMS_FAIL_U,
                               csREAD_ZGS_GET_MYMARKETPLANET_ITEMS_FAIL_U, "items");
    zgstest::ExpectResultReply(WRITE_ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U,
                               csREAD_ZGS_CHECK_MYMARKETPLANET_ITEM_FAIL_U, "check");
    zgstest::ExpectResultReply(WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U,
                               csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U, "buy");
    zgstest::ExpectResultReply(WRITE_ZGS_RECALL_MYMARKETPLANETITEM_FAIL_U,
                               csREAD_ZGS_RECALL_MYMARKETPLANETITEM_FAIL_U, "recall");
    proto::Writer w;
    // Messages without fields write no bytes, so 0 is the expected size and not a failure.
    EXPECT_EQ(WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_U(w), 0);
    EXPECT_EQ(WRITE_ZGS_RECALL_MYMARKETPLANETITEM_SUCC_U(w), 0);
}

TEST(ZgsMarket, ReceiptSplitsOnCodePointBoundaries) {
    struct Case {
        const char* name;
        std::string receipt;
        size_t max;
        std::vector<size_t> sizes;
    };
    const std::string e = "\xC3\xA9";              // 2 bytes
    const std::string han = "\xEA\xB0\x80";        // 3 bytes
    const std::string emoji = "\xF0\x9F\x98\x80";  // 4 bytes
    // The sizes are those of the parts in order. In the 4-byte case the character fills bytes 5 to
    // 8, so the cut at 8 moves back three to 5 and leaves 4 + 1 bytes. The exact multiple must end
    // after two parts, with no empty third.
    const Case cases[] = {
        {"empty", "", 8, {0}},
        {"fits", "abcdefgh", 8, {8}},
        {"ascii over", "abcdefghij", 8, {8, 2}},
        {"2-byte straddles", "abcdefg" + e, 8, {7, 2}},
        {"3-byte straddles", "abcdef" + han, 8, {6, 3}},
        {"4-byte straddles", "abcde" + emoji + "x", 8, {5, 5}},
        {"exact multiple", std::string(16, 'a'), 8, {8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parts = ZgsSplitReceipt(c.receipt, c.max);
        std::vector<size_t> sizes;
        std::string joined;
        for (const auto& p : parts) {
            sizes.push_back(p.size());
            joined += p;
        }
        EXPECT_EQ(sizes, c.sizes);
        // Sizes alone would not notice bytes repeated or changed; joining the parts does.
        EXPECT_EQ(joined, c.receipt);
    }
    // The real field size: no part above 8000 bytes, each starting on a code point.
    std::string big;
    for (int i = 0; i < 5000; ++i) big += han;  // 15000 bytes
    const auto parts = ZgsSplitReceipt(big);
    ASSERT_EQ(parts.size(), 2u);
    // 8000 is not a multiple of 3: 2666 characters take 7998 bytes, so the cut moves back by 2 and
    // the second part gets the other 7002.
    EXPECT_EQ(parts[0].size(), 7998u);
    for (const auto& p : parts) EXPECT_NE(static_cast<uint8_t>(p[0]) & 0xC0, 0x80);
}

}  // namespace
