// The tutorial battle: its start, the steps and their overlays, the warp hand-over and the
// registration of a new player at the end of the first battle.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Slider.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csTutorial.h"
#include "game/battle/csTutorialManager.h"
#include "game/battle/csTutorialTemplates.h"
#include "game/data/csAccessList.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpeech.h"

namespace {

constexpr const char* kSuspendedText = "Your account has been suspended.";
constexpr const char* kNametakenText = "이미 존재하는 이름입니다. 다른 이름을 사용해주세요.";
constexpr const char* kFailText = "시스템 오류입니다. 잠시 후 다시 시도하세요.";
constexpr int32_t kAccounttype = 2;
// Stored once the server has accepted the registration, in place of the 10000 range that
// StoredTutorialindex falls back to.
constexpr int32_t kRegisteredstep = 50001;

// Null covers missing data, an unknown step and an empty row alike. Cell and IntCell accept null,
// so callers can pass the result straight on.
const csTablerow* TextRow(int32_t step) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return nullptr;
    const auto it = data->m_hashTutorialtextCsvs.find(step);
    return it != data->m_hashTutorialtextCsvs.end() && it->second ? it->second.get() : nullptr;
}

std::string Cell(const csTablerow* row, const char* column) {
    if (!row) return {};
    const auto it = row->find(column);
    return it == row->end() ? std::string() : it->second;
}

// The whole cell has to be a number: "10009" gives 10009, while "12a", an empty cell or a missing
// column gives 0.
int32_t IntCell(const csTablerow* row, const char* column) {
    const std::string s = Cell(row, column);
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && end == s.c_str() + s.size() ? static_cast<int32_t>(v) : 0;
}

// Puts the user index in front of a preference key, so each account keeps its own progress: index
// 31 gives "31_TUTORIALINDEX". It is read afresh on each call and is "0" while there is no user.
std::string UserPrefix() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    return std::to_string(user ? user->m_iUserindex : 0);
}

// The team a tutorial step flies.
csTeamloadout TutorialTeam(int32_t step, csUserManager& user) {
    // These steps fly a fixed team of one ship and one operator, whatever the player owns, so they
    // also work for an account that has nothing yet.
    if (step >= 10000 && step <= 19999) {
        csTeamloadout team;
        team.m_Spaceship.m_iSpaceshipindex = 1;
        team.m_Spaceship.m_strRank = u"C";
        team.m_Spaceship.m_iLevel = 1;
        team.m_Operators[0].m_iOperatorindex = 1;
        team.m_Operators[0].m_strRank = u"C";
        team.m_Operators[0].m_iLevel = 1;
        return team;
    }
    // A local copy: the slots filled below do not change the team the player has set up.
    csTeamloadout team = user.MYTEAM();
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    // Here only gaps are filled. An empty ship slot, and likewise an empty first operator slot,
    // takes the owned entry with the highest level above 0; of levels 3, 7 and 7 the first 7 met
    // wins, because a later one has to be strictly higher. A slot that is already set stays as the
    // player chose it.
    if (step >= 2500000 && step <= 2509999) {
        if (team.m_Spaceship.m_iSpaceshipindex <= 0) {
            const ZGS_MYSPACESHIP* best = nullptr;
            for (const auto& [id, ship] : user.m_hashMyspaceships)
                if (ship.m_iLevel > 0 && (!best || ship.m_iLevel > best->m_iLevel)) best = &ship;
            if (best) {
                team.m_Spaceship = *best;
                // The table row belongs to the ship just chosen, so it is set together with it; if
                // the table has none, the team's previous data reference stays.
                if (data)
                    if (const auto it = data->m_hashSpaceships.find(best->m_iSpaceshipindex);
                        it != data->m_hashSpaceships.end())
                        team.m_Spaceshipdata = it->second;
            }
        }
        if (team.m_Operators[0].m_iOperatorindex <= 0) {
            const ZGS_MYOPERATOR* best = nullptr;
            for (const auto& [id, op] : user.m_hashMyoperators)
                if (op.m_iLevel > 0 && (!best || op.m_iLevel > best->m_iLevel)) best = &op;
            if (best) {
                team.m_Operators[0] = *best;
                if (data)
                    if (const auto it = data->m_hashOperators.find(best->m_iOperatorindex);
                        it != data->m_hashOperators.end())
                        team.m_Operatordatas[0] = it->second;
            }
        }
        return team;
    }
    // The skill lesson flies the player's own operators 1, 2 and 5.
    const std::pair<size_t, int32_t> slots[] = {{0, 1}, {1, 2}, {3, 5}};
    // Each pair is a slot and the operator index wanted there, so operator 5 goes to slot 3 and
    // slot 2 is left alone. If the player does not own an operator, its slot keeps what the team
    // already had.
    for (const auto& [slot, index] : slots)
        for (const auto& [id, op] : user.m_hashMyoperators)
            if (op.m_iOperatorindex == index) {
                team.m_Operators[slot] = op;
                break;
            }
    return team;
}

}  // namespace

// With nothing stored the answer is 10000, inside the range that TutorialTeam gives the fixed
// team.
int32_t csTutorialManager::StoredTutorialindex() {
    return eng::PlayerPrefs::GetInt(UserPrefix() + "_TUTORIALINDEX", 10000);
}

void csTutorialManager::StoreTutorialindex(int32_t tutorialindex) {
    eng::PlayerPrefs::SetInt(UserPrefix() + "_TUTORIALINDEX", tutorialindex);
}

void csTutorialManager::StartTutorial(int32_t tutorialindex) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    eng::Device::Analytics().LogEvent(eng::Format("TUTORIAL_{0}", tutorialindex),
                                      {{"item_id", UserPrefix()},
                                       {"item_name", user ? user->m_strNickname : std::string()},
                                       {"TUTORIAL", std::to_string(tutorialindex)}});
    eng::PlayerPrefs::SetInt("ISVIEWOPERATOR", 1);
    ResetWavecache();
    // The step tasks of a tutorial battle left early must not act on this one.
    for (const char* task :
         {"CoCameraSweep", "CoAdvanceAfter", "CoDropTour", "CoSkillTour", "CoStrikerLesson"})
        StopCoroutine(task);
    // StopCoroutine finds tasks by the name given here as the second argument. A new step task
    // that can outlive its battle needs its name in the list above, or it would go on to advance
    // the next battle's steps.
    StartCoroutine(CoStartTutorial(tutorialindex), "CoStartTutorial");
}

eng::Task csTutorialManager::CoStartTutorial(int32_t tutorialindex) {
    // A story event of the step plays first, unless it was seen and does not repeat.
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    csUserManager* user = csUserManager::INSTANCE.get();
    if (data && user)
        for (const auto& [index, row] : data->m_hashEvents) {
            // An event belongs to this step if its type is "1" and its DATA1 equals the step
            // number. The loop stops at the first such row, whether or not it gets played.
            if (!row || Cell(row.get(), "EVENTTYPE") != "1" || IntCell(row.get(), "DATA1") != tutorialindex)
                continue;
            // The list of seen events is a string in which each character's code is an event
            // index: event 5 counts as seen if a character with code 5 is in it.
            const bool seen = std::find(user->m_strEventcompletes.begin(), user->m_strEventcompletes.end(),
                                        static_cast<char16_t>(index)) != user->m_strEventcompletes.end();
            csNavigator* nav = csNavigator::CURRENT;
            // StartEvent comes last in the condition, so an event that was seen and does not
            // repeat is never started. The navigator is read again each frame, since it can go
            // away while the event plays.
            if ((Cell(row.get(), "ISAGAIN") == "1" || !seen) && nav && nav->StartEvent(index, nullptr))
                while ((nav = csNavigator::CURRENT) && nav->EventView()) co_await eng::NextFrame();
            break;
        }
    co_await eng::NextFrame();
    csGameManager* gm = GM();
    // Frames have passed since the first read, so the user is fetched again before its team is
    // used.
    user = csUserManager::INSTANCE.get();
    if (!gm || !user) co_return;
    ResetWavecache();
    gm->ISWARPMOVE(false);
    m_iBattletype = 6;
    gm->SetTutorialInfo(tutorialindex);
    const csTeamloadout team = TutorialTeam(tutorialindex, *user);
    gm->SetMissionInfo(1, 0, 1, 6, 0, nullptr, 0, false);
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 0);
    gm->InitGameManager(false, 1, 0, 1, team.m_Spaceship.m_iSpaceshipindex, team.m_Spaceship.m_iLevel,
                        team.m_Operators, &team, false, 0, 0, 6, false, nullptr, 0);
    ShowStriker();
    // The hero is asked for after InitGameManager has set up the battle. Only x and y follow the
    // ship; the camera keeps its own depth.
    if (const csHero* hero = gm->HERO())
        if (eng::Camera* cam = eng::Camera::main()) {
            const eng::Vector3 at = hero->transform()->position();
            cam->transform()->SetPosition({at.x - gm->CAMERAX(), at.y, cam->transform()->position().z});
        }
    // Comes last because a step may start a sweep or a wave at once, and CoCameraSweep takes the
    // camera's position at its start as the place to return to.
    SetTutorial(tutorialindex);
}

// Starts the step's own task, then replaces the overlay and returns the new balloon, which may be
// null. A number without a case, such as the 0 that IntCell gives for a missing NEXTINDEX, starts
// no task but still gets an overlay.
eng::GameObject* csTutorialManager::SetTutorial(int32_t tutorialindex) {
    switch (tutorialindex) {
        case 10001:
            SetWaveSlider(0.05f);
            break;
        case 10004:
            SetWaveSlider(0.2f);
            StartCoroutine(CoCameraSweep(), "CoCameraSweep");
            break;
        case 10005:
            SetWaveSlider(0.35f);
            // This step needs no action from the player: it moves on by itself after four seconds.
            StartCoroutine(CoAdvanceAfter(4.f), "CoAdvanceAfter");
            break;
        case 10006:
            SetWaveSlider(0.5f);
            StartCoroutine(CoLoadTutorialwave("tutorialwave"), "CoLoadTutorialwave");
            break;
        case 10009: {
            const csUserManager* user = csUserManager::INSTANCE.get();
            // The name is handed over by value now, so the task keeps it through its waits even if
            // the user object changes.
            StartCoroutine(CoRegist(user ? user->m_strNickname : std::string()), "CoRegist");
            break;
        }
        case 70001:
        case 70002:
        case 70003:
        case 70004:
            StoreTutorialindex(70004);
            StartCoroutine(CoLoadTutorialwave("tutorialwave5"), "CoLoadTutorialwave");
            // Changed before the row is looked up, so 70001 to 70003 show the text of 70004 and
            // the overlay carries the number TutorialKillBranch tests for. The stored step is
            // 70004 too, so a later start resumes there.
            tutorialindex = 70004;
            break;
        case 2500015:
            StartCoroutine(CoStrikerLesson(), "CoStrikerLesson");
            break;
        default:
            break;
    }
    // One overlay at a time: a step shown over another replaces it.
    if (csTutorial* previous = m_lpTutorial.get()) {
        // Matters when SetTutorial is called directly; AdvanceTutorial has already removed the
        // overlay and cleared the pointer by the time it gets here.
        previous->FinishTutorial();
        eng::Destroy(previous->gameObject());
        m_lpTutorial = nullptr;
    }
    const csTablerow* row = TextRow(tutorialindex);
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(std::string(kTutorialOverlayTemplate));
    eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl, gameObject()) : nullptr;
    csTutorial* overlay = obj ? obj->GetComponent<csTutorial>() : nullptr;
    if (!overlay) {
        // Without its template the step still counts: an empty overlay carries it on.
        if (!obj) obj = eng::GameObject::Create("Tutorial", gameObject());
        overlay = obj->AddComponent<csTutorial>();
    }
    m_lpTutorial = overlay;
    eng::GameObject* balloon = overlay->InitTutorial(tutorialindex, row);
    // TIME is in seconds. Without a row or a readable number it is 0, which makes CoShowBalloon
    // wait for the balloon to be switched on elsewhere instead of counting down.
    const float wait = row ? std::strtof(Cell(row, "TIME").c_str(), nullptr) : 0.f;
    if (balloon) StartCoroutine(CoShowBalloon(balloon, wait), "CoShowBalloon");
    return balloon;
}

// Moves from the current step to its NEXTINDEX: at 10008 with 10009 in that column,
// SetTutorial(10009) starts the registration. The warp way is dropped even if there is no overlay,
// in which case nothing else happens.
void csTutorialManager::AdvanceTutorial(bool removewarpguide) {
    if (removewarpguide)
        if (csGameManager* gm = GM()) gm->DropWarpway();
    csTutorial* overlay = m_lpTutorial.get();
    if (!overlay) return;
    // Read before the overlay is destroyed, as the overlay is the only holder of the current step.
    const int32_t step = overlay->TUTORIALINDEX();
    overlay->FinishTutorial();
    eng::Destroy(overlay->gameObject());
    m_lpTutorial = nullptr;
    SetTutorial(IntCell(TextRow(step), "NEXTINDEX"));
}

void csTutorialManager::DashComplete() {
    const csTutorial* overlay = m_lpTutorial.get();
    // The overlay decides whether the dash completes its step; an overlay for step 0 is not asked.
    if (overlay && overlay->TUTORIALINDEX() > 0 && overlay->DashComplete()) AdvanceTutorial(true);
}

// Builds a wave row that holds nothing but the file name and makes it the current wave. The waving
// state is set before CoStartWhenLoaded is started. The name is taken by value because the task
// outlives the caller's string.
eng::Task csTutorialManager::CoLoadTutorialwave(std::string name) {
    co_await eng::NextFrame();
    auto row = std::make_shared<jsWavefile>();
    row->FILENAME = std::move(name);
    m_lpCurwavefile = row;
    if (csGameManager* gm = GM()) gm->ISWAVING(true);
    StartCoroutine(CoStartWhenLoaded(), "CoStartWhenLoaded");
}

eng::Task csTutorialManager::CoShowBalloon(eng::Ref<eng::GameObject> balloon, float wait) {
    // A TIME of 0.2 shows the balloon after 0.2 s. At 0.1 or less the task looks every 0.1 s until
    // the balloon is active, and also stops looking once it has been destroyed.
    if (wait > 0.1f) {
        co_await eng::WaitSeconds(wait);
    } else {
        while (balloon && !balloon->activeSelf()) co_await eng::WaitSeconds(0.1f);
    }
    // The step may have been replaced during the wait and its balloon destroyed with it; then
    // there is nothing to show.
    eng::GameObject* obj = balloon.get();
    if (!obj) co_return;
    obj->SetActive(true);
    if (eng::GameObject* body = obj->GetChild(1))
        if (auto* speech = body->GetComponent<csSpeech>()) speech->TutorialSpeech(false);
}

eng::Task csTutorialManager::CoAdvanceAfter(float seconds) {
    co_await eng::WaitSeconds(seconds);
    AdvanceTutorial(true);
}

// The camera is placed afresh each frame: the battle step keeps putting it back on the ship.
eng::Task csTutorialManager::CoCameraSweep() {
    eng::Camera* cam = eng::Camera::main();
    const eng::Vector3 home = cam ? cam->transform()->position() : eng::Vector3{};
    co_await eng::WaitSeconds(1.f);
    // The offset carries over both legs while the distance moved starts again at 0 for each: the
    // camera goes from 0 to -25, rests a second, and returns to 0.
    float offset = 0.f;
    for (float sign : {-1.f, 1.f}) {
        float moved = 0.f;
        while (moved < 25.f) {
            co_await eng::NextFrame();
            // The last step of a leg is cut to fit: at 24.9 a frame worth 0.32 moves only 0.1, so
            // the leg ends at 25.
            const float step = std::min(20.f * eng::Time::deltaTime, 25.f - moved);
            moved += step;
            offset += sign * step;
            // The main camera is fetched again after each wait; a frame without one still counts
            // towards the sweep, so the step ends in any case.
            if ((cam = eng::Camera::main())) cam->transform()->SetPosition({home.x + offset, home.y, home.z});
        }
        if (sign < 0) co_await eng::WaitSeconds(1.f);
    }
    if ((cam = eng::Camera::main())) cam->transform()->SetPosition(home);
    AdvanceTutorial(true);
}

// The overlay is finished at once but not destroyed, because AdvanceTutorial reads the step from
// it a second later. Steps in the 70000 range do not advance in place: they store the next step,
// end this game and have the navigator start another battle.
eng::Task csTutorialManager::CoWarpCompleteTutorial() {
    csTutorial* overlay = m_lpTutorial.get();
    // Taken before the wait, so the choice below rests on the step in which the warp was
    // completed.
    const int32_t step = overlay ? overlay->TUTORIALINDEX() : 0;
    if (overlay) overlay->FinishTutorial();
    co_await eng::WaitSeconds(1.f);
    if (step >= 70000 && step <= 79999) {
        StoreTutorialindex(IntCell(TextRow(step), "NEXTINDEX"));
        if (csGameManager* gm = GM()) gm->DestroyGame();
        if (csNavigator* nav = csNavigator::CURRENT) nav->BattleStart(4, 0, {}, false, false);
        co_return;
    }
    AdvanceTutorial(true);
}

eng::Task csTutorialManager::CoRegist(std::string nickname) {
    co_await eng::WaitSeconds(5.f);
    if (m_lpTutorial) {
        co_await eng::NextFrame();
        // Looked up again after the frame's wait, during which the overlay can have gone.
        if (csTutorial* overlay = m_lpTutorial.get()) {
            overlay->FinishTutorial();
            eng::Destroy(overlay->gameObject());
        }
        m_lpTutorial = nullptr;
    }
    if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->ShowLoadingView();
    eng::Debug::Log("REGIST");
    csUserManager* user = csUserManager::INSTANCE.get();
    csNetworkManager* net = user ? user->m_NetworkManager.get() : nullptr;
    if (!net) co_return;
    // The client's language setting stands for the device's: the engine reports no system language.
    const int32_t language = eng::PlayerPrefs::GetInt("LANGUAGE", 0);
    const int32_t push = user->m_arrPushsettings[1] == 1 ? 1 : 0;
    csBatchClaim claim;
    // A false result means the request was not taken, so it is tried again on each frame until it
    // is.
    while (!net->SendRegistAccount(user->m_strID, nickname, kAccounttype, language, push))
        co_await eng::NextFrame();
    claim.Sent(*net);
    // At least one frame passes before IsReceiving is asked for the first time; the replies are
    // read once it turns false.
    do co_await eng::NextFrame();
    while (net->IsReceiving());
    claim.Taken();
    if (const std::vector<PacketEntry> replies = net->GetReplies(); !replies.empty())
        eng::Debug::Log("REGIST: gp.Protocol = {}", proto::OpcodeName(replies.front().m_iOpcode));
    const csOutcome<ZGS_REGIST_ACCOUNT_SUCC_U> registration =
        csRequestTask::Read<ZGS_REGIST_ACCOUNT_SUCC_U>(*net);
    // There are three outcomes: accepted, refused with a result code, and neither, when no usable
    // reply came. Of the refusals, 3 is a suspended account and 1 a name already in use; other
    // codes share the general failure text with the third outcome.
    const bool registered = registration.ok();
    const bool suspended = registration.refused() && registration.result() == 3;
    if (registration.refused()) {
        eng::Debug::Log("REGIST_FAIL");
        if (!suspended) csMessagePopup::ShowPopup(registration.result() == 1 ? kNametakenText : kFailText);
    } else if (registered) {
        eng::Debug::Log("REGIST_SUCC");
    } else {
        csMessagePopup::ShowPopup(kFailText);
    }
    eng::Debug::Log("REGIST: {}", registered);
    if (suspended) {
        // A suspended account goes no further: the notice comes back whenever it is closed.
        for (;;) {
            // The task stays in this loop, so for a suspended account the loading view is not
            // hidden, no step is stored and the battle is not ended below.
            eng::Ref<eng::GameObject> popup = csMessagePopup::ShowPopup(kSuspendedText);
            while (popup) co_await eng::NextFrame();
        }
    }
    // User and connection are fetched again after the waits. If either is gone the login is
    // skipped, but the registration still counts when the step is stored below.
    if (registered && (user = csUserManager::INSTANCE.get()) && (net = user->m_NetworkManager.get())) {
        // The connection settings already name the selected server: the sign-in that found no
        // account set them from it before this battle.
        eng::Debug::Log("REGIST: {}, Server.IP = {}, Server.Port = {}", registered,
                        csNetworkManager::m_strGamehost, csNetworkManager::m_iGameport);
        const int32_t version = csAccessList::AppVersionNumber(eng::Device::SystemInfo().AppVersion());
        while (!net->SendLogin(user->m_strID, std::string(), version, kAccounttype, user->m_FirebaseToken))
            co_await eng::NextFrame();
        claim.Sent(*net);
        do co_await eng::NextFrame();
        while (net->IsReceiving());
        claim.Taken();
        // The new account's first login: the sign-in record and the login batch's data.
        const csOutcome<ZGS_LOGIN_SUCC_U> login =
            csRequestTask::Read<ZGS_LOGIN_SUCC_U>(*net, csReplyGroup::SignIn | csReplyGroup::Login);
        if (login.ok()) {
            // The keys use the index from the login reply, so the play settings of the new account
            // start switched off: for user 31 the first key is "31_ISAUTOMODE".
            for (const char* key : {"_ISAUTOMODE", "_ISLOOPPLAY", "_ISSPEEDUP"})
                eng::PlayerPrefs::SetInt(std::to_string(login.value().m_iUserindex) + key, 0);
            user->StartSession();
            // The new account's chat session: the lobby's own start may have run before there
            // was a user to log in.
            user->ChatServerLogin();
        } else {
            csMessagePopup::ShowPopup(kFailText);
        }
        // Runs after a failed login as well, so the batch is closed either way.
        user->FinishLoginBatch();
    }
    // The counterpart of ShowLoadingView above; failed registrations other than a suspension reach
    // it too.
    if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->HideLoadingView();
    // Only a registered account has finished the first battle: after a refusal the step is
    // not stored, so the tutorial asks for the registration again.
    if (registered) StoreTutorialindex(kRegisteredstep);
    // From here on the way is the same for accepted and failed registrations: the battle ends and
    // the lobby is refreshed. Each view is looked up on its own, so a missing one does not hold up
    // the others.
    if (csNavigator* nav = csNavigator::CURRENT) nav->BattleEnd(false);
    if (csGameManager* gm = GM()) gm->RefreshGamemode(false);
    if (csNavigator* nav = csNavigator::CURRENT) nav->RefreshMainlobby(1);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowUsername(nickname);
    eng::PlayerPrefs::SetDouble(csResumeSnapshot::Key("GAMING.HP"), 0.0);
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 0);
}
