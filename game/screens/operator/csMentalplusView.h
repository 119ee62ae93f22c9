#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/operator/csOperatorGrowth.h"
#include "game/state/csOutcome.h"
#include "game/ui/csItem.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Slider;
}  // namespace eng
class csOperatorInfo;
class csSkillbox;
struct ZGS_USE_OPERATOR_ITEM_SUCC_U;

// Restores an owned operator's mental with mental items: the grid, the choice (tap adds, minus
// removes, auto-select fills to full), the previewed gauge, one use request for the whole choice,
// and a button to the healing room, which it is drawn above. The lobby holds one; it is opened by
// the message "InitMentalplusView" carrying a csMentalplusOpen.
class csMentalplusView : public csUIView {
    ENG_MESSAGES(csMentalplusView,
                 ::eng::detail::MessageEntry{"InitMentalplusView",
                                             &::eng::detail::InvokeHandler<&csMentalplusView::OnOpenMessage>})
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/MentalplusView";
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Pieces/Mentalitemrow";
    static constexpr int32_t kMentalblock = 600000;
    static constexpr int32_t kCells = 6;
    static constexpr size_t kMaxUse = 100;
    static constexpr const char* kNoneText = "아이템을 선택하세요.";
    static constexpr const char* kTooManyText = "최대 100개까지만 사용가능합니다.";

    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::Ref<eng::GameObject> m_objOpener;
    bool m_bPausedpreview = false;  // the opening paused a running preview: the exit restarts it
    eng::Ref<eng::GameObject> m_objItemrow;
    eng::Ref<eng::ObjectTemplate> m_pfItemrow;
    std::vector<ZGS_MYITEM> m_lstItems;
    eng::Ref<csOperatorInfo> m_Operatorinfo;
    eng::Ref<csSkillbox> m_Skillbox;
    eng::Ref<eng::GameObject> m_Healingroom;  // the lobby's, when none is set here
    ZGS_MYOPERATOR m_Myoperator;
    csOperatorGrowth::csItemchoice m_hashSelecteditems;
    eng::Ref<eng::Slider> m_sldNextexp;

    void InitMentalplusView(const ZGS_MYOPERATOR& record, eng::GameObject* opener);
    void OnOpenMessage(eng::Object* arg);
    void OnClickedItem(csItem* cell);
    void OnClickedMinusitem(csItem* cell);
    void OnClickedAutocheck();
    void OnClickedItemuse();
    void OnClickedHealingroom();
    void OnClickedExit() override;
    void RefreshNextexp();

    // ---- rules ----
    static bool IsMentalitem(int32_t item) { return item / 100000 * 100000 == kMentalblock; }
    static int32_t MentalValue(int32_t item);  // DATA1 of the item; 0 without a row
    int32_t CurrentMental() const;             // the info gauge's value in points
    int64_t Chosenmental() const;              // the choice's points

private:
    eng::GameObject* Room() const;
    std::vector<csItem*> Cells() const;
    void ShowChosen(csItem* cell) const;
    void SetMentalitems();
    eng::Task CoShowItems();
    eng::Task CoUseitem(std::vector<ZGS_MYITEM> items);
    // The applied use: the choice emptied, the screen refilled with the stored record, the open
    // fleet team screen told.
    void ShowUsed(const ZGS_USE_OPERATOR_ITEM_SUCC_U& rec);
    // An item use's answer, once the reply table applied it.
    void ProcessUseitem(const csOutcome<ZGS_USE_OPERATOR_ITEM_SUCC_U>& outcome);
};

// One grid cell: its tap and minus button reach the screen above it.
class csMentalitemcell : public csItem {
public:
    void OnTap();
    void OnMinus();
};
