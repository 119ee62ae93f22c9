/*
 * Builds the refill view's object tree in code and files the builder under the view's template
 * path, so the registration has to run before the view is instantiated from that path. The builder
 * binds the buttons to handlers and hands the view the objects and labels it updates later.
 */
#include "game/screens/fleetenergy/csFleetenergyTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/fleetenergy/csFleetenergyView.h"
#include "game/ui/csFleetenergy.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

GameObject* BuildFleetenergyView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "FleetenergyView");
    auto* view = b.Target<csFleetenergyView>();
    csTreeBuilder content = b.Node("Content");
    view->m_tfHeartparent = csFleetenergy::BuildCells(content, "Heartparent");
    view->m_strRemaintime = content.Label("Remaintime");
    for (int32_t i = 0; i < 2; ++i) {
        csTreeBuilder chip = content.Node("Useitemchip" + std::to_string(i));
        chip.Add<eng::Image>();
        // Has to come before the chip's other children: SetChipcount finds the number by position,
        // as the first child of the chip's first child, while "Select" is looked up by name.
        chip.Count();
        chip.Node("Select")->SetActive(false);
        chip.Button("Plus", &csFleetenergyView::OnClickedPlusitemchip, i);
        chip.Button("Minus", &csFleetenergyView::OnClickedMinusitemchip, i);
        view->m_objUseitemchip[static_cast<size_t>(i)] = chip;
    }
    csTreeBuilder ad = content.Node("Aditemchip");
    view->m_strAdverremaintime = ad.Count(false);
    ad.Button("Adver", &csFleetenergyView::OnClickedAdver);
    view->m_objAditemchip = ad;
    content.Button("Excute", &csFleetenergyView::OnClickedExcute);
    content.Exit("Exit", &csFleetenergyView::OnClickedExit);
    return b;
}

}  // namespace

void RegisterFleetenergyTemplates() {
    csUITemplates::Register(csFleetenergyView::kTemplatePath, BuildFleetenergyView);
}
