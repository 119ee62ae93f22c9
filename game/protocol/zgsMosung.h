// Home-world map messages: the map, the left-over rewards and the unlocking of one tile.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

struct MosungTileRecord {
    static constexpr int32_t kBackground = 999;  // neither locked nor elemental
    int32_t m_iTileid = 0;
    int32_t m_iElement = 0;  // 0 locked, 1 to 4 an element, 999 background
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("TILEID", m.m_iTileid);
        v.I32("ELEMENT", m.m_iElement);
    }
};

// The decoy placed on the map now; a placement id of 0 or less means none.
struct PlacedDecoyRecord {
    int32_t m_iPlacementid = 0;
    int32_t m_iDecoyindex = 0;
    int32_t m_iTrycount = 0;
    int32_t m_iSlot = 0;
    int32_t m_iExtra = 0;
    int64_t m_lPlacementtime = 0;  // yyyyMMddHHmmss, UTC
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("PLACEMENTID", m.m_iPlacementid);
        v.I32("DECOYINDEX", m.m_iDecoyindex);
        v.I32("TRYCOUNT", m.m_iTrycount);
        v.I32("SLOT", m.m_iSlot);
        v.I32("EXTRA", m.m_iExtra);
        v.I64("PLACEMENTTIME", m.m_lPlacementtime);
    }
};

WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MOSUNG_MAP)

struct ZGS_GET_MOSUNG_MAP_SUCC_U {
    static constexpr int32_t kTiles = 24;
    static constexpr int32_t kSlots = 15;
    std::array<MosungTileRecord, kTiles> m_arrTiles{};
    int32_t m_iRenewalseconds = 0;
    std::array<PlacedDecoyRecord, 1> m_arrPlaceddecoy{};
    int32_t m_iUsedslotcount = 0;
    std::vector<int32_t> m_arrUsedslots;
    int32_t m_iUnlockprice = 0;
    int32_t m_iMapnumber = 0;
    int32_t m_iExtra = 0;
    int32_t m_iWithdrawal = 0;
    int32_t m_iMailed = 0;
    int32_t m_iAdver = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("TILES", m.m_arrTiles);
        v.I32("RENEWALSECONDS", m.m_iRenewalseconds);
        v.Array("PLACEDDECOY", m.m_arrPlaceddecoy);
        v.CountedArray("USEDSLOTS", m.m_iUsedslotcount, m.m_arrUsedslots, kSlots);
        v.I32("UNLOCKPRICE", m.m_iUnlockprice);
        v.I32("MAPNUMBER", m.m_iMapnumber);
        v.I32("EXTRA", m.m_iExtra);
        v.I32("WITHDRAWAL", m.m_iWithdrawal);
        v.I32("MAILED", m.m_iMailed);
        v.I32("ADVER", m.m_iAdver);
    }
};

WEX_ZGS_PREFIX_REQUEST(ZGS_GET_MOSUNG_REMAINREWARD)

struct ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U {
    static constexpr int32_t kMaxItems = 240;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
    }
};

struct ZGS_UNLOCK_MOSUNG_MAP {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iTileindex = 0;
    int32_t m_iMapnumber = 0;
    int32_t m_iAdver = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("TILEINDEX", m.m_iTileindex);
        v.I32("MAPNUMBER", m.m_iMapnumber);
        v.I32("ADVER", m.m_iAdver);
    }
};

struct ZGS_UNLOCK_MOSUNG_MAP_SUCC_U {
    int32_t m_iTileindex = 0;
    int32_t m_iUnlockprice = 0;
    int32_t m_iCrystal = 0;
    int32_t m_iAdver = 0;
    int32_t m_iElement = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("TILEINDEX", m.m_iTileindex);
        v.I32("UNLOCKPRICE", m.m_iUnlockprice);
        v.I32("CRYSTAL", m.m_iCrystal);
        v.I32("ADVER", m.m_iAdver);
        v.I32("ELEMENT", m.m_iElement);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_GET_MOSUNG_MAP_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_UNLOCK_MOSUNG_MAP_FAIL_U)

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_GET_MOSUNG_MAP_SUCC_U(proto::Writer& stream, const ZGS_GET_MOSUNG_MAP_SUCC_U& rec);
int64_t WRITE_ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U(proto::Writer& stream, int32_t itemcount,
                                                 const std::vector<ZGS_MYITEM>& items);
int64_t WRITE_ZGS_UNLOCK_MOSUNG_MAP(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                    int32_t tileindex, int32_t mapnumber, int32_t adver);
int64_t WRITE_ZGS_UNLOCK_MOSUNG_MAP_SUCC_U(proto::Writer& stream, int32_t tileindex, int32_t unlockprice,
                                           int32_t crystal, int32_t adver, int32_t element);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_GET_MOSUNG_MAP_SUCC_U(proto::Payload payload, ZGS_GET_MOSUNG_MAP_SUCC_U& rec);
bool csREAD_ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U(proto::Payload payload,
                                               ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U& rec);
bool csREAD_ZGS_UNLOCK_MOSUNG_MAP(proto::Payload payload, ZGS_UNLOCK_MOSUNG_MAP& rec);
bool csREAD_ZGS_UNLOCK_MOSUNG_MAP_SUCC_U(proto::Payload payload, ZGS_UNLOCK_MOSUNG_MAP_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
