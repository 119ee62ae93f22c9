#pragma once
// The fleet team-setting screen as far as the screens beside it need it: the parts and operator
// screens and the lobby hub call these hooks on the screen that opened them (a chosen part or
// operator handed back, side panels closed). The team-setting screen itself builds on this
// class and overrides what it does; here every hook does nothing.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

class csTeamsetting;
struct ZGS_MYOPERATOR;
struct ZGS_MYPART;

class csBattleshipsetting : public csUIView {
public:
    // The team panel of the screen (its NOENABLE property skips its next redraw).
    eng::Ref<csTeamsetting> m_Teamsetting;
    // Set by the three-on-three arena team screen before its first frame.
    bool m_bArenamode = false;

    // Equipped: takes the part out of the current team; else lets the player pick a slot of
    // the part's shape.
    virtual void PartsTeamSelect(bool equipped, int32_t uniqindex, int32_t partsindex);
    // Takes the picked slot's part out of the current team.
    virtual void ReleaseParts(int32_t uniqindex);
    // Takes the operator chosen on the detail screen: releases it when it is placed (inteam),
    // else lets the player pick an open slot for it.
    virtual void OperatorTeamSelect(bool inteam, int32_t myoperatorindex);
    // Empties the team slot being edited of that operator.
    virtual void ReleaseOperator(int32_t myoperatorindex);
    // Ends the pick-a-slot state: destroys the open side panels and hides the dark backdrop.
    virtual void HideBlackback();
    // Cancels a pending operator choice.
    virtual void CancelOperatorTeamselect();
    // Refreshes the team's total-status panel.
    virtual void ReloadTotalinfo();
    // Redraws every slot of its team panel.
    virtual void SetAllTeamsettings();
    // Rebuilds its parts list tab.
    virtual void ReloadPartslist();
    // Redraws the icon of that part in its parts list tab (the lock mark).
    virtual void ChangeLockParts(const ZGS_MYPART& record);
    virtual void RefereshMyteam();
    // Redraws that operator's icons in its lists and team slots (a recruited operator).
    virtual void RefreshOperator(const ZGS_MYOPERATOR& /*record*/) {}
};
