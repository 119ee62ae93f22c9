#pragma once
// The abyss start: the three teams that fight the run, the tickets with their refill and the
// season's remaining time; the start button asks the server for a run and hands it to the battle.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Text;
}
class csMiniteamsetting;
struct ZGS_ABYSS_START_SUCC_U;

class csAbyssteamalimView : public csUIView {
public:
    int64_t m_lTicketseconds = 0;
    eng::Ref<eng::Text> m_strAbysstickettime;
    eng::Ref<eng::Text> m_strAbyssticketcount;
    int64_t m_lRemainseconds = 0;
    eng::Ref<eng::Text> m_strRemaintime;
    std::array<eng::Ref<csMiniteamsetting>, 3> m_Miniteamsetting;

    void OnHide() override;
    void InitAbyssteamalimView();
    void OnClickedGamestart();

private:
    eng::Task CoRemaintime();
    eng::Task CoAbyssStart();
    void ProcessAbyssStart(const csOutcome<ZGS_ABYSS_START_SUCC_U>& outcome);
};
