/*
 * Ranks the ring's sensors for a steering query in two passes. The first drops sensors whose check
 * point lies too near or past the arena's edge and sorts the rest by distance to the goal. The
 * second scores them in that order and keeps one per score, lowest first, unless a sensor scoring
 * 0 ends the walk early. Both passes fill member buffers, so a returned answer holds only until
 * the next query.
 */
#include "game/battle/csAiDirManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/battle/csAiDirection.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"

void csAiDirManager::GetArena(eng::Vector3& centre, float& radius) {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    const eng::GameObject* mask = gm ? gm->m_objRedmask.get() : nullptr;
    if (!mask) {
        centre = eng::Vector3::zero();
        radius = std::numeric_limits<float>::infinity();
        return;
    }
    centre = mask->transform()->position();
    radius = 3.f * mask->transform()->localScale().x;
}

void csAiDirManager::InitAiDireManager(csCharacter* owner, eng::CircleCollider2D* rangecircle) {
    m_lpOwner = owner;
    m_lpRangecircle = rangecircle;
    RefreshAiDireManager();
}

void csAiDirManager::RefreshAiDireManager() {
    // Hands on the stored owner, so m_lpOwner has to be set before this runs.
    for (const auto& d : m_AiDirections)
        if (csAiDirection* dir = d.get()) dir->InitAiDirection(m_lpOwner.get());
}

const csAiDirManager::Directions& csAiDirManager::GetGoodDirection(eng::Vector3 goal,
                                                                   const csCharacter* skipunit,
                                                                   const csMissile* skipmissile,
                                                                   const csCharacter* target) {
    m_lpAnswer.clear();
    m_lpCandidates.clear();
    eng::Vector3 centre;
    float arena = 0;
    GetArena(centre, arena);
    // Keeps a tenth of the radius as margin: radius 15 admits check points up to 13.5 from the
    // centre. An infinite radius stays infinite, so no sensor is dropped.
    const float limit = 0.9f * arena;
    const eng::Vector2 goal2(goal);
    for (const auto& ref : m_AiDirections) {
        csAiDirection* d = ref.get();
        if (!d) continue;
        const eng::Vector3 cp = d->CheckPosition();
        if (eng::Vector3::Distance(centre, cp) > limit) continue;
        const float key = eng::Vector2::Distance(goal2, eng::Vector2(cp));
        // Insertion keeps sensors of equal key in ring order, without the
        // buffer a stable sort may ask for.
        auto at = std::upper_bound(m_lpCandidates.begin(), m_lpCandidates.end(), key,
                                   [](float k, const auto& c) { return k < c.first; });
        m_lpCandidates.insert(at, {key, d});
    }

    const eng::CircleCollider2D* circle = m_lpRangecircle.get();
    const float r = circle ? circle->radius() : 0.f;
    const csAiDirection* first = m_AiDirections.empty() ? nullptr : m_AiDirections.front().get();
    const bool targetFar =
        target && eng::Vector3::Distance(target->transform()->position(), transform()->position()) > r;
    for (const auto& [key, d] : m_lpCandidates) {
        const int32_t s = d->GetScore(skipunit, skipmissile);
        if (s == 0 && r > 1.f) {
            const bool pastRange = eng::Vector3::Distance(goal, d->CheckPosition()) > r;
            // Either case discards the entries gathered so far and leaves the remaining sensors
            // unscored. With r = 8 and the goal 40 away, the first zero-scoring sensor not holding
            // the target becomes the whole answer.
            if ((pastRange && !d->IsContain(target)) || (targetFar && d == first)) {
                m_lpAnswer.clear();
                m_lpAnswer.emplace_back(0, d);
                return m_lpAnswer;
            }
        }
        auto at = std::lower_bound(m_lpAnswer.begin(), m_lpAnswer.end(), s,
                                   [](const auto& e, int32_t v) { return e.first < v; });
        // Candidates come nearest the goal first, so on a tied score the sensor already stored is
        // the nearer one and stays.
        if (at == m_lpAnswer.end() || at->first != s) m_lpAnswer.insert(at, {s, d});
    }
    return m_lpAnswer;
}
