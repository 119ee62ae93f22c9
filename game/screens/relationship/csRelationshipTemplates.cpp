/*
 * Builds the object trees for the relationship list, its row and the requirement plate, and
 * registers the builders under their template paths. The builders store the parts in the fields of
 * csRelationshipView and csRelationitem, which later fill them. Some parts are found at run time
 * by child position or by name instead, so the order and the spelling of those nodes are part of
 * the contract with these classes.
 */
#include "game/screens/relationship/csRelationshipTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/screens/relationship/csRelationitem.h"
#include "game/screens/relationship/csRelationshipView.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;
using templateparts::Template;

// The plate under an operator icon: not-owned mark, not-met mark, status text, requirement text.
GameObject* BuildRelationpan(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Relationpan");
    // InitRelationitem reads these four children by index 0 to 3; a node added between them would
    // shift the texts and marks.
    Hidden(b.Node("Notowned"));
    Hidden(b.Node("Notmet"));
    b.Label("Status");
    b.Label("Need");
    return b;
}

GameObject* BuildRelationitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Relationitem");
    auto* item = b.Target<csRelationitem>();
    b.Add<eng::Image>();
    b.AsButton(&csRelationitem::OnClickedRelationitem);
    item->m_pfOperatoricon = Template(iconpaths::kOperatoricon);
    item->m_pfRelationpan = Template(csRelationitem::kPanPath);
    item->m_tfOperatoriconparent = b.Node("Icons");
    // Each label sits inside its own holder, because the fill reaches the holder, and the
    // "disable" cover in it, through the label's parent.
    for (const char* name : {"Power", "Hp"}) {
        csTreeBuilder holder = b.Node(name);
        eng::Text* label = holder.Label("Text");
        Hidden(holder.Node("disable"));
        // Both holders start hidden; the fill shows the one that REWARD1 names.
        Hidden(holder);
        (name[0] == 'P' ? item->m_strAddpower : item->m_strAddHp) = label;
    }
    item->m_objRecvtag = Hidden(b.Node("Recvtag"));
    csTreeBuilder reward = b.Node("Gameitem");
    reward.Add<csItemshortcut>();
    // "Item", "Count" and "disable" are looked up by name when the reward is drawn.
    reward.Image("Item");
    reward.Count(false);
    Hidden(reward.Node("disable"));
    item->m_objGameitem = Hidden(reward);
    item->m_objRecvedback = Hidden(b.Node("Recvedback"));
    csTreeBuilder alim = b.Node("Alim");
    // Must stay the first child of "Alim": the alert text is fetched as child 0.
    alim.Label("Text");
    item->m_objAlim = Hidden(alim);
    b.Button("Story", &csRelationitem::OnClickedStory);
    return b;
}

GameObject* BuildRelationshipView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "RelationshipView");
    auto* view = b.Target<csRelationshipView>();
    view->m_pfLeftmenu = Template(csRelationshipView::kLeftmenuPath);
    view->m_pfRelationitem = Template(csRelationitem::kTemplatePath);
    b.Node("Title").Node("Titlelayount").Label("Titlekor");
    csTreeBuilder tabs = b.Node("Leftmenu");
    // The first child at the start, which is how ShowRelationships finds it before it adds the
    // tabs.
    tabs.Node("Closing");
    view->m_tfLeftmenuparent = tabs;
    csTreeBuilder scroll = b.Node("Scroll");
    auto* rect = scroll.Add<eng::ScrollRect>();
    // ShowRelationgroup climbs two parents from "Rows" to reach the ScrollRect, so exactly one
    // level may lie between them.
    csTreeBuilder rows = scroll.Node("Viewport").Node("Rows");
    if (eng::RectTransform* rt = rows.obj()->rectTransform()) rect->SetContent(rt);
    view->m_tRelationitemparent = rows;
    b.Exit("Exit", &csRelationshipView::OnClickedExit);
    return b;
}

}  // namespace

void RegisterRelationshipTemplates() {
    csUITemplates::Register(csRelationitem::kPanPath, BuildRelationpan);
    csUITemplates::Register(csRelationitem::kTemplatePath, BuildRelationitem);
    csUITemplates::Register(csRelationshipView::kTemplatePath, BuildRelationshipView);
}
