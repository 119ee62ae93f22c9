#pragma once
// Clip descriptions for the presentation recorders: a name, a length and
// the named events that fire as play passes their times. An event calls the
// by-name message of that name on the animated object (so a template can
// have a clip end call "OnEndBattleAni" on its screen component).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Messages.h"

namespace eng {

class GameObject;

struct AnimationEvent {
    float time = 0.f;          // seconds into the clip
    std::string functionName;  // by-name message sent to the object
    MessageArg arg{};
};

struct AnimationClip {
    std::string name;
    float length = 0.f;  // seconds; 0 ends on the first frame
    bool loop = false;
    std::vector<AnimationEvent> events;
};

// Play position in one clip. Advance moves it and reports, in order, each
// event passed and each end of the clip (for a looping clip, once per loop;
// at most kMaxLoopsPerAdvance loops are reported per call so a huge step
// cannot stall a frame). Allocates nothing.
class ClipPlayhead {
public:
    static constexpr int kMaxLoopsPerAdvance = 8;

    void Start(float atTime = 0.f) noexcept {
        m_time = atTime;
        m_fresh = true;
        m_ended = false;
    }
    float time() const noexcept { return m_time; }
    bool ended() const noexcept { return m_ended; }  // a non-looping clip reached its end

    // onEvent(const AnimationEvent&), onEnd() (returns false to stop advancing).
    template <class OnEvent, class OnEnd>
    void Advance(const AnimationClip& clip, float dt, OnEvent&& onEvent, OnEnd&& onEnd);

private:
    float m_time = 0.f;
    bool m_fresh = true;  // events at the start time have not fired yet
    bool m_ended = false;
};

template <class OnEvent, class OnEnd>
void ClipPlayhead::Advance(const AnimationClip& clip, float dt, OnEvent&& onEvent, OnEnd&& onEnd) {
    if (m_ended || !(dt >= 0.f)) return;
    const float len = clip.length > 0.f ? clip.length : 0.f;
    float from = m_time;
    float to = m_time + dt;
    for (int loops = 0; loops <= kMaxLoopsPerAdvance; ++loops) {
        const float stop = to < len ? to : len;
        for (const AnimationEvent& e : clip.events) {
            const bool inside =
                m_fresh ? (e.time >= from && e.time <= stop) : (e.time > from && e.time <= stop);
            if (inside) onEvent(e);
        }
        m_fresh = false;
        if (to < len) {
            m_time = to;
            return;
        }
        // Reached the end.
        if (!clip.loop || len <= 0.f) {
            m_time = len;
            m_ended = true;
            onEnd();
            return;
        }
        if (!onEnd()) {
            m_time = len;
            return;
        }
        to -= len;
        from = 0.f;
        m_fresh = true;
    }
    // Too many loops in one step: drop the rest of the step's time.
    m_time = to > len ? 0.f : to;
}

}  // namespace eng
