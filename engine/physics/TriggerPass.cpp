#include "engine/physics/TriggerPass.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/CoreAccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng::detail {

struct ColliderAccess {
    static Ref<Rigidbody2D>& body(Collider2D* c) { return c->m_body; }
    static std::uint32_t& epoch(Collider2D* c) { return c->m_bodyEpoch; }
};

namespace {

using Clock = std::chrono::steady_clock;

// A collider's shape as of the last pass.
struct Entry {
    std::uint32_t id = 0;
    bool trigger = false;
    bool box = false;
    std::uint32_t group = 0;            // the collider's pair group
    bool rect = false;                  // a box whose corners stayed square
    Collider2D* c = nullptr;            // null: a hole left by a removal, dropped at the next pass
    const GameObject* owner = nullptr;  // the body's object, else the collider's own
    Vector2 center{};
    float radius = 0.f;      // circle
    std::uint32_t poly = 0;  // box: its polygon in TriggerWorld::polys, made once per pass
    float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
};

// The sweep's copy of an entry: its bounds, its circle, and its index with two flags.
struct Proxy {
    float minX, maxX, minY, maxY;
    float cx, cy, r;
    std::uint32_t tag;
};
constexpr std::uint32_t kTrigger = 1, kBox = 2;

// What the order is sorted by: small, so that the sort moves little.
struct SortKey {
    float minX;
    std::uint32_t index;
};
std::uint32_t IndexOf(const Proxy& p) { return p.tag >> 2; }

// lower id, then higher id: sorting keys sorts pairs by creation order.
std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (std::uint64_t{a} << 32) | b;
}
std::uint32_t Lo(std::uint64_t k) { return static_cast<std::uint32_t>(k >> 32); }
std::uint32_t Hi(std::uint64_t k) { return static_cast<std::uint32_t>(k); }

struct Event {
    std::uint64_t key;
    bool enter;
    std::uint8_t stage;  // 0 untold, 1 the lower side told (or being told), 2 done
};

struct Farewell {
    std::uint32_t partner;
    bool toLower, toUpper;
};

// World maps of the transforms above the colliders, each composed once per
// step: siblings and the managers every unit hangs under share theirs.
class AffineMemo {
public:
    void Begin(std::size_t colliders) {
        std::size_t cap = 64;
        int bits = 6;
        while (cap < colliders * 4) {
            cap <<= 1;
            ++bits;
        }
        if (cap > m_slots.size()) {
            m_slots.assign(cap, Slot{});
            m_shift = 64 - bits;
            m_stamp = 0;
        }
        m_used = 0;
        if (++m_stamp == 0) {
            for (Slot& s : m_slots) s.stamp = 0;
            m_stamp = 1;
        }
    }

    Affine2 Of(const Transform* t) {
        const Transform* up = t->parent();
        return up ? Above(up).Then(LocalAffine(t)) : LocalAffine(t);
    }

private:
    struct Slot {
        const Transform* t = nullptr;
        std::uint32_t stamp = 0;
        Affine2 m;
    };

    std::size_t Home(const Transform* t) const {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(t) * 0x9E3779B97F4A7C15ull) >>
                                        m_shift);
    }

    Affine2 Above(const Transform* t) {
        const Transform* up = t->parent();
        if (!up) return LocalAffine(t);  // a root: nothing to share
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t h = Home(t);; h = (h + 1) & mask) {
            const Slot& s = m_slots[h];
            if (s.stamp != m_stamp) break;
            if (s.t == t) return s.m;
        }
        const Affine2 m = Above(up).Then(LocalAffine(t));
        // Past half full the table only slows the probes: the rest is composed afresh.
        if (m_used * 2 < m_slots.size()) {
            std::size_t h = Home(t);
            while (m_slots[h].stamp == m_stamp) h = (h + 1) & mask;
            m_slots[h] = {t, m_stamp, m};
            ++m_used;
        }
        return m;
    }

    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
    int m_shift = 58;
    std::uint32_t m_stamp = 0;
};

}  // namespace

struct TriggerWorld {
    std::vector<Entry> entries;  // sorted by id
    bool holes = false;
    std::vector<b2PolygonShape> polys;  // the boxes' shapes of this pass
    // The enabled bodies by object: where a collider looks for its body.
    std::vector<std::pair<const GameObject*, Rigidbody2D*>> bodies;
    std::uint32_t bodyEpoch = 1;
    std::uint32_t hierarchySeen = 0;  // the world's hierarchy epoch at the last sync
    AffineMemo memo;

    // The sweep: entry indices by the lower x bound of the last pass (nearly
    // right at the next), and its working lists, kept from pass to pass.
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> remap;
    std::vector<SortKey> keys;
    std::vector<Proxy> sweep;          // the entries in order, and an end mark
    std::vector<std::uint64_t> found;  // its pairs as entry indices
    std::vector<std::uint64_t> spare;  // the pairs half put in order
    std::vector<std::uint32_t> counts;

    // Pairs of the last pass and of this one, by key; the events between them.
    std::vector<std::uint64_t> pairs, next;
    std::vector<Event> events;
    std::size_t cursor = 0;
    bool dispatching = false;
    // Nested removals and deliveries each get their own list (deque: stable references).
    std::deque<std::vector<Farewell>> farewells;
    int farewellDepth = 0;
    std::deque<std::vector<Ref<Component>>> receivers;
    int receiverDepth = 0;

    std::uint32_t nextId = 0;
    std::uint64_t changes = 0;  // colliders added or removed, all told: entries may have moved
    TriggerPhaseTimes times;
};

void TriggerWorldDelete::operator()(TriggerWorld* w) const noexcept { delete w; }

void ClearTriggerWorld(TriggerWorld& s) {
    ++s.changes;
    s.entries.clear();
    s.polys.clear();  // the bodies stay: each leaves the list from its OnDisable
    s.holes = false;
    s.order.clear();
    s.pairs.clear();
    s.next.clear();
    s.events.clear();
    s.cursor = 0;
    s.dispatching = false;
    s.farewellDepth = 0;
    s.receiverDepth = 0;
    ++s.bodyEpoch;
    s.times = {};
}

namespace {

TriggerWorld& S() {
    auto& w = WorldData().triggers;
    if (!w) w.reset(new TriggerWorld);
    return *w;
}

// The entry's bounds and shape; a box's polygon goes to `polys`.
void Fill(TriggerWorld& w, Entry& e, const Shape2D& s) {
    e.center = s.center;
    bool nan = false;
    if (s.kind == Shape2D::Kind::Circle) {
        e.box = false;
        e.radius = s.radius;
        e.minX = s.center.x - s.radius;
        e.maxX = s.center.x + s.radius;
        e.minY = s.center.y - s.radius;
        e.maxY = s.center.y + s.radius;
        nan = std::isnan(s.center.x + s.center.y + s.radius);
    } else {
        e.box = true;
        e.radius = 0.f;
        e.poly = static_cast<std::uint32_t>(w.polys.size());
        b2PolygonShape& p = w.polys.emplace_back();
        p.m_count = 4;
        p.m_radius = 0.f;  // no skin: a trigger is exactly its box
        p.m_centroid.Set(s.center.x, s.center.y);
        e.minX = e.maxX = s.corners[0].x;
        e.minY = e.maxY = s.corners[0].y;
        float sum = 0.f;
        for (int i = 0; i < 4; ++i) {
            const Vector2 c = s.corners[i];
            p.m_vertices[i].Set(c.x, c.y);
            e.minX = std::min(e.minX, c.x);
            e.maxX = std::max(e.maxX, c.x);
            e.minY = std::min(e.minY, c.y);
            e.maxY = std::max(e.maxY, c.y);
            sum += c.x + c.y;
        }
        for (int i = 0; i < 4; ++i) {
            p.m_normals[i] = b2Cross(p.m_vertices[(i + 1) % 4] - p.m_vertices[i], 1.f);
            p.m_normals[i].Normalize();
        }
        // The corners are a parallelogram; a square corner makes it a rectangle.
        e.rect = std::fabs(b2Dot(p.m_normals[0], p.m_normals[1])) < 1e-4f;
        nan = std::isnan(sum + s.center.x + s.center.y);
    }
    // A shape gone NaN overlaps nothing: bounds that no sweep and no query reaches.
    if (nan) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        e.minX = e.minY = inf;
        e.maxX = e.maxY = -inf;
    }
}

// The nearest enabled body on the collider's object or up its chain, as
// Collider2D::attachedRigidbody finds it, asking only the objects known to
// hold an enabled body.
Rigidbody2D* BodyOf(const TriggerWorld& w, const Collider2D* c) {
    if (w.bodies.empty()) return nullptr;
    for (const GameObject* o = c->gameObject(); o; o = o->parent()) {
        const auto it = std::lower_bound(w.bodies.begin(), w.bodies.end(), o,
                                         [](const auto& b, const GameObject* v) { return b.first < v; });
        if (it == w.bodies.end() || it->first != o) continue;
        if (auto* b = o->GetComponent<Rigidbody2D>(); b && b->enabled()) return b;
    }
    return nullptr;
}

// The collider's body, looked up again when a body came or went or, with
// `treeSame` false, when any object may have changed parent.
void RefreshBody(TriggerWorld& s, Entry& e, bool treeSame) {
    Collider2D* c = e.c;
    e.trigger = c->isTrigger();
    e.group = c->pairGroup();
    std::uint32_t& epoch = ColliderAccess::epoch(c);
    if (treeSame && epoch == s.bodyEpoch && e.owner) return;
    Rigidbody2D* body = ColliderAccess::body(c).get();
    if (epoch != s.bodyEpoch || !body || !c->gameObject()->IsChildOf(body->gameObject())) {
        body = BodyOf(s, c);
        ColliderAccess::body(c) = body;
        epoch = s.bodyEpoch;
    }
    e.owner = body ? body->gameObject() : c->gameObject();
}

// Box2D's shape of an entry, for the exact test of anything with a box in it.
const b2Shape* ToB2(const TriggerWorld& w, const Entry& e, b2CircleShape& circle) {
    if (e.box) return &w.polys[e.poly];
    circle.m_p.Set(e.center.x, e.center.y);
    circle.m_radius = e.radius;
    return &circle;
}

// The largest gap between a side of `p` and all of `q`, from `p`'s sides:
// above `limit` it stops early (the pair is apart along that side).
float SideGap(const b2PolygonShape& p, const b2PolygonShape& q, float limit) {
    float worst = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < 4; ++i) {
        const b2Vec2 n = p.m_normals[i], v = p.m_vertices[i];
        float gap = b2Dot(n, q.m_vertices[0] - v);
        for (int j = 1; j < 4; ++j) gap = std::min(gap, b2Dot(n, q.m_vertices[j] - v));
        if (gap > limit) return gap;
        worst = std::max(worst, gap);
    }
    return worst;
}

// Two boxes, by their sides: convex shapes are apart exactly when a side of
// one has all of the other beyond it. Plain answers (apart or overlapping by
// more than the margin) are ours; close ones are Box2D's, as for circles.
enum class Plain { Apart, Overlap, Unsure };
Plain BoxesPlainly(const b2PolygonShape& p, const b2PolygonShape& q, float margin) {
    const float gp = SideGap(p, q, margin);
    if (gp > margin) return Plain::Apart;
    const float gq = SideGap(q, p, margin);
    if (gq > margin) return Plain::Apart;
    return std::max(gp, gq) < -margin ? Plain::Overlap : Plain::Unsure;
}

float BoxMargin(const Entry& a, const Entry& b) {
    const float far = std::max(std::max(std::max(std::fabs(a.minX), std::fabs(a.maxX)),
                                        std::max(std::fabs(a.minY), std::fabs(a.maxY))),
                               std::max(std::max(std::fabs(b.minX), std::fabs(b.maxX)),
                                        std::max(std::fabs(b.minY), std::fabs(b.maxY))));
    return 1e-3f + 2e-5f * far;
}

bool GeneralOverlap(const TriggerWorld& w, const Entry& a, const Entry& b) {
    b2CircleShape ca, cb;
    const b2Transform id(b2Vec2_zero, b2Rot(0.f));
    return b2TestOverlap(ToB2(w, a, ca), 0, ToB2(w, b, cb), 0, id, id);
}

bool ExactOverlap(const TriggerWorld& w, const Entry& a, const Entry& b) {
    if (a.box && b.box) {
        switch (BoxesPlainly(w.polys[a.poly], w.polys[b.poly], BoxMargin(a, b))) {
            case Plain::Apart:
                return false;
            case Plain::Overlap:
                return true;
            case Plain::Unsure:
                break;
        }
        return GeneralOverlap(w, a, b);
    }
    if (!a.box && !b.box) {
        const float dx = a.center.x - b.center.x, dy = a.center.y - b.center.y, r = a.radius + b.radius;
        return dx * dx + dy * dy <= r * r;
    }
    if (a.box != b.box) {
        // Where the answer is plain the test is ours, and wherever it could be
        // close it is Box2D's: the margin stays well above Box2D's tolerance
        // and the float error. Plain: the centre well beyond one edge's line
        // (apart), well inside every edge (overlap), or, for a rectangle, off
        // one edge only and well within reach of it (overlap).
        const Entry& circle = a.box ? b : a;
        const Entry& box = a.box ? a : b;
        const b2PolygonShape& p = w.polys[box.poly];
        const b2Vec2 c(circle.center.x, circle.center.y);
        const float margin = 1e-3f + 1e-5f * (std::fabs(circle.center.x) + std::fabs(circle.center.y));
        const float reach = circle.radius + margin;
        int outside = 0, unsure = 0;
        float off = 0.f;
        for (int i = 0; i < 4; ++i) {
            const float out = b2Dot(p.m_normals[i], c - p.m_vertices[i]);
            if (out > reach) return false;
            if (out > margin) {
                ++outside;
                off = out;
            } else if (out >= -margin) {
                ++unsure;
            }
        }
        if (outside == 0 && unsure == 0) return true;
        if (box.rect && outside == 1 && unsure == 0 && off < circle.radius - margin) return true;
    }
    return GeneralOverlap(w, a, b);
}

Entry* Find(TriggerWorld& s, std::uint32_t id) {
    auto it = std::lower_bound(s.entries.begin(), s.entries.end(), id,
                               [](const Entry& e, std::uint32_t v) { return e.id < v; });
    return (it != s.entries.end() && it->id == id && it->c) ? &*it : nullptr;
}

// The live components of the collider's object, then of its body's object.
void Deliver(TriggerWorld& s, Collider2D* self, Collider2D* other, bool enter) {
    const int depth = s.receiverDepth++;
    if (static_cast<int>(s.receivers.size()) <= depth) s.receivers.emplace_back();
    auto& list = s.receivers[static_cast<std::size_t>(depth)];
    list.clear();
    GameObject* objs[2] = {self->gameObject(), nullptr};
    if (Rigidbody2D* b = ColliderAccess::body(self).get(); b && b->gameObject() != objs[0])
        objs[1] = b->gameObject();
    for (GameObject* g : objs) {
        if (!g) continue;
        for (int i = 0, n = g->componentCount(); i < n; ++i) list.emplace_back(g->GetComponentAt(i));
    }
    const Ref<Collider2D> otherRef(other);
    for (const auto& r : list) {
        if (!otherRef) break;  // never hand out a freed collider
        Component* k = r.get();
        if (!k || !k->isActiveAndEnabled()) continue;
        if (enter)
            k->OnTriggerEnter2D(other);
        else
            k->OnTriggerExit2D(other);
    }
    list.clear();
    --s.receiverDepth;
}

// ---- the phases of a step ----

// Drops the holes of removed colliders, keeping the sweep order's indices true.
void Compact(TriggerWorld& s) {
    if (!s.holes) return;
    constexpr std::uint32_t gone = std::numeric_limits<std::uint32_t>::max();
    const std::size_t n = s.entries.size();
    s.remap.resize(n);
    std::size_t w = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!s.entries[i].c) {
            s.remap[i] = gone;
            continue;
        }
        if (w != i) s.entries[w] = s.entries[i];
        s.remap[i] = static_cast<std::uint32_t>(w++);
    }
    s.entries.resize(w);
    std::size_t k = 0;
    for (const std::uint32_t o : s.order)
        if (s.remap[o] != gone) s.order[k++] = s.remap[o];
    s.order.resize(k);
    s.holes = false;
}

void SyncShapes(TriggerWorld& s) {
    s.memo.Begin(s.entries.size());
    s.polys.clear();
    const std::uint32_t tree = WorldData().hierarchyEpoch;
    const bool treeSame = tree == s.hierarchySeen;
    s.hierarchySeen = tree;
    for (Entry& e : s.entries) {
        RefreshBody(s, e, treeSame);
        Fill(s, e, e.c->ShapeIn(s.memo.Of(e.c->transform())));
    }
}

// Sweeps the entries along x: each pair whose bounds meet is looked at once,
// from the one that starts further left.
void FindPairs(TriggerWorld& s) {
    const std::size_t n = s.entries.size();
    s.keys.resize(n);
    SortKey* k = s.keys.data();
    for (std::size_t i = 0; i < n; ++i) k[i] = {s.entries[s.order[i]].minX, s.order[i]};
    // The last step's order is nearly right: each key out of place moves back
    // to its place, found by a short walk or, further off, a binary search. A
    // shuffled world (a first pass, a jump) is handed to a full sort.
    const auto byX = [](const SortKey& a, const SortKey& b) { return a.minX < b.minX; };
    std::size_t budget = 16 * n + 64;  // keys moved, all told
    for (std::size_t i = 1; i < n; ++i) {
        if (!(k[i].minX < k[i - 1].minX)) continue;
        const SortKey x = k[i];
        std::size_t j = i - 1;
        while (j > 0 && i - j < 8 && x.minX < k[j - 1].minX) --j;
        if (j > 0 && x.minX < k[j - 1].minX)
            j = static_cast<std::size_t>(std::upper_bound(k, k + j, x, byX) - k);
        if (i - j > budget) {
            std::sort(k, k + n, byX);
            break;
        }
        budget -= i - j;
        std::move_backward(k + j, k + i, k + i + 1);
        k[j] = x;
    }
    s.sweep.resize(n + 1);
    Proxy* p = s.sweep.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t at = k[i].index;
        s.order[i] = at;
        const Entry& e = s.entries[at];
        p[i] = {
            e.minX,     e.maxX,     e.minY,   e.maxY,
            e.center.x, e.center.y, e.radius, (at << 2) | (e.trigger ? kTrigger : 0u) | (e.box ? kBox : 0u)};
    }
    p[n] = {};
    p[n].minX = std::numeric_limits<float>::quiet_NaN();  // meets no bound: ends every run

    s.found.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const Proxy a = p[i];
        for (const Proxy* b = p + i + 1; b->minX <= a.maxX; ++b) {
            // One branch for the common answer (no): a pair needs a trigger and bounds that meet in y.
            const bool maybe =
                (((a.tag | b->tag) & kTrigger) != 0) & (b->minY <= a.maxY) & (b->maxY >= a.minY);
            if (!maybe) continue;
            const Entry& ea = s.entries[IndexOf(a)];
            const Entry& eb = s.entries[IndexOf(*b)];
            if (ea.owner == eb.owner || (ea.group != 0 && ea.group == eb.group)) continue;
            if ((a.tag | b->tag) & kBox) {
                if (!ExactOverlap(s, ea, eb)) continue;
            } else {
                const float dx = a.cx - b->cx, dy = a.cy - b->cy, r = a.r + b->r;
                if (!(dx * dx + dy * dy <= r * r)) continue;
            }
            const std::uint32_t ia = IndexOf(a), ib = IndexOf(*b);
            s.found.push_back(ia < ib ? (std::uint64_t{ia} << 32 | ib) : (std::uint64_t{ib} << 32 | ia));
        }
    }
    // Entries are in id order, so pairs sorted by entry index are sorted by
    // key: counted out by their higher entry, then, keeping that order, by
    // their lower one (a large shape's many pairs need no sort of their own).
    s.spare.resize(s.found.size());
    s.next.resize(s.found.size());
    const auto countOut = [&](const std::vector<std::uint64_t>& from, std::vector<std::uint64_t>& to,
                              int shift) {
        s.counts.assign(n + 1, 0);
        for (const std::uint64_t f : from) ++s.counts[static_cast<std::uint32_t>(f >> shift) + 1];
        for (std::size_t i = 1; i <= n; ++i) s.counts[i] += s.counts[i - 1];
        for (const std::uint64_t f : from) to[s.counts[static_cast<std::uint32_t>(f >> shift)]++] = f;
    };
    countOut(s.found, s.spare, 0);
    countOut(s.spare, s.next, 32);
    for (std::uint64_t& f : s.next)
        f = Key(s.entries[static_cast<std::size_t>(f >> 32)].id, s.entries[static_cast<std::uint32_t>(f)].id);
}

// Exits first, then enters, each by pair key.
void Diff(TriggerWorld& s) {
    s.events.clear();
    auto a = s.pairs.begin(), b = s.next.begin();
    while (a != s.pairs.end()) {
        if (b == s.next.end() || *a < *b) {
            s.events.push_back({*a++, false, 0});
        } else {
            if (!(*b < *a)) ++a;
            ++b;
        }
    }
    a = s.pairs.begin();
    b = s.next.begin();
    while (b != s.next.end()) {
        if (a == s.pairs.end() || *b < *a) {
            s.events.push_back({*b++, true, 0});
        } else {
            if (!(*a < *b)) ++b;
            ++a;
        }
    }
    s.pairs.swap(s.next);
}

void Dispatch(TriggerWorld& s) {
    if (s.events.empty()) return;
    s.dispatching = true;
    const std::uint64_t calm = s.changes;
    for (s.cursor = 0; s.cursor < s.events.size(); ++s.cursor) {
        const std::size_t i = s.cursor;
        if (s.events[i].stage >= 2) continue;
        const std::uint64_t key = s.events[i].key;
        const bool enter = s.events[i].enter;
        Entry* lo = Find(s, Lo(key));
        Entry* hi = Find(s, Hi(key));
        // Until a callback adds or removes a collider, every enter's pair is still there.
        if (!lo || !hi ||
            (enter && s.changes != calm && !std::binary_search(s.pairs.begin(), s.pairs.end(), key))) {
            s.events[i].stage = 2;
            continue;
        }
        s.events[i].stage = 1;
        const std::uint64_t before = s.changes;
        Deliver(s, lo->c, hi->c, enter);
        if (s.events[i].stage >= 2) continue;
        if (s.changes != before) {
            lo = Find(s, Lo(key));
            hi = Find(s, Hi(key));
        }
        if (lo && hi) Deliver(s, hi->c, lo->c, enter);
        s.events[i].stage = 2;
    }
    s.dispatching = false;
    s.events.clear();
}

float Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<float>(b - a).count();
}

}  // namespace

std::uint32_t TriggerPass::NextCreationId() noexcept { return ++S().nextId; }

void TriggerPass::BodyEnabled(Rigidbody2D* b) {
    TriggerWorld& s = S();
    const GameObject* o = b->gameObject();
    const auto it = std::lower_bound(s.bodies.begin(), s.bodies.end(), o,
                                     [](const auto& e, const GameObject* v) { return e.first < v; });
    s.bodies.insert(it, {o, b});
    ++s.bodyEpoch;
}

void TriggerPass::BodyDisabled(Rigidbody2D* b) {
    if (!WorldData().triggers) return;
    TriggerWorld& s = S();
    const auto it =
        std::find_if(s.bodies.begin(), s.bodies.end(), [b](const auto& e) { return e.second == b; });
    if (it != s.bodies.end()) s.bodies.erase(it);
    ++s.bodyEpoch;
}

void TriggerPass::Register(Collider2D* c) {
    TriggerWorld& s = S();
    ++s.changes;
    // Installed on each registration: a test's hook reset clears it.
    Loop::SetPhysicsStep(&Physics2D::Step);
    auto it = std::lower_bound(s.entries.begin(), s.entries.end(), c->m_creationId,
                               [](const Entry& e, std::uint32_t v) { return e.id < v; });
    if (it != s.entries.end() && it->id == c->m_creationId) {
        if (it->c) return;
        // A hole of its own earlier registration: the place is still in the order.
        it->c = c;
    } else {
        const auto at = static_cast<std::uint32_t>(it - s.entries.begin());
        it = s.entries.insert(it, Entry{});
        if (at + 1 != s.entries.size())
            for (std::uint32_t& o : s.order) o += o >= at ? 1u : 0u;
        s.order.push_back(at);
        it->id = c->m_creationId;
        it->c = c;
    }
    it->owner = nullptr;  // looked up afresh
    RefreshBody(s, *it, false);
    Fill(s, *it, c->WorldShape());
}

void TriggerPass::Unregister(Collider2D* c) {
    if (!WorldData().triggers) return;
    TriggerWorld& s = S();
    const std::uint32_t id = c->m_creationId;
    Entry* e = Find(s, id);
    if (!e) return;
    ++s.changes;
    const Ref<Collider2D> self(c);
    e->c = nullptr;
    s.holes = true;

    const int depth = s.farewellDepth++;
    if (static_cast<int>(s.farewells.size()) <= depth) s.farewells.emplace_back();
    auto& list = s.farewells[static_cast<std::size_t>(depth)];
    list.clear();
    // Undelivered events of the running dispatch decide who was told of a pair.
    auto pending = [&](std::uint64_t key) -> Event* {
        if (!s.dispatching) return nullptr;
        for (std::size_t i = s.cursor; i < s.events.size(); ++i) {
            if (s.events[i].key == key && s.events[i].stage < 2) return &s.events[i];
        }
        return nullptr;
    };
    auto keep = s.pairs.begin();
    for (auto it = s.pairs.begin(); it != s.pairs.end(); ++it) {
        const std::uint64_t k = *it;
        if (Lo(k) != id && Hi(k) != id) {
            *keep++ = k;
            continue;
        }
        Farewell f{Lo(k) == id ? Hi(k) : Lo(k), true, true};
        if (Event* ev = pending(k); ev && ev->enter) {
            // An enter not yet told is dropped; one half told gets its exit on that half.
            f.toUpper = false;
            f.toLower = ev->stage == 1;
            ev->stage = 2;
        }
        if (f.toLower || f.toUpper) list.push_back(f);
    }
    s.pairs.erase(keep, s.pairs.end());
    if (s.dispatching) {
        for (std::size_t i = s.cursor; i < s.events.size(); ++i) {
            Event& ev = s.events[i];
            if (ev.enter || ev.stage >= 2 || (Lo(ev.key) != id && Hi(ev.key) != id)) continue;
            // An exit still owed is told now, while the collider is alive.
            list.push_back({Lo(ev.key) == id ? Hi(ev.key) : Lo(ev.key), ev.stage == 0, true});
            ev.stage = 2;
        }
    }
    std::sort(list.begin(), list.end(),
              [](const Farewell& a, const Farewell& b) { return a.partner < b.partner; });
    // The leaving side hears only when the collider alone was switched off, not
    // when its object goes (its other components are then on their way out too).
    const bool leavingHears = !c->enabled();
    for (const Farewell& f : list) {
        const bool leavingIsLower = id < f.partner;
        for (int side = 0; side < 2; ++side) {
            const bool lower = side == 0;
            if (lower ? !f.toLower : !f.toUpper) continue;
            if (lower == leavingIsLower && !leavingHears) continue;
            Collider2D* me = self.get();
            Entry* pe = Find(s, f.partner);
            if (!me || !pe) break;
            if (lower == leavingIsLower)
                Deliver(s, me, pe->c, false);
            else
                Deliver(s, pe->c, me, false);
        }
    }
    list.clear();
    --s.farewellDepth;
}

void TriggerPass::Step() {
    TriggerWorld& s = S();
    if (s.dispatching) return;
    const Clock::time_point t0 = Clock::now();
    Compact(s);
    SyncShapes(s);
    const Clock::time_point t1 = Clock::now();
    FindPairs(s);
    const Clock::time_point t2 = Clock::now();
    Diff(s);
    const Clock::time_point t3 = Clock::now();
    Dispatch(s);
    const Clock::time_point t4 = Clock::now();
    // A callback may have reset the world; the times belong to the world as it is now.
    TriggerWorld& now = S();
    now.times = {Seconds(t0, t1), Seconds(t1, t2), Seconds(t2, t3), Seconds(t3, t4)};
}

void TriggerPass::Reset() {
    if (auto& w = WorldData().triggers) ClearTriggerWorld(*w);
}

void TriggerPass::Overlap(Vector2 center, float radius, std::string_view tag, bool firstOnly,
                          std::vector<Collider2D*>& out) {
    if (!WorldData().triggers) return;
    TriggerWorld& s = S();
    if (!(radius >= 0.f)) radius = 0.f;
    Entry probe;
    Fill(s, probe, Shape2D{Shape2D::Kind::Circle, center, radius, {}});
    // One look-up of the tag; then each candidate is an integer compare.
    const bool byTag = !tag.empty();
    const Tag want = byTag ? Tag(tag) : Tag{};
    // Entries are in creation order, so the results are too.
    for (const Entry& e : s.entries) {
        if (!e.c) continue;
        if (e.minX > probe.maxX || e.maxX < probe.minX || e.minY > probe.maxY || e.maxY < probe.minY)
            continue;
        if (byTag) {
            const Rigidbody2D* b = ColliderAccess::body(e.c).get();
            if (!e.c->CompareTag(want) && !(b && b->CompareTag(want))) continue;
        }
        if (!ExactOverlap(s, e, probe)) continue;
        out.push_back(e.c);
        if (firstOnly) return;
    }
}

namespace {
template <class Test>
bool TestShapes(const Shape2D& a, const Shape2D& b, Test test) {
    TriggerWorld w;
    Entry ea, eb;
    Fill(w, ea, a);
    Fill(w, eb, b);
    return test(w, ea, eb);
}
}  // namespace

bool TriggerPass::ShapesOverlap(const Shape2D& a, const Shape2D& b) { return TestShapes(a, b, ExactOverlap); }

bool TriggerPass::ShapesOverlapInBox2D(const Shape2D& a, const Shape2D& b) {
    return TestShapes(a, b, GeneralOverlap);
}

std::size_t TriggerPass::colliderCount() noexcept {
    if (!WorldData().triggers) return 0;
    std::size_t n = 0;
    for (const Entry& e : S().entries) n += e.c != nullptr;
    return n;
}

std::size_t TriggerPass::pairCount() noexcept { return WorldData().triggers ? S().pairs.size() : 0; }

TriggerPhaseTimes TriggerPass::lastStepTimes() noexcept {
    return WorldData().triggers ? S().times : TriggerPhaseTimes{};
}

}  // namespace eng::detail
