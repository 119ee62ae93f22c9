#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class GameObject;
struct Sprite;
}  // namespace eng

// Singleton of the game scene. Its preload task writes the English menu
// labels into the scene once per process and lets the battle root run its
// creation steps before the first battle; it also removes effect objects
// after a delay and holds the parts-base frames.
class csResourceManager : public eng::Component {
public:
    inline static eng::Ref<csResourceManager> INSTANCE;

    void Awake() override;
    void Start() override;

    // Waits `seconds` of game time, then destroys the object if it still
    // exists. The caller starts it on itself, so the removal is abandoned
    // when the caller goes first.
    static eng::Task DestroyEffect(eng::GameObject* obj, float seconds);
    // The same task started on INSTANCE, so it outlives the caller. Without
    // a resource manager the engine's delayed destruction stands in.
    static void DestroyEffect2(eng::GameObject* obj, float seconds);

    bool m_bResourceload = false;                          // the preload task finished
    std::array<eng::Ref<eng::Sprite>, 9> m_imgPartsbases;  // parts grade frames, by grade - 1

private:
    eng::Task CoPreload();
};
