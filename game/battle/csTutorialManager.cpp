// Root of the mode chain: shared properties, the tutorial's answers and the defaults.
#include "game/battle/csTutorialManager.h"

#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"

csTutorialManager::csTutorialManager() {
    m_arrCurtimelines.reserve(32);
    m_arrWavefiles.reserve(16);
}

csGameManager* csTutorialManager::GM() const {
    if (csGameManager* gm = m_GameManager.get()) return gm;
    return csGameManager::INSTANCE.get();
}

bool csTutorialManager::ISBOSSWAVE() const { return m_lpNextwavefile && m_lpNextwavefile->BOSSWAVECHECK > 0; }

bool csTutorialManager::ISLASTWAVE() const {
    return m_iTotalwavecount > 0 && m_iWaveindex >= m_iTotalwavecount;
}

std::string csTutorialManager::WAVEFILENAME() const {
    return m_lpCurwavefile && m_lpCurwavefile->FILENAME ? *m_lpCurwavefile->FILENAME : std::string();
}

eng::Task csTutorialManager::CoNextWave(int32_t /*star*/, int32_t /*monsterindex*/, bool /*bosskill*/,
                                        csKillrecord /*kill*/) {
    co_return;
}

eng::Task csTutorialManager::CoShowTimeline(jsTimeline /*row*/, int32_t /*level*/, csWaverow /*wave*/) {
    co_return;
}

void csTutorialManager::ShowStriker() {
    if (csGameManager* gm = GM()) gm->ShowStriker(m_iBattletype == 6);
}

bool csTutorialManager::DeadHero(csHero* /*hero*/, csCharacter* /*killer*/, float /*wavetime*/) {
    return false;
}

eng::Task csTutorialManager::CoStartWhenLoaded() { co_return; }

void csTutorialManager::StrikerActiveskill() {}

void csTutorialManager::WarpComplete() {}

bool csTutorialManager::CheckNextTimelineManager(const csKillrecord& /*kill*/) { return false; }

void csTutorialManager::StartTutorial(int32_t /*tutorialindex*/) { m_iBattletype = 6; }
