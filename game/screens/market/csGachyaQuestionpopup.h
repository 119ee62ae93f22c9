#pragma once
// Asks before every pull of the gates: how many pulls and what they cost; OK starts the pull.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class csGachyasource;

class csGachyaQuestionpopup : public csUIView {
public:
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::Image> m_imgItemicon;
    eng::Ref<eng::Text> m_strItemcount;
    eng::Ref<csGachyasource> m_Gachyagate;
    int32_t m_iGachyaindex = 0;
    bool m_bIs10gachya = false;

    void InitQuestion(int32_t gachyaindex, bool is10gachya);
    void OnClickedOK();
    void OnClickedCancel();
};
