#include "game/screens/lobby/csOperatorView.h"

#include "engine/core/GameObject.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

void csOperatorView::InitOperatorview(int32_t operatorindex, int32_t skin, bool flag, bool badge,
                                      bool flag2) {
    m_iOperatorindex = operatorindex;
    m_iSkinindex = skin;
    m_bFlag = flag;
    m_bBadge = badge;
    m_bFlag2 = flag2;
    ++m_iInits;
}

void csOperatorView::OnClickedExit() { gameObject()->SetActive(false); }

namespace {

eng::GameObject* BuildOperatorView(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "OperatorView");
    auto* view = b.Target<csOperatorView>();
    view->m_bHideback = true;
    b.Exit("Exit", &csOperatorView::OnClickedExit);
    b->SetActive(false);
    return b;
}

}  // namespace

void RegisterOperatorViewTemplate() {
    csUITemplates::Register(csOperatorView::kTemplatePath, BuildOperatorView);
}
