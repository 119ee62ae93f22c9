// Mission layer: the hand-down of other battle types and the mission entry.
#include "game/battle/csWaveManager.h"

#include "game/battle/csGameManager.h"

void csWaveManager::StartMission(int32_t missionindex, bool islobby, bool isdebris, int32_t usebuffcount,
                                 const std::array<int32_t, 4>& usebuffitem, bool iseconomy) {
    m_iMission = missionindex;
    StartMission(islobby, isdebris, usebuffcount, usebuffitem, iseconomy);
}

void csWaveManager::StartMission(bool /*islobby*/, bool isdebris, int32_t /*usebuffcount*/,
                                 const std::array<int32_t, 4>& /*usebuffitem*/, bool /*iseconomy*/) {
    if (csGameManager* gm = GM(); gm && gm->ISWARPMOVE()) gm->ISWARPMOVE(false);
    if (isdebris) {
        m_iBattletype = 8;
        StartDebri(m_iMission);
        return;
    }
    m_iBattletype = 1;
    ResetWavecache();
}

int32_t csWaveManager::WAVETIME() const {
    if (m_bGoblinwave) return 45;
    return m_lpCurwavefile ? m_lpCurwavefile->WAVETIME : 0;
}

float csWaveManager::WAVEMONSTERHP() const { return m_lpCurwavefile ? m_lpCurwavefile->MONSTERHP : 0.f; }

float csWaveManager::WAVEMONSTERGROW() const { return m_lpCurwavefile ? m_lpCurwavefile->MONSTERGROW : 0.f; }

eng::Task csWaveManager::CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill) {
    if (m_iBattletype != 1) {
        co_await csDecoywaveManager::CoNextWave(star, monsterindex, bosskill, kill);
        co_return;
    }
    Answering("csWaveManager", "CoNextWave");
}

void csWaveManager::WarpComplete() {
    if (m_iBattletype != 1) return csDecoywaveManager::WarpComplete();
    Answering("csWaveManager", "WarpComplete");
}

bool csWaveManager::CheckNextTimelineManager(const csKillrecord& kill) {
    if (!m_bGoblinwave) return csDecoywaveManager::CheckNextTimelineManager(kill);
    Answering("csWaveManager", "CheckNextTimelineManager");
    return false;
}

void csWaveManager::Start() {
    m_GameManager = csGameManager::INSTANCE.get();
    csDecoywaveManager::Start();
}

void csWaveManager::WaveCleared(int32_t star, bool bosskill, csKillrecord kill) {
    if (m_iBattletype != 1) return csDecoywaveManager::WaveCleared(star, bosskill, kill);
    Answering("csWaveManager", "WaveCleared");
}

void csWaveManager::ApplySavedBuffs(int32_t /*value*/) { Answering("csWaveManager", "ApplySavedBuffs"); }

eng::Task csWaveManager::CoStartWave() {
    Answering("csWaveManager", "CoStartWave");
    co_await csDecoywaveManager::CoStartWave();
}

int32_t csWaveManager::StartGoblinEvent(int32_t /*event*/, const jsWave& /*wave*/) { return 0; }

eng::Task csWaveManager::CoSpawnGoblinRow(jsTimeline /*row*/, int32_t /*level*/) { co_return; }

eng::Task csWaveManager::CoWarpComplete() { co_return; }
