/*
 * Builds a small battle world around the engine before each test and clears it afterwards. SetUp
 * first creates the data store, the user state and the game manager, because the fill steps write
 * through those pointers. The parts are then joined by id alone: the team names a ship and
 * equipment numbers, the user state holds the owned records under those numbers, and the tables
 * hold the rows the records point to. A number, rank text or object path changed in one step
 * therefore has to change in the others too. Tests take the finished team and put a hero on a copy
 * of the ship template with MakeHero.
 */
#pragma once
// A small fleet team for the hero ship tests: the tables its set-up reads (one spaceship, four
// operators with their skills, a weapon, a projectile, equipment), the templates of the ship and
// of the operators' weapons, a user state and the team loadout. The numbers are chosen so the
// tests can state the results in round figures.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/data/csJsondatas.h"
#include "game/state/csTeamloadout.h"
#include "game/state/csUserManager.h"
#include "testkit/EngineTest.h"

namespace testkit {

// gtest constructs a new fixture object for each test, so the counters and the team start from
// their initialisers and changes made by one test do not reach the next.
class HeroTeam : public EngineTest {
protected:
    // kShiplevel keys the ship's stats row and is also the team ship's level, so both uses must
    // stay equal. kWeapon reaches an operator through its WEAPON skill, and kBolt reaches the
    // weapon through MISSILEINDEX.
    static constexpr int32_t kShip = 1, kShiplevel = 3, kWeapon = 7, kBolt = 5;
    // The first two are numbers of pieces the user owns. The third is a key in the skill table,
    // reached through the operator piece's m_iSkillindex.
    static constexpr int32_t kShipequip = 11, kOperatorequip = 21, kEquipskill = 31;

    void SetUp() override {
        EngineTest::SetUp();
        // Stored preferences could otherwise carry over from an earlier test, so they are cleared
        // both here and in TearDown.
        eng::PlayerPrefs::DeleteAll();
        data = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
        user = eng::GameObject::Create("User")->AddComponent<csUserManager>();
        manager = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
        manager->m_SpeceshipManager = eng::GameObject::Create("SpaceshipManager")->transform();
        // The same number as operator 3's ELEMENT; the other three operators have 2, 3 and 4.
        manager->m_iElement = 1;
        RegisterTemplates();
        FillTables();
        FillUser();
        FillTeam();
    }
    void TearDown() override {
        eng::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }

    // ---- records ----
    static jsAttackMissile Shot(float power, float dist = 0, float angle = 0, float size = 0,
                                int32_t count = 0, float pull = 0) {
        // Parameters left out write 0 into their fields. Shot(1.5f, 0, 0, 0.5f) sets POWER 1.5 and
        // SIZE 0.5, with the rest 0.
        jsAttackMissile m;
        m.POWER = power;
        m.DIST = dist;
        m.ANGLE = angle;
        m.SIZE = size;
        m.SHOOTCOUNT = count;
        m.PULLDATA = pull;
        return m;
    }
    static jsOperatorskill Skill(const char* type, const char* keyword,
                                 std::vector<jsAttackMissile> shots = {}, float data1 = 0, float data2 = 0) {
        jsOperatorskill k;
        k.SKILLTYPE = type;
        k.ATTACKTYPE = keyword;
        k.ATTACKDATA1 = data1;
        k.ATTACKDATA2 = data2;
        // An empty list leaves MISSILETYPE as the record's own default instead of assigning an
        // empty list to it.
        if (!shots.empty()) k.MISSILETYPE = std::move(shots);
        return k;
    }
    std::shared_ptr<jsOperatordata> AddOperator(int32_t index, int32_t element,
                                                std::map<std::string, std::vector<jsOperatorskill>> lists) {
        auto op = std::make_shared<jsOperatordata>();
        op->UNIQINDEX = index;
        op->STAR = 1;
        op->ELEMENT = element;
        // Only awakening entry 0 is filled. The lists are keyed by the same words the skills carry
        // in SKILLTYPE.
        op->AWAKENDATA[0] = std::move(lists);
        // The table and the caller share this row, so a test can still alter it through the
        // returned pointer. An index already in use is replaced.
        data->m_hashOperators[index] = op;
        return op;
    }
    // The number is what the user state files the operator under, while the index selects the row
    // in the operator table. An equip of 0 means nothing is worn.
    static ZGS_MYOPERATOR Owned(int32_t number, int32_t index, int32_t equip = 0) {
        ZGS_MYOPERATOR o;
        o.m_iUniqindex = number;
        o.m_iOperatorindex = index;
        // Level 10 is the only level for which FillTables gives a basic power,
        // m_hashWeaponstats[1][10] = 100.
        o.m_iLevel = 10;
        o.m_iEquipuniqindex = equip;
        return o;
    }

    // A hero on a fresh copy of the ship template (its creation step has run).
    template <class T = csHero>
    T* MakeHero() {
        // The component goes on after the whole child tree has been built, so its creation step
        // can already look up the children. T lets a test use its own class derived from csHero.
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/Ship01");
        return eng::Instantiate(tmpl, nullptr)->AddComponent<T>();
    }
    static eng::SkeletonAnimation* FigureOf(const csHero* h) {
        // The path has to match the tree built in RegisterTemplates, since the result of FindChild
        // is used without a check.
        return h->gameObject()->FindChild("Axis/Spine")->GetComponent<eng::SkeletonAnimation>();
    }
    static eng::SkeletonAnimation* HullOf(const csHero* h) {
        return h->gameObject()->FindChild("Axis/Spine/Plane")->GetComponent<eng::SkeletonAnimation>();
    }

    // SetUp assigns these three anew, and the fixture never deletes them.
    csJsondatas* data = nullptr;
    csUserManager* user = nullptr;
    csGameManager* manager = nullptr;
    csTeamloadout team;
    // FillTeam copies these records into the user state, so a change made here after SetUp does
    // not reach the user's copies.
    csOwnedoperators operators{};
    int weaponcopies = 0;  // weapon templates built
    int endeffects = 0;    // projectile end effects built (the warm-up's preloads)

private:
    // The weapon and end effect builders capture this to count their runs, so they may run only
    // while the fixture is alive.
    void RegisterTemplates() {
        eng::Resources::RegisterTemplate("Prefabs/Char/Ship01", [](eng::GameObject* parent) {
            auto* root = eng::GameObject::Create("Ship01", parent);
            auto* axis = eng::GameObject::Create("Axis", root);
            auto* spine = eng::GameObject::Create("Spine", axis);
            spine->AddComponent<eng::SkeletonAnimation>();
            eng::GameObject::Create("Plane", spine)->AddComponent<eng::SkeletonAnimation>();
            eng::GameObject::Create("Weapon", axis);
            eng::GameObject::Create("Turret_Axis1", axis);
            eng::GameObject::Create("Turret_Axis2", axis);
            return root;
        });
        // The loop covers operator indexes 1 to 4, the rows FillTables adds. Index 1 gives the
        // names Weapon_OP001_Atk and Operator_SD_001_SkeletonData.
        for (int32_t op = 1; op <= 4; ++op) {
            const std::string name = "Weapon_OP00" + std::to_string(op) + "_Atk";
            // The name is captured by value because the loop's string is gone by the time a later
            // load runs the builder.
            eng::Resources::RegisterTemplate("Prefabs/Weapon/" + name, [this, name](eng::GameObject* parent) {
                ++weaponcopies;
                auto* root = eng::GameObject::Create(name, parent);
                auto* weapon = eng::GameObject::Create("Weapon", root);
                // Two muzzles share the name Atk2, so there are four children under three names,
                // and a search that stops at the first match misses one of them.
                for (const char* muzzle : {"Atk", "Atk2", "Atk2", "Atk3"})
                    eng::GameObject::Create(muzzle, weapon);
                eng::GameObject::Create("Passive", root);
                eng::GameObject::Create("Active", root);
                return root;
            });
            eng::Resources::Register("Spine/Plane/Operator_SD_00" + std::to_string(op) + "_SkeletonData",
                                     std::make_shared<eng::SkeletonData>("op"));
        }
        // The template's last path part is the text in the bolt's DISAPPEAR field.
        eng::Resources::RegisterTemplate("Prefabs/Missile/Boltend", [this](eng::GameObject* parent) {
            ++endeffects;
            return eng::GameObject::Create("Boltend", parent);
        });
    }

    void FillTables() {
        auto ship = std::make_shared<jsSpaceship>();
        ship->UNIQINDEX = kShip;
        ship->PREFAB = "Ship01";
        ship->AP = 20;
        ship->SPEED = 12;
        ship->DASHCOOLTIME = 5;
        ship->CRITICALRATE = 0.05f;
        data->m_hashSpaceships[kShip] = ship;
        // Keyed by ship index and then by level, here 1 and 3.
        data->m_hashSpaceshipstats[kShip][kShiplevel] = {10, 20, 1000, 5};  // long, crash, HP, reduction
        data->m_Services = std::make_shared<jsServiceArray>();
        data->m_Services->CRITICALDAMAGECAP = 300;
        data->m_fElementUp = 10;
        data->m_fSpecialUp = 20;

        auto weapon = std::make_shared<jsWeapondata>();
        weapon->UNIQINDEX = kWeapon;
        weapon->ATTACK = 2;
        weapon->DELTA1TIME = 0.1f;
        weapon->NEXTDELTATIME = 0.5f;
        weapon->TOTALBULLET = 30;
        weapon->RELOADTIME = 2;
        weapon->MISSILEINDEX = kBolt;
        weapon->ROTATESPEED = 300;
        weapon->SHORTARMOR = 0.5f;
        data->m_hashWeapons[kWeapon] = weapon;
        auto bolt = std::make_shared<jsMissiledata>();
        bolt->UNIQINDEX = kBolt;
        bolt->DISAPPEAR = "Boltend";
        data->m_hashMissiles[kBolt] = bolt;
        data->m_hashWeaponstats[1][10] = {100};  // every operator's basic power

        // The weapon's index travels as a float in ATTACKDATA1. All four operators get a copy of
        // this skill and so share weapon row 7.
        const jsOperatorskill weaponskill = Skill("WEAPON", "BASIC", {}, kWeapon, 2);
        AddOperator(1, 2,
                    {{"WEAPON", {weaponskill}}, {"PASSIVE", {Skill("PASSIVE", "GATLINGGUN", {Shot(1)})}}});
        // The one operator with two skills in a single list, which exercises code that walks past
        // the first entry.
        AddOperator(2, 3,
                    {{"WEAPON", {weaponskill}},
                     {"PASSIVE",
                      {Skill("PASSIVE", "MOVEMINE", {Shot(2, 0, 3)}),
                       Skill("PASSIVE", "CRITICALDICE", {Shot(1.5f, 0, 0, 0.5f)}, 25)}}});
        AddOperator(
            3, 1, {{"WEAPON", {weaponskill}}, {"PASSIVE", {Skill("PASSIVE", "DISTCRITICAL", {Shot(0.5f)})}}});
        // This operator has an ACTIVE list and no PASSIVE one; with the others it is the other way
        // round.
        AddOperator(4, 4,
                    {{"WEAPON", {weaponskill}}, {"ACTIVE", {Skill("ACTIVE", "KNOCKBACKSTRIKE", {Shot(3)})}}});

        // Ship equipment of rank "A" at level 1: HP, dash cooldown, long-range armour, critical damage.
        data->m_hashSpaceshipequipLevelexps["A"] = {{1, 100}, {2, 200}};
        // Each pair is an option kind and its value. Kind 6 ends up as
        // m_hashSpaceshipequipdatas[6]["A"][1] = 20, and FillUser's piece lists the same four
        // kinds.
        const std::pair<int32_t, float> options[] = {{1, 100}, {6, 20}, {3, 6}, {5, 30}};
        for (const auto& [kind, value] : options) {
            // Each kind's table is optional and has to exist before it can be indexed by rank and
            // level.
            data->m_hashSpaceshipequipdatas[static_cast<size_t>(kind)].emplace();
            (*data->m_hashSpaceshipequipdatas[static_cast<size_t>(kind)])["A"][1] = value;
        }
        // Operator equipment of rank "B": 40 HP and 1.5 damage reduction, and fleet-wide effects.
        auto need = std::make_shared<jsOperatorequipNeedexp>();
        // The rank is the key that the worn piece's m_strRank has to match.
        need->RANK = "B";
        need->LEVELINFO = std::vector<jsOperatorequipLevelinfo>{{1, 100, 40, 1.5f, 0, 0}};
        data->m_hashOperatorequipNeedexp["B"] = need;
        auto common = std::make_shared<jsOperatorequipSkill>();
        // Operator 101 wears piece 21, whose skill index is 31, and that leads to these three
        // effects.
        common->SKILLINDEX = kEquipskill;
        common->SKILLTYPE = "COMMON";
        common->EQUIP =
            std::vector<jsOperatorequipSkillAct>{Act("HP1.CHANGE", 0.1f, 5), Act("DAMAGEREDUCE.CHANGE", 2, 3),
                                                 Act("INCREASEHEALING2.CHANGE", 0.2f, 1)};
        data->m_hashOperatorequipSkillinfo[kEquipskill] = common;

        auto users = std::make_shared<jsUsersArray>();
        // Ten entries, one for each character of the user's ability level text. Entry 3 lines up
        // with the text's only 1.
        users->ABILITYINFO.emplace(10);
        (*users->ABILITYINFO)[3].DATAS = std::vector<float>{5, 8};  // the element ability
        data->m_Userinfos = users;
    }

    static jsOperatorequipSkillAct Act(const char* object, float value, int32_t applytype) {
        jsOperatorequipSkillAct a;
        a.OBJECT = object;
        a.ATTACKDATA1 = value;
        a.APPLYTYPE = applytype;
        return a;
    }

    void FillUser() {
        user->m_strAbilitylevels = u"0001000000";  // element ability level 1
        user->m_iAddhp = 60;
        user->m_iAddarmor = 3;
        ZGS_MYSPACESHIPEQUIP shipequip;
        shipequip.m_iUniqindex = kShipequip;
        // The order differs from numeric order, but each kind finds its own table, so only the set
        // of kinds has to agree with FillTables.
        shipequip.m_arrOptions = {1, 6, 3, 5};
        shipequip.m_strRank = u"A";
        user->m_hashMyspaceshipquips[kShipequip] = shipequip;
        ZGS_MYOPERATOREQUIP equip;
        equip.m_iUniqindex = kOperatorequip;
        equip.m_iSkillindex = kEquipskill;
        equip.m_strRank = u"B";
        user->m_hashMyoperatorequips[kOperatorequip] = equip;
    }

    void FillTeam() {
        // Owned numbers run from 101 and operator indexes from 1. The ranges do not overlap, so a
        // lookup that confuses the two finds nothing. Only the first operator wears equipment.
        operators = {Owned(101, 1, kOperatorequip), Owned(102, 2), Owned(103, 3), Owned(104, 4)};
        for (const ZGS_MYOPERATOR& o : operators) user->m_hashMyoperators[o.m_iUniqindex] = o;
        team.m_Spaceship.m_iSpaceshipindex = kShip;
        team.m_Spaceship.m_iLevel = kShiplevel;
        // A 0 marks an empty slot, as the user state has no piece filed under 0.
        team.m_Spaceship.m_arrEquipuniqindexes = {kShipequip, 0, 0};
        // Part options: critical rate +2, critical damage +50, heal +10, HP +100, long-range armour +4.
        ZGS_MYPART& part = team.m_Parts[0];
        // Kinds and values pair up by position: kind 12 is fourth, and so is its value, 100.
        part.m_iUniqindex = 1;
        part.m_arrOptionkinds = {1, 2, 3, 12, 10};
        part.m_arrOptionvalues = {2, 50, 10, 100, 4};
    }
};

}  // namespace testkit
