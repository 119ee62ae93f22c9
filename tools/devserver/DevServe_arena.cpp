// Both arenas and the abyss: the standing, the solo opponents (and refreshing them), the arena
// teams, the rankings, the arena store, the battles' starts and reports, and the abyss's data,
// ranking, start and report.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>

#include "game/data/csJsondatas.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsRanking.h"
#include "tools/devserver/DevServe.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

// What an arena win or loss moves the league points by.
constexpr int32_t kWinPoints = 20;
constexpr int32_t kLossPoints = -10;
// The abyss ticket.
constexpr int32_t kAbyssTicket = 13;

template <class Units>
void CopyUnits(const PvpTeamBlock& from, Units& to) {
    to.SPACESHIP = from.SPACESHIP;
    to.SPACESHIPEQUIPS = from.SPACESHIPEQUIPS;
    to.OPERATORS = from.OPERATORS;
    to.OPERATOREQUIPS = from.OPERATOREQUIPS;
    to.PARTS = from.PARTS;
    to.STRIKERS = from.STRIKERS;
}

// Every arena start and end reply carries the tickets left in both arenas.
template <class Reply>
void CopyTickets(const ZGS_RESET_PVPENEMYIES_SUCC_U& t, Reply& s) {
    s.PVP1ON1TICKETCOUNT = t.PVP1ON1TICKETCOUNT;
    s.PVP1ON1CHARGETIME = t.PVP1ON1CHARGETIME;
    s.PVP3ON3TICKETCOUNT = t.PVP3ON3TICKETCOUNT;
    s.PVP3ON3CHARGETIME = t.PVP3ON3CHARGETIME;
}

int32_t Streak(int32_t streak, bool won) {
    if (won) return streak > 0 ? streak + 1 : 1;
    return streak < 0 ? streak - 1 : -1;
}

// Puts the player into a ranking's rows at `score` (added when missing), ranks every row one more
// than the rows scoring more, orders the rows by rank and returns the player's rank.
int32_t RankAmong(std::vector<RankingRowBlock>& rows, int32_t me, const std::u16string& nickname,
                  int32_t score) {
    auto mine =
        std::find_if(rows.begin(), rows.end(), [me](const RankingRowBlock& r) { return r.USERINDEX == me; });
    if (mine == rows.end()) {
        rows.push_back({0, me, nickname, score});
    } else {
        mine->SCORE = score;
        mine->NICKNAME = nickname;  // the name now, after a rename too
    }
    for (RankingRowBlock& r : rows)
        r.RANK =
            1 + static_cast<int32_t>(std::count_if(
                    rows.begin(), rows.end(), [&r](const RankingRowBlock& o) { return o.SCORE > r.SCORE; }));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RankingRowBlock& a, const RankingRowBlock& b) { return a.RANK < b.RANK; });
    mine =
        std::find_if(rows.begin(), rows.end(), [me](const RankingRowBlock& r) { return r.USERINDEX == me; });
    return mine->RANK;
}

// The player's abyss standing from the best score, among the season's field: the current
// ranking's rows, the player's own among them. The rank is one more than the players scoring
// more, the percentile the rank's share of the field, the tier the first whose "PERCENTILE" bound
// the percentile does not pass (the lowest past them all). The tier above begins at the last rank
// within its bound, the tier below at the first rank past this tier's. Without tier rows the
// standing stays as it was.
void RankAbyss(Player& p) {
    if (p.tables == nullptr || p.tables->m_hashAybssrankCsvs.empty()) return;
    std::vector<std::pair<int32_t, int64_t>> bounds;  // tier, percentile bound
    // A tier row without a bound, or a broken one, throws: the report is refused.
    for (const auto& [tier, row] : p.tables->m_hashAybssrankCsvs) {
        if (!row) throw std::runtime_error("abyss tier " + std::to_string(tier) + " has no row");
        bounds.emplace_back(tier, std::stoll(std::string(row->at("PERCENTILE"))));
    }
    auto& rows = p.abyssranking.CURRANKING;
    const int32_t rank = RankAmong(rows, p.account.m_iUserindex, p.account.m_strNickname, p.abyss.HIGHSCORE);
    p.abyssranking.COUNT = static_cast<int32_t>(rows.size());

    const int64_t field = static_cast<int64_t>(rows.size());
    size_t t = bounds.size() - 1;
    for (size_t i = 0; i < bounds.size(); ++i)
        if (int64_t{rank} * 100 <= bounds[i].second * field) {
            t = i;
            break;
        }
    const auto within = [field](int64_t bound) { return static_cast<int32_t>(bound * field / 100); };
    ZGS_GET_ABYSSDATA_SUCC_U& a = p.abyss;
    a.TIERINDEX = bounds[t].first;
    a.TIERRANK = rank;
    a.TIERPERCENTILE = 100.0 * static_cast<double>(rank) / static_cast<double>(field);
    a.NEXTTIERRANK = t == 0 ? 0 : within(bounds[t - 1].second);
    a.PREVTIERRANK = t + 1 == bounds.size() ? 0 : within(bounds[t].second) + 1;
    a.FIRSTPLACE[0] = rows.front();
    p.abyssranking.TIERINDEX = a.TIERINDEX;
    p.abyssranking.MYCURRANK = rank;
    p.abyssranking.HIGHSCORE = p.abyss.HIGHSCORE;
    p.abyssranking.NEXTTIERRANK = a.NEXTTIERRANK;
    p.abyssranking.PREVTIERRANK = a.PREVTIERRANK;
}

}  // namespace

void ServeArena(testkit::FakeServer& game, PlayerRef player, const GameRules& rules) {
    On<ZGS_GET_PVPINFOS>(game, Z::ZGS_GET_PVPINFOS, player,
                         [](Player& p, const ZGS_GET_PVPINFOS&, Frames& out) {
                             p.RechargeTickets();
                             out.push_back(Reply(Z::ZGS_GET_PVPINFOS_SUCC_U, p.pvpinfos));
                         });
    // A refresh brings the opponents back unfought. RESETCOUNT is the refreshes left: one is taken
    // while the list has an opponent not fought; a list fought through is refreshed for nothing, and
    // without a refresh left an unfinished list is refused.
    On<ZGS_RESET_PVPENEMYIES>(
        game, Z::ZGS_RESET_PVPENEMYIES, player, [](Player& p, const ZGS_RESET_PVPENEMYIES&, Frames& out) {
            p.RechargeTickets();
            const auto& enemies = p.pvpenemies.ENEMIES;
            const bool fought = std::all_of(enemies.begin(), enemies.end(),
                                            [](const PvpEnemyBlock& e) { return e.BATTLERESULT != 0; });
            if (!fought && p.pvpenemies.RESETCOUNT <= 0) {
                out.push_back(Refuse<ZGS_RESET_PVPENEMYIES_FAIL_U>(Z::ZGS_RESET_PVPENEMYIES_FAIL_U, 1));
                return;
            }
            if (!fought) --p.pvpenemies.RESETCOUNT;
            for (PvpEnemyBlock& e : p.pvpenemies.ENEMIES) e.BATTLERESULT = 0;
            p.pvpenemies.ISREWARD = 0;
            out.push_back(Reply(Z::ZGS_RESET_PVPENEMYIES_SUCC_U, p.pvpenemies));
        });
    On<ZGS_GET_PVPRANKING>(game, Z::ZGS_GET_PVPRANKING, player,
                           [](Player& p, const ZGS_GET_PVPRANKING& r, Frames& out) {
                               ZGS_GET_PVPRANKING_SUCC_U s;
                               if (r.LEAGUE >= 0 && static_cast<size_t>(r.LEAGUE) < p.pvprankings.size())
                                   s = p.pvprankings[static_cast<size_t>(r.LEAGUE)];
                               else if (!p.pvprankings.empty())
                                   s = p.pvprankings.front();
                               // The season's list holds the player at the points held now.
                               s.MYCURRANK = RankAmong(s.CURRANKING, p.account.m_iUserindex,
                                                       p.account.m_strNickname, p.pvpinfos.PVP3ON3SCORE);
                               s.COUNT = static_cast<int32_t>(s.CURRANKING.size());
                               out.push_back(Reply(Z::ZGS_GET_PVPRANKING_SUCC_U, s));
                           });

    // Arena teams.
    On<ZGS_CHANGE_PVPTEAM1>(
        game, Z::ZGS_CHANGE_PVPTEAM1, player, [](Player& p, const ZGS_CHANGE_PVPTEAM1& r, Frames& out) {
            p.pvpteams[0] = r.TEAMSLOTS[0];
            out.push_back(Reply(Z::ZGS_CHANGE_PVPTEAM1_SUCC_U, ZGS_CHANGE_PVPTEAM1_SUCC_U{r.TEAMSLOTS}));
        });
    On<ZGS_CHANGE_PVPTEAM3>(game, Z::ZGS_CHANGE_PVPTEAM3, player,
                            [](Player& p, const ZGS_CHANGE_PVPTEAM3& r, Frames& out) {
                                ZGS_CHANGE_PVPTEAM3_SUCC_U s;
                                for (size_t k = 0; k < r.TEAMINDEXES.size() && k < r.TEAMSLOTS.size(); ++k) {
                                    const uint8_t team = r.TEAMINDEXES[k];
                                    if (team < 1 || team > 3) continue;
                                    p.pvpteams[team] = r.TEAMSLOTS[k];
                                    s.TEAMINDEXES.push_back(team);
                                    s.TEAMSLOTS.push_back(r.TEAMSLOTS[k]);
                                }
                                s.TEAMCOUNT = static_cast<int32_t>(s.TEAMSLOTS.size());
                                out.push_back(Reply(Z::ZGS_CHANGE_PVPTEAM3_SUCC_U, s));
                            });

    // The solo arena: a ticket a battle (the tickets come back with time, RechargeTickets), points
    // by the result.
    auto battlekey = std::make_shared<int32_t>(8000);
    auto enemy = std::make_shared<int32_t>(0);
    On<ZGS_PVPSOLO_START>(
        game, Z::ZGS_PVPSOLO_START, player,
        [battlekey, enemy](Player& p, const ZGS_PVPSOLO_START& r, Frames& out) {
            p.RechargeTickets();
            ZGS_RESET_PVPENEMYIES_SUCC_U& t = p.pvpenemies;
            if (t.PVP1ON1TICKETCOUNT < 1 || FindEnemy(p, r.ENEMYUSERINDEX) == nullptr) {
                out.push_back(Refuse<ZGS_PVPSOLO_START_FAIL_U>(Z::ZGS_PVPSOLO_START_FAIL_U, 1));
                return;
            }
            p.SpendSoloTicket();
            *enemy = r.ENEMYUSERINDEX;
            ZGS_PVPSOLO_START_SUCC_U s;
            s.ENEMYUSERINDEX = r.ENEMYUSERINDEX;
            CopyTickets(t, s);
            s.BATTLEKEY = ++*battlekey;
            out.push_back(Reply(Z::ZGS_PVPSOLO_START_SUCC_U, s));
        });
    // The battle's teams: the opponent's, as its list entry shows it.
    On<ZGS_GET_PVPUSERTEAM>(
        game, Z::ZGS_GET_PVPUSERTEAM, player, [enemy](Player& p, const ZGS_GET_PVPUSERTEAM& r, Frames& out) {
            out.push_back(Reply(Z::ZGS_GET_PVPUSERTEAM_START_U, ZGS_GET_PVPUSERTEAM_START_U{r.QUERYVALUE}));
            if (const PvpEnemyBlock* e = FindEnemy(p, *enemy)) {
                ZGS_GET_PVPUSERTEAM_U team;
                team.USERINDEX = e->USERINDEX;
                team.TEAMSLOTS[0].m_iBattleship = e->TEAM[0].SPACESHIP[0].m_iUniqindex;
                for (size_t k = 0; k < 4; ++k)
                    team.TEAMSLOTS[0].m_iOperators[k] = e->TEAM[0].OPERATORS[k].m_iUniqindex;
                CopyUnits(e->TEAM[0], team);
                out.push_back(Reply(Z::ZGS_GET_PVPUSERTEAM_U, team));
            }
            out.push_back({proto::Op(Z::ZGS_GET_PVPUSERTEAM_END_U), {}});
        });
    // A battle's end is paid once by its battle key (asked again, its first answer again).
    OnPaidOnce<ZGS_PVPSOLO_END, ZGS_PVPSOLO_END_FAIL_U>(
        game, Z::ZGS_PVPSOLO_END, Z::ZGS_PVPSOLO_END_FAIL_U, player, rules,
        [](const ZGS_PVPSOLO_END& r) { return r.BATTLEKEY; },
        [battlekey](Player& p, const ZGS_PVPSOLO_END& r, Frames& out) {
            PvpEnemyBlock* e = FindEnemy(p, r.ENEMYUSERINDEX);
            if (r.BATTLEKEY != *battlekey || e == nullptr) {
                out.push_back(Refuse<ZGS_PVPSOLO_END_FAIL_U>(Z::ZGS_PVPSOLO_END_FAIL_U, 1));
                return;
            }
            p.RechargeTickets();
            // The fault records the other outcome than the reply's.
            const bool outcome = r.MYHP > 0 && r.ENEMYHP <= 0;
            const bool won = p.Faulty("arena-result-flipped") ? !outcome : outcome;
            e->BATTLERESULT = won ? 1 : 2;
            ZGS_GET_PVPINFOS_SUCC_U& info = p.pvpinfos;
            const int32_t points = won ? kWinPoints : kLossPoints;
            info.PVP1ON1SCORE = std::max(0, info.PVP1ON1SCORE + points);
            info.PVP1ON1STREAK = Streak(info.PVP1ON1STREAK, won);
            ZGS_PVPSOLO_END_SUCC_U s;
            s.ENEMYUSERINDEX = r.ENEMYUSERINDEX;
            s.ISWIN = outcome ? 1 : 0;
            CopyTickets(p.pvpenemies, s);
            s.GAMEDATA = r.GAMEDATA;
            s.PVP1ON1STREAK = info.PVP1ON1STREAK;
            s.POINTS = {points, 0};
            s.NEWSCORE = info.PVP1ON1SCORE;
            if (won && p.arenacoin > 0) {
                p.AddItem(p.arenacoin, 10);
                s.COINREWARDS[0] = {p.arenacoin, 10};
            }
            out.push_back(Reply(Z::ZGS_PVPSOLO_END_SUCC_U, s));
        });

    // The 3-on-3 arena: the fixture's first opponent is the match.
    On<ZGS_PVP3ON3_START>(
        game, Z::ZGS_PVP3ON3_START, player, [battlekey](Player& p, const ZGS_PVP3ON3_START& r, Frames& out) {
            p.RechargeTickets();
            ZGS_RESET_PVPENEMYIES_SUCC_U& t = p.pvpenemies;
            // A battle without a ticket costs the tables' crystal price.
            const int32_t crystalPrice =
                p.tables != nullptr && p.tables->m_Services && p.tables->m_Services->PVP
                    ? p.tables->m_Services->PVP->PVP3ON3TICKETCRYSTAL
                    : 20;
            if (r.ISCRYSTAL == 1 ? p.account.m_iCrystal < crystalPrice : t.PVP3ON3TICKETCOUNT < 1) {
                out.push_back(
                    Refuse<ZGS_PVP3ON3_START_FAIL_U>(Z::ZGS_PVP3ON3_START_FAIL_U, r.ISCRYSTAL == 1 ? 2 : 1));
                return;
            }
            if (r.ISCRYSTAL == 1)
                p.account.m_iCrystal -= crystalPrice;
            else
                p.Spend3on3Ticket();
            ZGS_PVP3ON3_START_SUCC_U s;
            const PvpEnemyBlock& e = t.ENEMIES[0];
            PvpOpponentBlock& o = s.OPPONENT[0];
            o.USERINDEX = e.USERINDEX;
            o.NICKNAME = e.NICKNAME;
            o.LEVEL = e.LEVEL;
            o.SCORE = e.SCORE;
            o.OPERATORINDEX = e.OPERATORINDEX;
            o.TEAMS.fill(e.TEAM[0]);
            s.ENEMYUSERINDEX = e.USERINDEX;
            CopyTickets(t, s);
            s.CRYSTAL = p.account.m_iCrystal;
            s.BATTLEKEY = ++*battlekey;
            out.push_back(Reply(Z::ZGS_PVP3ON3_START_SUCC_U, s));
        });
    OnPaidOnce<ZGS_PVP3ON3_END, ZGS_PVP3ON3_END_FAIL_U>(
        game, Z::ZGS_PVP3ON3_END, Z::ZGS_PVP3ON3_END_FAIL_U, player, rules,
        [](const ZGS_PVP3ON3_END& r) { return r.BATTLEKEY; },
        [battlekey](Player& p, const ZGS_PVP3ON3_END& r, Frames& out) {
            if (r.BATTLEKEY != *battlekey) {
                out.push_back(Refuse<ZGS_PVP3ON3_END_FAIL_U>(Z::ZGS_PVP3ON3_END_FAIL_U, 1));
                return;
            }
            p.RechargeTickets();
            const bool outcome = r.MYHP > 0 && r.ENEMYHP <= 0;
            const bool won = p.Faulty("arena-result-flipped") ? !outcome : outcome;
            ZGS_GET_PVPINFOS_SUCC_U& info = p.pvpinfos;
            const int32_t points = won ? kWinPoints : kLossPoints;
            info.PVP3ON3SCORE = std::max(0, info.PVP3ON3SCORE + points);
            info.PVP3ON3STREAK = Streak(info.PVP3ON3STREAK, won);
            ++(won ? info.PVP3ON3WIN : info.PVP3ON3LOSE);
            ZGS_PVP3ON3_END_SUCC_U s;
            s.ENEMYUSERINDEX = r.ENEMYUSERINDEX;
            s.ISWIN = outcome ? 1 : 0;
            CopyTickets(p.pvpenemies, s);
            s.GAMEDATA1 = r.GAMEDATA1;
            s.GAMEDATA2 = r.GAMEDATA2;
            s.GAMEDATA3 = r.GAMEDATA3;
            s.PVP3ON3STREAK = info.PVP3ON3STREAK;
            s.POINTS = {points, 0};
            s.NEWSCORE = info.PVP3ON3SCORE;
            if (won && p.arenacoin > 0) {
                p.AddItem(p.arenacoin, 15);
                s.COINREWARDS[0] = {p.arenacoin, 15};
            }
            s.PVP3ON3VALUE = info.PVP3ON3VALUE;
            s.DEGRADECOUNT = -1;
            out.push_back(Reply(Z::ZGS_PVP3ON3_END_SUCC_U, s));
        });

    // The arena store: arena coins for goods, up to each row's limit.
    On<ZGS_GET_PVPSTOREITEMS>(game, Z::ZGS_GET_PVPSTOREITEMS, player,
                              [](Player& p, const ZGS_GET_PVPSTOREITEMS&, Frames& out) {
                                  ZGS_GET_PVPSTOREITEMS_SUCC_U s;
                                  for (const PvpStoreRow& row : p.pvpstore) s.STOREITEMS.push_back(row.state);
                                  out.push_back(Reply(Z::ZGS_GET_PVPSTOREITEMS_SUCC_U, s));
                              });
    On<ZGS_BUY_PVPSTOREITEM>(
        game, Z::ZGS_BUY_PVPSTOREITEM, player, [](Player& p, const ZGS_BUY_PVPSTOREITEM& r, Frames& out) {
            auto row = std::find_if(p.pvpstore.begin(), p.pvpstore.end(),
                                    [&](const PvpStoreRow& s) { return s.state.UNIQINDEX == r.UNIQINDEX; });
            using F = ZGS_BUY_PVPSTOREITEM_FAIL_U;
            if (row == p.pvpstore.end() || (row->limit > 0 && row->state.BUYCOUNT >= row->limit)) {
                out.push_back(Refuse<F>(Z::ZGS_BUY_PVPSTOREITEM_FAIL_U, 1));
                return;
            }
            if (p.ItemCount(p.arenacoin) < row->price) {
                out.push_back(Refuse<F>(Z::ZGS_BUY_PVPSTOREITEM_FAIL_U, 2));
                return;
            }
            ++row->state.BUYCOUNT;
            ZGS_BUY_PVPSTOREITEM_SUCC_U s;
            s.STOREITEM[0] = row->state;
            s.ARENACOIN[0] = p.AddItem(p.arenacoin, -row->price);
            s.ITEM[0] = p.AddItem(row->itemindex, row->count);
            out.push_back(Reply(Z::ZGS_BUY_PVPSTOREITEM_SUCC_U, s));
        });

    // The abyss: a ticket a run; the report keeps the best score, and a new best ranks the player
    // anew; it is paid once by the run's battle key and the wave it reached.
    On<ZGS_GET_ABYSSDATA>(game, Z::ZGS_GET_ABYSSDATA, player,
                          [](Player& p, const ZGS_GET_ABYSSDATA&, Frames& out) {
                              p.abyss.TICKET[0] = {kAbyssTicket, p.ItemCount(kAbyssTicket)};
                              out.push_back(Reply(Z::ZGS_GET_ABYSSDATA_SUCC_U, p.abyss));
                          });
    On<ZGS_GET_ABYSSRANKING>(game, Z::ZGS_GET_ABYSSRANKING, player,
                             [](Player& p, const ZGS_GET_ABYSSRANKING&, Frames& out) {
                                 out.push_back(Reply(Z::ZGS_GET_ABYSSRANKING_SUCC_U, p.abyssranking));
                             });
    On<ZGS_ABYSS_START>(game, Z::ZGS_ABYSS_START, player,
                        [battlekey](Player& p, const ZGS_ABYSS_START&, Frames& out) {
                            if (p.ItemCount(kAbyssTicket) < 1) {
                                out.push_back(Refuse<ZGS_ABYSS_START_FAIL_U>(Z::ZGS_ABYSS_START_FAIL_U, 1));
                                return;
                            }
                            ZGS_ABYSS_START_SUCC_U s;
                            s.BATTLEKEY = ++*battlekey;
                            s.STARTWAVE = 1;
                            s.TICKET[0] = p.AddItem(kAbyssTicket, -1);
                            out.push_back(Reply(Z::ZGS_ABYSS_START_SUCC_U, s));
                        });
    On<ZGS_ABYSSWAVE_START>(
        game, Z::ZGS_ABYSSWAVE_START, player,
        [battlekey](Player&, const ZGS_ABYSSWAVE_START& r, Frames& out) {
            if (r.BATTLEKEY != *battlekey) {
                out.push_back(Refuse<ZGS_ABYSSWAVE_START_FAIL_U>(Z::ZGS_ABYSSWAVE_START_FAIL_U, 1));
                return;
            }
            out.push_back({proto::Op(Z::ZGS_ABYSSWAVE_START_SUCC_U), {}});
        });
    OnPaidOnce<ZGS_COMPLETE_ABYSSWAVE, ZGS_COMPLETE_ABYSSWAVE_FAIL_U>(
        game, Z::ZGS_COMPLETE_ABYSSWAVE, Z::ZGS_COMPLETE_ABYSSWAVE_FAIL_U, player, rules,
        // As a mission's completion: the same run and the wave it reached.
        [](const ZGS_COMPLETE_ABYSSWAVE& r) {
            return std::tuple{r.BATTLEKEY, r.WAVE, r.ISWAVECOMPLETE};
        },
        [battlekey](Player& p, const ZGS_COMPLETE_ABYSSWAVE& r, Frames& out) {
            if (r.BATTLEKEY != *battlekey) {
                out.push_back(Refuse<ZGS_COMPLETE_ABYSSWAVE_FAIL_U>(Z::ZGS_COMPLETE_ABYSSWAVE_FAIL_U, 1));
                return;
            }
            const int32_t score = static_cast<int32_t>(
                std::clamp<int64_t>(r.TOTALSCORE, 0, std::numeric_limits<int32_t>::max()));
            ZGS_COMPLETE_ABYSSWAVE_SUCC_U s;
            s.ISWAVECOMPLETE = r.ISWAVECOMPLETE;
            s.SCORE = score;
            s.ISHIGHSCORE = score > p.abyss.HIGHSCORE ? 1 : 0;
            p.abyss.LASTSCORE = score;
            p.abyss.MAXWAVE = std::max(p.abyss.MAXWAVE, r.WAVE);
            if (s.ISHIGHSCORE == 1) {
                p.abyss.HIGHSCORE = score;
                RankAbyss(p);
            }
            out.push_back(Reply(Z::ZGS_COMPLETE_ABYSSWAVE_SUCC_U, s));
        });
}

}  // namespace devserver
