#pragma once
// Decoy-defense layer of the mode chain (battle type 3): the fleet on
// auto-pilot guards a decoy ship against waves from the decoy's table; the
// regular waves rotate until the boss is called, and every wave is reported.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/battle/csMoiwaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/csJsondatas.h"
#include "game/state/csOutcome.h"

class csTeamloadout;
struct ZGS_COMPLETE_DECOY_U;
struct ZGS_COMPLETE_DECOYWAVE_SUCC_U;
struct ZGS_DECOY_START_SUCC_U;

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
    // The placed decoy's unique index and centre tile, its table key and the home-world map key.
    virtual void StartMission(int32_t uniqindex, int32_t tilecenterindex, int32_t missionindex,
                              int32_t mosungkey);
    // The decoy battle's call-boss request: the wave after the current one is the boss's.
    virtual void MosungCallBoss();
    // The decoy ship (variant 1..3 of the spaceship rows) at level, armed with the team's first
    // operator, on the side; none when the tables cannot build it.
    csHero* MakeDecoy(int32_t variant, int32_t level, const csTeamloadout& team, int32_t side);

    // ---- chain operations ----
    eng::Task CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill) override;
    eng::Task CoShowTimeline(jsTimeline row, int32_t level, csWaverow wave) override;
    void WarpComplete() override;
    bool CheckNextTimelineManager(const csKillrecord& kill) override;
    void WaveCleared(int32_t star, bool bosskill, csKillrecord kill) override;
    // Rotates the queue: the finished regular wave goes to the back; the boss row once it is empty.
    csWaverow NextWavefile(csWaverow finished) override;

    // ---- the start's pieces ----
    // The monster level bonus of a player past the table's mission level: table levels g and
    // the next table's h, the last cleared mission.
    static int32_t DecoyLevelBonus(int32_t g, int32_t h, int32_t lastmission);
    // The wave rows of a decoy table at a decoy level (1-based): the regular queue, the boss row
    // and the last boss index chosen; false (logged) when a row's lists lack the level.
    struct csDecoywaves {
        std::vector<csWaverow> queue;
        csWaverow boss;
        int32_t bossindex = 0;
    };
    static bool BuildDecoyWaverows(const csRowlist& rows, int32_t decoylevel, int32_t bonus,
                                   csDecoywaves& out);
    // The decoy ship's variant of a UTC date.
    static int32_t DecoyVariant(int32_t year, int32_t month, int32_t day);

protected:
    eng::Task CoStartMission(int32_t uniqindex, int32_t tilecenterindex, int32_t myteamindex,
                             int32_t mosungkey);
    // The start reply: false (with the refusal shown) when the table or the level is unknown.
    bool ApplyDecoyStart(const ZGS_DECOY_START_SUCC_U& rec);
    void RefuseDecoyStart(int32_t result);
    // The wave report's rewards, which the state has taken: the tallies and the boxes, the gold
    // shown again when it moved from `goldbefore`; a gold pair of the gold list sets the report's gold.
    void BookDecoyRewards(const ZGS_COMPLETE_DECOY_U& rec, eng::Vector3 at, int32_t& reportgold,
                          int64_t goldbefore);
    eng::Task CoApplyDecoywaveResult(ZGS_COMPLETE_DECOYWAVE_SUCC_U rec, int32_t gold);
    // The decoy result screen with the gold and the four tallies gathered so far.
    virtual void ShowDecoyResult(bool cleared, bool finished);
};
