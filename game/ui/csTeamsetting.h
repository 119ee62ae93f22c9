#pragma once
// The fleet team panel: the team's spaceship, four operator and four parts
// slots with the ship's slot shapes, the team tabs and the striker-type
// buttons. Every live panel is kept in step when the current team changes,
// and clicks on its icons go on to the screen that owns it.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/csIcon.h"  // its message table takes icons

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

class csOperatoricon;
class csPartsicon;
class csSpaceshipicon;
struct csTeamloadout;

class csTeamsetting : public eng::Component {
    ENG_MESSAGES(csTeamsetting, ENG_MSG(OnClickedIcon), ENG_MSG(OnClickedBlankicon))

public:
    csTeamsetting();

    bool m_bIsBattleteamsettingview = false;
    eng::Ref<csSpaceshipicon> m_Battleshipicon;
    std::array<eng::Ref<csOperatoricon>, 4> m_Operatoricons;
    std::array<eng::Ref<csPartsicon>, 4> m_Partsicons;
    std::array<eng::Ref<eng::Image>, 4> m_imgSkillmarks;
    std::array<eng::Ref<eng::Image>, 4> m_imgPartsmarks;  // each parent has a child "locked"
    eng::Ref<eng::GameObject> m_objTeamcombo;             // child 0 / child 0 holds 4 entries
    eng::Ref<eng::GameObject> m_objTeamlist;
    std::array<eng::Ref<eng::Button>, 3> m_btnTeams;  // children "lock" ("Text (TMP)") and "selected"
    eng::Ref<eng::GameObject> m_objParent;
    eng::Ref<eng::Text> m_strPassive2lock;  // its parent is the lock overlay
    eng::Ref<eng::GameObject> m_objStrikertype;
    std::vector<eng::Ref<eng::Button>> m_btnStrikertype;  // child 0 is the selection frame
    bool m_bNoenable = false;
    int32_t m_iElement = 0;

    // Every panel created so far; destroyed ones are skipped when walked.
    inline static std::vector<eng::Ref<csTeamsetting>> TEAMSETTINGS;

    // Creation hook: joins TEAMSETTINGS.
    void Awake() override;
    // First-show hook: the tab locks.
    void Start() override;
    // Show hook: redraw (unless NOENABLE), all slots, back to team 1.
    void OnEnable() override;

    virtual void OnClickedIcon(eng::GameObject* icon);
    virtual void OnClickedTeamselect(int32_t team);
    // Draws `loadout`, or the user's current team when none.
    virtual void SetTeamsetting(const csTeamloadout* loadout);
    virtual void OnClickedBlankicon(csIcon* icon);
    virtual void SetAllTeamsettings(const csTeamsetting* except);
    virtual void SetSELETEDTEAM(int32_t) {}
    virtual int32_t SELETEDTEAM() const { return 0; }

    void SetOperatorElementUp(int32_t element);
    void RefreshPartsmark();
    void RefreshTeamsetting(int32_t strikerType);
    void RefreshSkillmark() {}
    void OnClickedStrikertype(int32_t strikerType);
    void OnClickedTeamcombo();
    void ShowOperatorSlots(bool show);
    void DrawTeam(const csTeamloadout& loadout);
    void SetNOENABLE(bool value) { m_bNoenable = value; }

    // Builds a panel with its slots, tabs, drop-down and striker-type buttons.
    static eng::GameObject* Build(eng::GameObject* parent);

private:
    void ShowSelectedTab(int32_t team);
    static std::string LockText(int32_t openValue);
};
