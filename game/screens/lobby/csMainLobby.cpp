/*
 * Runs the lobby hub: its start-up, its header, its bottom tabs and the screens opened over it.
 * Awake makes the lobby reachable and subscribes it to the user manager's events; Start launches
 * CoPrepare, which waits for the resources, paints everything and only then reports the lobby
 * ready. Later events repaint single parts of the header. Several handlers also raise counters or
 * store the last value received. Most painting is skipped quietly when a label or the user manager
 * is absent.
 */
#include "game/screens/lobby/csMainLobby.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "game/protocol/chsProtocol.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/lobby/csCheckTutorial.h"
#include "game/state/csIngameSettingState.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSceneManager.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csUIView.h"
#include "game/ui/csWorldmapView.h"

void csMainLobby::Awake() {
    INSTANCE = this;
    csIngameSettingState::LoadFontsize();
    csLobbyHub::CURRENT = this;
    // Looks the lobby up through INSTANCE at each call and captures nothing, so it answers false
    // when no lobby exists. It turns true at the end of CoPrepare.
    csSceneManager::m_fnLobbyready = [] {
        csMainLobby* lobby = INSTANCE.get();
        return lobby != nullptr && lobby->m_bResourceload;
    };
    // This and the next three handlers hold a raw this, so the subscriptions must not outlive the
    // component; OnDestroy resets them.
    m_GoldChanged = eng::Subscription(csUserManager::onGoldChanged, [this](int64_t gold) {
        if (eng::Text* label = m_strGold.get()) label->SetText(csUserManager::GoldText(gold));
    });
    m_OperatorRefreshed =
        eng::Subscription(csUserManager::onOperatorRefreshed,
                          [this](const ZGS_MYOPERATOR& rec) { RefreshLevelupOperator(rec); });
    m_SpaceshipRefreshed =
        eng::Subscription(csUserManager::onSpaceshipRefreshed,
                          [this](const ZGS_MYSPACESHIP& rec) { RefreshLevelupSpaceship(rec); });
    m_HeartsRecharged = eng::Subscription(csUserManager::onHeartsRecharged, [this] { RefreshFleetenergy(); });
}

void csMainLobby::OnDestroy() {
    m_GoldChanged.Reset();
    m_OperatorRefreshed.Reset();
    m_SpaceshipRefreshed.Reset();
    m_HeartsRecharged.Reset();
    if (csLobbyHub::CURRENT == this) csLobbyHub::CURRENT = nullptr;
    if (INSTANCE.get() == this) csSceneManager::m_fnLobbyready = nullptr;
    if (csLobbyHub::CURRENT == this) csLobbyHub::CURRENT = nullptr;
}

// Runs each time the hub is shown again, for example when a screen over it closes. The layout and
// the attendance check are repeated; what follows the m_bShownOnce test happens once per lobby.
void csMainLobby::OnEnable() {
    ApplyLobbyview();
    StartCoroutine(CoCheckAttendance(), "CoCheckAttendance");
    if (m_bShownOnce) return;
    m_bShownOnce = true;
    eng::Device::Analytics().LogEvent("MAINSCENE");
    if (csSoundManager* sound = csSoundManager::INSTANCE.get()) sound->LoadViews(1);
}

void csMainLobby::Start() {
    // The chat session starts with the lobby (the user manager does nothing before login).
    if (csUserManager* user = csUserManager::INSTANCE.get()) user->ChatServerLogin();
    StartCoroutine(CoPrepare(), "CoPrepare");
}

eng::Task csMainLobby::CoPrepare() {
    // The manager may not exist yet, so each frame tests both its presence and its flag.
    while (!(csResourceManager::INSTANCE && csResourceManager::INSTANCE->m_bResourceload))
        co_await eng::NextFrame();
    RefreshMainlobby(0);
    AskResume();
    // Set last, because the scene manager's ready check reads it: once it is true, the header is
    // painted and any resume question has been asked.
    m_bResourceload = true;
}

void csMainLobby::AskResume() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    // The saved values are kept under keys that contain the user's index, so without a valid index
    // there is nothing to look up.
    if (user == nullptr || user->m_iUserindex <= 0) return;
    const int32_t mission =
        eng::PlayerPrefs::GetInt(csResumeSnapshot::UserKey(user->m_iUserindex, "GAMING.MISSIONINDEX"), 0);
    const double hp =
        eng::PlayerPrefs::GetDouble(csResumeSnapshot::UserKey(user->m_iUserindex, "GAMING.HP"), 0.0);
    // Written as !(hp > 0.0) so that a NaN is refused too. Mission 5 with hp 0.5 and no tutorial
    // step due raises the question; mission 4, or hp 0, does not.
    if (!(hp > 0.0) || mission <= 4 || csCheckTutorial::DueStep() != 0) return;
    csMessagePopup::ShowQuestion(
        kResumeQuestion,
        [] {
            // The navigator is looked up when the user answers, as it may have changed or gone
            // since the question was shown.
            if (csNavigator* nav = csNavigator::CURRENT) nav->BattleRestart();
        },
        [] { csResumeSnapshot::Clear(); });
    // Taken right after ShowQuestion, since the static member is shared and a later question could
    // replace it.
    m_objResumequestion = csMessagePopup::m_lpQuestionpopup;
}

void csMainLobby::Tutorialstart(int32_t tutorialindex) {
    if (csNavigator* nav = csNavigator::CURRENT) nav->TutorialStart(tutorialindex);
}

void csMainLobby::RefreshMainlobby(int32_t /*mode*/) {
    ++m_iRefreshes;
    RefreshGongjibadge();
    // Restores normal speed, whatever the previous screen left, before anything in the lobby is
    // timed.
    eng::Time::timeScale = 1.f;
    if (eng::GameObject* bar = m_objGamestart.get()) bar->SendMessage("RefreshBuff");
    DrawLeadart();
    ApplyLobbyview();
    csUserManager* user = csUserManager::INSTANCE.get();
    // The art and the layout above need no user; the header below does.
    if (user == nullptr) return;
    if (eng::Text* name = m_strUsername.get()) name->SetText(user->m_strNickname);
    // The whole header and its counts: after the login nothing else draws them until they change.
    RefreshMygold();
    RefreshUserlevel();
    RefreshMail();
    RefreshQuest();
    RefreshAttendance();
    // The repaint alone, so that a full refresh does not raise m_iFleetenergyRefreshes.
    RepaintFleetenergy();
}

void csMainLobby::LobbyMusicStart() {
    csSoundManager* sound = csSoundManager::INSTANCE.get();
    eng::AudioSource* source = sound ? sound->m_BgmSource.get() : nullptr;
    if (source == nullptr) return;
    auto* clip = eng::Resources::Load<eng::AudioClip>(kLobbyMusic);
    // Checked before the source is touched, so a missing clip leaves the current music as it was.
    if (clip == nullptr) {
        eng::Debug::LogWarning("csMainLobby: the lobby music {} is missing", kLobbyMusic);
        return;
    }
    source->SetClip(clip);
    source->Play();
}

void csMainLobby::InitSpeech(const std::string& line, int32_t page, int32_t operatorindex) {
    eng::Debug::Log("InitSpeech");
    m_strSpeech = line;
    m_iSpeechpage = page;
    m_iSpeechoperator = operatorindex;
}

namespace {

// Lists a parent before its children and siblings in order, inactive objects included.
// CloseScreensOverHub relies on this order to find the topmost screen.
void CollectViews(eng::GameObject* g, std::vector<csUIView*>& out) {
    if (auto* v = g->GetComponent<csUIView>()) out.push_back(v);
    for (int i = 0; i < g->childCount(); ++i) CollectViews(g->GetChild(i), out);
}

// Whether `view` was opened over `hub`, directly or over a screen opened over it.
bool OpenedOver(const csUIView* view, const eng::GameObject* hub) {
    // Follows each screen's m_objHideBack to its opener: if B was opened over A and A over the
    // hub, B leads to A and then to the hub. An opener that is not a view ends the walk, and the
    // limit of 16 stops a chain that loops.
    for (int depth = 0; view != nullptr && depth < 16; ++depth) {
        const eng::GameObject* opener = view->m_objHideBack.get();
        if (opener == nullptr) return false;
        if (opener == hub) return true;
        view = opener->GetComponent<csUIView>();
    }
    return false;
}

}  // namespace

void csMainLobby::CloseScreensOverHub() {
    eng::GameObject* root = gameObject();
    while (root->parent() != nullptr) root = root->parent();
    // The topmost first: each close shows its opener again, which the next round closes.
    for (int round = 0; round < 16; ++round) {
        // Collected anew each round, because closing a screen can destroy it and show another.
        std::vector<csUIView*> views;
        CollectViews(root, views);
        csUIView* shown = nullptr;
        // No break here: the last match in tree order wins, which is the one drawn on top. With B
        // over A, round one closes B, round two closes A, now visible again, and round three finds
        // nothing.
        for (csUIView* v : views)
            if (v->gameObject()->activeInHierarchy() && OpenedOver(v, gameObject())) shown = v;
        if (shown == nullptr) return;
        // Exiting may destroy the screen, so a Ref is kept that can be tested afterwards instead
        // of a raw pointer.
        const eng::Ref<eng::GameObject> kept(shown->gameObject());
        shown->OnClickedExit();
        if (kept && kept->activeInHierarchy()) return;  // busy (a draw under way): it stays
    }
}

// A number outside the tab range closes no screens but is still stored and passed to
// ShowBottommenu.
void csMainLobby::OnClickedBottommenu(int32_t tab) {
    // A tab opens its window in the lobby: a screen opened over the hub (a gacha gate) closes
    // first, or the window would open under it.
    if (tab >= 0 && tab < kLobbyviews) CloseScreensOverHub();
    m_iBottommenu = tab;
    ShowBottommenu(tab);
    // The world map's tab opens the map itself, whichever of its tabs it was left on; the
    // exploration entry switches it on afterwards.
    if (tab == 0)
        if (eng::GameObject* window = LobbyView(0))
            if (auto* map = window->GetComponent<csWorldmapView>()) map->OnClickecMissionmode();
    // The inventory lists the player's items each time its tab opens.
    if (tab == 4)
        if (eng::GameObject* inventory = LobbyView(4)) inventory->SendMessage("SetItemlist");
}

void csMainLobby::RefreshInvasion() { ++m_iInvasionRefreshes; }

void csMainLobby::RefreshLevelupOperator(const ZGS_MYOPERATOR& rec) {
    ++m_iLevelupOperatorRefreshes;
    m_iLastLevelupOperator = rec.m_iUniqindex;
}

void csMainLobby::RefreshLevelupSpaceship(const ZGS_MYSPACESHIP& rec) {
    ++m_iLevelupSpaceshipRefreshes;
    m_iLastLevelupSpaceship = rec.m_iUniqindex;
}

void csMainLobby::RefreshFleetenergy() {
    ++m_iFleetenergyRefreshes;
    RepaintFleetenergy();
}

void csMainLobby::OnChatM(const CHS_CHAT_M& rec) {
    // Adds lines, not messages: with 2 unread, a record of 3 lines makes 5. Receiving the history
    // sets the count back to 0.
    m_iNewchat += static_cast<int32_t>(rec.m_arrLines.size());
    ShowChatbadgeUnlessOpen();
}

void csMainLobby::OnChatFailU(const CHS_CHAT_FAIL_U& rec) {
    m_iChatfailresult = rec.m_iResult;
    ShowChatfail(rec.m_iResult);
}

void csMainLobby::OnGetChathistorySuccU(const CHS_GET_CHAT_HISTORY_SUCC_U&) {
    m_iNewchat = 0;
    ShowChatbadgeForHistory();
}

void csMainLobby::OnAdRewarded(bool rewarded) {
    if (rewarded) ++m_iAdrewards;
}

// Each label is filled on its own, so a missing one does not keep the other from being painted.
// The counter rises even when nothing can be drawn.
void csMainLobby::RefreshMygold() {
    ++m_iGoldRefreshes;
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (eng::Text* gold = m_strGold.get(); gold && user)
        gold->SetText(csUserManager::GoldText(user->m_lGold));
    if (eng::Text* crystal = m_strCrystal.get(); crystal && user)
        crystal->SetText(csUserManager::GoldText(user->m_iCrystal));
}

void csMainLobby::RefreshItems() {
    ++m_iItemRefreshes;
    // A hidden inventory is left alone, since OnClickedBottommenu lists its items when its tab
    // opens.
    if (eng::GameObject* inventory = LobbyView(4); inventory && inventory->activeInHierarchy())
        inventory->SendMessage("SetItemlist");
    RefreshMygold();
}

void csMainLobby::CheckLevelupIcons() {
    const eng::GameObject* content = m_objLobby.get();
    if (content != nullptr && content->activeInHierarchy()) ++m_iLevelupIconChecks;
}

// Creates a new screen on each call and returns null when the canvas or the template is missing.
// The navigator's lobby root is preferred, with the lobby's own object as the fallback.
eng::GameObject* csMainLobby::ShowOperatorSetting(eng::GameObject* opener) {
    const csNavigator* nav = csNavigator::CURRENT;
    eng::GameObject* root = nav != nullptr && nav->LobbyRoot() != nullptr ? nav->LobbyRoot() : gameObject();
    eng::GameObject* canvas = root->FindChild("Canvas");
    eng::ObjectTemplate* tmpl = m_pfOperatorSetting.get();
    if (canvas == nullptr || tmpl == nullptr) return nullptr;
    eng::GameObject* screen = eng::Instantiate(tmpl, canvas);
    if (screen == nullptr) return nullptr;
    screen->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    screen->transform()->SetLocalScale({1.f, 1.f, 1.f});
    // Stretches the screen to the canvas's current size, whatever size the template has.
    if (eng::RectTransform* rt = screen->rectTransform(); rt && canvas->rectTransform())
        rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
    // An opener that contains the canvas must not be hidden, since the new screen sits inside it
    // and would vanish with it; such an opener is not recorded.
    if (auto* view = screen->GetComponent<csUIView>())
        view->m_objHideBack = opener != nullptr && !canvas->IsChildOf(opener) ? opener : nullptr;
    // Activated only after the opener and the layout are set, so code that runs on activation
    // finds both.
    screen->SetActive(true);
    return screen;
}
