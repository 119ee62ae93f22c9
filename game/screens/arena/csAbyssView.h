#pragma once
// The abyss lobby: the season's boss row with its element and stat gauges, tickets and season
// time, the player's scores along the boss row against the first place, tier, rank and
// percentile with the tier's rewards, and the three team summaries. Asks for the player's abyss
// standing each time it is shown.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Slider;
class Text;
}  // namespace eng
class csMiniteamsetting;
class csAbyssteamalimView;
class csAbysstieralimView;
class csAbyssrankView;
class csAbyssrewardalimView;
struct ZGS_GET_ABYSSDATA_SUCC_U;

class csAbyssView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/AbyssView";
    static constexpr const char* kBossiconPath = "Prefabs/UI/Abyssbossicon";

    int64_t m_lTicketseconds = 0;
    eng::Ref<eng::Text> m_strAbysstickettime;
    eng::Ref<eng::Text> m_strAbyssticketcount;
    eng::Ref<eng::Image> m_imgElement;
    eng::Ref<eng::Text> m_strElement;
    std::array<eng::Ref<eng::Image>, 5> m_imgAttackGauges, m_imgHpGauges, m_imgDefGauges, m_imgLongdefGauges,
        m_imgShortdefGauges;
    eng::Ref<eng::Text> m_strMaxwave;
    int64_t m_lRemainseconds = 0;
    eng::Ref<eng::Text> m_strRemaintime;
    eng::Ref<eng::Text> m_strMyhighscore, m_strMylastscore, m_str1stscore;
    eng::Ref<eng::Text> m_str1stName;
    eng::Ref<eng::Slider> m_sldMyhighscore, m_sldMyhighscoreback;
    eng::Ref<eng::Image> m_imgMytiermark1;
    eng::Ref<eng::Slider> m_sldMylastscore, m_sld1stscore;
    eng::Ref<eng::GameObject> m_tfBossiconparent;
    eng::ObjectTemplate* m_pfBossicon = nullptr;
    eng::Ref<eng::GameObject> m_objFinishpan;
    std::array<eng::Ref<csMiniteamsetting>, 3> m_Miniteamsetting;
    // The three-on-three team editor (a plain view until that editor is built here).
    eng::Ref<eng::GameObject> m_Arena3on3Teamsetting;
    eng::Ref<eng::Image> m_imgMytiermark2;
    eng::Ref<eng::Text> m_strMyhighscore2, m_strPercentile, m_strNexttier, m_strPrevtier;
    std::array<eng::Ref<eng::Image>, 4> m_imgRewardicons;
    std::array<eng::Ref<eng::Image>, 2> m_imgRewardskins;
    eng::Ref<csAbyssteamalimView> m_AbyssteamalimView;
    eng::Ref<csAbysstieralimView> m_AbysstieralimView;
    eng::Ref<csAbyssrankView> m_AbyssrankView;
    eng::Ref<csAbyssrewardalimView> m_AbyssrewardalimView;

    void Start() override;
    void OnShow() override;
    void OnHide() override;

    void InitAbyssView();
    void OnClickedStartgame();
    void OnClickedTeamsetting();
    void OnClickedRewardinfo();
    void OnClickedShowrank();
    void OnClickedExit() override;
    eng::Task CoGetAbyssdata();
    // Steps of a decoded standing (the reply handler's success path).
    void ProcessGetAbyssdata(const ZGS_GET_ABYSSDATA_SUCC_U& a);

private:
    eng::Task CoRemaintime();
    void ShowTierchange(const ZGS_GET_ABYSSDATA_SUCC_U& a);
};
