// Planet invasion: entering the player's group (its held planets and the player's notices),
// leaving it, holding a free planet, collecting a held planet's yield, upgrading it, and the war
// on another's planet (its holder's fleet, the start and the result).

#include <algorithm>

#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsUserteam.h"
#include "tools/devserver/DevServe.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

// What holding a planet yields each time it is collected, and what an upgrade costs a level.
constexpr int32_t kYieldGold = 100;
constexpr int32_t kUpgradeCrystal = 50;
constexpr int32_t kCooltime = 600;

HeldPlanetRecord* Held(Player& p, int32_t planet) {
    for (HeldPlanetRecord& h : p.invasion.m_arrHeld)
        if (h.m_arrPlanet[0].m_iPlanetindex == planet) return &h;
    return nullptr;
}

HeldPlanetRecord Mine(const Player& p, int32_t planet) {
    HeldPlanetRecord h;
    h.m_arrPlanet[0].m_iPlanetindex = planet;
    h.m_iHolder = p.account.m_iUserindex;
    h.m_strHoldername = p.account.m_strNickname;
    h.m_iHoldericon = p.account.m_iSenioroperatorindex;
    return h;
}

// Takes a free planet (or one just won) for the player; the one held before goes free.
CooltimePlanetRecord Hold(Player& p, int32_t planet) {
    if (p.invasion.m_iMyplanet > 0 && p.invasion.m_iMyplanet != planet) {
        const int32_t old = p.invasion.m_iMyplanet;
        std::erase_if(p.invasion.m_arrHeld,
                      [old](const HeldPlanetRecord& h) { return h.m_arrPlanet[0].m_iPlanetindex == old; });
    }
    std::erase_if(p.invasion.m_arrHeld,
                  [planet](const HeldPlanetRecord& h) { return h.m_arrPlanet[0].m_iPlanetindex == planet; });
    p.invasion.m_arrHeld.push_back(Mine(p, planet));
    p.invasion.m_iMyplanet = planet;
    p.invasion.m_iMyheldseconds = 0;
    return CooltimePlanetRecord{{p.invasion.m_arrHeld.back()}, kCooltime};
}

}  // namespace

void ServeInvasion(testkit::FakeServer& game, PlayerRef player) {
    On<ZGS_ENTER_INVASION>(game, Z::ZGS_ENTER_INVASION, player,
                           [](Player& p, const ZGS_ENTER_INVASION&, Frames& out) {
                               out.push_back(Reply(Z::ZGS_ENTER_INVASION_SUCC_U, p.invasion));
                               ZGS_ENTER_INVASION_ALIM_U alims;
                               alims.m_arrAlims = p.invasionalims;
                               out.push_back(Reply(Z::ZGS_ENTER_INVASION_ALIM_U, alims));
                           });
    On<ZGS_LEAVE_INVASION>(game, Z::ZGS_LEAVE_INVASION, player,
                           [](Player&, const ZGS_LEAVE_INVASION&, Frames& out) {
                               out.push_back({proto::Op(Z::ZGS_LEAVE_INVASION_SUCC_U), {}});
                           });
    On<ZGS_SET_INVASION>(
        game, Z::ZGS_SET_INVASION, player, [](Player& p, const ZGS_SET_INVASION& r, Frames& out) {
            if (r.m_iGroupindex != p.invasion.m_iGroupindex || r.m_iPlanetindex <= 0 ||
                Held(p, r.m_iPlanetindex) != nullptr) {
                out.push_back(Refuse<ZGS_SET_INVASION_FAIL_U>(Z::ZGS_SET_INVASION_FAIL_U, 1));
                return;
            }
            ZGS_SET_INVASION_SUCC_U s;
            s.m_arrPlanet[0] = Hold(p, r.m_iPlanetindex);
            s.m_iGroupindex = r.m_iGroupindex;
            s.m_iPlanetindex = r.m_iPlanetindex;
            out.push_back(Reply(Z::ZGS_SET_INVASION_SUCC_U, s));
        });
    On<ZGS_RECV_INVASION>(
        game, Z::ZGS_RECV_INVASION, player, [](Player& p, const ZGS_RECV_INVASION& r, Frames& out) {
            if (r.m_iPlanetindex <= 0 || r.m_iPlanetindex != p.invasion.m_iMyplanet) {
                out.push_back(Refuse<ZGS_RECV_INVASION_FAIL_U>(Z::ZGS_RECV_INVASION_FAIL_U, 1));
                return;
            }
            p.account.m_lGold += kYieldGold;
            ZGS_RECV_INVASION_SUCC_U s;
            s.m_iGoldgained = kYieldGold;
            s.m_lGold = p.account.m_lGold;
            s.m_iGroupindex = r.m_iGroupindex;
            s.m_iPlanetindex = r.m_iPlanetindex;
            out.push_back(Reply(Z::ZGS_RECV_INVASION_SUCC_U, s));
        });
    On<ZGS_INVASION_UPGRADE>(
        game, Z::ZGS_INVASION_UPGRADE, player, [](Player& p, const ZGS_INVASION_UPGRADE& r, Frames& out) {
            HeldPlanetRecord* h =
                r.m_iPlanetindex == p.invasion.m_iMyplanet ? Held(p, r.m_iPlanetindex) : nullptr;
            if (h == nullptr || r.m_iLevel != h->m_iUpgradelevel + 1 || r.m_iLevel > 4 ||
                !p.Pay({{Player::kCrystalItem, kUpgradeCrystal * r.m_iLevel}})) {
                out.push_back(Refuse<ZGS_INVASION_UPGRADE_FAIL_U>(Z::ZGS_INVASION_UPGRADE_FAIL_U, 1));
                return;
            }
            h->m_iUpgradelevel = r.m_iLevel;
            ZGS_INVASION_UPGRADE_SUCC_U s;
            s.m_arrPlanet[0] = *h;
            s.m_iCrystal = p.account.m_iCrystal;
            out.push_back(Reply(Z::ZGS_INVASION_UPGRADE_SUCC_U, s));
        });

    // The war: the holder's fleet is the solo arena's first opponent's team.
    On<ZGS_WAR_GETUSERINFO>(
        game, Z::ZGS_WAR_GETUSERINFO, player, [](Player& p, const ZGS_WAR_GETUSERINFO& r, Frames& out) {
            const HeldPlanetRecord* h = Held(p, r.m_iPlanetindex);
            if (h == nullptr || h->m_iHolder == p.account.m_iUserindex) {
                out.push_back(Refuse<ZGS_WAR_GETUSERINFO_FAIL_U>(Z::ZGS_WAR_GETUSERINFO_FAIL_U, 1));
                return;
            }
            const PvpTeamBlock& team = p.pvpenemies.ENEMIES[0].TEAM[0];
            ZGS_WAR_GETUSERINFO_SUCC_U s;
            s.m_iGroupindex = r.m_iGroupindex;
            s.m_iPlanetindex = r.m_iPlanetindex;
            WarUserteamRecord& t = s.m_arrTeams[0];
            t.m_arrSpaceship = team.SPACESHIP;
            t.m_arrOperators = team.OPERATORS;
            t.m_arrTeam[0].m_iBattleship = team.SPACESHIP[0].m_iUniqindex;
            for (size_t k = 0; k < 4; ++k) t.m_arrTeam[0].m_iOperators[k] = team.OPERATORS[k].m_iUniqindex;
            for (const ZGS_MYOPERATOR& o : team.OPERATORS)
                if (o.m_iUniqindex > 0) s.m_arrOperators.push_back(o);
            s.m_iStars = 1;
            out.push_back(Reply(Z::ZGS_WAR_GETUSERINFO_SUCC_U, s));
        });
    auto serial = std::make_shared<int32_t>(6000);
    On<ZGS_WAR_INVASION>(
        game, Z::ZGS_WAR_INVASION, player, [serial](Player& p, const ZGS_WAR_INVASION& r, Frames& out) {
            const HeldPlanetRecord* h = Held(p, r.m_iPlanetindex);
            if (h == nullptr || h->m_iHolder == p.account.m_iUserindex || p.invasion.m_iLightningcount < 1) {
                out.push_back(Refuse<ZGS_WAR_INVASION_FAIL_U>(Z::ZGS_WAR_INVASION_FAIL_U, 1));
                return;
            }
            --p.invasion.m_iLightningcount;
            ZGS_WAR_INVASION_SUCC_U s;
            s.m_iLightningcount = p.invasion.m_iLightningcount;
            s.m_iLightningtime = p.invasion.m_iLightningtime;
            s.m_iGroupindex = r.m_iGroupindex;
            s.m_iPlanetindex = r.m_iPlanetindex;
            s.m_iStars = 1;
            s.m_iBattleserial = ++*serial;
            out.push_back(Reply(Z::ZGS_WAR_INVASION_SUCC_U, s));
        });
    On<ZGS_WAR_INVASION_RESULT>(
        game, Z::ZGS_WAR_INVASION_RESULT, player,
        [serial](Player& p, const ZGS_WAR_INVASION_RESULT& r, Frames& out) {
            if (r.m_iBattleserial != *serial || Held(p, r.m_iPlanetindex) == nullptr) {
                out.push_back(Refuse<ZGS_WAR_INVASION_RESULT_FAIL_U>(Z::ZGS_WAR_INVASION_RESULT_FAIL_U, 1));
                return;
            }
            ZGS_WAR_INVASION_RESULT_SUCC_U s;
            if (r.m_iWin == 1) {
                s.m_arrPlanet[0] = Hold(p, r.m_iPlanetindex);
                s.m_iGoldgained = kYieldGold;
                p.account.m_lGold += kYieldGold;
            } else {
                s.m_arrPlanet[0] = CooltimePlanetRecord{{*Held(p, r.m_iPlanetindex)}, kCooltime};
            }
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_WAR_INVASION_RESULT_SUCC_U, s));
        });
}

}  // namespace devserver
