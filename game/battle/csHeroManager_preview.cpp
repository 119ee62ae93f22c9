// The preview stage of the fleet-team and arena screens: the hero built in
// preview mode flies on the stage and fires its active skill now and then.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHeroManager.h"

namespace {
constexpr const char* kPreviewskill = "CoPreviewskill";
constexpr int32_t kFirstFreeSlot = -1;
}  // namespace

void csHeroManager::StartPreview(float height) {
    csHero* hero = m_lpHero.get();
    std::string line = "StartPreview m_lpHero = ";
    if (hero) line += hero->name() + " (csHero)";
    eng::Debug::Log(line);
    if (!hero) return;
    hero->transform()->SetParent(transform(), true);
    hero->transform()->SetLocalPosition({0.f, height, 0.f});
    // A second start restarts the skill clock rather than firing twice as often.
    StopCoroutine(kPreviewskill);
    StartCoroutine(CoPreviewskill(), kPreviewskill);
}

eng::Task csHeroManager::CoPreviewskill() {
    co_await eng::WaitSeconds(1.5f);
    for (;;) {
        if (!m_lpHero.get()) co_return;
        co_await eng::WaitSeconds(1.f);
        // The hero may have gone during the wait.
        if (csHero* hero = m_lpHero.get()) hero->ActiveSkill(true, kFirstFreeSlot);
        co_await eng::WaitSeconds(14.f);
    }
}

bool csHeroManager::StopPreview() {
    csHero* hero = m_lpHero.get();
    if (!hero) return true;
    StopCoroutine(kPreviewskill);
    if (const csGameManager* gm = csGameManager::INSTANCE.get())
        if (eng::GameObject* missiles = gm->m_MissileManager.get()) {
            eng::Transform* holder = missiles->transform();
            for (int i = 0; i < holder->childCount(); ++i)
                if (eng::Transform* child = holder->GetChild(i)) eng::Destroy(child->gameObject());
        }
    eng::Destroy(hero->gameObject());
    // The object lives on until the end of the frame; the stage has no hero from now on.
    HERO(nullptr);
    return true;
}
