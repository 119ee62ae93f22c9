// The story player and the tutorial overlay, started for the screens that ask.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "game/data/csJsondatas.h"
#include "game/flow/csMainManager.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsQuest.h"
#include "game/screens/story/csEventView2.h"
#include "game/screens/story/csStoryscript.h"
#include "game/screens/story/csTutorialView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

// Puts story views and tutorial overlays on a given parent, or on the scene canvas when there is
// none. A tutorial request is accepted only if its step is ahead of the open one; a coroutine then
// plays the story tied to the step, waits until that view is gone, waits for the object to point
// at and creates the overlay. Between acceptance and creation m_iStartedtutorial marks the step as
// open, and afterwards m_Tutorialview does. Creating an overlay can also report a side tutorial
// group to the server.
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

// ---- the tutorial overlay ----

namespace {

// A missing column reads as an empty cell. The fallback is static because a reference is returned
// and has to outlive the call.
const csTablecell& Cell(const csTablerow& row, const char* column) {
    static const csTablecell empty;
    const csTablecell* cell = csStoryscript::Cell(row, column);
    return cell ? *cell : empty;
}

}  // namespace

bool csMainManager::ISTUTORIALING() const {
    const csTutorialView* view = m_Tutorialview.get();
    return view != nullptr && view->gameObject()->activeInHierarchy();
}

// Both ends belong to the range: 2500001 counts and 2510001 does not. Unlike ISTUTORIALING, this
// does not ask whether the overlay is visible.
bool csMainManager::ISSTRIKERTUTORIAL() const {
    const csTutorialView* view = m_Tutorialview.get();
    return view != nullptr && csTutorialView::m_bTutorialplayex && view->TUTORIALINDEX() >= 2500000 &&
           view->TUTORIALINDEX() <= 2500099;
}

void csMainManager::SetTutorialplayex(bool playing) { csTutorialView::m_bTutorialplayex = playing; }

bool csMainManager::StartTutorial(int32_t tutorialindex, eng::GameObject* parent, bool istutorialex) {
    if (csTutorialView* view = m_Tutorialview.get()) {
        if (view->TUTORIALINDEX() >= tutorialindex) return false;
        view->FinishTutorial();
    }
    // A step still waiting for its story or target is the open one too.
    if (m_iStartedtutorial >= tutorialindex) return false;
    StopCoroutine("CoStartTutorial");
    // Set before the coroutine starts, because that runs at once up to its first wait and may
    // already have created the overlay and set this back to 0. Setting it afterwards would leave
    // the step marked as open.
    m_iStartedtutorial = tutorialindex;
    StartCoroutine(CoStartTutorial(tutorialindex, parent, istutorialex), "CoStartTutorial");
    return true;
}

// The parent is held as a Ref since it may be destroyed during the waits; it then reads as null
// and the overlay goes to the scene canvas.
eng::Task csMainManager::CoStartTutorial(int32_t tutorialindex, eng::Ref<eng::GameObject> parent,
                                         bool istutorialex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (db != nullptr)
        for (const auto& [eventindex, row] : db->m_hashEvents) {
            if (!row || Cell(*row, "EVENTTYPE") != "1" ||
                csStoryscript::Int(Cell(*row, "DATA1")) != tutorialindex)
                continue;
            // Finished events are stored as characters, one index in each, so an index outside 1
            // to 65535 cannot be found and counts as not done.
            const bool done =
                um != nullptr && eventindex > 0 && eventindex <= 0xFFFF &&
                um->m_strEventcompletes.find(static_cast<char16_t>(eventindex)) != std::u16string::npos;
            if (Cell(*row, "ISAGAIN") == "1" || !done) {
                eng::Ref<eng::GameObject> story = StartEvent(eventindex, nullptr);
                while (story) co_await eng::NextFrame();
            }
            // The first matching event settles it, even when it was already done and nothing
            // played.
            break;
        }
    const csRow row = csTutorialView::Row(tutorialindex);
    if (!row || Cell(*row, "PARENT").empty()) {
        m_iStartedtutorial = 0;
        CreateTutorialView(tutorialindex, parent.get(), istutorialex, nullptr);
        co_return;
    }
    // The deadline is taken after the story has ended, and in unscaled time, so a paused game does
    // not stretch it.
    const float until = eng::Time::unscaledTime + m_fTutorialTimeout;
    for (;;) {
        if (eng::GameObject* target = csTutorialView::FindTarget(*row)) {
            m_iStartedtutorial = 0;
            CreateTutorialView(tutorialindex, parent.get(), istutorialex, target);
            co_return;
        }
        if (eng::Time::unscaledTime >= until) {
            // Nothing to point at: the step is dropped and no progress is stored. Waiting on for
            // ever would keep the step counted as open, and a screen that asks for it again once
            // its target is there would be refused.
            eng::Debug::LogWarning("tutorial {}: no {} to point at", tutorialindex, Cell(*row, "PARENT"));
            m_iStartedtutorial = 0;
            co_return;
        }
        co_await eng::NextFrame();
    }
}

bool csMainManager::CreateTutorialView(int32_t tutorialindex, eng::GameObject* parent, bool istutorialex,
                                       eng::GameObject* target) {
    eng::GameObject* under = parent != nullptr ? parent : csUIView::SceneCanvas();
    const eng::ObjectTemplate* tmpl =
        m_pfTutorialView ? m_pfTutorialView
                         : eng::Resources::Load<eng::ObjectTemplate>(csTutorialView::kTemplatePath);
    eng::GameObject* obj = csUIView::PlaceUnder(tmpl, under);
    csTutorialView* view = obj ? obj->GetComponent<csTutorialView>() : nullptr;
    if (view == nullptr) return false;
    obj->SetActive(true);
    if (!view->InitTutorialView(tutorialindex, istutorialex, target)) {
        eng::Destroy(obj);
        return false;
    }
    m_Tutorialview = view;
    const int32_t base = tutorialindex / 100000 * 100000;
    // Groups 11 to 23 are reported. Step 1100001 gives base 1100000, which counts as done if the
    // stored string holds a character of value 11.
    if (tutorialindex >= 1100000 && tutorialindex <= 2399999) {
        const csUserManager* um = csUserManager::INSTANCE.get();
        bool done = false;
        if (um != nullptr)
            for (char16_t c : um->m_strTutoexdatas) done = done || static_cast<int32_t>(c) * 100000 == base;
        if (!done) StartCoroutine(CoTutoexComplete(base));
    }
    return true;
}

eng::Task csMainManager::CoTutoexComplete(int32_t tutoex) {
    // The finished side tutorials are the state's; a refusal changes nothing and says nothing.
    eng::TaskOf<csOutcome<ZGS_TUTOEX_COMPLETE_SUCC_U>> call = csRequestTask::Call<ZGS_TUTOEX_COMPLETE_SUCC_U>(
        [tutoex](csNetworkManager& n) { return n.SendTutoexComplete(tutoex); },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    co_await call;
}
