/*
 * Opens the lobby's briefing, fleet setup and paid mission screens and starts battles.
 * ShowStartMissioninfo drops the briefing held so far, has MakeStartMissioninfo build an inactive
 * one, activates it and then asks it for the mission. A battle start first asks BattleRefusal: a
 * message ends it with a popup, null lets it go on to the navigator. The screens get the object
 * that goes out of sight behind them through m_objHideBack, set before they are activated.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "game/data/csJsondatas.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csFleetTeamsettingTemplates.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csMissionbriefing.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csUIView.h"

namespace {

// The briefing's layout is made for a canvas 3494 units high.
constexpr float kBriefingHeight = 3494.f;

}  // namespace

eng::GameObject* csMainLobby::ShowStartMissioninfo(int32_t mission) {
    if (m_StartMissioninfo) eng::Destroy(m_StartMissioninfo->gameObject());
    // MakeStartMissioninfo hands back a held briefing instead of building one, so a reference left
    // here would return the object just given to Destroy.
    m_StartMissioninfo = nullptr;
    eng::GameObject* obj = MakeStartMissioninfo();
    if (obj == nullptr) return nullptr;
    obj->SetActive(true);
    if (auto* briefing = obj->GetComponent<csMissionbriefing>())
        briefing->GetMissionInfo(mission, nullptr, true);
    return obj;
}

eng::GameObject* csMainLobby::MakeStartMissioninfo() {
    if (m_StartMissioninfo) return m_StartMissioninfo->gameObject();
    if (!m_pfStartMissioninfo) return nullptr;
    // On the lobby's canvas, where taps reach it; the lobby's own object when it has none.
    eng::GameObject* canvas = gameObject()->FindChild("Canvas");
    eng::GameObject* obj =
        eng::Instantiate(m_pfStartMissioninfo.get(), canvas != nullptr ? canvas : gameObject());
    auto* view = obj ? obj->GetComponent<csUIView>() : nullptr;
    // A template without a csUIView is of no use here; its instance is destroyed so that it does
    // not stay behind on the canvas.
    if (view == nullptr) {
        if (obj != nullptr) eng::Destroy(obj);
        return nullptr;
    }
    obj->SetActive(false);
    m_StartMissioninfo = eng::Ref<csUIView>(view);
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    // A canvas not sized yet (no screen) leaves the scale at one rather than shrinking it to nothing.
    float scale = 1.f;
    // Scales down only: a canvas 1747 units high gives 1747 / 3494 = 0.5, while one of 3494 or
    // more keeps 1.
    if (const eng::GameObject* scene = canvas != nullptr ? canvas : csUIView::SceneCanvas())
        if (const eng::RectTransform* rt = scene->rectTransform();
            rt && rt->sizeDelta().y > 0.f && rt->sizeDelta().y < kBriefingHeight)
            scale = rt->sizeDelta().y / kBriefingHeight;
    obj->transform()->SetLocalScale({scale, scale, 1.f});
    // The lobby's content hides behind it; the lobby object itself holds the briefing.
    eng::GameObject* back = m_objLobby.get();
    view->m_objHideBack = back != nullptr && !obj->IsChildOf(back) ? back : nullptr;
    return obj;
}

eng::GameObject* csMainLobby::StartMissioninfo() {
    return m_StartMissioninfo ? m_StartMissioninfo->gameObject() : nullptr;
}

void csMainLobby::OnClickedUnits() {
    ++m_iUnitsopened;
    OnClickedBottommenu(kLobbyviews);
    ShowBattleshipSetting(0, m_objLobby.get());
}

void csMainLobby::ShowBattleshipSetting(int32_t /*team*/, eng::GameObject* opener) {
    // the screen opened before saves its teams and closes on its own
    if (csBattleshipsetting* before = m_BattleshipSetting.get()) before->OnClickExit();
    // Cleared before the new screen is loaded, so a failed opening does not leave the closed
    // screen referenced.
    m_BattleshipSetting = nullptr;
    eng::GameObject* screen = csUIView::OpenOnCanvas(
        eng::Resources::Load<eng::ObjectTemplate>(teamsettingpaths::kBattleshipsetting));
    auto* setting = screen != nullptr ? screen->GetComponent<csBattleshipsetting>() : nullptr;
    if (setting == nullptr) {
        if (screen != nullptr) eng::Destroy(screen);
        return;
    }
    m_BattleshipSetting = setting;
    // An opener that holds the canvas is not hidden: it would hide the new screen with it.
    const eng::GameObject* canvas = csUIView::SceneCanvas();
    setting->m_objHideBack = opener;
    setting->m_bHideback = opener != nullptr && canvas != nullptr && !canvas->IsChildOf(opener);
    screen->SetActive(true);
    setting->InitBattleshipsetting(1, 0);
}

void csMainLobby::OnClickedPaidmission() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (um == nullptr || db == nullptr || !db->m_Services) return;
    // The open level itself is enough: with a level of 20, a last mission of 19 returns here and
    // 20 goes on.
    if (um->NORMALLASTMISSION() < db->m_Services->PAIDMISSIONOPENLEVEL) return;
    eng::GameObject* obj = csUIView::OpenOnCanvas(m_pfPaidmissionView.get());
    auto* view = obj ? obj->GetComponent<csUIView>() : nullptr;
    if (view == nullptr) return;
    view->m_objHideBack = gameObject();
    obj->SetActive(true);
    // Sent by name after activation, so the lobby needs no more of the template than its csUIView.
    obj->SendMessage("InitRelationshipView");
}

// The first failing check decides the message: battleship, then first operator, then healing
// operators. Null means no objection, and is also the answer without a user manager, which is why
// Battlestart tests for the manager itself.
const char* csMainLobby::BattleRefusal() {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return nullptr;
    const csTeamloadout& team = um->MYTEAM();
    if (team.BATTLESHIPINDEX() < 1) return kNoBattleship;
    if (team.OPERATORINDEXES()[0] < 1) return kNoOperator;
    // Only the first seat must be filled; empty ones are skipped. With seats {21, 22, 0, 0} and 22
    // among the healing operators, the second pass refuses the team.
    for (const int32_t op : team.OPERATORINDEXES())
        if (op > 0 && um->m_hashMyhealoperators.contains(op)) return kHealingOperator;
    return nullptr;
}

bool csMainLobby::Battlestart(int32_t mission, int32_t firstmode, int32_t secondmode,
                              const std::array<int32_t, 4>& buffs) {
    if (csUserManager::INSTANCE.get() == nullptr) return false;
    if (const char* refusal = BattleRefusal()) {
        csMessagePopup::ShowPopup(refusal, false);
        return false;
    }
    eng::Debug::Log("[Battlestart] missionindex = {}", mission);
    // The first mode reaches the navigator only as a flag: modes 0 and 3 arrive as second mode 3
    // and a closing false.
    if (csNavigator* nav = csNavigator::CURRENT)
        nav->BattleStart(mission, secondmode, buffs, false, firstmode != 0);
    return true;
}
