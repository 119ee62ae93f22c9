#pragma once
// A unit's ailment icon panel: up to nine ailments, each with its stack count
// and a time gauge over its icon. A slot is free while its icon is hidden.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class csWeird;

class csWeirdiconui : public eng::Component {
public:
    static constexpr int32_t kSlots = 9;

    std::vector<eng::Ref<eng::Image>> m_imgIcons;       // one per slot
    std::vector<eng::Ref<eng::Image>> m_imgGaugeIcons;  // child of the slot's icon
    std::vector<eng::Ref<eng::Text>> m_strCounts;       // its parent shows for counts above 1
    std::array<eng::Ref<csWeird>, kSlots> m_arrWeirds;

    void Start() override {}
    // Shows a new ailment in the first free slot; nothing when all are taken.
    void PutWeird(csWeird* weird);
    // Refreshes the ailment's stack count; 0 when it is not on the panel.
    int32_t ModifyWeird(csWeird* weird);

private:
    int32_t SlotCount() const;
    // Shows the count's badge for counts above 1, hides it otherwise.
    bool ShowCount(int32_t slot, int32_t count);
};
