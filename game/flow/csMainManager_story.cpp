// The story player and the tutorial overlay, started for the screens that ask.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/flow/csMainManager.h"
#include "game/screens/story/csEventView2.h"
#include "game/ui/csUIView.h"

eng::GameObject* csMainManager::StartEvent(int32_t eventindex, eng::Transform* parent) {
    const eng::ObjectTemplate* tmpl =
        m_pfEventView ? m_pfEventView
                      : eng::Resources::Load<eng::ObjectTemplate>(csEventView2::kTemplatePath);
    eng::GameObject* under = parent != nullptr ? parent->gameObject() : csUIView::SceneCanvas();
    eng::GameObject* obj = csUIView::PlaceUnder(tmpl, under);
    if (obj == nullptr) return nullptr;
    if (eng::RectTransform* rt = obj->rectTransform())
        if (const eng::RectTransform* prt = under->rectTransform()) rt->SetSizeDelta(prt->rect().size());
    obj->SetActive(true);
    m_objEventView = obj;
    if (auto* view = obj->GetComponent<csEventView2>()) view->InitEventView(eventindex);
    return obj;
}
