/*
 * Builds the ship a team flies and answers the stat questions asked of it in battle. The set-up
 * steps feed one another: InitHero keeps the team loadout, InitWeapon the weapon and missile data,
 * and InitSpaceship combines both with the ship tables. InitEnergyUI then sets the full HP, which
 * passives may raise, and active skills come last because they pick up power from a passive.
 * Passives and actives live as components on weapon copies held in slots, and the stat methods
 * walk those slots on each call.
 */
#include "game/battle/csHero.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/debug/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Slider.h"
#include "engine/util/Clock.h"
#include "game/battle/csAiDirManager.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHeroCollision.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csOperatorbonus.h"
#include "game/battle/csSkillRegistry.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/results/csBattleresults.h"
#include "game/battle/skills/csPassiveskills.h"
#include "game/battle/skills/csSkillvalues.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/state/csUserManager.h"
#include "game/ui/csSoundManager.h"

namespace {

constexpr const char* kTurretAxes[] = {"Turret_Axis1", "Turret_Axis2", "Turret_Axis3", "Turret_Axis4"};
constexpr int32_t kPartCriticaldamage = 2;
constexpr int32_t kPartHealup = 3;

// Gives null when the skill has no missile list or a shorter one. Callers then use 0 for the
// entry's values.
const jsAttackMissile* Missile(const jsOperatorskill& k, size_t i) {
    return k.MISSILETYPE && k.MISSILETYPE->size() > i ? &(*k.MISSILETYPE)[i] : nullptr;
}

using csSkillvalues::PartsOf;

// Sum over the team's filled parts of the values of one ability kind.
float PartsAbility(const csTeamloadout* team, int32_t kind) {
    float sum = 0.f;
    for (const ZGS_MYPART& part : PartsOf(team)) {
        if (part.m_iUniqindex == 0) continue;
        // Option values are in percent, so matching options of 10 and 15 add up to 0.25. Kinds and
        // values run in parallel, and the value list must be at least as long as the kind list.
        for (size_t i = 0; i < part.m_arrOptionkinds.size(); ++i)
            if (part.m_arrOptionkinds[i] == kind) sum += part.m_arrOptionvalues[i] * 0.01f;
    }
    return sum;
}

// a + the element bonus in percent, when the operator gets one.
std::optional<float> BonusPercent(const jsOperatordata* op) {
    // Without a positive element bonus the result is empty and the general element ability does
    // not count either. With a bonus of 5 and an ability of 10 the result is 15.
    const std::optional<float> up = csElementUp(op);
    if (!up || *up <= 0.f) return std::nullopt;
    return csElementAbility() + *up;
}

// The hull is the skeleton on the figure's first child. Null means that there is no figure, no
// child or no skeleton on it.
eng::SkeletonAnimation* HullOf(const eng::SkeletonAnimation* figure) {
    if (!figure) return nullptr;
    eng::GameObject* first = figure->gameObject()->GetChild(0);
    return first ? first->GetComponent<eng::SkeletonAnimation>() : nullptr;
}

void StopReloadsound() {
    if (csSoundManager* sm = csSoundManager::INSTANCE.get())
        if (eng::AudioSource* source = sm->m_ReloadingSource.get()) source->Stop();
}

// Looks up a component through a slot that may be empty or whose object may be gone; both give
// null. The stat methods use it to find out which kind of passive a slot holds.
template <class T>
T* SlotComponent(const eng::Ref<eng::Transform>& slot) {
    const eng::Transform* t = slot.get();
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// Picks the entry with the largest ATTACKDATA1 for the object; on a tie the first one found stays.
// The result points into the lists passed in, so it must not be kept beyond them.
const jsOperatorequipSkillAct* csHero::BestEquipeffect(const csEquipeffects& effects,
                                                       std::string_view object) {
    const jsOperatorequipSkillAct* best = nullptr;
    for (const auto& list : effects) {
        if (!list) continue;
        for (const jsOperatorequipSkillAct& e : *list)
            if (e.OBJECT && *e.OBJECT == object && (!best || e.ATTACKDATA1 > best->ATTACKDATA1)) best = &e;
    }
    return best;
}

// ---- creation ----

void csHero::Awake() {
    eng::GameObject* axis = gameObject()->FindChild("Axis");
    m_tfRotparent = axis ? axis->transform() : nullptr;
    // Runs after the rotating parent is stored, because the relays are attached to it and to its
    // Spine child.
    AddCollisionRelays();
    if (axis) {
        if (eng::GameObject* spine = axis->FindChild("Spine")) m_tfFigure = spine->transform();
        if (eng::GameObject* weapon = axis->FindChild("Weapon")) m_tfShipweapon = weapon->transform();
        for (const char* name : kTurretAxes)
            if (eng::GameObject* turret = axis->FindChild(name)) SetOutobject(turret, axis->transform());
    }
    csUserAI3::Awake();
}

void csHero::Start() {
    csUserAI3::Start();
    if (eng::Transform* axis = ROTPARENT())
        if (const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/UserAI"))
            if (eng::GameObject* userai = eng::Instantiate(tmpl, axis->gameObject(), axis->position()))
                InitSteeringSensors(userai);
    StopReloadsound();
}

// Lets the skills end their own effects first, while the hero is still there. The strikers are
// destroyed by hand through their own game objects, and the base clean-up comes last.
void csHero::OnDestroy() {
    for (const eng::Ref<csActiveskill>& slot : m_arrActiveskill)
        if (csActiveskill* s = slot.get()) s->DestroyGame();
    StopReloadsound();
    for (const eng::Ref<csNewstriker>& striker : m_objStrikers)
        if (csNewstriker* s = striker.get()) eng::Destroy(s->gameObject());
    csUserAI3::OnDestroy();
}

// Keeps one entry per object: registering it again replaces the parent instead of adding a second
// entry. A null object is ignored.
void csHero::SetOutobject(eng::GameObject* object, eng::Transform* parent) {
    if (!object) return;
    for (auto& [o, p] : m_hashOutobjects)
        if (o.get() == object) {
            p = parent;
            return;
        }
    m_hashOutobjects.emplace_back(object, parent);
}

// The index is padded to three digits, so operator 7 loads Weapon_OP007_Atk. A null operator or an
// unknown template gives null, and callers carry on without muzzles or skill objects.
eng::GameObject* csHero::MakeWeaponcopy(const jsOperatordata* op) {
    if (!op) return nullptr;
    const std::string path = "Prefabs/Weapon/" + eng::Format("Weapon_OP{0:D3}_Atk", op->UNIQINDEX);
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
    if (!tmpl) {
        eng::Debug::LogWarning(fmt::format("no weapon template {}", path));
        return nullptr;
    }
    eng::Transform* axis = ROTPARENT();
    eng::GameObject* parent = axis ? axis->gameObject() : gameObject();
    return eng::Instantiate(tmpl, parent, parent->transform()->position());
}

void csHero::PlayIdle() {
    if (eng::SkeletonAnimation* figure = Figure()) figure->SetAnimation(0, "idle", true);
    if (eng::SkeletonAnimation* hull = m_lpPlaneSkeleton.get()) hull->SetAnimation(0, "idle", true);
}

// ---- HUD bar, relays and steering sensors ----

void csHero::AddCollisionRelays() {
    eng::Transform* axis = ROTPARENT();
    if (!axis) return;
    auto relay = [this](eng::GameObject* obj, csHeroCollision::TriggerHandler enter,
                        csHeroCollision::TriggerHandler exit) {
        // An existing relay is reused, so calling this again rebinds the handlers instead of
        // reporting each contact twice.
        auto* r = obj->GetComponent<csHeroCollision>();
        if (!r) r = obj->AddComponent<csHeroCollision>();
        r->InitCollision(transform(), std::move(enter), std::move(exit));
    };
    // Contacts of the axis go to the steering code in csUserAI3, contacts of the Spine to the
    // hero's own handlers.
    relay(axis->gameObject(), csHeroCollision::Bind<csUserAI3>(this, &csUserAI3::OnAxisEnter),
          csHeroCollision::Bind<csUserAI3>(this, &csUserAI3::OnAxisExit));
    if (eng::GameObject* spine = axis->gameObject()->FindChild("Spine"))
        relay(spine, csHeroCollision::Bind<csHero>(this, &csHero::OnContactEnter),
              csHeroCollision::Bind<csHero>(this, &csHero::OnContactExit));
}

void csHero::InitSteeringSensors(eng::GameObject* userai) {
    auto* ring = userai ? userai->GetComponent<csAiDirManager>() : nullptr;
    // Stored even when null, which turns RefreshSteeringSensors into a no-op.
    m_lpAiDirManager = ring;
    if (!ring) return;
    csCollisionManager* sensor = MYGAMEMANAGER();
    ring->InitAiDireManager(this, sensor ? sensor->GetComponent<eng::CircleCollider2D>() : nullptr);
}

void csHero::RefreshSteeringSensors() {
    if (csAiDirManager* ring = m_lpAiDirManager.get()) ring->RefreshAiDireManager();
}

bool csHero::IsReloading() const {
    const csEnergyUI* bar = m_lpEnergyUI.get();
    return bar && bar->ISRELOADING();
}

void csHero::MakeHudbar(bool withShield) {
    MakeEnergyUI();
    if (withShield) AddShield();
}

void csHero::HudHideApbar() {
    if (csEnergyUI* bar = m_lpEnergyUI.get())
        if (eng::Slider* ap = bar->m_sldAPBar.get()) ap->gameObject()->SetActive(false);
}

void csHero::HudInitEnergyUI(float hp, int32_t bullets, float reload) {
    if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->InitEnergyUI(true, this, hp, bullets, reload);
}

void csHero::HudInitApUI(int32_t ap) {
    if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->InitApUI(ap);
}

void csHero::HudAP(int32_t ap) {
    if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->AP(ap);
}

// Divides the magazine and rounds up, so 30 bullets shared by 4 become 8. A zero divisor or a
// missing bar changes nothing.
void csHero::HudShareMagazine(float divisor) {
    csEnergyUI* bar = m_lpEnergyUI.get();
    const eng::Slider* bullets = bar ? bar->m_sldBulletBar.get() : nullptr;
    if (!bullets || divisor == 0.f) return;
    const float shared = std::ceil(bullets->maxValue() / divisor);
    // Clamped before the cast, because converting a float outside the int range is undefined. NaN
    // and infinity are dropped by the test before it.
    if (std::isfinite(shared)) bar->TOTALBULLETCOUNT(static_cast<int32_t>(std::clamp(shared, 0.f, 1e9f)));
}

void csHero::HudDivideReloadtime(float divisor) {
    csEnergyUI* bar = m_lpEnergyUI.get();
    if (!bar || divisor == 0.f) return;
    // A reload of 3 s divided by 1.5 becomes 2 s.
    bar->RELOATTIME(bar->RELOATTIME() / divisor);
}

// The slider number indexes the header's array without a range check; AddPvphpbar passes 0 or 1.
void csHero::HudBindPvphpbar(int32_t slider) {
    csEnergyUI* bar = m_lpEnergyUI.get();
    const csGameManager* gm = csGameManager::INSTANCE.get();
    const csPvpsoloui* header = gm ? gm->PVPSOLOUI() : nullptr;
    if (!bar || !header) return;
    eng::Slider* energy = header->m_sldEnergies[static_cast<size_t>(slider)].get();
    bar->m_sldAddHpBar = energy;
    if (!energy) return;
    // The bar works as a share from 0 to 1 and starts full.
    energy->SetMaxValue(1);
    energy->SetValue(1);
}

void csHero::HudInitBasicskillup(float rate, float addhp) {
    if (csEnergyUI* bar = m_lpEnergyUI.get()) bar->InitBasicskillup(rate, addhp);
}

// ---- set-up ----

void csHero::InitHero(const csTeamloadout* team, eng::GameObject* manager, bool preview, int32_t side,
                      const csShipequips& /*shipequips*/, std::array<float, 6>& extrastats,
                      std::string_view /*name*/, bool copy) {
    // A private copy, so later changes to the caller's loadout do not reach this hero. With a null
    // team the part bonuses in the later set-up steps are skipped.
    m_lpTeamloadout = team ? std::make_shared<const csTeamloadout>(*team) : nullptr;
    m_iTeamnumber = side;
    ISCOPY(copy);
    m_lpMygamemanager = manager ? manager->GetComponent<csCollisionManager>() : nullptr;
    ISPREVIEW(preview);
    MakeHudbar(!copy);  // AI copies have no shield bar
    // Cleared for the caller, who gets the array back by reference. InitSpaceship takes such an
    // array and reads the entries 0, 1 and 3.
    extrastats.fill(0.f);
    StartTargeting(preview);
}

// Replaces the main weapon: the model, its muzzles, the timing, the missile record and the power.
// It has to run before InitSpaceship, which reads the weapon's turning speed and armour, and
// before a RELAUNCH passive, which looks at the missile type.
void csHero::InitWeapon(float power, std::shared_ptr<const jsOperatorskill> skill,
                        std::shared_ptr<const jsWeapondata> weapon, std::shared_ptr<const jsOperatordata> op,
                        const ZGS_MYOPERATOR& owned, const csEquipeffects& /*effects*/,
                        const ZGS_MYOPERATOREQUIP& /*equip*/, const csShipequips& /*shipequips*/,
                        float factor, int32_t tier) {
    // The old copy goes first and its muzzles with it, since they point at transforms inside that
    // copy.
    if (eng::Transform* old = m_tfWeapon.get()) eng::Destroy(old->gameObject());
    m_tfWeapon = nullptr;
    m_lpMuzzles.clear();
    eng::GameObject* copy = MakeWeaponcopy(op.get());
    if (copy) m_tfWeapon = copy->transform();

    m_lpBasicskill = skill;
    m_iRangetype = skill ? skill->RANGETYPE : 0;
    std::string muzzle = "Atk";
    // The number is appended only when it is not zero: 0 looks for children named Atk, 2 for Atk2.
    // Several children may share the name, and each becomes a muzzle.
    if (skill && skill->ATTACKDATA2 != 0.f) muzzle += eng::Format("{0}", skill->ATTACKDATA2);
    if (eng::GameObject* holder = copy ? copy->FindChild("Weapon") : nullptr)
        for (int i = 0; i < holder->childCount(); ++i)
            if (eng::GameObject* c = holder->GetChild(i); c->name() == muzzle)
                m_lpMuzzles.emplace_back(c->transform());

    m_lpWeapondata = weapon;
    // Stays null when there is no weapon, no table or no record for the missile index.
    m_lpMissiledata = nullptr;
    if (weapon) {
        m_fShootdelta = weapon->DELTA1TIME;
        m_fNextdeltatime = weapon->NEXTDELTATIME;
        if (const csJsondatas* data = csJsondatas::INSTANCE.get()) {
            const auto it = data->m_hashMissiles.find(weapon->MISSILEINDEX);
            if (it != data->m_hashMissiles.end()) m_lpMissiledata = it->second;
        }
    }
    m_lpOperatordata = op;

    const float base = (weapon ? weapon->ATTACK : 0.f) * power;
    float p = base;
    // Upgrades are shares of the base and do not compound: a base of 100 with two upgrades of 0.1
    // gives 120.
    csForEachUpgrade(owned.m_iOperatorindex, "WEAPON", tier, [&](float attack) { p = p + base * attack; });
    m_fWeaponpower = p;
    m_fAddweaponpower = 0;
    // A factor of zero or less leaves the power as it is. With 120, a factor of 0.5 and an element
    // bonus of 15 percent the result is 60 and then 69.
    if (factor > 0) m_fWeaponpower = p * factor;
    if (const auto percent = BonusPercent(op.get()))
        m_fWeaponpower = m_fWeaponpower + *percent * 0.01f * m_fWeaponpower;
}

// Derives the ship's stats from its level, its equipment, the team's parts and the operators'
// gear. The four values returned hold the level stats plus the ship equipment; the later bonuses
// go into the hero's fields instead. An empty result means that the tables, the ship or its level
// stats were not found, and by then the index, level and some flags are already changed.
std::optional<std::array<float, 4>> csHero::InitSpaceship(
    int32_t index, int32_t level, std::u16string_view /*grade*/, const csOwnedoperators& operators,
    const csEquipeffects& effects, const csShipequips& shipequips, const csOperatorequips& equips,
    const std::array<float, 6>* extrastats, bool datedhull, int32_t skin, bool isfriend) {
    m_iSpaceshipindex = index;
    m_iSpaceshiplevel = level;
    ISREDZONE(false);
    m_bNohpdown = isfriend;
    if (eng::Transform* weapon = m_tfShipweapon.get()) weapon->gameObject()->SetActive(true);

    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) {
        eng::Debug::LogError("the ship set-up has no tables");
        return std::nullopt;
    }
    const auto shipit = data->m_hashSpaceships.find(index);
    m_lpSpaceship = shipit != data->m_hashSpaceships.end() ? shipit->second : nullptr;
    const jsSpaceship* ship = m_lpSpaceship.get();
    if (!ship) {
        eng::Debug::LogError(fmt::format("no spaceship record {}", index));
        return std::nullopt;
    }
    m_fDashcooltime = ship->DASHCOOLTIME;
    const auto statsit = data->m_hashSpaceshipstats.find(index);
    const std::vector<float>* stats = nullptr;
    if (statsit != data->m_hashSpaceshipstats.end())
        if (const auto lv = statsit->second.find(level); lv != statsit->second.end()) stats = &lv->second;
    if (!stats || stats->size() < 4) {
        eng::Debug::LogError(fmt::format("no stats of spaceship {} at level {}", index, level));
        return std::nullopt;
    }
    // Entry 0 feeds m_arrArmor[0], entry 1 m_arrArmor[1], entry 2 is the HP and entry 3 the damage
    // reduction.
    std::array<float, 4> r{(*stats)[0], (*stats)[1], (*stats)[2], (*stats)[3]};

    for (const ZGS_MYSPACESHIPEQUIP& equip : shipequips) {
        const std::string rank = eng::Utf16ToUtf8(equip.m_strRank);
        int32_t lv = 0;
        // A table error costs just this piece of equipment; the loop goes on with the next one.
        try {
            lv = data->GetSpaceshipequipLevelinfo(equip);
        } catch (const csTableError& e) {
            eng::Debug::LogError(fmt::format("ship equipment {} skipped: {}", equip.m_iUniqindex, e.what()));
            continue;
        }
        for (const int32_t t : equip.m_arrOptions) {
            // Lets 1 and 3 to 7 through. The same number indexes the value tables below, so the
            // range check must come first.
            if (t < 1 || t == 2 || t > 7) continue;  // kinds without a ship effect
            const auto& byrank = data->m_hashSpaceshipequipdatas[static_cast<size_t>(t)];
            if (!byrank) {
                eng::Debug::LogWarning(fmt::format("no ship equipment values of kind {}", t));
                continue;
            }
            const auto values = byrank->find(rank);
            if (values == byrank->end()) {
                eng::Debug::LogWarning(
                    fmt::format("no ship equipment values of kind {} for rank {}", t, rank));
                continue;
            }
            const auto v = values->second.find(lv);
            if (v == values->second.end()) {
                eng::Debug::LogWarning(fmt::format("no ship equipment value of kind {} at level {}", t, lv));
                continue;
            }
            // Kinds 1, 3, 4 and 7 add flat amounts to the four stats, while 5 and 6 are percents
            // and change hero fields directly.
            switch (t) {
                case 1:
                    r[2] += v->second;
                    break;
                case 3:
                    r[0] += v->second;
                    break;
                case 4:
                    r[1] += v->second;
                    break;
                case 5:
                    m_fCriticaldamage += v->second * 0.01f;
                    break;
                case 6:
                    // Each cut applies to what is left: 10 s with two cuts of 10 percent becomes 9
                    // s and then 8.1 s.
                    m_fDashcooltime -= m_fDashcooltime * v->second * 0.01f;
                    break;
                case 7:
                    r[3] += v->second;
                    break;
                default:
                    break;
            }
        }
    }
    // Kept before the part, operator and extra bonuses are added.
    m_arrShipstats = r;

    eng::GameObject* first = gameObject()->GetChild(0);
    // The figure is the first child of the first child, so the order of children in the ship
    // template matters.
    eng::GameObject* figureobj = first ? first->GetChild(0) : nullptr;
    m_lpSkeletonAnimation = figureobj ? figureobj->GetComponent<eng::SkeletonAnimation>() : nullptr;
    eng::SkeletonAnimation* figure = Figure();
    if (datedhull) {
        // The decoy's hull changes daily among three.
        if (eng::SkeletonAnimation* hull = HullOf(figure)) hull->gameObject()->SetActive(false);
        m_lpPlaneSkeleton = nullptr;
        if (figure) {
            // The UTC date is written as one number, and its remainder by 3 plus 1 selects plane
            // 1, 2 or 3. Players in all time zones therefore change over at the same moment.
            const eng::DateTime today = eng::Clock::UtcNow();
            const int32_t n = (today.Year() * 10000 + today.Month() * 100 + today.Day()) % 3 + 1;
            figure->SetSkeletonDataPath("Spine/Plane/" + eng::Format("Plane_{0:D3}_SkeletonData", n));
            figure->initialSkinName = "default";
            figure->Initialize();
        }
    } else if (operators[0].m_iOperatorindex >= 1) {
        // The hull is taken from the figure before the skin is swapped, and a positive skin number
        // takes precedence over the first operator's index.
        m_lpPlaneSkeleton = HullOf(figure);
        ChangeOperatorSkin(skin > 0 ? skin : operators[0].m_iOperatorindex, true);
    }
    PlayIdle();

    const csUserManager* user = csUserManager::INSTANCE.get();
    const csTeamloadout* team = m_lpTeamloadout.get();
    const std::span<const ZGS_MYPART> parts = PartsOf(team);
    m_fCriticalrate = 0;
    if (user && team) {
        // The critical rate is held in percent, hence the factor 100, while the critical damage is
        // held as a fraction.
        m_fCriticalrate += csUserManager::GetSpaceshipCriticalrate(ship, parts) * 100.f;
        m_fCriticaldamage += PartsAbility(team, kPartCriticaldamage);
        m_fSpeed = ship->SPEED;
        // The part bonus is worked out from the ship's own speed, which must be set on the line
        // before.
        m_fSpeed += csUserManager::GetSpaceshipSpeed(m_fSpeed, parts);
    }
    // The cap is given in percent, so 300 means 3.0. CRITICADAMAGE applies it again, because
    // passives add to the value later.
    if (data->m_Services)
        m_fCriticaldamage = std::min(m_fCriticaldamage, data->m_Services->CRITICALDAMAGECAP * 0.01f);

    const jsWeapondata* weapon = m_lpWeapondata.get();
    if (weapon) m_fTurning = weapon->ROTATESPEED;
    // Follows the equipment loop, so that it takes the shortened cool time.
    m_fDashcharge = m_fDashcooltime;

    // The weapon's share is applied before the parts: 100 with a share of 0.2 becomes 120, and the
    // part bonus is then worked out from 120.
    m_arrArmor[1] = r[1] * (1 + (weapon ? weapon->SHORTARMOR : 0.f));
    if (user && team) m_arrArmor[1] += user->GetSpaceshipCrasharmor(m_arrArmor[1], parts);
    m_arrArmor[0] = r[0];
    if (user && team) m_arrArmor[0] += user->GetSpaceshipLongarmor(m_arrArmor[0], parts);

    m_fDamagereduce = r[3];
    if (const jsOperatorequipSkillAct* best = BestEquipeffect(effects, "DAMAGEREDUCE.CHANGE"))
        m_fDamagereduce += csJsondatas::GetEquipsk8illAppltydata(*best, r[3], 1);
    for (const ZGS_MYOPERATOREQUIP& equip : equips) {
        try {
            if (const jsOperatorequipLevelinfo* info = data->GetOperatorequipLevelinfo(equip))
                m_fDamagereduce += info->ARMOR;
        } catch (const csTableError& e) {
            eng::Debug::LogError(
                fmt::format("operator equipment {} skipped: {}", equip.m_iUniqindex, e.what()));
        }
    }
    if (user && team) {
        float q = 0;
        const float g = user->GetSpaceshipGlove(r[3], parts, q);
        // The parts give a flat amount g and, through q, a share of the ship's own stat. With r[3]
        // = 50, g = 5 and q = 0.1 they add 10. Bonuses added to the reduction earlier do not enter
        // that share.
        m_fDamagereduce += g + r[3] * q;
    }
    if (extrastats) m_fDamagereduce += (*extrastats)[3];
    if (user) m_fDamagereduce += static_cast<float>(user->m_iAddarmor);

    if (extrastats) {
        // The two armour extras are rounded up, 3.2 counting as 4, unlike the damage reduction
        // extra above.
        m_arrArmor[1] += std::ceil((*extrastats)[1]);
        m_arrArmor[0] += std::ceil((*extrastats)[0]);
    }

    const jsOperatorequipSkillAct* heal = BestEquipeffect(effects, "INCREASEHEALING2.CHANGE");
    m_fHealup = heal ? heal->ATTACKDATA1 : 0.f;
    m_fHealup += PartsAbility(team, kPartHealup);

    // A friend's ship shows no hull and fires its skill by itself. This follows the figure set-up,
    // which is where the hull reference gets its value.
    if (isfriend) {
        if (eng::SkeletonAnimation* hull = m_lpPlaneSkeleton.get()) hull->gameObject()->SetActive(false);
        m_lpPlaneSkeleton = nullptr;
        StartFriendAutoskill();
    }
    return r;
}

// Sets full HP on the hero and on the bar. It belongs before the passives, as some of them raise
// the total, and a later call would overwrite their gain.
void csHero::InitEnergyUI(float totalHp, int32_t bullets, float reload) {
    HudHideApbar();
    TOTALHP(totalHp);
    HP(totalHp);
    HudInitEnergyUI(totalHp, bullets, reload);
}

// Puts a passive into the next free slot, works out its powers and coefficients, and lets the
// factory registered for its keyword build the component. ApplyPassiveKeyword then makes the
// changes that affect the hero itself. A null skill uses up no slot.
void csHero::InitPassiveskill(float power, int32_t tier,
                              std::shared_ptr<const jsOperatorskill> /*weaponskill*/,
                              std::shared_ptr<const jsOperatorskill> skill,
                              std::shared_ptr<const jsOperatordata> op, const ZGS_MYOPERATOR& owned,
                              bool preview, const csEquipeffects& /*effects*/,
                              const std::optional<std::vector<jsOperatorequipSkillAct>>& /*owneffects*/,
                              const ZGS_MYOPERATOREQUIP& /*equip*/, const csShipequips& /*shipequips*/) {
    if (!skill) return;
    const int32_t j = m_iPassivecount;
    if (j >= kPassiveslots) {
        eng::Debug::LogWarning(
            fmt::format("a ninth passive of operator {} has no slot", owned.m_iOperatorindex));
        return;
    }
    // The slot is taken before the model is loaded, so a passive without an object still holds its
    // place and its transform stays null.
    m_iPassivecount = j + 1;
    m_arrPassiveskills[static_cast<size_t>(j)] = skill;
    eng::GameObject* copy = MakeWeaponcopy(op.get());
    eng::GameObject* passive = copy ? copy->FindChild("Passive") : nullptr;
    m_arrPassives[static_cast<size_t>(j)] = passive ? passive->transform() : nullptr;

    std::array<float, 4> stats{};
    if (csUserManager::INSTANCE && m_lpTeamloadout)
        csUserManager::Get4Statpartsdata(skill.get(), PartsOf(m_lpTeamloadout.get()), stats);

    float u = power;
    // Shares refer to the original power: 200 with shares of 0.1 and 0.05 becomes 230.
    csForEachUpgrade(owned.m_iOperatorindex, "PASSIVE", tier, [&](float share) { u = u + share * power; });

    csPassivesetup s;
    s.skill = skill;
    s.hero = this;
    s.passive = m_arrPassives[static_cast<size_t>(j)].get();
    s.level = owned.m_iLevel;
    s.preview = preview;
    s.upgraded = u;

    // Collects the coefficient names from the second column of the four rows, each name once, so a
    // coefficient shared by several rows is evaluated a single time.
    std::vector<std::string> names;
    if (const auto& meta = skill->STATUSCOEFFICIENT_META)
        for (const auto* row : {&meta->PT_GUNNERY, &meta->PT_SPEED, &meta->PT_JUDGE, &meta->PT_TEMPER})
            if (*row && (*row)->size() > 1 &&
                std::find(names.begin(), names.end(), (**row)[1]) == names.end())
                names.push_back((**row)[1]);
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    for (const std::string& c : names) {
        if (!data) break;
        float v = 0;
        try {
            v = data->GetTotalcoeffnparts(nullptr, *skill, stats, c, owned.m_iLevel, 1);
        } catch (const csTableError& e) {
            eng::Debug::LogError(fmt::format("passive coefficient {} skipped: {}", c, e.what()));
            // The setup keeps its initial value for this coefficient, and the others are still
            // evaluated.
            continue;
        }
        // Several names share one field, so the one evaluated last stays. SF_POWERPERCENT is a
        // multiplier turned into percent: 1.25 becomes 25.
        if (c == "SF_HP_HP" || c == "SF_HP_HEAL" || c == "SF_ADDHP")
            s.hpfactor = v;
        else if (c == "SF_POWERADDPER" || c == "SF_POWER")
            s.factor = v;
        else if (c == "SF_POWERPERCENT")
            s.factor = (v - 1) * 100;
        else if (c == "SF_SPEED")
            s.speedfactor = v;
        else if (c == "SF_CRITICALDAMAGE")
            s.criticalfactor = v;
        else if (c == "SF_POWER2")
            s.factor2 = v;
    }

    const auto percent = BonusPercent(op.get());
    // 230 with a bonus of 10 percent gives 253. A first missile power of 0.5 then makes 126.5,
    // rounded up to 127 for s.power.
    s.bonused = percent ? u + u * *percent * 0.01f : u;
    const jsAttackMissile* first = Missile(*skill, 0);
    const jsAttackMissile* second = Missile(*skill, 1);
    s.f1 = first ? first->POWER : 0.f;
    s.f2 = second ? second->POWER : 0.f;
    s.power = std::ceil(s.bonused * s.f1);

    const std::string keyword = skill->ATTACKTYPE.value_or("");
    // A relaunch does nothing for a main weapon whose projectiles are beams or areas.
    const jsMissiledata* mainshot = m_lpMissiledata.get();
    // With no main missile record the relaunch is still built, because its type cannot be checked.
    const bool relaunchless = keyword == "RELAUNCH" && mainshot && mainshot->TYPE >= 1 && mainshot->TYPE <= 3;
    csPassiveresult result;
    if (!relaunchless)
        if (const csPassivefactory* factory = csSkillRegistry::FindPassive(keyword)) result = (*factory)(s);
    // Runs with an empty result too, since most of the keywords handled there change the hero
    // without needing a component.
    ApplyPassiveKeyword(keyword, s, result);
}

// Applies the part of a passive that alters the hero's own numbers. A keyword without a branch
// here changes nothing, and its effect rests with its component. The steps add to or scale fields,
// so each passive must pass through once.
void csHero::ApplyPassiveKeyword(const std::string& keyword, const csPassivesetup& s,
                                 const csPassiveresult& result) {
    const jsOperatorskill& k = *s.skill;
    const jsAttackMissile* first = Missile(k, 0);
    const float dist = first ? first->DIST : 0.f;
    const float level = static_cast<float>(s.level);
    // The ship's HP stat at its level, for the keywords that grow the hull.
    const auto shiphp = [this] {
        // Reads the plain table value, without equipment or earlier passives, so growth does not
        // feed on itself. Missing tables, ship or level give 0.
        const csJsondatas* data = csJsondatas::INSTANCE.get();
        if (!data) return 0.f;
        const auto ship = data->m_hashSpaceshipstats.find(m_iSpaceshipindex);
        if (ship == data->m_hashSpaceshipstats.end()) return 0.f;
        const auto lv = ship->second.find(m_iSpaceshiplevel);
        return lv != ship->second.end() && lv->second.size() > 2 ? lv->second[2] : 0.f;
    };
    const auto attachedparent = [&] {
        if (s.passive) SetOutobject(s.passive->gameObject(), s.passive->parent());
    };

    if (keyword == "MOVEMINE") {
        m_fSpeed += first ? first->ANGLE : 0.f;
    } else if (keyword == "MAINWEAPONUP10") {
        // Builds on WEAPONPOWER(), which already has the power-down taken off, and rounds that up
        // before taking the share.
        m_fWeaponpower += s.f1 * std::ceil(m_fAddweaponpower + WEAPONPOWER());
        // One of the two times is scaled, not both: the shot interval if the weapon has one,
        // otherwise the wait to the next volley.
        if (m_fShootdelta > 0)
            m_fShootdelta = k.ATTACKDATA1 * m_fShootdelta;
        else
            m_fNextdeltatime = k.ATTACKDATA1 * m_fNextdeltatime;
        if (k.ATTACKDATA2 != 0.f) HudShareMagazine(k.ATTACKDATA2);
        m_fDamagereduceupvalue = std::ceil(s.bonused * dist);
    } else if (keyword == "MAINWEAPONUP11") {
        const float hp = static_cast<float>(TOTALHP() * k.ATTACKDATA1);  // the value the component got
        // The bonus grows with level: level 50 with ATTACKDATA2 = 100 gives 0.5, and with f1 = 0.2
        // a power of 100 gains 70. A zero ATTACKDATA2 leaves f1 alone.
        const float rate = k.ATTACKDATA2 != 0.f ? level / k.ATTACKDATA2 : 0.f;
        m_fWeaponpower += std::ceil((rate + s.f1) * WEAPONPOWER());
        HP(hp);
    } else if (keyword == "INVERSEHPATTACK" || keyword == "COMBOPOWER") {
        m_fArmorupvalue += std::ceil(s.upgraded * dist);
    } else if (keyword == "WEAPONPLUS") {
        // Rounds up twice: bonused x f2 = 10.2 becomes 11, and 11 x 1.5 = 16.5 becomes 17 extra
        // HP. The ship is then filled to the new total.
        const double total =
            TOTALHP() + static_cast<double>(std::ceil(s.factor2 * std::ceil(s.bonused * s.f2)));
        TOTALHP(total);
        HP(total);
        m_fArmorupvalue += std::ceil(s.factor * s.power);
        if (k.ATTACKDATA1 != 0.f) {
            // Shot interval and reload are divided by the same number, so the whole firing cycle
            // speeds up evenly.
            m_fShootdelta /= k.ATTACKDATA1;
            HudDivideReloadtime(k.ATTACKDATA1);
        }
    } else if (keyword == "PASSIVEPLUS") {
        // PASSIVEADDPOWER reads this sum, so several such passives add up.
        m_fSetpassiveaddpower += result.power;
    } else if (keyword == "CIRCLEKNIFE" || keyword == "CIRCLESHIELD") {
        attachedparent();
    } else if (keyword == "AUTORECOVERY") {
        // The cast gives null when the factory built nothing or another type.
        m_AutoRecover = dynamic_cast<csAutoRecover*>(result.component);
    } else if (keyword == "BASICSKILLUP") {
        HudInitBasicskillup(k.ATTACKDATA1, s.hpfactor * shiphp());
        m_fLongarmorupvalue += std::ceil(s.upgraded * s.f1);
    } else if (keyword == "MAINWEAPONUP20") {
        // Total and current HP grow by the same amount, so damage taken stays: 80 of 100 with 20
        // more becomes 100 of 120.
        const double grow = static_cast<double>(s.hpfactor * shiphp());
        TOTALHP(TOTALHP() + grow);
        HP(HP() + grow);
        m_fDamagereduce += s.f1 + k.ATTACKDATA1 * level;
    } else if (keyword == "ACTIVEPOWERUP") {
        m_fArmorup -= k.ATTACKDATA1;
        m_fDamagereduceup -= first ? first->SIZE : 0.f;
        m_fTurning += first ? first->ANGLE : 0.f;
    }
}

// Fills a numbered active slot with its skill, object and component. The ap passed in comes back
// unchanged on all paths, including refused slots, so callers cannot tell a failure from the
// result.
int32_t csHero::InitActiveskill(int32_t slot, float power, int32_t tier, int32_t ap,
                                std::shared_ptr<const jsOperatorskill> skill,
                                std::shared_ptr<const jsOperatordata> op, const ZGS_MYOPERATOR& owned,
                                bool /*preview*/, const csEquipeffects& /*effects*/,
                                const ZGS_MYOPERATOREQUIP& /*equip*/, const csShipequips& /*shipequips*/,
                                std::span<const ZGS_MYPART> /*parts*/) {
    if (!skill) return ap;
    if (slot < 0 || slot >= kActiveslots) {
        eng::Debug::LogError(fmt::format("active slot {} does not exist", slot));
        return ap;
    }
    // The first skill set up in a slot stays; a second one is refused before anything of it is
    // created.
    if (m_hashActiveskillorder.contains(slot)) {
        eng::Debug::LogError(fmt::format("active slot {} is already set up", slot));
        return ap;
    }
    const auto s = static_cast<size_t>(slot);
    m_arrActiveskills[s] = skill;
    m_hashActiveskillorder.emplace(slot, skill);
    eng::GameObject* copy = MakeWeaponcopy(op.get());
    eng::GameObject* active = copy ? copy->FindChild("Active") : nullptr;
    m_arrActiveobjects[s] = active ? active->transform() : nullptr;
    const std::string keyword = skill->ATTACKTYPE.value_or("");
    csActiveskill* component = csSkillRegistry::AddActive(keyword, active);
    m_arrActiveskill[s] = component;

    float p = power;
    // Upgrade shares add up on the original power, and the element bonus then applies to the sum:
    // 100 with a share of 0.2 and 10 percent gives 132.
    csForEachUpgrade(owned.m_iOperatorindex, "ACTIVE", tier, [&](float share) { p = p + power * share; });
    HudInitApUI(ap);
    if (const auto percent = BonusPercent(op.get())) p = p + p * *percent * 0.01f;
    if (component) {
        component->InitActiveskill(slot, this, m_lpTeamloadout.get(), skill, p, nullptr, owned.m_iLevel);
        // Passives must be in their slots by now. The first power-up found adds its power and ends
        // the search, so a second one has no effect on this skill.
        for (int32_t j = 0; j < m_iPassivecount; ++j)
            if (const auto* up = SlotComponent<csActivepowerUp>(m_arrPassives[static_cast<size_t>(j)])) {
                component->AddPower(up->m_fPower);
                break;
            }
    }
    if (keyword == "CIRCLEKNIFE" && active) SetOutobject(active, active->transform()->parent());
    return ap;
}

void csHero::InitAIManager() {
    RefreshSteeringSensors();
    for (const eng::Ref<csNewstriker>& striker : m_objStrikers)
        if (csNewstriker* s = striker.get()) s->InitAIManager();
}

void csHero::AddPvphpbar(int32_t battletype, int32_t /*unused*/) {
    if (battletype != 4) return;  // PvP solo only
    // Team 1 uses the first energy bar of the header, any other team number the second.
    HudBindPvphpbar(TEAMNUMBER() == 1 ? 0 : 1);
}

// Operator 12 loads Operator_SD_012_SkeletonData. The tracks are cleared before the skeleton
// changes because they belong to the old one, and idle must be started again afterwards unless the
// caller plays something else. The index is recorded even without a figure.
void csHero::ChangeOperatorSkin(int32_t operatorindex, bool playidle) {
    if (eng::SkeletonAnimation* figure = Figure()) {
        figure->ClearTracks();
        figure->SetSkeletonDataPath("Spine/Plane/" +
                                    eng::Format("Operator_SD_{0:D3}_SkeletonData", operatorindex));
        figure->initialSkinName = "default";
        figure->Initialize();
    }
    if (playidle) PlayIdle();
    m_iSdoperatorindex = operatorindex;
}

void csHero::LevelupOperator(double hp, int32_t ap) {
    HP(hp);
    HudAP(ap);
}

void csHero::OnCompleteAnimation(eng::TrackEntry& /*entry*/) {
    // A dead hero keeps its last animation instead of falling back to idle.
    if (!DEAD()) PlayIdle();
}

// ---- stats ----

float csHero::WEAPONPOWER() const { return m_fWeaponpower - m_fWeaponpower * POWERDOWN(); }

// With dice set, the first dice passive replaces the whole rate, including what earlier slots
// added. Otherwise distance passives compound on the rate: 20 with a share of 0.5 becomes 30, and
// a second such passive builds on 30.
float csHero::CRITICALRATE(float distance, bool dice) {
    float r = m_fCriticalrate;
    for (int32_t j = 0; j < m_iPassivecount; ++j) {
        const eng::Ref<eng::Transform>& slot = m_arrPassives[static_cast<size_t>(j)];
        if (dice)
            if (const auto* d = SlotComponent<csCriticaldice>(slot)) return d->CRITICALRATE();
        if (const auto* c = SlotComponent<csDistcritical>(slot)) r = r + r * c->AddCriticalRate(distance);
    }
    return r;
}

// Adds at most one bonus per slot and caps the sum on each call, because the components can change
// their bonus during the battle. Without services there is no cap.
float csHero::CRITICADAMAGE() const {
    float c = m_fCriticaldamage;
    for (int32_t j = 0; j < m_iPassivecount; ++j) {
        const eng::Ref<eng::Transform>& slot = m_arrPassives[static_cast<size_t>(j)];
        if (const auto* a = SlotComponent<csAnglespcieal>(slot))
            c += a->ADDCRITICALDAMAGE();
        else if (const auto* d = SlotComponent<csCriticaldice>(slot))
            c += d->ADDCRITICALDAMAGE();
    }
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data && data->m_Services) c = std::min(c, data->m_Services->CRITICALDAMAGECAP * 0.01f);
    return c;
}

bool csHero::ISCRITICALDICE() const {
    for (int32_t j = 0; j < m_iPassivecount; ++j)
        if (SlotComponent<csCriticaldice>(m_arrPassives[static_cast<size_t>(j)])) return true;
    return false;
}

float csHero::CRITICALDICE0(eng::Vector3 /*point*/) {
    for (int32_t j = 0; j < m_iPassivecount; ++j)
        if (const auto* d = SlotComponent<csCriticaldice>(m_arrPassives[static_cast<size_t>(j)]))
            return d->CRITICALDICE0();
    return 0;
}

// Stops at the first passive that accepts the hit, so IsSpecial is not called on the later slots.
bool csHero::IsAnglespecial(csMissile* missile, csCharacter* target) {
    for (int32_t j = 0; j < m_iPassivecount; ++j)
        if (auto* a = SlotComponent<csAnglespcieal>(m_arrPassives[static_cast<size_t>(j)]);
            a && a->IsSpecial(missile, target))
            return true;
    return false;
}

// The fixed sum plus a share of x: 10 with a share of 0.2 and x = 100 gives 30. While an active
// reverse-warrior skill runs and the hero has the smaller HP share, a rate of 0.5 adds another 50.
float csHero::PASSIVEADDPOWER(float x) {
    const float base = m_fSetpassiveaddpower + m_fPassiveaddper * x;
    if (!ISACTIVESKILL()) return base;
    const csCharacter* target = TARGETMONSTER();
    for (const eng::Ref<csActiveskill>& ref : m_arrActiveskill) {
        const csActiveskill* slot = ref.get();
        if (!slot || !slot->ISACTIVATE() || !slot->ISREVERSEWARRIOR() || !target) continue;
        // Only the first such slot counts: it pays while the hero is the more worn.
        if (HP() / TOTALHP() < target->HP() / target->TOTALHP()) return base + slot->REVERSEWARRIORRATE() * x;
        return base;
    }
    return base;
}

// Collects the extra power that passives give to a hit. Distance and stun passives add to the
// running result, while the combo and main-weapon ones set it, so the order of the slots matters.
// Distance passives need kind 1.
float csHero::CheckSkillAddpower(float power, int32_t kind, bool stunCheck, csCharacter* target) {
    if (m_iPassivecount == 0) return 0;
    float r = 0;
    for (int32_t j = 0; j < m_iPassivecount; ++j) {
        const eng::Ref<eng::Transform>& slot = m_arrPassives[static_cast<size_t>(j)];
        const csDistcritical* dist = kind == 1 ? SlotComponent<csDistcritical>(slot) : nullptr;
        csMainstun* stun = !dist && stunCheck ? SlotComponent<csMainstun>(slot) : nullptr;
        // Cleared when the target is not stunned, so the slot can still be tried for the other
        // kinds below.
        if (stun && !stun->IsStun(target)) stun = nullptr;
        if (dist) {
            // The passive's bonus is itself raised by PASSIVEADDPOWER, so its full worth is the
            // bonus plus that addition.
            r += dist->ADDDAMAGE() + PASSIVEADDPOWER(dist->ADDDAMAGE());
        } else if (stun) {
            r += stun->ADDPOWER() + PASSIVEADDPOWER(stun->ADDPOWER());
        } else if (const auto* combo = SlotComponent<csCombopower>(slot)) {
            r = combo->ADDPOWER(power);
        } else if (const auto* up = SlotComponent<csMainweaponup21>(slot); up && target) {
            // Passes the target's remaining HP as a share, so 30 of 120 arrives as 0.25.
            r = up->ADDPOWER(static_cast<float>(target->HP() / target->TOTALHP()), WEAPONPOWER());
        }
    }
    return r;
}

// Decides whom enemies should take for this hero: a copy made by an active skill first, then the
// sensor's decoy, otherwise the hero itself. The result is never null.
csHero* csHero::GETTARGETHERO() {
    for (const eng::Ref<csActiveskill>& ref : m_arrActiveskill)
        if (const csActiveskill* slot = ref.get(); slot && slot->COPYHERO()) return slot->COPYHERO();
    if (const csCollisionManager* sensor = MYGAMEMANAGER(); sensor && sensor->DECOYHERO())
        return sensor->DECOYHERO();
    return this;
}
