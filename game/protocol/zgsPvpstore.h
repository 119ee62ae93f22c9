// Arena store messages: the player's store rows with their purchase counts, and buying one unit
// of a row for arena coins.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsPvpShapes.h"

// One store row of the player, 8 bytes.
struct PvpStoreItemBlock {
    int32_t UNIQINDEX = 0;  // row key of the arena store table
    int32_t BUYCOUNT = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.UNIQINDEX);
        v.I32("BUYCOUNT", m.BUYCOUNT);
    }
};

WEX_PVP_PREFIX_REQUEST(ZGS_GET_PVPSTOREITEMS)

struct ZGS_GET_PVPSTOREITEMS_SUCC_U {
    static constexpr int32_t kMaxItems = 100;
    int32_t COUNT = 0;
    std::vector<PvpStoreItemBlock> STOREITEMS;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("STOREITEMS", m.COUNT, m.STOREITEMS, kMaxItems);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_GET_PVPSTOREITEMS_FAIL_U)

struct ZGS_BUY_PVPSTOREITEM {
    int32_t SESSIONVALUE = 0;
    int32_t USERINDEX = 0;
    int32_t UNIQINDEX = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        PvpRequestPrefix(v, m);
        v.I32("UNIQINDEX", m.UNIQINDEX);
    }
};

// 24 bytes. The item counts are the player's new totals, not amounts to add.
struct ZGS_BUY_PVPSTOREITEM_SUCC_U {
    std::array<PvpStoreItemBlock, 1> STOREITEM{};
    std::array<ZGS_MYITEM, 1> ITEM{};
    std::array<ZGS_MYITEM, 1> ARENACOIN{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("STOREITEM", m.STOREITEM);
        v.Array("ITEM", m.ITEM);
        v.Array("ARENACOIN", m.ARENACOIN);
    }
};

WEX_PVP_FAIL_REPLY(ZGS_BUY_PVPSTOREITEM_FAIL_U)  // 1 limit reached, 2 not enough arena coins

namespace csWRITE_ZGSProtocol {
// The count is capped at 100.
int64_t WRITE_ZGS_GET_PVPSTOREITEMS_SUCC_U(proto::Writer& stream, int32_t count,
                                           const std::vector<PvpStoreItemBlock>& storeitems);
int64_t WRITE_ZGS_BUY_PVPSTOREITEM(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                   int32_t uniqindex);
int64_t WRITE_ZGS_BUY_PVPSTOREITEM_SUCC_U(proto::Writer& stream,
                                          const std::array<PvpStoreItemBlock, 1>& storeitem,
                                          const std::array<ZGS_MYITEM, 1>& item,
                                          const std::array<ZGS_MYITEM, 1>& arenacoin);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_GET_PVPSTOREITEMS_SUCC_U(proto::Payload payload, ZGS_GET_PVPSTOREITEMS_SUCC_U& rec);
bool csREAD_ZGS_BUY_PVPSTOREITEM(proto::Payload payload, ZGS_BUY_PVPSTOREITEM& rec);
bool csREAD_ZGS_BUY_PVPSTOREITEM_SUCC_U(proto::Payload payload, ZGS_BUY_PVPSTOREITEM_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
