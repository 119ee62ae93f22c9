#include "game/battle/csGameManager.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/csMissile.h"
#include "game/ui/csResourceManager.h"

void csGameManager::DebriSpeed(float speed) {
    const eng::Vector3 delta{speed * 0.1f, 0.f, 0.f};
    if (csHero* hero = m_lpHero.get()) hero->transform()->Translate(delta, eng::Space::World);
    eng::GameObject* missiles = m_MissileManager.get();
    if (!missiles) return;
    m_lpMissilescratch.clear();
    missiles->GetComponentsInChildren<csMissile>(m_lpMissilescratch);
    for (csMissile* m : m_lpMissilescratch)
        if (m->ISHEROMISSILE()) m->transform()->Translate(delta, eng::Space::World);
}

bool csGameManager::IsViewScreen(eng::Vector3 position) const {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return false;
    const eng::Vector3 v = cam->WorldToViewportPoint(position);
    return v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f;
}

void csGameManager::DestroyEffect(eng::GameObject* obj, float seconds) {
    if (obj) StartCoroutine(csResourceManager::DestroyEffect(obj, seconds));
}
