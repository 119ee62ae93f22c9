#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csUIView.h"

namespace eng {
class InputField;
class Text;
}  // namespace eng

// Coupon code entry: length rule, the coupon request, the item it adds. Its
// close action is the screen base's (deactivation).
class csCouponview : public csUIView {
public:
    static constexpr const char* kLengthText = "쿠폰코드를 정확히 입력해주세요.";
    static constexpr int32_t kMinWeight = 4;
    static constexpr int32_t kMaxWeight = 17;

    // The code to send (trailing zero-width spaces removed), or empty when
    // its weight is outside 4..17.
    static std::string ValidCode(std::string_view shown);

    // Shows the received item; unset, the item-received popup (heading "csExtrastore1-3") shows it.
    static inline std::function<void(int32_t itemindex, int32_t count)> ShowItemReceived;

    eng::Ref<eng::InputField> m_ifCouponnumber;
    eng::Ref<eng::Text> m_strCouponnumber;

    void InitCouponview();
    void OnClickedSendcoupon();

private:
    eng::Task CoSendCoupon(std::string code);
};
