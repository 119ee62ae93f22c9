#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Signal.h"
#include "game/data/csTablereader.h"

namespace eng {
class GameObject;
class AudioSource;
class AudioMixer;
struct AudioClip;
}  // namespace eng

// One row of the interface-sound tables (column -> text); the same type the
// data-table store files them as.
using csSoundrow = std::shared_ptr<const csTablerow>;

// Plays every sound of the game: music and a few single sources other code
// drives directly, rings of sources for the frequent battle sounds (each
// clip name rate-limited across all rings), and the interface sounds the
// screen hooks queue, played once a frame. Survives scene changes.
class csSoundManager : public eng::Component {
public:
    inline static eng::Ref<csSoundManager> INSTANCE;

    static constexpr float kRepeatGuard = 0.1f;  // seconds between starts of one clip name

    // The sound object of the title scene: the manager with its mixer
    // ("BGMVol", "FxVol") and every source as a child, wired as the scene
    // lays them out. nullptr parent: a scene root.
    static csSoundManager* CreateSoundObject(eng::GameObject* parent = nullptr);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- battle rings ----
    void Shootsound(eng::AudioClip* clip);
    void PShootsound(eng::AudioClip* clip);
    void MShootsound(eng::AudioClip* clip);
    eng::AudioSource* AShootsound(eng::AudioClip* clip, bool loop);
    void Deadsound(eng::AudioClip* clip);
    void Explosionsound(eng::AudioClip* clip);
    // The loop flag is taken and ignored, as the active skills always pass it.
    eng::AudioSource* Activesound(eng::AudioClip* clip, bool loop);
    // Stops the shoot, hit, player-shot, A-shot, monster-shot and explosion
    // rings (not the interface, active or single sources).
    void StopAllSound();

    // False (and the time stamp left alone) when the name started less than
    // kRepeatGuard ago; otherwise stamps the name with now and gives true.
    bool CanPlay(std::string_view clipname);

    // ---- interface sounds ----
    // Queues the row for the next frame when m_bUISound; the event number
    // is the hook's and is not needed here.
    void UISound(const csSoundrow& row, int32_t event);

    // Binds the interface-sound hooks of the loaded scenes' active objects
    // named by the store's tables 1..5 whose SCENECHECK equals `scenecheck`.
    void LoadViews(int32_t scenecheck);

    // ---- volumes ----
    // 20 log10 of the volume (clamped to 0.0001..1), clamped to -80..0 dB.
    static float VolumeToDecibel(float volume);
    // Sets the mixer's effect level from a 0..1 volume.
    void EffectVolume(float volume);
    // Sets the mixer's music level from a 0..1 volume.
    void BgmVolume(float volume);

    // ---- fields ----
    bool m_bUISound = true;
    eng::Ref<eng::AudioMixer> m_AudioMixer;

    eng::Ref<eng::AudioSource> m_BgmSource;
    eng::Ref<eng::AudioSource> m_ItemSource;
    eng::Ref<eng::AudioSource> m_SpaceshipSource;
    eng::Ref<eng::AudioSource> m_ReloadingSource;
    eng::Ref<eng::AudioSource> m_ActorSource;

    std::array<eng::Ref<eng::AudioSource>, 5> m_UISources;
    int32_t m_iUIIndex = 0;
    std::array<eng::Ref<eng::AudioSource>, 5> m_ShootSources;
    int32_t m_iShootIndex = 0;
    std::array<eng::Ref<eng::AudioSource>, 3> m_HitSources;
    int32_t m_iHitIndex = 0;
    std::array<eng::Ref<eng::AudioSource>, 3> m_PShootSources;
    int32_t m_iPShootIndex = 0;
    std::array<eng::Ref<eng::AudioSource>, 3> m_AShootSources;
    int32_t m_iAShootIndex = 0;
    std::array<eng::Ref<eng::AudioSource>, 3> m_MShootSources;
    int32_t m_iMShootIndex = 0;
    std::array<eng::Ref<eng::AudioSource>, 3> m_ExplosionSources;
    int32_t m_iExplosionIndex = 0;
    std::array<eng::Ref<eng::AudioSource>, 3> m_ActiveSources;
    int32_t m_iActiveIndex = 0;

    std::vector<csSoundrow> m_arrUISounds;                     // waiting for the next frame
    std::map<std::string, float, std::less<>> m_hashLastplay;  // clip name -> game time of its last start

    std::vector<int32_t> m_arrLoadViewsCalls;  // scene number of every LoadViews call

private:
    eng::Task CoPlayUISounds();
    void PlayUISounds();
    template <size_t N>
    eng::AudioSource* PlayRing(std::array<eng::Ref<eng::AudioSource>, N>& ring, int32_t& index,
                               eng::AudioClip* clip, const bool* loop);
    void SetLevel(std::string_view param, float volume);

    std::vector<csSoundrow> m_arrSelected;           // reused each frame
    std::string m_strPath;                           // reused resource path
    std::shared_ptr<eng::AudioMixer> m_pOwnedMixer;  // the mixer CreateSoundObject made
    eng::Subscription m_LoadViews;
};
