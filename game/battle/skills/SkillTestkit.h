#pragma once
// Test helpers for the skill components: a field the hero stands in, units
// that record their hits, and the contact zone a trigger call is made with.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/battle/csActiveskill.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csWorm.h"
#include "game/battle/skills/csHomeground.h"

namespace skilltest {

// A home-ground field of the slot with the hero standing in it.
inline csHomeground* StandOnHomeground(csActiveskill* slot, float power = 0) {
    auto* field = eng::GameObject::Create("Homeground")->AddComponent<csHomeground>();
    field->m_fPower = power;
    field->m_bActive = true;
    slot->m_lpHomeground = field;
    return field;
}

// A unit that keeps every hit it takes; `lethal` makes the first hit kill it.
template <class Base>
class Hits : public Base {
public:
    struct Hit {
        int32_t kind;
        float power;
        int32_t attackkind;
    };
    std::vector<Hit> hits;
    bool lethal = false;
    bool Damage(int32_t kind, eng::Transform*, csCharacter*, float power, bool, float, float, float, bool,
                int32_t flag, bool) override {
        hits.push_back({kind, power, flag});
        if (lethal) this->m_dHP = 0;
        return lethal;
    }
    eng::Collider2D* zone = nullptr;  // the contact zone, the unit's grandchild
};
using HitUnit = Hits<csCharacter>;
using HitWorm = Hits<csWorm>;  // a monster the battle manager's queries see

// A living unit of the side at the position, with its contact zone tagged `tag`.
template <class T = HitUnit>
T* MakeUnit(int32_t side, eng::Vector3 at = {}, const char* tag = "ENEMY") {
    auto* root = eng::GameObject::Create("Unit");
    root->transform()->SetPosition(at);
    auto* unit = root->AddComponent<T>();
    unit->m_iTeamnumber = side;
    unit->m_dTotalHP = unit->m_dHP = 100;
    auto* body = eng::GameObject::Create("Body", root);
    auto* zone = eng::GameObject::Create("Zone", body);
    zone->SetTag(tag);
    unit->zone = zone->AddComponent<eng::CircleCollider2D>();
    return unit;
}

}  // namespace skilltest
