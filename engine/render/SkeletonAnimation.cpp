/*
 * Plays named skeleton animations on numbered tracks, each with a current entry and a queue behind
 * it. Advance moves each track's entry on, fires the clip's events and completions, and then lets
 * a due queued entry take over through Begin, which ends the old entry and starts the new one.
 * Listeners may change tracks or destroy the component from inside a callback, so the code checks
 * after callbacks that it and its entry are still there. Replaced entries are parked in m_retired,
 * so pointers to them stay usable until the next Advance.
 */
#include "engine/render/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"

namespace eng {

bool SkeletonAnimation::SetSkeletonDataPath(std::string_view path) {
    m_dataPath.assign(path);
    SkeletonData* d = Resources::Load<SkeletonData>(path);
    m_data = d;
    if (!d) {
        // Only failure touches m_valid; after a successful load, Initialize must run to make it
        // true.
        m_valid = false;
        Debug::LogWarning("skeleton data not found: {}", path);
    }
    return d != nullptr;
}

void SkeletonAnimation::SetSkeletonData(SkeletonData* data) {
    m_data = data;
    if (!data) m_valid = false;
}

void SkeletonAnimation::SetMaterial(Material* m) { m_material = m; }

const SkeletonAnimationData* SkeletonAnimation::animationData() const {
    // Null when the data is missing or of another type. SetSkin then accepts any name, and new
    // entries get no clip.
    return dynamic_cast<const SkeletonAnimationData*>(m_data.get());
}

void SkeletonAnimation::Initialize(bool /*overwrite*/) {
    // Runs before the new set-up so that the old entries' End listeners are called first. The
    // overwrite argument has no effect: it starts over either way.
    ClearTracks();
    m_valid = m_data.get() != nullptr;
    m_skin.clear();
    if (!m_valid) return;
    if (!SetSkin(initialSkinName)) m_skin = "default";
    if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

bool SkeletonAnimation::SetSkin(std::string_view skin) {
    if (const SkeletonAnimationData* d = animationData(); d && !d->HasSkin(skin)) return false;
    m_skin.assign(skin);
    return true;
}

std::unique_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, std::string_view name, bool loop) const {
    auto e = std::make_unique<TrackEntry>();
    e->m_track = track;
    e->m_name.assign(name);
    e->m_loop = loop;
    if (const SkeletonAnimationData* d = animationData()) e->m_clip = d->FindAnimation(name);
    // An entry without a clip has length 0 and completes on its first frame.
    e->m_duration = e->m_clip && e->m_clip->duration > 0.f ? e->m_clip->duration : 0.f;
    return e;
}

SkeletonAnimation::Track* SkeletonAnimation::TrackAt(int track, bool create) {
    if (track < 0 || track >= kMaxTracks) return nullptr;
    const auto i = static_cast<std::size_t>(track);
    if (i >= m_tracks.size()) {
        if (!create) return nullptr;
        // Growing the vector can move the tracks, so a Track pointer or reference taken earlier
        // must not be used after this.
        m_tracks.resize(i + 1);
    }
    return &m_tracks[i];
}

void SkeletonAnimation::Finish(std::unique_ptr<TrackEntry> e) {
    if (!e) return;
    TrackEntry* raw = e.get();
    // Parked before the listeners run, so the entry they are given is still owned by the
    // component.
    m_retired.push_back(std::move(e));
    Ref<Component> self(this);
    raw->End.Invoke(*raw);
    if (self) onEnd.Invoke(*raw);
}

void SkeletonAnimation::Begin(Track& t, std::unique_ptr<TrackEntry> e) {
    TrackEntry* raw = e.get();
    const int index = raw->m_track;
    std::unique_ptr<TrackEntry> old = std::move(t.current);
    // The new entry is in place before the old one's End fires, so a listener asking for the
    // current entry gets the new one.
    t.current = std::move(e);
    Ref<Component> self(this);
    Finish(std::move(old));
    if (!self) return;
    // A listener may have replaced the entry already.
    Track* now = TrackAt(index, false);
    // The track is looked up again by index because a listener may have added a track and moved
    // the vector, leaving t dangling.
    if (!now || now->current.get() != raw) return;
    raw->m_started = true;
    raw->Start.Invoke(*raw);
    if (self) onStart.Invoke(*raw);
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    Track* t = TrackAt(track, true);
    if (!t) return nullptr;
    std::vector<std::unique_ptr<TrackEntry>> queued = std::move(t->queue);
    t->queue.clear();
    // Queued entries never started, so they are dropped without an End event.
    for (auto& q : queued) m_retired.push_back(std::move(q));
    auto e = MakeEntry(track, name, loop);
    TrackEntry* raw = e.get();
    Begin(*t, std::move(e));
    return raw;
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    Track* t = TrackAt(track, true);
    if (!t) return nullptr;
    auto e = MakeEntry(track, name, loop);
    e->m_delay = delay > 0.f ? delay : 0.f;
    TrackEntry* raw = e.get();
    // On an idle track the entry starts at once and the delay is not waited for.
    if (!t->current) {
        Begin(*t, std::move(e));
        return raw;
    }
    // If the current entry has completed twice, the new one waits for the third completion. Behind
    // another queued entry the count starts at 0, as that one has yet to play.
    e->m_waitCompletions = t->queue.empty() ? t->current->m_completions : 0;
    t->queue.push_back(std::move(e));
    return raw;
}

TrackEntry* SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
    TrackEntry* e = SetAnimation(track, "", false);
    if (e) {
        e->mixDuration = mixDuration;
        // Gives the entry a length after SetAnimation has made it, so it completes after
        // mixDuration seconds. Start listeners have already run by then and do not see these
        // values.
        e->m_duration = mixDuration > 0.f ? mixDuration : 0.f;
    }
    return e;
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= m_tracks.size()) return nullptr;
    return m_tracks[static_cast<std::size_t>(track)].current.get();
}

void SkeletonAnimation::ClearTrack(int track) {
    Track* t = TrackAt(track, false);
    if (!t) return;
    for (auto& q : t->queue) m_retired.push_back(std::move(q));
    t->queue.clear();
    Finish(std::move(t->current));
}

void SkeletonAnimation::ClearTracks() {
    Ref<Component> self(this);
    // Both self and the size are read again on each turn, since an End listener may destroy the
    // component or change the tracks.
    for (int i = 0; self && i < static_cast<int>(m_tracks.size()); ++i) ClearTrack(i);
}

void SkeletonAnimation::OnDestroy() {
    // No callbacks while the object goes away.
    m_tracks.clear();
    m_retired.clear();
}

void SkeletonAnimation::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void SkeletonAnimation::Advance(float dt) {
    // Frees the entries replaced since the last call; a caller must not keep a TrackEntry pointer
    // beyond this.
    m_retired.clear();
    const float step = dt * timeScale;
    // Stops negative and NaN steps. A step of 0 goes on, so zero-length entries can still
    // complete.
    if (!(step >= 0.f)) return;
    Ref<Component> self(this);
    for (std::size_t i = 0; self && i < m_tracks.size(); ++i) AdvanceTrack(i, step);
}

void SkeletonAnimation::AdvanceTrack(std::size_t index, float dt) {
    TrackEntry* e = m_tracks[index].current.get();
    if (!e) return;
    Ref<Component> self(this);
    // True while the component lives and e is still the track's current entry. It is asked after
    // each callback, and a false answer ends this track's frame.
    auto still = [&]() { return self && index < m_tracks.size() && m_tracks[index].current.get() == e; };

    const float prev = e->m_time;
    const float step = dt * e->m_timeScale;
    if (!(step >= 0.f)) return;
    const float now = prev + step;
    e->m_time = now;
    const float dur = e->m_duration;
    const SkeletonClip* clip = e->m_clip;

    // Fires the events with from < t <= to, and returns false if a listener took the entry away.
    // An event at the very start of a window, such as time 0, is let in only by inclusiveStart.
    auto fireEvents = [&](float from, float to, float base, bool inclusiveStart) {
        if (!clip) return true;
        for (const SkeletonEventData& ev : clip->events) {
            const float t = base + ev.time;
            if ((inclusiveStart ? t >= from : t > from) && t <= to) {
                e->Event.Invoke(*e, ev);
                if (!still()) return false;
                onEvent.Invoke(*e, ev);
                if (!still()) return false;
            }
        }
        return true;
    };
    auto complete = [&]() {
        ++e->m_completions;
        e->Complete.Invoke(*e);
        if (!still()) return false;
        onComplete.Invoke(*e);
        return still();
    };

    if (dur <= 0.f) {
        // Zero length: complete on the first frame (and each frame while looping).
        if (e->m_completions == 0 || e->m_loop) {
            if (!fireEvents(prev, now, 0.f, prev == 0.f)) return;
            if (!complete()) return;
        }
    } else if (!e->m_loop) {
        const bool first = prev == 0.f;
        if (!fireEvents(prev, now < dur ? now : dur, 0.f, first)) return;
        // Holds only in the step that crosses the end, so a single play completes once although
        // its time runs on.
        if (prev < dur && now >= dur && !complete()) return;
    } else {
        auto loopOf = [dur](float t) { return static_cast<long>(std::floor(t / dur)); };
        long k = loopOf(prev);
        const long last = loopOf(now);
        // Goes through each loop the step touches. With length 1, a step from 0.9 to 2.2 covers
        // 0.9 to 1, 1 to 2 and 2 to 2.2, completing twice. The guard limits one call to nine
        // loops, so a huge step cannot stall the frame.
        for (int guard = 0; k <= last && guard <= 8; ++k, ++guard) {
            const float base = static_cast<float>(k) * dur;
            const float from = prev > base ? prev : base;
            const float loopEnd = base + dur;
            const float to = now < loopEnd ? now : loopEnd;
            if (!fireEvents(from, to, base, prev == 0.f || from == base)) return;
            if (now >= loopEnd && prev < loopEnd && !complete()) return;
        }
    }

    // A queued entry whose wait is over takes the track.
    Track& t = m_tracks[index];
    if (t.queue.empty()) return;
    TrackEntry* next = t.queue.front().get();
    // A delay is measured on the current entry's total time, which does not wrap at loops. Without
    // one, the completion count decides; the last clause covers a single play that had already
    // completed when the next entry was queued, as its count will not rise again.
    const bool due = next->m_delay > 0.f ? e->m_time >= next->m_delay
                                         : (e->m_completions > next->m_waitCompletions ||
                                            (!e->m_loop && e->m_completions > 0));
    if (!due) return;
    // Taken out of the queue before Begin, whose listeners may change that queue.
    std::unique_ptr<TrackEntry> n = std::move(t.queue.front());
    t.queue.erase(t.queue.begin());
    Begin(t, std::move(n));
}

}  // namespace eng
