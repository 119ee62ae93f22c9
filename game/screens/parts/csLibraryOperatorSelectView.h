#pragma once
// The operator library: every operator of the table as a card, six element tabs. Opened by the
// library shortcut (not in editor mode) and by the arrangement editor (editor mode), whose
// editor every view it opens hands its pick to.

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/ui/csLibraryLinks.h"

namespace eng {
class ObjectTemplate;
class Transform;
}  // namespace eng
struct ZGS_MYOPERATOR;

class csLibraryOperatorSelectView : public csOperatorSelectViewBase {
public:
    eng::Ref<eng::ObjectTemplate> m_pfOperatorView;
    std::array<eng::Ref<eng::GameObject>, 6> m_objLeftmenus;  // child 0 selected look, 1 unselected
    eng::Ref<eng::Transform> m_tfOperatorcardparent;
    eng::Ref<eng::ObjectTemplate> m_pfOperatorcard;
    bool m_bEditormode = false;
    eng::Ref<csLobbyOperatoreditBase> m_Operatoreditview;

    void InitOperatorSelectView(bool editormode, csLobbyOperatoreditBase* editor) override;
    // Tab 0 lists every operator, tab k the operators of element k.
    void OnClickedLeftMenu(int32_t tab);
    void ShowOperatorView(const ZGS_MYOPERATOR& record);
    void OnClickedExit() override;
};
