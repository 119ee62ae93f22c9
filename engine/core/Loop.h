#pragma once
// The frame loop. One Tick(dt) runs, in order:
//   0. A negative, NaN or infinite dt counts as 0. Until Tick returns, scene
//      loads asked for wait for step 6. The object and task lists drop the
//      holes left since the last frame. The clocks advance: frameCount
//      by one, the unscaled clocks by dt, the scaled clock by dt * timeScale
//      (a negative scale counts as 0).
//   1. The fixed steps owed. The scaled dt, capped at maximumDeltaTime (the
//      rest is dropped so a hitch cannot snowball), goes into the fixed
//      accumulator; then, while it holds a whole fixedDeltaTime, one step:
//      fixedTime moves on by one step (time reads it, deltaTime is the step),
//      FixedUpdate of every live, started component, the physics step hook (the
//      trigger pass, Physics2D::Step, with its enter/exit callbacks), then the tasks waiting for a fixed
//      update. No steps when fixedDeltaTime or the scaled dt is 0. Afterwards time and deltaTime are the
//      frame's again.
//   2. Start of pending components that are enabled and active.
//   3. Update of every live, started component.
//   4. The task pass: tasks whose wait is over (next frame, scaled or real
//      time, a condition) resume; none resumes in the frame it began to wait.
//   5. LateUpdate of every live, started component.
//   6. The destructions due by now (delayed ones wait for their time), then
//      the queued scene loads and unloads, in order (an async load not yet
//      allowed to activate holds the ones behind it), then the lists are
//      tidied.
//   7. The frame-end hooks, by rank (see AddFrameEndHook). The engine services
//      keep theirs after every ordinary one: the device callbacks posted before
//      this point, then the preference store's flush when something changed.
//      Then Input learns whether the frame ran a physics step (Input::EndFrame).
// Components added during a pass get their hooks from the next frame on;
// components destroyed during a pass get no further hooks.

#include <functional>

namespace eng {

// Where a frame-end hook runs. Hooks run by ascending rank, and in the order
// added within a rank. A kept hook survives ResetHooks: it belongs to an engine
// service that registers once, at start-up, and must keep running across the
// resets between tests.
struct FrameEndHookOptions {
    int rank = 0;
    bool keep = false;
};

class Loop {
public:
    // dt: unscaled seconds since the previous frame (negative counts as 0).
    static void Tick(float dt);

    // Runs once per fixed step after FixedUpdate (the trigger pass). One hook; an
    // empty function removes it.
    static void SetPhysicsStep(std::function<void()> fn);

    // Runs at the end of every frame. Ordinary hooks use rank 0; the engine
    // services register above it. A hook added while hooks run first runs on
    // the next frame. Returns an id for removal.
    static int AddFrameEndHook(std::function<void()> fn, FrameEndHookOptions options = {});
    static void RemoveFrameEndHook(int id);

    // Clears the physics hook and every frame-end hook not added with keep (tests).
    static void ResetHooks();
};

}  // namespace eng
