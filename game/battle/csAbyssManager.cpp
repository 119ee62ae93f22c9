// Abyss layer, and the wave hand-over the wave-based modes share.
#include "game/battle/csAbyssManager.h"

#include <algorithm>

#include "game/battle/csGameManager.h"

void csAbyssManager::StartAbyss(int32_t /*abyssindex*/, int32_t /*wave*/) {
    m_iBattletype = 7;
    ResetWavecache();
}

eng::Task csAbyssManager::CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill) {
    if (m_iBattletype != 7) {
        co_await csPvp3on3Manager::CoNextWave(star, monsterindex, bosskill, kill);
        co_return;
    }
    Answering("csAbyssManager", "CoNextWave");
}

eng::Task csAbyssManager::CoShowTimeline(jsTimeline row, int32_t level, csWaverow wave) {
    if (m_iBattletype != 7) {
        co_await csPvp3on3Manager::CoShowTimeline(row, level, std::move(wave));
        co_return;
    }
    Answering("csAbyssManager", "CoShowTimeline");
}

void csAbyssManager::ShowStriker() {
    if (m_iBattletype != 7) return csPvp3on3Manager::ShowStriker();
    Answering("csAbyssManager", "ShowStriker");
}

bool csAbyssManager::DeadHero(csHero* hero, csCharacter* killer, float wavetime) {
    if (m_iBattletype != 7) return csPvp3on3Manager::DeadHero(hero, killer, wavetime);
    Answering("csAbyssManager", "DeadHero");
    return true;
}

bool csAbyssManager::CheckNextTimelineManager(const csKillrecord& kill) {
    if (m_iBattletype != 7) return csPvp3on3Manager::CheckNextTimelineManager(kill);
    Answering("csAbyssManager", "CheckNextTimelineManager");
    return false;
}

void csAbyssManager::Timeoutdamage() {
    if (m_iBattletype != 7) return csPvp3on3Manager::Timeoutdamage();
    Answering("csAbyssManager", "Timeoutdamage");
}

csWaverow csAbyssManager::NextWavefile(csWaverow /*finished*/) {
    Answering("csAbyssManager", "NextWavefile");
    if (!m_arrWavefiles.empty()) m_arrWavefiles.erase(m_arrWavefiles.begin());
    if (m_arrWavefiles.empty() && !m_lpBosswavefile) return nullptr;
    csWaverow next = m_arrWavefiles.empty() ? m_lpBosswavefile : m_arrWavefiles.front();
    ++m_iWaveindex;
    if (csGameManager* gm = GM()) gm->NextWave(m_iWaveindex, m_iTotalwavecount, false);
    return next;
}
