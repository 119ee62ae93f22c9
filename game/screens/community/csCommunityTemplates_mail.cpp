/*
 * Builds the mailbox, its mail rows, the reward icons and the panel that shows one mail, then
 * registers them and opens the mailbox. Rows and panel both hold the same reward icon template and
 * a parent node to put the icons in. The panel is no template of its own: it is built straight
 * into the mailbox tree. ShowMaillistView opens the screen first and initialises it afterwards.
 */
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/community/csCommunityRegister.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/screens/community/csMailcontentView.h"
#include "game/screens/community/csMaillistView.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Template;

// A reward icon: the picture, then a hidden count badge holding the count label.
GameObject* BuildMailgameitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Mailgameitem");
    b.Add<eng::Image>();
    csTreeBuilder badge = b.Node("Countback");
    badge.Label("Count");
    // Hidden until a count is to be shown, so an icon without one displays just the picture.
    badge->SetActive(false);
    return b;
}

GameObject* BuildMailitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Mailitem");
    auto* row = b.Target<csMailitem>();
    // Two backgrounds share the row: entry 0 starts visible and entry 1 hidden, so a switch has to
    // change both.
    row->m_objBack[0] = b.Node("Back0");
    csTreeBuilder back1 = b.Node("Back1");
    back1->SetActive(false);
    row->m_objBack[1] = back1;
    b.Node("List").AsButton(&csMailitem::OnClickedList);
    csTreeBuilder newtag = b.Node("Newtag");
    newtag->SetActive(false);
    row->m_objNewtag = newtag;
    row->m_strSendnick = b.Node("Sender").Label("Sendnick");
    row->m_strTitle = b.Label("Title");
    row->m_strDate = b.Label("Date");
    row->m_tfItemparent = b.Node("Items");
    // Rewards vary from mail to mail, so the row keeps a template and an empty parent instead of
    // fixed icons.
    row->m_pfGameitem = Template(csMaillistView::kGameitemTemplate);
    eng::Button* recv = b.Button("Recv", &csMailitem::OnClickedRecv);
    // The button is wrapped in a builder again so that its text and the hidden "Recvcomplete" mark
    // become its children and move and hide with it.
    csTreeBuilder(recv->gameObject()).Label("Text")->SetText("Receive");
    csTreeBuilder(recv->gameObject()).Node("Recvcomplete")->SetActive(false);
    row->m_btnRecv = recv;
    return b;
}

GameObject* BuildMailcontent(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Mailcontentview");
    // The panel starts closed, because the mailbox opens on its list.
    b->SetActive(false);
    auto* panel = b.Target<csMailcontentView>();
    panel->m_strSendnick = b.Label("Sendnick");
    panel->m_strTitle = b.Label("Title");
    panel->m_strDate = b.Label("Date");
    panel->m_strContent = b.Node("Scroll").Label("Content");
    panel->m_tfItemparent = b.Node("Items");
    panel->m_pfGameitem = Template(csMaillistView::kGameitemTemplate);
    panel->m_btnRecv = b.Button("Recv", &csMailcontentView::OnClickedRecvitem);
    panel->m_btnDel = b.Button("Del", &csMailcontentView::OnClickedDelmail);
    b.Exit("Exit", &csMailcontentView::OnClickedExit);
    return b;
}

GameObject* BuildMaillistView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Maillistview");
    auto* view = b.Target<csMaillistView>();
    view->m_tfMaillist = b.Node("Scroll").Node("Content").As(eng::LookRole::List).obj();
    view->m_strMailcount = b.Label("Mailcount");
    view->m_pfMailitem = Template(csMaillistView::kItemTemplate);
    csTreeBuilder all = b.Node("Recvall");
    all.AsButton(&csMaillistView::OnClickedRecvall);
    // A child of the button and hidden at first, so the receive-all button starts out in its
    // normal look.
    all.Node("Nothingleft")->SetActive(false);
    view->m_btnRecvall = all;
    b.Button("Delall", &csMaillistView::OnClickedDelall);
    b.Button("Total", &csMaillistView::OnClickedTotalmail);
    b.Exit("Exit", &csMaillistView::OnClickedExit);
    // Built last and under the mailbox root, so it is drawn over the list and is destroyed
    // together with it.
    view->m_MailcontentView = BuildMailcontent(b)->GetComponent<csMailcontentView>();
    return b;
}

}  // namespace

namespace community {

// The icon comes first, then the row that uses it, then the mailbox that uses the row. The content
// panel needs no entry, as it is part of the mailbox.
void RegisterMailTemplates() {
    csUITemplates::Register(csMaillistView::kGameitemTemplate, BuildMailgameitem);
    csUITemplates::Register(csMaillistView::kItemTemplate, BuildMailitem);
    csUITemplates::Register(csMaillistView::kTemplate, BuildMaillistView);
}

}  // namespace community

eng::GameObject* ShowMaillistView(eng::GameObject* opener) {
    GameObject* obj = community::OpenOnCanvas(csMaillistView::kTemplate, opener);
    // The list is initialised only when the screen opened and carries the view; if opening failed,
    // the caller simply gets null.
    if (auto* view = obj != nullptr ? obj->GetComponent<csMaillistView>() : nullptr) view->InitMaillistView();
    return obj;
}
