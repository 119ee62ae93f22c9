#pragma once
// Abyss layer of the mode chain (battle type 7). It declares the wave
// hand-over every wave-based mode but decoy uses.
#include <cstdint>

#include "game/battle/csPvp3on3Manager.h"

class csAbyssManager : public csPvp3on3Manager {
public:
    // ---- entry ----
    virtual void StartAbyss(int32_t abyssindex, int32_t wave);

    // ---- chain operations ----
    eng::Task CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill) override;
    eng::Task CoShowTimeline(jsTimeline row, int32_t level, csWaverow wave) override;
    void ShowStriker() override;
    bool DeadHero(csHero* hero, csCharacter* killer, float wavetime) override;
    bool CheckNextTimelineManager(const csKillrecord& kill) override;
    void Timeoutdamage() override;

    // ---- operations declared here ----
    // Drops the finished row off the queue and hands out the next one (the
    // boss row once the queue is empty), advancing the wave counter; none at the end.
    virtual csWaverow NextWavefile(csWaverow finished);
};
