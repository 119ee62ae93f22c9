#pragma once
// The repeated boost panel: one part with its grade label, shape and stats, and a row of ten
// try-count buttons. It sends nothing; its start button only closes it.

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csUIView.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class csPartsView;
class csPartsicon;

class csRepeatboost : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Repeatboost";
    static constexpr int32_t kTries = 10;

    eng::Ref<csPartsView> m_PartsView;
    ZGS_MYPART m_Partsdata;
    eng::Ref<csPartsicon> m_Partsicon;
    eng::Ref<eng::Image> m_imgParts;
    eng::Ref<eng::Image> m_imgTier;
    eng::Ref<eng::Image> m_imgShape;
    std::array<eng::Ref<eng::Text>, 5> m_strStatuses;
    std::array<eng::Ref<eng::Button>, 10> m_btnBoosts;  // children "LockOn" and "LockOnArrow"
    eng::Ref<eng::Text> m_strBoosttrycount;
    eng::Ref<eng::Text> m_strNeedgold;

    void InitRepeatboost(csPartsView* view, const ZGS_MYPART& record);
    // n from 0 to 10; any other count is refused.
    void OnClickedTry(int32_t n);
    void OnClickStartBoost() { gameObject()->SetActive(false); }
    void OnClickCancel() { gameObject()->SetActive(false); }
};
