/*
 * Turns table records and the owner's upgrades into one stored weapon power, then runs the weapon
 * through two coroutines and the physics step. InitWeapon has to come first, since it supplies the
 * records, muzzles and turret the rest reads; InitBulletinfo fills the magazine and FindEnemy
 * starts the search loop. That loop sets the target and calls StartMissile, whose burst coroutine
 * spends bullets and fires through CreateMissile. They share a few fields: the burst flag admits
 * one burst at a time, and the reload flag hands an empty magazine to FixedUpdate, which refills
 * it and also turns the turret.
 */
#include "game/battle/csMainweapon.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHeroManager.h"
#include "game/battle/csMissile.h"
#include "game/battle/csOperatorbonus.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/state/csUserManager.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSoundManager.h"

namespace {

constexpr float kSearchRange = 10000.f;
constexpr float kPreviewDelay = 1.5f;
constexpr float kFlashTime = 1.f;
constexpr int32_t kRecycledKind = 2;
constexpr int32_t kShipequipAttack = 2;  // the ship-equipment stat that raises weapon power
constexpr const char* kReloadStart = "Sound/QELM_SE_RELOAD1";

const eng::ObjectTemplate* MissileTemplate(const jsText& name) {
    if (!name || name->empty()) return nullptr;
    std::string path = "Prefabs/Missile/";
    path += *name;
    return eng::Resources::Load<eng::ObjectTemplate>(path);
}

// Null when there is no battle manager or its holder is inactive; CreateMissile then instantiates
// its projectiles without a parent.
eng::GameObject* MissileHolder() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    eng::GameObject* holder = gm ? gm->m_MissileManager.get() : nullptr;
    return holder && holder->activeInHierarchy() ? holder : nullptr;
}

}  // namespace

// ---- set-up ----

void csMainweapon::InitWeapon(float factor, csHero* hero, const eng::GameObject* turret, eng::Transform* axis,
                              const csTeamloadout* team, std::shared_ptr<const jsOperatorskill> skill,
                              std::shared_ptr<const jsWeapondata> weapon,
                              std::shared_ptr<const jsOperatordata> op, const ZGS_MYOPERATOR& owned,
                              const csEquipeffects& effects, const ZGS_MYOPERATOREQUIP& equip,
                              const csShipequips* shipequips, float multiplier, int32_t cards) {
    m_lpHero = hero;
    m_objTurret = nullptr;
    // Without its turret axis the weapon stays where it was made (the aim node).
    eng::Transform* home = axis ? axis : transform()->parent();
    if (turret) {
        if (const eng::ObjectTemplate* body = turret->sourceTemplate()) {
            m_objTurret = eng::Instantiate(body, home ? home->gameObject() : nullptr);
            if (eng::GameObject* t = m_objTurret.get()) {
                t->transform()->SetLocalPosition({});
                t->SetActive(true);
            }
        } else {
            eng::Debug::LogWarning(fmt::format("turret body {} is no template copy", turret->name()));
        }
    }
    // The weapon hangs under the turret copy when there is one, so turning the copy carries the
    // muzzles along. Otherwise it hangs under the axis itself.
    eng::Transform* mount = m_objTurret ? m_objTurret->transform() : home;
    if (mount) {
        transform()->SetParent(mount, true);
        transform()->SetLocalPosition({});
    }
    m_tfWeapon = transform();

    // Stored before the power is worked out, because Power reads m_lpBasicskill for the
    // user-ability and team-part terms.
    m_lpBasicskill = skill;
    m_iRangetype = skill ? skill->RANGETYPE : 0;
    std::string muzzle = "Atk";
    if (skill && skill->ATTACKDATA2 != 0.f) muzzle += eng::Format("{0}", skill->ATTACKDATA2);
    m_lpMuzzles.clear();
    // Several children may carry the wanted name; each becomes a muzzle and fires its own
    // projectile per shot. With no match the list stays empty and a shot creates nothing.
    if (eng::GameObject* holder = gameObject()->FindChild("Weapon"))
        for (int i = 0; i < holder->childCount(); ++i)
            if (eng::GameObject* c = holder->GetChild(i); c->name() == muzzle)
                m_lpMuzzles.emplace_back(c->transform());

    m_lpWeapondata = weapon;
    m_lpMissiledata = nullptr;
    m_lpOperatordata = op;
    const jsWeapondata* w = weapon.get();
    // With no record the power is 0 and the remaining set-up is skipped. StartMissile refuses to
    // fire as long as m_lpWeapondata is null.
    if (!w) {
        eng::Debug::LogWarning("an added main weapon without a weapon record");
        m_fWeaponpower = 0;
        return;
    }
    m_fShootdelta = w->DELTA1TIME;
    m_fNextdeltatime = w->NEXTDELTATIME;
    m_fTurnspeed = w->ROTATESPEED;
    // The hero looks for targets as far as its longest weapon reaches.
    if (csCollisionManager* sensor = hero ? hero->MYGAMEMANAGER() : nullptr)
        if (auto* circle = sensor->GetComponent<eng::CircleCollider2D>();
            circle && circle->radius() < w->DIST)
            circle->SetRadius(w->DIST);
    if (const csJsondatas* data = csJsondatas::INSTANCE.get()) {
        const auto it = data->m_hashMissiles.find(w->MISSILEINDEX);
        if (it != data->m_hashMissiles.end()) m_lpMissiledata = it->second;
    }
    if (!m_lpMissiledata)
        eng::Debug::LogWarning(fmt::format("weapon {} names no missile record", w->UNIQINDEX));
    if (csGameManager* gm = csGameManager::INSTANCE.get(); gm && m_lpMissiledata)
        gm->PreloadMissile(*m_lpMissiledata);

    const float base = w->ATTACK * factor;
    m_fWeaponpower = Power(base, team, op.get(), owned, effects, equip, shipequips, cards);
    // Applied before the element bonus, so that bonus is a percentage of the multiplied power: 200
    // times 1.5 is 300, and 20 percent on top gives 360.
    if (multiplier > 0) m_fWeaponpower *= multiplier;

    std::optional<float> up = csElementUp(op.get());
    // No value means no element advantage. Returning here keeps the equipment below from creating
    // a bonus where there was none to raise.
    if (!up) return;
    float e = *up;
    if (effects[0])
        for (const jsOperatorequipSkillAct& act : *effects[0])
            if (act.OBJECT && *act.OBJECT == "ADVANTAGE.CHANGE")
                e = csJsondatas::GetEquipsk8illAppltydata(act, e, 1);
    // Both numbers are percentages and are summed first: an ability value of 5 and an element
    // bonus of 10 turn 200 into 230.
    if (e > 0) m_fWeaponpower += m_fWeaponpower * (csElementAbility() + e) * 0.01f;
}

// Adds up the upgrade terms, each worked out from the unmodified base and not from the running
// sum, so they don't compound. On a base of 200, a 0.25 share and a 10 percent equipment level
// give 200 + 50 + 20 = 270.
float csMainweapon::Power(float base, const csTeamloadout* team, const jsOperatordata* op,
                          const ZGS_MYOPERATOR& owned, const csEquipeffects& effects,
                          const ZGS_MYOPERATOREQUIP& equip, const csShipequips* shipequips,
                          int32_t cards) const {
    float p = base;
    csForEachUpgrade(owned.m_iOperatorindex, "WEAPON", cards, [&](float share) { p += base * share; });

    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data && op && owned.m_iAwaken >= 1) {
        float sum = 0;
        // Awakening is cumulative: each step up to the owned one adds its share for the operator's
        // element. Steps without a record or without a value at that index add nothing. Shares of
        // 0.1 and 0.2 on a base of 200 add 60.
        for (int32_t step = 1; step <= owned.m_iAwaken; ++step) {
            const auto it = data->m_hashOperatorAwakens.find(step);
            if (it == data->m_hashOperatorAwakens.end() || !it->second || !it->second->ATTACKDATA) continue;
            const std::vector<float>& attack = *it->second->ATTACKDATA;
            if (op->ELEMENT >= 0 && static_cast<size_t>(op->ELEMENT) < attack.size())
                sum += attack[static_cast<size_t>(op->ELEMENT)];
        }
        p += base * sum;
    }

    if (effects[0])
        for (const jsOperatorequipSkillAct& act : *effects[0])
            if (act.OBJECT && *act.OBJECT == "ATTACK.CHANGE")
                p += csJsondatas::GetEquipsk8illAppltydata(act, base, 1);

    if (data && equip.m_iUniqindex > 0) {
        // A table error costs only this term; the sum goes on with what has been added so far.
        try {
            if (const jsOperatorequipLevelinfo* level = data->GetOperatorequipLevelinfo(equip))
                p += base * level->ATTACK * 0.01f;
        } catch (const csTableError& e) {
            eng::Debug::LogError(
                fmt::format("equipment {} of the added weapon skipped: {}", equip.m_iUniqindex, e.what()));
        }
    }

    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user) p += user->GetUserabilityAddpower(base, m_lpBasicskill.get());
    if (user && team) {
        float extra = 0;
        // The call returns a share of the base and also fills extra with a flat amount. A rate of
        // 0.1 and an extra of 7 turn 200 into 227.
        const float rate = csUserManager::GetPartsAddpower(op, m_lpBasicskill.get(), team->m_Parts, extra);
        p += extra + base * rate;
    }

    if (data && shipequips) {
        for (const ZGS_MYSPACESHIPEQUIP& entry : *shipequips) {
            int32_t level = 0;
            try {
                level = data->GetSpaceshipequipLevelinfo(entry);
            } catch (const csTableError& e) {
                eng::Debug::LogError(
                    fmt::format("ship equipment {} skipped: {}", entry.m_iUniqindex, e.what()));
                continue;
            }
            const auto& byrank = data->m_hashSpaceshipequipdatas[kShipequipAttack];
            if (!byrank) continue;
            // The saved rank is UTF-16 while the table is keyed by UTF-8 text, hence the
            // conversion before the lookup.
            const auto values = byrank->find(eng::Utf16ToUtf8(entry.m_strRank));
            if (values == byrank->end()) continue;
            const auto v = values->second.find(level);
            if (v == values->second.end()) continue;
            // Each option slot holding the attack stat counts separately. With a table value of 15
            // and a base of 200, one slot adds 30 and two add 60.
            for (const int32_t stat : entry.m_arrOptions)
                if (stat == kShipequipAttack) p += base * v->second * 0.01f;
        }
    }
    return p;
}

void csMainweapon::InitBulletinfo(int32_t total, float reload) {
    m_iTotalbulletcount = m_iBulletcount = total;
    m_fReloattime = reload;
    m_fReloadclock = 0;
}

// The owner's power-down is applied on reading and never stored, so a change takes effect from the
// next shot, even within a burst. A stored 200 with a power-down of 0.25 reads as 150.
float csMainweapon::WEAPONPOWER() const {
    const csHero* hero = m_lpHero.get();
    return m_fWeaponpower * (1.f - (hero ? hero->POWERDOWN() : 0.f));
}

// ---- aiming ----

eng::Transform* csMainweapon::Turret() const {
    if (eng::GameObject* t = m_objTurret.get()) return t->transform();
    return m_tfWeapon.get();
}

float csMainweapon::AimError(eng::Vector3 point, float* raw) const {
    const eng::Transform* turret = Turret();
    if (!turret) return 0;
    const float a = Reduce360(csGameManager::GetAngle(point - turret->position()));
    // The half turn is added because an unturned turret looks along -x: at z = 0 its heading
    // counts as 180 degrees.
    const float h = Reduce360(std::fabs(turret->eulerAngles().z + 180.f));
    float g = a - h;
    if (raw) *raw = g;
    // Takes the shorter way round. A target at 350 with a heading of 10 gives 340 unwrapped, which
    // becomes -20.
    if (g < -180.f)
        g += 360.f;
    else if (g > 180.f)
        g -= 360.f;
    return g;
}

// ---- targeting and bursts ----

void csMainweapon::FindEnemy(bool preview, csCollisionManager* sensor, int32_t team, bool copy,
                             csHero* hero) {
    // Stopping the loop by name first means a repeated call replaces the search instead of running
    // two side by side. A burst has another name and is left running.
    StopCoroutine("CoFindEnemy");
    StartCoroutine(CoFindEnemy(preview, sensor, team, copy, hero), "CoFindEnemy");
}

eng::Task csMainweapon::CoFindEnemy(bool preview, eng::Ref<csCollisionManager> sensor, int32_t team,
                                    bool copy, eng::Ref<csHero> hero) {
    if (preview) {
        // The preview picks its target once, after the delay, and then tries to fire every frame.
        // StartMissile turns down the tries that come during a burst.
        co_await eng::WaitSeconds(kPreviewDelay);
        if (csCollisionManager* s = sensor.get())
            if (auto* stage = s->GetComponent<csHeroManager>()) TARGETMONSTER(stage->GetEnemy());
        for (;;) {
            StartMissile(hero.get(), true, false);
            co_await eng::NextFrame();
        }
    }
    for (;;) {
        csGameManager* gm = csGameManager::INSTANCE.get();
        // The search ends for good once the battle is no longer running; another FindEnemy call is
        // needed to resume it.
        if (!gm || !gm->ISGAMING()) co_return;
        csCharacter* nearest = gm->GetCloseEnemy(transform(), kSearchRange, team, 0);
        const csCharacter* current = TARGETMONSTER();
        // The old target is kept in just one case: a different unit is nearest but still reports
        // APPEAR. Otherwise the nearest one takes over, and when none is found the target becomes
        // null.
        if (!(current && nearest && current != nearest && nearest->APPEAR())) TARGETMONSTER(nearest);
        csCharacter* target = TARGETMONSTER();
        if (!copy && team == 1) gm->LockOn(target);
        if (const csCollisionManager* s = sensor.get();
            s && target && s->IsShootingRange(target) && !target->APPEAR())
            StartMissile(hero.get(), preview, false);
        co_await eng::NextFrame();
    }
}

// Forcing skips only the preview and missing-target checks. A running burst, a missing record, a
// target outside the lock-on angle or an empty magazine still stops the shot.
void csMainweapon::StartMissile(csHero* hero, bool preview, bool force) {
    if (m_bIsshootmissile) return;
    if (!m_lpWeapondata) return;
    const csCharacter* target = TARGETMONSTER();
    if (!force) {
        const csGameManager* gm = csGameManager::INSTANCE.get();
        if (gm && gm->HERO() && gm->HERO()->ISPREVIEW()) return;
        if (!target) return;
    }
    // LOCKONANGLE is allowed to either side of the heading. A forced shot without a target has no
    // angle to check.
    if (target && std::fabs(AimError(target->transform()->position())) > m_lpWeapondata->LOCKONANGLE) return;
    if (m_iBulletcount < 1) return;
    m_bIsshootmissile = true;
    StartCoroutine(CoShootMissile(hero, preview), "CoShootMissile");
}

eng::Task csMainweapon::CoShootMissile(eng::Ref<csHero> hero, bool preview) {
    const auto weapon = m_lpWeapondata;
    // The last burst may be short: five bullets at three per burst give three shots, then two.
    const int32_t shots = std::min(m_iBulletcount, weapon ? weapon->ATTACK1COUNT : 0);
    const csHero* owner = hero.get();
    const bool free = owner && owner->ISACTIVESKILL() &&
                      std::any_of(owner->ACTIVESKILL().begin(), owner->ACTIVESKILL().end(),
                                  [](const eng::Ref<csActiveskill>& r) {
                                      const csActiveskill* s = r.get();
                                      return s && s->ISACTIVATE() && s->ISHOMEGROUND();
                                  });
    // The whole burst is paid for before its first shot, so the count drops at once and bullets
    // are spent even if the owner dies midway.
    if (!free) m_iBulletcount -= shots;

    eng::Ref<csMissile> last;
    for (int32_t i = 0; i < shots; ++i) {
        // The owner is looked up again for each shot, because it may die or vanish during the
        // waits.
        if (csHero* h = hero.get(); h && !h->DEAD()) last = CreateMissile(WEAPONPOWER(), h);
        // The wait also follows the last shot, so three shots at 0.1 s take 0.3 s before the pause
        // or the reload begins.
        co_await eng::WaitSeconds(m_fShootdelta);
    }
    if (csMissile* m = last.get(); m && m->MISSILETYPE() == kRecycledKind) m->RecycleMissile();
    if (m_iBulletcount > 0) co_await eng::WaitSeconds(m_fNextdeltatime);
    if (m_iBulletcount <= 0) {
        const csGameManager* gm = csGameManager::INSTANCE.get();
        if (gm && gm->ISGAMETIMING())
            if (csSoundManager* sm = csSoundManager::INSTANCE.get())
                if (eng::AudioSource* source = sm->m_ReloadingSource.get()) {
                    source->SetClip(eng::Resources::Load<eng::AudioClip>(kReloadStart));
                    source->loop = false;
                    source->Play();
                }
        // A preview waits out the reload here with the burst flag still set. Otherwise FixedUpdate
        // does the timing, and the burst flag clears while the empty magazine keeps StartMissile
        // from firing.
        if (preview) {
            co_await eng::WaitSeconds(m_fReloattime);
            m_iBulletcount = m_iTotalbulletcount;
        } else {
            m_bIsreloading = true;
        }
    }
    m_bIsshootmissile = false;
}

csMissile* csMainweapon::CreateMissile(float power, csHero* hero) {
    const jsWeapondata* w = m_lpWeapondata.get();
    if (!w || !hero) return nullptr;
    // Drawn once per call, so all muzzles of one shot deviate by the same angle.
    const float spread = csHero::SpreadAngle(*w);
    const eng::ObjectTemplate* flash = MissileTemplate(w->SHOOTEFFECT);
    const eng::ObjectTemplate* shot = m_lpMissiledata ? MissileTemplate(m_lpMissiledata->PREFAB) : nullptr;
    eng::GameObject* holder = MissileHolder();
    const jsOperatorskill* basic = m_lpBasicskill.get();
    // The projectile shares the table's record; it only reads it.
    const auto record = std::const_pointer_cast<jsMissiledata>(m_lpMissiledata);
    csMissile* last = nullptr;
    for (const eng::Ref<eng::Transform>& ref : m_lpMuzzles) {
        eng::Transform* muzzle = ref.get();
        if (!muzzle) continue;
        const eng::Vector3 e = muzzle->eulerAngles();
        const eng::Quaternion rotation = eng::Quaternion::Euler(e.x, e.y, e.z + spread);
        // The flash is a child of the muzzle and moves with the turret, while the projectile goes
        // under the shared holder and flies independently.
        if (flash)
            if (eng::GameObject* fx =
                    eng::Instantiate(flash, muzzle->gameObject(), muzzle->position(), rotation))
                StartCoroutine(csResourceManager::DestroyEffect(fx, kFlashTime));
        if (!shot) continue;
        eng::GameObject* obj = eng::Instantiate(shot, holder, muzzle->position(), rotation);
        if (!obj) continue;
        if (w->HEROCHILD == 1) m_objHerochild = obj;
        csMissile* missile = obj->AddComponent<csMissile>();
        missile->InitMissile(true, hero, record, w->SPEED, w->DIST, w->TIME, 1.f, power, w->ISNDAMAGE,
                             w->NDAMAGETIME, m_tfWeapon.get(), w->DEADMISSILE ? &*w->DEADMISSILE : nullptr,
                             basic ? basic->RANGETYPE : 0, basic ? basic->GLOVEIGNORE : 0.f,
                             basic ? basic->LONGARMORIGNORE : 0.f, basic ? basic->CRASHARMORIGNORE : 0.f, 0,
                             0.f, false, w->PULLTYPE, w->PULLDATA, false, nullptr);
        last = missile;
    }
    return last;
}

// ---- the physics step ----

void csMainweapon::FixedUpdate() {
    const csHero* hero = m_lpHero.get();
    if (!hero) return;
    const float dt = eng::Time::deltaTime;
    // Comes before the target check below, so a reload goes on with no target in sight.
    if (m_bIsreloading) {
        m_fReloadclock += dt;
        if (m_fReloadclock >= m_fReloattime) {
            m_fReloadclock = 0;
            m_bIsreloading = false;
            m_iBulletcount = m_iTotalbulletcount;
        }
    }
    if (eng::GameObject* child = m_objHerochild.get())
        child->transform()->SetPosition(transform()->position());
    const csCharacter* target = TARGETMONSTER();
    eng::Transform* turret = Turret();
    if (!target || !turret) return;
    float raw = 0;
    const float g = AimError(target->transform()->position(), &raw);
    // The lower limit of 0 matters when ROTATEDOWN exceeds 1: a value of 2 would otherwise turn
    // the turret away from its target. At 300 degrees per second, a value of 0.5 leaves 150.
    const float m = std::min(std::max(0.f, dt * m_fTurnspeed * (1.f - hero->ROTATEDOWN())), std::fabs(raw));
    turret->Rotate(0.f, 0.f, g < 0 ? -m : m);
}
