// Decoding the shop, item-use, mail, quest, event and attendance replies.
#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/debug/Debug.h"
#include "game/state/csUserManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAttendance.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsQuest.h"

namespace {

// Decodes with the message's own decoder, then applies; a payload that does not decode is logged
// and left unapplied.
template <class T, class Apply>
bool DecodeAndApply(const PacketEntry& reply, bool (*decode)(proto::Payload, T&), Apply apply) {
    // The record is a local, so whatever a decoder filled in before failing is dropped with it.
    // The apply step therefore sees complete records only, and a failed reply leaves the player's
    // state as it was.
    T rec;
    // T is deduced from the decoder's signature, which also fixes the type the generic lambda
    // receives. Pairing a decoder with an Apply method for another record type should therefore
    // stop at compile time.
    if (!decode(reply.m_arrPayload, rec)) {
        eng::Debug::LogWarning("reply 0x{:08X} does not decode ({} bytes): discarded",
                               static_cast<uint32_t>(reply.m_iOpcode), reply.m_arrPayload.size());
        return false;
    }
    apply(rec);
    return true;
}

}  // namespace

// Picks the decoder and the Apply method by opcode. False means one thing only: a listed reply did
// not decode. True covers an applied reply as well as an opcode this switch does not list, so it
// is no proof that state changed.
bool csUserManager::ApplyShopReply(const PacketEntry& reply) {
    using namespace csREAD_ZGSProtocol;
    switch (static_cast<ZGSProtocol>(reply.m_iOpcode)) {
        case ZGSProtocol::ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U,
                                  [this](const auto& r) { ApplyBuyMyextrastoreItemSucc(r); });
        case ZGSProtocol::ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U,
                                  [this](const auto& r) { ApplyChangeMyextrastoreItemsSucc(r); });
        case ZGSProtocol::ZGS_USE_PACKAGE_ITEM_START_U:
            // The second argument is the milestone flag. With false the item is spent and the gold
            // and crystal totals are taken, but the armor amount carried by the record is not
            // added to m_iAddarmor.
            return DecodeAndApply(reply, csREAD_ZGS_USE_PACKAGE_ITEM_START_U,
                                  [this](const auto& r) { ApplyUsePackageItemStart(r, false); });
        case ZGSProtocol::ZGS_USE_PACKAGE_ITEM_U:
            // The start reply spends the package itself; this one carries what came out of it, and
            // does not touch the gold total.
            return DecodeAndApply(reply, csREAD_ZGS_USE_PACKAGE_ITEM_U,
                                  [this](const auto& r) { ApplyUsePackageItemContent(r); });
        case ZGSProtocol::ZGS_USE_COUPONITEM_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_USE_COUPONITEM_SUCC_U,
                                  [this](const auto& r) { ApplyUseCouponitemSucc(r); });
        case ZGSProtocol::ZGS_BUY_HEARTSTOREITEM_SUCC_U:
            // Counts here replace the stock, unlike the coupon case above, where they are added to
            // it.
            return DecodeAndApply(reply, csREAD_ZGS_BUY_HEARTSTOREITEM_SUCC_U,
                                  [this](const auto& r) { ApplyBuyHeartstoreitemSucc(r); });
        case ZGSProtocol::ZGS_REFUND_ITEM_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_REFUND_ITEM_SUCC_U,
                                  [this](const auto& r) { ApplyRefundItemSucc(r); });
        case ZGSProtocol::ZGS_GET_MYMAILS_END_U:
            // No payload is read, so this case cannot fail to decode. It resets the new-mail count
            // to zero.
            ApplyMymailsEnd();
            return true;
        case ZGSProtocol::ZGS_GET_MYMAIL_RECVITEM_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_GET_MYMAIL_RECVITEM_SUCC_U,
                                  [this](const auto& r) { ApplyMymailRecvitemSucc(r); });
        case ZGSProtocol::ZGS_GET_MYMAIL_RECVALL_SUCC_U:
            // Kept apart from the single-mail case because the two treat gold and crystal packs
            // differently: this one puts them in the stock, the other leaves them out.
            return DecodeAndApply(reply, csREAD_ZGS_GET_MYMAIL_RECVALL_SUCC_U,
                                  [this](const auto& r) { ApplyMymailRecvallSucc(r); });
        case ZGSProtocol::ZGS_REWARD_MYQUEST_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_REWARD_MYQUEST_SUCC_U,
                                  [this](const auto& r) { ApplyRewardMyquestSucc(r); });
        case ZGSProtocol::ZGS_REWARD_MYQUEST_ALL_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_REWARD_MYQUEST_ALL_SUCC_U,
                                  [this](const auto& r) { ApplyRewardMyquestAllSucc(r); });
        case ZGSProtocol::ZGS_TUTOEX_COMPLETE_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_TUTOEX_COMPLETE_SUCC_U,
                                  [this](const auto& r) { ApplyTutoexCompleteSucc(r); });
        case ZGSProtocol::ZGS_EVENT_COMPLETE_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_EVENT_COMPLETE_SUCC_U,
                                  [this](const auto& r) { ApplyEventCompleteSucc(r); });
        case ZGSProtocol::ZGS_COMPLETE_EVENTQUEST_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_COMPLETE_EVENTQUEST_SUCC_U,
                                  [this](const auto& r) { ApplyCompleteEventquestSucc(r); });
        case ZGSProtocol::ZGS_CHECK_ATTENDANCE_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_CHECK_ATTENDANCE_SUCC_U,
                                  [this](const auto& r) { ApplyCheckAttendanceSucc(r); });
        case ZGSProtocol::ZGS_RECV_CUMULATTENDANCE_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_RECV_CUMULATTENDANCE_SUCC_U,
                                  [this](const auto& r) { ApplyRecvCumulattendanceSucc(r); });
        default:
            // Failure replies and opcodes that belong elsewhere end here with their payload
            // unread. Returning true keeps them apart from a listed reply that was discarded.
            return true;
    }
}
