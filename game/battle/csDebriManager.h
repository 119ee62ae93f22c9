#pragma once
// Debris-war layer of the mode chain (battle type 8): a sideways survival run
// through generated debris fields, line after line of the "debriwar" file.
// Its start and physics steps run in every mode (the templates load always).
#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "game/battle/csTutorialManager.h"

namespace eng {
class ObjectTemplate;
class Transform;
}  // namespace eng

class csDebriManager : public csTutorialManager {
public:
    // ---- fields, in declaration order ----
    int32_t m_iBattlekey = 0;                     // key of the running battle (debris: from the start reply)
    std::deque<jsDebriline> m_arrDebrilines;      // lines still to play
    std::optional<jsDebriline> m_lpCurdebriline;  // the line being played
    float m_fDebrispeed = 0;                      // current sideways speed
    std::array<eng::Ref<eng::ObjectTemplate>, 6> m_objDebris;  // "Prefabs/debris/debri1".."6"
    int32_t m_iDebrigold = 0;                                  // gold dropped by kills in this battle

    bool ISDEBRIWAR() const { return m_iBattletype == 8; }

    // Starts the debris war for m_iMission (the argument is not used).
    void StartDebri(int32_t unused);
    // Called by the battle manager for every destroyed enemy.
    virtual void DeadMonster(eng::Transform* unit);

    // ---- chain operations ----
    void ShowStriker() override;
    bool DeadHero(csHero* hero, csCharacter* killer, float wavetime) override;
    eng::Task CoStartWhenLoaded() override;
    // Physics step: pushes the run sideways (type 8 only).
    void FixedUpdate() override;
    // Start step: loads the debris templates, in every mode.
    void Start() override;

protected:
    eng::Task CoStartDebri();
    eng::Task CoDebriGenerator();
    eng::Task CoDeadHeroDebri();
};
