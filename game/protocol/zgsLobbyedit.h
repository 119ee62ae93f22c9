// Relationship rewards and the lobby operator arrangements. An arrangement slot travels as
// ZGS_LOBBYOPERATOR (six int32, then four float); an arrangement always holds four of them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

using NetLobbyeditslots = std::array<ZGS_LOBBYOPERATOR, 4>;

// One saved lobby arrangement, 168 bytes.
struct NetLobbyeditset {
    // This and the next member are plain int32 values; nothing in the struct checks the 0..3 range
    // of the delegate slot, so code that indexes m_arrEditdatas with a received value has to check
    // it first.
    int32_t m_iUniqindex = 0;     // the server's number of the arrangement
    int32_t m_iDelegateslot = 0;  // 0..3: the slot whose operator stands for the arrangement
    // A fixed array, so no count travels with it: four slots of 40 bytes make 160, and an empty
    // slot is sent as 40 zero bytes instead of being left out.
    NetLobbyeditslots m_arrEditdatas{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Call order is wire order: number at 0, delegate slot at 4, slots from 8 to 167. Moving a
        // line here moves the bytes of the arrangement inside the login-time list too.
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.I32("DELEGATESLOT", m.m_iDelegateslot);
        v.Array("EDITDATAS", m.m_arrEditdatas);
    }
};

struct ZGS_GET_MYRELATIONSHIPS {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iRewardtype = 0;  // reward track 0 or 1
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The prefix is the session value at byte 0 and the user index at byte 4, taken from the
        // record itself, so the request structs keep these two member names.
        proto::RequestPrefix(v, m);
        v.I32("REWARDTYPE", m.m_iRewardtype);
    }
};

struct ZGS_GET_MYRELATIONSHIPS_SUCC_U {
    // Limit handed to CountedArray. A full list of 1000 numbers makes a reply of 8 + 4 * 1000 =
    // 4008 bytes.
    static constexpr int32_t kMaxIndexes = 1000;
    // Has to equal the size of the vector when a reply is built, because the count tells the
    // reader where the list ends and the track begins.
    int32_t m_iCount = 0;
    std::vector<int32_t> m_iCompleteindexes;  // collected relationship numbers
    int32_t m_iRewardtype = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The count goes first, then 4 bytes per number, so REWARDTYPE has no fixed place: it sits
        // at 4 after an empty list and at 12 after two numbers.
        v.CountedArray("COMPLETEINDEXES", m.m_iCount, m.m_iCompleteindexes, kMaxIndexes);
        v.I32("REWARDTYPE", m.m_iRewardtype);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_GET_MYRELATIONSHIPS_FAIL_U)

struct ZGS_RELATIONSHIP_COMPLETE {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iIndex = 0;  // relationship number
    int32_t m_iRewardtype = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        // The number lies at 8 and the track at 12. Both are int32, so swapping the two calls
        // would keep the size of 16 bytes and still send the wrong request.
        v.I32("INDEX", m.m_iIndex);
        v.I32("REWARDTYPE", m.m_iRewardtype);
    }
};

struct ZGS_RELATIONSHIP_COMPLETE_SUCC_U {
    static constexpr int32_t kMaxRewards = 100;
    // The count that belongs to m_arrRewards, in spite of its different name.
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrRewards;  // amounts received
    int32_t m_iAddhp = 0;                  // bonus points gained
    int32_t m_iAddpower = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // A reward takes 8 bytes, item number then amount. With one reward ADDHP lies at 12 and
        // ADDPOWER at 16, 20 bytes in total.
        v.CountedArray("REWARDS", m.m_iItemcount, m.m_arrRewards, kMaxRewards);
        v.I32("ADDHP", m.m_iAddhp);
        v.I32("ADDPOWER", m.m_iAddpower);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_RELATIONSHIP_COMPLETE_FAIL_U)

// Comes with the login replies; no request asks for it.
struct ZGS_GET_LOBBYOPERATOREDIT_U {
    // Ten arrangements fill 8 + 10 * 168 = 1688 bytes, the largest reply within this limit.
    static constexpr int32_t kMaxDatas = 10;
    int32_t m_iCount = 0;
    std::vector<NetLobbyeditset> m_arrDatas;
    int32_t m_iEditindex = 0;  // the arrangement picked for the lobby, 0 = random
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("DATAS", m.m_iCount, m.m_arrDatas, kMaxDatas);
        // Follows the list, so its offset is 4 + 168n: 4 without arrangements, 172 after one.
        v.I32("EDITINDEX", m.m_iEditindex);
    }
};

struct ZGS_CHANGE_LOBBYOPERATOREDIT {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iEditindex = 0;  // 0 = save as a new arrangement
    // Has the same meaning as m_iDelegateslot of a saved arrangement: a slot position, not an
    // operator number.
    int32_t m_iDelegate = 0;
    NetLobbyeditslots m_arrList{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("EDITINDEX", m.m_iEditindex);
        v.I32("DELEGATE", m.m_iDelegate);
        v.Array("LIST", m.m_arrList);
    }
};

// Has the field order and the 168 bytes of one NetLobbyeditset under other member names, so the
// three values can be copied straight into a stored arrangement.
struct ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U {
    int32_t m_iEditindex = 0;  // a new arrangement gets its number here
    int32_t m_iDelegate = 0;
    // The slots come back in full, spare fields included, and can be sent again in a later change
    // request without loss.
    NetLobbyeditslots m_arrList{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("EDITINDEX", m.m_iEditindex);
        v.I32("DELEGATE", m.m_iDelegate);
        v.Array("LIST", m.m_arrList);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U)

struct ZGS_DELETE_LOBBYOPERATOREDIT {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iEditindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("EDITINDEX", m.m_iEditindex);
    }
};

struct ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U {
    // The whole reply is this number, 4 bytes; a shorter payload is refused.
    int32_t m_iEditindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("EDITINDEX", m.m_iEditindex);
    }
};

// 1: the selected arrangement cannot be removed.
WEX_ZGS_RESULT_REPLY(ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U)

struct ZGS_SELECT_LOBBYOPERATOREDIT {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iEditindex = 0;  // 0 = random
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("EDITINDEX", m.m_iEditindex);
    }
};

// Zero is a valid answer here, since it stands for random. Judge success by the return value of
// the reader, not by a number other than zero.
struct ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U {
    int32_t m_iEditindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("EDITINDEX", m.m_iEditindex);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_SELECT_LOBBYOPERATOREDIT_FAIL_U)

namespace csWRITE_ZGSProtocol {
// The writers return the size of the message in bytes, 12 for this one.
int64_t WRITE_ZGS_GET_MYRELATIONSHIPS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                      int32_t rewardtype);
// Pass completeindexes.size() as count. Two numbers give 8 + 2 * 4 = 16 bytes.
int64_t WRITE_ZGS_GET_MYRELATIONSHIPS_SUCC_U(proto::Writer& stream, int32_t count,
                                             const std::vector<int32_t>& completeindexes, int32_t rewardtype);
int64_t WRITE_ZGS_RELATIONSHIP_COMPLETE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                        int32_t index, int32_t rewardtype);
// The size is 12 + 8n bytes for n rewards; itemcount has to match the vector.
int64_t WRITE_ZGS_RELATIONSHIP_COMPLETE_SUCC_U(proto::Writer& stream, int32_t itemcount,
                                               const std::vector<ZGS_MYITEM>& rewards, int32_t addhp,
                                               int32_t addpower);
// Here count is the number of arrangements, not of slots: one arrangement gives 176 bytes.
int64_t WRITE_ZGS_GET_LOBBYOPERATOREDIT_U(proto::Writer& stream, int32_t count,
                                          const std::vector<NetLobbyeditset>& datas, int32_t editindex);
// Always four slots (bytes 16 to 175).
int64_t WRITE_ZGS_CHANGE_LOBBYOPERATOREDIT(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                           int32_t editindex, int32_t delegate,
                                           const NetLobbyeditslots& list);
// 168 bytes, 8 less than the request, because a reply carries no session value and user index.
int64_t WRITE_ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U(proto::Writer& stream, int32_t editindex, int32_t delegate,
                                                  const NetLobbyeditslots& list);
int64_t WRITE_ZGS_DELETE_LOBBYOPERATOREDIT(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                           int32_t editindex);
int64_t WRITE_ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U(proto::Writer& stream, int32_t editindex);
// Has the same 12-byte shape as the delete request, so the bytes alone do not tell the two apart.
int64_t WRITE_ZGS_SELECT_LOBBYOPERATOREDIT(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                           int32_t editindex);
int64_t WRITE_ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U(proto::Writer& stream, int32_t editindex);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The readers fill rec and return false when the payload does not fit the layout; use rec after a
// true result.
bool csREAD_ZGS_GET_MYRELATIONSHIPS(proto::Payload payload, ZGS_GET_MYRELATIONSHIPS& rec);
bool csREAD_ZGS_GET_MYRELATIONSHIPS_SUCC_U(proto::Payload payload, ZGS_GET_MYRELATIONSHIPS_SUCC_U& rec);
bool csREAD_ZGS_RELATIONSHIP_COMPLETE(proto::Payload payload, ZGS_RELATIONSHIP_COMPLETE& rec);
bool csREAD_ZGS_RELATIONSHIP_COMPLETE_SUCC_U(proto::Payload payload, ZGS_RELATIONSHIP_COMPLETE_SUCC_U& rec);
// A record may be reused: reading a reply with count 0 empties the list left from an earlier one.
bool csREAD_ZGS_GET_LOBBYOPERATOREDIT_U(proto::Payload payload, ZGS_GET_LOBBYOPERATOREDIT_U& rec);
bool csREAD_ZGS_CHANGE_LOBBYOPERATOREDIT(proto::Payload payload, ZGS_CHANGE_LOBBYOPERATOREDIT& rec);
bool csREAD_ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U(proto::Payload payload,
                                                ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U& rec);
bool csREAD_ZGS_DELETE_LOBBYOPERATOREDIT(proto::Payload payload, ZGS_DELETE_LOBBYOPERATOREDIT& rec);
bool csREAD_ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U(proto::Payload payload,
                                                ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U& rec);
bool csREAD_ZGS_SELECT_LOBBYOPERATOREDIT(proto::Payload payload, ZGS_SELECT_LOBBYOPERATOREDIT& rec);
bool csREAD_ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U(proto::Payload payload,
                                                ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
