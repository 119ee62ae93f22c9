/*
 * Links screens into a chain of openers and lets the back key close them one at a time. Activation
 * reaches OnShow, which hides the opener, and deactivation reaches OnHide, which shows it again;
 * both end in the sound hooks of the base. FixedUpdate and TakeBackKey share ESCAPETIME, so a
 * press taken by a popup also delays the screens. The placement helpers put views under the active
 * scene's canvas.
 */
#include "game/ui/csUIView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csPrefabEng.h"

std::vector<csUIView::csPopupProbe>& csUIView::Probes() {
    // Built on first use, so probes can register during static initialisation as well.
    static std::vector<csPopupProbe> probes;
    return probes;
}

void csUIView::AddBlockingPopupProbe(csPopupProbe probe) {
    auto& p = Probes();
    if (probe && std::find(p.begin(), p.end(), probe) == p.end()) p.push_back(probe);
}

void csUIView::RemoveBlockingPopupProbe(csPopupProbe probe) { std::erase(Probes(), probe); }

bool csUIView::IsBlockingPopupOpen() {
    if (csItemrecvPopup::INSTANCE || csMessagePopup::m_lpQuestionpopup) return true;
    for (csPopupProbe probe : Probes()) {
        if (probe()) return true;
    }
    return false;
}

eng::GameObject* csUIView::SceneCanvas() {
    eng::GameObject* scene = csNavigator::SCENE();
    return scene ? scene->FindChild("Canvas") : nullptr;
}

void csUIView::OnShow() {
    if (m_bHideback) {
        eng::GameObject* opener = m_objHideBack.get();
        if (m_bInstantpopup && opener) {
            // Deactivating the opener below runs its own OnHide. With its flag still set, that
            // would bring back the screen beneath it, so the flag goes off first.
            if (auto* view = opener->GetComponent<csUIView>()) view->m_bHideback = false;
        }
        if (opener) opener->SetActive(false);
    }
    if (csUserManager* um = csUserManager::INSTANCE.get()) um->RefreshTeaGongji();
    csUISound::OnShow();
}

void csUIView::OnHide() {
    // Only when the screen itself was deactivated: not through a parent, and
    // not destroyed while active.
    if (m_bHideback && !gameObject()->activeSelf()) {
        eng::GameObject* opener = m_objHideBack.get();
        if (m_bInstantpopup && opener) {
            // The flag returns before the opener is activated, so the opener's OnShow hides the
            // screen beneath it again.
            if (auto* view = opener->GetComponent<csUIView>()) view->m_bHideback = true;
        }
        if (opener) opener->SetActive(true);
    }
    csUISound::OnHide();
}

void csUIView::Start() {
    LASTONE = gameObject();
    csPrefabEng::RefitTitle(gameObject());
}

void csUIView::FixedUpdate() {
    if (IsBlockingPopupOpen()) return;
    if (eng::Time::time - ESCAPETIME > 1.0f && eng::Input::GetKey(eng::KeyCode::Escape)) {
        // The stamp moves before the close, so another screen handled in the same step sees a
        // difference of 0 and stays open.
        ESCAPETIME = eng::Time::time;
        OnClickedExit();
    }
}

void csUIView::OnClickedExit() { gameObject()->SetActive(false); }

bool csUIView::TakeBackKey() {
    if (eng::Time::time - ESCAPETIME > 0.9f && eng::Input::GetKey(eng::KeyCode::Escape)) {
        ESCAPETIME = eng::Time::time;
        return true;
    }
    return false;
}

eng::GameObject* csUIView::PlaceUnder(const eng::ObjectTemplate* tmpl, eng::GameObject* parent) {
    if (tmpl == nullptr || parent == nullptr) return nullptr;
    eng::GameObject* obj = eng::Instantiate(tmpl, parent);
    if (obj == nullptr) return nullptr;
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    return obj;
}

eng::GameObject* csUIView::OpenOnCanvas(const eng::ObjectTemplate* tmpl) {
    eng::GameObject* canvas = SceneCanvas();
    eng::GameObject* obj = PlaceUnder(tmpl, canvas);
    if (obj == nullptr) return nullptr;
    // The canvas cannot be null here, as PlaceUnder returns nothing without a parent.
    if (eng::RectTransform* rt = obj->rectTransform())
        if (const eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    return obj;
}

bool csUIView::MoveOnCanvas(eng::GameObject* obj) {
    eng::GameObject* canvas = SceneCanvas();
    if (obj == nullptr || canvas == nullptr) return false;
    obj->transform()->SetParent(canvas->transform(), false);
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (eng::RectTransform* rt = obj->rectTransform())
        if (const eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    return true;
}

void csUIView::DestroyChildren(eng::GameObject* parent) {
    if (parent == nullptr) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        eng::GameObject* child = parent->GetChild(i);
        // Unlinking shortens the child list at once, so the loop counts down and the remaining
        // indices stay valid.
        child->transform()->SetParent(nullptr, false);
        eng::Destroy(child);
    }
}
