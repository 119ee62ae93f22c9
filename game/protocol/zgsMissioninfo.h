// Mission stars, mission info, sweeps, paid missions, fleet energy, continues and advert rewards.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// The records below share one pattern. Layout lists the fields in wire order, and the visitor V
// decides whether they are written or read, so one function serves both directions. M can be
// deduced as const when a record is only read. Member order matters separately, because the
// writers fill these structs by position.
struct ZGS_GET_MYMISSION_STARS {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iFirstvalue = 0;
    // Layout puts no limit on this number, although a reply holds at most kMaxStars entries.
    int32_t m_iEntrycount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Handles the session value and user index, the first 8 bytes of every request here. It
        // comes first, so a request's own fields start at offset 8.
        proto::RequestPrefix(v, m);
        v.I32("FIRSTVALUE", m.m_iFirstvalue);
        v.I32("ENTRYCOUNT", m.m_iEntrycount);
    }
};

// Byte i holds the stars of mission index i.
struct ZGS_GET_MYMISSION_STARS_SUCC_U {
    // Upper bound on the decoded count: 4000 is accepted, while 4001 makes the read fail and
    // leaves the star list empty.
    static constexpr int32_t kMaxStars = 4000;
    int32_t m_iFirstvalue = 0;
    // Kept apart from the vector's size and not tied to it by the type. Code that fills the record
    // by hand has to set both.
    int32_t m_iCount = 0;
    std::vector<uint8_t> m_arrStars;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("FIRSTVALUE", m.m_iFirstvalue);
        // Puts the count on the wire first, then one byte per star, so the payload has no padding
        // and its length need not be a multiple of four.
        v.CountedArray("STARS", m.m_iCount, m.m_arrStars, kMaxStars);
    }
};

struct ZGS_GET_MISSION_INFO {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMissionindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MISSIONINDEX", m.m_iMissionindex);
    }
};

// Fixed-size reply of nine 32-bit values. With no variable part, each field has a constant offset.
struct ZGS_GET_MISSION_INFO_SUCC_U {
    int32_t m_iMissionindex = 0;
    int32_t m_iInfo1 = 0;  // cleared
    int32_t m_iInfo2 = 0;  // the mission to play now
    int32_t m_iInfo3 = 0;
    int32_t m_iInfo4 = 0;
    // Exactly two values at offsets 20 and 24, with no count before them. Changing the array size
    // would move INFO5 from 28 and INFO6 from 32 for both encoder and decoder.
    std::array<int32_t, 2> m_arrRecvrates{};
    int32_t m_iInfo5 = 0;
    int32_t m_iInfo6 = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MISSIONINDEX", m.m_iMissionindex);
        v.I32("INFO1", m.m_iInfo1);
        v.I32("INFO2", m.m_iInfo2);
        v.I32("INFO3", m.m_iInfo3);
        v.I32("INFO4", m.m_iInfo4);
        v.Array("RECVRATES", m.m_arrRecvrates);
        v.I32("INFO5", m.m_iInfo5);
        v.I32("INFO6", m.m_iInfo6);
    }
};

struct ZGS_SWEEP_MISSION {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMissionindex = 0;
    // Sent as given: Layout checks no range, so zero and negative values encode too.
    int32_t m_iRuncount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MISSIONINDEX", m.m_iMissionindex);
        v.I32("RUNCOUNT", m.m_iRuncount);
    }
};

struct ZGS_SWEEP_MISSION_SUCC_U {
    // An array of one rather than a counted list: the item's index and count take the first 8
    // bytes and no length is sent.
    std::array<ZGS_MYITEM, 1> m_arrTicket{};
    int32_t m_iHeartcount = 0;
    int32_t m_iHeartremaintime = 0;
    // The single 64-bit field here. It occupies offsets 16 to 23, so a payload of 23 bytes is
    // rejected.
    int64_t m_lGold = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("TICKET", m.m_arrTicket);
        v.I32("HEARTCOUNT", m.m_iHeartcount);
        v.I32("HEARTREMAINTIME", m.m_iHeartremaintime);
        v.I64("GOLD", m.m_lGold);
    }
};

// A request made of the prefix alone, 8 bytes long. The name must be matched by
// WEX_ZGS_DEFINE_PREFIX_REQUEST in the .cpp.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MYPAIDMISSIONS)

// Flag i belongs to chapter i + 1.
struct ZGS_GET_MYPAIDMISSIONS_SUCC_U {
    // The two lists have separate caps. A count of 101 chapters fails the read even if all the
    // bytes are present.
    static constexpr int32_t kMaxChapters = 100;
    static constexpr int32_t kMaxIndexes = 1000;
    int32_t m_iChaptercount = 0;
    std::vector<int32_t> m_arrChapters;
    int32_t m_iIndexcount = 0;
    std::vector<int32_t> m_arrIndexes;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("CHAPTERS", m.m_iChaptercount, m.m_arrChapters, kMaxChapters);
        // Decoded after the chapters, so a failure here leaves those filled. With three chapters
        // and an index count of 1001, the read returns false, holds the three chapters and has no
        // indexes.
        v.CountedArray("INDEXES", m.m_iIndexcount, m.m_arrIndexes, kMaxIndexes);
    }
};

struct ZGS_MYPAIDMISSIONS_COMPLETE {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    // Chosen by the caller and returned in the success reply under the same name, which lets a
    // reply be matched to its request.
    int32_t m_iPaidindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("PAIDINDEX", m.m_iPaidindex);
    }
};

struct ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U {
    static constexpr int32_t kMaxItems = 100;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    int32_t m_iPaidindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        // Located only after the items are read: offset 4 for an empty list, 4 + 8 * n for n
        // items.
        v.I32("PAIDINDEX", m.m_iPaidindex);
    }
};

// Same prefix-only shape as ZGS_GET_MYPAIDMISSIONS, again 8 bytes.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MYFLEETENERGY)

struct ZGS_GET_MYFLEETENERGY_SUCC_U {
    int32_t m_iFleetenergyA = 0;
    int32_t m_iFleetenergyB = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("FLEETENERGYA", m.m_iFleetenergyA);
        v.I32("FLEETENERGYB", m.m_iFleetenergyB);
    }
};

struct ZGS_USE_FLEETENERGYITEM {
    // Limits writing as well as reading. Asking the writer for 101 records produces 100, whereas a
    // received count of 101 is refused.
    static constexpr int32_t kMaxItems = 100;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    // Controls how many records are encoded, whatever the size of m_arrItems.
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    int32_t m_iAdver = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        // Comes after the list, at offset 12 when there are no items and 20 when there is one.
        v.I32("ADVER", m.m_iAdver);
    }
};

struct ZGS_USE_FLEETENERGYITEM_SUCC_U {
    static constexpr int32_t kMaxItems = 100;
    int32_t m_iHeartcount = 0;
    int32_t m_iHeartremaintime = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("HEARTCOUNT", m.m_iHeartcount);
        v.I32("HEARTREMAINTIME", m.m_iHeartremaintime);
        // Last in the layout, so both heart values are already stored when an oversized count
        // makes the read fail.
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
    }
};

struct ZGS_MISSION_CONTINUE {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMissionindex = 0;
    // Travels as a plain 32-bit integer; Layout restricts it to no particular values.
    int32_t m_iAdver = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MISSIONINDEX", m.m_iMissionindex);
        v.I32("ADVER", m.m_iAdver);
    }
};

struct ZGS_MISSION_CONTINUE_SUCC_U {
    int32_t m_iMissionindex = 0;
    // Always one item and never a count, which fixes the reply at 4 + 8 + 4 = 16 bytes.
    std::array<ZGS_MYITEM, 1> m_arrItem{};
    int32_t m_iAdvercount = 0;  // advert-paid continues today
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MISSIONINDEX", m.m_iMissionindex);
        v.Array("ITEM", m.m_arrItem);
        v.I32("ADVERCOUNT", m.m_iAdvercount);
    }
};

struct ZGS_ADVER_MISSIONREWARD {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iRewardnumber = 0;
    // Layout applies no bounds, so any limit on the multiple has to be enforced outside this
    // record.
    int32_t m_iMultiple = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("REWARDNUMBER", m.m_iRewardnumber);
        v.I32("MULTIPLE", m.m_iMultiple);
    }
};

struct ZGS_ADVER_MISSIONREWARD_SUCC_U {
    static constexpr int32_t kMaxItems = 100;
    // Independent of the item cap. Too many parts fail the read after the items have been decoded,
    // so those remain in the record.
    static constexpr int32_t kMaxParts = 100;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    int32_t m_iPartscount = 0;
    std::vector<ZGS_MYPART> m_arrParts;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        // A part takes 43 bytes, so parts after the first can begin at odd offsets. With one item
        // the parts start at 16 and the second at 59, which means the fields cannot be read
        // through aligned integer pointers.
        v.CountedArray("PARTS", m.m_iPartscount, m.m_arrParts, kMaxParts);
    }
};

// These failure replies have to stay in step with the WEX_ZGS_DEFINE_RESULT_REPLY list in the
// .cpp.
WEX_ZGS_RESULT_REPLY(ZGS_GET_MYMISSION_STARS_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_GET_MISSION_INFO_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_SWEEP_MISSION_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_GET_MYPAIDMISSIONS_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_MYPAIDMISSIONS_COMPLETE_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_GET_MYFLEETENERGY_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_USE_FLEETENERGYITEM_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_MISSION_CONTINUE_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_ADVER_MISSIONREWARD_FAIL_U)

namespace csWRITE_ZGSProtocol {
// Writers return the payload length in bytes. A Writer can be reused, but Written() then shows
// just the latest message, so take the bytes before the next call.
int64_t WRITE_ZGS_GET_MYMISSION_STARS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                      int32_t firstvalue, int32_t entrycount);
// Pass the number of stars to send as count; the vector's own size does not set the length field.
int64_t WRITE_ZGS_GET_MYMISSION_STARS_SUCC_U(proto::Writer& stream, int32_t firstvalue, int32_t count,
                                             const std::vector<uint8_t>& stars);
int64_t WRITE_ZGS_GET_MISSION_INFO(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                   int32_t missionindex);
int64_t WRITE_ZGS_GET_MISSION_INFO_SUCC_U(proto::Writer& stream, int32_t missionindex, int32_t info1,
                                          int32_t info2, int32_t info3, int32_t info4,
                                          const std::array<int32_t, 2>& recvrates, int32_t info5,
                                          int32_t info6);
int64_t WRITE_ZGS_SWEEP_MISSION(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                int32_t missionindex, int32_t runcount);
// The ticket is a list for the caller's convenience, and one entry of it is sent.
int64_t WRITE_ZGS_SWEEP_MISSION_SUCC_U(proto::Writer& stream, const std::vector<ZGS_MYITEM>& ticket,
                                       int32_t heartcount, int32_t heartremaintime, int64_t gold);
int64_t WRITE_ZGS_GET_MYPAIDMISSIONS_SUCC_U(proto::Writer& stream, int32_t chaptercount,
                                            const std::vector<int32_t>& chapters, int32_t indexcount,
                                            const std::vector<int32_t>& indexes);
int64_t WRITE_ZGS_MYPAIDMISSIONS_COMPLETE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                          int32_t paidindex);
// The count comes before the list and is capped at 100 in the record's Layout.
int64_t WRITE_ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U(proto::Writer& stream, int32_t itemcount,
                                                 const std::vector<ZGS_MYITEM>& items, int32_t paidindex);
int64_t WRITE_ZGS_GET_MYFLEETENERGY_SUCC_U(proto::Writer& stream, int32_t fleetenergyA, int32_t fleetenergyB);
// Writes exactly itemcount records (capped at 100); the list may hold more.
int64_t WRITE_ZGS_USE_FLEETENERGYITEM(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                      int32_t itemcount, const std::vector<ZGS_MYITEM>& items, int32_t adver);
int64_t WRITE_ZGS_USE_FLEETENERGYITEM_SUCC_U(proto::Writer& stream, int32_t heartcount,
                                             int32_t heartremaintime, int32_t itemcount,
                                             const std::vector<ZGS_MYITEM>& items);
int64_t WRITE_ZGS_MISSION_CONTINUE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                   int32_t missionindex, int32_t adver);
// Entries of item beyond the first are dropped without any sign in the return value, which stays
// 16.
int64_t WRITE_ZGS_MISSION_CONTINUE_SUCC_U(proto::Writer& stream, int32_t missionindex,
                                          const std::vector<ZGS_MYITEM>& item, int32_t advercount);
int64_t WRITE_ZGS_ADVER_MISSIONREWARD(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                      int32_t rewardnumber, int32_t multiple);
// Each list is paired with the count just before it, and both pairs are capped at 100.
int64_t WRITE_ZGS_ADVER_MISSIONREWARD_SUCC_U(proto::Writer& stream, int32_t itemcount,
                                             const std::vector<ZGS_MYITEM>& items, int32_t partscount,
                                             const std::vector<ZGS_MYPART>& parts);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// Readers return false when the payload is too short or a count exceeds its cap. Fields decoded
// before that point stay in rec, so after a false result treat it as partly filled.
bool csREAD_ZGS_GET_MYMISSION_STARS(proto::Payload payload, ZGS_GET_MYMISSION_STARS& rec);
bool csREAD_ZGS_GET_MYMISSION_STARS_SUCC_U(proto::Payload payload, ZGS_GET_MYMISSION_STARS_SUCC_U& rec);
bool csREAD_ZGS_GET_MISSION_INFO(proto::Payload payload, ZGS_GET_MISSION_INFO& rec);
bool csREAD_ZGS_GET_MISSION_INFO_SUCC_U(proto::Payload payload, ZGS_GET_MISSION_INFO_SUCC_U& rec);
bool csREAD_ZGS_SWEEP_MISSION(proto::Payload payload, ZGS_SWEEP_MISSION& rec);
bool csREAD_ZGS_SWEEP_MISSION_SUCC_U(proto::Payload payload, ZGS_SWEEP_MISSION_SUCC_U& rec);
// A rejected chapter count is still visible in m_iChaptercount, so that number does not prove the
// list holds as many entries.
bool csREAD_ZGS_GET_MYPAIDMISSIONS_SUCC_U(proto::Payload payload, ZGS_GET_MYPAIDMISSIONS_SUCC_U& rec);
bool csREAD_ZGS_MYPAIDMISSIONS_COMPLETE(proto::Payload payload, ZGS_MYPAIDMISSIONS_COMPLETE& rec);
bool csREAD_ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U(proto::Payload payload,
                                               ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U& rec);
bool csREAD_ZGS_GET_MYFLEETENERGY_SUCC_U(proto::Payload payload, ZGS_GET_MYFLEETENERGY_SUCC_U& rec);
bool csREAD_ZGS_USE_FLEETENERGYITEM(proto::Payload payload, ZGS_USE_FLEETENERGYITEM& rec);
bool csREAD_ZGS_USE_FLEETENERGYITEM_SUCC_U(proto::Payload payload, ZGS_USE_FLEETENERGYITEM_SUCC_U& rec);
bool csREAD_ZGS_MISSION_CONTINUE(proto::Payload payload, ZGS_MISSION_CONTINUE& rec);
bool csREAD_ZGS_MISSION_CONTINUE_SUCC_U(proto::Payload payload, ZGS_MISSION_CONTINUE_SUCC_U& rec);
bool csREAD_ZGS_ADVER_MISSIONREWARD(proto::Payload payload, ZGS_ADVER_MISSIONREWARD& rec);
bool csREAD_ZGS_ADVER_MISSIONREWARD_SUCC_U(proto::Payload payload, ZGS_ADVER_MISSIONREWARD_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
