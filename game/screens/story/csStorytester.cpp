#include "game/screens/story/csStorytester.h"

#ifndef NDEBUG

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/net/Download.h"
#include "engine/resources/Resources.h"
#include "game/screens/story/csEventView2.h"
#include "game/screens/story/csStoryscript.h"
#include "game/ui/csUIView.h"

void csStorytester::StartEvent() {
    if (m_strStoryurl.empty()) {
        eng::Debug::LogWarning("story tester: no story address set");
        return;
    }
    if (m_Request) return;
    StartCoroutine(CoLoadTeststory());
}

eng::Task csStorytester::CoLoadTeststory() {
    m_Request = eng::DownloadRequest::StartGet(m_strStoryurl);
    while (!m_Request->isDone()) co_await eng::NextFrame();
    const eng::DownloadResult result = m_Request->result();
    m_Request.reset();
    csStoryscript::Rows rows = std::make_shared<std::vector<csTablerow>>();
    if (result.ok) {
        const eng::TextAsset asset("teststory.csv", result.body);
        rows = csStoryscript::PlainNames(*csStoryscript::Read("teststory.csv", &asset));
    } else {
        eng::Debug::LogWarning("story tester: {}", result.error);
    }
    const eng::ObjectTemplate* tmpl =
        m_pfEventView ? m_pfEventView
                      : eng::Resources::Load<eng::ObjectTemplate>(csEventView2::kTemplatePath);
    eng::GameObject* canvas = m_objCanvas ? m_objCanvas.get() : gameObject();
    eng::GameObject* obj = csUIView::PlaceUnder(tmpl, canvas);
    if (obj == nullptr) co_return;
    if (eng::RectTransform* rt = obj->rectTransform())
        if (const eng::RectTransform* prt = canvas->rectTransform()) rt->SetSizeDelta(prt->rect().size());
    obj->SetActive(true);
    if (auto* view = obj->GetComponent<csEventView2>()) view->InitStotytest(std::move(rows));
}

#endif
