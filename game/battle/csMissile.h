#pragma once
// A projectile. The factory and the firing code add it to a fresh copy of a
// projectile template and set it up once with InitMissile.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "game/battle/csWeirdtag.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsBattlerecords.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class Collider2D;
class Transform;
}  // namespace eng
class csCharacter;
class csHero;
class csStriker;
class csWorm;

class csMissile : public eng::Component {
public:
    csShared<jsMissiledata> m_lpMissiledata;
    bool m_bDestroyed = false;
    int32_t m_iTeamnumber = 0;
    int32_t m_iHeroattacktype = 0;
    eng::Ref<csCharacter> m_lpShootcharacter;
    std::optional<jsDeadMissile> m_lpDeadmissile;
    bool m_bCritical = false;
    bool m_bMainmissile = false;
    float m_fSpeedvalue = 0;
    float m_fDist = 0;
    float m_fTime = 0;
    float m_fWeaponpower = 0;
    float m_fBasicpower = 0;
    float m_fAddpower = 0;
    bool m_bSecondary = false;
    int32_t m_iNdamage = 0;
    float m_fNdamagetime = 0;
    // The trigger zones the projectile holds; a zone may stand in it more than once.
    std::optional<std::vector<eng::Ref<eng::Component>>> m_arrContacts;
    int32_t m_iRangetype = 0;
    float m_fGloveign = 0;
    std::array<float, 2> m_arrArmorign{0.f, 0.f};
    int32_t m_iPulltype = 0;
    float m_fPulldata = 0;
    eng::Ref<eng::Transform> m_tfParent;
    eng::Vector3 m_vStartpos{};
    float m_fLifetimer = 0;
    std::vector<csWeirdtag> m_arrWeirdtags;
    // Kept for the code that reads the side before any set-up ran.
    bool m_bIsheromissile = false;

    // Full set-up; the 23 values in the order the firing code passes them.
    void InitMissile(bool isme, csCharacter* shootcharacter, const csShared<jsMissiledata>& missiledata,
                     float speed, float dist, float time, float weaponpower, float basicpower,
                     int32_t isndamage, float ndamagetime, eng::Transform* parent,
                     const jsDeadMissile* deadmissile, int32_t rangetype, float gloveign, float longarmorign,
                     float crasharmorign, int32_t heroattacktype, float addpower, bool ismainmissile,
                     int32_t pulltype, float pulldata, bool secondary,
                     const std::vector<csWeirdtag>* arrWeirdtags);

    // Shooterless set-up: the record and the side only.
    void InitMissile(const csShared<jsMissiledata>& missiledata, int32_t side);

    void AddIngnoreCharacter(csCharacter* unit);
    // Restarts the age, so a held beam does not run out.
    void RecycleMissile() { m_fLifetimer = 0.f; }
    // Forgets the contact zone that sits on `tf` (a unit that died).
    void DeadMonster(const eng::Transform* tf);
    // Ends the projectile: its death missiles, its end effect, then its object.
    void DestroyMissile(bool showeffect, bool iscritical);

    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

    // The projectile's contact handlers; a dancing missile's relay on "Axis" calls them.
    void OnContactEnter(eng::Collider2D* zone);
    void OnContactExit(eng::Collider2D* zone);

    int32_t MISSILETYPE() const { return m_lpMissiledata ? m_lpMissiledata->TYPE : 0; }
    bool ISHEROMISSILE() const { return m_bIsheromissile; }
    int32_t SHOOTCHARACTERTEAMNUMBER() const { return m_iTeamnumber; }
    bool ISCRITICALMISSILE() const { return m_bCritical; }
    void ISCRITICALMISSILE(bool v) { m_bCritical = v; }
    float MISSILEPOWER() const { return m_fBasicpower; }
    float SPEEDVALUE() const { return m_fSpeedvalue; }
    float CURDIST() const;

    eng::Ref<csCharacter> m_lpIgnorecharacter;

private:
    // The units behind trigger zones (a monster's zone sits one or two levels below
    // its unit, the hero's two, a striker's one).
    static csWorm* WormOf(const eng::Component* zone);
    static csHero* HeroOf(const eng::Component* zone);
    static csStriker* StrikerOf(const eng::Component* zone);
    static csCharacter* CharacterOf(const eng::Component* zone);

    void PlayShootsound() const;
    bool RelayedOnAxis() const;
    eng::Vector3 AxisPosition() const;
    float BaseDamage() const;
    // Rolls the ailment tags on t; true when an applied tag stands in for the hit's own damage.
    bool RollWeird(csCharacter* t, bool checkDead);
    float HitDamage(csCharacter* t, eng::Vector3 zone, bool& critical);
    void HitMonster(csWorm* w, eng::Component* zone);
    void HitHero(csHero* h, eng::Component* zone);
    void HitStriker(csStriker* k);
    // The steps after a hit that did not stop: effect, pull (monsters only), heal, shooter notice.
    void AfterHit(csCharacter* unit, eng::Vector3 spot, float damage, csWorm* pulled);
    void PullMonster(csWorm* w);
    void ShowHit(eng::Vector3 spot) const;
    bool IsListed(const eng::Component* zone) const;
    void List(eng::Component* zone);
    void Unlist(const eng::Component* zone);
    // Takes back the slowing field's share from the unit it was given to.
    void ReleaseSlow(const eng::Component* zone) const;
    eng::Task CoContactdamage();
    void ContactDamagePass();

    // Reused so that hits and the contact-damage passes allocate nothing once grown.
    std::vector<std::string> m_strApplied;
    std::vector<eng::Ref<eng::Component>> m_lpContactscratch;
    std::vector<const eng::Component*> m_lpDeadscratch;
};
