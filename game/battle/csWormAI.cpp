// The monster heads' AI pattern: cruise with an action1 while watching the
// action2 conditions, run the action3 manoeuvre that a condition selects
// (attacking on a fixed cadence), then chain or start over.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/util/Random.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWorm.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

// Brings an angle into 0 up to but not including 360. fmod keeps the sign of its input, so -90
// needs the added 360 to become 270. A tiny negative such as -0.000001 plus 360 rounds to exactly
// 360 in a float, which the last line turns into 0.
float Wrap360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0.f) a += 360.f;
    return a >= 360.f ? 0.f : a;
}

// Degrees counter-clockwise from straight up, the direction a unit moves in at heading 0. (0, 1)
// gives 0, (-1, 0) gives 90 and (1, 0) gives 270. The minus on x makes it agree with Rotate, where
// a positive turn is counter-clockwise.
float Bearing(eng::Vector3 v) { return Wrap360(std::atan2(-v.x, v.y) * kRadToDeg); }

// Signed shortest turn from heading to b: aim 10 at heading 350 gives -340, corrected to 20. A
// single correction is enough while the raw difference stays within 540 either way, so an aim that
// ran a little past 360 through an added ANGLE still works.
float Corrected(float b, float heading) {
    float delta = b - heading;
    if (delta > 180.f)
        delta -= 360.f;
    else if (delta < -180.f)
        delta += 360.f;
    return delta;
}

// An absent mode equals no name, so the caller takes its other branch: a random action1, an OR
// check, or keeping the cruise.
bool IsMode(const jsText& mode, const char* name) { return mode && *mode == name; }

}  // namespace

// Null when there is no manager, hero or target; UpdateMonsterAI then skips the step and asks
// again in the next one.
eng::GameObject* csWorm::TargetHeroObject() const {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    csHero* hero = gm ? gm->m_lpHero.get() : nullptr;
    // The hero's target for enemies: an alter-ego copy first, then the decoy, else the hero.
    csHero* target = hero ? hero->GETTARGETHERO() : nullptr;
    return target ? target->gameObject() : nullptr;
}

// One step of a state machine on m_iAistep: 0 choose, 1 cruise until an action2 entry fires, 2
// reset, 3 manoeuvre, 4 chain on or go back to 0. Without AI data or a target it returns before
// the switch, so neither the pattern nor the play time advances.
void csWorm::UpdateMonsterAI() {
    const jsAidata* ai = m_lpAidata && m_lpAidata->AI ? &*m_lpAidata->AI : nullptr;
    if (!ai) return;
    // Leash clears the target when the unit leaves, so a returning unit takes up a fresh one here.
    if (!m_objAitarget) {
        m_objAitarget = TargetHeroObject();
        if (!m_objAitarget) return;
    }
    if (m_bRedzone) m_fRedzonetime += eng::Time::deltaTime;
    switch (m_iAistep) {
        case 0:
            AiChoose(*ai);
            AiCruise();  // the cruise starts in the step it is chosen
            break;
        case 1:
            AiCruise();
            break;
        // The counters mean different things in cruise and manoeuvre, so they are cleared between
        // the two. With m_fAttacktime back at 0 an attack is due in the manoeuvre's first step.
        // The unit does not move in this step.
        case 2:
            m_iAistep = 3;
            m_fActionvalue1 = m_fActionvalue2 = m_fAttacktime = 0;
            m_iActionphase = 0;
            break;
        case 3:
            AiManoeuvre();
            break;
        case 4:
            AiAfter(*ai);
            break;
        default:
            m_iAistep = 0;
            break;
    }
    // Last, because it may destroy the unit; nothing in the step uses the unit afterwards.
    PlaytimeRule();
}

// A play time of 0 or less means no limit. The timer keeps running past the limit, so a unit whose
// time ran out on screen goes in the first step that finds it off screen. A boss is never removed
// this way, and without a manager a unit counts as off screen.
void csWorm::PlaytimeRule() {
    if (m_fPlaytime <= 0) return;
    m_fPlaytimer += eng::Time::deltaTime;
    if (m_fPlaytimer < m_fPlaytime || ISBOSS()) return;
    const csGameManager* gm = csGameManager::INSTANCE.get();
    if (gm && gm->IsViewScreen(transform()->position())) return;
    DestroyMonster(false);
}

// Keeps an action1 and an action2 list that are already set; AiAfter clears them under RANDOM, and
// otherwise the unit returns to the same cruise after each manoeuvre. The chosen pointers lead
// into the data held by m_lpAidata, which must stay alive as long as they are used.
void csWorm::AiChoose(const jsAidata& ai) {
    m_fActionvalue1 = m_fActionvalue2 = m_fAttacktime = 0;
    m_iActionphase = 0;
    if (!m_lpAction1 && ai.ACTION1 && !ai.ACTION1->empty()) {
        const auto n = static_cast<int32_t>(ai.ACTION1->size());
        if (IsMode(ai.ACTION1CHECKMODE, "ORDER")) {
            // The stored index may not fit this list, so it is checked before use. With three
            // entries the order runs 0, 1, 2, 0.
            if (m_iAction1order < 0 || m_iAction1order >= n) m_iAction1order = 0;
            m_lpAction1 = &(*ai.ACTION1)[static_cast<size_t>(m_iAction1order)];
            m_iAction1order = (m_iAction1order + 1) % n;
        } else {
            m_iAction1order = eng::Random::Range(0, n);
            m_lpAction1 = &(*ai.ACTION1)[static_cast<size_t>(m_iAction1order)];
        }
    }
    if (!m_arrAction2 && ai.ACTION2) m_arrAction2 = &*ai.ACTION2;
    m_iAistep = 1;
}

// True when the unit has started to leave. The target is then cleared, so the caller must end its
// step at once and neither move nor attack.
bool csWorm::Leash(float distance) {
    bool leave = m_fRegendist > 0 && distance >= m_fRegendist;
    if (!leave && ISBOSS()) {
        const csGameManager* gm = csGameManager::INSTANCE.get();
        const eng::GameObject* mask = gm ? gm->m_objRedmask.get() : nullptr;
        if (mask) {
            // The boss limits scale with the red mask but never fall below m_fShowdist. With a
            // scale of 2 and a show distance of 10, a boss leaves beyond 16, or, after 10 seconds
            // of red zone, already beyond 10, since 1.5 x 2 is the smaller value there.
            const float x = mask->transform()->localScale().x;
            if (distance > std::max(m_fShowdist, 8.f * x))
                leave = true;
            else if (ISREDZONE() && m_fRedzonetime >= 10.f && distance > std::max(m_fShowdist, 1.5f * x))
                leave = true;
        }
    }
    if (!leave) return false;
    m_objAitarget = nullptr;
    REGEN(true);
    RegenFormation();
    return true;
}

// Returns the side of the turn, 1 or -1, and puts its size in turned, so that MoveFormation can
// repeat the same turn. An exact aim gives 1 with turned at 0.
int32_t csWorm::TurnTowards(float bearing, float rotspeed, float& turned) {
    const float dt = eng::Time::deltaTime;
    const float heading = Heading();
    const float delta = Corrected(bearing, heading);
    const int32_t sign = delta < 0.f ? -1 : 1;
    // m_fRotatedown is the share of the turn speed taken away: 90 degrees a second at 0.5 over
    // 0.02 seconds leaves 0.9 degrees. The floor of 0 keeps a share above 1 from turning the unit
    // the wrong way.
    const float most = std::max(0.f, dt * rotspeed - dt * rotspeed * m_fRotatedown);
    // Capped by the corrected difference, so that a turn across the 0/360
    // seam never carries past its aim and wobbles about it.
    turned = std::min(most, std::fabs(delta));
    if (turned > 0.f) Rotate(static_cast<float>(sign) * turned);
    return sign;
}

// m_fActionvalue1 times the current phase and m_fActionvalue2 is the gain on top of factor 1. The
// gain is not cleared when the phase changes, so the slow-down starts from the speed reached.
// lowest bounds the fall: -1 lets the unit come to a halt, 0 stops at its plain speed. The step
// that changes phase runs at factor 1.
bool csWorm::Pulse(float time, float time2, float accel, float speed, float maxspeed, float lowest,
                   float& factor) {
    const float dt = eng::Time::deltaTime;
    m_fActionvalue1 += dt;
    if (m_iActionphase == 0) {
        if (m_fActionvalue1 >= time) {
            m_iActionphase = 1;
            m_fActionvalue1 = 0;
            factor = 1.f;
            return false;
        }
        m_fActionvalue2 += accel * dt;
        factor = m_fActionvalue2 + 1.f;
        // The gain is cut back with the factor, or it would go on growing unseen and delay the
        // slow-down. Speed 2 with a maximum of 5 caps the factor at 2.5 and the gain at 1.5. The
        // test for a positive speed also keeps the division from meeting 0.
        if (speed > 0.f && factor * speed > maxspeed) {
            factor = maxspeed / speed;
            m_fActionvalue2 = factor - 1.f;
        }
        return false;
    }
    if (m_fActionvalue1 >= time2) {
        m_iActionphase = 0;
        m_fActionvalue1 = 0;
        factor = 1.f;
        return true;
    }
    m_fActionvalue2 = std::max(m_fActionvalue2 - accel * dt, lowest);
    factor = m_fActionvalue2 + 1.f;
    return false;
}

// Conditions left at 0 are not set and are skipped. The rest are judged in order until one settles
// the entry: a failure under AND, a success under OR. splitAngle is false for the cruise and true
// for a manoeuvre's own list.
bool csWorm::CheckAction2(const jsAction2& e, float distance, float angle, float speedvalue,
                          bool splitAngle) {
    const bool all = IsMode(e.ACTION2CHECKMODE, "AND");
    bool result = all;  // an AND entry with nothing set fires, an OR one never does
    // True when the entry is decided by this condition.
    const auto decide = [&](bool holds) {
        // A condition that holds leaves an AND entry open, and one that fails leaves an OR entry
        // open. If none settles it, the starting value of result stands.
        if (all ? holds : !holds) return false;
        result = holds;
        return true;
    };
    if (e.INDIST > 0 && decide(distance <= e.INDIST)) return result;
    // Joined, the two angles form one range: 30 and 90 hold from 30 to 90. Split, they are two
    // conditions, at most 30 and above 90, which an OR entry can meet from either side.
    if (!splitAngle) {
        if (e.ANGLE > 0 || e.REVERSEANGLE > 0) {
            bool holds;
            if (e.ANGLE > 0 && e.REVERSEANGLE > 0)
                holds = e.ANGLE <= angle && angle <= e.REVERSEANGLE;
            else if (e.ANGLE > 0)
                holds = angle <= e.ANGLE;
            else
                holds = angle >= e.REVERSEANGLE;
            if (decide(holds)) return result;
        }
    } else {
        if (e.ANGLE > 0 && decide(angle <= e.ANGLE)) return result;
        if (e.REVERSEANGLE > 0 && decide(angle > e.REVERSEANGLE)) return result;
    }
    if (e.MONSPEED > 0 && decide(speedvalue <= e.MONSPEED)) return result;
    // MONHP is a share of the full HP: 0.5 holds from half HP down.
    if (e.MONHP > 0 && decide(HP() <= TOTALHP() * static_cast<double>(e.MONHP))) return result;
    // Judged last, and the clock advances only in steps that get this far, so an AND entry counts
    // time only while its earlier conditions hold.
    if (e.TIME > 0) {
        m_fAttacktime += eng::Time::deltaTime;
        if (decide(m_fAttacktime >= e.TIME)) return result;
    }
    return result;
}

// Turns, moves, then checks the conditions. The distance and bearing are those from before the
// move, while the heading is the one after the turn.
void csWorm::AiCruise() {
    const jsAction1* a = m_lpAction1;
    const eng::GameObject* target = m_objAitarget.get();
    if (!a || !target) return;
    const float dt = eng::Time::deltaTime;
    const eng::Vector3 pos = transform()->position();
    const eng::Vector3 tpos = target->transform()->position();
    const float d = eng::Vector3::Distance(pos, tpos);
    if (Leash(d)) return;

    const float bearing = Bearing(tpos - pos);
    float aim = bearing;
    float f = 1.f;
    bool turn = true;
    switch (a->ACTIONTYPEINDEX) {
        // Curves in on the target: the first distance is remembered and the offset shrinks with
        // what is left of it. From 10 away with an ANGLE of 40, the aim is 20 degrees off at
        // distance 5. At or beyond the first distance the unit heads straight for the target.
        case 0:
            if (m_fActionvalue1 == 0)
                m_fActionvalue1 = d;
            else if (d < m_fActionvalue1)
                aim = bearing + d / m_fActionvalue1 * a->ANGLE;
            turn = d != 0;  // on the target there is no bearing to follow
            break;
        // The factor grows for as long as the cruise lasts: an ACCEL of 0.5 doubles the speed
        // after 2 seconds.
        case 1:
            m_fActionvalue1 += a->ACCEL * dt;
            f = m_fActionvalue1 + 1.f;
            break;
        case 6:
            Pulse(a->TIME, a->TIME2, a->ACCEL, a->SPEED, a->MAXSPEED, -1.f, f);
            break;
        // Stop and go: with MOVETIME 2 and STOPTIME 1 the factor climbs towards 1 for 2 seconds,
        // then falls towards 0 for 1. It starts at 0, so the unit sets off from rest. fmod by a
        // period of 0 would give no number, hence the check.
        case 8: {
            m_fActionvalue2 += dt;
            const float period = a->MOVETIME + a->STOPTIME;
            float t = period > 0 ? std::fmod(m_fActionvalue2, period) : 0.f;
            if (t < 0) t += period;
            if (t < a->MOVETIME)
                m_fActionvalue1 = std::min(m_fActionvalue1 + a->ACCEL * dt, 1.f);
            else
                m_fActionvalue1 = std::max(m_fActionvalue1 - a->DECEL * dt, 0.f);
            f = m_fActionvalue1;
            break;
        }
        default:
            break;
    }
    float turned = 0;
    const int32_t sign = turn ? TurnTowards(aim, a->ROTSPEED, turned) : 0;

    const float speed = std::max(0.f, a->SPEED - a->SPEED * m_fSpeeddown);
    // Other heads read this in YieldToContacts, so it holds the speed before any yielding or pulse
    // factor.
    m_fCurspeed = speed;
    float s = speed;
    const bool back = YieldToContacts(speed, s);
    const eng::Vector3 step{0.f, (back ? -1.f : 1.f) * s * dt * f, 0.f};
    // In the unit's own space y is its heading, so the turn above must come first. The formation
    // then gets the same turn and step.
    transform()->Translate(step, eng::Space::Self);
    MoveFormation(sign, turned, step);

    if (!m_arrAction2) return;
    const float angle = std::fabs(bearing - Heading());
    // List order is priority: the first entry that fires selects the manoeuvre and ends the
    // search. The speed passed in leaves out m_fSpeeddown, so slowing a unit does not trigger a
    // MONSPEED condition.
    for (const jsAction2& e : *m_arrAction2) {
        if (!CheckAction2(e, d, angle, f * a->SPEED, false)) continue;
        m_iAistep = 2;
        SelectAction3(e);
        break;
    }
}

void csWorm::AiManoeuvre() {
    const jsAction3* a = m_lpAction3;
    const eng::GameObject* target = m_objAitarget.get();
    if (!a || !target) {
        // Nothing to run: attack as the cadence says, then let the pattern go on.
        AttackCadence(m_fAttacktime <= 0);
        if (!a) m_iAistep = 4;
        return;
    }
    const float dt = eng::Time::deltaTime;
    const eng::Vector3 pos = transform()->position();
    const eng::Vector3 tpos = target->transform()->position();
    const float d = eng::Vector3::Distance(pos, tpos);
    if (Leash(d)) return;

    const float bearing = Bearing(tpos - pos);
    float f = 1.f;
    float dir = 1.f;
    int32_t sign = 0;
    float turned = 0;
    bool ended = false;
    switch (a->ACTIONTYPEINDEX) {
        // As in the cruise's case 0 the offset shrinks with the distance, but here it is at its
        // full ANGLE from the first step. m_fActionvalue2 is the timer, since m_fActionvalue1
        // holds the starting distance.
        case 0:
            m_fActionvalue2 += dt;
            if (m_fActionvalue2 >= a->TIME) {
                ended = true;
            } else if (d != 0) {
                if (m_fActionvalue1 == 0) m_fActionvalue1 = d;
                sign = TurnTowards(bearing + d / m_fActionvalue1 * a->ANGLE, a->ROTSPEED, turned);
            }
            break;
        case 2:
            m_fActionvalue1 += dt;
            if (m_fActionvalue1 >= a->TIME)
                ended = true;
            else
                dir = -1.f;
            break;
        // Breaks off to a random side. The aim is drawn once and kept in m_fActionvalue2, where 0
        // means not drawn yet: heading 350 plus 90 is 440, stored as 80. Once within 1 degree of
        // it the unit flies straight until TIME is up.
        case 3:
            m_fActionvalue1 += dt;
            if (m_fActionvalue1 >= a->TIME) {
                ended = true;
                break;
            }
            if (m_fActionvalue2 == 0) {
                const float side = eng::Random::Range(0, 2) == 0 ? -a->ANGLE : a->ANGLE;
                float aim = Heading() + side;
                if (aim > 180.f)
                    aim -= 360.f;
                else if (aim < -180.f)
                    aim += 360.f;
                m_fActionvalue2 = aim;
            }
            if (std::fabs(Corrected(m_fActionvalue2, Heading())) > 1.f)
                sign = TurnTowards(m_fActionvalue2, a->ROTSPEED, turned);
            break;
        // The bearing is taken from the target to the unit, so it turns away and flees.
        case 4:
            m_fActionvalue1 += dt;
            if (m_fActionvalue1 >= a->TIME)
                ended = true;
            else
                sign = TurnTowards(Bearing(pos - tpos), a->ROTSPEED, turned);
            break;
        // Stands still for TIME, turning to face the target if it has a turn speed.
        case 5:
            m_fActionvalue1 += dt;
            if (m_fActionvalue1 >= a->TIME) {
                ended = true;
                break;
            }
            f = 0.f;
            if (a->ROTSPEED > 0) sign = TurnTowards(bearing, a->ROTSPEED, turned);
            break;
        case 6:
            ended = Pulse(a->TIME, a->TIME2, a->ACCEL, a->SPEED, a->MAXSPEED, 0.f, f);
            break;
        default:
            break;
    }
    // The ending step still moves, forwards at the plain speed. The list below may yet replace
    // step 4 with a new manoeuvre.
    if (ended) {
        m_iAistep = 4;
        f = 1.f;
        dir = 1.f;
    }

    const float speed = std::max(0.f, a->SPEED - a->SPEED * m_fSpeeddown);
    m_fCurspeed = speed;
    float s = speed;
    // Yielding flips the direction rather than setting it, so a unit that was reversing moves
    // forwards.
    if (YieldToContacts(speed, s)) dir = -dir;
    const eng::Vector3 step{0.f, dir * s * dt * f, 0.f};
    transform()->Translate(step, eng::Space::Self);
    MoveFormation(sign, turned, step);

    // The cadence reads T as the step found it: a time condition of the
    // manoeuvre's own list advances T first, and judged after that T would
    // never be back at 0, so such a manoeuvre would never attack.
    const bool due = m_fAttacktime <= 0;
    if (a->ACTION2) {
        const float angle = std::fabs(Bearing(tpos - transform()->position()) - Heading());
        const float speedvalue = f * (m_lpAction1 ? m_lpAction1->SPEED : 0.f);
        for (const jsAction2& e : *a->ACTION2) {
            if (!CheckAction2(e, d, angle, speedvalue, true)) continue;
            m_iAistep = 2;
            SelectAction3(e);
            break;
        }
    }
    AttackCadence(due);
}

// With an ATTACKDELTATIME of 1 and steps of 0.25 the attack comes in steps 1, 5 and 9: T reaches 1
// at the end of step 4 and goes back to 0. Without an attack type T is left as it is.
void csWorm::AttackCadence(bool due) {
    const jsAttacktype* attack = m_lpAttacktype;
    if (!attack) return;
    if (due) {
        ExcuteAttack(attack);
        AttackFormation();
    }
    m_fAttacktime += eng::Time::deltaTime;
    if (m_fAttacktime >= attack->ATTACKDELTATIME) m_fAttacktime = 0;
}

void csWorm::AiAfter(const jsAidata& ai) {
    if (const jsAction3* a = m_lpAction3; a && a->NEXTACTION3INDEX >= 1) {
        if (const jsAction3* next = PickAction3(a->NEXTACTION3INDEX)) {
            // A chained manoeuvre skips step 2, so the counters are cleared here instead.
            m_iAistep = 3;
            m_lpAttacktype = PickAttacktype(a->NEXTACTION3INDEX);
            m_lpAction3 = next;
            m_fActionvalue1 = m_fActionvalue2 = m_fAttacktime = 0;
            m_iActionphase = 0;
            return;
        }
        // A chained index without an entry ends the chain.
    }
    // Clearing the choice makes AiChoose pick again; under ORDER that is also what moves the list
    // on to its next entry.
    if (IsMode(ai.AFTERMOVE, "RANDOM")) {
        m_lpAction1 = nullptr;
        m_arrAction2 = nullptr;
        m_lpAction3 = nullptr;
        m_lpAttacktype = nullptr;
    }
    m_iAistep = 0;
}

void csWorm::SelectAction3(const jsAction2& action2) {
    int32_t index = action2.ACTION3INDEX;
    const std::vector<int32_t>* randoms = action2.ACTION3RANDOMS ? &*action2.ACTION3RANDOMS : nullptr;
    if (action2.ISRANDOMACTION != 0 && randoms && !randoms->empty()) {
        const auto n = static_cast<int32_t>(randoms->size());
        index = (*randoms)[static_cast<size_t>(eng::Random::Range(0, n))];
        // A list of one has nothing to alternate with, so its pick is not recorded.
        if (n >= 2) {
            const int32_t repeated = m_arrLastaction3[0];
            // With the list 1, 2 and the last picks 1, 1, another 1 is replaced by 2, and the
            // history becomes 2, 1. If the list holds nothing but 1, the repeat stands.
            if (m_arrLastaction3[1] == repeated && index == repeated) {
                // A third repeat in a row is refused. Drawing again until the pick
                // differs would never end on a list that holds nothing else, so
                // draw once among the other elements (the same odds as redrawing).
                const auto others = static_cast<int32_t>(std::count_if(
                    randoms->begin(), randoms->end(), [repeated](int32_t v) { return v != repeated; }));
                if (others > 0) {
                    int32_t k = eng::Random::Range(0, others);
                    for (const int32_t v : *randoms)
                        if (v != repeated && k-- == 0) {
                            index = v;
                            break;
                        }
                }
            }
            m_arrLastaction3 = {index, m_arrLastaction3[0]};
        }
    }
    // Either may come back null. Without an action3 AiManoeuvre goes straight on to step 4;
    // without an attack type the manoeuvre runs but does not attack.
    m_lpAction3 = PickAction3(index);
    m_lpAttacktype = PickAttacktype(index);
}

// Several entries may share an index. They are counted first and one is drawn by its place among
// them, which gives them equal odds without building a list.
const jsAction3* csWorm::PickAction3(int32_t index) const {
    const jsAidata* ai = m_lpAidata && m_lpAidata->AI ? &*m_lpAidata->AI : nullptr;
    if (!ai || !ai->ACTION3) return nullptr;
    const auto& list = *ai->ACTION3;
    const auto n = static_cast<int32_t>(std::count_if(
        list.begin(), list.end(), [index](const jsAction3& a) { return a.ACTION3INDEX == index; }));
    if (n == 0) return nullptr;
    int32_t k = eng::Random::Range(0, n);
    for (const jsAction3& a : list)
        if (a.ACTION3INDEX == index && k-- == 0) return &a;
    return nullptr;
}

const jsAttacktype* csWorm::PickAttacktype(int32_t index) const {
    const jsAidata* ai = m_lpAidata && m_lpAidata->AI ? &*m_lpAidata->AI : nullptr;
    if (!ai || !ai->ATTACKTYPE) return nullptr;
    const auto& list = *ai->ATTACKTYPE;
    // Index 0 accepts any attack type, whatever index it carries.
    const auto matches = [index](const jsAttacktype& t) { return index == 0 || t.ACTION3INDEX == index; };
    const auto n = static_cast<int32_t>(std::count_if(list.begin(), list.end(), matches));
    if (n == 0) return nullptr;
    int32_t k = eng::Random::Range(0, n);
    for (const jsAttacktype& t : list)
        if (matches(t) && k-- == 0) return &t;
    return nullptr;
}

// Of the touching heads the one farthest from the target backs away at 1.5 times the fastest speed
// among them, while a nearer one goes on slowly. At equal distances each counts itself as farthest
// and backs away.
bool csWorm::YieldToContacts(float speed, float& speedOut) const {
    const eng::GameObject* target = m_objAitarget.get();
    speedOut = speed;
    if (!target) return false;
    const eng::Vector3 tpos = target->transform()->position();
    float farthest = eng::Vector3::Distance(tpos, transform()->position());
    float half = speed / 2.f;
    bool iAmFarthest = true;
    bool found = false;
    for (const eng::Ref<csWorm>& ref : m_arrContacts) {
        const csWorm* c = ref.get();
        if (!c || c->DEAD() || c->APPEAR() || c->ISFORMATION() || ISFORMATION()) continue;
        // Set before the head check, so a contact that is no longer a head still makes this unit
        // give way, though its distance and speed are not compared.
        found = true;
        if (!c->ISHEAD()) continue;
        const float dc = eng::Vector3::Distance(tpos, c->transform()->position());
        const float w = c->m_fCurspeed;
        speed = std::max(speed, w);
        // A contact at rest is left out, or its 0 would bring this unit to a halt too.
        if (w > 0) half = std::min(half, w);
        if (dc > farthest) {
            farthest = dc;
            iAmFarthest = false;
        }
    }
    if (iAmFarthest) {
        speedOut = found ? speed * 1.5f : speed;
        return found;
    }
    speedOut = half;
    return false;
}
