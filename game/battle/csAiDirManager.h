#pragma once
// The steering ring of an AI-driven player unit: its direction sensors, and
// the query that ranks them by danger and by closeness to a goal.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {
class CircleCollider2D;
}
class csAiDirection;
class csCharacter;
class csMissile;

class csAiDirManager : public eng::Component {
public:
    // Danger score to sensor, lowest score first, one sensor per score.
    using Directions = std::vector<std::pair<int32_t, csAiDirection*>>;

    std::vector<eng::Ref<csAiDirection>> m_AiDirections;  // entry 0 is the forward sensor
    eng::Ref<csCharacter> m_lpOwner;
    eng::Ref<eng::CircleCollider2D> m_lpRangecircle;

    void InitAiDireManager(csCharacter* owner, eng::CircleCollider2D* rangecircle);
    void RefreshAiDireManager();
    // The answer lives in this component and is rebuilt by the next call, so
    // a query allocates nothing once the buffers have grown.
    const Directions& GetGoodDirection(eng::Vector3 goal, const csCharacter* skipunit,
                                       const csMissile* skipmissile, const csCharacter* target);

    // The battle's arena from its red mask: centre and radius (3 × its x
    // scale). Without a battle or a mask the arena has no edge.
    static void GetArena(eng::Vector3& centre, float& radius);

private:
    std::vector<std::pair<float, csAiDirection*>> m_lpCandidates;
    Directions m_lpAnswer;
};
