/*
 * Builds the notice popup and its title buttons in code, then opens the popup on request.
 * RegisterNoticeTemplates ties the two builders to template names; the popup's builder looks up
 * the button template by name, and ShowGongjipopupNew opens the popup the same way. The popup
 * starts with an empty menu, which InitGongjipopupNew fills from the server once the object
 * exists.
 */
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/community/csCommunityRegister.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/screens/community/csGongjipopupNew.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

GameObject* BuildLeftbutton(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Gongjileftbutton");
    auto* button = b.Target<csGongjileftbutton>();
    b.AsButton(&csGongjileftbutton::OnClickedButton);
    button->m_strTitles[0] = b.Label("Title");
    csTreeBuilder selected = b.Node("Selected");
    // A second copy of the title lives under Selected, so highlighting an entry means switching
    // that node on, with no text or colour to change.
    button->m_strTitles[1] = selected.Label("Title");
    selected->SetActive(false);
    csTreeBuilder badge = b.Node("Alimicon");
    badge->SetActive(false);
    button->m_Alimicon = badge;
    return b;
}

GameObject* BuildGongjipopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Gongjipopup");
    auto* popup = b.Target<csGongjipopupNew>();
    // Kept as a template, not an instance: ProcessLoadgongjis places one copy per notice under
    // Content.
    popup->m_pfLeftmenu = eng::Resources::Load<eng::ObjectTemplate>(csGongjipopupNew::kButtonTemplate);
    popup->m_tfLeftmenuparent = b.Node("Leftmenu").Node("Content");
    popup->m_objBasicback = b.Node("Basicback");
    popup->m_imgBack = b.Image("Back");
    popup->m_strContent = b.Label("Content");
    eng::Button* bottom = b.Button("Bottom", &csGongjipopupNew::OnClickedBottom);
    popup->m_strBottombutton = csTreeBuilder(bottom->gameObject()).Label("Text");
    csTreeBuilder today = b.Node("Todayview");
    today.AsButton(&csGongjipopupNew::OnClickedTodayview);
    csTreeBuilder check = today.Node("Check");
    // The tick stays hidden until OnClickedTodayview shows it.
    check->SetActive(false);
    popup->m_objTodayview = today;
    popup->m_objTodayCheck = check;
    b.Exit("Exit", &csGongjipopupNew::OnClickedExit);
    return b;
}

}  // namespace

namespace community {

void RegisterNoticeTemplates() {
    csUITemplates::Register(csGongjipopupNew::kButtonTemplate, BuildLeftbutton);
    csUITemplates::Register(csGongjipopupNew::kTemplate, BuildGongjipopup);
}

}  // namespace community

eng::GameObject* ShowGongjipopupNew(eng::GameObject* opener, int32_t today) {
    GameObject* obj = community::OpenOnCanvas(csGongjipopupNew::kTemplate, opener);
    auto* popup = obj != nullptr ? obj->GetComponent<csGongjipopupNew>() : nullptr;
    if (popup == nullptr) return obj;
    // Kept off screen while the invasion screen is up: that screen carries the replies.
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub != nullptr && hub->IsInvasionShown())
        if (eng::RectTransform* rt = obj->rectTransform()) rt->SetAnchoredPosition({10000.f, 0.f});
    // Runs off screen as well: CoLoadgongjis repeats the invasion check and then just sends its
    // request without waiting for a reply.
    popup->InitGongjipopupNew(today);
    return obj;
}
