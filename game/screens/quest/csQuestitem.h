#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsQuest.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Slider;
class Text;
}  // namespace eng
class csQuestview;

// One quest of the quests screen (also its main-quest panel): mark, title, icon, progress,
// rewards and a claim button whose look is unfinished ("Disable"), claimable ("Complete") or
// claimed ("Recved" with the stamp).
class csQuestitem : public csPrefabEng {
public:
    eng::Ref<eng::Text> m_strIcontype;
    eng::Ref<eng::Image> m_imgIconback;
    eng::Ref<eng::Image> m_imgFill;
    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::Image> m_imgQuesticon;
    eng::Ref<eng::Slider> m_sldProgress;
    eng::Ref<eng::Text> m_strProgress;
    eng::Ref<eng::GameObject> m_tfRewardparent;
    eng::Ref<eng::ObjectTemplate> m_pfGameitem;
    eng::Ref<eng::GameObject> m_btnReward;
    eng::Ref<eng::Text> m_strRewardwords;  // the claim button's words: what a press does now
    eng::Ref<eng::GameObject> m_objComplete;
    int32_t m_iQuestindex = 0;
    eng::Ref<csQuestview> m_Questview;
    int32_t m_iQuesttype = 0;

    // Fills the row; true when the quest is finished and not yet claimed.
    bool InitQuestitem(csQuestview* view, int32_t questtype, int32_t questindex, int32_t progress,
                       bool rewarded, const csTablerow* row);
    // Progress and claim look of the follow-up entry, only when it names this row's quest.
    void ChangeQuestitem(int32_t questindex, int32_t progress, int32_t state);
    // Claims a finished quest; on an unfinished or claimed one, says why it cannot.
    void OnClickedReward();
    static constexpr const char* kClaimedText = "This quest's reward is claimed already.";
    // {0} progress, {1} target.
    static constexpr const char* kUnfinishedText = "Not finished yet: {0} / {1}. Claim it once it is done.";
    // What a claim brought, once the reply table applied it.
    void ProcessRewardMyquest(const ZGS_REWARD_MYQUEST_SUCC_U& rec);

    // The claim button's looks: claimed, else claimable when progress reaches the target.
    void SetRewardLook(bool rewarded, bool finished);
    // "Images/UI/Lobby/titleicon-..." of a QUESTICON value; empty for any other value.
    static const char* QuesticonPath(int32_t questicon);

private:
    eng::Task CoRewardMyquest(int32_t questtype, int32_t questindex);
    int32_t m_iTarget = 0;
    int32_t m_iProgress = 0;
    bool m_bRewarded = false;
};
