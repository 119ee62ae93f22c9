#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class Text;
}

// The item popup's page for a choice package: up to four rewards, one of which the player marks
// and confirms; one package is opened with that choice (USE_PACKAGE_ITEM, count 1, choice k + 2).
class csPackageselectView : public eng::Component {
public:
    static constexpr int32_t kSlots = 4;

    eng::Ref<eng::GameObject> m_objItemicon;
    eng::Ref<eng::Text> m_strTitle;
    std::array<eng::Ref<eng::GameObject>, kSlots> m_objSelectitems;
    int32_t m_iItemindex = 0;

    void InitPackageselectView(int32_t itemindex);
    void OnClickedSelectitem(int32_t slot);
    void OnClickedExcuteSelect();
    void OnConfirmedSelect();
    eng::Task CoUsePackageItem(int32_t choice);

    // The reward number and count text of slot k (DATA(k+2), DATA(k+2)1); 0 and "" outside 0..3.
    static int32_t SlotItem(int32_t itemindex, int32_t slot);
    bool IsBusy() const { return m_bBusy; }

private:
    int32_t MarkedSlot() const;  // first shown, marked slot, or -1
    bool m_bBusy = false;
};
