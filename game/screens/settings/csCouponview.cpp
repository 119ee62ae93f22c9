#include "game/screens/settings/csCouponview.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsItemuse.h"
#include "game/screens/settings/csRegistCommander.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

std::string csCouponview::ValidCode(std::string_view shown) {
    std::string code = csRegistCommander::TrimZeroWidth(shown);
    const int32_t w = csRegistCommander::TextWeight(csRegistCommander::ToCodepoints(code));
    if (w < kMinWeight || w > kMaxWeight) return {};
    return code;
}

void csCouponview::InitCouponview() {
    if (m_ifCouponnumber) m_ifCouponnumber->SetText("");
}

void csCouponview::OnClickedSendcoupon() {
    const std::string shown = m_strCouponnumber  ? m_strCouponnumber->text()
                              : m_ifCouponnumber ? m_ifCouponnumber->text()
                                                 : std::string();
    std::string code = ValidCode(shown);
    if (code.empty()) {
        csMessagePopup::ShowPopup(kLengthText);
        return;
    }
    StartCoroutine(CoSendCoupon(std::move(code)), "CoSendCoupon");
}

eng::Task csCouponview::CoSendCoupon(std::string code) {
    bool close = false;
    eng::TaskOf<bool> request = csRequestTask::Request(
        [code](csNetworkManager& n) { return n.SendUseCouponitem(code); },
        [&](std::vector<PacketEntry>& replies) {
            const PacketEntry& r = replies.front();
            const proto::Payload payload(r.m_arrPayload.data(), r.m_arrPayload.size());
            if (r.m_iOpcode == static_cast<int32_t>(ZGSProtocol::ZGS_USE_COUPONITEM_SUCC_U)) {
                ZGS_USE_COUPONITEM_SUCC_U rec;
                csUserManager* um = csUserManager::INSTANCE.get();
                if (!csREAD_ZGSProtocol::csREAD_ZGS_USE_COUPONITEM_SUCC_U(payload, rec) || !um) {
                    csMessagePopup::ShowPopup(csRequestTask::kFailText);
                    return;
                }
                um->ApplyUseCouponitemSucc(rec);  // adds the count to an owned item, else a new entry
                if (ShowItemReceived)
                    ShowItemReceived(rec.m_arrItems[0].m_iItemindex, rec.m_arrItems[0].m_iCount);
                close = true;
            } else if (r.m_iOpcode == static_cast<int32_t>(ZGSProtocol::ZGS_USE_COUPONITEM_FAIL_U)) {
                ZGS_USE_COUPONITEM_FAIL_U rec;
                const int32_t code =
                    csREAD_ZGSProtocol::csREAD_ZGS_USE_COUPONITEM_FAIL_U(payload, rec) ? rec.m_iResult : -1;
                csMessagePopup::ShowPopup(code == 3   ? "사용할 수 없는 쿠폰입니다."
                                          : code == 1 ? "이미 사용된 쿠폰입니다."
                                                      : csRequestTask::kFailText);
            }
        },
        {.overlayFrame = true, .firstOnly = true});
    co_await request;
    if (close) OnClickedExit();
}
