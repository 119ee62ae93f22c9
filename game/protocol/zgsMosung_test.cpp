#include "game/protocol/zgsMosung.h"

#include <gtest/gtest.h>

#include "testkit/ZgsMissionBytes.h"

namespace {

using namespace csREAD_ZGSProtocol;
using namespace csWRITE_ZGSProtocol;
using zgsmtest::CountAt;
using zgsmtest::ExpectStrictRoundTrip;
using zgsmtest::Golden;
using zgsmtest::Item;
using zgsmtest::Written;

Golden MapReply(int32_t usedslots) {
    Golden g;
    for (int i = 0; i < 24; ++i) g.I32(1000 + i).I32(i % 3 == 0 ? 999 : i % 5);
    g.I32(3600);
    g.I32(8).I32(2001).I32(4).I32(14).I32(-1).I64(20240102030405LL);
    g.I32(usedslots);
    for (int i = 0; i < usedslots; ++i) g.I32(i);
    return g.I32(50).I32(77).I32(0).I32(1).I32(1).I32(1);
}

TEST(ZgsMosung, MapReplyOffsetsAndSlotLimit) {
    Golden none = MapReply(0);
    ASSERT_EQ(none.Size(), 252u);
    EXPECT_EQ(proto::ReadI64(none, 216), 20240102030405LL);
    EXPECT_EQ(proto::ReadI32(none, 228), 50);
    EXPECT_EQ(proto::ReadI32(none, 232), 77);
    ZGS_GET_MOSUNG_MAP_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_MOSUNG_MAP_SUCC_U(none, r));
    EXPECT_EQ(r.m_arrTiles[0].m_iElement, 999);
    EXPECT_EQ(r.m_arrTiles[23].m_iTileid, 1023);
    EXPECT_EQ(r.m_arrPlaceddecoy[0].m_iSlot, 14);
    EXPECT_EQ(r.m_arrPlaceddecoy[0].m_lPlacementtime, 20240102030405LL);
    EXPECT_EQ(r.m_iMapnumber, 77);
    EXPECT_EQ(r.m_iAdver, 1);

    Golden full = MapReply(15);
    ASSERT_EQ(full.Size(), 312u);
    ASSERT_TRUE(csREAD_ZGS_GET_MOSUNG_MAP_SUCC_U(full, r));
    EXPECT_EQ(r.m_arrUsedslots.back(), 14);
    proto::Writer w;
    EXPECT_EQ(WRITE_ZGS_GET_MOSUNG_MAP_SUCC_U(w, r), 312);
    EXPECT_EQ(Written(w), full.Bytes());

    r = {};
    ASSERT_FALSE(csREAD_ZGS_GET_MOSUNG_MAP_SUCC_U(MapReply(16), r));
    EXPECT_EQ(r.m_iRenewalseconds, 3600);  // read before the refused count
    EXPECT_EQ(r.m_arrPlaceddecoy[0].m_iPlacementid, 8);
    EXPECT_EQ(r.m_iMapnumber, 0);
    EXPECT_TRUE(zgsmtest::RefusesEveryCut(csREAD_ZGS_GET_MOSUNG_MAP_SUCC_U, full));
}

TEST(ZgsMosung, UnlockAndRemainingRewards) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_UNLOCK_MOSUNG_MAP(w, 1, 1234, 23, 77, 1), 20);
    EXPECT_EQ(Written(w), Golden().I32(1).I32(1234).I32(23).I32(77).I32(1).Bytes());
    ASSERT_EQ(WRITE_ZGS_GET_MOSUNG_MAP(w, 1, 1234), 8);
    ASSERT_EQ(WRITE_ZGS_GET_MOSUNG_REMAINREWARD(w, 1, 1234), 8);

    ExpectStrictRoundTrip("UNLOCK_MOSUNG_MAP_SUCC_U", ZGS_UNLOCK_MOSUNG_MAP_SUCC_U{5, 0, 300, 1, 999}, 20,
                          csREAD_ZGS_UNLOCK_MOSUNG_MAP_SUCC_U);
    ExpectStrictRoundTrip("UNLOCK_MOSUNG_MAP", ZGS_UNLOCK_MOSUNG_MAP{1, 2, 3, 4, 0}, 20,
                          csREAD_ZGS_UNLOCK_MOSUNG_MAP);

    ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U r;
    EXPECT_TRUE(csREAD_ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U(Golden().I32(0), r));
    Golden max;
    max.I32(240).Zeros(1920);
    ASSERT_EQ(max.Size(), 1924u);
    EXPECT_TRUE(csREAD_ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U(max, r));
    ExpectStrictRoundTrip("GET_MOSUNG_REMAINREWARD_SUCC_U",
                          ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U{2, {Item(1, 2), Item(3, 4)}}, 20,
                          csREAD_ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U, {CountAt{0, 240}});
    zgsmtest::ExpectResultReply(WRITE_ZGS_GET_MOSUNG_MAP_FAIL_U, csREAD_ZGS_GET_MOSUNG_MAP_FAIL_U, "MAP");
    zgsmtest::ExpectResultReply(WRITE_ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U,
                                csREAD_ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U, "REMAIN");
    zgsmtest::ExpectResultReply(WRITE_ZGS_UNLOCK_MOSUNG_MAP_FAIL_U, csREAD_ZGS_UNLOCK_MOSUNG_MAP_FAIL_U,
                                "UNLOCK");
}

}  // namespace
