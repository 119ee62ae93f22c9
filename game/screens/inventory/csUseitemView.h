#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/inventory/csItemcountView.h"

class csReplyAnswer;

// The item popup's use page: uses a chosen number of a usable item (USE_PACKAGE_ITEM, choice 0),
// shows what was granted, one popup per new operator and the skin popup, then closes the popup.
class csUseitemView : public csItemcountView {
public:
    static constexpr float kOperatorpopupDelay = 1.5f;

    void InitUseitem(int32_t itemindex, int32_t count);
    void OnClickedUse();

    eng::Task CoUsePackageItem(int32_t count);

    // What the applied batch granted, shown (see csUsePackageBatch); returns the operators granted.
    static std::vector<ZGS_MYOPERATOR> ProcessUsePackageItem(const csReplyAnswer& answer,
                                                             int32_t& newoperatorskin);
    // The same for a use's replies handed on as they came: they go through the reply table first.
    static std::vector<ZGS_MYOPERATOR> ProcessUsePackageItem(std::vector<PacketEntry>& replies,
                                                             int32_t& newoperatorskin);

    // Shows each operator and then the skin, each popup after the previous one closed; closes
    // the item popup that holds `page` at the end. delayFirst: the skin waits too when no
    // operator was shown.
    static eng::Task CoShowReceived(eng::Component* page, std::vector<ZGS_MYOPERATOR> operators, int32_t skin,
                                    bool skinDelay);
};
