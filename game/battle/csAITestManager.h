#pragma once
// Component of the developer scene for battle tuning. It stands outside the
// mode chain: its fields are the scene's test parameters, and its one action
// is the gold-drop flight test of the scene's button.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/csKillrecord.h"
#include "game/battle/csTutorialManager.h"

class csGameManager;
namespace eng {
class ObjectTemplate;
}

class csAITestManager : public eng::Component {
public:
    eng::Ref<csGameManager> m_GameManager;
    int32_t m_iMission = 0;
    int32_t m_iWaveindex = 0;
    bool m_bBosswave = false;
    int32_t m_iEventindex = 0;
    int32_t m_iSpaceshipindex = 0, m_iSpaceshiplevel = 0;
    std::array<int32_t, 3> m_iOperatorindex{};
    std::array<int32_t, 3> m_iOperatorlevel{};
    std::array<std::string, 3> m_strOperatorgrade{};
    bool m_bAutopilot = false;
    eng::Ref<eng::ObjectTemplate> m_objGold;  // the gold pickup the drop test flies

    // Made empty and left so: the scene fills nothing in them.
    std::vector<jsTimeline> m_arrCurtimelines;
    csAlivetable m_hashAlivemonsters;
    std::vector<csWaverow> m_arrWavefiles;

    // Five gold copies fly from random points around the origin back to it.
    void OnClickedGoldtest();
};
