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

struct ZGS_DEBRIWAR_START_SUCC_U;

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
    float TUNNEL() const { return m_fTunnel; }  // width of the shrinking tunnel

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
    // The start reply arrived: the battle is set up and its start task runs.
    void OnDebriStarted(int32_t mission, const ZGS_DEBRIWAR_START_SUCC_U& rec);
    // The "debriwar" file's lines; false (logged) when it cannot be read.
    bool ReadDebrilines(std::deque<jsDebriline>& lines);
    eng::Task CoDebriGenerator();
    eng::Task CoDeadHeroDebri();

    // ---- the generator's state, one run per battle ----
    void BeginDebriline();
    // One frame of the current line; false once the line's time is up.
    bool StepDebriline(float dt);
    void BuildColumn(float x, float width);
    void DropPickups(float from, float to, float dt);
    void SpawnLineMonster();
    void CleanDebris(float herox);
    bool InHole(float y, float width) const;
    std::array<float, 3> m_arrWay{};       // lane centres (y)
    std::array<int32_t, 3> m_arrWaydir{};  // lane drift directions
    float m_fTunnel = 20.f;                // tunnel width of mode 0
    float m_fCursor = 0.f;                 // x up to which columns exist
    float m_fNextmonster = 0.f;
    int32_t m_iMonstercounter = 0;
    float m_fLinetimer = 0.f;
    int32_t m_iLinesbegun = 0;  // the end report's wave reached
};
