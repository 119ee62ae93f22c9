#pragma once
// A skeletal figure, recorded rather than drawn: skeleton data, skin, tint,
// material and animation tracks. Each track plays one entry at a time; a
// queued entry (AddAnimation) starts when the one before has played for its
// delay, or with a delay <= 0 when the one before next completes (at once
// if that one is a finished non-looping entry). An entry stays valid until
// the frame after it ends. As time passes (frame time x the
// figure's timeScale x the entry's timeScale) each entry's named events fire
// and its completion fires at the end of each play-through (every loop for a
// looping entry). A non-looping entry with nothing queued stays at its end.
// Animation durations come from the SkeletonAnimationData's table; a name
// missing from it plays with duration 0 (it completes on the next frame).
// Callbacks run on the entry's own signals first, then the figure's.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SkeletonAnimationData.h"
#include "engine/text/Color.h"
#include "engine/ui/Signal.h"

namespace eng {

class TrackEntry {
public:
    Signal<TrackEntry&> Start;
    Signal<TrackEntry&> Complete;
    Signal<TrackEntry&> End;  // replaced, cleared or the figure reset
    Signal<TrackEntry&, const SkeletonEventData&> Event;

    int trackIndex() const noexcept { return m_track; }
    const std::string& animationName() const noexcept { return m_name; }
    bool loop() const noexcept { return m_loop; }
    void SetLoop(bool v) noexcept { m_loop = v; }
    float duration() const noexcept { return m_duration; }  // animation end
    float trackTime() const noexcept { return m_time; }
    void SetTrackTime(float t) noexcept { m_time = t; }
    float timeScale() const noexcept { return m_timeScale; }
    void SetTimeScale(float s) noexcept { m_timeScale = s; }
    float delay() const noexcept { return m_delay; }
    float mixDuration = 0.f;
    // Completions so far.
    int completeCount() const noexcept { return m_completions; }
    bool isComplete() const noexcept { return m_completions > 0; }
    bool isEmpty() const noexcept { return m_name.empty(); }

private:
    friend class SkeletonAnimation;
    std::string m_name;
    const SkeletonClip* m_clip = nullptr;
    int m_track = 0;
    bool m_loop = false;
    bool m_started = false;
    float m_duration = 0.f;
    float m_time = 0.f;
    float m_timeScale = 1.f;
    float m_delay = 0.f;
    int m_waitCompletions = 0;  // completions of the entry before it when queued
    int m_completions = 0;
};

class SkeletonAnimation : public Component {
public:
    static constexpr int kMaxTracks = 16;

    Signal<TrackEntry&> onStart;
    Signal<TrackEntry&> onComplete;
    Signal<TrackEntry&> onEnd;
    Signal<TrackEntry&, const SkeletonEventData&> onEvent;

    void Update() override;
    void OnDestroy() override;

    // ---- data ----
    // Loads the data registered at `path` (refused paths and missing data leave
    // the figure without data and return false). Call Initialize after it.
    bool SetSkeletonDataPath(std::string_view path);
    const std::string& skeletonDataPath() const noexcept { return m_dataPath; }
    void SetSkeletonData(SkeletonData* data);
    SkeletonData* skeletonData() const noexcept { return m_data.get(); }
    // The data's animation table, when it has one.
    const SkeletonAnimationData* animationData() const;
    // (Re)builds the figure: tracks cleared (ending their entries), skin set
    // to initialSkinName, then the starting animation if one is named.
    void Initialize(bool overwrite = true);
    bool valid() const noexcept { return m_valid; }

    std::string initialSkinName = "default";
    std::string startingAnimation;
    bool startingLoop = false;

    // ---- skin, tint ----
    // False (skin kept) when the data lists skins and not this one.
    bool SetSkin(std::string_view skin);
    const std::string& skinName() const noexcept { return m_skin; }
    Color color() const noexcept { return m_color; }
    void SetColor(Color c) noexcept { m_color = c; }
    Material* material() const noexcept { return m_material.get(); }
    void SetMaterial(Material* m);

    // ---- tracks ----
    float timeScale = 1.f;
    bool unscaledTime = false;
    // nullptr for a track index outside [0, kMaxTracks).
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // delay <= 0: start when the previous entry completes.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0.f);
    TrackEntry* SetEmptyAnimation(int track, float mixDuration = 0.f);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Moves the figure on by `dt` seconds (Update does this each frame).
    void Advance(float dt);

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::vector<std::unique_ptr<TrackEntry>> queue;
    };
    std::unique_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop) const;
    Track* TrackAt(int track, bool create);
    void Begin(Track& t, std::unique_ptr<TrackEntry> e);
    void Finish(std::unique_ptr<TrackEntry> e);
    void AdvanceTrack(std::size_t index, float dt);

    std::vector<Track> m_tracks;
    std::vector<std::unique_ptr<TrackEntry>> m_retired;  // ended entries, freed next frame
    std::string m_dataPath;
    std::string m_skin;
    Ref<SkeletonData> m_data;
    Ref<Material> m_material;
    Color m_color{1.f, 1.f, 1.f, 1.f};
    bool m_valid = false;
};

}  // namespace eng
