/*
 * Runs the lobby's fleet hub: a one-time setup fits the preview camera and the button column to
 * the screen, a show repaints the team and the new-unit marks, and clicks open the list and detail
 * screens. The hub, navigator, user data and preview are looked up at each use and tested for
 * null, so a missing one skips its share of the work. Screens made on demand sit in Refs that read
 * as null once the screen is destroyed, which is the cue to make another. The level-up and rank-up
 * relays hand a changed record to the list, then to csUserManager, and redraw the team panels
 * last.
 */
#include "game/screens/striker/csBattleManage.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "game/data/csJsondatas.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/screens/striker/csStrikerlist.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csFleetNavigator.h"
#include "game/ui/csFleetTeamsettingTemplates.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSceneManager.h"
#include "game/ui/csSpaceshipTeamsetting.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csTeamstatusPanel.h"

namespace {

void CloseHubWindow() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->CloseWindow(2);
}

void ShowAlim(eng::GameObject* button, bool shown) {
    if (button == nullptr) return;
    if (eng::GameObject* mark = button->FindChild("Alimicon")) mark->SetActive(shown);
}

}  // namespace

// A unit counts as seen once a preference named by the prefix and its number exists; the stored
// value is not looked at. With "OPERATORINDEX" and {11, 13}, a missing "OPERATORINDEX13" gives
// true. An empty list gives false, so owning nothing shows no mark.
bool csBattleManage::AnyUnseen(const std::string& prefix, const std::vector<int32_t>& myindexes) {
    for (int32_t m : myindexes)
        if (!eng::PlayerPrefs::HasKey(prefix + std::to_string(m))) return true;
    return false;
}

// Starting from a full rect, an aspect of 3 gives k = 0.7218: the view becomes 0.7218 wide and
// high with a margin of 0.1391 at each side. An aspect of 16:9 takes the other branch: the height
// becomes 0.8210 and y 0.0895, while x and width stay.
eng::Rect csBattleManage::PreviewViewport(float aspect, eng::Rect r) {
    constexpr float kR = 2.165333f;
    if (aspect > kR) {
        const float k = kR / aspect;
        // The 1960 and 1080 cancel out, leaving (1 - k) / 2 added to the offset already there. The
        // result builds on the incoming rect, so a second pass over it would shrink the view
        // again; Start applies it once.
        r.x += (1960.f - k * 1960.f) / 1960.f * 0.5f;
        r.y += (1080.f - k * 1080.f) / 1080.f * 0.5f;
        r.width *= k;
        r.height *= k;
    } else {
        // The height has to be set before y, which is worked out from it. The incoming y is
        // dropped here, while the wide case adds to it.
        r.height = aspect / kR * r.height;
        r.y = (1.f - r.height) * 0.5f;
    }
    return r;
}

// The range bounds are inclusive: 30000 and 69999 start a step, 29999 and 70000 do not. Either
// flag blocks a value that is in range.
bool csBattleManage::StartsTutorial(int32_t value, bool strikertutorial, bool missionresult) {
    return value >= 1 && !strikertutorial && !missionresult && value >= 30000 && value <= 69999;
}

void csBattleManage::Start() {
    csUIView::Start();
    INSTANCE = this;
    if (csPreview* preview = m_HeroManager.get())
        if (eng::GameObject* sub = preview->gameObject()->FindChild("Subcamera"))
            m_Previewcamera = sub->GetComponent<eng::Camera>();
    if (eng::Camera* camera = m_Previewcamera.get()) {
        const int w = eng::Screen::width();
        const int h = eng::Screen::height();
        // Guards the division: a height of 0 would give no usable aspect, and a width of 0 would
        // give a viewport without height.
        if (w > 0 && h > 0)
            camera->SetRect(PreviewViewport(static_cast<float>(w) / static_cast<float>(h), camera->rect()));
    }
    if (eng::GridLayoutGroup* grid = m_Rightgroup.get()) {
        eng::GameObject* column = grid->gameObject();
        const eng::GameObject* parent = column->parent();
        const eng::RectTransform* prt = parent != nullptr ? parent->rectTransform() : nullptr;
        if (prt != nullptr) {
            // Three cells share the frame's height less 10 units: a parent 468 high gives (468 -
            // 10) / 3 = 152.67.
            const float e = (prt->rect().height - 10.f) / 3.f;
            grid->cellSize = {465.f, e};
            for (int i = 0; i < column->transform()->childCount(); ++i) {
                eng::Transform* c = column->transform()->GetChild(i);
                // The art sits two levels below the cell, as first child of the first child. A
                // cell lacking either level is skipped, because GetChild(0) needs a child to
                // return.
                if (c->childCount() == 0 || c->GetChild(0)->childCount() == 0) continue;
                // Scales the art from its present size, so a height of 100 with e = 152.67 becomes
                // 66.67. Being relative, this must run once per column.
                if (eng::RectTransform* art = c->GetChild(0)->GetChild(0)->gameObject()->rectTransform())
                    art->SetSizeDelta(art->sizeDelta() * (e / 229.f));
            }
        }
    }
    if (eng::GameObject* button = m_objStrikerlistbutton.get())
        if (eng::GameObject* parent = button->parent())
            if (eng::GameObject* soon = parent->FindChild("comingsoon")) soon->SetActive(true);
}

void csBattleManage::OnShow() {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    // While the navigator reports the lobby's resources as not loaded, the whole show is skipped,
    // the base class's OnShow included, and the marks keep their state. With no navigator at all
    // the refresh goes ahead.
    if (const csFleetNavigator* nav = csFleetNavigator::CURRENT;
        nav != nullptr && !nav->LobbyResourceloaded())
        return;
    RefreshTeaminfo();
    if (const csUserManager* um = csUserManager::INSTANCE.get()) {
        std::vector<int32_t> numbers;
        numbers.reserve(um->m_hashMyoperators.size());
        for (const auto& [m, rec] : um->m_hashMyoperators) numbers.push_back(rec.m_iUniqindex);
        ShowAlim(m_objOperatorlistbutton.get(), AnyUnseen("OPERATORINDEX", numbers));
        // The vector is reused for the three kinds. Without this clear, operator numbers would be
        // looked up under "PARTSINDEX" and could light the wrong mark.
        numbers.clear();
        for (const ZGS_MYPART& p : um->m_arrMyparts) numbers.push_back(p.m_iUniqindex);
        ShowAlim(m_objPartslistbutton.get(), AnyUnseen("PARTSINDEX", numbers));
        numbers.clear();
        for (const auto& [m, rec] : um->m_hashMystrikers) numbers.push_back(rec.m_iUniqindex);
        ShowAlim(m_objStrikerlistbutton.get(), AnyUnseen("STRIKERINDEX", numbers));

        csNavigator* nav = csNavigator::CURRENT;
        const bool popup = hub != nullptr && hub->IsAdverpopupShown();
        // A step held back by an unfinished load, a missing navigator or the popup is not lost:
        // the preference is read again at the next show.
        if (csSceneManager::m_bCompleteLoad && nav != nullptr && !popup) {
            // The key starts with the user's index, so accounts on one device keep separate
            // progress. A missing key reads as 10000, which lies outside the hub's range and
            // starts nothing.
            const int32_t value =
                eng::PlayerPrefs::GetInt(std::to_string(um->m_iUserindex) + "_TUTORIALINDEX", 10000);
            const csJsondatas* db = csJsondatas::INSTANCE.get();
            const bool result = db != nullptr && db->IsTutorialMissionResult(value);
            // no striker tutorial exists yet
            if (StartsTutorial(value, false, result)) {
                eng::GameObject* root = hub != nullptr ? hub->HubObject() : nullptr;
                eng::GameObject* canvas = root != nullptr ? root->FindChild("Canvas") : nullptr;
                // The preview is paused only when the navigator reports that the tutorial started;
                // otherwise it keeps running.
                if (nav->StartTutorial(value, canvas, false))
                    if (csPreview* preview = m_HeroManager.get()) preview->PausePreview();
            }
        }
    }
    csUIView::OnShow();
}

void csBattleManage::OnHide() {
    if (csPreview* preview = m_HeroManager.get()) preview->PausePreview();
    csUIView::OnHide();
}

void csBattleManage::ShowTotalstatus() {
    csUserManager* um = csUserManager::INSTANCE.get();
    // The field is declared as a plain component, so the cast finds out whether it is the panel. A
    // null or different component leaves the status as it was.
    auto* panel = dynamic_cast<csTeamstatusPanel*>(m_Totalstatus.get());
    if (um != nullptr && panel != nullptr) panel->ShowTeamstatus(um->MYTEAM());
}

void csBattleManage::RefreshTeaminfo() {
    if (csPreview* preview = m_HeroManager.get()) preview->StartPreview(-100.f);
    ShowTotalstatus();
}

void csBattleManage::OnClickedTeamselectEnd(int32_t team) {
    // TEAM 2 and TEAM 3 fly as strikers beside the fleet.
    if (csPreview* preview = m_HeroManager.get()) preview->StartPreview(-1.f, team > 0);
    ShowTotalstatus();
}

void csBattleManage::OnClickedBattleshipsetting() {
    CloseHubWindow();
    // The team screen destroys itself when it closes: a new one is made for the next visit.
    if (!m_Battleshipsetting)
        if (eng::GameObject* screen = OpenOnCanvas(
                eng::Resources::Load<eng::ObjectTemplate>(teamsettingpaths::kBattleshipsetting))) {
            // Switched off at first so that new and reused screens take the same path below:
            // m_objHideBack is set, the screen is switched on, and then it is initialised.
            screen->SetActive(false);
            m_Battleshipsetting = screen->GetComponent<csBattleshipsetting>();
        }
    csBattleshipsetting* setting = m_Battleshipsetting.get();
    if (setting == nullptr) return;
    csLobbyHub* hub = csLobbyHub::CURRENT;
    setting->m_objHideBack = hub != nullptr ? hub->HubObject() : nullptr;
    setting->gameObject()->SetActive(true);
    setting->InitBattleshipsetting(0, 0);
}

// The hub window closes even when there is no list to show. The list is switched on before the
// navigator fills it, and `reveal` is passed through unchanged.
void csBattleManage::OnClickedSpaceshipmanage(int32_t reveal) {
    CloseHubWindow();
    eng::GameObject* list = m_Spaceshiplist.get();
    if (list == nullptr) return;
    list->SetActive(true);
    if (csFleetNavigator* nav = csFleetNavigator::CURRENT) nav->InitSpaceshiplist(list, reveal);
}

void csBattleManage::OnClickedOperatormanage(int32_t arg) {
    CloseHubWindow();
    eng::GameObject* list = m_Operatorlist[0].get();
    if (list == nullptr) return;
    list->SetActive(true);
    if (csFleetNavigator* nav = csFleetNavigator::CURRENT) nav->InitOperatorlist(list, 2, arg);
}

void csBattleManage::OnClickedStrikerlist() {
    CloseHubWindow();
    csStrikerlist* list = m_Strikerlist.get();
    if (list == nullptr) return;
    list->gameObject()->SetActive(true);
    list->InitStrikerlist();
}

void csBattleManage::OnClickedPartsmanage() {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    ShowPartslist(hub != nullptr ? hub->HubObject() : nullptr);
}

void csBattleManage::OnClickedExit() {
    if (csPreview* preview = m_HeroManager.get()) preview->PausePreview();
    gameObject()->SetActive(false);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->OnClickedBottommenu(7);
}

void csBattleManage::ShowPartslist(eng::GameObject* hide) {
    eng::GameObject* list = OpenOnCanvas(m_pfPartslist.get());
    if (list == nullptr) return;
    // Points at the newest list, so ReloadPartslist and PartsLevelup address that one from here
    // on.
    m_Partslist = list;
    if (auto* view = list->GetComponent<csUIView>()) view->m_objHideBack = hide;
    list->SetActive(true);
}

// The icon component on the clicked object picks the branch, tried in the order ship, operator,
// part, striker; the first match wins. An object that is no GameObject or carries none of them is
// ignored.
void csBattleManage::OnClickedTeamicon(eng::Object* iconobj) {
    auto* obj = dynamic_cast<eng::GameObject*>(iconobj);
    if (obj == nullptr) return;
    // The detail screens destroy themselves when they close; the lobby makes the next one.
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (const auto* ship = obj->GetComponent<csSpaceshipicon>()) {
        if (ship->m_Myspaceshipdata.m_iUniqindex < 1) return;
        eng::GameObject* view = m_SpaceshipView.get();
        auto* screen = view != nullptr ? view->GetComponent<csUIView>() : nullptr;
        // A null screen casts to null, so the single test below covers a destroyed view, a view
        // without csUIView and one that is no host. In each case the hub is asked for a screen,
        // which is kept for the next click.
        auto* host = dynamic_cast<csBattleshipinfoHost*>(screen);
        if (host == nullptr) {
            if (hub != nullptr)
                m_SpaceshipView =
                    hub->ShowBattleshipinfo(gameObject(), ship->m_Myspaceshipdata, false, nullptr);
            return;
        }
        screen->m_objHideBack = gameObject();
        view->SetActive(true);
        host->InitBattleshipinfo(ship->m_Myspaceshipdata, false, nullptr);
    } else if (const auto* op = obj->GetComponent<csOperatoricon>()) {
        if (op->m_Myoperatordata.m_iUniqindex < 1) return;
        eng::GameObject* view = m_OperatorSetting.get();
        if (view != nullptr) {
            if (auto* screen = view->GetComponent<csUIView>()) screen->m_objHideBack = gameObject();
            view->SetActive(true);
        } else if (hub != nullptr) {
            view = hub->ShowOperatorSetting(gameObject());
            m_OperatorSetting = view;
        }
        // Reused and newly made screens meet here, so both are filled by the same call. The
        // spaceship branch differs: there the unit's data goes to the hub along with the request
        // for a new screen.
        if (csFleetNavigator* nav = csFleetNavigator::CURRENT; nav != nullptr && view != nullptr)
            nav->InitOperatorSetting(view, op->m_Myoperatordata, 0, nullptr);
    } else if (const auto* part = obj->GetComponent<csPartsicon>()) {
        if (part->m_Mypartsdata.m_iUniqindex < 1 || !m_pfPartslist || hub == nullptr) return;
        hub->ShowPartsView(gameObject(), part->m_Mypartsdata, false, nullptr, 0, "");
    } else if (const auto* striker = obj->GetComponent<csStrikericon>()) {
        csStrikerSetting* setting = m_StrikerSetting.get();
        if (setting == nullptr || striker->m_Mystrikerdata.m_iUniqindex < 1) return;
        setting->m_objHideBack = gameObject();
        setting->gameObject()->SetActive(true);
        setting->InitStrikerSetting(striker->m_Mystrikerdata);
    }
}

void csBattleManage::RedrawTeampanels() {
    // Any live panel redraws them all, the hub's own among them, also while no team screen exists.
    for (const eng::Ref<csTeamsetting>& ref : csTeamsetting::TEAMSETTINGS)
        if (csTeamsetting* panel = ref.get()) {
            panel->SetAllTeamsettings(nullptr);
            return;
        }
}

void csBattleManage::ReloadStrikerlist(const ZGS_MYSTRIKER& record) {
    if (csUserManager* user = csUserManager::INSTANCE.get()) user->RefreshStriker(record);
}

void csBattleManage::ReloadPartslist() {
    RedrawTeampanels();
    eng::GameObject* list = m_Partslist.get();
    // A list that is switched off gets no news here, whereas PartsLevelup also passes its record
    // to a hidden one.
    if (list != nullptr && list->activeSelf())
        if (csFleetNavigator* nav = csFleetNavigator::CURRENT) nav->HubPartsNews(list, nullptr);
}

void csBattleManage::PartsLevelup(const ZGS_MYPART& record) {
    if (eng::GameObject* list = m_Partslist.get())
        if (csFleetNavigator* nav = csFleetNavigator::CURRENT) nav->HubPartsNews(list, &record);
    if (csUserManager* user = csUserManager::INSTANCE.get()) user->RefreshParts(record);
    RedrawTeampanels();
}

// Differs from SpaceshipLevelup only in the flag given to the navigator: true for a rank-up, false
// for a level-up. The redraw comes after csUserManager has been given the record.
void csBattleManage::SpaceshipRankup(const ZGS_MYSPACESHIP& record) {
    if (eng::GameObject* list = m_Spaceshiplist.get())
        if (csFleetNavigator* nav = csFleetNavigator::CURRENT) nav->HubSpaceshipNews(list, record, true);
    if (csUserManager* user = csUserManager::INSTANCE.get()) user->RefreshSpaceship(record);
    RedrawTeampanels();
}

void csBattleManage::SpaceshipLevelup(const ZGS_MYSPACESHIP& record) {
    if (eng::GameObject* list = m_Spaceshiplist.get())
        if (csFleetNavigator* nav = csFleetNavigator::CURRENT) nav->HubSpaceshipNews(list, record, false);
    if (csUserManager* user = csUserManager::INSTANCE.get()) user->RefreshSpaceship(record);
    RedrawTeampanels();
}
