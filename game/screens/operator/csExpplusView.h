#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/state/csOutcome.h"
#include "game/ui/csBuypopupLink.h"
#include "game/ui/csItem.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Slider;
}  // namespace eng
class csOperatorInfo;
class csSkillbox;
struct ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U;
struct ZGS_USE_OPERATOR_ITEM_SUCC_U;

// Feeds exp items to one owned operator: a grid of six-cell rows, the choice (tap adds, minus
// removes, auto-select fills to the next level), the previewed level and bar, one use request for
// the whole choice, and a market banner when the items held cannot reach the next level. No control
// of the client opens it (the detail screen's exp button levels up with gold): InitExpplusView is
// its whole entry (Kept makes it once under the canvas).
class csExpplusView : public csUIView {
    ENG_MESSAGES(csExpplusView, ENG_MSG(ProcessBuyMymarketplanetItem))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/ExpplusView";
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Pieces/Expitemrow";
    static constexpr int32_t kExpblock = 400000;
    static constexpr int32_t kCells = 6;
    static constexpr size_t kMaxUse = 100;
    static constexpr const char* kNoneText = "아이템을 선택하세요.";
    static constexpr const char* kTooManyText = "최대 100개까지만 사용가능합니다.";

    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::Ref<eng::GameObject> m_objItemrow;  // model of a row; copies are made from its template
    eng::Ref<eng::ObjectTemplate> m_pfItemrow;
    std::vector<ZGS_MYITEM> m_lstItems;
    std::unordered_map<int32_t, int32_t> m_hashSelecteditems;
    eng::Ref<csOperatorInfo> m_Operatorinfo;
    eng::Ref<csSkillbox> m_Skillbox;
    ZGS_MYOPERATOR m_Myoperator;
    eng::Ref<csOperatorSetting> m_Opener;
    bool m_bLevelup = false;
    eng::Ref<eng::Slider> m_sldNextexp;
    eng::Ref<eng::GameObject> m_objMarketplentitem;
    int32_t m_iMarketplanetindex = 0;

    void InitExpplusView(const ZGS_MYOPERATOR& record, csOperatorSetting* opener, bool keepLevelup);
    void OnClickedItem(csItem* cell);
    void OnClickedMinusitem(csItem* cell);
    void OnClickedAutocheck();
    void OnClickedItemuse();
    void OnClickedMarketplanetitem();
    // The buy popup's answer, already applied to the state, by name.
    void ProcessBuyMymarketplanetItem(csPacketArg* packet);
    void ShowBuyanswer(const csReplyAnswer& answer);
    void OnClickedExit() override;
    // The previewed level for the exp and the choice.
    int32_t RefreshNextexp();
    // The checked offer: the banner shows when the tables know it.
    bool ProcessCheckMymarketplanetItem(const ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U& rec);
    // An item use's answer, once the reply table applied it; `before`: the level held before.
    void ProcessUseitem(const csOutcome<ZGS_USE_OPERATOR_ITEM_SUCC_U>& outcome, int32_t before);

    // ---- rules ----
    static bool IsExpitem(int32_t item) { return item / 100000 * 100000 == kExpblock; }
    static int32_t ExpValue(int32_t item);                // DATA1 of the item; 0 without a row
    static int64_t ExpAt(int32_t level);                  // a level's threshold; 0 without one
    static int32_t ExpLevels();                           // the table's level count
    static int64_t ExpCap(const ZGS_MYOPERATOR& record);  // where taps stop
    int64_t Chosenexp() const;                            // the choice's exp
    int32_t LevelFor(int64_t exp) const;

    static csExpplusView* Kept();
    inline static eng::Ref<csExpplusView> KEPT;

    void OnShow() override;

private:
    std::vector<csItem*> Cells() const;
    void ShowChosen(csItem* cell) const;
    void SetExpitems();
    eng::Task CoShowItems();
    eng::Task CoUseitem(std::vector<ZGS_MYITEM> items);
    // The operator's level as the state holds it (the shown record's without an entry).
    int32_t LevelHeld() const;
    // The applied use: the choice emptied, the screen rebuilt with the stored record.
    void ShowUsed(const ZGS_USE_OPERATOR_ITEM_SUCC_U& rec, int32_t before);
    eng::Task CoCheckMarketplanetitem(int32_t uniqindex, int32_t markettype);
};

// One grid cell: its tap and minus button reach the screen above it.
class csExpitemcell : public csItem {
public:
    void OnTap();
    void OnMinus();
};
