/*
 * Checks a typed coupon code locally, sends it, and then either explains a refusal or shows the
 * received item and closes the screen. OnClickedSendcoupon passes the text through ValidCode,
 * which borrows its trimming and weighing from csRegistCommander, and only an accepted code starts
 * CoSendCoupon. After a failed request the coroutine returns before the close, so the view stays
 * open for another try.
 */
#include "game/screens/settings/csCouponview.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsItemuse.h"
#include "game/screens/settings/csRegistCommander.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

// Trimming comes before weighing because a zero-width space weighs 1: "abc" with one at its end
// would otherwise reach 4 and pass. Empty input weighs 0, so an empty result always means refused.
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
    // The text label wins; the input field is read only when no label is bound. With neither, the
    // empty string fails the length rule and brings up the popup.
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
    // The lambda keeps its own copy of the code. showRefusal is off because the refusal is worded
    // below by result code.
    eng::TaskOf<csOutcome<ZGS_USE_COUPONITEM_SUCC_U>> call = csRequestTask::Call<ZGS_USE_COUPONITEM_SUCC_U>(
        [code](csNetworkManager& n) { return n.SendUseCouponitem(code); },
        {.overlayFrame = true, .showRefusal = false});
    const csOutcome<ZGS_USE_COUPONITEM_SUCC_U> outcome = co_await call;
    if (outcome.refused()) {
        const int32_t result = outcome.result();
        csMessagePopup::ShowPopup(result == 3   ? "사용할 수 없는 쿠폰입니다."
                                  : result == 1 ? "이미 사용된 쿠폰입니다."
                                                : csRequestTask::kFailText);
        co_return;
    }
    // A call that failed without a refusal ends here, with no popup from this method.
    if (!outcome.ok()) co_return;
    // The state has added the count to an owned item, or filed a new one.
    const ZGS_USE_COUPONITEM_SUCC_U& rec = outcome.value();
    // The coupon's item is shown in the item-received popup.
    if (ShowItemReceived) {
        // Both branches read slot 0 of the reply, whose count is the amount just received, not the
        // total now held.
        ShowItemReceived(rec.m_arrItems[0].m_iItemindex, rec.m_arrItems[0].m_iCount);
    } else {
        const csItemrecvPopup::csItems items{rec.m_arrItems[0]};
        const csJsondatas* data = csJsondatas::INSTANCE.get();
        csItemrecvPopup::ShowItemrecvPopup(
            data ? data->m_Popupcodes.GetText("csExtrastore1-3") : std::string(), &items);
    }
    OnClickedExit();
}
