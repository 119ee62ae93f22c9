/*
 * Turns a boss into a gold carrier that pays by the share of HP it has lost. Set-up converts the
 * carried gold into a percent step, and Damage later hands that step to the wave manager together
 * with the current loss. Movement, hits and the rest of the set-up run in csBossmonster first or
 * underneath, and this class adds its figure, its mirroring and its payouts around them.
 */
#include "game/battle/csGoblin.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/util/Random.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"

bool csGoblin::InitMonsterHead(int32_t bossnumber, int32_t uniqindex, int32_t grade,
                               std::shared_ptr<const jsMonsterdata> monster,
                               std::shared_ptr<const jsAidataArray> aidata, eng::GameObject* target,
                               eng::Vector3 facing, float showdist, float playtime, float regendist,
                               int32_t ap, int32_t level, bool summoned, bool boss, bool dangle,
                               bool avoidmonster, int32_t gold, bool bosswave, float extrahp) {
    // With 2000 gold the step is 100 / 20 = 5, so each 5 percent of HP lost stands for 100 gold.
    m_iGold = gold;
    // 100 gold per this many percent of HP lost. A goblin without gold pays
    // nothing rather than dividing by its empty purse.
    m_fGoldstep = gold > 0 ? 100.f / (static_cast<float>(gold) * 0.01f) : 0.f;
    // The base gets 0 in the place of the gold, since the amount is kept and paid out by this
    // class.
    return csBossmonster::InitMonsterHead(bossnumber, uniqindex, grade, std::move(monster), std::move(aidata),
                                          target, facing, showdist, playtime, regendist, ap, level, summoned,
                                          boss, dangle, avoidmonster, 0, bosswave, extrahp);
}

void csGoblin::LoadOperatorskeleton() {
    transform()->SetLocalScale({2.4f, 2.4f, 2.4f});
    eng::SkeletonAnimation* figure = m_lpOperatorani.get();
    if (!figure) return;
    figure->SetSkeletonDataPath("Spine/UI/Wanted_SkeletonData");
    figure->initialSkinName = "default";
    figure->Initialize(true);
}

void csGoblin::FixedUpdate() {
    csBossmonster::FixedUpdate();
    eng::Transform* figure = SPINE();
    if (!figure) return;
    // The body turns with its heading; resetting the figure's world rotation keeps it upright.
    figure->SetRotation(eng::Quaternion::identity());
    // The art faces left: mirrored while the goblin heads right.
    const float heading = std::fmod(std::fabs(transform()->eulerAngles().z), 360.f);
    // A heading of 90 degrees gives dx = -1 and a positive x scale, 270 gives dx = 1 and a
    // negative one. Taking fabs of the scale first keeps the mirror from flipping back on the next
    // step.
    const float dx = -std::sin(heading * 0.017453292f);
    const eng::Vector3 s = figure->localScale();
    figure->SetLocalScale({dx >= 0.f ? -std::fabs(s.x) : std::fabs(s.x), s.y, s.z});
}

bool csGoblin::Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body,
                      float gloveIgnore, float longIgnore, float crashIgnore, bool critical, int32_t flag,
                      bool altNumber) {
    const bool killed = csBossmonster::Damage(kind, source, attacker, power, body, gloveIgnore, longIgnore,
                                              crashIgnore, critical, flag, altNumber);
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm) return killed;
    const eng::Vector3 pos = transform()->position();
    if (csWaveManager* mode = gm->MODEMANAGER(); mode && m_fGoldstep > 0.f) {
        const double total = TOTALHP();
        // Measured after the base has applied the hit: 350 HP left of 500 gives 30 percent. A
        // total of zero counts as everything lost, which also avoids the division.
        const float lost = total > 0 ? static_cast<float>((total - HP()) * 100.0 / total) : 100.f;
        mode->CreateGoblingold(m_fGoldstep, kGoldtotal, lost, pos, killed);
    }
    if (killed) {
        // Mission index 4 gives a fixed three pickups; elsewhere the number is drawn at random.
        const int32_t pickups = gm->MISSIONINDEX() == 4 ? 3 : eng::Random::Range(1, 4);
        for (int32_t i = 0; i < pickups; ++i) gm->GenerateBuffIcon(pos, true);
    }
    return killed;
}
