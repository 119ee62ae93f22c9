#include "game/ui/csFleetTeamsettingTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Look.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csTeamsidepanels.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

// A team slot's box in pixels: room for the empty face's words on three lines, or a unit's icon;
// the battleship's for its icon with the four slot shapes a rank may give it, on two lines.
constexpr float kSlotWidth = 180.f, kSlotHeight = 112.f, kShipSlotHeight = 180.f;
// A parts slot's shape mark: room for the shape's words.
constexpr float kMarkWidth = 70.f, kMarkHeight = 40.f;

// Rides on a team panel's slot: its empty face shows exactly while its icon does not (the icon is
// shown and hidden from many places, some while the screen is inactive).
class FleetEmptyslotWatch : public eng::Component {
public:
    eng::Ref<GameObject> m_objIcon;
    eng::Ref<GameObject> m_objFace;
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow() {
        const GameObject* icon = m_objIcon.get();
        GameObject* face = m_objFace.get();
        if (icon == nullptr || face == nullptr) return;
        const bool empty = !icon->activeSelf();
        if (face->activeSelf() != empty) face->SetActive(empty);
    }
};

// The screen: the team panel (its clicks come here), the backdrop the slots are lifted onto, the
// four unit lists (list / view / content; the striker list covered), the tab and sort buttons, the
// total-status view (the team figures panel in it) with its switch, the side-panel templates, and
// the exit.
GameObject* BuildBattleshipsetting(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Battleshipsetting");
    b->SetActive(false);
    auto* screen = b.Target<csBattleshipsetting>();
    screen->m_pfItemicon = {eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOperatoricon),
                            eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kSpaceshipicon),
                            eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kPartsicon),
                            eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kStrikericon)};
    screen->m_pfUnitlistitem[0] = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOctagonlist);
    screen->m_pfOperatorinfo = eng::Resources::Load<eng::ObjectTemplate>(sidepanelpaths::kOperatorinfo);
    screen->m_pfSpaceshipinfo = eng::Resources::Load<eng::ObjectTemplate>(sidepanelpaths::kSpaceshipinfo);
    screen->m_pfPartsinfo = eng::Resources::Load<eng::ObjectTemplate>(sidepanelpaths::kPartsinfo);
    screen->m_pfSpaceshipbuy = eng::Resources::Load<eng::ObjectTemplate>(sidepanelpaths::kSpaceshipbuy);
    csTreeBuilder lists = b.Node("Unitlists");
    for (int tab = 0; tab < 4; ++tab) {
        csTreeBuilder list = lists.Node("Unitlist" + std::to_string(tab + 1));
        list.Node("View").Node("Content");
        if (tab == 3) list.Node("comingsoon")->SetActive(false);
        list->SetActive(tab == 0);
        screen->m_objUnitlists[static_cast<size_t>(tab)] = list;
        eng::Button* button =
            b.Button("Tab" + std::to_string(tab + 1), &csBattleshipsetting::OnClickedUnitlisttab, tab);
        AddUnitlisttabFaces(button->gameObject(), screen, tab);
    }
    AddSortbuttons(b, screen);
    b.Button("Powerinfo", &csBattleshipsetting::OnClickedPowerinfo);
    screen->m_pfTeampowerinfo = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kTeampowerinfo);
    if (GameObject* panelobj = csTeamsetting::Build(b)) {
        auto* panel = panelobj->GetComponent<csTeamsetting>();
        panel->m_objParent = b.obj();
        panel->m_bIsBattleteamsettingview = true;
        screen->m_Teamsetting = panel;
        AddEmptyslots(panel);
    }
    csTreeBuilder backdrop = b.Node("Blackback");
    backdrop->SetActive(false);
    screen->m_objBlackback = backdrop;
    csTreeBuilder total = b.Node("Totalstatus");
    total->SetActive(false);
    screen->m_objTotalstatusview = total;
    // the figures come from the spaceship screens' panel when its template is registered
    if (const auto* status = eng::Resources::Load<eng::ObjectTemplate>(sidepanelpaths::kTotalstatus))
        screen->m_TotalStatus = eng::Instantiate(status, total);
    csTreeBuilder change = b.Node("Changeview");
    change.AsButton(&csBattleshipsetting::OnClickedChangeView);
    change.Node("Teamsetting");
    change.Node("Operatorinfo")->SetActive(false);
    screen->m_objChangeview = change;
    b.Button("Skin", &csBattleshipsetting::OnClickedSpaceshipskin);
    b.Exit("Exit", &csBattleshipsetting::OnClickedExit);
    return b;
}

}  // namespace

void AddUnitlisttabFaces(eng::GameObject* tabbutton, csBattleshipsetting* screen, int tab) {
    if (tabbutton == nullptr || screen == nullptr || tab < 0 || tab >= 4) return;
    csTreeBuilder node(tabbutton);
    screen->m_objUnitlistback[static_cast<size_t>(tab)] = node.Node("Back");
    screen->m_strUnitlist[static_cast<size_t>(tab)] = node.Label("Caption");
}

void AddEmptyslots(csTeamsetting* panel) {
    if (panel == nullptr) return;
    GameObject* panelobj = panel->gameObject();
    auto add = [panelobj](csIcon* icon, float height) {
        GameObject* slot = icon != nullptr ? icon->gameObject()->parent() : nullptr;
        if (slot == nullptr) return;
        csTreeBuilder face = csTreeBuilder(slot).Node("Emptyslot");
        face->SetAsFirstSibling();
        auto* blank = face.Target<csIcon>();
        blank->m_objChildicon = icon->gameObject();
        blank->m_objParent = panelobj;
        face.AsButton(&csIcon::OnClickedBlankicon);
        // The empty face and a unit's icon differ in size: the slot keeps one, so placing or
        // taking a unit moves no other slot; hidden (the operator slots a striker team has not)
        // it keeps its room, so that switching teams moves nothing either.
        eng::Look::Hold(*slot, kSlotWidth, height);
        auto* watch = slot->AddComponent<FleetEmptyslotWatch>();
        watch->m_objIcon = icon->gameObject();
        watch->m_objFace = face.obj();
    };
    add(panel->m_Battleshipicon.get(), kShipSlotHeight);
    for (const auto& op : panel->m_Operatoricons) add(op.get(), kSlotHeight);
    for (const auto& part : panel->m_Partsicons) add(part.get(), kSlotHeight);
    // A parts slot's shape mark comes and goes with the battleship's rank.
    for (const auto& mark : panel->m_imgPartsmarks)
        if (GameObject* box = mark ? mark->gameObject()->parent() : nullptr)
            eng::Look::Hold(*box, kMarkWidth, kMarkHeight);
}

void AddSortbuttons(eng::GameObject* parent, csBattleshipsetting* screen) {
    if (parent == nullptr || screen == nullptr) return;
    const csTreeBuilder b(parent, screen);
    eng::Button* sorts[6] = {b.Button("Numbersort", &csBattleshipsetting::OnClickedNumbersort),
                             b.Button("Levelsort", &csBattleshipsetting::OnClickedLevelsort),
                             b.Button("Tiersort", &csBattleshipsetting::OnClickedTiersort),
                             b.Button("Elementalsort", &csBattleshipsetting::OnClickedElementalsort),
                             b.Button("Shapesort", &csBattleshipsetting::OnClickedShapesort),
                             b.Button("Sortstar", &csBattleshipsetting::OnClickedSortstar)};
    for (size_t key = 0; key < 6; ++key) {
        // "Selected" first, the arrow second (number, level, tier, star), or the order strip of
        // the element and shape keys under "Content"
        csTreeBuilder button(sorts[key]->gameObject());
        csTreeBuilder selected = button.Node("Selected");
        selected->SetActive(key == 0);
        for (const csTreeBuilder& face : {button, selected}) {
            if (key == 3 || key == 4) {
                csTreeBuilder strip = face.Node("Content").Node("View").Node("Frame").Node("Strip");
                for (int i = 1; i <= 5; ++i) strip.Image(std::to_string(i));
            } else if (key != 5 || face.obj() == selected.obj()) {
                if (face.obj() == selected.obj()) face.Label("Label");
                face.Image("Arrow");
            }
        }
        screen->m_btnSorts[key] = button;
    }
}

void RegisterFleetTeamsettingTemplates() {
    RegisterIconTemplates();
    csUITemplates::Register(teamsettingpaths::kBattleshipsetting, BuildBattleshipsetting);
}
