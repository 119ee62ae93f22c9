/*
 * Models playback as timers: a position for the main clip, a countdown for a delayed start and one
 * countdown per one-shot slot. Update feeds unscaled frame time to Advance, which runs down the
 * one-shots, then the delay, then the main clip. Play, Pause and Stop only switch flags and reset
 * times.
 */
#include "engine/render/AudioSource.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/AudioMixer.h"
#include "engine/resources/Resources.h"

namespace eng {

void AudioSource::SetClip(AudioClip* c) { m_clip = c; }
// NaN becomes silence.
void AudioSource::SetVolume(float v) noexcept { m_volume = v != v ? 0.f : Mathf::Clamp01(v); }
void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* g) { m_group = g; }

void AudioSource::OnEnable() {
    if (playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    m_time = 0.f;
    m_delayed = false;
    m_paused = false;
    if (!m_clip) {
        m_playing = false;
        return;
    }
    m_playing = true;
    ++m_plays;
}

void AudioSource::PlayDelayed(float delay) {
    // Without a clip nothing changes; with one, the main clip stops at once and waits.
    if (!m_clip) return;
    m_playing = false;
    m_paused = false;
    m_delayed = true;
    m_delay = delay > 0.f ? delay : 0.f;
    m_time = 0.f;
}

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
    if (!c) return;
    m_lastOneShot = c;
    m_lastOneShotVolume = volumeScale;
    ++m_oneShots;
    const float len = c->length > 0.f ? c->length : 0.f;
    if (len <= 0.f) return;
    // A free slot, else the one nearest its end.
    std::size_t slot = 0;
    for (std::size_t i = 0; i < m_shotLeft.size(); ++i) {
        if (m_shotLeft[i] <= 0.f) {
            slot = i;
            break;
        }
        if (m_shotLeft[i] < m_shotLeft[slot]) slot = i;
    }
    // With all slots busy at 3, 1 and 2 s or more, the 1 s one is overwritten.
    m_shotLeft[slot] = len;
}

void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    m_delayed = false;
    m_time = 0.f;
    m_shotLeft.fill(0.f);
}

// One-shots keep running, so isPlaying may stay true.
void AudioSource::Pause() {
    if (m_playing) {
        m_playing = false;
        m_paused = true;
    }
}

void AudioSource::UnPause() {
    if (m_paused) {
        m_paused = false;
        m_playing = true;
    }
}

bool AudioSource::isPlaying() const noexcept {
    if (m_playing) return true;
    for (float left : m_shotLeft)
        if (left > 0.f) return true;
    return false;
}

void AudioSource::Update() {
    if (AudioListener::pause && !ignoreListenerPause) return;
    Advance(Time::unscaledDeltaTime);
}

void AudioSource::Advance(float dt) {
    if (!(dt > 0.f)) return;
    const float rate = std::fabs(pitch);
    for (float& left : m_shotLeft) {
        // May drop below 0, which also counts as free.
        if (left > 0.f) left -= dt * rate;
    }
    if (m_delayed) {
        m_delay -= dt;
        if (m_delay > 0.f) return;
        // A delay of 0.1 s met by a 0.25 s step leaves 0.15 s to play now.
        const float over = -m_delay;
        Play();
        dt = over;
    }
    if (!m_playing) return;
    const AudioClip* c = m_clip.get();
    const float len = c && c->length > 0.f ? c->length : 0.f;
    m_time += dt * rate;
    if (m_time < len) return;
    if (loop && len > 0.f) {
        // Keeps the overshoot: 2.5 s into a 2 s loop becomes 0.5.
        m_time = std::fmod(m_time, len);
    } else {
        m_playing = false;
        m_time = 0.f;
    }
}

}  // namespace eng
