#pragma once
// A particle effect, recorded rather than drawn. Play starts it (after the
// start delay it emits for `duration`, again and again when looping); it
// stays playing until the last particle of the last emission has lived
// `startLifetime`. Stop stops emitting (the system ends once the particles
// die) or, with StopEmittingAndClear, ends it at once. When it ends, its
// stop action runs: nothing, deactivate the object, destroy it, or the
// by-name message "OnParticleSystemStopped" to the object.
// Play/Stop/Pause/Clear act on child systems too unless told otherwise.

#include "engine/core/Component.h"
#include "engine/text/Color.h"

namespace eng {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        float startDelay = 0.f;
        float startLifetime = 5.f;
        float startSize = 1.f;
        float startSpeed = 5.f;
        Color startColor{1.f, 1.f, 1.f, 1.f};
        float simulationSpeed = 1.f;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    MainModule main;

    void OnEnable() override;
    void Update() override;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Counts particles emitted at once (kept for tests).
    void Emit(int count);

    bool isPlaying() const noexcept { return m_state == State::Playing; }
    bool isPaused() const noexcept { return m_state == State::Paused; }
    bool isStopped() const noexcept { return m_state == State::Stopped; }
    bool isEmitting() const noexcept;
    // Seconds since Play (start delay included), at the simulation speed.
    float time() const noexcept { return m_time; }
    int emittedCount() const noexcept { return m_emitted; }
    int playCount() const noexcept { return m_plays; }

    // Moves the system on by `dt` seconds (Update does this each frame).
    void Advance(float dt);

private:
    enum class State { Stopped, Playing, Paused };
    void End();

    State m_state = State::Stopped;
    float m_time = 0.f;
    float m_stopEmitAt = -1.f;  // time emission was stopped, -1 while emitting
    int m_emitted = 0;
    int m_plays = 0;
};

}  // namespace eng
