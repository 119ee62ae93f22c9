// The development server's planet invasion: what a planet yields, costs and refuses follows its
// row of the development tables and the server's clock.
#include <gtest/gtest.h>

#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsUserteam.h"
#include "tools/devserver/DevServe.h"
#include "tools/devserver/DevServerTest.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

int64_t gNow = 2000000000;
int64_t TestClock() { return gNow; }

HeldPlanetRecord HeldBy(int32_t planet, int32_t holder, const char16_t* name, int32_t level,
                        int32_t seconds) {
    HeldPlanetRecord h;
    h.m_arrPlanet[0].m_iPlanetindex = planet;
    h.m_iHolder = holder;
    h.m_strHoldername = name;
    h.m_iUpgradelevel = level;
    h.m_iHeldseconds = seconds;
    return h;
}

// Group 2 of the development tables: planets 1 to 4 yield 100 gold a minute up to an hour, cool
// down 5 s and cost 30, 60, 90 and 120 crystals to upgrade; 5 yields 150 a minute up to two hours.
class DevInvasionTest : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        gNow = 2000000000;
        player->invasionclock = &TestClock;
        player->account.m_iUserindex = 1001;
        player->account.m_lGold = 1000;
        player->account.m_iCrystal = 100;
        ZGS_ENTER_INVASION_SUCC_U& map = player->invasion;
        map.m_iGroupindex = 2;
        map.m_iLightningcount = 1;
        map.m_iLightningtime = 1800;
        map.m_iMyplanet = 3;
        map.m_iMyheldseconds = 600;
        map.m_arrHeld = {HeldBy(3, 1001, u"Commander", 0, 600), HeldBy(5, 2001, u"Vega", 1, 1800)};
        Start();
    }
    // The reply's opcode and, for a refusal, its code (0 for a success).
    template <class Req>
    std::pair<int32_t, int32_t> Outcome(Z op, Req req, Z fail) {
        got = AskWith(op, req);
        EXPECT_EQ(got.size(), 1u);
        if (got.empty()) return {0, -1};
        const int32_t code =
            got[0].m_iOpcode == proto::Op(fail) ? Decoded<ZGS_SET_INVASION_FAIL_U>(got[0]).m_iResult : 0;
        return {got[0].m_iOpcode, code};
    }
    ZGS_ENTER_INVASION_SUCC_U Entered() {
        const auto batch = AskWith(Z::ZGS_ENTER_INVASION, ZGS_ENTER_INVASION{});
        EXPECT_EQ(batch.size(), 2u) << "the alerts, then the map";
        return batch.size() < 2 ? ZGS_ENTER_INVASION_SUCC_U{} : Decoded<ZGS_ENTER_INVASION_SUCC_U>(batch[1]);
    }
    std::vector<PacketEntry> got;
};

TEST_F(DevInvasionTest, TheOwnPlanetIsUpgradedForItsPriceAndCollectedForItsYield) {
    const struct {
        int32_t level;
        int32_t crystal;  // held before
        int32_t code;     // of a refusal
        int32_t after;    // crystal after
    } upgrades[] = {{1, 100, 0, 70}, {3, 70, 1, 70}, {2, 50, 2, 50}, {2, 70, 0, 10}};
    for (const auto& u : upgrades) {
        SCOPED_TRACE(u.level);
        game->WithLock([&] { player->account.m_iCrystal = u.crystal; });
        const auto [op, code] = Outcome(Z::ZGS_INVASION_UPGRADE, ZGS_INVASION_UPGRADE{0, 0, 2, 3, u.level},
                                        Z::ZGS_INVASION_UPGRADE_FAIL_U);
        EXPECT_EQ(code, u.code);
        if (u.code == 0) {
            ASSERT_EQ(op, proto::Op(Z::ZGS_INVASION_UPGRADE_SUCC_U));
            const auto s = Decoded<ZGS_INVASION_UPGRADE_SUCC_U>(got[0]);
            EXPECT_EQ(s.m_arrPlanet[0].m_iUpgradelevel, u.level);
            EXPECT_EQ(s.m_iCrystal, u.after);
        }
        game->WithLock([&] { EXPECT_EQ(player->account.m_iCrystal, u.after); });
    }
    // Another's planet is not the player's to upgrade or collect.
    EXPECT_EQ(
        Outcome(Z::ZGS_INVASION_UPGRADE, ZGS_INVASION_UPGRADE{0, 0, 2, 5, 2}, Z::ZGS_INVASION_UPGRADE_FAIL_U)
            .second,
        1);
    EXPECT_EQ(
        Outcome(Z::ZGS_RECV_INVASION, ZGS_RECV_INVASION{{0, 0, 2, 5}}, Z::ZGS_RECV_INVASION_FAIL_U).second,
        1);
    // Held 10 minutes, then an hour and more: the yield stops at the hour.
    gNow += 3 * 3600;
    ASSERT_EQ(
        Outcome(Z::ZGS_RECV_INVASION, ZGS_RECV_INVASION{{0, 0, 2, 3}}, Z::ZGS_RECV_INVASION_FAIL_U).first,
        proto::Op(Z::ZGS_RECV_INVASION_SUCC_U));
    const auto yield = Decoded<ZGS_RECV_INVASION_SUCC_U>(got[0]);
    EXPECT_EQ(yield.m_iGoldgained, 6000);
    EXPECT_EQ(yield.m_lGold, 7000);
    const ZGS_ENTER_INVASION_SUCC_U after = Entered();
    EXPECT_EQ(after.m_iMyplanet, 0);
    ASSERT_EQ(after.m_arrHeld.size(), 1u) << "the planet is given up";
    EXPECT_EQ(after.m_arrHeld[0].m_arrPlanet[0].m_iPlanetindex, 5);
}

TEST_F(DevInvasionTest, AFreePlanetIsTakenIntoItsCoolTime) {
    const auto set = [&](int32_t planet) {
        return Outcome(Z::ZGS_SET_INVASION, ZGS_SET_INVASION{0, 0, 2, planet}, Z::ZGS_SET_INVASION_FAIL_U);
    };
    EXPECT_EQ(set(6).second, 2) << "the player holds planet 3";
    gNow += 600;
    ASSERT_EQ(
        Outcome(Z::ZGS_RECV_INVASION, ZGS_RECV_INVASION{{0, 0, 2, 3}}, Z::ZGS_RECV_INVASION_FAIL_U).second,
        0);
    EXPECT_EQ(set(5).second, 1) << "Vega holds it";
    EXPECT_EQ(set(8).second, 1) << "no such planet in the group";
    ASSERT_EQ(set(6).first, proto::Op(Z::ZGS_SET_INVASION_SUCC_U));
    const auto taken = Decoded<ZGS_SET_INVASION_SUCC_U>(got[0]);
    EXPECT_EQ(taken.m_arrPlanet[0].m_iCooltime, 5);
    EXPECT_EQ(taken.m_arrPlanet[0].m_arrPlanet[0].m_iHolder, 1001);
    // In its cool time it yields nothing yet; after it, it is held.
    EXPECT_EQ(
        Outcome(Z::ZGS_RECV_INVASION, ZGS_RECV_INVASION{{0, 0, 2, 6}}, Z::ZGS_RECV_INVASION_FAIL_U).second,
        2);
    gNow += 130;
    const ZGS_ENTER_INVASION_SUCC_U map = Entered();
    EXPECT_EQ(map.m_iMyplanet, 6);
    EXPECT_TRUE(map.m_arrCooltime.empty());
    ASSERT_EQ(
        Outcome(Z::ZGS_RECV_INVASION, ZGS_RECV_INVASION{{0, 0, 2, 6}}, Z::ZGS_RECV_INVASION_FAIL_U).second,
        0);
    EXPECT_EQ(Decoded<ZGS_RECV_INVASION_SUCC_U>(got[0]).m_iGoldgained, 2 * 120)
        << "two whole minutes of planet 6";
}

TEST_F(DevInvasionTest, AWarOnAnothersPlanetCostsLightningAndAWinTakesThePlanet) {
    const auto info = AskWith(Z::ZGS_WAR_GETUSERINFO, ZGS_WAR_GETUSERINFO{0, 0, 2, 5});
    ASSERT_EQ(info.size(), 1u);
    ASSERT_EQ(info[0].m_iOpcode, proto::Op(Z::ZGS_WAR_GETUSERINFO_SUCC_U));
    EXPECT_EQ(Decoded<ZGS_WAR_GETUSERINFO_SUCC_U>(info[0]).m_iStars, 1) << "Vega's planet's level";
    const auto own = AskWith(Z::ZGS_WAR_GETUSERINFO, ZGS_WAR_GETUSERINFO{0, 0, 2, 3});
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].m_iOpcode, proto::Op(Z::ZGS_WAR_GETUSERINFO_FAIL_U));

    const auto war = [&] {
        return Outcome(Z::ZGS_WAR_INVASION, ZGS_WAR_INVASION{0, 0, 2, 5, 1}, Z::ZGS_WAR_INVASION_FAIL_U);
    };
    ASSERT_EQ(war().first, proto::Op(Z::ZGS_WAR_INVASION_SUCC_U));
    const auto start = Decoded<ZGS_WAR_INVASION_SUCC_U>(got[0]);
    EXPECT_EQ(start.m_iLightningcount, 0);
    EXPECT_EQ(war().second, 4) << "no lightning left";
    // A report of another war is refused; the war's own, won, takes the planet and what it yielded.
    const auto report = [&](int32_t serial, int32_t win) {
        return Outcome(Z::ZGS_WAR_INVASION_RESULT,
                       ZGS_WAR_INVASION_RESULT{0, serial, 0, 2, 5, 1, win, 0, 0, 0},
                       Z::ZGS_WAR_INVASION_RESULT_FAIL_U);
    };
    EXPECT_EQ(report(start.m_iBattleserial + 1, 1).second, 1);
    ASSERT_EQ(report(start.m_iBattleserial, 1).first, proto::Op(Z::ZGS_WAR_INVASION_RESULT_SUCC_U));
    const auto won = Decoded<ZGS_WAR_INVASION_RESULT_SUCC_U>(got[0]);
    EXPECT_EQ(won.m_iGoldgained, 30 * 150) << "Vega's half hour";
    EXPECT_EQ(won.m_lGold, 1000 + 30 * 150);
    // Asked again (its answer lost on the way): the first answer again, and nothing more paid.
    const std::vector<PacketEntry> paid = got;
    ASSERT_EQ(report(start.m_iBattleserial, 1).first, proto::Op(Z::ZGS_WAR_INVASION_RESULT_SUCC_U));
    ASSERT_EQ(got.size(), paid.size());
    EXPECT_EQ(got[0].m_arrPayload, paid[0].m_arrPayload);
    EXPECT_EQ(player->account.m_lGold, 1000 + 30 * 150);
    const ZGS_ENTER_INVASION_SUCC_U map = Entered();
    EXPECT_EQ(map.m_iMyplanet, 5);
    ASSERT_EQ(map.m_arrCooltime.size(), 1u);
    EXPECT_EQ(map.m_arrCooltime[0].m_arrPlanet[0].m_iHolder, 1001);
    for (const HeldPlanetRecord& h : map.m_arrHeld)
        EXPECT_NE(h.m_arrPlanet[0].m_iPlanetindex, 3) << "planet 3 went free";
    // Half an hour on the lightning time has run out: a point has come back.
    gNow += 1800;
    EXPECT_EQ(Entered().m_iLightningcount, 1);
}

// The clock moved on ends a cool time as the seconds passing do; anything but whole seconds from 1
// to a year moves nothing.
TEST_F(DevInvasionTest, TheClockMovedOnEndsACoolTimeAndBadSecondsMoveNothing) {
    gNow += 600;
    ASSERT_EQ(
        Outcome(Z::ZGS_RECV_INVASION, ZGS_RECV_INVASION{{0, 0, 2, 3}}, Z::ZGS_RECV_INVASION_FAIL_U).second,
        0);
    ASSERT_EQ(Outcome(Z::ZGS_SET_INVASION, ZGS_SET_INVASION{0, 0, 2, 6}, Z::ZGS_SET_INVASION_FAIL_U).first,
              proto::Op(Z::ZGS_SET_INVASION_SUCC_U));
    const auto recv = [&] {
        return Outcome(Z::ZGS_RECV_INVASION, ZGS_RECV_INVASION{{0, 0, 2, 6}}, Z::ZGS_RECV_INVASION_FAIL_U)
            .second;
    };
    for (const char* bad : {"", "0", "-5", "4x", "abc", " 5", "31622401", "99999999999999999999"}) {
        SCOPED_TRACE(bad);
        std::string why;
        game->WithLock([&] {
            EXPECT_FALSE(MoveClockForward(*player, bad, why));
            EXPECT_EQ(player->clockforward, 0);
        });
        EXPECT_FALSE(why.empty());
    }
    EXPECT_EQ(recv(), 2) << "still in its 5 s cool time";
    std::string why;
    game->WithLock([&] { EXPECT_TRUE(MoveClockForward(*player, "125", why)) << why; });
    ASSERT_EQ(recv(), 0);
    EXPECT_EQ(Decoded<ZGS_RECV_INVASION_SUCC_U>(got[0]).m_iGoldgained, 2 * 120) << "two whole minutes held";
}

}  // namespace
}  // namespace devserver
