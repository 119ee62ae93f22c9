/*
 * Turns a set of list sizes into the reply frames of one login and fills a data store with the
 * rows those frames refer to. The records are computed from loop counters and constants, so equal
 * sizes give equal frames on every run. FillTables and Frames share no state, only the id scheme,
 * so a test passes the same sizes to both, and a changed id range has to change on both sides.
 * Each part of the batch builds its list first and then hands it to Frame, which runs the writer
 * at once, so the callbacks can capture locals by reference.
 */
#pragma once
// A whole login reply batch built with the message encoders, and the data tables it names, for
// the user-state tests and the login benchmark.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsMosung.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/protocol/zgsStriker.h"
#include "game/protocol/zgsTeam.h"
#include "testkit/Frames.h"

namespace loginbatch {

// The constants below fill this by position, so a new field in the middle shifts every later
// number. The relations count must be at least 1, because the second relationship list is cut one
// shorter. For the teams to name only listed things, there must be at least 3 spaceships, 6
// operators, 3 parts and 2 strikers.
struct Sizes {
    int32_t items, healslots, operators, spaceships, parts, strikers, opequips, shipequips, explores, stars,
        paidchapters, paidindexes, lobbysets, relations;
};

// A player some weeks in.
inline constexpr Sizes kRealistic{60, 4, 40, 8, 60, 12, 30, 20, 5, 300, 10, 20, 3, 15};
// Every list at its decoder's maximum.
inline constexpr Sizes kMaximum{500, 100, 200, 200, 200, 200, 200, 200, 100, 4000, 100, 1000, 10, 1000};

// Ids: item 1000 + i, operator 1 + i (kind 100 + i % 10), spaceship 700 + i (kind 10 + i % 5),
// part 2000 + i (kind 30 + i % 4), striker 3000 + i, operator equipment 5000 + i, spaceship
// equipment 8000 + i. The last operator wears a piece the batch does not list, and every
// spaceship's slot 2 names one.
inline constexpr int32_t kMissingOperatorequip = 99999;
// Both missing numbers lie far above the ranges in use: with kMaximum, operator equipment ends at
// 5199 and spaceship equipment at 8199.
inline constexpr int32_t kMissingShipequip = 99998;
// FillTables gives this region its tiles, and the map frame lists it as the used slot, so the two
// meet through this constant.
inline constexpr int32_t kHomeRegion = 7;  // its tiles are 0, 1 and 23

using testkit::Frame;

// Only the item rows grow with the sizes. Operators, spaceships and parts repeat a few kinds, so
// fixed loops of 10, 5 and 4 rows cover any count, matching the remainders taken in Frames.
inline void FillTables(csJsondatas& data, const Sizes& s) {
    for (int32_t i = 0; i < s.items; ++i) data.m_hashIteminfo[1000 + i] = std::make_shared<jsIteminfo>();
    for (int32_t k = 0; k < 10; ++k) data.m_hashOperators[100 + k] = std::make_shared<jsOperatordata>();
    for (int32_t k = 0; k < 5; ++k) {
        auto row = std::make_shared<jsSpaceship>();
        row->UNIQINDEX = 10 + k;
        row->CRITICALRATE = 0.05f;
        data.m_hashSpaceships[10 + k] = row;
    }
    for (int32_t k = 0; k < 4; ++k) data.m_hashPartses[30 + k] = std::make_shared<jsParts>();
    auto c = std::make_shared<jsOperatorlevelupinfo>();
    c->MAXLEVEL = 30;
    data.m_hashOperatorlevelupinfo["C"] = c;
    // Experience needed for each level. An operator's 150 lies between 100 and 300, which gives
    // level 2, well under the maximum of 30 for rank C.
    data.m_hashOperatorexpinfo = {{1, 0}, {2, 100}, {3, 300}};
    auto chapters = std::make_shared<jsChapterdataArray>();
    chapters->CHAPTERS.emplace();
    for (int32_t ch = 0; ch < 3; ++ch) {
        jsChapter chapter;
        chapter.UNIQINDEX = ch + 1;
        chapter.MISSIONS.emplace();
        // Chapter 1 gets normal missions 1, 2 and 10, ace 1001 and 1002, and legend 2001. Each
        // later chapter adds 10, so mission numbers are unique but have gaps.
        chapter.MISSIONS->NORMAL = std::vector<int32_t>{ch * 10 + 1, ch * 10 + 2, ch * 10 + 10};
        chapter.MISSIONS->ACE = std::vector<int32_t>{ch * 10 + 1001, ch * 10 + 1002};
        chapter.MISSIONS->LEGEND = std::vector<int32_t>{ch * 10 + 2001};
        chapters->CHAPTERS->push_back(std::move(chapter));
    }
    data.m_Chapters = chapters;
    data.m_hashMosungTileindexes[kHomeRegion] = {0, 1, 23};
    auto services = std::make_shared<jsServiceArray>();
    services->HEARTMAXCOUNT = 10;
    data.m_Services = services;
}

inline ZGS_LOGIN_SUCC_U LoginRecord(const Sizes& s) {
    ZGS_LOGIN_SUCC_U rec;
    rec.m_strNickname = u"사령관";
    rec.m_iUserindex = 4242;
    rec.m_iCrystal = 1500;
    // This and the gold exceed what 32 bits can hold, so a field narrowed on the way shows up as a
    // wrong value.
    rec.m_lExp = 123456789012LL;
    rec.m_lGold = 9876543210LL;
    // The counts start at 1, so item 1000 has 1 and item 1001 has 2, and none is sent with a count
    // of zero.
    for (int32_t i = 0; i < s.items; ++i) rec.m_arrItems.push_back(ZGS_MYITEM{1000 + i, i + 1});
    // The count travels beside the list and has to equal its length; the same holds for the heal
    // slots.
    rec.m_iItemcount = s.items;
    for (int32_t i = 0; i < s.healslots; ++i) {
        // Even slots hold 1 + i and odd ones 0, so four slots hold 1, 0, 3 and 0. The nonzero
        // values are operator ids.
        rec.m_arrHealslots.push_back(ZGS_MYHEALSLOT{i, i % 2 == 0 ? 1 + i : 0, 20240102030405LL, 0});
    }
    rec.m_iHealslotcount = s.healslots;
    rec.m_iAbilitypoint = 3;
    // Fourteen characters, with a 1 at positions 0 and 6.
    rec.m_strAbilitylevels = u"10000010000000";
    // Mission 11 is the first normal one of chapter 2 and 1002 the last ace one of chapter 1; the
    // third entry is 0, which no chapter lists.
    rec.m_arrMylastmission = {11, 1002, 0};
    rec.m_iSenioroperatorindex = 1;
    rec.m_iNewmailcount = 2;
    rec.m_iMylastmoiwar = 5;
    rec.m_arrNewquestcount = {1, 0, 2, 0};
    rec.m_iGoldgachyacount = 1;
    rec.m_arrPushsettings = {1, 1, 0, 1};
    rec.m_iChangename = 1;
    rec.m_arrHelprecv = {1, 0, 1, 0, 0, 0, 0, 1};
    // These characters carry small numbers as their code values, not as digits, so they are built
    // from integers. m_strEventcompletes is built the same way.
    rec.m_strTutoexdatas = std::u16string{char16_t(18), char16_t(3)};
    rec.m_iAttendancedate = 20240102;
    rec.m_arrRecveddailys = {1, 1, 0, 0, 0, 0, 0};
    rec.m_arrRecvedcumuls = {1, 0, 0, 0};
    rec.m_iLongtimenosee = 1;
    rec.m_iPremiummonthly = 1;
    rec.m_lPremiumstarttime = 20240101000000LL;
    rec.m_strEventcompletes = std::u16string{char16_t(4)};
    rec.m_arrStatsettings = {1, 0, 1, 0};
    rec.m_iYaganpush = 0;
    rec.m_iFleetenergyA = 40;
    rec.m_iFleetenergyB = 7;
    rec.m_iStrikerPremiummonthly = 0;
    rec.m_lStrikerPremiumstarttime = 0;
    rec.m_lGongjilasttime = 20240101120000LL;
    rec.m_iMilestonepoint = 77;
    rec.m_iLastMilestoneskin = 2;
    rec.m_iAddarmor = 4;
    rec.m_iLastmissionadver = 2;
    rec.m_iHeartcount = 5;
    rec.m_iHeartremaintime = 90;
    rec.m_iAddhp = 6;
    rec.m_iAddpower = 8;
    return rec;
}

inline ZGS_MYOPERATOR Operator(int32_t i, int32_t count) {
    ZGS_MYOPERATOR o;
    o.m_iUniqindex = 1 + i;
    o.m_iOperatorindex = 100 + i % 10;
    o.m_strRank = u"C";
    o.m_lExp = 150;  // level 2 from the tables
    // Deliberately at odds with the level that the experience gives, so a reader that keeps the
    // sent level ends with 99 instead of 2.
    o.m_iLevel = 99;
    // The test for the last operator comes first and overrides the even and odd rule. With 40
    // operators, number 0 wears 5000, number 2 wears 5001 and number 38 wears 5019; odd ones wear
    // nothing, and number 39 wears the missing piece.
    o.m_iEquipuniqindex = i == count - 1 ? kMissingOperatorequip : (i % 2 == 0 ? 5000 + i / 2 : 0);
    return o;
}

// Zero stands for an empty place in each argument, and empty braces give an array of zeros.
inline ZGS_MYTEAM Team(int32_t ship, std::array<int32_t, 4> ops, std::array<int32_t, 4> parts,
                       std::array<int32_t, 2> strikers) {
    ZGS_MYTEAM t;
    t.m_iBattleship = ship;
    t.m_strSkinrank = u"A";
    t.m_iShipskin = 11;
    t.m_iOperators = ops;
    t.m_iParts = parts;
    t.m_iStrikertype = strikers;
    return t;
}

// The whole batch in arrival order: the login reply, then the data frames (the operators and
// the parts in two chunks each where there are enough of them).
inline std::vector<PacketEntry> Frames(const Sizes& s) {
    using namespace csWRITE_ZGSProtocol;
    // The batch has nineteen frames whatever the sizes are, since an empty list is still sent with
    // a count of 0.
    std::vector<PacketEntry> frames;
    const ZGS_LOGIN_SUCC_U login = LoginRecord(s);
    frames.push_back(
        Frame(ZGSProtocol::ZGS_LOGIN_SUCC_U, [&](auto& w) { return WRITE_ZGS_LOGIN_SUCC_U(w, login); }));

    std::vector<uint8_t> stars(static_cast<size_t>(s.stars), 0);
    // Every third entry is set, cycling through 1, 2 and 3: index 0 gets 1, index 3 gets 2, index
    // 6 gets 3 and index 9 gets 1 again. The rest stay 0.
    for (size_t i = 0; i < stars.size(); i += 3) stars[i] = static_cast<uint8_t>(1 + (i / 3) % 3);
    frames.push_back(Frame(ZGSProtocol::ZGS_GET_MYMISSION_STARS_SUCC_U, [&](auto& w) {
        return WRITE_ZGS_GET_MYMISSION_STARS_SUCC_U(w, 0, s.stars, stars);
    }));

    std::vector<ZGS_MYOPERATOR> ops;
    for (int32_t i = 0; i < s.operators; ++i) ops.push_back(Operator(i, s.operators));
    // The operators go out in two frames under the same opcode, so a reader has to add the second
    // to the first instead of replacing it. Forty split into 20 and 20, five into 2 and 3.
    const size_t half = ops.size() / 2;
    const std::vector<ZGS_MYOPERATOR> ops1(ops.begin(), ops.begin() + static_cast<std::ptrdiff_t>(half));
    const std::vector<ZGS_MYOPERATOR> ops2(ops.begin() + static_cast<std::ptrdiff_t>(half), ops.end());
    for (const auto* chunk : {&ops1, &ops2}) {
        frames.push_back(Frame(ZGSProtocol::ZGS_GET_MYOPERATORS_SUCC_U, [&](auto& w) {
            return WRITE_ZGS_GET_MYOPERATORS_SUCC_U(w, static_cast<int32_t>(chunk->size()), *chunk);
        }));
    }

    std::vector<ZGS_MYSPACESHIP> ships;
    for (int32_t i = 0; i < s.spaceships; ++i) {
        // Slot 0 holds the piece with the ship's own offset, so ship 703 wears 8003, or 0 once the
        // pieces run out. Slot 1 is empty.
        ships.push_back(ZGS_MYSPACESHIP{
            700 + i, 10 + i % 5, u"B", 3, {i < s.shipequips ? 8000 + i : 0, 0, kMissingShipequip}});
    }
    frames.push_back(Frame(ZGSProtocol::ZGS_GET_MYSPACESHIPS_SUCC_U, [&](auto& w) {
        return WRITE_ZGS_GET_MYSPACESHIPS_SUCC_U(w, s.spaceships, ships);
    }));

    std::vector<ZGS_MYPART> parts;
    for (int32_t i = 0; i < s.parts; ++i) {
        ZGS_MYPART p;
        p.m_iUniqindex = 2000 + i;
        p.m_iPartindex = 30 + i % 4;
        p.m_arrOptionkinds = {12, 14, 0, 0, 0};
        p.m_arrOptionvalues = {10.f, 5.f, 0.f, 0.f, 0.f};
        parts.push_back(p);
    }
    frames.push_back(Frame(ZGSProtocol::ZGS_GET_MYPARTS_U, [&](auto& w) {
        // The count is taken from the list itself.
        return WRITE_ZGS_GET_MYPARTS_U(w, static_cast<int32_t>(parts.size()), parts);
    }));

    // The four teams cover a full crew, a single operator, no ship at all, and a ship without
    // crew. Ships 700 to 702 and operator 1 also appear in the arena teams, so membership in one
    // set does not exclude the other.
    const std::array<ZGS_MYTEAM, 4> fleet{Team(700, {1, 2, 3, 4}, {2000, 2001, 0, 0}, {1, 0}),
                                          Team(701, {5, 0, 0, 0}, {2002, 0, 0, 0}, {2, 0}),
                                          Team(0, {}, {}, {}), Team(702, {}, {}, {})};
    const std::array<ZGS_MYTEAM, 4> arena{Team(701, {6, 0, 0, 0}, {}, {3000, 3001}),
                                          Team(700, {1, 0, 0, 0}, {}, {}), Team(0, {}, {}, {}),
                                          Team(702, {}, {}, {})};
    frames.push_back(Frame(ZGSProtocol::ZGS_GET_MYTEAMS_SUCC_U,
                           [&](auto& w) { return WRITE_ZGS_GET_MYTEAMS_SUCC_U(w, fleet, arena); }));

    std::vector<ExploreRecord> explores;
    for (int32_t i = 0; i < s.explores; ++i)
        explores.push_back(ExploreRecord{i + 1, {1, 2, 0}, 20240102000000LL, 0, 0, 0});
    frames.push_back(Frame(ZGSProtocol::ZGS_GET_MYEXPLORE_SUCC_U, [&](auto& w) {
        return WRITE_ZGS_GET_MYEXPLORE_SUCC_U(w, s.explores, explores, 3);
    }));

    // Equipment arrives after the operators and spaceships that wear it, so a wearer's piece
    // cannot be looked up when the wearer's own frame is read.
    std::vector<ZGS_MYOPERATOREQUIP> opequips;
    for (int32_t i = 0; i < s.opequips; ++i)
        opequips.push_back(ZGS_MYOPERATOREQUIP{5000 + i, 1, 2, 0, u"C", 0, 0});
    frames.push_back(Frame(ZGSProtocol::ZGS_GET_MYOPERATOREQUIP_U, [&](auto& w) {
        return WRITE_ZGS_GET_MYOPERATOREQUIP_U(w, s.opequips, opequips);
    }));

    std::vector<ZGS_MYSPACESHIPEQUIP> shipequips;
    for (int32_t i = 0; i < s.shipequips; ++i) {
        // The piece names ship 700 + i, the ship that wears it. With kRealistic there are 20
        // pieces for 8 ships, so pieces from 8008 on name a ship the batch does not list.
        shipequips.push_back(ZGS_MYSPACESHIPEQUIP{8000 + i, 0, {1, 0, 0, 0}, 0, u"C", 700 + i, 0});
    }
    frames.push_back(Frame(ZGSProtocol::ZGS_GET_MYSPACESHIPEQUIP_U, [&](auto& w) {
        return WRITE_ZGS_GET_MYSPACESHIPEQUIP_U(w, s.shipequips, shipequips);
    }));

    ZGS_GET_MOSUNG_MAP_SUCC_U map;
    for (int32_t t = 0; t < ZGS_GET_MOSUNG_MAP_SUCC_U::kTiles; ++t) {
        // The first twenty tiles cycle through 0 to 4 and the later ones are background. Of the
        // home region's tiles, 0 and 1 belong to the first group and 23 to the second.
        map.m_arrTiles[static_cast<size_t>(t)] =
            MosungTileRecord{t + 1, t < 20 ? t % 5 : MosungTileRecord::kBackground};
    }
    map.m_arrUsedslots = {kHomeRegion};
    map.m_iUsedslotcount = 1;
    map.m_arrPlaceddecoy[0].m_iPlacementid = 9;
    frames.push_back(Frame(ZGSProtocol::ZGS_GET_MOSUNG_MAP_SUCC_U,
                           [&](auto& w) { return WRITE_ZGS_GET_MOSUNG_MAP_SUCC_U(w, map); }));

    frames.push_back(Frame(ZGSProtocol::ZGS_GET_PVPINFOS_SUCC_U, [&](auto& w) {
        // The -2 checks that a negative value survives the encoding.
        return WRITE_ZGS_GET_PVPINFOS_SUCC_U(w, 1200, 20240131, 900, 20240131, 3, -2, 0, 0, 10, 4);
    }));
    std::array<PvpEnemyBlock, 4> enemies{};
    for (size_t k = 0; k < enemies.size(); ++k) {
        enemies[k].USERINDEX = 50 + static_cast<int32_t>(k);
        enemies[k].NICKNAME = u"적";
    }
    frames.push_back(Frame(ZGSProtocol::ZGS_RESET_PVPENEMYIES_SUCC_U, [&](auto& w) {
        return WRITE_ZGS_RESET_PVPENEMYIES_SUCC_U(w, 5, 20240102000000LL, 3, 20240102000000LL, enemies, 2, 0,
                                                  {ZGS_MYITEM{}});
    }));

    std::vector<NetLobbyeditset> sets;
    for (int32_t k = 0; k < s.lobbysets; ++k) {
        NetLobbyeditset set;
        set.m_iUniqindex = 40 + k;
        set.m_iDelegateslot = k == 0 ? 5 : 0;  // past the pages: read as page 3
        // Page 3 holds operator 1 in every set, while page 0 holds operator 2 except in the first
        // set, where it is 0. The first set's slot 5 thus leads to operator 1, and the others'
        // slot 0 to operator 2.
        set.m_arrEditdatas[3].m_iMyoperator = 1;
        set.m_arrEditdatas[0].m_iMyoperator = k == 0 ? 0 : 2;
        sets.push_back(set);
    }
    frames.push_back(Frame(ZGSProtocol::ZGS_GET_LOBBYOPERATOREDIT_U, [&](auto& w) {
        // The closing 41 is the id of the second set, which is in the list when there are at least
        // two.
        return WRITE_ZGS_GET_LOBBYOPERATOREDIT_U(w, s.lobbysets, sets, 41);
    }));

    std::vector<ZGS_MYSTRIKER> strikers;
    for (int32_t i = 0; i < s.strikers; ++i)
        strikers.push_back(ZGS_MYSTRIKER{3000 + i, 1, u"C", 0, 1, 0, 0, 0});
    frames.push_back(Frame(ZGSProtocol::ZGS_GET_MYSTRIKERS_U,
                           [&](auto& w) { return WRITE_ZGS_GET_MYSTRIKERS_U(w, s.strikers, strikers); }));

    frames.push_back(Frame(ZGSProtocol::ZGS_GET_ABYSSDATA_SUCC_U, [&](auto& w) {
        // Item 13 lies outside the 1000 + i range, so FillTables gives it no row.
        return WRITE_ZGS_GET_ABYSSDATA_SUCC_U(w, 5000, 4000, 3, 120, 12.5, 100, 140, {RankingRowBlock{}}, 0,
                                              20240131, 30, {ZGS_MYITEM{13, 2}});
    }));

    std::vector<int32_t> relations;
    for (int32_t i = 0; i < s.relations; ++i) relations.push_back(i + 1);
    for (int32_t kind = 0; kind < 2; ++kind) {
        // With 15 relations, kind 0 sends 1 to 15 and kind 1 sends 1 to 14, so the two lists can
        // be told apart by length.
        const std::vector<int32_t> list(relations.begin(), relations.end() - kind);  // track 1 one shorter
        frames.push_back(Frame(ZGSProtocol::ZGS_GET_MYRELATIONSHIPS_SUCC_U, [&](auto& w) {
            return WRITE_ZGS_GET_MYRELATIONSHIPS_SUCC_U(w, static_cast<int32_t>(list.size()), list, kind);
        }));
    }

    std::vector<int32_t> chapters(static_cast<size_t>(s.paidchapters), 0);
    // Even positions are set to 1 and odd ones stay 0, so ten chapters give five that are set.
    for (size_t i = 0; i < chapters.size(); i += 2) chapters[i] = 1;
    std::vector<int32_t> paid;
    for (int32_t i = 0; i < s.paidindexes; ++i) paid.push_back(500 + i);
    frames.push_back(Frame(ZGSProtocol::ZGS_GET_MYPAIDMISSIONS_SUCC_U, [&](auto& w) {
        return WRITE_ZGS_GET_MYPAIDMISSIONS_SUCC_U(w, s.paidchapters, chapters, s.paidindexes, paid);
    }));
    return frames;
}

}  // namespace loginbatch
