// Parts: the login stream, tier-up, reroll, lock, dismantling and the unused level-up family.
// A part travels as ZGS_MYPART (43 bytes, its option values unaligned at byte 19); item 8 is the
// parts material and item 7 gold.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// The parts arrive in the login batch only; request and markers exist for completeness.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MYPARTS)
WEX_ZGS_EMPTY_MESSAGE(ZGS_GET_MYPARTS_START_U)
WEX_ZGS_EMPTY_MESSAGE(ZGS_GET_MYPARTS_END_U)
WEX_ZGS_RESULT_REPLY(ZGS_GET_MYPARTS_FAIL_U)

struct ZGS_GET_MYPARTS_U {
    // Counts up to 200 are accepted and 201 is refused. A full message takes 4 + 200 x 43 = 8604
    // bytes.
    static constexpr int32_t kMaxDatas = 200;
    int32_t m_iCount = 0;
    std::vector<ZGS_MYPART> m_arrDatas;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The int32 count comes first and the 43-byte records follow without padding, so record i
        // starts at 4 + 43 x i. A count of 0 is valid: the message is then just the 4 count bytes,
        // and reading it leaves the list empty.
        v.CountedArray("DATAS", m.m_iCount, m.m_arrDatas, kMaxDatas);
    }
};

// 12 + 4 x count bytes: the two prefix values, the count, then one int32 id per part. One part
// takes 16 bytes and the full 1000 take 4012.
struct ZGS_DROP_PARTS {
    static constexpr int32_t kMaxParts = 1000;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iCount = 0;
    std::vector<int32_t> m_iMypartsindex;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The prefix has to be the first call, because it places the session value at byte 0 and
        // the user index at byte 4. The calls that follow rely on starting at byte 8.
        proto::RequestPrefix(v, m);
        v.CountedArray("MYPARTSINDEX", m.m_iCount, m.m_iMypartsindex, kMaxParts);
    }
};

// Everything before the list is read first, so a refused list still leaves the totals filled.
struct ZGS_DROP_PARTS_SUCC_U {
    // Same limit as the request, so the reply can list every part that one request may name.
    static constexpr int32_t kMaxParts = 1000;
    int32_t m_iRecvmaterial = 0;  // parts material gained
    int32_t m_iRecvgold = 0;
    std::array<ZGS_MYITEM, 1> m_arrMaterial{};  // not read by the client
    // Kept at 64 bits because a total can exceed the int32 range, while the gain in m_iRecvgold is
    // an int32.
    int64_t m_lGold = 0;                        // the new total
    ZgsQuestcounts m_iNewquestcount{};
    int32_t m_iCount = 0;
    std::vector<int32_t> m_iMypartsindex;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The order of these calls is the wire order. The two gains sit at 0 and 4, the item at 8,
        // the gold total at 16, the quest counts at 24 and the list count at 40. The message is 44
        // + 4 x count bytes long, so two parts make 52.
        v.I32("RECVMATERIAL", m.m_iRecvmaterial);
        v.I32("RECVGOLD", m.m_iRecvgold);
        v.Array("MATERIAL", m.m_arrMaterial);
        v.I64("GOLD", m.m_lGold);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
        v.CountedArray("MYPARTSINDEX", m.m_iCount, m.m_iMypartsindex, kMaxParts);
    }
};

// Like the other failure replies here, it is a single int32 result of 4 bytes.
WEX_ZGS_RESULT_REPLY(ZGS_DROP_PARTS_FAIL_U)

struct ZGS_LOCK_PARTS {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMypartsindex = 0;
    // Carries the wanted state rather than a toggle, so sending the same request twice asks for
    // the same state both times.
    int32_t m_iIslock = 0;  // 1 lock, 0 unlock
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MYPARTSINDEX", m.m_iMypartsindex);
        v.I32("ISLOCK", m.m_iIslock);
    }
};

// 8 bytes. It names both the part and the resulting state, so a handler can update the right part
// without having kept the request.
struct ZGS_LOCK_PARTS_SUCC_U {
    int32_t m_iMypartsindex = 0;
    int32_t m_iIslock = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MYPARTSINDEX", m.m_iMypartsindex);
        v.I32("ISLOCK", m.m_iIslock);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_LOCK_PARTS_FAIL_U)

struct ZGS_REROLL_PARTS {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMypartsindex = 0;
    // Five entries to match the five option slots of ZGS_MYPART. They travel as single bytes,
    // which makes the request 12 + 5 = 17 bytes long; {0, 1, 0, 0, 1} rolls the second and fifth
    // options again.
    std::array<uint8_t, 5> m_bytIsrerollstat{};  // per option line: 1 roll again, 0 keep
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MYPARTSINDEX", m.m_iMypartsindex);
        v.Array("ISREROLLSTAT", m.m_bytIsrerollstat);
    }
};

// 8 + 43 + 16 = 67 bytes, always the same, because the arrays have a fixed size and no count is
// written for them. The part starts at 8 and the quest counts at 51, neither aligned for direct
// int32 access in the second case, so fields are moved one at a time and not by overlaying the
// struct.
struct ZGS_REROLL_PARTS_SUCC_U {
    std::array<ZGS_MYITEM, 1> m_arrMaterial{};  // the new parts-material stack
    std::array<ZGS_MYPART, 1> m_arrParts{};
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("MATERIAL", m.m_arrMaterial);
        v.Array("PARTS", m.m_arrParts);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

// 2: not enough material.
WEX_ZGS_RESULT_REPLY(ZGS_REROLL_PARTS_FAIL_U)

// No client code sends it or reads its replies; the layouts are kept for completeness.
struct ZGS_LEVELUP_PARTS {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMypartsindex = 0;
    // A plain number in the request: no list follows it, and the message stays at 16 bytes
    // whatever its value. In the success reply the field of the same name is the real length of
    // the part list.
    int32_t m_iListcount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MYPARTSINDEX", m.m_iMypartsindex);
        v.I32("LISTCOUNT", m.m_iListcount);
    }
};

// 28 + 43 x m_iListcount bytes. The gold and quest counts come after the list, so their offsets
// move with its length: with one part the gold is at 4 + 43 = 47.
struct ZGS_LEVELUP_PARTS_SUCC_U {
    static constexpr int32_t kMaxParts = 100;
    int32_t m_iListcount = 0;
    std::vector<ZGS_MYPART> m_arrParts;
    int64_t m_lGold = 0;
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("PARTS", m.m_iListcount, m.m_arrParts, kMaxParts);
        v.I64("GOLD", m.m_lGold);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_LEVELUP_PARTS_FAIL_U)

struct ZGS_TIERUP_PARTS {
    // 100 materials give the longest request, 16 + 100 x 4 = 416 bytes. With none the count is
    // still written, which gives 16.
    static constexpr int32_t kMaxMaterials = 100;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMypartsindex = 0;
    int32_t m_iMaterialcount = 0;
    std::vector<int32_t> m_iMaterials;  // in the order of the selection list
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MYPARTSINDEX", m.m_iMypartsindex);
        v.CountedArray("MATERIALS", m.m_iMaterialcount, m.m_iMaterials, kMaxMaterials);
    }
};

// The upgraded part comes before the list, so the material count is always at byte 43. Two
// consumed materials make 43 + 4 + 2 x 4 = 55 bytes.
struct ZGS_TIERUP_PARTS_SUCC_U {
    static constexpr int32_t kMaxMaterials = 100;
    std::array<ZGS_MYPART, 1> m_arrParts{};
    int32_t m_iMaterialcount = 0;
    std::vector<int32_t> m_iMaterials;  // consumed
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("PARTS", m.m_arrParts);
        v.CountedArray("MATERIALS", m.m_iMaterialcount, m.m_iMaterials, kMaxMaterials);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_TIERUP_PARTS_FAIL_U)

namespace csWRITE_ZGSProtocol {
// The writers return the encoded size in bytes, and a call replaces what the stream held before,
// so send or copy one message before writing the next. Here and below, the count is passed
// separately from its vector; keep the two equal.
int64_t WRITE_ZGS_GET_MYPARTS_U(proto::Writer& stream, int32_t count, const std::vector<ZGS_MYPART>& datas);
int64_t WRITE_ZGS_DROP_PARTS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex, int32_t count,
                             const std::vector<int32_t>& mypartsindex);
// The two gains and the new gold total are separate arguments: gold is the total after the gain,
// not the amount to add.
int64_t WRITE_ZGS_DROP_PARTS_SUCC_U(proto::Writer& stream, int32_t recvmaterial, int32_t recvgold,
                                    const std::array<ZGS_MYITEM, 1>& material, int64_t gold,
                                    const ZgsQuestcounts& newquestcount, int32_t count,
                                    const std::vector<int32_t>& mypartsindex);
int64_t WRITE_ZGS_LOCK_PARTS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                             int32_t mypartsindex, int32_t islock);
int64_t WRITE_ZGS_LOCK_PARTS_SUCC_U(proto::Writer& stream, int32_t mypartsindex, int32_t islock);
int64_t WRITE_ZGS_REROLL_PARTS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                               int32_t mypartsindex, const std::array<uint8_t, 5>& isrerollstat);
int64_t WRITE_ZGS_REROLL_PARTS_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYITEM, 1>& material,
                                      const std::array<ZGS_MYPART, 1>& parts,
                                      const ZgsQuestcounts& newquestcount);
// listcount is sent as given; there is no vector to go with it.
int64_t WRITE_ZGS_LEVELUP_PARTS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                int32_t mypartsindex, int32_t listcount);
int64_t WRITE_ZGS_LEVELUP_PARTS_SUCC_U(proto::Writer& stream, int32_t listcount,
                                       const std::vector<ZGS_MYPART>& parts, int64_t gold,
                                       const ZgsQuestcounts& newquestcount);
int64_t WRITE_ZGS_TIERUP_PARTS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                               int32_t mypartsindex, int32_t materialcount,
                               const std::vector<int32_t>& materials);
int64_t WRITE_ZGS_TIERUP_PARTS_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYPART, 1>& parts,
                                      int32_t materialcount, const std::vector<int32_t>& materials);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The readers return false when the payload is too short or a count is over its limit. Check the
// result before using rec, since a refused message may have filled part of it.
bool csREAD_ZGS_GET_MYPARTS_U(proto::Payload payload, ZGS_GET_MYPARTS_U& rec);
bool csREAD_ZGS_DROP_PARTS(proto::Payload payload, ZGS_DROP_PARTS& rec);
bool csREAD_ZGS_DROP_PARTS_SUCC_U(proto::Payload payload, ZGS_DROP_PARTS_SUCC_U& rec);
bool csREAD_ZGS_LOCK_PARTS(proto::Payload payload, ZGS_LOCK_PARTS& rec);
bool csREAD_ZGS_LOCK_PARTS_SUCC_U(proto::Payload payload, ZGS_LOCK_PARTS_SUCC_U& rec);
bool csREAD_ZGS_REROLL_PARTS(proto::Payload payload, ZGS_REROLL_PARTS& rec);
bool csREAD_ZGS_REROLL_PARTS_SUCC_U(proto::Payload payload, ZGS_REROLL_PARTS_SUCC_U& rec);
bool csREAD_ZGS_LEVELUP_PARTS(proto::Payload payload, ZGS_LEVELUP_PARTS& rec);
bool csREAD_ZGS_LEVELUP_PARTS_SUCC_U(proto::Payload payload, ZGS_LEVELUP_PARTS_SUCC_U& rec);
bool csREAD_ZGS_TIERUP_PARTS(proto::Payload payload, ZGS_TIERUP_PARTS& rec);
bool csREAD_ZGS_TIERUP_PARTS_SUCC_U(proto::Payload payload, ZGS_TIERUP_PARTS_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
