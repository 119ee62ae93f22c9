#include "game/flow/csScenes.h"

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/csBattleScene.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csGameManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/flow/csFleethubScene.h"
#include "game/flow/csLobbywindowsScene.h"
#include "game/flow/csMainManager.h"
#include "game/flow/csPhoneche.h"
#include "game/flow/csStartupLog.h"
#include "game/flow/csUISplash.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/screens/arena/csAbyssView.h"
#include "game/screens/arena/csArenaTemplates.h"
#include "game/screens/community/csChatView.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/screens/community/csCustomerQuestion.h"
#include "game/screens/fleetenergy/csFleetenergyTemplates.h"
#include "game/screens/healing/csHealingTemplates.h"
#include "game/screens/healing/csHealingroom.h"
#include "game/screens/homeworld/csHomeworldTemplates.h"
#include "game/screens/homeworld/csMothership.h"
#include "game/screens/inventory/csInventoryTemplates.h"
#include "game/screens/lobby/csCheckTutorial.h"
#include "game/screens/lobby/csLobbyTemplates.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/lobby/csUpdatealimView.h"
#include "game/screens/market/csMarketTemplates.h"
#include "game/screens/mission/csAutomodeinfo.h"
#include "game/screens/mission/csMissionTemplates.h"
#include "game/screens/mission/csMissioninfo.h"
#include "game/screens/mission/csPaidmissionView.h"
#include "game/screens/operator/csMentalplusView.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorTemplates.h"
#include "game/screens/parts/csPartsTemplates.h"
#include "game/screens/quest/csQuestTemplates.h"
#include "game/screens/relationship/csRelationshipTemplates.h"
#include "game/screens/settings/csRegistAccount.h"
#include "game/screens/settings/csServeritem.h"
#include "game/screens/settings/csServerselectview.h"
#include "game/screens/settings/csSettingsTemplates.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipTemplates.h"
#include "game/screens/story/csStoryTemplates.h"
#include "game/screens/striker/csStrikerTemplates.h"
#include "game/screens/teamsetting/csTeamsettingTemplates.h"
#include "game/screens/worldmap/csWorldmapTemplates.h"
#include "game/ui/csLook.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSceneManager.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csTouchEffect.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"

namespace {

std::map<std::string, std::vector<std::function<void()>>>& Steps() {
    static std::map<std::string, std::vector<std::function<void()>>> steps;
    return steps;
}

void RunSteps(const std::string& scene) {
    auto it = Steps().find(scene);
    if (it == Steps().end()) return;
    for (const auto& step : it->second) step();
}

eng::GameObject* Canvas(const char* name, eng::GameObject* parent) {
    eng::GameObject* canvas = eng::GameObject::CreateUI(name, parent);
    canvas->AddComponent<eng::Canvas>();
    return canvas;
}

void BuildPhonecheck() {
    eng::GameObject* root = eng::GameObject::Create("Phonecheck");
    eng::GameObject* canvas = Canvas("Canvas", nullptr);
    // The check runs on its first frame; the canvas is wired before that.
    csPhoneche* check = root->AddComponent<csPhoneche>();
    check->m_objCanvas = canvas;
    RunSteps("Phonecheck");
}

void BuildSplash() {
    eng::GameObject* root = eng::GameObject::Create("Splash");
    root->AddComponent<csUISplash>();
    RunSteps("Splash");
}

// The sign-in choice of a device with no account type yet (after a logout too): a guest, or the
// games-services account; the terms of use open from the registration toggle. Hidden until the
// boot's sign-in shows them.
void BuildSignIn(const csTreeBuilder& title, csUserManagerFlow* user) {
    eng::GameObject* guest = title.Button("btnGuestlogin", &csUserManagerFlow::Guestlogin)->gameObject();
    eng::GameObject* google =
        title.Button("btnGooglelogin", &csUserManagerFlow::Accountlogin, 2)->gameObject();
    guest->SetActive(false);
    google->SetActive(false);
    user->m_btnLogin[0] = guest;
    user->m_btnLogin[1] = google;
    eng::Toggle* regist = title.Toggle("tglRegist", &csUserManagerFlow::OnClickedRegistaccount);
    regist->gameObject()->SetActive(false);
    user->m_tglRegist = regist;
    user->m_pfRegistaccount = eng::Resources::Load<eng::ObjectTemplate>(csRegistAccount::kTemplatePath);
}

csServerrow ServerRow(const ServerEntry& e) { return csServerrow{e.index, e.name, e.state}; }

csServeraccount AccountRow(const ACS_ACCOUNT& a) {
    return csServeraccount{a.m_iServerindex, eng::Utf16ToUtf8(a.m_strNickname), a.m_iOperatorindex,
                           a.m_iSkinindex, a.m_lExp};
}

// The game servers and the regions, hidden on the title until its buttons show them: the server
// list as the access server sent it, with the player's account on each server; a row stores its
// server and starts the game (none until the settings templates are registered).
void BuildServerchoice(const csTreeBuilder& title, csUserManagerFlow* user) {
    eng::GameObject* canvas = title.obj();
    const auto* listTemplate = eng::Resources::Load<eng::ObjectTemplate>(csServerselectview::kTemplatePath);
    const auto* regionTemplate = eng::Resources::Load<eng::ObjectTemplate>(csRegionselectview::kTemplatePath);
    if (listTemplate == nullptr || regionTemplate == nullptr) return;
    eng::Button* openList = title.Button("btnServerselect");
    eng::Button* openRegions = title.Button("btnRegionselect");
    user->m_btnServerselect = openList->gameObject();
    user->m_btnRegionselect = openRegions->gameObject();
    // Each screen over the whole title while shown.
    eng::GameObject* list = csUIView::PlaceUnder(listTemplate, canvas);
    eng::GameObject* regions = csUIView::PlaceUnder(regionTemplate, canvas);
    list->SetActive(false);
    regions->SetActive(false);
    eng::Ref<csUserManagerFlow> owner(user);
    eng::Ref<csServerselectview> view(list->GetComponent<csServerselectview>());
    openList->onClick.AddListener([owner, view] {
        csUserManagerFlow* u = owner.get();
        csServerselectview* v = view.get();
        if (u == nullptr || v == nullptr) return;
        v->gameObject()->SetAsLastSibling();
        v->gameObject()->SetActive(true);
        std::map<int32_t, csServerrow> servers;
        for (const auto& [index, entry] : u->m_hashServers) servers[index] = ServerRow(entry);
        std::map<int32_t, csServeraccount> accounts;
        for (const auto& [index, account] : u->m_hashAccounts) accounts[index] = AccountRow(account);
        v->InitServerselectview(servers, accounts);
    });
    eng::Ref<eng::GameObject> shown(regions);
    openRegions->onClick.AddListener([shown] {
        if (eng::GameObject* r = shown.get()) {
            r->SetAsLastSibling();
            r->SetActive(true);
        }
    });
}

void BuildLoading() {
    // The sound manager must be awake before the user manager's first frame sets its mixer.
    // With its sources and its mixer: without them no sound would play and no volume would hold.
    if (!csSoundManager::INSTANCE)
        eng::DontDestroyOnLoad(csSoundManager::CreateSoundObject(nullptr)->gameObject());
    eng::GameObject* root = eng::GameObject::Create("UserManager");
    csUserManagerFlow* user = root->AddComponent<csUserManagerFlow>();
    csSceneManager* loader = root->AddComponent<csSceneManager>();
    if (!csJsondatas::INSTANCE) root->AddComponent<csJsondatas>();
    // The sprite loader the screens draw items' pictures through; without it none shows.
    if (!csBundleManager::INSTANCE) root->AddComponent<csBundleManager>();

    eng::GameObject* canvas = Canvas("Canvas", root);
    user->m_uiCanvas = canvas;
    // The title is a screen of its own: the boot's progress, then the start button.
    csLook::SetRole(canvas, eng::LookRole::Screen);
    eng::Text* status = csTreeBuilder(canvas).Label("Status");
    csTreeBuilder(canvas).Add<csStartupStatus>()->m_strStatus = status;
    // A line of its own at the foot of the title: each step's words change its width, which in the
    // flow beside the buttons would move every one of them.
    csLook::SetRole(status->gameObject(), eng::LookRole::DockBottom);
    eng::GameObject* bar = eng::GameObject::CreateUI("ProgressBar", canvas);
    loader->m_ProgressBarImage = bar->AddComponent<eng::Slider>();
    bar->SetActive(false);

    csTreeBuilder title(canvas, user);
    eng::GameObject* start = title.Button("btnStart", &csUserManagerFlow::OnClickedGamestart)->gameObject();
    start->SetActive(false);
    user->m_btnStart = start;
    eng::GameObject* logout = title.Button("btnLogout", &csUserManagerFlow::OnClickedLogout)->gameObject();
    logout->SetActive(false);
    user->m_btnLogout = logout;
    // The age-rating marks; the first frame gives the first its picture and hides both.
    user->m_img19gum1 = title.Image("img19gum1");
    user->m_img19gum2 = title.Image("img19gum2");
    BuildSignIn(title, user);
    BuildServerchoice(title, user);
    // The inquiry form the title's settings button shows (none until the community templates are
    // registered).
    title.Button("btnSetting", &csUserManagerFlow::OnClickedSetting);
    if (eng::GameObject* form = csUIView::PlaceUnder(
            eng::Resources::Load<eng::ObjectTemplate>(csCustomerQuestion::kTemplate), canvas)) {
        form->SetActive(false);
        if (eng::RectTransform* rt = form->rectTransform())
            if (const eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
        user->m_objCustomerQuestion = form;
    }

    // The update notice the boot and the login show (none until the lobby's templates are registered).
    user->m_pfUpdatealimview = eng::Resources::Load<eng::ObjectTemplate>(csUpdatealimView::kTemplatePath);
    user->m_TouchObject = eng::Resources::Load<eng::ObjectTemplate>(csTouchEffect::kTemplatePath);

    user->m_bBootOnStart = true;
    RunSteps("Loading");
}

// The battle HUD's auto-repeat panel of the mission folder, hidden on the in-game canvas until its
// button opens it.
void LinkAutomodeinfo(eng::GameObject* ingame) {
    csGameManager* battle = csGameManager::INSTANCE.get();
    eng::GameObject* canvas = ingame->FindChild("Canvas");
    if (battle == nullptr || canvas == nullptr) return;
    eng::GameObject* panel = csUIView::PlaceUnder(
        eng::Resources::Load<eng::ObjectTemplate>(csAutomodeinfo::kTemplatePath), canvas);
    auto* info = panel != nullptr ? panel->GetComponent<csAutomodeinfo>() : nullptr;
    if (info == nullptr) return;
    panel->SetActive(false);
    // A panel over the battle, not a screen of the framework: laid out as a popup is.
    csLook::SetRole(panel, eng::LookRole::Popup);
    info->m_GameManager = battle;
    battle->m_Automodeinfo = info;
}

void BuildMain() {
    eng::GameObject* root = eng::GameObject::Create("MainManager");
    root->AddComponent<csResourceManager>();
    eng::GameObject* ingame = eng::GameObject::Create("IngameScene", root);
    Canvas("Canvas", ingame);
    BuildBattleScene(ingame);
    LinkAutomodeinfo(ingame);
    ingame->SetActive(false);
    eng::GameObject* lobby = eng::GameObject::Create("LobbyScene", root);
    eng::GameObject* canvas = Canvas("Canvas", lobby);
    // The lobby's main camera sees the canvas's world, so that a touch reaches what a screen shows
    // there (the home world's tiles).
    eng::GameObject* camera = eng::GameObject::Create("Main Camera", lobby);
    camera->SetTag("MainCamera");
    camera->AddComponent<eng::Camera>();
    camera->AddComponent<eng::PixelCamera>();
    auto* hub = lobby->AddComponent<csMainLobby>();
    hub->m_pfOperatorSetting = eng::Resources::Load<eng::ObjectTemplate>(csOperatorSetting::kTemplatePath);
    hub->m_pfBattleshipinfo = eng::Resources::Load<eng::ObjectTemplate>(csBattleshipinfo::kTemplatePath);
    hub->m_pfStartMissioninfo = eng::Resources::Load<eng::ObjectTemplate>(csMissioninfo::kTemplatePath);
    hub->m_pfPaidmissionView = eng::Resources::Load<eng::ObjectTemplate>(csPaidmissionView::kTemplatePath);
    hub->m_pfEventabyss = eng::Resources::Load<eng::ObjectTemplate>(csAbyssView::kTemplatePath);
    // The lobby's own panel first: the windows and screens made after it cover it.
    BuildLobbypanel(lobby, hub);
    // The mental item screen and the healing room are lobby screens, made hidden, opened in place.
    hub->m_MentalplusView = csUIView::PlaceUnder(
        eng::Resources::Load<eng::ObjectTemplate>(csMentalplusView::kTemplatePath), canvas);
    hub->m_Healingroom =
        csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(csHealingroom::kTemplatePath), canvas);
    // Lobby window 3: the mothership hub, hidden until its tab opens it.
    eng::GameObject* mothership =
        csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(csMothership::kTemplatePath), canvas);
    if (mothership) mothership->SetActive(false);
    hub->m_uiLobbyviews[3] = mothership;
    // Lobby window 2: the fleet hub and the screens it opens.
    csBattleManage* fleet = BuildFleethub(lobby, hub);
    // Lobby windows 0 and 4: the world map and the inventory; the bottom menu over them.
    BuildLobbywindows(lobby, hub);
    BuildBottommenu(lobby, hub);
    // The briefing the world map's missions and the tutorial show.
    hub->MakeStartMissioninfo();
    csMainManager* main = root->AddComponent<csMainManager>();
    main->m_objLobbyScene = lobby;
    main->m_objIngameScene = ingame;
    LinkFleethubPreview(fleet, main);
    // The lobby's tutorial check sits beside the two roots, so hiding either leaves it be; each
    // activation runs its checks once.
    eng::GameObject* check = eng::GameObject::Create("TutorialCheck", root);
    check->SetActive(false);
    check->AddComponent<csCheckTutorial>();
    main->m_objTutorialCheck = check;
    // The chat window lives with the lobby, hidden until its button opens it.
    if (csChatView* chat = MakeChatView(canvas)) {
        chat->m_lpParent = lobby;
        hub->m_uiChatView = chat->gameObject();
        main->m_Chatview = chat;
    }
    RunSteps("Main");
}

void BuildIngame() {
    eng::GameObject::Create("Ingame");
    RunSteps("Ingame");
}

}  // namespace

void RegisterGameScenes() {
    // The title's server rows and the server list's region button reach the running user manager.
    csServeritem::OnSelectServer = [](int32_t index) {
        if (csUserManagerFlow* user = csUserManagerFlow::Get()) user->SelectServer(index);
    };
    csServerselectview::OnRegionselect = [] {
        if (csUserManagerFlow* user = csUserManagerFlow::Get()) user->OnClickedRegionselect();
    };
    // The device check names the game scene to load after login, as the splash does.
    csPhoneche::SetSceneHook([](const std::string& next, const std::string& through) {
        csStartupLog::Step("device check");
        csSceneManager::LoadScene(next, through);
    });
    eng::SceneManager::Register("Phonecheck", BuildPhonecheck);
    eng::SceneManager::Register("Splash", BuildSplash);
    eng::SceneManager::Register("Loading", BuildLoading);
    eng::SceneManager::Register("Main", BuildMain);
    eng::SceneManager::Register("Ingame", BuildIngame);
}

void RegisterClientTemplates() {
    RegisterGameTemplates();
    RegisterGameScenes();
}

void AddSceneStep(const std::string& scene, std::function<void()> step) {
    Steps()[scene].push_back(std::move(step));
}

void RegisterGameTemplates() {
    RegisterUiTemplates();
    RegisterSettingsTemplates();
    RegisterLobbyTemplates();
    RegisterPartsTemplates();
    RegisterOperatorTemplates();
    RegisterInventoryTemplates();
    RegisterCommunityTemplates();
    RegisterMarketTemplates();
    RegisterSpaceshipTemplates();
    RegisterQuestTemplates();
    RegisterMissionTemplates();
    RegisterArenaTemplates();
    RegisterFleetenergyTemplates();
    RegisterHealingTemplates();
    RegisterRelationshipTemplates();
    RegisterStrikerTemplates();
    RegisterHomeworldTemplates();
    RegisterTeamsettingTemplates();
    RegisterStoryTemplates();
    RegisterBattleTemplates();
    RegisterResultTemplates();
    RegisterWorldmapTemplates();
}

const char* FirstSceneName(bool deviceCheck) { return deviceCheck ? "Phonecheck" : "Splash"; }
