#pragma once
// The frame loop. One Tick(dt) runs, in order:
//   1. the fixed steps owed by the scaled time (each: FixedUpdate of every live,
//      started component, then the physics step hook, then tasks waiting for a
//      fixed update);
//   2. Start of pending components (enabled and active ones);
//   3. Update; 4. the task pass; 5. LateUpdate;
//   6. the frame's destructions, then scene loads and unloads due this frame;
//   7. the frame-end hooks.
// Components added during a pass get their hooks from the next frame on;
// components destroyed during a pass get no further hooks.

#include <functional>

namespace eng {

class Loop {
 public:
  // dt: unscaled seconds since the previous frame (negative counts as 0).
  static void Tick(float dt);

  // Runs once per fixed step after FixedUpdate (the trigger pass). One hook; an
  // empty function removes it.
  static void SetPhysicsStep(std::function<void()> fn);

  // Runs at the end of every frame, in the order added. Returns an id for removal.
  static int AddFrameEndHook(std::function<void()> fn);
  static void RemoveFrameEndHook(int id);

  // Clears the hooks (tests).
  static void ResetHooks();
};

}  // namespace eng
