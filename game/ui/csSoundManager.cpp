/*
 * Plays short sounds through small rings of audio sources and turns volumes into mixer decibels. A
 * battle call goes through PlayRing, which asks CanPlay whether that clip name may start again and
 * then restarts the next source of its ring. Interface sounds take a slower path: UISound queues
 * table rows, and a coroutine begun in Start picks among them by level once a frame and loads
 * their clips. LoadViews, reached through an event subscribed in Awake, puts the queueing hooks on
 * the scene objects the tables name.
 */
#include "game/ui/csSoundManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AudioMixer.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUISound.h"

namespace {

bool ParseDecimal(const std::string& text, int32_t& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    // from_chars reads a minus sign but not a plus, so a leading plus is stepped over by hand.
    if (b != e && *b == '+') ++b;
    const auto r = std::from_chars(b, e, out);
    // The whole text must be used up: "12" passes, while "12a", "3 " and a number too large for
    // int32_t fail.
    return r.ec == std::errc{} && r.ptr == e && b != e;
}

// "LEVEL" of an interface row; empty, missing or unreadable counts as 0.
int32_t RowLevel(const csTablerow& row) {
    const auto it = row.find("LEVEL");
    int32_t level = 0;
    // Gives a literal 0 and not `level`, because a text such as "12a" fails only after from_chars
    // has already stored 12.
    if (it == row.end() || !ParseDecimal(it->second, level)) return 0;
    return level;
}

template <size_t N>
void AddSources(eng::GameObject* root, const char* name, std::array<eng::Ref<eng::AudioSource>, N>& ring) {
    for (size_t i = 0; i < N; ++i) {
        eng::GameObject* child = eng::GameObject::Create(std::string(name) + std::to_string(i), root);
        eng::AudioSource* src = child->AddComponent<eng::AudioSource>();
        src->playOnAwake = false;
        ring[i] = src;
    }
}

eng::AudioSource* AddSource(eng::GameObject* root, const char* name) {
    eng::GameObject* child = eng::GameObject::Create(name, root);
    eng::AudioSource* src = child->AddComponent<eng::AudioSource>();
    src->playOnAwake = false;
    return src;
}

}  // namespace

csSoundManager* csSoundManager::CreateSoundObject(eng::GameObject* parent) {
    eng::GameObject* root = eng::GameObject::Create("SoundManager", parent);
    csSoundManager* sound = root->AddComponent<csSoundManager>();
    sound->m_pOwnedMixer = std::make_shared<eng::AudioMixer>("Mixer");
    // SetLevel writes under these same two names. Both start at 0 dB, which is what
    // VolumeToDecibel gives for a volume of 1.
    sound->m_pOwnedMixer->ExposeParameter("BGMVol", 0.f);
    sound->m_pOwnedMixer->ExposeParameter("FxVol", 0.f);
    // m_pOwnedMixer keeps the mixer alive for as long as the manager; this is the reference
    // SetLevel works through.
    sound->m_AudioMixer = sound->m_pOwnedMixer.get();

    sound->m_BgmSource = AddSource(root, "BgmSource");
    sound->m_BgmSource->loop = true;
    sound->m_ItemSource = AddSource(root, "ItemSource");
    sound->m_SpaceshipSource = AddSource(root, "SpaceshipSource");
    sound->m_ReloadingSource = AddSource(root, "ReloadingSource");
    sound->m_ActorSource = AddSource(root, "ActorSource");
    AddSources(root, "UISource", sound->m_UISources);
    AddSources(root, "ShootSource", sound->m_ShootSources);
    AddSources(root, "HitSource", sound->m_HitSources);
    AddSources(root, "PShootSource", sound->m_PShootSources);
    AddSources(root, "AShootSource", sound->m_AShootSources);
    AddSources(root, "MShootSource", sound->m_MShootSources);
    AddSources(root, "ExplosionSource", sound->m_ExplosionSources);
    AddSources(root, "ActiveSource", sound->m_ActiveSources);
    return sound;
}

void csSoundManager::Awake() {
    INSTANCE = this;
    m_arrUISounds.reserve(16);
    m_arrSelected.reserve(16);
    m_strPath.reserve(64);
    // The table load asks for the views once every table is filed.
    m_LoadViews = eng::Subscription(csJsondatas::onLoadViews, [this](int32_t kind) { LoadViews(kind); });
}

// The listener captures this, so it has to be gone before the manager is, or a later table load
// would call into a destroyed object.
void csSoundManager::OnDestroy() { m_LoadViews.Reset(); }

void csSoundManager::Start() {
    eng::DontDestroyOnLoad(gameObject());
    // Queued interface rows wait until this task runs; nothing else empties the queue.
    StartCoroutine(CoPlayUISounds(), "CoPlayUISounds");
}

// ---- rings ----

bool csSoundManager::CanPlay(std::string_view clipname) {
    const float now = eng::Time::time;
    const auto it = m_hashLastplay.find(clipname);
    if (it != m_hashLastplay.end()) {
        // A refused request leaves the old stamp. With a start at 1.00 s, a request at 1.08 is
        // refused and one at 1.12 plays; had the refusal been stamped, a steady stream of requests
        // would stay silent.
        if (now - it->second < kRepeatGuard) return false;
        it->second = now;
        return true;
    }
    // A std::string is built only for a name not yet in the map; the lookup above compares the
    // string_view directly.
    m_hashLastplay.emplace(std::string(clipname), now);
    return true;
}

template <size_t N>
eng::AudioSource* csSoundManager::PlayRing(std::array<eng::Ref<eng::AudioSource>, N>& ring, int32_t& index,
                                           eng::AudioClip* clip, const bool* loop) {
    if (!clip) return nullptr;
    // Asked after the null check, since it needs the name, and before the ring is touched: a
    // refused clip neither cuts off a source nor moves the index.
    if (!CanPlay(clip->name)) return nullptr;
    // The index is ours, but a stray value must not read outside the ring.
    if (index < 0 || index >= static_cast<int32_t>(N)) index = 0;
    eng::AudioSource* src = ring[static_cast<size_t>(index)].get();
    if (src) {
        src->SetClip(clip);
        // Without a flag the source keeps the loop setting it already has.
        if (loop) src->loop = *loop;
        src->Play();
    }
    // Moves on to the source that was started longest ago; in a ring of five, index 4 is followed
    // by 0.
    index = index + 1 >= static_cast<int32_t>(N) ? 0 : index + 1;
    return src;
}

void csSoundManager::Shootsound(eng::AudioClip* clip) {
    PlayRing(m_ShootSources, m_iShootIndex, clip, nullptr);
}
void csSoundManager::PShootsound(eng::AudioClip* clip) {
    PlayRing(m_PShootSources, m_iPShootIndex, clip, nullptr);
}
void csSoundManager::MShootsound(eng::AudioClip* clip) {
    PlayRing(m_MShootSources, m_iMShootIndex, clip, nullptr);
}

eng::AudioSource* csSoundManager::AShootsound(eng::AudioClip* clip, bool loop) {
    return PlayRing(m_AShootSources, m_iAShootIndex, clip, &loop);
}

void csSoundManager::Deadsound(eng::AudioClip* clip) { PlayRing(m_HitSources, m_iHitIndex, clip, nullptr); }

void csSoundManager::Explosionsound(eng::AudioClip* clip) {
    PlayRing(m_ExplosionSources, m_iExplosionIndex, clip, nullptr);
}

eng::AudioSource* csSoundManager::Activesound(eng::AudioClip* clip, bool /*loop*/) {
    return PlayRing(m_ActiveSources, m_iActiveIndex, clip, nullptr);
}

void csSoundManager::StopAllSound() {
    // Generic because the shoot ring holds five sources and the others three, which makes them
    // different array types.
    auto stop = [](auto& ring) {
        for (auto& s : ring)
            if (eng::AudioSource* src = s.get()) src->Stop();
    };
    stop(m_ShootSources);
    stop(m_HitSources);
    stop(m_PShootSources);
    stop(m_AShootSources);
    stop(m_MShootSources);
    stop(m_ExplosionSources);
}

// ---- interface sounds ----

void csSoundManager::UISound(const csSoundrow& row, int32_t /*event*/) {
    // Null rows are turned away here, so PlayUISounds can dereference each queued row without a
    // check.
    if (!m_bUISound || !row) return;
    m_arrUISounds.push_back(row);
}

eng::Task csSoundManager::CoPlayUISounds() {
    for (;;) {
        co_await eng::NextFrame();
        PlayUISounds();
    }
}

void csSoundManager::PlayUISounds() {
    if (m_arrUISounds.empty()) return;
    // Rows in queue order; one below the level of an earlier pick is dropped.
    int32_t top = 0;
    // With levels 1, 3, 2, 3 the picks are the first, second and fourth row: the 2 comes after a 3
    // and is dropped. As `top` starts at 0, a negative level is never picked.
    m_arrSelected.clear();
    for (const csSoundrow& row : m_arrUISounds) {
        const int32_t level = RowLevel(*row);
        if (level >= top) {
            m_arrSelected.push_back(row);
            top = level;
        }
    }
    m_arrUISounds.clear();

    for (const csSoundrow& row : m_arrSelected) {
        const auto it = row->find("AUDIOCLIP");
        if (it == row->end()) continue;
        m_strPath.assign("Sound/").append(it->second);
        eng::AudioClip* clip = eng::Resources::Load<eng::AudioClip>(m_strPath);
        // Skipped before the index moves, so a missing clip uses up no source.
        if (!clip) continue;
        if (m_iUIIndex < 0 || m_iUIIndex >= static_cast<int32_t>(m_UISources.size())) m_iUIIndex = 0;
        if (eng::AudioSource* src = m_UISources[static_cast<size_t>(m_iUIIndex)].get()) {
            src->SetClip(clip);
            // CanPlay is not asked here, so the same clip may start several times in one frame.
            src->Play();
        }
        m_iUIIndex = m_iUIIndex + 1 >= static_cast<int32_t>(m_UISources.size()) ? 0 : m_iUIIndex + 1;
    }
    // Lets go of the shared rows but keeps the vector's memory for the next frame.
    m_arrSelected.clear();
}

void csSoundManager::LoadViews(int32_t scenecheck) {
    // Recorded before the store is looked up, so a call that binds nothing is listed too.
    m_arrLoadViewsCalls.push_back(scenecheck);
    csJsondatas* store = csJsondatas::INSTANCE.get();
    if (!store) return;
    for (int32_t slot = 1; slot <= 5; ++slot) {
        const auto& table = store->m_hashUpgradeSoundCsvs[static_cast<size_t>(slot)];
        if (!table) continue;
        for (const auto& [path, row] : *table) {
            if (!row) continue;
            const auto it = row->find("SCENECHECK");
            int32_t value = 0;
            if (it == row->end() || !ParseDecimal(it->second, value) || value != scenecheck) continue;
            eng::GameObject* obj = eng::GameObject::Find(path);
            if (!obj) continue;
            eng::Toggle* toggle = nullptr;
            eng::Button* button = nullptr;
            // Tables 3 and 4 need a toggle and table 5 a button; tables 1 and 2 take whatever
            // object the path finds. The control is checked before the hook is added, so an
            // unsuitable object is left unchanged.
            if (slot == 3 || slot == 4) {
                toggle = obj->GetComponent<eng::Toggle>();
                if (!toggle) continue;
            } else if (slot == 5) {
                button = obj->GetComponent<eng::Button>();
                if (!button) continue;
            }
            csUISound* hook = obj->GetComponent<csUISound>();
            // An object named in several tables gets one hook, which InitSoundtype then fills once
            // per table.
            if (!hook) hook = obj->AddComponent<csUISound>();
            hook->InitSoundtype(slot, row);
            // The listeners hold a handle, so a hook destroyed before its
            // control does nothing.
            if (toggle) {
                csTreeBuilder::Bind(toggle->onValueChanged, hook, &csUISound::OnCheckButton);
            } else if (button) {
                csTreeBuilder::Bind(button->onClick, hook, &csUISound::OnClickButton);
            }
        }
    }
}

// ---- volumes ----

float csSoundManager::VolumeToDecibel(float volume) {
    if (std::isnan(volume)) return -80.f;  // an unreadable setting is silence, not an error in the mixer
    // The lower bound keeps log10 away from 0, where it is minus infinity, and lands on -80 dB. A
    // volume of 0.5 gives about -6.02 dB.
    const float v = std::clamp(volume, 0.0001f, 1.f);
    return std::clamp(20.f * std::log10(v), -80.f, 0.f);
}

void csSoundManager::SetLevel(std::string_view param, float volume) {
    if (eng::AudioMixer* mixer = m_AudioMixer.get()) mixer->SetFloat(param, VolumeToDecibel(volume));
}

void csSoundManager::EffectVolume(float volume) { SetLevel("FxVol", volume); }
void csSoundManager::BgmVolume(float volume) { SetLevel("BGMVol", volume); }
