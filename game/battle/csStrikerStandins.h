#pragma once
// Stand-ins for the striker skill components until the skills are built: each
// answers what the striker asks of it with a value a test (or a later skill)
// sets, and counts the calls it gets. The skills work replaces each class with
// its own file under the same name.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/csWeirdtag.h"
#include "game/battle/skills/csBoomerang.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsBattlerecords.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class Transform;
}
class csCharacter;
class csHero;
class csMissile;
class csStriker;

// The striker skills shared with the hero (critical dice, angle special, guided
// missile, relaunch) are in csSkillStandins.h.

// The common part: the skill record, and the show and hide notices.
class csStrikerskill : public eng::Component {
public:
    std::shared_ptr<const jsOperatorskill> m_lpSkill;
    int32_t m_iShowcount = 0;
    int32_t m_iHidecount = 0;
    // Tests point this at a list to see the order of the notices.
    inline static std::vector<const csStrikerskill*>* s_pShoworder = nullptr;

    virtual void ShowStriker() {
        ++m_iShowcount;
        if (s_pShoworder) s_pShoworder->push_back(this);
    }
    virtual void HideStriker() { ++m_iHidecount; }
};

class csReloadpowerup : public csStrikerskill {
public:
    float m_fReloadpower = 1;
    virtual float GetReloadpower() { return m_fReloadpower; }
};

class csTimelimitpowerup : public csStrikerskill {
public:
    float m_fPowerup = 1;
    virtual float POWERUP() const { return m_fPowerup; }
};

class csDistancepowerup : public csStrikerskill {
public:
    float m_fDistance = 0;
    float m_fPowerup = 1;
    virtual float DISTANCE() const { return m_fDistance; }
    virtual float POWERUP() const { return m_fPowerup; }
};

class csRoloadignite : public csStrikerskill {
public:
    int32_t m_iShootcount = 0;
    virtual csMissile* ShootMissile() {
        ++m_iShootcount;
        return nullptr;
    }
};

class csTimelimitMainspeed : public csStrikerskill {
public:
    float m_fDelta1 = 0;
    float m_fNextdelta = 0;
    virtual float SPEEDUPDELTA1TIME() const { return m_fDelta1; }
    virtual float SPEEDUPNEXTDELTATIME() const { return m_fNextdelta; }
};

class csAttackcountPowerup : public csStrikerskill {
public:
    float m_fPowerup = 1;
    std::vector<eng::Ref<csCharacter>> m_arrHits;
    virtual float POWERUP() const { return m_fPowerup; }
    virtual void OnHitMonster(csCharacter* unit);
};

class csTimelimitWeapondist : public csStrikerskill {
public:
    bool m_bActive = false;
    csShared<jsMissiledata> m_lpMissiledata;  // replaces the striker's while active
    float m_fUpdist = 0;
    virtual bool ISACTIVE() const { return m_bActive; }
    virtual float UPDIST() const { return m_fUpdist; }
};

class csWeirdCooltime : public csStrikerskill {
public:
    int32_t m_iWeirdtype = 0;  // the ailment kind (TYPEINDEX) it looks for
    float m_fCoolper = 0;      // share of the other slots' cooldown it takes
    eng::Ref<csHero> m_lpHero;
};

class csMainarmortime : public csStrikerskill {
public:
    int32_t m_iDamagecount = 0;
    virtual void OnDamageHero() { ++m_iDamagecount; }
};

class csStrikerResurrection : public csStrikerskill {
public:
    std::vector<int32_t> m_arrDamagekinds;
    int32_t m_iWavecount = 0;
    virtual void OnDamageHero(int32_t kind) { m_arrDamagekinds.push_back(kind); }
    virtual void StartWave() { ++m_iWavecount; }
};

class csClearmissile : public csStrikerskill {};

class csStrikerRelaunch : public csStrikerskill {
public:
    int32_t m_iHitcount = 0;
    virtual void OnHitMonster(csMissile*, const jsMissiledata*, eng::Vector3, eng::Vector3, csCharacter*,
                              bool, bool) {
        ++m_iHitcount;
    }
};

class csStrengthenTwoside : public csStrikerskill {
public:
    int32_t m_iCheckcount = 0;
    virtual void CheckFixedUpdate() { ++m_iCheckcount; }
};

class csTwiceWeird : public csStrikerskill {
public:
    std::vector<eng::Ref<csCharacter>> m_arrTargets;
    virtual void CheckTarget(csCharacter* unit);
};

class csStrikerRemovemissile : public csStrikerskill {
public:
    bool m_bGuard = false;  // its guard window is open
    virtual bool ISGUARD() const { return m_bGuard; }
};

class csStrikerMoveup : public csStrikerskill {};
class csStrikerMoveup2 : public csStrikerskill {};

class csReduceCooltime : public csStrikerskill {
public:
    using csStrikerskill::HideStriker;
    std::vector<eng::Ref<csStriker>> m_arrOthers;
    virtual void HideStriker(csStriker* other);
};

// ---- found on the passive holders ----

class csBleeddead : public csStrikerskill {
public:
    std::vector<eng::Ref<csCharacter>> m_arrDead;
    virtual void OnDeadmonster(csCharacter* unit, csHero* hero);
};

class csApchecker : public csStrikerskill {
public:
    std::vector<int32_t> m_arrValues;
    virtual void OnApFull(int32_t value) { m_arrValues.push_back(value); }
};
