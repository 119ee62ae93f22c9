// What a projectile does when its trigger zone meets a unit's zone, and the
// contact-damage task that strikes the zones it holds at intervals.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/util/Random.h"
#include "game/battle/csAddHp.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csHeroCollision.h"
#include "game/battle/csMissile.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/csStriker.h"
#include "game/battle/csWorm.h"

namespace {
// MISSILETYPE() is compared with these values, and the tests use them as plain numbers.
// ContactDamagePass refuses anything below kGeneral or above kDancemissile, so a kind added after
// 8 deals no interval damage until that bound moves.
constexpr int32_t kGeneral = 0;
constexpr int32_t kLaser = 1;
constexpr int32_t kUserlaser = 2;
constexpr int32_t kStrikearea = 3;
constexpr int32_t kSpeeddownarea = 4;
constexpr int32_t kCircleknife = 5;
constexpr int32_t kLandmine = 6;
constexpr int32_t kBeampannel = 7;
constexpr int32_t kDancemissile = 8;

constexpr int32_t kPullStun = 2;
constexpr int32_t kPullSlow = 3;
constexpr int32_t kPullKnockback = 4;

// Strike areas outside the two timed modes hit only what touches them this early.
constexpr float kStrikeWindow = 0.1f;
// Beams slow for this long; they have no lifetime worth the name while held.
constexpr float kBeamSlowSeconds = 60.f;

// Walks up from the zone one parent per level and gives null when the chain ends early: from a
// zone right under a root unit, one level finds the unit and two levels find nothing.
eng::GameObject* Up(const eng::Component* zone, int levels) {
    eng::Transform* t = zone ? zone->transform() : nullptr;
    for (int i = 0; i < levels && t; ++i) t = t->parent();
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* On(eng::GameObject* obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}
}  // namespace

// Looks two levels up first, then one. For Monster/Axis/Zone the first lookup succeeds; for
// Monster/Zone it finds no csWorm and the second one does. ReleaseSlow uses the same search, so a
// slow share goes back to the unit that received it.
csWorm* csMissile::WormOf(const eng::Component* zone) {
    if (csWorm* w = On<csWorm>(Up(zone, 2))) return w;
    return On<csWorm>(Up(zone, 1));
}

csHero* csMissile::HeroOf(const eng::Component* zone) { return On<csHero>(Up(zone, 2)); }

csStriker* csMissile::StrikerOf(const eng::Component* zone) { return On<csStriker>(Up(zone, 1)); }

csCharacter* csMissile::CharacterOf(const eng::Component* zone) { return On<csCharacter>(Up(zone, 2)); }

// True only for a dancing missile whose "Axis" child carries a csHeroCollision; without that relay
// the projectile's own trigger callbacks do the work. The child is looked up again for each such
// contact.
bool csMissile::RelayedOnAxis() const {
    if (MISSILETYPE() != kDancemissile) return false;
    const eng::Transform* axis = transform()->Find("Axis");
    return axis && axis->gameObject()->GetComponent<csHeroCollision>() != nullptr;
}

void csMissile::OnTriggerEnter2D(eng::Collider2D* other) {
    // A dancing missile's zone is on "Axis": its relay reports the contacts, once.
    if (!RelayedOnAxis()) OnContactEnter(other);
}

// The exit needs the same test as the entry. Handled twice, one departure could take two list
// entries and, in mode 3, give back two slow shares.
void csMissile::OnTriggerExit2D(eng::Collider2D* other) {
    if (!RelayedOnAxis()) OnContactExit(other);
}

eng::Vector3 csMissile::AxisPosition() const {
    const eng::Transform* axis = transform()->Find("Axis");
    return (axis ? axis : transform())->position();
}

// Rounds up before the flat bonus is added: 12.2 × 1.5 = 18.3 becomes 19, and a bonus of 2 makes
// 21.
float csMissile::BaseDamage() const { return std::ceil(m_fBasicpower * m_fWeaponpower) + m_fAddpower; }

bool csMissile::IsListed(const eng::Component* zone) const {
    if (!m_arrContacts || !zone) return false;
    return std::any_of(m_arrContacts->begin(), m_arrContacts->end(),
                       [zone](const eng::Ref<eng::Component>& r) { return r.get() == zone; });
}

// Adds without looking for duplicates. Callers that want one entry per zone must ask IsListed
// first; the slowing mode wants one entry per touch, since each stands for one share.
void csMissile::List(eng::Component* zone) {
    if (m_arrContacts && zone) m_arrContacts->emplace_back(zone);
}

// Removes the first matching entry only, which pairs one exit with one entry: a zone listed twice
// stays listed after the first exit.
void csMissile::Unlist(const eng::Component* zone) {
    if (!m_arrContacts) return;
    auto it = std::find_if(m_arrContacts->begin(), m_arrContacts->end(),
                           [zone](const eng::Ref<eng::Component>& r) { return r.get() == zone; });
    if (it != m_arrContacts->end()) m_arrContacts->erase(it);
}

// Takes off exactly what HitMonster added in mode 3, where m_fNdamagetime is a speed factor and
// not seconds: 0.75 means a share of 0.25. The factor must stay the same between the two calls.
void csMissile::ReleaseSlow(const eng::Component* zone) const {
    if (csWorm* w = WormOf(zone)) w->SPEEDDOWN(w->SPEEDDOWN() - (1.f - m_fNdamagetime));
}

// Null resource names are passed on as empty views. HitStriker and most single-hit branches reach
// this after DestroyMissile, so m_lpMissiledata has to outlive the end of the projectile.
void csMissile::ShowHit(eng::Vector3 spot) const {
    csGameManager* factory = csGameManager::INSTANCE.get();
    if (!factory || !m_lpMissiledata) return;
    const jsMissiledata& md = *m_lpMissiledata;
    factory->CreateEffect(md.EFFECTRES ? std::string_view(*md.EFFECTRES) : std::string_view(),
                          md.EXPLOSION ? std::string_view(*md.EXPLOSION) : std::string_view(), spot, 1.f);
}

void csMissile::OnContactEnter(eng::Collider2D* zone) {
    if (m_bDestroyed || !zone || !m_lpMissiledata) return;
    if (zone->CompareTag("ENEMY")) {
        // Monsters are open to team 1 alone. Their own team is not compared, so shots of team 0
        // and of team 2 both pass.
        if (m_iTeamnumber != 1) return;
        csWorm* w = WormOf(zone);
        if (w && !w->DEAD() && !w->OUT() && !w->REGEN()) HitMonster(w, zone);
    } else if (zone->CompareTag("HERO")) {
        csHero* h = HeroOf(zone);
        if (h && !h->DEAD() && h->TEAMNUMBER() != m_iTeamnumber) HitHero(h, zone);
    } else if (zone->CompareTag("STRIKER")) {
        csStriker* k = StrikerOf(zone);
        if (k && k->TEAMNUMBER() != m_iTeamnumber) HitStriker(k);
    }
}

void csMissile::OnContactExit(eng::Collider2D* zone) {
    if (!zone || !IsListed(zone)) return;
    const int32_t kind = MISSILETYPE();
    if (kind == kSpeeddownarea) {
        // The area's slow lasts only while the hero is inside, whatever its pierce mode.
        if (csHero* h = HeroOf(zone)) h->DelSpeedownarea(this);
        Unlist(zone);
        return;
    }
    // Modes 0 and 2 keep the zone listed after it leaves, so coming back inside the time window
    // does not earn a second hit. The other modes forget it, and re-entry can hit again.
    if (m_iNdamage <= 0 || m_iNdamage == 2) return;
    // The kinds that gave a share on entering, bullets and dancing missiles, take it back: a
    // mine ends at its first touch and never gave one, and a dancer's share left on the monster
    // would slow it for good.
    if ((kind == kGeneral || kind == kDancemissile) && m_iNdamage == 3) ReleaseSlow(zone);
    Unlist(zone);
}

// Rolls the ailment tags in list order and returns true when an ailment's multiplied damage
// replaces the hit's own; callers then skip Damage but carry on with the rest of the hit. The tags
// roll ahead of the critical draw in HitDamage, and this order decides which random number each
// one gets.
bool csMissile::RollWeird(csCharacter* t, bool checkDead) {
    if (!t || m_arrWeirdtags.empty() || (checkDead && t->DEAD())) return false;
    m_strApplied.clear();
    bool skip = false;
    for (const csWeirdtag& tag : m_arrWeirdtags) {
        if (!tag.Roll()) continue;
        // Strength times factor is the ailment's power, for example 4 × 2.5 = 10. A tag the unit
        // refuses neither counts as applied nor replaces the hit.
        if (!t->PutWeird(tag, tag.m_fPower * tag.m_fRate, tag.m_lpAttacker.get(), tag.m_iRangetype,
                         &m_strApplied))
            continue;
        if (std::find(m_strApplied.begin(), m_strApplied.end(), *tag.TYPE) != m_strApplied.end()) continue;
        // The ailment's multiplied damage stands in for the hit's own.
        if (tag.MULTIPLEDMG > 0) skip = true;
        m_strApplied.push_back(*tag.TYPE);
    }
    return skip;
}

// With base 10, critical multiplier 2 and a skill bonus of one half, a plain hit is 10 + 5 = 15
// and a critical one 20 + 10 = 30, because the bonus is worked out from the multiplied damage.
// Without a shooter the base comes back as it is and only a forced critical sets the flag.
float csMissile::HitDamage(csCharacter* t, eng::Vector3 zone, bool& critical) {
    const float base = BaseDamage();
    critical = m_bCritical;
    csCharacter* s = m_lpShootcharacter.get();
    if (!s) return base;
    const bool dice = s->ISCRITICALDICE();
    const bool special = s->IsAnglespecial(this, t);
    bool rolled = false;
    // A dice shooter's secondary shots roll no critical hit of their own.
    if (!(dice && m_bSecondary)) {
        // The draw comes before base is tested, so a hit without damage uses up a random number
        // like any other.
        const float draw = eng::Random::Range(0.f, 100.f);
        rolled = base > 0.f && draw < s->CRITICALRATE(CURDIST(), m_bMainmissile);
    }
    critical = special || rolled || m_bCritical;
    if (critical) {
        const float damage = base * s->CRITICADAMAGE();
        return damage + s->CheckSkillAddpower(damage, m_iRangetype, m_bMainmissile, t);
    }
    // The main shot of a dice shooter takes the dice factor in place of the skill bonus, and is
    // not marked critical: 10 × 3 = 30.
    if (dice && m_bMainmissile) return base * s->CRITICALDICE0(zone);
    return base + s->CheckSkillAddpower(base, m_iRangetype, m_bMainmissile, t);
}

// Rolls ailments and damage first, then lets the kind and pierce mode decide. A branch that
// returns ends the hit there; one that breaks goes on to AfterHit.
void csMissile::HitMonster(csWorm* w, eng::Component* zone) {
    if (w == m_lpIgnorecharacter.get()) return;
    csCharacter* s = m_lpShootcharacter.get();
    const bool skip = RollWeird(w, true);
    bool critical = false;
    float damage = HitDamage(w, zone->transform()->position(), critical);
    const auto deal = [&] {
        if (!skip)
            w->Damage(MISSILETYPE(), transform(), s, damage, m_iRangetype == 1, m_fGloveign, m_arrArmorign[0],
                      m_arrArmorign[1], critical, m_iHeroattacktype, m_bSecondary);
    };
    const float age = m_fLifetimer;
    eng::Vector3 spot{};
    // Once per zone: an appearing unit is listed but spared.
    const auto oncePerZone = [&] {
        if (IsListed(zone)) return false;
        if (!w->APPEAR()) {
            deal();
            spot = w->transform()->position();
        }
        // Listing an appearing unit matters in mode 1: ContactDamagePass goes through the list,
        // tests APPEAR again and starts hurting the unit once it has appeared.
        List(zone);
        return !w->APPEAR();
    };
    const auto window = [&](float seconds) {
        // An age equal to the limit still counts. An appearing unit is refused without being
        // listed, so a later touch inside the window can hit it.
        if (w->APPEAR() || age > seconds || IsListed(zone)) return false;
        spot = w->transform()->position();
        deal();
        List(zone);
        return true;
    };

    switch (MISSILETYPE()) {
        case kGeneral:
        case kDancemissile:
            if (w->APPEAR()) return;
            deal();
            spot = AxisPosition();
            if (m_iNdamage == 1) {
                if (!IsListed(zone)) {
                    List(zone);
                    spot = w->transform()->position();
                }
            } else if (m_iNdamage == 3) {
                // Each touch adds a share and a list entry, and both must happen together, since
                // OnContactExit returns one share per entry. With a factor of 0.75, two touches
                // slow by 0.5 in all.
                w->SPEEDDOWN(w->SPEEDDOWN() + (1.f - m_fNdamagetime));
                List(zone);
            } else {
                // AfterHit still reads the shooter, the look and the transform after this call, so
                // DestroyMissile must leave them usable.
                DestroyMissile(false, critical);
            }
            break;
        case kLaser:
        case kUserlaser:
            if (m_iNdamage == 1) {
                if (!oncePerZone()) return;
            } else if (m_iNdamage == 2) {
                if (!window(m_fNdamagetime)) return;
            } else {
                if (w->APPEAR()) return;
                deal();
                DestroyMissile(false, critical);
                // Leaves without AfterHit: a single-hit beam on a monster gives no effect, pull,
                // heal or notice.
                return;
            }
            break;
        case kStrikearea:
            if (m_iNdamage == 1) {
                if (!oncePerZone()) return;
            } else if (!window(m_iNdamage == 2 ? m_fNdamagetime : kStrikeWindow)) {
                return;
            }
            break;
        case kCircleknife:
            if (w->APPEAR()) return;
            if (!skip) {
                // Shots with attack type 1 gain the shooter's passive share, 10 + 10 × 0.5 = 15.
                // The raised value also reaches the heal in AfterHit.
                if (m_iHeroattacktype == 1 && s) damage = damage + damage * s->PASSIVEADDPER();
                deal();
            }
            spot = transform()->position();
            if (eng::Transform* owner = m_tfParent.get())
                if (auto* knife = owner->gameObject()->GetComponent<csCircleknife>()) knife->HitEnemy(w);
            break;
        case kLandmine:
            // A mine deals no damage of its own to a monster, yet the computed amount goes on to
            // AfterHit, where a heal can use it.
            spot = transform()->position();
            DestroyMissile(false, critical);
            break;
        case kBeampannel:
            deal();
            List(zone);
            spot = w->transform()->position();
            break;
        default:
            return;  // slow-down areas do nothing to monsters
    }
    AfterHit(w, spot, damage, w);
}

void csMissile::AfterHit(csCharacter* unit, eng::Vector3 spot, float damage, csWorm* pulled) {
    ShowHit(spot);
    if (pulled) PullMonster(pulled);
    csCharacter* s = m_lpShootcharacter.get();
    if (auto* addhp = GetComponent<csAddHp>()) addhp->AddHp(s, damage);
    if (s)
        s->OnHitMonster(this, m_lpMissiledata.get(), transform()->position(), transform()->eulerAngles(),
                        unit, m_bMainmissile, m_bSecondary);
}

void csMissile::PullMonster(csWorm* w) {
    switch (m_iPulltype) {
        case kPullStun:
            w->Stun(m_fPulldata);
            break;
        case kPullSlow: {
            const int32_t kind = MISSILETYPE();
            w->StartSpeeddown(m_fPulldata, kind == kLaser || kind == kUserlaser ? kBeamSlowSeconds : m_fTime);
            break;
        }
        case kPullKnockback:
            // Pushes away from the projectile. When both stand on the same spot the normalized
            // difference gives no direction, and the monster stays put.
            w->StartKnockback((w->transform()->position() - transform()->position()).normalized(),
                              m_fPulldata);
            break;
        default:
            break;  // a pull zone works by itself
    }
}

void csMissile::HitHero(csHero* h, eng::Component* zone) {
    if (h == m_lpIgnorecharacter.get() || h->ISDASH()) return;
    csCharacter* s = m_lpShootcharacter.get();
    const int32_t kind = MISSILETYPE();
    const bool skip = RollWeird(h, true);
    bool critical = false;
    const float damage = HitDamage(h, zone->transform()->position(), critical);
    const bool body = m_iRangetype == 1;
    const auto deal = [&] {
        if (skip) return;
        if (kind == kCircleknife || kind == kBeampannel)
            h->Damage(kind, transform(), s, damage, body, m_fGloveign, m_arrArmorign[0], m_arrArmorign[1],
                      critical, m_iHeroattacktype, m_bSecondary);
        else
            h->Damage(kind, transform(), s, damage, body, m_fGloveign, m_arrArmorign[0], m_arrArmorign[1],
                      critical, m_bSecondary);
    };
    const float age = m_fLifetimer;
    const eng::Vector3 heroSpot = h->transform()->position();
    eng::Vector3 spot{};

    switch (kind) {
        case kLaser:
        case kUserlaser:
            spot = heroSpot;
            if (m_iNdamage == 2) {
                if (age > m_fNdamagetime || IsListed(zone)) return;
                deal();
                List(zone);
            } else if (m_iNdamage == 1) {
                List(zone);
                deal();
            } else {
                deal();
                DestroyMissile(false, critical);
            }
            break;
        case kStrikearea:
            if (m_iNdamage == 1) {
                deal();
                spot = heroSpot;
                List(zone);
            } else {
                const float w = m_iNdamage == 2 ? m_fNdamagetime : kStrikeWindow;
                if (age > w || IsListed(zone)) return;
                spot = heroSpot;
                deal();
                List(zone);
            }
            break;
        case kSpeeddownarea:
            if (IsListed(zone)) return;
            // The listing guards against a second AddSpeedownarea on a repeated touch and lets
            // OnContactExit find the zone to call DelSpeedownarea.
            h->AddSpeedownarea(this);
            List(zone);
            spot = heroSpot;
            break;
        case kCircleknife:
            deal();
            spot = transform()->position();
            if (eng::Transform* owner = m_tfParent.get())
                if (auto* knife = owner->gameObject()->GetComponent<csCircleknife>()) knife->HitEnemy(h);
            break;
        case kBeampannel:
            deal();
            List(zone);
            spot = heroSpot;
            break;
        case kGeneral:
        case kLandmine:
        case kDancemissile:
            deal();
            spot = AxisPosition();
            if (m_iNdamage == 1) {
                spot = heroSpot;
                List(zone);
            } else {
                DestroyMissile(false, critical);
            }
            break;
        default:
            return;
    }
    AfterHit(h, spot, damage, nullptr);  // nothing pulls the hero
}

void csMissile::HitStriker(csStriker* k) {
    const int32_t kind = MISSILETYPE();
    if (kind != kGeneral && kind != kLandmine && kind != kDancemissile) return;
    if (!k->Damage(kind, transform(), m_lpShootcharacter.get())) return;
    const eng::Vector3 spot = transform()->position();
    DestroyMissile(false, false);
    ShowHit(spot);
}

eng::Task csMissile::CoContactdamage() {
    for (;;) {
        ContactDamagePass();
        co_await eng::WaitSeconds(m_fNdamagetime);
    }
}

// Strikes the listed zones of a mode 1 projectile again. Kinds 0 to 3, 7 and 8 take part; the slow
// area, the circle knife and the mine do not.
void csMissile::ContactDamagePass() {
    const int32_t kind = MISSILETYPE();
    if (kind == kSpeeddownarea || kind == kCircleknife || kind == kLandmine || kind > kDancemissile ||
        kind < 0)
        return;
    if (m_iNdamage != 1 || !m_arrContacts || m_arrContacts->empty()) return;

    const float base = BaseDamage();
    const float travelled = CURDIST();
    const bool body = m_iRangetype == 1;
    // Hits may change the list (a unit dies, the projectile ends): walk a copy of it.
    m_lpContactscratch.assign(m_arrContacts->begin(), m_arrContacts->end());
    m_lpDeadscratch.clear();
    csCharacter* s = m_lpShootcharacter.get();
    for (const eng::Ref<eng::Component>& ref : m_lpContactscratch) {
        eng::Component* zone = ref.get();
        if (!zone) continue;
        const bool heroZone = zone->CompareTag("HERO");
        // Team 1 and above with a shooter can get critical hits and skill bonuses against monsters
        // and heroes. Otherwise only hero zones are struck, with the plain base and never
        // critical.
        if (m_iTeamnumber > 0 && s) {
            const bool enemyZone = zone->CompareTag("ENEMY");
            csCharacter* u = CharacterOf(zone);
            // A monster's zone may sit right under its unit, as the contact itself allows.
            if (!u && enemyZone) u = WormOf(zone);
            if (!u) continue;
            auto* shooterHero = dynamic_cast<csHero*>(s);
            // Every zone starts from the base: one zone's critical hit does not carry to the next.
            float damage = base;
            bool critical = m_bCritical;
            const bool dice = s->ISCRITICALDICE();
            if (!(dice && m_bSecondary)) {
                const float draw = eng::Random::Range(0.f, 100.f);
                if (shooterHero && base > 0.f &&
                    draw < shooterHero->CRITICALRATE(travelled, m_bMainmissile)) {
                    critical = true;
                    damage *= shooterHero->CRITICADAMAGE();
                }
            }
            if (shooterHero) {
                if (dice && m_bMainmissile && !critical)
                    damage *= shooterHero->CRITICALDICE0(u->transform()->position());
                else
                    damage += shooterHero->CheckSkillAddpower(damage, m_iRangetype, m_bMainmissile, u);
            }
            if (!u->APPEAR()) {
                const bool skip = RollWeird(u, false);
                csHero* h = heroZone ? HeroOf(zone) : nullptr;
                if (!skip) {
                    if (h) {
                        h->Damage(kind, transform(), s, damage, body, m_fGloveign, m_arrArmorign[0],
                                  m_arrArmorign[1], critical, m_bSecondary);
                    } else if (enemyZone) {
                        u->Damage(kind, transform(), s, damage, body, m_fGloveign, m_arrArmorign[0],
                                  m_arrArmorign[1], critical, m_iHeroattacktype, m_bSecondary);
                        // The shooter is told, but AfterHit does not run: interval hits neither
                        // pull nor heal.
                        s->OnHitMonster(this, m_lpMissiledata.get(), transform()->position(),
                                        transform()->eulerAngles(), u, m_bMainmissile, m_bSecondary);
                    }
                }
                // The pass does not test DEAD before striking, so a dead unit's zone has to go, or
                // the next pass would hit it again.
                if ((h && h->DEAD()) || (enemyZone && u->DEAD())) m_lpDeadscratch.push_back(zone);
            }
        } else if (heroZone) {
            if (csHero* h = HeroOf(zone)) {
                if (!RollWeird(h, false))
                    h->Damage(kind, transform(), s, base, body, m_fGloveign, m_arrArmorign[0],
                              m_arrArmorign[1], false, m_bSecondary);
                if (h->DEAD()) m_lpDeadscratch.push_back(zone);
            }
        }
        ShowHit(zone->transform()->position());
    }
    m_lpContactscratch.clear();
    if (!m_arrContacts) return;
    // Drops every entry of a dead zone, unlike Unlist. The collected pointers are only compared
    // here, never followed, so it does not matter whether the zone still exists.
    for (const eng::Component* zone : m_lpDeadscratch)
        std::erase_if(*m_arrContacts, [zone](const eng::Ref<eng::Component>& r) { return r.get() == zone; });
}
