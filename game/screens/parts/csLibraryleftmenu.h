#pragma once
// One tab of a left-side tab column. The owner makes one per tab, gives it its index, caption
// and looks, and receives its taps as the by-name message "OnClickedLeftmenu" with the index.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/csLeftmenuTab.h"

namespace eng {
class Text;
}

class csLibraryleftmenu : public eng::Component, public csLeftmenuTab {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Libraryleftmenu";

    eng::Ref<eng::GameObject> m_objParent;
    int32_t m_iUniqindex = 0;
    std::vector<eng::Ref<eng::Text>> m_strMenuname;  // one caption per look
    eng::Ref<eng::GameObject> m_objSelected;
    eng::Ref<eng::GameObject> m_objDefault;
    eng::Ref<eng::GameObject> m_objDisable;
    std::vector<eng::Ref<eng::GameObject>> m_objAlims;

    void InitLeftmenu(eng::GameObject* owner, int32_t index, const std::string& caption, bool disabled,
                      bool alert) override;
    void OnClickedLeftmenu();
    int32_t UNIQINDEX() const override { return m_iUniqindex; }
    void ShowSelected(bool selected) override;
};
