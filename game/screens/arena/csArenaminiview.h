#pragma once
// A compact arena panel (coins, and each unlocked arena's tickets, points and grade) that fills
// itself whenever its object is shown and keeps the ticket counts moving while shown.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class csArenaminiview : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Arenaminiview";

    eng::Ref<eng::Text> m_strPvpcoincount;
    eng::Ref<eng::GameObject> m_objSoloback;
    eng::Ref<eng::Text> m_strSoloticketcount, m_strSoloscore, m_strSoloLevel;
    eng::Ref<eng::Image> m_imgSolomark;
    eng::Ref<eng::GameObject> m_obj3on3back;
    eng::Ref<eng::Text> m_str3on3ticketcount, m_str3on3score, m_str3on3Level;
    eng::Ref<eng::Image> m_img3on3mark;
    int32_t m_iSoloTicketseconds = 0;
    int32_t m_iTicketseconds = 0;

    void OnEnable() override;
    void OnDisable() override;
    void InitArenaminiview();

private:
    eng::Task CoRemaintime();
};
