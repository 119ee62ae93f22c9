#pragma once
// The paid missions of a chapter: one tab per chapter, the chapter's reward rows (claimable once
// the normal missions reach each row's mission) and, while the chapter's pass is not owned, a
// cover over the rows and the pass offered from the planet market.

#include <cstdint>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/state/csUserProgress.h"
#include "game/ui/csBuypopupLink.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Text;
}  // namespace eng
struct ZGS_GET_MYPAIDMISSIONS_SUCC_U;

class csPaidmissionView : public csUIView {
    ENG_MESSAGES(csPaidmissionView, ENG_MSG(InitRelationshipView), ENG_MSG(OnClickedLeftmenu),
                 ENG_MSG(ProcessBuyMymarketplanetItem))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/PaidmissionView";
    static constexpr const char* kFailText = "시스템 오류입니다. 잠시 후 다시 시도해주세요.";
    static constexpr int32_t kPassMarket = csUserProgress::kPassMarket;
    static constexpr int32_t kPassKey = csUserProgress::kPassKey;

    eng::Ref<eng::ObjectTemplate> m_pfLeftmenu;
    eng::Ref<eng::GameObject> m_tfLeftmenuparent;
    eng::Ref<eng::ObjectTemplate> m_pfPaidmissionitem;
    eng::Ref<eng::GameObject> m_tfPaidmissionparent;
    eng::Ref<eng::GameObject> m_objDisable;
    eng::Ref<eng::GameObject> m_Itembig;  // the pass card (a csMarketcard)
    eng::Ref<eng::Text> m_strBannertext;
    int32_t m_iSelectedchapter = 0;

    void InitRelationshipView();
    // The chapters' tabs from the tables and the chapter of the newest pass owned, once the list
    // is in the state.
    void ProcessGetMypaidmissions(const ZGS_GET_MYPAIDMISSIONS_SUCC_U& rec);
    void OnClickedLeftmenu(int chapter);
    void ShowChapter(int32_t chapter);
    // The lobby market's buy question for the chapter's pass, with this screen as its opener.
    void OnClickedMarketitem();
    // The buy popup's first purchase reply, by name: a bought pass (applied here) lifts the
    // cover, a refusal shows its text; the popup goes in every case.
    void ProcessBuyMymarketplanetItem(csPacketArg* packet);
    void ShowBuyanswer(const csReplyAnswer& answer);
    void OnClickedExit() override;

    static bool OwnsPass(int32_t chapter);

    static constexpr const char* kSuccessSound = "Sound/VUZA_SE_SUCCES";

private:
    void DestroyRows();
    void PlaySuccess();
    eng::Task CoGetMypaidmissions();
};
