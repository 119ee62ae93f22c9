/*
 * Runs one enemy unit from its set-up through appearing, leaving and re-entering to damage and
 * death, on top of the movement in csWorm. A unit is set up as a head, a tail segment or a
 * formation member, and this has to happen before Start, which reads the summoned flag and the
 * striker model. Segment role 0 steers itself, while role 2 is moved and turned by its formation
 * leader. Own models play skeleton animations whose end triggers the next step through PlayOnce;
 * striker models show one frame of a turn sheet and skip those animations. When a leader dies,
 * DeadMonster hands its state and its members to the first member left.
 */
#include "game/battle/csMonster.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csIngameSetting.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csVibration.h"

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;
constexpr const char* kStrikerIdle = "Striker_idle";
constexpr float kStrikerSheet = 12.f;  // seconds of the striker turn sheet, one turn

// fmod keeps the sign, so -90 stays -90 and becomes 270 here. The last check catches a tiny
// negative angle that rounds up to exactly 360 when 360 is added.
float Wrap360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0.f) a += 360.f;
    return a >= 360.f ? 0.f : a;
}

// Gives the shorter way round from heading to b: from 350 to 10 the difference is -340, which
// becomes +20. A single correction is enough only while both angles lie between 0 and 360.
float Corrected(float b, float heading) {
    float delta = b - heading;
    if (delta > 180.f)
        delta -= 360.f;
    else if (delta < -180.f)
        delta += 360.f;
    return delta;
}

// A stun's share of the slow-downs, given back however its task ends.
struct StunShare {
    float* speed;
    float* rotate;
    // The share is added and later subtracted, not saved and restored, so overlapping stuns stack:
    // two put 20 on each value, and the first to end leaves 10.
    StunShare(float* s, float* r) : speed(s), rotate(r) {
        *speed += 10.f;
        *rotate += 10.f;
    }
    // A copy would give the same share back twice. The pointers aim at the unit's own fields, so
    // these must still exist when the share ends.
    StunShare(const StunShare&) = delete;
    StunShare& operator=(const StunShare&) = delete;
    ~StunShare() {
        *speed -= 10.f;
        *rotate -= 10.f;
    }
};

}  // namespace

// ---- properties ----

float csMonster::SPEED() const {
    // From step 2 on the third action's speed counts, with the first action's as the fallback when
    // there is no third.
    if (m_iAistep >= 2 && m_lpAction3) return m_lpAction3->SPEED;
    if (m_lpAction1) return m_lpAction1->SPEED;
    return 0;
}

// Step 2 counts as standing, although SPEED already gives the third action's value there. A speed
// of exactly 1 is standing too.
bool csMonster::ISMOVINGTYPE() const {
    if (m_iAistep == 3 && m_lpAction3) return m_lpAction3->SPEED > 1;
    if (m_iAistep == 1 && m_lpAction1) return m_lpAction1->SPEED > 1;
    return false;
}

// Units with another role than 0 report no turning of their own; formation followers are turned by
// MoveFormation.
float csMonster::TURNING() const {
    if (m_iSegmentrole != 0 || !m_lpAidata) return 0;
    if (m_iAistep == 3 && m_lpAction3) return m_lpAction3->ROTSPEED;
    if (m_iAistep == 1 && m_lpAction1) return m_lpAction1->ROTSPEED;
    return 0;
}

// Returns null when there is no figure or no track, and then done is never called. Callers that
// wait for the end must therefore take their next step themselves on null.
eng::TrackEntry* csMonster::PlayOnce(std::string_view name, void (csMonster::*done)()) {
    eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get();
    eng::TrackEntry* entry = figure ? figure->SetAnimation(0, name, false) : nullptr;
    if (entry && done)
        entry->Complete.AddListener([self = eng::Ref<csMonster>(this), done](eng::TrackEntry&) {
            if (csMonster* unit = self.get()) (unit->*done)();
        });
    return entry;
}

// ---- set-ups ----

bool csMonster::InitMonsterHead(int32_t /*bossnumber*/, int32_t uniqindex, int32_t grade,
                                std::shared_ptr<const jsMonsterdata> monster,
                                std::shared_ptr<const jsAidataArray> aidata, eng::GameObject* target,
                                eng::Vector3 /*facing*/, float showdist, float playtime, float regendist,
                                int32_t ap, int32_t level, bool summoned, bool boss, bool dangle,
                                bool avoidmonster, int32_t strikermodel, bool bosswave, float extrahp) {
    m_bImageworm = false;
    // The extra share is added to the wave's factor, not multiplied with it: 1.2 and 0.3 give 1.5.
    // On failure the head fields below stay untouched.
    if (!InitStats(uniqindex, grade, monster, level, WaveHpFactor() + extrahp)) return false;
    m_iSegmentrole = 0;
    m_objAitarget = target;
    m_lpAidata = std::move(aidata);
    m_fShowdist = showdist;
    m_fPlaytime = playtime;
    m_fPlaytimer = 0;
    m_fRegendist = regendist;
    m_bDangle = dangle;
    m_bSummoned = summoned;
    m_bIsboss = boss;
    m_bAvoidmonster = avoidmonster;
    m_iStrikermodel = strikermodel;
    DrawAP(ap, boss, bosswave);
    return true;
}

bool csMonster::InitMonsterTail(int32_t uniqindex, int32_t grade,
                                std::shared_ptr<const jsMonsterdata> monster, int32_t ap, float spacing,
                                csWorm* prev, int32_t level, bool summoned, bool imageworm, float extrahp) {
    // The base class does the linking and the stats. The segment in front must not be null, as its
    // rotation is read right after.
    if (!csWorm::InitMonsterTail(uniqindex, grade, std::move(monster), ap, spacing, prev, level, summoned,
                                 imageworm, extrahp))
        return false;
    transform()->SetRotation(prev->transform()->rotation());
    // Same record, same template: a segment looks like the one in front.
    if (const auto* front = dynamic_cast<const csMonster*>(prev)) m_iStrikermodel = front->m_iStrikermodel;
    return true;
}

bool csMonster::InitMonsterFormation(int32_t grade, std::shared_ptr<const jsMonsterdata> monster,
                                     std::shared_ptr<const jsAidataArray> aidata, eng::GameObject* target,
                                     eng::GameObject* leader, int32_t /*ap*/, int32_t level, bool summoned,
                                     int32_t kind, float /*regendist*/) {
    // The leader must already carry a csMonster, since target, AP and rotation may all come from
    // it.
    csMonster* head = leader ? leader->GetComponent<csMonster>() : nullptr;
    if (!head) {
        eng::Debug::LogError("formation member of monster {} without a leader",
                             monster ? monster->UNIQINDEX : 0);
        return false;
    }
    if (!InitStats(0, grade, monster, level, WaveHpFactor())) return false;
    m_lpAidata = std::move(aidata);
    // The member joins the list only after its stats succeeded, so a failed set-up leaves no entry
    // with the leader.
    head->AddFormation(this);
    m_iFormationkind = kind;
    // Kind 1 aims at its leader and gets role 2, so the leader carries it along. Other kinds aim
    // at the real target and steer themselves with role 0.
    m_objAitarget = kind == 1 ? leader : target;
    m_iSegmentrole = kind == 1 ? 2 : 0;
    m_bSummoned = summoned;
    transform()->SetRotation(leader->transform()->rotation());
    // The AP comes from the leader; the value passed in is ignored.
    m_iAP = head->m_iAP;
    return true;
}

void csMonster::AddFormation(csMonster* member) {
    if (!member) return;
    // The list is made with the first member, so units without a formation have none and the
    // formation methods return early.
    if (!m_arrFormation) m_arrFormation.emplace();
    m_arrFormation->emplace_back(member);
}

void csMonster::DeadFormation(csMonster* member) {
    if (!m_arrFormation) return;
    auto& list = *m_arrFormation;
    // Entries are compared by the object they resolve to. A member not in the list changes
    // nothing.
    const auto it = std::find_if(list.begin(), list.end(),
                                 [member](const eng::Ref<csMonster>& r) { return r.get() == member; });
    if (it != list.end()) list.erase(it);
}

// ---- the engine's steps ----

void csMonster::Start() {
    m_iTeamnumber = 0;
    m_arrLastaction3 = {-1, -1};
    HideEnergyUI();
    if (OwnModel()) {
        if (eng::GameObject* spine = gameObject()->FindChild("Axis/Spine")) {
            m_tfFigure = spine->transform();
            m_lpSkeletonAnimation = spine->GetComponent<eng::SkeletonAnimation>();
        }
        if (eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get())
            figure->onEvent.AddListener(
                [self = eng::Ref<csMonster>(this)](eng::TrackEntry& track, const eng::SkeletonEventData& e) {
                    if (csMonster* unit = self.get()) unit->OnAnimationEvent(track, e);
                });
        // A summoned unit goes straight to idle with its bar shown. Others play their appearance
        // first, during which the bar stays hidden.
        if (m_bSummoned) {
            if (eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get())
                figure->SetAnimation(0, "idle", true);
            ShowEnergyUI();
        } else {
            APPEAR(true);
        }
    } else {
        SetupStrikerModel();
    }
    BindContactRelay();
}

// Builds the look of a striker unit by borrowing the parts of a weapon template and hanging them
// under this unit's Axis.
void csMonster::SetupStrikerModel() {
    eng::GameObject* spine = gameObject()->FindChild("Spine");
    if (spine) {
        m_tfFigure = spine->transform();
        // The sheet is stopped at once, because FixedUpdate picks its frame from the heading.
        if (auto* sheet = spine->GetComponent<eng::SkeletonAnimation>())
            if (eng::TrackEntry* e = sheet->SetAnimation(0, kStrikerIdle, false)) e->SetTimeScale(0.f);
        spine->SetTag("ENEMY");
    }
    ShowEnergyUI();
    eng::GameObject* axis = gameObject()->FindChild("Axis");
    const std::string path = fmt::format("Prefabs/Weapon/Weapon_ST{}", m_iStrikermodel);
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
    // If the template or Axis is missing, the unit stays in play with its figure and bar but
    // without the weapon parts.
    if (!tmpl || !axis) {
        eng::Debug::LogError("striker model {} cannot be shown ({})", m_iStrikermodel, path);
        return;
    }
    // The copy takes this unit's position and rotation, so its parts keep the right place when
    // they move over. Each move takes a child away from the copy, which is why the loop keeps
    // asking for child 0.
    eng::GameObject* copy = eng::Instantiate(tmpl, nullptr, transform()->position(), transform()->rotation());
    if (!copy) return;
    while (copy->childCount() > 0) copy->GetChild(0)->SetParent(axis, true);
    if (spine) spine->SetParent(axis, true);
    // By now the copy is an empty shell, so destroying it leaves the moved parts alone.
    eng::Destroy(copy);
}

void csMonster::FixedUpdate() {
    // A striker model's bar stays upright also while the unit holds still (frozen, between waves).
    if (!OwnModel())
        if (csEnergyUI* bar = ENERGYUI()) bar->transform()->SetRotation(eng::Quaternion::identity());
    // Appearing, leaving and re-entering all hold the unit still, so a flag that is never cleared
    // would stop it for good.
    if (OUT() || REGEN() || DEAD() || APPEAR() || m_bFreeze) return;
    const csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm || !gm->ISGAMETIMING()) return;
    // A hero on a preview stage: the battle around it holds still.
    if (const csHero* hero = gm->m_lpHero.get(); hero && (hero->SHOWACTIVE() || hero->ISPREVIEW())) return;
    csWorm::FixedUpdate();
    if (OwnModel()) return;
    // The sheet shows the frame of the heading; the figure itself never plays.
    eng::Transform* figure = SPINE();
    auto* sheet = figure ? figure->gameObject()->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!sheet) return;
    eng::TrackEntry* e = sheet->GetCurrent(0);
    if (!e || e->animationName() != kStrikerIdle) e = sheet->SetAnimation(0, kStrikerIdle, false);
    if (!e) return;
    e->SetTimeScale(0.f);
    // The heading is turned into a time on the sheet: 90 degrees is a quarter turn, so 90 / 360 *
    // 12 = 3 seconds.
    e->SetTrackTime(Heading() / 360.f * kStrikerSheet);
}

void csMonster::Rotate(float degrees) {
    if (OwnModel()) {
        // An own model turns with its figure; only the lock-on mark is kept upright.
        csGameManager* gm = csGameManager::INSTANCE.get();
        eng::GameObject* mark = gm ? gm->m_objTargeton.get() : nullptr;
        // The mark belongs to the game manager and may hang on another unit, so it is taken off
        // only when this unit is its parent. Detached with its world pose kept, it does not turn
        // along.
        const bool detached = mark && mark->parent() == gameObject();
        if (detached) mark->SetParent(nullptr, true);
        transform()->Rotate(0.f, 0.f, degrees);
        if (detached) {
            mark->SetParent(gameObject(), true);
            mark->transform()->SetLocalPosition(eng::Vector3::zero());
        }
        return;
    }
    csGameManager* gm = csGameManager::INSTANCE.get();
    eng::GameObject* mark = gm ? gm->m_objTargeton.get() : nullptr;
    const bool detached = mark && mark->parent() == gameObject();
    if (detached) mark->SetParent(nullptr, true);
    // The bar's anchor is taken off for the turn for the same reason as the mark, and goes back to
    // its former parent afterwards.
    eng::Transform* anchor = m_tfParentUI.get();
    eng::Transform* anchorParent = anchor ? anchor->parent() : nullptr;
    if (anchor) anchor->SetParent(nullptr, true);
    transform()->Rotate(0.f, 0.f, degrees);
    // The figure is turned back by the heading, so at 90 degrees it gets a local -90 and stays
    // upright on screen; the direction shows through the sheet's frame instead.
    if (eng::Transform* figure = SPINE()) figure->SetLocalEulerAngles({0.f, 0.f, -Heading()});
    if (anchor) anchor->SetParent(anchorParent, true);
    if (detached) {
        mark->SetParent(gameObject(), true);
        mark->transform()->SetLocalPosition(eng::Vector3::zero());
    }
}

// ---- appear, leave, re-enter ----

void csMonster::APPEAR(bool value) {
    m_bAppear = value;
    if (!value) return;
    if (!OwnModel()) {
        m_bAppear = false;
        return;
    }
    HideEnergyUI();
    // If the animation cannot start, no end will be reported, so the flag is cleared here to let
    // FixedUpdate go on.
    if (!PlayOnce("appear", &csMonster::OnAppearAnimationEnd)) m_bAppear = false;
}

void csMonster::ShowEnergyUI() {
    csEnergyUI* bar = ENERGYUI();
    if (!bar) return;
    PlaceEnergyUI();
    // The record decides whether a bar is seen at all: without a record, or with ISSHOWENERGY
    // other than 1, it is switched off.
    bar->gameObject()->SetActive(m_lpMonsterdata && m_lpMonsterdata->ISSHOWENERGY == 1);
}

void csMonster::EndAppear() {
    ShowEnergyUI();
    m_bAppear = false;
    if (eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get()) figure->SetAnimation(0, "idle", true);
}

void csMonster::OUT(bool value) {
    // The old value is kept so that only the change to true starts the leaving; repeated calls do
    // not restart the animation.
    const bool was = m_bOut;
    m_bOut = value;
    if (value && !was && !DEAD()) {
        // A unit that cannot play its exit dies at once, with no animation and no killer.
        if (!OwnModel() || !PlayOnce("out", &csMonster::OnOutComplete)) DeadMonster(false, nullptr);
    }
    // Both values travel down the worm, so all segments behind this one follow the same state.
    if (csWorm* next = TAIL()) next->OUT(value);
}

void csMonster::REGEN(bool value) {
    // A healer answers the leash by leaving the battle, in its own REGEN.
    if (value && IsHealer()) return;
    // Start fills the skeleton animation for own models only, so striker units never re-enter this
    // way.
    if (!m_lpSkeletonAnimation || DEAD()) return;
    // Clearing the flag, or setting it again during a re-entry, only stores the value and starts
    // nothing.
    if (!value || m_bRegen) {
        m_bRegen = value;
        return;
    }
    m_bRegen = true;
    if (csWorm* next = TAIL()) next->REGEN(true);
    HideEnergyUI();
    const csGameManager* gm = csGameManager::INSTANCE.get();
    // The exit animation is played just where the player can see it; off screen the unit is moved
    // right away.
    if (gm && gm->IsViewScreen(transform()->position()) && PlayOnce("out", &csMonster::OnRegenOutComplete))
        return;
    Relocate();
}

void csMonster::Relocate() {
    if (m_iSegmentrole == 1) return;
    // Formation members only reappear here, because their leader's own pass through this method
    // works out their new places.
    if (m_iSegmentrole == 2 || m_iFormationkind != 0) {
        m_bRegen = false;
        APPEAR(true);
        return;
    }
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm) return;
    // The old place must be read before the unit is moved: each member's distance to the leader is
    // measured from it.
    const eng::Vector3 oldPos = transform()->position();
    gm->RegenMonster(this, m_fShowdist);
    if (const csHero* hero = gm->m_lpHero.get()) {
        const eng::Vector3 v = transform()->position() - hero->transform()->position();
        // Turns the unit towards the hero. Headings count from the y axis, so a unit directly
        // right of the hero has an atan2 of 0 and gets heading 90, which points left, back at the
        // hero.
        const float face = Wrap360(std::atan2(v.y, v.x) * kRadToDeg + 90.f);
        Rotate(Corrected(face, Heading()));
    }
    if (!m_arrFormation) return;
    const eng::Vector3 leader = transform()->position();
    const float heading = Heading();
    const eng::GameObject* mask = gm->m_objRedmask.get();
    int32_t placed = 0;
    for (const eng::Ref<csMonster>& ref : *m_arrFormation) {
        csMonster* member = ref.get();
        if (!member) continue;
        const eng::Vector3 was = member->transform()->position();
        const float dist = std::hypot(was.x - oldPos.x, was.y - oldPos.y);
        // Members alternate between left and right of the leader, each keeping its former
        // distance. With heading 0, the first at distance 3 lands at x - 3 and the second at x + 3
        // if it has the same distance. Empty entries do not use up a side.
        const float a = (heading + (placed++ % 2 == 0 ? 90.f : -90.f)) * kDegToRad;
        eng::Vector3 p{leader.x - std::sin(a) * dist, leader.y + std::cos(a) * dist, was.z};
        if (mask && mask->activeInHierarchy()) {
            const eng::Vector3 c = mask->transform()->position();
            const float radius = mask->transform()->localScale().x;
            const float off = std::hypot(p.x - c.x, p.y - c.y);
            if (off > radius && off > 0.f) {
                // A place outside the mask's circle is pulled in to 80 percent of the radius: with
                // radius 10 and distance 20, k is 0.4 and the member ends 8 from the centre.
                const float k = 0.8f * radius / off;
                p.x = c.x + (p.x - c.x) * k;
                p.y = c.y + (p.y - c.y) * k;
            }
        }
        member->transform()->SetPosition(p);
        member->Rotate(Corrected(heading, member->Heading()));
    }
}

// ---- formations ----

void csMonster::MoveFormation(int32_t sign, float degrees, eng::Vector3 step) {
    if (!m_arrFormation) return;
    for (const eng::Ref<csMonster>& ref : *m_arrFormation) {
        csMonster* member = ref.get();
        // Members with role 0 move by themselves and would be moved twice here.
        if (!member || member->m_iSegmentrole == 0) continue;
        // The turn comes before the step, because the step is taken in the member's own, already
        // turned space.
        if (sign != 0) member->Rotate(static_cast<float>(sign) * degrees);
        member->transform()->Translate(step, eng::Space::Self);
    }
}

void csMonster::AttackFormation() {
    // Members fire with the leader's attack type, not their own; those of kind 2 are left out.
    if (!m_arrFormation) return;
    for (const eng::Ref<csMonster>& ref : *m_arrFormation)
        if (csMonster* member = ref.get(); member && member->m_iFormationkind != 2)
            member->ExcuteAttack(m_lpAttacktype);
}

void csMonster::RegenFormation() {
    if (!m_arrFormation) return;
    for (const eng::Ref<csMonster>& ref : *m_arrFormation)
        if (csMonster* member = ref.get(); member && !member->DEAD()) member->REGEN(true);
}

void csMonster::Stun(float seconds) { StartCoroutine(CoStun(seconds)); }

eng::Task csMonster::CoStun(float seconds) {
    // The share lives in the task's frame, so it is given back both when the wait runs out and
    // when the task is dropped early.
    const StunShare share(&m_fSpeeddown, &m_fRotatedown);
    co_await eng::WaitSeconds(seconds);
}

// ---- damage and death ----

void csMonster::CameraShake(const char* clip) {
    if (!csIngameSetting::m_bCamerashock) return;
    const eng::Camera* cam = eng::Camera::main();
    // The clip plays on the camera's parent; a camera without a parent or without an animation
    // there simply does not shake.
    const eng::Transform* rig = cam ? cam->transform()->parent() : nullptr;
    if (auto* anim = rig ? rig->gameObject()->GetComponent<eng::Animation>() : nullptr) anim->Play(clip);
}

bool csMonster::Damage(int32_t /*kind*/, eng::Transform* source, csCharacter* attacker, float power,
                       bool body, float gloveIgnore, float longIgnore, float crashIgnore, bool critical,
                       int32_t /*flag*/, bool altNumber) {
    // TakeHit fills both values: shown goes to the damage number, removed is what decides the
    // hit's effects on the battle. The method returns true only for the hit that kills.
    float shown = 0, removed = 0;
    if (!TakeHit(power, body, gloveIgnore, longIgnore, crashIgnore, shown, removed)) return false;
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (removed > 0) {
        // A hit that takes HP but leaves the unit alive ends the battle's one-shot state.
        if (!DEAD()) gm->ISONESHOT(false);
        if (m_bIsboss && gm->ISLASTWAVE()) gm->PlusBossdamagecount();
        if (attacker && attacker->TEAMNUMBER() == 1) TellAttackerHit(attacker, removed);
    }
    if (shown > 0 && attacker) ShowDamage(ISBOSS(), shown, removed, critical, altNumber);
    if (!DEAD()) {
        // A surviving boss shakes the camera and is not pushed; other units are pushed only while
        // they move.
        if (ISBOSS())
            CameraShake("Ani_Camera_Shake_Onhit_s");
        else if (m_fCurspeed > 0 && source)
            KnockbackFrom(source, 1.f);
        return false;
    }
    if (source) KnockbackFrom(source, 6.f);
    if (ISBOSS()) {
        CameraShake("Ani_Camera_Shake_Onhit_l");
        csVibration::Vibrate(1000);
    }
    CameraShake(SPEED() <= 1 && ISHEAD() ? "Ani_Camera_Shake_Onhit_l" : "Ani_Camera_Shake_Onhit");
    PlayDeadsound();
    // Just one ending starts: a death missile comes before a death summon, and the plain
    // DeadMonster is used when neither has an index above 0.
    const std::shared_ptr<const jsAidataArray> aidata = AIDATA();
    const jsAidata* ai = aidata && aidata->AI ? &*aidata->AI : nullptr;
    if (ai && ai->DEADMISSILE && ai->DEADMISSILE->UNIQINDEX > 0)
        StartCoroutine(CoDeadmissile(&*ai->DEADMISSILE));
    else if (ai && ai->DEADCALLMONSTER && ai->DEADCALLMONSTER->UNIQINDEX > 0)
        StartCoroutine(CoCallmonster(&*ai->DEADCALLMONSTER, true));
    else
        DeadMonster(OwnModel(), attacker);
    HideEnergyUI();
    HideTargeton();
    return true;
}

bool csMonster::DeadMonster(bool animate, csCharacter* killer) {
    // OUT and Damage can both lead here, so a death already reported must not drop items or
    // advance the battle again.
    if (m_bDeadreported) return true;
    DeathEffect(ReportDeath(killer));
    csGameManager* gm = csGameManager::INSTANCE.get();
    const eng::Vector3 pos = transform()->position();
    if (gm) {
        if (m_iAP > 0) gm->CreateAP(m_iAP, pos);
        if (m_lpMonsterdata && m_lpMonsterdata->HEALPACK == 1) {
            const csJsondatas* data = csJsondatas::INSTANCE.get();
            gm->CreateHP(data && data->m_Services ? data->m_Services->HPHEALERPER : 0, pos);
        }
    }
    // Turrets mounted on the monster's mount points go with it.
    if (const eng::GameObject* axis = gameObject()->GetChild(0)) {
        for (int i = 0; i < axis->childCount(); ++i) {
            const eng::GameObject* mount = axis->GetChild(i);
            for (int j = 0; j < mount->childCount(); ++j)
                if (eng::GameObject* t = mount->GetChild(j); t->name().find("Turret") != std::string::npos)
                    eng::Destroy(t);
        }
    }
    // The steps below still read this unit, so they depend on Destroy not freeing it on the spot.
    if (!animate) {
        eng::Destroy(gameObject());
    } else if (!ISBOSS()) {
        // A boss plays its own end.
        if (!PlayOnce("die", &csMonster::OnDieComplete)) eng::Destroy(gameObject());
    }

    // A dying leader passes the formation on. The first member still present becomes the new
    // leader and the rest are signed up with it.
    if (m_iSegmentrole == 0 && m_arrFormation && !m_arrFormation->empty()) {
        auto& list = *m_arrFormation;
        const auto first = std::find_if(list.begin(), list.end(),
                                        [](const eng::Ref<csMonster>& r) { return r.get() != nullptr; });
        if (first != list.end()) {
            csMonster* next = first->get();
            // A carried member takes over the leader's running action with its timers, so the
            // group continues where it was. A member that steered itself keeps its own.
            if (next->m_iSegmentrole == 2) {
                next->m_lpAction1 = m_lpAction1;
                next->m_iAistep = m_iAistep;
                next->m_arrAction2 = m_arrAction2;
                next->m_lpAction3 = m_lpAction3;
                next->m_lpAttacktype = m_lpAttacktype;
                next->m_iAction1order = m_iAction1order;
                next->m_fActionvalue1 = m_fActionvalue1;
                next->m_fActionvalue2 = m_fActionvalue2;
                next->m_fAttacktime = m_fAttacktime;
                next->m_iActionphase = m_iActionphase;
            }
            next->m_objAitarget = m_objAitarget;
            next->m_iSegmentrole = 0;
            next->m_lpAidata = m_lpAidata;
            next->m_fShowdist = m_fShowdist;
            // The successor also takes the leader's record, so its later heal pack and timeline
            // check go by that record.
            next->m_lpMonsterdata = m_lpMonsterdata;
            next->m_fPlaytime = m_fPlaytime;
            next->m_fPlaytimer = m_fPlaytimer;
            // With the leader's kind the successor no longer counts as a member, so Relocate
            // places it and its group as a leader's.
            next->m_iFormationkind = m_iFormationkind;
            next->m_fRegendist = m_fRegendist;
            // It leaves the old list before the others are added to its own, or it would become
            // its own member.
            list.erase(first);
            for (const eng::Ref<csMonster>& ref : list) {
                csMonster* member = ref.get();
                if (!member) continue;
                // Kind 2 members keep the target they have; the others now follow the new leader.
                if (member->m_iFormationkind != 2) member->m_objAitarget = next->gameObject();
                next->AddFormation(member);
            }
            list.clear();
        }
    }
    // For a carried member the target is its leader, so this takes the dead one off that leader's
    // list.
    if (m_iSegmentrole == 2)
        if (eng::GameObject* lead = m_objAitarget.get())
            if (auto* leader = lead->GetComponent<csMonster>()) leader->DeadFormation(this);

    if (gm) {
        // Summoned units, and worm parts that still have a neighbour, do not advance the timeline.
        // The combo check below runs in either case.
        if (m_iSegmentrole != 1 && !m_lpPrevsegment && !m_lpNextsegment && !m_bSummoned)
            gm->CheckNextTimeline(UNIQINDEX(), m_lpMonsterdata ? m_lpMonsterdata->UNIQINDEX : 0, pos,
                                  transform()->rotation(), m_bIsboss, this);
        gm->CheckCombo(pos);
    }
    return true;
}

void csMonster::OnDieComplete() { eng::Destroy(gameObject()); }

void csMonster::OnAttackAnimationEnd() {
    if (!IsActing()) return;
    if (eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get()) figure->SetAnimation(0, "idle", true);
}

// Removes the unit without going through DeadMonster: nothing is dropped, no formation is handed
// on and no timeline check is made. The tail is told first, so the worm goes from the back.
void csMonster::DestroyMonster(bool animate) {
    if (DEAD()) return;
    HP(0);
    if (csWorm* next = TAIL()) next->DestroyMonster(animate);
    if (!animate || !PlayOnce("die", &csMonster::OnDieComplete)) eng::Destroy(gameObject());
}
