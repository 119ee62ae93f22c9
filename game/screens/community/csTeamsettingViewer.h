#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/state/csTeamloadout.h"
#include "game/ui/csIcon.h"
#include "game/ui/csTeamsetting.h"

class csPreview;
class csTeamsettingViewer;
struct ZGS_GET_USERINFO_MISSIONTEAM_U;
struct ZGS_GET_USERINFO_PVPTEAM_U;

// A panel of the user info screen that shows teams through a read-only team panel and runs the
// battle preview of the team chosen there.
class csTeamviewTab : public eng::Component {
public:
    eng::Ref<csPreview> m_HeroManager;
    eng::Ref<csTeamsettingViewer> m_Teamsetting;
    std::optional<csTeamloadout> m_Curteam;
    bool m_bInited = false;

    // The team panel's news: this team is chosen (none: no team).
    virtual void SetTeamsetting(const csTeamloadout* team);
    // Shown again: the preview runs on; hidden: it pauses (once filled).
    void OnEnable() override;
    void OnDisable() override;

    // Another player's team as the panels show it; strikers only for the arena teams.
    static csTeamloadout Loadout(const ZGS_GET_USERINFO_MISSIONTEAM_U& team);
    static csTeamloadout Loadout(const ZGS_GET_USERINFO_PVPTEAM_U& team);

protected:
    void StartPreview();
};

// The shared team panel made read-only: draws one of the given teams and lets the viewer switch
// between them, telling its owner which one is chosen; nothing can be edited.
class csTeamsettingViewer : public csTeamsetting {
public:
    int32_t m_iTeamcount = 0;
    std::vector<csTeamloadout> m_Teams;
    int32_t m_iSelectedteam = 0;

    // Not one of the shared list of team panels; no redraw when shown.
    void Awake() override {}
    void Start() override;
    void OnEnable() override {}
    void OnClickedIcon(eng::GameObject*) override {}
    void OnClickedBlankicon(csIcon*) override {}
    void OnClickedTeamselect(int32_t index) override;
    void SetTeamsetting(const csTeamloadout* loadout) override;

    void InitTeamsettingViewer(int32_t count, std::vector<csTeamloadout> teams);

    static eng::GameObject* Build(eng::GameObject* parent, int32_t teambuttons);

private:
    void ShowSelected();
    void TellParent();
};
