// Gold rush, coin shower and goblin gold of campaign missions.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csBeziermove.h"
#include "game/battle/csDroptiem.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/csWorm.h"

namespace {
// Drops pickups in three ways: a trail laid ahead of the hero ship, coins that fly on random
// curves, and gold paid out as a goblin loses health. The mission index selects the trail or the
// coins, and the chosen coroutine runs until a boss wave comes up, or the current wave file or the
// hero is gone. Goblin gold works apart from both: its calls share the running total in
// m_iGoldway, so what one call pays depends on the calls before it. Both coroutines fetch the hero
// again after each wait, since it may have gone in the meantime.
constexpr const char* kGoldrusharrow = "Prefabs/UI/Pieces/GoldRush_arrow";
constexpr const char* kRedzonesquare = "Fx/SineVFX/TopDownEffects/Scenes/Redzone_square";

// A pickup object and its drop, held weakly: the hero ship collects them meanwhile.
bool Landed(const eng::GameObject* obj) {
    const auto* drop = obj ? obj->GetComponent<csDroptiem>() : nullptr;
    return drop && drop->ISFINISH();
}

// Shifts the world position by dy per call, with no time factor, so callers that run once a frame
// pass a distance per frame.
void MoveBy(eng::GameObject* obj, float dy) {
    eng::Transform* t = obj->transform();
    eng::Vector3 p = t->position();
    p.y += dy;
    t->SetPosition(p);
}

// A random direction in the plane; zero when the draw is too short to turn into one.
eng::Vector3 RandomDirection() {
    // The length check keeps a draw near the origin from being divided by almost zero. Callers
    // then get a zero vector and place things at the centre.
    const eng::Vector3 v{eng::Random::Range(-1.f, 1.f), eng::Random::Range(-1.f, 1.f), 0.f};
    return v.magnitude() < 0.00001f ? eng::Vector3{} : v.normalized();
}

// One chance in n.
bool Chance(int n) { return eng::Random::Range(0, n) == 0; }
}  // namespace

void csWaveManager::Goldwayup(int32_t amount) { m_iGoldway = GoldwayAdd(m_iGoldway, amount); }

// Adds in 64 bits so the sum cannot overflow before it is clamped: 2147483600 plus 100 gives
// 2147483647 instead of wrapping to a negative total.
int32_t csWaveManager::GoldwayAdd(int32_t gold, int32_t amount) {
    const int64_t sum = int64_t{gold} + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Pays gold until the share already paid catches up with percentlost, both in percent. The paid
// share is worked out afresh from m_iGoldway on each call, while step only advances it within the
// call. With maximum 2000, step 10 and 30 percent lost, paid runs 0, 10, 20 and three pieces drop;
// the next call starts at 300 of 2000, which is 15.
void csWaveManager::CreateGoblingold(float step, int32_t maximum, float percentlost, eng::Vector3 position,
                                     bool killed) {
    // Guards the division below, and also keeps a kill from overwriting the total with a maximum
    // of zero or less.
    if (maximum <= 0) return;
    csGameManager* gm = csGameManager::INSTANCE.get();
    float paid = static_cast<float>(m_iGoldway) * 100.f / static_cast<float>(maximum);
    // Each piece raises the gold paid by 100 up to the maximum, so the loop always ends.
    while (percentlost > paid && m_iGoldway < maximum) {
        const bool big = percentlost - paid > 500.f;
        if (gm) gm->CreateGold(big ? 500 : 100, position, 1);
        m_iGoldway = std::min(m_iGoldway + 100, maximum);
        paid += big ? 5.f * step : step;
    }
    // A kill settles the account: later calls with the same maximum find nothing left to pay, even
    // if fewer pieces were dropped than the maximum stands for.
    if (killed) m_iGoldway = maximum;
}

eng::Task csWaveManager::CoGoldRush(bool isgoldmission) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    csHero* hero = gm ? gm->HERO() : nullptr;
    if (!gm || !hero) co_return;
    float sidestep = eng::Random::Range(-1.f, 1.f);
    float x = 0.f;
    // The first piece lies 6 above the ship and the limit 30 beyond that. From y 0 the first pass
    // lays pieces at 6, 12, 18, 24 and 30, then stops at 36.
    float lastpos = hero->transform()->position().y + 6.f;
    float higher = lastpos + 30.f;
    float way = 1.f;
    float timer = 0.f;
    eng::Ref<eng::GameObject> arrow, redzone;
    // The arrow and the red zone are optional. Without the button or a template the reference
    // stays empty, and the rush runs on without that object.
    if (eng::GameObject* option = gm->m_btnOption.get())
        if (auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kGoldrusharrow)) {
            eng::GameObject* obj = eng::Instantiate(
                tmpl, option->transform()->parent() ? option->transform()->parent()->gameObject() : nullptr);
            // The button's position is copied before the anchored position is read, so the 300
            // offset counts from the button and not from where the template was placed.
            obj->transform()->SetPosition(option->transform()->position());
            if (eng::RectTransform* rect = obj->rectTransform()) {
                const eng::Vector2 a = rect->anchoredPosition();
                rect->SetAnchoredPosition({a.x, a.y - 300.f});
            }
            arrow = obj;
        }
    if (auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kRedzonesquare)) {
        eng::GameObject* obj = eng::Instantiate(tmpl, nullptr);
        obj->transform()->SetPosition({0.f, -45.f, 0.f});  // the template's own rotation stays
        redzone = obj;
    }
    std::vector<eng::Ref<eng::GameObject>>& trail = m_lpGoldtrail;
    std::vector<eng::Ref<eng::GameObject>>& bonus = m_lpGoldbonus;
    trail.clear();
    bonus.clear();
    bool first = true;
    for (;;) {
        // The first pass skips the frame time, because that time went by before the rush began.
        if (!first) timer += eng::Time::deltaTime;
        first = false;
        hero = gm->HERO();
        // The one exit of the loop. It lifts the red zone flag from the hero and destroys the
        // arrow and the zone, but only forgets the trail and bonus pieces, which stay on the
        // field.
        if (!m_lpCurwavefile || m_lpCurwavefile->BOSSWAVECHECK != 0 || !hero) {
            if (hero) hero->ISREDZONE(false);
            if (eng::GameObject* a = arrow.get()) eng::Destroy(a);
            if (eng::GameObject* r = redzone.get()) eng::Destroy(r);
            trail.clear();
            bonus.clear();
            co_return;
        }
        while ((hero = gm->HERO()) != nullptr && hero->DEAD()) co_await eng::NextFrame();
        // Back at the top, a hero that is still missing leads to the cleanup exit, so this does
        // not spin without a wait.
        if (!hero) continue;
        const eng::Vector3 me = hero->transform()->position();

        // The trail ahead of the ship.
        while (lastpos < higher) {
            x += sidestep;
            const eng::Vector3 at{x, lastpos, 0.f};
            eng::GameObject* piece = isgoldmission ? gm->CreateGold(Chance(10) ? 20 : 10, at, 0)
                                                   : gm->CreateAP(Chance(10) ? 20 : 5, at);
            if (piece) trail.emplace_back(piece);
            // The next sideways step is 0 to 2 when way is 1 and -2 to 0 when it is -1, so the
            // trail wanders but keeps drifting one way until it turns.
            sidestep = eng::Random::Range(way - 1.f, way + 1.f);
            lastpos += 6.f;
        }
        // The limit follows the ship and takes effect on the next pass, so new pieces appear only
        // as the ship climbs.
        higher = me.y + 36.f;
        way = NextGoldrushWay(way, x);

        // Bonus gold drifts down and goes once far behind.
        std::erase_if(bonus, [&](const eng::Ref<eng::GameObject>& ref) {
            eng::GameObject* obj = ref.get();
            if (!obj) return true;
            MoveBy(obj, -0.2f);
            if (obj->transform()->position().y < me.y - 30.f) {
                eng::Destroy(obj);
                return true;
            }
            return false;
        });
        // Landed gold of the trail creeps up; AP pieces and collected ones leave the list.
        std::erase_if(trail, [&](const eng::Ref<eng::GameObject>& ref) {
            // AP pieces are dropped from this list because the item loop further down moves them;
            // keeping them here would move them twice a frame.
            eng::GameObject* obj = ref.get();
            if (!obj || obj->CompareTag("AP") || !Landed(obj)) return true;
            MoveBy(obj, 0.05f);
            return false;
        });
        // The laying point rises as fast as the landed gold, which keeps the gap to the next piece
        // at 6.
        lastpos += 0.05f;

        // The red zone follows from behind.
        if (eng::GameObject* r = redzone.get()) {
            // Keeps the zone between 10 and 45 behind the ship. With the ship at 100 and the zone
            // at 40, the gap of 60 is cut to 45 by a jump to 55, and the creep then takes it to
            // 55.05.
            eng::Transform* t = r->transform();
            if (me.y - t->position().y > 45.f) t->SetPosition({0.f, me.y - 45.f, 0.f});
            if (me.y - t->position().y <= 10.f)
                t->SetPosition({0.f, me.y - 10.f, 0.f});
            else
                MoveBy(r, 0.05f);
        }
        gm->MoveBackground(0.f, -0.0005f);
        if (eng::GameObject* items = gm->m_ItemManager.get())
            for (int i = 0; i < items->childCount(); ++i) {
                eng::GameObject* obj = items->GetChild(i);
                if (obj->CompareTag("AP") && Landed(obj)) MoveBy(obj, 0.05f);
            }

        // A draw is made about every 0.2 seconds and the timer restarts whether it wins or not. At
        // one chance in 30 that is a bonus roughly every six seconds, on the side the trail is
        // drifting away from.
        if (timer > 0.2f) {
            if (Chance(30)) {
                const float bx = way == 1.f ? me.x - 7.f : me.x + 7.f;
                if (eng::GameObject* piece = gm->CreateGold(Chance(5) ? 100 : 50, {bx, higher, 0.f}, 0))
                    bonus.emplace_back(piece);
            }
            timer = 0.f;
        }

        // At most one monster left far behind goes each frame, without drops.
        if (eng::GameObject* enemies = gm->m_EnemyManager.get())
            for (int i = 0; i < enemies->childCount(); ++i) {
                auto* worm = enemies->GetChild(i)->GetComponent<csWorm>();
                if (!worm || worm->DEAD()) continue;
                const eng::Vector3 p = worm->transform()->position();
                // Both tests must hold: a monster 60 ahead stays, while one 60 below is removed.
                if (eng::Vector3::Distance(p, me) > 50.f && p.y < me.y) {
                    worm->DestroyMonster(false);
                    break;
                }
            }
        co_await eng::NextFrame();
    }
}

// Missions 10 and 20 get the gold trail, 5 and 15 the AP trail, 7 and 17 the coin shower. An index
// such as 12 starts nothing.
void csWaveManager::StartPickupEvent(int32_t missionindex) {
    if (missionindex % 5 == 0)
        StartCoroutine(CoGoldRush(missionindex % 10 != 5), "CoGoldRush");
    else if (missionindex % 10 == 7)
        StartCoroutine(CoCoinShower(), "CoCoinShower");
}

// Turns only when the trail is past the bound on the side it is heading for. At x 10.5 heading
// right it turns back; at -12 heading right it is already returning and keeps its way.
float csWaveManager::NextGoldrushWay(float way, float x) {
    if (way == -1.f && x < -10.f) return 1.f;
    if (way == 1.f && x > 10.f) return -1.f;
    return way;
}

eng::Task csWaveManager::CoCoinShower() {
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm) co_return;
    for (;;) {
        csHero* hero = gm->HERO();
        if (!m_lpCurwavefile || m_lpCurwavefile->BOSSWAVECHECK != 0 || !hero) co_return;
        if (hero->DEAD()) {
            co_await eng::NextFrame();
            continue;
        }
        const eng::GameObject* mask = gm->m_objRedmask.get();
        // The mask's scale sets the size of the shower: at 4, coins start and end 14 from the
        // centre. Without a mask the radius is 0 and they stay at the centre.
        const float r = mask ? mask->transform()->localScale().x : 0.f;
        const eng::Vector3 a = RandomDirection(), b = RandomDirection(), c = RandomDirection(),
                           d = RandomDirection();
        const eng::Vector3 start = a * (3.5f * r);
        const eng::Vector3 finish = d * (3.5f * r);
        const auto q = static_cast<float>(m_arrWavefiles.size());
        if (eng::GameObject* coin = gm->CreateGold(Chance(5) ? 100 : 50, start, 0)) {
            // q divides the last argument below, so the curve is set up only when at least one
            // wave is queued.
            if (q > 0.f) {
                const eng::Vector3 p1 = start + b * eng::Random::Range(0.f, 2.5f * r);
                const eng::Vector3 p2 = p1 + c * eng::Random::Range(0.f, 2.5f * r);
                if (auto* drop = coin->GetComponent<csDroptiem>()) drop->m_bFreeflight = true;
                csBeziermove* move = coin->GetComponent<csBeziermove>();
                if (!move) move = coin->AddComponent<csBeziermove>();
                move->InitBezier(start, p1, p2, finish, 1.f, 0.15f / q);
            } else {
                // No queued wave gives no flight time: the coin lands at once.
                coin->transform()->SetPosition(finish);
            }
        }
        // The pause grows with the queue, 0.14 seconds for two waves. With none it still waits a
        // frame, as a loop without a wait would never hand control back.
        if (q > 0.f)
            co_await eng::WaitSeconds(0.07f * q);
        else
            co_await eng::NextFrame();
    }
}

// Scatters five coins within 20 of the origin straight from the template, bypassing the game
// manager and leaving m_iGoldway untouched.
void csWaveManager::OnClickedGoldtest() {
    const eng::ObjectTemplate* tmpl = m_objGold.get();
    if (!tmpl) return;
    for (int i = 0; i < 5; ++i) {
        const eng::Vector3 at = RandomDirection() * eng::Random::Range(0.f, 20.f);
        eng::GameObject* obj = eng::Instantiate(tmpl, nullptr, at);
        if (!obj) continue;
        csBeziermove* move = obj->GetComponent<csBeziermove>();
        if (!move) move = obj->AddComponent<csBeziermove>();
        move->InitBezier(at, eng::Vector3{}, 20.f, 1.5f);
    }
}
