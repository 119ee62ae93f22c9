#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/jsUnitrecords.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class Text;
class ObjectTemplate;
}  // namespace eng

// A message with a row of the items a growth step still needs: needed amount
// in red, owned amount on the icon.
class csMessageitempopup : public csPrefabEng {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Messageitempopup";
    static constexpr const char* kCellTemplate = "Prefabs/UI/Messageitemcell";

    eng::Ref<eng::Text> m_strMessage;
    eng::Ref<eng::GameObject> m_tfItemlist;  // holds "TABLELEFT", the cells, "TABLERIGHT"
    eng::Ref<eng::ObjectTemplate> m_pfGameicon;

    inline static eng::Ref<eng::GameObject> INSTANCE;

    static void ShowNeeditemPopup(std::string_view text, const std::vector<jsNeeditem>& items);
    void InitNeeditemPopup(std::string_view text, const std::vector<jsNeeditem>& items);
    void OnClickedOK();

    void Start() override;
    void FixedUpdate() override;
};
