#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class SkeletonGraphic;
class Text;
}  // namespace eng
struct ZGS_SPACESHIP_RANKUP_SUCC_U;
class csBattleshipinfo;
class csSpaceshipStatus;
class csSpaceshipicon;

// The rank-up: the ship now and after one step up the ladder, the level the step needs and what
// it costs; sends the rank-up when confirmed and shows the result screen.
class csSpaceshipRankup : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SpaceshipRankup";

    eng::Ref<csSpaceshipicon> m_LeftSpaceshipicon, m_RightSpaceshipicon;
    eng::Ref<csSpaceshipStatus> m_LeftStatus, m_RightStatus;
    eng::Ref<eng::Image> m_imgHardronicon, m_imgRaremetalicon;
    eng::Ref<eng::Text> m_strRaremetal, m_strHardron;
    eng::Ref<eng::Text> m_strGold;
    eng::Ref<eng::GameObject> m_btnRankup;  // child "disable"
    ZGS_MYSPACESHIP m_Myspaceship;
    eng::Ref<eng::ObjectTemplate> m_pfRankupResult;
    eng::Ref<eng::GameObject> m_RankupResult;
    eng::Ref<eng::GameObject> m_tfItemlist;  // "TABLELEFT", "LEVEL", then the cells
    eng::Ref<eng::ObjectTemplate> m_pfGameicon;
    eng::Ref<eng::GameObject> m_objMarketplanetitem;
    int32_t m_iMarketbuycount = 0;
    eng::Ref<csBattleshipinfo> m_lpBattleshipinfo;

    void InitSpaceshipRankup(csBattleshipinfo* opener, const ZGS_MYSPACESHIP& record, int32_t maxlevel);
    void OnClickedRankup();
    void OnClickedMarketplanetitem();
    // Ranked up (filed by the reply table): the detail and the team screen drawn again, the result
    // shown, the view closed; false when the reply names another ship than the one shown.
    bool ShowRankup(const ZGS_SPACESHIP_RANKUP_SUCC_U& rec);
    // The rank-up's answer, once the reply table applied it; true when the shown ship rose.
    bool ProcessSpaceshipRankup(const csOutcome<ZGS_SPACESHIP_RANKUP_SUCC_U>& outcome);
    void ShowRankupRefusal(int32_t code);
    void OnClickedExit() override;
    void OnClickExit();
    void Start() override;

private:
    eng::Task CoSpaceshipRankup();
};
