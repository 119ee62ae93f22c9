#pragma once
// The screen before a placed decoy's defence battle: the decoy's card, today's plane, the four
// reward rows, the auto-mode, loop-play and double-speed toggles and the battle start, which
// goes through the map screen (and from there through the lobby).

#include <cstdint>
#include <string>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "game/screens/homeworld/csDecoyUtil.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csTeamsetting;

class csStartDecoyinfo : public csUIView {
    ENG_MESSAGES(csStartDecoyinfo, ENG_MSG(OnClickedTeamicon), ENG_MSG(OnClickedTeamselectStart),
                 ENG_MSG(OnClickedTeamselectEnd))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/StartDecoyinfo";

    eng::Ref<eng::Text> m_strMissionnum;
    eng::Ref<eng::Image> m_imgDecoytype;
    eng::Ref<eng::GameObject> m_objDecoy;
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgClass;
    eng::Ref<eng::Text> m_strChance;
    eng::Ref<eng::Text> m_strLevel;
    eng::ObjectTemplate* m_pfGameitem = nullptr;
    eng::ObjectTemplate* m_pfPlus = nullptr;
    eng::Ref<eng::GameObject> m_tfBossDropparent;
    eng::Ref<eng::GameObject> m_tfDropparent;
    eng::Ref<eng::GameObject> m_tfMissionDropparent;
    eng::Ref<eng::GameObject> m_tfSurvavalDropparent;
    eng::Ref<eng::GameObject> m_lpMosungview;  // the map screen's object
    eng::ObjectTemplate* m_objAutomodealimpopup = nullptr;
    eng::Ref<eng::GameObject> m_btnAutomode;
    eng::Ref<eng::GameObject> m_btnLoopplay;
    eng::Ref<eng::GameObject> m_btn2xspeed;   // may be absent
    eng::Ref<csTeamsetting> m_Teamsetting;    // the current team's panel
    eng::Ref<eng::GameObject> m_Totalstatus;  // carries a team status panel

    // The map's entry: `map` is the map screen's object.
    void InitStartdecoyinfo(eng::GameObject* map, int32_t decoyindex, int32_t area, int32_t level,
                            const decoy::Tiles& tiles);
    void OnClickedAutomode();
    void OnClickedLoopplay();
    void OnClicked2xspeed();
    void OnClickedBattlestart();
    void OnClickedTeamSetting();
    // A filled slot of the team panel opens its unit's detail over this screen.
    void OnClickedTeamicon(eng::GameObject* icon);
    void OnClickedTeamselectStart(int32_t /*unused*/) {}
    void OnClickedTeamselectEnd(int32_t /*team*/) { ShowTeamstatus(); }
    void OnClickedExit() override;
    void OnShow() override;

    // The per-user toggle key: the user id and the suffix.
    static std::string Key(const char* suffix);

private:
    void ShowTeamstatus();
};
