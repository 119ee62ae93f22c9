#pragma once
// An active-skill slot of the hero. Until the skill effects are built it keeps
// what its set-up got and the flags the hero and the projectiles read.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/jsShiprecords.h"
#include "game/data/jsUnitrecords.h"

class csCharacter;
class csHero;
class csTeamloadout;

class csActiveskill : public eng::Component {
public:
    std::shared_ptr<const jsOperatorskill> m_Activeskill;
    int32_t m_iSlot = 0;
    eng::Ref<csHero> m_lpHero;
    const csTeamloadout* m_lpTeamloadout = nullptr;  // the owner's team, kept by the owner
    float m_fPower = 0;
    int32_t m_iLevel = 0;
    float m_fAddpower = 0;  // the active-power-up bonuses
    bool m_bActivate = false;
    bool m_bReversewarrior = false;
    float m_fReversewarriorrate = 0;
    eng::Ref<csHero> m_lpCopyhero;

    virtual void InitActiveskill(int32_t slot, csHero* owner, const csTeamloadout* team,
                                 std::shared_ptr<const jsOperatorskill> skill, float power,
                                 const std::vector<jsOperatorequipSkillAct>* effects, int32_t level);
    void AddPower(float bonus) { m_fAddpower += bonus; }
    // Removes what the skill spawned; nothing spawns yet.
    virtual void DestroyGame() {}

    bool ISACTIVATE() const { return m_bActivate; }
    void ISACTIVATE(bool value) { m_bActivate = value; }
    bool ISREVERSEWARRIOR() const { return m_bReversewarrior; }
    float REVERSEWARRIORRATE() const { return m_fReversewarriorrate; }
    csHero* COPYHERO() const { return m_lpCopyhero.get(); }

    // ---- what the hero's skill use and damage tell the slot ----
    // Until the effects are built the slot records the calls and keeps the flags a test sets.
    bool m_bPellomushroom = false;  // the mushroom skill runs: the hero takes no damage
    std::shared_ptr<const jsOperatorskill> m_lpLastactive;  // the record of the last ActiveSkill
    int32_t m_iActivecount = 0;
    int32_t m_iDeletecount = 0;
    float m_fDamaged = 0;  // damage taken while the slot existed, as OnDamaged told it

    bool ISPELLOMUSHROOM() const { return m_bPellomushroom; }
    // Starts the effect with the record.
    virtual void ActiveSkill(std::shared_ptr<const jsOperatorskill> record);
    // The hero took this much damage.
    virtual void OnDamaged(float damage);
    // Ends the skill at once.
    virtual void DeleteActiveskill();
    // The hero's shield broke: the slot is no longer activated.
    virtual void OnDropShildbar();
    // ---- what the hero's movement and fire ask of a running skill ----
    bool m_bBodyattack = false;    // the hero rams its targets one after another
    bool m_bHomeground = false;    // bursts take no bullets
    float m_fHomegroundpower = 0;  // share of a shot's power added to it
    float m_fActiverate = 1;       // the skill's share of its base power
    eng::Ref<csCharacter> m_lpBodyattacktarget;

    bool ISBODYATTACK() const { return m_bBodyattack; }
    bool ISHOMEGROUND() const { return m_bHomeground; }
    float HOMEGROUNDPOWER() const { return m_fHomegroundpower; }
    // The add power plus the ceiling of the rate times the base power.
    float ACTIVEPOWER() const;
    csCharacter* BODYATTACKTARGET() const { return m_lpBodyattacktarget.get(); }
    // Drops the current body-attack target (showing the hit effect when asked) for the next one.
    virtual void NextBodyAttack(bool effect);
};
