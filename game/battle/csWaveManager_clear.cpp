// The end of a campaign mission: the completion request, the server's rewards and progress, the
// post-mission story, the result screen and the first-clear popups.
#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioSource.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csAutomodeclock.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOperatorrecvPopup.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csUIView.h"

namespace {

// Null when the scene has no canvas. It is asked again for each popup, since the waits between
// popups can outlast a canvas.
eng::Transform* ActiveCanvas() {
    eng::GameObject* canvas = csUIView::SceneCanvas();
    return canvas ? canvas->transform() : nullptr;
}

}  // namespace

// Sends the completion and walks the batch that comes back, handing a wave completion to
// CoApplyMissionClear. The kill record is used here for its position, where the reward boxes
// appear.
eng::Task csWaveManager::CoNextWave(int32_t star, int32_t monsterindex, bool isbosskill, csKillrecord kill) {
    if (m_iBattletype != 1) {
        co_await csDecoywaveManager::CoNextWave(star, monsterindex, isbosskill, kill);
        co_return;
    }
    // Reported after the type check, since a report before it would name this layer for every
    // battle type.
    Answering("csWaveManager", "CoNextWave");
    csJsondatas* data = csJsondatas::INSTANCE.get();
    csUserManager* user = csUserManager::INSTANCE.get();
    csGameManager* gm = csGameManager::INSTANCE.get();
    // 1. Start.
    if (csSoundManager* sound = csSoundManager::INSTANCE.get())
        if (eng::AudioSource* music = sound->m_BgmSource.get()) music->Stop();
    if (gm) {
        // Battle timing stops before the first wait, so the clock does not run on while the server
        // is being asked.
        gm->ISGAMETIMING(false);
        if (isbosskill) gm->DestroyMonsters(true, false, true);
    }
    co_await eng::NextFrame();
    if (!data || !user) co_return;

    // 2. The request, sent until a batch came back; the reply table applies it. What the reply
    // changes is read against the state as it was before.
    const std::string wavefile = m_lpCurwavefile ? m_lpCurwavefile->FILENAME.value_or("") : std::string();
    // One less than the wave index and not below zero: index 3 sends 2, while 1 and 0 both send 0.
    const int32_t cleared = std::max(m_iWaveindex - 1, 0);
    // Copies of the members, because the send function below can run more than once. A repeated
    // request must carry the same values as the first, even if the battle has changed them
    // meanwhile.
    const int32_t mission = m_iMission, battlekey = m_iBattlekey, active = m_iActivecount,
                  boss = m_iBossdamagecount, goldway = m_iGoldway;
    const float damage = m_fMydamage;
    const int32_t oneshot = m_bOneshot ? 1 : 0;
    const csMissionbefore before{MissionMode(*data, mission), user->GetUserLevel(), false};
    // Tells whether the mission lies beyond the player's last one in its mode. With last mission
    // 12, mission 13 gives true and a replay of 12 gives false. It has to be worked out before the
    // request: once the reply is applied the last mission has moved on and 13 would look played.
    // The range check keeps the mode a valid index.
    const bool unplayed = before.mode >= 0 && before.mode < 3 &&
                          user->m_iMylastmission[static_cast<size_t>(before.mode)] < mission;
    // The totals before payment, which CoCompletionTaken compares with the server's totals if the
    // answer gets lost.
    const int64_t goldbefore = user->m_lGold, expbefore = user->m_lExp;
    // If the list is longer after the call, at least one answer to this very request went missing:
    // 2 before and 3 after means one lost.
    const size_t lostbefore = m_arrLostanswers.size();
    eng::TaskOf<csOutcome<ZGS_COMPLETE_WAVE_SUCC_U>> call = CoBattleCall<ZGS_COMPLETE_WAVE_SUCC_U>(
        [=](csNetworkManager& net) {
            return net.SendCompleteWave(mission, eng::Utf8ToUtf16(wavefile), cleared, battlekey, damage,
                                        oneshot, active, boss, 0, goldway, star);
        },
        1);
    const csOutcome<ZGS_COMPLETE_WAVE_SUCC_U> outcome = co_await call;
    // No batch to walk, so neither rewards nor a result screen follow.
    if (outcome.givenUp()) co_return;
    // Refused once its answer had been lost: the server may have taken it the first time and
    // refuse the same completion again. Playing the mission again would lose a paid clear.
    if (outcome.refused() && m_arrLostanswers.size() > lostbefore) {
        // Signs in again to read the server's state. If that does not show the completion as
        // taken, the result is empty and the refusal goes through the walk below, where it is
        // counted.
        eng::TaskOf<std::optional<ZGS_COMPLETE_WAVE_SUCC_U>> asked =
            CoCompletionTaken(mission, star, goldbefore, expbefore);
        if (const std::optional<ZGS_COMPLETE_WAVE_SUCC_U> taken = co_await asked) {
            if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->HideLoadingView();
            // The completion did go through, so the run of refusals ends here.
            m_iRefusedcompletions = 0;
            csMissionresult result;
            // The rebuilt reply takes the same path as a real one. It brings no first-clear lists,
            // so the item popup is left out, while the result screen still lists the rewards saved
            // during the battle.
            eng::TaskOf<bool> applied = CoApplyMissionClear(
                *taken, star, csMissionbefore{before.mode, before.level, unplayed}, result);
            co_await applied;
            co_return;
        }
    }
    const std::vector<csReplyAnswer::Record>& replies = outcome.answer().Records();
    eng::Debug::Log("mission {} completion: {} replies", mission, replies.size());

    // 3. The replies in order.
    if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->HideLoadingView();
    // Shared by all records of the batch. A mission reply puts its first-clear rewards in, and the
    // wave completion that follows it shows them.
    csMissionresult result;
    for (const csReplyAnswer::Record& reply : replies) {
        if (const auto* rec = reply.As<ZGS_COMPLETE_MISSION_U>()) {
            // 4. Mission rewards (in the state already).
            if (gm) {
                // One box for each reward: 1 operator and 2 pink items make 3 pink boxes. Parts,
                // items and both kinds of equipment are added up for the white ones in the same
                // way.
                gm->CreatePinkbox(
                    static_cast<int32_t>(rec->m_arrOperators.size() + rec->m_arrPinkitems.size()),
                    kill.m_vecPosition);
                gm->CreateWhitebox(
                    static_cast<int32_t>(rec->m_arrParts.size() + rec->m_arrItems.size() +
                                         rec->m_arrOperatorequips.size() + rec->m_arrSpaceshipequips.size()),
                    kill.m_vecPosition);
            }
            // Appended rather than assigned, so the lists of several mission replies in one batch
            // add up.
            result.firstitems.insert(result.firstitems.end(), rec->m_arrFirstitems.begin(),
                                     rec->m_arrFirstitems.end());
            result.firstparts.insert(result.firstparts.end(), rec->m_arrFirstparts.begin(),
                                     rec->m_arrFirstparts.end());
            result.firstspaceshipequips.insert(result.firstspaceshipequips.end(),
                                               rec->m_arrFirstspaceshipequips.begin(),
                                               rec->m_arrFirstspaceshipequips.end());
            result.firstoperatorequips.insert(result.firstoperatorequips.end(),
                                              rec->m_arrFirstoperatorequips.begin(),
                                              rec->m_arrFirstoperatorequips.end());
            if (rec->m_iMilestonepoint > 0 && csNavigator::CURRENT) csNavigator::CURRENT->RefreshMainlobby(1);
        } else if (reply.Is(ZGSProtocol::ZGS_COMPLETE_WAVE_FAIL_U)) {
            // Either offers a reconnect or, after too many refusals in a row, leaves for the
            // lobby.
            RefusedCompletion();
        } else if (const auto* rec = reply.As<ZGS_COMPLETE_WAVE_SUCC_U>()) {
            // The counter is about refusals in a row, so a success sets it back.
            m_iRefusedcompletions = 0;
            eng::TaskOf<bool> applied =
                CoApplyMissionClear(*rec, star, csMissionbefore{before.mode, before.level, unplayed}, result);
            co_await applied;
        }
    }
}

// A mission that is not in the table counts as mode 0 and so passes the mode range check made
// before the request.
int32_t csWaveManager::MissionMode(const csJsondatas& data, int32_t missionindex) {
    const auto it = data.m_dicMissiontypes.find(missionindex);
    return it != data.m_dicMissiontypes.end() ? it->second : 0;
}

// Runs everything the player sees after the completion, for a real reply and for one rebuilt by
// CoCompletionTaken. The reply and the state before it are taken by value and live as long as the
// coroutine. The result is a reference, so a caller must keep it alive and await the task. Gives
// false when the data or the user is absent, before anything is shown.
eng::TaskOf<bool> csWaveManager::CoApplyMissionClear(ZGS_COMPLETE_WAVE_SUCC_U rec, int32_t star,
                                                     csMissionbefore before, csMissionresult& result) {
    csJsondatas* data = csJsondatas::INSTANCE.get();
    csUserManager* user = csUserManager::INSTANCE.get();
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!data || !user) co_return false;
    // 5. The wave completion reply. The state has taken the reply's gold and experience totals,
    // the stars, quests, mail, strikers and receive rates, and a first clear's progress.
    m_bWavecompletedisplay = true;
    const int32_t mode = before.mode;
    // Both halves are needed: the server must call the mission cleared, and it must have been new
    // before the request. A replay fails the second half.
    const bool isfirstclearmission = rec.m_iClear == 1 && before.unplayed;
    // The state already holds the new level, so it is held against the one noted before the
    // request: 9 then and 10 now is a level up.
    const bool levelup = rec.m_iClear == 1 && user->GetUserLevel() > before.level;
    if (gm) {
        gm->EatRemainitems();
        gm->RefreshGoldnBox();
    }
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshQuest();
        hub->RefreshMygold();
        hub->RefreshMail();
    }
    if (m_lpCurwavefile && m_lpCurwavefile->BOSSWAVECHECK > 0 && rec.m_iClear == 1 && gm) {
        eng::Time::timeScale = 0.1f;
        gm->ShowBossCrash();
        co_await eng::WaitSeconds(1.2f);
        // Back to normal speed first, then the battle manager puts the player's double speed back
        // on if it applies.
        eng::Time::timeScale = 1.f;
        // Looked up again because the manager may have gone during the wait. The checks further
        // down use this new value.
        if ((gm = csGameManager::INSTANCE.get())) gm->KeepDoubleSpeed();
    }
    if (gm) gm->HideRedzone();
    bool isstorymission = false;

    // 6. Mission cleared.
    if (rec.m_iClear == 1) {
        m_bMissioncomplete = true;
        const csMissionevent story = FindMissionEvent(*data, "4", m_iMission, isfirstclearmission);
        // An event index other than 0 marks a story mission, whether or not the story is played
        // this time. The result screen gets this mark, while the play flag decides about showing
        // the event.
        isstorymission = story.index != 0;
        if (story.play && csNavigator::CURRENT) {
            // The reference turns empty when the view is destroyed, so the loop below holds the
            // result screen back until the story has ended.
            eng::Ref<eng::GameObject> eventview = csNavigator::CURRENT->StartEvent(story.index, nullptr);
            while (eventview) co_await eng::NextFrame();
        }
        // A first clear implies a mode from 0 to 2, so the mode is a valid index for the last
        // chapter.
        if (isfirstclearmission && csUserProgress::ChapterOfNext(*data, mode, m_iMission))
            if (csLobbyHub* hub = csLobbyHub::CURRENT)
                hub->SetCurrentChapter(user->m_iMylastchapter[static_cast<size_t>(mode)], mode, 0, true);
        if (levelup) m_bUserlevelup = true;
        // A check value of 2 adds the victory show. A value of 1 gets the boss crash above and
        // goes straight on to the result.
        if (m_lpCurwavefile && m_lpCurwavefile->BOSSWAVECHECK == 2 && gm) {
            gm->ShowVictory(star);
            co_await eng::WaitSeconds(3.f);
        }
    }

    // 7. Result screen. The reply table applied the whole batch before this walk, so rewards of a
    // completion message that comes after the wave completion in the batch are listed too.
    result.firstclear = isfirstclearmission;
    result.battletype = m_iBattletype;
    result.gold = rec.m_iGoldgained;
    result.exp = rec.m_iExpgained;
    result.cleared = rec.m_iClear == 1;
    // The saved entries give ids, and the full record comes from the user's state. An id the state
    // does not hold is dropped. Operators, parts and equipment are single pieces, so their amount
    // is not used.
    for (const auto& [id, amount] : LoadSavedRewards("GAMING.REWARD.OPERATOR")) {
        (void)amount;
        const auto it = user->m_hashMyoperators.find(id);
        if (it != user->m_hashMyoperators.end()) result.operators[id] = it->second;
    }
    for (const auto& [id, amount] : LoadSavedRewards("GAMING.REWARD.PARTS")) {
        (void)amount;
        // Parts are kept in a list, so they are searched by their unique index. The id is copied
        // by name in the capture because C++17 lambdas cannot capture a structured binding
        // directly.
        const auto it = std::find_if(user->m_arrMyparts.begin(), user->m_arrMyparts.end(),
                                     [id = id](const ZGS_MYPART& p) { return p.m_iUniqindex == id; });
        if (it != user->m_arrMyparts.end()) result.parts.push_back(*it);
    }
    for (const auto& [id, amount] : LoadSavedRewards("GAMING.REWARD.OPERATOREQUIP")) {
        (void)amount;
        if (const auto it = user->m_hashMyoperatorequips.find(id); it != user->m_hashMyoperatorequips.end())
            result.operatorequips.push_back(it->second);
    }
    for (const auto& [id, amount] : LoadSavedRewards("GAMING.REWARD.SPACESHIPEQUIP")) {
        (void)amount;
        if (const auto it = user->m_hashMyspaceshipquips.find(id); it != user->m_hashMyspaceshipquips.end())
            result.spaceshipequips.push_back(it->second);
    }
    // Stackable items need no lookup, since index and amount are all the result shows. Both
    // prefixes go into the one item list.
    for (const char* prefix : {"GAMING.REWARD.PINK", "GAMING.REWARD.ITEM"})
        for (const auto& [index, amount] : LoadSavedRewards(prefix)) result.items.push_back({index, amount});
    result.wavefile = m_lpCurwavefile ? m_lpCurwavefile->FILENAME.value_or("") : std::string();
    result.resultvalue = rec.m_iAdverrewardnumber;
    result.story = isstorymission;
    result.goldway = m_iGoldway;
    result.resultflag = rec.m_iBusted == 1;
    if (gm) gm->ShowMissionResult(this, result);
    // Comes after the lists are filled, because it passes them on to the auto-mode panel.
    FeedAutomodeResult(result);

    // 8. Auto-repeat and first-clear popups.
    const std::string loopkey = std::to_string(user->m_iUserindex) + "_ISLOOPPLAY";
    // Needs the autopilot and the player's own saved setting, kept under the user index: user 42
    // reads 42_ISLOOPPLAY. Its effect here is to put a time limit on the popups so that a
    // repeating run is not held up.
    const bool isloopplay = gm && gm->ISAUTOPILOT() && eng::PlayerPrefs::HasKey(loopkey) &&
                            eng::PlayerPrefs::GetInt(loopkey, 0) == 1;
    if (!result.firstitems.empty() || !result.firstparts.empty() || !result.firstspaceshipequips.empty() ||
        !result.firstoperatorequips.empty()) {
        eng::Ref<eng::GameObject> popup = csItemrecvPopup::ShowItemrecvPopup(
            &result.firstitems, &result.firstparts, &result.firstspaceshipequips, &result.firstoperatorequips,
            ActiveCanvas());
        if (auto* p = popup ? popup->GetComponent<csItemrecvPopup>() : nullptr)
            if (eng::Text* content = p->m_strContent.get())
                content->SetText(data->m_Popupcodes.GetText("csWaveManager1-4"));
        float timer = 0;
        // Ends when the popup is destroyed or hidden. In loop play it also ends after 2 seconds,
        // while in normal play it waits for the player without limit.
        while (popup && popup->activeInHierarchy() && !(isloopplay && timer > 2.f)) {
            co_await eng::NextFrame();
            timer += eng::Time::deltaTime;
        }
        co_await eng::WaitSeconds(0.1f);
    }
    // One popup after another, each waiting for the one before it to close or, in loop play, for 3
    // seconds to pass.
    for (const auto& [id, rec2] : result.operators) {
        eng::Ref<eng::GameObject> popup =
            csOperatorrecvPopup::ShowOperatorrecvPopup(rec2.m_iOperatorindex, ActiveCanvas());
        float timer = 0;
        while (popup && popup->activeInHierarchy() && !(isloopplay && timer > 3.f)) {
            co_await eng::NextFrame();
            timer += eng::Time::deltaTime;
        }
    }

    // 9. Analytics, for every success reply.
    eng::Device::Analytics().LogEvent(eng::Format("MISSIONCLEAR_{0}", m_iMission),
                                      {{"item_id", std::to_string(int64_t{user->m_iUserindex})},
                                       {"item_name", user->m_strNickname},
                                       {"MISSIONINDEX", std::to_string(m_iMission)},
                                       {"ISFIRSTCLEAR", isfirstclearmission ? "True" : "False"},
                                       {"ISCONTINUEGAME", m_bResurrected ? "True" : "False"}});
    // Lowered after the last popup, so the flag covers the whole sequence from the first refresh
    // of the screens.
    m_bWavecompletedisplay = false;
    co_return true;
}

// Adds the mission's gains to the auto-mode panel, and does nothing unless auto mode has been
// started.
void csWaveManager::FeedAutomodeResult(const csMissionresult& result) {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    csAutomodeclock* panel = gm != nullptr ? gm->m_Automodeinfo.get() : nullptr;
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (panel == nullptr || user == nullptr || !panel->ISAUTOSTART()) return;
    // Gets the gain and the new total, for example 500 gained and 12500 held.
    panel->EarnGold(result.gold, user->m_lGold);
    panel->AddRecvitems(&result.items, &result.parts, &result.operatorequips, &result.spaceshipequips);
}
