/*
 * Builds arena team panels and draws a team loadout into them. BuildArenaPanel wires the icons and
 * marks of a panel while it is inactive, and DrawArenaTeam later fills those same fields, skipping
 * ship and operator icons that are not there. Each csPvpteamsetting enters itself in
 * PVPTEAMSETTINGS when it wakes, which lets SetAllTeamsettings redraw the others from the player's
 * own team after a change.
 */
#include "game/ui/csPvpteamsetting.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/csJsondatas.h"
#include "game/state/csTeamloadout.h"
#include "game/state/csUserManager.h"
#include "game/ui/cs3on3teamsetting.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTreeBuilder.h"

namespace {

void Show(eng::GameObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

}  // namespace

// The panel's slots and the team's arrays run in parallel, so the team must have an entry for each
// icon slot. With `locks` false the lock marks keep their present state.
void DrawArenaTeam(csTeamsetting& panel, const csTeamloadout& team, bool locks) {
    if (csSpaceshipicon* ship = panel.m_Battleshipicon.get()) {
        if (team.m_Spaceship.m_iUniqindex >= 1) {
            ship->gameObject()->SetActive(true);
            ship->InitIcon(panel.gameObject(), team.m_Spaceship, team.m_Spaceshipdata, false,
                           team.m_iSkinindex, team.m_strSkinrank, false);
        } else {
            ship->gameObject()->SetActive(false);
            // Hiding is not enough: the icon would still carry the id of the ship drawn before.
            ship->m_Myspaceshipdata.m_iUniqindex = 0;
        }
    }
    for (size_t i = 0; i < panel.m_Operatoricons.size(); ++i) {
        csOperatoricon* icon = panel.m_Operatoricons[i].get();
        if (icon == nullptr) continue;
        // Ids count from 1, so 0 or less is an empty slot and takes the hiding branch.
        if (team.m_iOperatorids[i] >= 1) {
            icon->gameObject()->SetActive(true);
            icon->InitIcon(panel.gameObject(), team.m_Operators[i], team.m_Operatordatas[i], false, false);
        } else {
            icon->gameObject()->SetActive(false);
            icon->m_Myoperatordata.m_iUniqindex = 0;
        }
    }
    if (locks) {
        const csUserManager* um = csUserManager::INSTANCE.get();
        // Without a user manager progress counts as 0, which locks the later slots whose opening
        // mission is above 0.
        const int32_t last = um != nullptr ? um->NORMALLASTMISSION() : 0;
        for (size_t i = 0; i < panel.m_Operatoricons.size(); ++i) {
            const bool locked = csPvpteamsetting::OperatorSlotLocked(i, last);
            const csOperatoricon* icon = panel.m_Operatoricons[i].get();
            // The "locked" node is a sibling of the icon under the operator's slot, so it is
            // looked up through the parent.
            eng::GameObject* slot = icon != nullptr ? icon->gameObject()->parent() : nullptr;
            Show(slot != nullptr ? slot->FindChild("locked") : nullptr, locked);
            const eng::Image* mark = panel.m_imgSkillmarks[i].get();
            // The mark's whole box is switched, not just its image, and always opposite to the
            // lock.
            Show(mark != nullptr ? mark->gameObject()->parent() : nullptr, !locked);
        }
    }
    panel.RefreshPartsmark();
    for (size_t i = 0; i < panel.m_Partsicons.size(); ++i) {
        csPartsicon* icon = panel.m_Partsicons[i].get();
        const int32_t id = team.m_iPartsids[i];
        // An id counts only when the part's record carries the same one: id 7 beside a record with
        // index 0 is skipped.
        if (icon == nullptr || id < 1 || id != team.m_Parts[i].m_iUniqindex) continue;
        icon->gameObject()->SetActive(true);
        icon->InitIcon(panel.gameObject(), team.m_Parts[i]);
    }
}

template <class T>
eng::GameObject* BuildArenaPanel(eng::GameObject* parent, const char* name) {
    csTreeBuilder root = csTreeBuilder::Root(parent, name);
    root->SetActive(false);  // wake the panel only once its fields are wired
    auto* panel = root.Target<T>();
    panel->m_Battleshipicon =
        csSpaceshipicon::Build(root.Node("Battleship"))->GetComponent<csSpaceshipicon>();
    // Node names count from 1 and the arrays from 0: i = 0 wires Operator1, Skillmark1, Parts1 and
    // Partsmark1.
    for (size_t i = 0; i < 4; ++i) {
        csTreeBuilder slot = root.Node("Operator" + std::to_string(i + 1));
        panel->m_Operatoricons[i] = csOperatoricon::Build(slot)->GetComponent<csOperatoricon>();
        slot.Node("locked")->SetActive(false);
        panel->m_imgSkillmarks[i] = root.Node("Skillmark" + std::to_string(i + 1)).Image("Mark");
        csTreeBuilder parts = root.Node("Parts" + std::to_string(i + 1));
        panel->m_Partsicons[i] = csPartsicon::Build(parts)->GetComponent<csPartsicon>();
        csTreeBuilder markBox = root.Node("Partsmark" + std::to_string(i + 1));
        panel->m_imgPartsmarks[i] = markBox.Image("Mark");
        markBox.Node("locked")->SetActive(false);
    }
    root->SetActive(true);
    return root;
}

// The template's body is in this .cpp only, so a panel type used from another one must be
// instantiated here or it will not link.
template eng::GameObject* BuildArenaPanel<csPvpteamsetting>(eng::GameObject*, const char*);
template eng::GameObject* BuildArenaPanel<cs3on3teamsetting>(eng::GameObject*, const char*);

void csPvpteamsetting::Awake() {
    // Destroyed panels are dropped only when another one wakes. Until then the list can hold dead
    // references, so whoever walks it must check for null.
    std::erase_if(PVPTEAMSETTINGS, [](const eng::Ref<csPvpteamsetting>& p) { return !p; });
    PVPTEAMSETTINGS.emplace_back(this);
}

void csPvpteamsetting::Start() { SetTeamsetting(nullptr); }

void csPvpteamsetting::SetTeamsetting(const csTeamloadout* loadout) {
    if (loadout == nullptr) {
        const csUserManager* um = csUserManager::INSTANCE.get();
        if (um == nullptr) return;
        // No loadout means the player's own solo team; without a user manager the panel stays as
        // it is.
        loadout = &um->m_Pvpsoloteam;
    }
    DrawArenaTeam(*this, *loadout, true);
}

void csPvpteamsetting::SetAllTeamsettings(const csTeamsetting* except) {
    // Walking by index stays valid even if the vector grows during a redraw.
    for (size_t i = 0; i < PVPTEAMSETTINGS.size(); ++i) {
        csPvpteamsetting* panel = PVPTEAMSETTINGS[i].get();
        if (panel != nullptr && panel != except) panel->SetTeamsetting(nullptr);
    }
}

bool csPvpteamsetting::OperatorSlotLocked(size_t slot, int32_t lastmission) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (slot == 0 || db == nullptr || !db->m_Services) return false;
    const jsServiceArray& s = *db->m_Services;
    // The slot opens on reaching its mission: with a threshold of 20, a last mission of 19 is
    // locked and 20 is open. Slot 0 never locks, and without the services table no slot does.
    const int32_t open = slot == 1 ? s.PASSIVESLOT1OPEN : slot == 2 ? s.PASSIVESLOT2OPEN : s.ACTICESLOTOPEN;
    return lastmission < open;
}

eng::GameObject* csPvpteamsetting::Build(eng::GameObject* parent) {
    return BuildArenaPanel<csPvpteamsetting>(parent, "Pvpteamsetting");
}
