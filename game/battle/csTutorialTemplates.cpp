/*
 * Supplies simple builders for the tutorial's scene pieces and registers them under the paths that
 * the header names. Each builder makes its nodes under the parent it is given and returns the
 * root. The node names and the child order are part of the contract, since pieces are looked up by
 * path or by child index. The overlay's builder loads the arrow template when it runs, so the
 * arrow must be registered by then.
 */
#include "game/battle/csTutorialTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/csTutorial.h"
#include "game/ui/csSpeech.h"

namespace {

using eng::GameObject;

// The check comes first so that a template registered earlier wins, and a repeated call changes
// nothing.
void RegisterOnce(std::string_view path, eng::TemplateFactory factory) {
    if (eng::Resources::Exists(path)) return;
    eng::Resources::RegisterTemplate(std::string(path), std::move(factory));
}

// The overlay carries only the step's component; its arrow template comes with it.
GameObject* BuildOverlay(GameObject* parent) {
    auto* root = GameObject::Create("Tutorial", parent);
    auto* overlay = root->AddComponent<csTutorial>();
    overlay->m_pfTutorialArrow =
        eng::Resources::Load<eng::ObjectTemplate>(std::string(kTutorialArrowTemplate));
    return root;
}

GameObject* BuildArrow(GameObject* parent) {
    auto* root = GameObject::CreateUI("TutorialArrow", parent);
    root->AddComponent<eng::Image>();
    return root;
}

// Child 0 dims the screen; child 1 speaks, its child 0 holding the text.
GameObject* BuildBalloon(GameObject* parent) {
    auto* root = GameObject::CreateUI("TutorialNew2", parent);
    // Created before the body, which is what makes it child 0. With zero alpha it starts out fully
    // transparent.
    GameObject::CreateUI("Dim", root)->AddComponent<eng::Image>()->SetColor({0.f, 0.f, 0.f, 0.f});
    auto* body = GameObject::CreateUI("Balloon", root);
    body->AddComponent<eng::Image>();
    // A layer of its own between body and text: when the body is mirrored, the holder can be
    // mirrored back to keep the text readable.
    auto* holder = GameObject::CreateUI("Holder", body);
    auto* speech = body->AddComponent<csSpeech>();
    speech->m_textBalloon = GameObject::CreateUI("Text", holder)->AddComponent<eng::Text>();
    return root;
}

// A bare node without a label, so looking up label text on it finds nothing.
GameObject* BuildCheckzone(GameObject* parent) { return GameObject::Create("checkzone", parent); }

// The label sits at "icon-warpzone2" / first child / first child.
GameObject* BuildWarpzone(GameObject* parent) {
    auto* root = GameObject::Create("warpzone", parent);
    auto* icon = GameObject::Create("icon-warpzone2", root);
    // The inner call makes "Inner" under the icon first, and the label then goes under it; each is
    // the only child of its parent.
    GameObject::Create("Label", GameObject::Create("Inner", icon))->AddComponent<eng::Text>();
    return root;
}

}  // namespace

void RegisterTutorialTemplates() {
    // Goes in ahead of the overlay, whose builder loads this path.
    RegisterOnce(kTutorialArrowTemplate, BuildArrow);
    RegisterOnce(kTutorialOverlayTemplate, BuildOverlay);
    RegisterOnce(kTutorialBalloonTemplate, BuildBalloon);
    RegisterOnce(kTutorialCheckzoneTemplate, BuildCheckzone);
    RegisterOnce(kTutorialWarpzoneTemplate, BuildWarpzone);
}
