#pragma once
// An active-skill slot of the hero: set up once from the skill record, it
// works out the skill's power by its keyword and, each time the skill fires,
// plays its sound and runs the keyword's task. The hero reads the running
// skill's flags and tells the slot of damage, body contacts and its death.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/AudioSource.h"
#include "game/data/jsShiprecords.h"
#include "game/data/jsUnitrecords.h"

class csCharacter;
class csHero;
class csHomeground;
class csMissile;
class csTeamloadout;

class csActiveskill : public eng::Component {
public:
    using Acts = std::vector<jsOperatorequipSkillAct>;

    int32_t m_iSlot = 0;
    std::shared_ptr<const jsOperatorskill> m_Activeskill;
    eng::Ref<csHero> m_lpOwner;
    const csTeamloadout* m_lpTeam = nullptr;  // the owner's team, kept by the owner
    Acts m_arrEquipacts;
    float m_fBasepower = 0;
    float m_fPower = 0;
    float m_fCoefficient = 0;  // BASICPOWER
    float m_fAddpower = 0;     // ADDPOWER
    float m_fMissile0power = 0;
    float m_fDuration = 0;
    float m_fAbsorbed = 0;  // damage taken while TENGENTOPPA runs
    int32_t m_iLevel = 0;   // the owner integer of the set-up (SHIELD's power rule)
    bool m_bActivate = false;
    bool m_bBodyattack = false;
    std::vector<eng::Ref<csCharacter>> m_arrBodytargets;
    bool m_bReversewarrior = false;
    float m_fReversewarriorrate = 0;
    bool m_bPellomushroom = false;
    eng::Ref<csHomeground> m_lpHomeground;
    eng::Ref<csHero> m_lpCopyhero;
    eng::Ref<eng::GameObject> m_objSpawned;
    std::vector<eng::Ref<eng::GameObject>> m_arrSpawned;
    eng::Ref<eng::AudioSource> m_lpActivesound;

    // What the running task changed on the hero, given back when the task
    // ends, is restarted or is stopped by the owner's death.
    struct Herochange {
        float speeddown = 0, rotatedown = 0, armorup = 0, armorupvalue = 0, reduceup = 0, speed = 0;
        eng::Ref<eng::Transform> body, bar;
        eng::Vector3 bodyscale{}, barscale{};
        // The body attack's flight home blocked the stick and took the auto-pilot (held here).
        bool homing = false, autopilot = false;
    };
    Herochange m_Herochange;

    // What the hero told the slot, for the hero's own checks.
    std::shared_ptr<const jsOperatorskill> m_lpLastactive;  // the record of the last ActiveSkill
    int32_t m_iActivecount = 0;
    int32_t m_iDeletecount = 0;
    float m_fDamaged = 0;  // every damage OnDamaged reported

    virtual void InitActiveskill(int32_t slot, csHero* owner, const csTeamloadout* team,
                                 std::shared_ptr<const jsOperatorskill> skill, float power,
                                 const Acts* effects, int32_t level);
    // ADDPOWER += ceil(power x coefficient) x rate.
    void AddPower(float rate);
    // Plays the sound and (re)starts the keyword's task.
    virtual void ActiveSkill(std::shared_ptr<const jsOperatorskill> record);
    // The owner died: the sound and the running task stop.
    virtual void DeleteActiveskill();
    virtual void OnDamaged(float damage);
    // The hero's shield broke: the slot is no longer activated.
    virtual void OnDropShildbar();
    // Drops the current body-attack target (showing the hit effect when asked) for the next one.
    virtual void NextBodyAttack(bool effect);
    // The battle ends: the spawned object and the field go.
    virtual void DestroyGame();
    void OnDestroy() override;

    bool ISACTIVATE() const { return m_bActivate; }
    void ISACTIVATE(bool value) { m_bActivate = value; }
    bool ISBODYATTACK() const { return m_bBodyattack; }
    bool ISPELLOMUSHROOM() const { return m_bPellomushroom; }
    bool ISREVERSEWARRIOR() const { return m_bReversewarrior; }
    float REVERSEWARRIORRATE() const { return m_fReversewarriorrate; }
    bool ISHOMEGROUND() const;
    float HOMEGROUNDPOWER() const;
    csHero* COPYHERO() const { return m_lpCopyhero.get(); }
    float BASICPOWER() const { return m_fCoefficient; }
    float ADDPOWER() const { return m_fAddpower; }
    void ADDPOWER(float value) { m_fAddpower = value; }
    float MISSILE0POWER() const { return m_fMissile0power; }
    // The added power plus the ceiling of power x coefficient.
    float ACTIVEPOWER() const;
    // The first living body-attack target; dead ones are dropped on the way.
    csCharacter* BODYATTACKTARGET();

    // The keyword's task name, none for keywords without one.
    static const char* TaskName(std::string_view keyword);
    // Every keyword the slot knows.
    static std::vector<std::string_view> Keywords();

private:
    using TaskFn = eng::Task (csActiveskill::*)();
    struct Rule;
    static std::span<const Rule> Rules();
    static const Rule* FindRule(std::string_view keyword);

    const jsAttackMissile* MT(size_t i) const;
    const Acts* ActList() const { return m_arrEquipacts.empty() ? nullptr : &m_arrEquipacts; }
    float Act(std::string_view key, float value) const;
    void Inactive();
    void ChangeHero(float speeddown, float rotatedown, float armorup, float armorupvalue, float reduceup,
                    float speed = 0);
    void RestoreHero();
    // The template "Prefabs/Missile/" + name, none for an empty or missing one.
    static eng::ObjectTemplate* Template(std::string_view name);
    static std::string_view Text(const jsText& s) { return s ? std::string_view(*s) : std::string_view(); }
    // The effect at `at` as its child; destroyed after `seconds` unless kept (seconds < 0).
    eng::GameObject* Effect(std::string_view name, eng::Transform* at, float seconds, bool unitscale = false);
    void LeadIn(const jsAttackMissile& mt0, eng::Transform* at, const eng::Vector3* angles);
    struct Shot {
        const jsAttackMissile* missile = nullptr;
        int32_t index = -1;  // the missile-data row instead of the missile's own
        eng::Transform* from = nullptr;
        eng::Vector3 position{};
        eng::Vector3 angles{};
        float time = -1;  // the missile's own TIME when negative
        const jsDeadMissile* dead = nullptr;
        float coefficient = 0;
        float power = 0;
        float addpower = 0;
    };
    Shot ShotFrom(const jsAttackMissile& m, eng::Transform* from) const;
    csMissile* Fire(const Shot& shot);
    void Destroyspawned();
    void Summon(eng::GameObject* unit);

    eng::Task CoHpmissile();
    eng::Task CoBodyattack();
    eng::Task CoBodyattackReturn(float wait, float speedup);
    eng::Task CoHomeground();
    eng::Task CoTengentoppa();
    eng::Task CoBeampannel();
    eng::Task CoKnockback();
    eng::Task CoRocketpunch();
    eng::Task CoKnockbackstrike();
    eng::Task CoLaser();
    eng::Task CoReversewarrior();
    eng::Task CoNuclear();
    eng::Task CoBomb();
    eng::Task CoAlterego();
    eng::Task CoCirclemagnet();
    eng::Task CoPullmissile();
    eng::Task CoCollisionmagnet();
    eng::Task CoCircleknife();
    eng::Task CoInsectpile();
    eng::Task CoBloxenblock();
    eng::Task CoPellomushroom();
    eng::Task CoActiveshield();
    eng::Task CoShield();
    eng::Task CoRandommissile();
    eng::Task CoSiegetank();
    eng::Task CoTurret();
    eng::Task CoBoomerang();
    eng::Task CoUpdownlaser();
    eng::Task CoMagicfire();
    eng::Task CoSkyvigilarrow();
    eng::Task CoHealhp();
};
