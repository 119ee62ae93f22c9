/*
 * Runs creation hooks over freshly built object trees and fills the template registry. Register
 * wraps a factory so that RunCreationHooks walks its result through CreateTree before the caller
 * receives the root. RegisterUiTemplates makes the registrations and connects the login flow's
 * popup callback to csMessagePopup, unless a callback is already set.
 */
#include "game/ui/csUITemplates.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csLook.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csPrefabEng.h"
#include "game/ui/csTouchEffect.h"
#include "game/ui/csUISound.h"
#include "game/ui/csUIView.h"

namespace {

void CreateTree(eng::GameObject* obj, std::vector<eng::Component*>& scratch) {
    // The list is a copy because a hook may add components to the object while the loop runs. One
    // vector serves the whole recursion, since this object's loop is finished before a child's
    // call clears it.
    scratch.clear();
    for (int i = 0; i < obj->componentCount(); ++i) scratch.push_back(obj->GetComponentAt(i));
    for (eng::Component* c : scratch) {
        if (auto* p = dynamic_cast<csPrefabEng*>(c))
            p->eng_Create();
        else if (auto* s = dynamic_cast<csUISound*>(c))
            s->eng_Create();
    }
    for (int i = 0; i < obj->childCount(); ++i) CreateTree(obj->GetChild(i), scratch);
}

}  // namespace

void csUITemplates::RunCreationHooks(eng::GameObject* root) {
    if (!root) return;
    std::vector<eng::Component*> scratch;
    CreateTree(root, scratch);
}

void csUITemplates::Register(std::string path, eng::TemplateFactory factory) {
    eng::Resources::RegisterTemplate(std::move(path), [f = std::move(factory)](eng::GameObject* parent) {
        // An empty factory yields a null root, which RunCreationHooks ignores.
        eng::GameObject* root = f ? f(parent) : nullptr;
        RunCreationHooks(root);
        return root;
    });
}

void RegisterUiTemplates() {
    csLook::Install();
    csUITemplates::RegisterMessagepopup();
    csUITemplates::RegisterMessageitempopup();
    csUITemplates::RegisterItemrecvpopup();
    csUITemplates::RegisterOperatorrecvpopup();
    csUITemplates::RegisterLoadingView();
    csTouchEffect::RegisterTemplate();
    RegisterIconTemplates();
    csInventoryitems::RegisterTemplates();
    // The login flow shows its texts through the shared message popup.
    if (!csUserManager::m_fnShowPopup)
        csUserManager::m_fnShowPopup = [](const csUserManager::LoginPopup& p) {
            if (p.question) {
                // A question without its own parent goes under the scene canvas; with no canvas
                // either, it gets a null transform.
                eng::GameObject* parent = p.parent ? p.parent : csUIView::SceneCanvas();
                csMessagePopup::ShowQuestion(p.text, p.onOk, parent ? parent->transform() : nullptr, false,
                                             p.okLabel, p.cancelLabel);
            } else if (p.onOk)
                csMessagePopup::ShowPopup(p.text, p.onOk);
            else
                csMessagePopup::ShowPopup(p.text, p.parent ? p.parent->transform() : nullptr);
        };
}
