// Moi-war layer, and the wave start after a warp that missions and decoy share.
#include "game/battle/csMoiwaveManager.h"

#include <algorithm>
#include <climits>

#include "game/battle/csGameManager.h"
#include "game/data/csJsondatas.h"

// Totals a wave's monster HP and drives the step from one wave to the next. For battle type 2,
// CoNextWave picks the next row and raises the warp flag, or completes the war when no row is
// left; other types go to csAbyssManager. WarpComplete then launches CoStartWave, which relies on
// m_lpCurwavefile already being set.
int32_t csMoiwaveManager::GetWaveMonsterHp(const csWaverow& wave) {
    const jsWave* file = wave && wave->FILENAME ? ReadWavefile(*wave->FILENAME) : nullptr;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const csGameManager* gm = GM();
    if (!file || !file->TIMELINES || !data) return 0;
    const int32_t tier = gm ? gm->MISSIONMODE() : 0;
    int64_t total = 0;
    for (const jsTimeline& row : *file->TIMELINES) {
        const auto it = data->m_hashMonsters.find(row.MONSTERINDEX);
        if (it == data->m_hashMonsters.end() || !it->second || !it->second->BASEDATAS) continue;
        const auto& bases = *it->second->BASEDATAS;
        // A monster with no entry for this tier adds nothing, so the total can be partial.
        if (tier < 0 || static_cast<size_t>(tier) >= bases.size()) continue;
        total += bases[static_cast<size_t>(tier)].HP;
    }
    // Two monsters of 1,500,000,000 HP sum to 3,000,000,000 in 64 bits and return as 2,147,483,647
    // instead of wrapping negative.
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

eng::Task csMoiwaveManager::CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill) {
    if (m_iBattletype != 2) {
        co_await csAbyssManager::CoNextWave(star, monsterindex, bosskill, kill);
        co_return;
    }
    Answering("csMoiwaveManager", "CoNextWave");
    csGameManager* gm = GM();
    if (!gm) co_return;
    gm->ISGAMETIMING(false);
    if (bosskill) gm->DestroyMonsters(true, false, true);
    co_await eng::WaitSeconds(0.75f);
    // The battle type can change while the coroutine is suspended, so it is tested again before
    // any wave state is touched.
    if (m_iBattletype != 2) co_return;
    if (!m_arrWavefiles.empty()) {
        const csWaverow next = NextWavefile(m_lpCurwavefile);
        // A table without its boss row ends with its last queued wave rather than a warp to nowhere.
        if (next) {
            m_lpCurwavefile = m_lpNextwavefile = next;
            if (csGameManager* g = GM()) g->ISWARPMOVE(true);
            co_return;
        }
    }
    co_await CoCompleteMoiwar();
}

void csMoiwaveManager::WarpComplete() {
    if (m_iBattletype == 6) return csAbyssManager::WarpComplete();
    Answering("csMoiwaveManager", "WarpComplete");
    StartCoroutine(CoStartWave(), "CoStartWave");
}

void csMoiwaveManager::ApplySavedBuffs(int32_t /*value*/) {
    Answering("csMoiwaveManager", "ApplySavedBuffs");
}

eng::Task csMoiwaveManager::CoStartWave() {
    Answering("csMoiwaveManager", "CoStartWave");
    co_await eng::WaitSeconds(1.f);
    if (!m_lpCurwavefile) co_return;
    m_iEventindex = 1;
    // A BOSSHPPER of 25 gives -0.25; types other than 3 pass zero.
    const float extrahp = m_iBattletype == 3 ? -0.01f * m_lpCurwavefile->BOSSHPPER : 0.f;
    // ShowWaveBanner is tested first, so a quick start still calls it and skips just the
    // 3.583-second wait.
    if (ShowWaveBanner(extrahp) && !m_bQuickstart) co_await eng::WaitSeconds(3.583f);
    csGameManager* gm = GM();
    if (!gm) co_return;
    gm->ResetWaveTime();
    gm->ISWAVING(true);
    ShowTimelineEvent(m_iEventindex);
}
