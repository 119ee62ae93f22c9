#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class csInventory;
class csItem;

// The dismantle confirmation: shows the picked pieces; OK dismantles, Cancel keeps the selection.
class csEquipdropQuestionpopup : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/EquipdropQuestionpopup";

    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::Ref<csInventory> m_Inventory;
    std::map<std::u16string, int32_t> m_hashGradenumbers{
        {u"C", 1}, {u"B", 2}, {u"A", 3}, {u"S", 4}, {u"SS", 5}};

    // template: the csItem of a cell of the tab's rows; copies are made from the same row template.
    void InitEquipdropQuestion(csInventory* window, const std::vector<int32_t>& selection, int32_t tab,
                               const csItem* cellTemplate);
    void OnClickedOK();
    void OnClickedCancel();
};
