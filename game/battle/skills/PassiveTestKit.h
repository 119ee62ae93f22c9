#pragma once
// The passive-skill tests' battle: the hero battle of HeroBattleTest.h with a
// missile container, a test missile template and its missile-data row, records
// that fire it, and helpers to give a passive object its muzzles and to set a
// passive up on it through its keyword.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/HeroBattleTest.h"
#include "game/battle/csMissile.h"
#include "game/battle/csSkillRegistry.h"
#include "game/battle/skills/csPassiveskills.h"

namespace passivetest {

constexpr int32_t kRow = 9001;  // the missile-data row of the test shot
constexpr const char* kMuzzle = "Muzzle";

class PassiveBattle : public herotest::HeroBattle {
protected:
    void SetUp() override {
        HeroBattle::SetUp();
        eng::Resources::RegisterTemplate("Prefabs/Missile/TestShot", [](eng::GameObject* parent) {
            return eng::GameObject::Create("TestShot", parent);
        });
        eng::Resources::RegisterTemplate("Prefabs/Missile/TestMark", [](eng::GameObject* parent) {
            return eng::GameObject::Create("TestMark", parent);
        });
        auto row = std::make_shared<jsMissiledata>();
        row->UNIQINDEX = kRow;
        row->PREFAB = "TestShot";
        data->m_hashMissiles[kRow] = row;
        missiles = eng::GameObject::Create("MissileManager");
        battle->m_MissileManager = missiles;
    }

    // A firing first missile row: the test shot, `count` a volley, `delta` apart.
    static jsAttackMissile Firing(int32_t count = 1, float delta = 0.5f) {
        jsAttackMissile m;
        m.UNIQINDEX = kRow;
        m.SHOOTCOUNT = count;
        m.SHOOTDELTATIME = delta;
        m.AXISNAME = kMuzzle;
        m.SPEED = 1;
        m.TIME = 100;
        m.POWER = 1;
        return m;
    }
    static std::shared_ptr<const jsOperatorskill> Record(const char* keyword,
                                                         std::vector<jsAttackMissile> rows, float data1 = 0,
                                                         float data2 = 0, const char* data3 = nullptr) {
        jsOperatorskill k = Skill("PASSIVE", keyword, std::move(rows), data1, data2);
        if (data3) k.ATTACKDATA3 = data3;
        return std::make_shared<const jsOperatorskill>(std::move(k));
    }
    // A passive slot of the hero for T, with `muzzles` children named "Muzzle" and one "Other".
    template <class T>
    T* Slot(csHero* h, std::shared_ptr<const jsOperatorskill> record, int muzzles = 1) {
        T* c = AddPassiveslot<T>(h, std::move(record));
        for (int i = 0; i < muzzles; ++i) eng::GameObject::Create(kMuzzle, c->gameObject());
        eng::GameObject::Create("Other", c->gameObject());
        return c;
    }
    // The shots fired so far (the children of the missile container).
    int Shots() const { return missiles->transform()->childCount(); }
    csMissile* Fired(int i) const {
        return missiles->transform()->GetChild(i)->gameObject()->GetComponent<csMissile>();
    }
    // The shots fired so far with that power (tests tell passives apart by their power).
    int ShotsOf(float power) const {
        int n = 0;
        for (int i = 0; i < Shots(); ++i)
            if (const csMissile* m = Fired(i); m && m->MISSILEPOWER() == power) ++n;
        return n;
    }

    eng::GameObject* missiles = nullptr;
};

// The passive battle with the battle's own hero, and the small units and acts the tests use.
class PassiveHero : public PassiveBattle {
protected:
    void SetUp() override {
        PassiveBattle::SetUp();
        hero = OwnHero();
    }
    // A unit worth `ap` AP, so that kill-counting passives count it or not.
    class Monster : public csCharacter {
    public:
        int32_t ap = 1;
        int32_t AP() const override { return ap; }
    };
    csCharacter* Unit(eng::Vector3 at = {}) {
        auto* u = eng::GameObject::Create("Unit")->AddComponent<csCharacter>();
        u->transform()->SetPosition(at);
        return u;
    }
    Monster* Worth(int32_t ap) {
        auto* m = eng::GameObject::Create("Monster")->AddComponent<Monster>();
        m->ap = ap;
        return m;
    }
    static csMissile* Missile() { return eng::GameObject::Create("Shot")->AddComponent<csMissile>(); }
    // Acts of that APPLYTYPE with these keys and ATTACKDATA1 values.
    static csSkillvalues::Acts Acts(std::vector<std::pair<const char*, float>> list, int32_t applytype = 3) {
        csSkillvalues::Acts acts;
        for (const auto& [key, value] : list) {
            jsOperatorequipSkillAct a;
            a.OBJECT = key;
            a.ATTACKDATA1 = value;
            a.APPLYTYPE = applytype;
            acts.push_back(a);
        }
        return acts;
    }

    csHero* hero = nullptr;
};

}  // namespace passivetest
