/*
 * Builds the popup's forms from one template through Open, which pauses the preview, fits the
 * buttons to the form, converts the text and places the object. Start then fills in the labels
 * nobody set, and FixedUpdate watches for the back key or a touch. Buttons, key and touch end in
 * ClosePopup, and OnDestroy restarts a preview that Open had paused. The time stamp
 * csUIView::ESCAPETIME is shared, so popups lying over each other close one at a time.
 */
#include "game/ui/csMessagePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Animation.h"
#include "engine/text/ReplaceAll.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"

namespace {

using eng::ReplaceAll;

// Reads the label from the button's first child, so a node added to a button ahead of its text
// would hide the label from SetLabel.
eng::Text* LabelOf(eng::Button* button) {
    if (!button) return nullptr;
    eng::GameObject* first = button->gameObject()->GetChild(0);
    return first ? first->GetComponent<eng::Text>() : nullptr;
}

// Places a popup under its parent as every shared popup is placed.
void Place(eng::GameObject* popup, eng::GameObject* parent) {
    if (parent) popup->SetParent(parent, false);
    popup->transform()->SetLocalScale({1.f, 1.f, 1.f});
    popup->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (auto* rt = popup->rectTransform()) rt->SetAnchoredPosition({0.f, 0.f});
}

// Closing at a touch anywhere is not seen: the form without buttons shows what a touch does as its
// one button, which closes as the back key does.
constexpr const char* kCloser = "Popup/Close";

void ShowCloser(csMessagePopup& popup) {
    if (eng::GameObject* close = popup.gameObject()->FindChild(kCloser)) close->SetActive(true);
}

}  // namespace

// Tries the whole text first, because fragments could break up a sentence that has a translation
// of its own. Table keys must hold <BR> where the caller had a line feed, since that change comes
// first. Without the store it is the only change made.
std::string csMessagePopup::GetEngmessage(std::string_view text) {
    std::string out(text);
    ReplaceAll(out, "\n", "<BR>");
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    if (!store) return out;
    if (auto it = store->m_hashEngpopups.find(out); it != store->m_hashEngpopups.end()) return it->second;
    // Each fragment works on what the earlier ones left, so list order matters: with the rows 레벨
    // to Level and then Level 업 to Level up, "레벨 업" becomes "Level 업" and then "Level up". Rows
    // lacking CONTENT or ENG are skipped.
    for (const csRow& row : store->m_lstEngpopups) {
        if (!row) continue;
        auto content = row->find("CONTENT");
        auto eng = row->find("ENG");
        if (content == row->end() || eng == row->end()) continue;
        ReplaceAll(out, content->second, eng->second);
    }
    return out;
}

csMessagePopup* csMessagePopup::Open(std::string_view text, Form form, eng::GameObject* parent, bool animate,
                                     csAction onOK, csAction onCancel) {
    // Pausing comes before the template is loaded, so the failure path below has to restart the
    // preview itself: no popup will exist whose OnDestroy could do it.
    const bool paused = m_fnPausePreview ? m_fnPausePreview() : false;
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kTemplate);
    eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl) : nullptr;
    csMessagePopup* popup = obj ? obj->GetComponent<csMessagePopup>() : nullptr;
    if (!popup) {
        eng::Debug::LogError("csMessagePopup: the template {} is missing", kTemplate);
        if (obj) eng::Destroy(obj);
        if (paused && m_fnRestartPreview) m_fnRestartPreview();
        return nullptr;
    }
    popup->m_actOK = std::move(onOK);
    popup->m_actCancel = std::move(onCancel);
    // The template starts with OK and Cancel shown, so a form only hides what it lacks: OkOnly
    // drops Cancel, NoButtons drops both and shows the closer in their place.
    if (form != Form::Question) {
        if (eng::Button* c = popup->m_btnCancel.get()) c->gameObject()->SetActive(false);
        if (form == Form::NoButtons) {
            if (eng::Button* ok = popup->m_btnOK.get()) ok->gameObject()->SetActive(false);
            ShowCloser(*popup);
        }
    }
    if (eng::Text* t = popup->m_strMessage.get()) t->SetText(GetEngmessage(text));
    if (animate) {
        if (auto* ani = obj->GetComponent<eng::Animation>()) ani->Play(kOpenAni);
    }
    popup->m_bPausedpreview = paused;
    Place(obj, parent);
    return popup;
}

eng::GameObject* csMessagePopup::ShowPlain(std::string_view text, bool animate) {
    csMessagePopup* p = Open(text, Form::NoButtons, csUIView::SceneCanvas(), animate, {}, {});
    return p ? p->gameObject() : nullptr;
}

// A null parent leaves the popup unparented; the scene canvas does not step in, unlike in the
// ShowQuestion that takes two actions.
eng::GameObject* csMessagePopup::ShowPopup(std::string_view text, eng::Transform* parent, bool animate) {
    csMessagePopup* p = Open(text, Form::NoButtons, parent ? parent->gameObject() : nullptr, animate, {}, {});
    return p ? p->gameObject() : nullptr;
}

eng::GameObject* csMessagePopup::ShowPopup(std::string_view text, csAction onOK, bool animate) {
    csMessagePopup* p = Open(text, Form::OkOnly, csUIView::SceneCanvas(), animate, std::move(onOK), {});
    return p ? p->gameObject() : nullptr;
}

eng::GameObject* csMessagePopup::ShowQuestionHere(std::string_view text, csAction onOK, bool animate) {
    eng::GameObject* canvas = csUIView::SceneCanvas();
    return ShowQuestion(text, std::move(onOK), canvas ? canvas->transform() : nullptr, animate, {}, {});
}

eng::GameObject* csMessagePopup::ShowQuestion(std::string_view text, csAction onOK, eng::Transform* parent,
                                              bool animate, std::string_view okLabel,
                                              std::string_view cancelLabel) {
    csMessagePopup* p =
        Open(text, Form::Question, parent ? parent->gameObject() : nullptr, animate, std::move(onOK), {});
    if (!p) return nullptr;
    // Start has yet to run and would write "OK" over this label; the flag holds it back.
    if (!okLabel.empty()) {
        p->SetLabel(p->m_btnOK.get(), okLabel);
        p->m_bOklabelset = true;
    }
    if (!cancelLabel.empty()) {
        p->SetLabel(p->m_btnCancel.get(), cancelLabel);
        p->m_bCancellabelset = true;
    }
    // Set at once, because until Start runs the reference would still name an earlier popup or
    // none.
    m_lpQuestionpopup = p->gameObject();
    return p->gameObject();
}

void csMessagePopup::ShowQuestion(std::string_view text, csAction onOK, csAction onCancel,
                                  eng::Transform* parent, bool animate) {
    eng::GameObject* where = parent ? parent->gameObject() : csUIView::SceneCanvas();
    csMessagePopup* p = Open(text, Form::Question, where, animate, std::move(onOK), std::move(onCancel));
    if (p) m_lpQuestionpopup = p->gameObject();
}

void csMessagePopup::ShowPopupInPlace(std::string_view text) {
    if (eng::Button* ok = m_btnOK.get()) ok->gameObject()->SetActive(false);
    if (eng::Button* c = m_btnCancel.get()) c->gameObject()->SetActive(false);
    ShowCloser(*this);
    if (auto* ani = GetComponent<eng::Animation>()) ani->Play(kOpenAni);
    if (eng::Text* t = m_strMessage.get()) t->SetText(text);
    m_bDestroyonclose = false;
    gameObject()->SetActive(true);
}

void csMessagePopup::SetLabel(eng::Button* button, std::string_view label) {
    if (eng::Text* t = LabelOf(button)) t->SetText(label);
}

// Runs for messages as well as questions, so m_lpQuestionpopup also comes to name popups without
// buttons.
void csMessagePopup::Start() {
    m_lpQuestionpopup = gameObject();
    if (!m_bOklabelset) SetLabel(m_btnOK.get(), "OK");
    if (!m_bCancellabelset) SetLabel(m_btnCancel.get(), "Cancel");
}

void csMessagePopup::OnClickedOK() {
    // The action may close or replace this popup; keep only a handle.
    eng::Ref<csMessagePopup> self(this);
    if (m_actOK) {
        // Runs a copy, because the action may destroy this popup and with it the m_actOK being
        // executed.
        csAction act = m_actOK;
        act();
    }
    if (self) self->ClosePopup();
}

// The Cancel button comes here, while the back key goes straight to ClosePopup and leaves
// m_actCancel unrun.
void csMessagePopup::OnClickedCancel() {
    eng::Ref<csMessagePopup> self(this);
    if (m_actCancel) {
        csAction act = m_actCancel;
        act();
    }
    if (self) self->ClosePopup();
}

void csMessagePopup::ClosePopup() {
    if (m_bDestroyonclose)
        eng::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

void csMessagePopup::FixedUpdate() {
    const float now = eng::Time::time;
    // Input within 0.9 s of the last take is ignored: with the stamp at 1.0, a press at 1.75 does
    // nothing and one at 2.0 counts.
    if (now - csUIView::ESCAPETIME <= 0.9f) return;
    const bool back = eng::Input::GetKey(eng::KeyCode::Escape);
    // A touch is only for a popup it closes: one with an action taking the stamp would keep a
    // popup without buttons shown over it from ever going at a touch.
    if (!back && (eng::Input::touchCount() < 1 || m_actOK)) return;
    // Stamped before closing, so another popup updated in the same step finds a difference of 0
    // and stays open.
    csUIView::ESCAPETIME = now;
    ClosePopup();
}

// Tied to destruction and not to ClosePopup, so the preview also restarts when the popup goes down
// with its parent.
void csMessagePopup::OnDestroy() {
    if (m_bPausedpreview && m_fnRestartPreview) m_fnRestartPreview();
}

// ---- template ----

void csUITemplates::RegisterMessagepopup() {
    Register(csMessagePopup::kTemplate, [](eng::GameObject* parent) {
        csTreeBuilder root = csTreeBuilder::Root(parent, "Messagepopup", {1280.f, 720.f});
        root.As(eng::LookRole::Popup);
        root.Add<eng::Image>()->SetColor({0.f, 0.f, 0.f, 0.6f});  // blocks touches behind it
        auto* ani = root.Add<eng::Animation>();
        ani->playAutomatically = false;
        ani->AddClip({csMessagePopup::kOpenAni, 0.25f, false, {}});

        csTreeBuilder box = root.Node("Popup", {640.f, 360.f});
        box.Add<eng::Image>();
        auto* text = box.Node("Message", {560.f, 200.f}).Add<eng::Text>();
        text->SetFontSize(26);
        text->SetAlignment(eng::TextAnchor::MiddleCenter);

        // Text has to be the button's first child, where LabelOf looks; it stays empty until
        // ShowQuestion or Start writes it.
        auto makeButton = [&](const char* name, float x) {
            csTreeBuilder b = box.Node(name, {200.f, 70.f});
            b->transform()->SetLocalPosition({x, -120.f, 0.f});
            b.Add<eng::Image>();
            auto* button = b.Add<eng::Button>();
            b.Node("Text", {200.f, 70.f}).Add<eng::Text>();
            return button;
        };
        eng::Button* ok = makeButton("OK", -120.f);
        eng::Button* cancel = makeButton("Cancel", 120.f);
        // Sits at x 0 and would overlap OK and Cancel, so it starts inactive and ShowCloser turns
        // it on once they are hidden. Its path, Popup/Close, must match kCloser.
        csTreeBuilder closer = box.Node("Close", {200.f, 70.f});
        closer->transform()->SetLocalPosition({0.f, -120.f, 0.f});
        closer.As(eng::LookRole::Exit);
        eng::Button* close = closer.Add<eng::Button>();
        closer.Label("Text")->SetText("Close");
        closer->SetActive(false);

        // The popup comes last, once its tree exists; its buttons bind to it then.
        auto* popup = root.Target<csMessagePopup>();
        popup->m_strMessage = text;
        popup->m_btnOK = ok;
        popup->m_btnCancel = cancel;
        root.On(ok->onClick, &csMessagePopup::OnClickedOK);
        root.On(cancel->onClick, &csMessagePopup::OnClickedCancel);
        root.On(close->onClick, &csMessagePopup::ClosePopup);
        return root.obj();
    });
}
