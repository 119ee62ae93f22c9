#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Button;
class ObjectTemplate;
}  // namespace eng
class csOperatorSetting;
class csOperatorequipitem;
struct jsOperatordata;

// The operator equipment change screen: the owned pieces of the operator's element, sortable by
// kind, level or grade, and the equip request for the chosen one.
struct ZGS_EQUIP_OPERATOREQUIP_SUCC_U;

class csOperatorequipChangeview : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/OperatorequipChangeview";

    eng::Ref<eng::GameObject> m_tfItemparent;
    eng::Ref<eng::ObjectTemplate> m_pfEquipitem;
    // [0] kind, [1] level, [2] grade; child 1 is an arrow, child "Selected" has a second arrow at 2.
    std::array<eng::Ref<eng::Button>, 3> m_btnSorts;
    int32_t m_iSorttype = 0;
    std::array<bool, 3> m_bSortdescending{};
    std::array<std::vector<eng::Ref<csOperatorequipitem>>, 2> m_lstEquipitems;  // list 1 is never filled here
    std::unordered_map<std::string, int32_t> m_hashRankorders;                  // grade -> order
    eng::Ref<eng::GameObject> m_objAlimtext;
    int32_t m_iMyoperatorindex = 0;
    std::shared_ptr<const jsOperatordata> m_Operatordata;
    eng::Ref<csOperatorSetting> m_OperatorSetting;

    // Lists the owned pieces of the operator's element, leaving out the one it wears (wornequip).
    void InitEquipChangeview(int32_t myoperatorindex, int32_t wornequip, csOperatorSetting* opener);
    // Equips the piece on the operator (a list item's button).
    void ChangeEquip(const ZGS_MYOPERATOREQUIP& record);
    void OnClickedSortnumnber() { OnClickedSort(0); }
    void OnClickedSortlevel() { OnClickedSort(1); }
    void OnClickedSortrank() { OnClickedSort(2); }
    // The applied change: the detail screen shows the piece now worn.
    void ShowEquipped(const ZGS_EQUIP_OPERATOREQUIP_SUCC_U& rec);
    void ProcessEquipOperatorequip(const csOutcome<ZGS_EQUIP_OPERATOREQUIP_SUCC_U>& outcome);
    // Closes the screen and the opener's equipment overlay.
    void OnClickedExit() override;

    // Whether the change screen starts this tutorial step (140005, 150005, ... within 140000..149999).
    static bool IsChangeviewTutorial(int32_t tutorialindex) {
        return tutorialindex >= 140000 && tutorialindex <= 149999 && tutorialindex % 10000 == 5;
    }

    void OnCreate() override;
    void OnShow() override;

private:
    void OnClickedSort(int32_t key);
    bool Before(const ZGS_MYOPERATOREQUIP& a, const ZGS_MYOPERATOREQUIP& b) const;
    eng::Task CoSortEquipitems();
    eng::Task CoChangeEquip(int32_t myequipindex, int32_t myoperatorindex);
    eng::Task CoStartTutorial(int32_t tutorialindex);
};
