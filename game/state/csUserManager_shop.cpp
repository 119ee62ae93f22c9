// Apply steps of the shop, item-use, mail, quest, event and attendance replies.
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

int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return out;
}

int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return out;
}

// The value of one pack: the item row's DATA21 as a decimal number; 0 (logged) when the row or
// its number is missing, so a broken table never pays out garbage.
int64_t PackValue(int32_t itemindex) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    if (store != nullptr) {
        auto it = store->m_hashIteminfo.find(itemindex);
        if (it != store->m_hashIteminfo.end() && it->second && it->second->DATA21) {
            const std::string& text = *it->second->DATA21;
            int64_t v = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (ec == std::errc{} && end == text.data() + text.size()) return v;
        }
    }
    eng::Debug::LogWarning("item {} has no pack value", itemindex);
    return 0;
}

template <class Items>
void AddItems(csUserManager& um, const Items& items) {
    for (const ZGS_MYITEM& item : items) {
        ZGS_MYITEM& held = um.m_hashMyitems[item.m_iItemindex];
        held.m_iItemindex = item.m_iItemindex;
        held.m_iCount = ClampToInt32(int64_t{held.m_iCount} + item.m_iCount);
    }
}

void SetItem(csUserManager& um, const ZGS_MYITEM& item) { um.m_hashMyitems[item.m_iItemindex] = item; }

// Rewards granted as amounts, with the reply carrying no currency totals: packs pay out their
// table value, gold and crystal themselves are only shown, the rest joins the stock.
void GrantRewardItems(csUserManager& um, const std::vector<ZGS_MYITEM>& items) {
    for (const ZGS_MYITEM& item : items) {
        if (csUserManager::IsShownOnlyItem(item.m_iItemindex)) continue;
        if (csUserManager::IsGoldpackItem(item.m_iItemindex)) {
            um.m_lGold = SaturatingAdd(um.m_lGold, SaturatingMul(PackValue(item.m_iItemindex), item.m_iCount));
        } else if (csUserManager::IsCrystalpackItem(item.m_iItemindex)) {
            um.m_iCrystal = ClampToInt32(SaturatingAdd(
                um.m_iCrystal, SaturatingMul(PackValue(item.m_iItemindex), item.m_iCount)));
        } else {
            AddItems(um, std::array<ZGS_MYITEM, 1>{item});
        }
    }
}

template <class Parts, class Opequips, class Shipequips>
void StoreCollection(csUserManager& um, const Parts& parts, const Opequips& opequips, const Shipequips& shipequips) {
    for (const ZGS_MYPART& p : parts) um.m_arrMyparts.push_back(p);
    for (const ZGS_MYOPERATOREQUIP& e : opequips) um.m_hashMyoperatorequips[e.m_iUniqindex] = e;
    for (const ZGS_MYSPACESHIPEQUIP& e : shipequips) um.m_hashMyspaceshipquips[e.m_iUniqindex] = e;
}

// Decodes with the message's own decoder, then applies; a payload that does not decode is logged
// and left unapplied.
template <class T, class Apply>
bool DecodeAndApply(const PacketEntry& reply, bool (*decode)(proto::Payload, T&), Apply apply) {
    T rec;
    if (!decode(reply.m_arrPayload, rec)) {
        eng::Debug::LogWarning("reply 0x{:08X} does not decode ({} bytes): discarded",
                               static_cast<uint32_t>(reply.m_iOpcode), reply.m_arrPayload.size());
        return false;
    }
    apply(rec);
    return true;
}

}  // namespace

void csUserManager::ApplyNewquestcounts(const std::array<int32_t, 4>& counts) {
    for (size_t k = 0; k < counts.size(); ++k) {
        if (counts[k] > 0) m_iNewquestcount[k] = counts[k];
    }
}

void csUserManager::ApplyBuyMyextrastoreItemSucc(const ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U& rec) {
    // A gold pack is paid into the gold, which the reply's total already holds.
    const ZGS_MYITEM& goods = rec.m_arrItems[0];
    if (!IsGoldpackItem(goods.m_iItemindex)) AddItems(*this, rec.m_arrItems);
    m_iCrystal = rec.m_iCrystal;
    m_lGold = rec.m_lGold;
    ApplyNewquestcounts(rec.m_arrNewquestcount);
}

void csUserManager::ApplyChangeMyextrastoreItemsSucc(const ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U& rec) {
    m_iCrystal = rec.m_iCrystal;
    ApplyNewquestcounts(rec.m_arrNewquestcount);
}

void csUserManager::ApplyUsePackageItemStart(const ZGS_USE_PACKAGE_ITEM_START_U& rec, bool milestone) {
    auto it = m_hashMyitems.find(rec.m_iItemindex);
    if (it != m_hashMyitems.end()) {
        it->second.m_iCount = ClampToInt32(int64_t{it->second.m_iCount} - rec.m_iUsedcount);
        if (it->second.m_iCount < 1) m_hashMyitems.erase(it);
    }
    m_lGold = rec.m_lGold;
    m_iCrystal = rec.m_iCrystal;
    ApplyNewquestcounts(rec.m_arrNewquestcount);
    if (milestone) m_iAddarmor = ClampToInt32(int64_t{m_iAddarmor} + rec.m_iAddarmor);
}

void csUserManager::ApplyUsePackageItemContent(const ZGS_USE_PACKAGE_ITEM_U& rec) {
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        if (!IsShownOnlyItem(item.m_iItemindex)) AddItems(*this, std::array<ZGS_MYITEM, 1>{item});
    }
    StoreCollection(*this, rec.m_arrParts, rec.m_arrOperatorequips, rec.m_arrSpaceshipequips);
    for (const ZGS_MYOPERATOR& o : rec.m_arrOperators) m_hashMyoperators[o.m_iUniqindex] = o;
}

void csUserManager::ApplyUseCouponitemSucc(const ZGS_USE_COUPONITEM_SUCC_U& rec) { AddItems(*this, rec.m_arrItems); }

void csUserManager::ApplyBuyHeartstoreitemSucc(const ZGS_BUY_HEARTSTOREITEM_SUCC_U& rec) {
    SetItem(*this, rec.m_arrItems[0]);
    SetItem(*this, rec.m_arrHearts[0]);
}

void csUserManager::ApplyRefundItemSucc(const ZGS_REFUND_ITEM_SUCC_U& rec) {
    auto it = m_hashMyitems.find(rec.m_arrItems[0].m_iItemindex);
    if (it != m_hashMyitems.end()) it->second = rec.m_arrItems[0];
    m_lGold = rec.m_lGold;
}

void csUserManager::ApplyMymailsEnd() { m_iNewmailcount = 0; }

namespace {
template <class Rec>
void ApplyMailRecv(csUserManager& um, const Rec& rec) {
    um.m_iCrystal = rec.m_iCrystal;
    um.m_lGold = rec.m_lGold;
    // Gold and crystal items are already in the totals above.
    for (const ZGS_MYITEM& item : rec.m_arrItems) {
        if (!csUserManager::IsShownOnlyItem(item.m_iItemindex)) AddItems(um, std::array<ZGS_MYITEM, 1>{item});
    }
    um.ApplyNewquestcounts(rec.m_arrNewquestcount);
}
}  // namespace

void csUserManager::ApplyMymailRecvitemSucc(const ZGS_GET_MYMAIL_RECVITEM_SUCC_U& rec) { ApplyMailRecv(*this, rec); }
void csUserManager::ApplyMymailRecvallSucc(const ZGS_GET_MYMAIL_RECVALL_SUCC_U& rec) { ApplyMailRecv(*this, rec); }

void csUserManager::ApplyRewardMyquestSucc(const ZGS_REWARD_MYQUEST_SUCC_U& rec) {
    GrantRewardItems(*this, rec.m_arrItems);
    StoreCollection(*this, rec.m_arrParts, rec.m_arrOperatorequips, rec.m_arrSpaceshipequips);
    m_lExp = rec.m_lExp;
    // Sub quests name their kind directly, main quests as ten times the kind.
    const int32_t kind = rec.m_iQuesttype < 11 ? rec.m_iQuesttype : rec.m_iQuesttype / 10;
    if (kind >= 0 && kind < 4) {
        m_iNewquestcount[static_cast<size_t>(kind)] = rec.m_iNewquestcount;
    } else {
        eng::Debug::LogWarning("quest reward of unknown kind {} ignored", rec.m_iQuesttype);
    }
}

void csUserManager::ApplyRewardMyquestAllSucc(const ZGS_REWARD_MYQUEST_ALL_SUCC_U& rec) {
    GrantRewardItems(*this, rec.m_arrItems);
    m_lExp = rec.m_lExp;
    ApplyNewquestcounts(rec.m_arrNewquestcount);
    // Every claimable quest of the kind was claimed.
    if (rec.m_iQuesttype >= 0 && rec.m_iQuesttype < 4) m_iNewquestcount[static_cast<size_t>(rec.m_iQuesttype)] = 0;
}

void csUserManager::ApplyTutoexCompleteSucc(const ZGS_TUTOEX_COMPLETE_SUCC_U& rec) {
    m_strTutoexdatas = rec.m_strTutoexdatas;
}

void csUserManager::ApplyEventCompleteSucc(const ZGS_EVENT_COMPLETE_SUCC_U& rec) {
    // The story-event screen takes each count as the player's new stock of the item.
    for (const ZGS_MYITEM& item : rec.m_arrItems) SetItem(*this, item);
    m_strEventcompletes = rec.m_strEventcompletes;
}

void csUserManager::ApplyCompleteEventquestSucc(const ZGS_COMPLETE_EVENTQUEST_SUCC_U& rec) {
    // A reward arrives by mail.
    if (rec.m_arrItems[0].m_iItemindex > 0) m_iNewmailcount = ClampToInt32(int64_t{m_iNewmailcount} + 1);
}

void csUserManager::ApplyCheckAttendanceSucc(const ZGS_CHECK_ATTENDANCE_SUCC_U& rec) {
    m_iAttendancedate = rec.m_iAttendancedate;
    std::copy(rec.m_arrRecveddailys.begin(), rec.m_arrRecveddailys.end(), std::begin(m_bytRecveddailys));
    std::copy(rec.m_arrRecvedcumuls.begin(), rec.m_arrRecvedcumuls.end(), std::begin(m_bytRecvedcumuls));
    m_bLongtimenosee = rec.m_iLongtimenosee == 1;
    m_iNewmailcount = rec.m_iNewmailcount;
}

void csUserManager::ApplyRecvCumulattendanceSucc(const ZGS_RECV_CUMULATTENDANCE_SUCC_U& rec) {
    if (rec.m_iCumulindex >= 0 && rec.m_iCumulindex < 4) {
        m_bytRecvedcumuls[static_cast<size_t>(rec.m_iCumulindex)] = 1;
    } else {
        eng::Debug::LogWarning("cumulative attendance reward {} out of range", rec.m_iCumulindex);
    }
    // The reward itself comes by mail.
    m_iNewmailcount = ClampToInt32(int64_t{m_iNewmailcount} + 1);
}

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
            return DecodeAndApply(reply, csREAD_ZGS_USE_PACKAGE_ITEM_START_U,
                                  [this](const auto& r) { ApplyUsePackageItemStart(r, false); });
        case ZGSProtocol::ZGS_USE_PACKAGE_ITEM_U:
            return DecodeAndApply(reply, csREAD_ZGS_USE_PACKAGE_ITEM_U,
                                  [this](const auto& r) { ApplyUsePackageItemContent(r); });
        case ZGSProtocol::ZGS_USE_COUPONITEM_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_USE_COUPONITEM_SUCC_U,
                                  [this](const auto& r) { ApplyUseCouponitemSucc(r); });
        case ZGSProtocol::ZGS_BUY_HEARTSTOREITEM_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_BUY_HEARTSTOREITEM_SUCC_U,
                                  [this](const auto& r) { ApplyBuyHeartstoreitemSucc(r); });
        case ZGSProtocol::ZGS_REFUND_ITEM_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_REFUND_ITEM_SUCC_U,
                                  [this](const auto& r) { ApplyRefundItemSucc(r); });
        case ZGSProtocol::ZGS_GET_MYMAILS_END_U:
            ApplyMymailsEnd();
            return true;
        case ZGSProtocol::ZGS_GET_MYMAIL_RECVITEM_SUCC_U:
            return DecodeAndApply(reply, csREAD_ZGS_GET_MYMAIL_RECVITEM_SUCC_U,
                                  [this](const auto& r) { ApplyMymailRecvitemSucc(r); });
        case ZGSProtocol::ZGS_GET_MYMAIL_RECVALL_SUCC_U:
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
            return true;
    }
}
