// Mission failure, continue, refused starts and the reconnect after a lost connection.
#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/device/Device.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/util/Clock.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/csAccessList.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOverlayHold.h"
#include "game/ui/csRequestTask.h"

namespace {
constexpr int32_t kContinueitem = csBattlefail::kContinueitem;
// With 0 to 2 adverts watched today another one can pay for a continue. From 3 on, only the item
// can.
constexpr int32_t kAdvertsperday = 3;
constexpr int32_t kAccounttype = 2;

// Gives an empty text when the data tables are absent, so callers can join and format the result
// without a check.
std::string PopupText(std::string_view code) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    return data ? data->m_Popupcodes.GetText(code) : std::string();
}

}  // namespace

// The day is part of the key, so nothing has to be reset: after midnight UTC the new key has no
// value yet and reads as 0.
int32_t csWaveManager::TodaysAdvertcount() {
    return eng::PlayerPrefs::GetInt("LASTMISSIONADVER" + eng::Clock::UtcNow().ToString("yyyyMMdd"), 0);
}

// Clamped before doubling, because a delay of 0 would stay 0 however often it was doubled. Clamped
// again by the maximum afterwards, so repeated failures settle at that value.
int32_t csWaveManager::NextReconnectdelay(int32_t delay) {
    return std::min(std::clamp(delay, kFirstReconnectdelay, kMaxReconnectdelay) * 2, kMaxReconnectdelay);
}

// Decides between ending the battle and offering a continue. A type 4 battle has no continue: it
// is closed through CoNextWave with 0 stars, which this class passes down the chain.
void csWaveManager::MissionFail() {
    if (m_iBattletype == 4) {
        StartCoroutine(CoNextWave(0, 0, false, csKillrecord{}), "CoNextWave");
        return;
    }
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm) return;
    // The wave clock keeps its time through a continue: out of time, a revived fleet would only
    // fail again at once, so a time-out (outside the waves the clock does not end) offers none.
    const bool timedout = gm->m_fWavetime <= 0.f && !ISBOSSWAVE() && !ISFEVERWAVE();
    // One continue for each battle: Resurrection sets the flag that ends the next failure here.
    // The autopilot has nobody to answer the offer.
    if (gm->ISAUTOPILOT() || m_bResurrected || m_iBattletype != 1 || timedout) {
        gm->EndBattleFail();
        return;
    }
    const int32_t adverts = TodaysAdvertcount();
    const csUserManager* user = csUserManager::INSTANCE.get();
    int32_t held = 0;
    if (user)
        if (const auto it = user->m_hashMyitems.find(kContinueitem); it != user->m_hashMyitems.end())
            held = it->second.m_iCount;
    // With 3 adverts watched and no item there is no way to pay, so the battle ends. With 3
    // adverts and 1 item the offer is made, but without the advert.
    if (adverts >= kAdvertsperday && held < 1) {
        gm->EndBattleFail();
        return;
    }
    // The third argument tells whether an advert may still be used, 1 for yes and 0 for no.
    gm->MissionFail(m_iMission, WAVEFILENAME(), adverts < kAdvertsperday ? 1 : 0, &m_arrOperatorbuffs);
}

void csWaveManager::Resurrection() { m_bResurrected = true; }

// Finds the timeline row that spawned a monster, looking in the current event, then in the held
// row, then in the whole wave file. Gives null when none matches. The pointer leads into data
// owned elsewhere, so ReturnCleared copies the row at once.
const jsTimeline* csWaveManager::SpawningRow(const csKillrecord& kill) {
    // Both indexes have to match; the same kind of monster may be spawned by several rows.
    const auto same = [&](const jsTimeline& row) {
        return row.UNIQINDEX == kill.m_iTimelineindex && row.MONSTERINDEX == kill.m_iMonsterindex;
    };
    for (const jsTimeline& row : m_arrCurtimelines)
        if (same(row)) return &row;
    if (m_lpHeldtimeline && same(*m_lpHeldtimeline)) return &*m_lpHeldtimeline;
    // A row of an earlier event of the wave, whose monsters outlived it.
    const jsWave* file =
        m_lpCurwavefile && m_lpCurwavefile->FILENAME ? ReadWavefile(*m_lpCurwavefile->FILENAME) : nullptr;
    if (file && file->TIMELINES)
        for (const jsTimeline& row : *file->TIMELINES)
            if (same(row)) return &row;
    return nullptr;
}

// Brings back the monsters that were cleared for a continue. It groups them by row and starts one
// coroutine for each row: two kills of row 7 and one of row 9 give row 7 with a count of 2 and row
// 9 with a count of 1.
void csWaveManager::ReturnCleared(std::span<const csKillrecord> cleared) {
    if (m_iBattletype != 1 || cleared.empty()) return;
    // Each row once, with the number of its monsters cleared: they leave the count of the living
    // as a kill would, and come back into it as they spawn again.
    std::vector<std::pair<jsTimeline, int32_t>> rows;
    for (const csKillrecord& kill : cleared) {
        const jsTimeline* row = SpawningRow(kill);
        if (!row) continue;  // not of the running wave's timeline: nothing waits for it
        // An entry that reaches zero is removed rather than left at 0. With 3 alive and 2 returned
        // the count falls to 1, and CoReturnRow brings it back to 3.
        if (int32_t* alive = m_hashAlivemonsters.find(kill.m_iMonsterindex); alive && --*alive <= 0)
            m_hashAlivemonsters.erase(kill.m_iMonsterindex);
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const auto& r) { return r.first.UNIQINDEX == row->UNIQINDEX; });
        if (it == rows.end())
            rows.emplace_back(*row, 1);
        else
            ++it->second;
    }
    for (auto& [row, count] : rows) {
        // Changes the copy, so the row in the wave's own timeline keeps its full count.
        row.SHOWCOUNT = count;
        // The current wave goes along so that the coroutine can tell later whether that wave is
        // still running.
        StartCoroutine(CoReturnRow(row, m_lpCurwavefile), "CoReturnRow");
    }
    eng::Debug::Log("continue: {} monsters of {} rows come back", cleared.size(), rows.size());
}

// Takes the row and the wave by value, because the list in ReturnCleared is gone long before the
// battle clock runs again.
eng::Task csWaveManager::CoReturnRow(jsTimeline row, csWaverow wave) {
    // Back at once, while the revived fleet's shield holds, once the battle clock runs again.
    const auto timing = [this] {
        // Asked anew each time. While there is no battle manager the clock counts as stopped and
        // the wait goes on.
        const csGameManager* gm = GM();
        return gm && gm->ISGAMETIMING();
    };
    // Waits at least one frame, even if the clock is already running.
    do co_await eng::NextFrame();
    while (!timing());
    if (wave != m_lpCurwavefile) co_return;  // the wave it belonged to is over
    csGameManager* gm = GM();
    if (!gm) co_return;
    // The higher of the two levels wins: a row at 12 in a wave at 15 spawns at 15.
    const int32_t level = std::max(row.MONSTERLEVEL, wave ? wave->BASICMONSTERLEVEL : 0);
    // Counted after the spawn has succeeded, otherwise the wave would wait for monsters that never
    // appeared.
    if (gm->CreateMonster(row, level, wave && wave->BOSSWAVECHECK >= 1, 0.f))
        m_hashAlivemonsters.add(row.MONSTERINDEX, row.SHOWCOUNT);
}

void csWaveManager::OnFailmission() {
    eng::Debug::Log("OnFailmission");
    // The battle was never built: back to the lobby, which opens its fleet-energy screen.
    if (csNavigator* nav = csNavigator::CURRENT) {
        nav->BattleEnd(true);
        nav->ShowHeartplus();
    }
}

// The same way back as OnFailmission, but without the energy screen.
void csWaveManager::OnFailrestart() {
    eng::Debug::Log("OnFailrestart");
    if (csNavigator* nav = csNavigator::CURRENT) nav->BattleEnd(true);
}

// Tells the player about the lost connection. Under autopilot it also starts a timer that
// reconnects without a click; otherwise the text asks for one.
void csWaveManager::ShowReconnectPopup() {
    csGameManager* gm = csGameManager::INSTANCE.get();
    std::string message = PopupText("csWaveManager1-1");
    if (gm && gm->ISAUTOPILOT()) {
        // Shows the delay CoAutoReconnect is about to wait. It is raised after that wait, so text
        // and timer agree.
        message += eng::Format(PopupText("csWaveManager1-2"), m_iReconnectdelay);
        // An older timer must go first, or two of them would run and raise the delay twice.
        StopCoroutine("CoAutoReconnect");
        StartCoroutine(CoAutoReconnect(), "CoAutoReconnect");
    } else {
        message += PopupText("csWaveManager1-3");
    }
    // One popup at a time: a newer failure replaces the one still open.
    if (eng::GameObject* open = m_objReconnectpopup.get()) eng::Destroy(open);
    // The popup can outlive this component. The reference is then empty and the click does
    // nothing.
    eng::Ref<csWaveManager> self(this);
    m_objReconnectpopup = csMessagePopup::ShowPopup(message, [self] {
        if (csWaveManager* mode = self.get()) mode->OnClickedReconnect();
    });
}

void csWaveManager::RefusedCompletion() {
    // Counts first and compares then, so the refusal that reaches the maximum already leads to the
    // lobby.
    if (++m_iRefusedcompletions < kMaxRefusedcompletions) {
        ShowReconnectPopup();
        return;
    }
    // The server keeps refusing: playing the mission again would only be refused again.
    eng::Debug::LogWarning("mission {}: the wave completion refused {} times in a row; back to the lobby",
                           m_iMission, m_iRefusedcompletions);
    // Set back after the warning has printed it, so the next completion starts with a full run of
    // tries.
    m_iRefusedcompletions = 0;
    // A timer still waiting would sign in and start the mission that is being left.
    StopCoroutine("CoAutoReconnect");
    if (eng::GameObject* open = m_objReconnectpopup.get()) eng::Destroy(open);
    m_objReconnectpopup = nullptr;
    LeaveBattle();
    // Over the lobby, which shows from the next frame on.
    const csNavigator* nav = csNavigator::CURRENT;
    // The popup is given the lobby's own canvas, since the lobby is not the visible screen yet. If
    // any link from navigator to canvas is absent, the player returns without a message.
    eng::GameObject* lobby = nav != nullptr ? nav->LobbyRoot() : nullptr;
    eng::GameObject* canvas = lobby != nullptr ? lobby->FindChild("Canvas") : nullptr;
    if (canvas != nullptr) csMessagePopup::ShowPopup(csRequestTask::kFailText, canvas->transform());
}

// A click takes the place of the timer. If a sign-in is already under way the click is dropped, so
// two never run side by side.
void csWaveManager::OnClickedReconnect() {
    StopCoroutine("CoAutoReconnect");
    if (m_bReconnecting) return;
    StartCoroutine(CoReconnect(), "CoReconnect");
}

eng::Task csWaveManager::CoAutoReconnect() {
    // Real time, so the wait is as long as the text said whatever the game's time scale is.
    co_await eng::WaitRealtime(static_cast<float>(m_iReconnectdelay));
    m_iReconnectdelay = NextReconnectdelay(m_iReconnectdelay);
    // Closed before the attempt starts, so the player cannot click a popup whose attempt is
    // already running.
    if (eng::GameObject* open = m_objReconnectpopup.get()) eng::Destroy(open);
    m_objReconnectpopup = nullptr;
    // What OnClickedReconnect does, less stopping this very task.
    if (!m_bReconnecting) StartCoroutine(CoReconnect(), "CoReconnect");
}

// The sign-in shared by CoReconnect and CoCompletionTaken. An empty result means there was no
// network manager to ask; otherwise the outcome says whether the server accepted, refused or did
// not answer.
eng::TaskOf<std::optional<csOutcome<ZGS_LOGIN_SUCC_U>>> csWaveManager::CoLoginAgain() {
    // Raised before the first wait, so a click or timer in the same frame already finds it set.
    // Both ways out lower it again.
    m_bReconnecting = true;
    FailedAttempt();
    csOverlayHold overlay;
    co_await eng::NextFrame();
    csUserManager* user = csUserManager::INSTANCE.get();
    csNetworkManager* net = user ? user->m_NetworkManager.get() : nullptr;
    if (!net) {
        m_bReconnecting = false;
        co_return std::nullopt;
    }
    const int32_t version = csAccessList::AppVersionNumber(eng::Device::SystemInfo().AppVersion());
    csBatchClaim claim;
    // Tried once a frame until the request could be sent, and each miss counts as a failed
    // attempt.
    while (!net->SendLogin(user->m_strID, user->m_strGuestId, version, kAccounttype, user->m_FirebaseToken)) {
        FailedAttempt();
        co_await eng::NextFrame();
    }
    claim.Sent(*net);
    // The first check comes a frame after sending, and the answer is read once receiving has
    // ended.
    do co_await eng::NextFrame();
    while (net->IsReceiving());
    claim.Taken();
    // A re-login takes the sign-in record and the login batch's data; a refusal changes nothing.
    csOutcome<ZGS_LOGIN_SUCC_U> outcome =
        csRequestTask::Read<ZGS_LOGIN_SUCC_U>(*net, csReplyGroup::SignIn | csReplyGroup::Login);
    overlay.Release();
    m_bReconnecting = false;
    // A refusal counts as an answer too: the connection works, so the run of failures is over.
    if (!outcome.lost()) m_iFailedattempts = 0;  // the server answered
    co_return outcome;
}

// Signs in again and restarts the mission from its beginning. A lost or refused sign-in brings the
// popup back, from where the next attempt starts.
eng::Task csWaveManager::CoReconnect() {
    eng::TaskOf<std::optional<csOutcome<ZGS_LOGIN_SUCC_U>>> login = CoLoginAgain();
    const std::optional<csOutcome<ZGS_LOGIN_SUCC_U>> outcome = co_await login;
    if (!outcome) co_return;
    if (!outcome->ok()) {
        ShowReconnectPopup();
        co_return;
    }
    transform()->SetParent(nullptr, true);
    // A later loss of connection begins with the short delay again.
    m_iReconnectdelay = kFirstReconnectdelay;
    StartMission(false, false, 0, std::array<int32_t, 4>{}, false);
}

// Works out from a new sign-in whether a refused completion had in fact been taken, and if so
// builds the reply that was lost. Gold and experience are the totals from before the request. An
// empty result means the refusal stands.
eng::TaskOf<std::optional<ZGS_COMPLETE_WAVE_SUCC_U>> csWaveManager::CoCompletionTaken(int32_t mission,
                                                                                      int32_t star,
                                                                                      int64_t gold,
                                                                                      int64_t exp) {
    eng::Debug::LogWarning("mission {}: the completion asked again was refused; asking the server's state",
                           mission);
    eng::TaskOf<std::optional<csOutcome<ZGS_LOGIN_SUCC_U>>> login = CoLoginAgain();
    const std::optional<csOutcome<ZGS_LOGIN_SUCC_U>> outcome = co_await login;
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (!outcome || !outcome->ok() || !user) co_return std::nullopt;
    const bool open = user->m_bPlaying && user->m_iPlayingmission == mission;
    const bool paid = user->m_lGold > gold || user->m_lExp > exp;
    eng::Debug::Log("mission {}: the server holds it {}, gold {} (was {}), experience {} (was {})", mission,
                    open ? "open" : "closed", user->m_lGold, gold, user->m_lExp, exp);
    // A mission the server still holds open was not completed. With stars, a closed mission must
    // also have paid: gold from 1000 to 1500 passes, unchanged gold and experience do not. With 0
    // stars being closed is enough.
    if (open || (star > 0 && !paid)) co_return std::nullopt;
    const auto won = [](int64_t now, int64_t was) {
        // The gain fields have 32 bits while the totals have 64, so the difference is limited to
        // that range. A total that went down gives 0 rather than a negative gain.
        return static_cast<int32_t>(std::clamp<int64_t>(now - was, 0, INT32_MAX));
    };
    // Just the fields that can be read from the state are filled in. In the example above the gold
    // gained is 500 and the experience gained 0.
    ZGS_COMPLETE_WAVE_SUCC_U rec;
    rec.m_iClear = star > 0 ? 1 : 0;
    rec.m_iGoldgained = won(user->m_lGold, gold);
    rec.m_lGold = user->m_lGold;
    rec.m_iExpgained = won(user->m_lExp, exp);
    rec.m_lExp = user->m_lExp;
    rec.m_iNewmailcount = user->m_iNewmailcount;
    co_return rec;
}
