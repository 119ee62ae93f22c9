/*
 * Runs one segment of a worm-like monster, from set-up through movement and hits to death.
 * Segments form a doubly linked chain: the head (role 0) holds the AI data and runs the AI, while
 * each tail (role 1) trails the segment in front. InitMonsterHead or InitMonsterTail supplies the
 * stat row that TakeHit reads, and a segment without one takes no damage. Damage passes from
 * TakeHit to DeadMonster and ReportDeath, which closes the gap in the chain and, when a head dies,
 * promotes the next segment. FixedUpdate moves the chain while the game is timing, and the contact
 * callbacks keep the head's list of other worms it touches.
 */
#include "game/battle/csWorm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csHeroCollision.h"
#include "game/battle/csIngameSetting.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSoundManager.h"

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDeadClip = 0.583f;  // length of the image worm's death clip
constexpr const char* kIdleClip = "Ani_Goldmonster_Idle";
constexpr const char* kDeadClipName = "Ani_Goldmonster_dead";

// fmod keeps the sign, so -90 becomes 270 after the addition. A tiny negative angle plus 360 can
// round to exactly 360, which the last test turns into 0 to keep the result below 360.
float Wrap360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0.f) a += 360.f;
    return a >= 360.f ? 0.f : a;
}

// The z rotation that turns the up axis onto (x, y), in 0..360.
float Bearing(float x, float y) { return Wrap360(std::atan2(-x, y) * kRadToDeg); }

// b - heading brought into -180..180 by one correction of 360.
float Corrected(float b, float heading) {
    // With both angles in 0..360 one correction is enough: b 10 and heading 350 give -340, then
    // 20, the short way round.
    float delta = b - heading;
    if (delta > 180.f)
        delta -= 360.f;
    else if (delta < -180.f)
        delta += 360.f;
    return delta;
}

// Damage-number spread and scale by the font-size setting.
constexpr float kFontSpread[3] = {200.f, 100.f, 50.f};
constexpr float kFontScale[3] = {0.5f, 0.4f, 0.3f};

}  // namespace

// Monsters are team 0 from the start: a unit made inside the player's range circle meets the
// trigger pass before its Start runs.
csWorm::csWorm() {
    m_iTeamnumber = 0;
    m_arrContacts.reserve(4);
}

// ---- properties ----

void csWorm::ISREDZONE(bool value) {
    // Setting the flag restarts the timer even when the value does not change.
    m_bRedzone = value;
    m_fRedzonetime = 0;
}

// A tail asks the segment in front, and so on up to the head, so the head's flag answers for the
// whole chain. A tail with nothing in front falls back on its own flag.
bool csWorm::ISBOSS() const {
    if (m_iSegmentrole == 1)
        if (const csWorm* prev = m_lpPrevsegment.get()) return prev->ISBOSS();
    return m_bIsboss;
}

void csWorm::REGEN(bool value) {
    if (DEAD()) return;
    // Clearing touches this segment alone. Setting a flag that is already set stops here, so the
    // request is not sent to the manager twice.
    if (!value || m_bRegen) {
        m_bRegen = value;
        return;
    }
    m_bRegen = true;
    HideEnergyUI();
    // The segments behind are flagged before the head asks the manager, and only a head asks, so a
    // chain makes one request. A dead or already flagged segment ends the pass down the chain.
    if (csWorm* next = m_lpNextsegment.get()) next->REGEN(true);
    if (m_iSegmentrole == 0)
        if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->RegenMonster(this, m_fShowdist);
}

// Counts this segment and those behind it, so only a call on the head gives the full length.
int32_t csWorm::COUNT() const {
    int32_t n = 1;
    for (const csWorm* s = m_lpNextsegment.get(); s; s = s->m_lpNextsegment.get()) ++n;
    return n;
}

// InitMonsterTail leaves a tail without AI data, so the list is read from the front of the chain.
std::shared_ptr<const jsAidataArray> csWorm::AIDATA() const {
    const csWorm* head = this;
    while (const csWorm* prev = head->m_lpPrevsegment.get()) head = prev;
    return head->m_lpAidata;
}

// The row lies inside the table that m_lpMonsterdata holds, so the pointer must not outlive that
// reference. Null means no data or a grade outside the table.
const jsMonsterBase* csWorm::GRADEROW() const {
    if (!m_lpMonsterdata || !m_lpMonsterdata->BASEDATAS) return nullptr;
    const auto& rows = *m_lpMonsterdata->BASEDATAS;
    if (m_iGrade < 0 || static_cast<size_t>(m_iGrade) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(m_iGrade)];
}

float csWorm::Heading() const { return Wrap360(transform()->eulerAngles().z); }

csWorm* csWorm::GetCloseEnemy(const eng::Transform* tf, float maxDistance) const {
    return tf ? GetCloseEnemy(tf->position(), maxDistance) : nullptr;
}

csWorm* csWorm::GetCloseEnemy(eng::Vector3 point, float maxDistance) const {
    csWorm* best = nullptr;
    // Starting at the limit makes it exclusive: a segment exactly maxDistance away is not found.
    float bestDist = maxDistance;
    for (const csWorm* s = this; s; s = s->TAIL()) {
        if (s->DEAD() || s->OUT()) continue;
        const float d = eng::Vector3::Distance(s->transform()->position(), point);
        if (d < bestDist) {  // strictly nearer: a tie keeps the one nearer the head
            bestDist = d;
            best = const_cast<csWorm*>(s);
        }
    }
    return best;
}

// Hands out a stamp for one search, under which each segment measures its distance at most once.
std::uint32_t csWorm::NewSearch() noexcept {
    static std::uint32_t last = 0;
    if (++last == 0) ++last;  // 0 marks a segment never searched
    return last;
}

float csWorm::SearchDistance(eng::Vector3 point, std::uint32_t search) const {
    // Only the stamp is compared, not the point. A stamp must therefore stay with one point, and a
    // segment that moves during the search keeps its first distance.
    if (m_searchStamp != search) {
        m_searchStamp = search;
        m_searchDistance = eng::Vector3::Distance(transform()->position(), point);
    }
    return m_searchDistance;
}

csWorm* csWorm::GetCloseEnemy(eng::Vector3 point, float maxDistance, std::uint32_t search,
                              float& distance) const {
    csWorm* best = nullptr;
    float bestDist = maxDistance;
    for (const csWorm* s = this; s; s = s->TAIL()) {
        if (s->DEAD() || s->OUT()) continue;
        const float d = s->SearchDistance(point, search);
        if (d < bestDist) {  // as above: a tie keeps the one nearer the head
            bestDist = d;
            best = const_cast<csWorm*>(s);
        }
    }
    // When nothing is found this is maxDistance, so the caller must test the returned pointer and
    // not the distance.
    distance = bestDist;
    return best;
}

// ---- set-ups ----

bool csWorm::InitStats(int32_t uniqindex, int32_t grade, const std::shared_ptr<const jsMonsterdata>& monster,
                       int32_t level, float hpfactor) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    // Both checks come before the first write, so a failed set-up leaves the segment's earlier
    // grade, level and data as they were.
    if (!monster || !monster->BASEDATAS || grade < 0 ||
        static_cast<size_t>(grade) >= monster->BASEDATAS->size()) {
        eng::Debug::LogError("monster {} has no stat row for grade {}", monster ? monster->UNIQINDEX : 0,
                             grade);
        return false;
    }
    if (!data) {
        eng::Debug::LogError("monster {} set up without the table store", monster->UNIQINDEX);
        return false;
    }
    m_iGrade = grade;
    m_iLevel = level;
    m_iUniqindex = uniqindex;
    const jsMonsterBase& row = (*monster->BASEDATAS)[static_cast<size_t>(grade)];
    const double hp = data->GetMonsterHp(*monster, level, grade, hpfactor);
    InitCharacter(1, level, hp, row.LONGATTACK, row.CRASHATTCK, monster->ISSHOWENERGY == 1);
    m_lpMonsterdata = monster;
    return true;
}

void csWorm::DrawAP(int32_t ap, bool boss, bool bosswave) {
    // A non-zero amount is taken as given and skips the draw.
    if (ap != 0) {
        m_iAP = ap;
        return;
    }
    m_iAP = 0;
    const jsMonsterBase* row = GRADEROW();
    // In a boss wave only the boss draws. Otherwise the row's APPROB decides between its full AP
    // and 0.
    if (row && (boss || !bosswave) && row->APPROB > 0)
        m_iAP = eng::Random::Range(0, 100) < row->APPROB ? row->AP : 0;
}

float csWorm::WaveHpFactor() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    return gm ? gm->WAVEMONSTERHP() : 0.f;
}

bool csWorm::InitMonsterHead(int32_t /*bossnumber*/, int32_t uniqindex, int32_t grade,
                             std::shared_ptr<const jsMonsterdata> monster,
                             std::shared_ptr<const jsAidataArray> aidata, eng::GameObject* target,
                             eng::Vector3 /*facing*/, float showdist, float playtime, float regendist,
                             int32_t ap, int32_t level, bool /*summoned*/, bool boss, bool dangle,
                             bool /*avoidmonster*/, int32_t /*strikermodel*/, bool bosswave, float extrahp) {
    m_bImageworm = true;
    // The wave's factor and the extra one are added, not multiplied: 0.5 and 0.2 give 0.7.
    if (!InitStats(uniqindex, grade, monster, level, WaveHpFactor() + extrahp)) return false;
    m_objAitarget = target;
    m_lpAidata = std::move(aidata);
    m_fShowdist = showdist;
    m_fPlaytime = playtime;
    m_fPlaytimer = 0;
    m_bDangle = dangle;
    m_fRegendist = regendist;
    // The draw reads the grade's row, so it has to follow InitStats.
    DrawAP(ap, boss, bosswave);
    return true;
}

bool csWorm::InitMonsterTail(int32_t uniqindex, int32_t grade, std::shared_ptr<const jsMonsterdata> monster,
                             int32_t /*ap*/, float spacing, csWorm* prev, int32_t level, bool summoned,
                             bool imageworm, float extrahp) {
    if (!prev) {
        eng::Debug::LogError("tail segment of monster {} without a segment in front", uniqindex);
        return false;
    }
    // Stats come before the links, so a tail that fails here is never hooked into the chain.
    if (!InitStats(uniqindex, grade, monster, level, WaveHpFactor() + extrahp)) return false;
    m_objAitarget = nullptr;
    m_lpAidata = nullptr;
    m_lpPrevsegment = prev;
    prev->m_lpNextsegment = this;
    // For a tail this field is the gap kept to the segment in front, as FollowPrevsegment uses it.
    m_fShowdist = spacing;
    m_iSegmentrole = 1;
    m_bSummoned = summoned;
    m_bDangle = true;
    m_bImageworm = imageworm;
    // The amount is copied from the segment in front, so the head must have made its draw before
    // its tails are set up.
    m_iAP = prev->m_iAP;
    return true;
}

// ---- the engine's steps ----

void csWorm::Start() {
    m_iTeamnumber = 0;
    m_arrLastaction3 = {-1, -1};
    HideEnergyUI();
    if (eng::GameObject* image = gameObject()->FindChild("Axis/Image")) {
        m_tfFigure = image->transform();
        image->transform()->SetRotation(eng::Quaternion::identity());
    }
    if (eng::GameObject* axis = gameObject()->FindChild("Axis")) {
        if (auto* anim = axis->GetComponent<eng::Animation>()) {
            m_lpAnimation = anim;
            // The clip found is read-only, so a looping copy is added before it is played. A clip
            // that already loops is used as it is.
            if (const eng::AnimationClip* idle = anim->GetClip(kIdleClip); idle && !idle->loop) {
                eng::AnimationClip looping = *idle;
                looping.loop = true;
                anim->AddClip(std::move(looping));
            }
            anim->Play(kIdleClip);
        }
    }
    BindContactRelay();
}

void csWorm::BindContactRelay() {
    eng::Transform* figure = SPINE();
    if (!figure) return;
    auto* relay = figure->gameObject()->GetComponent<csHeroCollision>();
    // An existing relay is reused, so binding again does not add a second one to the figure.
    if (!relay) relay = figure->gameObject()->AddComponent<csHeroCollision>();
    relay->InitCollision(transform(), csHeroCollision::Bind<csWorm>(this, &csWorm::OnContactEnter),
                         csHeroCollision::Bind<csWorm>(this, &csWorm::OnContactExit));
}

void csWorm::TellAttackerHit(csCharacter* attacker, float removed) {
    if (csEnergyUI* bar = attacker ? attacker->ENERGYUI() : nullptr) bar->Hit(removed);
}

void csWorm::HideEnergyUI() {
    if (csEnergyUI* bar = ENERGYUI()) bar->gameObject()->SetActive(false);
}

void csWorm::FixedUpdate() {
    // The base step runs before the checks below, so it goes on for a dead unit and while the game
    // is not timing.
    csCharacter::FixedUpdate();
    if (DEAD()) return;
    const csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm || !gm->ISGAMETIMING()) return;
    if (const csHero* hero = gm->m_lpHero.get(); hero && hero->SHOWACTIVE()) return;

    // At most one expired contact is dropped per step; if several worms vanish at once, the list
    // clears over the following steps.
    const auto gone = std::find_if(m_arrContacts.begin(), m_arrContacts.end(),
                                   [](const eng::Ref<csWorm>& c) { return c.get() == nullptr; });
    if (gone != m_arrContacts.end()) m_arrContacts.erase(gone);

    eng::Transform* axis = m_lpAnimation ? m_lpAnimation->transform() : nullptr;
    if (m_iSegmentrole == 1) {
        FollowPrevsegment();
        const csWorm* prev = m_lpPrevsegment.get();
        // The first child of the segment in front is read as its axis, whose x sign tells which
        // way it is mirrored.
        const eng::Transform* front = prev ? prev->transform()->GetChild(0) : nullptr;
        if (m_bImageworm && axis && front) {
            const float ps = front->localScale().x;
            const float s = axis->localScale().x;
            // A tail copies the mirroring in front: a front scale of 1 against -1 here gives (1,
            // 1), and -1 against 1 gives (-1, 1). Equal signs leave the scale alone.
            if (ps > 0.f && s < 0.f)
                axis->SetLocalScale({ps, ps, 1.f});
            else if (ps <= 0.f && s >= 0.f)
                axis->SetLocalScale({-std::fabs(ps), std::fabs(ps), 1.f});
        }
    } else if (m_iSegmentrole == 0) {
        if (m_bImageworm) {
            // A confused head neither mirrors nor runs its AI, and returning here also skips the
            // depth update at the end.
            if (ISCONFUSE()) return;
            if (axis) {
                // The art faces left: mirrored while the head moves right.
                const float vx = transform()->up().x;
                const float s = axis->localScale().x;
                if (s > 0.f && vx >= 0.f)
                    axis->SetLocalScale({-s, s, 1.f});
                else if (s <= 0.f && vx < 0.f)
                    axis->SetLocalScale({std::fabs(s), std::fabs(s), 1.f});
            }
        }
        UpdateMonsterAI();
    }

    // Depth follows the height on screen: halfway up the view gives z 0.005, so lower units get a
    // smaller z.
    if (const eng::Camera* cam = eng::Camera::main()) {
        eng::Vector3 p = transform()->position();
        p.z = 0.01f * cam->WorldToViewportPoint(p).y;
        transform()->SetPosition(p);
    }
}

void csWorm::FollowPrevsegment() {
    const csWorm* prev = m_lpPrevsegment.get();
    if (!prev) return;
    const eng::Vector3 front = prev->transform()->position();
    const eng::Vector3 diff = front - transform()->position();
    // Two segments on the same spot have no direction between them; without this test the bearing
    // would come out as 0 and the tail would swing round to it.
    if (diff.x != 0.f || diff.y != 0.f) {
        const float turn = Corrected(Bearing(diff.x, diff.y), Heading());
        if (turn != 0.f) Rotate(turn);
    }
    const float len = diff.magnitude();
    const eng::Vector3 dir = len > 1e-5f ? diff / len : eng::Vector3::zero();
    // The segment is placed at the exact gap whether it was too far or too near. With the front at
    // (0, 10), this one at (0, 4) and a gap of 2, it lands on (0, 8). Where both coincide the
    // direction is zero and it stays on the front's position.
    transform()->SetPosition(front - dir * m_fShowdist);
}

void csWorm::Rotate(float degrees) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    eng::GameObject* mark = gm ? gm->m_objTargeton.get() : nullptr;
    const bool detached = mark && mark->parent() == gameObject();
    // The target mark is taken off for the turn, keeping its world pose, so that it does not
    // rotate with the unit. Afterwards it is hung back at the unit's origin.
    if (detached) mark->SetParent(nullptr, true);
    transform()->Rotate(0.f, 0.f, degrees);
    // The sprite never turns, it only mirrors.
    if (eng::Transform* figure = SPINE()) figure->SetRotation(eng::Quaternion::identity());
    if (detached) {
        mark->SetParent(gameObject(), true);
        mark->transform()->SetLocalPosition(eng::Vector3::zero());
    }
}

// ---- damage ----

bool csWorm::TakeHit(float power, bool body, float gloveIgnore, float longIgnore, float crashIgnore,
                     float& shown, float& removed) {
    // Cleared before the checks, so a refused hit reports zero for both amounts.
    shown = removed = 0;
    if (DEAD() || APPEAR() || OUT() || REGEN()) return false;
    const csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm || !gm->ISGAMETIMING()) return false;
    if (const csHero* hero = gm->m_lpHero.get(); hero && hero->DEAD()) return false;
    const jsMonsterBase* row = GRADEROW();
    // An infinite or NaN power is refused before it can reach the health.
    if (!row || !std::isfinite(power)) return false;

    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const float g = data ? data->m_fMonstergrowrate : 0.f;
    float armor = body ? row->CRASHARMOR : row->LONGARMOR;
    // Armour grows linearly from level 1: a base of 20 with a rate of 0.1 is 24 at level 3.
    armor = armor + armor * g * static_cast<float>(m_iLevel - 1);
    const float r = ArmorReduction(armor, power, 40.f);
    // The least a hit does before m_fDamagedown is a tenth of its power, rounded down: 57 gives 5.
    const float floorValue = std::floor(power + power * -0.9f);
    const float pierce = body ? crashIgnore : longIgnore;
    // The pierce factor is a fraction but gloveIgnore is a percentage. Power 100, a reduction of
    // 30, pierce 0.5, GLOVE 4 and gloveIgnore 50 leave 100 - 15 = 85, less 2, so 83.
    const float d =
        std::ceil(power - (r - pierce * r) * power * 0.01f) - (row->GLOVE - row->GLOVE * gloveIgnore * 0.01f);
    // A hit never heals, whatever the armour and the factors.
    shown = std::max(0.f, std::max(m_fDamagedown, 0.f) * std::max(d, floorValue));
    removed = ApplyDamage(shown, false);
    // True means the hit was accepted, not that it hurt: with m_fDamagedown at 0 or below, shown
    // is 0.
    return true;
}

void csWorm::ShowDamage(bool boss, float shown, float removed, bool critical, bool altNumber) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm) return;
    eng::Transform* number =
        gm->MonsterDamage(UNIQINDEX(), boss, shown, removed, critical, altNumber, DEAD());
    if (!number) return;
    // The setting indexes the two tables above, so values outside 0..2 are brought to the nearest
    // end.
    const int32_t size = std::clamp(csIngameSetting::m_iFontsize, 0, 2);
    const float spread = kFontSpread[size];
    const float scale = kFontScale[size];
    const eng::Transform* anchor = m_tfParentUI ? m_tfParentUI.get() : transform();
    const eng::Camera* cam = eng::Camera::main();
    eng::Vector3 point = cam ? cam->WorldToScreenPoint(anchor->position()) : anchor->position();
    // Parenting keeps the local pose and would shift the number on screen, so it comes before the
    // position and scale are set.
    if (eng::GameObject* holder = gm->m_FontManager.get()) number->SetParent(holder->transform(), false);
    point.x += eng::Random::Range(-spread, spread);
    number->SetPosition(point);
    number->SetLocalScale({scale, scale, scale});
    gm->ReleaseNumber(number->gameObject(), 1.f);
}

// The source must not be null. Standing exactly on it gives a zero direction instead of a division
// by zero.
void csWorm::KnockbackFrom(const eng::Transform* source, float distance) {
    const eng::Vector3 v = transform()->position() - source->position();
    const float len = v.magnitude();
    StartKnockback(len < 1e-5f ? eng::Vector3::zero() : v / len, distance);
}

void csWorm::HideTargeton() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    eng::GameObject* mark = gm ? gm->m_objTargeton.get() : nullptr;
    // The mark is shared through the manager, so it is hidden only while it hangs on this unit.
    if (mark && mark->parent() == gameObject()) mark->SetActive(false);
}

void csWorm::PlayDeadsound() const {
    csSoundManager* sm = csSoundManager::INSTANCE.get();
    if (!sm || !m_lpMonsterdata || !m_lpMonsterdata->DEADSOUND) return;
    sm->Deadsound(eng::Resources::Load<eng::AudioClip>("Sound/" + *m_lpMonsterdata->DEADSOUND));
}

// Returns true only when this hit kills; a refused hit and one that is survived both give false.
bool csWorm::Damage(int32_t /*kind*/, eng::Transform* source, csCharacter* attacker, float power, bool body,
                    float gloveIgnore, float longIgnore, float crashIgnore, bool critical, int32_t /*flag*/,
                    bool altNumber) {
    float shown = 0, removed = 0;
    if (!TakeHit(power, body, gloveIgnore, longIgnore, crashIgnore, shown, removed)) return false;
    if (removed > 0 && attacker && attacker->TEAMNUMBER() == 1) TellAttackerHit(attacker, removed);
    // The number is made after the health has changed, so the DEAD() passed on with it already
    // reflects this hit.
    if (shown > 0 && attacker) ShowDamage(false, shown, removed, critical, altNumber);
    if (!DEAD()) {
        // A survivor is pushed back by 1, and only while it is moving and not in formation; a
        // killing hit below pushes by 3 without those conditions.
        if (m_fCurspeed > 0 && source && !ISFORMATION()) KnockbackFrom(source, 1.f);
        return false;
    }
    if (source) KnockbackFrom(source, 3.f);
    PlayDeadsound();
    DeadMonster(true, attacker);
    HideEnergyUI();
    HideTargeton();
    return true;
}

// ---- death and removal ----

void csWorm::Promote(csWorm* next) const {
    // The next segment takes over the action state and timers as well as the target, so the AI
    // goes on from where the dead head was. Its follow gap is replaced by the head's m_fShowdist,
    // and its AP stays its own.
    next->m_iSegmentrole = 0;
    next->m_objAitarget = m_objAitarget;
    next->m_fShowdist = m_fShowdist;
    next->m_lpAidata = m_lpAidata;
    next->m_lpMonsterdata = m_lpMonsterdata;
    next->m_fPlaytime = m_fPlaytime;
    next->m_fPlaytimer = m_fPlaytimer;
    next->m_fRegendist = m_fRegendist;
    next->m_iAistep = m_iAistep;
    next->m_lpAction1 = m_lpAction1;
    next->m_arrAction2 = m_arrAction2;
    next->m_lpAction3 = m_lpAction3;
    next->m_lpAttacktype = m_lpAttacktype;
    next->m_iAction1order = m_iAction1order;
    next->m_fActionvalue1 = m_fActionvalue1;
    next->m_fActionvalue2 = m_fActionvalue2;
    next->m_fAttacktime = m_fAttacktime;
    next->m_iActionphase = m_iActionphase;
    next->m_bIsboss = m_bIsboss;
}

bool csWorm::ReportDeath(csCharacter* killer) {
    // Set before the manager is called, so a call to DeadMonster from within it returns at once
    // instead of reporting twice.
    m_bDeadreported = true;
    csGameManager* gm = csGameManager::INSTANCE.get();
    const bool taken =
        gm ? gm->DeadMonsterforCheckcollision(this, SPINE(), m_bSelfdestruct, m_bSummoned, killer) : false;
    // The links are read after the manager's call, which still sees the chain whole. Taking B out
    // of A-B-C then joins A and C; without a segment in front, the next one becomes the first.
    csWorm* prev = m_lpPrevsegment.get();
    csWorm* next = m_lpNextsegment.get();
    if (prev) prev->m_lpNextsegment = next;
    if (next) next->m_lpPrevsegment = prev;
    if (m_iSegmentrole == 0 && next) {
        Promote(next);
        // A segment may hang under the head's object; the new head must outlive it.
        eng::GameObject* holder = gm ? gm->m_EnemyManager.get() : nullptr;
        next->gameObject()->SetParent(holder, true);
        if (gm) gm->ChangeArrowTail(gameObject(), next->gameObject());
    }
    return taken;
}

void csWorm::DeathEffect(bool taken) {
    // When the manager's call returned true, no effect is made here.
    if (taken || !m_lpMonsterdata || !m_lpMonsterdata->EFFECT || m_lpMonsterdata->EFFECT->empty()) return;
    if (csGameManager* gm = csGameManager::INSTANCE.get())
        gm->CreateEffect(*m_lpMonsterdata->EFFECT, transform()->position(), 2.f);
}

bool csWorm::DeadMonster(bool animate, csCharacter* killer) {
    // A second death report counts as done and drops nothing again.
    if (m_bDeadreported) return true;
    const bool taken = ReportDeath(killer);
    // Only an image worm drops its AP and has its object removed here; for the others just the
    // report and the effect happen.
    if (m_bImageworm) {
        if (m_iAP > 0)
            if (csGameManager* gm = csGameManager::INSTANCE.get())
                gm->CreateAP(m_iAP, transform()->position());
        if (animate && m_lpAnimation) {
            m_lpAnimation->Play(kDeadClipName);
            // The object is kept for the clip's length so that the death animation can be seen.
            csResourceManager::DestroyEffect2(gameObject(), kDeadClip);
        } else {
            eng::Destroy(gameObject());
        }
    }
    DeathEffect(taken);
    return true;
}

void csWorm::DestroyMonster(bool animate) {
    if (DEAD()) return;
    HP(0);
    // Removes this segment and those behind it, stopping at one already dead. There is no death
    // report, AP or effect on this path, and the segments in front are left in place.
    if (csWorm* next = m_lpNextsegment.get()) next->DestroyMonster(animate);
    if (animate && m_lpAnimation) {
        m_lpAnimation->Play(kDeadClipName);
        csResourceManager::DestroyEffect2(gameObject(), kDeadClip);
    } else {
        eng::Destroy(gameObject());
    }
}

void csWorm::RegenMonster(eng::Vector3 point) {
    m_bRegen = false;
    if (m_iSegmentrole == 1) {
        const float x = eng::Random::Range(-1.f, 1.f);
        const float y = eng::Random::Range(-1.f, 1.f);
        const float len = std::sqrt(x * x + y * y);
        // The random offset is stretched to the follow gap: (0.3, 0.4) has length 0.5, so a gap of
        // 2 gives (1.2, 1.6). A draw too close to zero adds no offset.
        if (len > 1e-5f) point += eng::Vector3{x / len, y / len, 0.f} * m_fShowdist;
    }
    transform()->SetPosition(point);
    // The shifted point is passed on, so each tail is placed around the segment in front of it and
    // not around the head.
    if (csWorm* next = m_lpNextsegment.get()) next->RegenMonster(point);
    APPEAR(true);
}

void csWorm::ExcuteAttack(const jsAttacktype* attacktype) {
    m_lpAttacktype = attacktype;
    if (!attacktype || attacktype->ACTIONTYPEINDEX != 11) return;
    // m_fSpeeddown is a fraction: speed 4 with 0.25 leaves 3. The lower limit keeps a value above
    // 1 from driving the worm backwards.
    const float speed = std::max(0.f, attacktype->SPEED - attacktype->SPEED * m_fSpeeddown);
    transform()->Translate(0.f, eng::Time::deltaTime * speed, 0.f, eng::Space::Self);
}

// ---- contacts between heads ----

bool csWorm::CanMeet(const csWorm* other) const {
    if (!other || other == this) return false;
    // A head touches its own tails all the time, so the segments behind it do not count as a
    // meeting.
    for (const csWorm* s = m_lpNextsegment.get(); s; s = s->m_lpNextsegment.get())
        if (s == other) return false;
    // A worm already listed is not added twice, since OnContactExit removes a single entry.
    for (const auto& c : m_arrContacts)
        if (c.get() == other) return false;
    // Both sides need an ISMEET of 0, and the other worm must already have its data.
    if (m_lpMonsterdata && m_lpMonsterdata->ISMEET != 0) return false;
    return other->m_lpMonsterdata && other->m_lpMonsterdata->ISMEET == 0;
}

namespace {
// The collider sits two levels below its unit, as Axis/Image does in Start, so the unit is the
// parent's parent.
eng::GameObject* UnitRootOf(const eng::Collider2D* zone) {
    eng::GameObject* p = zone->gameObject()->parent();
    return p ? p->parent() : nullptr;
}
}  // namespace

void csWorm::OnContactEnter(eng::Collider2D* other) {
    // Only a head that is set up and not confused collects contacts.
    if (m_iSegmentrole != 0 || ISCONFUSE() || !m_lpMonsterdata) return;
    if (!other || !other->CompareTag("ENEMY")) return;
    eng::GameObject* root = UnitRootOf(other);
    csWorm* worm = root ? root->GetComponent<csWorm>() : nullptr;
    if (CanMeet(worm)) m_arrContacts.emplace_back(worm);
}

// Unlike entering, leaving does not check the role or confusion, so a contact noted earlier is
// still removed after either has changed.
void csWorm::OnContactExit(eng::Collider2D* other) {
    if (!other || !other->CompareTag("ENEMY")) return;
    eng::GameObject* root = UnitRootOf(other);
    const csCharacter* unit = root ? root->GetComponent<csCharacter>() : nullptr;
    if (!unit) return;
    const auto it = std::find_if(m_arrContacts.begin(), m_arrContacts.end(),
                                 [unit](const eng::Ref<csWorm>& c) { return c.get() == unit; });
    if (it != m_arrContacts.end()) m_arrContacts.erase(it);
}
