#pragma once
// A sound player, recorded rather than heard. Play runs the clip from its
// start; it plays in real (unscaled) time at |pitch| speed until the clip's
// length (a looping source plays on until Stop). PlayOneShot plays a clip
// beside the main one (up to kMaxOneShots at a time; one more replaces the
// one nearest its end). isPlaying is true while the main clip or a one-shot
// plays. Stopping, disabling or deactivating the source silences it. With
// playOnAwake, enabling plays the clip.
// AudioListener's global volume and pause are settings the game writes.

#include <array>

#include "engine/core/Component.h"

namespace eng {

struct AudioClip;
struct AudioMixerGroup;

class AudioSource : public Component {
public:
    static constexpr int kMaxOneShots = 8;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    AudioClip* clip() const noexcept { return m_clip.get(); }
    // Setting a clip does not play it (nor stop the current one).
    void SetClip(AudioClip* c);

    float volume() const noexcept { return m_volume; }
    void SetVolume(float v) noexcept;  // clamped to [0, 1]
    float pitch = 1.f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    int priority = 128;
    AudioMixerGroup* outputAudioMixerGroup() const noexcept { return m_group.get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* g);

    void Play();
    // Plays after `delay` real seconds.
    void PlayDelayed(float delay);
    void PlayOneShot(AudioClip* c, float volumeScale = 1.f);
    void Stop();  // main clip and one-shots
    void Pause();
    void UnPause();

    bool isPlaying() const noexcept;
    // Seconds into the main clip.
    float time() const noexcept { return m_time; }
    void SetTime(float t) noexcept { m_time = t < 0.f ? 0.f : t; }

    // ---- what tests read ----
    int playCount() const noexcept { return m_plays; }
    int oneShotCount() const noexcept { return m_oneShots; }
    AudioClip* lastOneShotClip() const noexcept { return m_lastOneShot.get(); }
    float lastOneShotVolume() const noexcept { return m_lastOneShotVolume; }

    void Advance(float dt);

private:
    Ref<AudioClip> m_clip;
    Ref<AudioMixerGroup> m_group;
    Ref<AudioClip> m_lastOneShot;
    std::array<float, kMaxOneShots> m_shotLeft{};  // seconds left, 0 free
    float m_volume = 1.f;
    float m_time = 0.f;
    float m_delay = 0.f;
    float m_lastOneShotVolume = 0.f;
    int m_plays = 0;
    int m_oneShots = 0;
    bool m_playing = false;
    bool m_paused = false;
    bool m_delayed = false;
};

class AudioListener {
public:
    static inline float volume = 1.f;
    static inline bool pause = false;
};

}  // namespace eng
