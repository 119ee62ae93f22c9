/*
 * Shows a message with a row of required items, and registers the two object templates it is made
 * from. ShowNeeditemPopup instantiates the popup template, has InitNeeditemPopup fill in the text
 * and one cell per item, then fits the result to the scene canvas. Cell parts are found by child
 * name, so the names in the templates and in the fill code must agree. The OK button and the
 * Escape key both end in OnClickedOK, which destroys the whole popup.
 */
#include "game/ui/csMessageitempopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Animation.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"

namespace {

// Index 7 is answered from m_lGold instead of the item map. A missing user manager or a missing
// map entry counts as 0, so an item the player does not own reads 0 rather than blank.
int64_t OwnedAmount(int32_t itemindex) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (!um) return 0;
    if (itemindex == 7) return um->m_lGold;
    auto it = um->m_hashMyitems.find(itemindex);
    return it == um->m_hashMyitems.end() ? 0 : it->second.m_iCount;
}

void PlayOpen(eng::GameObject* obj) {
    if (auto* ani = obj->GetComponent<eng::Animation>()) ani->Play(csMessagePopup::kOpenAni);
}

}  // namespace

void csMessageitempopup::ShowNeeditemPopup(std::string_view text, const std::vector<jsNeeditem>& items) {
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kTemplate);
    eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl) : nullptr;
    auto* popup = obj ? obj->GetComponent<csMessageitempopup>() : nullptr;
    // An instance without the popup component is destroyed here, so a failed call leaves no stray
    // object behind.
    if (!popup) {
        if (obj) eng::Destroy(obj);
        return;
    }
    PlayOpen(obj);
    popup->InitNeeditemPopup(text, items);
    eng::GameObject* canvas = csUIView::SceneCanvas();
    if (canvas) obj->SetParent(canvas, false);
    // Local scale and position are relative to the parent, so they are set after the popup has
    // been attached to the canvas.
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (auto* rt = obj->rectTransform()) {
        // Taking the canvas size lets the dark backdrop cover the whole screen; without a canvas
        // the popup keeps the size from its template.
        if (canvas && canvas->rectTransform()) rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
        rt->SetAnchoredPosition({0.f, 0.f});
    }
}

void csMessageitempopup::InitNeeditemPopup(std::string_view text, const std::vector<jsNeeditem>& items) {
    PlayOpen(gameObject());
    if (eng::Text* t = m_strMessage.get()) t->SetText(text);
    eng::GameObject* row = m_tfItemlist.get();
    if (row) {
        // Runs backwards because destroying a child at once shifts the indexes of those after it.
        // Only the two end pieces survive, so filling the popup again does not pile up old cells.
        for (int i = row->childCount() - 1; i >= 0; --i) {
            eng::GameObject* c = row->GetChild(i);
            if (c->name() != "TABLELEFT" && c->name() != "TABLERIGHT") eng::DestroyImmediate(c);
        }
        const csJsondatas* store = csJsondatas::INSTANCE.get();
        const csBundleManager* bundles = csBundleManager::INSTANCE.get();
        for (const jsNeeditem& need : items) {
            eng::GameObject* cell = m_pfGameicon ? eng::Instantiate(m_pfGameicon.get(), row) : nullptr;
            if (!cell) continue;
            cell->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            cell->transform()->SetLocalScale({1.f, 1.f, 1.f});
            eng::GameObject* icon = cell->FindChild("itemicon");
            if (icon && store && bundles) {
                auto it = store->m_hashIteminfo.find(need.ITEMINDEX);
                // The icon needs an item entry, a record behind it and an icon name. If one is
                // missing the cell keeps its template picture, but both amounts below are still
                // written.
                if (it != store->m_hashIteminfo.end() && it->second && it->second->ICON) {
                    if (auto* img = icon->GetComponent<eng::Image>())
                        img->SetSprite(bundles->Resourceload("Images/UI/" + *it->second->ICON));
                }
            }
            // The red is unconditional, not the outcome of a comparison with the owned amount. For
            // a need of 30 with 12 owned, this label reads 30 and the one under "Count" reads 12.
            if (eng::GameObject* tag = cell->FindChild("tagname")) {
                if (auto* t = tag->GetComponent<eng::Text>()) {
                    t->SetText(eng::Format("{0}", need.COUNT));
                    t->SetColor({1.f, 0.f, 0.f, 1.f});
                }
            }
            if (icon) {
                if (eng::GameObject* check = icon->FindChild("check")) check->SetActive(false);
                if (eng::GameObject* count = icon->FindChild("Count")) {
                    count->SetActive(true);
                    // The label is taken by position, so the text has to stay the first child of
                    // "Count" in the cell template.
                    if (eng::GameObject* label = count->GetChild(0)) {
                        if (auto* t = label->GetComponent<eng::Text>())
                            t->SetText(eng::Format("{0}", OwnedAmount(need.ITEMINDEX)));
                    }
                }
            }
        }
        // New cells are added behind both end pieces. With two items the order is left, right, a,
        // b, and this move makes it left, a, b, right.
        if (eng::GameObject* right = row->FindChild("TABLERIGHT")) right->SetAsLastSibling();
    }
    gameObject()->SetActive(true);
}

void csMessageitempopup::OnClickedOK() { eng::Destroy(gameObject()); }

void csMessageitempopup::Start() { INSTANCE = gameObject(); }

void csMessageitempopup::FixedUpdate() {
    // ESCAPETIME is shared through csUIView, so one key press is not handled again straight away.
    // After a press handled at 10.0, Escape is ignored here up to and including 11.0.
    if (eng::Time::time - csUIView::ESCAPETIME > 1.0f && eng::Input::GetKey(eng::KeyCode::Escape)) {
        csUIView::ESCAPETIME = eng::Time::time;
        OnClickedOK();
    }
}

// ---- templates ----

void csUITemplates::RegisterMessageitempopup() {
    Register(csMessageitempopup::kCellTemplate, [](eng::GameObject* parent) {
        csTreeBuilder root = csTreeBuilder::Root(parent, "Gameicon", {120.f, 150.f});
        csTreeBuilder icon = root.Node("itemicon", {110.f, 110.f});
        icon.Add<eng::Image>();
        icon.Node("check", {40.f, 40.f}).Add<eng::Image>();
        csTreeBuilder count = icon.Node("Count", {110.f, 30.f});
        count.Node("Text", {110.f, 30.f}).Add<eng::Text>();
        // Starts hidden; InitNeeditemPopup turns it on when it writes the owned amount.
        count->SetActive(false);
        root.Node("tagname", {110.f, 30.f}).Add<eng::Text>();
        return root.obj();
    });
    Register(csMessageitempopup::kTemplate, [](eng::GameObject* parent) {
        csTreeBuilder root = csTreeBuilder::Root(parent, "Messageitempopup", {1280.f, 720.f});
        root.As(eng::LookRole::Popup);
        root.Add<eng::Image>()->SetColor({0.f, 0.f, 0.f, 0.6f});
        auto* ani = root.Add<eng::Animation>();
        // The clip does not start by itself: PlayOpen starts it by name, so the clip added next
        // must carry the same kOpenAni constant.
        ani->playAutomatically = false;
        ani->AddClip({csMessagePopup::kOpenAni, 0.25f, false, {}});
        csTreeBuilder box = root.Node("Popup", {720.f, 420.f});
        box.Add<eng::Image>();
        auto* message = box.Node("Message", {640.f, 120.f}).Add<eng::Text>();
        csTreeBuilder list = box.Node("Itemlist", {640.f, 160.f});
        list.Add<eng::HorizontalLayoutGroup>();
        list.Node("TABLELEFT", {20.f, 160.f}).Add<eng::Image>();
        list.Node("TABLERIGHT", {20.f, 160.f}).Add<eng::Image>();
        csTreeBuilder okObj = box.Node("OK", {200.f, 70.f});
        okObj.Add<eng::Image>();
        auto* ok = okObj.Add<eng::Button>();
        okObj.Node("Text", {200.f, 70.f}).Add<eng::Text>()->SetText("OK");

        // The popup comes last, once its tree exists; its button binds to it then.
        auto* popup = root.Target<csMessageitempopup>();
        popup->m_strMessage = message;
        popup->m_tfItemlist = list;
        // Loaded while the popup is being built, so the cell template has to be available by then.
        // A null reference here gives a popup with its message but no item cells.
        popup->m_pfGameicon = eng::Resources::Load<eng::ObjectTemplate>(csMessageitempopup::kCellTemplate);
        root.On(ok->onClick, &csMessageitempopup::OnClickedOK);
        return root.obj();
    });
}
