/*
 * Deals a fixed 100 damage when a collider tagged HERO enters and the object two levels above it
 * carries a csHero; otherwise nothing happens.
 */
#include "game/battle/csDebri.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/csHero.h"

void csDebri::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !other->CompareTag("HERO")) return;
    eng::GameObject* p = other->gameObject()->parent();
    eng::GameObject* gp = p ? p->parent() : nullptr;
    if (csHero* hero = gp ? gp->GetComponent<csHero>() : nullptr)
        hero->Damage(100, false, false, false, nullptr);
}
