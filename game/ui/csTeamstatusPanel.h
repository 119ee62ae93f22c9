#pragma once
// A panel that draws a whole team's figures: the briefing fills it from the current team without
// knowing the spaceship screens' panel class.

class csTeamloadout;

class csTeamstatusPanel {
public:
    virtual ~csTeamstatusPanel() = default;
    virtual void ShowTeamstatus(const csTeamloadout& team) = 0;
};
