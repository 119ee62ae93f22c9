/*
 * Sets up a projectile, flies and ages it, and ends it. InitMissile stores the shot's values and
 * opens a contact list for the kinds that need one; until a record is set, FixedUpdate does
 * nothing. FixedUpdate ends the shot by range or by age through DestroyMissile, which gives back
 * slows, fires the death missiles and shows the end effect. The object itself goes later, and
 * OnDestroy then reports it to the game manager.
 */
#include "game/battle/csMissile.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHeroCollision.h"
#include "game/ui/csSoundManager.h"

namespace {
// These match the record's TYPE. Type 5 has no name here and falls to the default branch of
// FixedUpdate. A missile without a record reports 0 and so counts as kGeneral.
constexpr int32_t kGeneral = 0;
constexpr int32_t kLaser = 1;
constexpr int32_t kUserlaser = 2;
constexpr int32_t kStrikearea = 3;
constexpr int32_t kSpeeddownarea = 4;
constexpr int32_t kLandmine = 6;
constexpr int32_t kBeampannel = 7;
constexpr int32_t kDancemissile = 8;

eng::AudioClip* Clip(const std::string& name) {
    return eng::Resources::Load<eng::AudioClip>("Sound/" + name);
}
}  // namespace

void csMissile::InitMissile(bool isme, csCharacter* shootcharacter,
                            const csShared<jsMissiledata>& missiledata, float speed, float dist, float time,
                            float weaponpower, float basicpower, int32_t isndamage, float ndamagetime,
                            eng::Transform* parent, const jsDeadMissile* deadmissile, int32_t rangetype,
                            float gloveign, float longarmorign, float crasharmorign, int32_t heroattacktype,
                            float addpower, bool ismainmissile, int32_t pulltype, float pulldata,
                            bool secondary, const std::vector<csWeirdtag>* arrWeirdtags) {
    // The tags are copied, so the caller may pass a local list, as DestroyMissile does for its
    // burst. Null means no tags.
    if (arrWeirdtags)
        m_arrWeirdtags = *arrWeirdtags;
    else
        m_arrWeirdtags.clear();
    m_lpShootcharacter = shootcharacter;
    m_iHeroattacktype = heroattacktype;
    m_lpMissiledata = missiledata;
    // The side comes from the shooter's team, while isme only picks the speed. Without a shooter
    // the side is 0, not the hero side 1.
    m_iTeamnumber = shootcharacter ? shootcharacter->TEAMNUMBER() : 0;
    m_bIsheromissile = m_iTeamnumber == 1;

    m_fTime = time;
    m_fDist = dist;
    // Enemy shots fly at half the speed their records give.
    m_fSpeedvalue = speed * (isme ? 1.f : 0.5f);
    m_fWeaponpower = weaponpower;
    m_fBasicpower = basicpower;
    m_iNdamage = isndamage;
    m_fNdamagetime = ndamagetime;
    m_iRangetype = rangetype;
    m_fGloveign = gloveign;
    m_arrArmorign = {longarmorign, crasharmorign};
    m_fAddpower = addpower;
    m_bMainmissile = ismainmissile;
    m_iPulltype = pulltype;
    m_fPulldata = pulldata;
    m_bSecondary = secondary;

    const int32_t kind = MISSILETYPE();
    // A slow-down area lists the heroes it slows in any pierce mode, so that it can let them go.
    if (isndamage > 0 || kind == kStrikearea || kind == kSpeeddownarea)
        m_arrContacts.emplace();
    else
        m_arrContacts.reset();
    // The extra time goes on top of the given one: 0.25 becomes 0.65.
    if (kind == kUserlaser) m_fTime += 0.4f;

    m_tfParent = parent;
    if (deadmissile)
        m_lpDeadmissile = *deadmissile;
    else
        m_lpDeadmissile.reset();
    // Beams hang under the parent and move with it; the true keeps their world position at the
    // moment of attaching. Other kinds only remember the parent in m_tfParent.
    if ((kind == kLaser || kind == kUserlaser) && parent) transform()->SetParent(parent, true);
    if (kind == kDancemissile) {
        // Contacts of a dancing missile arrive on its Axis child, so a relay there passes them to
        // this component's handlers.
        if (eng::Transform* axis = transform()->Find("Axis")) {
            auto* relay = axis->gameObject()->AddComponent<csHeroCollision>();
            relay->InitCollision(transform(), csHeroCollision::Bind(this, &csMissile::OnContactEnter),
                                 csHeroCollision::Bind(this, &csMissile::OnContactExit));
        }
    }

    m_vStartpos = transform()->position();
    // A slow-down area has a contact list but is left out here, so it never starts the damage
    // task. A strike area always starts it, even with pierce mode 0.
    const bool damagesOverTime =
        (kind >= kGeneral && kind <= kStrikearea) || kind == kBeampannel || kind == kDancemissile;
    if (m_arrContacts && damagesOverTime) StartCoroutine(CoContactdamage(), "CoContactdamage");
    PlayShootsound();
}

// Takes no shooter, speed, range or time, and neither opens a contact list nor plays a sound. Both
// powers are 1, so their product is 1 as well.
void csMissile::InitMissile(const csShared<jsMissiledata>& missiledata, int32_t side) {
    m_lpMissiledata = missiledata;
    m_iTeamnumber = side;
    m_bIsheromissile = side == 1;
    m_fWeaponpower = 1.f;
    m_fBasicpower = 1.f;
}

void csMissile::PlayShootsound() const {
    csSoundManager* sm = csSoundManager::INSTANCE.get();
    if (!sm || !m_lpMissiledata) return;
    const jsMissiledata& md = *m_lpMissiledata;
    // The first name present wins, so a record that names several sounds plays one.
    if (md.SHOOTSOUND)
        sm->Shootsound(Clip(*md.SHOOTSOUND));
    else if (md.PSHOOTSOUND)
        sm->PShootsound(Clip(*md.PSHOOTSOUND));
    else if (md.MSHOOTSOUND)
        sm->MShootsound(Clip(*md.MSHOOTSOUND));
    else if (md.ASHOOTSOUND)
        sm->AShootsound(Clip(*md.ASHOOTSOUND), false);
}

void csMissile::AddIngnoreCharacter(csCharacter* unit) {
    // A piercing bullet that damages over time keeps hitting everyone.
    if (MISSILETYPE() == kGeneral && m_iNdamage == 1) return;
    m_lpIgnorecharacter = unit;
}

// Compares the zone's own transform, not its parents. Every entry for that zone goes, along with
// entries whose zone no longer exists: A, A, B without A leaves B.
void csMissile::DeadMonster(const eng::Transform* tf) {
    if (!m_arrContacts || !tf) return;
    std::erase_if(*m_arrContacts, [tf](const eng::Ref<eng::Component>& c) {
        const eng::Component* zone = c.get();
        return !zone || zone->transform() == tf;
    });
}

// Straight-line distance from the start, not the length of the path flown.
float csMissile::CURDIST() const {
    const eng::Vector3 p = transform()->position();
    const float dx = p.x - m_vStartpos.x, dy = p.y - m_vStartpos.y, dz = p.z - m_vStartpos.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void csMissile::FixedUpdate() {
    if (!m_lpMissiledata || m_bDestroyed) return;
    // Nothing moves or ages while the hero's skill cut-in shows.
    if (csGameManager* gm = csGameManager::INSTANCE.get())
        if (const csHero* hero = gm->m_lpHero.get(); hero && hero->SHOWACTIVE()) return;
    const float dt = eng::Time::deltaTime;
    switch (MISSILETYPE()) {
        case kLaser:
        case kUserlaser:
        case kStrikearea:
        case kSpeeddownarea:
        case kBeampannel:
            m_fLifetimer += dt;
            // The test is strict: with a time of 0.5 and steps of 0.125, the fourth step reaches
            // 0.5 and lives, and the fifth ends it. A time of 0 ends on the first step.
            if (m_fLifetimer > m_fTime) DestroyMissile(true, false);
            break;
        case 0:
        case kLandmine:
        case kDancemissile:
            transform()->Translate({0.f, m_fSpeedvalue * dt, 0.f}, eng::Space::Self);
            // A moving shot with a range ends by distance alone. Age counts when there is no
            // range, or when the speed is not positive and the range could never be reached. With
            // neither range nor time it flies on.
            if (m_fDist > 0.f && CURDIST() >= m_fDist) {
                DestroyMissile(true, false);
            } else if ((m_fDist <= 0.f || m_fSpeedvalue <= 0.f) && m_fTime > 0.f) {
                m_fLifetimer += dt;
                if (m_fLifetimer > m_fTime) DestroyMissile(true, false);
            }
            break;
        default:
            break;  // moved and removed by its owner
    }
}

void csMissile::OnDestroy() {
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->DestroyMissile(this);
}

void csMissile::DestroyMissile(bool showeffect, bool iscritical) {
    if (m_bDestroyed) return;
    // Set before the work below, because the object outlives this call; a second call must not
    // fire another burst.
    m_bDestroyed = true;
    if (m_arrContacts) {
        const int32_t kind = MISSILETYPE();
        for (const eng::Ref<eng::Component>& ref : *m_arrContacts) {
            const eng::Component* zone = ref.get();
            if (!zone) continue;
            // Slows are given back while the list still names the units that hold them.
            if (kind == kSpeeddownarea) {
                if (csHero* hero = HeroOf(zone)) hero->DelSpeedownarea(this);
            } else if ((kind == kGeneral || kind == kDancemissile) && m_iNdamage == 3) {
                ReleaseSlow(zone);
            }
        }
        // An ended projectile holds nothing, so a task pass left in this frame hits nobody.
        m_arrContacts->clear();
    }

    csGameManager* factory = csGameManager::INSTANCE.get();
    csCharacter* shooter = m_lpShootcharacter.get();
    if (factory && shooter && m_lpDeadmissile && m_lpDeadmissile->UNIQINDEX > 0) {
        const float product = m_fBasicpower * m_fWeaponpower;
        // The burst's strength is rounded up: 12.2 * 1.5 = 18.3 gives 19. If the product is not
        // positive, the weapon power alone is used, so 0 and 2 give 2.
        const float d = product > 0.f ? std::ceil(product) : m_fWeaponpower;
        // The ailment tags of the burst carry the strength of this shot.
        std::vector<csWeirdtag> tags;
        if (m_lpDeadmissile->WEIRD) {
            tags.reserve(m_lpDeadmissile->WEIRD->size());
            for (const jsWeirdtag& record : *m_lpDeadmissile->WEIRD) {
                csWeirdtag& tag = tags.emplace_back(record);
                tag.m_fPower = d;
                tag.m_fRate = m_lpDeadmissile->POWER;
                tag.m_lpAttacker = shooter;
                tag.m_iRangetype = m_iRangetype;
            }
        }
        factory->CreateDeadMissile(m_iTeamnumber == 1, shooter, *m_lpDeadmissile, d, m_lpDeadmissile->POWER,
                                   transform(), m_iRangetype, m_fGloveign, m_arrArmorign[0], m_arrArmorign[1],
                                   m_iHeroattacktype, m_fAddpower, m_bMainmissile, iscritical, &tags);
    }
    if (showeffect && factory && m_lpMissiledata && m_lpMissiledata->DISAPPEAR) {
        // The effect appears at the Axis child if there is one, otherwise at the root.
        eng::Transform* axis = transform()->Find("Axis");
        factory->CreateEffect(*m_lpMissiledata->DISAPPEAR, (axis ? axis : transform())->position(), 1.f);
    }
    eng::Destroy(gameObject());
}
