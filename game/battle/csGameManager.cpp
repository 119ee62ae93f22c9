/*
 * Small battle services that work on the manager's own references: scrolling the hero's side,
 * finding a boss gauge, warming up projectile templates and testing whether a point is in view.
 * They do not call one another. A missing hero, gauge, template or camera is skipped or answered
 * with null or false.
 */
#include "game/battle/csGameManager.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/battle/csAbyssUi.h"
#include "game/battle/csMissile.h"

// The shift is a tenth of the speed along world x, so 5 moves the hero and the hero's missiles by
// 0.5; other missiles stay where they are.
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

csBossgauge* csGameManager::BOSSGAUGE(int32_t uniqindex) const {
    // An abyss battle shows one gauge for whichever boss is out.
    if (ISABYSSGAME()) {
        const csAbyssUi* hud = m_AybssIngameui.get();
        return hud ? hud->m_uiBossgauge.get() : nullptr;
    }
    auto it = m_dicBossgauge.find(uniqindex);
    return it == m_dicBossgauge.end() ? nullptr : it->second.get();
}

void csGameManager::PreloadMissile(const jsMissiledata& missile) {
    // The names are optional: *name asks whether one is set, **name is its text.
    for (const auto* name : {&missile.PREANI, &missile.PREFAB, &missile.EFFECTRES})
        if (*name && !(*name)->empty())
            eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/" + **name);
    if (!missile.DISAPPEAR || missile.DISAPPEAR->empty()) return;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/" + *missile.DISAPPEAR);
    if (!tmpl) return;
    // Made far outside the field and destroyed right away, so the warm-up copy is not seen.
    if (eng::GameObject* o = eng::Instantiate(tmpl, nullptr, {100000.f, 100000.f, 1.f})) {
        o->SetName("PREFAB_" + o->name());
        eng::Destroy(o);
    }
}

// The edges count as inside: a viewport x of 1 passes, 1.01 does not. Depth is not tested.
bool csGameManager::IsViewScreen(eng::Vector3 position) const {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return false;
    const eng::Vector3 v = cam->WorldToViewportPoint(position);
    return v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f;
}
