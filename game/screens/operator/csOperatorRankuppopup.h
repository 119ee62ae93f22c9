#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/operator/csOperatorSetting.h"  // complete for the by-name opening
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csOperatoricon;
struct ZGS_OPERATOR_RANKUP_SUCC_U;
struct jsNeeditem;

// The rank-up at a rank's level limit: the operator now and after, the new limit and attack gain,
// and the materials of the next rank. A success puts the rank-up result screen in its place.
class csOperatorRankuppopup : public csUIView {
    ENG_MESSAGES(csOperatorRankuppopup, ENG_MSG(InitOperatorRankup))

public:
    static constexpr const char* kNeedlevelText = "랭크의 최대 레벨인 ";
    static constexpr const char* kNeedlevelTail = "까지 레벨업이 필요합니다.";

    eng::Ref<csOperatoricon> m_LeftOperatoricon;
    eng::Ref<eng::Text> m_strLeftLevellimit;
    eng::Ref<eng::Image> m_imgLeftRank;
    eng::Ref<csOperatoricon> m_RightOperatoricon;
    eng::Ref<eng::Text> m_strRightLevellimit;
    eng::Ref<eng::Text> m_strRightAttackbonus;
    eng::Ref<eng::Image> m_imgRightRank;
    std::array<eng::Ref<eng::GameObject>, 2> m_objAlimmsg;  // [0] a material short, [1] all enough
    ZGS_MYOPERATOR m_Myoperator;
    eng::Ref<csOperatorSetting> m_Opener;
    eng::Ref<eng::ObjectTemplate> m_pfRankupResult;
    eng::Ref<eng::GameObject> m_tfItemlist;  // "TABLELEFT", "LEVEL", the rows, "TABLERIGHT"
    eng::Ref<eng::ObjectTemplate> m_pfGameicon;
    eng::Ref<eng::GameObject> m_btnRankup;  // child 1: the lock cover
    eng::Ref<eng::GameObject> m_objMarketplanetitem;

    // The next rank in the level-up rows' order; empty at the last row or for a rank they lack.
    static std::string NextRank(std::u16string_view rank);
    // The next rank's materials of the kind that the player holds too few of (gold from the wallet).
    static std::vector<jsNeeditem> ShortMaterials(const ZGS_MYOPERATOR& record);

    // The detail screen's by-name opening: its own record and itself.
    void InitOperatorRankup(csOperatorSetting* opener);
    void Init(const ZGS_MYOPERATOR& record, csOperatorSetting* opener);
    void OnClickedRankup();
    void OnClickExit();
    void OnClickedMarketplanetitem();
    // The applied rank-up: the detail screen redrawn, the popup closed, the result shown.
    void ShowRankup(const ZGS_OPERATOR_RANKUP_SUCC_U& rec);
    // A rank-up's answer, once the reply table applied it.
    void ProcessRankup(const csOutcome<ZGS_OPERATOR_RANKUP_SUCC_U>& outcome);
    void Start() override;

private:
    std::u16string m_strSentrank;  // the rank the running request asks for
    bool Locked() const;
    // The need popup of the materials the rank-up lacks.
    void ShowShortMaterials() const;
    eng::Task CoRankup();
};
