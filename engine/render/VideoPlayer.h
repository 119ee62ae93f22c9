#pragma once
// A video, recorded rather than shown. It plays in real (unscaled) time for
// its length: the clip's, or the one set (a url's length is not known
// headless: set it, else 0). At the end loopPointReached fires; a looping
// video starts over, another stops. With playOnAwake, enabling plays it.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Signal.h"

namespace eng {

struct VideoClip : Object {
    VideoClip() = default;
    VideoClip(std::string n, float len) : name(std::move(n)), length(len) {}
    std::string name;
    float length = 0.f;  // seconds
};

enum class VideoSource { VideoClip, Url };

class VideoPlayer : public Component {
public:
    Signal<VideoPlayer*> loopPointReached;
    Signal<VideoPlayer*> prepareCompleted;
    Signal<VideoPlayer*> started;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    VideoSource source() const noexcept { return m_source; }
    const std::string& url() const noexcept { return m_url; }
    void SetUrl(std::string_view u);  // also selects the url source
    VideoClip* clip() const noexcept { return m_clip.get(); }
    void SetClip(VideoClip* c);  // also selects the clip source

    bool isLooping = false;
    bool playOnAwake = true;
    float playbackSpeed = 1.f;

    // Seconds: the clip's length, or the length set for a url.
    float length() const noexcept;
    void SetLength(float seconds) noexcept { m_length = seconds; }

    void Prepare();
    bool isPrepared() const noexcept { return m_prepared; }
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const noexcept { return m_playing; }
    bool isPaused() const noexcept { return m_paused; }
    double time() const noexcept { return m_time; }
    void SetTime(double t) noexcept { m_time = t < 0 ? 0 : t; }
    // Ends reached so far.
    int loopCount() const noexcept { return m_loops; }

    void Advance(float dt);

private:
    Ref<VideoClip> m_clip;
    std::string m_url;
    VideoSource m_source = VideoSource::VideoClip;
    double m_time = 0.0;
    float m_length = 0.f;
    int m_loops = 0;
    bool m_prepared = false;
    bool m_preparePending = false;
    bool m_playing = false;
    bool m_paused = false;
};

}  // namespace eng
