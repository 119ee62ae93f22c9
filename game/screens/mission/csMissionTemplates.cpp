#include "game/screens/mission/csMissionTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/mission/csDropitemsPopup.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

eng::ObjectTemplate* Template(const char* path) { return eng::Resources::Load<eng::ObjectTemplate>(path); }

// One drop cell: grade background, icon with its received mark, grade name, parts icon, the
// section title and the value band.
GameObject* BuildDropitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Dropitem", {130.f, 130.f});
    b.Add<eng::Image>();
    b.Add<csItemshortcut>();
    csTreeBuilder icon = b.Node("Icon");
    icon.Add<eng::Image>();
    icon.Node("Get")->SetActive(false);
    b.Label("Grade");
    GameObject* parts = csPartsicon::Build(b);
    csTreeBuilder(parts).Add<eng::Image>();
    csTreeBuilder(parts).Node("gettag")->SetActive(false);
    parts->SetActive(false);
    csTreeBuilder title = b.Node("Title");
    title.Label("Text");
    title.Node("line")->SetActive(false);
    csTreeBuilder value = b.Node("Valueback");
    value.Label("Value");
    return b;
}

GameObject* BuildDropitemsPopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Dropitemspopup");
    auto* popup = b.Target<csDropitemsPopup>();
    popup->m_strTitle = b.Label("Title");
    popup->m_tfItemsparent1 = b.Node("Firstclear").obj();
    popup->m_tfItemsparent2 = b.Node("Waveclear").obj();
    popup->m_tfItemsparent3 = b.Node("Bosswaveclear").obj();
    popup->m_pfDropitem = Template(csDropitemsPopup::kCellTemplatePath);
    b.Button("Exit", &csDropitemsPopup::OnClickedExit);
    return b;
}

}  // namespace

void RegisterMissionTemplates() {
    csUITemplates::Register(csDropitemsPopup::kCellTemplatePath, BuildDropitem);
    csUITemplates::Register(csDropitemsPopup::kTemplatePath, BuildDropitemsPopup);
}
