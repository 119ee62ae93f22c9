#pragma once
// A stepped headless battle around one hero ship for the movement, fire and
// task tests: the fleet team of testkit::HeroTeam, a battle manager that
// records what the hero tells it, an arena mask, a bolt projectile, and
// hand-placed enemy units. The physics step is 1/64 s, one per frame.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/battle/AiTestWorld.h"
#include "game/battle/BattleTestStep.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csBuffIcon.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csMonster.h"
#include "game/battle/csSkillRegistry.h"
#include "game/battle/csWaveManager.h"
#include "testkit/HeroTeam.h"

namespace herobattle {

using battletest::kStep;

// The battle manager, recording the hero's calls.
class Battle : public aitest::RecordingBattle {
public:
    std::vector<eng::Vector2> scrolls;
    int dashesDone = 0;
    std::vector<csBuffIcon*> eaten;
    void MoveBackground(float dx, float dy) override { scrolls.emplace_back(dx, dy); }
    void DashComplete() override { ++dashesDone; }
    void EatBuffIcon(csHero*, csBuffIcon* pickup) override { eaten.push_back(pickup); }
    // The battle step (camera, stick, clock) has tests of its own; here the camera holds still.
    void FixedUpdate() override {}
};

// A hero whose damage stages and skill use a test watches.
class Hero : public csHero {
public:
    using csHero::Damage;
    struct Hit {
        int32_t kind;
        csCharacter* attacker;
        float power;
        bool body;
        float time;
    };
    std::vector<Hit> hits;           // armour stage
    std::vector<float> directHits;   // main stage, amounts
    std::vector<bool> noInvincible;  // main stage, the flag
    bool skills = false;             // ISACTIVESKILL
    std::vector<int32_t> usedSlots;  // ActiveSkill calls
    const jsOperatorskill* answer = nullptr;

    bool ISACTIVESKILL() const override { return skills; }
    bool Damage(int32_t kind, eng::Transform*, csCharacter* attacker, float power, bool body, float, float,
                float, bool, bool) override {
        hits.push_back({kind, attacker, power, body, eng::Time::time});
        return false;
    }
    bool Damage(double amount, bool, bool, bool flag, csCharacter*) override {
        directHits.push_back(static_cast<float>(amount));
        noInvincible.push_back(flag);
        return false;
    }
    const jsOperatorskill* ActiveSkill(bool, int32_t slot) override {
        usedSlots.push_back(slot);
        return answer;
    }
};

// An enemy that records the hits it takes; `lethal` hits kill it.
class Unit : public csMonster {
public:
    struct Hit {
        int32_t kind;
        csCharacter* attacker;
        float power;
        int32_t flag;
    };
    std::vector<Hit> hits;
    bool lethal = false;
    bool Damage(int32_t kind, eng::Transform*, csCharacter* attacker, float power, bool, float, float, float,
                bool, int32_t flag, bool) override {
        hits.push_back({kind, attacker, power, flag});
        if (lethal) m_dHP = 0;
        return lethal;
    }
};

// A slot whose kind and power a test sets.
class Slot : public csActiveskill {
public:
    int nexts = 0;
    void NextBodyAttack(bool effect) override {
        ++nexts;
        csActiveskill::NextBodyAttack(effect);
    }
};

class HeroBattle : public testkit::HeroTeam {
public:  // the cases' set-up lambdas call these
    using HeroTeam::AddOperator;
    using HeroTeam::data;
    using HeroTeam::manager;
    using HeroTeam::operators;
    using HeroTeam::team;
    using HeroTeam::user;
    static constexpr int32_t kBoltkind = 0;

    void SetUp() override {
        HeroTeam::SetUp();
        csSkillRegistry::Reset();
        eng::Time::fixedDeltaTime = kStep;
        eng::Random::InitState(1234);
        RegisterBattleTemplates();
        // The fleet team's manager makes way for one that records.
        eng::DestroyImmediate(manager->gameObject());
        battle = eng::GameObject::Create("Battle")->AddComponent<Battle>();
        manager = battle;
        manager->m_SpeceshipManager = eng::GameObject::Create("SpaceshipManager")->transform();
        manager->m_iElement = 1;
        battle->m_bGaming = true;
        battle->m_bGametiming = true;
        battle->m_MissileManager = eng::GameObject::Create("Missiles");
        battle->m_EnemyManager = eng::GameObject::Create("Enemies");
        mask = eng::GameObject::Create("Redmask");
        mask->transform()->SetLocalScale({10.f, 10.f, 1.f});  // the arena's radius is 32
        battle->m_objRedmask = mask;
        eng::Resources::RegisterTemplate("Prefabs/Missile/Bolt", [this](eng::GameObject* parent) {
            ++boltsMade;
            return eng::GameObject::Create("Bolt", parent);
        });
        eng::Resources::RegisterTemplate("Prefabs/Missile/Flash", [](eng::GameObject* parent) {
            return eng::GameObject::Create("Flash", parent);
        });
        eng::Resources::RegisterTemplate("Prefabs/UI/Targeton", [](eng::GameObject* parent) {
            return eng::GameObject::Create("Targeton", parent);
        });
        battle->m_pfTargeton = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Targeton");
        data->m_hashMissiles[kBolt]->PREFAB = "Bolt";
        weapon = data->m_hashWeapons[kWeapon];
        weapon->ATTACK1COUNT = 3;
        weapon->LOCKONANGLE = 30;
    }
    void TearDown() override {
        csSkillRegistry::Reset();
        HeroTeam::TearDown();
    }

    void SetBattletype(int32_t type) {
        if (!battle->m_WaveManager) battle->m_WaveManager = eng::GameObject::Create("WaveManager");
        auto* mode = battle->m_WaveManager->GetComponent<csWaveManager>();
        if (!mode) mode = battle->m_WaveManager->AddComponent<csWaveManager>();
        mode->m_iBattletype = type;
    }

    // The battle's hero at the origin, facing up, after its first frame: 1000 HP, a 30-bullet
    // magazine, the team's weapon.
    Hero* MakeBattleHero(bool copy = false, bool asbattlehero = true) {
        Hero* h = MakeHero<Hero>();
        std::array<float, 6> extra{};
        h->InitHero(&team, battle->gameObject(), false, 1, {}, extra, "", copy);
        h->InitWeapon(100, std::make_shared<jsOperatorskill>(Skill("WEAPON", "BASIC", {}, kWeapon, 0)),
                      data->m_hashWeapons[kWeapon], data->m_hashOperators[1], operators[0], {}, {}, {}, 0, 0);
        h->InitEnergyUI(1000, 30, 2);
        h->m_fDashcooltime = 5;
        if (asbattlehero) battle->HERO(h);
        Frames(1);  // its first frame runs Start; physics steps follow from the next
        return h;
    }

    // A monster at pos whose body zone sits at "Axis/Body", two levels down, as the unit templates build it.
    Unit* MakeEnemy(eng::Vector3 pos, float crash = 50, int32_t team = 2, const char* tag = "ENEMY") {
        auto* root = eng::GameObject::Create("Enemy", battle->m_EnemyManager.get());
        root->transform()->SetPosition(pos);
        auto* unit = root->AddComponent<Unit>();
        unit->m_iTeamnumber = team;
        unit->m_dTotalHP = unit->m_dHP = 100;
        unit->m_fCrashattack = crash;
        auto* axis = eng::GameObject::Create("Axis", root);
        auto* body = eng::GameObject::Create("Body", axis);
        body->SetTag(tag);
        body->AddComponent<eng::Rigidbody2D>();
        auto* zone = body->AddComponent<eng::CircleCollider2D>();
        zone->SetIsTrigger(true);
        zone->SetRadius(0.5f);
        unit->m_tfBody = body->transform();
        unit->SetEnabled(false);  // scenery: only its zone and its state matter
        return unit;
    }
    static eng::Collider2D* ZoneOf(const csCharacter* unit) {
        return unit->gameObject()->FindChild("Axis/Body")->GetComponent<eng::Collider2D>();
    }

    // Ends the targeting loop, so a test sets the target itself.
    static void Quiet(csHero* h) { h->StopCoroutine("CoFindEnemy"); }

    // An activated (or not) slot in slot s.
    Slot* AddSlot(csHero* h, size_t s, bool activated = true) {
        auto* slot =
            eng::GameObject::Create("Slot" + std::to_string(s), h->gameObject())->AddComponent<Slot>();
        slot->ISACTIVATE(activated);
        slot->m_fPower = 40;
        h->m_arrActiveskill[s] = slot;
        return slot;
    }

    // A passive slot carrying T.
    template <class T>
    T* AddPassive(csHero* h, std::shared_ptr<const jsOperatorskill> skill = nullptr) {
        const auto j = static_cast<size_t>(h->m_iPassivecount++);
        auto* obj = eng::GameObject::Create("Passive" + std::to_string(j), h->gameObject());
        h->m_arrPassives[j] = obj->transform();
        T* c = obj->AddComponent<T>();
        c->m_lpSkill = std::move(skill);
        return c;
    }

    // Projectiles under the holder, oldest first.
    std::vector<csMissile*> Bolts() const {
        std::vector<csMissile*> out;
        eng::GameObject* holder = battle->m_MissileManager.get();
        for (int i = 0; i < holder->childCount(); ++i)
            if (auto* m = holder->GetChild(i)->GetComponent<csMissile>()) out.push_back(m);
        return out;
    }

    void Frames(int n = 1) { step.Step(n); }
    void RunFor(float seconds) { step.Step(static_cast<int>(std::lround(seconds / kStep))); }

    testkit::Stepper step{kStep};
    Battle* battle = nullptr;
    eng::GameObject* mask = nullptr;
    std::shared_ptr<jsWeapondata> weapon;
    int boltsMade = 0;
};

inline float Heading(const eng::Transform* t) {
    float z = t->eulerAngles().z;
    return z > 180.f ? z - 360.f : z;
}

}  // namespace herobattle
