#pragma once
// The fleet team-setting screen as far as the screens beside it need it: the parts screens and
// the lobby hub call these hooks on the screen that opened them. The team-setting screen itself
// builds on this class and overrides what it does; here every hook does nothing.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

class csTeamsetting;
struct ZGS_MYPART;

class csBattleshipsetting : public csUIView {
public:
    // The team panel of the screen (its NOENABLE property skips its next redraw).
    eng::Ref<csTeamsetting> m_Teamsetting;

    // Equipped: takes the part out of the current team; else lets the player pick a slot of
    // the part's shape.
    virtual void PartsTeamSelect(bool equipped, int32_t uniqindex, int32_t partsindex);
    // Takes the picked slot's part out of the current team.
    virtual void ReleaseParts(int32_t uniqindex);
    // Ends the pick-a-slot state (its temporary panels go with it).
    virtual void HideBlackback();
    virtual void CancelOperatorTeamselect();
    virtual void ReloadTotalinfo();
    // Redraws every slot of its team panel.
    virtual void SetAllTeamsettings();
    // Rebuilds its parts list tab.
    virtual void ReloadPartslist();
    // Redraws the icon of that part in its parts list tab (the lock mark).
    virtual void ChangeLockParts(const ZGS_MYPART& record);
    virtual void RefereshMyteam();
};
