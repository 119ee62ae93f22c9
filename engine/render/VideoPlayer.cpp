/*
 * Runs a playback clock: Play starts it, Update feeds real frame time to Advance, and Advance
 * moves m_time, detects the end and fires loopPointReached. Pause keeps the time for a later Play,
 * while Stop and disabling rewind it. Prepare only leaves a request that the next Advance fulfils.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/core/Time.h"

namespace eng {

void VideoPlayer::SetUrl(std::string_view u) {
    m_url.assign(u);
    m_source = VideoSource::Url;
    m_prepared = false;
}

void VideoPlayer::SetClip(VideoClip* c) {
    m_clip = c;
    m_source = VideoSource::VideoClip;
    m_prepared = false;
}

float VideoPlayer::length() const noexcept {
    if (m_source == VideoSource::VideoClip) {
        if (const VideoClip* c = m_clip.get()) return c->length;
    }
    return m_length;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    m_playing = false;
    m_paused = false;
    m_time = 0.0;
}

void VideoPlayer::Prepare() {
    if (m_prepared) return;
    m_preparePending = true;
}

void VideoPlayer::Play() {
    // Resuming keeps m_time and does not fire started again.
    if (m_paused) {
        m_paused = false;
        m_playing = true;
        return;
    }
    if (m_playing) return;
    m_playing = true;
    m_time = 0.0;
    m_prepared = true;
    m_preparePending = false;
    started.Invoke(this);
}

void VideoPlayer::Pause() {
    if (!m_playing) return;
    m_playing = false;
    m_paused = true;
}

void VideoPlayer::Stop() {
    m_playing = false;
    m_paused = false;
    m_time = 0.0;
    m_prepared = false;
}

void VideoPlayer::Update() { Advance(Time::unscaledDeltaTime); }

void VideoPlayer::Advance(float dt) {
    if (m_preparePending) {
        m_preparePending = false;
        m_prepared = true;
        Ref<Component> self(this);
        prepareCompleted.Invoke(this);
        // A listener may have destroyed the player, and then no member can be touched.
        if (!self) return;
    }
    if (!m_playing || !(dt >= 0.f)) return;
    m_time += static_cast<double>(dt) * playbackSpeed;
    const double len = length() > 0.f ? length() : 0.0;
    // With length 0 this is false at once, so the video ends on its first frame.
    if (m_time < len) return;
    ++m_loops;
    if (isLooping) {
        // Carries the overshoot into the next pass: time 2.25 with length 1 leaves 0.25.
        m_time = len > 0.0 ? m_time - len * static_cast<double>(static_cast<long long>(m_time / len)) : 0.0;
    } else {
        m_time = len;
        m_playing = false;
    }
    // Fired last, with the state settled, so a listener may restart or destroy the player.
    loopPointReached.Invoke(this);
}

}  // namespace eng
