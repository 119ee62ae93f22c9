/*
 * Plays named clips one at a time, moving a playhead by frame time and sending the clip's events
 * to the game object. The clip, state and head vectors run in parallel: one index means the same
 * clip in all three, and m_playing and m_queued are such indexes, or -1 for none. Play and
 * PlayQueued choose an index, StartAt starts it, and Update drives Advance, which moves on to the
 * queued clip when one ends.
 */
#include "engine/render/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

int Animation::Index(std::string_view name) const {
    for (std::size_t i = 0; i < m_clips.size(); ++i)
        if (m_clips[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animation::AddClip(AnimationClip clip) {
    const int i = Index(clip.name);
    if (i >= 0) {
        // Replacing in place keeps the index, so a playing or queued clip stays selected; its
        // state keeps its time and speed and takes only the new length.
        m_clips[static_cast<std::size_t>(i)] = std::move(clip);
        m_states[static_cast<std::size_t>(i)].length = m_clips[static_cast<std::size_t>(i)].length;
        return;
    }
    AnimationState st;
    st.name = clip.name;
    st.length = clip.length;
    m_clips.push_back(std::move(clip));
    m_states.push_back(std::move(st));
    m_heads.emplace_back();
    if (m_defaultClip.empty()) m_defaultClip = m_clips.back().name;
}

void Animation::RemoveClip(std::string_view name) {
    const int i = Index(name);
    if (i < 0) return;
    // Indexes above the removed clip slide down by one: with clip 2 playing, removing clip 0
    // leaves m_playing at 1.
    if (m_playing == i)
        m_playing = -1;
    else if (m_playing > i)
        --m_playing;
    if (m_queued == i)
        m_queued = -1;
    else if (m_queued > i)
        --m_queued;
    m_clips.erase(m_clips.begin() + i);
    m_states.erase(m_states.begin() + i);
    m_heads.erase(m_heads.begin() + i);
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const int i = Index(name);
    return i >= 0 ? &m_clips[static_cast<std::size_t>(i)] : nullptr;
}

void Animation::OnEnable() {
    if (playAutomatically && !m_defaultClip.empty()) Play(m_defaultClip);
}

void Animation::StartAt(int i) {
    if (m_playing >= 0 && m_playing != i) m_states[static_cast<std::size_t>(m_playing)].enabled = false;
    m_playing = i;
    AnimationState& st = m_states[static_cast<std::size_t>(i)];
    st.time = 0.f;
    st.enabled = true;
    m_heads[static_cast<std::size_t>(i)].Start(0.f);
}

bool Animation::Play() { return Play(m_defaultClip); }

bool Animation::Play(std::string_view name) {
    const int i = Index(name);
    if (i < 0) return false;
    // A direct Play also cancels whatever was queued.
    m_queued = -1;
    StartAt(i);
    return true;
}

bool Animation::PlayQueued(std::string_view name) {
    const int i = Index(name);
    if (i < 0) return false;
    if (m_playing < 0)
        StartAt(i);
    else
        m_queued = i;
    return true;
}

void Animation::Stop() {
    if (m_playing >= 0) m_states[static_cast<std::size_t>(m_playing)].enabled = false;
    m_playing = -1;
    m_queued = -1;
}

void Animation::Stop(std::string_view name) {
    const int i = Index(name);
    if (i >= 0 && i == m_playing) Stop();
}

void Animation::Rewind(std::string_view name) {
    const int i = Index(name);
    if (i < 0) return;
    m_states[static_cast<std::size_t>(i)].time = 0.f;
    m_heads[static_cast<std::size_t>(i)].Start(0.f);
}

bool Animation::IsPlaying(std::string_view name) const {
    const int i = Index(name);
    return i >= 0 && i == m_playing;
}

AnimationState* Animation::GetState(std::string_view name) {
    const int i = Index(name);
    return i >= 0 ? &m_states[static_cast<std::size_t>(i)] : nullptr;
}

void Animation::Update() { Advance(Time::deltaTime); }

void Animation::Advance(float dt) {
    if (m_playing < 0) return;
    const int i = m_playing;
    const auto ui = static_cast<std::size_t>(i);
    AnimationState& st = m_states[ui];
    const float step = dt * st.speed;
    // Written as a negation so that a NaN step is refused along with a negative one.
    if (!(step >= 0.f)) return;
    // An event may destroy this component, so this reference is tested after handlers have run.
    Ref<Component> self(this);
    GameObject* go = gameObject();
    bool ended = false;
    m_heads[ui].Advance(
        m_clips[ui], step,
        [&](const AnimationEvent& e) {
            if (self) eng::SendMessage(go, e.functionName, e.arg);
        },
        [&]() {
            if (!self) return false;
            if (m_clips[ui].loop && wrapMode != WrapMode::Once) return true;
            // Tells a clip that reached its end from a stop because the component is gone.
            ended = true;
            return false;
        });
    if (!self) return;
    // An event may have started another clip or removed this one.
    if (m_playing != i || ui >= m_states.size()) return;
    // Indexed afresh instead of through `st`, since an event that adds a clip may reallocate the
    // vector.
    m_states[ui].time = m_heads[ui].time();
    if (!ended) return;
    m_states[ui].enabled = false;
    m_playing = -1;
    const std::string finished = m_clips[ui].name;
    if (m_queued >= 0) {
        const int q = m_queued;
        m_queued = -1;
        StartAt(q);
    }
    // Comes last, when the queued clip has already started, so a Play call from a handler is not
    // overridden here.
    onClipEnd.Invoke(finished);
}

}  // namespace eng
