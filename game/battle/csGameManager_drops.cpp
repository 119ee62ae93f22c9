// Drops and pickups of the battle manager: scattering, the end-of-wave sweep,
// the gain numbers, the circle magnet and the collected missiles.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csArenaBounds.h"
#include "game/battle/csDroptiem.h"
#include "game/battle/csGainnumber.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csWaveManager.h"
#include "game/ui/csResourceManager.h"

namespace {
// In battle type 3 CreateAP drops nothing and gold is reported by RefreshGoldnBox; in type 8
// MakeApup shows no number.
constexpr int32_t kDecoyBattle = 3;
constexpr int32_t kDebrisBattle = 8;
constexpr float kEnlarged = 1.5f;

eng::GameObject* ObjectOf(const csHero* hero) { return hero ? hero->gameObject() : nullptr; }
}  // namespace

// Looked up again on each call, so a mode that is replaced or destroyed is noticed at once.
// Callers have to expect null.
csWaveManager* csGameManager::MODEMANAGER() const {
    eng::GameObject* obj = m_WaveManager.get();
    return obj ? obj->GetComponent<csWaveManager>() : nullptr;
}

// Without a mode the type reads as 0, which matches none of the special types tested in these
// methods.
int32_t csGameManager::BATTLETYPE() const {
    const csWaveManager* wm = MODEMANAGER();
    return wm ? wm->BATTLETYPE() : 0;
}

// The PvP and abyss flags follow the battle type the mode manager holds: every set-up writes the
// type before anything reads them, and a copy kept here could only lag behind it.
bool csGameManager::ISPVPGAME() const {
    const int32_t type = BATTLETYPE();
    return type == 4 || type == 5;
}

bool csGameManager::ISABYSSGAME() const { return BATTLETYPE() == 7; }

// Places a drop under m_ItemManager, where CoEatRemainitems later finds it, and gives it a landing
// point in a random direction between mindist and maxdist away. Returns null if the template or
// the instance is missing.
eng::GameObject* csGameManager::MakeDrop(eng::ObjectTemplate* tmpl, eng::Vector3 point, int32_t value,
                                         float mindist, float maxdist, eng::GameObject* pulltarget,
                                         int32_t finished) {
    if (!tmpl) return nullptr;
    eng::GameObject* obj = eng::Instantiate(tmpl, m_ItemManager.get(), point, eng::Quaternion::identity());
    if (!obj) return nullptr;
    auto* drop = obj->AddComponent<csDroptiem>();
    eng::Vector3 dir = RandomDirection();
    const float d = eng::Random::Range(mindist, maxdist);
    eng::Vector3 land = point + dir * d;
    // A kill near the arena's rim must not scatter its drops where the ship cannot fly.
    if (arena::KeepInside(this, land)) {
        // KeepInside has moved the landing point, so the direction is worked out again to match.
        // If the point ended up at the start, there is no direction left and zero is passed.
        const eng::Vector3 way = land - point;
        dir = way.magnitude() > 0.00001f ? way.normalized() : eng::Vector3{};
    }
    drop->InitDropitem(value, dir, land, pulltarget, finished);
    return obj;
}

// Splits the amount greedily, largest piece first. 680 scattered gives 500, 100, 50, 10 and 20;
// pulled to the hero it gives 500, 100, 50 and three tens. Amounts are expected in tens, as the
// smallest piece is worth 10. Zero or less drops nothing and returns null; otherwise the last
// piece made is returned.
eng::GameObject* csGameManager::CreateGold(int32_t amount, eng::Vector3 point, int32_t pulled) {
    eng::GameObject* last = nullptr;
    const bool isPulled = pulled != 0;
    eng::GameObject* target = isPulled ? ObjectOf(m_lpHero.get()) : nullptr;
    const int32_t finished = isPulled ? 0 : 1;
    int32_t rest = amount;
    while (rest > 0) {
        int32_t worth = 10;
        // Pulled gold uses templates 0 to 2, scattered gold 3 and 4 plus the shared 2 for 500.
        // Scattered pieces of 100 and 50 share a template, as do 20 and 10, so the larger one of
        // each pair is told apart by its scale.
        size_t index = isPulled ? 0 : 3;
        bool enlarged = false;
        if (rest >= 500) {
            worth = 500;
            index = 2;
        } else if (rest >= 100) {
            worth = 100;
            index = isPulled ? 1 : 4;
            enlarged = !isPulled;
        } else if (rest >= 50) {
            worth = 50;
            index = isPulled ? 1 : 4;
        } else if (!isPulled && rest == 20) {
            worth = 20;
            enlarged = true;
        }
        // The rest goes down even without a template, so a missing one cannot stall the split.
        rest -= worth;
        eng::GameObject* piece = MakeDrop(m_pfGolds[index].get(), point, worth, 8.f, 10.f, target, finished);
        if (!piece) continue;
        if (enlarged) piece->transform()->SetLocalScale({kEnlarged, kEnlarged, kEnlarged});
        last = piece;
    }
    return last;
}

// Split like gold, in pieces of 20, 5 and 1: 27 becomes 20, 5, 1 and 1.
eng::GameObject* csGameManager::CreateAP(int32_t amount, eng::Vector3 point) {
    if (BATTLETYPE() == kDecoyBattle) return nullptr;
    eng::GameObject* last = nullptr;
    int32_t rest = amount;
    while (rest > 0) {
        int32_t worth = 1;
        size_t index = 0;
        if (rest >= 20) {
            worth = 20;
            index = 2;
        } else if (rest >= 5) {
            worth = 5;
            index = 1;
        }
        rest -= worth;
        if (eng::GameObject* piece = MakeDrop(m_pfAPs[index].get(), point, worth, 3.f, 5.f, nullptr, 0))
            last = piece;
    }
    return last;
}

// The drop's value is the percentage, not a number of hit points.
eng::GameObject* csGameManager::CreateHP(int32_t percent, eng::Vector3 point) {
    return MakeDrop(m_pfHP.get(), point, percent, 2.f, 3.f, nullptr, 0);
}

// The boxes carry the value 0 and get the hero as their pull target; each is scattered on its own.
void csGameManager::CreatePinkbox(int32_t count, eng::Vector3 point) {
    for (int32_t i = 0; i < count; ++i)
        MakeDrop(m_pfPinkbox.get(), point, 0, 5.f, 9.f, ObjectOf(m_lpHero.get()), 0);
}

void csGameManager::CreateWhitebox(int32_t count, eng::Vector3 point) {
    for (int32_t i = 0; i < count; ++i)
        MakeDrop(m_pfWhitebox.get(), point, 0, 5.f, 9.f, ObjectOf(m_lpHero.get()), 0);
}

void csGameManager::EatRemainitems() { StartCoroutine(CoEatRemainitems(), "CoEatRemainitems"); }

eng::Task csGameManager::CoEatRemainitems() {
    // Waiting a frame lets drops made later in the current frame join the sweep.
    co_await eng::NextFrame();
    // The drops are gathered before any is eaten, so the walk over the children doesn't depend on
    // what Eat does to them.
    m_lpDropscratch.clear();
    if (eng::GameObject* items = m_ItemManager.get()) {
        for (int i = 0; i < items->childCount(); ++i)
            if (auto* drop = items->GetChild(i)->GetComponent<csDroptiem>()) m_lpDropscratch.push_back(drop);
    }
    csHero* hero = m_lpHero.get();
    for (csDroptiem* drop : m_lpDropscratch) drop->Eat(hero);
    m_lpDropscratch.clear();
}

// Takes a number from the free list or makes a new one. The returned transform is null if no
// object could be made, so callers must check it.
eng::Transform* csGameManager::MakeGainnumber(int32_t amount, std::string_view clip) {
    eng::GameObject* obj = nullptr;
    // Entries whose object has been destroyed in the meantime are discarded until a living one
    // turns up.
    while (!obj && !m_lstFreenumbers.empty()) {
        obj = m_lstFreenumbers.back().get();
        m_lstFreenumbers.pop_back();
    }
    if (obj) {
        // The pool's parent object is inactive, so the number has to leave it to become visible
        // again.
        obj->SetParent(nullptr, false);
        obj->SetActive(true);
    } else {
        obj = eng::Instantiate(m_pfDamagecount.get(), nullptr);
        if (!obj) return nullptr;
        // This component marks a number as reusable: ReleaseNumber and ReturnNumber test for it,
        // and objects without it are destroyed.
        if (!obj->GetComponent<csGainnumber>()) obj->AddComponent<csGainnumber>();
    }
    if (auto* anim = obj->GetComponent<eng::Animation>()) anim->Play(clip);
    eng::GameObject* first = obj->GetChild(0);
    eng::GameObject* label = first ? first->GetChild(0) : nullptr;
    if (auto* text = label ? label->GetComponent<eng::Text>() : nullptr)
        text->SetText(std::to_string(amount));
    return obj->transform();
}

eng::Transform* csGameManager::MakeGoldup(int32_t amount) {
    return MakeGainnumber(amount, "Ani_UI_IngameDamageCount_GOLD");
}

eng::Transform* csGameManager::MakeApup(int32_t amount) {
    if (BATTLETYPE() == kDebrisBattle) return nullptr;
    return MakeGainnumber(amount, "Ani_UI_IngameDamageCount_AP");
}

eng::Transform* csGameManager::MakeHpup(int32_t amount) {
    return MakeGainnumber(amount, "Ani_UI_IngameDamageCount6");
}

// The first two parameters are ignored; only the gold is passed on, and only in battle type 3.
void csGameManager::RefreshGoldnBox(int32_t, int32_t, int32_t gold) {
    // The decoy HUD (csMosunggameui) lives above the battle layer; it answers by name.
    if (BATTLETYPE() != kDecoyBattle) return;
    if (eng::GameObject* back = SINGLEBACK()) back->SendMessage("PlusGold", static_cast<int>(gold));
}

void csGameManager::ShowCoineffect(std::string_view path) {
    csHero* hero = m_lpHero.get();
    eng::GameObject* layer = m_FontManager.get();
    if (!hero || !layer) return;
    eng::GameObject* coin = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(path), layer);
    if (!coin) return;
    if (eng::Camera* cam = eng::Camera::main()) {
        // The coin is placed by the hero's screen position rather than the world one. Without a
        // main camera it stays where it was created.
        const eng::Vector3 screen = cam->WorldToScreenPoint(hero->transform()->position());
        coin->transform()->SetPosition({screen.x, screen.y, 0.f});
    }
    DestroyEffect(coin, 0.5f);
}

void csGameManager::DestroyEffect(eng::GameObject* obj, float delay) {
    if (obj) StartCoroutine(csResourceManager::DestroyEffect(obj, delay));
}

// Hands the number its remaining time, with negative times treated as 0. An object without the
// clock is destroyed after the delay instead.
void csGameManager::ReleaseNumber(eng::GameObject* number, float seconds) {
    if (!number) return;
    if (auto* clock = number->GetComponent<csGainnumber>())
        clock->m_fLeft = std::max(seconds, 0.f);
    else
        DestroyEffect(number, seconds);
}

// Puts a number back for MakeGainnumber. Return it once per use: a second call would list it
// twice, and two callers could then be given the same object.
void csGameManager::ReturnNumber(eng::GameObject* number) {
    if (!number) return;
    if (!number->GetComponent<csGainnumber>()) {
        eng::Destroy(number);
        return;
    }
    // The pool object is made on first need, as an inactive child of the manager.
    if (!m_objNumberpool) {
        m_objNumberpool = eng::GameObject::Create("Numberpool", gameObject());
        m_objNumberpool->SetActive(false);
    }
    number->SetActive(false);
    number->SetParent(m_objNumberpool.get(), false);
    m_lstFreenumbers.emplace_back(number);
}

// Sorts a unit by its distance from the circle. With a radius of 5, a unit at 5.3 is caught, one
// at 3 is pushed out to 5 where a later call can catch it, and one at 6 is left alone.
void csGameManager::MagnetCatch(csCharacter* unit, csHero* owner, eng::Vector3 centre, float radius,
                                const jsOperatorskill& skill, csMagnettable& captured, float damage) {
    if (!unit) return;
    const eng::Vector3 pos = unit->transform()->position();
    const float d = eng::Vector3::Distance(pos, centre);
    if (std::abs(d - radius) < 0.5f) {
        // A unit that is already held is skipped, so the slowdown and the first hit apply once per
        // capture.
        for (const csMagnetcatch& c : captured)
            if (c.unit.get() == unit) return;
        unit->SPEEDDOWN(1.f);
        // Adds to the turning penalty already there: 0.2 with ATTACKDATA2 at 0.7 becomes 0.5.
        unit->ROTATEDOWN(unit->ROTATEDOWN() + 1.f - skill.ATTACKDATA2);
        const bool dead = unit->Damage(-1, nullptr, owner, damage, false, 0.f, 0.f, 0.f, false, 2, false);
        // The clock starts one frame below zero because the hold loop in Circlemagnet adds
        // deltaTime within the same call, which makes the first reading 0.
        if (!dead) captured.push_back({unit, -eng::Time::deltaTime});
    } else if (d < radius - 0.5f) {
        unit->transform()->SetPosition(centre + (pos - centre).normalized() * radius);
    }
}

// Runs one step of the magnet: catch new units, then hold the caught ones on the circle. The
// caller owns captured and must pass the same table each time, since it carries the units and
// their damage clocks from step to step. Radius and repeat damage come from the first MISSILETYPE
// entry.
void csGameManager::Circlemagnet(csHero* owner, eng::Vector3 centre, const jsOperatorskill& skill,
                                 csMagnettable& captured, float damage) {
    if (!skill.MISSILETYPE || skill.MISSILETYPE->empty()) return;
    const jsAttackMissile& entry = skill.MISSILETYPE->front();
    const float radius = entry.DIST;
    // Without an owner the magnet acts for team 1.
    const int32_t ownerTeam = owner ? owner->TEAMNUMBER() : 1;

    if (eng::GameObject* enemies = m_EnemyManager.get())
        for (int i = 0; i < enemies->childCount(); ++i)
            MagnetCatch(enemies->GetChild(i)->GetComponent<csCharacter>(), owner, centre, radius, skill,
                        captured, damage);
    if (eng::GameObject* ships = m_SpaceshipManager.get())
        for (int i = 0; i < ships->childCount(); ++i) {
            csCharacter* unit = ships->GetChild(i)->GetComponent<csCharacter>();
            // Ships are filtered by team; the children of m_EnemyManager are taken without that
            // check.
            if (unit && unit->TEAMNUMBER() != ownerTeam)
                MagnetCatch(unit, owner, centre, radius, skill, captured, damage);
        }

    // Hold: every captured unit that still exists stays on the circle.
    m_lpMagnetscratch.assign(captured.begin(), captured.end());
    // The table is rebuilt from the copy, so units that no longer exist or die from the repeat
    // damage drop out without erasing during the loop.
    captured.clear();
    for (csMagnetcatch& c : m_lpMagnetscratch) {
        csCharacter* unit = c.unit.get();
        if (!unit) continue;
        const eng::Vector3 pos = unit->transform()->position();
        unit->transform()->SetPosition(centre + (pos - centre).normalized() * radius);
        if (entry.ISNDAMAGE == 1) {
            c.time += eng::Time::deltaTime;
            if (c.time >= entry.NDAMAGETIME) {
                // A true result means the unit died, so it isn't kept. For survivors the clock
                // restarts at 0 and time beyond NDAMAGETIME isn't carried over.
                if (unit->Damage(-1, nullptr, owner, damage, false, 0.f, 0.f, 0.f, false, 2, false)) continue;
                c.time = 0.f;
            }
        }
        captured.push_back(c);
    }
    m_lpMagnetscratch.clear();
}

// The first object stored under a name stays; later ones are ignored and left untouched. The key
// is the name passed in, without the prefix, and the object is parked far away from the arena.
void csGameManager::MissileCollect(const std::string& name, eng::GameObject* obj) {
    if (!obj || m_hashMissilecollect.find(name) != m_hashMissilecollect.end()) return;
    m_hashMissilecollect.emplace(name, obj);
    obj->SetName("PREFAB_" + obj->name());
    obj->transform()->SetPosition({100000.f, 100000.f, 1.f});
}

// Returns null for an unknown name.
eng::GameObject* csGameManager::GetMissileCollect(std::string_view name) const {
    auto it = m_hashMissilecollect.find(name);
    return it == m_hashMissilecollect.end() ? nullptr : it->second.get();
}

void csGameManager::DestroyMissile(csMissile* missile) {
    csHero* hero = m_lpHero.get();
    if (hero) hero->DestroyMissile(missile);
    if (eng::GameObject* ships = m_SpaceshipManager.get())
        for (int i = 0; i < ships->childCount(); ++i) {
            csHero* other = ships->GetChild(i)->GetComponent<csHero>();
            // The hero may also be a child of m_SpaceshipManager and has been told already, so it
            // is skipped here.
            if (other && other != hero) other->DestroyMissile(missile);
        }
    if (csHero* decoy = m_Decoyhero.get()) decoy->DestroyMissile(missile);
}
