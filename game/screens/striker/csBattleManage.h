#pragma once
// The fleet hub (lobby window 2): the current team with its preview and total status, and the
// buttons to the team setting, the spaceship grid and the operator, parts and striker lists.
// The lists and detail screens of other folders are reached through the lobby hub and the
// navigator; the growth screens tell the hub of changed units through its relays.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csUIView.h"

namespace eng {
class Camera;
class GridLayoutGroup;
class Object;
class ObjectTemplate;
}  // namespace eng
class csBattleshipsetting;
class csPreview;
class csStrikerlist;
class csStrikerSetting;
class csTeamstatusPanel;

class csBattleManage : public csUIView {
    ENG_MESSAGES(csBattleManage, ENG_MSG(OnClickedTeamicon), ENG_MSG(OnClickedTeamselectEnd),
                 ENG_MSG(OnClickedTeamselectStart), ENG_MSG(OnClickedBlankicon))

public:
    inline static eng::Ref<csBattleManage> INSTANCE;

    eng::Ref<csPreview> m_HeroManager;
    eng::Ref<eng::Camera> m_Previewcamera;
    eng::Ref<csBattleshipsetting> m_Battleshipsetting;
    // Entry 0 is the hub's; the healing screens open entry 1.
    std::array<eng::Ref<eng::GameObject>, 2> m_Operatorlist;
    eng::Ref<eng::GameObject> m_Spaceshiplist;
    eng::Ref<eng::GameObject> m_Partslist;
    eng::Ref<eng::ObjectTemplate> m_pfPartslist;
    eng::Ref<csStrikerlist> m_Strikerlist;
    eng::Ref<eng::GridLayoutGroup> m_Rightgroup;
    // Each has a child "Alimicon", the mark of a unit not yet seen in the lists.
    eng::Ref<eng::GameObject> m_objPartslistbutton;
    eng::Ref<eng::GameObject> m_objOperatorlistbutton;
    eng::Ref<eng::GameObject> m_objStrikerlistbutton;
    eng::Ref<eng::GameObject> m_SpaceshipView;
    eng::Ref<eng::GameObject> m_OperatorSetting;
    eng::Ref<eng::GameObject> m_PartsView;
    eng::Ref<csStrikerSetting> m_StrikerSetting;
    // The total-status panel (a component that is a csTeamstatusPanel).
    eng::Ref<eng::Component> m_Totalstatus;

    void Awake() override { INSTANCE = this; }
    void Start() override;
    void OnShow() override;
    void OnHide() override;

    // ---- buttons ----
    void OnClickedBattleshipsetting();
    void OnClickedSpaceshipmanage(int32_t reveal);
    void OnClickedOperatormanage(int32_t arg);
    // Closes lobby window 2, shows the roster and builds it.
    void OnClickedStrikerlist();
    void OnClickedPartsmanage();
    void OnClickedExit() override;

    // ---- the team panel's messages ----
    // A filled slot opens its unit's detail; an empty one (own number below 1) nothing.
    void OnClickedTeamicon(eng::Object* icon);
    void OnClickedTeamselectEnd(int32_t team);
    void OnClickedTeamselectStart(int32_t) {}
    void OnClickedBlankicon(eng::Object*) {}

    // ---- relays of the growth screens ----
    // The team slots holding the striker take the new record.
    static void ReloadStrikerlist(const ZGS_MYSTRIKER& record);
    void ReloadOperatorlist(const ZGS_MYOPERATOR&) {}
    void ReloadPartslist();
    void PartsLevelup(const ZGS_MYPART& record);
    void SpaceshipRankup(const ZGS_MYSPACESHIP& record);
    void SpaceshipLevelup(const ZGS_MYSPACESHIP& record);

    // A new parts list over the active scene's canvas, hiding `hide` while shown.
    void ShowPartslist(eng::GameObject* hide);
    // The preview and the total status of the current team.
    void RefreshTeaminfo();

    // ---- rules ----
    // Whether some unit among `myindexes` has no seen-key `prefix` + its number.
    static bool AnyUnseen(const std::string& prefix, const std::vector<int32_t>& myindexes);
    // The preview camera's viewport for a screen of aspect `aspect` (width / height).
    static eng::Rect PreviewViewport(float aspect, eng::Rect current);
    // Whether the hub starts the tutorial step `value` (the preference, default 10000).
    static bool StartsTutorial(int32_t value, bool strikertutorial, bool missionresult);

private:
    void RedrawTeampanels();
    void ShowTotalstatus();
};
