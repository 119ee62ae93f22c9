#include "game/battle/csUnitStandins.h"

#include <memory>
#include <string>
#include <vector>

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

constexpr eng::Color kShipTint{0.2f, 0.55f, 0.95f, 0.9f};
constexpr eng::Color kMonsterTint{0.85f, 0.25f, 0.25f, 0.9f};
constexpr eng::Color kShotTint{1.f, 0.85f, 0.3f, 1.f};
// The opponent's ships in an arena: neither the player's blue nor the monsters' red.
constexpr eng::Color kOpponentTint{0.8f, 0.35f, 0.9f, 0.9f};
constexpr const char* kBodyPath = "Standins/Body/";
constexpr const char* kOpponentBodyPath = "Standins/Body/Opponent/";
// Body sizes in pixels (100 a world unit) and the HUD anchor's height over the unit's middle: the
// bars ride over the body, clear of the name written across it.
constexpr float kShipPixels = 240.f, kMonsterPixels = 200.f;
constexpr float kAnchorOverBody = 0.9f;

// Without art a unit is a tinted square with its name, so that ships, monsters and shots can be
// told apart at a glance; one sprite per unit kind, kept with the resources.
void Body(eng::GameObject* obj, const std::string& name, float pixels, eng::Color tint) {
    const std::string path = kBodyPath + (name.empty() ? std::string("shot") : name);
    if (!eng::Resources::Exists(path))
        eng::Resources::Register(path, std::make_shared<eng::Sprite>(name, eng::Vector2{pixels, pixels}));
    auto* body = obj->AddComponent<eng::SpriteRenderer>();
    body->SetSprite(eng::Resources::Load<eng::Sprite>(path));
    body->color = tint;
}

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

// The HUD anchor a unit looks for under itself ("UI"), over its body of that many pixels.
void HudAnchor(eng::GameObject* root, float pixels) {
    Node("UI", root)->transform()->SetLocalPosition({0.f, pixels * 0.01f * 0.5f + kAnchorOverBody, 0.f});
}

// A hero ship: the turning "Axis" holding the figure (its hit zone) with its hull, the weapon
// mount and the two turret mounts; its HUD anchor over it.
void Ship(const std::string& prefab) {
    const std::string name = LastPart(prefab);
    RegisterOnce("Prefabs/Char/" + prefab, [name](eng::GameObject* parent) {
        auto* root = Node(name, parent);
        root->AddComponent<eng::Rigidbody2D>();
        HudAnchor(root, kShipPixels);
        auto* axis = Node("Axis", root);
        auto* spine = Node("Spine", axis);
        spine->SetTag("HERO");
        Zone(spine, 0.8f);
        Body(spine, name, kShipPixels, kShipTint);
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

// A monster: its zone and figure on "Axis/Spine", its HUD anchor over it and three muzzles.
void Monster(const std::string& prefab) {
    const std::string name = LastPart(prefab);
    RegisterOnce("Prefabs/Char/" + prefab, [name](eng::GameObject* parent) {
        auto* root = Node(name, parent);
        root->AddComponent<eng::Rigidbody2D>();
        HudAnchor(root, kMonsterPixels);
        auto* axis = Node("Axis", root);
        auto* spine = Node("Spine", axis);
        spine->SetTag("ENEMY");
        Zone(spine, 0.6f);
        Body(spine, name, kMonsterPixels, kMonsterTint);
        Figure(spine);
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

void MarkOpponentStandin(eng::GameObject* unit) {
    if (unit == nullptr) return;
    std::vector<eng::SpriteRenderer*> bodies;
    unit->GetComponentsInChildren<eng::SpriteRenderer>(bodies);
    for (eng::SpriteRenderer* body : bodies) {
        const eng::Sprite* sprite = body->sprite();
        if (sprite == nullptr || sprite->name.empty()) continue;
        // Only the stand-in bodies: art keeps its own look.
        if (eng::Resources::Load<eng::Sprite>(kBodyPath + sprite->name) != sprite) continue;
        const std::string path = kOpponentBodyPath + sprite->name;
        if (!eng::Resources::Exists(path))
            eng::Resources::Register(
                path, std::make_shared<eng::Sprite>("Opponent's " + sprite->name, sprite->size));
        body->SetSprite(eng::Resources::Load<eng::Sprite>(path));
        body->color = kOpponentTint;
    }
}
