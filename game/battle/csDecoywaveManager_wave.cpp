// Decoy waves: spawn pacing, kills and boss detection, the wave report with its rewards, the
// ring of regular waves, the boss call and the warp to the next wave.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/render/AudioSource.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "game/battle/csDecoywaveManager.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsDecoy.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csSoundManager.h"

namespace {

// Shown by CoNextWave when the server refuses the wave completion; the same popup is the player's
// way out of the battle.
constexpr const char* kRestartText = "시스템 오류입니다.\n같은 증상이 계속 나타난다면 앱을 재시작 해 주세요.";
// Item index that BookDecoyRewards treats as gold; other items in the gold list are tallied but
// not added to the gold sums.
constexpr int32_t kGolditem = 7;
// Field limit for minions: a minion row spawns once the count is 29 or lower, and a boss row
// ignores the limit.
constexpr int32_t kMaxalive = 30;

// Adds one item to a reward table keyed by item index. A new index stores the pair (index, count);
// a repeated one only raises the count, so 3 and then 5 of item 12 leave the single entry (12, 8).
// A table's size is therefore its number of different items, not of pieces.
void Tally(csRewardtable& table, const ZGS_MYITEM& item) {
    auto [it, fresh] = table.try_emplace(item.m_iItemindex, item.m_iItemindex, item.m_iCount);
    if (!fresh) it->second.second += item.m_iCount;
}

}  // namespace

// Waits out one timeline row's delay and then spawns its monsters. The row and the wave are taken
// by value, because the coroutine outlives the call that started it and needs its own copies after
// each suspension.
eng::Task csDecoywaveManager::CoShowTimeline(jsTimeline row, int32_t level, csWaverow wave) {
    if (m_iBattletype != 3) {
        co_await csMoiwaveManager::CoShowTimeline(row, level, std::move(wave));
        co_return;
    }
    Answering("csDecoywaveManager", "CoShowTimeline");
    const auto timing = [this] {
        const csGameManager* gm = GM();
        return gm && gm->ISGAMETIMING();
    };
    // 1. Minions wait for room on the field; a boss does not.
    while (row.ISBOSS != 1) {
        // Fetched again on every pass, since the manager may disappear during the wait; without
        // one the loop ends instead of spinning.
        const csGameManager* gm = GM();
        if (!gm || gm->GetCurrentMonstercount() < kMaxalive) break;
        co_await eng::WaitSeconds(0.1f);
    }
    // 2.-4. Clock time only counts while the battle clock runs.
    float waited = 0;
    // SHOWWAITTIME counts tenths of a second: 25 gives 2.5 seconds.
    const float limit = row.SHOWWAITTIME * 0.1f;
    // The limit has to be exceeded, not just reached, so even a row with a delay of 0 lets a frame
    // of battle time pass before it spawns.
    while (!(waited > limit)) {
        co_await eng::NextFrame();
        if (timing()) waited += eng::Time::deltaTime;
    }
    while (!timing()) co_await eng::NextFrame();
    // 5.-7.
    if (wave != m_lpCurwavefile || !wave) co_return;
    const bool bosswave = wave->BOSSWAVECHECK >= 1;
    // BOSSHPPER is a percentage handed on as a negative fraction: 30 becomes -0.3. Outside boss
    // waves the rate is 0.
    const float hprate = bosswave ? -0.01f * wave->BOSSHPPER : 0.f;
    if (csGameManager* gm = GM(); gm && gm->CreateMonster(row, level, bosswave, hprate))
        m_hashAlivemonsters.add(row.MONSTERINDEX, row.SHOWCOUNT);
}

// Books one kill and starts the end of the wave when it was the deciding one. Returns true only
// for a kill that brings down the last living boss; a monster missing from the alive table changes
// nothing and returns false.
bool csDecoywaveManager::CheckNextTimelineManager(const csKillrecord& kill) {
    if (m_iBattletype != 3) return csMoiwaveManager::CheckNextTimelineManager(kill);
    Answering("csDecoywaveManager", "CheckNextTimelineManager");
    int32_t* alive = m_hashAlivemonsters.find(kill.m_iMonsterindex);
    if (!alive) return false;
    // Entries leave the table at zero, so an empty table means that no booked monster is left. The
    // pointer from find must not be used after this.
    if (--*alive <= 0) m_hashAlivemonsters.erase(kill.m_iMonsterindex);
    // 3. A boss kill needs every other boss row of the event down too.
    bool boss = false;
    if (m_lpCurwavefile && m_lpCurwavefile->BOSSWAVECHECK >= 1) {
        const auto row =
            std::find_if(m_arrCurtimelines.begin(), m_arrCurtimelines.end(),
                         [&](const jsTimeline& r) { return r.MONSTERINDEX == kill.m_iMonsterindex; });
        boss = row != m_arrCurtimelines.end() && row->ISBOSS == 1;
        if (boss)
            for (const jsTimeline& other : m_arrCurtimelines)
                if (other.ISBOSS == 1 && other.UNIQINDEX != kill.m_iTimelineindex &&
                    m_hashAlivemonsters.find(other.MONSTERINDEX))
                    boss = false;
    }
    csGameManager* gm = GM();
    // Once the wave has ended, further kills stop here, so WaveCleared runs once per wave.
    if (!gm || !gm->ISWAVING()) return boss;
    // Minions have to be dead to the last one, but a decisive boss kill ends the wave even while
    // some still live.
    if (!m_hashAlivemonsters.empty() && !boss) return false;
    gm->ISWAVING(false);
    // After a boss kill the table can still hold minions; left in, they would keep the next wave
    // from running empty.
    m_hashAlivemonsters.clear();
    WaveCleared(0, boss, kill);
    return boss;
}

void csDecoywaveManager::WaveCleared(int32_t star, bool bosskill, csKillrecord kill) {
    Answering("csDecoywaveManager", "WaveCleared");
    StartCoroutine(CoNextWave(star, 0, bosskill, kill), "CoNextWave");
}

eng::Task csDecoywaveManager::CoNextWave(int32_t star, int32_t monsterindex, bool bosskill,
                                         csKillrecord kill) {
    if (m_iBattletype != 3) {
        co_await csMoiwaveManager::CoNextWave(star, monsterindex, bosskill, kill);
        co_return;
    }
    Answering("csDecoywaveManager", "CoNextWave");
    // 1.
    if (csGameManager* gm = GM()) {
        // Stopping the clock also holds back rows still waiting in CoShowTimeline. WarpComplete
        // starts it again for the next wave.
        gm->ISGAMETIMING(false);
        if (bosskill) gm->DestroyMonsters(true, false, true);
    }
    co_await eng::NextFrame();
    // 2.
    const int32_t decoy = m_iDecoyuniqindex, mission = m_iMission, battlekey = m_iBattlekey;
    const std::u16string file =
        eng::Utf8ToUtf16(m_lpCurwavefile ? m_lpCurwavefile->FILENAME.value_or("") : std::string());
    const int32_t boss = bosskill ? 1 : 0;
    const csUserManager* user = csUserManager::INSTANCE.get();
    // Read before the request goes out, so that BookDecoyRewards can tell whether the answer
    // changed the player's gold.
    const int64_t goldbefore = user ? user->m_lGold : 0;
    eng::TaskOf<csOutcome<ZGS_COMPLETE_DECOYWAVE_SUCC_U>> sent = CoBattleCall<ZGS_COMPLETE_DECOYWAVE_SUCC_U>(
        [=](csNetworkManager& net) {
            const csGameManager* gm = csGameManager::INSTANCE.get();
            const int32_t alive = gm && gm->DECOYHERO() ? 1 : 0;
            return net.SendCompleteDecoywave(decoy, mission, file, 1, alive, battlekey, boss);
        },
        0);
    const csOutcome<ZGS_COMPLETE_DECOYWAVE_SUCC_U> outcome = co_await sent;
    if (outcome.givenUp()) co_return;
    // 3.
    if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->HideLoadingView();
    int32_t gold = 0;
    // Records are handled in order. A reward record ahead of the success record fills gold, which
    // is then passed on to the wave report.
    for (const csReplyAnswer::Record& reply : outcome.answer().Records()) {
        if (reply.Is(ZGSProtocol::ZGS_COMPLETE_DECOYWAVE_FAIL_U)) {
            // No next wave comes after a refusal: the popup's OK leaves the battle for the home
            // world, or the finished battle would stand with no way out.
            ShowEndRefused(kRestartText);
        } else if (const auto* rec = reply.As<ZGS_COMPLETE_DECOY_U>()) {
            BookDecoyRewards(*rec, kill.m_vecPosition, gold, goldbefore);
        } else if (const auto* rec = reply.As<ZGS_COMPLETE_DECOYWAVE_SUCC_U>()) {
            // The first success is the wave's answer and ends the walk: a second one would warp
            // or end the battle twice.
            eng::Task apply = CoApplyDecoywaveResult(*rec, gold);
            co_await apply;
            break;
        }
    }
}

void csDecoywaveManager::BookDecoyRewards(const ZGS_COMPLETE_DECOY_U& rec, eng::Vector3 at,
                                          int32_t& reportgold, int64_t goldbefore) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    csGameManager* gm = GM();
    for (const ZGS_MYITEM& item : rec.SURVIVALDROPS) Tally(m_hashSurvivalrewards, item);
    for (const ZGS_MYITEM& item : rec.BOSSDROPS) Tally(m_hashBossrewards, item);
    // The box count is the number of reward rows in this record, not the sum of their item counts.
    if (gm) gm->CreatePinkbox(static_cast<int32_t>(rec.SURVIVALDROPS.size() + rec.BOSSDROPS.size()), at);
    for (const ZGS_MYITEM& item : rec.GOLDDROPS) {
        Tally(m_hashWaverewards, item);
        if (item.m_iItemindex != kGolditem) continue;
        // The report gets this wave's gold, while m_iGoldgain keeps adding up for the final
        // result: waves of 50 and 70 report 70 at the second and a gain of 120.
        reportgold = item.m_iCount;
        m_iGoldgain += item.m_iCount;
    }
    for (const ZGS_MYITEM& item : rec.DROPS) Tally(m_hashDroprewards, item);
    if (gm) gm->CreateWhitebox(static_cast<int32_t>(rec.GOLDDROPS.size() + rec.DROPS.size()), at);
    if (csLobbyHub* hub = csLobbyHub::CURRENT; hub && user && user->m_lGold != goldbefore)
        hub->RefreshMygold();
}

eng::Task csDecoywaveManager::CoApplyDecoywaveResult(ZGS_COMPLETE_DECOYWAVE_SUCC_U rec, int32_t gold) {
    csGameManager* gm = GM();
    const csUserManager* user = csUserManager::INSTANCE.get();
    csLobbyHub* hub = csLobbyHub::CURRENT;
    // 1.-2.
    m_bWavecompletedisplay = true;
    if (gm) gm->EatRemainitems();
    if (rec.ISCLEAR != 1) {
        // Advances the ring and the wave number, so it must run once per finished wave. The result
        // waits in m_lpNextwavefile until WarpComplete; m_lpCurwavefile still names the finished
        // wave and is read again below.
        m_lpNextwavefile = NextWavefile(m_lpCurwavefile);
        if (gm) gm->ISWARPMOVE(true);
    }
    // 3.-5. The quests and mail, which the state has taken.
    if (user && hub) hub->RefreshQuest();
    if (gm)
        gm->RefreshGoldnBox(static_cast<int32_t>(m_hashSurvivalrewards.size() + m_hashBossrewards.size()),
                            static_cast<int32_t>(m_hashWaverewards.size() + m_hashDroprewards.size()), gold);
    if (hub) hub->RefreshMail();
    // 6.
    if (rec.ISCLEAR != 1 && rec.ISFINISH != 1) {
        m_bWavecompletedisplay = false;
        co_return;
    }
    // 7.-8. The end of the battle.
    m_bMissioncomplete = true;
    if (csSoundManager* sound = csSoundManager::INSTANCE.get())
        if (eng::AudioSource* music = sound->m_BgmSource.get()) music->Stop();
    eng::Time::timeScale = 0.1f;
    if (gm) gm->ShowBossCrash();
    co_await eng::WaitSeconds(1.2f);
    eng::Time::timeScale = 1.f;
    // The manager is looked up again because it may have gone during the wait.
    if ((gm = GM())) gm->KeepDoubleSpeed();
    if (user)
        eng::Device::Analytics().LogEvent(eng::Format("DECOYCLEAR_{0}", m_iMission),
                                          {{"item_id", std::to_string(user->m_iUserindex)},
                                           {"item_name", user->m_strNickname},
                                           {"HOMEWORLDINDEX", std::to_string(m_iMission)}});
    // Only a BOSSWAVECHECK of 2 shows the victory scene and holds the result back for it; a value
    // of 1 goes straight to the result.
    if (m_lpCurwavefile && m_lpCurwavefile->BOSSWAVECHECK == 2) {
        if ((gm = GM())) gm->ShowVictory(0);
        co_await eng::WaitSeconds(3.f);
    }
    // 9.-10.
    ShowDecoyResult(rec.ISCLEAR == 1, rec.ISFINISH == 1);
    m_bWavecompletedisplay = false;
}

void csDecoywaveManager::ShowDecoyResult(bool cleared, bool finished) {
    if (csGameManager* gm = GM())
        gm->ShowDecoyResult(cleared ? 1 : 0, m_iGoldgain, m_hashDroprewards, m_hashWaverewards,
                            m_hashBossrewards, m_hashSurvivalrewards, m_iWaveindex, finished ? 1 : 0);
}

// Moves the finished wave to the back of the ring and returns the new front: A, B, C becomes B, C,
// A and yields B. A ring of one repeats its wave, and an empty ring yields the boss wave.
csWaverow csDecoywaveManager::NextWavefile(csWaverow finished) {
    if (m_iBattletype != 3) return csMoiwaveManager::NextWavefile(std::move(finished));
    Answering("csDecoywaveManager", "NextWavefile");
    if (!m_arrWavefiles.empty())
        std::rotate(m_arrWavefiles.begin(), m_arrWavefiles.begin() + 1, m_arrWavefiles.end());
    csWaverow next = m_arrWavefiles.empty() ? m_lpBosswavefile : m_arrWavefiles.front();
    // Counts waves played, not ring positions, so it keeps rising when the ring starts over.
    ++m_iWaveindex;
    if (csGameManager* gm = GM()) gm->NextWave(m_iWaveindex, m_iTotalwavecount, false);
    return next;
}

void csDecoywaveManager::MosungCallBoss() {
    // Without a boss row the call would leave no next wave and the battle stuck: the ring goes on.
    if (!m_lpBosswavefile) {
        eng::Debug::LogWarning("decoy table {} has no boss wave: the call is ignored", m_iMission);
        return;
    }
    // The running wave is not cut short: the next NextWavefile call finds the ring empty and picks
    // the boss wave.
    m_arrWavefiles.clear();
}

void csDecoywaveManager::WarpComplete() {
    // Its own part of type 3 comes first; the wave start below serves it too.
    if (m_iBattletype == 3) {
        Answering("csDecoywaveManager", "WarpComplete");
        // Must precede the base call, so that the wave start there finds the new wave as the
        // current one.
        m_lpCurwavefile = m_lpNextwavefile;
        if (csGameManager* gm = GM()) gm->ISGAMETIMING(true);
    }
    csMoiwaveManager::WarpComplete();
}
