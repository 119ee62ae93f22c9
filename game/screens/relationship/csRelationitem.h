#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/relationship/csRelationrow.h"
#include "game/state/csOutcome.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Text;
}  // namespace eng
struct ZGS_RELATIONSHIP_COMPLETE_SUCC_U;

// One row of the relationship list: its operators with a plate each (owned, step met), its reward
// item and stat bonus, the completed mark and the alert for an owned operator below its step. A
// tap sends RELATIONSHIP_COMPLETE; the server decides whether the row is ready.
class csRelationitem : public csPrefabEng {
    ENG_MESSAGES(csRelationitem, ENG_MSG(OnClickedIcon))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Relationitem";
    static constexpr const char* kPanPath = "Prefabs/UI/Relationpan";
    static constexpr const char* kFailText = "시스템 오류입니다. 잠시 후 다시 시도해주세요.";

    eng::Ref<eng::GameObject> m_objOpener;  // carries the list
    csRelationrow m_dicRelationrow;
    eng::Ref<eng::ObjectTemplate> m_pfOperatoricon;
    eng::Ref<eng::GameObject> m_tfOperatoriconparent;
    eng::Ref<eng::Text> m_strAddpower;  // each in a parent with a child "disable"
    eng::Ref<eng::Text> m_strAddHp;
    eng::Ref<eng::GameObject> m_objRecvtag;
    eng::Ref<eng::GameObject> m_objGameitem;  // "Item", "Count" ("Text"), "disable"
    eng::Ref<eng::GameObject> m_objRecvedback;
    eng::Ref<eng::GameObject> m_objAlim;  // child 0: the text
    eng::Ref<eng::ObjectTemplate> m_pfRelationpan;
    int32_t m_iUniqindex = 0;
    bool m_bAllowned = false;
    bool m_bAllawakened = false;
    bool m_bFilled = false;

    void InitRelationitem(eng::GameObject* opener, int32_t uniqindex, const csRelationrow& row,
                          bool completed, const std::vector<ZGS_MYOPERATOR>& records,
                          const std::vector<std::shared_ptr<const jsOperatordata>>& datas);
    void OnClickedIcon(eng::GameObject* icon);
    void OnClickedRelationitem();
    void OnClickedStory() {}
    void OnShow() override;
    // The first reply; true for the success reply that decodes (its items and bonuses in the outs).

private:
    void ShowRelationshipComplete(const ZGS_RELATIONSHIP_COMPLETE_SUCC_U& rec);
    void ProcessRelationshipComplete(const csOutcome<ZGS_RELATIONSHIP_COMPLETE_SUCC_U>& outcome);
    eng::Task CoRelationshipComplete(int32_t uniqindex, int32_t rewardtype);
    bool m_bSending = false;
};
