#include "game/battle/csBattleScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csDropTemplates.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csIngameScene.h"
#include "game/battle/csSceneTemplates.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/battle/results/csMosunggameui.h"
#include "game/battle/results/csSingleui.h"
#include "game/ui/csLook.h"
#include "game/ui/csTreeBuilder.h"

namespace {

// The HUD background of a mode: its option button, hurt flash, time slider and engine clip. The
// single-battle backgrounds carry the display whose option button opens the in-battle settings.
eng::GameObject* BuildBack(std::string_view name, eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI(std::string(name), parent);
    auto* ui = eng::GameObject::CreateUI("ui", root);
    csSingleui* single = nullptr;
    if (name == "Mosungback")
        single = csMosunggameui::Build(root);
    else if (name == "Singleback")
        single = root->AddComponent<csSingleui>();
    if (single != nullptr)
        single->m_btnOption =
            csTreeBuilder(ui, single).Button("OptionButton", &csSingleui::OnClickedSetting)->gameObject();
    else
        eng::GameObject::CreateUI("OptionButton", ui);
    if (name == "Pvpsoloback") csPvpsoloui::Build(root);
    eng::GameObject::CreateUI("Redshock", root)->AddComponent<eng::Image>()->SetColor({1.f, 0.f, 0.f, 0.f});
    eng::GameObject::CreateUI("TimeSlider", root)->AddComponent<eng::Slider>();
    eng::GameObject::CreateUI("engine", root)->AddComponent<eng::Animation>();
    return root;
}

eng::ObjectTemplate* Template(std::string_view path) {
    return eng::Resources::Load<eng::ObjectTemplate>(std::string(path));
}

void RegisterBacks() {
    for (std::string_view path : {kSinglebackTemplate, kMosungbackTemplate, kPvpsolobackTemplate}) {
        if (eng::Resources::Load<eng::ObjectTemplate>(std::string(path))) continue;
        const std::string name(path.substr(path.rfind('/') + 1));
        eng::Resources::RegisterTemplate(std::string(path),
                                         [name](eng::GameObject* p) { return BuildBack(name, p); });
    }
}

// The warp zone is a place the hero flies to; the way is the guide line towards it.
constexpr std::string_view kWarpzoneTemplates[2] = {"Prefabs/Ingame/Warpzone",
                                                    "Prefabs/Ingame/Warpzone_Boss"};
constexpr std::string_view kWarpwayTemplates[2] = {"Prefabs/Ingame/Warpway", "Prefabs/Ingame/Warpway_Boss"};
constexpr std::string_view kWavemarkerTemplate = "Prefabs/UI/Wavemarker";

void RegisterScenePieces() {
    for (size_t i = 0; i < 2; ++i) {
        if (!eng::Resources::Exists(kWarpzoneTemplates[i]))
            eng::Resources::RegisterTemplate(std::string(kWarpzoneTemplates[i]), [](eng::GameObject* p) {
                auto* zone = eng::GameObject::Create("Warpzone", p);
                eng::GameObject::Create(
                    "Label",
                    eng::GameObject::Create("Inner", eng::GameObject::Create("icon-warpzone2", zone)))
                    ->AddComponent<eng::Text>();
                return zone;
            });
        if (!eng::Resources::Exists(kWarpwayTemplates[i]))
            eng::Resources::RegisterTemplate(std::string(kWarpwayTemplates[i]), [](eng::GameObject* p) {
                auto* way = eng::GameObject::Create("Warpway", p);
                way->AddComponent<eng::LineRenderer>();
                return way;
            });
    }
    if (!eng::Resources::Exists(kWavemarkerTemplate))
        eng::Resources::RegisterTemplate(std::string(kWavemarkerTemplate), [](eng::GameObject* p) {
            return eng::GameObject::CreateUI("Marker", p);
        });
}

// The units' status bars sit at the screen points of their units: a screen layer whose
// transforms place them, under the HUD.
eng::GameObject* BarLayer(eng::GameObject* parent) {
    auto* layer = eng::GameObject::CreateUI("HPManager", parent);
    layer->AddComponent<eng::Canvas>()->SetSortingOrder(-1);
    csLook::SetRole(layer, eng::LookRole::Skip);
    return layer;
}

// The stick pad's frame, canvas units.
constexpr float kPadsize = 240.f;

eng::GameObject* Container(const char* name, eng::GameObject* parent) {
    return eng::GameObject::Create(name, parent);
}

// A striker button: child 1 / child 0 the fill, child 2 the cool-down cover with the in-use marker
// as its child 1, and the cool-down label.
eng::GameObject* BuildStrikerButton(csGameManager* battle, size_t slot, eng::GameObject* parent) {
    csTreeBuilder b(eng::GameObject::CreateUI("Striker" + std::to_string(slot), parent), battle);
    b.AsButton(&csGameManager::OnClickedShowStriker, static_cast<int32_t>(slot));
    b.Node("Icon");
    b.Node("Gauge").Image("Fill");
    csTreeBuilder cover = b.Node("Cover");
    cover.Image("Dim");
    cover.Node("Inuse")->SetActive(false);
    battle->m_strStrikercooltime[slot] = cover.Label("Cooltime");
    cover->SetActive(false);
    b->SetActive(false);
    return b;
}

void BuildHud(csGameManager* battle, eng::GameObject* canvas) {
    battle->m_uiGameback = eng::GameObject::CreateUI("Gameback", canvas);
    battle->m_objButtonparent = eng::GameObject::CreateUI("Buttons", canvas);
    // The stick pad's places are in the canvas's reference units: the button parent stands for
    // the reference canvas, so the pad shows under the finger (or at its resting place) whatever
    // the window's size. It frames the knob, which sits off its centre as far as the stick is
    // pushed; neither takes taps.
    battle->m_objButtonparent->rectTransform()->SetSizeDelta(
        {csGameManager::kPadreferencewidth, csGameManager::kPadreferenceheight});
    auto* pad = eng::GameObject::CreateUI("Canvaspad", battle->m_objButtonparent.get());
    pad->rectTransform()->SetSizeDelta({kPadsize, kPadsize});
    pad->AddComponent<eng::Image>()->SetColor({1.f, 1.f, 1.f, 0.25f});
    pad->AddComponent<eng::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* knob = eng::GameObject::CreateUI("Stick", pad);
    knob->AddComponent<eng::Image>();
    knob->AddComponent<eng::Button>();
    csLook::SetRole(pad, eng::LookRole::Pinned);
    csLook::SetRole(knob, eng::LookRole::Free);
    for (size_t i = 0; i < battle->m_btnSkill.size(); ++i) {
        auto* b = eng::GameObject::CreateUI("Skill" + std::to_string(i), battle->m_objButtonparent.get());
        b->rectTransform()->SetAnchoredPosition({100.f * static_cast<float>(i), 0.f});
        for (int c = 0; c < 3; ++c) {
            auto* child = eng::GameObject::CreateUI("C" + std::to_string(c), b);
            eng::GameObject::CreateUI("Inner", child)->AddComponent<eng::Image>();
        }
        eng::GameObject::CreateUI("Active_On", b);
        csTreeBuilder(b, battle).AsButton(&csGameManager::OnClickedActvieskill, static_cast<int32_t>(i));
        battle->m_btnSkill[i] = b;
    }
    for (size_t i = 0; i < battle->m_btnStrikers.size(); ++i)
        battle->m_btnStrikers[i] = BuildStrikerButton(battle, i, battle->m_objButtonparent.get());
    // The right-hand HUD: double speed and the auto-mode info button (shown while the mission flies
    // on auto-pilot), beside the auto-mode back panel with the operator figure.
    csTreeBuilder right(eng::GameObject::CreateUI("Rightui", canvas), battle);
    battle->m_objRightui = right.obj();
    battle->m_str2xspeed =
        right.At(right.Button("btn2xspeed", &csGameManager::OnClicked2xspeed)).Label("Label");
    eng::GameObject* automode =
        right.Button("btnAutomodeinfo", &csGameManager::OnClickedShowAutomodeinfo)->gameObject();
    automode->SetActive(false);
    battle->m_btnAutomodeinfo = automode;
    csTreeBuilder autoback(eng::GameObject::CreateUI("AutoRightback", canvas), battle);
    battle->m_objAutoRightback = autoback.obj();
    battle->m_Operator = autoback.Node("Operator").Add<eng::SkeletonGraphic>();
    auto* dash = eng::GameObject::CreateUI("Dash", canvas);
    eng::GameObject::CreateUI("Icon", dash);
    eng::GameObject::CreateUI("Recharge", dash)->AddComponent<eng::Text>();
    eng::GameObject::CreateUI("Ready", dash)->SetActive(false);
    battle->m_btnDash = dash;
    csTreeBuilder::Bind(dash->AddComponent<eng::Button>()->onClick, battle, &csGameManager::OnClickedDash);
    for (int i = 0; i < 3; ++i)
        battle->m_objDashicons.emplace_back(eng::GameObject::CreateUI("Dashicon", canvas));
    battle->m_objWaving = eng::GameObject::CreateUI("Waving", canvas);
    auto* panel = eng::GameObject::CreateUI("Waveinfo", canvas);
    battle->m_textWaveinfo = eng::GameObject::CreateUI("Label", panel)->AddComponent<eng::Text>();
    battle->m_strMissionname = eng::GameObject::CreateUI("Missionname", canvas)->AddComponent<eng::Text>();
    battle->m_strWavetime = eng::GameObject::CreateUI("Time", canvas)->AddComponent<eng::Text>();
    battle->m_sldWaving = eng::GameObject::CreateUI("Wavingslider", canvas)->AddComponent<eng::Slider>();
    auto* markers = eng::GameObject::CreateUI("Wavemarkers", canvas);
    eng::Instantiate(Template(kWavemarkerTemplate), markers);
    battle->m_tfWavemadiparent = markers;
    auto* bossicons = eng::GameObject::CreateUI("Bossicons", canvas);
    bossicons->AddComponent<eng::GridLayoutGroup>();
    battle->m_tfBossiconparent = bossicons;
    battle->m_tfBossgaugeparent = eng::GameObject::CreateUI("Bossgauges", canvas);
    battle->m_pfBossgauge = Template(kBossgaugeTemplate);
    battle->m_objArrowmanager = eng::GameObject::CreateUI("ArrowManager", canvas);

    // Without art the HUD keeps to the window's edges, leaving the battle in the middle: the
    // mode's option button and time top left, the wave's figures along the top, speed and auto
    // top right, the skill and striker buttons bottom right, the dash bottom left.
    csLook::SetRole(battle->m_uiGameback.get(), eng::LookRole::CornerTopLeft);
    csLook::SetRole(right.obj(), eng::LookRole::CornerTopRight);
    csLook::SetRole(autoback.obj(), eng::LookRole::CornerTopRight);
    csLook::SetRole(battle->m_objButtonparent.get(), eng::LookRole::CornerBottomRight);
    csLook::SetRole(dash, eng::LookRole::CornerBottomLeft);
}

}  // namespace

csGameManager* BuildBattleScene(eng::GameObject* ingame) {
    if (!ingame) return nullptr;
    RegisterBacks();
    RegisterScenePieces();
    if (!ingame->GetComponent<csIngameScene>()) ingame->AddComponent<csIngameScene>();
    eng::GameObject* canvas = ingame->FindChild("Canvas");
    if (!canvas) canvas = eng::GameObject::CreateUI("Canvas", ingame);
    if (!eng::Camera::main()) {
        auto* camera = eng::GameObject::Create("Main Camera", ingame);
        camera->SetTag("MainCamera");
        camera->AddComponent<eng::Camera>()->SetOrthographicSize(csGameManager::kCamerasize);
    }
    auto* obj = eng::GameObject::Create("GameManager", ingame);
    // The player's range circle: it rides with the hero ship.
    obj->AddComponent<eng::Rigidbody2D>();
    obj->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    auto* battle = obj->AddComponent<csGameManager>();
    // One container for the ships: they are made under the hero manager's holder, and the
    // battle's queries (targets, magnets, missiles, the end's clean-up) walk the ship container.
    eng::GameObject* ships = Container("SpeceshipManager", ingame);
    battle->m_SpeceshipManager = ships->transform();
    battle->m_EffectManager = Container("EffectManager", ingame);
    battle->m_MissileManager = Container("MissileManager", ingame);
    battle->m_EnemyManager = Container("EnemyManager", ingame);
    battle->m_WormManager = Container("WormManager", ingame);
    battle->m_ItemManager = Container("ItemManager", ingame);
    battle->m_FontManager = Container("FontManager", ingame);
    battle->m_HPManager = BarLayer(ingame);
    battle->m_SpaceshipManager = ships;
    battle->m_DebriManager = Container("DebriManager", ingame);
    battle->m_objRedmask = Container("Redmask", ingame);
    auto* waves = eng::GameObject::Create("WaveManager", ingame);
    waves->AddComponent<csWaveManager>()->m_pfFrindstory = Template(kFriendstoryTemplate);
    battle->m_WaveManager = waves;
    BuildHud(battle, canvas);
    battle->m_pfSingleback = Template(kSinglebackTemplate);
    battle->m_pfMosungback = Template(kMosungbackTemplate);
    battle->m_pfPvpsoloback = Template(kPvpsolobackTemplate);
    battle->m_pfAybssIngameui = Template(kAbyssUiTemplate);
    battle->m_pfBattlestart = Template(kBattlestartTemplate);
    for (size_t i = 0; i < kAPTemplates.size(); ++i) battle->m_pfAPs[i] = Template(kAPTemplates[i]);
    for (size_t i = 0; i < kGoldTemplates.size(); ++i) battle->m_pfGolds[i] = Template(kGoldTemplates[i]);
    battle->m_pfHP = Template(kHPTemplate);
    battle->m_pfWhitebox = Template(kWhiteboxTemplate);
    battle->m_pfPinkbox = Template(kPinkboxTemplate);
    battle->m_pfDamagecount = Template(kDamagecountTemplate);
    battle->m_pfTargeton = Template(kTargetonTemplate);
    battle->m_pfArrow = Template(kArrowTemplate);
    for (size_t i = 0; i < 2; ++i) {
        battle->m_pfWarpzone[i] = Template(kWarpzoneTemplates[i]);
        battle->m_pfWarpway[i] = Template(kWarpwayTemplates[i]);
    }
    return battle;
}
