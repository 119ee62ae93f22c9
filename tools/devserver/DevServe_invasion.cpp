// Planet invasion: entering the player's group (its planets and the player's notices), leaving it,
// taking a free planet, collecting the yield of the player's own, upgrading it, and the war on
// another's planet (its holder's fleet, the start and the result). What a planet yields, costs and
// how long its cool time lasts come from the group's rows of the development tables; held time,
// cool times and lightning run on the server's clock between requests.

#include <algorithm>
#include <charconv>
#include <ctime>
#include <string>
#include <string_view>

#include "game/data/csJsondatas.h"
#include "game/data/jsGamesettings.h"
#include "game/data/jsInvasionplanet.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsUserteam.h"
#include "tools/devserver/DevServe.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

constexpr int32_t kLightningSeconds = 3600;  // one lightning point comes back an hour

int32_t PlanetOf(const HeldPlanetRecord& h) { return h.m_arrPlanet[0].m_iPlanetindex; }

// Where a held planet stands: the held list, the planets under attack or those in their cool time.
HeldPlanetRecord* Find(ZGS_ENTER_INVASION_SUCC_U& map, int32_t planet) {
    for (HeldPlanetRecord& h : map.m_arrHeld)
        if (PlanetOf(h) == planet) return &h;
    for (WarPlanetRecord& w : map.m_arrWar)
        if (PlanetOf(w.m_arrPlanet[0]) == planet) return &w.m_arrPlanet[0];
    for (CooltimePlanetRecord& c : map.m_arrCooltime)
        if (PlanetOf(c.m_arrPlanet[0]) == planet) return &c.m_arrPlanet[0];
    return nullptr;
}

bool InCooltime(const ZGS_ENTER_INVASION_SUCC_U& map, int32_t planet) {
    return std::any_of(
        map.m_arrCooltime.begin(), map.m_arrCooltime.end(),
        [planet](const CooltimePlanetRecord& c) { return PlanetOf(c.m_arrPlanet[0]) == planet; });
}

void Free(ZGS_ENTER_INVASION_SUCC_U& map, int32_t planet) {
    std::erase_if(map.m_arrHeld, [planet](const HeldPlanetRecord& h) { return PlanetOf(h) == planet; });
    std::erase_if(map.m_arrWar,
                  [planet](const WarPlanetRecord& w) { return PlanetOf(w.m_arrPlanet[0]) == planet; });
    std::erase_if(map.m_arrCooltime,
                  [planet](const CooltimePlanetRecord& c) { return PlanetOf(c.m_arrPlanet[0]) == planet; });
}

const csJsondatas& Tables(const Player& p) {
    if (p.tables == nullptr) throw std::runtime_error("no development tables");
    return *p.tables;
}

jsInvasionplanet Row(const Player& p, int32_t planet) {
    const std::optional<jsInvasionplanet> row =
        jsInvasionplanet::Of(Tables(p), p.invasion.m_iGroupindex, planet);
    if (!row) throw std::runtime_error("no invasion row for planet " + std::to_string(planet));
    return *row;
}

int64_t Now(const Player& p) {
    return (p.invasionclock ? p.invasionclock() : static_cast<int64_t>(std::time(nullptr))) + p.clockforward;
}

// Held time, cool times and lightning brought up to now; a planet whose cool time is over is held.
void Advance(Player& p) {
    const int64_t now = Now(p);
    const int64_t last = p.invasionsince;
    p.invasionsince = now;
    if (last == 0 || now <= last) return;
    const auto passed = static_cast<int32_t>(std::min<int64_t>(now - last, 1 << 30));
    ZGS_ENTER_INVASION_SUCC_U& map = p.invasion;
    const auto on = [passed](HeldPlanetRecord& h) { h.m_iHeldseconds = h.m_iHeldseconds + passed; };
    for (HeldPlanetRecord& h : map.m_arrHeld) on(h);
    for (WarPlanetRecord& w : map.m_arrWar) on(w.m_arrPlanet[0]);
    for (CooltimePlanetRecord& c : map.m_arrCooltime) {
        on(c.m_arrPlanet[0]);
        c.m_iCooltime -= passed;
        if (c.m_iCooltime <= 0) map.m_arrHeld.push_back(c.m_arrPlanet[0]);
    }
    std::erase_if(map.m_arrCooltime, [](const CooltimePlanetRecord& c) { return c.m_iCooltime <= 0; });
    if (map.m_iMyplanet > 0) map.m_iMyheldseconds += passed;
    const jsServiceArray* services = p.tables ? p.tables->m_Services.get() : nullptr;
    const int32_t most = services ? services->LIGHTNINGMAXCOUNT : 0;
    if (map.m_iLightningcount >= most) return;
    map.m_iLightningtime -= passed;
    while (map.m_iLightningtime <= 0 && map.m_iLightningcount < most) {
        ++map.m_iLightningcount;
        map.m_iLightningtime += kLightningSeconds;
    }
    if (map.m_iLightningcount >= most) map.m_iLightningtime = kLightningSeconds;
}

int32_t LeadOperatorindex(const Player& p) {
    for (const ZGS_MYOPERATOR& o : p.operators)
        if (o.m_iUniqindex == p.account.m_iSenioroperatorindex) return o.m_iOperatorindex;
    return 1;
}

// The planet taken by the player (a free one, or one won), in its cool time; the planet the player
// held before goes free.
CooltimePlanetRecord Take(Player& p, int32_t planet) {
    ZGS_ENTER_INVASION_SUCC_U& map = p.invasion;
    if (map.m_iMyplanet > 0) Free(map, map.m_iMyplanet);
    Free(map, planet);
    HeldPlanetRecord h;
    h.m_arrPlanet[0].m_iPlanetindex = planet;
    h.m_arrPlanet[0].m_iSecondkey = map.m_iGroupindex;
    h.m_iHolder = p.account.m_iUserindex;
    h.m_strHoldername = p.account.m_strNickname;
    h.m_iHoldericon = LeadOperatorindex(p);
    map.m_arrCooltime.push_back({{h}, std::max(Row(p, planet).COOLTIME, 1)});
    map.m_iMyplanet = planet;
    map.m_iMyheldseconds = 0;
    return map.m_arrCooltime.back();
}

template <class Fail>
void Refused(Frames& out, Z op, int32_t code) {
    out.push_back(Refuse<Fail>(op, code));
}

}  // namespace

void ServeInvasion(testkit::FakeServer& game, PlayerRef player, const GameRules& rules) {
    On<ZGS_ENTER_INVASION>(game, Z::ZGS_ENTER_INVASION, player,
                           [](Player& p, const ZGS_ENTER_INVASION&, Frames& out) {
                               Advance(p);
                               // The alerts before the map: the client reads none after it.
                               ZGS_ENTER_INVASION_ALIM_U alims;
                               alims.m_arrAlims = p.invasionalims;
                               FixCounts(alims);
                               out.push_back(Reply(Z::ZGS_ENTER_INVASION_ALIM_U, alims));
                               ZGS_ENTER_INVASION_SUCC_U map = p.invasion;
                               FixCounts(map);
                               out.push_back(Reply(Z::ZGS_ENTER_INVASION_SUCC_U, map));
                           });
    On<ZGS_LEAVE_INVASION>(game, Z::ZGS_LEAVE_INVASION, player,
                           [](Player&, const ZGS_LEAVE_INVASION&, Frames& out) {
                               out.push_back({proto::Op(Z::ZGS_LEAVE_INVASION_SUCC_U), {}});
                           });
    // 1: no free planet of the group; 2: the player holds a planet already.
    On<ZGS_SET_INVASION>(
        game, Z::ZGS_SET_INVASION, player, [](Player& p, const ZGS_SET_INVASION& r, Frames& out) {
            Advance(p);
            ZGS_ENTER_INVASION_SUCC_U& map = p.invasion;
            if (r.m_iGroupindex != map.m_iGroupindex || Find(map, r.m_iPlanetindex) != nullptr ||
                !jsInvasionplanet::Of(Tables(p), map.m_iGroupindex, r.m_iPlanetindex))
                return Refused<ZGS_SET_INVASION_FAIL_U>(out, Z::ZGS_SET_INVASION_FAIL_U, 1);
            if (map.m_iMyplanet > 0)
                return Refused<ZGS_SET_INVASION_FAIL_U>(out, Z::ZGS_SET_INVASION_FAIL_U, 2);
            ZGS_SET_INVASION_SUCC_U s;
            s.m_arrPlanet[0] = Take(p, r.m_iPlanetindex);
            // The fault has the server count the next planet as the player's own.
            if (p.Faulty("invasion-other-planet")) map.m_iMyplanet = r.m_iPlanetindex + 1;
            s.m_iGroupindex = r.m_iGroupindex;
            s.m_iPlanetindex = r.m_iPlanetindex;
            out.push_back(Reply(Z::ZGS_SET_INVASION_SUCC_U, s));
        });
    // 1: not the player's planet; 2: in its cool time. The yield gives the planet up.
    On<ZGS_RECV_INVASION>(
        game, Z::ZGS_RECV_INVASION, player, [](Player& p, const ZGS_RECV_INVASION& r, Frames& out) {
            Advance(p);
            ZGS_ENTER_INVASION_SUCC_U& map = p.invasion;
            if (r.m_iGroupindex != map.m_iGroupindex || r.m_iPlanetindex <= 0 ||
                r.m_iPlanetindex != map.m_iMyplanet)
                return Refused<ZGS_RECV_INVASION_FAIL_U>(out, Z::ZGS_RECV_INVASION_FAIL_U, 1);
            if (InCooltime(map, r.m_iPlanetindex))
                return Refused<ZGS_RECV_INVASION_FAIL_U>(out, Z::ZGS_RECV_INVASION_FAIL_U, 2);
            const HeldPlanetRecord* held = Find(map, r.m_iPlanetindex);
            const int64_t seconds = held ? held->m_iHeldseconds : map.m_iMyheldseconds;
            const auto gold =
                static_cast<int32_t>(std::min<int64_t>(Row(p, r.m_iPlanetindex).Yield(seconds), 1 << 30));
            p.account.m_lGold += gold;
            Free(map, r.m_iPlanetindex);
            map.m_iMyplanet = 0;
            map.m_iMyheldseconds = 0;
            ZGS_RECV_INVASION_SUCC_U s;
            s.m_iGoldgained = gold;
            s.m_lGold = p.account.m_lGold;
            s.m_iGroupindex = r.m_iGroupindex;
            s.m_iPlanetindex = r.m_iPlanetindex;
            out.push_back(Reply(Z::ZGS_RECV_INVASION_SUCC_U, s));
        });
    // 1: not the player's planet, or not its next level; 2: the crystals are short.
    On<ZGS_INVASION_UPGRADE>(
        game, Z::ZGS_INVASION_UPGRADE, player, [](Player& p, const ZGS_INVASION_UPGRADE& r, Frames& out) {
            Advance(p);
            ZGS_ENTER_INVASION_SUCC_U& map = p.invasion;
            HeldPlanetRecord* h = r.m_iGroupindex == map.m_iGroupindex && r.m_iPlanetindex == map.m_iMyplanet
                                      ? Find(map, r.m_iPlanetindex)
                                      : nullptr;
            const std::optional<int32_t> cost =
                h ? Row(p, r.m_iPlanetindex).UpgradeCost(h->m_iUpgradelevel) : std::nullopt;
            if (h == nullptr || r.m_iLevel != h->m_iUpgradelevel + 1 || !cost)
                return Refused<ZGS_INVASION_UPGRADE_FAIL_U>(out, Z::ZGS_INVASION_UPGRADE_FAIL_U, 1);
            if (!p.Pay({{Player::kCrystalItem, *cost}}))
                return Refused<ZGS_INVASION_UPGRADE_FAIL_U>(out, Z::ZGS_INVASION_UPGRADE_FAIL_U, 2);
            h->m_iUpgradelevel = r.m_iLevel;
            ZGS_INVASION_UPGRADE_SUCC_U s;
            s.m_arrPlanet[0] = *h;
            s.m_iCrystal = p.account.m_iCrystal;
            out.push_back(Reply(Z::ZGS_INVASION_UPGRADE_SUCC_U, s));
        });

    // The war: the holder's fleet is its team in the solo arena (the first opponent's for a holder
    // not among the opponents); a planet's stars are its upgrade level.
    On<ZGS_WAR_GETUSERINFO>(
        game, Z::ZGS_WAR_GETUSERINFO, player, [](Player& p, const ZGS_WAR_GETUSERINFO& r, Frames& out) {
            Advance(p);
            const HeldPlanetRecord* h = Find(p.invasion, r.m_iPlanetindex);
            if (r.m_iGroupindex != p.invasion.m_iGroupindex || h == nullptr ||
                h->m_iHolder == p.account.m_iUserindex)
                return Refused<ZGS_WAR_GETUSERINFO_FAIL_U>(out, Z::ZGS_WAR_GETUSERINFO_FAIL_U, 1);
            const PvpEnemyBlock* holder = FindEnemy(p, h->m_iHolder);
            const PvpTeamBlock& team = (holder != nullptr ? *holder : p.pvpenemies.ENEMIES[0]).TEAM[0];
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
            s.m_iStars = h->m_iUpgradelevel;
            FixCounts(s);
            out.push_back(Reply(Z::ZGS_WAR_GETUSERINFO_SUCC_U, s));
        });
    // 1: no other player's planet to attack (or one in its cool time); 4: no lightning left.
    On<ZGS_WAR_INVASION>(game, Z::ZGS_WAR_INVASION, player,
                         [](Player& p, const ZGS_WAR_INVASION& r, Frames& out) {
                             Advance(p);
                             ZGS_ENTER_INVASION_SUCC_U& map = p.invasion;
                             const HeldPlanetRecord* h = Find(map, r.m_iPlanetindex);
                             if (r.m_iGroupindex != map.m_iGroupindex || h == nullptr ||
                                 h->m_iHolder == p.account.m_iUserindex || InCooltime(map, r.m_iPlanetindex))
                                 return Refused<ZGS_WAR_INVASION_FAIL_U>(out, Z::ZGS_WAR_INVASION_FAIL_U, 1);
                             if (map.m_iLightningcount < 1)
                                 return Refused<ZGS_WAR_INVASION_FAIL_U>(out, Z::ZGS_WAR_INVASION_FAIL_U, 4);
                             --map.m_iLightningcount;
                             p.invasionwar = {++p.invasionserial, r.m_iPlanetindex, h->m_iHolder};
                             ZGS_WAR_INVASION_SUCC_U s;
                             s.m_iLightningcount = map.m_iLightningcount;
                             s.m_iLightningtime = map.m_iLightningtime;
                             s.m_iGroupindex = r.m_iGroupindex;
                             s.m_iPlanetindex = r.m_iPlanetindex;
                             s.m_iStars = h->m_iUpgradelevel;
                             s.m_iBattleserial = p.invasionwar.serial;
                             out.push_back(Reply(Z::ZGS_WAR_INVASION_SUCC_U, s));
                         });
    // 1: no war of that serial and planet; 2: the planet changed hands meanwhile. A won war takes
    // the planet and its yield so far, once by the war's serial.
    OnPaidOnce<ZGS_WAR_INVASION_RESULT, ZGS_WAR_INVASION_RESULT_FAIL_U>(
        game, Z::ZGS_WAR_INVASION_RESULT, Z::ZGS_WAR_INVASION_RESULT_FAIL_U, player, rules,
        [](const ZGS_WAR_INVASION_RESULT& r) { return r.m_iBattleserial; },
        [](Player& p, const ZGS_WAR_INVASION_RESULT& r, Frames& out) {
            Advance(p);
            const Player::InvasionWar war = p.invasionwar;
            if (war.serial == 0 || r.m_iBattleserial != war.serial || r.m_iPlanetindex != war.planet ||
                r.m_iGroupindex != p.invasion.m_iGroupindex)
                return Refused<ZGS_WAR_INVASION_RESULT_FAIL_U>(out, Z::ZGS_WAR_INVASION_RESULT_FAIL_U, 1);
            p.invasionwar = {};
            const HeldPlanetRecord* h = Find(p.invasion, r.m_iPlanetindex);
            if (h == nullptr || h->m_iHolder != war.holder)
                return Refused<ZGS_WAR_INVASION_RESULT_FAIL_U>(out, Z::ZGS_WAR_INVASION_RESULT_FAIL_U, 2);
            ZGS_WAR_INVASION_RESULT_SUCC_U s;
            if (r.m_iWin == 1) {
                s.m_iGoldgained = static_cast<int32_t>(
                    std::min<int64_t>(Row(p, r.m_iPlanetindex).Yield(h->m_iHeldseconds), 1 << 30));
                if (!p.Faulty("invasion-war-gold-kept")) p.account.m_lGold += s.m_iGoldgained;
                s.m_arrPlanet[0] = Take(p, r.m_iPlanetindex);
            } else {
                s.m_arrPlanet[0] = CooltimePlanetRecord{{*h}, 0};
            }
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_WAR_INVASION_RESULT_SUCC_U, s));
        });
}

bool MoveClockForward(Player& player, std::string_view seconds, std::string& why) {
    constexpr int64_t kYear = 366 * 24 * 3600;
    int64_t n = 0;
    const auto [end, ec] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), n);
    if (seconds.empty() || ec != std::errc{} || end != seconds.data() + seconds.size() || n < 1 ||
        n > kYear) {
        why = "forward takes whole seconds from 1 to " + std::to_string(kYear);
        return false;
    }
    player.clockforward += n;
    return true;
}

}  // namespace devserver
