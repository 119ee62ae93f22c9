#include "game/battle/csUnitStandins.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "game/data/csJsondatas.h"

namespace {

constexpr const char* kStandinSkeleton = "Spine/Standin_SkeletonData";

void Figure(eng::GameObject* obj) {
    auto* figure = obj->AddComponent<eng::SkeletonAnimation>();
    figure->SetSkeletonDataPath(kStandinSkeleton);
    figure->Initialize(true);
}

// Without art a unit is a tinted square with its name, so that ships, monsters and shots can be
// told apart at a glance; one sprite per unit kind, kept with the resources.
void Body(eng::GameObject* obj, const std::string& name, float pixels, eng::Color tint) {
    const std::string path = "Standins/Body/" + (name.empty() ? std::string("shot") : name);
    if (!eng::Resources::Exists(path))
        eng::Resources::Register(path, std::make_shared<eng::Sprite>(name, eng::Vector2{pixels, pixels}));
    auto* body = obj->AddComponent<eng::SpriteRenderer>();
    body->SetSprite(eng::Resources::Load<eng::Sprite>(path));
    body->color = tint;
}

constexpr eng::Color kShipTint{0.2f, 0.55f, 0.95f, 0.9f};
constexpr eng::Color kMonsterTint{0.85f, 0.25f, 0.25f, 0.9f};
constexpr eng::Color kShotTint{1.f, 0.85f, 0.3f, 1.f};

eng::GameObject* Node(const std::string& name, eng::GameObject* parent) {
    return eng::GameObject::Create(name, parent);
}

std::string LastPart(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void RegisterOnce(const std::string& path, eng::TemplateFactory factory) {
    if (!eng::Resources::IsSafePath(path) || eng::Resources::Exists(path)) return;
    eng::Resources::RegisterTemplate(path, std::move(factory));
}

// A trigger zone of the given radius; moving zones ride on a body.
eng::CircleCollider2D* Zone(eng::GameObject* obj, float radius) {
    auto* zone = obj->AddComponent<eng::CircleCollider2D>();
    zone->SetIsTrigger(true);
    zone->SetRadius(radius);
    return zone;
}

// A hero ship: the turning "Axis" holding the figure (its hit zone) with its hull, the weapon
// mount and the two turret mounts.
void Ship(const std::string& prefab) {
    const std::string name = LastPart(prefab);
    RegisterOnce("Prefabs/Char/" + prefab, [name](eng::GameObject* parent) {
        auto* root = Node(name, parent);
        root->AddComponent<eng::Rigidbody2D>();
        auto* axis = Node("Axis", root);
        auto* spine = Node("Spine", axis);
        spine->SetTag("HERO");
        Zone(spine, 0.8f);
        Body(spine, name, 240.f, kShipTint);
        Figure(spine);
        Figure(Node("Plane", spine));
        Node("Weapon", axis);
        Node("Turret_Axis1", axis);
        Node("Turret_Axis2", axis);
        return root;
    });
}

// An operator's weapon: the muzzles under "Weapon" and the skill mounts.
void OperatorWeapon(int32_t operatorindex) {
    const std::string name = eng::Format("Weapon_OP{0:D3}_Atk", operatorindex);
    RegisterOnce("Prefabs/Weapon/" + name, [name](eng::GameObject* parent) {
        auto* root = Node(name, parent);
        auto* weapon = Node("Weapon", root);
        for (const char* muzzle : {"Atk", "Atk2", "Atk3"}) Node(muzzle, weapon);
        Node("Passive", root);
        Node("Active", root);
        return root;
    });
}

// A monster: its zone and figure on "Axis/Spine", its HUD anchor and three muzzles.
void Monster(const std::string& prefab) {
    const std::string name = LastPart(prefab);
    RegisterOnce("Prefabs/Char/" + prefab, [name](eng::GameObject* parent) {
        auto* root = Node(name, parent);
        root->AddComponent<eng::Rigidbody2D>();
        auto* axis = Node("Axis", root);
        auto* spine = Node("Spine", axis);
        spine->SetTag("ENEMY");
        Zone(spine, 0.6f);
        Body(spine, name, 200.f, kMonsterTint);
        Figure(spine);
        Node("UI", spine);
        const float xs[] = {-1.f, 0.f, 1.f};
        for (int i = 0; i < 3; ++i)
            Node("Muzzle" + std::to_string(i + 1), axis)->transform()->SetLocalPosition({xs[i], 1.f, 0.f});
        return root;
    });
}

// A projectile: its hit zone on a body.
void Projectile(const std::string& path) {
    const std::string name = LastPart(path);
    RegisterOnce(path, [name](eng::GameObject* parent) {
        auto* root = Node(name, parent);
        root->SetTag("MISSILE");
        root->AddComponent<eng::Rigidbody2D>();
        Zone(root, 0.3f);
        Body(root, "", 50.f, kShotTint);
        return root;
    });
}

// An effect: one node.
void Plain(const std::string& path) {
    const std::string name = LastPart(path);
    RegisterOnce(path, [name](eng::GameObject* parent) { return Node(name, parent); });
}

}  // namespace

void RegisterUnitStandins(const csJsondatas& data) {
    if (!eng::Resources::Exists(kStandinSkeleton))
        eng::Resources::Register(kStandinSkeleton, std::make_shared<eng::SkeletonData>("standin"));
    for (const auto& [index, ship] : data.m_hashSpaceships)
        if (ship && ship->PREFAB && !ship->PREFAB->empty()) Ship(*ship->PREFAB);
    for (const auto& [index, op] : data.m_hashOperators)
        if (op) OperatorWeapon(op->UNIQINDEX);
    for (const auto& [index, monster] : data.m_hashMonsters)
        if (monster && monster->PREFAB && !monster->PREFAB->empty()) Monster(*monster->PREFAB);
    for (const auto& [index, missile] : data.m_hashMissiles) {
        if (!missile) continue;
        if (missile->PREFAB && !missile->PREFAB->empty()) Projectile("Prefabs/Missile/" + *missile->PREFAB);
        for (const auto* name : {&missile->DISAPPEAR, &missile->EFFECTRES})
            if (*name && !(*name)->empty()) Plain("Prefabs/Missile/" + **name);
    }
}
