#pragma once
// The lobby's game-start bar: one normal mission (by default the next to play), arrows from 5 up
// to the next one (by one per click, by ten while held), the mission's name, element, stars and
// kind, a sweep of cleared missions and, on the next mission from 15 on, up to three buffs.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng

class csMissionstartButton : public eng::Component {
    ENG_MESSAGES(csMissionstartButton, ENG_MSG(RefreshBuff))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/Missionstartbutton";
    static constexpr const char* kSweepOnlyCleared = "소탕은 클리어한 미션에서만 가능합니다.";

    int32_t m_iMissionindex = 0;
    std::array<int32_t, 4> m_iBuffs{};  // 1 while buff i (0..2) is on; entry 3 stays 0
    bool m_bStarting = false;
    bool m_bHoldLeft = false;
    bool m_bHoldRight = false;
    // A briefing's bar starts the briefing's mission: its showings keep what the briefing set.
    bool m_bKeepMission = false;
    eng::Ref<eng::Text> m_strGamemission;
    eng::Ref<eng::Image> m_imgElement;
    std::array<eng::Ref<eng::Image>, 3> m_imgStars;
    eng::Ref<eng::Image> m_imgGamemode;
    eng::Ref<eng::GameObject> m_btnLeft, m_btnRight, m_btnSweep, m_btnBuff;
    std::array<eng::Ref<eng::GameObject>, 4> m_objSelectbuffs;
    eng::Ref<eng::ObjectTemplate> m_pfSweepticketView;
    eng::Ref<eng::ObjectTemplate> m_pfBuffsaleView;

    int32_t MISSIONINDEX() const { return m_iMissionindex; }
    // Each showing of the lobby's bar starts from the next mission to play.
    void OnEnable() override;

    void RefreshBuff();
    void SetBuffs(const std::array<int32_t, 4>& buffs);
    void RefreshStartbutton();
    void SetStarting(bool starting);

    void OnClickedLeft();
    void OnClickedRight();
    void OnPointerdownLeft();
    void OnPointerupLeft();
    void OnPointerdownRight();
    void OnPointerupRight();
    void OnClickedBuffbox();
    void OnClickedSweep();
    void OnClickedGameStart();

    // The sprite of the mission kind icon, by mission mod 10.
    static const char* GamemodeSprite(int32_t mission);

private:
    eng::Task CoGameStart(int32_t mission);
    eng::Task CoHoldMove();
};
