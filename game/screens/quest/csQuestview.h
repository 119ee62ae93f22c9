#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsQuest.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
class Text;
}  // namespace eng
class csQuestitem;

// The player's quests of one slot at a time (three tabs), the reset countdown of slots 1 and 2,
// the main-quest panel and the claim-all button. The server owns the quests: every opening and
// every claim-all reloads them.
class csQuestview : public csUIView {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Questview";
    static constexpr const char* kItemTemplate = "Prefabs/UI/Questitem";
    static constexpr const char* kRewardcell = "Prefabs/UI/Questrewardcell";
    static constexpr const char* kTimeoverText = "시간이 지났습니다. 퀘스트를 처음부터 다시 시작하세요.";
    static constexpr int32_t kLastMainquest = 10061;

    std::array<eng::Ref<eng::GameObject>, 4> m_btnLeftmenus;  // by slot, 1..3 used
    eng::Ref<eng::GameObject> m_objSelected;
    eng::Ref<eng::GameObject> m_tfQuestist;
    eng::Ref<eng::ObjectTemplate> m_pfQuestitem;
    eng::Ref<eng::GameObject> m_objMainquest;
    eng::Ref<eng::GameObject> m_objNonealim;
    eng::Ref<eng::GameObject> m_btnRecvall;
    eng::Ref<eng::GameObject> m_objTimelimit;
    eng::Ref<eng::Text> m_strTimelimit;

    int32_t m_iQuesttype = 3;
    std::array<std::map<int32_t, ZGS_MYQUEST>, 4> m_hashQuests;
    int32_t m_iTimelimit1 = 0;
    uint32_t m_uiTimelimit2 = 0;

    void InitQuestview();
    void OnClickedQuesttype(int32_t slot);
    void OnClickedRecvall();
    void OnClickedExit() override;
    void RewardQuestSuccU(int32_t questtype, int32_t questindex);
    void ChangeQuestinfo(int32_t questindex, int32_t questtype, int32_t nextindex, int32_t nextprogress,
                         int32_t nextstate);

    // What a list or a claim of all brought, once the reply table applied it.
    void ProcessGetMyquest(const ZGS_GET_MYQUEST_SUCC_U& rec);
    void ProcessRewardMyquestAll(const ZGS_REWARD_MYQUEST_ALL_SUCC_U& rec);
    void RefreshQuestlist();

    // The slot of a quest type: the type below 11, else a tenth of it.
    static int32_t QuestSlot(int32_t questtype) { return questtype < 11 ? questtype : questtype / 10; }
    // "HH:MM:SS" with the hours not wrapped at 24; with `days` at 86400 seconds or more the whole
    // days and " DAY". Below 0 shows as 0.
    static std::string TimelimitText(int64_t seconds, bool days);
    // The list rows in list order.
    std::vector<csQuestitem*> Rows() const;
    csQuestitem* Mainquest() const;

private:
    eng::Task CoGetMyquest();
    eng::Task CoChangeQuesttype();
    eng::Task CoRewardMyquestAll(int32_t slot);
    eng::Task CoTimelimit();
    void ShowTimelimit(bool fromCountdown);
    void CopyBadge(int32_t slot);
    const csTablerow* QuestRow(int32_t slot, int32_t questindex) const;
    csQuestitem* FindRow(int32_t questindex) const;
};
