#pragma once
// Legacy clip animation, recorded rather than drawn: a list of clips (name,
// length, loop, events) set by the template; Play(clip) runs one clip at a
// time (starting a clip stops the others). As frames pass its events fire;
// a non-looping clip stops at its end and runs onClipEnd(name), then a
// queued clip starts. With playAutomatically, enabling plays the default clip.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"
#include "engine/ui/Signal.h"

namespace eng {

struct AnimationState {
    std::string name;
    float time = 0.f;
    float speed = 1.f;
    float length = 0.f;
    bool enabled = false;  // playing
    float normalizedTime() const noexcept { return length > 0.f ? time / length : 1.f; }
};

// How a clip behaves at its end: Default as the clip's own loop flag says, Once stops every clip
// at its end, looping or not.
enum class WrapMode { Default, Once };

class Animation : public Component {
public:
    Signal<std::string_view> onClipEnd;
    WrapMode wrapMode = WrapMode::Default;

    void OnEnable() override;
    void Update() override;

    // Adds or replaces (by name) a clip.
    void AddClip(AnimationClip clip);
    void RemoveClip(std::string_view name);
    const AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const noexcept { return static_cast<int>(m_clips.size()); }

    // The default clip's name ("" none).
    const std::string& clip() const noexcept { return m_defaultClip; }
    void SetClip(std::string_view name) { m_defaultClip.assign(name); }
    bool playAutomatically = true;

    // False (nothing changes) when the clip is unknown.
    bool Play();
    bool Play(std::string_view name);
    bool CrossFade(std::string_view name, float /*fade*/ = 0.3f) { return Play(name); }
    // Plays after the current clip ends (at once when nothing plays).
    bool PlayQueued(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    // Applies the current pose; nothing to do headless.
    void Sample() {}

    bool isPlaying() const noexcept { return m_playing >= 0; }
    bool IsPlaying(std::string_view name) const;
    // nullptr for an unknown clip.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }

    // Moves play on by `dt` scaled seconds (Update does this each frame).
    void Advance(float dt);

private:
    int Index(std::string_view name) const;
    void StartAt(int index);

    std::vector<AnimationClip> m_clips;
    std::vector<AnimationState> m_states;  // parallel to m_clips
    std::vector<ClipPlayhead> m_heads;     // parallel to m_clips
    std::string m_defaultClip;
    int m_playing = -1;
    int m_queued = -1;
};

}  // namespace eng
