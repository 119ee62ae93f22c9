#pragma once
// Abyss layer of the mode chain (battle type 7): a timed score run of the
// player's three three-on-three teams against a chain of boss waves. It also
// declares the wave hand-over every wave-based mode but decoy uses.
#include <array>
#include <cstdint>

#include "game/battle/csPvp3on3Manager.h"
#include "game/data/csJsondatas.h"

class csAbyssManager : public csPvp3on3Manager {
public:
    // ---- fields, in declaration order ----
    eng::Vector3 m_vecBosspos{};     // where the last boss fell: the next boss appears there
    eng::Vector3 m_vecBossangles{};  // and at its angles
    // The player's three ships are the three-on-three layer's m_Myheroes.

    // ---- entry ----
    // The battle key and the first wave the server named (clamped to the abyss rows).
    virtual void StartAbyss(int32_t battlekey, int32_t wave);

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
    // Starts the rows of one event of the current wave and counts their monsters
    // alive at once; the number of rows started.
    int32_t ShowAbyssEvent(int32_t event);

    // The score of a battle that ends in wave `wave`: the abyss rows' BOSSHP of
    // every earlier wave plus what was shot off the current boss (a boss with
    // `bosshp` left, none when no boss is out).
    struct csAbyssScore {
        double total = 0;
        double shotaway = 0;
        double bossscore = 0;
    };
    static csAbyssScore Score(const csIntTable<csRow>& rows, int32_t wave, const double* bosshp, float t);

protected:
    eng::Task CoStartAbyss();
    eng::Task CoEndAbyss(bool wavecomplete, float remaining);
    // Builds the ship of three-on-three team `slot`; none when the team cannot fly.
    csHero* MakeAbyssShip(size_t slot);
};
