// Decoy-defense layer: hands every other battle type down.
#include "game/battle/csDecoywaveManager.h"

void csDecoywaveManager::StartMission(int32_t uniqindex, int32_t /*tilecenterindex*/, int32_t missionindex,
                                      int32_t /*mosungkey*/) {
    m_iDecoyuniqindex = uniqindex;
    m_iMission = missionindex;
    m_iBattletype = 3;
    ResetWavecache();
}

eng::Task csDecoywaveManager::CoNextWave(int32_t star, int32_t monsterindex, bool bosskill,
                                         csKillrecord kill) {
    if (m_iBattletype != 3) {
        co_await csMoiwaveManager::CoNextWave(star, monsterindex, bosskill, kill);
        co_return;
    }
    Answering("csDecoywaveManager", "CoNextWave");
}

eng::Task csDecoywaveManager::CoShowTimeline(jsTimeline row, int32_t level, csWaverow wave) {
    if (m_iBattletype != 3) {
        co_await csMoiwaveManager::CoShowTimeline(row, level, std::move(wave));
        co_return;
    }
    Answering("csDecoywaveManager", "CoShowTimeline");
}

void csDecoywaveManager::WarpComplete() {
    // Its own part of type 3 comes first; the wave start below serves it too.
    if (m_iBattletype == 3) Answering("csDecoywaveManager", "WarpComplete");
    csMoiwaveManager::WarpComplete();
}

bool csDecoywaveManager::CheckNextTimelineManager(const csKillrecord& kill) {
    if (m_iBattletype != 3) return csMoiwaveManager::CheckNextTimelineManager(kill);
    Answering("csDecoywaveManager", "CheckNextTimelineManager");
    return false;
}

void csDecoywaveManager::WaveCleared(int32_t /*star*/, bool /*bosskill*/, csKillrecord /*kill*/) {
    Answering("csDecoywaveManager", "WaveCleared");
}

csWaverow csDecoywaveManager::NextWavefile(csWaverow finished) {
    if (m_iBattletype != 3) return csMoiwaveManager::NextWavefile(std::move(finished));
    Answering("csDecoywaveManager", "NextWavefile");
    return nullptr;
}
