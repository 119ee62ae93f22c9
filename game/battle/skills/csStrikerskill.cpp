/*
 * Carries what the striker's skill kinds share: Keep stores the row and the units, and the value
 * readers then draw on that row, giving 0 or null until it is there. OpenWindow raises the window
 * flag and may start a coroutine that ends in the virtual CloseWindow, so a derived kind can undo
 * its own effects at that moment. The static helpers for effects and missile rows need no set-up.
 */
#include "game/battle/skills/csStrikerskill.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csHero.h"
#include "game/battle/csStriker.h"
#include "game/ui/csResourceManager.h"

void csStrikerskill::Keep(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner, csStriker* striker,
                          csHero* hero) {
    m_lpStrikerskill = std::move(row);
    // Shares the row with the base; `row` itself is empty after the move above.
    m_lpSkill = m_lpStrikerskill;
    m_lpOwner = owner;
    m_lpStriker = striker;
    m_lpHero = hero;
}

const jsAttackMissile* csStrikerskill::MT0() const {
    const jsStrikerskill* k = m_lpStrikerskill.get();
    return k && k->MISSILETYPE && !k->MISSILETYPE->empty() ? &k->MISSILETYPE->front() : nullptr;
}

float csStrikerskill::MT0Time() const {
    const jsAttackMissile* m = MT0();
    return m ? m->TIME : 0.f;
}

bool csStrikerskill::CanRun() const { return gameObject() && gameObject()->activeInHierarchy(); }

void csStrikerskill::OpenWindow(float length) {
    m_bWindow = true;
    // Without a task, for length 0 or an inactive object, the flag stays up until something else
    // calls CloseWindow.
    if (length > 0.f && CanRun()) StartCoroutine(CoWindow(length), kWindowTask);
}

eng::Task csStrikerskill::CoWindow(float length) {
    co_await eng::WaitSeconds(length);
    CloseWindow();
}

eng::GameObject* csStrikerskill::ShowEffect(std::string_view name, eng::GameObject* parent, float life) {
    if (!parent || name.empty()) return nullptr;
    std::string path = "Prefabs/Missile/";
    path += name;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
    eng::GameObject* fx = tmpl ? eng::Instantiate(tmpl, parent) : nullptr;
    if (!fx) return nullptr;
    fx->transform()->SetLocalPosition({});
    fx->transform()->SetRotation(eng::Quaternion::identity());
    fx->transform()->SetLocalScale(eng::Vector3::one());
    // A life of exactly 0 still goes to the timed destroy; only a negative one keeps the effect.
    if (life >= 0.f) csResourceManager::DestroyEffect2(fx, life);
    return fx;
}

csShared<jsMissiledata> csStrikerskill::MissileRow(int32_t index) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return nullptr;
    const auto it = data->m_hashMissiles.find(index);
    return it != data->m_hashMissiles.end() ? it->second : nullptr;
}
