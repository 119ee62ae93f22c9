#include "engine/physics/TriggerPass.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>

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

struct Entry {
    Entry() {
        // Box2D's vectors start unset; entries are moved around, so zero them.
        for (int i = 0; i < b2_maxPolygonVertices; ++i) {
            poly.m_vertices[i].SetZero();
            poly.m_normals[i].SetZero();
        }
        aabb.lowerBound.SetZero();
        aabb.upperBound.SetZero();
    }
    std::uint32_t id = 0;
    Collider2D* c = nullptr;  // null: a hole left by a removal, dropped at the next pass
    std::int32_t proxy = b2_nullNode;
    bool trigger = false;
    const GameObject* owner = nullptr;  // the body's object, else the collider's own
    bool isCircle = true;
    b2CircleShape circle;
    b2PolygonShape poly;
    b2AABB aabb;
    const b2Shape* shape() const {
        return isCircle ? static_cast<const b2Shape*>(&circle) : static_cast<const b2Shape*>(&poly);
    }
};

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

struct State {
    std::unique_ptr<b2DynamicTree> tree = std::make_unique<b2DynamicTree>();
    std::vector<Entry> entries;  // sorted by id
    bool holes = false;
    std::vector<int> proxyToIndex;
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
    std::uint32_t bodyEpoch = 1;
};

State& S() {
    static State* s = new State;
    return *s;
}

void FillShape(Entry& e) {
    const Shape2D s = e.c->WorldShape();
    if (s.kind == Shape2D::Kind::Circle) {
        e.isCircle = true;
        e.circle.m_p.Set(s.center.x, s.center.y);
        e.circle.m_radius = s.radius;
        e.aabb.lowerBound.Set(s.center.x - s.radius, s.center.y - s.radius);
        e.aabb.upperBound.Set(s.center.x + s.radius, s.center.y + s.radius);
        return;
    }
    e.isCircle = false;
    b2PolygonShape& p = e.poly;
    p.m_count = 4;
    p.m_radius = 0.f;  // no skin: a trigger is exactly its box
    p.m_centroid.Set(s.center.x, s.center.y);
    b2Vec2 lo(s.corners[0].x, s.corners[0].y), hi = lo;
    for (int i = 0; i < 4; ++i) {
        p.m_vertices[i].Set(s.corners[i].x, s.corners[i].y);
        lo = b2Min(lo, p.m_vertices[i]);
        hi = b2Max(hi, p.m_vertices[i]);
    }
    for (int i = 0; i < 4; ++i) {
        const b2Vec2 edge = p.m_vertices[(i + 1) % 4] - p.m_vertices[i];
        p.m_normals[i] = b2Cross(edge, 1.f);
        p.m_normals[i].Normalize();
    }
    e.aabb.lowerBound = lo;
    e.aabb.upperBound = hi;
}

void RefreshBody(State& s, Entry& e) {
    Collider2D* c = e.c;
    Rigidbody2D* body = ColliderAccess::body(c).get();
    std::uint32_t& epoch = ColliderAccess::epoch(c);
    if (epoch != s.bodyEpoch || !body || !c->gameObject()->IsChildOf(body->gameObject())) {
        body = c->attachedRigidbody();
        ColliderAccess::body(c) = body;
        epoch = s.bodyEpoch;
    }
    e.owner = body ? body->gameObject() : c->gameObject();
    e.trigger = c->isTrigger();
}

Entry* Find(State& s, std::uint32_t id) {
    auto it = std::lower_bound(s.entries.begin(), s.entries.end(), id,
                               [](const Entry& e, std::uint32_t v) { return e.id < v; });
    return (it != s.entries.end() && it->id == id && it->c) ? &*it : nullptr;
}

// The live components of the collider's object, then of its body's object.
void Deliver(State& s, Collider2D* self, Collider2D* other, bool enter) {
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

struct PairQuery {
    State* s;
    int i;
    bool QueryCallback(std::int32_t proxy) {
        const int j = s->proxyToIndex[static_cast<std::size_t>(proxy)];
        const Entry& a = s->entries[static_cast<std::size_t>(i)];
        const Entry& b = s->entries[static_cast<std::size_t>(j)];
        // Only triggers query; a pair of two triggers is taken from the lower one.
        if (j == i || (b.trigger && j < i)) return true;
        if (a.owner == b.owner) return true;
        if (!b2TestOverlap(a.aabb, b.aabb)) return true;
        const b2Transform id = b2Transform(b2Vec2_zero, b2Rot(0.f));
        if (b2TestOverlap(a.shape(), 0, b.shape(), 0, id, id)) s->next.push_back(Key(a.id, b.id));
        return true;
    }
};

struct PointQuery {
    State* s;
    const b2CircleShape* probe;
    b2AABB box;
    std::string_view tag;
    std::vector<Collider2D*>* out;
    std::size_t first;
    bool QueryCallback(std::int32_t proxy) {
        const auto id =
            static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(s->tree->GetUserData(proxy)));
        Entry* e = Find(*s, id);
        if (!e) return true;
        if (!tag.empty()) {
            const Rigidbody2D* b = ColliderAccess::body(e->c).get();
            if (!e->c->CompareTag(tag) && !(b && b->CompareTag(tag))) return true;
        }
        const b2Transform ident = b2Transform(b2Vec2_zero, b2Rot(0.f));
        if (b2TestOverlap(e->shape(), 0, probe, 0, ident, ident)) out->push_back(e->c);
        return true;
    }
};

void ClearAll(State& s) {
    s.tree = std::make_unique<b2DynamicTree>();
    s.entries.clear();
    s.holes = false;
    s.pairs.clear();
    s.next.clear();
    s.events.clear();
    s.cursor = 0;
    s.dispatching = false;
    s.farewellDepth = 0;
    s.receiverDepth = 0;
    ++s.bodyEpoch;
}

}  // namespace

std::uint32_t TriggerPass::NextCreationId() noexcept { return ++S().nextId; }

void TriggerPass::BodiesChanged() noexcept { ++S().bodyEpoch; }

void TriggerPass::Register(Collider2D* c) {
    State& s = S();
    // Installed on each registration: a test's hook reset clears it.
    Loop::SetPhysicsStep(&Physics2D::Step);
    CoreAccess::physicsReset = &TriggerPass::Reset;
    auto it = std::lower_bound(s.entries.begin(), s.entries.end(), c->m_creationId,
                               [](const Entry& e, std::uint32_t v) { return e.id < v; });
    if (it != s.entries.end() && it->id == c->m_creationId) {
        if (it->c) return;
        it = s.entries.erase(it);  // a hole of its own earlier registration
    }
    it = s.entries.insert(it, Entry{});
    Entry& e = *it;
    e.id = c->m_creationId;
    e.c = c;
    RefreshBody(s, e);
    FillShape(e);
    e.proxy = s.tree->CreateProxy(e.aabb, reinterpret_cast<void*>(static_cast<std::uintptr_t>(e.id)));
    if (static_cast<std::size_t>(e.proxy) >= s.proxyToIndex.size())
        s.proxyToIndex.resize(static_cast<std::size_t>(e.proxy) + 1, -1);
}

void TriggerPass::Unregister(Collider2D* c) {
    State& s = S();
    const std::uint32_t id = c->m_creationId;
    Entry* e = Find(s, id);
    if (!e) return;
    const Ref<Collider2D> self(c);
    s.tree->DestroyProxy(e->proxy);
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
    State& s = S();
    if (s.dispatching) return;
    if (s.holes) {
        std::erase_if(s.entries, [](const Entry& e) { return e.c == nullptr; });
        s.holes = false;
    }
    const b2Vec2 still(0.f, 0.f);
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        Entry& e = s.entries[i];
        RefreshBody(s, e);
        FillShape(e);
        s.tree->MoveProxy(e.proxy, e.aabb, still);
        s.proxyToIndex[static_cast<std::size_t>(e.proxy)] = static_cast<int>(i);
    }
    s.next.clear();
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        if (!s.entries[i].trigger) continue;  // a pair needs a trigger: it finds its partners
        PairQuery q{&s, static_cast<int>(i)};
        s.tree->Query(&q, s.entries[i].aabb);
    }
    std::sort(s.next.begin(), s.next.end());

    // Exits first, then enters, each by pair key.
    s.events.clear();
    {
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
    }
    s.pairs.swap(s.next);
    if (s.events.empty()) return;

    s.dispatching = true;
    for (s.cursor = 0; s.cursor < s.events.size(); ++s.cursor) {
        const std::size_t i = s.cursor;
        if (s.events[i].stage >= 2) continue;
        const std::uint64_t key = s.events[i].key;
        const bool enter = s.events[i].enter;
        Entry* lo = Find(s, Lo(key));
        Entry* hi = Find(s, Hi(key));
        if (!lo || !hi || (enter && !std::binary_search(s.pairs.begin(), s.pairs.end(), key))) {
            s.events[i].stage = 2;
            continue;
        }
        s.events[i].stage = 1;
        Deliver(s, lo->c, hi->c, enter);
        if (s.events[i].stage >= 2) continue;
        lo = Find(s, Lo(key));
        hi = Find(s, Hi(key));
        if (lo && hi) Deliver(s, hi->c, lo->c, enter);
        s.events[i].stage = 2;
    }
    s.dispatching = false;
    s.events.clear();
}

void TriggerPass::Reset() { ClearAll(S()); }

void TriggerPass::Overlap(Vector2 center, float radius, std::string_view tag, bool firstOnly,
                          std::vector<Collider2D*>& out) {
    State& s = S();
    if (!(radius >= 0.f)) radius = 0.f;
    b2CircleShape probe;
    probe.m_p.Set(center.x, center.y);
    probe.m_radius = radius;
    const std::size_t first = out.size();
    PointQuery q{&s, &probe, {}, tag, &out, first};
    q.box.lowerBound.Set(center.x - radius, center.y - radius);
    q.box.upperBound.Set(center.x + radius, center.y + radius);
    s.tree->Query(&q, q.box);
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->creationId() < b->creationId(); });
    if (firstOnly && out.size() > first + 1) out.resize(first + 1);
}

std::size_t TriggerPass::colliderCount() noexcept {
    std::size_t n = 0;
    for (const Entry& e : S().entries) n += e.c != nullptr;
    return n;
}

std::size_t TriggerPass::pairCount() noexcept { return S().pairs.size(); }

}  // namespace eng::detail
