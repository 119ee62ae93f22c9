#pragma once
// Sweeping a cleared mission: a run count bounded by the owned sweep tickets, one SWEEP_MISSION
// request, the batch applied to the user state and handed run by run to the result screen, a
// child of this one.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsMission.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class InputField;
class Slider;
class Text;
}  // namespace eng
class csSweepClear;

// One swept run: the battle results that arrived for it, in order.
using csSweeprun = std::vector<ZGS_COMPLETE_MISSION_U>;

class csSweepticketView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SweepticketView";
    static constexpr int32_t kTicket = 14;

    eng::Ref<eng::GameObject> m_objItemicon;
    eng::Ref<eng::Text> m_strCurcount, m_strMincount, m_strMaxcount, m_strTotalcount;
    eng::Ref<eng::Slider> m_sldItemcount;
    eng::Ref<eng::InputField> m_strInputtext;
    eng::Ref<eng::Text> m_strFleetenergyA, m_strFleetenergyB;
    std::vector<eng::Ref<eng::Image>> m_imgFleetenergyAs, m_imgFleetenergyBs;
    eng::Ref<csSweepClear> m_SweepClear;
    int32_t m_iMissionindex = 0;
    bool m_bSweeping = false;  // the request runs: exit waits for it

    void OnShow() override;
    void InitSweepticketView(int32_t missionindex);
    void OnClickedPlus();
    void OnClickedMinus();
    void OnSliderChanged(float value);
    void OnInputend(const std::string& text);
    void OnClickedSweep();
    void OnClickedExit() override;

    // The battle results of a sweep's batch grouped by run (each run begins with a start marker).
    static std::vector<csSweeprun> ProcessSweepReplies(const csReplyAnswer& answer);
    static int32_t OwnedTickets();

private:
    int32_t Count(const eng::Ref<eng::Text>& label) const;
    void SetCount(int32_t count);
    void Close();
    eng::Task CoSweepMission(int32_t count);
};
