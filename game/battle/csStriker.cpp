/*
 * Drives a hero's helper unit that is called out, aims its gun, fires bursts and is hidden again.
 * Both InitWeapon forms run InitWeaponCore, store stats and power, then finish in InitWeaponTail;
 * this has to happen before ShowStriker, as there is no weapon to fire otherwise. ShowStriker
 * starts CoTargeting, which picks the target and calls StartMissile; that starts CoShootBurst,
 * which calls CreateMissile for its shots. FixedUpdate separately turns the gun towards the same
 * target and repeats contact hits. The coroutines share m_bShootmissile as the burst lock, and the
 * bullet count is kept in the energy bar.
 */
#include "game/battle/csStriker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AudioSource.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Slider.h"
#include "engine/util/Random.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csAiDirManager.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csHeroCollision.h"
#include "game/battle/csMissile.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csStrikermovePoint.h"
#include "game/battle/csStrikermoveTurret.h"
#include "game/battle/csWeird.h"
#include "game/battle/csWorm.h"
#include "game/battle/skills/csBoomerang.h"
#include "game/battle/skills/csPassiveskills.h"
#include "game/battle/skills/csStrikerskills.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSoundManager.h"

namespace {

constexpr size_t kContactReserve = 16;  // so a crowded contact table adds without allocating
constexpr float kIdleFrames = 12.f;     // frames of the idle strip over one turn of the gun
// Shares of the weapon's DIST used as the radius of the axis circle: at DIST 10 it is 6 for range
// type 0 and 3.5 for the others.
constexpr float kAxisCloseMelee = 0.6f, kAxisCloseRange = 0.35f;
constexpr int32_t kUserlaser = 2;
constexpr const char* kReload1 = "Sound/QELM_SE_RELOAD1";

csGameManager* Battle() { return csGameManager::INSTANCE.get(); }

// Into [-180, 180].
float Wrap180(float d) {
    while (d > 180.f) d -= 360.f;
    while (d < -180.f) d += 360.f;
    // 350 comes out as -10 and -200 as 160, while 180 and -180 stay as they are.
    return d;
}

// The unit a figure zone belongs to: on the zone's grandparent.
csCharacter* GrandparentUnit(const eng::Collider2D* zone) {
    // Climbs two levels, from the zone to its parent to the unit. A missing level, or a
    // grandparent without a csCharacter, gives null, so callers must test the result.
    const eng::GameObject* p = zone ? zone->gameObject()->parent() : nullptr;
    const eng::GameObject* gp = p ? p->parent() : nullptr;
    return gp ? gp->GetComponent<csCharacter>() : nullptr;
}

eng::ObjectTemplate* MissileTemplate(std::string_view name) {
    std::string path = "Prefabs/Missile/";
    path += name;
    return eng::Resources::Load<eng::ObjectTemplate>(path);
}

eng::AudioSource* ReloadSource() {
    csSoundManager* sm = csSoundManager::INSTANCE.get();
    return sm ? sm->m_ReloadingSource.get() : nullptr;
}

// The source belongs to the sound manager, so a new clip takes the place of the one before.
// CoShootBurst uses this in preview to end the looping reload sound by playing a single one over
// it.
void PlayReload(const char* clip, bool loop) {
    eng::AudioSource* source = ReloadSource();
    if (!source) return;
    source->SetClip(eng::Resources::Load<eng::AudioClip>(clip));
    source->loop = loop;
    source->Play();
}

// Looks only at direct children named "WEIRD", and needs a non-null unit. A child whose effect
// data is gone is passed over.
bool HasWeirdOf(const eng::GameObject* unit, int32_t kind) {
    for (int i = 0; i < unit->childCount(); ++i) {
        const eng::GameObject* c = unit->GetChild(i);
        if (c->name() != "WEIRD") continue;
        const auto* w = c->GetComponent<csWeird>();
        if (w && w->m_lpWeirddata && w->m_lpWeirddata->TYPEINDEX == kind) return true;
    }
    return false;
}

// The first holder in slot order that has a T wins. Nothing is cached, so skills added or removed
// later are noticed at the next call.
template <class T>
T* OnHolders(const std::array<eng::Ref<eng::Transform>, 4>& holders) {
    for (const auto& h : holders)
        if (const eng::Transform* t = h.get())
            if (T* skill = t->GetComponent<T>()) return skill;
    return nullptr;
}

}  // namespace

csStriker::csStriker() { m_hashContacts.reserve(kContactReserve); }

// ---- creation ----

void csStriker::Awake() {
    m_bRange = false;
    if (eng::GameObject* axis = gameObject()->FindChild("Axis")) {
        m_tfAxis = axis->transform();
        axis->AddComponent<csHeroCollision>()->InitCollision(
            transform(), csHeroCollision::Bind<csUserAI3>(this, &csUserAI3::OnAxisEnter),
            csHeroCollision::Bind<csUserAI3>(this, &csUserAI3::OnAxisExit));
    }
    eng::GameObject* spine = gameObject()->FindChild("Spine");
    // The figure may sit directly under the unit or under the axis; the direct child is preferred.
    if (!spine) spine = gameObject()->FindChild("Axis/Spine");
    if (spine) {
        m_tfFigure = spine->transform();
        spine->AddComponent<csHeroCollision>()->InitCollision(
            transform(), csHeroCollision::Bind(this, &csStriker::OnFigureContactEnter),
            csHeroCollision::Bind(this, &csStriker::OnFigureContactExit));
        // An animation that is already assigned is kept.
        if (!m_lpSkeletonAnimation) m_lpSkeletonAnimation = spine->GetComponent<eng::SkeletonAnimation>();
    }
    // Comes after both look-ups because it reads the axis angle and the figure's animation found
    // above.
    SetIdleFrame();
    csUserAI3::Awake();
}

void csStriker::Start() {
    // From here on GetCloseEnemy passes 1 instead of 0 as its last argument.
    ISCOPY(true);
    eng::Transform* axis = m_tfAxis.get();
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(std::string(kUserAITemplate));
    eng::GameObject* ring = axis && tmpl ? eng::Instantiate(tmpl, axis->gameObject()) : nullptr;
    if (!ring) return;
    ring->transform()->SetLocalPosition({});
    ring->transform()->SetLocalScale(eng::Vector3::one());
    m_lpAiDirManager = ring->GetComponent<csAiDirManager>();
    // The sensor is made by InitWeaponTail. When no weapon has been set up yet, the ring is
    // initialised without a circle.
    csCollisionManager* sensor = MYGAMEMANAGER();
    if (csAiDirManager* dir = m_lpAiDirManager.get())
        dir->InitAiDireManager(this, sensor ? sensor->GetComponent<eng::CircleCollider2D>() : nullptr);
}

void csStriker::OnDestroy() {
    // The reload sound may be looping, and nothing in this unit would end it once the unit is
    // gone.
    if (eng::AudioSource* source = ReloadSource()) source->Stop();
    if (csStriker* copy = m_lpCopystriker.get()) eng::Destroy(copy->gameObject());
    m_lpCopystriker = nullptr;
    csUserAI3::OnDestroy();
}

void csStriker::SetIdleFrame() {
    eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get();
    if (!figure) return;
    // The strip's entry is kept, so a turn of the gun only moves its frame.
    eng::TrackEntry* entry = figure->GetCurrent(0);
    // Setting the animation only when another one is on the track avoids restarting it on each
    // physics step.
    if (!entry || entry->animationName() != kIdleAnimation)
        entry = figure->SetAnimation(0, kIdleAnimation, false);
    if (!entry) return;
    // A time scale of 0 stops playback, so the figure stays on the frame chosen below until the
    // next call.
    entry->SetTimeScale(0.f);
    const eng::Transform* axis = m_tfAxis.get();
    // The angle is mapped onto the strip: 90 degrees gives track time 3 and 270 gives 9.
    entry->SetTrackTime(axis ? axis->eulerAngles().z / 360.f * kIdleFrames : 0.f);
}

// ---- set-up ----

void csStriker::InitWeapon(int32_t teamnumber, csHero* hero, std::shared_ptr<const jsStrikerskill> basicskill,
                           std::shared_ptr<const jsStrikerWeapondata> weapon,
                           std::shared_ptr<const jsStrikerdata> striker, int32_t level, int32_t awaken,
                           std::span<const ZGS_MYSPACESHIPEQUIP> shipequips,
                           std::span<const ZGS_MYPART> parts, bool /*preview*/) {
    m_iTeamnumber = teamnumber;
    // The records are moved into the core, so the parameters are empty from here on and the
    // members must be read instead. On failure the former weapon and its stats stay, though the
    // team number has already changed.
    if (!InitWeaponCore(hero, std::move(basicskill), std::move(weapon), std::move(striker), 0.f)) return;

    const csJsondatas* data = csJsondatas::INSTANCE.get();
    // Cleared first so that a missing level does not leave the stats of an earlier set-up in
    // place.
    m_fStrikerstats.clear();
    if (data) {
        auto row = data->m_hashStrikerstats.find(m_lpStrikerdata->UNIQINDEX);
        if (row != data->m_hashStrikerstats.end()) {
            auto at = row->second.find(level);
            if (at != row->second.end()) m_fStrikerstats = at->second;
        }
    }
    // Entry 4 is the base power, hence five entries. A shorter row is only logged: the base is
    // then 0 and, as each bonus below is a multiple of it, so is the final power.
    if (m_fStrikerstats.size() < 5)
        eng::Debug::LogError("striker {}: no stats for level {}", m_lpStrikerdata->UNIQINDEX, level);
    const float base = m_fStrikerstats.size() > 4 ? m_fStrikerstats[4] : 0.f;

    float sum = 0.f;
    if (data) {
        // Awakening steps add up from 1 to the current one, and a step without a record adds
        // nothing. With base 100, steps worth 0.1 and 0.2 and awaken 2, the power becomes 130.
        for (int32_t step = 1; step <= awaken; ++step) {
            auto it = data->m_hashStrikerAwakens.find(step);
            if (it != data->m_hashStrikerAwakens.end() && it->second) sum += it->second->ATTACKDATA;
        }
    }
    float power = base + base * sum;
    // Parts and ship equipment add shares of the base, not of the total so far, so their order
    // does not matter. An equipment value of 5 on base 100 adds 5, whatever was added before it.
    if (csUserManager::INSTANCE)
        power += base * csUserManager::GetPartsAddpower(m_lpStrikerBasicskill->RANGETYPE, parts);

    if (data) {
        for (const ZGS_MYSPACESHIPEQUIP& e : shipequips) {
            const std::string rank = eng::Utf16ToUtf8(e.m_strRank);
            // A rank the level table lacks is broken data: that entry adds nothing.
            if (data->m_hashSpaceshipequipLevelexps.find(rank) == data->m_hashSpaceshipequipLevelexps.end())
                continue;
            const int32_t elevel = data->GetSpaceshipequipLevelinfo(e);
            for (int32_t id : e.m_arrOptions) {
                // This test also fixes the table index below at 2, so an unexpected option id
                // never reaches the array.
                if (id != 2) continue;  // only the power option counts for a striker
                const auto& table = data->m_hashSpaceshipequipdatas[static_cast<size_t>(id)];
                if (!table) continue;
                auto byname = table->find(rank);
                if (byname == table->end()) continue;
                auto value = byname->second.find(elevel);
                if (value != byname->second.end()) power += base * value->second * 0.01f;
            }
        }
        const int32_t element = m_lpStrikerdata->ELEMENT;
        const int32_t battle = Battle() ? Battle()->ELEMENT() : 0;
        // The element bonus comes last and multiplies the whole sum: 135 with 20 percent becomes
        // 162. Element 5 takes the special bonus whatever the battle's element is. Otherwise
        // battle element 1 favours striker element 2, 2 favours 3, 3 favours 4, and 4 wraps round
        // to 1; a battle element of 0 gives no bonus.
        if (element == 5 && data->m_fSpecialUp > 0.f) {
            power += power * data->m_fSpecialUp * 0.01f;
        } else if (battle != 0 && (element == battle + 1 || (element == 1 && battle == 4)) &&
                   data->m_fElementUp > 0.f) {
            power += power * data->m_fElementUp * 0.01f;
        }
    }
    m_fWeaponpower = std::ceil(power);
    InitWeaponTail();
}

void csStriker::InitWeapon(csHero* hero, std::shared_ptr<const jsStrikerskill> basicskill,
                           std::shared_ptr<const jsStrikerWeapondata> weapon,
                           std::shared_ptr<const jsStrikerdata> striker, std::vector<float> stats,
                           float weaponpower, float shootreduce, bool /*preview*/,
                           const std::vector<jsWeirdtag>* weirds) {
    // This form takes stats and power ready-made and computes nothing; shootreduce shortens the
    // pause between shots.
    if (!InitWeaponCore(hero, std::move(basicskill), std::move(weapon), std::move(striker), shootreduce))
        return;
    // Must be stored before InitWeaponTail, which takes the HP from entry 2.
    m_fStrikerstats = std::move(stats);
    m_fWeaponpower = weaponpower;
    InitWeaponTail();
    m_arrWeirdtags.clear();
    if (weirds && !weirds->empty()) {
        // Only the first effect of the list is used, with its rate set to 1. Its power is a copy
        // of the weapon power at this moment, so a later SelectCard does not change it.
        // CreateMissile hands the list to its missiles by pointer.
        csWeirdtag tag(weirds->front());
        tag.m_lpAttacker = this;
        tag.m_fRate = 1.f;
        tag.m_fPower = m_fWeaponpower;
        tag.m_iRangetype = m_lpStrikerBasicskill->RANGETYPE;
        m_arrWeirdtags.push_back(std::move(tag));
    }
}

bool csStriker::InitWeaponCore(csHero* hero, std::shared_ptr<const jsStrikerskill> basicskill,
                               std::shared_ptr<const jsStrikerWeapondata> weapon,
                               std::shared_ptr<const jsStrikerdata> striker, float shootreduce) {
    // Refuses before any member is touched, so a failed call leaves the unit as it was.
    if (!basicskill || !weapon || !striker) {
        eng::Debug::LogError("striker set-up without its basic skill, weapon or striker record");
        return false;
    }
    m_lpOwnerhero = hero;
    m_lpStrikerdata = std::move(striker);

    // A second set-up replaces the weapon object.
    if (eng::Transform* old = m_tfWeapon.get()) eng::Destroy(old->gameObject());
    m_tfWeapon = nullptr;
    // The old muzzles belong to the weapon object just destroyed.
    m_arrMuzzles.clear();
    const std::string path = fmt::format("Prefabs/Weapon/Weapon_ST{}", m_lpStrikerdata->UNIQINDEX);
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
    eng::Transform* axis = m_tfAxis.get();
    eng::GameObject* w = tmpl ? eng::Instantiate(tmpl, axis ? axis->gameObject() : gameObject()) : nullptr;
    if (w) {
        w->transform()->SetLocalPosition({});
        m_tfWeapon = w->transform();
    } else {
        // A missing template is not a failure: set-up goes on without muzzles, so CreateMissile
        // has nowhere to fire from and returns null.
        eng::Debug::LogWarning("striker weapon template {} is missing", path);
    }

    m_lpStrikerBasicskill = std::move(basicskill);
    m_lpBasicskill = m_lpStrikerBasicskill;
    m_iRangetype = m_lpStrikerBasicskill->RANGETYPE;
    // A suffix of 0 means the plain name "Atk". Names must match exactly and only direct children
    // count; several children may share the name, and a shot then leaves from each of them.
    const float suffix = m_lpStrikerBasicskill->ATTACKDATA2;
    const std::string muzzle = suffix != 0.f ? fmt::format("Atk{}", suffix) : std::string("Atk");
    if (w) {
        for (int i = 0; i < w->childCount(); ++i)
            if (eng::GameObject* c = w->GetChild(i); c->name() == muzzle)
                m_arrMuzzles.emplace_back(c->transform());
    }

    m_lpWeapondata = std::move(weapon);
    m_fWeaponaddpower = 0.f;
    // A DELTA1TIME of 0.3 with a reduction of 0.05 leaves 0.25 seconds between the shots of a
    // burst.
    m_fShootdelta1time = m_lpWeapondata->DELTA1TIME - shootreduce;
    m_fNextdeltatime = m_lpWeapondata->NEXTDELTATIME;
    // Reset first so that an index without a row does not keep the former weapon's missile.
    // CreateMissile then still shows the flash but launches nothing, unless a skill supplies its
    // own row.
    m_lpMissiledata = nullptr;
    if (const csJsondatas* data = csJsondatas::INSTANCE.get()) {
        auto it = data->m_hashMissiles.find(m_lpWeapondata->MISSILEINDEX);
        if (it != data->m_hashMissiles.end()) m_lpMissiledata = it->second;
    }
    return true;
}

void csStriker::InitWeaponTail() {
    const jsStrikerWeapondata& weapon = *m_lpWeapondata;
    m_fRotatespeed = weapon.ROTATESPEED;

    // A striker takes no damage but must count as alive: its HP is its stats row's.
    if (m_dTotalHP <= 0) {
        const float hp = m_fStrikerstats.size() > 2 && m_fStrikerstats[2] > 0.f ? m_fStrikerstats[2] : 1.f;
        TOTALHP(hp);
        HP(hp);
    }

    // The bar is made once and initialised again with each weapon. It has to exist before
    // ShowStriker, because the bullet count is stored in it. Its HP and AP sliders are switched
    // off.
    if (!m_lpEnergyUI) MakeEnergyUI();
    if (csEnergyUI* bar = m_lpEnergyUI.get()) {
        bar->InitEnergyUI(true, this, 1, weapon.TOTALBULLET, weapon.RELOADTIME);
        for (eng::Slider* s : {bar->m_sldHPBar.get(), bar->m_sldAPBar.get()})
            if (s) s->gameObject()->SetActive(false);
    }

    MakeRangeSensor();
    if (eng::Transform* axis = m_tfAxis.get())
        if (auto* close = axis->GetComponent<eng::CircleCollider2D>())
            close->SetRadius(weapon.DIST * (m_iRangetype == 0 ? kAxisCloseMelee : kAxisCloseRange));
}

// Each piece is looked up before it is created, so repeated set-ups reuse one sensor object and
// only its radius follows the new weapon.
void csStriker::MakeRangeSensor() {
    eng::GameObject* gm = gameObject()->FindChild("GameManager");
    if (!gm) {
        gm = eng::GameObject::Create("GameManager", gameObject());
        gm->transform()->SetLocalPosition({});
    }
    if (!gm->GetComponent<eng::Rigidbody2D>()) gm->AddComponent<eng::Rigidbody2D>();
    auto* circle = gm->GetComponent<eng::CircleCollider2D>();
    if (!circle) circle = gm->AddComponent<eng::CircleCollider2D>();
    circle->SetIsTrigger(true);
    circle->SetRadius(m_lpWeapondata->DIST);
    auto* sensor = gm->GetComponent<csCollisionManager>();
    if (!sensor) sensor = gm->AddComponent<csCollisionManager>();
    sensor->m_lpOne = this;
    m_lpMygamemanager = sensor;
}

void csStriker::InitActiveskill(std::shared_ptr<const jsStrikerskill> skill,
                                std::shared_ptr<const jsStrikerdata> /*striker*/,
                                const ZGS_MYSTRIKER& /*owned*/, float /*power*/) {
    m_lpStrikerActiveskill = std::move(skill);
    // Added to what m_fCooltime already holds, so a second call adds its time as well.
    if (m_lpStrikerActiveskill) m_fCooltime += m_lpStrikerActiveskill->COOLTIME;
}

// ---- call-out ----

void csStriker::ShowStriker(std::shared_ptr<const jsStrikermovedata> movedata, bool preview,
                            csHeroManager* manager) {
    m_lpMovedata = std::move(movedata);
    if (m_lpMovedata && m_lpMovedata->MOVETYPE == "POINT")
        if (auto* point = GetComponent<csStrikermovePoint>()) point->ShowStrker();
    ISACTIVESKILL(false);
    // Sets the world rotation, so the figure stands upright whatever way the unit is turned.
    if (eng::Transform* figure = m_tfFigure.get()) figure->SetRotation(eng::Quaternion::identity());
    ISPREVIEW(preview);
    if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->gameObject()->SetActive(true);
    // Has to come before the targeting task: outside preview, that loop ends as soon as it finds
    // the object inactive.
    gameObject()->SetActive(true);

    NotifyShow();
    WeirdCooldown();

    // HideStriker can stop a burst halfway and leave this flag set; without the reset StartMissile
    // would refuse each shot from then on.
    m_bShootmissile = false;
    // The full magazine of a call-out is not a reload, so the first burst gets no reload bonus.
    m_bReloaded = false;
    Bullets(TotalBullets());
    m_fShowtime = 0.f;
    // Stops a loop left from an earlier call-out, so that two never fire side by side.
    StopCoroutine(kTargetingTask);
    StartCoroutine(CoTargeting(preview, eng::Ref<csHeroManager>(manager)), kTargetingTask);
}

void csStriker::NotifyShow() {
    csStrikerskill* skills[] = {
        m_lpTimelimitpowerup.get(),    m_lpTimelimitMainspeed.get(), m_lpAttackcountPowerup.get(),
        m_lpTimelimitWeapondist.get(), m_lpMainarmortime.get(),      m_lpStrikerResurrection.get(),
        m_lpClearmissile.get(),        m_lpStrengthenTwoside.get(),  m_lpTwiceWeird.get(),
        m_lpStrikerMoveup.get(),       m_lpStrikerMoveup2.get(),     m_lpStrikerRemovemissile.get(),
        m_lpReduceCooltime.get(),      m_lpWeirdCooltime.get()};
    for (csStrikerskill* s : skills)
        if (s) s->ShowStriker();
}

// When an opposing unit carries the skill's effect, moves a share of the other slots' cooltime
// values to this striker's slot. Nothing happens without the skill, a battle, a hero or such a
// unit.
void csStriker::WeirdCooldown() {
    csWeirdCooltime* skill = m_lpWeirdCooltime.get();
    const csGameManager* gm = Battle();
    if (!skill || !gm) return;
    const int32_t kind = skill->WEIRDTYPE();
    bool found = false;
    if (const eng::GameObject* enemies = gm->m_EnemyManager.get()) {
        for (int i = 0; i < enemies->childCount() && !found; ++i) {
            const eng::GameObject* e = enemies->GetChild(i);
            found = e->GetComponent<csWorm>() && HasWeirdOf(e, kind);
        }
    }
    if (const eng::GameObject* ships = gm->m_SpaceshipManager.get()) {
        for (int i = 0; i < ships->childCount() && !found; ++i) {
            const eng::GameObject* s = ships->GetChild(i);
            const auto* unit = s->GetComponent<csCharacter>();
            // Ships of both teams share one parent, so the own team is filtered out here along
            // with the dead.
            found = unit && !unit->DEAD() && unit->TEAMNUMBER() != TEAMNUMBER() && HasWeirdOf(s, kind);
        }
    }
    csHero* hero = skill->HERO();
    if (!found || !hero) return;
    float taken = 0.f;
    int mine = -1;
    for (size_t i = 0; i < hero->m_objStrikers.size(); ++i) {
        const csNewstriker* slot = hero->m_objStrikers[i].get();
        if (!slot) continue;
        // The own slot is recognised by its game object and is not reduced itself.
        if (slot->gameObject() == gameObject()) {
            mine = static_cast<int>(i);
            continue;
        }
        // With a rate of 0.1, slots at 10 and 20 drop to 9 and 18, and the 3 taken go to this
        // striker's slot, so the sum stays the same.
        const float t = hero->m_fStrikercooltime[i] * skill->TIMERATE();
        hero->m_fStrikercooltime[i] -= t;
        taken += t;
    }
    if (mine >= 0) hero->m_fStrikercooltime[static_cast<size_t>(mine)] += taken;
}

void csStriker::HideStriker(csStriker* other) {
    // Only a looping sound is cut; a single one may play to its end.
    if (eng::AudioSource* sound = m_asActivesound.get(); sound && sound->loop) sound->Stop();
    m_asActivesound = nullptr;
    // Stops the burst where it stands. The targeting task is not stopped here: outside preview it
    // ends itself once the object is inactive, and ShowStriker stops any that remains.
    StopCoroutine(kShootBurstTask);
    if (csStriker* copy = m_lpCopystriker.get()) eng::Destroy(copy->gameObject());
    m_lpCopystriker = nullptr;
    csStrikerskill* skills[] = {m_lpMainarmortime.get(),  m_lpStrengthenTwoside.get(),
                                m_lpTwiceWeird.get(),     m_lpStrikerMoveup.get(),
                                m_lpStrikerMoveup2.get(), m_lpTimelimitWeapondist.get()};
    for (csStrikerskill* s : skills)
        if (s) s->HideStriker();
    // Called apart from the list because this skill also needs the other striker.
    if (csReduceCooltime* r = m_lpReduceCooltime.get()) r->HideStriker(other);
    if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

// ---- the magazine ----

int32_t csStriker::Bullets() const {
    const csEnergyUI* bar = m_lpEnergyUI.get();
    // Without a bar the magazine counts as empty, so StartMissile refuses to fire.
    return bar ? bar->BULLETCOUNT() : 0;
}

void csStriker::Bullets(int32_t value) {
    if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->BULLETCOUNT(value);
}

int32_t csStriker::TotalBullets() const {
    const csEnergyUI* bar = m_lpEnergyUI.get();
    return bar ? bar->TOTALBULLETCOUNT() : 0;
}

bool csStriker::IsReloading() const {
    const csEnergyUI* bar = m_lpEnergyUI.get();
    return bar && bar->ISRELOADING();
}

void csStriker::RefillBullet() {
    if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->RefillBullet();
    // The refilled magazine counts like the one of a call-out: the next full burst gets no reload
    // bonus.
    m_bReloaded = false;
}

// ---- targeting and fire ----

bool csStriker::BattleHeroPreview() {
    const csGameManager* gm = Battle();
    const csHero* hero = gm ? gm->m_lpHero.get() : nullptr;
    return hero && hero->ISPREVIEW();
}

float csStriker::GunHeading() const {
    const eng::Transform* axis = m_tfAxis.get();
    // The 90 degrees bring the axis angle onto the scale of AngleTo, so the two can be subtracted:
    // an axis at 0 has heading 90.
    return Reduce360(std::fabs((axis ? axis : transform())->eulerAngles().z + 90.f));
}

float csStriker::AngleTo(const csCharacter* unit) const {
    return Reduce360(csGameManager::GetAngle(unit->transform()->position() - transform()->position()));
}

csCharacter* csStriker::GetCloseEnemy(float range) {
    csGameManager* gm = Battle();
    return gm ? gm->GetCloseEnemy(transform(), range, TEAMNUMBER(), ISCOPY() ? 1 : 0) : nullptr;
}

eng::Task csStriker::CoTargeting(bool preview, eng::Ref<csHeroManager> manager) {
    if (preview) {
        co_await eng::WaitSeconds(kShowdelay);
        // In preview the target is chosen once, after the delay, and the loop then asks for a shot
        // each frame. It has no end of its own and runs until the task is stopped.
        if (csHeroManager* m = manager.get()) TARGETMONSTER(m->GetEnemy());
        for (;;) {
            StartMissile(false);
            co_await eng::NextFrame();
        }
    }
    for (;;) {
        const csGameManager* gm = Battle();
        // The task ends for good when the battle or the object stops being active; only another
        // ShowStriker starts it again.
        if (!gm || !gm->ISGAMING() || !gameObject()->activeInHierarchy()) co_return;
        csCharacter* c = GetCloseEnemy(10000.f);
        csCharacter* current = TARGETMONSTER();
        csCharacter* chosen = c;
        // The nearest enemy normally wins. If it is still appearing and another target is held,
        // that one is kept, so the gun does not leave it for a unit that cannot be shot yet.
        if (current && current != c && c && c->APPEAR()) chosen = current;
        TARGETMONSTER(chosen);
        const csCollisionManager* sensor = MYGAMEMANAGER();
        // The target is set before this test, so the gun already turns during the show delay and
        // while the enemy is out of range or appearing. Only the shot waits.
        if (m_fShowtime >= kShowdelay && chosen && sensor && sensor->IsShootingRange(chosen) &&
            !chosen->APPEAR())
            StartMissile(false);
        if (m_fShowtime < kShowdelay) m_fShowtime += eng::Time::deltaTime;
        co_await eng::NextFrame();
    }
}

void csStriker::StartMissile(bool forced) {
    // One burst at a time: the flag stays set through the shots and the pauses after them.
    if (m_bShootmissile) return;
    if (!forced && BattleHeroPreview()) return;
    const jsStrikerWeapondata* weapon = m_lpWeapondata.get();
    if (!weapon) return;
    if (m_bActiveskill && m_lpStrikerActiveskill && m_lpStrikerActiveskill->ISNOWEAPONSKILL == 1) return;
    const csCharacter* target = TARGETMONSTER();
    // A forced call may go without a target, and then skips the angle test below as well. The
    // owner, the weapon and a bullet are needed in either case.
    if (!forced && !target) return;
    const csHero* hero = m_lpOwnerhero.get();
    if (!hero || hero->DEAD()) return;
    // The wrap matters across 0: a target at 10 and a gun at 350 differ by -340, which becomes 20
    // and passes a limit of 30.
    if (target && std::fabs(Wrap180(AngleTo(target) - GunHeading())) > weapon->LOCKONANGLE) return;
    if (Bullets() < 1) return;
    // Set before the task starts, so another call before the burst has run cannot start a second
    // one.
    m_bShootmissile = true;
    StartCoroutine(CoShootBurst(), kShootBurstTask);
}

eng::Task csStriker::CoShootBurst() {
    const jsStrikerWeapondata* weapon = m_lpWeapondata.get();
    if (!weapon) {
        m_bShootmissile = false;
        co_return;
    }
    float reloadpower = 1.f;
    bool first = false;
    // Must be read before bullets are taken. The first full magazine after a call-out only sets
    // m_bReloaded; a later one means a reload has taken place, and its first shot may get the
    // reload bonus.
    if (Bullets() == TotalBullets()) {
        if (m_bReloaded) {
            first = true;
            if (csReloadpowerup* r = m_lpReloadpowerup.get()) reloadpower = r->GetReloadpower();
        }
        m_bReloaded = true;
    }
    // Read once for the whole burst, unlike the distance and hit-count bonuses, which are worked
    // out again for each shot.
    const float timepower = m_lpTimelimitpowerup ? m_lpTimelimitpowerup->POWERUP() : 1.f;
    // With 5 bullets left and 3 to a burst, this one fires 3 and the next 2.
    const int32_t count = std::min(Bullets(), weapon->ATTACK1COUNT);
    // All bullets of the burst are taken before the first shot, so stopping it midway does not
    // give them back. During an active skill shots cost nothing.
    if (!m_bActiveskill) Bullets(Bullets() - count);

    eng::Ref<csMissile> last;
    for (int32_t shot = 0; shot < count; ++shot) {
        float distancepower = 1.f;
        if (const csDistancepowerup* d = m_lpDistancepowerup.get()) {
            if (csGameManager* gm = Battle()) {
                // Two asked for, so that "exactly one within reach" can be told.
                if (gm->GetCloseEnemies(this, TEAMNUMBER(), 2, d->DISTANCE()).size() == 1)
                    distancepower = d->POWERUP();
            }
        }
        const float countpower = m_lpAttackcountPowerup ? m_lpAttackcountPowerup->POWERUP() - 1.f : 0.f;
        // The first shot after a reload is replaced by the ignite skill's own missile; the
        // remaining shots are normal.
        if (csRoloadignite* ignite = m_lpRoloadignite.get(); first && ignite) {
            ignite->ShootMissile();
            first = false;
        } else {
            const float w = m_fWeaponpower;
            // Bonuses are added, not multiplied: with power 100, a reload factor of 1.5 and a
            // distance factor of 1.2 give 100 + 50 + 20 = 170 instead of 180.
            last = CreateMissile(w + w * (reloadpower - 1.f) + w * (distancepower - 1.f) +
                                 w * (timepower - 1.f) + w * countpower);
        }
        // The reload bonus belongs to the first shot only.
        reloadpower = 1.f;
        const float faster = m_lpTimelimitMainspeed ? m_lpTimelimitMainspeed->SPEEDUPDELTA1TIME() : 0.f;
        co_await eng::WaitSeconds(m_fShootdelta1time - faster);
    }

    // A missile of this type is taken back when the burst is over. The variable is a reference
    // because the missile may be gone after the waits.
    if (csMissile* m = last.get(); m && m->MISSILETYPE() == kUserlaser) m->RecycleMissile();

    // With bullets left the burst is followed by the longer pause. Guided missiles are launched
    // only once the magazine is empty.
    if (Bullets() > 0) {
        const float faster = m_lpTimelimitMainspeed ? m_lpTimelimitMainspeed->SPEEDUPNEXTDELTATIME() : 0.f;
        co_await eng::WaitSeconds(m_fNextdeltatime - faster);
    } else if (m_lpGuidedmissile) {
        // Held by reference: the skill may go while the launches wait.
        const eng::Ref<csGuidedmissile> guided = m_lpGuidedmissile;
        for (int32_t i = 0; guided && i < guided->ATTACKMISSILE().SHOOTCOUNT; ++i) {
            co_await eng::WaitSeconds(guided->ATTACKMISSILE().SHOOTDELTATIME);
            if (csGuidedmissile* g = guided.get()) g->ShootMissile(m_tfWeapon.get(), -1);
        }
    }

    // Read again because the magazine may have been refilled during the waits, and then no reload
    // is needed.
    if (Bullets() > 0) {
        m_bShootmissile = false;
        co_return;
    }
    PlayReload(kReload1, true);
    // In preview the task waits and refills the magazine itself; otherwise the bar takes over the
    // reload. The lock is released below without waiting for the bar, and StartMissile keeps
    // refusing for as long as the count is below 1.
    if (ISPREVIEW()) {
        co_await eng::WaitSeconds(m_lpEnergyUI ? m_lpEnergyUI->RELOATTIME() : 0.f);
        Bullets(TotalBullets());
        PlayReload(csEnergyUI::kReloadSound, false);
    } else if (csEnergyUI* bar = m_lpEnergyUI.get()) {
        bar->ReloadBullet();
    }
    if (const csHero* hero = m_lpOwnerhero.get(); hero && hero->ISPREVIEW()) ActiveSkill(false);
    m_bShootmissile = false;
}

// Fires one missile from each muzzle and returns the last one made, or null if there was none.
// `added` is the full power of the shot, to which m_fWeaponaddpower is added.
csMissile* csStriker::CreateMissile(float added) {
    const jsStrikerWeapondata* weapon = m_lpWeapondata.get();
    if (!weapon) return nullptr;

    float offset = 0.f;
    // With ANGLE 10, mode 2 spreads the shot anywhere from -10 to 10, and mode 1 turns it by
    // exactly 10 to one side or the other. Other modes fire straight. The offset is drawn once, so
    // all muzzles of this shot share it.
    if (weapon->ANGLEMODE == 2) {
        const float a = eng::Random::Range(0.f, weapon->ANGLE);
        offset = eng::Random::Range(0, 2) == 1 ? a : -a;
    } else if (weapon->ANGLEMODE == 1) {
        offset = eng::Random::Range(0, 2) == 1 ? weapon->ANGLE : -weapon->ANGLE;
    }

    csCharacter* target = TARGETMONSTER();
    csAnglespcieal* angleskill = target ? OnHolders<csAnglespcieal>(m_tfPassiveskills) : nullptr;

    // A local copy, so a skill can swap the missile for this shot without changing the weapon's
    // own record.
    csShared<jsMissiledata> record = m_lpMissiledata;
    float reach = weapon->DIST;
    if (const csTimelimitWeapondist* longer = m_lpTimelimitWeapondist.get();
        longer && longer->ISMAINDISTUP()) {
        // A skill without its missile row keeps the weapon's own shot.
        if (longer->MISSILEDATA()) record = longer->MISSILEDATA();
        // The extra reach applies even when the skill has no missile row: DIST 10 and UPDIST 2
        // give 12.
        reach += longer->UPDIST();
    }
    eng::ObjectTemplate* flash = weapon->SHOOTEFFECT && !weapon->SHOOTEFFECT->empty()
                                     ? MissileTemplate(*weapon->SHOOTEFFECT)
                                     : nullptr;
    eng::ObjectTemplate* tmpl = record && record->PREFAB ? MissileTemplate(*record->PREFAB) : nullptr;
    const csGameManager* gm = Battle();
    eng::GameObject* holder = gm ? gm->m_MissileManager.get() : nullptr;
    // A missile made under an inactive parent would be inactive too, so it is created without one.
    if (holder && !holder->activeInHierarchy()) holder = nullptr;

    // With the relaunch skill the weapon's own ISNDAMAGE and NDAMAGETIME are replaced by 1 and 1.
    const bool relaunch = m_lpRelaunch.get() != nullptr;
    const int32_t pierce = relaunch ? 1 : weapon->ISNDAMAGE;
    const float piercetime = relaunch ? 1.f : weapon->NDAMAGETIME;
    const jsDeadMissile* dead = weapon->DEADMISSILE ? &*weapon->DEADMISSILE : nullptr;
    const jsStrikerskill& basic = *m_lpStrikerBasicskill;

    csMissile* last = nullptr;
    for (const eng::Ref<eng::Transform>& ref : m_arrMuzzles) {
        eng::Transform* muzzle = ref.get();
        if (!muzzle) continue;
        bool marked = false;
        if (angleskill) {
            const eng::Transform* gun = m_tfAxis ? m_tfAxis.get() : transform();
            float diff = std::fabs(gun->eulerAngles().z - target->transform()->eulerAngles().z);
            // Takes the shorter way round: 350 against 10 gives 340, which becomes 20.
            if (diff > 180.f) diff = 360.f - diff;
            marked = eng::Vector3::Distance(transform()->position(), target->transform()->position()) <=
                         angleskill->m_fDist &&
                     diff <= angleskill->ANGLE();
        }
        eng::Vector3 angles = muzzle->eulerAngles();
        // The spread is added to the muzzle's world angle, and the flash uses the same rotation as
        // the missile.
        angles.z += offset;
        const eng::Quaternion rotation = eng::Quaternion::Euler(angles);
        if (flash) {
            if (eng::GameObject* fx = eng::Instantiate(flash, muzzle->gameObject())) {
                fx->transform()->SetLocalPosition({});
                fx->transform()->SetRotation(rotation);
                csResourceManager::DestroyEffect2(fx, 1.f);
            }
        }
        if (!tmpl) continue;
        eng::GameObject* obj = eng::Instantiate(tmpl, holder, muzzle->position(), rotation);
        if (!obj) continue;
        auto* m = obj->AddComponent<csMissile>();
        if (marked) angleskill->AddMissile(m, target);
        m->InitMissile(true, this, record, weapon->SPEED, reach, weapon->TIME, 1.f, m_fWeaponaddpower + added,
                       pierce, piercetime, m_tfWeapon.get(), dead, basic.RANGETYPE, basic.GLOVEIGNORE,
                       basic.LONGARMORIGNORE, basic.CRASHARMORIGNORE, 0, 0.f, true, weapon->PULLTYPE,
                       weapon->PULLDATA, false, &m_arrWeirdtags);
        last = m;
    }
    return last;
}

// ---- each physics step ----

void csStriker::FixedUpdate() {
    if (DEAD()) return;
    csUserAI3::FixedUpdate();
    // In a hero preview only the base step runs; contacts, gun and movement stand still.
    if (BattleHeroPreview()) return;
    ContactStep();
    if (m_bAutopilot) AIUpdate(true);
    // False means there is nothing to aim by: no axis, or neither a target nor an owner. Frame and
    // movement are then skipped too. The idle frame is set after the turn so that it shows the new
    // angle.
    if (!TurnGun()) return;
    SetIdleFrame();
    MoveStep();
}

void csStriker::ContactStep() {
    if (m_hashContacts.empty()) return;
    // Zones destroyed while touching may never report an exit. They must go before the loop, which
    // reads through each transform.
    std::erase_if(m_hashContacts, [](const auto& e) { return !e.first; });
    const float now = eng::Time::time;
    const bool hitting = m_bActiveskill && m_bPellomushroom;
    for (auto& [tf, since] : m_hashContacts) {
        if (now - since < kRehit) continue;
        auto* zone = tf->GetComponent<eng::Collider2D>();
        csCharacter* unit = GrandparentUnit(zone);
        // The time is not renewed for a dead or appearing unit, so one that finishes appearing can
        // be hit at the next step.
        if (!unit || unit->DEAD() || unit->APPEAR()) continue;
        // Renewed even when no skill is hitting, so a skill that starts during a contact waits for
        // the rest of the interval.
        since = now;
        // A kill ends the step. The contacts not reached keep their old time and are tried again
        // at the next one.
        if (hitting && ContactDamage(unit, true)) break;
    }
}

bool csStriker::ContactDamage(csCharacter* unit, bool firstTagOnly) {
    const jsAttackMissile* missile = SkillMissile();
    if (!missile) return false;
    // The damage call may destroy the unit; the reference turns null then, which is tested before
    // the pointer is used again.
    const eng::Ref<csCharacter> keep(unit);
    // Weapon power 100 with a missile POWER of 0.5 deals 50. The effects below are put on with the
    // same power.
    const bool killed = unit->Damage(9, transform(), this, m_fWeaponpower * missile->POWER, true, 0.f, 0.f,
                                     0.f, false, 2, false);
    if (!keep || unit->DEAD()) return killed;
    const int32_t rangetype = m_lpStrikerActiveskill->RANGETYPE;
    for (const csWeirdtag& tag : m_arrContacttags) {
        if (tag.Roll()) unit->PutWeird(tag, m_fWeaponpower * missile->POWER, this, rangetype, nullptr);
        // Stops after the first tag whether or not its roll succeeded. Repeated hits use this,
        // while the first touch tries all tags.
        if (firstTagOnly) break;
    }
    return killed;
}

void csStriker::OnFigureContactEnter(eng::Collider2D* other) {
    if (!other || !(other->CompareTag("ENEMY") || other->CompareTag("HERO"))) return;
    csCharacter* unit = GrandparentUnit(other);
    if (!unit || unit->TEAMNUMBER() == TEAMNUMBER()) return;
    eng::Transform* tf = other->transform();
    // A zone already in the table is ignored, so a second enter event neither hits again nor adds
    // a duplicate.
    if (std::any_of(m_hashContacts.begin(), m_hashContacts.end(),
                    [tf](const auto& e) { return e.first == tf; }))
        return;
    if (unit->DEAD() || unit->OUT()) return;
    // A unit killed by the first touch is not recorded. Any other is stored with the current time,
    // so its next hit waits for the full interval.
    if (!unit->APPEAR() && m_bActiveskill && m_bPellomushroom && ContactDamage(unit, false)) return;
    m_hashContacts.emplace_back(tf, eng::Time::time);
}

void csStriker::OnFigureContactExit(eng::Collider2D* other) {
    if (!other) return;
    const eng::Transform* tf = other->transform();
    std::erase_if(m_hashContacts, [tf](const auto& e) { return e.first == tf; });
}

bool csStriker::TurnGun() {
    eng::Transform* axis = m_tfAxis.get();
    if (!axis) return false;
    // Degrees for this step: 0.02 s at speed 100 with a slow-down of 0.5 gives 1. The lower limit
    // keeps a slow-down above 1 from turning the gun backwards.
    const float step = std::max(0.f, eng::Time::deltaTime * m_fRotatespeed * (1.f - m_fRotatedown));
    const csCharacter* target = TARGETMONSTER();
    float desired = 0.f, current = 0.f;
    // Without a target the gun follows the owner's rotation. Both angles are then plain z values;
    // with a target both are headings on the scale of AngleTo, so the two kinds must not be mixed.
    if (!target) {
        const csHero* hero = m_lpOwnerhero.get();
        if (!hero) return false;
        desired = hero->transform()->eulerAngles().z;
        current = axis->eulerAngles().z;
    } else {
        desired = AngleTo(target);
        current = GunHeading();
    }
    float d = desired - current;
    const float turn = std::min(step, std::fabs(d));
    d = Wrap180(d);
    float sign = 1.f;
    if (d < 0.f && std::fabs(m_fLastturn - d) > 0.1f) sign = -1.f;
    m_fLastturn = d;
    axis->Rotate(0.f, 0.f, turn * sign);
    return true;
}

void csStriker::MoveStep() {
    if (!m_bAutopilot) return;
    const float dt = eng::Time::deltaTime;
    // Speed rises to SPEED() while moving and falls to 0 after EndMov, so the unit rolls to a
    // stop.
    m_fMovspeed = m_bMoving ? std::min(SPEED(), m_fMovspeed + dt * m_fAccel)
                            : std::max(0.f, m_fMovspeed - dt * m_fDecel);
    // Slow-down and speed-up are summed before they apply: speed 10 with 0.3 down and 0.1 up moves
    // 8 a second, or 0.16 in 0.02 s. Below 0 the unit stands still.
    const float amount = std::max(0.f, m_fMovspeed * (1.f - m_fSpeeddown + m_fSpeedup)) * dt;
    transform()->Translate(0.f, amount, 0.f);
}

// ---- movement and the wave ----

void csStriker::StartMov(eng::Vector2 dir, bool flag) {
    const csGameManager* gm = Battle();
    if (!gm || !gm->ISGAMING()) return;
    csUserAI3::StartMov(dir, flag);
    if (ISDASH()) return;
    m_bMoving = true;
    const eng::Vector3 to{dir.x, dir.y, 0.f};
    // A zero direction has no angle to turn to; the unit keeps its rotation but still counts as
    // moving.
    if (to.magnitude() <= 0.00001f) return;
    // The gun, the figure and the HUD anchor keep their world pose while the unit turns.
    eng::Transform* axis = m_tfAxis.get();
    eng::Transform* figure = m_tfFigure.get();
    eng::Transform* ui = m_tfParentUI.get();
    // The poses must be read before the unit turns, because turning it carries its children along.
    const eng::Quaternion gun = axis ? axis->rotation() : eng::Quaternion::identity();
    const eng::Vector3 figurepos = figure ? figure->position() : eng::Vector3{};
    const eng::Quaternion figurerot = figure ? figure->rotation() : eng::Quaternion::identity();
    const eng::Vector3 uipos = ui ? ui->position() : eng::Vector3{};
    const eng::Quaternion uirot = ui ? ui->rotation() : eng::Quaternion::identity();
    transform()->SetRotation(eng::Quaternion::FromToRotation(eng::Vector3::up(), to));
    if (axis) axis->SetRotation(gun);
    if (figure) {
        figure->SetPosition(figurepos);
        figure->SetRotation(figurerot);
    }
    if (ui) {
        ui->SetPosition(uipos);
        ui->SetRotation(uirot);
    }
}

void csStriker::EndMov(bool /*stop*/) {
    // A dash keeps its moving state when the input ends.
    if (!ISDASH()) m_bMoving = false;
}

void csStriker::StartWave() {
    if (csStrikerResurrection* r = m_lpStrikerResurrection.get()) r->StartWave();
    if (m_lpMovedata && m_lpMovedata->MOVETYPE == "TURRET")
        if (auto* turret = GetComponent<csStrikermoveTurret>()) turret->InitPosition();
}

void csStriker::EndWave() { csUserAI3::StartWave(); }

void csStriker::InitAIManager() {
    if (csAiDirManager* dir = m_lpAiDirManager.get()) dir->RefreshAiDireManager();
}

void csStriker::CheckFixedUpdate() {
    if (csStrengthenTwoside* s = m_lpStrengthenTwoside.get()) s->CheckFixedUpdate();
}

// ---- event forwards ----

void csStriker::OnHitMonster(csMissile* missile, const jsMissiledata* data, eng::Vector3 hit,
                             eng::Vector3 angles, csCharacter* unit, bool main, bool secondary) {
    if (csAttackcountPowerup* a = m_lpAttackcountPowerup.get()) a->OnHitMonster(unit);
    if (csStrikerRelaunch* r = m_lpStrikerRelaunch.get())
        r->OnHitMonster(missile, data, hit, angles, unit, main, secondary);
    if (csTwiceWeird* t = m_lpTwiceWeird.get()) t->CheckTarget(unit);
}

void csStriker::OnDeadMonster(csCharacter* unit) {
    // Kills are ignored while the striker is hidden.
    if (!gameObject()->activeInHierarchy()) return;
    if (csBleeddead* b = OnHolders<csBleeddead>(m_tfPassiveskills))
        b->OnDeadmonster(unit, m_lpOwnerhero.get());
}

void csStriker::FullAp(int32_t value) {
    if (csApchecker* a = OnHolders<csApchecker>(m_tfPassiveskills)) a->OnApFull(value != 0);
}

void csStriker::SelectCard(const jsBuffData& buff, int32_t level) {
    // The level is a zero-based index into the card's values: with three values, levels 0 to 2 are
    // accepted and others change nothing.
    if (!buff.VALUES || level < 0 || static_cast<size_t>(level) >= buff.VALUES->size()) return;
    const float v = (*buff.VALUES)[static_cast<size_t>(level)];
    csEnergyUI* bar = m_lpEnergyUI.get();
    switch (buff.UNIQINDEX) {
        case 1:
            // Percentages work on the current value, so cards compound: power 200 with two cards
            // of 10 becomes 220, then 242.
            m_fWeaponpower += m_fWeaponpower * v * 0.01f;
            break;
        case 5:
            // A reload time of 2 with a card of 25 drops to 1.5.
            if (bar) bar->RELOATTIME(bar->RELOATTIME() - bar->RELOATTIME() * v * 0.01f);
            break;
        case 6:
            // The fraction is cut off, so 2.9 adds 2 bullets.
            if (bar) bar->TOTALBULLETCOUNT(bar->TOTALBULLETCOUNT() + static_cast<int32_t>(v));
            break;
        case 7:
            m_fRotatespeed += v;
            break;
        case 9:
            SPEED(SPEED() + v);
            break;
        default:
            break;
    }
}

bool csStriker::ISCRITICALDICE() const { return m_lpCriticaldice.get() != nullptr; }

float csStriker::CRITICALDICE0(eng::Vector3 position) {
    const csCriticaldice* dice = m_lpCriticaldice.get();
    if (!dice) return 0.f;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    // The extra missile is optional: without its record, row or template none is launched, and the
    // bonus returned below is the same.
    if (m_lpDicemissile && data && m_lpWeapondata && m_lpStrikerBasicskill) {
        const jsAttackMissile& entry = *m_lpDicemissile;
        auto it = data->m_hashMissiles.find(entry.UNIQINDEX);
        const csShared<jsMissiledata> row = it != data->m_hashMissiles.end() ? it->second : nullptr;
        eng::ObjectTemplate* tmpl = row && row->PREFAB ? MissileTemplate(*row->PREFAB) : nullptr;
        const csGameManager* gm = Battle();
        eng::GameObject* holder = gm ? gm->m_MissileManager.get() : nullptr;
        if (holder && !holder->activeInHierarchy()) holder = nullptr;
        if (eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl, holder, position) : nullptr) {
            const jsStrikerskill& basic = *m_lpStrikerBasicskill;
            const jsDeadMissile* dead = entry.DEADMISSILE ? &*entry.DEADMISSILE : nullptr;
            // Speed, reach, time and power come from the dice entry, the pull values from the
            // weapon and the armour flags from the basic skill. No effect list is passed, so the
            // weapon's tags do not go with this missile.
            obj->AddComponent<csMissile>()->InitMissile(
                true, this, row, entry.SPEED, entry.DIST, entry.TIME, entry.POWER, m_fWeaponpower,
                entry.ISNDAMAGE, entry.NDAMAGETIME, m_tfWeapon.get(), dead, basic.RANGETYPE,
                basic.GLOVEIGNORE, basic.LONGARMORIGNORE, basic.CRASHARMORIGNORE, 0, 0.f, true,
                m_lpWeapondata->PULLTYPE, m_lpWeapondata->PULLDATA, false, nullptr);
        }
    }
    return dice->ADDCRITICALDAMAGE();
}

bool csStriker::Damage(int32_t /*kind*/, eng::Transform* /*source*/, csCharacter* /*attacker*/) {
    const csGameManager* gm = Battle();
    const csStrikerRemovemissile* guard = m_lpStrikerRemovemissile.get();
    // No HP is taken here. The answer is true only during a wave, and only while the guard skill
    // reports that it removes missiles.
    return gm && gm->ISWAVING() && guard && guard->ISREMOVEMISSILE();
}
