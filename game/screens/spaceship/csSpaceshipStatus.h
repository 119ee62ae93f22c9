#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
struct jsSpaceship;

// The block of one spaceship's figures: armours, HP, damage reduction, speed, dash and critical
// rate, the parts-slot strip of its rank with the slots later ranks unlock, its level cap and its
// rank image. The figures include its equipment and the current team's operators.
class csSpaceshipStatus : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/SpaceshipStatus";
    static constexpr const char* kPartsslotPath = "Prefabs/UI/Pieces/Partsslot";

    std::array<eng::Ref<eng::Text>, 8> m_strStatus;  // an entry the template leaves empty is skipped
    eng::Ref<eng::GameObject> m_tfPartsslotparent;
    eng::Ref<eng::ObjectTemplate> m_pfPartsslot;  // an image with children "unlock" (a text) and "Up"
    eng::Ref<eng::Text> m_strLevellimit;          // may be absent
    eng::Ref<eng::Image> m_imgRank;               // may be absent

    // An owned ship and its kind's row (none: nothing is written).
    virtual void InitSpaceshipStatus(const ZGS_MYSPACESHIP& ship, const jsSpaceship* row);
    // Marks what grows from `before` to `after` (the panel shows `after`).
    void SetNewData(const ZGS_MYSPACESHIP& before, const ZGS_MYSPACESHIP& after);

protected:
    void SetStatus(size_t i, std::string_view text) const;
    // Empties the strip at once (the slots leave before the end of the frame).
    void ClearPartsslots();
    eng::GameObject* AddPartsslot(int32_t shape);
    void BuildPartsslots(const jsSpaceship& row, std::string_view rank);
};
