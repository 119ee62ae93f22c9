/*
 * Builds the object trees of the battle scene pieces in code and registers them under their
 * template names. Each builder creates a root under the given parent, adds the piece's component
 * and stores the children that component works with in its fields, so names, child order and
 * starting visibility are part of what the components rely on. The screen panels are built with
 * csTreeBuilder and registered through csUITemplates, while the world objects are made directly
 * and go to the engine's resources. RegisterSceneTemplates has to run before a piece is loaded by
 * name.
 */
#include "game/battle/csSceneTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/csBackground.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csBattlestart.h"
#include "game/battle/csDebri.h"
#include "game/battle/csEconomyback.h"
#include "game/battle/csFriendstory.h"
#include "game/battle/csIngameSetting.h"
#include "game/battle/csRedzonemask.h"
#include "game/battle/csTutorialTemplates.h"
#include "game/ui/csSpeech.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

// A clip of the template's own animation; nothing waits for its end.
void Clip(eng::Animation* ani, const char* name, float length, bool loop = false) {
    ani->AddClip({.name = name, .length = length, .loop = loop, .events = {}});
}

// Automatic play is switched off, so a new piece stays still until its component starts a clip by
// name.
eng::Animation* Clips(const csTreeBuilder& b) {
    auto* ani = b.Add<eng::Animation>();
    ani->playAutomatically = false;
    return ani;
}

// A speech balloon with its text, hidden until it speaks.
csSpeech* Balloon(const csTreeBuilder& b) {
    csTreeBuilder node = b.Node("Balloon");
    auto* speech = node.Add<csSpeech>();
    speech->m_textBalloon = node.Label("Text");
    node->SetActive(false);
    return speech;
}

// Everything sits on the panel (child 0), which a short canvas scales down.
GameObject* BuildIngameSetting(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "IngameSetting", {1280.f, 720.f});
    // The controls below are given only member functions of csIngameSetting; the object they are
    // called on is the one added here.
    auto* view = b.Target<csIngameSetting>();
    csTreeBuilder panel = b.Node("Panel");
    panel.Add<eng::Image>();
    view->m_tglCamerashock = panel.Toggle("Camerashock", &csIngameSetting::OnClickedCamerashock);
    view->m_tglVibration = panel.Toggle("Vibration", &csIngameSetting::OnClickedVibration);
    view->m_tglNoshowboss = panel.Toggle("Noshowboss", &csIngameSetting::OnClickedNoshowboss);
    view->m_tglShowballoon = panel.Toggle("Showballoon", &csIngameSetting::OnClickedShowballoon);
    // The index is used three times: for the name, the array slot and the handler's argument.
    // Fontsize0 fills slot 0 and calls OnClickedFontsize with 0, so the three can't drift apart.
    for (int32_t i = 0; i < csIngameSetting::kFontsizes; ++i)
        view->m_tglFontsizes[static_cast<size_t>(i)] =
            panel.Toggle("Fontsize" + std::to_string(i), &csIngameSetting::OnClickedFontsize, i);
    view->m_sldBGM = panel.Slider("BGMSlider", &csIngameSetting::OnChangeBGMSoundslider);
    view->m_sldEffect = panel.Slider("EffectSlider", &csIngameSetting::OnChangeEffectSoundslider);
    view->m_tglBGM = panel.Toggle("BGMMute", &csIngameSetting::OnClickedBGMMute);
    view->m_tglEffect = panel.Toggle("EffectMute", &csIngameSetting::OnClickedEffectMute);
    view->m_tglDpadpos = panel.Toggle("Dpadpos", &csIngameSetting::OnClickedDpadpos);
    view->m_btnDpadposChange =
        panel.Button("DpadposChange", &csIngameSetting::OnClickedDpadposChange)->gameObject();
    view->m_btnDpadposChange->SetActive(false);
    // This fetches the template and makes no instance of it. The d-pad view must therefore be
    // registered by the time the settings panel is built.
    view->m_pfDpadposView = eng::Resources::Load<eng::ObjectTemplate>(std::string(kDPadposTemplate));
    view->m_strArenaalim = panel.Label("Arenaalim")->gameObject();
    view->m_strArenaalim->SetActive(false);
    panel.Button("Endmission", &csIngameSetting::OnClickedEndmission);
    panel.Exit("Exit", &csIngameSetting::OnClickExit);
    // The label sits under the button, and its text is kept so that the caption can be changed
    // later. Loopplay and Automode below work the same way.
    view->m_strSpeedup = panel.At(panel.Button("Speedup", &csIngameSetting::OnClickedSpeedup)).Label("Label");
    view->m_strLoopplay =
        panel.At(panel.Button("Loopplay", &csIngameSetting::OnClickedLoopplay)).Label("Label");
    view->m_strAutomode =
        panel.At(panel.Button("Automode", &csIngameSetting::OnClickedAutomode)).Label("Label");
    panel.Button("Economy", &csIngameSetting::OnClickedEconomy);
    return b;
}

GameObject* BuildBattlestart(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Battlestart", {1280.f, 720.f});
    auto* banner = b.Target<csBattlestart>();
    eng::Animation* ani = Clips(b);
    // The banner picks one of these clips by battle kind, so the names have to match the ones it
    // plays. Duel1 is the solo duel and Duel2 the three on three.
    for (const char* name :
         {"Ani_UI_BattleStart_Duel1", "Ani_UI_BattleStart_Duel2", "Ani_UI_BattleStart_Boss",
          "Ani_UI_BattleStart_Bonus", "Ani_UI_BattleStart_Mission"})
        Clip(ani, name, 2.f);
    banner->m_strMissionnum = b.Label("Missionnum");
    banner->m_strCurwave = b.Label("Curwave");
    banner->m_strTotalwave = b.Label("Totalwave");
    // The loop runs to the size of the banner's own array, so the tree follows when that size
    // changes. The operator figures below do the same.
    for (size_t i = 0; i < banner->m_strBossname.size(); ++i)
        banner->m_strBossname[i] = b.Label("Bossname" + std::to_string(i));
    banner->m_sgBossship = b.Node("Bossship").Add<eng::SkeletonGraphic>();
    for (size_t i = 0; i < banner->m_sgBossoperators.size(); ++i)
        banner->m_sgBossoperators[i] = b.Node("Bossoperator" + std::to_string(i)).Add<eng::SkeletonGraphic>();
    banner->m_imgBossicon = b.Image("Bossicon");
    banner->m_imgBosstag = b.Image("Bosstag");
    banner->m_Speech = Balloon(b);
    banner->m_imgSolobattle = b.Image("Solobattle");
    banner->m_img3on3battle = b.Image("3on3battle");
    banner->m_imgDuel = b.Image("Duel");
    banner->m_imgMission = b.Image("Mission");
    banner->m_imgWave = b.Image("Wave");
    return b;
}

// Built hidden: the settings panel shows it on close.
GameObject* BuildEconomyback(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Economyback", {1280.f, 720.f});
    auto* overlay = b.Add<csEconomyback>();
    eng::Animation* ani = Clips(b);
    Clip(ani, csEconomyback::kDimAni, 0.5f);
    Clip(ani, csEconomyback::kUndimAni, 0.5f);
    overlay->m_strTime = b.Label("Time");
    csTreeBuilder back = b.Node("Back1");
    back.Add<eng::Image>()->SetColor({0.f, 0.f, 0.f, 0.8f});
    // The dark layer has its own switch, apart from the root's. Showing the overlay therefore
    // starts it undimmed, and the layer comes on after 5 seconds without a touch.
    back->SetActive(false);
    overlay->m_objBack1 = back.obj();
    b->SetActive(false);
    return b;
}

GameObject* BuildFriendstory(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Friendstory", {1280.f, 720.f});
    auto* talk = b.Add<csFriendstory>();
    csTreeBuilder holder = b.Node("Operator");
    // The figure must stay the first child of the holder, where it is looked up by position. It is
    // hidden here and shown when the talk is set up.
    csTreeBuilder figure = holder.Node("Figure");
    figure.Add<eng::SkeletonGraphic>();
    figure->SetActive(false);
    talk->m_objOperator = holder.obj();
    talk->m_Speech = Balloon(b);
    return b;
}

// Layer1, the first child, carries the scrolled texture.
GameObject* BuildBackground(GameObject* parent) {
    auto* root = GameObject::Create("Background", parent);
    auto* back = root->AddComponent<csBackground>();
    GameObject* layers[4] = {};
    // Names count from 1 and slots from 0, so layers[0] is Layer1 and layers[3] is Layer4. The
    // order of creation is the child order, which makes Layer1 child 0.
    for (int i = 0; i < 4; ++i) layers[i] = GameObject::Create("Layer" + std::to_string(i + 1), root);
    layers[0]->AddComponent<eng::SpriteRenderer>();
    for (size_t i = 0; i < back->m_objBackgrounds.size(); ++i) {
        // The backgrounds hang under Layer4 and move with it, while each can still be switched on
        // or off by itself.
        auto* obj = GameObject::Create("Back" + std::to_string(i), layers[3]);
        obj->AddComponent<eng::SpriteRenderer>();
        back->m_objBackgrounds[i] = obj;
    }
    return root;
}

// A circle of radius 3: the battle manager scales it to the arena.
GameObject* BuildRedmask(GameObject* parent) {
    auto* root = GameObject::Create("Redmask", parent);
    // The mask brings its own body, so the zones of the units can be bare colliders, as they are
    // in the tests.
    root->AddComponent<eng::Rigidbody2D>();
    auto* zone = root->AddComponent<eng::CircleCollider2D>();
    // As a trigger the circle reports units that come and go without blocking their way.
    zone->SetIsTrigger(true);
    zone->SetRadius(3.f);
    root->AddComponent<csRedzonemask>();
    return root;
}

// A debris piece: a round trigger the hero ship's body runs into (the generator scales it).
GameObject* BuildDebri(GameObject* parent, const std::string& name) {
    auto* root = GameObject::Create(name, parent);
    auto* zone = root->AddComponent<eng::CircleCollider2D>();
    zone->SetIsTrigger(true);
    zone->SetRadius(0.5f);
    root->AddComponent<csDebri>();
    return root;
}

}  // namespace

// Also registers the tutorial and debris templates, so this one call covers them too.
void RegisterSceneTemplates() {
    csUITemplates::Register(std::string(kIngameSettingTemplate), BuildIngameSetting);
    csUITemplates::Register(std::string(kBattlestartTemplate), BuildBattlestart);
    csUITemplates::Register(std::string(kEconomybackTemplate), BuildEconomyback);
    csUITemplates::Register(std::string(kFriendstoryTemplate), BuildFriendstory);
    eng::Resources::RegisterTemplate(std::string(kBackgroundTemplate), BuildBackground);
    eng::Resources::RegisterTemplate(std::string(kRedmaskTemplate), BuildRedmask);
    RegisterTutorialTemplates();
    RegisterDebriTemplates();
}

void RegisterDebriTemplates() {
    // Numbering runs from 1 up to and including kDebriTemplates. The number is added to the
    // template path and to the object's name, so piece 3 is called Debri3.
    for (int i = 1; i <= kDebriTemplates; ++i) {
        const std::string name = "Debri" + std::to_string(i);
        eng::Resources::RegisterTemplate(std::string(kDebriTemplate) + std::to_string(i),
                                         [name](GameObject* p) { return BuildDebri(p, name); });
    }
}
