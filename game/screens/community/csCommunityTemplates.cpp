/*
 * Builds the object trees for the money history and the inquiry form, and opens community screens
 * from registered templates. Each builder makes named nodes, stores them in the fields of the
 * component on its root and binds the buttons. RegisterCommunityTemplates has to run before
 * anything is opened, since the opening functions look templates up by path and return null when
 * one is missing. OpenUnder places a screen inside its opener, while OpenOnCanvas prefers the
 * scene canvas.
 */
#include "game/screens/community/csCommunityTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/screens/community/csCommunityRegister.h"
#include "game/screens/community/csCustomerQuestion.h"
#include "game/screens/community/csMoneyhistoryView.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

GameObject* BuildMoneyhistoryitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Moneyhistoryitem");
    auto* item = b.Target<csMoneyhistoryitem>();
    item->m_strTime = b.Label("Time");
    item->m_strTag = b.Label("Tag");
    item->m_strMoney = b.Label("Money");
    item->m_strTotalmoney = b.Label("Totalmoney");
    return b;
}

GameObject* BuildMoneyhistoryView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Moneyhistoryview");
    auto* view = b.Target<csMoneyhistoryView>();
    csTreeBuilder menus = b.Node("Leftmenus");
    csTreeBuilder crystal = menus.Node("Crystal");
    crystal.AsButton(&csMoneyhistoryView::OnClickedCrystal);
    crystal.Node("On");
    crystal.Node("Off");
    csTreeBuilder gold = menus.Node("Gold");
    gold.AsButton(&csMoneyhistoryView::OnClickedGold);
    gold.Node("On");
    gold.Node("Off");
    // Crystal is entry 0 and gold entry 1; code that picks a menu by position depends on this
    // order.
    view->m_objLeftmenus = {crystal.obj(), gold.obj()};
    view->m_tfMoneyitemparent = b.Node("Scroll").Node("Content").As(eng::LookRole::List).obj();
    // Looked up while the view is being built, so the line's template has to be registered by
    // then.
    view->m_pfMoneyitem = eng::Resources::Load<eng::ObjectTemplate>(csMoneyhistoryView::kItemTemplate);
    b.Exit("Exit", &csMoneyhistoryView::OnClickedExit);
    return b;
}

// Makes a heading, a dropdown and its caption label, and hands the label back through `caption` as
// well. For example, name "Types" with text "Kind" gives a label "TypesHeading" reading "Kind"
// beside a node "Types".
eng::Dropdown* Choice(const csTreeBuilder& b, const char* name, const char* says,
                      eng::Ref<eng::Text>& caption) {
    // What the choice is of, before it, in place of the art's heading.
    b.Label(std::string(name) + "Heading")->SetText(says);
    csTreeBuilder node = b.Node(name);
    auto* dd = node.Add<eng::Dropdown>();
    eng::Text* label = node.Label("Label");
    dd->SetCaptionText(label);
    caption = label;
    return dd;
}

GameObject* BuildCustomerQuestion(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "CustomerQuestion");
    auto* form = b.Target<csCustomerQuestion>();
    form->m_txtNickname = b.Label("Nickname");
    form->m_txtPhoneos = b.Label("Phoneos");
    form->m_ddTypes = Choice(b, "Types", "Kind", form->m_txtType);
    form->m_ddYear = Choice(b, "Year", "Year", form->m_txtYear);
    form->m_ddMonth = Choice(b, "Month", "Month", form->m_txtMonth);
    form->m_ddDay = Choice(b, "Day", "Day", form->m_txtDay);
    form->m_ddHour = Choice(b, "Hour", "Hour", form->m_txtHour);
    eng::InputField* email = b.Input("Email");
    form->m_txtInpuEmail = email;
    // The form keeps both the field and the label inside it. The lookup is dereferenced unchecked,
    // so an input node must always have a child called "Text".
    form->m_txtEmail = email->gameObject()->FindChild("Text")->GetComponent<eng::Text>();
    eng::InputField* contents = b.Input("Contents");
    form->m_txtInputContents = contents;
    form->m_txtContents = contents->gameObject()->FindChild("Text")->GetComponent<eng::Text>();
    csTreeBuilder notice = b.Node("Completenotice");
    // Starts hidden, as the notice belongs to a completed inquiry.
    notice->SetActive(false);
    form->m_uiCompletenotice = notice;
    b.Button("Confirm", &csCustomerQuestion::OnClickedConfirm);
    b.Button("Rewrite", &csCustomerQuestion::OnClickedRewrite);
    b.Button("Cancel", &csCustomerQuestion::OnClickedCancel);
    b.Exit("Exit", &csCustomerQuestion::OnClickedExit);
    return b;
}

// Instantiates the template inside the opener, resets its placement and gives it the canvas size.
// Returns null when the template, the opener or the new object is missing.
GameObject* OpenUnder(const char* path, GameObject* opener) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
    if (tmpl == nullptr || opener == nullptr) return nullptr;
    GameObject* obj = eng::Instantiate(tmpl, opener);
    if (obj == nullptr) return nullptr;
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    GameObject* canvas = csUIView::SceneCanvas();
    // Position and scale are relative to the opener, so the size is copied from the canvas to
    // cover it. Without a canvas, or a rect on either object, the template's own size stays.
    if (auto* rt = obj->rectTransform())
        if (auto* crt = canvas != nullptr ? canvas->rectTransform() : nullptr)
            rt->SetSizeDelta(crt->sizeDelta());
    // The opener is recorded but not hidden: the screen lies inside it.
    if (auto* view = obj->GetComponent<csUIView>()) view->m_objHideBack = opener;
    // Done last, so the size and m_objHideBack are already set when the screen is switched on.
    obj->SetActive(true);
    return obj;
}

}  // namespace

eng::GameObject* community::OpenOnCanvas(const char* path, eng::GameObject* opener) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
    if (tmpl == nullptr) return nullptr;
    // May return null even with a valid template, which the fallback and the second null check
    // below deal with.
    GameObject* obj = csUIView::OpenOnCanvas(tmpl);
    // Without a scene canvas the screen goes under its opener.
    if (obj == nullptr && opener != nullptr && csUIView::SceneCanvas() == nullptr) {
        // Unlike OpenUnder, this path resets only position and scale and leaves the size alone, as
        // there is no canvas to copy it from.
        obj = eng::Instantiate(tmpl, opener);
        if (obj == nullptr) return nullptr;
        obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    }
    if (obj == nullptr) return nullptr;
    // Recorded, not hidden: the lobby hub's object holds the canvas the screen lies on.
    if (auto* view = obj->GetComponent<csUIView>()) view->m_objHideBack = opener;
    obj->SetActive(true);
    return obj;
}

eng::GameObject* ShowMoneyhistoryView(eng::GameObject* opener) {
    // Initialisation follows opening, so the view already has its opener and is active when its
    // data is set up. The object is returned even if it carries no such view.
    GameObject* obj = OpenUnder(csMoneyhistoryView::kTemplate, opener);
    if (auto* view = obj != nullptr ? obj->GetComponent<csMoneyhistoryView>() : nullptr)
        view->InitMoneyhistoryView();
    return obj;
}

eng::GameObject* ShowCustomerQuestion(eng::GameObject* opener) {
    return OpenUnder(csCustomerQuestion::kTemplate, opener);
}

// Fills the template registry for all community screens and must run before the first Show or Make
// call. Line templates are registered ahead of the views that load them.
void RegisterCommunityTemplates() {
    csUITemplates::Register(csMoneyhistoryView::kItemTemplate, BuildMoneyhistoryitem);
    csUITemplates::Register(csMoneyhistoryView::kTemplate, BuildMoneyhistoryView);
    csUITemplates::Register(csCustomerQuestion::kTemplate, BuildCustomerQuestion);
    community::RegisterMailTemplates();
    community::RegisterNoticeTemplates();
    community::RegisterChatTemplates();
    community::RegisterUserinfoTemplates();
}
