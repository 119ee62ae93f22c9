/*
 * Resets the background's layers for a stage and scrolls the first child's texture. Start looks
 * the layers up by name, and both stage methods then put them back at their local origin, passing
 * over a layer that was not found. Scrolling works apart from the layers, through a material this
 * component owns.
 */
#include "game/battle/csBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void Home(const eng::Ref<eng::Transform>& layer) {
    if (eng::Transform* t = layer.get()) t->SetLocalPosition({0.f, 0.f, 0.f});
}

eng::Transform* Layer(eng::GameObject* root, const char* name) {
    eng::GameObject* obj = root->FindChild(name);
    return obj ? obj->transform() : nullptr;
}

}  // namespace

void csBackground::Start() {
    eng::GameObject* root = gameObject();
    m_tfLayer1 = Layer(root, "Layer1");
    m_tfLayer2 = Layer(root, "Layer2");
    (void)Layer(root, "Layer3");  // found but not kept
    m_tfLayer4 = Layer(root, "Layer4");
}

// Unlike Bossstage, this also switches the first background object on.
void csBackground::Generalstage() {
    Home(m_tfLayer2);
    Home(m_tfLayer4);
    Home(m_tfLayer1);
    if (eng::GameObject* first = m_objBackgrounds[0].get()) first->SetActive(true);
}

void csBackground::Bossstage() {
    Home(m_tfLayer2);
    Home(m_tfLayer4);
    Home(m_tfLayer1);
}

void csBackground::MoveBackground(float dx, float dy) {
    eng::GameObject* first = gameObject()->GetChild(0);
    eng::SpriteRenderer* renderer = first ? first->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (renderer == nullptr) return;
    // The material is made on the first move, and again whenever the renderer has been given
    // another one. It starts from that material's offset, so the texture does not jump.
    if (!m_pMaterial || renderer->material() != m_pMaterial.get()) {
        const eng::Material* shared = renderer->material();
        m_pMaterial =
            std::make_unique<eng::Material>(shared ? shared->name + " (Instance)" : "Background (Instance)",
                                            shared ? shared->shader : std::string());
        if (shared) m_pMaterial->mainTextureOffset = shared->mainTextureOffset;
        renderer->SetMaterial(m_pMaterial.get());
    }
    m_pMaterial->mainTextureOffset.x += dx;
    m_pMaterial->mainTextureOffset.y += dy;
}
