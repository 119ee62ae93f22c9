#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsStriker.h"
#include "game/state/csOutcome.h"
#include "game/ui/csItem.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Slider;
}  // namespace eng
class csStrikerInfo;

// Restores a striker's mental value with mental items: a grid of six-cell rows, the choice, the
// previewed gauge and one use request for the whole choice.
class csStrikermentalupview : public csUIView {
    ENG_MESSAGES(csStrikermentalupview, ENG_MSG(OnClickedItem), ENG_MSG(OnClickedMinusitem))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/StrikermentalupView";
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Pieces/Strikeritemrow";
    static constexpr const char* kNoneText = "아이템을 선택하세요.";
    static constexpr int32_t kCells = 6;

    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::Ref<eng::ObjectTemplate> m_pfInventoryitems;
    eng::Ref<eng::GameObject> m_objOpener;
    // The model row: further rows are made from its template.
    eng::Ref<eng::ObjectTemplate> m_objItemrow;
    std::vector<ZGS_MYITEM> m_lstItems;
    eng::Ref<csStrikerInfo> m_Strikerinfo;
    ZGS_MYSTRIKER m_Mystriker;
    std::map<int32_t, int32_t> m_hashSelecteditems;
    eng::Ref<eng::Slider> m_sldNextexp;

    void InitMentalplusView(const ZGS_MYSTRIKER& record, eng::GameObject* opener);
    // A cell's tap and minus button, given the cell (its csItem or its object).
    void OnClickedItem(eng::Object* cell);
    void OnClickedMinusitem(eng::Object* cell);
    void OnClickedAutocheck();
    void OnClickedItemuse();
    void OnClickedExit() override;
    void SetMentalitems();
    void RefreshNextexp();

    int32_t Chosen() const;   // S: the choice's mental points
    int32_t Current() const;  // M: the gauge's value in points
    std::vector<csItem*> Cells() const;

private:
    void TapItem(csItem* cell);
    void MinusItem(csItem* cell);
    eng::Task CoShowItems();
    eng::Task CoMentalupMystriker(std::vector<ZGS_MYITEM> items);
    // The applied use: the choice cleared, the screen refilled, the team screen and roster told.
    void ShowMentalup(const ZGS_MENTALUP_MYSTRIKER_SUCC_U& rec);
    void ProcessMentalupMystriker(const csOutcome<ZGS_MENTALUP_MYSTRIKER_SUCC_U>& outcome);
    void ShowCell(csItem* cell) const;
};
