// The campaign mission's wave layer: starting a mission, the wave clock and monster factors,
// a cleared wave, the hand-over between waves and the goblin wave.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csWaveManager.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csSoundManager.h"

namespace {
constexpr const char* kGoblinwavefile = "wave4001";
constexpr int32_t kGoblinwavetime = 45;  // seconds
constexpr const char* kWavetrack = "VUZA_BGM_IN";
constexpr const char* kBosstrack = "VUZA_BGM_IN_BOSS";

// Plays the named background track unless it is the one playing.
void PlayTrack(std::string_view name) {
    csSoundManager* sound = csSoundManager::INSTANCE.get();
    eng::AudioSource* source = sound ? sound->m_BgmSource.get() : nullptr;
    if (!source) return;
    if (const eng::AudioClip* playing = source->clip(); playing && playing->name == name) return;
    auto* clip = eng::Resources::Load<eng::AudioClip>("Sound/" + std::string(name));
    if (!clip) return;
    source->SetClip(clip);
    source->Play();
}
}  // namespace

// ---- a cleared wave ----

void csWaveManager::WaveCleared(int32_t star, bool bosskill, csKillrecord kill) {
    if (m_iBattletype != 1) {
        csDecoywaveManager::WaveCleared(star, bosskill, kill);
        return;
    }
    Answering("csWaveManager", "WaveCleared");
    csGameManager* gm = GM();
    if (m_bGoblinwave) {
        // The goblin wave played between two waves is over: it took no row, so the row it came
        // before is next, through the warp as after any wave.
        m_bGoblinwave = false;
        m_lpNextwavefile = m_lpCurwavefile;
        if (gm) gm->ISWARPMOVE(true);
        return;
    }
    // The boss row handed out after the queue ran dry was cleared, or the queue's last row of a
    // mission whose table keeps no boss row (no next wave would ever come): the mission is
    // complete, and the snapshot no longer names a mission to resume.
    if (m_arrWavefiles.empty() || (m_arrWavefiles.size() == 1 && !m_lpBosswavefile)) {
        ++m_iWaveindex;
        const csUserManager* user = csUserManager::INSTANCE.get();
        eng::PlayerPrefs::SetInt(std::to_string(user ? user->m_iUserindex : 0) + ".GAMING.MISSIONINDEX", 0);
        StartCoroutine(CoNextWave(star, 0, true, kill), "CoNextWave");
        return;
    }
    if (m_bElitemission) {
        if (m_iWaveindex == 5 || m_iWaveindex == 10) m_bGoblinwave = true;
    } else if (m_iMission == 4) {
        if (m_iWaveindex == 3) {
            m_bGoblinwave = true;
            m_bGoblinpending = false;
        }
    } else if (m_bGoblinpending) {
        m_bGoblinwave = true;
        m_bGoblinpending = false;
    }
    const auto finished = m_lpCurwavefile;
    m_lpNextwavefile = NextWavefile(finished);
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.WAVE"), m_iWaveindex);
    if (gm) {
        gm->SaveWaveClear(m_bElitemission, m_iWaveindex, finished ? GetWaveMonsterHp(finished) : 0, 0);
        gm->ISWARPMOVE(true);
    }
}

void csWaveManager::TimeroverclearWave(int32_t /*ignored*/) {
    const csGameManager* gm = GM();
    WaveCleared(gm ? gm->GetStarCount() : 1, false, csKillrecord{});
}

void csWaveManager::EndBattleFail() {
    if (m_iBattletype == 3) {
        // The decoy layer's gathered results, as a battle not cleared.
        ShowDecoyResult(false, false);
        return;
    }
    StartCoroutine(CoNextWave(0, 0, false, csKillrecord{}), "CoNextWave");
}

// ---- between waves ----

void csWaveManager::WarpComplete() {
    if (m_iBattletype != 1) {
        csDecoywaveManager::WarpComplete();
        return;
    }
    Answering("csWaveManager", "WarpComplete");
    csGameManager* gm = GM();
    csHero* hero = gm ? gm->HERO() : nullptr;
    // Device-wide, not one of the snapshot's per-user keys: nothing reads it back.
    eng::PlayerPrefs::SetInt(std::string(csPrefkeys::TOTALAP.text), gm ? gm->TOTALAP() : 0);
    eng::PlayerPrefs::SetDouble(csResumeSnapshot::Key("GAMING.HP"), hero ? hero->HP() : 0.0);
    if (hero)
        for (size_t slot = 0; slot < hero->m_objStrikers.size(); ++slot) {
            const csNewstriker* striker = hero->m_objStrikers[slot].get();
            if (!striker) continue;
            const std::string n = std::to_string(slot + 1);
            eng::PlayerPrefs::SetBool(csResumeSnapshot::Key("GAMING.STRIKER.ISPLAY" + n), striker->ISPLAY());
            if (striker->ISPLAY())
                eng::PlayerPrefs::SetDouble(csResumeSnapshot::Key("GAMING.STRIKER.PLAYTIME" + n),
                                            striker->PLAYTIME());
            else
                eng::PlayerPrefs::SetDouble(csResumeSnapshot::Key("GAMING.STRIKER.COOLTIME" + n),
                                            hero->m_fStrikercooltime[slot]);
        }
    StartCoroutine(CoWarpComplete(), "CoWarpComplete");
}

eng::Task csWaveManager::CoWarpComplete() {
    m_lpCurwavefile = m_lpNextwavefile;
    m_iLapcount = 0;
    m_iPendingspawns = 0;
    co_await eng::NextFrame();
    csDecoywaveManager::WarpComplete();
}

bool csWaveManager::ISBOSSWAVE() const { return !m_bGoblinwave && csDecoywaveManager::ISBOSSWAVE(); }

eng::Task csWaveManager::CoStartWave() {
    Answering("csWaveManager", "CoStartWave");
    if (m_bGoblinwave) {
        // At a mission's start the goblin's rows ride on the first wave, which is already running.
        // Between two waves nothing else runs: the goblin wave is a wave of its own, on its own
        // looping clock (WAVETIME answers 45 while it is set), and its kills go through the goblin
        // branch until the goblin falls or the clock runs out (WaveCleared then hands over).
        const csGameManager* gm = GM();
        const bool between = gm && !gm->ISWAVING();
        if (!between) m_bGoblinwave = false;
        m_iGoldway = 0;
        PlayTrack(kWavetrack);
        m_iEventindex = 1;
        const jsWave* wave = ReadWavefile(kGoblinwavefile);
        eng::Debug::Log("GOBLIN WAVE");
        co_await eng::NextFrame();
        if (csGameManager* g = GM(); between && g) {
            g->ResetWaveTime();
            g->ISWAVING(true);
        }
        if (wave) StartGoblinEvent(m_iEventindex, *wave);
        co_return;
    }
    PlayTrack(m_lpCurwavefile && m_lpCurwavefile->BOSSWAVECHECK >= 1 ? kBosstrack : kWavetrack);
    eng::Task base = csDecoywaveManager::CoStartWave();
    co_await base;
}

// ---- the goblin wave ----

int32_t csWaveManager::StartGoblinEvent(int32_t event, const jsWave& wave) {
    m_arrCurtimelines.clear();
    if (m_iLapcount == 0 || !m_bFeverwave) m_hashAlivemonsters.clear();
    if (!wave.TIMELINES) return 0;
    const int32_t basic = m_lpCurwavefile ? m_lpCurwavefile->BASICMONSTERLEVEL : 0;
    for (const jsTimeline& row : *wave.TIMELINES) {
        if (row.EVENTINDEX != event) continue;
        // Elite and boss rows come on the first lap of a looping wave only.
        const bool again = m_bFeverwave && m_iLapcount >= 1 && (row.ISELITE == 1 || row.ISBOSS == 1);
        if (!again) StartCoroutine(CoSpawnGoblinRow(row, std::max(row.MONSTERLEVEL, basic)));
        m_arrCurtimelines.push_back(row);
    }
    return 0;
}

eng::Task csWaveManager::CoSpawnGoblinRow(jsTimeline row, int32_t level) {
    ++m_iPendingspawns;
    csGameManager* gm = GM();
    const auto clock = [&] { return gm && gm->ISGAMETIMING(); };
    float waited = 0.f;
    while (!(waited > row.SHOWWAITTIME)) {
        co_await eng::NextFrame();
        if (clock()) waited += eng::Time::deltaTime;
    }
    if (m_iLapcount > 0) {
        waited = 0.f;
        while (waited < 0.5f) {
            co_await eng::NextFrame();
            if (clock()) waited += eng::Time::deltaTime;
        }
    }
    while (!clock()) co_await eng::NextFrame();
    if (gm) {
        eng::GameObject* spawned = nullptr;
        if (row.ISBOSS == 1) {
            m_iGoldway = 0;
            csHero* hero = gm->HERO();
            csHero* aim = hero ? hero->GETTARGETHERO() : nullptr;
            eng::GameObject* target = aim ? aim->gameObject() : nullptr;
            const int32_t gold = m_lpCurwavefile ? 10 * m_lpCurwavefile->GOLD : 0;
            spawned = gm->CreateGoblin(0, row.UNIQINDEX, row.MONSTERINDEX, target, target, row.ISSHOWCENTER,
                                       row.SHOWCENTERANGLE, row.SHOWDIST, row.MONSTERSIZE,
                                       static_cast<float>(row.PLAYTIME), row.REGENDIST, row.AP, true, level,
                                       false, false, gold);
            if (spawned && m_bGoblinwave) m_hashAlivemonsters.add(row.MONSTERINDEX, 1);
        } else {
            spawned = gm->CreateMonster(row, level, false, 0.f);
            // The goblin branch counts the kills of a goblin wave that runs on its own.
            if (spawned && m_bGoblinwave) m_hashAlivemonsters.add(row.MONSTERINDEX, row.SHOWCOUNT);
        }
    }
    --m_iPendingspawns;
    if (m_iPendingspawns == 0 && m_bFeverwave) {
        m_iEventindex = 1;
        ++m_iLapcount;
        if (const jsWave* wave = ReadWavefile(kGoblinwavefile)) StartGoblinEvent(1, *wave);
    }
}

bool csWaveManager::CheckNextTimelineManager(const csKillrecord& kill) {
    if (!m_bGoblinwave) return csDecoywaveManager::CheckNextTimelineManager(kill);
    Answering("csWaveManager", "CheckNextTimelineManager");
    const int32_t* alive = m_hashAlivemonsters.find(kill.m_iMonsterindex);
    if (!alive) return false;
    const int32_t left = *alive - 1;
    m_hashAlivemonsters.erase(kill.m_iMonsterindex);
    if (left > 0) m_hashAlivemonsters.set(kill.m_iMonsterindex, left);
    bool goblin = false;
    for (const jsTimeline& row : m_arrCurtimelines)
        if (row.MONSTERINDEX == kill.m_iMonsterindex) {
            goblin = row.ISBOSS == 1;
            break;
        }
    csGameManager* gm = GM();
    if (m_hashAlivemonsters.empty() && !goblin && gm && gm->ISWAVING())
        if (const jsWave* wave = ReadWavefile(kGoblinwavefile)) StartGoblinEvent(++m_iEventindex, *wave);
    if (goblin) {
        m_hashAlivemonsters.clear();
        if (gm) gm->ISWAVING(false);
        TimeroverclearWave(0);
    }
    return false;
}
