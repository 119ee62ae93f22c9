#pragma once
// What a sweep earned, one row per run, its rewards revealed one by one at 0.1 s a step (items,
// parts, operator equipment, spaceship equipment); skip drops the pauses; the totals follow in
// the item-received popup. The rewards are already in the user state.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/screens/mission/csSweepticketView.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
}

class csSweepClear : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SweepClear";
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Pieces/Sweepmissionitems";
    static constexpr const char* kCellTemplatePath = "Prefabs/UI/Pieces/Sweepgameitem";
    static constexpr const char* kGlowTemplatePath = "Prefabs/UI/Pieces/Sweepglow";
    static constexpr float kPause = 0.1f;

    eng::Ref<eng::GameObject> m_objPreminum, m_objStrikerPreminum;
    eng::Ref<eng::GameObject> m_tfItemsparent;
    eng::Ref<eng::ObjectTemplate> m_pfMissionitems, m_pfGameitem, m_pfPartsicon, m_pfItemGlow, m_pfPartsGlow;
    eng::Ref<eng::GameObject> m_btnSkip;
    bool m_bSkip = false;

    void InitSweepClear(std::vector<csSweeprun> runs);
    void OnClickedSkip();

private:
    eng::Task CoShowSweepResults(std::vector<csSweeprun> runs);
};
