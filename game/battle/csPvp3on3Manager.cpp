// Three-on-three arena layer: hands every other battle type down.
#include "game/battle/csPvp3on3Manager.h"

void csPvp3on3Manager::Start3on3pvp(int32_t /*enemyid*/, const std::string& /*name*/, int32_t /*level*/,
                                    int32_t /*leaguepoint*/, int32_t /*cutindex*/,
                                    const std::vector<WarUserteamRecord>& /*teams*/, int32_t battlekey) {
    m_bDecided = false;
    m_iBattlekey = battlekey;
    m_iBattletype = 5;
    ResetWavecache();
}

void csPvp3on3Manager::ShowStriker() {
    if (m_iBattletype != 5) return csPvpManager::ShowStriker();
    Answering("csPvp3on3Manager", "ShowStriker");
}

bool csPvp3on3Manager::DeadHero(csHero* hero, csCharacter* killer, float wavetime) {
    if (m_iBattletype != 5) return csPvpManager::DeadHero(hero, killer, wavetime);
    Answering("csPvp3on3Manager", "DeadHero");
    return true;
}

void csPvp3on3Manager::StrikerActiveskill() {
    if (m_iBattletype != 5) return csPvpManager::StrikerActiveskill();
    Answering("csPvp3on3Manager", "StrikerActiveskill");
}

eng::Vector3 csPvp3on3Manager::GetCenterpos() {
    if (m_iBattletype != 5) return csPvpManager::GetCenterpos();
    Answering("csPvp3on3Manager", "GetCenterpos");
    return {};
}

void csPvp3on3Manager::Timeoutdamage() {
    if (m_iBattletype != 5) return csPvpManager::Timeoutdamage();
    Answering("csPvp3on3Manager", "Timeoutdamage");
}

void csPvp3on3Manager::AlluserApup(int32_t amount) {
    if (m_iBattletype != 5) return csPvpManager::AlluserApup(amount);
    Answering("csPvp3on3Manager", "AlluserApup");
}

bool csPvp3on3Manager::ISALLDEAD() {
    if (m_iBattletype != 5) return csPvpManager::ISALLDEAD();
    Answering("csPvp3on3Manager", "ISALLDEAD");
    return false;
}

eng::Task csPvp3on3Manager::CoEndpvpgame(bool win, eng::Vector3 position, csIngameSetting* setting) {
    if (m_iBattletype != 5) {
        co_await csPvpManager::CoEndpvpgame(win, position, setting);
        co_return;
    }
    Answering("csPvp3on3Manager", "CoEndpvpgame");
}
