#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
struct ZGS_USE_FLEETENERGYITEM_SUCC_U;

// The fleet-energy refill: the two energy items with their counts (a plus uses one unit at once),
// the use button for chosen counts, a rewarded advert at most once an hour, the view's gauge and
// the refill timer. Made anew by the lobby for each opening and destroyed on closing.
class csFleetenergyView : public csUIView {
    ENG_MESSAGES(csFleetenergyView, ENG_MSG(OnRewardedAdver), ENG_MSG(InitFleetenergyView))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/FleetenergyView";
    static constexpr int32_t kFirstitem = 1200001;
    static constexpr int32_t kCooldown = 3600;
    static constexpr const char* kAdverKey = "HEARTPLUSADVERTIME";
    static constexpr const char* kFullText = "더 이상 에너지를 채울 수 없습니다.";
    static constexpr const char* kNoneText = "사용할 아이템을 선택해주세요.";
    static constexpr const char* kGainSound = "Sound/VUZA_SE_00_GAIN_HP";
    // A plus uses one unit at once: it asks first, saying so. {0} the item, {1} the points it
    // gives, {2} the units held.
    static constexpr const char* kUseOneText = "Use one {0} now for +{1} fleet energy? {2} held.";
    static constexpr const char* kNoneHeldText = "No {0} held.";  // {0} the item

    eng::Ref<eng::GameObject> m_tfHeartparent;
    eng::Ref<eng::Text> m_strRemaintime;
    std::array<ZGS_MYITEM, 2> m_arrOwneditems{};
    std::array<int32_t, 2> m_iSelectedcounts{};
    std::array<eng::Ref<eng::GameObject>, 2> m_objUseitemchip;
    eng::Ref<eng::GameObject> m_objAditemchip;  // child "Count": the cooldown
    bool m_bAdrewarded = false;
    eng::Ref<eng::Text> m_strAdverremaintime;
    int32_t m_iAdverremaintime = 0;

    // "{0:D2}:{1:D2}" of minutes (hours dropped) and seconds.
    static std::string TimerText(int32_t seconds);
    // Seconds since the stored advert refill, or none when nothing (or nothing readable) is stored.
    static std::optional<int64_t> AdverElapsed();
    static bool AdverCooling();

    void InitFleetenergyView();
    void SetExpectSlider();
    // Asks (UseOneQuestion), then uses one unit of the item at once.
    void OnClickedPlusitemchip(int32_t index);
    std::string UseOneQuestion(int32_t index) const;
    std::string ItemName(int32_t index) const;
    void OnClickedMinusitemchip(int32_t index);
    void OnClickedExcute();
    void OnClickedAdver();
    void OnRewardedAdver(bool earned);
    void OnClickedExit() override;

    void Start() override;

private:
    // The energy items or the advert's refill; the reply table applies the refill.
    eng::Task CoUseFleetenergyitem(std::vector<ZGS_MYITEM> entries, bool adver);
    // After a refill: the counts and gauge again, the gain sound, and the view closes once full.
    void ProcessUseFleetenergyitem(const ZGS_USE_FLEETENERGYITEM_SUCC_U& rec);
    eng::Task CoHeartremaintime();
    eng::Task CoAdverremaintime();
    eng::Task CoRewardedAdver();
    eng::Task CoCloseWhenFull();
    void SetChipcount(int32_t index, int32_t count) const;
    // The plus's checks: a unit held that the gauge has room for (false after saying it is full).
    bool CanUseOne(int32_t index, bool say) const;
    static int32_t Points(int32_t item);
    eng::Ref<eng::GameObject> m_objOverlay;  // the advert's busy overlay
};
