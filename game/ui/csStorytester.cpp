/*
 * Puts a new story screen under the canvas and starts the test story on it, once at Start and
 * again on each click, leaving earlier screens in place.
 */
#include "game/ui/csStorytester.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

void csStorytester::Start() { StartEvent(0); }

void csStorytester::OnClickEvent() { StartEvent(0); }

eng::GameObject* csStorytester::StartEvent(int32_t /*eventindex*/) {
    eng::GameObject* canvas = m_Canvas.get();
    if (m_pfEventView == nullptr || canvas == nullptr) return nullptr;
    eng::GameObject* view = eng::Instantiate(m_pfEventView, canvas);
    if (view == nullptr) return nullptr;
    // A template may be inactive, scaled or shifted, so the screen is put right before the story
    // starts.
    view->SetActive(true);
    view->transform()->SetLocalScale(eng::Vector3(1.f, 1.f, 1.f));
    view->transform()->SetLocalPosition(eng::Vector3(0.f, 0.f, 0.f));
    if (eng::RectTransform* rt = view->rectTransform())
        if (eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    view->SendMessage("InitStotytest");
    return view;
}
