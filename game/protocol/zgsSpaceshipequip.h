// Spaceship equipment: the login stream, mounting into a slot, level-up by feeding, lock and
// dismantling. Equipment travels as ZGS_MYSPACESHIPEQUIP; its type is the 0-based slot it fits.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// The equipment arrives in the login batch only; request and markers exist for completeness.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MYSPACESHIPEQUIP)
WEX_ZGS_EMPTY_MESSAGE(ZGS_GET_MYSPACESHIPEQUIP_START_U)
WEX_ZGS_EMPTY_MESSAGE(ZGS_GET_MYSPACESHIPEQUIP_END_U)
WEX_ZGS_RESULT_REPLY(ZGS_GET_MYSPACESHIPEQUIP_FAIL_U)

struct ZGS_GET_MYSPACESHIPEQUIP_U {
    // Upper bound handed to CountedArray: 200 records decode and 201 are refused. A full message
    // is 4 + 200 * 44 = 8804 bytes.
    static constexpr int32_t kMaxDatas = 200;
    int32_t m_iCount = 0;
    std::vector<ZGS_MYSPACESHIPEQUIP> m_arrDatas;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // One Layout serves both directions: V is the writing or the reading visitor, and M lets
        // the message be const while it is encoded. CountedArray handles the count first and then
        // that many records, so an empty list is just a count of 0.
        v.CountedArray("DATAS", m.m_iCount, m.m_arrDatas, kMaxDatas);
    }
};

// Fills a slot of one spaceship or clears it; the same message does both, told apart by
// m_iEquipindex. The length is fixed at 20 bytes, five int32_t fields.
struct ZGS_EQUIP_SPACESHIPEQUIP {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMyspaceshipindex = 0;
    int32_t m_iEquiptype = 0;   // 0-based slot
    int32_t m_iEquipindex = 0;  // 0 empties the slot
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Covers m_iSessionvalue and m_iUserindex, which no other line of this Layout names. It
        // has to come first so that they fill offsets 0 and 4; the message's own fields start at
        // 8.
        proto::RequestPrefix(v, m);
        v.I32("MYSPACESHIPINDEX", m.m_iMyspaceshipindex);
        v.I32("EQUIPTYPE", m.m_iEquiptype);
        v.I32("EQUIPINDEX", m.m_iEquipindex);
    }
};

// Repeats the three fields that follow the prefix in the request and adds the quest counters.
// Without a prefix, its first field sits at offset 0.
struct ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U {
    int32_t m_iMyspaceshipindex = 0;
    int32_t m_iEquiptype = 0;
    int32_t m_iEquipindex = 0;  // now in the slot, 0 empty
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MYSPACESHIPINDEX", m.m_iMyspaceshipindex);
        v.I32("EQUIPTYPE", m.m_iEquiptype);
        v.I32("EQUIPINDEX", m.m_iEquipindex);
        // A fixed array goes out without a count: four int32_t counters, 16 bytes at offset 12, 28
        // for the whole reply. A different number of counters would change the length with nothing
        // on the wire to announce it.
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_EQUIP_SPACESHIPEQUIP_FAIL_U)

// Within the maxima the request can pass 8 KiB (4000 materials); the stream grows.
struct ZGS_LEVELUP_SPACESHIPEQUIP {
    // At this limit the materials alone take 4000 * 4 = 16000 bytes. The limit counts entries, and
    // a reader refuses one more even if the payload is long enough to hold it.
    static constexpr int32_t kMaxMaterials = 4000;
    static constexpr int32_t kMaxChips = 10;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iEquipindex = 0;
    int32_t m_iUsechipcount = 0;
    std::vector<int32_t> m_iUsechips;  // material equipment, in selection order
    int32_t m_iChipcount = 0;
    std::vector<ZGS_MYITEM> m_arrChipitems;  // upgrade items with the amount to spend
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("EQUIPINDEX", m.m_iEquipindex);
        // Everything behind this list moves with its length: the item count sits at offset 16 with
        // no materials and at 24 with two. The two lists must therefore be visited in this order.
        v.CountedArray("USECHIPS", m.m_iUsechipcount, m.m_iUsechips, kMaxMaterials);
        v.CountedArray("CHIPITEMS", m.m_iChipcount, m.m_arrChipitems, kMaxChips);
    }
};

struct ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U {
    // The same bounds as in the request, declared a second time. Change both together, or a
    // request could be accepted whose reply cannot be decoded.
    static constexpr int32_t kMaxMaterials = 4000;
    static constexpr int32_t kMaxChips = 10;
    std::array<ZGS_MYSPACESHIPEQUIP, 1> m_arrEquip{};
    int32_t m_iUsechipcount = 0;
    std::vector<int32_t> m_iUsechips;  // consumed
    int32_t m_iChipcount = 0;
    std::vector<ZGS_MYITEM> m_arrChipitems;  // new totals
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // Exactly one record, so no count precedes it and the material count is found at offset
        // 44. If a later list is refused, the record read here stays in the message.
        v.Array("EQUIP", m.m_arrEquip);
        v.CountedArray("USECHIPS", m.m_iUsechipcount, m.m_iUsechips, kMaxMaterials);
        v.CountedArray("CHIPITEMS", m.m_iChipcount, m.m_arrChipitems, kMaxChips);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_LEVELUP_SPACESHIPEQUIP_FAIL_U)

struct ZGS_LOCK_SPACESHIPEQUIP {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMyequip = 0;
    int32_t m_iIslock = 0;  // 1 lock, 0 unlock
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MYEQUIP", m.m_iMyequip);
        // The layout lets any int32_t through; a value other than 0 or 1 is not refused at this
        // level.
        v.I32("ISLOCK", m.m_iIslock);
    }
};

// The two fields of the request without its prefix, 8 bytes in all.
struct ZGS_LOCK_SPACESHIPEQUIP_SUCC_U {
    int32_t m_iMyequip = 0;
    int32_t m_iIslock = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MYEQUIP", m.m_iMyequip);
        v.I32("ISLOCK", m.m_iIslock);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_LOCK_SPACESHIPEQUIP_FAIL_U)

struct ZGS_DROP_SPACESHIPEQUIPS {
    // A full request is 8 + 4 + 1000 * 4 = 4012 bytes. The reply has the same limit, so it has
    // room to name each piece that was asked for.
    static constexpr int32_t kMaxEquips = 1000;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iCount = 0;
    std::vector<int32_t> m_iMyequip;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.CountedArray("MYEQUIP", m.m_iCount, m.m_iMyequip, kMaxEquips);
    }
};

struct ZGS_DROP_SPACESHIPEQUIPS_SUCC_U {
    static constexpr int32_t kMaxItems = 10;
    static constexpr int32_t kMaxEquips = 1000;
    int32_t m_iRecvgold = 0;
    int64_t m_lGold = 0;  // the new total, at offset 4
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrRecvitems;  // amounts gained
    int32_t m_iCount = 0;
    std::vector<int32_t> m_iMyequip;  // dismantled
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RECVGOLD", m.m_iRecvgold);
        // Eight bytes directly behind a four-byte field, with no padding. Visiting the message
        // field by field makes this possible; the struct in memory would have a gap here wherever
        // int64_t is aligned to 8.
        v.I64("GOLD", m.m_lGold);
        v.CountedArray("RECVITEMS", m.m_iItemcount, m.m_arrRecvitems, kMaxItems);
        // Its count moves with the items before it: offset 16 when none were gained, 96 with all
        // ten.
        v.CountedArray("MYEQUIP", m.m_iCount, m.m_iMyequip, kMaxEquips);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_DROP_SPACESHIPEQUIPS_FAIL_U)

namespace csWRITE_ZGSProtocol {
// The writers return the length of the message just written. The tests reuse one Writer for
// several messages and find only the latest in it, so take the bytes out before writing the next.
int64_t WRITE_ZGS_GET_MYSPACESHIPEQUIP_U(proto::Writer& stream, int32_t count,
                                         const std::vector<ZGS_MYSPACESHIPEQUIP>& datas);
int64_t WRITE_ZGS_EQUIP_SPACESHIPEQUIP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                       int32_t myspaceshipindex, int32_t equiptype, int32_t equipindex);
int64_t WRITE_ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U(proto::Writer& stream, int32_t myspaceshipindex,
                                              int32_t equiptype, int32_t equipindex,
                                              const ZgsQuestcounts& newquestcount);
int64_t WRITE_ZGS_LEVELUP_SPACESHIPEQUIP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                         int32_t equipindex, int32_t usechipcount,
                                         const std::vector<int32_t>& usechips, int32_t chipcount,
                                         const std::vector<ZGS_MYITEM>& chipitems);
int64_t WRITE_ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U(proto::Writer& stream,
                                                const std::array<ZGS_MYSPACESHIPEQUIP, 1>& equip,
                                                int32_t usechipcount, const std::vector<int32_t>& usechips,
                                                int32_t chipcount, const std::vector<ZGS_MYITEM>& chipitems);
int64_t WRITE_ZGS_LOCK_SPACESHIPEQUIP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                      int32_t myequip, int32_t islock);
int64_t WRITE_ZGS_LOCK_SPACESHIPEQUIP_SUCC_U(proto::Writer& stream, int32_t myequip, int32_t islock);
int64_t WRITE_ZGS_DROP_SPACESHIPEQUIPS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                       int32_t count, const std::vector<int32_t>& myequip);
int64_t WRITE_ZGS_DROP_SPACESHIPEQUIPS_SUCC_U(proto::Writer& stream, int32_t recvgold, int64_t gold,
                                              int32_t itemcount, const std::vector<ZGS_MYITEM>& recvitems,
                                              int32_t count, const std::vector<int32_t>& myequip);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The readers return false when a payload is refused, but rec may then already hold what was read
// before that point. Rely on its content only after true. Reading into the same rec again replaces
// its list.
bool csREAD_ZGS_GET_MYSPACESHIPEQUIP_U(proto::Payload payload, ZGS_GET_MYSPACESHIPEQUIP_U& rec);
bool csREAD_ZGS_EQUIP_SPACESHIPEQUIP(proto::Payload payload, ZGS_EQUIP_SPACESHIPEQUIP& rec);
bool csREAD_ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U(proto::Payload payload, ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U& rec);
bool csREAD_ZGS_LEVELUP_SPACESHIPEQUIP(proto::Payload payload, ZGS_LEVELUP_SPACESHIPEQUIP& rec);
bool csREAD_ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U(proto::Payload payload, ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U& rec);
bool csREAD_ZGS_LOCK_SPACESHIPEQUIP(proto::Payload payload, ZGS_LOCK_SPACESHIPEQUIP& rec);
bool csREAD_ZGS_LOCK_SPACESHIPEQUIP_SUCC_U(proto::Payload payload, ZGS_LOCK_SPACESHIPEQUIP_SUCC_U& rec);
bool csREAD_ZGS_DROP_SPACESHIPEQUIPS(proto::Payload payload, ZGS_DROP_SPACESHIPEQUIPS& rec);
bool csREAD_ZGS_DROP_SPACESHIPEQUIPS_SUCC_U(proto::Payload payload, ZGS_DROP_SPACESHIPEQUIPS_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
