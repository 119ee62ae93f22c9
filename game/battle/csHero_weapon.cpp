// The hero ship's main weapon: when a burst may start, the shots from every
// muzzle with their spread and skill bonuses, the relaunch and combo passives
// on hits, the magazine hooks and the added main weapons.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/util/Random.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMainweapon.h"
#include "game/battle/csMissile.h"
#include "game/battle/csMonster.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/skills/csPassiveskills.h"
#include "game/ui/csResourceManager.h"

namespace {

constexpr float kFlashTime = 1.f;  // seconds a muzzle flash lives
// HP has to be above this small threshold, not merely above zero, for the reload volley to fire,
// so a float remainder such as 0.0005 counts as dead.
constexpr float kAliveHp = 0.001f;

// An empty slot and a slot without a T both give nullptr, so callers can loop over slots and test
// only the result. It serves the passive slots and the active objects alike.
template <class T>
T* PassiveComponent(const eng::Ref<eng::Transform>& slot) {
    const eng::Transform* t = slot.get();
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Both an absent name and an empty one mean that there is no prefab, and callers then skip the
// flash or the shot.
const eng::ObjectTemplate* MissileTemplate(const jsText& name) {
    if (!name || name->empty()) return nullptr;
    return csHeroManager::MissileTemplate(*name);
}

// The projectile holder when it is active, else the scene root.
eng::GameObject* MissileHolder() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    eng::GameObject* holder = gm ? gm->m_MissileManager.get() : nullptr;
    return holder && holder->activeInHierarchy() ? holder : nullptr;
}

// A unit with no total HP counts as 0, which also avoids dividing by zero.
double HpFraction(const csCharacter& unit) { return unit.TOTALHP() > 0 ? unit.HP() / unit.TOTALHP() : 0.0; }

}  // namespace

// Mode 1 always deviates by the full ANGLE, mode 2 by a random part of it, and any other mode
// shoots straight. The sign is drawn separately, so with ANGLE 5 mode 1 gives -5 or 5, while mode
// 2 gives something between -5 and 5.
float csHero::SpreadAngle(const jsWeapondata& weapon) {
    float s = 0;
    if (weapon.ANGLEMODE == 1)
        s = weapon.ANGLE;
    else if (weapon.ANGLEMODE == 2)
        s = eng::Random::Range(0.f, weapon.ANGLE);
    else
        return 0;
    return eng::Random::Range(0, 2) == 0 ? -s : s;
}

// ---- when a burst may start ----

void csHero::StartMissile(bool force) {
    if (m_bIsshootmissile) return;
    const csGameManager* gm = csGameManager::INSTANCE.get();
    if (!force && gm && gm->HERO() && gm->HERO()->ISPREVIEW()) return;
    if (!m_lpWeapondata) return;
    for (size_t s = 0; s < m_arrActiveskill.size(); ++s) {
        const csActiveskill* slot = m_arrActiveskill[s].get();
        // The same index reads both arrays, so m_arrActiveskills must be at least as long as
        // m_arrActiveskill and keep the same order.
        const jsOperatorskill* skill = m_arrActiveskills[s].get();
        if (slot && slot->ISACTIVATE() && skill && skill->ISNOWEAPONSKILL == 1) return;
    }
    for (int32_t j = 0; j < m_iPassivecount; ++j)
        if (PassiveComponent<csPassiveplus>(m_arrPassives[static_cast<size_t>(j)])) return;
    const csCharacter* target = TARGETMONSTER();
    if (!force && !target) return;
    // The aim error is signed, hence the absolute value: with LOCKONANGLE 10 an error of -12
    // refuses the burst, and exactly 10 still passes. A forced call without a target skips this
    // test.
    if (target && std::fabs(AimError(target->transform()->position())) > m_lpWeapondata->LOCKONANGLE) return;
    const csEnergyUI* bar = ENERGYUI();
    if (!bar || bar->BULLETCOUNT() < 1) return;
    // Raised before the coroutine starts, so that another call arriving while the flag stands
    // returns at the first test instead of starting a second burst.
    m_bIsshootmissile = true;
    StartCoroutine(CoShootMissile(), "CoShootMissile");
}

// ---- shots ----

void csHero::InitMainmissile(csMissile* missile, float power, int32_t source, float bonus, bool pull) {
    const jsWeapondata& w = *m_lpWeapondata;
    const jsOperatorskill* basic = m_lpBasicskill.get();
    // The projectile shares the table's record; it only reads it.
    const auto record = std::const_pointer_cast<jsMissiledata>(m_lpMissiledata);
    missile->InitMissile(true, this, record, w.SPEED, w.DIST, w.TIME, 1.f, power, w.ISNDAMAGE, w.NDAMAGETIME,
                         m_tfWeapon.get(), w.DEADMISSILE ? &*w.DEADMISSILE : nullptr,
                         basic ? basic->RANGETYPE : 0, basic ? basic->GLOVEIGNORE : 0.f,
                         basic ? basic->LONGARMORIGNORE : 0.f, basic ? basic->CRASHARMORIGNORE : 0.f, source,
                         bonus, true, pull ? w.PULLTYPE : 0, pull ? w.PULLDATA : 0.f, false, nullptr);
}

// Fires one shot from each muzzle present and returns the last missile made, or nullptr when there
// was none. Power goes to every missile undivided, so more muzzles mean more total damage.
csMissile* csHero::CreateMissile(float power) {
    const jsWeapondata* w = m_lpWeapondata.get();
    if (!w) return nullptr;
    // Drawn once per call, so all muzzles deviate by the same angle and their shots keep their
    // relative directions.
    const float spread = SpreadAngle(*w);
    csCharacter* target = TARGETMONSTER();
    csAnglespcieal* special = nullptr;
    // Only the first slot that holds this passive is used, and without a target it isn't looked
    // up, because its range and angle tests need one.
    if (target)
        for (int32_t j = 0; j < m_iPassivecount && !special; ++j)
            special = PassiveComponent<csAnglespcieal>(m_arrPassives[static_cast<size_t>(j)]);

    const eng::ObjectTemplate* flash = MissileTemplate(w->SHOOTEFFECT);
    const eng::ObjectTemplate* shot = m_lpMissiledata ? MissileTemplate(m_lpMissiledata->PREFAB) : nullptr;
    eng::GameObject* holder = MissileHolder();
    const eng::Transform* aim = ROTPARENT();
    csMissile* last = nullptr;
    for (const eng::Ref<eng::Transform>& ref : m_lpMuzzles) {
        eng::Transform* muzzle = ref.get();
        if (!muzzle) continue;
        const eng::Vector3 e = muzzle->eulerAngles();
        bool tracking = false;
        if (special && target &&
            eng::Vector3::Distance(transform()->position(), target->transform()->position()) <=
                special->DIST()) {
            float d = std::fabs((aim ? aim->eulerAngles().z : 0.f) - target->transform()->eulerAngles().z);
            // Takes the short way round the circle: an aim of 350 against a target rotation of 10
            // differs by 340, which becomes 20.
            if (d > 180.f) d = std::fabs(d - 360.f);
            tracking = d <= special->ANGLE();
        }
        const eng::Quaternion rotation = eng::Quaternion::Euler(e.x, e.y, e.z + spread);
        if (flash)
            if (eng::GameObject* fx =
                    eng::Instantiate(flash, muzzle->gameObject(), muzzle->position(), rotation))
                StartCoroutine(csResourceManager::DestroyEffect(fx, kFlashTime));
        // Tested after the flash, so a weapon without a missile prefab still shows its muzzle
        // flashes.
        if (!shot) continue;
        eng::GameObject* obj = eng::Instantiate(shot, holder, muzzle->position(), rotation);
        if (!obj) continue;
        // Overwritten for each muzzle, so with several muzzles the last object created stays in
        // the field.
        if (w->HEROCHILD == 1) m_objHerochild = obj;
        csMissile* missile = obj->AddComponent<csMissile>();

        float bonus = 0;
        if (tracking) {
            // A tracking shot is handed to the special passive and gets no bonus from the passives
            // in the other branch. The active skill bonuses further down still apply to it.
            special->AddMissile(missile, target);
        } else {
            for (int32_t j = 0; j < m_iPassivecount; ++j) {
                const eng::Ref<eng::Transform>& slot = m_arrPassives[static_cast<size_t>(j)];
                if (const auto* kill = PassiveComponent<csKillplusattack>(slot)) {
                    const float x = kill->ADDDAMAGE(power);
                    // The passive's extra damage is itself raised by PASSIVEADDPOWER: if x is 20
                    // and that call returns 5, the bonus grows by 25.
                    if (x > 0) bonus += x + PASSIVEADDPOWER(x);
                }
                if (const auto* inverse = PassiveComponent<csInverseHpattack>(slot)) {
                    const float x = inverse->Bonus(HpFraction(*this), power);
                    bonus += x + PASSIVEADDPOWER(x);
                }
            }
        }
        // Bonuses of several activated slots add up, but one slot gives only one of the two kinds,
        // with home ground tested first. At power 100, a home ground factor of 0.3 adds 30.
        if (ISACTIVESKILL()) {
            for (const eng::Ref<csActiveskill>& ref2 : m_arrActiveskill) {
                const csActiveskill* slot = ref2.get();
                if (!slot || !slot->ISACTIVATE()) continue;
                if (slot->ISHOMEGROUND()) {
                    // Shares of total HP are compared, not raw HP: a hero at 400 of 1000 is below
                    // a target at 70 of 100, since 0.4 is less than 0.7.
                    bonus += power * slot->HOMEGROUNDPOWER();
                } else if (slot->ISREVERSEWARRIOR() && target && HpFraction(*this) < HpFraction(*target)) {
                    bonus += power * slot->REVERSEWARRIORRATE();
                }
            }
        }
        InitMainmissile(missile, power, 0, bonus, true);
        last = missile;
    }
    return last;
}

// ---- hits and ends of the hero's projectiles ----

void csHero::OnHitMonster(csMissile* missile, const jsMissiledata* /*record*/, eng::Vector3 position,
                          eng::Vector3 angles, csCharacter* unit, bool weaponShot, bool secondary) {
    if (m_iPassivecount == 0) return;
    for (int32_t j = 0; j < m_iPassivecount; ++j) {
        const eng::Ref<eng::Transform>& slot = m_arrPassives[static_cast<size_t>(j)];
        // A slot with a relaunch passive never reaches the combo test, even when this hit doesn't
        // qualify for a relaunch. Combo counts every weapon shot that hits, secondary ones
        // included.
        if (auto* relaunch = PassiveComponent<csRelaunch>(slot)) {
            if (weaponShot && !secondary && missile) Relaunch(*relaunch, missile, position, angles, unit);
        } else if (weaponShot) {
            if (auto* combo = PassiveComponent<csCombopower>(slot)) combo->OnDamageMonster();
        }
    }
}

// Sends a copy of the main projectile onward from the point of impact. The missile must not be
// null, which the caller checks, whereas the unit may be.
void csHero::Relaunch(csRelaunch& relaunch, csMissile* missile, eng::Vector3 position, eng::Vector3 angles,
                      csCharacter* unit) {
    // The result decides whether to relaunch, below 1 meaning no, and also multiplies the added
    // power further down.
    const int32_t n = relaunch.IsRelaunch(missile);
    if (n < 1 || !m_lpWeapondata) return;
    const eng::ObjectTemplate* shot = m_lpMissiledata ? MissileTemplate(m_lpMissiledata->PREFAB) : nullptr;
    if (!shot) return;
    const float width = relaunch.ANGLE();
    csGameManager* gm = csGameManager::INSTANCE.get();
    const csMonster* next =
        gm ? gm->GetAngleEnemy(position, angles.z, width, unit ? unit->gameObject() : nullptr) : nullptr;
    // With an enemy found, the bearing is reduced by 90 degrees before Reduce360, so 120 goes in
    // as 30. Otherwise the shot keeps its old heading give or take the width: 40 with a width of
    // 15 ends up between 25 and 55.
    const float heading =
        next ? Reduce360(csGameManager::GetAngle(next->transform()->position() - position) - 90.f)
             : angles.z + eng::Random::Range(-width, width);
    eng::GameObject* obj = eng::Instantiate(shot, MissileHolder(), position,
                                            eng::Quaternion::Euler(angles.x, angles.y, heading));
    if (!obj) return;
    csMissile* copy = obj->AddComponent<csMissile>();
    const float power = missile->MISSILEPOWER();
    // Starts from the power of the missile that hit, not from the weapon's. With power 100, a
    // PASSIVEADDPOWER result of 10, ADDPOWER 20 and n 2, the bonus is 10 + 40 = 50.
    InitMainmissile(copy, power, 1, PASSIVEADDPOWER(power) + relaunch.ADDPOWER() * static_cast<float>(n),
                    false);
    // The copy appears where the struck unit is, so without this entry it could hit the same unit
    // again at once.
    copy->AddIngnoreCharacter(unit);
    // Hands the copy and its count to the same passive whose IsRelaunch is asked when a missile
    // hits.
    relaunch.AddRelaunch(copy, n);
}

// Passes the end of a missile to everything that may hold it: the passives, the base class, the
// hero copies of active skills and the active objects. The three passive tests are independent, so
// one slot may answer to several.
void csHero::DestroyMissile(csMissile* missile) {
    for (int32_t j = 0; j < m_iPassivecount; ++j) {
        const eng::Ref<eng::Transform>& slot = m_arrPassives[static_cast<size_t>(j)];
        if (auto* mine = PassiveComponent<csLandmine>(slot)) mine->DestroyMissile(missile);
        if (auto* guided = PassiveComponent<csGuidedmissile>(slot)) guided->DestroyMissile(missile);
        if (auto* special = PassiveComponent<csAnglespcieal>(slot)) special->DestroyMissile(missile);
    }
    csUserAI3::DestroyMissile(missile);
    for (const eng::Ref<csActiveskill>& ref : m_arrActiveskill)
        if (const csActiveskill* slot = ref.get())
            if (csHero* copy = slot->COPYHERO(); copy && copy != this) copy->DestroyMissile(missile);
    // The active guided volleys are told too: their list would otherwise keep every missile they fired.
    for (const eng::Ref<eng::Transform>& active : m_arrActiveobjects)
        if (auto* guided = PassiveComponent<csGuidedmissile>(active)) guided->DestroyMissile(missile);
}

// ---- the magazine ----

void csHero::OnReloadBullet() {
    for (int32_t j = 0; j < m_iPassivecount; ++j)
        if (auto* buff = PassiveComponent<csReloadbuff>(m_arrPassives[static_cast<size_t>(j)]))
            buff->ReloadBullet();
}

// Refills the hero's own magazine and those of all added main weapons, while CompleteReloadweapon
// touches only the hero's own bar.
void csHero::RefillBullet() {
    if (csEnergyUI* bar = ENERGYUI()) bar->RefillBullet();
    for (const eng::Ref<csMainweapon>& ref : m_lpMainweapons)
        if (csMainweapon* w = ref.get()) w->RefillBullet();
}

void csHero::CompleteReloadweapon() {
    if (csEnergyUI* bar = ENERGYUI()) bar->ReloadBullet();
}

// Fires SHOOTCOUNT extra shots, waiting before each one: a count of 3 with a delta of 0.2 fires at
// about 0.2, 0.4 and 0.6 seconds. Without missile data in the skill the delta is 0.
eng::Task csHero::CoReloadweapon(eng::Ref<csReloadweapon> passive) {
    const csReloadweapon* p = passive.get();
    if (!p) co_return;
    const int32_t count = p->SHOOTCOUNT();
    const jsOperatorskill* skill = p->m_lpSkill.get();
    const float delta = skill && skill->MISSILETYPE && !skill->MISSILETYPE->empty()
                            ? skill->MISSILETYPE->front().SHOOTDELTATIME
                            : 0.f;
    for (int32_t i = 0; i < count; ++i) {
        co_await eng::WaitSeconds(delta);
        // The passive may be gone after the wait, so the handle is resolved again and the pointer
        // from before the wait is not reused.
        const csReloadweapon* alive = passive.get();
        if (!alive) co_return;
        // A dead hero skips this shot but the loop goes on, so later shots still fire if HP is
        // back by then. The power is read anew for each shot.
        if (HP() > kAliveHp) CreateMissile(alive->WEAPONPOWER());
    }
}

// ---- added main weapons ----

void csHero::InitBulletinfo(int32_t bullets, float reload, csMainweapon* weapon, bool preview) {
    if (!weapon) return;
    weapon->InitBulletinfo(bullets, reload);
    weapon->FindEnemy(preview, MYGAMEMANAGER(), TEAMNUMBER(), ISCOPY(), this);
}

csMainweapon* csHero::AddMainweapon(int32_t slot, float power, std::shared_ptr<const jsOperatorskill> skill,
                                    std::shared_ptr<const jsWeapondata> weapon,
                                    std::shared_ptr<const jsOperatordata> op, const ZGS_MYOPERATOR& owned,
                                    const csEquipeffects& effects, const ZGS_MYOPERATOREQUIP& equip,
                                    const csShipequips& shipequips, float factor) {
    // Has to come before InitWeapon, because op is moved away there.
    eng::GameObject* copy = MakeWeaponcopy(op.get());
    if (!copy) return nullptr;
    eng::Transform* aim = ROTPARENT();
    // Slots count from 0 and the axis names from 1, so slot 0 looks for Turret_Axis1. A missing
    // axis is only logged, and the weapon is then set up with a null axis.
    eng::GameObject* axis =
        aim ? aim->gameObject()->FindChild(eng::Format("Turret_Axis{0}", slot + 1)) : nullptr;
    if (!axis) eng::Debug::LogWarning(fmt::format("the ship has no turret axis {}", slot + 1));
    auto* added = copy->AddComponent<csMainweapon>();
    eng::Transform* body = m_tfShipweapon.get();
    added->InitWeapon(power, this, body ? body->gameObject() : nullptr, axis ? axis->transform() : nullptr,
                      m_lpTeamloadout.get(), std::move(skill), std::move(weapon), std::move(op), owned,
                      effects, equip, &shipequips, factor, 0);
    // This list is what RefillBullet and the card methods walk, so a weapon left out of it would
    // get no refills or power raises.
    m_lpMainweapons.emplace_back(added);
    return added;
}

// ---- what the bonus cards ask of the added main weapons ----

void csHero::CardAddMainweapon(int32_t slot, float power, std::shared_ptr<const jsOperatorskill> skill,
                               std::shared_ptr<const jsWeapondata> weapon,
                               std::shared_ptr<const jsOperatordata> op, const ZGS_MYOPERATOR& owned,
                               const csEquipeffects& effects, const ZGS_MYOPERATOREQUIP& equip,
                               const csShipequips& shipequips) {
    // Keeps a reference to the record, since weapon is moved into the next call and would be empty
    // when the magazine size and reload time are read.
    const std::shared_ptr<const jsWeapondata> record = weapon;
    csMainweapon* added = AddMainweapon(slot, power, std::move(skill), std::move(weapon), std::move(op),
                                        owned, effects, equip, shipequips, 0.f);
    if (added && record) InitBulletinfo(record->TOTALBULLET, record->RELOADTIME, added, ISPREVIEW());
}

void csHero::CardRaiseMainweapons(float percent) {
    for (const eng::Ref<csMainweapon>& ref : m_lpMainweapons)
        if (csMainweapon* w = ref.get())
            w->WEAPONPOWER(w->m_fWeaponpower + w->m_fWeaponpower * percent * 0.01f);
}

// Weapons that are gone or have no basic skill count as no match, so an empty list gives false.
bool csHero::CardMainweaponOf(int32_t operatorindex) const {
    for (const eng::Ref<csMainweapon>& ref : m_lpMainweapons)
        if (const csMainweapon* w = ref.get())
            if (const jsOperatorskill* k = w->BASICSKILL(); k && k->OPERATORINDEX == operatorindex)
                return true;
    return false;
}
