// PvP-solo layer: the battle statistics, the general start task and kill step.
#include "game/battle/csPvpManager.h"

#include "game/battle/csGameManager.h"

void csPvpManager::PlusBossdamagecount() { ++m_iBossdamagecount; }

void csPvpManager::PlusActivecount() {
    if (m_iBattletype == 1) ++m_iActivecount;
}

void csPvpManager::HeroDamage(float amount) {
    if (amount > 0.f) m_fMydamage += amount;
}

void csPvpManager::Startpvp(const ZGS_WAR_GETUSERINFO_SUCC_U& enemy, int32_t battlekey,
                            const std::string& /*name*/, int32_t /*leadoperator*/, int32_t /*upgrade*/) {
    m_bDecided = false;
    m_Enemyinfo = enemy;
    m_iBattlekey = battlekey;
    m_iBattletype = 4;
}

void csPvpManager::Startpvp() {
    m_bDecided = false;
    if (csGameManager* gm = GM(); gm && gm->ISWARPMOVE()) gm->ISWARPMOVE(false);
}

void csPvpManager::ShowStriker() {
    if (m_iBattletype != 4) return csDebriManager::ShowStriker();
}

bool csPvpManager::DeadHero(csHero* hero, csCharacter* killer, float wavetime) {
    if (m_iBattletype != 4 || m_bDecided) return csDebriManager::DeadHero(hero, killer, wavetime);
    m_bDecided = true;
    return true;
}

eng::Task csPvpManager::CoStartWhenLoaded() {
    if (m_iBattletype == 6 || m_iBattletype == 8) {
        co_await csDebriManager::CoStartWhenLoaded();
        co_return;
    }
    co_await CoStartWhenLoadedGeneral();
}

void csPvpManager::StrikerActiveskill() {
    if (m_iBattletype != 4) return csDebriManager::StrikerActiveskill();
}

bool csPvpManager::CheckNextTimelineManager(const csKillrecord& kill) {
    if (m_iBattletype == 6) return csDebriManager::CheckNextTimelineManager(kill);
    return false;
}

eng::Vector3 csPvpManager::GetCenterpos() { return {}; }

void csPvpManager::Timeoutdamage() {}

void csPvpManager::WaveCleared(int32_t /*star*/, bool /*bosskill*/, csKillrecord /*kill*/) {}

void csPvpManager::AlluserApup(int32_t /*amount*/) {}

bool csPvpManager::ISALLDEAD() { return false; }

eng::Task csPvpManager::CoEndpvpgame(bool /*win*/, eng::Vector3 /*position*/, csIngameSetting* /*setting*/) {
    co_return;
}

eng::Task csPvpManager::CoStartWhenLoadedGeneral() { co_return; }
