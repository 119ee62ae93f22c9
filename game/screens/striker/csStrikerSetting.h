#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Toggle;
}  // namespace eng
class csStrikerInfo;
class csStrikerexpupView;
class csStrikermentalupview;
class csStrikerRankupview;
class csStrikerAwakenView;
struct ZGS_LOCK_MYSTRIKER_SUCC_U;

// One owned striker: its model, info and status panels, stars and awakening emblem, the lock
// toggle and the four growth buttons with their alert marks.
class csStrikerSetting : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/StrikerSetting";
    static constexpr const char* kMaxlevelText = "현재 랭크에서의 최대 레벨에 도달하였습니다.";

    std::map<std::string, int32_t> m_hashRankorders;
    eng::Ref<csStrikerInfo> m_Strikerinfo;
    eng::Ref<eng::GameObject> m_objStriker;
    eng::Ref<eng::Toggle> m_tglNoexp;
    bool m_bIgnoreLockEvent = false;
    std::array<eng::Ref<eng::Image>, 5> m_imgStars;
    eng::Ref<eng::Image> m_imgAwaken;
    ZGS_MYSTRIKER m_Mystriker;
    eng::Ref<eng::GameObject> m_btnRankup;
    eng::Ref<eng::GameObject> m_btnAwaken;
    eng::Ref<eng::GameObject> m_btnExpup;
    eng::Ref<csStrikerexpupView> m_StrikerexpupView;
    eng::Ref<csStrikermentalupview> m_StrikermentalplusView;
    eng::Ref<csStrikerRankupview> m_StrikerrankupView;
    eng::Ref<csStrikerAwakenView> m_StrikerawakenView;

    void Awake() override;
    void InitStrikerSetting(const ZGS_MYSTRIKER& record);
    void OnClickedExpplus();
    void OnClickedMentalplus();
    void OnClickedRankup();
    void OnClickedAwaken();
    void OnClickedLock(bool on);
    eng::Task CoLockMystriker(bool lock, int32_t myindex);
    void ShowLockMystriker(const ZGS_LOCK_MYSTRIKER_SUCC_U& rec);
    // A lock's answer, once the reply table applied it.
    void ProcessLockMystriker(const csOutcome<ZGS_LOCK_MYSTRIKER_SUCC_U>& outcome);
    void OnShow() override;

    // Sets the toggle without sending its change on (the event that follows is swallowed).
    void SetLockToggle(bool on);
};
