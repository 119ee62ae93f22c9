/*
 * Gives the set-up tests a scene to build and a way to drive the manager's own set-up calls
 * through it. BattleSetup::SetUp registers the templates, replaces the inherited manager with a
 * SetupManager and lets Wire fill its references, in that order because Wire loads the templates
 * by path. A test then calls Init for the first call alone, or StartBattle for the whole sequence.
 * Calls that reach SetupManager's overrides end up in counters and fields instead of taking
 * effect, and ScriptedMode supplies the wave file name. Children and CanvasChildren read the
 * resulting scene.
 */
#pragma once
// A headless battle scene for the set-up tests: the hero team of testkit, an in-game root with
// its canvas and the battle manager's containers, HUD pieces and templates, a mode manager whose
// battle type a test chooses, and a battle manager that records what it hands to the other
// parts of the battle.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/csAbyssUi.h"
#include "game/battle/csBackground.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csBossgauge.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csPvpsoloIngameUi.h"
#include "game/battle/csSceneTemplates.h"
#include "game/battle/csSkillRegistry.h"
#include "game/battle/csWaveManager.h"
#include "testkit/HeroTeam.h"
#include "testkit/StubNavigator.h"

namespace setuptest {

// The battle manager, recording the calls it makes on the other parts of the battle.
class SetupManager : public csGameManager {
public:
    // The overrides below count a call and do not pass it on to csGameManager, so a test sees that
    // the call was made but none of the base version's effects.
    int mosungui = 0, pvpsoloui = 0, resetwavetime = 0, warpways = 0, damagecuts = 0, warpwalks = 0;
    int strikercooltimes = 0, skillchecks = 0, chats = 0;
    // One entry per call in call order, so repeated slots stay visible, which a plain counter
    // would hide.
    std::vector<int32_t> cooltimeshown;
    // Holds the decoy of the latest InitMosunggameui call as a plain pointer; it is not cleared if
    // that hero is destroyed later.
    csHero* mosungdecoy = nullptr;
    std::string pvpname;
    int64_t pvpexp = 0;
    int32_t pvplead = 0;
    void InitMosunggameui(eng::GameObject* /*background*/, csHero* decoy) override {
        ++mosungui;
        mosungdecoy = decoy;
    }
    void InitPvpsoloui(eng::GameObject* /*background*/, const std::string& name, int64_t exp,
                       int32_t lead) override {
        ++pvpsoloui;
        pvpname = name;
        pvpexp = exp;
        pvplead = lead;
    }
    void ResetWaveTime() override { ++resetwavetime; }
    void ShowActivebuttonCooltime(int32_t slot) override { cooltimeshown.push_back(slot); }
    void DropWarpway() override { ++warpways; }
    void DestroyBossDamageCut() override { ++damagecuts; }
    void StartWarpWalk() override { ++warpwalks; }
    void StartStrikerCooltime() override { ++strikercooltimes; }
    // co_return is what makes this a coroutine. It waits for nothing, and the count goes up when
    // the body runs.
    eng::Task CoCheckActiveButton(int32_t /*slot*/) override {
        ++skillchecks;
        co_return;
    }
    void OnChatM(const CHS_CHAT_M& /*rec*/) override { ++chats; }
};

// A mode manager whose wave file name is a plain field, so a test can change it before the call
// that reads it; the rest of csWaveManager stays as it is.
class ScriptedMode : public csWaveManager {
public:
    std::string wavefile = "wave_11";
    std::string WAVEFILENAME() const override { return wavefile; }
};

class BattleSetup : public testkit::HeroTeam {
protected:
    // Used both for the engine's fixed step and for the stepper, so that a stepped frame and a
    // fixed step have the same length; change them together.
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        HeroTeam::SetUp();
        // The registry is reset through a static call, so its contents outlive a fixture.
        // Resetting here and again in TearDown keeps one test's skills out of the next.
        csSkillRegistry::Reset();
        RegisterBattleTemplates();
        eng::Time::fixedDeltaTime = kStep;
        // Range copies the entry that HeroTeam::SetUp put there, so this has to come after the
        // base set-up.
        data->m_hashWeapons[kWeapon] = Range(10.f);
        team.m_Operators = operators;
        team.m_Spaceship.m_iUniqindex = 900;
        // Assigned after the operators and ship index are filled in, because the assignment takes
        // the team as it stands at this moment. Later changes to team have to be made here too.
        user->m_Myteams[0] = team;
        user->m_strNickname = "Pilot";
        user->m_iUserindex = 77;

        nav.lobby = eng::GameObject::Create("Lobby");
        nav.lobby->SetActive(false);
        ingame = eng::GameObject::Create("Ingame");
        nav.ingame = ingame;
        canvas = eng::GameObject::CreateUI("Canvas", ingame);
        canvas->rectTransform()->SetSizeDelta({1280.f, 720.f});
        auto* camera = eng::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        cam = camera->AddComponent<eng::Camera>();
        cam->SetOrthographicSize(10.f);

        // Has to precede Wire, which loads these templates by path and instantiates one of them at
        // once.
        RegisterTemplates();
        // The base set-up has already made a manager. It is destroyed immediately, before the
        // recording one is created, so the two never exist side by side.
        eng::DestroyImmediate(manager->gameObject());
        auto* obj = eng::GameObject::Create("GameManager", ingame);
        obj->AddComponent<eng::CircleCollider2D>();
        battle = obj->AddComponent<SetupManager>();
        // Redirects the inherited pointer, which would otherwise still refer to the manager
        // destroyed above.
        manager = battle;
        Wire();
    }
    void TearDown() override {
        csSkillRegistry::Reset();
        HeroTeam::TearDown();
    }

    // Returns a changed copy of the weapon and leaves the stored one alone, so other holders of
    // the shared data keep their distance. The kWeapon entry must exist, since it is dereferenced
    // without a check.
    std::shared_ptr<jsWeapondata> Range(float dist) {
        auto weapon = std::make_shared<jsWeapondata>(*data->m_hashWeapons[kWeapon]);
        weapon->DIST = dist;
        return weapon;
    }

    // Shared shape of the three mode backgrounds. The option button sits one level down under
    // "ui", while the other pieces are direct children of the root, so lookups by path depend on
    // this nesting.
    static eng::GameObject* Back(const char* name, eng::GameObject* parent) {
        auto* root = eng::GameObject::CreateUI(name, parent);
        auto* ui = eng::GameObject::CreateUI("ui", root);
        eng::GameObject::CreateUI("OptionButton", ui);
        eng::GameObject::CreateUI("Redshock", root)
            ->AddComponent<eng::Image>()
            ->SetColor({1.f, 0.f, 0.f, 1.f});
        eng::GameObject::CreateUI("TimeSlider", root)->AddComponent<eng::Slider>();
        eng::GameObject::CreateUI("engine", root)->AddComponent<eng::Animation>();
        return root;
    }

    void RegisterTemplates() {
        // The lambda captures the bare pointer, not the text. That works because the names are
        // string literals, which outlive both the loop and the registered template.
        for (const char* name : {"Test/Singleback", "Test/Mosungback", "Test/Pvpsoloback"})
            eng::Resources::RegisterTemplate(name, [name](eng::GameObject* p) { return Back(name, p); });
        eng::Resources::RegisterTemplate("Test/Abyssui", [](eng::GameObject* p) {
            auto* root = eng::GameObject::CreateUI("Abyssui", p);
            auto* hud = root->AddComponent<csAbyssUi>();
            // The gauge is linked by hand because the template is built in code, with no saved
            // asset to carry the reference.
            hud->m_uiBossgauge = eng::GameObject::CreateUI("Gauge", root)->AddComponent<csBossgauge>();
            return root;
        });
        eng::Resources::RegisterTemplate("Prefabs/Background/newback_1", [](eng::GameObject* p) {
            auto* root = eng::GameObject::Create("newback_1", p);
            root->AddComponent<csBackground>();
            return root;
        });
        eng::Resources::RegisterTemplate(
            "Test/Targeton", [](eng::GameObject* p) { return eng::GameObject::Create("Targeton", p); });
        eng::Resources::RegisterTemplate(
            "Test/Arrow", [](eng::GameObject* p) { return eng::GameObject::CreateUI("Arrow", p); });
        eng::Resources::RegisterTemplate(
            "Test/Marker", [](eng::GameObject* p) { return eng::GameObject::CreateUI("Marker", p); });
        eng::Resources::RegisterTemplate("Test/Bossicon", [](eng::GameObject* p) {
            auto* root = eng::GameObject::CreateUI("Bossicon", p);
            // Both variants start hidden, so a test that finds one active knows that the set-up
            // switched it on.
            eng::GameObject::CreateUI("Boss", root)->SetActive(false);
            eng::GameObject::CreateUI("Elite", root)->SetActive(false);
            return root;
        });
        eng::Resources::RegisterTemplate("Test/Bossgauge", [](eng::GameObject* p) {
            auto* root = eng::GameObject::CreateUI("Bossgauge", p);
            root->AddComponent<csBossgauge>();
            return root;
        });
        eng::Resources::RegisterTemplate("Test/Warpway", [](eng::GameObject* p) {
            auto* root = eng::GameObject::Create("Warpway", p);
            root->AddComponent<eng::LineRenderer>();
            return root;
        });
    }

    // Returns whatever Load gives for the path, unchecked; a mistyped path shows up only where the
    // template is used.
    static eng::ObjectTemplate* T(const char* path) {
        return eng::Resources::Load<eng::ObjectTemplate>(path);
    }

    void Wire() {
        battle->m_SpeceshipManager = eng::GameObject::Create("SpeceshipManager", ingame)->transform();
        // Nine separate objects that share the name "Container", so they can be told apart through
        // the manager's fields but not by name.
        for (auto* ref : {&battle->m_EffectManager, &battle->m_MissileManager, &battle->m_EnemyManager,
                          &battle->m_WormManager, &battle->m_ItemManager, &battle->m_FontManager,
                          &battle->m_HPManager, &battle->m_SpaceshipManager, &battle->m_DebriManager})
            *ref = eng::GameObject::Create("Container", ingame);
        mode = eng::GameObject::Create("WaveManager", ingame)->AddComponent<ScriptedMode>();
        // The field holds the game object, not the component, so the mode has to be a component on
        // that very object.
        battle->m_WaveManager = mode->gameObject();
        battle->m_objRedmask = eng::GameObject::Create("Redmask", ingame);
        battle->m_uiGameback = eng::GameObject::CreateUI("Gameback", canvas);
        battle->m_objButtonparent = eng::GameObject::CreateUI("Buttons", canvas);
        auto* pad = eng::GameObject::CreateUI("Canvaspad", battle->m_objButtonparent.get());
        eng::GameObject::CreateUI("Stick", pad);
        // The pad is already child 0 of the button parent, so Skill0 becomes child 1 and Skill3
        // child 4. Their x positions run 0, 100, 200, 300, which lets a test tell the slots apart
        // by place.
        for (size_t i = 0; i < 4; ++i) {
            auto* b = eng::GameObject::CreateUI("Skill" + std::to_string(i), battle->m_objButtonparent.get());
            b->rectTransform()->SetAnchoredPosition({100.f * static_cast<float>(i), 0.f});
            // C0 to C2 take child indexes 0 to 2, each with an image at its own child 0, and
            // "Active_On" follows at index 3. Adding a child earlier would shift these indexes.
            for (int c = 0; c < 3; ++c) {
                auto* child = eng::GameObject::CreateUI("C" + std::to_string(c), b);
                eng::GameObject::CreateUI("Inner", child)->AddComponent<eng::Image>();
            }
            eng::GameObject::CreateUI("Active_On", b);
            battle->m_btnSkill[i] = b;
        }
        auto* dash = eng::GameObject::CreateUI("Dash", canvas);
        eng::GameObject::CreateUI("D0", dash);
        eng::GameObject::CreateUI("D1", dash)->AddComponent<eng::Text>()->SetText("3");
        eng::GameObject::CreateUI("D2", dash)->SetActive(false);
        battle->m_btnDash = dash;
        for (int i = 0; i < 3; ++i)
            battle->m_objDashicons.emplace_back(eng::GameObject::CreateUI("Dashicon", canvas));
        battle->m_objWaving = eng::GameObject::CreateUI("Waving", canvas);
        // The label gets a panel of its own as parent, so hiding the label's parent does not hide
        // the canvas.
        auto* panel = eng::GameObject::CreateUI("Waveinfo", canvas);
        battle->m_textWaveinfo = eng::GameObject::CreateUI("Label", panel)->AddComponent<eng::Text>();
        battle->m_strMissionname = eng::GameObject::CreateUI("Name", canvas)->AddComponent<eng::Text>();
        battle->m_sldWaving = eng::GameObject::CreateUI("Slider", canvas)->AddComponent<eng::Slider>();
        markers = eng::GameObject::CreateUI("Markers", canvas);
        // One marker is present before a test begins, so the child count of markers starts at 1,
        // not 0.
        eng::Instantiate(T("Test/Marker"), markers);
        battle->m_tfWavemadiparent = markers;
        bossicons = eng::GameObject::CreateUI("Bossicons", canvas);
        bossicons->AddComponent<eng::GridLayoutGroup>();
        battle->m_tfBossiconparent = bossicons;
        battle->m_tfBossgaugeparent = eng::GameObject::CreateUI("Bossgauges", canvas);
        battle->m_pfBossicon = T("Test/Bossicon");
        battle->m_pfBossgauge = T("Test/Bossgauge");
        battle->m_pfSingleback = T("Test/Singleback");
        battle->m_pfMosungback = T("Test/Mosungback");
        battle->m_pfPvpsoloback = T("Test/Pvpsoloback");
        battle->m_pfAybssIngameui = T("Test/Abyssui");
        battle->m_pfTargeton = T("Test/Targeton");
        // T takes a C string, hence the temporary std::string; it lives until the end of this
        // statement, long enough for the load.
        battle->m_pfBattlestart = T(std::string(kBattlestartTemplate).c_str());
        battle->m_pfWarpway[0] = T("Test/Warpway");
        battle->m_pfArrow = T("Test/Arrow");
        battle->m_objArrowmanager = eng::GameObject::CreateUI("ArrowManager", canvas);
        auto* hud3 = eng::GameObject::CreateUI("Pvp3on3", canvas)->AddComponent<csPvpsoloIngameUi>();
        for (auto* t : {&hud3->m_strMyarenalevel, &hud3->m_strMyname, &hud3->m_strEnemyarenalevel,
                        &hud3->m_strEnemyname})
            *t = eng::GameObject::CreateUI("T", hud3->gameObject())->AddComponent<eng::Text>();
        // Images need a loop of their own, because a braced list of pointers must have a single
        // element type and the fields above are texts.
        for (auto* m : {&hud3->m_imgMymark, &hud3->m_imgEnemymark})
            *m = eng::GameObject::CreateUI("M", hud3->gameObject())->AddComponent<eng::Image>();
        battle->m_Pvp3on3Ingameui = hud3;
    }

    // Three waves named as a mission's rows are.
    static csGameManager::csMissionrows Rows(const char* name = "MISSION 1-1") {
        // The rows differ on purpose: CUTTYPE is a number, then empty, then not a number, and
        // WAVECHECK is 1, 2 and 0. The name parameter changes the first row alone.
        return {{{"NAME", name}, {"CUTTYPE", "2"}, {"WAVECHECK", "1"}},
                {{"NAME", "x"}, {"CUTTYPE", ""}, {"WAVECHECK", "2"}},
                {{"NAME", "y"}, {"CUTTYPE", "bad"}, {"WAVECHECK", "0"}}};
    }

    void Init(int32_t type, bool resume = false) {
        // Passes the type to the manager but does not touch the mode, so a test that calls Init
        // directly must set mode->m_iBattletype itself if the two are to agree.
        battle->InitGameManager(false, 1, 2, 1, kShip, kShiplevel, operators, &team, false, 0, 1, type,
                                resume, nullptr, 0);
    }

    // The mode layer's calls for a battle of the type, in the order that mode makes them, up to
    // the running wave.
    void StartBattle(int32_t type, int32_t missionindex = 11) {
        // Set before the first call on the manager, so that the mode and the type argument agree
        // throughout the sequence.
        mode->m_iBattletype = type;
        // The manager is handed a pointer to this local, which is valid only until StartBattle
        // returns.
        const auto rows = Rows();
        // Types 1 and 3 get their mission info after Init and InitStriker, the others before Init.
        // Type 7, for example, runs SetMissionInfo, Init, SetAbyssinfo, StartAbyssgame,
        // ShowBattleStart.
        const bool infofirst = type != 1 && type != 3;
        if (infofirst) battle->SetMissionInfo(missionindex, 1, 3, type, 5, &rows, 0, false);
        Init(type);
        if (type == 7) battle->SetAbyssinfo(&team, 1, 3, 1);
        if (type == 5) battle->SetPvp3on3info(1, 100, "Rival", 9, 0);
        if (type == 1 || type == 3) {
            // HERO() is read here, after Init, because nothing in this fixture gives the manager a
            // hero earlier.
            battle->InitStriker(battle->HERO(), {}, 0, nullptr, nullptr, 0);
            battle->SetMissionInfo(missionindex, 1, 3, type, 5, &rows, 0, false);
        }
        if (type == 4) battle->SetPvpsoloinfo(int64_t{5000}, "Rival", 3);
        if (type == 6) battle->SetTutorialInfo(0);
        if (type == 7) battle->StartAbyssgame();
        if (type == 5) battle->StartPvp3on3game();
        battle->ShowBattleStart("", missionindex, 1, 0, 3, false, 5, 1, 0.f, type, nullptr, 0.f, false, 0,
                                "");
        // Raised last, and no frame is stepped in this method, so the first frame a test steps
        // already has both flags set.
        battle->ISGAMETIMING(true);
        battle->ISWAVING(true);
    }

    // Gives -1 for an empty reference, so a missing container is not mistaken for one with no
    // children.
    int Children(const eng::Ref<eng::GameObject>& obj) const { return obj ? obj->childCount() : -1; }
    // Matches by prefix and looks at direct children only. Right after SetUp, "Dash" gives 4: the
    // dash button and three "Dashicon" objects.
    int CanvasChildren(std::string_view name) const {
        int n = 0;
        for (int i = 0; i < canvas->childCount(); ++i)
            if (canvas->GetChild(i)->name().starts_with(name)) ++n;
        return n;
    }

    testkit::StubNavigator nav;
    eng::GameObject* ingame = nullptr;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* markers = nullptr;
    eng::GameObject* bossicons = nullptr;
    eng::Camera* cam = nullptr;
    SetupManager* battle = nullptr;
    ScriptedMode* mode = nullptr;
    testkit::Stepper step{kStep};
};

}  // namespace setuptest
