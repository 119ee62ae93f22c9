// Moi-war layer, and the wave start after a warp that missions and decoy share.
#include "game/battle/csMoiwaveManager.h"

#include "game/battle/csGameManager.h"

int32_t csMoiwaveManager::GetWaveMonsterHp(const csWaverow& /*wave*/) { return 0; }

void csMoiwaveManager::StartMoiwar(int32_t /*unused*/) {}

eng::Task csMoiwaveManager::CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill) {
    if (m_iBattletype != 2) {
        co_await csAbyssManager::CoNextWave(star, monsterindex, bosskill, kill);
        co_return;
    }
}

void csMoiwaveManager::WarpComplete() {
    if (m_iBattletype == 6) return csAbyssManager::WarpComplete();
    StartCoroutine(CoStartWave(), "CoStartWave");
}

void csMoiwaveManager::ApplySavedBuffs(int32_t /*value*/) {}

eng::Task csMoiwaveManager::CoStartWave() { co_return; }
