/*
 * Shows one figure built from a ship template, with the skeleton chosen by the preview index, then
 * walks it and passes touches to it. StartPreview replaces the old figure and starts the walk
 * coroutine; PausePreview stops the walk and destroys the figure but keeps the index, which
 * RestartPreview reuses. The walk and the touch check both wait while the figure's ISMOV is false,
 * so a flinch holds it in place.
 */
#include "game/battle/csSDPreview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/battle/csSDHero.h"
#include "game/data/csJsondatas.h"

namespace {

// The template of ship row 1, the one every preview shows.
const eng::ObjectTemplate* FigureTemplate() {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    if (store == nullptr) return nullptr;
    const auto it = store->m_hashSpaceships.find(1);
    if (it == store->m_hashSpaceships.end() || !it->second || !it->second->PREFAB) return nullptr;
    return eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/" + *it->second->PREFAB);
}

}  // namespace

float csSDPreview::WalkSpeed(float localx) {
    // At -2800 the distance is 300, giving 6.5 - 3 = 3.5. Without the floor, the speed would turn
    // negative beyond 650 units and push the figure the wrong way.
    return std::max(0.5f, 6.5f - std::fabs((localx - kCentre) * 0.01f));
}

void csSDPreview::StartPreview(int32_t index) {
    m_iPreviewindex = index;
    if (csSDHero* old = m_Figure.get()) eng::Destroy(old->gameObject());
    m_Figure = nullptr;
    const eng::ObjectTemplate* tmpl = FigureTemplate();
    eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl, gameObject()) : nullptr;
    if (obj == nullptr) {
        eng::Debug::LogWarning("csSDPreview: no template for ship row 1");
        return;
    }
    obj->transform()->SetLocalPosition({kCentre, 0.f, 0.f});
    csSDHero* figure = obj->AddComponent<csSDHero>();
    figure->InitHero(index);
    m_Figure = figure;
    // Stops the walk of an earlier start, so two coroutines never move the same figure.
    StopCoroutine("CoPreviewWalk");
    StartCoroutine(CoPreviewWalk(), "CoPreviewWalk");
}

bool csSDPreview::PausePreview() {
    StopCoroutine("CoPreviewWalk");
    csSDHero* figure = m_Figure.get();
    m_Figure = nullptr;
    if (figure == nullptr) return false;
    eng::Destroy(figure->gameObject());
    return true;
}

void csSDPreview::RestartPreview() {
    PausePreview();
    StartPreview(m_iPreviewindex);
}

eng::Task csSDPreview::CoPreviewWalk() {
    float direction = -1.f;
    while (true) {
        csSDHero* figure = m_Figure.get();
        if (figure != nullptr && figure->ISMOV()) {
            eng::Transform* t = figure->transform();
            const float v = WalkSpeed(t->localPosition().x);
            const eng::Vector3 p = t->position();
            t->SetPosition({p.x + eng::Time::deltaTime * v * direction, p.y, p.z});
            const eng::Vector3 local = t->localPosition();
            const eng::Vector3 scale = t->localScale();
            // Testing the direction too makes the turn happen once: the figure is still past the
            // limit on the next frame and would otherwise flip again. The mirrored scale is built
            // from the absolute value, so it doesn't depend on the previous facing.
            if (direction < 0.f && local.x < kLeftTurn) {
                direction = 1.f;
                t->SetLocalScale({-std::fabs(scale.x), scale.y, scale.z});
            } else if (direction > 0.f && local.x > kRightTurn) {
                direction = -1.f;
                t->SetLocalScale({std::fabs(scale.x), scale.y, scale.z});
            }
        }
        co_await eng::NextFrame();
    }
}

void csSDPreview::FixedUpdate() {
    csSDHero* figure = m_Figure.get();
    const eng::Camera* camera = m_Subcamera.get();
    // Skipping a flinching figure keeps a held touch from restarting the flinch at each physics
    // step.
    if (figure == nullptr || !figure->ISMOV() || eng::Input::touchCount() < 1 || camera == nullptr) return;
    const eng::Vector2 screen = eng::Input::GetTouch(0).position;
    const eng::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.f});
    if (eng::Physics2D::OverlapPoint({world.x, world.y}, "HERO") != nullptr)
        figure->TouchCharacter(world.x, world.y);
}
