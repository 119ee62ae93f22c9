// Essences and research: the essence offer, public-essence exchange, crafting essences from
// chips, and the two research level-ups.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// The macro gets nothing but the name, so this request has no field for an ability; the targeted
// request further down has one and is therefore written out as a struct.
WEX_ZGS_PREFIX_REQUEST(ZGS_RESEARCH_LEVELUP)  // the server picks the ability

struct ZGS_RESEARCH_LEVELUP_SUCC_U {
    int32_t m_iAbilityindex = 0;
    std::u16string m_Nextlevel;   // one unit: the level character of that ability
    int32_t m_iAbilitypoint = 0;  // at offset 6
    // One field list serves both directions: V is the visitor that reads or writes, and M is left
    // open so that the record may be const when it is written. The order of the calls is the wire
    // order, so moving one shifts the offsets of those behind it.
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("ABILITYINDEX", m.m_iAbilityindex);
        // The 2 is a width in bytes, room for one UTF-16 unit. The next field therefore starts at
        // 4 + 2 = 6, without padding to a multiple of four.
        v.Text("NEXTLEVEL", m.m_Nextlevel, 2);
        v.I32("ABILITYPOINT", m.m_iAbilitypoint);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_RESEARCH_LEVELUP_FAIL_U)

struct ZGS_RESEARCH_LEVELUP_TARGET {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iAbilityindex = 0;
    int32_t m_Nextlevel = 0;  // current level + 1, as a number here
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The session value and then the user index go out first, 8 bytes together, so the ability
        // index starts at offset 8.
        proto::RequestPrefix(v, m);
        v.I32("ABILITYINDEX", m.m_iAbilityindex);
        // Four bytes here, while the replies carry the level as a two-byte character. A value must
        // be converted when it moves between the two forms.
        v.I32("NEXTLEVEL", m.m_Nextlevel);
    }
};

struct ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U {
    // Upper bound handed to CountedArray. With all ten items the message has 38 + 10 * 8 = 118
    // bytes.
    static constexpr int32_t kMaxItems = 10;
    int32_t m_iAbilityindex = 0;
    std::u16string m_Nextlevel;  // one unit
    int64_t m_lGold = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    // Four int32 counters, sent as 16 bytes with no count in front.
    ZgsQuestcounts m_iNewquestcount{};
    int32_t m_iCrystal = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("ABILITYINDEX", m.m_iAbilityindex);
        v.Text("NEXTLEVEL", m.m_Nextlevel, 2);
        v.I64("GOLD", m.m_lGold);
        // Handles the count and the items in one step, so the count has no I32 line of its own;
        // adding one would put it on the wire twice. The count sits at 4 + 2 + 8 = 14 and the
        // items start at 18, so with one item the quest counters begin at 26.
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
        v.I32("CRYSTAL", m.m_iCrystal);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U)

// Neither sent nor decoded by the client; kept for completeness.
WEX_ZGS_PREFIX_REQUEST(ZGS_GET_ESSENCE_OPERATORS)

struct ZGS_GET_ESSENCE_OPERATORS_SUCC_U {
    std::array<int32_t, 4> m_iOperatorchips{};  // essence item numbers on offer
    int32_t m_iRemaintime = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // A fixed array goes out without a count, which puts the remaining time at offset 16.
        v.Array("OPERATORCHIPS", m.m_iOperatorchips);
        v.I32("REMAINTIME", m.m_iRemaintime);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_GET_ESSENCE_OPERATORS_FAIL_U)

struct ZGS_CHANGE_ESSENCECHIP {
    // Largest number of chip stacks in one request; a full one has 16 + 6 * 8 = 64 bytes.
    static constexpr int32_t kMaxChips = 6;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperatorchipindex = 0;  // the operator essence to craft (above 300000)
    int32_t m_iEssencechipcount = 0;
    std::vector<ZGS_MYITEM> m_arrEssencechips;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("OPERATORCHIPINDEX", m.m_iOperatorchipindex);
        // The count is at offset 12 and the chips follow from 16 in steps of 8, so the sixth one
        // starts at 16 + 5 * 8 = 56.
        v.CountedArray("ESSENCECHIPS", m.m_iEssencechipcount, m.m_arrEssencechips, kMaxChips);
    }
};

struct ZGS_CHANGE_ESSENCECHIP_SUCC_U {
    static constexpr int32_t kMaxItems = 30;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrMyitems;       // new totals
    std::array<ZGS_MYITEM, 1> m_arrMadeitem{};  // the essence received
    ZgsQuestcounts m_iNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // This list varies in length, so the fields behind it have no fixed offset. With n stacks
        // the made item starts at 4 + 8n: with one stack it is at 12 and the quest counters are at
        // 20.
        v.CountedArray("MYITEMS", m.m_iItemcount, m.m_arrMyitems, kMaxItems);
        v.Array("MADEITEM", m.m_arrMadeitem);
        v.Array("NEWQUESTCOUNT", m.m_iNewquestcount);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_CHANGE_ESSENCECHIP_FAIL_U)

struct ZGS_EXCHANGE_PUBLICESSENCE {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iChangecount = 0;
    int32_t m_iEssenceindex = 0;  // the operator essence to receive
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        // The count comes before the essence, at offset 8, and the essence follows at 12. Both are
        // int32, so swapping these lines would still decode, but into the wrong members.
        v.I32("CHANGECOUNT", m.m_iChangecount);
        v.I32("ESSENCEINDEX", m.m_iEssenceindex);
    }
};

// Exactly two stacks, no count; their order is not fixed.
struct ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U {
    // Find a stack by its m_iItemindex and not by its position in the array.
    std::array<ZGS_MYITEM, 2> m_arrItems{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("ITEMS", m.m_arrItems);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_EXCHANGE_PUBLICESSENCE_FAIL_U)

struct ZGS_CHANGE_ESSENCECHIP_PUBLIC {
    static constexpr int32_t kMaxChips = 6;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iEssencechipcount = 0;
    std::vector<ZGS_MYITEM> m_arrEssencechips;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        // No target field comes between the prefix and the count, so a request with one chip has
        // 12 + 8 = 20 bytes.
        v.CountedArray("ESSENCECHIPS", m.m_iEssencechipcount, m.m_arrEssencechips, kMaxChips);
    }
};

// No quest counters in this reply.
struct ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U {
    static constexpr int32_t kMaxItems = 30;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrMyitems;
    std::array<ZGS_MYITEM, 1> m_arrMadeitem{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("MYITEMS", m.m_iItemcount, m.m_arrMyitems, kMaxItems);
        // The made item ends the message, 12 + 8n bytes in all. Up to here the layout equals that
        // of the operator reply, which goes on with the quest counters.
        v.Array("MADEITEM", m.m_arrMadeitem);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_CHANGE_ESSENCECHIP_PUBLIC_FAIL_U)

namespace csWRITE_ZGSProtocol {
// Returns the number of bytes written, 10 for a one-character level.
int64_t WRITE_ZGS_RESEARCH_LEVELUP_SUCC_U(proto::Writer& stream, int32_t abilityindex,
                                          const std::u16string& nextlevel, int32_t abilitypoint);
// nextlevel is a number here but a string in the two success writers; the number 2 and the text
// u"2" give different bytes.
int64_t WRITE_ZGS_RESEARCH_LEVELUP_TARGET(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                          int32_t abilityindex, int32_t nextlevel);
int64_t WRITE_ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U(proto::Writer& stream, int32_t abilityindex,
                                                 const std::u16string& nextlevel, int64_t gold,
                                                 int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
                                                 const ZgsQuestcounts& newquestcount, int32_t crystal);
int64_t WRITE_ZGS_GET_ESSENCE_OPERATORS_SUCC_U(proto::Writer& stream,
                                               const std::array<int32_t, 4>& operatorchips,
                                               int32_t remaintime);
// essencechipcount is separate from the vector, and kMaxChips is the limit given to the encoder
// for it.
int64_t WRITE_ZGS_CHANGE_ESSENCECHIP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                     int32_t operatorchipindex, int32_t essencechipcount,
                                     const std::vector<ZGS_MYITEM>& essencechips);
int64_t WRITE_ZGS_CHANGE_ESSENCECHIP_SUCC_U(proto::Writer& stream, int32_t itemcount,
                                            const std::vector<ZGS_MYITEM>& myitems,
                                            const std::array<ZGS_MYITEM, 1>& madeitem,
                                            const ZgsQuestcounts& newquestcount);
int64_t WRITE_ZGS_EXCHANGE_PUBLICESSENCE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                         int32_t changecount, int32_t essenceindex);
int64_t WRITE_ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U(proto::Writer& stream,
                                                const std::array<ZGS_MYITEM, 2>& items);
int64_t WRITE_ZGS_CHANGE_ESSENCECHIP_PUBLIC(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                            int32_t essencechipcount,
                                            const std::vector<ZGS_MYITEM>& essencechips);
int64_t WRITE_ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U(proto::Writer& stream, int32_t itemcount,
                                                   const std::vector<ZGS_MYITEM>& myitems,
                                                   const std::array<ZGS_MYITEM, 1>& madeitem);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// Returns false when the payload is too short, for instance with 9 of the 10 bytes, so check the
// result before using rec.
bool csREAD_ZGS_RESEARCH_LEVELUP_SUCC_U(proto::Payload payload, ZGS_RESEARCH_LEVELUP_SUCC_U& rec);
bool csREAD_ZGS_RESEARCH_LEVELUP_TARGET(proto::Payload payload, ZGS_RESEARCH_LEVELUP_TARGET& rec);
bool csREAD_ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U(proto::Payload payload,
                                               ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U& rec);
bool csREAD_ZGS_GET_ESSENCE_OPERATORS_SUCC_U(proto::Payload payload, ZGS_GET_ESSENCE_OPERATORS_SUCC_U& rec);
bool csREAD_ZGS_CHANGE_ESSENCECHIP(proto::Payload payload, ZGS_CHANGE_ESSENCECHIP& rec);
bool csREAD_ZGS_CHANGE_ESSENCECHIP_SUCC_U(proto::Payload payload, ZGS_CHANGE_ESSENCECHIP_SUCC_U& rec);
bool csREAD_ZGS_EXCHANGE_PUBLICESSENCE(proto::Payload payload, ZGS_EXCHANGE_PUBLICESSENCE& rec);
bool csREAD_ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U(proto::Payload payload, ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U& rec);
bool csREAD_ZGS_CHANGE_ESSENCECHIP_PUBLIC(proto::Payload payload, ZGS_CHANGE_ESSENCECHIP_PUBLIC& rec);
bool csREAD_ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U(proto::Payload payload,
                                                 ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol

// The crafting request a chip-crafting target goes out as: an operator essence (300001 and up)
// names its target, anything smaller crafts public essence.
enum class ZgsEssencecraft { Operator, Public };
// The bound is inclusive: 300001 gives Operator, while 300000, 0 and negative targets give Public.
// The result tells the caller which of the two chip requests to build, as only the operator one
// has a field for the target.
constexpr ZgsEssencecraft EssencecraftFor(int32_t target) {
    return target >= 300001 ? ZgsEssencecraft::Operator : ZgsEssencecraft::Public;
}
