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
    ENG_MESSAGES(csExpplusView, ENG_MSG(ProcessBuyMymarketplanetItem), ENG_MSG(OnClickedItem),
                 ENG_MSG(OnClickedMinusitem))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/ExpplusView";
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Pieces/Expitemrow";
    // The six-cell inventory row SetItemlist builds its grid from.
    static constexpr const char* kInventoryrowTemplatePath = "Prefabs/UI/Pieces/Expinventoryitems";
    static constexpr int32_t kInventoryrows = 4;
    static constexpr int32_t kExpblock = 400000;
    static constexpr int32_t kCells = 6;
    static constexpr size_t kMaxUse = 100;
    static constexpr const char* kNoneText = "아이템을 선택하세요.";
    static constexpr const char* kTooManyText = "최대 100개까지만 사용가능합니다.";

    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::Ref<eng::ObjectTemplate> m_pfInventoryitems;  // a csInventoryitems row
    eng::Ref<eng::GameObject> m_objItemrow;            // model of a row; copies are made from its template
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
    ZGS_MYMARKETPLANETITEM m_Bannermarketitem;  // the purchase state the banner's card was filled with

    void InitExpplusView(const ZGS_MYOPERATOR& record, csOperatorSetting* opener, bool keepLevelup);
    // A cell's csItem, or a row's cell object (the rows SetItemlist builds send it by name).
    void OnClickedItem(eng::Object* cell);
    void OnClickedMinusitem(eng::Object* cell);
    void OnClickedAutocheck();
    void OnClickedItemuse();
    void OnClickedMarketplanetitem();
    // The buy popup's answer, already applied to the state, by name.
    void ProcessBuyMymarketplanetItem(csPacketArg* packet);
    void ShowBuyanswer(const csReplyAnswer& answer);
    void OnClickedExit() override;
    // A grid of one unit a cell from inventory rows; nothing calls it.
    void SetItemlist();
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
    eng::Task CoSetItemlist();
    void SetItemcell(int32_t position, int32_t item, int32_t count);
    void TapItem(csItem* cell);
    void MinusItem(csItem* cell);
};

// One grid cell: its tap and minus button reach the screen above it.
class csExpitemcell : public csItem {
public:
    void OnTap();
    void OnMinus();
};
