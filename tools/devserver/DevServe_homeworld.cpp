// The home world: its map (unlocking tiles, the left-over rewards), the decoys placed on it and
// their defense battles, the healing room, research and essences.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/data/csJsondatas.h"
#include "game/data/csTablerow.h"
#include "game/data/jsContentrecords.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsEssence.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsMosung.h"
#include "tools/devserver/DevServe.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

// Positions past these are no ability: a request naming one is refused, the string never grown to it.
constexpr int32_t kMaxAbilities = 64;

// An ability's level: the digit at its position, the ability's number (as the client reads it).
int32_t AbilityLevel(const Player& p, int32_t ability) {
    const std::u16string& levels = p.account.m_strAbilitylevels;
    if (ability < 0 || static_cast<size_t>(ability) >= levels.size()) return 0;
    const char16_t c = levels[static_cast<size_t>(ability)];
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

std::u16string SetAbilityLevel(Player& p, int32_t ability, int32_t level) {
    std::u16string& levels = p.account.m_strAbilitylevels;
    if (levels.size() <= static_cast<size_t>(ability)) levels.resize(static_cast<size_t>(ability) + 1, u'0');
    levels[static_cast<size_t>(ability)] = static_cast<char16_t>(u'0' + level);
    return std::u16string(1, levels[static_cast<size_t>(ability)]);
}

// The abilities a research point may raise: those of the tables (every position without them).
std::vector<int32_t> ResearchAbilities(const Player& p) {
    std::vector<int32_t> abilities;
    if (p.tables != nullptr && p.tables->m_Userinfos && p.tables->m_Userinfos->ABILITYINFO) {
        for (const jsAbilityinfo& row : *p.tables->m_Userinfos->ABILITYINFO)
            if (row.INDEX >= 0) abilities.push_back(row.INDEX);
        return abilities;
    }
    for (int32_t a = 0; a < static_cast<int32_t>(p.account.m_strAbilitylevels.size()); ++a)
        abilities.push_back(a);
    return abilities;
}

// The first whole number of a table cell's comma list (0 when none).
int32_t FirstOf(const csTablerow& row, const char* column) {
    const auto it = row.find(column);
    if (it == row.end()) return 0;
    const std::string cell = it->second;
    return std::atoi(cell.substr(0, cell.find(',')).c_str());
}

// The decoy's first table row, none without the tables or the decoy.
const csTablerow* DecoyRow(const Player& p, int32_t decoyindex) {
    if (p.tables == nullptr) return nullptr;
    const auto rows = p.tables->m_hashDecoyCsvs.find(decoyindex);
    if (rows == p.tables->m_hashDecoyCsvs.end() || rows->second.empty()) return nullptr;
    return rows->second.front().get();
}

// What a finished defence earns, from the decoy's first table row: its first possible drop, its
// gold (once), its first element-match item for a boss killed, its first survival reward while the
// decoy lives. Each is given to the player as it is listed.
ZGS_COMPLETE_DECOY_U DecoyRewards(Player& p, int32_t decoyindex, bool bosskilled, bool alive) {
    ZGS_COMPLETE_DECOY_U out;
    const csTablerow* first = DecoyRow(p, decoyindex);
    if (first == nullptr) return out;
    const csTablerow& row = *first;
    const auto list = [&](int32_t item, int32_t count, int32_t& n, std::vector<ZGS_MYITEM>& into) {
        if (item <= 0 || count <= 0) return;
        into.push_back({item, count});
        n = static_cast<int32_t>(into.size());
        p.Give(into.back());
    };
    list(FirstOf(row, "ITEMINDEX"), 1, out.DROPCOUNT, out.DROPS);
    list(Player::kGoldItem, FirstOf(row, "REWARDGOLD"), out.GOLDDROPCOUNT, out.GOLDDROPS);
    if (bosskilled) list(FirstOf(row, "MATCHINDEX"), 1, out.BOSSDROPCOUNT, out.BOSSDROPS);
    if (alive)
        list(FirstOf(row, "SURVIVEREWARD"), FirstOf(row, "DATA14"), out.SURVIVALDROPCOUNT, out.SURVIVALDROPS);
    return out;
}

// Essence chips: the tables' ESSENCECHANGECOUNT essence units make one chip.
int32_t UnitsPerChip(const Player& p) {
    return p.tables != nullptr && p.tables->m_Services ? p.tables->m_Services->ESSENCECHANGECOUNT : 0;
}

// An operator's essence (300000 + its kind) of the star grade `grade`, or of any grade when 0.
bool EssenceOfGrade(const Player& p, int32_t item, int32_t grade) {
    if (item <= 300000 || item > 309999 || p.tables == nullptr) return false;
    const auto row = p.tables->m_hashOperators.find(item - 300000);
    return row != p.tables->m_hashOperators.end() && row->second &&
           (grade == 0 || row->second->STAR == grade);
}

// The chips a crafting makes: whole chips' worth of essences of the grade, none otherwise.
int32_t ChipsOf(const Player& p, const std::vector<ZGS_MYITEM>& materials, int32_t grade) {
    const int32_t unit = UnitsPerChip(p);
    int64_t units = 0;
    for (const ZGS_MYITEM& m : materials) {
        if (m.m_iCount < 1 || !EssenceOfGrade(p, m.m_iItemindex, grade)) return 0;
        units += m.m_iCount;
    }
    if (unit < 1 || units < unit || units % unit != 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(units / unit, INT32_MAX));
}

// Whether the area cannot take a decoy today: one of its tiles locked, or shared with an area used
// today, or all of them without an element.
bool AreaBlocked(const Player& p, int32_t area) {
    if (p.tables == nullptr) return false;
    const auto& areas = p.tables->m_hashMosungTileindexes;
    const auto tilesOf = [&](int32_t a) {
        const auto it = areas.find(a);
        return it != areas.end() ? it->second : std::vector<int32_t>{};
    };
    const ZGS_GET_MOSUNG_MAP_SUCC_U& map = p.homeworld;
    const std::vector<int32_t> mine = tilesOf(area);
    bool bare = !mine.empty();
    for (const int32_t t : mine) {
        if (t < 0 || t >= ZGS_GET_MOSUNG_MAP_SUCC_U::kTiles) continue;
        const int32_t element = map.m_arrTiles[static_cast<size_t>(t)].m_iElement;
        if (element == 0) return true;
        bare = bare && element == 999;
        for (const int32_t used : map.m_arrUsedslots) {
            const std::vector<int32_t> taken = tilesOf(used);
            if (std::find(taken.begin(), taken.end(), t) != taken.end()) return true;
        }
    }
    return bare;
}

}  // namespace

void ServeHomeworld(testkit::FakeServer& game, PlayerRef player, const GameRules& rules) {
    On<ZGS_GET_MOSUNG_MAP>(game, Z::ZGS_GET_MOSUNG_MAP, player,
                           [](Player& p, const ZGS_GET_MOSUNG_MAP&, Frames& out) {
                               p.NewDay(TodayDigits());
                               // The map's spare value counts the left-over rewards held.
                               ZGS_GET_MOSUNG_MAP_SUCC_U map = p.homeworld;
                               map.m_iExtra = static_cast<int32_t>(p.remainrewards.size());
                               out.push_back(Reply(Z::ZGS_GET_MOSUNG_MAP_SUCC_U, map));
                           });
    // The left-over rewards go to the stock once.
    On<ZGS_GET_MOSUNG_REMAINREWARD>(game, Z::ZGS_GET_MOSUNG_REMAINREWARD, player,
                                    [](Player& p, const ZGS_GET_MOSUNG_REMAINREWARD&, Frames& out) {
                                        ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U s;
                                        s.m_arrItems = p.remainrewards;
                                        if (!p.Faulty("leftovers-give-nothing"))
                                            for (const ZGS_MYITEM& i : p.remainrewards) p.Give(i);
                                        p.remainrewards.clear();
                                        out.push_back(Reply(Z::ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U, s));
                                    });
    // A locked tile opens for the map's crystal price (or an advert) and turns out one of the four
    // elements; the next tile costs more.
    On<ZGS_UNLOCK_MOSUNG_MAP>(
        game, Z::ZGS_UNLOCK_MOSUNG_MAP, player, [](Player& p, const ZGS_UNLOCK_MOSUNG_MAP& r, Frames& out) {
            using F = ZGS_UNLOCK_MOSUNG_MAP_FAIL_U;
            ZGS_GET_MOSUNG_MAP_SUCC_U& map = p.homeworld;
            // The client's codes: 2 the map was renewed, 1 not enough crystal, another a tile that
            // cannot be unlocked.
            if (r.m_iMapnumber != map.m_iMapnumber) {
                out.push_back(Refuse<F>(Z::ZGS_UNLOCK_MOSUNG_MAP_FAIL_U, 2));
                return;
            }
            if (r.m_iTileindex < 0 || r.m_iTileindex >= ZGS_GET_MOSUNG_MAP_SUCC_U::kTiles ||
                map.m_arrTiles[static_cast<size_t>(r.m_iTileindex)].m_iElement != 0) {
                out.push_back(Refuse<F>(Z::ZGS_UNLOCK_MOSUNG_MAP_FAIL_U, 3));
                return;
            }
            if (r.m_iAdver != 1) {
                if (p.account.m_iCrystal < map.m_iUnlockprice) {
                    out.push_back(Refuse<F>(Z::ZGS_UNLOCK_MOSUNG_MAP_FAIL_U, 1));
                    return;
                }
                p.account.m_iCrystal -= map.m_iUnlockprice;
            } else {
                ++map.m_iAdver;
            }
            MosungTileRecord& tile = map.m_arrTiles[static_cast<size_t>(r.m_iTileindex)];
            tile.m_iElement = r.m_iTileindex % 4 + 1;
            map.m_iUnlockprice += 10;
            out.push_back(
                Reply(Z::ZGS_UNLOCK_MOSUNG_MAP_SUCC_U,
                      ZGS_UNLOCK_MOSUNG_MAP_SUCC_U{r.m_iTileindex, map.m_iUnlockprice, p.account.m_iCrystal,
                                                   map.m_iAdver, tile.m_iElement}));
        });

    // Decoys.
    On<ZGS_GET_DESCOYLIST>(game, Z::ZGS_GET_DESCOYLIST, player,
                           [](Player& p, const ZGS_GET_DESCOYLIST&, Frames& out) {
                               ZGS_GET_DESCOYLIST_SUCC_U s;
                               s.DECOYS = p.decoys;
                               out.push_back(Reply(Z::ZGS_GET_DESCOYLIST_SUCC_U, s));
                           });
    // Placing spends the fuels and puts the decoy on the map; one decoy stands at a time, and the
    // day takes the tables' MOSUNGDAYCOUNT placements: the areas used today and the decoy standing.
    On<ZGS_PLACEMENT_DECOY>(
        game, Z::ZGS_PLACEMENT_DECOY, player, [](Player& p, const ZGS_PLACEMENT_DECOY& r, Frames& out) {
            using F = ZGS_PLACEMENT_DECOY_FAIL_U;
            ZGS_GET_MOSUNG_MAP_SUCC_U& map = p.homeworld;
            p.NewDay(TodayDigits());
            if (r.MOSUNGKEY != map.m_iMapnumber) {
                out.push_back(Refuse<F>(Z::ZGS_PLACEMENT_DECOY_FAIL_U, 4));
                return;
            }
            PlacedDecoyRecord& placed = map.m_arrPlaceddecoy[0];
            const bool again = placed.m_iPlacementid > 0 && placed.m_iSlot == r.TILECENTERINDEX;
            if (r.TILECENTERINDEX < 0 || r.TILECENTERINDEX >= ZGS_GET_MOSUNG_MAP_SUCC_U::kSlots ||
                (!again && AreaBlocked(p, r.TILECENTERINDEX))) {
                out.push_back(Refuse<F>(Z::ZGS_PLACEMENT_DECOY_FAIL_U, 1));
                return;
            }
            const int32_t perday =
                p.tables != nullptr && p.tables->m_Services ? p.tables->m_Services->MOSUNGDAYCOUNT : 0;
            if (!again && (placed.m_iPlacementid > 0 ||
                           (perday > 0 && static_cast<int32_t>(map.m_arrUsedslots.size()) >= perday))) {
                out.push_back(Refuse<F>(Z::ZGS_PLACEMENT_DECOY_FAIL_U, 3));
                return;
            }
            ZGS_PLACEMENT_DECOY_SUCC_U s;
            if (!p.Pay(r.FUELS, &s.FUELS)) {
                out.push_back(Refuse<F>(Z::ZGS_PLACEMENT_DECOY_FAIL_U, 2));
                return;
            }
            placed.m_iPlacementid = again ? placed.m_iPlacementid : p.NewUniqindex();
            placed.m_iDecoyindex = r.HOMEWORLDINDEX;
            // A new decoy has its table's defence tries left.
            const csTablerow* row = DecoyRow(p, r.HOMEWORLDINDEX);
            placed.m_iTrycount = again ? placed.m_iTrycount : row != nullptr ? FirstOf(*row, "TRYCOUNT") : 1;
            placed.m_iSlot = r.TILECENTERINDEX;
            placed.m_iExtra = again ? placed.m_iExtra + 1 : 1;  // the decoy's level
            placed.m_lPlacementtime = NowDigits();
            s.DECOY[0] = DecoyBlock{placed.m_iPlacementid, placed.m_iDecoyindex, placed.m_iTrycount,
                                    placed.m_iSlot,        placed.m_iExtra,      placed.m_lPlacementtime};
            // The fault keeps the decoy on the next area, the reply naming the one asked for.
            if (p.Faulty("decoy-placed-elsewhere"))
                placed.m_iSlot = (placed.m_iSlot + 1) % ZGS_GET_MOSUNG_MAP_SUCC_U::kSlots;
            out.push_back(Reply(Z::ZGS_PLACEMENT_DECOY_SUCC_U, s));
        });
    On<ZGS_WITHDRAW_DECOY>(
        game, Z::ZGS_WITHDRAW_DECOY, player, [](Player& p, const ZGS_WITHDRAW_DECOY& r, Frames& out) {
            ZGS_GET_MOSUNG_MAP_SUCC_U& map = p.homeworld;
            PlacedDecoyRecord& placed = map.m_arrPlaceddecoy[0];
            if (r.MOSUNGKEY != map.m_iMapnumber || placed.m_iPlacementid <= 0 ||
                placed.m_iSlot != r.TILECENTERINDEX) {
                out.push_back(Refuse<ZGS_WITHDRAW_DECOY_FAIL_U>(Z::ZGS_WITHDRAW_DECOY_FAIL_U, 1));
                return;
            }
            if (p.Faulty("decoy-withdrawal-kept")) {
                out.push_back(
                    Reply(Z::ZGS_WITHDRAW_DECOY_SUCC_U, ZGS_WITHDRAW_DECOY_SUCC_U{r.TILECENTERINDEX, 0, 0}));
                return;
            }
            // Its area stays used for the day, among the day's placements and blocking its tiles.
            if (std::find(map.m_arrUsedslots.begin(), map.m_arrUsedslots.end(), placed.m_iSlot) ==
                map.m_arrUsedslots.end())
                map.m_arrUsedslots.push_back(placed.m_iSlot);
            map.m_iUsedslotcount = static_cast<int32_t>(map.m_arrUsedslots.size());
            placed = PlacedDecoyRecord{};
            ++map.m_iWithdrawal;
            out.push_back(
                Reply(Z::ZGS_WITHDRAW_DECOY_SUCC_U, ZGS_WITHDRAW_DECOY_SUCC_U{r.TILECENTERINDEX, 0, 0}));
        });
    auto battlekey = std::make_shared<int32_t>(9000);
    On<ZGS_DECOY_START>(
        game, Z::ZGS_DECOY_START, player, [battlekey](Player& p, const ZGS_DECOY_START& r, Frames& out) {
            using F = ZGS_DECOY_START_FAIL_U;
            const ZGS_GET_MOSUNG_MAP_SUCC_U& map = p.homeworld;
            const ZGS_MYTEAM& team = p.teams[0];
            if (team.m_iBattleship <= 0) {
                out.push_back(Refuse<F>(Z::ZGS_DECOY_START_FAIL_U, 1));
                return;
            }
            if (r.MOSUNGKEY != map.m_iMapnumber || map.m_arrPlaceddecoy[0].m_iPlacementid <= 0) {
                out.push_back(Refuse<F>(Z::ZGS_DECOY_START_FAIL_U, 2));
                return;
            }
            ZGS_DECOY_START_SUCC_U s;
            for (size_t k = 0; k < 4; ++k)
                if (const ZGS_MYOPERATOR* o = p.Operator(team.m_iOperators[k])) s.OPERATORS[k] = *o;
            const PlacedDecoyRecord& placed = map.m_arrPlaceddecoy[0];
            s.DECOY[0] = DecoyBlock{placed.m_iPlacementid, placed.m_iDecoyindex, placed.m_iTrycount,
                                    placed.m_iSlot,        placed.m_iExtra,      placed.m_lPlacementtime};
            s.BATTLEKEY = ++*battlekey;
            out.push_back(Reply(Z::ZGS_DECOY_START_SUCC_U, s));
        });
    On<ZGS_DECOYWAVE_START>(game, Z::ZGS_DECOYWAVE_START, player,
                            [battlekey](Player& p, const ZGS_DECOYWAVE_START&, Frames& out) {
                                ZGS_DECOYWAVE_START_SUCC_U s;
                                for (size_t k = 0; k < 4; ++k)
                                    if (const ZGS_MYOPERATOR* o = p.Operator(p.teams[0].m_iOperators[k]))
                                        s.OPERATORS[k] = *o;
                                s.BATTLEKEY = *battlekey;
                                out.push_back(Reply(Z::ZGS_DECOYWAVE_START_SUCC_U, s));
                            });
    // A defence's report finishes its battle here, so it is paid once by the battle key: asked
    // again (its answer lost) it gets its first answer again and gives nothing more.
    OnPaidOnce<ZGS_COMPLETE_DECOYWAVE, ZGS_COMPLETE_DECOYWAVE_FAIL_U>(
        game, Z::ZGS_COMPLETE_DECOYWAVE, Z::ZGS_COMPLETE_DECOYWAVE_FAIL_U, player, rules,
        [](const ZGS_COMPLETE_DECOYWAVE& r) { return r.BATTLEKEY; },
        [battlekey](Player& p, const ZGS_COMPLETE_DECOYWAVE& r, Frames& out) {
            if (r.BATTLEKEY != *battlekey) {
                out.push_back(Refuse<ZGS_COMPLETE_DECOYWAVE_FAIL_U>(Z::ZGS_COMPLETE_DECOYWAVE_FAIL_U, 1));
                return;
            }
            PlacedDecoyRecord& placed = p.homeworld.m_arrPlaceddecoy[0];
            if (!p.Faulty("decoy-try-uncounted")) ++placed.m_iTrycount;
            out.push_back(
                Reply(Z::ZGS_COMPLETE_DECOY_U,
                      DecoyRewards(p, placed.m_iDecoyindex, r.ISBOSSKILL == 1, r.ISDECOYALIVE == 1)));
            ZGS_COMPLETE_DECOYWAVE_SUCC_U s;
            s.ISCLEAR = r.ISDECOYALIVE == 1 ? 1 : 0;
            s.ISFINISH = 1;
            // Totals the client takes as they come.
            s.NEWMAILCOUNT = p.account.m_iNewmailcount;
            s.NEWQUESTCOUNTS = p.account.m_arrNewquestcount;
            out.push_back(Reply(Z::ZGS_COMPLETE_DECOYWAVE_SUCC_U, s));
        });

    // The healing room: beds from 0; operators lie in the free unlocked beds the server picks.
    On<ZGS_ENTER_HEALINGROOM>(game, Z::ZGS_ENTER_HEALINGROOM, player,
                              [](Player& p, const ZGS_ENTER_HEALINGROOM&, Frames& out) {
                                  ZGS_ENTER_HEALINGROOM_SUCC_U s;
                                  s.m_arrHealslots = p.healingroom;
                                  s.m_arrHeart[0] = {kHeartItemindex, p.ItemCount(kHeartItemindex)};
                                  out.push_back(Reply(Z::ZGS_ENTER_HEALINGROOM_SUCC_U, s));
                              });
    On<ZGS_HEALING_SET_OPERATOR>(
        game, Z::ZGS_HEALING_SET_OPERATOR, player,
        [](Player& p, const ZGS_HEALING_SET_OPERATOR& r, Frames& out) {
            auto bed = std::find_if(p.healingroom.begin(), p.healingroom.end(), [&](const NetHealingslot& s) {
                return s.m_iHealindex == r.m_iHealingindex;
            });
            if (bed == p.healingroom.end() || bed->m_iUnlock != 1 || bed->m_iHealoperator != 0 ||
                p.Operator(r.m_iOperator) == nullptr) {
                out.push_back(Refuse<ZGS_HEALING_SET_OPERATOR_FAIL_U>(Z::ZGS_HEALING_SET_OPERATOR_FAIL_U, 1));
                return;
            }
            bed->m_iHealoperator = r.m_iOperator;
            bed->m_lStarttime = NowDigits();
            ZGS_HEALING_SET_OPERATOR_SUCC_U s;
            s.m_arrSetslots[0] = *bed;
            out.push_back(Reply(Z::ZGS_HEALING_SET_OPERATOR_SUCC_U, s));
        });
    On<ZGS_HEALING_SET_OPERATORS>(
        game, Z::ZGS_HEALING_SET_OPERATORS, player,
        [](Player& p, const ZGS_HEALING_SET_OPERATORS& r, Frames& out) {
            ZGS_HEALING_SET_OPERATORS_SUCC_U s;
            size_t bed = 0;
            for (int32_t op : r.m_iOperator) {
                if (p.Operator(op) == nullptr) continue;
                while (bed < p.healingroom.size() &&
                       (p.healingroom[bed].m_iUnlock != 1 || p.healingroom[bed].m_iHealoperator != 0))
                    ++bed;
                if (bed == p.healingroom.size()) break;
                p.healingroom[bed].m_iHealoperator = op;
                p.healingroom[bed].m_lStarttime = NowDigits();
                s.m_arrSetslots.push_back(p.healingroom[bed]);
            }
            if (s.m_arrSetslots.empty()) {
                out.push_back(
                    Refuse<ZGS_HEALING_SET_OPERATORS_FAIL_U>(Z::ZGS_HEALING_SET_OPERATORS_FAIL_U, 1));
                return;
            }
            out.push_back(Reply(Z::ZGS_HEALING_SET_OPERATORS_SUCC_U, s));
        });
    // Taking an operator out heals it whole (mental 100) and gives a heart.
    On<ZGS_HEALING_OUT_OPERATOR>(
        game, Z::ZGS_HEALING_OUT_OPERATOR, player,
        [](Player& p, const ZGS_HEALING_OUT_OPERATOR& r, Frames& out) {
            auto bed = std::find_if(p.healingroom.begin(), p.healingroom.end(), [&](const NetHealingslot& s) {
                return s.m_iHealindex == r.m_iHealingindex && s.m_iHealoperator == r.m_iOperator;
            });
            ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator);
            if (bed == p.healingroom.end() || op == nullptr) {
                out.push_back(Refuse<ZGS_HEALING_OUT_OPERATOR_FAIL_U>(Z::ZGS_HEALING_OUT_OPERATOR_FAIL_U, 1));
                return;
            }
            bed->m_iHealoperator = 0;
            bed->m_lStarttime = 0;
            op->m_iMental = 100;
            ZGS_HEALING_OUT_OPERATOR_SUCC_U s;
            s.m_iOperator = r.m_iOperator;
            s.m_iHealingindex = r.m_iHealingindex;
            s.m_arrOperators[0] = *op;
            s.m_arrHeartitem[0] = p.AddItem(kHeartItemindex, 1);
            out.push_back(Reply(Z::ZGS_HEALING_OUT_OPERATOR_SUCC_U, s));
        });
    On<ZGS_HEALING_UNLOCKINDEX>(
        game, Z::ZGS_HEALING_UNLOCKINDEX, player,
        [](Player& p, const ZGS_HEALING_UNLOCKINDEX& r, Frames& out) {
            using F = ZGS_HEALING_UNLOCKINDEX_FAIL_U;
            auto bed = std::find_if(p.healingroom.begin(), p.healingroom.end(), [&](const NetHealingslot& s) {
                return s.m_iHealindex == r.m_iHealingindex;
            });
            // The bed's price is the tables' unlock row of that bed, in gold or else in crystal.
            const jsLevelunlock* row = nullptr;
            if (p.tables != nullptr && p.tables->m_Services && p.tables->m_Services->HEALING &&
                p.tables->m_Services->HEALING->LEVELUNLOCK)
                for (const jsLevelunlock& u : *p.tables->m_Services->HEALING->LEVELUNLOCK)
                    if (u.HEALINGINDEX == r.m_iHealingindex) row = &u;
            if (bed == p.healingroom.end() || bed->m_iUnlock == 1 || row == nullptr) {
                out.push_back(Refuse<F>(Z::ZGS_HEALING_UNLOCKINDEX_FAIL_U, 3));
                return;
            }
            const ZGS_MYITEM price = row->GOLD >= 1 ? ZGS_MYITEM{Player::kGoldItem, row->GOLD}
                                                    : ZGS_MYITEM{Player::kCrystalItem, row->CRYSTAL};
            if (!p.Pay({price})) {
                out.push_back(Refuse<F>(Z::ZGS_HEALING_UNLOCKINDEX_FAIL_U, 1));
                return;
            }
            bed->m_iUnlock = 1;
            ZGS_HEALING_UNLOCKINDEX_SUCC_U s;
            s.m_iHealingindex = r.m_iHealingindex;
            s.m_lGold = p.account.m_lGold;
            s.m_iMycrystal = p.account.m_iCrystal;
            out.push_back(Reply(Z::ZGS_HEALING_UNLOCKINDEX_SUCC_U, s));
        });

    // Research: an ability point raises the first ability below its top level; a chosen ability's
    // next level costs what the catalogue says (kind "RESEARCH", index ability x 100 + level).
    On<ZGS_RESEARCH_LEVELUP>(
        game, Z::ZGS_RESEARCH_LEVELUP, player, [](Player& p, const ZGS_RESEARCH_LEVELUP&, Frames& out) {
            if (p.account.m_iAbilitypoint < 1 || p.account.m_strAbilitylevels.empty()) {
                out.push_back(Refuse<ZGS_RESEARCH_LEVELUP_FAIL_U>(Z::ZGS_RESEARCH_LEVELUP_FAIL_U, 1));
                return;
            }
            // The table's ability with the lowest level, the first of equals.
            const std::vector<int32_t> abilities = ResearchAbilities(p);
            if (abilities.empty()) {
                out.push_back(Refuse<ZGS_RESEARCH_LEVELUP_FAIL_U>(Z::ZGS_RESEARCH_LEVELUP_FAIL_U, 1));
                return;
            }
            int32_t ability = abilities.front();
            for (const int32_t a : abilities)
                if (AbilityLevel(p, a) < AbilityLevel(p, ability)) ability = a;
            if (AbilityLevel(p, ability) >= 9) {
                out.push_back(Refuse<ZGS_RESEARCH_LEVELUP_FAIL_U>(Z::ZGS_RESEARCH_LEVELUP_FAIL_U, 1));
                return;
            }
            --p.account.m_iAbilitypoint;
            ZGS_RESEARCH_LEVELUP_SUCC_U s;
            s.m_iAbilityindex = ability;
            s.m_Nextlevel = SetAbilityLevel(p, ability, AbilityLevel(p, ability) + 1);
            s.m_iAbilitypoint = p.account.m_iAbilitypoint;
            out.push_back(Reply(Z::ZGS_RESEARCH_LEVELUP_SUCC_U, s));
        });
    On<ZGS_RESEARCH_LEVELUP_TARGET>(
        game, Z::ZGS_RESEARCH_LEVELUP_TARGET, player,
        [](Player& p, const ZGS_RESEARCH_LEVELUP_TARGET& r, Frames& out) {
            using F = ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U;
            // The ranges come first: a hostile index or level would overflow the offer's key.
            const bool inRange = r.m_iAbilityindex >= 0 && r.m_iAbilityindex < kMaxAbilities &&
                                 r.m_Nextlevel >= 1 && r.m_Nextlevel <= 9;
            const Offer* cost =
                inRange ? p.OfferOf("RESEARCH", r.m_iAbilityindex * 100 + r.m_Nextlevel) : nullptr;
            if (cost == nullptr || r.m_Nextlevel != AbilityLevel(p, r.m_iAbilityindex) + 1) {
                out.push_back(Refuse<F>(Z::ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U, 1));
                return;
            }
            ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U s;
            if (!p.Pay(cost->price, &s.m_arrItems)) {
                out.push_back(Refuse<F>(Z::ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U, 2));
                return;
            }
            s.m_iAbilityindex = r.m_iAbilityindex;
            s.m_Nextlevel = SetAbilityLevel(p, r.m_iAbilityindex, r.m_Nextlevel);
            s.m_lGold = p.account.m_lGold;
            s.m_iCrystal = p.account.m_iCrystal;
            out.push_back(Reply(Z::ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U, s));
        });

    // The essences on offer today: the catalogue's "ESSENCEOFFER" (index 0) items.
    On<ZGS_GET_ESSENCE_OPERATORS>(game, Z::ZGS_GET_ESSENCE_OPERATORS, player,
                                  [](Player& p, const ZGS_GET_ESSENCE_OPERATORS&, Frames& out) {
                                      ZGS_GET_ESSENCE_OPERATORS_SUCC_U s;
                                      if (const Offer* offer = p.OfferOf("ESSENCEOFFER", 0))
                                          for (size_t k = 0;
                                               k < offer->items.size() && k < s.m_iOperatorchips.size(); ++k)
                                              s.m_iOperatorchips[k] = offer->items[k].m_iItemindex;
                                      s.m_iRemaintime = 86400;
                                      out.push_back(Reply(Z::ZGS_GET_ESSENCE_OPERATORS_SUCC_U, s));
                                  });
    // Essence chips: a grade's chip (300000 + grade x 10000) from whole chips' worth of that
    // grade's operator essences.
    On<ZGS_CHANGE_ESSENCECHIP>(
        game, Z::ZGS_CHANGE_ESSENCECHIP, player, [](Player& p, const ZGS_CHANGE_ESSENCECHIP& r, Frames& out) {
            ZGS_CHANGE_ESSENCECHIP_SUCC_U s;
            const int32_t grade =
                r.m_iOperatorchipindex > 300000 ? r.m_iOperatorchipindex % 300000 / 10000 : 0;
            const int32_t made = grade > 0 ? ChipsOf(p, r.m_arrEssencechips, grade) : 0;
            if (made == 0 || !p.Pay(r.m_arrEssencechips, &s.m_arrMyitems)) {
                out.push_back(Refuse<ZGS_CHANGE_ESSENCECHIP_FAIL_U>(Z::ZGS_CHANGE_ESSENCECHIP_FAIL_U, 1));
                return;
            }
            s.m_arrMadeitem[0] = {r.m_iOperatorchipindex, made};
            s.m_arrMyitems.push_back(p.AddItem(r.m_iOperatorchipindex, made));
            out.push_back(Reply(Z::ZGS_CHANGE_ESSENCECHIP_SUCC_U, s));
        });
    // The public chip, from whole chips' worth of any essences: the catalogue's "PUBLICCRAFT"
    // (index 0) names it.
    On<ZGS_CHANGE_ESSENCECHIP_PUBLIC>(game, Z::ZGS_CHANGE_ESSENCECHIP_PUBLIC, player,
                                      [](Player& p, const ZGS_CHANGE_ESSENCECHIP_PUBLIC& r, Frames& out) {
                                          const Offer* craft = p.OfferOf("PUBLICCRAFT", 0);
                                          ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U s;
                                          const int32_t made = ChipsOf(p, r.m_arrEssencechips, 0);
                                          if (made == 0 || craft == nullptr || craft->items.empty() ||
                                              !p.Pay(r.m_arrEssencechips, &s.m_arrMyitems)) {
                                              out.push_back(Refuse<ZGS_CHANGE_ESSENCECHIP_PUBLIC_FAIL_U>(
                                                  Z::ZGS_CHANGE_ESSENCECHIP_PUBLIC_FAIL_U, 1));
                                              return;
                                          }
                                          const int32_t essence = craft->items.front().m_iItemindex;
                                          s.m_arrMadeitem[0] = {essence, made};
                                          s.m_arrMyitems.push_back(p.AddItem(essence, made));
                                          out.push_back(Reply(Z::ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U, s));
                                      });
    // Public essence turns into an operator's essence one for one: the catalogue's
    // "PUBLICESSENCE" entry of the operator's essence names the public essence it takes.
    On<ZGS_EXCHANGE_PUBLICESSENCE>(
        game, Z::ZGS_EXCHANGE_PUBLICESSENCE, player,
        [](Player& p, const ZGS_EXCHANGE_PUBLICESSENCE& r, Frames& out) {
            const Offer* exchange = p.OfferOf("PUBLICESSENCE", r.m_iEssenceindex);
            const int32_t source =
                exchange != nullptr && !exchange->price.empty() ? exchange->price.front().m_iItemindex : 0;
            if (r.m_iChangecount < 1 || source == 0 || p.ItemCount(source) < r.m_iChangecount) {
                out.push_back(
                    Refuse<ZGS_EXCHANGE_PUBLICESSENCE_FAIL_U>(Z::ZGS_EXCHANGE_PUBLICESSENCE_FAIL_U, 1));
                return;
            }
            ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U s;
            s.m_arrItems[0] = p.AddItem(source, -r.m_iChangecount);
            s.m_arrItems[1] = p.AddItem(r.m_iEssenceindex, r.m_iChangecount);
            out.push_back(Reply(Z::ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U, s));
        });
}

}  // namespace devserver
