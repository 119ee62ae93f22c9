#pragma once
// Lobby window 0, the world map: the chapter's missions on its mission tab, the exploration slots
// on its exploration tab, and the moi-war stage panel.

#include <cstdint>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csUIView.h"
#include "game/ui/csWorldmapView.h"

namespace eng {
class ObjectTemplate;
class Text;
}  // namespace eng
class csExploreinfo;
class csMoiwar;
class csReducetimeExploreview;
struct ZGS_EXPLORE_RECV_SUCC_U;

class csWorldmap2 : public csUIView, public csWorldmapView {
    ENG_MESSAGES(csWorldmap2, ENG_MSG(OnClickedExplore), ENG_MSG(OnClickecMissionmode),
                 ENG_MSG(OnClickedMoiwar))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Worldmap2";

    // ---- scene fields ----
    eng::Ref<eng::GameObject> m_objMissiontitle, m_objMissioncontent, m_objMissionbottom;
    eng::Ref<eng::GameObject> m_objExploretitle, m_objExplorecontent, m_objExplorebottom;
    eng::Ref<eng::GameObject> m_tfMissionlist;            // the chapter's mission items
    eng::Ref<eng::GameObject> m_tfExplorelist;            // one exploration slot per table row
    eng::Ref<eng::GameObject> m_btnExplore, m_btnMoiwar;  // each with a child "Lock"
    eng::Ref<eng::Text> m_strChaptername;
    eng::Ref<eng::ObjectTemplate> m_pfMissionitem;
    eng::Ref<eng::ObjectTemplate> m_pfExploretable;
    eng::Ref<eng::ObjectTemplate> m_pfExploreinfo;
    eng::Ref<eng::ObjectTemplate> m_pfReducetime;
    eng::Ref<csMoiwar> m_Moiwar;                     // the stage panel, hidden until opened
    eng::Ref<csExploreinfo> m_Exploreinfo;           // the slot set-up, made when first asked for
    eng::Ref<csReducetimeExploreview> m_Reducetime;  // likewise the reduce-time screen

    // ---- state ----
    int32_t m_iCurrentchapter = 0;  // 0: none shown yet
    int32_t m_iCurrentmode = 0;
    bool m_bExploremode = false;

    void Start() override;
    void OnShow() override;

    void OnClickecMissionmode() override;
    void OnClickedExplore() override;
    void ShowExploration(int32_t exploreindex) override;
    void OnClickedMoiwar() override;
    void SetCurrentChapter(int32_t chapter, int32_t mode, int32_t value, bool flag) override;
    // Closes the moi-war panel (its exit).
    void OnClickedMoiwarExit();
    // The set-up of an idle exploration slot, and the reduce-time screen of a running one, each
    // covering the map until it closes.
    csExploreinfo* ShowExploreinfo(int32_t exploreindex);
    csReducetimeExploreview* ShowReducetime(int32_t exploreindex);
    // Rebuilds the exploration slots from the table and the running explorations.
    void LoadExplorelist();
    // Claims or stops every running exploration, then fetches the list again.
    void OnClickedRecvallExplores();
    // An applied claim: the reward popup and the lobby's counters.
    static void ShowExploreRecv(const ZGS_EXPLORE_RECV_SUCC_U& rec);

    // The player's last cleared normal mission has reached the opening level.
    static bool IsExploreOpen();
    static bool IsMoiwarOpen();

private:
    void ShowMissiontab(bool mission);
    void RefreshLocks();
    eng::Task CoRecvallExplores();
    bool m_bRecving = false;
};
