#pragma once
// The mission briefing: one campaign mission with its chapter, waves, first-clear rewards,
// drops, clear state, the chapter's mission dots, the team's figures and the fleet-energy
// warnings; arrows to the neighbouring missions, the drop list, the sweep, the per-user
// auto-play toggles and the start screen object (a second briefing inside this one).

#include <array>
#include <cstdint>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csMissionbriefing.h"
#include "game/ui/csUIView.h"

class csMissionstartButton;

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csDropitemsPopup;
class csFleetenergy;
class csTeamsetting;

// The three fields of the mission info record the briefing reads.
struct MissionInfoRecord {
    int32_t m_iMissionindex = 0;
    int32_t m_iInfo1 = 0;  // 1: cleared
    int32_t m_iInfo2 = 0;  // 1: the mission to play now
};

class csMissioninfo : public csUIView, public csMissionbriefing {
    ENG_MESSAGES(csMissioninfo, ENG_MSG(OnClickedTeamicon), ENG_MSG(OnClickedTeamselectStart),
                 ENG_MSG(OnClickedTeamselectEnd), ENG_MSG(ShowSkininfo))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/StartMissioninfo";
    static constexpr const char* kDotTemplatePath = "Prefabs/UI/Pieces/Missionnemo";
    static constexpr const char* kWarningTemplatePath = "Prefabs/UI/Pieces/Fleetwarningbox";
    static constexpr const char* kSweepOnlyCleared = "소탕은 클리어한 미션에서만 가능합니다.";
    static constexpr int32_t kTutorialStep = 50012;

    int32_t m_iChapterindex = 0;
    int32_t m_iMissionindex = 0;
    eng::Ref<csDropitemsPopup> m_Dropitemspopup;
    eng::Ref<eng::Text> m_strChapternum, m_strMissionnum, m_strMissionnum2, m_strWavecount, m_strBosscount;
    eng::Ref<eng::Image> m_imgElemental, m_imgElementaltag;
    eng::Ref<eng::GameObject> m_objClear, m_objCombatnow;
    eng::Ref<eng::Image> Chaptermap;
    eng::Ref<eng::GameObject> m_objMissionmode;
    std::array<eng::Ref<eng::GameObject>, 2> m_objLeftItems;
    std::array<eng::Ref<eng::GameObject>, 4> m_objRightItems;
    eng::Ref<eng::GameObject> m_objMilestoneitem;
    eng::Ref<eng::GameObject> m_tfNemoparent;
    eng::Ref<eng::ObjectTemplate> m_pfNemo;
    eng::Ref<eng::GameObject> m_btnLeft, m_btnRight;
    eng::Ref<eng::GameObject> m_objStartMissioninfo;
    // The start screen's start bar: it starts the mission this screen shows.
    eng::Ref<csMissionstartButton> m_Startbar;
    eng::Ref<eng::ObjectTemplate> m_pfDropitemspopup, m_pfSweepticketView;
    eng::Ref<csTeamsetting> m_Teamsetting;
    eng::Ref<eng::GameObject> m_Totalstatus;  // carries a team status panel
    eng::Ref<csFleetenergy> m_Fleetenergy;
    eng::Ref<eng::GameObject> m_objPremium, m_objStrikerPremium;
    eng::Ref<eng::GameObject> m_btnAutomode, m_btnLoopplay, m_btn2xspeed, m_btnEconomy, m_btnSweep;
    eng::Ref<eng::ObjectTemplate> m_objAutomodealimpopup;
    eng::Ref<eng::GameObject> m_tfFleetwarningparent;
    eng::Ref<eng::ObjectTemplate> m_pfFleetwarningbox;

    void Start() override;
    void OnShow() override;

    void GetMissionInfo(int32_t missionindex, eng::Transform* parent, bool locate) override;
    void InitMissioninfo_Nonetwork(int32_t missionindex, int32_t chapterindex,
                                   eng::GameObject* target) override;
    void InitMissioninfo(const MissionInfoRecord& info, int32_t chapterindex);
    void RefreshFleetbar() override;
    void RefreshChapterbar(const csRowlist& rows, int32_t missionindex, int32_t chapterindex);

    void OnClickedAllitems();
    void OnClickedStartbattle() override;
    void OnClickedSweep();
    void OnClickedLeft();
    void OnClickedRight();
    void OnClickedAutomode();
    void OnClickedLoopplay();
    void OnClicked2xspeed();
    void OnClickedEconomy();
    void OnClickedTeamSetting();
    void OnClikcedFleetenergy();
    void OnClickedTeamicon(eng::GameObject* icon);
    void OnClickedTeamselectStart(int32_t) {}
    void OnClickedTeamselectEnd(int32_t team);
    void OnClickedExit() override;
    void ShowSkininfo(int32_t) {}

    // The chapter whose mode list holds the mission, the last in the table winning; none: 0.
    static int32_t FindChapter(int32_t missionindex);
    // The mission's mode (0 normal, 1 ace, 2 legend), 0 when the table lacks it.
    static int32_t Mode(int32_t missionindex);
    // The mode's mission list of the chapter, or none.
    static const std::vector<int32_t>* ChapterMissions(int32_t chapterindex, int32_t mode);

private:
    void ShowPremium();
    void ShowTeamstatus();
    void ShowElement(int32_t element);
    void FillFirstclear(const csRow& first, bool cleared, size_t& slot);
    void FillDrops(const csRowlist& rows, size_t& slot);
    void ShowFleetwarnings();
    void TutorialHook();
    eng::Task CoStartTutorial(int32_t step);
};
