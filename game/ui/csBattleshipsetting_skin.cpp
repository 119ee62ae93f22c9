// The fleet team screen's share of the battleship skin selection.
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "game/state/csTeamloadout.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csSpaceshipTeamsetting.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csUIView.h"

// The opened skin screen is held in m_BattleshipskinSetting, so another press shows the same one
// again while it lives. A failed open needs no separate test: a null screen gives a null view, and
// the cast of null gives a null host.
void csBattleshipsetting::OnClickedSpaceshipskin() {
    csUserManager* user = csUserManager::INSTANCE.get();
    if (!user) return;
    if (!m_BattleshipskinSetting)
        m_BattleshipskinSetting =
            OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(csBattleshipskinHost::kTemplatePath));
    eng::GameObject* screen = m_BattleshipskinSetting.get();
    auto* view = screen ? screen->GetComponent<csUIView>() : nullptr;
    auto* host = dynamic_cast<csBattleshipskinHost*>(view);
    if (!host) return;
    view->m_objHideBack = gameObject();
    screen->SetActive(true);
    // the screen's own team: the arena screens edit theirs, not the fleet's
    const csTeamloadout team = GetCurteam();
    host->InitBattleshipskinSetting(this, user->m_iMyteamindex, team.MYSPACESHIP(), team.SKINRANKING(),
                                    team.SKINSPACESHIPINDEX());
}

// Both stores must change together: the panel's icon shows the choice and the user's team keeps
// it. Either may be absent and the other is still written. The rank arrives as UTF-8 and is
// converted once, since both hold UTF-16.
void csBattleshipsetting::SelectSkincard(const std::string& rank, int32_t spaceshipindex) {
    const std::u16string skinrank = eng::Utf8ToUtf16(rank);
    if (csTeamsetting* panel = m_Teamsetting.get())
        if (csSpaceshipicon* icon = panel->m_Battleshipicon.get()) {
            icon->m_iSpaceshipcharindex = spaceshipindex;
            icon->m_strSpaceshipskinrank = skinrank;
        }
    if (csUserManager* user = csUserManager::INSTANCE.get()) {
        // Taken by reference so the writes reach the user's own team; GetCurteam hands out a copy,
        // where they would be lost.
        csTeamloadout& team = user->MYTEAM();
        team.m_iSkinindex = spaceshipindex;
        team.m_strSkinrank = skinrank;
    }
}

// Without a user the result is a default loadout, so callers need no null test.
csTeamloadout csBattleshipsetting::GetCurteam() {
    csUserManager* user = csUserManager::INSTANCE.get();
    return user ? user->MYTEAM() : csTeamloadout{};
}
