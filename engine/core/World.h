#pragma once
// The owner of every GameObject: the roots of all loaded scenes, kept in
// creation order, and the flat update list the loop walks. It owns the trigger
// pass's state too (colliders, pairs, the last step's phase times).

#include <cstddef>
#include <vector>

namespace eng {

class GameObject;

class World {
public:
    // Destroys every object at once (OnDisable/OnDestroy run), stops every task,
    // drops pending destructions and starts, and empties the trigger pass.
    // Tests and teardown.
    static void Reset();

    // Roots in creation order (a snapshot).
    static std::vector<GameObject*> Roots();
    static std::size_t objectCount() noexcept;

    // Scene handle that new roots are placed in (the scene manager sets it).
    static int activeSceneHandle() noexcept;
    static void SetActiveSceneHandle(int handle) noexcept;
};

}  // namespace eng
