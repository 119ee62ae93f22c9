#pragma once
// The essence exchange: the player's essences that qualify for one chip in a grid of thirty
// cells, picked unit by unit or by auto-add, and made into chips after a confirmation that lists
// what is spent. The essence research screen opens it.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/homeworld/csMaterialPicker.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class Object;
class ObjectTemplate;
class Slider;
class Text;
}  // namespace eng
class csEssenceExchange;
class csItem;
struct ZGS_CHANGE_ESSENCECHIP_SUCC_U;
struct ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U;

class csEssenceChangepopup : public eng::Component {
public:
    static constexpr const char* kCellPath = "Prefabs/UI/Essencechangeitem";

    eng::Ref<eng::Image> m_imgCurEssencechip;
    eng::Ref<eng::Text> m_strChangecount;
    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::ObjectTemplate* m_pfEssenceitem = nullptr;
    eng::Ref<csEssenceExchange> m_Parent;
    std::vector<ZGS_MYITEM> m_arrUselist;
    int32_t m_iChipindex = 0;
    int32_t m_iChipcount = 0;

    void InitEssenceChangepopup(int32_t chip, int32_t chips, const std::vector<ZGS_MYITEM>& uselist);
    void OnClickedOK();
    void OnClickedCancel() { gameObject()->SetActive(false); }
};

class csEssenceExchange : public csUIView {
    ENG_MESSAGES(csEssenceExchange, ENG_MSG(OnClickedItem), ENG_MSG(OnClickedMinusitem))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/EssenceExchange";
    static constexpr const char* kRowPath = "Prefabs/UI/Essenceitems";
    static constexpr int32_t kRows = 5;
    static constexpr int32_t kCellsPerRow = 6;
    static constexpr const char* kTooFew = "제작에 필요한 에센스칩이 부족합니다.";
    // Shown when the pick spends more kinds of essence than one request carries.
    static constexpr const char* kTooManyKinds =
        "One exchange spends at most six kinds of essence: pick fewer kinds.";

    std::vector<eng::Ref<eng::Image>> m_imgCurEssencechip;
    eng::ObjectTemplate* m_pfEssenceitems = nullptr;
    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::Ref<eng::Text> m_strChangecount;
    eng::Ref<eng::Slider> m_sldEnergy;
    eng::Ref<csEssenceChangepopup> m_EssenceChangepopup;
    eng::Ref<eng::Text> m_strCommonessencecount;
    eng::Ref<eng::Text> m_strEssencechipname;
    int32_t m_iChipindex = 0;
    std::array<eng::Ref<eng::GameObject>, 6> m_btnSorts;
    int32_t m_iSorttype = 0;
    std::array<bool, 6> m_bSortdescending{};
    // The materials and the pick (m_listMaterials, m_hashSelected).
    csMaterialPicker m_Picker;

    void InitEssenceExchange(int32_t chip);
    // The cell's item component, or the cell object that carries it.
    void OnClickedItem(eng::Object* cell);
    void OnClickedMinusitem(eng::Object* cell);
    void OnClickedAutoadd();
    void OnClickedNumbersort() { Sort(0); }
    void OnClickedAmountsort() { Sort(1); }
    void OnClickedCancel();
    void OnClickedCreatechip();
    void OnClickedExit() override;
    void OnChangeChips(int32_t chip, int32_t count, const std::vector<ZGS_MYITEM>& uselist);

    // The materials of a chip among the player's items: essences (300001..309999) held, whose
    // operator is in the table with the chip's star grade.
    static std::vector<ZGS_MYITEM> Qualifying(int32_t chip);
    // Units per chip from the services table (0 before it is loaded).
    static int32_t UnitsPerChip();

private:
    void Sort(int32_t type);
    void RefreshChipcount();
    void DrawCell(eng::GameObject* cell) const;
    void DrawCells() const;
    std::vector<eng::GameObject*> Cells() const;
    eng::Task CoFillMaterials();
    eng::Task CoChangeChips(int32_t chip, int32_t count, std::vector<ZGS_MYITEM> uselist);
    void ShowChipMade(const ZGS_MYITEM& made);
    // Either exchange's answer, once the reply table applied it.
    void ProcessChangeChips(const csOutcome<ZGS_CHANGE_ESSENCECHIP_SUCC_U>& outcome);
    void ProcessChangeChips(const csOutcome<ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U>& outcome);
};
