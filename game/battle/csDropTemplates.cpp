/*
 * Builds the object templates that battle code later loads by path. RegisterDropTemplates pairs
 * each path constant of the header with a factory, a function that takes a parent and returns a
 * freshly built root object. Plain drops and plain images come from parameterised factories, while
 * objects with clips or child objects have a builder of their own. Nothing can be loaded from
 * these paths until RegisterDropTemplates has run, so it must come before the code that fills the
 * battle manager's template fields.
 */
#include "game/battle/csDropTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/csBuffIcon.h"

namespace {

// A drop: its tag is its kind; the hero's body touches its trigger.
eng::TemplateFactory Drop(std::string name, std::string tag) {
    // Both strings are moved into the closure, so the factory stays usable after Drop has returned
    // and can build any number of objects.
    return [name = std::move(name), tag = std::move(tag)](eng::GameObject* parent) {
        auto* root = eng::GameObject::Create(name, parent);
        root->SetTag(tag);
        auto* circle = root->AddComponent<eng::CircleCollider2D>();
        circle->SetIsTrigger(true);
        circle->SetRadius(0.6f);
        return root;
    };
}

// The number sits on the first child's first child.
eng::GameObject* BuildDamagecount(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("Damagecount", parent);
    auto* anim = root->AddComponent<eng::Animation>();
    // No clip may start by itself, since the right one depends on the gain: the tests expect the
    // GOLD clip for gold, AP for AP and 6 for healing.
    anim->playAutomatically = false;
    for (const char* clip :
         {"Ani_UI_IngameDamageCount_GOLD", "Ani_UI_IngameDamageCount_AP", "Ani_UI_IngameDamageCount6"})
        anim->AddClip({.name = clip, .length = 1.f, .loop = false, .events = {}});
    auto* axis = eng::GameObject::CreateUI("Axis", root);
    eng::GameObject::CreateUI("Text", axis)->AddComponent<eng::Text>();
    return root;
}

eng::TemplateFactory Image(std::string name) {
    return [name = std::move(name)](eng::GameObject* parent) {
        auto* root = eng::GameObject::CreateUI(name, parent);
        root->AddComponent<eng::Image>();
        return root;
    };
}

eng::GameObject* BuildTargeton(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Targeton", parent);
    auto* anim = root->AddComponent<eng::Animation>();
    anim->playAutomatically = false;
    anim->AddClip({.name = "Ani_Lockon", .length = 0.5f, .loop = false, .events = {}});
    return root;
}

// The offer's picture shows on the icon and on its glow.
eng::GameObject* BuildBuffbox(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Buffbox", parent);
    // Buffbox has no csDroptiem tag of its own kind; csBuffIcon handles it, under a wider trigger
    // than the drops have (1.2 against 0.6).
    root->SetTag("BUFFICON");
    auto* circle = root->AddComponent<eng::CircleCollider2D>();
    circle->SetIsTrigger(true);
    circle->SetRadius(1.2f);
    auto* anim = root->AddComponent<eng::Animation>();
    anim->playAutomatically = false;
    anim->AddClip({.name = std::string(csBuffIcon::kGlowClip), .length = 0.5f, .loop = false, .events = {}});
    auto* icon = root->AddComponent<csBuffIcon>();
    // The order matters: m_imgOperator[0] becomes the icon and m_imgOperator[1] its glow.
    for (const char* name : {"Icon", "Icon_glow"})
        icon->m_imgOperator.emplace_back(
            eng::GameObject::Create(name, root)->AddComponent<eng::SpriteRenderer>());
    return root;
}

}  // namespace

void RegisterDropTemplates() {
    // Runs parallel to kAPTemplates, so both must keep the same order and length: index 1 pairs
    // the path of Item_AP5 with that root name.
    const char* apNames[] = {"Item_AP1", "Item_AP5", "Item_AP20"};
    for (size_t i = 0; i < kAPTemplates.size(); ++i)
        eng::Resources::RegisterTemplate(std::string(kAPTemplates[i]), Drop(apNames[i], "AP"));
    const char* goldNames[] = {"Item_Gold10", "Item_Gold100", "Item_Gold500", "Item_Goldway10",
                               "Item_Goldway100"};
    // The tag decides how csDroptiem treats the piece. Indices 0 to 2 are GOLD, which marks itself
    // for the pull on landing; 3 and 4 are GOLDWAY, which waits for a touch or a sweep and also
    // counts for the gold way.
    const char* goldTags[] = {"GOLD", "GOLD", "GOLD", "GOLDWAY", "GOLDWAY"};
    for (size_t i = 0; i < kGoldTemplates.size(); ++i)
        eng::Resources::RegisterTemplate(std::string(kGoldTemplates[i]), Drop(goldNames[i], goldTags[i]));
    eng::Resources::RegisterTemplate(std::string(kHPTemplate), Drop("Item_HP", "HP"));
    eng::Resources::RegisterTemplate(std::string(kWhiteboxTemplate), Drop("Item_Whitebox", "ITEMBOX"));
    eng::Resources::RegisterTemplate(std::string(kPinkboxTemplate), Drop("Item_Pinkbox", "ITEMBOX"));
    eng::Resources::RegisterTemplate(std::string(kDamagecountTemplate), BuildDamagecount);
    eng::Resources::RegisterTemplate(std::string(kCoinLargeTemplate), Image("Damage_Coin_L"));
    eng::Resources::RegisterTemplate(std::string(kCoinSmallTemplate), Image("Damage_Coin_S"));
    eng::Resources::RegisterTemplate(std::string(kArrowTemplate), Image("Arrow"));
    eng::Resources::RegisterTemplate(std::string(kTargetonTemplate), BuildTargeton);
    eng::Resources::RegisterTemplate(std::string(kBuffboxTemplate), BuildBuffbox);
}
