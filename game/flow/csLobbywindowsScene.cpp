#include "game/flow/csLobbywindowsScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/mission/csMissionstartButton.h"
#include "game/screens/mission/csStartMoiwarinfo.h"
#include "game/screens/operator/csOperatorequipUpgradeview.h"
#include "game/screens/spaceship/csSpaceshipequipUpgradeview.h"
#include "game/screens/worldmap/csInvasionView.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/ui/csFleetenergy.h"
#include "game/ui/csLook.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUIView.h"

namespace {

eng::GameObject* HiddenUnder(const char* path, eng::GameObject* canvas) {
    eng::GameObject* obj = csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(path), canvas);
    if (obj != nullptr) obj->SetActive(false);
    return obj;
}

eng::GameObject* LobbyCanvas(eng::GameObject* lobby) {
    return lobby != nullptr ? lobby->FindChild("Canvas") : nullptr;
}

// The bottom-menu tabs by window (0 the world map, 2 the fleet hub, 3 the mothership, 4 the
// inventory).
constexpr const char* kTabnames[] = {"btnWorldmap",  "Bottommenu1", "btnFleet",   "btnMothership",
                                     "btnInventory", "Bottommenu5", "Bottommenu6"};
// Which tabs have a window to open.
constexpr bool kTabwindows[] = {true, false, true, true, true, false, false};

// A button with the badge its refresh shows ("Alimicon"), and the count it writes ("Mailcount"),
// both on its corner: a count that comes or goes moves no other control.
eng::GameObject* Badged(const csTreeBuilder& b, eng::GameObject* button, bool count) {
    csTreeBuilder on = b.At(button);
    if (count) csLook::SetRole(on.Label("Mailcount")->gameObject(), eng::LookRole::Badge);
    on.Node("Alimicon").As(eng::LookRole::Badge)->SetActive(false);
    return button;
}

// The header: the lead portrait, the options and fleet energy, then the commander's name and
// level, gold and crystal.
void BuildHeader(const csTreeBuilder& panel, csMainLobby* hub) {
    csTreeBuilder header = panel.Node("Header");
    csLook::SetRole(header, eng::LookRole::DockTop);
    header.Button("btnMyicon", &csMainLobby::OnClickedMyicon);
    header.Button("btnSetting", &csMainLobby::OnClickedSetting);
    // The buttons before the figures: a longer name or a larger sum moves none of them.
    eng::Button* energy = header.Button("btnFleetenergy", &csMainLobby::OnClickedFleetenergy);
    // Its caption first, then the gauge's points: a tap there reads the button's name.
    header.At(energy->gameObject()).Label("Label")->SetText("Fleet energy");
    eng::GameObject* gauge = csFleetenergy::BuildCells(header.At(energy->gameObject()), "Gauge");
    auto* meter = energy->gameObject()->AddComponent<csFleetenergy>();
    meter->m_tfGaugeparent = gauge;
    hub->m_Fleetenergy = meter;
    hub->m_strUsername = header.Label("Username");
    hub->m_strUserlevel = header.Label("Userlevel");
    hub->m_strGold = header.Label("Gold");
    hub->m_strCrystal = header.Label("Crystal");
}

// The left side: what the player receives and follows (mail, quests, attendance, milestones,
// notices, chat).
void BuildLeftmenu(const csTreeBuilder& panel, csMainLobby* hub) {
    csTreeBuilder left = panel.Node("Leftmenu");
    csLook::SetRole(left, eng::LookRole::CornerTopLeft);
    hub->m_btnMail = Badged(left, left.Button("btnMail", &csMainLobby::OnClickedMails)->gameObject(), true);
    hub->m_btnQuest =
        Badged(left, left.Button("btnQuest", &csMainLobby::OnClickedQuests)->gameObject(), true);
    left.Button("btnEventquest", &csMainLobby::OnClickedEventquest);
    hub->m_btnAttendance =
        Badged(left, left.Button("btnAttendance", &csMainLobby::OnClickedAttendance)->gameObject(), false);
    left.Button("btnMilestone", &csMainLobby::OnClickedMilestone);
    hub->m_btnPatchnote =
        Badged(left, left.Button("btnPatchnote", &csMainLobby::OnClickedEvent, 0)->gameObject(), false);
    hub->m_btnChat =
        Badged(left, left.Button("btnChat", &csMainLobby::OnClickedChatting)->gameObject(), false);
}

// The right side: where the player goes (units, battles, stores, gates, library, home world).
void BuildRightmenu(const csTreeBuilder& panel, csMainLobby* hub) {
    csTreeBuilder right = panel.Node("Rightmenu");
    csLook::SetRole(right, eng::LookRole::CornerTopRight);
    right.Button("btnUnits", &csMainLobby::OnClickedUnits);
    right.Button("btnPvp", &csMainLobby::OnClickedPvpstart);
    right.Button("btnEventabyss", &csMainLobby::OnClickedEventabyss);
    right.Button("btnExplore", &csMainLobby::OnClickedExploremode);
    right.Button("btnInvasion", &csMainLobby::OnClickedInvasion);
    right.Button("btnPaidmission", &csMainLobby::OnClickedPaidmission);
    right.Button("btnMarketplanet", &csMainLobby::OnClickedMarketplanet);
    right.Button("btnGachyagate", &csMainLobby::OnClickedGachyagate);
    right.Button("btnPickupgate", &csMainLobby::OnClickedPickupgate);
    right.Button("btnExtrastore", &csMainLobby::OnClickedExtrastore);
    right.Button("btnPvpstore", &csMainLobby::OnClickedPvpstore);
    right.Button("btnLibrary", &csMainLobby::OnClickedLibrary);
    eng::Button* homeworld = right.Button("btnMosung", &csMainLobby::ShowMosungView);
    hub->m_Mosungbox = right.At(homeworld->gameObject()).Node("Mosungbox").obj();
}

}  // namespace

void BuildLobbywindows(eng::GameObject* lobby, csMainLobby* lobbyhub) {
    eng::GameObject* canvas = LobbyCanvas(lobby);
    if (canvas == nullptr || lobbyhub == nullptr) return;
    eng::GameObject* map = HiddenUnder(csWorldmap2::kTemplatePath, canvas);
    lobbyhub->m_uiLobbyviews[0] = map;
    if (auto* worldmap = map != nullptr ? map->GetComponent<csWorldmap2>() : nullptr)
        if (csMoiwar* moiwar = worldmap->m_Moiwar.get())
            moiwar->m_StartMoiwarinfo = HiddenUnder(csStartMoiwarinfo::kTemplatePath, canvas);
    // The planet invasion's one screen, shown by the invasion button's task.
    lobbyhub->m_InvasionView = HiddenUnder(csInvasionView::kTemplatePath, canvas);
    eng::GameObject* items = HiddenUnder(csInventory::kTemplate, canvas);
    lobbyhub->m_uiLobbyviews[4] = items;
    // The equipment tabs' cells open the upgrade screens of the operator and spaceship folders:
    // the operator's is one kept screen, the spaceship's is made anew each time.
    if (auto* inventory = items != nullptr ? items->GetComponent<csInventory>() : nullptr) {
        inventory->m_OperatorequipUpgradeview =
            HiddenUnder(csOperatorequipUpgradeview::kTemplatePath, canvas);
        inventory->m_pfSpaceshipequipUpgradeview =
            eng::Resources::Load<eng::ObjectTemplate>(csSpaceshipequipUpgradeview::kTemplatePath);
    }
}

void BuildLobbypanel(eng::GameObject* lobby, csMainLobby* lobbyhub) {
    eng::GameObject* canvas = LobbyCanvas(lobby);
    if (canvas == nullptr || lobbyhub == nullptr) return;
    csTreeBuilder panel(eng::GameObject::CreateUI("Lobby", canvas), lobbyhub);
    // Below the windows and the screens the lobby opens, which cover it: a screen of its own, its
    // header along the top, what the player receives down the left, where they go down the right.
    panel->SetAsFirstSibling();
    csLook::SetRole(panel, eng::LookRole::Screen);
    lobbyhub->m_objLobby = panel.obj();
    BuildHeader(panel, lobbyhub);
    BuildLeftmenu(panel, lobbyhub);
    BuildRightmenu(panel, lobbyhub);
    // The game-start bar, once the mission screens' templates are registered.
    csTreeBuilder start = panel.Node("GameStart");
    if (const auto* bar = eng::Resources::Load<eng::ObjectTemplate>(csMissionstartButton::kTemplatePath))
        lobbyhub->m_objGamestart = eng::Instantiate(bar, start.obj());
    // The lead's art, which stays when "ISVIEWUI" hides the rest, and the way back to the rest.
    csTreeBuilder art = panel.Node("Operator");
    art.Node("Figure").Add<eng::SkeletonGraphic>()->gameObject()->SetActive(false);
    lobbyhub->m_objOperator = art.obj();
    eng::GameObject* viewui = panel.Button("btnViewUI", &csMainLobby::OnClickedViewUI)->gameObject();
    viewui->SetActive(false);
    lobbyhub->m_btnViewUI = viewui;
    for (const char* part : {"Header", "Leftmenu", "Rightmenu", "GameStart"})
        if (eng::GameObject* obj = panel->FindChild(part)) lobbyhub->m_objInterfaces.emplace_back(obj);
}

void BuildBottommenu(eng::GameObject* lobby, csMainLobby* lobbyhub) {
    eng::GameObject* canvas = LobbyCanvas(lobby);
    if (canvas == nullptr || lobbyhub == nullptr) return;
    // One tab a window, its "On" child lit while its window is open, over the windows so that a tab
    // can be pressed while another window shows.
    csTreeBuilder menu(eng::GameObject::CreateUI("Bottommenu", canvas), lobbyhub);
    // Along the bottom of the canvas: the windows and screens take the room above it.
    csLook::SetRole(menu, eng::LookRole::DockBottom);
    lobbyhub->m_btnBottommenus.clear();
    for (int32_t tab = 0; tab < csMainLobby::kLobbyviews; ++tab) {
        eng::Button* button = menu.Button(kTabnames[tab], &csMainLobby::OnClickedBottommenu, tab);
        csTreeBuilder on = menu.At(button->gameObject());
        on.Node("On").As(eng::LookRole::Overlay)->SetActive(false);
        on.Node("Alimicon").As(eng::LookRole::Badge)->SetActive(false);
        // A tab with no window behind it opens nothing: it is not shown.
        if (!kTabwindows[tab]) csLook::SetRole(button->gameObject(), eng::LookRole::Skip);
        lobbyhub->m_btnBottommenus.emplace_back(button->gameObject());
    }
    lobbyhub->m_objInterfaces.emplace_back(menu.obj());
}
