// The hero ship's motion in battle: the physics step, the stick and dash
// commands, aiming, the arena bounds, the body contacts, slow-down areas and
// the red zone.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csBuffIcon.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csMonster.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/skills/csPassiveskills.h"
#include "game/ui/csSoundManager.h"

namespace {

// In this battle type the physics step goes on even while the game clock is stopped.
constexpr int32_t kDecoyBattle = 3;
// In this battle type a dash runs along the world's x axis, the figure is not turned to face its
// heading, and the red zone is ignored.
constexpr int32_t kDebrisBattle = 8;
constexpr float kSpeedFactor = 1.05f;
// Negative because MoveStep passes old minus new position: a move of 1 unit to the right gives -1
// * -0.01 = +0.01.
constexpr float kBackgroundScroll = -0.01f;
constexpr float kCameraHold = 11.f;  // beyond this far from the camera the background stops following
// The dash profile: a short start, a pause, then the run.
constexpr float kDashStart = 0.008f;
constexpr float kDashPause = 0.002f;
constexpr float kDashRun = 0.17f;
constexpr float kDashBase = 40.f;
constexpr float kRedzoneTick = 0.1f;
constexpr float kRedzoneTurn = -60.f;  // degrees per second, clockwise
constexpr const char* kDashSound = "Sound/QELM_SE_SHIP01_DASH";

// May be null when no battle exists, so callers test the result before using it.
csGameManager* Battle() { return csGameManager::INSTANCE.get(); }

bool Autopilot() {
    const csGameManager* gm = Battle();
    return gm && gm->ISAUTOPILOT();
}

// Returns 0 without a battle, which matches neither of the two special types above.
int32_t Battletype() {
    const csGameManager* gm = Battle();
    return gm ? gm->BATTLETYPE() : 0;
}

// The active red mask, or none.
eng::GameObject* Activemask() {
    // A mask that exists but is inactive counts as none here; UpdateDash reads the field directly
    // because it wants the inactive one too.
    const csGameManager* gm = Battle();
    eng::GameObject* mask = gm ? gm->m_objRedmask.get() : nullptr;
    return mask && mask->activeInHierarchy() ? mask : nullptr;
}

// The unit a contact zone belongs to: the grandparent's unit, else the parent's monster.
csCharacter* UnitOfZone(const eng::GameObject* zone) {
    eng::GameObject* p = zone ? zone->parent() : nullptr;
    eng::GameObject* gp = p ? p->parent() : nullptr;
    if (gp)
        if (csCharacter* c = gp->GetComponent<csCharacter>()) return c;
    return p ? p->GetComponent<csMonster>() : nullptr;
}

// Depends on the button's child order: the label is child 1, and the ready mark used below is
// child 2.
eng::Text* DashText(const csGameManager* gm) {
    eng::GameObject* button = gm ? gm->m_btnDash.get() : nullptr;
    eng::GameObject* label = button ? button->GetChild(1) : nullptr;
    return label ? label->GetComponent<eng::Text>() : nullptr;
}

void ShowDashReady(const csGameManager* gm, bool shown) {
    eng::GameObject* button = gm ? gm->m_btnDash.get() : nullptr;
    if (eng::GameObject* mark = button ? button->GetChild(2) : nullptr) mark->SetActive(shown);
}

void Trail(const eng::Ref<eng::Component>& ghost, bool on) {
    if (eng::Component* g = ghost.get()) g->SetEnabled(on);
}

}  // namespace

// ---- the physics step ----

void csHero::FixedUpdate() {
    // The base class step still runs in a preview, in confusion and during a cut-in, but nothing
    // of the hero's own motion does; death stops both.
    if (DEAD()) return;
    csUserAI3::FixedUpdate();
    if (ISPREVIEW() || ISCONFUSE() || m_bShowactive) return;

    csGameManager* gm = Battle();
    const float dt = eng::Time::deltaTime;
    const bool timing = gm && gm->ISGAMETIMING();
    const bool warp = gm && gm->ISWARPMOVE();
    if (timing && !warp && !ISCOPY())
        if (csAutoRecover* recover = m_AutoRecover.get()) recover->RecoverUpdate();
    const bool body = BodyattackOn();
    // The AI also runs for a hero under manual control while a body attack is active, and is then
    // told so by a false argument. Testing timing first also guarantees that gm is not null.
    if (timing && (gm->ISAUTOPILOT() || m_bAicontrol || body) && !warp) AIUpdate(!body);
    if (!timing && Battletype() != kDecoyBattle) return;

    if (eng::GameObject* child = m_objHerochild.get())
        child->transform()->SetPosition(transform()->position());
    // A dash replaces the whole normal step: until it ends there is no recharging, no aiming and
    // no stick movement. The body contacts below are still handled.
    if (m_bDash) {
        m_fDashtime += dt;
        UpdateDash();
    } else {
        RechargeDash(dt);
        if (const csCharacter* target = TARGETMONSTER()) {
            float raw = 0;
            const float g = AimError(target->transform()->position(), &raw);
            // The step is bounded by the error before it is wrapped into a half turn.
            const float m = std::min(std::max(0.f, dt * m_fTurning * (1.f - ROTATEDOWN())), std::fabs(raw));
            // The sign comes from the wrapped error, so the turn takes the shorter way round. A
            // turning penalty of 1 or more gives a step of zero instead of turning away from the
            // target.
            Rotate(g < 0 ? -m : m);
        }
        MoveStep(dt);
        if (Battletype() != kDebrisBattle) FaceFigure();
    }
    if (!m_hashContacts.empty()) RepeatContacts();
}

// Gives the signed angle in degrees from the current aim to the point. With the point at 350 and
// the aim at 10, raw receives 340 while the return value is -20. The 90 added to the z angle
// expresses the aim as the direction of the up axis, and without an aim transform the heading
// counts as 0.
float csHero::AimError(eng::Vector3 point, float* raw) const {
    const float a = Reduce360(csGameManager::GetAngle(point - transform()->position()));
    const eng::Transform* aim = ROTPARENT();
    const float h = aim ? Reduce360(std::fabs(aim->eulerAngles().z + 90.f)) : 0.f;
    float g = a - h;
    if (raw) *raw = g;
    if (g < -180.f)
        g += 360.f;
    else if (g > 180.f)
        g -= 360.f;
    return g;
}

void csHero::RechargeDash(float dt) {
    // With all charges present the timer stands still, so no waiting time can be saved up for
    // later.
    if (m_iDashcount >= m_iDashmax) return;
    m_fDashcharge += dt;
    // The countdown is shown when there is no dash left; with one in hand the remaining time stays
    // hidden.
    if (m_iDashcount == 0) DashButtonText(false);
    if (m_fDashcharge < m_fDashcooltime) return;
    m_fDashcharge = 0;
    // The old count is kept to recognise the step from zero to one, the moment at which the button
    // becomes usable again and its ready mark is lit.
    const int32_t before = m_iDashcount++;
    if (before == 0 && !ISCOPY() && !Autopilot()) {
        DashButtonText(true);
        if (const csGameManager* gm = Battle(); gm && gm->HERO() == this) ShowDashReady(gm, true);
    }
    DashButtonText(true);
    ShowDashicons();
}

void csHero::DashButtonText(bool clear) {
    // Only the battle's own hero owns the dash button; copies and opponents leave it alone.
    const csGameManager* gm = Battle();
    if (!gm || gm->HERO() != this) return;
    eng::Text* text = DashText(gm);
    if (!text) return;
    m_strDashtext.clear();
    // Shows the time still to wait, not the time passed: a cooldown of 5 s with 1.2 s charged
    // gives 3.8. When clear is set the text stays empty.
    if (!clear) eng::AppendFormatted(m_strDashtext, m_fDashcooltime - m_fDashcharge, "N1");
    text->SetText(m_strDashtext);
}

void csHero::ShowDashicons() {
    for (size_t i = 0; i < m_lpDashicons.size(); ++i)
        if (eng::GameObject* icon = m_lpDashicons[i].get())
            icon->SetActive(static_cast<int32_t>(i) < m_iDashcount);
}

void csHero::MoveStep(float dt) {
    float v = 0;
    if (m_bIsmov) {
        m_fMovspeed = m_fSpeed * kSpeedFactor + m_fSpeedupvalue;
        // Slow-down and speed-up are fractions of the same base and do not multiply each other.
        // Speed 10 with a flat bonus of 0.5 gives 11; 0.3 down and 0.1 up make 11 - 3.3 + 1.1 =
        // 8.8. The floor of zero keeps a strong slow-down from driving the ship backwards.
        v = std::max(0.f, m_fMovspeed - m_fMovspeed * SPEEDDOWN() + m_fMovspeed * m_fSpeedup);
    } else {
        m_fMovspeed = 0;
    }
    eng::Transform* tf = transform();
    const eng::Vector3 before = tf->position();
    tf->Translate(0.f, v * dt, 0.f);
    eng::Vector3 after = tf->position();

    csGameManager* gm = Battle();
    const eng::GameObject* mask = Activemask();
    // An active mask replaces the screen edge as the boundary, with a circle that grows with the
    // mask's scale. In both cases an illegal step is undone entirely rather than shortened to the
    // edge.
    if (mask) {
        const float limit = mask->transform()->localScale().x * kArenaLimit;
        if (eng::Vector3::Distance(after, mask->transform()->position()) > limit) tf->SetPosition(before);
    } else if (gm && !gm->IsViewScreen(after.x, after.y, after.z)) {
        tf->SetPosition(before);
    }
    // Read again because the step may have been undone; a blocked ship then has a difference of
    // zero and the background does not scroll.
    after = tf->position();

    if (!m_bAicontrol && gm) {
        float dx = before.x - after.x;
        const float dy = before.y - after.y;
        // Affects the horizontal part alone, and not while a mask is active; vertical scrolling
        // carries on.
        if (!mask && std::fabs(after.x - gm->CAMERAX()) > kCameraHold) dx = 0;
        gm->MoveBackground(dx * kBackgroundScroll, dy * kBackgroundScroll);
    }
}

void csHero::FaceFigure() {
    eng::Transform* figure = SPINE();
    if (!figure) return;
    const eng::Vector3 s = figure->localScale();
    // The magnitude is taken first because the sign of the x scale holds the facing. The figure is
    // mirrored with a negative width when it looks right or straight up.
    const float width = std::fabs(s.x);
    const csCharacter* target = TARGETMONSTER();
    // Under AI or autopilot the figure looks at its target, wherever the ship is flying;
    // otherwise, or without a target, it follows the ship's heading.
    if ((m_bAicontrol || Autopilot()) && target) {
        const eng::Vector3 d = (target->transform()->position() - transform()->position()).normalized();
        figure->SetLocalScale({d.x >= 0 ? -width : width, width, 1.f});
        return;
    }
    const float z = transform()->eulerAngles().z;
    const eng::Vector3 facing = (eng::Quaternion::Euler(0.f, 0.f, z) * eng::Vector3::up()).normalized();
    figure->SetLocalScale({facing.x >= 0 ? -width : width, s.y, s.z});
}

// ---- turning ----

void csHero::DetachOutobjects() {
    // Takes the objects off their parents in place, so that a turn of the ship does not swing them
    // along. The map keeps the parents, and AttachOutobjects must follow to put them back.
    for (auto& [object, parent] : m_hashOutobjects)
        if (eng::GameObject* o = object.get()) o->transform()->SetParent(nullptr, true);
}

void csHero::AttachOutobjects() {
    // An object that was destroyed in the meantime is skipped, and one whose parent is gone stays
    // detached.
    for (auto& [object, parent] : m_hashOutobjects)
        if (eng::GameObject* o = object.get(); o && parent) o->transform()->SetParent(parent.get(), true);
}

// Turns the aim alone. The figure and the outside objects are taken off first and put back
// afterwards with their world placement, so neither turns with it. The figure ends up under the
// aim transform.
void csHero::Rotate(float angle) {
    eng::Transform* aim = ROTPARENT();
    if (!aim) return;
    DetachOutobjects();
    eng::Transform* figure = SPINE();
    if (figure) figure->SetParent(nullptr, true);
    aim->Rotate(0.f, 0.f, angle);
    if (figure) figure->SetParent(aim, true);
    AttachOutobjects();
}

// ---- stick and dash ----

void csHero::StartMov(eng::Vector2 dir, bool flag) {
    const csGameManager* gm = Battle();
    if (!gm || !gm->ISGAMING()) return;
    // The base class hears of the stick even during a dash, although the ship itself ignores it
    // until the dash is over.
    csUserAI3::StartMov(dir, flag);
    if (m_bDash) return;
    m_bIsmov = true;
    // A stick at rest has no direction: keep the heading rather than snap to "up".
    if (dir.sqrMagnitude() <= 0.f) return;
    eng::Transform* aim = ROTPARENT();
    // The aim's world angles are saved here and written back after the ship has turned, so
    // steering does not disturb where the weapon points. The UI is detached for the same reason
    // and stays upright.
    const eng::Vector3 aimangles = aim ? aim->eulerAngles() : eng::Vector3{};
    eng::Transform* ui = m_tfParentUI.get();
    if (ui) ui->SetParent(nullptr, true);
    DetachOutobjects();
    const eng::Quaternion turn = eng::Quaternion::FromToRotation(eng::Vector3::up(), {dir.x, dir.y, 0.f});
    transform()->SetEulerAngles(turn.eulerAngles());
    if (aim) aim->SetEulerAngles(aimangles);
    if (ui) ui->SetParent(transform(), true);
    AttachOutobjects();
}

// Without stop, the movement flag and the trail are cleared and the next MoveStep brings the speed
// to zero. With stop, the speed is zeroed at once and the order is passed on to the copies held by
// the skill slots. A running dash ignores the call.
void csHero::EndMov(bool stop) {
    if (m_bDash) return;
    m_bIsmov = false;
    Trail(m_Ghost, false);
    if (!stop) return;
    m_fMovspeed = 0;
    for (const eng::Ref<csActiveskill>& ref : m_arrActiveskill)
        if (const csActiveskill* slot = ref.get())
            if (csHero* copy = slot->COPYHERO()) copy->EndMov(true);
}

bool csHero::Dash() {
    if (ISPREVIEW()) return false;
    if (ISACTIVESKILL()) {
        for (size_t s = 0; s < m_arrActiveskill.size(); ++s) {
            const csActiveskill* slot = m_arrActiveskill[s].get();
            const jsOperatorskill* skill = m_arrActiveskills[s].get();
            // One activated skill that does not permit dashing is enough to refuse. The two arrays
            // are read with the same index, so slot and record must stay in step.
            if (slot && slot->ISACTIVATE() && skill && skill->ISACTIVEDASH == 0) return false;
        }
    }
    if (m_bDash || m_iDashcount <= 0) return false;
    // Leaving the full state starts a new recharge, so its timer begins at zero. If charges were
    // already missing, the recharge under way keeps its progress.
    if (m_iDashcount == m_iDashmax) m_fDashcharge = 0;
    --m_iDashcount;
    m_fDashtime = 0;
    m_bDash = true;
    // UpdateDash works out each position from this point instead of adding to the last one, so it
    // has to be stored before the dash begins.
    m_vDashstart = transform()->position();
    Trail(m_Ghost, true);
    // Every successful dash also sets off the landmine passives.
    for (int32_t j = 0; j < m_iPassivecount; ++j)
        if (const eng::Transform* t = m_arrPassives[static_cast<size_t>(j)].get())
            if (auto* landmine = t->gameObject()->GetComponent<csLandmine>()) landmine->ActiveLandmine();
    const csGameManager* gm = Battle();
    const bool mine = gm && gm->HERO() == this;
    if (m_iDashcount == 0 && mine) {
        DashButtonText(false);
        ShowDashReady(gm, false);
    }
    ShowDashicons();
    if (mine)
        if (csSoundManager* sm = csSoundManager::INSTANCE.get())
            if (eng::AudioSource* source = sm->m_SpaceshipSource.get()) {
                source->SetClip(eng::Resources::Load<eng::AudioClip>(kDashSound));
                source->loop = false;
                source->Play();
            }
    m_iDashstep = 0;
    return true;
}

// Runs the dash in three phases and hands the time left over by one phase to the next. At most one
// phase change happens per call, so even a long step passes through all of them in order.
void csHero::UpdateDash() {
    csGameManager* gm = Battle();
    const bool debris = Battletype() == kDebrisBattle;
    eng::Transform* tf = transform();
    const auto move = [tf, debris](float d) {
        if (debris)
            tf->Translate(d, 0.f, 0.f, eng::Space::World);
        else
            tf->Translate(0.f, d, 0.f);
    };
    const float speed = m_fSpeed;
    const float u = std::max(0.f, speed - m_fDashoffset);
    const float k = kDashBase - speed;
    // With speed 10 and no offset, u is 10 and k is 30, so the run goes at 10 + 30 + 5 = 45 units
    // per second and covers 0.17 * 45 = 7.65 units.
    const float run = u + k + speed * 0.5f;  // units per second of the run
    const float t = m_fDashtime;
    switch (m_iDashstep) {
        case 0:
            tf->SetPosition(m_vDashstart);
            if (t < kDashStart) {
                move(t * u);
            } else {
                move(kDashStart * u + kDashStart * std::max(0.f, k) * 0.5f);
                m_fDashtime -= kDashStart;
                m_iDashstep = 1;
            }
            break;
        case 1:
            if (t >= kDashPause) {
                m_fDashtime -= kDashPause;
                // Back to the starting point: the short advance of the first phase is replaced by
                // the run's distance, not added to it.
                tf->SetPosition(m_vDashstart);
                move(m_fDashtime * run);
                m_iDashstep = 2;
            }
            break;
        default:
            tf->SetPosition(m_vDashstart);
            if (t < kDashRun) {
                move(t * run);
            } else {
                move(kDashRun * run);
                // Cleared before DashComplete is called, so whatever that call triggers already
                // finds the hero out of the dash. The time beyond the run is flown at the ordinary
                // rate u.
                m_bDash = false;
                m_fDashtime -= kDashRun;
                Trail(m_Ghost, false);
                move(m_fDashtime * u);
                if (gm) gm->DashComplete();
            }
            break;
    }
    // The dash never carries the hero out of the arena, active mask or not.
    const eng::GameObject* mask = gm ? gm->m_objRedmask.get() : nullptr;
    if (!mask) return;
    const float limit = mask->transform()->localScale().x * kArenaLimit;
    const eng::Vector3 p = tf->position();
    // The limit is measured from the world's origin. A ship outside is drawn back along its own
    // direction: with a limit of 10, the point (9, 12) at distance 15 becomes (6, 8).
    if (p.magnitude() > limit) {
        const float a = std::atan2(p.y, p.x);
        tf->SetPosition({limit * std::cos(a), limit * std::sin(a), 0.f});
    }
}

csCharacter* csHero::GetCloseEnemy(float range) {
    csGameManager* gm = Battle();
    return gm ? gm->GetCloseEnemy(transform(), range, TEAMNUMBER(), m_bAicontrol ? 1 : 0) : nullptr;
}

// ---- skill slots ----

bool csHero::BodyattackOn() const {
    return ISACTIVESKILL() &&
           ActiveSlot([](const csActiveskill& s) { return s.ISACTIVATE() && s.ISBODYATTACK(); }) != nullptr;
}

bool csHero::HomegroundOn() const {
    return ISACTIVESKILL() &&
           ActiveSlot([](const csActiveskill& s) { return s.ISACTIVATE() && s.ISHOMEGROUND(); }) != nullptr;
}

// ---- body contacts ----

bool csHero::SkillContactHit(csActiveskill& slot, csCharacter* unit) {
    // The true after the power marks a body hit, so crash armour applies on a hero. The result
    // tells whether the unit died.
    const float power = slot.ACTIVEPOWER() + CheckSkillAddpower(0, 1, false, unit);
    return unit->Damage(9, transform(), this, power, true, 0, 0, 0, false, 2, false);
}

void csHero::BodyContactHit(csCharacter* unit) {
    // The opposite direction: the unit's crash attack strikes this hero, again as a body hit.
    Damage(-1, nullptr, unit, unit->CRASHATTACK(), true, 0, 0, 0, false, false);
}

void csHero::OnContactEnter(eng::Collider2D* zone) {
    if (!zone) return;
    csGameManager* gm = Battle();
    if (zone->CompareTag("BUFFICON")) {
        // Pickups need a running clock, and heroes controlled by the AI leave them alone.
        if (!gm || !gm->ISGAMETIMING() || m_bAicontrol) return;
        csBuffIcon* pickup = zone->GetComponent<csBuffIcon>();
        if (!pickup)
            if (eng::GameObject* p = zone->gameObject()->parent()) pickup = p->GetComponent<csBuffIcon>();
        if (pickup) gm->EatBuffIcon(this, pickup);
        return;
    }
    const bool hero = zone->CompareTag("HERO");
    if (!hero && !zone->CompareTag("ENEMY")) return;

    csCharacter* unit = UnitOfZone(zone->gameObject());
    eng::Transform* key = zone->transform();
    // Contacts are recorded by zone, not by unit. A zone already listed is left to RepeatContacts,
    // so entering it again does not hit twice.
    const bool known = std::any_of(m_hashContacts.begin(), m_hashContacts.end(),
                                   [key](const auto& c) { return c.first == key; });
    // Units of the same side, dead ones and those out of play are ignored, and a dashing hero
    // passes through everyone without contact.
    if (unit && unit->TEAMNUMBER() != TEAMNUMBER() && !known && !unit->DEAD() && !unit->OUT() && !m_bDash) {
        const float now = eng::Time::time;
        // A unit that is still appearing is pushed against but neither deals nor takes damage. It
        // is recorded all the same, so RepeatContacts can start the damage once it has appeared.
        if (unit->APPEAR()) {
            Crash(unit);
            m_hashContacts.emplace_back(key, now);
        } else {
            bool killed = false;
            bool taken = false;
            if (ISACTIVESKILL()) {
                for (const eng::Ref<csActiveskill>& ref : m_arrActiveskill) {
                    csActiveskill* slot = ref.get();
                    if (!slot || !slot->ISACTIVATE()) continue;
                    if (slot->ISPELLOMUSHROOM()) killed = SkillContactHit(*slot, unit);
                    if (slot->ISBODYATTACK()) {
                        if (slot->BODYATTACKTARGET() == unit) {
                            slot->NextBodyAttack(true);
                            killed = SkillContactHit(*slot, unit);
                        }
                        // During a body attack the hero takes no crash damage from any unit it
                        // touches, and the contact is not recorded, though the skill strikes its
                        // chosen target alone.
                        taken = true;
                    }
                }
            }
            if (!taken) {
                for (int32_t j = 0; j < m_iPassivecount; ++j) {
                    const eng::Transform* t = m_arrPassives[static_cast<size_t>(j)].get();
                    auto* sign = t ? t->gameObject()->GetComponent<csBodysign>() : nullptr;
                    if (!sign) continue;
                    const float power = sign->BODYDAMAGE() + CheckSkillAddpower(0, 1, false, unit);
                    killed = unit->Damage(9, transform(), this, power, true, 0, 0, 0, false, 1, false);
                    sign->CrashEnemy(unit);
                }
                if (unit->CRASHATTACK() > 0) BodyContactHit(unit);
                Crash(unit);
                if (!killed) m_hashContacts.emplace_back(key, now);
            }
        }
    }
    // Heroes steered by the AI or the autopilot move away from copies on their own side, so that
    // they do not sit on top of each other.
    if (hero && unit && unit != this && unit->TEAMNUMBER() == TEAMNUMBER() && unit->ISCOPY() &&
        (m_bAicontrol || Autopilot()))
        AvoidTarget(unit->transform()->position());
}

void csHero::OnContactExit(eng::Collider2D* zone) {
    if (!zone) return;
    const eng::Transform* key = zone->transform();
    // Forgetting the zone means that touching it again counts as a new contact and hits at once,
    // without waiting for the repeat interval.
    std::erase_if(m_hashContacts, [key](const auto& c) { return c.first == key; });
}

void csHero::RepeatContacts() {
    const float now = eng::Time::time;
    m_lpContactscratch.clear();
    for (size_t i = 0; i < m_hashContacts.size(); ++i) {
        // The entry is copied, so zone and time remain valid even if one of the calls below
        // changes the list; for the same reason the loop goes by index.
        const auto [zone, time] = m_hashContacts[i];
        const eng::Transform* tf = zone.get();
        if (!tf || now - time < kContactRepeat) continue;
        csCharacter* unit = UnitOfZone(tf->gameObject());
        if (!unit || unit->DEAD() || unit->APPEAR()) continue;
        bool killed = false;
        if (ISACTIVESKILL())
            if (csActiveskill* slot =
                    ActiveSlot([](const csActiveskill& s) { return s.ISACTIVATE() && s.ISPELLOMUSHROOM(); }))
                killed = SkillContactHit(*slot, unit);
        BodyContactHit(unit);
        Crash(unit);
        // A kill ends the round for this step. The zones not yet reached keep their old times and
        // are therefore due again in the next step.
        if (killed) break;
        m_lpContactscratch.push_back(zone);
    }
    // Re-entered at the back with the new time.
    for (const eng::Ref<eng::Transform>& zone : m_lpContactscratch) {
        const auto it = std::find_if(m_hashContacts.begin(), m_hashContacts.end(),
                                     [&zone](const auto& c) { return c.first == zone; });
        // A zone that was removed during the hits must not be brought back, or the hero would keep
        // being hurt by something it no longer touches.
        if (it == m_hashContacts.end()) continue;
        m_hashContacts.erase(it);
        m_hashContacts.emplace_back(zone, now);
    }
    m_lpContactscratch.clear();
}

// ---- slow-down areas ----

void csHero::AddSpeedownarea(csMissile* area) {
    // Overlapping areas do not add up; the strongest one counts. Entering 0.2 and then 0.3 changes
    // the share from 0.2 to 0.3, not to 0.5. The old share is subtracted first so that slow-downs
    // from other sources are kept. A weaker area is listed but changes nothing for now.
    if (!area) return;
    const bool listed = std::any_of(m_lpSpeeddownareas.begin(), m_lpSpeeddownareas.end(),
                                    [area](const eng::Ref<csMissile>& r) { return r == area; });
    if (!listed) m_lpSpeeddownareas.emplace_back(area);
    const float value = area->SPEEDVALUE();
    if (value > m_fSpeeddownarea) {
        SPEEDDOWN(SPEEDDOWN() - m_fSpeeddownarea + value);
        m_fSpeeddownarea = value;
    }
}

void csHero::DelSpeedownarea(csMissile* area) {
    if (!area) return;
    const auto it = std::find_if(m_lpSpeeddownareas.begin(), m_lpSpeeddownareas.end(),
                                 [area](const eng::Ref<csMissile>& r) { return r == area; });
    // An area the hero never stood in has nothing to give back.
    if (it == m_lpSpeeddownareas.end()) return;
    m_lpSpeeddownareas.erase(it);
    // Leaving an area weaker than the current share has no effect. When the strongest one goes,
    // its share is taken out and the strongest of the rest takes over: from 0.3 back to 0.2, or to
    // 0 when none is left.
    if (m_fSpeeddownarea > area->SPEEDVALUE()) return;
    SPEEDDOWN(SPEEDDOWN() - m_fSpeeddownarea);
    float strongest = 0;
    for (const eng::Ref<csMissile>& r : m_lpSpeeddownareas)
        if (const csMissile* m = r.get()) strongest = std::max(strongest, m->SPEEDVALUE());
    SPEEDDOWN(SPEEDDOWN() + strongest);
    m_fSpeeddownarea = strongest;
}

// ---- the red zone ----

void csHero::ISREDZONE(bool value) {
    if (value) {
        if (Battletype() == kDebrisBattle || m_bAicontrol) return;
        m_bIsredzone = true;
        if (!gameObject()->activeInHierarchy()) return;
        // Stopping first keeps a repeated call from running two damage loops side by side. On an
        // inactive object the flag is set but no loop is started.
        StopCoroutine("CoReddamage");
        StartCoroutine(CoReddamage(), "CoReddamage");
        return;
    }
    m_bIsredzone = false;
    if (gameObject()->activeInHierarchy()) StopCoroutine("CoReddamage");
}

eng::Task csHero::CoReddamage() {
    const csGameManager* gm = Battle();
    float rate = 0;
    // Without a battle the value is -1, which lands in the default and leaves the rate at zero, so
    // gm is not touched in the cases that need it.
    switch (gm ? gm->MISSIONMODE() : -1) {
        case 2:
            rate = 0.03f;
            break;
        case 1:
            rate = 0.02f;
            break;
        case 0:
            rate = gm->MISSIONINDEX() <= 4 ? 0.001f : 0.01f;
            break;
        default:
            break;
    }
    // Fixed when the loop starts: 1000 total HP in mode 1 gives 20 per tick. A later change of the
    // total counts only after the zone is entered anew.
    const float amount = static_cast<float>(TOTALHP()) * rate;
    for (;;) {
        const bool body =
            ActiveSlot([](const csActiveskill& s) { return s.ISACTIVATE() && s.ISBODYATTACK(); });
        // The true is the argument that suppresses the invincibility after a hit; otherwise a tick
        // could shield the hero from the next one or from enemy fire. A body attack or the
        // autopilot skips the damage, but not the drift below.
        if (!body && !Autopilot()) Damage(amount, false, false, true, nullptr);
        float clock = 0;
        eng::Vector3 p = transform()->position();
        float angle = csGameManager::GetAngle(p);
        co_await eng::NextFrame();
        for (;;) {
            if (Activemask()) {
                // While the mask is active the ship is carried round the origin at its present
                // distance, about 6 degrees per tick. The position is read anew each frame, so
                // steering still changes the distance, while the angle is taken from the ship
                // again at each tick.
                angle = Reduce360(angle + eng::Time::deltaTime * kRedzoneTurn);
                p = transform()->position();
                const float r = p.magnitude();
                const float rad = angle / 57.29578f;
                transform()->SetPosition({r * std::cos(rad), r * std::sin(rad), 0.f});
            }
            clock += eng::Time::deltaTime;
            if (clock >= kRedzoneTick) break;
            co_await eng::NextFrame();
        }
    }
}
