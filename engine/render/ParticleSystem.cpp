/*
 * Runs a particle effect as a clock and a small state machine, without simulating particles. Play
 * starts the clock, Advance moves it, and End is reached once emission is over and the last
 * particle's lifetime has passed, or directly from Stop or Clear. The calls that take withChildren
 * go through one helper that applies the same step to each system.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
template <class F>
void ForSystems(ParticleSystem* self, bool withChildren, F&& f) {
    if (!withChildren) {
        f(*self);
        return;
    }
    for (ParticleSystem* ps : self->gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}
}  // namespace

void ParticleSystem::OnEnable() {
    // Starts this system alone, as child systems have their own OnEnable.
    if (main.playOnAwake) Play(false);
}

bool ParticleSystem::isEmitting() const noexcept {
    if (m_state != State::Playing || m_stopEmitAt >= 0.f) return false;
    if (m_time < main.startDelay) return false;
    // With delay 1 and duration 2, a single shot emits from 1 s up to but not including 3 s.
    return main.loop || m_time < main.startDelay + main.duration;
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(this, withChildren, [](ParticleSystem& ps) {
        // A paused system goes on from where it was, with its time and play count kept. One that
        // is stopping falls through and restarts from 0.
        if (ps.m_state == State::Paused) {
            ps.m_state = State::Playing;
            return;
        }
        if (ps.m_state == State::Playing && ps.m_stopEmitAt < 0.f) return;  // already running
        ps.m_state = State::Playing;
        ps.m_time = 0.f;
        ps.m_stopEmitAt = -1.f;
        ++ps.m_plays;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(this, withChildren, [behavior](ParticleSystem& ps) {
        if (ps.m_state == State::Stopped) return;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            ps.End();
            return;
        }
        // Only the first Stop sets the time, so repeated calls do not put off the end.
        if (ps.m_stopEmitAt < 0.f) ps.m_stopEmitAt = ps.m_time;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(this, withChildren, [](ParticleSystem& ps) {
        if (ps.m_state == State::Playing) ps.m_state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(this, withChildren, [](ParticleSystem& ps) {
        ps.m_emitted = 0;
        // Particles gone: a system that no longer emits is over.
        if (ps.m_state != State::Stopped && !ps.isEmitting() && ps.m_stopEmitAt >= 0.f) ps.End();
    });
}

void ParticleSystem::Emit(int count) {
    if (count > 0) m_emitted += count;
}

void ParticleSystem::Update() { Advance(main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void ParticleSystem::Advance(float dt) {
    // Written so that NaN is turned away along with zero and negative steps.
    if (m_state != State::Playing || !(dt > 0.f)) return;
    m_time += dt * main.simulationSpeed;
    // When emission ended: at Stop, or after the duration of a single shot.
    float emitEnd = -1.f;
    if (m_stopEmitAt >= 0.f)
        emitEnd = m_stopEmitAt;
    else if (!main.loop)
        emitEnd = main.startDelay + main.duration;
    // A single shot of 0.5 s with a 0.5 s lifetime ends at 1 s. A loop that was not stopped keeps
    // emitEnd at -1 and never ends here.
    if (emitEnd >= 0.f && m_time >= emitEnd + (main.startLifetime > 0.f ? main.startLifetime : 0.f)) End();
}

void ParticleSystem::End() {
    // The state is settled before the stop action runs, so a handler sees a stopped system and may
    // call Play again without having it undone.
    m_state = State::Stopped;
    m_stopEmitAt = -1.f;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            eng::SendMessage(gameObject(), "OnParticleSystemStopped");
            break;
    }
}

}  // namespace eng
