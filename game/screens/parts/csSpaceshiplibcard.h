#pragma once
// One card of the spaceship library: picture, name, a lock for ships not owned and a New badge
// for an owned ship not looked at yet or a rank skin not selected yet.

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
struct jsSpaceship;
class csLibrarySpaceshipSelectview;

class csSpaceshiplibcard : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Spaceshiplibcard";

    ZGS_MYSPACESHIP m_Myspaceship;  // all zero when not owned
    eng::Ref<csLibrarySpaceshipSelectview> m_Selectview;
    eng::Ref<eng::Image> m_imgSpaceship;
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Image> m_imgLock;
    eng::Ref<eng::Image> m_imgNew;

    // "C" 1 .. "SS" 9; 0 for a text outside the nine codes (no rank badge then).
    static int32_t RankOrder(std::string_view rank);

    void InitSpaceshipcard(csLibrarySpaceshipSelectview* picker, const ZGS_MYSPACESHIP& record,
                           const jsSpaceship& row);
    void RefreshCard();
    void OnClickedCard();
    void OnEnable() override;

private:
    bool m_bInited = false;
};
