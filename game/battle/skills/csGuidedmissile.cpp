/*
 * Fires volleys of missiles from the anchor's named children and bends their flight toward one
 * target. Set-up folds the equipment acts into the firing values; after that either the endless
 * passive task or a one-use active task launches shots. Both tasks put their missiles into one
 * list, which the fixed step walks to turn each live missile by a limited angle. The target is
 * shared by the whole list and is chosen again only when it is gone or dead.
 */
#include "game/battle/skills/csGuidedmissile.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csHeroManager.h"
#include "game/battle/csMissile.h"
#include "game/ui/csResourceManager.h"

namespace {

constexpr float kFlashTime = 1.f;
constexpr float kSearchRange = 10000000.f;

float Fmod360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270,
    // while 450 gives 90 directly.
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360.f : a;
}

// A battle hero that is a preview or dead holds the steering; a preview waits for nothing.
bool HeroHolds(bool dead) {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    const csHero* h = gm ? gm->HERO() : nullptr;
    // With no manager or no hero nothing is held. The firing task passes false, so a dead hero
    // does not stop it here, while steering passes true and stops.
    return h && (h->ISPREVIEW() || (dead && h->DEAD()));
}

}  // namespace

void csGuidedmissile::InitGuidedmissile(std::shared_ptr<const jsOperatorskill> skill, csCharacter* owner,
                                        eng::Transform* anchor, float power, float coefficient, bool preview,
                                        bool starttask, float addpower, const csSkillvalues::Acts* acts) {
    Keep(owner, std::move(skill), anchor);
    m_bPreview = preview;
    m_fPower = power;
    m_fCoefficient = coefficient;
    m_fAddpower = addpower;
    const jsAttackMissile& m = ATTACKMISSILE();
    m_iShootcount = csSkillvalues::AddCount(acts, "MISSILETYPE[0].SHOOTCOUNT", m.SHOOTCOUNT);
    m_fInterval = csSkillvalues::ApplyActs(acts, "SHOOTDELTATIME1.CHANGE", DATA1());
    m_fSpeed = csSkillvalues::ApplyActs(acts, "MISSILETYPE[0].SPEED", m.SPEED);
    m_fTime = csSkillvalues::ApplyActs(acts, "MISSILETYPE[0].TIME", m.TIME);
    // An active skill passes false here and fires through ShootMissile instead.
    if (starttask) StartCoroutine(CoShoot(), kShootTask);
}

// Callers need no null check, since a missing row yields a shared empty one. Both firing tasks
// hold this reference across their waits, so the record behind it has to outlive them.
const jsAttackMissile& csGuidedmissile::ATTACKMISSILE() const {
    static const jsAttackMissile none;
    const jsAttackMissile* m = MT0();
    return m ? *m : none;
}

// Started without the task name, so StartWave does not stop an active volley. The parent is kept
// as a handle, which lets the task notice that it has gone between two volleys.
void csGuidedmissile::ShootMissile(eng::Transform* parent, int32_t activeindex) {
    StartCoroutine(CoShootActive(parent, activeindex));
}

// The old loop is stopped first, otherwise two loops would fire side by side. The new one starts a
// fresh cycle, and its first volley is immediate when nothing holds the fire.
void csGuidedmissile::StartWave() {
    StopCoroutine(kShootTask);
    StartCoroutine(CoShoot(), kShootTask);
}

// Drops the target only if it is this very unit. The next fixed step with missiles in flight then
// picks another.
void csGuidedmissile::DeadMonster(const csCharacter* unit) {
    if (unit && m_lpTarget.get() == unit) m_lpTarget = nullptr;
}

void csGuidedmissile::DestroyMissile(const csMissile* missile) {
    // A null argument must not reach the search: it would match the first handle whose missile is
    // already gone.
    if (!missile) return;
    const auto it = std::find_if(m_arrMissiles.begin(), m_arrMissiles.end(),
                                 [missile](const auto& r) { return r.get() == missile; });
    if (it != m_arrMissiles.end()) m_arrMissiles.erase(it);
}

void csGuidedmissile::Track(csMissile* missile) {
    if (!missile) return;
    // Handles of missiles already gone are dropped here, so the list stays as long as the volleys in flight.
    std::erase_if(m_arrMissiles, [](const auto& r) { return !r; });
    m_arrMissiles.emplace_back(missile);
}

// Fills in what passive and active shots share, including the speed and time already changed by
// the acts. The caller still has to set the missile data, the added power and the launcher for
// each muzzle.
csSkillmissile::Shot csGuidedmissile::PassiveShot(eng::Transform* muzzle) const {
    const jsAttackMissile& m = ATTACKMISSILE();
    csSkillmissile::Shot s;
    s.shooter = m_lpOwner.get();
    s.speed = m_fSpeed;
    s.dist = m.DIST;
    s.time = m_fTime;
    s.coefficient = m_fCoefficient;
    s.power = m_fPower;
    s.launcher = muzzle;
    s.dead = csSkillmissile::Deadmissile(m);
    s.rangetype = m_lpSkill ? m_lpSkill->RANGETYPE : 0;
    s.glove = m_lpSkill ? m_lpSkill->GLOVEIGNORE : 0.f;
    return s;
}

// One pass of the outer loop is one cycle: wait for permission, fire the volleys, rest for what is
// left of the interval. The data row and template are looked up once, before the loop.
eng::Task csGuidedmissile::CoShoot() {
    const jsAttackMissile& m = ATTACKMISSILE();
    const std::shared_ptr<jsMissiledata> row = csSkillmissile::Missiledata(m.UNIQINDEX);
    const eng::ObjectTemplate* tmpl = row ? csSkillmissile::Template(row->PREFAB) : nullptr;
    const std::string_view axis = m.AXISNAME ? std::string_view(*m.AXISNAME) : std::string_view();
    for (;;) {
        // Checked once per cycle; a lost owner ends the task for good, and only a new start
        // resumes the firing.
        if (!m_lpOwner) co_return;
        for (;;) {
            const csGameManager* gm = csGameManager::INSTANCE.get();
            const bool waving = gm && gm->ISWAVING();
            const bool timing = gm && gm->ISGAMETIMING();
            // Outside a preview both the wave and the clock must be running, and without a manager
            // neither counts as running. This is asked only at the start of a cycle, so volleys
            // already begun are finished even if the wave ends.
            if ((!waving && !m_bPreview) || (!timing && !m_bPreview) || HeroHolds(false)) {
                co_await eng::NextFrame();
                continue;
            }
            break;
        }
        float elapsed = 0;
        if (tmpl) {
            for (int32_t v = 0; v < m_iShootcount; ++v) {
                eng::Transform* anchor = m_tfAnchor.get();
                csSkillmissile::Shot shot = PassiveShot(nullptr);
                shot.data = row;
                shot.pierce = m.ISNDAMAGE;
                shot.interval = m.NDAMAGETIME;
                // Worked out again for every volley, so a long cycle does not keep one old value.
                shot.addpower = ADDPOWEROF(m_fCoefficient * m_fPower);
                for (int i = 0; anchor && i < anchor->childCount(); ++i) {
                    eng::Transform* child = anchor->GetChild(i);
                    // Called for every child, also those the name check then skips; moving it
                    // below the check would change how often it is called.
                    const float jitter = csSkillmissile::Jitter(m);
                    if (child->gameObject()->name() != axis) continue;
                    shot.launcher = child;
                    eng::Vector3 e = child->eulerAngles();
                    e.z += jitter;
                    Track(csSkillmissile::Launch(tmpl, csSkillmissile::Container(), child->position(), e,
                                                 shot));
                }
                elapsed += m.SHOOTDELTATIME;
                co_await eng::WaitSeconds(m.SHOOTDELTATIME);
            }
        }
        // The waits after the volleys count toward the interval. Two volleys 0.5 s apart with an
        // interval of 3 leave 2 s of rest; three of them with an interval of 0.5 leave none, and
        // the cycle lasts 1.5 s. Without a template nothing is fired and the whole interval is
        // waited.
        co_await eng::WaitSeconds(std::max(0.f, m_fInterval - elapsed));
    }
}

// Fires the row's own SHOOTCOUNT of volleys, not the count raised by the acts. Whatever happens
// before, the task ends by clearing the skill's active state, so a missing template or a vanished
// parent cannot leave the slot occupied.
eng::Task csGuidedmissile::CoShootActive(eng::Ref<eng::Transform> parent, int32_t activeindex) {
    const jsAttackMissile& m = ATTACKMISSILE();
    const std::shared_ptr<jsMissiledata> row = csSkillmissile::Missiledata(m.UNIQINDEX);
    const eng::ObjectTemplate* tmpl = row ? csSkillmissile::Template(row->PREFAB) : nullptr;
    if (tmpl) {
        const eng::ObjectTemplate* flash =
            m_lpSkill ? csSkillmissile::Template(m_lpSkill->ATTACKDATA3) : nullptr;
        std::vector<std::string_view> names;
        if (m.AXISNAME) {
            std::string_view rest = *m.AXISNAME;
            // Splits the name list at its commas: "L,R" gives "L" and "R", and a list without a
            // comma gives one name. The views point into the record's text.
            for (;;) {
                const size_t comma = rest.find(',');
                names.push_back(rest.substr(0, comma));
                if (comma == std::string_view::npos) break;
                rest.remove_prefix(comma + 1);
            }
        }
        for (int32_t v = 0; v < m.SHOOTCOUNT; ++v) {
            csSkillmissile::Shot shot = PassiveShot(nullptr);
            shot.data = row;
            shot.kind = csSkillvalues::ATTACK_SKILL;
            shot.addpower = m_fAddpower;
            // Muzzles fire in the order of the name list, not of the children, and a name borne by
            // two children fires from both.
            for (const std::string_view name : names) {
                eng::Transform* from = parent.get();
                for (int i = 0; from && i < from->childCount(); ++i) {
                    eng::Transform* child = from->GetChild(i);
                    if (child->gameObject()->name() != name) continue;
                    if (flash)
                        if (eng::GameObject* fx = eng::Instantiate(flash, child->gameObject(),
                                                                   child->position(), child->rotation())) {
                            fx->transform()->SetLocalScale({1.f, 1.f, 1.f});
                            StartCoroutine(csResourceManager::DestroyEffect(fx, kFlashTime));
                        }
                    shot.launcher = child;
                    eng::Vector3 e = child->eulerAngles();
                    e.z += csSkillmissile::Jitter(m);
                    Track(csSkillmissile::Launch(tmpl, csSkillmissile::Container(), child->position(), e,
                                                 shot));
                }
            }
            // Also waited after the last volley, so two volleys 0.25 s apart give the slot back
            // after 0.5 s.
            co_await eng::WaitSeconds(m.SHOOTDELTATIME);
        }
    }
    if (activeindex < 0) {
        if (csCharacter* owner = m_lpOwner.get()) owner->ISACTIVESKILL(false);
    } else if (csHero* h = HERO()) {
        h->SetActivateSkill(activeindex, false);
    }
}

// A preview asks the stage component that sits beside its hero's own manager. In battle the enemy
// is the one closest to this object, not to any missile, because all missiles share it.
csCharacter* csGuidedmissile::PickTarget() {
    if (m_bPreview) {
        csHero* h = HERO();
        csCollisionManager* sensor = h ? h->MYGAMEMANAGER() : nullptr;
        auto* stage = sensor ? sensor->GetComponent<csHeroManager>() : nullptr;
        return stage ? stage->GetEnemy() : nullptr;
    }
    csGameManager* gm = csGameManager::INSTANCE.get();
    const csCharacter* owner = m_lpOwner.get();
    return gm && owner ? gm->GetCloseEnemy(transform(), kSearchRange, owner->TEAMNUMBER(), 0) : nullptr;
}

// Both angles are first brought into 0 to 360, so their difference is within one turn and a single
// fold is enough. Bearing 350 and heading 10 give 340, then -20. A difference of exactly 180 or
// -180 is left alone and keeps its sign.
float csGuidedmissile::Turn(float bearing, float heading, float most) {
    float diff = Fmod360(bearing) - Fmod360(heading);
    if (diff < -180.f) diff += 360.f;
    if (diff > 180.f) diff -= 360.f;
    const float m = std::min(most, std::fabs(diff));
    return diff < 0 ? -m : m;
}

void csGuidedmissile::FixedUpdate() {
    // Left before any target is picked, so with no missiles or a held hero the old target simply
    // stays.
    if (m_arrMissiles.empty() || HeroHolds(true)) return;
    const csCharacter* target = m_lpTarget.get();
    if (!target || target->DEAD()) {
        m_lpTarget = PickTarget();
        target = m_lpTarget.get();
    }
    if (!target) return;
    const float most = eng::Time::deltaTime * DATA2();
    const eng::Vector3 aim = target->transform()->position();
    for (const eng::Ref<csMissile>& ref : m_arrMissiles) {
        csMissile* missile = ref.get();
        // A missile can be marked destroyed while its handle still resolves; such a one is no
        // longer turned.
        if (!missile || missile->m_bDestroyed) continue;
        eng::Transform* t = missile->transform();
        const float bearing = csGameManager::GetAngle(aim - t->position());
        // An unrotated missile flies upward, so its heading is its z angle plus 90.
        const float heading = t->eulerAngles().z + 90.f;
        t->Rotate(0.f, 0.f, Turn(bearing, heading, most));
    }
}
