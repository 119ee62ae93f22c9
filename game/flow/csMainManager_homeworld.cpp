// The screens of other folders the mothership hub opens, each over the screen it hides.
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/flow/csMainManager.h"
#include "game/screens/arena/csArenastoreview.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/screens/market/csGachyagate.h"
#include "game/screens/market/csMarketTemplates_gachya.h"
#include "game/screens/market/csPickupgate.h"
#include "game/screens/parts/csLibraryLogView.h"
#include "game/screens/parts/csLibrarySelectView.h"

namespace {

const eng::ObjectTemplate* TemplateAt(const char* path) {
    return eng::Resources::Load<eng::ObjectTemplate>(path);
}

// Null stands for two outcomes, a screen that could not be opened and an opened object without a
// T, so one check before the caller's Init call covers both.
template <class T>
T* Open(const char* path, eng::GameObject* hideback) {
    eng::GameObject* obj = homeworld::OpenOver(TemplateAt(path), hideback);
    return obj != nullptr ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

eng::GameObject* csMainManager::ShowGachyagate(eng::GameObject* hideback) {
    csGachyagate* gate = Open<csGachyagate>(kGachyagateTemplate, hideback);
    if (gate == nullptr) return nullptr;
    gate->InitGachyagate();
    return gate->gameObject();
}

eng::GameObject* csMainManager::ShowPickupgate(eng::GameObject* hideback) {
    csPickupgate* gate = Open<csPickupgate>(kPickupgateTemplate, hideback);
    if (gate == nullptr) return nullptr;
    gate->InitPickupgate();
    return gate->gameObject();
}

eng::GameObject* csMainManager::ShowLibraryLogView(eng::GameObject* hideback) {
    csLibraryLogView* view = Open<csLibraryLogView>(csLibraryLogView::kTemplatePath, hideback);
    if (view == nullptr) return nullptr;
    view->InitLibraryLogView();
    return view->gameObject();
}

eng::GameObject* csMainManager::ShowLibrarySelectView(eng::GameObject* hideback) {
    // It fills itself when shown.
    csLibrarySelectView* view = Open<csLibrarySelectView>(csLibrarySelectView::kTemplatePath, hideback);
    return view != nullptr ? view->gameObject() : nullptr;
}

eng::GameObject* csMainManager::ShowArenastore(eng::GameObject* hideback) {
    // One store, shown again and filled anew on each opening.
    static eng::Ref<csArenastoreview> kept;
    // The static outlives the call, so the build runs only while the reference is empty. If the
    // opened object has no csArenastoreview, the reference stays empty and the next call builds
    // again.
    if (!kept) {
        eng::GameObject* obj = csUIView::OpenOnCanvas(TemplateAt(csArenastoreview::kTemplatePath));
        if (obj == nullptr) return nullptr;
        obj->SetActive(false);
        kept = obj->GetComponent<csArenastoreview>();
        if (!kept) return nullptr;
    }
    csArenastoreview* store = kept.get();
    // Switching off first makes the SetActive(true) below a real change even when the store is
    // still showing. The hide-back fields are set in between, so they are in place by the time it
    // activates.
    store->gameObject()->SetActive(false);
    store->m_objHideBack = hideback;
    // Hiding an ancestor would hide the store along with it. With the store's own canvas as
    // hideback, the flag is therefore false although m_objHideBack still points at the canvas; a
    // null hideback also gives false.
    store->m_bHideback = hideback != nullptr && !store->transform()->IsChildOf(hideback->transform());
    store->gameObject()->SetActive(true);
    store->InitArenastore();
    return store->gameObject();
}
