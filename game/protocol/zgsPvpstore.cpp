/*
 * Encodes and decodes the arena store messages, listing the rows and buying from one, by passing
 * small records to proto::Encode and letting each record's Layout fix the byte order.
 */
#include "game/protocol/zgsPvpstore.h"

WEX_PVP_DEFINE_PREFIX_REQUEST(ZGS_GET_PVPSTOREITEMS)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_GET_PVPSTOREITEMS_FAIL_U)
WEX_PVP_DEFINE_FAIL_REPLY(ZGS_BUY_PVPSTOREITEM_FAIL_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_PVPSTOREITEMS_SUCC_U(
    proto::Writer& stream, int32_t count, const std::vector<PvpStoreItemBlock>& storeitems) {
    // The count is passed apart from the vector and capped at 100 in Layout, giving at most 4 + 8
    // x 100 = 804 bytes.
    return proto::Encode(stream, ZGS_GET_PVPSTOREITEMS_SUCC_U{count, storeitems});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_PVPSTOREITEM(proto::Writer& stream, int32_t sessionvalue,
                                                        int32_t userindex, int32_t uniqindex) {
    return proto::Encode(stream, ZGS_BUY_PVPSTOREITEM{sessionvalue, userindex, uniqindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_PVPSTOREITEM_SUCC_U(
    proto::Writer& stream, const std::array<PvpStoreItemBlock, 1>& storeitem,
    const std::array<ZGS_MYITEM, 1>& item, const std::array<ZGS_MYITEM, 1>& arenacoin) {
    // item and arenacoin have the same type, so exchanging them would compile unnoticed.
    return proto::Encode(stream, ZGS_BUY_PVPSTOREITEM_SUCC_U{storeitem, item, arenacoin});
}

WEX_PVP_DEFINE_READ(ZGS_GET_PVPSTOREITEMS_SUCC_U)
WEX_PVP_DEFINE_READ(ZGS_BUY_PVPSTOREITEM)
WEX_PVP_DEFINE_READ(ZGS_BUY_PVPSTOREITEM_SUCC_U)
