#pragma once
// A panel that draws a whole team's figures: the briefing fills it from the current team without
// knowing the spaceship screens' panel class.

#include <optional>

class csTeamloadout;

class csTeamstatusPanel {
public:
    virtual ~csTeamstatusPanel() = default;
    virtual void ShowTeamstatus(const csTeamloadout& team) = 0;
    // The team as a team screen edits it, beside its preview's hero ship (heroShortarmor: that
    // ship's main-weapon SHORTARMOR, when there is one); a team that flies as strikers shows their
    // times.
    virtual void ShowEditedteam(const csTeamloadout& team, bool /*strikerteam*/,
                                std::optional<float> /*heroShortarmor*/) {
        ShowTeamstatus(team);
    }
};
