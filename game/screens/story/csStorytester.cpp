/*
 * Puts a new story screen under the canvas on each start, whether from Start or from a click, and
 * tells it to play the test story.
 */
#include "game/screens/story/csStorytester.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/screens/story/csEventView2.h"

void csStorytester::Start() { StartEvent(0); }

void csStorytester::OnClickEvent() { StartEvent(0); }

csEventView2* csStorytester::StartEvent(int32_t /*eventindex*/) {
    eng::GameObject* canvas = m_Canvas.get();
    if (m_pfEventView == nullptr || canvas == nullptr) return nullptr;
    eng::GameObject* obj = eng::Instantiate(m_pfEventView, canvas);
    if (obj == nullptr) return nullptr;
    obj->SetActive(true);
    obj->transform()->SetLocalScale(eng::Vector3(1.f, 1.f, 1.f));
    obj->transform()->SetLocalPosition(eng::Vector3(0.f, 0.f, 0.f));
    // The size is copied once, before the story begins; a canvas resized later does not resize the
    // screen.
    if (eng::RectTransform* rt = obj->rectTransform())
        if (const eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    csEventView2* view = obj->GetComponent<csEventView2>();
    if (view != nullptr) view->InitStotytest();
    return view;
}
