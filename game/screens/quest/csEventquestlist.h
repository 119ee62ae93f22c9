#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsQuest.h"
#include "game/ui/csPrefabEng.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
class Slider;
class Text;
}  // namespace eng
class csEventquestlist;
class csRewardlistView;

// One quest of a tab as the last load and the claims since left it.
struct EventquestEntry {
    csRow row;
    bool completed = false;
    bool claimable = false;  // the tab's claim limit covers it
};

// One event quest row: title, description, points, its gauge and one of three buttons
// (0 claim, 1 in progress, 2 done).
class csEventquestitem : public csPrefabEng {
public:
    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::Text> m_strGaugecount;
    eng::Ref<eng::Text> m_strGauge;
    eng::Ref<eng::Slider> m_sldGauge;
    std::array<eng::Ref<eng::GameObject>, 3> m_objButtons;
    int32_t m_iQuesttype = 0;
    int32_t m_iUniqindex = 0;
    eng::Ref<csEventquestlist> m_Eventquestlist;

    void InitEventquestitem(csEventquestlist* owner, const csTablerow* row, bool claimable, bool completed,
                            int32_t progress, int32_t base, bool locked);
    void CompleteEventquest();
    // What a claim brought, once the reply table applied it.
    void ProcessCompleteEventquest(const ZGS_COMPLETE_EVENTQUEST_SUCC_U& rec);

private:
    eng::Task CoCompleteEventquest();
};

// The running event's quests: seven tabs, the rows of the selected one, the points gauge with
// its reward segments, the time left and the reward list.
class csEventquestlist : public csUIView {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Eventquestlist";
    static constexpr const char* kItemTemplate = "Prefabs/UI/Eventquestitem";
    static constexpr const char* kGaugeTemplate = "Prefabs/UI/Eventgaugeitem";
    static constexpr int32_t kLeveltype = 10000;
    static constexpr int32_t kTabs = 7;

    int32_t m_iPoint = 0;
    csRow m_dicCurlevel;
    std::array<int32_t, kTabs> m_iTabpoints{};
    std::array<int32_t, kTabs> m_iTabprogress{};
    int32_t m_iRemaintime = 0;
    int32_t m_iSelectedtab = 1;
    std::map<int32_t, int32_t> m_hashCompleted;
    std::map<int32_t, std::vector<EventquestEntry>> m_hashTabentries;
    std::map<int32_t, eng::Ref<eng::GameObject>> m_hashGaugeitems;
    eng::Ref<eng::Slider> m_sldGauge;
    eng::Ref<eng::GameObject> m_tfGauge;
    eng::Ref<eng::ObjectTemplate> m_pfGaugeitem;
    eng::Ref<eng::GameObject> m_tfEventlist;
    eng::Ref<eng::ObjectTemplate> m_pfEventquest;
    std::array<eng::Ref<eng::GameObject>, kTabs> m_objLeftmenus;
    eng::Ref<eng::GameObject> m_objSelected;
    eng::Ref<eng::GameObject> m_objOperator;
    eng::Ref<eng::Text> m_strMessage;
    eng::Ref<eng::Text> m_strRemaintime;
    eng::Ref<csRewardlistView> m_RewardlistView;

    void InitEventquestlist();
    void OnClickedLeftmenu(int32_t tab);
    void OnClickedRewardlist();
    void OnClickedExit() override;
    void CompleteEventquest(int32_t quest);

    void ProcessGetEventquest(const ZGS_GET_EVENTQUEST_SUCC_U& rec);
    void SetGaugeitems(const csTablerow& level);
    void ShowTab(int32_t tab);
    // The gauge level rows in table order (none without a table).
    static const csRowlist* Levelrows();
    static const csTablerow* Questrow(int32_t quest);
    // "csEventquestlist1-1" with days, hours, minutes and seconds of the time left.
    static std::string RemaintimeText(int32_t seconds);
    std::vector<csEventquestitem*> Rows() const;

private:
    eng::Task CoSetSenioroperator(std::string animation);
    eng::Task CoGetEventquest();
    eng::Task CoRemaintime();
    eng::GameObject* Tabbutton(int32_t tab) const;
    void MoveMarker(int32_t tab);
    void LoadOperatorart();
};
