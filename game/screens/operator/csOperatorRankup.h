#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
}  // namespace eng
class csOperatoricon;
class csOperatorRankupResult;
class csOperatorSetting;
class csPublicEssencepopup;
class csSkillbox;

// The full-screen rank-up: the skills now and at the next rank, the materials with the essence
// counter and an exchange button on every essence row; the result view and the exchange popup are
// kept. The operator detail screen offers the rank-up popup instead, and no control of the client
// opens this screen: InitOperatorRankup is its whole entry (Kept makes it once under the canvas).
struct ZGS_OPERATOR_RANKUP_SUCC_U;

class csOperatorRankup : public csUIView {
    ENG_MESSAGES(csOperatorRankup, ENG_MSG(RefreshItemlist))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/OperatorRankup";
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Pieces/OperatorRankuprow";
    static constexpr int32_t kEssence = 300000;
    static constexpr const char* kNoessenceTail = "을(를) 보유하고 있지 않습니다.";

    eng::Ref<csSkillbox> m_LeftBox;
    eng::Ref<csSkillbox> m_RightBox;
    eng::Ref<csOperatoricon> m_LeftOperatoricon;
    eng::Ref<csOperatoricon> m_RightOperatoricon;
    ZGS_MYOPERATOR m_Myoperator;
    std::vector<int32_t> m_arrMissingitems;
    eng::Ref<csOperatorSetting> m_Opener;
    eng::Ref<csOperatorRankupResult> m_RankupResult;
    eng::Ref<csPublicEssencepopup> m_PublicEssencepopup;
    eng::Ref<eng::GameObject> m_tfItemlist;  // "TABLELEFT" and the rows
    eng::Ref<eng::ObjectTemplate> m_pfGameicon;
    eng::Ref<eng::GameObject> m_objEssenceicon;  // child "tagname"

    void InitOperatorRankup(const ZGS_MYOPERATOR& record, csOperatorSetting* opener);
    void RefreshItemlist();
    void OnClickedItemicon(int32_t itemindex);
    void OnClickedRankup();
    void OnClickedExit() override { OnClickExit(); }
    void OnClickExit();
    // The kept screen under the scene canvas, made on first use.
    static csOperatorRankup* Kept();
    inline static eng::Ref<csOperatorRankup> KEPT;
    // The applied rank-up: the hub's figures, the result shown, the screen closed.
    void ShowRankup(const ZGS_OPERATOR_RANKUP_SUCC_U& rec);
    // A rank-up's answer, once the reply table applied it.
    void ProcessRankup(const csOutcome<ZGS_OPERATOR_RANKUP_SUCC_U>& outcome);

private:
    std::u16string m_strSentrank;
    void ShowMissing(int32_t itemindex) const;
    eng::Task CoRankup();
};

// The plus button of an essence row: hands its item to the screen above it.
class csRankupplus : public eng::Component {
public:
    int32_t m_iItemindex = 0;
    void OnClicked();
};
