#pragma once
// Before a moi-war battle: the stage's name, waves, boss waves and rewards, the fleet team and
// the auto-play toggle; the start button checks the team and starts the stage.

#include <cstdint>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Text;
}  // namespace eng
class csBattleshipsetting;
class csTeamsetting;

class csStartMoiwarinfo : public csUIView {
    ENG_MESSAGES(csStartMoiwarinfo, ENG_MSG(InitStartMoiwarinfo))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/StartMoiwarinfo";
    static constexpr const char* kNoBattleship =
        "전투에는 배틀쉽이 필요합니다.\n배틀쉽 슬롯에 보유한 배틀쉽을 배치해주세요.";
    static constexpr const char* kNoOperator =
        "전투에는 오퍼레이터가 필요합니다.\n무기슬롯에 보유한 오퍼레이터를 배치해주세요.";
    static constexpr const char* kHealingOperator =
        "팀에 회복중인 오퍼레이터가 포함되어 있어 시작할 수 없습니다.";

    int32_t m_iStageindex = 0;
    eng::Ref<eng::Text> m_strMissionnum, m_strWavecount, m_strChance, m_strBosscount;
    std::vector<eng::Ref<eng::GameObject>> m_Rewardicons = std::vector<eng::Ref<eng::GameObject>>(3);
    eng::Ref<csTeamsetting> m_Teamsetting;
    eng::Ref<csBattleshipsetting> m_Battleshipsetting;
    eng::Ref<eng::ObjectTemplate> m_objAutomodealimpopup;
    eng::Ref<eng::GameObject> m_btnAutomode, m_btnLoopplay, m_btn2xspeed;

    void OnShow() override;
    void InitStartMoiwarinfo(int stageindex);
    void OnClickedStartbattle();
    void OnClickedExit() override;
    void OnClickedTeamSetting();
    void OnClickedAutomode();
    void OnClickedLoopplay() {}
    void OnClicked2xspeed() {}
};
