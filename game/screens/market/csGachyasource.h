#pragma once
// The common base of the two gacha gates: the pull request and its replies, the balances, the
// door effect and result launch, and the gates' back key.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/jsGamesettings.h"
#include "game/protocol/zgsGachya.h"
#include "game/state/csOutcome.h"
#include "game/ui/csPurchaseDoubt.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Text;
}  // namespace eng

class csGachyaQuestionpopup;
class csGachyaresult;
class csGachyaFX;

// The price row of a gacha kind (the services' GACHYACOST element), need-item `n` of its single or
// ten-pull list, and what the player holds of an item; none or 0 where the tables lack them.
const jsGachyacost* GachyaCostrow(int32_t element);
const jsNeeditem* GachyaNeed(int32_t element, bool is10gachya, size_t n);
int32_t GachyaOwned(int32_t itemindex);
bool GachyaHolds(int32_t itemindex);

class csGachyasource : public csUIView {
public:
    eng::Ref<eng::Text> m_strGold;
    eng::Ref<eng::Text> m_strCrystal;
    eng::Ref<csGachyaQuestionpopup> m_Questionpopup;
    eng::Ref<eng::ObjectTemplate> m_pfGachyaresult;
    eng::Ref<csGachyaresult> m_Gachyaresult;
    eng::Ref<eng::ObjectTemplate> m_pfobjGachyaFx;
    eng::Ref<csGachyaFX> m_GachyaFx;
    bool m_bProcessing = false;
    // A pull whose answer was lost: learnt before the next pull, which could pay twice.
    csPurchaseDoubt m_PurchaseDoubt;

    virtual void ExcuteGachya(int32_t /*gachyaindex*/, bool /*is10gachya*/) {}
    virtual void FinishFx() {}

    eng::Task CoGachya(int32_t gachyaindex, bool is10gachya, int32_t operatorcount,
                       std::vector<int32_t> operatorindexes);
    // A pull's answer, already applied: the result launched, or the refusal's popup.
    void ProcessGachyaReplies(const csOutcome<ZGS_GACHYA_NEW_END_U>& outcome, int32_t gachyaindex,
                              bool is10gachya);
    void ShowGachyaRefusal(int32_t code);
    eng::Task CoShowGachyaresult(std::vector<ZGS_GACHYA_NEW_U> arrGachyadatas, int32_t gachyaindex,
                                 bool is10gachya);
    void GoMarketplanet();
    void FixedUpdate() override;

    // Gold and crystal labels.
    void ShowBalances();
    // Whether the result screen of the last pull is up.
    bool IsResultShown() const;

protected:
    // A screen of the gates' templates on the scene canvas at its size, the opener hidden while
    // it is shown; active. None without either.
    static eng::GameObject* OpenOver(const eng::Ref<eng::ObjectTemplate>& tmpl, eng::GameObject* opener);
};
