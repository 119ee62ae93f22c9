/*
 * Checks the extra-store messages against bytes laid out by hand, at fixed offsets and on
 * shortened payloads. Requests go through a shared table of writer, expected int32 values and
 * decode check. The successful list and buy replies are compared byte for byte and must be refused
 * at every shorter length, while the renew reply is checked by offset and round trip. Comparing
 * with independent bytes matters because writer and reader share one layout, and a wrong field
 * order would survive a plain round trip.
 */
#include "game/protocol/zgsExtrastore.h"

#include <gtest/gtest.h>

#include "testkit/ZgsBytes.h"

namespace {

using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;
using zgstest::Golden;

// Gives each slot its own values so that a misplaced slot or field shows. Slot 5 becomes {1005, 1,
// 50}, while slot 0 is {1000, 0, 0}.
std::array<ZGS_MYEXTRASTOREITEM, 8> Slots() {
    std::array<ZGS_MYEXTRASTOREITEM, 8> s{};
    for (int32_t k = 0; k < 8; ++k) s[static_cast<size_t>(k)] = {1000 + k, k % 2, 10 * k};
    return s;
}

// Each row holds a name, a call that writes, the int32 values expected in order, and a decoder
// that must accept the bytes and return the same fields.
TEST(ZgsExtrastoreRequests, PrefixThenFields) {
    zgstest::ExpectInt32Requests({
        {"list",
         [](proto::Writer& w) { return WRITE_ZGS_GET_MYEXTRASTORE_ITEMS(w, 3, 900); },
         {3, 900},
         [](proto::Payload p) {
             ZGS_GET_MYEXTRASTORE_ITEMS r;
             return csREAD_ZGS_GET_MYEXTRASTORE_ITEMS(p, r) && r.m_iSessionvalue == 3 &&
                    r.m_iUserindex == 900;
         }},
        {"buy",
         [](proto::Writer& w) { return WRITE_ZGS_BUY_MYEXTRASTORE_ITEM(w, 3, 900, 7); },
         {3, 900, 7},
         [](proto::Payload p) {
             // Only the field after the prefix is compared here, since the list row already checks
             // session value and user index.
             ZGS_BUY_MYEXTRASTORE_ITEM r;
             return csREAD_ZGS_BUY_MYEXTRASTORE_ITEM(p, r) && r.m_iSeqindex == 7;
         }},
        {"renew by advert",
         [](proto::Writer& w) { return WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS(w, 3, 900, 1); },
         {3, 900, 1},
         [](proto::Payload p) {
             // The advert flag is tested as 1 and again as 0 below, because a zero alone would
             // also match the field's default.
             ZGS_CHANGE_MYEXTRASTORE_ITEMS r;
             return csREAD_ZGS_CHANGE_MYEXTRASTORE_ITEMS(p, r) && r.m_iIsadver == 1;
         }},
        {"renew with crystal",
         [](proto::Writer& w) { return WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS(w, 3, 900, 0); },
         {3, 900, 0},
         [](proto::Payload p) {
             ZGS_CHANGE_MYEXTRASTORE_ITEMS r;
             return csREAD_ZGS_CHANGE_MYEXTRASTORE_ITEMS(p, r) && r.m_iIsadver == 0;
         }},
    });
}

// Empty slots still take 96 bytes; the trader's int64 sits at the unaligned offset 100.
TEST(ZgsGetMyextrastoreItemsSuccU, GoldenEmptySlotsAndUnalignedExp) {
    // Sums to 96 + 4 + 8 + 4 + 4 + 4 + 4 = 124. Every byte of the int64 differs, so a wrong byte
    // order or swapped halves cannot pass.
    const Golden g = Golden().Zeros(96).I32(31).I64(0x0102030405060708LL).I32(12).I32(3599).I32(0).I32(1);
    ASSERT_EQ(g.Size(), 124u);
    proto::Writer w;
    // The empty braces give eight zeroed slots. In the trader argument the outer braces are the
    // std::array, the next its inner array and the innermost the record.
    ASSERT_EQ(WRITE_ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U(w, {}, {{{31, 0x0102030405060708LL, 12}}}, 3599, 0, 1),
              124);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());

    ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U r;
    // Decodes the hand-built bytes and not the writer's output, so a mistake made alike in both
    // directions is still caught.
    ASSERT_TRUE(csREAD_ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U(g, r));
    EXPECT_EQ(r.m_arrTrader[0].m_lExp, 0x0102030405060708LL);
    EXPECT_EQ(r.m_arrTrader[0].m_iLevel, 12);
    EXPECT_EQ(r.m_iRemaintime, 3599);
    EXPECT_EQ(r.m_iIsadver, 1);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U, g));

    // Slot k at 12k, its three fields in record order.
    ASSERT_EQ(WRITE_ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U(w, Slots(), {}, 0, 50, 0), 124);
    // Slot 5 starts at 60 and holds 1005, 5 % 2 = 1 and 10 * 5 = 50.
    EXPECT_EQ(proto::ReadI32(w.Written(), 12 * 5), 1005);
    EXPECT_EQ(proto::ReadI32(w.Written(), 12 * 5 + 4), 1);
    EXPECT_EQ(proto::ReadI32(w.Written(), 12 * 5 + 8), 50);
    // The same record is decoded into again, so the values checked next must have replaced those
    // of the first reply.
    ASSERT_TRUE(csREAD_ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U(w.Written(), r));
    EXPECT_EQ(r.m_arrExtrastoreitems[7].m_iUniqindex, 1007);
    EXPECT_EQ(r.m_iRefreshprice, 50);
}

// 68 bytes: the trader's exp at 24, the totals at 36 and 40, the quest counts at 48.
TEST(ZgsBuyMyextrastoreItemSuccU, GoldenOffsets) {
    // The negative exp and last quest count check that signs survive, and the gold total is too
    // large for 32 bits, so a reader taking only four bytes would fail.
    const Golden g = Golden()
                         .I32(507001)
                         .I32(3)
                         .I32(1004)
                         .I32(0)
                         .I32(20)
                         .I32(31)
                         .I64(-5)
                         .I32(2)
                         .I32(480)
                         .I64(123456789012LL)
                         .I32(0)
                         .I32(3)
                         .I32(0)
                         .I32(-1)
                         .I32(4);
    ASSERT_EQ(g.Size(), 68u);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U(w, {{{507001, 3}}}, {{{1004, 0, 20}}}, {{{31, -5, 2}}},
                                                     480, 123456789012LL, {0, 3, 0, -1}, 4),
              68);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U(g, r));
    EXPECT_EQ(r.m_arrItems[0].m_iItemindex, 507001);
    EXPECT_EQ(r.m_arrExtrastoreitems[0].m_iSaleper, 20);
    EXPECT_EQ(r.m_arrTrader[0].m_lExp, -5);
    EXPECT_EQ(r.m_lGold, 123456789012LL);
    EXPECT_EQ(r.m_arrNewquestcount, (std::array<int32_t, 4>{0, 3, 0, -1}));
    EXPECT_EQ(r.m_iSeqindex, 4);
    // Each shorter length must fail, including cuts inside the int64 fields.
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U, g));
}

TEST(ZgsChangeMyextrastoreItemsSuccU, RoundTripAndOffsets) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U(w, Slots(), 77, 40, {1, 2, 3, 4}, 1), 124);
    // The eight slots fill bytes 0 to 95, so the crystal total comes first after them. The quest
    // counts start at 104, which puts the fourth at 104 + 3 * 4 = 116.
    EXPECT_EQ(proto::ReadI32(w.Written(), 96), 77);
    EXPECT_EQ(proto::ReadI32(w.Written(), 100), 40);
    EXPECT_EQ(proto::ReadI32(w.Written(), 104), 1);
    EXPECT_EQ(proto::ReadI32(w.Written(), 116), 4);
    EXPECT_EQ(proto::ReadI32(w.Written(), 120), 1);
    ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U(w.Written(), r));
    EXPECT_EQ(r.m_arrExtrastoreitems[3].m_iSaleper, 30);
    EXPECT_EQ(r.m_iCrystal, 77);
    // One byte short cuts into the last int32, and the reader must refuse the whole reply.
    EXPECT_FALSE(csREAD_ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U(w.Written().first(123), r));
}

TEST(ZgsExtrastoreFailures, ResultCodeOnly) {
    // The three failure replies have the same shape, one int32 result, so one helper covers them;
    // the text names the case.
    zgstest::ExpectResultReply(WRITE_ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U,
                               csREAD_ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U, "list");
    zgstest::ExpectResultReply(WRITE_ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U,
                               csREAD_ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U, "buy");
    zgstest::ExpectResultReply(WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U,
                               csREAD_ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U, "renew");
}

}  // namespace
