// Target queries, the lock-on mark and the pointer arrows of the battle manager.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMonster.h"
#include "game/battle/csWorm.h"

namespace {
// Distance from the centre to the left or right edge of the arrow layer, not its full width:
// UpdateArrow keeps arrows between -920 and 920.
constexpr float kReferenceWidth = 960.f;
constexpr float kSideHudMargin = 400.f;  // PvP and abyss HUDs take the right side
constexpr eng::Color kHeroArrowColor{0.1650943f, 0.5883166f, 1.f, 1.f};

float DistanceTo(const eng::Component* unit, eng::Vector3 from) {
    return eng::Vector3::Distance(unit->transform()->position(), from);
}
}  // namespace

// Works out the two values UpdateArrow needs, so it has to run before the first arrow is placed
// and again if the screen size changes. For 1920 by 1080 the ratio is 0.5625, the half height 540
// and the angle to the corner about 29.4 degrees. The casts come before the division because 1080
// / 1920 in integers is 0.
void csGameManager::InitArrowscreen() {
    const float ratio = static_cast<float>(eng::Screen::height()) / static_cast<float>(eng::Screen::width());
    m_fReferenceheight = ratio * kReferenceWidth;
    m_fScreenangle = std::atan(ratio) * 180.f / std::numbers::pi_v<float>;
}

// Works in two stages: gathers one segment for each worm plus the living ships of other teams,
// then picks the nearest. Returns null when nothing is closer than maximum.
csCharacter* csGameManager::GetCloseEnemy(eng::Transform* seeker, float maximum, int32_t seekerteam,
                                          int32_t copyflag) {
    if (!seeker) return nullptr;
    // Null when the seeker is not a csHero; the decoy rule and the second abyss pass are then
    // skipped.
    csHero* self = seeker->GetComponent<csHero>();
    const bool copy = copyflag != 0;

    // A member list shared by all calls, so the method must not be entered again while one is
    // running. It holds plain pointers and is emptied before returning, so none is kept past the
    // call.
    m_lpCandidates.clear();
    const eng::Vector3 from = seeker->position();
    // A decoy's copy outside team 1 looks for ships alone; the worms are left out of its search.
    const bool decoyCopy = copy && self && self->ISDECOY() && self->TEAMNUMBER() != 1;
    if (eng::GameObject* enemies = m_EnemyManager.get(); enemies && !decoyCopy) {
        // Segments are children too: chains overlap, and each segment's distance is found once.
        const std::uint32_t search = csWorm::NewSearch();
        for (int i = 0; i < enemies->childCount(); ++i) {
            csWorm* worm = enemies->GetChild(i)->GetComponent<csWorm>();
            if (!worm || worm->APPEAR() || worm->DEAD() || worm->ISNOCOLLISION() || worm->ISAVOIDMONSTER())
                continue;
            float d = 0.f;
            if (csWorm* segment = worm->GetCloseEnemy(from, maximum, search, d))
                m_lpCandidates.push_back({segment, d});
        }
    }
    // Ships are gathered at any distance; the limit is applied in the pick below.
    if (eng::GameObject* ships = m_SpaceshipManager.get()) {
        for (int i = 0; i < ships->childCount(); ++i) {
            csCharacter* ship = ships->GetChild(i)->GetComponent<csCharacter>();
            if (ship && ship->TEAMNUMBER() != seekerteam && !ship->DEAD())
                m_lpCandidates.push_back({ship, DistanceTo(ship, from)});
        }
    }

    const bool abyss = ISABYSSGAME();
    const csHero* hero = m_lpHero.get();
    const csCharacter* herotarget = copy && hero ? hero->TARGETMONSTER() : nullptr;
    csCharacter* best = nullptr;
    // Starting from maximum with a strict comparison means that a unit at exactly that distance is
    // not taken, and that of two equally near the one gathered first wins, so worms come before
    // ships.
    float bestDist = maximum;
    for (const auto& [c, d] : m_lpCandidates) {
        // In the abyss the first pass considers bosses alone; the second pass may bring in the
        // rest.
        if (abyss && !c->ISBOSS()) continue;
        // A copy leaves the hero's own target to the hero while there is another.
        if (copy && !c->ISBOSS() && c == herotarget && m_lpCandidates.size() > 1) continue;
        if (d < bestDist) {
            best = c;
            bestDist = d;
        }
    }
    if (abyss && self) {
        const csCollisionManager* sensor = self->MYGAMEMANAGER();
        // Runs when no boss was found or the one found is out of shooting range. bestDist is not
        // reset, so the boss loses its place just to something nearer: with a boss at 8, a segment
        // at 5 replaces it and one at 9 does not.
        if (!best || !sensor || !sensor->IsShootingRange(best)) {
            for (const auto& [c, d] : m_lpCandidates) {
                if (d < bestDist) {
                    best = c;
                    bestDist = d;
                }
            }
        }
    }
    m_lpCandidates.clear();
    return best;
}

std::vector<eng::Ref<csCharacter>> csGameManager::GetCloseEnemies(csCharacter* seeker, int32_t count,
                                                                  float maximum) {
    if (!seeker) return {};
    return GetCloseEnemies(seeker, seeker->TEAMNUMBER(), count, maximum);
}

// Returns the nearest units first, at most count of them. Here a unit at exactly maximum still
// counts, unlike in GetCloseEnemy, and neither the DEAD nor the abyss boss test is applied.
std::vector<eng::Ref<csCharacter>> csGameManager::GetCloseEnemies(csCharacter* seeker, int32_t seekerteam,
                                                                  int32_t count, float maximum) {
    std::vector<eng::Ref<csCharacter>> result;
    if (!seeker) return result;
    const eng::Vector3 from = seeker->transform()->position();

    // Every unit in reach with its distance, in walk order; enemies at the
    // same distance are all kept, the earlier first: keyed by distance, a ring
    // of enemies would leave a multi-target skill fewer targets than it may take.
    m_lpRanked.clear();
    // The order number is the list's size before the unit is added, that is, its place in the
    // walk.
    auto rank = [&](csCharacter* unit) {
        const float d = DistanceTo(unit, from);
        if (d <= maximum) m_lpRanked.push_back({d, static_cast<int32_t>(m_lpRanked.size()), unit});
    };
    if (eng::GameObject* enemies = m_EnemyManager.get()) {
        for (int i = 0; i < enemies->childCount(); ++i) {
            csWorm* head = enemies->GetChild(i)->GetComponent<csWorm>();
            // APPEAR is asked of the child alone; when it is set, the whole chain behind it is
            // left out.
            if (!head || head->APPEAR()) continue;
            for (csWorm* segment = head; segment; segment = segment->TAIL()) rank(segment);
        }
    }
    if (eng::GameObject* ships = m_SpaceshipManager.get()) {
        for (int i = 0; i < ships->childCount(); ++i) {
            csHero* ship = ships->GetChild(i)->GetComponent<csHero>();
            if (ship && ship->TEAMNUMBER() != seekerteam) rank(ship);
        }
    }
    // std::sort does not keep equal elements in order, so the order number settles ties and the
    // same scene gives the same targets.
    std::sort(m_lpRanked.begin(), m_lpRanked.end(), [](const Ranked& a, const Ranked& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });

    // A count of zero or less still asks for one target. Raising it before the cast matters, since
    // a negative number would turn into a huge size_t. With 3 wanted and 2 in reach, n is 2.
    const size_t wanted = static_cast<size_t>(std::max(count, 1));
    const size_t n = std::min(wanted, m_lpRanked.size());
    result.reserve(n);
    for (size_t i = 0; i < n; ++i) result.emplace_back(m_lpRanked[i].unit);
    m_lpRanked.clear();
    return result;
}

// Finds the nearest child of the enemy manager whose direction from origin differs from angle by
// less than tolerance, both in degrees. Null when no child fits or when the nearest one has no
// csMonster.
csMonster* csGameManager::GetAngleEnemy(eng::Vector3 origin, float angle, float tolerance,
                                        const eng::GameObject* excluded) {
    eng::GameObject* enemies = m_EnemyManager.get();
    if (!enemies) return nullptr;
    eng::GameObject* best = nullptr;
    float bestDist = 100000.f;
    for (int i = 0; i < enemies->childCount(); ++i) {
        eng::GameObject* child = enemies->GetChild(i);
        if (child == excluded) continue;
        const eng::Vector3 p = child->transform()->position();
        // Brings the child's direction to the same turn and range as the angle passed in, so the
        // two can be subtracted.
        const float a = Reduce360(DirectionAngle(p.x - origin.x, p.y - origin.y) - 90.f);
        if (std::fabs(angle - a) >= tolerance) continue;
        const float d = eng::Vector3::Distance(p, origin);
        if (d < bestDist) {
            best = child;
            bestDist = d;
        }
    }
    return best ? best->GetComponent<csMonster>() : nullptr;
}

float csGameManager::GetAngle(eng::Vector3 v) { return DirectionAngle(v.x, v.y); }

// A single mark is moved from target to target. Passing null takes it off and hides it.
void csGameManager::LockOn(csCharacter* target) {
    // Made on first use, and again whenever the reference reads empty.
    if (!m_objTargeton) m_objTargeton = eng::Instantiate(m_pfTargeton.get(), nullptr);
    eng::GameObject* mark = m_objTargeton.get();
    if (!target) {
        if (mark) {
            // Detached before hiding, so that it does not stay a child of the old target and go
            // away with it.
            mark->SetParent(nullptr, true);
            mark->SetActive(false);
        }
        m_lpLockontarget = nullptr;
        return;
    }
    // Calling again with the same target changes nothing, so the animation is not restarted each
    // time.
    if (target == m_lpLockontarget.get() || !mark) return;
    mark->SetParent(target->gameObject(), false);
    mark->SetActive(true);
    // Position and scale are set again after the change of parent, so the mark sits at the new
    // target's origin with nothing left over from the previous one.
    mark->transform()->SetLocalPosition(eng::Vector3::zero());
    mark->transform()->SetLocalScale(eng::Vector3::one());
    if (auto* anim = mark->GetComponent<eng::Animation>()) anim->Play("Ani_Lockon");
    m_lpLockontarget = target;
}

// Shared by both arrow tables. The arrow is created before the table is touched, so a failed
// creation leaves no empty entry behind.
eng::GameObject* csGameManager::MakeTableArrow(eng::GameObject* obj, std::map<uint64_t, ArrowEntry>& table,
                                               const char* name) {
    if (!obj) return nullptr;
    eng::GameObject* arrow = eng::Instantiate(m_pfArrow.get(), m_objArrowmanager.get());
    if (!arrow) return nullptr;
    arrow->SetName(name);
    arrow->transform()->SetLocalScale(eng::Vector3::one());
    // Adds an empty entry for an object not seen before, in which case there is no old arrow to
    // destroy.
    ArrowEntry& entry = table[obj->instanceId()];
    // A second arrow for the same object replaces the first instead of leaving it stranded.
    if (eng::GameObject* old = entry.arrow.get()) eng::Destroy(old);
    entry = {obj, arrow};
    return arrow;
}

eng::GameObject* csGameManager::MakeArrow(eng::GameObject* monster) {
    // The monsters' table also holds the ship a decoy battle or an escort mission guards.
    const auto* ship = monster ? monster->GetComponent<csHero>() : nullptr;
    eng::GameObject* arrow = MakeTableArrow(monster, m_hashMonsterarrows,
                                            ship && ship->TEAMNUMBER() == 1 ? "Guardarrow" : "Monsterarrow");
    // Placed at once, so the arrow does not wait at the template's position for the next
    // UpdateArrows.
    if (arrow) UpdateArrow(monster, arrow);
    return arrow;
}

eng::GameObject* csGameManager::MakeHeroArrow(eng::GameObject* unit) {
    eng::GameObject* arrow = MakeTableArrow(unit, m_hashUnitarrows, "Opponentarrow");
    if (!arrow) return nullptr;
    if (auto* image = arrow->GetComponent<eng::Image>()) image->SetColor(kHeroArrowColor);
    UpdateArrow(unit, arrow);
    return arrow;
}

// Hands an existing arrow from one object to another, for example when a different object has to
// be pointed at. Does nothing if oldobj has no arrow.
void csGameManager::ChangeArrowTail(eng::GameObject* oldobj, eng::GameObject* newobj) {
    if (!oldobj || !newobj) return;
    auto it = m_hashMonsterarrows.find(oldobj->instanceId());
    if (it == m_hashMonsterarrows.end()) return;
    // Copied before the erase, which destroys the entry that it points to.
    eng::Ref<eng::GameObject> arrow = it->second.arrow;
    m_hashMonsterarrows.erase(it);
    ArrowEntry& entry = m_hashMonsterarrows[newobj->instanceId()];
    // If newobj already had an arrow of its own, that one is destroyed so that a single arrow
    // remains.
    if (eng::GameObject* old = entry.arrow.get(); old && old != arrow.get()) eng::Destroy(old);
    entry = {newobj, arrow};
    UpdateArrow(newobj, arrow.get());
}

// Hides the arrow while the target is on screen; otherwise turns it towards the target and puts it
// where the line from the centre meets the screen edge. Without a hero the arrow is left as it is.
void csGameManager::UpdateArrow(eng::GameObject* target, eng::GameObject* arrow) {
    const csHero* hero = m_lpHero.get();
    if (!target || !arrow || !hero) return;
    const eng::Vector3 p = target->transform()->position();
    if (IsViewScreen(p.x, p.y, p.z)) {
        arrow->SetActive(false);
        return;
    }
    arrow->SetActive(true);

    const eng::Vector3 d = (p - hero->transform()->position()).normalized();
    // The turn is measured from straight up, hence the 90 degrees added below: a target straight
    // above gives 0 and u 90, one to the left gives 90 and u 180.
    const eng::Vector3 e = eng::Quaternion::FromToRotation(eng::Vector3::up(), d).eulerAngles();
    arrow->transform()->SetEulerAngles({e.x, e.y, e.z + 90.f});
    const float u = Reduce360(e.z + 90.f);  // towards the target, counter-clockwise from the right

    const float A = m_fScreenangle;
    const float H = m_fReferenceheight;
    // Slope without its sign. A target straight above or below gives infinity, and H / t then
    // becomes 0, which centres the arrow.
    const float t = d.x != 0.f ? std::fabs(d.y / d.x) : std::numeric_limits<float>::infinity();
    // Assumes a side edge first: at slope 0.5 the arrow goes to x 960, y 480.
    float x = kReferenceWidth;
    float y = kReferenceWidth * t;
    // Between the corner angles the line leaves through the top or bottom instead. With H 540 and
    // a slope of 4/3, u is about 53 degrees, so y is 540 and x is 405.
    if ((A <= u && u < 180.f - A) || (180.f + A <= u && u < 360.f - A)) {
        y = H;
        x = H / t;
    }
    // x and y are still both positive here, so the quadrant of u supplies the signs.
    if (u >= 90.f && u < 180.f) {
        x = -x;
    } else if (u >= 180.f && u < 270.f) {
        x = -x;
        y = -y;
    } else if (u >= 270.f) {
        y = -y;
    }

    const float margin = ISPVPGAME() || ISABYSSGAME() ? kSideHudMargin : 0.f;
    // Keeps arrows 40 inside the edge. The HUD margin narrows the right side alone: the limit
    // there is 920, or 520 in PvP and the abyss, while the left stays at -920.
    x = std::max(std::min(x, kReferenceWidth - margin - 40.f), -920.f);
    // The bottom keeps 140 free, so with H 540 the lowest y is -400.
    y = std::max(std::min(y, H - m_fArrowoffset - 40.f), 140.f - H);
    arrow->transform()->SetLocalPosition({x, y, 0.f});
}

void csGameManager::UpdateArrows() {
    // Entries whose target or arrow reads null are passed over, because UpdateArrow returns at
    // once for them.
    for (const auto& [id, entry] : m_hashMonsterarrows) UpdateArrow(entry.target.get(), entry.arrow.get());
    for (const auto& [id, entry] : m_hashUnitarrows) UpdateArrow(entry.target.get(), entry.arrow.get());
}

// The x scale of the mask serves as a radius around the world origin; the mask's own position is
// not read. With a scale of 4, a ship at (3, 3, 0) is about 4.24 away and so outside. Without a
// mask no ship is outside.
bool csGameManager::IsOutside(const csHero* ship) const {
    const eng::GameObject* mask = m_objRedmask.get();
    if (!ship || !mask) return false;
    return ship->transform()->position().magnitude() > mask->transform()->localScale().x;
}

// Passes target on unchecked, null included, to every child that has a csWorm.
void csGameManager::ChangeMonsterTarget(eng::GameObject* target) {
    eng::GameObject* enemies = m_EnemyManager.get();
    if (!enemies) return;
    for (int i = 0; i < enemies->childCount(); ++i)
        if (csWorm* worm = enemies->GetChild(i)->GetComponent<csWorm>()) worm->ChangeTarget(target);
}

void csGameManager::RollbackRange(csHero* hero) { csCollisionManager::RollbackRange(hero); }
