// What the team screens' side panels, and the healing popup and purchase screen the arena team
// screens open, need of the operator, spaceship, parts and healing screens.
#include "engine/core/GameObject.h"
#include "game/flow/csMainManager.h"
#include "game/screens/healing/csHealingmenu.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorequipicon.h"
#include "game/screens/operator/csSkillbox.h"
#include "game/screens/operator/csTeamSkillbox.h"
#include "game/screens/parts/csPartsMiniinfo.h"
#include "game/screens/spaceship/csBattleshipMiniinfo.h"
#include "game/screens/spaceship/csSpaceshipBuyview.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csTeamsidepanels.h"

namespace {

// The operator panel's two parts: its first child's info panel, its second child's skill box.
template <class T>
T* ChildPart(eng::GameObject* panel, int index) {
    // The index has to be below the child count: a panel with one child gives a part for 0 and
    // null for 1. A null panel gives null as well.
    eng::GameObject* child =
        panel != nullptr && panel->childCount() > index ? panel->GetChild(index) : nullptr;
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

}  // namespace

// Gives the panel's info component the team screen it belongs to. The operator's component sits on
// the panel's first child, the other two on the panel itself. A panel without the expected
// component, or a kind without a case, is left as it is.
void csMainManager::AttachSidepanel(eng::GameObject* panel, csSidepanel kind, csBattleshipsetting* team) {
    // Needed by the spaceship and parts cases, which use the panel directly; ChildPart makes this
    // check itself.
    if (panel == nullptr) return;
    switch (kind) {
        case csSidepanel::Operator:
            if (auto* info = ChildPart<csOperatorInfo>(panel, 0)) info->m_BattleshipSetting = team;
            break;
        case csSidepanel::Spaceship:
            if (auto* info = panel->GetComponent<csBattleshipMiniinfo>()) info->m_BattleshipSetting = team;
            break;
        case csSidepanel::Parts:
            if (auto* info = panel->GetComponent<csPartsMiniinfo>()) info->m_BattleshipSetting = team;
            break;
    }
}

// The two halves are filled independently, so a panel with only its first child still gets its
// info and merely goes without the skill box. The equips pointer is passed on unchecked, null
// included.
void csMainManager::FillOperatorinfoPanel(eng::GameObject* panel, const ZGS_MYOPERATOR& record,
                                          bool arenamode, const std::array<ZGS_MYPART, 4>& parts,
                                          const std::vector<ZGS_MYSPACESHIPEQUIP>* equips) {
    if (auto* info = ChildPart<csOperatorInfo>(panel, 0)) info->InitOperatorInfo(record, arenamode, true);
    if (auto* box = ChildPart<csSkillbox>(panel, 1))
        box->InitSkillbox(record, record.m_strRank, parts, equips, false);
}

// The spans own nothing, so the caller's arrays have to stay alive for the whole call. A null box,
// or one without the skill box component, is passed over without an error.
void csMainManager::FillTeamSkillbox(eng::GameObject* box, std::span<const ZGS_MYOPERATOR> operators,
                                     std::span<const ZGS_MYPART> parts,
                                     std::span<const ZGS_MYOPERATOREQUIP> operatorequips,
                                     const std::vector<ZGS_MYSPACESHIPEQUIP>* spaceshipequips) {
    if (auto* skills = box != nullptr ? box->GetComponent<csTeamSkillbox>() : nullptr)
        skills->InitSkillbox(operators, parts, operatorequips, spaceshipequips);
}

void csMainManager::InitOperatorequipicon(eng::GameObject* icon, const ZGS_MYOPERATOREQUIP& record,
                                          const jsOperatorArtifact& kind) {
    // A null icon and an icon without the component both end as a null pointer here, so one test
    // covers the two cases.
    if (auto* drawn = icon != nullptr ? icon->GetComponent<csOperatorequipicon>() : nullptr)
        drawn->InitEquipicon(0, record, kind);
}

// Fills the same component that AttachSidepanel links to the team screen; neither call checks that
// the other was made.
void csMainManager::FillSpaceshipinfoPanel(eng::GameObject* panel, const ZGS_MYSPACESHIP& record) {
    if (auto* info = panel != nullptr ? panel->GetComponent<csBattleshipMiniinfo>() : nullptr)
        info->InitBattleshipinfo(record);
}

void csMainManager::FillPartsinfoPanel(eng::GameObject* panel, const ZGS_MYPART& record) {
    if (auto* info = panel != nullptr ? panel->GetComponent<csPartsMiniinfo>() : nullptr)
        info->InitParts(record);
}

// The icon goes on as it is, with no null check here.
void csMainManager::ShowHealingpopup(csOperatoricon* icon) { csHealingpopup::ShowPopup(icon); }

// The view stays as it was when it is null, lacks the component, or the index has no spaceship
// row.
void csMainManager::InitSpaceshipBuyview(eng::GameObject* view, int32_t spaceshipindex) {
    auto* buy = view != nullptr ? view->GetComponent<csSpaceshipBuyview>() : nullptr;
    if (buy == nullptr) return;
    // The row is tested before it is handed over. After the move it must not be read again, and it
    // goes out of scope right here.
    if (auto row = spaceship::SpaceshipRow(spaceshipindex)) buy->InitSpaceshipBuyview(std::move(row));
}
