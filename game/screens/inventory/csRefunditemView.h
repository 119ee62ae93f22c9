#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Task.h"
#include "game/screens/inventory/csItemcountView.h"

struct ZGS_REFUND_ITEM_SUCC_U;

// The item popup's refund page: gives back a chosen number of an item for the gold of its
// REFUND column (REFUND_ITEM), then closes the popup.
class csRefunditemView : public csItemcountView {
public:
    eng::Ref<eng::Text> m_strRetgold;

    void InitRefunditem(int32_t itemindex, int32_t owned);
    void OnClickedUse();

    eng::Task CoRefundItem(int32_t count);
    // The gold a refund brought, once applied: `before` is the gold held before it.
    static void ProcessRefundItem(const ZGS_REFUND_ITEM_SUCC_U& rec, int64_t before);

    // "+ {0:#,###}" of REFUND x count, "+ 0" below 1.
    static std::string GoldText(int32_t itemindex, int32_t count);

protected:
    void OnCountChanged() override;
};
