#pragma once
// Decoy-defense layer of the mode chain (battle type 3).
#include <cstdint>
#include <map>
#include <utility>

#include "game/battle/csMoiwaveManager.h"

// Item index -> (item index, count).
using csRewardtable = std::map<int32_t, std::pair<int32_t, int32_t>>;

class csDecoywaveManager : public csMoiwaveManager {
public:
    // ---- fields, in declaration order ----
    csRewardtable m_hashDroprewards;
    csRewardtable m_hashWaverewards;
    csRewardtable m_hashBossrewards;
    csRewardtable m_hashSurvivalrewards;
    int32_t m_iDecoyuniqindex = 0;
    int32_t m_iGoldgain = 0;

    // ---- entry ----
    virtual void StartMission(int32_t uniqindex, int32_t tilecenterindex, int32_t missionindex,
                              int32_t mosungkey);
    // The decoy battle's call-boss request.
    virtual void MosungCallBoss() {}

    // ---- chain operations ----
    eng::Task CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill) override;
    eng::Task CoShowTimeline(jsTimeline row, int32_t level, csWaverow wave) override;
    void WarpComplete() override;
    bool CheckNextTimelineManager(const csKillrecord& kill) override;
    void WaveCleared(int32_t star, bool bosskill, csKillrecord kill) override;
    csWaverow NextWavefile(csWaverow finished) override;
};
