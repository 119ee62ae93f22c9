#pragma once
// State-machine animation, recorded rather than drawn. A controller (a
// descriptor a template or a test builds, or registers in Resources) lists
// states with their clip (length, loop, events) and trigger transitions;
// states can also be set per animator. Play(state) starts a state; as frames
// pass its events fire, and at the end of a non-looping state the animator
// moves to the state's `next` (if any) and runs onStateEnd(name). A state the
// animator does not know plays with length 0: it ends on the next frame.
// Triggers stay set until a transition of the current state (or of any state)
// consumes them, or ResetTrigger. Bools, ints and floats are stored for the
// game to read back.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"
#include "engine/ui/Signal.h"

namespace eng {

struct AnimatorState {
    std::string name;
    AnimationClip clip;  // clip.name may stay empty
    float speed = 1.f;
    std::string next;  // state entered when a non-looping clip ends; "" stays
};

struct AnimatorTransition {
    std::string from;  // "" from any state
    std::string trigger;
    std::string to;
};

struct AnimatorController : Object {
    std::string name;
    std::string defaultState;  // entered on enable; "" none
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(std::string_view stateName) const;
};

struct AnimatorStateInfo {
    std::string_view name;  // valid until the animator enters another state
    float length = 0.f;
    float normalizedTime = 0.f;  // time / length; grows past 1 for looping states
    float speed = 1.f;
    bool loop = false;
    bool IsName(std::string_view n) const noexcept { return name == n; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    Signal<std::string_view> onStateEnd;

    void OnEnable() override;
    void Update() override;

    AnimatorController* runtimeAnimatorController() const noexcept { return m_controller.get(); }
    void SetController(AnimatorController* c);
    // Adds or replaces a state of this animator only.
    void SetState(AnimatorState state);
    // Shorthand for SetState with a clip of that length.
    void SetStateLength(std::string_view stateName, float length, bool loop = false);

    // normalizedTime: where to start, as a fraction of the length.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.f);
    void CrossFade(std::string_view stateName, float /*duration*/, int layer = -1) { Play(stateName, layer); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;

    float speed() const noexcept { return m_speed; }
    void SetSpeed(float s) noexcept { m_speed = s; }
    AnimatorUpdateMode updateMode() const noexcept { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode m) noexcept { m_updateMode = m; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // "" before any state.
    std::string_view currentStateName() const noexcept { return m_cur.name; }
    // A non-looping current state reached its end (and had no `next`).
    bool isFinished() const noexcept { return m_playing && m_head.ended(); }
    bool hasState() const noexcept { return m_playing; }

    // Moves the animator on by `dt` seconds at its speed (Update does this with
    // the frame time); exposed so code can sample it at once.
    void Advance(float dt);
    // Back to no state, parameters cleared.
    void Rebind();

private:
    struct Param {
        std::string name;
        enum Kind : std::uint8_t { Trigger, Bool, Int, Float } kind;
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    Param& ParamFor(std::string_view name, Param::Kind kind);
    const Param* FindParam(std::string_view name, Param::Kind kind) const;
    const AnimatorState* Find(std::string_view stateName) const;
    void Enter(std::string_view stateName, float normalizedTime);
    bool ApplyTriggers();

    Ref<AnimatorController> m_controller;
    std::vector<AnimatorState> m_localStates;
    std::vector<Param> m_params;
    AnimatorState m_cur;  // a copy, so tables may change while it plays
    ClipPlayhead m_head;
    int m_loops = 0;  // completed loops of the current state
    float m_speed = 1.f;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    bool m_playing = false;
};

}  // namespace eng
