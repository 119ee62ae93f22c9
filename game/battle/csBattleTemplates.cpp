#include "game/battle/csBattleTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/csAbyssUi.h"
#include "game/battle/csAiDirManager.h"
#include "game/battle/csAiDirection.h"
#include "game/battle/csBossgauge.h"
#include "game/battle/csDPadposView.h"
#include "game/battle/csDropTemplates.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csSceneTemplates.h"
#include "game/battle/csShieldbar.h"
#include "game/battle/csWeirdiconui.h"
#include "game/ui/csIcon.h"

namespace {

// Icon, then its count badge (child 0) with the count label (child 0).
eng::GameObject* BuildWeirdicon(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("Weirdicon", parent);
    root->AddComponent<eng::Image>();
    // Clip lengths are the template's; nothing waits for their end.
    root->AddComponent<eng::Animation>()->AddClip(
        {.name = "Ani_Fx_weird", .length = 0.5f, .loop = false, .events = {}});
    root->AddComponent<csIcon>();
    auto* badge = eng::GameObject::CreateUI("Count", root);
    badge->AddComponent<eng::Image>();
    eng::GameObject::CreateUI("Label", badge)->AddComponent<eng::Text>();
    badge->SetActive(false);
    return root;
}

eng::GameObject* BuildBossgauge(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("Bossgauge", parent);
    root->AddComponent<eng::Slider>();
    root->AddComponent<eng::Animation>()->AddClip(
        {.name = "Ani_bossgauge_hit", .length = 0.3f, .loop = false, .events = {}});
    auto* gauge = root->AddComponent<csBossgauge>();
    gauge->m_sldRedgauge = eng::GameObject::CreateUI("Redgauge", root)->AddComponent<eng::Slider>();
    gauge->m_tfWeirdiconparent = eng::GameObject::CreateUI("Weirdicons", root)->transform();
    gauge->m_pfWeirdicon = eng::Resources::Load<eng::ObjectTemplate>(std::string(kWeirdiconTemplate));
    // The rage bar has a holder of its own: a boss at its last rage step hides it.
    auto* rage = eng::GameObject::CreateUI("Rage", root);
    gauge->m_sldRage = eng::GameObject::CreateUI("Ragebar", rage)->AddComponent<eng::Slider>();
    return root;
}

eng::GameObject* BuildDPadposView(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("DPadposView", parent);
    root->SetActive(false);  // wired before its first showing
    auto* pad = eng::GameObject::CreateUI("Dpad", root);
    pad->AddComponent<eng::Image>();
    auto* view = root->AddComponent<csDPadposView>();
    view->m_objDpad = pad;
    view->eng_Create();
    root->SetActive(true);
    return root;
}

// Two energy sliders, the boss gauge and the time-limit label.
eng::GameObject* BuildAbyssUi(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("AbyssUi", parent);
    auto* ui = root->AddComponent<csAbyssUi>();
    for (int i = 0; i < 2; ++i)
        ui->m_sldMyenergy.emplace_back(
            eng::GameObject::CreateUI("Myenergy" + std::to_string(i), root)->AddComponent<eng::Slider>());
    ui->m_uiBossgauge = BuildBossgauge(root)->GetComponent<csBossgauge>();
    ui->m_strVsTimelimit = eng::GameObject::CreateUI("Timelimit", root)->AddComponent<eng::Text>();
    return root;
}

// A unit's status bar. Bullets, reload, AP and the name labels start hidden:
// the units that use them show them. The bars lie one under the other (the reload bar in the
// bullets' place), over the unit.
eng::GameObject* BuildEnergyUI(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("EnergyUINew", parent);
    auto* ui = root->AddComponent<csEnergyUI>();
    constexpr float kBarstep = 4.f;  // the bar's own units; the bar is scaled with its unit
    const auto slider = [root](const char* name, bool shown, int row) {
        auto* obj = eng::GameObject::CreateUI(name, root);
        obj->transform()->SetLocalPosition({0.f, -kBarstep * static_cast<float>(row), 0.f});
        obj->SetActive(shown);
        return obj->AddComponent<eng::Slider>();
    };
    ui->m_sldHPBar = slider("HPBar", true, 0);
    ui->m_sldAPBar = slider("APBar", false, 1);
    ui->m_sldBulletBar = slider("BulletBar", false, 2);
    ui->m_sldBulletBar->SetWholeNumbers(true);
    ui->m_sldLoadBar = slider("LoadBar", false, 2);
    slider("TimerBar", false, 3);  // a striker skill's time left
    for (size_t i = 0; i < ui->m_strName.size(); ++i) {
        auto* label = eng::GameObject::CreateUI("Name" + std::to_string(i), root);
        label->SetActive(false);
        ui->m_strName[i] = label->AddComponent<eng::Text>();
    }
    auto* pvp = eng::GameObject::CreateUI("Pvpname", root);
    pvp->SetActive(false);
    ui->m_strPvpname = pvp->AddComponent<eng::Text>();
    return root;
}

eng::GameObject* BuildShieldbar(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("Shieldbar", parent);
    auto* bar = root->AddComponent<csShieldbar>();
    bar->m_sldHPBar = root->AddComponent<eng::Slider>();
    return root;
}

// Nine hidden slots in a row; each icon holds its time gauge (child 0) and its
// count badge (child 1) with the count label.
eng::GameObject* BuildWeirdiconUI(eng::GameObject* parent) {
    constexpr float kSlotWidth = 36.f;
    auto* root = eng::GameObject::CreateUI("WeirdiconUI", parent);
    auto* panel = root->AddComponent<csWeirdiconui>();
    for (int i = 0; i < csWeirdiconui::kSlots; ++i) {
        auto* icon = eng::GameObject::CreateUI("Icon" + std::to_string(i), root);
        icon->transform()->SetLocalPosition({kSlotWidth * static_cast<float>(i), 0.f, 0.f});
        panel->m_imgIcons.emplace_back(icon->AddComponent<eng::Image>());
        // The pulse marks a new stack only, not every showing of the slot.
        auto* pulse = icon->AddComponent<eng::Animation>();
        pulse->playAutomatically = false;
        pulse->AddClip({.name = "Ani_Fx_weird", .length = 0.5f, .loop = false, .events = {}});
        auto* gauge = eng::GameObject::CreateUI("Gauge", icon)->AddComponent<eng::Image>();
        gauge->SetType(eng::Image::Type::Filled);
        gauge->SetFillMethod(eng::Image::FillMethod::Radial360);
        panel->m_imgGaugeIcons.emplace_back(gauge);
        auto* badge = eng::GameObject::CreateUI("Count", icon);
        badge->AddComponent<eng::Image>();
        panel->m_strCounts.emplace_back(eng::GameObject::CreateUI("Label", badge)->AddComponent<eng::Text>());
        badge->SetActive(false);
        icon->SetActive(false);
    }
    return root;
}

// The steering ring: eight direction sensors 45 degrees apart,
// entry 0 pointing along the unit's up (its heading). Each sensor is a long
// box reaching 1 to 17 units out with its check point 4 units out; each has
// a body of its own, so its contacts reach only itself and never the unit.
eng::GameObject* BuildUserAI(eng::GameObject* parent) {
    constexpr int kSensors = 8;
    auto* root = eng::GameObject::Create("UserAI", parent);
    auto* ring = root->AddComponent<csAiDirManager>();
    for (int i = 0; i < kSensors; ++i) {
        auto* obj = eng::GameObject::Create("Direction" + std::to_string(i), root);
        obj->transform()->SetLocalEulerAngles({0.f, 0.f, 360.f / kSensors * static_cast<float>(i)});
        eng::GameObject::Create("Checkpos", obj)->transform()->SetLocalPosition({0.f, 4.f, 0.f});
        obj->AddComponent<eng::Rigidbody2D>();
        auto* zone = obj->AddComponent<eng::BoxCollider2D>();
        zone->SetIsTrigger(true);
        zone->SetSize({6.f, 16.f});
        zone->SetOffset({0.f, 9.f});
        zone->SetPairGroup(csAiDirection::kPairGroup);
        ring->m_AiDirections.emplace_back(obj->AddComponent<csAiDirection>());
    }
    return root;
}

eng::GameObject* BuildEnemyoperator(eng::GameObject* parent) {
    auto* root = eng::GameObject::Create("Unit_Enemy_SD", parent);
    auto* axis = eng::GameObject::Create("Axis", root);
    eng::GameObject::Create("Spine", axis)->AddComponent<eng::SkeletonAnimation>();
    return root;
}

}  // namespace

void RegisterBattleTemplates() {
    eng::Resources::RegisterTemplate(std::string(kWeirdiconTemplate), BuildWeirdicon);
    eng::Resources::RegisterTemplate(std::string(kBossgaugeTemplate), BuildBossgauge);
    eng::Resources::RegisterTemplate(std::string(kDPadposTemplate), BuildDPadposView);
    eng::Resources::RegisterTemplate(std::string(kAbyssUiTemplate), BuildAbyssUi);
    eng::Resources::RegisterTemplate(std::string(kEnergyUITemplate), BuildEnergyUI);
    eng::Resources::RegisterTemplate(std::string(kShieldbarTemplate), BuildShieldbar);
    eng::Resources::RegisterTemplate(std::string(kWeirdiconUITemplate), BuildWeirdiconUI);
    RegisterDropTemplates();
    eng::Resources::RegisterTemplate(std::string(kUserAITemplate), BuildUserAI);
    RegisterSceneTemplates();
    eng::Resources::RegisterTemplate(std::string(kEnemyoperatorTemplate), BuildEnemyoperator);
}
