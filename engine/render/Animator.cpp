/*
 * Runs one current state at a time, held as a copy in m_cur with its position in m_head. State
 * changes go through Enter, whether they come from Play, a controller default, a trigger
 * transition or a finished state's next. Each frame Update picks scaled or unscaled time and calls
 * Advance, which applies triggers first, then moves the playhead, sends the events passed and
 * handles the end. Parameters sit in one list, and only triggers affect which state plays.
 */
#include "engine/render/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

const AnimatorState* AnimatorController::FindState(std::string_view n) const {
    for (const AnimatorState& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

void Animator::SetController(AnimatorController* c) {
    // Stored before Enter, which looks the state up through m_controller. An inactive animator
    // enters the default in OnEnable instead, and a null controller leaves the current state
    // playing.
    m_controller = c;
    if (c && !c->defaultState.empty() && isActiveAndEnabled()) Enter(c->defaultState, 0.f);
}

void Animator::OnEnable() {
    // The controller's default state restarts each time the object is enabled.
    if (const AnimatorController* c = m_controller.get(); c && !c->defaultState.empty())
        Enter(c->defaultState, 0.f);
}

void Animator::SetState(AnimatorState state) {
    for (AnimatorState& s : m_localStates) {
        if (s.name == state.name) {
            // A state already playing keeps its old data until it is entered again, since m_cur is
            // a copy.
            s = std::move(state);
            return;
        }
    }
    m_localStates.push_back(std::move(state));
}

void Animator::SetStateLength(std::string_view stateName, float length, bool loop) {
    AnimatorState s;
    s.name.assign(stateName);
    s.clip.name.assign(stateName);
    s.clip.length = length;
    s.clip.loop = loop;
    SetState(std::move(s));
}

// This animator's own states come first, so one hides a controller state of the same name.
const AnimatorState* Animator::Find(std::string_view n) const {
    for (const AnimatorState& s : m_localStates)
        if (s.name == n) return &s;
    if (const AnimatorController* c = m_controller.get()) return c->FindState(n);
    return nullptr;
}

void Animator::Enter(std::string_view stateName, float normalizedTime) {
    if (const AnimatorState* s = Find(stateName)) {
        m_cur = *s;
    } else {
        // An unknown name becomes a state of length 0 without events or next, so the next Advance
        // ends it.
        m_cur.name.assign(stateName);
        m_cur.clip.name.clear();
        m_cur.clip.length = 0.f;
        m_cur.clip.loop = false;
        m_cur.clip.events.clear();
        m_cur.speed = 1.f;
        m_cur.next.clear();
    }
    m_playing = true;
    m_loops = 0;
    const float len = m_cur.clip.length > 0.f ? m_cur.clip.length : 0.f;
    // The fraction becomes seconds: 0.5 of a 2 s clip starts at 1 s. Events exactly at the start
    // time still fire.
    m_head.Start(Mathf::Clamp01(normalizedTime) * len);
}

void Animator::Play(std::string_view stateName, int /*layer*/, float normalizedTime) {
    // Only NaN differs from itself; it starts the state at 0.
    if (normalizedTime != normalizedTime) normalizedTime = 0.f;
    Enter(stateName, normalizedTime);
}

// Name and kind must both match, so an int and a bool may share a name. The reference lasts only
// until the next parameter is added, so callers write through it at once.
Animator::Param& Animator::ParamFor(std::string_view name, Param::Kind kind) {
    for (Param& p : m_params)
        if (p.kind == kind && p.name == name) return p;
    m_params.push_back(Param{std::string(name), kind});
    return m_params.back();
}

const Animator::Param* Animator::FindParam(std::string_view name, Param::Kind kind) const {
    for (const Param& p : m_params)
        if (p.kind == kind && p.name == name) return &p;
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) { ParamFor(name, Param::Trigger).b = true; }
void Animator::ResetTrigger(std::string_view name) {
    for (Param& p : m_params)
        if (p.kind == Param::Trigger && p.name == name) p.b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Param* p = FindParam(name, Param::Trigger);
    return p && p->b;
}
void Animator::SetBool(std::string_view name, bool v) { ParamFor(name, Param::Bool).b = v; }
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name, Param::Bool);
    return p && p->b;
}
void Animator::SetInteger(std::string_view name, int v) { ParamFor(name, Param::Int).i = v; }
int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(name, Param::Int);
    return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float v) { ParamFor(name, Param::Float).f = v; }
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name, Param::Float);
    return p ? p->f : 0.f;
}

// Takes at most one transition per call, the first in controller order whose trigger is set. An
// empty from matches even when no state plays.
bool Animator::ApplyTriggers() {
    const AnimatorController* c = m_controller.get();
    if (!c) return false;
    for (const AnimatorTransition& t : c->transitions) {
        if (!t.from.empty() && (!m_playing || t.from != m_cur.name)) continue;
        for (Param& p : m_params) {
            if (p.kind != Param::Trigger || !p.b || p.name != t.trigger) continue;
            p.b = false;
            Enter(t.to, 0.f);
            return true;
        }
    }
    return false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!m_playing) return info;
    info.name = m_cur.name;
    info.length = m_cur.clip.length;
    info.loop = m_cur.clip.loop;
    info.speed = m_cur.speed;
    // For a loop of 1 s moved on by 2.5 s, time is 0.5 and m_loops is 2, giving 2.5. Length 0
    // reads as 1.
    info.normalizedTime = m_cur.clip.length > 0.f ? m_head.time() / m_cur.clip.length : 1.f;
    if (m_cur.clip.loop && m_cur.clip.length > 0.f) info.normalizedTime += static_cast<float>(m_loops);
    return info;
}

void Animator::Update() {
    Advance(m_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void Animator::Advance(float dt) {
    // Comes before the ended check so that a trigger can still leave a finished state.
    ApplyTriggers();
    if (!m_playing || m_head.ended()) return;
    const float step = dt * m_speed * m_cur.speed;
    // Without forward time a state with a length stays put, but a zero-length one goes on and ends
    // even while time is stopped.
    if (!(step > 0.f) && m_cur.clip.length > 0.f) return;
    Ref<Component> self(this);
    GameObject* go = gameObject();
    bool ended = false;
    m_head.Advance(
        m_cur.clip, step > 0.f ? step : 0.f,
        [&](const AnimationEvent& e) {
            if (self) eng::SendMessage(go, e.functionName, e.arg);
        },
        [&]() {
            if (!self) return false;
            if (m_cur.clip.loop) {
                ++m_loops;
                return true;
            }
            ended = true;
            return false;
        });
    if (!self || !ended) return;
    // Copy: the listener may play another state.
    const std::string finished = m_cur.name;
    // Copied because Enter overwrites m_cur. Next is entered before the listeners run, so a
    // listener that plays another state has the last word.
    const std::string next = m_cur.next;
    if (!next.empty()) Enter(next, 0.f);
    onStateEnd.Invoke(finished);
}

// The controller, own states and speed stay. The default state is not entered here; that waits for
// the next enable or SetController.
void Animator::Rebind() {
    m_playing = false;
    m_cur = AnimatorState{};
    m_params.clear();
    m_loops = 0;
}

}  // namespace eng
