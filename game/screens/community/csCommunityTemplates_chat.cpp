/*
 * Builds the chat window, its rows and the overlay shown for a row's sender, and registers them as
 * templates. Both row kinds come from one builder and differ only in root name. MakeChatView
 * instantiates the window under the given canvas and returns its component, still hidden, for the
 * caller to keep and switch on.
 */
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/screens/community/csChatView.h"
#include "game/screens/community/csCommunityRegister.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

// The name is the only difference between another player's row and one's own, and it carries over
// to the instances, where it tells the two kinds apart.
GameObject* BuildChatitem(GameObject* parent, const char* name) {
    csTreeBuilder b = csTreeBuilder::Root(parent, name);
    auto* row = b.Target<csChatitem>();
    csTreeBuilder back = b.Node("Chatback");
    row->m_objChatback = back;
    row->m_strNickname = back.Label("Nickname");
    row->m_strChat = back.Label("Chat");
    row->m_strTime = b.Node("Timeparent").Label("Time");
    csTreeBuilder portrait = b.Node("Portrait");
    // The portrait is the clickable part of the row; a click there leads to the sender's overlay.
    portrait.AsButton(&csChatitem::OnClickedChat);
    row->m_imgIcon = portrait.Add<eng::Image>();
    row->m_strUserlvel = portrait.Label("Level");
    csTreeBuilder full = portrait.Node("Fullawaken");
    // Hidden by default, like the rank badge below, so a row shows them only when its line calls
    // for it.
    full->SetActive(false);
    row->m_objFullawaken = full;
    eng::Image* rank = b.Image("Rankicon");
    rank->gameObject()->SetActive(false);
    row->m_imgRankicon = rank;
    return b;
}

GameObject* BuildOthersitem(GameObject* parent) { return BuildChatitem(parent, "Chatitem"); }
GameObject* BuildMyitem(GameObject* parent) { return BuildChatitem(parent, "Chatitemmine"); }

GameObject* BuildChatblackback(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Chatblackback");
    auto* overlay = b.Target<csChatblackback>();
    // The root itself is the exit button, so a click on the overlay outside "Viewinfo" closes it.
    b.AsButton(&csChatblackback::OnClickedExit);
    overlay->m_imgIcon = b.Image("Icon");
    overlay->m_strUserlvel = b.Label("Level");
    csTreeBuilder full = b.Node("Fullawaken");
    full->SetActive(false);
    overlay->m_objFullawaken = full;
    b.Button("Viewinfo", &csChatblackback::OnClickedViewinfo);
    return b;
}

GameObject* BuildChatView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "ChatView");
    // Instances inherit this, so a new window stays unseen until someone activates it.
    b->SetActive(false);  // the lobby shows it from its chat button
    auto* view = b.Target<csChatView>();
    csTreeBuilder scroll = b.Node("Scroll");
    view->m_scrChatlist = scroll.Add<eng::ScrollRect>();
    view->m_tfChatparent = scroll.Node("Content").As(eng::LookRole::List).obj();
    eng::InputField* input = b.Input("Input");
    view->m_inpChat = input;
    // The label inside the input field, which shows the typed text and may end in a mark that was
    // not typed.
    view->m_strChat = input->gameObject()->FindChild("Text")->GetComponent<eng::Text>();
    // The position matters: entry 0 is the row for other players, entry 1 the row for the player's
    // own lines.
    view->m_pfChatitem = {eng::Resources::Load<eng::ObjectTemplate>(csChatView::kItemTemplate),
                          eng::Resources::Load<eng::ObjectTemplate>(csChatView::kMyItemTemplate)};
    csTreeBuilder newtag = b.Node("Newtag");
    newtag->SetActive(false);
    view->m_objNewtag = newtag;
    b.Button("Send", &csChatView::OnClickedSend);
    b.Exit("Exit", &csChatView::OnClickedExit);
    return b;
}

}  // namespace

namespace community {

// The rows are registered before the window, whose builder loads both of them.
void RegisterChatTemplates() {
    csUITemplates::Register(csChatView::kItemTemplate, BuildOthersitem);
    csUITemplates::Register(csChatView::kMyItemTemplate, BuildMyitem);
    csUITemplates::Register(csChatblackback::kTemplate, BuildChatblackback);
    csUITemplates::Register(csChatView::kTemplate, BuildChatView);
}

}  // namespace community

// Returns null without a template or canvas, so callers have to check before use. The window
// becomes a child of the canvas and ends with it.
csChatView* MakeChatView(eng::GameObject* canvas) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csChatView::kTemplate);
    if (tmpl == nullptr || canvas == nullptr) return nullptr;
    GameObject* obj = eng::Instantiate(tmpl, canvas);
    return obj != nullptr ? obj->GetComponent<csChatView>() : nullptr;
}
