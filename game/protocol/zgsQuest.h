// Quest, event-quest, story-event and extra-tutorial messages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"

// One quest's state, 12 bytes.
struct ZGS_MYQUEST {
    int32_t m_iQuestindex = 0;  // the quest's UNIQINDEX
    int32_t m_iProgress = 0;
    int32_t m_iRecved = 0;  // 1 once claimed
    // One description of the fields serves writing and reading: V is the visitor that moves the
    // bytes, and M is deduced as the record type, const or not. A change in a Layout therefore
    // alters both directions at once, and the program at the other end has to change with it.
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The order of these calls is the wire order: a quest {101, 5, 1} goes out as index 101,
        // progress 5, claimed 1. The strings are labels for the visitor and take up no bytes, or
        // an entry would be longer than three int32_t.
        v.I32("QUESTINDEX", m.m_iQuestindex);
        v.I32("PROGRESS", m.m_iProgress);
        v.I32("RECVED", m.m_iRecved);
    }
};

// One claimed event quest, 8 bytes.
struct ZGS_MYEVENTQUEST {
    int32_t m_iQuestindex = 0;
    int32_t m_iState = 0;  // above 0: its points count toward the event gauge
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("QUESTINDEX", m.m_iQuestindex);
        v.I32("STATE", m.m_iState);
    }
};

// The body is just the 8-byte prefix. It has no field to choose a list, and the reply carries
// three of them.
struct ZGS_GET_MYQUEST {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // RequestPrefix is given the whole record and lays out the session value and then the user
        // index, as the first eight bytes of a request. Because it takes the record and not two
        // fields, the request structs keep the same names for these two members.
        proto::RequestPrefix(v, m);
    }
};

// Three counted lists come before the two times, so the times have no fixed offset: REMAINTIME1
// starts at 12 + 12 * the number of quests in the three lists together. With one, two and one
// quests that is byte 60 of 68.
struct ZGS_GET_MYQUEST_SUCC_U {
    // These are the highest counts a reader accepts, not sizes that are sent: 100 passes, 101 and
    // -1 are refused. With the three lists full the message is 20 + 12 * 500 = 6020 bytes.
    static constexpr int32_t kMaxQuests1 = 100;
    static constexpr int32_t kMaxQuests2 = 100;
    static constexpr int32_t kMaxQuests3 = 300;
    // The count is a member of its own beside the vector, so code that fills the record by hand
    // has to set both.
    int32_t m_iQuestcount1 = 0;
    std::vector<ZGS_MYQUEST> m_arrQuests1;
    int32_t m_iQuestcount2 = 0;
    std::vector<ZGS_MYQUEST> m_arrQuests2;
    int32_t m_iQuestcount3 = 0;
    std::vector<ZGS_MYQUEST> m_arrQuests3;
    // Signed and passed through without clamping: a time of -5 is read back as -5, so users of the
    // record have to cope with values below zero.
    int32_t m_iRemaintime1 = 0;  // seconds until kind 1 is renewed
    int32_t m_iRemaintime2 = 0;  // seconds until kind 2 is renewed
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The count goes out directly before its entries. A refused count ends the read here, and
        // the fields further down keep what they held before the call.
        v.CountedArray("QUESTS1", m.m_iQuestcount1, m.m_arrQuests1, kMaxQuests1);
        v.CountedArray("QUESTS2", m.m_iQuestcount2, m.m_arrQuests2, kMaxQuests2);
        v.CountedArray("QUESTS3", m.m_iQuestcount3, m.m_arrQuests3, kMaxQuests3);
        v.I32("REMAINTIME1", m.m_iRemaintime1);
        v.I32("REMAINTIME2", m.m_iRemaintime2);
    }
};

struct ZGS_GET_MYQUEST_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_REWARD_MYQUEST {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iQuesttype = 0;  // the quest's QUESTTYPE
    int32_t m_iQuestindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The prefix comes first in each request, which leaves the fields of the message itself
        // starting at byte 8: QUESTTYPE at 8 and QUESTINDEX at 12.
        proto::RequestPrefix(v, m);
        v.I32("QUESTTYPE", m.m_iQuesttype);
        v.I32("QUESTINDEX", m.m_iQuestindex);
    }
};

// The four lists have entries of different sizes: 8 bytes for an item, 43 for a part, 32 for an
// operator equip and 44 for a spaceship equip. The message is 52 bytes with the lists empty, 60
// with one item, and 103 with one item and one part.
struct ZGS_REWARD_MYQUEST_SUCC_U {
    // Each list is held to its own limit, so a message with 51 parts is refused even if the other
    // lists are empty.
    static constexpr int32_t kMaxItems = 100;
    static constexpr int32_t kMaxParts = 50;
    static constexpr int32_t kMaxOperatorequips = 30;
    static constexpr int32_t kMaxSpaceshipequips = 30;
    int32_t m_iQuesttype = 0;
    int32_t m_iQuestindex = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;  // amounts granted
    int32_t m_iPartcount = 0;
    std::vector<ZGS_MYPART> m_arrParts;
    int32_t m_iOperatorequipcount = 0;
    std::vector<ZGS_MYOPERATOREQUIP> m_arrOperatorequips;
    int32_t m_iSpaceshipequipcount = 0;
    std::vector<ZGS_MYSPACESHIPEQUIP> m_arrSpaceshipequips;
    // Its four bytes still have to be sent, since leaving them out would move the exp and the
    // fields after it.
    int32_t m_iValue = 0;                         // carried, never read
    // Needs 64 bits: a total such as 987654321012 is far above the int32_t maximum of 2147483647.
    int64_t m_lExp = 0;                           // total
    // An array of fixed size 1, so its 12 bytes go out even when there is no next quest.
    std::array<ZGS_MYQUEST, 1> m_arrNextquest{};  // m_iQuestindex 0: none
    int32_t m_iNewquestcount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("QUESTTYPE", m.m_iQuesttype);
        v.I32("QUESTINDEX", m.m_iQuestindex);
        // The lists are read one after another, and each one's start depends on the lengths of
        // those before it. Changing their order changes the format even though the names stay the
        // same.
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        v.CountedArray("PARTS", m.m_iPartcount, m.m_arrParts, kMaxParts);
        v.CountedArray("OPERATOREQUIPS", m.m_iOperatorequipcount, m.m_arrOperatorequips, kMaxOperatorequips);
        v.CountedArray("SPACESHIPEQUIPS", m.m_iSpaceshipequipcount, m.m_arrSpaceshipequips,
                       kMaxSpaceshipequips);
        v.I32("VALUE", m.m_iValue);
        // No alignment padding is inserted. With one item the exp starts at byte 36, which is not
        // a multiple of 8, so the bytes cannot simply be laid over a C++ struct.
        v.I64("EXP", m.m_lExp);
        // Unlike CountedArray, Array sends no length; both ends rely on the size in the member's
        // type.
        v.Array("NEXTQUEST", m.m_arrNextquest);
        v.I32("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

// 1: the quest's period is over.
struct ZGS_REWARD_MYQUEST_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_REWARD_MYQUEST_ALL {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    // Not the same scale as the type in a single claim: the tests send 3 here but 21 there, though
    // both fields carry the label QUESTTYPE.
    int32_t m_iQuesttype = 0;  // kind 1..3
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("QUESTTYPE", m.m_iQuesttype);
    }
};

struct ZGS_REWARD_MYQUEST_ALL_SUCC_U {
    // Ten times the limit of a single claim. A full list makes a message of 36 + 8 * 1000 = 8036
    // bytes.
    static constexpr int32_t kMaxItems = 1000;
    int32_t m_iQuesttype = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;  // amounts granted
    int32_t m_iValue = 0;
    int64_t m_lExp = 0;  // total
    // Four numbers with no length in front, 16 bytes at the end of the message. Changing the
    // array's size changes the message length for both ends.
    std::array<int32_t, 4> m_arrNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("QUESTTYPE", m.m_iQuesttype);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        v.I32("VALUE", m.m_iValue);
        // Starts at 12 + 8 * the number of items, so at byte 20 with one item.
        v.I64("EXP", m.m_lExp);
        v.Array("NEWQUESTCOUNT", m.m_arrNewquestcount);
    }
};

struct ZGS_REWARD_MYQUEST_ALL_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_TUTOEX_COMPLETE {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    // In steps of 100000 this range gives the numbers 11 to 23 once divided, which is the form the
    // success reply uses.
    int32_t m_iTutoex = 0;  // 1100000 .. 2300000
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("TUTOEX", m.m_iTutoex);
    }
};

struct ZGS_TUTOEX_COMPLETE_SUCC_U {
    // Tutorial 1400000 is held as the unit 1400000 / 100000 = 14. The 32 bytes have room for 16
    // units, enough for the 13 values from 11 to 23.
    std::u16string m_strTutoexdatas;  // 32 bytes: one finished tutorial / 100000 per code unit
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // 32 is a length in bytes, not in characters. Shorter strings are padded with zeros and
        // the padding is dropped on reading, so {11, 14} comes back as two units. A unit of 0 at
        // the end would be lost with the padding.
        v.Text("TUTOEXDATAS", m.m_strTutoexdatas, 32);
    }
};

struct ZGS_TUTOEX_COMPLETE_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_EVENT_COMPLETE {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iEventindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("EVENTINDEX", m.m_iEventindex);
    }
};

// The length is 40 bytes plus 8 for each item. The event index is repeated from the request, while
// the string can list several events.
struct ZGS_EVENT_COMPLETE_SUCC_U {
    static constexpr int32_t kMaxItems = 100;
    int32_t m_iEventindex = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    std::u16string m_strEventcompletes;  // 32 bytes: one event index per code unit
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("EVENTINDEX", m.m_iEventindex);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        // Follows a list of variable length, so it starts at 8 + 8 * the number of items: byte 24
        // when there are two.
        v.Text("EVENTCOMPLETES", m.m_strEventcompletes, 32);
    }
};

struct ZGS_EVENT_COMPLETE_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_GET_EVENTQUEST {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
    }
};

// Fixed up to the quest count: points at byte 0, progress at 28, count at 56. After that the
// offsets move with the list, and REMAINTIME starts at 60 + 8 * the number of quests.
struct ZGS_GET_EVENTQUEST_SUCC_U {
    static constexpr int32_t kMaxQuests = 300;
    // The position is the type minus 1, so type 7 is at index 6. The same rule holds for the
    // progress array.
    std::array<int32_t, 7> m_arrTypepoints{};    // event-quest types 1..7
    std::array<int32_t, 7> m_arrTypeprogress{};  // event-quest types 1..7
    int32_t m_iQuestcount = 0;
    std::vector<ZGS_MYEVENTQUEST> m_arrQuests;
    int32_t m_iRemaintime = 0;  // seconds until the event ends
    int32_t m_iBasepoints = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The seven values go out bare, 28 bytes for each of the two arrays. An eighth type would
        // move the count and everything behind it.
        v.Array("TYPEPOINTS", m.m_arrTypepoints);
        v.Array("TYPEPROGRESS", m.m_arrTypeprogress);
        v.CountedArray("QUESTS", m.m_iQuestcount, m.m_arrQuests, kMaxQuests);
        v.I32("REMAINTIME", m.m_iRemaintime);
        v.I32("BASEPOINTS", m.m_iBasepoints);
    }
};

struct ZGS_GET_EVENTQUEST_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_COMPLETE_EVENTQUEST {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    // Uses the same 1..7 numbering as the two arrays in ZGS_GET_EVENTQUEST_SUCC_U, so subtract 1
    // before using it as an index there.
    int32_t m_iQuesttype = 0;  // 1..7
    int32_t m_iQuestindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("QUESTTYPE", m.m_iQuesttype);
        v.I32("QUESTINDEX", m.m_iQuestindex);
    }
};

// Has no counted list, so the length is 16 bytes in each case: index at 0, value at 4, the one
// item at 8.
struct ZGS_COMPLETE_EVENTQUEST_SUCC_U {
    int32_t m_iQuestindex = 0;
    int32_t m_iValue = 0;
    std::array<ZGS_MYITEM, 1> m_arrItems{};  // item index above 0: the reward comes by mail
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("QUESTINDEX", m.m_iQuestindex);
        v.I32("VALUE", m.m_iValue);
        v.Array("ITEMS", m.m_arrItems);
    }
};

struct ZGS_COMPLETE_EVENTQUEST_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

namespace csWRITE_ZGSProtocol {
// The WRITE_ functions return the number of bytes in the message, 8 for this one. A writer can be
// used again: the next call replaces the earlier message instead of adding to it, so the bytes
// have to be taken out before then.
int64_t WRITE_ZGS_GET_MYQUEST(proto::Writer& stream, int32_t sessionvalue, int32_t userindex);
int64_t WRITE_ZGS_GET_MYQUEST_SUCC_U(proto::Writer& stream, int32_t questcount1,
                                     const std::vector<ZGS_MYQUEST>& quests1, int32_t questcount2,
                                     const std::vector<ZGS_MYQUEST>& quests2, int32_t questcount3,
                                     const std::vector<ZGS_MYQUEST>& quests3, int32_t remaintime1,
                                     int32_t remaintime2);
int64_t WRITE_ZGS_GET_MYQUEST_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_REWARD_MYQUEST(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                 int32_t questtype, int32_t questindex);
// Each count stands before its list and must agree with it. Four of the parameters are such
// counts, and the compiler cannot tell one from another.
int64_t WRITE_ZGS_REWARD_MYQUEST_SUCC_U(
    proto::Writer& stream, int32_t questtype, int32_t questindex, int32_t itemcount,
    const std::vector<ZGS_MYITEM>& items, int32_t partcount, const std::vector<ZGS_MYPART>& parts,
    int32_t operatorequipcount, const std::vector<ZGS_MYOPERATOREQUIP>& operatorequips,
    int32_t spaceshipequipcount, const std::vector<ZGS_MYSPACESHIPEQUIP>& spaceshipequips, int32_t value,
    int64_t exp, const std::array<ZGS_MYQUEST, 1>& nextquest, int32_t newquestcount);
int64_t WRITE_ZGS_REWARD_MYQUEST_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_REWARD_MYQUEST_ALL(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                     int32_t questtype);
int64_t WRITE_ZGS_REWARD_MYQUEST_ALL_SUCC_U(proto::Writer& stream, int32_t questtype, int32_t itemcount,
                                            const std::vector<ZGS_MYITEM>& items, int32_t value, int64_t exp,
                                            const std::array<int32_t, 4>& newquestcount);
int64_t WRITE_ZGS_REWARD_MYQUEST_ALL_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_TUTOEX_COMPLETE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                  int32_t tutoex);
int64_t WRITE_ZGS_TUTOEX_COMPLETE_SUCC_U(proto::Writer& stream, const std::u16string& tutoexdatas);
int64_t WRITE_ZGS_TUTOEX_COMPLETE_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_EVENT_COMPLETE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                 int32_t eventindex);
int64_t WRITE_ZGS_EVENT_COMPLETE_SUCC_U(proto::Writer& stream, int32_t eventindex, int32_t itemcount,
                                        const std::vector<ZGS_MYITEM>& items,
                                        const std::u16string& eventcompletes);
int64_t WRITE_ZGS_EVENT_COMPLETE_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_GET_EVENTQUEST(proto::Writer& stream, int32_t sessionvalue, int32_t userindex);
int64_t WRITE_ZGS_GET_EVENTQUEST_SUCC_U(proto::Writer& stream, const std::array<int32_t, 7>& typepoints,
                                        const std::array<int32_t, 7>& typeprogress, int32_t questcount,
                                        const std::vector<ZGS_MYEVENTQUEST>& quests, int32_t remaintime,
                                        int32_t basepoints);
int64_t WRITE_ZGS_GET_EVENTQUEST_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_COMPLETE_EVENTQUEST(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                      int32_t questtype, int32_t questindex);
int64_t WRITE_ZGS_COMPLETE_EVENTQUEST_SUCC_U(proto::Writer& stream, int32_t questindex, int32_t value,
                                             const std::array<ZGS_MYITEM, 1>& items);
int64_t WRITE_ZGS_COMPLETE_EVENTQUEST_FAIL_U(proto::Writer& stream, int32_t result);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The csREAD_ functions return false for a message that is too short or has a count out of range.
// The record may then be partly filled, because fields ahead of the refused one are already
// stored, so its contents should be used only after a true result.
bool csREAD_ZGS_GET_MYQUEST(proto::Payload payload, ZGS_GET_MYQUEST& rec);
bool csREAD_ZGS_GET_MYQUEST_SUCC_U(proto::Payload payload, ZGS_GET_MYQUEST_SUCC_U& rec);
bool csREAD_ZGS_GET_MYQUEST_FAIL_U(proto::Payload payload, ZGS_GET_MYQUEST_FAIL_U& rec);
bool csREAD_ZGS_REWARD_MYQUEST(proto::Payload payload, ZGS_REWARD_MYQUEST& rec);
bool csREAD_ZGS_REWARD_MYQUEST_SUCC_U(proto::Payload payload, ZGS_REWARD_MYQUEST_SUCC_U& rec);
bool csREAD_ZGS_REWARD_MYQUEST_FAIL_U(proto::Payload payload, ZGS_REWARD_MYQUEST_FAIL_U& rec);
bool csREAD_ZGS_REWARD_MYQUEST_ALL(proto::Payload payload, ZGS_REWARD_MYQUEST_ALL& rec);
// A refused item list leaves the vector in rec as it was. A record that is used again can
// therefore still hold the items of an earlier message after a false result.
bool csREAD_ZGS_REWARD_MYQUEST_ALL_SUCC_U(proto::Payload payload, ZGS_REWARD_MYQUEST_ALL_SUCC_U& rec);
bool csREAD_ZGS_REWARD_MYQUEST_ALL_FAIL_U(proto::Payload payload, ZGS_REWARD_MYQUEST_ALL_FAIL_U& rec);
bool csREAD_ZGS_TUTOEX_COMPLETE(proto::Payload payload, ZGS_TUTOEX_COMPLETE& rec);
bool csREAD_ZGS_TUTOEX_COMPLETE_SUCC_U(proto::Payload payload, ZGS_TUTOEX_COMPLETE_SUCC_U& rec);
bool csREAD_ZGS_TUTOEX_COMPLETE_FAIL_U(proto::Payload payload, ZGS_TUTOEX_COMPLETE_FAIL_U& rec);
bool csREAD_ZGS_EVENT_COMPLETE(proto::Payload payload, ZGS_EVENT_COMPLETE& rec);
bool csREAD_ZGS_EVENT_COMPLETE_SUCC_U(proto::Payload payload, ZGS_EVENT_COMPLETE_SUCC_U& rec);
bool csREAD_ZGS_EVENT_COMPLETE_FAIL_U(proto::Payload payload, ZGS_EVENT_COMPLETE_FAIL_U& rec);
bool csREAD_ZGS_GET_EVENTQUEST(proto::Payload payload, ZGS_GET_EVENTQUEST& rec);
bool csREAD_ZGS_GET_EVENTQUEST_SUCC_U(proto::Payload payload, ZGS_GET_EVENTQUEST_SUCC_U& rec);
bool csREAD_ZGS_GET_EVENTQUEST_FAIL_U(proto::Payload payload, ZGS_GET_EVENTQUEST_FAIL_U& rec);
bool csREAD_ZGS_COMPLETE_EVENTQUEST(proto::Payload payload, ZGS_COMPLETE_EVENTQUEST& rec);
bool csREAD_ZGS_COMPLETE_EVENTQUEST_SUCC_U(proto::Payload payload, ZGS_COMPLETE_EVENTQUEST_SUCC_U& rec);
bool csREAD_ZGS_COMPLETE_EVENTQUEST_FAIL_U(proto::Payload payload, ZGS_COMPLETE_EVENTQUEST_FAIL_U& rec);
}  // namespace csREAD_ZGSProtocol
