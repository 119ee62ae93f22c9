// Exploration and help-reward messages.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// One running exploration; an exploration index of 0 or less means none runs in the slot.
struct ExploreRecord {
    // The default of 0 makes a freshly built record count as an empty slot.
    int32_t m_iExploreindex = 0;
    std::array<int32_t, 3> m_arrOperatoruniqindexes{};
    // Fourteen digits do not fit into 32 bits, hence int64_t. The digits are a calendar time and
    // not a number of seconds: from 09:59:59 to 10:00:00 the value grows by 4041, so convert it
    // before taking differences.
    int64_t m_lStarttime = 0;  // yyyyMMddHHmmss, UTC
    int32_t m_iExtra = 0;
    int32_t m_iCreditedseconds = 0;
    int32_t m_iAdver = 0;
    // Used for both reading and writing, and also for records nested in other messages. Any change
    // here moves the fields behind the record in the list, start, stop and reduce-time replies.
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("EXPLOREINDEX", m.m_iExploreindex);
        // Three ids without a count, at offsets 4 to 15. The start time follows at 16 and the last
        // three fields at 24, 28 and 32, so a record takes 36 bytes.
        v.Array("OPERATORUNIQINDEXES", m.m_arrOperatoruniqindexes);
        v.I64("STARTTIME", m.m_lStarttime);
        v.I32("EXTRA", m.m_iExtra);
        v.I32("CREDITEDSECONDS", m.m_iCreditedseconds);
        v.I32("ADVER", m.m_iAdver);
    }
};

WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MYEXPLORE)

struct ZGS_GET_MYEXPLORE_SUCC_U {
    // Limit for this list only; the collect request has a constant of the same name with the value
    // 30. A full list makes 8 + 100 * 36 = 3608 bytes.
    static constexpr int32_t kMaxExplores = 100;
    int32_t m_iExplorecount = 0;
    std::vector<ExploreRecord> m_arrExplores;
    int32_t m_iAdvercount = 0;  // advert reductions used today
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Covers the count as well as the records, so m_iExplorecount needs no line of its own.
        v.CountedArray("EXPLORES", m.m_iExplorecount, m.m_arrExplores, kMaxExplores);
        v.I32("ADVERCOUNT", m.m_iAdvercount);
    }
};

struct ZGS_EXPLORE_START {
    // Six ids at most, which gives a request of 16 + 6 * 4 = 40 bytes.
    static constexpr int32_t kMaxOperators = 6;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iExploreindex = 0;
    int32_t m_iOperatorcount = 0;
    std::vector<int32_t> m_arrOperators;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("EXPLOREINDEX", m.m_iExploreindex);
        // The prefix and the exploration index take 12 bytes, so the count is at 12 and the ids
        // start at 16.
        v.CountedArray("OPERATORS", m.m_iOperatorcount, m.m_arrOperators, kMaxOperators);
    }
};

struct ZGS_EXPLORE_START_SUCC_U {
    std::array<ExploreRecord, 1> m_arrExplore{};
    std::array<int32_t, 4> m_arrNewquestcounts{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Always one record and no count, so the quest counters sit at offset 36 and the message
        // has 52 bytes.
        v.Array("EXPLORE", m.m_arrExplore);
        v.Array("NEWQUESTCOUNTS", m.m_arrNewquestcounts);
    }
};

struct ZGS_EXPLORE_RECV {
    // The same limit as kMaxClosed in the reply, so a full request and its list of closed
    // explorations have equal room.
    static constexpr int32_t kMaxExplores = 30;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iExplorecount = 0;
    std::vector<int32_t> m_arrExploreindexes;
    int32_t m_iRecvall = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.CountedArray("EXPLOREINDEXES", m.m_iExplorecount, m.m_arrExploreindexes, kMaxExplores);
        // Stands behind a variable list: with n indexes it is at 12 + 4n, so 20 for two
        // explorations.
        v.I32("RECVALL", m.m_iRecvall);
    }
};

struct ZGS_EXPLORE_RECV_SUCC_U {
    static constexpr int32_t kMaxClosed = 30;
    // Much larger than the other three limits; a full item list alone takes 300 * 8 = 2400 bytes.
    static constexpr int32_t kMaxItems = 300;
    static constexpr int32_t kMaxOperatorequips = 30;
    static constexpr int32_t kMaxSpaceshipequips = 30;
    // The four counts in this record are set by whoever fills it. Keep each equal to the size of
    // the vector declared after it.
    int32_t m_iClosedcount = 0;
    std::vector<int32_t> m_arrClosed;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    int32_t m_iGoldgained = 0;
    // 64 bits wide, unlike the gained amount above it, so the two take 4 and 8 bytes on the wire.
    int64_t m_lGold = 0;
    int32_t m_iOperatorequipcount = 0;
    std::vector<ZGS_MYOPERATOREQUIP> m_arrOperatorequips;
    int32_t m_iSpaceshipequipcount = 0;
    std::vector<ZGS_MYSPACESHIPEQUIP> m_arrSpaceshipequips;
    std::array<int32_t, 4> m_arrNewquestcounts{};
    int32_t m_iRecvall = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Four counted lists share this message, so a wrong count in one makes the reader take all
        // later fields from the wrong place. With four empty lists 48 bytes remain.
        v.CountedArray("CLOSED", m.m_iClosedcount, m.m_arrClosed, kMaxClosed);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        // With 2 closed explorations and 3 items this field starts at 4 + 8 + 4 + 24 = 40 and the
        // gold at 44.
        v.I32("GOLDGAINED", m.m_iGoldgained);
        v.I64("GOLD", m.m_lGold);
        v.CountedArray("OPERATOREQUIPS", m.m_iOperatorequipcount, m.m_arrOperatorequips, kMaxOperatorequips);
        v.CountedArray("SPACESHIPEQUIPS", m.m_iSpaceshipequipcount, m.m_arrSpaceshipequips,
                       kMaxSpaceshipequips);
        v.Array("NEWQUESTCOUNTS", m.m_arrNewquestcounts);
        v.I32("RECVALL", m.m_iRecvall);
    }
};

struct ZGS_EXPLORE_STOP {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iExploreindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Session value and user index come first, which makes this request 12 bytes long.
        proto::RequestPrefix(v, m);
        v.I32("EXPLOREINDEX", m.m_iExploreindex);
    }
};

struct ZGS_EXPLORE_STOP_SUCC_U {
    // An array and not a vector, so a reader needs no check for an empty list; what can be empty
    // is the slot, shown by an index of 0 or less.
    std::array<ExploreRecord, 1> m_arrExplore{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("EXPLORE", m.m_arrExplore);
    }
};

struct ZGS_EXPLORE_REDUCETIME {
    static constexpr int32_t kMaxItems = 6;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iExploreindex = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("EXPLOREINDEX", m.m_iExploreindex);
        // The exploration index is at offset 8, the item count at 12 and the items from 16, so two
        // stacks give 32 bytes.
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
    }
};

struct ZGS_EXPLORE_REDUCETIME_SUCC_U {
    // Equal to the limit in the request but a constant of its own; raising one does not raise the
    // other.
    static constexpr int32_t kMaxItems = 6;
    std::array<ExploreRecord, 1> m_arrExplore{};
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    int32_t m_iAdvercount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The record goes before the list, so its offset stays 0 and the item count is at 36
        // however many items follow. With two items the advert count is at 40 + 16 = 56.
        v.Array("EXPLORE", m.m_arrExplore);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        v.I32("ADVERCOUNT", m.m_iAdvercount);
    }
};

struct ZGS_RECV_HELP {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iHelptype = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("HELPTYPE", m.m_iHelptype);
    }
};

struct ZGS_RECV_HELP_SUCC_U {
    int32_t m_iHelptype = 0;
    int32_t m_iCrystal = 0;  // crystals granted
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The help type is sent in front of the crystals, so the reply names the reward it belongs
        // to.
        v.I32("HELPTYPE", m.m_iHelptype);
        v.I32("CRYSTAL", m.m_iCrystal);
    }
};

// These macros declare the failure replies from the name alone; their definitions are the DEFINE
// lines at the top of the source file.
WEX_ZGS_RESULT_REPLY(ZGS_GET_MYEXPLORE_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_EXPLORE_START_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_EXPLORE_RECV_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_EXPLORE_STOP_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_EXPLORE_REDUCETIME_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_RECV_HELP_FAIL_U)

namespace csWRITE_ZGSProtocol {
// The limit of 100 records is kMaxExplores of the reply struct.
int64_t WRITE_ZGS_GET_MYEXPLORE_SUCC_U(proto::Writer& stream, int32_t explorecount,
                                       const std::vector<ExploreRecord>& explores, int32_t advercount);
// Writes exactly operatorcount ids (capped at 6).
int64_t WRITE_ZGS_EXPLORE_START(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                int32_t exploreindex, int32_t operatorcount,
                                const std::vector<int32_t>& operators);
// explore is a vector although one record is sent, so pass exactly one element.
int64_t WRITE_ZGS_EXPLORE_START_SUCC_U(proto::Writer& stream, const std::vector<ExploreRecord>& explore,
                                       const std::array<int32_t, 4>& newquestcounts);
int64_t WRITE_ZGS_EXPLORE_RECV(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                               int32_t explorecount, const std::vector<int32_t>& exploreindexes,
                               int32_t recvall);
// The one writer here that takes a whole record; set the four counts and their lists first.
int64_t WRITE_ZGS_EXPLORE_RECV_SUCC_U(proto::Writer& stream, const ZGS_EXPLORE_RECV_SUCC_U& rec);
int64_t WRITE_ZGS_EXPLORE_STOP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                               int32_t exploreindex);
int64_t WRITE_ZGS_EXPLORE_STOP_SUCC_U(proto::Writer& stream, const std::vector<ExploreRecord>& explore);
// Writes exactly itemcount records (capped at 6).
int64_t WRITE_ZGS_EXPLORE_REDUCETIME(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                     int32_t exploreindex, int32_t itemcount,
                                     const std::vector<ZGS_MYITEM>& items);
// The vector rule of the start reply holds here too, while items may have up to six entries,
// counted by itemcount.
int64_t WRITE_ZGS_EXPLORE_REDUCETIME_SUCC_U(proto::Writer& stream, const std::vector<ExploreRecord>& explore,
                                            int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
                                            int32_t advercount);
int64_t WRITE_ZGS_RECV_HELP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t helptype);
int64_t WRITE_ZGS_RECV_HELP_SUCC_U(proto::Writer& stream, int32_t helptype, int32_t crystal);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The readers fill the caller's rec and report success as a bool; use the fields only after true.
bool csREAD_ZGS_GET_MYEXPLORE_SUCC_U(proto::Payload payload, ZGS_GET_MYEXPLORE_SUCC_U& rec);
bool csREAD_ZGS_EXPLORE_START(proto::Payload payload, ZGS_EXPLORE_START& rec);
bool csREAD_ZGS_EXPLORE_START_SUCC_U(proto::Payload payload, ZGS_EXPLORE_START_SUCC_U& rec);
bool csREAD_ZGS_EXPLORE_RECV(proto::Payload payload, ZGS_EXPLORE_RECV& rec);
bool csREAD_ZGS_EXPLORE_RECV_SUCC_U(proto::Payload payload, ZGS_EXPLORE_RECV_SUCC_U& rec);
bool csREAD_ZGS_EXPLORE_STOP(proto::Payload payload, ZGS_EXPLORE_STOP& rec);
bool csREAD_ZGS_EXPLORE_STOP_SUCC_U(proto::Payload payload, ZGS_EXPLORE_STOP_SUCC_U& rec);
bool csREAD_ZGS_EXPLORE_REDUCETIME(proto::Payload payload, ZGS_EXPLORE_REDUCETIME& rec);
bool csREAD_ZGS_EXPLORE_REDUCETIME_SUCC_U(proto::Payload payload, ZGS_EXPLORE_REDUCETIME_SUCC_U& rec);
bool csREAD_ZGS_RECV_HELP(proto::Payload payload, ZGS_RECV_HELP& rec);
bool csREAD_ZGS_RECV_HELP_SUCC_U(proto::Payload payload, ZGS_RECV_HELP_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
