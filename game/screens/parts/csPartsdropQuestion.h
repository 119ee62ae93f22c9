#pragma once
// The dismantle confirmation: copies of the chosen icons with OK and Cancel.

#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

namespace eng {
class Transform;
}
class csPartsdroplist;
class csPartsicon;

class csPartsdropQuestion : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/PartsdropQuestion";

    eng::Ref<csPartsdroplist> m_Parent;
    eng::Ref<eng::Transform> m_tfItemlist;

    void InitPartsdropQuestion(const std::vector<csPartsicon*>& icons);
    void OnClickedOK();
    void OnClickedCancel();
};
