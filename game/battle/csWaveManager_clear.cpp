// The end of a campaign mission: the completion request, the server's rewards and progress, the
// post-mission story, the result screen and the first-clear popups.
#include <algorithm>
#include <map>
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
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOperatorrecvPopup.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csUIView.h"

namespace {

const std::optional<std::vector<int32_t>>* MissionsOfMode(const jsChapter& chapter, int32_t mode) {
    if (!chapter.MISSIONS) return nullptr;
    if (mode == 2) return &chapter.MISSIONS->LEGEND;
    if (mode == 1) return &chapter.MISSIONS->ACE;
    return &chapter.MISSIONS->NORMAL;
}

}  // namespace

bool csWaveManager::ApplyFirstclear(csUserProgress& progress, const csJsondatas& data, int32_t mode,
                                    int32_t missionindex) {
    if (mode < 0 || mode >= static_cast<int32_t>(progress.m_iMylastmission.size())) return false;
    const auto m = static_cast<size_t>(mode);
    progress.m_iMylastmission[m] = missionindex;
    if (!data.m_Chapters || !data.m_Chapters->CHAPTERS || data.m_Chapters->CHAPTERS->empty()) return false;
    const std::vector<jsChapter>& chapters = *data.m_Chapters->CHAPTERS;
    const int64_t next = int64_t{missionindex} + 1;
    bool matched = false;
    for (const jsChapter& chapter : chapters) {
        const auto* missions = MissionsOfMode(chapter, mode);
        if (!missions || !*missions) continue;
        if (std::find((*missions)->begin(), (*missions)->end(), next) == (*missions)->end()) continue;
        progress.m_iMylastchapter[m] = chapter.UNIQINDEX;
        matched = true;
    }
    // The last mission of the last chapter: no chapter holds a next one.
    if (!matched) progress.m_iMylastchapter[m] = chapters.back().UNIQINDEX;
    return matched;
}

namespace {

eng::Transform* ActiveCanvas() {
    eng::GameObject* canvas = csUIView::SceneCanvas();
    return canvas ? canvas->transform() : nullptr;
}

}  // namespace

eng::Task csWaveManager::CoNextWave(int32_t star, int32_t monsterindex, bool isbosskill, csKillrecord kill) {
    if (m_iBattletype != 1) {
        co_await csDecoywaveManager::CoNextWave(star, monsterindex, isbosskill, kill);
        co_return;
    }
    Answering("csWaveManager", "CoNextWave");
    csJsondatas* data = csJsondatas::INSTANCE.get();
    csUserManager* user = csUserManager::INSTANCE.get();
    csGameManager* gm = csGameManager::INSTANCE.get();
    // 1. Start.
    if (csSoundManager* sound = csSoundManager::INSTANCE.get())
        if (eng::AudioSource* music = sound->m_BgmSource.get()) music->Stop();
    if (gm) {
        gm->ISGAMETIMING(false);
        if (isbosskill) gm->DestroyMonsters(true, false, true);
    }
    co_await eng::NextFrame();
    if (!data || !user) co_return;

    // 2. The request, sent until a batch came back.
    const std::string wavefile = m_lpCurwavefile ? m_lpCurwavefile->FILENAME.value_or("") : std::string();
    const int32_t cleared = std::max(m_iWaveindex - 1, 0);
    const int32_t mission = m_iMission, battlekey = m_iBattlekey, active = m_iActivecount,
                  boss = m_iBossdamagecount, goldway = m_iGoldway;
    const float damage = m_fMydamage;
    const int32_t oneshot = m_bOneshot ? 1 : 0;
    eng::TaskOf<bool> sent = CoSendBattleRequest(
        [=](csNetworkManager& net) {
            return net.SendCompleteWave(mission, eng::Utf8ToUtf16(wavefile), cleared, battlekey, damage,
                                        oneshot, active, boss, 0, goldway, star);
        },
        1);
    const bool answered = co_await sent;
    csNetworkManager* net = user->m_NetworkManager.get();
    if (!answered || !net) co_return;
    eng::Debug::Log("mission {} completion: {} replies", mission, net->GetReplies().size());

    // 3. The replies in order.
    if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->HideLoadingView();
    csMissionresult result;
    const std::vector<PacketEntry> replies = net->GetReplies();
    for (const PacketEntry& reply : replies) {
        if (reply.m_iOpcode == proto::Op(ZGSProtocol::ZGS_COMPLETE_MISSION_U)) {
            ZGS_COMPLETE_MISSION_U rec;
            if (!csREAD_ZGSProtocol::csREAD_ZGS_COMPLETE_MISSION_U(reply.m_arrPayload, rec)) {
                eng::Debug::LogWarning("mission completion: rewards that do not decode; none applied");
                continue;
            }
            // 4. Mission rewards.
            user->ApplyCompleteMissionU(rec);
            if (gm) {
                gm->CreatePinkbox(static_cast<int32_t>(rec.m_arrOperators.size() + rec.m_arrPinkitems.size()),
                                  kill.m_vecPosition);
                gm->CreateWhitebox(
                    static_cast<int32_t>(rec.m_arrParts.size() + rec.m_arrItems.size() +
                                         rec.m_arrOperatorequips.size() + rec.m_arrSpaceshipequips.size()),
                    kill.m_vecPosition);
            }
            result.firstitems.insert(result.firstitems.end(), rec.m_arrFirstitems.begin(),
                                     rec.m_arrFirstitems.end());
            result.firstparts.insert(result.firstparts.end(), rec.m_arrFirstparts.begin(),
                                     rec.m_arrFirstparts.end());
            result.firstspaceshipequips.insert(result.firstspaceshipequips.end(),
                                               rec.m_arrFirstspaceshipequips.begin(),
                                               rec.m_arrFirstspaceshipequips.end());
            result.firstoperatorequips.insert(result.firstoperatorequips.end(),
                                              rec.m_arrFirstoperatorequips.begin(),
                                              rec.m_arrFirstoperatorequips.end());
            if (rec.m_iMilestonepoint > 0 && csNavigator::CURRENT) csNavigator::CURRENT->RefreshMainlobby(1);
        } else if (reply.m_iOpcode == proto::Op(ZGSProtocol::ZGS_COMPLETE_WAVE_FAIL_U)) {
            RefusedCompletion();
        } else if (reply.m_iOpcode == proto::Op(ZGSProtocol::ZGS_COMPLETE_WAVE_SUCC_U)) {
            m_iRefusedcompletions = 0;
            ZGS_COMPLETE_WAVE_SUCC_U rec;
            if (!csREAD_ZGSProtocol::csREAD_ZGS_COMPLETE_WAVE_SUCC_U(reply.m_arrPayload, rec)) {
                eng::Debug::LogWarning("wave completion: a reply that does not decode; nothing applied");
                continue;
            }
            eng::TaskOf<bool> applied = CoApplyMissionClear(rec, star, result);
            co_await applied;
        }
    }
    net->ClearReplies();
}

eng::TaskOf<bool> csWaveManager::CoApplyMissionClear(ZGS_COMPLETE_WAVE_SUCC_U rec, int32_t star,
                                                     csMissionresult& result) {
    csJsondatas* data = csJsondatas::INSTANCE.get();
    csUserManager* user = csUserManager::INSTANCE.get();
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!data || !user) co_return false;
    // 5. Applying the wave completion reply. The state takes the reply's gold and experience
    // totals (the experience won is in the total already), the stars, quests, mail, strikers and
    // receive rates.
    m_bWavecompletedisplay = true;
    const int32_t mode = [&] {
        const auto it = data->m_dicMissiontypes.find(m_iMission);
        return it != data->m_dicMissiontypes.end() ? it->second : 0;
    }();
    const bool isfirstclearmission = rec.m_iClear == 1 && mode >= 0 && mode < 3 &&
                                     user->m_iMylastmission[static_cast<size_t>(mode)] < m_iMission;
    const bool levelup = user->ApplyCompleteWaveSucc(rec, m_iMission, star);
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
        eng::Time::timeScale = 1.f;
    }
    if (gm) gm->HideRedzone();
    bool isstorymission = false;

    // 6. Mission cleared.
    if (rec.m_iClear == 1) {
        m_bMissioncomplete = true;
        const csMissionevent story = FindMissionEvent(*data, "4", m_iMission, isfirstclearmission);
        isstorymission = story.index != 0;
        if (story.play && csNavigator::CURRENT) {
            eng::Ref<eng::GameObject> eventview = csNavigator::CURRENT->StartEvent(story.index, nullptr);
            while (eventview) co_await eng::NextFrame();
        }
        if (isfirstclearmission && ApplyFirstclear(*user, *data, mode, m_iMission))
            if (csLobbyHub* hub = csLobbyHub::CURRENT)
                hub->SetCurrentChapter(user->m_iMylastchapter[static_cast<size_t>(mode)], mode, 0, true);
        if (levelup) m_bUserlevelup = true;
        if (m_lpCurwavefile && m_lpCurwavefile->BOSSWAVECHECK == 2 && gm) {
            gm->ShowVictory(star);
            co_await eng::WaitSeconds(3.f);
        }
    }

    // 7. Result screen.
    result.firstclear = isfirstclearmission;
    result.battletype = m_iBattletype;
    result.gold = rec.m_iGoldgained;
    result.exp = rec.m_iExpgained;
    result.cleared = rec.m_iClear == 1;
    for (const auto& [id, amount] : LoadSavedRewards("GAMING.REWARD.OPERATOR")) {
        (void)amount;
        const auto it = user->m_hashMyoperators.find(id);
        if (it != user->m_hashMyoperators.end()) result.operators[id] = it->second;
    }
    for (const auto& [id, amount] : LoadSavedRewards("GAMING.REWARD.PARTS")) {
        (void)amount;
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
    for (const char* prefix : {"GAMING.REWARD.PINK", "GAMING.REWARD.ITEM"})
        for (const auto& [index, amount] : LoadSavedRewards(prefix)) result.items.push_back({index, amount});
    result.wavefile = m_lpCurwavefile ? m_lpCurwavefile->FILENAME.value_or("") : std::string();
    result.resultvalue = rec.m_iAdverrewardnumber;
    result.story = isstorymission;
    result.goldway = m_iGoldway;
    result.resultflag = rec.m_iBusted == 1;
    if (gm) gm->ShowMissionResult(this, result);

    // 8. Auto-repeat and first-clear popups.
    const std::string loopkey = std::to_string(user->m_iUserindex) + "_ISLOOPPLAY";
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
        while (popup && popup->activeInHierarchy() && !(isloopplay && timer > 2.f)) {
            co_await eng::NextFrame();
            timer += eng::Time::deltaTime;
        }
        co_await eng::WaitSeconds(0.1f);
    }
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
    // 10. Strikers (the state replaced the first two records) and the team's striker records.
    csTeamloadout& team = user->MYTEAM();
    for (size_t i = 0; i < team.m_Strikers.size(); ++i) team.m_Strikers[i] = rec.m_arrStrikers[i];
    m_bWavecompletedisplay = false;
    co_return true;
}
