#pragma once
// Moi-war layer of the mode chain (battle type 2). It also declares the wave
// start after a warp that missions and decoy battles share.
#include <cstdint>

#include "game/battle/csAbyssManager.h"

namespace eng {
class ObjectTemplate;
}

class csMoiwaveManager : public csAbyssManager {
public:
    // ---- fields, in declaration order ----
    bool m_bQuickstart = false;  // the wave start skips its pause after the banner
    eng::Ref<eng::ObjectTemplate> m_objGold;
    bool m_bMissioncomplete = false;      // the server accepted the battle's completion
    bool m_bWavecompletedisplay = false;  // the wave-complete display runs

    bool ISMOIWAR() const { return m_iBattletype == 2; }
    virtual bool ISWAVECOMPLETEDISPLAY() const { return m_bWavecompletedisplay; }
    virtual bool ISMISSIONCOMPLETE() const { return m_bMissioncomplete; }

    // Sum of the base HP of the wave file's rows' monsters at the battle's tier.
    int32_t GetWaveMonsterHp(const csWaverow& wave);

    // ---- entry ----
    // Starts the moi war of m_iMission.
    void StartMoiwar(int32_t unused);
    // The start task: MOIWAR_START, then the waves of the stage's table rows.
    eng::Task StartMoiwar(int32_t missionindex, int32_t unused);

    // ---- chain operations ----
    eng::Task CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill) override;
    void WarpComplete() override;

    // ---- operations declared here ----
    virtual void ApplySavedBuffs(int32_t value);
    // The start of a wave after a warp: banner, clock, first timeline event.
    virtual eng::Task CoStartWave();

protected:
    // The stage's waves from its table rows; the boss index of the last row naming one.
    int32_t BuildMoiwarWaves(int32_t missionindex);
    // After the last wave: COMPLETE_MOIWAR and the victory screen.
    eng::Task CoCompleteMoiwar();
};
