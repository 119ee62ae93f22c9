// Spawning of the enemies: where a unit is placed and which way it faces, the
// pieces of a timeline row's group (heads, formation members, tail segments)
// with the unit component of each, re-entry points, healer ships, gold
// goblins, worm waves and the clean-up of every enemy.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csBossmonster.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csGoblin.h"
#include "game/battle/csHealer.h"
#include "game/battle/csHero.h"
#include "game/battle/csMonster.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/csWorm.h"
#include "game/data/csJsondatas.h"

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kWaystep = 8.04f;      // spacing of a healer's way markers
// Reached only by a zone of scale above about 410: 255 steps of 8.04 cover some 2050 units, and a
// way ends once it is longer than 5 times the scale.
constexpr int32_t kMaxWaymarks = 256;  // a way longer than this is bad data
constexpr eng::Color kHealerArrowColor{0.2f, 0.9f, 0.3594906f, 1.f};

// (x, y) turned by `degrees` counter-clockwise about z.
eng::Vector3 Turned(eng::Vector3 v, float degrees) {
    // The standard library works in radians, while the angles passed around here are in degrees.
    // Up, (0, 1), turned by 90 becomes (-1, 0); z is passed through.
    const float a = degrees * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// The ahead rule's direction: up, tilted by up to half a unit sideways.
eng::Vector3 AheadDirection() {
    // With y fixed at 1 the vector is never zero, so it can always be normalized. A draw of 0.5
    // tilts it by about 27 degrees from straight up.
    const float r = eng::Random::Range(-0.5f, 0.5f);
    return eng::Vector3{r, 1.f, 0.f}.normalized();
}

// Depth is left out on purpose of the test: objects at different z still count as close when they
// overlap in the battle plane.
float PlaneDistance(eng::Vector3 a, eng::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// ---- look-ups ----

std::shared_ptr<const jsMonsterdata> csGameManager::MonsterRow(int32_t monsterindex) {
    // A missing table, an unknown index and an empty entry all end in the same log line and null,
    // which the callers take as "make no unit". The shared pointer keeps the row alive for as long
    // as the caller holds it.
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data) {
        const auto it = data->m_hashMonsters.find(monsterindex);
        if (it != data->m_hashMonsters.end() && it->second) return it->second;
    }
    eng::Debug::LogError("monster {} has no monster row", monsterindex);
    return nullptr;
}

// Unlike a missing monster row, a missing AI row is not logged and does not stop a spawn: the null
// is handed on to the unit's initialisation.
std::shared_ptr<const jsAidataArray> csGameManager::AiRow(const jsMonsterdata& row) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data || !row.AI) return nullptr;
    const auto it = data->m_hashAidatas.find(*row.AI);
    return it == data->m_hashAidatas.end() ? nullptr : it->second;
}

eng::ObjectTemplate* csGameManager::MonsterTemplate(const jsMonsterdata& row) {
    // The path is built even when the row names no prefab, so that the log can show it; the load
    // itself is skipped in that case.
    const std::string path = "Prefabs/Char/" + row.PREFAB.value_or("");
    auto* tmpl = row.PREFAB ? eng::Resources::Load<eng::ObjectTemplate>(path) : nullptr;
    if (!tmpl) eng::Debug::LogError("monster {} has no template ({})", row.UNIQINDEX, path);
    return tmpl;
}

// Enemies face the hero that the player's hero reports as its target hero, which is null when
// there is no hero at all.
eng::GameObject* csGameManager::TargetObject() const {
    csHero* hero = m_lpHero.get();
    csHero* target = hero ? hero->GETTARGETHERO() : nullptr;
    return target ? target->gameObject() : nullptr;
}

bool csGameManager::RedmaskActive() const {
    const eng::GameObject* mask = m_objRedmask.get();
    // A mask that is itself switched on but sits under a hidden parent counts as hidden.
    return mask && mask->activeInHierarchy();
}

// ---- geometry ----

eng::Vector3 csGameManager::ScreenEdgePoint(eng::Vector3 fallback, float distance) const {
    // side chooses between the vertical and the horizontal edges, end chooses one of the two, and
    // t is the place along it: side 1, end 0 and t 0.5 give the viewport point (0, 0.5). All three
    // are drawn before the camera test, so a missing camera uses up the same random numbers.
    const int32_t side = eng::Random::Range(0, 2);
    const auto end = static_cast<float>(eng::Random::Range(0, 2));
    const float t = eng::Random::Range(0.f, 1.f);
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return fallback;
    const eng::Vector3 view = side == 1 ? eng::Vector3{end, t, 0.f} : eng::Vector3{t, end, 0.f};
    eng::Vector3 w = cam->ViewportToWorldPoint(view);
    const csHero* hero = m_lpHero.get();
    const eng::Vector3 from = hero ? hero->transform()->position() : fallback;
    // The push runs in the battle plane, whatever depth the camera stands at.
    w.z = from.z;
    // Callers ask for the screen edge with a negative distance, so the sign is dropped here; kept,
    // it would pull the point back towards the hero instead of pushing it outside the view.
    return w + (w - from).normalized() * std::fabs(distance);
}

// The zone is a circle of radius 2.5 times the mask's x scale, so scale 10 gives 25. A point
// outside is replaced by the point on the rim in the given direction from the centre, not by the
// nearest rim point. The direction must have length 1, or the result misses the rim.
eng::Vector3 csGameManager::ClampToRedzone(eng::Vector3 point, eng::Vector3 direction) const {
    const eng::GameObject* mask = m_objRedmask.get();
    if (!mask) return point;
    const eng::Vector3 c = mask->transform()->position();
    const float radius = 2.5f * mask->transform()->localScale().x;
    return PlaneDistance(point, c) > radius ? c + direction * radius : point;
}

eng::Vector3 csGameManager::GetSpawnPosition(const eng::GameObject* origin, const eng::GameObject* centre,
                                             int32_t showcenter, float angle, float distance, int32_t index,
                                             bool noclamp) {
    const eng::Vector3 from = origin ? origin->transform()->position() : eng::Vector3::zero();
    const float d = std::fabs(distance);
    // This rule comes before every showcenter mode. With a mission index of 0, 5, 10 and so on and
    // no visible mask, the unit appears ahead of the origin at six times the distance: 4 becomes
    // 24. The centre, the angle and noclamp play no part.
    if (m_iMissionindex % 5 == 0 && !RedmaskActive()) return from + AheadDirection() * (6.f * d);

    eng::Vector3 point;
    eng::Vector3 dir;
    switch (showcenter) {
        case 2:
        case 4: {
            // Mode 2 measures from the red mask if there is one; mode 4, or mode 2 without a mask,
            // measures from the origin. Angle 0 is straight up and 90 is to the left.
            const eng::GameObject* base = showcenter == 2 && m_objRedmask ? m_objRedmask.get() : origin;
            const eng::Vector3 p = base ? base->transform()->position() : eng::Vector3::zero();
            dir = Turned(eng::Vector3::up(), angle).normalized();
            point = p + dir * distance;
            break;
        }
        case 3:
            dir = RandomDirection();
            // The first member of a group has no centre yet and lands at a random side of the
            // origin; later ones are arranged around it.
            if (centre) {
                // Rings of 6, 12, 24 ... members at one, two, three ... spacings.
                int32_t n = index - 1, capacity = 6, ring = 1;
                // Takes full rings off the index until the rest fits. Index 9 starts with n = 8,
                // leaves the ring of 6 with n = 2, and ends in ring 2 of 12 places: 2 times 30 is
                // 60 degrees, at twice the spacing. Indices 1 to 6 fill the first ring and 7 to 18
                // the second.
                while (n >= capacity) {
                    n -= capacity;
                    capacity *= 2;
                    ++ring;
                }
                const float theta = 360.f / static_cast<float>(capacity) * static_cast<float>(n) * kDegToRad;
                const eng::Vector3 c = centre->transform()->position();
                const float r = static_cast<float>(ring) * distance;
                point = {c.x + std::cos(theta) * r, c.y + std::sin(theta) * r, c.z};
            } else {
                point = from + dir * distance;
            }
            break;
        default:
            // Returns before the clamp below, so a unit that comes in from the screen edge may
            // start outside the red zone.
            if (distance < 0) return ScreenEdgePoint(from, distance);
            dir = RandomDirection();
            point = from + dir * distance;
            break;
    }
    // For a ring member, dir is a random direction unrelated to its place in the ring, so one that
    // falls outside the zone is moved to a random point on the rim.
    if (!noclamp && RedmaskActive()) point = ClampToRedzone(point, dir);
    return point;
}

// In mode 2 the row's angle sets the facing as well as the place. Otherwise the angle is taken
// from the target to the spawn point and turned by 90, which amounts to the way back to the target
// minus 90, the form also used for a healer's heading. Without a target the difference is zero.
float csGameManager::SpawnFacing(eng::Vector3 spawn, const eng::GameObject* target, int32_t showcenter,
                                 float angle) {
    if (showcenter == 2) return angle;
    const eng::Vector3 t = target ? target->transform()->position() : spawn;
    return Reduce360(90.f + DirectionAngle(spawn.x - t.x, spawn.y - t.y));
}

// ---- the pieces of a group ----

eng::GameObject* csGameManager::CreateMonsterHead(int32_t bossnumber, int32_t uniqindex, int32_t monsterindex,
                                                  eng::GameObject* spawn, eng::GameObject* target,
                                                  int32_t showcenter, float angle, float showdist, float size,
                                                  float playtime, float regendist, int32_t ap, bool boss,
                                                  int32_t level, bool summoned, bool dangle, bool showarrow,
                                                  eng::GameObject* start, int32_t /*indexinrow*/,
                                                  bool bosswave, float extrahp) {
    const std::shared_ptr<const jsMonsterdata> row = MonsterRow(monsterindex);
    if (!row) return nullptr;
    // This overload only finds the row and passes everything on. The index in the group is fixed
    // at 0 here, so ring places are meant for callers of the other overload.
    return CreateMonsterHead(bossnumber, uniqindex, row, spawn, target, showcenter, angle, showdist, size,
                             playtime, regendist, ap, boss, level, summoned, dangle, showarrow, start, 0,
                             bosswave, extrahp);
}

// Takes a row that is already looked up, so CreateMonster searches the table for its heads only
// once per group. The object is placed, turned and scaled before its component is initialised.
eng::GameObject* csGameManager::CreateMonsterHead(
    int32_t bossnumber, int32_t uniqindex, const std::shared_ptr<const jsMonsterdata>& monster,
    eng::GameObject* origin, eng::GameObject* target, int32_t showcenter, float angle, float distance,
    float size, float playtime, float regendist, int32_t ap, bool boss, int32_t level, bool noclamp,
    bool dangle, bool showarrow, eng::GameObject* centre, int32_t indexinrow, bool bosswave, float hprate) {
    if (!monster) return nullptr;
    eng::ObjectTemplate* tmpl = MonsterTemplate(*monster);
    if (!tmpl) return nullptr;
    const eng::Vector3 point =
        GetSpawnPosition(origin, centre, showcenter, angle, distance, indexinrow, noclamp);
    const float facing = SpawnFacing(point, target, showcenter, angle);
    eng::GameObject* obj =
        eng::Instantiate(tmpl, m_EnemyManager.get(), point, eng::Quaternion::Euler(0, 0, facing));
    if (!obj) return nullptr;
    obj->transform()->SetLocalScale({size, size, size});
    csMonster* unit = boss ? obj->AddComponent<csBossmonster>() : obj->AddComponent<csMonster>();
    if (!unit->InitMonsterHead(bossnumber, uniqindex, m_iMissionmode, monster, AiRow(*monster), target,
                               {0.f, 0.f, facing}, distance, playtime, regendist, ap, level, noclamp, boss,
                               dangle, !showarrow, monster->ISSTRIKERPREFAB, bosswave, hprate)) {
        // A unit that fails to initialise takes its object with it, so callers get either a
        // working unit or null and have nothing to clean up. The other creators here do the same.
        eng::Destroy(obj);
        return nullptr;
    }
    // Made only after the initialisation has succeeded, so that no arrow is left pointing at an
    // object being destroyed. Ordinary heads get none, even with showarrow set.
    if (boss && showarrow) MakeArrow(obj);
    return obj;
}

// The piece ahead is taken as a csWorm, the type through which both monsters and worm segments are
// handled in a chain. The segment starts at a random side of it, at the given distance, and is
// created without a parent, unlike a head.
eng::GameObject* csGameManager::CreateMonsterTail(bool boss, int32_t uniqindex, int32_t monsterindex,
                                                  csWorm* front, float distance, float size, int32_t ap,
                                                  int32_t level, bool noclamp, float hprate) {
    const std::shared_ptr<const jsMonsterdata> row = MonsterRow(monsterindex);
    eng::ObjectTemplate* tmpl = row ? MonsterTemplate(*row) : nullptr;
    if (!tmpl || !front) return nullptr;
    const eng::Vector3 point = front->transform()->position() + RandomDirection() * distance;
    eng::GameObject* obj = eng::Instantiate(tmpl, nullptr, point);
    if (!obj) return nullptr;
    obj->transform()->SetLocalScale({size, size, size});
    csMonster* unit = boss ? obj->AddComponent<csBossmonster>() : obj->AddComponent<csMonster>();
    if (!unit->InitMonsterTail(uniqindex, m_iMissionmode, row, ap, distance, front, level, noclamp, false,
                               hprate)) {
        eng::Destroy(obj);
        return nullptr;
    }
    return obj;
}

eng::GameObject* csGameManager::CreateWormTail(bool /*boss*/, int32_t uniqindex, int32_t monsterindex,
                                               csWorm* front, float distance, float size, int32_t ap,
                                               int32_t level, bool noclamp, float hprate) {
    const std::shared_ptr<const jsMonsterdata> row = MonsterRow(monsterindex);
    eng::ObjectTemplate* tmpl = row ? MonsterTemplate(*row) : nullptr;
    if (!tmpl || !front) return nullptr;
    const eng::Vector3 point = front->transform()->position() + RandomDirection() * distance;
    eng::GameObject* obj = eng::Instantiate(tmpl, nullptr, point);
    if (!obj) return nullptr;
    obj->transform()->SetLocalScale({size, size, size});
    // A worm's segment is a plain csWorm whatever the boss argument says, and the true passed
    // below is what its initialisation gets in place of the false of a monster's tail.
    auto* unit = obj->AddComponent<csWorm>();
    if (!unit->InitMonsterTail(uniqindex, m_iMissionmode, row, ap, distance, front, level, noclamp, true,
                               hprate)) {
        eng::Destroy(obj);
        return nullptr;
    }
    return obj;
}

eng::GameObject* csGameManager::CreateMonsterFormation(int32_t monsterindex, eng::GameObject* origin,
                                                       eng::GameObject* leader, int32_t index, float size,
                                                       float formationdist, float formationangle, int32_t ap,
                                                       int32_t level, bool noclamp, int32_t formation,
                                                       float regendist, int32_t showcenter) {
    const std::shared_ptr<const jsMonsterdata> row = MonsterRow(monsterindex);
    eng::ObjectTemplate* tmpl = row ? MonsterTemplate(*row) : nullptr;
    if (!tmpl) return nullptr;
    // Happens when the head of the group could not be made: the members have no place of their own
    // without it, so each is logged and left out.
    if (!leader) {
        eng::Debug::LogError("formation member {} of monster {} without a leader", index, monsterindex);
        return nullptr;
    }
    // The line that the formation is built on runs from the leader to the red mask in mode 2, and
    // to the origin in the other modes.
    const eng::GameObject* ref = showcenter == 2 && m_objRedmask ? m_objRedmask.get() : origin;
    const eng::Vector3 lead = leader->transform()->position();
    const eng::Vector3 v = ((ref ? ref->transform()->position() : lead) - lead).normalized();
    // Odd members on one side of the line towards the hero, even ones on the other,
    // one more spacing out for every pair.
    const float turn = (index % 2 != 0 ? 1.f : -1.f) * (formationangle + 90.f);
    // Whole-number division pairs the members: 1 and 2 get rank 1, 3 and 4 get rank 2. With a
    // spacing of 3, member 3 stands 6 from the leader. A formation angle of 0 puts the pairs
    // square to the line, and 45 turns them to 135 degrees, behind the leader.
    const auto rank = static_cast<float>((index + 1) / 2);
    const eng::Vector3 point = lead + Turned(v, turn) * (rank * formationdist);
    eng::GameObject* obj = eng::Instantiate(tmpl, m_EnemyManager.get(), point);
    if (!obj) return nullptr;
    obj->transform()->SetLocalScale({size, size, size});
    auto* unit = obj->AddComponent<csMonster>();
    if (!unit->InitMonsterFormation(m_iMissionmode, row, AiRow(*row), origin, leader, ap, level, noclamp,
                                    formation, regendist)) {
        eng::Destroy(obj);
        return nullptr;
    }
    return obj;
}

eng::GameObject* csGameManager::CreateWormHead(const jsTimeline& row, int32_t level, bool dangle) {
    const std::shared_ptr<const jsMonsterdata> monster = MonsterRow(row.MONSTERINDEX);
    eng::ObjectTemplate* tmpl = monster ? MonsterTemplate(*monster) : nullptr;
    if (!tmpl) return nullptr;
    eng::GameObject* target = TargetObject();
    const eng::Vector3 point =
        GetSpawnPosition(target, nullptr, row.ISSHOWCENTER, row.SHOWCENTERANGLE, row.SHOWDIST, 0, false);
    const float facing = SpawnFacing(point, target, row.ISSHOWCENTER, row.SHOWCENTERANGLE);
    eng::GameObject* obj = eng::Instantiate(tmpl, m_EnemyManager.get(), point);
    if (!obj) return nullptr;
    auto* unit = obj->AddComponent<csWorm>();
    // The facing reaches the worm only through this call; the object itself was created without a
    // rotation.
    if (!unit->InitMonsterHead(0, row.UNIQINDEX, m_iMissionmode, monster, AiRow(*monster), target,
                               {0.f, 0.f, facing}, row.SHOWDIST, static_cast<float>(row.PLAYTIME),
                               row.REGENDIST, row.AP, level, false, false, dangle, false, 0, false, 0.f)) {
        eng::Destroy(obj);
        return nullptr;
    }
    return obj;
}

// Builds the whole group of one timeline row and returns the last object made, which may be a tail
// segment and not a head. Null means that the battle was not running or that nothing could be
// made.
eng::GameObject* csGameManager::CreateMonster(const jsTimeline& row, int32_t level, bool bosswave,
                                              float hprate) {
    // A row can come due after the wave or the battle has ended; nothing may appear then. An empty
    // row also ends here, without a log.
    if (!m_bWaving || !m_bGaming || row.SHOWCOUNT <= 0) return nullptr;
    const std::shared_ptr<const jsMonsterdata> monster = MonsterRow(row.MONSTERINDEX);
    if (!monster) return nullptr;
    eng::GameObject* target = TargetObject();
    if (!target) {
        eng::Debug::LogError("timeline row {} spawned without a hero ship to face", row.UNIQINDEX);
        return nullptr;
    }
    const bool image = monster->ISIMAGE == 1;
    const bool dangle = row.DANGLECOUNT > 1;
    // Both have to agree: a boss row in an ordinary wave makes an ordinary monster.
    const bool boss = bosswave && row.ISBOSS == 1;
    eng::GameObject* last = nullptr;
    eng::GameObject* leader = nullptr;
    eng::GameObject* centre = nullptr;
    // leader is the newest head and centre stays the first one. In a formation only the first turn
    // makes a head and the others line up on it; without one, each turn makes a head of its own.
    for (int32_t i = 0; i < row.SHOWCOUNT; ++i) {
        eng::GameObject* piece = nullptr;
        if (i > 0 && row.ISFORMATION != 0) {
            piece = CreateMonsterFormation(row.MONSTERINDEX, target, leader, i, row.MONSTERSIZE,
                                           row.FORMATIONDIST, row.FORMATIONANGLE, row.AP, level, false,
                                           row.ISFORMATION, row.REGENDIST, row.ISSHOWCENTER);
        } else if (image) {
            piece = leader = CreateWormHead(row, level, dangle);
        } else {
            // In mode 3 the first head stands SHOWDIST away from the target, and for the others
            // the distance means the spacing of the rings around that head, hence INTERVALDIST.
            const float distance = row.ISSHOWCENTER == 3 && i > 0 ? row.INTERVALDIST : row.SHOWDIST;
            piece = leader = CreateMonsterHead(
                m_iEnemyoperatorindex, row.UNIQINDEX, monster, target, target, row.ISSHOWCENTER,
                row.SHOWCENTERANGLE, distance, row.MONSTERSIZE, static_cast<float>(row.PLAYTIME),
                row.REGENDIST, row.AP, boss, level, false, dangle, true, centre, i, bosswave, hprate);
            // If the first head fails, centre stays null and the later ones are spread around the
            // target instead.
            if (i == 0) centre = piece;
        }
        if (piece) last = piece;
        // Mode 2 holds its monsters still for the first tenth of a second. The look-up asks for a
        // csMonster, so a head that is only a csWorm is not frozen.
        if (row.ISSHOWCENTER == 2 && piece)
            if (csMonster* m = piece->GetComponent<csMonster>()) StartCoroutine(CoFreezeMonster(m, 0.1f));
        csWorm* front = piece ? piece->GetComponent<csWorm>() : nullptr;
        // The head counts as the first link, so a DANGLECOUNT of 5 adds four segments. Formation
        // members get a tail as well, and a piece that failed has no front and skips the loop.
        for (int32_t j = 1; front && j < row.DANGLECOUNT; ++j) {
            eng::GameObject* seg =
                image ? CreateWormTail(row.ISBOSS == 1, row.UNIQINDEX, row.MONSTERINDEX, front,
                                       row.DANGLEDIST, row.MONSTERSIZE, row.AP, level, false, hprate)
                      : CreateMonsterTail(row.ISBOSS == 1, row.UNIQINDEX, row.MONSTERINDEX, front,
                                          row.DANGLEDIST, row.MONSTERSIZE, row.AP, level, false, hprate);
            // Each segment hangs on the one before, so after a failure the rest of the tail would
            // have nothing to follow; what has been made so far stays.
            if (!seg) break;
            last = seg;
            front = seg->GetComponent<csWorm>();
        }
        // Tail segments are not counted: three heads with four segments each add 3, not 15.
        if (piece) ++m_iTotalmonstercount;  // a member that could not be made is not one to kill
    }
    return last;
}

void csGameManager::CreateWormWave(const jsTimeline& row, int32_t level) {
    StartCoroutine(CoCreateWormWave(row, level));
}

// The row is taken by value because the coroutine goes on after CreateWormWave has returned; a
// reference could outlive the caller's row during the wait.
eng::Task csGameManager::CoCreateWormWave(jsTimeline row, int32_t level) {
    // The worm comes at 70 percent of the row's wait, so a SHOWWAITTIME of 10 gives 7 seconds.
    co_await eng::WaitSeconds(row.SHOWWAITTIME * 0.7f);
    // The wave or the battle may have ended during the wait, so the flags are tested now and not
    // when the coroutine starts.
    if (m_bWaving && m_bGaming) CreateWormHead(row, level, false);
}

// The monster may be destroyed before the time is up. The Ref is therefore asked again after the
// wait, and a monster that is gone is simply left alone.
eng::Task csGameManager::CoFreezeMonster(eng::Ref<csMonster> monster, float seconds) {
    if (csMonster* m = monster.get()) m->FREEZE(true);
    co_await eng::WaitSeconds(seconds);
    if (csMonster* m = monster.get()) m->FREEZE(false);
}

eng::GameObject* csGameManager::CreateGoblin(int32_t bossnumber, int32_t uniqindex, int32_t monsterindex,
                                             eng::GameObject* origin, eng::GameObject* target,
                                             int32_t showcenter, float angle, float distance, float size,
                                             float playtime, float regendist, int32_t ap, bool boss,
                                             int32_t level, bool noclamp, bool dangle, int32_t gold) {
    const std::shared_ptr<const jsMonsterdata> row = MonsterRow(monsterindex);
    eng::ObjectTemplate* tmpl = row ? MonsterTemplate(*row) : nullptr;
    if (!tmpl) return nullptr;
    const eng::Vector3 point = GetSpawnPosition(origin, nullptr, showcenter, angle, distance, 0, noclamp);
    const float facing = SpawnFacing(point, target, showcenter, angle);
    eng::GameObject* obj =
        eng::Instantiate(tmpl, m_EnemyManager.get(), point, eng::Quaternion::Euler(0, 0, facing));
    if (!obj) return nullptr;
    obj->transform()->SetLocalScale({size, size, size});
    auto* goblin = obj->AddComponent<csGoblin>();
    if (!goblin->InitMonsterHead(bossnumber, uniqindex, m_iMissionmode, row, AiRow(*row), target,
                                 {0.f, 0.f, facing}, distance, playtime, regendist, ap, level, noclamp, boss,
                                 dangle, false, gold, false, 0.f)) {
        eng::Destroy(obj);
        return nullptr;
    }
    // Has to follow the initialisation, as it halves the hit points that the goblin then has: 2000
    // become 1000 in mission index 4.
    if (m_iMissionindex == 4) goblin->HP(goblin->HP() / 2);
    // A goblin gets its arrow whether or not it is a boss, unlike a monster head.
    MakeArrow(obj);
    return obj;
}

// ---- re-entry ----

void csGameManager::RegenMonster(csWorm* monster, float distance) {
    const csHero* hero = m_lpHero.get();
    if (!hero || !monster) return;
    const eng::Vector3 from = hero->transform()->position();
    const float d = std::fabs(distance);
    eng::Vector3 point;
    // The same rule as for a first spawn, but with 12 in place of 6: a distance of 4 brings the
    // unit back 48 ahead of the hero.
    if (m_iMissionindex % 5 == 0 && !RedmaskActive()) {
        point = from + AheadDirection() * (12.f * d);
    } else if (distance < 0) {
        point = ScreenEdgePoint(from, distance);
    } else {
        // One draw serves both the point and the clamp, so a unit that is pulled back to the rim
        // stays on the side it was drawn for.
        const eng::Vector3 dir = RandomDirection();
        // Held inside the red zone whether or not its mask shows.
        point = ClampToRedzone(from + dir * distance, dir);
    }
    // Only the place is chosen here; the unit carries out its own re-entry.
    monster->RegenMonster(point);
}

// ---- healer ships ----

void csGameManager::MakeHealer(int32_t staytime, int32_t level, float waittime) {
    StartCoroutine(CoHealerArrival(staytime, level, waittime));
}

// Runs in a fixed order: wait, choose a direction through the zone, lay the markers, create the
// ship, then file the way under the ship's id. A failure before the markers leaves nothing behind.
eng::Task csGameManager::CoHealerArrival(int32_t staytime, int32_t level, float waittime) {
    co_await eng::WaitSeconds(waittime);
    // Fetched after the wait, because the mask may have gone in the meantime.
    eng::GameObject* mask = m_objRedmask.get();
    if (!mask || !m_pfHealerspaceship) {
        eng::Debug::LogError("a healer ship needs the red mask and its template");
        co_return;
    }
    const eng::Vector3 v = HealerDirection(&RandomDirection);
    const float scale = mask->transform()->localScale().x;
    // With an infinite or undefined scale the distance test below could never become true, and the
    // loop would lay markers up to its limit.
    if (!std::isfinite(scale)) {
        eng::Debug::LogError("a healer ship cannot cross a red zone of scale {}", scale);
        co_return;
    }
    // Three scales from the centre is outside the zone, whose radius is 2.5 scales: at scale 10
    // the ship starts 30 away from the centre and the rim is at 25.
    const eng::Vector3 start = mask->transform()->position() - v * (3.f * scale);
    const float heading = DirectionAngle(v.x, v.y) - 90.f;
    const eng::Quaternion rotation = eng::Quaternion::Euler(0.f, 0.f, heading);

    Healerway way;
    for (int32_t k = 0;; ++k) {
        const eng::Vector3 at = start + v * (kWaystep * static_cast<float>(k));
        if (eng::ObjectTemplate* marker = m_pfHealerway.get())
            if (eng::GameObject* m = eng::Instantiate(marker, nullptr, at, rotation))
                way.markers.emplace_back(m);
        const eng::GameObject* zone = m_objRedmask.get();
        const float s = zone ? zone->transform()->localScale().x : scale;
        // Tested after the marker is laid, so the last one lies beyond the limit. At scale 10 the
        // limit is 50: marker 6 is at 48.24 and marker 7 at 56.28, which makes eight with the one
        // at the start.
        if (PlaneDistance(at, start) > 5.f * s) break;
        if (k + 1 >= kMaxWaymarks) {
            eng::Debug::LogError("a healer's way stops after {} markers", kMaxWaymarks);
            break;
        }
    }

    eng::GameObject* ship =
        eng::Instantiate(m_pfHealerspaceship.get(), m_EnemyManager.get(), start, rotation);
    if (!ship) {
        // The way has not been filed yet, so nothing else knows these markers and they must be
        // removed here.
        for (const auto& m : way.markers) eng::Destroy(m);
        co_return;
    }
    if (eng::GameObject* spine = ship->FindChild("Axis/Spine")) spine->SetTag("ENEMY");
    auto* healer = ship->AddComponent<csHealer>();
    healer->InitHealer(staytime, m_objRedmask.get(), level);
    way.healer = healer;
    // Filed under the instance id, by which HEALERWAY and DropHealerway find it again. The local
    // way is moved from and must not be used after this.
    m_hashHealerways[healer->instanceId()] = std::move(way);
    if (eng::GameObject* arrow = MakeArrow(ship))
        if (auto* image = arrow->GetComponent<eng::Image>()) image->SetColor(kHealerArrowColor);
}

// The source of directions is a parameter, so a caller can supply a known sequence. It has to give
// a non-zero vector at some point, or the loop does not end.
eng::Vector3 csGameManager::HealerDirection(eng::Vector3 (*draw)()) {
    // A zero direction would lay markers on the spot for ever: draw again.
    eng::Vector3 v = draw();
    while (v.sqrMagnitude() == 0.f) v = draw();
    return v;
}

// The result points into the table, so it must not be kept once DropHealerway has removed the
// entry. Null means no healer or no way filed for it.
const std::vector<eng::Ref<eng::GameObject>>* csGameManager::HEALERWAY(const csHealer* healer) const {
    if (!healer) return nullptr;
    const auto it = m_hashHealerways.find(healer->instanceId());
    return it == m_hashHealerways.end() ? nullptr : &it->second.markers;
}

// Null stands for all healers and empties the table. Only the markers are destroyed, not the ship,
// and a second call for the same healer finds no entry and does nothing.
void csGameManager::DropHealerway(csHealer* healer) {
    const auto drop = [](Healerway& way) {
        for (const auto& m : way.markers) eng::Destroy(m);
    };
    if (!healer) {
        for (auto& [id, way] : m_hashHealerways) drop(way);
        m_hashHealerways.clear();
        return;
    }
    const auto it = m_hashHealerways.find(healer->instanceId());
    if (it == m_hashHealerways.end()) return;
    drop(it->second);
    m_hashHealerways.erase(it);
}

// The way is dropped first, while the healer is still there to give its id. With null, every way
// is removed and no ship is killed.
void csGameManager::FinishHealer(int32_t deathmode, csHealer* healer) {
    DropHealerway(healer);
    if (healer) healer->Dead(deathmode != 0, nullptr);
}

// ---- clean-up and small operations ----

void csGameManager::DestroyMonsters(bool animate, bool keephealers, bool includebosses) {
    KeepBossTarget(includebosses);
    // Decides for both walks below who stays. The boss test works on any csWorm, but only a
    // csMonster can be a healer, so a plain worm is never spared as one.
    const auto spared = [&](const csWorm* unit) {
        if (!includebosses && unit->ISBOSS()) return true;
        const auto* monster = dynamic_cast<const csMonster*>(unit);
        return keephealers && monster && monster->IsHealer();
    };
    // Gathered first: the pieces' own removal must not disturb the walks.
    m_lpEnemyscratch.clear();
    // The arrows all go, including those of spared units. The table also leads to monsters that
    // are not children of the enemy holder, which the second walk would miss.
    for (auto& [id, entry] : m_hashMonsterarrows) {
        eng::Destroy(entry.arrow);
        eng::GameObject* obj = entry.target.get();
        csMonster* monster = obj ? obj->GetComponent<csMonster>() : nullptr;
        if (monster && !spared(monster)) m_lpEnemyscratch.push_back(monster);
    }
    // Emptied before the units are destroyed, so that their own clean-up finds no entries with
    // arrows that are already gone.
    m_hashMonsterarrows.clear();
    for (csWorm* unit : m_lpEnemyscratch) unit->DestroyMonster(animate);

    m_lpEnemyscratch.clear();
    if (eng::GameObject* enemies = m_EnemyManager.get())
        for (int i = 0; i < enemies->childCount(); ++i)
            if (csWorm* unit = enemies->GetChild(i)->GetComponent<csWorm>(); unit && !spared(unit))
                m_lpEnemyscratch.push_back(unit);
    for (csWorm* unit : m_lpEnemyscratch) {
        // The lock-on mark is taken off the unit and hidden before the unit goes; as its child it
        // would be destroyed too, and the next lock-on would have no mark to show.
        if (unit == m_lpLockontarget.get()) {
            if (eng::GameObject* mark = m_objTargeton.get()) {
                mark->SetParent(nullptr, true);
                mark->SetActive(false);
            }
            m_lpLockontarget = nullptr;
        }
        unit->DestroyMonster(animate);
    }
    // The list is a member and holds raw pointers, which must not stay in it after their units
    // have been destroyed.
    m_lpEnemyscratch.clear();

    // Debris is cleared whatever the flags say; they only spare units.
    if (eng::GameObject* debris = m_DebriManager.get())
        for (int i = 0; i < debris->childCount(); ++i) eng::Destroy(debris->GetChild(i));
}

// Does nothing outside battle type 3, or when there is no wave manager to pass the call to.
void csGameManager::MosungCallBoss() {
    if (BATTLETYPE() != 3) return;
    if (csWaveManager* mode = MODEMANAGER()) mode->MosungCallBoss();
}

// Switches off the option button only; the red mask keeps its state, so RedmaskActive and the
// clamping are not affected.
void csGameManager::HideRedzone() {
    if (eng::GameObject* button = m_btnOption.get()) button->SetActive(false);
}
