#pragma once
// A stepped headless battle for the AI tests: a battle manager with its red
// mask, player ships built as the ship templates build them (own zone, close
// sensor "Axis" with a relay, range circle "GameManager", steering ring), and
// monsters, enemy ships and missiles placed by hand.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "game/battle/csAiDirManager.h"
#include "game/battle/csAiDirection.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csMonster.h"
#include "game/battle/csUserAI3.h"
#include "game/battle/csWaveManager.h"
#include "testkit/EngineTest.h"

namespace aitest {

constexpr float kStep = 0.05f;  // one fixed step per frame; two make an AI step

// What a ship was told to do, in order.
struct Command {
    enum Kind { Move, Stop, Dash, Fire, Skill } kind;
    eng::Vector2 dir{};
};

inline const char* KindName(Command::Kind k) {
    static const char* names[] = {"Move", "Stop", "Dash", "Fire", "Skill"};
    return names[k];
}

inline std::string Describe(const std::vector<Command>& log) {
    std::string s;
    for (const auto& c : log) {
        if (!s.empty()) s += " ";
        s += KindName(c.kind);
    }
    return s;
}

// A ship recording the AI's commands; its physics step runs the AI when driving.
class RecordingAI : public csUserAI3 {
public:
    std::vector<Command> log;
    bool driving = false;
    bool steer = true;
    bool reloading = false;
    const jsOperatorskill* skill = nullptr;  // what ActiveSkill answers
    std::vector<int32_t> skillSlots;
    eng::Ref<eng::Transform> rotparent;

    void StartMov(eng::Vector2 dir, bool flag) override {
        csUserAI3::StartMov(dir, flag);
        log.push_back({Command::Move, dir});
    }
    bool Dash() override {
        log.push_back({Command::Dash, {}});
        return true;
    }
    void EndMov(bool) override { log.push_back({Command::Stop, {}}); }
    void StartMissile(bool) override { log.push_back({Command::Fire, {}}); }
    const jsOperatorskill* ActiveSkill(bool, int32_t slot) override {
        log.push_back({Command::Skill, {}});
        skillSlots.push_back(slot);
        return skill;
    }
    bool IsReloading() const override { return reloading; }
    eng::Transform* ROTPARENT() const override { return rotparent.get(); }
    void FixedUpdate() override {
        csUserAI3::FixedUpdate();
        if (driving) AIUpdate(steer);
    }

    std::vector<Command::Kind> Kinds() const {
        std::vector<Command::Kind> k;
        for (const auto& c : log) k.push_back(c.kind);
        return k;
    }
    // The direction of the last move command (zero when none).
    eng::Vector2 LastMove() const {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->kind == Command::Move) return it->dir;
        return {};
    }
};

// The relay on "Axis": the tags the ship templates let through, both ways.
class AxisRelay : public eng::Component {
public:
    eng::Ref<csUserAI3> owner;
    static bool Passes(const eng::Collider2D* z, bool enter) {
        for (const char* t : {"MISSILE", "HERO", "ENEMY", "WARNING", "STRIKER", "REDZONE_WAY"})
            if (z->CompareTag(t)) return true;
        return enter && z->CompareTag("BUFFICON");
    }
    void OnTriggerEnter2D(eng::Collider2D* z) override {
        if (csUserAI3* o = owner.get(); o && Passes(z, true)) o->OnAxisEnter(z);
    }
    void OnTriggerExit2D(eng::Collider2D* z) override {
        if (csUserAI3* o = owner.get(); o && Passes(z, false)) o->OnAxisExit(z);
    }
};

// A battle manager recording the skill-button calls of the decoy task.
class RecordingBattle : public csGameManager {
public:
    std::vector<std::pair<int32_t, float>> buttons;  // slot, skill cool-down
    int checks = 0;
    void SetActiveskilbutton(int32_t slot, const jsOperatorskill& skill) override {
        buttons.emplace_back(slot, skill.COOLTIME);
    }
    eng::Task CoCheckActiveButton(int32_t) override {
        ++checks;
        co_return;
    }
};

struct ShipOptions {
    float range = 8.f;        // radius of the range circle
    float closeRadius = 6.f;  // radius of the close sensor
    bool templateRing = true;
    int32_t team = 1;
};

struct Ship {
    RecordingAI* ai = nullptr;
    eng::GameObject* axis = nullptr;
    eng::CircleCollider2D* rangeCircle = nullptr;
    eng::CircleCollider2D* ownZone = nullptr;
    csCollisionManager* sensor = nullptr;
};

class AiWorld : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Time::fixedDeltaTime = kStep;
        RegisterBattleTemplates();
        battle = eng::GameObject::Create("Battle")->AddComponent<RecordingBattle>();
        battle->m_bGametiming = true;
        redmask = eng::GameObject::Create("Redmask");
        SetArena({0.f, 0.f, 0.f}, 10.f);  // R = 30
        battle->m_objRedmask = redmask;
    }

    // PvP is a battle type of the mode layer.
    void SetPvp(bool pvp) {
        if (!battle->m_WaveManager) battle->m_WaveManager = eng::GameObject::Create("WaveManager");
        auto* mode = battle->m_WaveManager->GetComponent<csWaveManager>();
        if (!mode) mode = battle->m_WaveManager->AddComponent<csWaveManager>();
        mode->m_iBattletype = pvp ? 4 : 1;
    }

    void SetArena(eng::Vector3 centre, float scale) {
        redmask->transform()->SetPosition(centre);
        redmask->transform()->SetLocalScale({scale, scale, 1.f});
    }

    Ship MakeShip(eng::Vector3 pos, const ShipOptions& o = {}) {
        Ship s;
        auto* root = eng::GameObject::Create("Ship");
        root->transform()->SetPosition(pos);
        root->AddComponent<eng::Rigidbody2D>();
        s.ai = root->AddComponent<RecordingAI>();
        s.ai->m_iTeamnumber = o.team;
        s.ai->m_dTotalHP = s.ai->m_dHP = 100;
        s.ai->m_tfFigure = root->transform();
        root->SetTag("HERO");
        s.ownZone = root->AddComponent<eng::CircleCollider2D>();
        s.ownZone->SetIsTrigger(true);
        s.ownZone->SetRadius(0.5f);

        s.axis = eng::GameObject::Create("Axis", root);
        s.axis->AddComponent<eng::Rigidbody2D>();
        auto* close = s.axis->AddComponent<eng::CircleCollider2D>();
        close->SetIsTrigger(true);
        close->SetRadius(o.closeRadius);
        s.axis->AddComponent<AxisRelay>()->owner = s.ai;

        auto* gm = eng::GameObject::Create("GameManager", root);
        gm->AddComponent<eng::Rigidbody2D>();
        s.rangeCircle = gm->AddComponent<eng::CircleCollider2D>();
        s.rangeCircle->SetIsTrigger(true);
        s.rangeCircle->SetRadius(o.range);
        s.sensor = gm->AddComponent<csCollisionManager>();
        s.sensor->m_lpOne = s.ai;

        if (o.templateRing) {
            const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(std::string(kUserAITemplate));
            eng::GameObject* ring = eng::Instantiate(tmpl, s.axis);
            ring->transform()->SetLocalPosition({});
            AttachRing(s, ring->GetComponent<csAiDirManager>());
        }
        return s;
    }

    static void AttachRing(Ship& s, csAiDirManager* ring) {
        s.ai->m_lpAiDirManager = ring;
        ring->InitAiDireManager(s.ai, s.rangeCircle);
    }

    // A ring of hand-placed sensors under the ship's "Axis": each a box of the
    // given size centred at `zone` (ship-relative) with its check point at `check`.
    struct SensorSpec {
        eng::Vector2 check;
        eng::Vector2 zone;
        eng::Vector2 size{4.f, 4.f};
    };
    csAiDirManager* MakeRing(Ship& s, const std::vector<SensorSpec>& specs) {
        if (csAiDirManager* old = s.ai->m_lpAiDirManager.get()) eng::DestroyImmediate(old->gameObject());
        auto* root = eng::GameObject::Create("Ring", s.axis);
        auto* ring = root->AddComponent<csAiDirManager>();
        int i = 0;
        for (const auto& spec : specs) {
            auto* obj = eng::GameObject::Create("Direction" + std::to_string(i++), root);
            eng::GameObject::Create("Checkpos", obj)
                ->transform()
                ->SetLocalPosition({spec.check.x, spec.check.y, 0.f});
            obj->AddComponent<eng::Rigidbody2D>();
            auto* zone = obj->AddComponent<eng::BoxCollider2D>();
            zone->SetIsTrigger(true);
            zone->SetSize(spec.size);
            zone->SetOffset(spec.zone);
            ring->m_AiDirections.emplace_back(obj->AddComponent<csAiDirection>());
        }
        AttachRing(s, ring);
        return ring;
    }

    // A unit whose zone sits two levels down ("Axis/Body"), as the unit templates build it.
    template <class Unit = csMonster>
    Unit* MakeUnit(eng::Vector3 pos, int32_t team = 2, const char* tag = "ENEMY", float radius = 0.5f) {
        auto* root = eng::GameObject::Create("Unit");
        root->transform()->SetPosition(pos);
        root->AddComponent<eng::Rigidbody2D>();
        auto* unit = root->AddComponent<Unit>();
        unit->m_iTeamnumber = team;
        unit->m_dTotalHP = unit->m_dHP = 100;
        auto* axis = eng::GameObject::Create("Axis", root);
        auto* body = eng::GameObject::Create("Body", axis);
        body->SetTag(tag);
        auto* zone = body->AddComponent<eng::CircleCollider2D>();
        zone->SetIsTrigger(true);
        zone->SetRadius(radius);
        unit->m_tfBody = body->transform();
        unit->SetEnabled(false);  // scenery: only its zone and its state matter here
        return unit;
    }

    csMissile* MakeMissile(eng::Vector3 pos, int32_t type, int32_t side, float radius = 0.3f) {
        auto look = std::make_shared<jsMissiledata>();
        look->TYPE = type;
        auto* obj = eng::GameObject::Create("Shot");
        obj->transform()->SetPosition(pos);
        obj->SetTag("MISSILE");
        auto* zone = obj->AddComponent<eng::CircleCollider2D>();
        zone->SetIsTrigger(true);
        zone->SetRadius(radius);
        auto* m = obj->AddComponent<csMissile>();
        m->InitMissile(look, side);
        m->SetEnabled(false);  // stays where it is put
        return m;
    }

    eng::Collider2D* MakeZone(eng::Vector3 pos, const char* tag, float radius = 0.5f) {
        auto* obj = eng::GameObject::Create("Zone");
        obj->transform()->SetPosition(pos);
        obj->SetTag(tag);
        auto* zone = obj->AddComponent<eng::CircleCollider2D>();
        zone->SetIsTrigger(true);
        zone->SetRadius(radius);
        return zone;
    }

    // Lets the trigger pass see what was placed.
    void Settle(int frames = 2) { stepper.Step(frames); }

    // One AI step now, whatever the clock says.
    static void Think(RecordingAI* ai, bool steer = true) {
        ai->m_fAitime = 1.f;
        ai->AIUpdate(steer);
    }

    testkit::Stepper stepper{kStep};
    RecordingBattle* battle = nullptr;
    eng::GameObject* redmask = nullptr;
};

inline bool Near(eng::Vector2 a, eng::Vector2 b, float eps = 1e-4f) { return (a - b).magnitude() < eps; }

}  // namespace aitest
