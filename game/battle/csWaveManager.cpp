// Mission layer: the hand-down of other battle types and the mission entry.
#include "game/battle/csWaveManager.h"

#include "game/battle/csGameManager.h"

void csWaveManager::StartMission(int32_t missionindex, bool islobby, bool isdebris, int32_t usebuffcount,
                                 const std::array<int32_t, 4>& usebuffitem, bool iseconomy) {
    m_iMission = missionindex;
    StartMission(islobby, isdebris, usebuffcount, usebuffitem, iseconomy);
}

void csWaveManager::StartMission(bool islobby, bool isdebris, int32_t usebuffcount,
                                 const std::array<int32_t, 4>& usebuffitem, bool iseconomy) {
    if (csGameManager* gm = GM(); gm && gm->ISWARPMOVE()) gm->ISWARPMOVE(false);
    if (isdebris) {
        m_iBattletype = 8;
        StartDebri(m_iMission);
        return;
    }
    m_iBattletype = 1;
    // The start flies team 1: its request names it, and the reply table makes it current with
    // the server's agreement.
    // A mission started from the lobby counts the server's refusals afresh.
    if (islobby) m_iRefusedcompletions = 0;
    ResetWavecache();
    m_strUnreadablewave.clear();
    StartCoroutine(CoStartMission(0, islobby, iseconomy, usebuffcount, usebuffitem), "CoStartMission");
}

int32_t csWaveManager::WAVETIME() const {
    if (m_bGoblinwave) return 45;
    return m_lpCurwavefile ? m_lpCurwavefile->WAVETIME : 0;
}

float csWaveManager::WAVEMONSTERHP() const { return m_lpCurwavefile ? m_lpCurwavefile->MONSTERHP : 0.f; }

float csWaveManager::WAVEMONSTERGROW() const { return m_lpCurwavefile ? m_lpCurwavefile->MONSTERGROW : 0.f; }

void csWaveManager::Start() {
    m_GameManager = csGameManager::INSTANCE.get();
    csDecoywaveManager::Start();
}
