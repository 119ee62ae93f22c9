/*
 * Draws one frame of the scene as flat shapes and text through SDL: world objects as the camera
 * sees them, then the canvases, then a timing overlay. Draw walks the roots once for the world and
 * once to gather canvases, which it sorts and hands to one of two UI painters: VisitUi follows the
 * transforms, DrawLookNode the boxes the look has laid out. The painters share scratch buffers, so
 * a layout must be used up before the next one starts. Text can also go to a word log, which
 * DropCovered trims when the frame is done. Open comes before the first Draw.
 */
#include "engine/backend/sdl/SdlSceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/CoreAccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SkeletonAnimationData.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Look.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kNamePixels = 11;
// Points around a circle collider's outline; it also sizes the point array in VisitWorld, so it
// must stay at four or more for the box corners.
constexpr int kCircleSegments = 32;
constexpr int kBurstDots = 12;
constexpr Color kColliderColor{0.2f, 1.f, 0.3f, 1.f};
// Trigger zones (weapon ranges, radars) are faint: the units inside them are what reads.
constexpr Color kTriggerColor{1.f, 0.85f, 0.2f, 0.3f};
constexpr Color kFigureColor{0.4f, 0.75f, 1.f, 1.f};

Uint8 Byte(float v) {
    // Written as a negated test so that NaN, which fails every comparison, becomes 0 instead of
    // reaching lround. In between, 0.5 gives lround(127.5) = 128.
    if (!(v > 0.f)) return 0;
    if (v >= 1.f) return 255;
    return static_cast<Uint8>(std::lround(v * 255.f));
}

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Style bits for the text cache. Measuring and drawing must pass the same bits, or a bold run
// would be laid out with the width of a plain one.
int StyleOf(const RichRun& run) {
    return (run.bold ? SdlTextCache::kBold : 0) | (run.italic ? SdlTextCache::kItalic : 0);
}

// Scales the colour and the alpha apart, so a control can be darkened without becoming
// see-through, or faded without changing its hue.
Color Scaled(Color c, float rgb, float a = 1.f) { return {c.r * rgb, c.g * rgb, c.b * rgb, c.a * a}; }

// Ink that reads on the dark screens and the battle's black.
Color Readable(Color c);

// Black or white, whichever reads on `back`.
Color Contrast(Color back) {
    // Brightness weighted by how strongly the eye takes each channel. Pure green gives 0.587, over
    // the limit, and gets black ink; pure red gives 0.299 and gets white.
    const float lum = 0.299f * back.r + 0.587f * back.g + 0.114f * back.b;
    return lum > 0.55f ? Color{0.f, 0.f, 0.f, 1.f} : Color{1.f, 1.f, 1.f, 1.f};
}

template <class T>
T* Find(const GameObject* g) {
    // Goes through the components by index, so nothing is allocated. The first enabled match wins;
    // a disabled one counts as absent, and children are not searched.
    const int n = g->componentCount();
    for (int i = 0; i < n; ++i)
        if (auto* t = dynamic_cast<T*>(g->GetComponentAt(i)); t && t->enabled()) return t;
    return nullptr;
}

// Where a ray from `c` along angle `a` (degrees) leaves the box [x0, x1] x [y0, y1].
Vector2 RayToBox(Vector2 c, float a, float x0, float y0, float x1, float y1) {
    // The distance to each side the ray heads for is worked out and the nearest one kept. From
    // (50, 50) in a box of 0 to 100 at 45 degrees, both sides are 50 / 0.707 = 70.7 away, so the
    // ray ends at the corner (100, 100).
    const float dx = std::cos(a * kPi / 180.f), dy = std::sin(a * kPi / 180.f);
    float t = 1e30f;
    // Directions within 1e-6 of zero are left out. At 90 degrees the cosine comes out as a tiny
    // negative number, and from a centre on the left side that side would give a distance of 0 and
    // pull the point back onto the centre.
    if (dx > 1e-6f) t = std::min(t, (x1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (x0 - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (y1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (y0 - c.y) / dy);
    if (t > 1e29f) t = 0.f;
    return {c.x + dx * t, c.y + dy * t};
}

// A nested canvas that sorts on its own: drawn in its own place, not with the canvas above it.
bool SortsOnItsOwn(const GameObject* g) {
    // CollectCanvases asks the same two questions. The UI walks skip exactly the children that it
    // lists on their own; if the answers differed, a canvas would be drawn twice or not at all.
    const Canvas* c = Find<Canvas>(g);
    return c && c->overrideSorting();
}

}  // namespace

SdlSceneRenderer::SdlSceneRenderer() = default;
SdlSceneRenderer::~SdlSceneRenderer() { Close(); }

// Keeps the renderer pointer without taking ownership. The result is that of the text cache, which
// fills error when it fails.
bool SdlSceneRenderer::Open(SDL_Renderer* renderer, std::string& error) {
    m_renderer = renderer;
    // Room taken up front so that ordinary frames do not grow the buffers. They are cleared and
    // refilled, never shrunk, and a larger scene only makes them grow once.
    m_canvases.reserve(32);
    m_runs.reserve(32);
    m_wrapped.reserve(32);
    m_vertices.reserve(256);
    m_indices.reserve(768);
    m_line.reserve(256);
    m_points.reserve(256);
    m_drawList.reserve(1024);
    // Needed for every fill with alpha below 1, such as the popup dim and the trigger outlines.
    // SDL_RenderGeometry without a texture uses this mode as well.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return m_texts.Open(renderer, error);
}

void SdlSceneRenderer::Close() {
    m_texts.Close();
    // Only the pointer is dropped; the renderer is its owner's to destroy. A null pointer is also
    // what makes Draw return at once.
    m_renderer = nullptr;
}

// ---- primitives ----

// Finite points in a sane range, not all beyond one side of the window: anything else is not
// drawn, so a runaway camera or scale never reaches the driver with huge or NaN coordinates.
bool SdlSceneRenderer::Drawable(const Point* pts, int n) {
    constexpr float kFar = 100000.f;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Each flag stays true while all points so far lie beyond that one side. A shape with points
    // beyond different sides is kept, since it may still cross the window. With no points at all
    // the flags stay true and the answer is false.
    bool left = true, right = true, above = true, below = true;
    for (int i = 0; i < n; ++i) {
        const float x = pts[i].x, y = pts[i].y;
        // One bad point rejects the whole shape. NaN needs the isfinite test, as it would pass the
        // comparison with kFar.
        if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > kFar || std::abs(y) > kFar) return false;
        left = left && x < 0.f;
        right = right && x > w;
        above = above && y < 0.f;
        below = below && y > h;
    }
    return !(left || right || above || below);
}

void SdlSceneRenderer::SetColor(Color c) {
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(m_renderer, s.r, s.g, s.b, s.a);
}

void SdlSceneRenderer::FillPolygon(const Point* pts, int n, Color c) {
    // The alpha test is negated so that NaN is refused along with zero and negative values.
    if (n < 3 || !(c.a > 0.f) || !Drawable(pts, n)) return;
    // The points are copied into buffers of their own because pts may be m_points itself, as it is
    // for the pie in DrawImage.
    m_vertices.clear();
    m_indices.clear();
    const SDL_Color col = ToSdl(c);
    for (int i = 0; i < n; ++i) m_vertices.push_back({{pts[i].x, pts[i].y}, col, {0.f, 0.f}});
    // A fan from the first point: four points give the triangles 0 1 2 and 0 2 3. This is right
    // for convex shapes and for a pie whose centre comes first, even when it sweeps more than 180
    // degrees.
    for (int i = 1; i + 1 < n; ++i) {
        m_indices.push_back(0);
        m_indices.push_back(i);
        m_indices.push_back(i + 1);
    }
    SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
}

void SdlSceneRenderer::Outline(const Point* pts, int n, Color c, bool closed) {
    if (n < 2 || !(c.a > 0.f) || !Drawable(pts, n)) return;
    // A buffer apart from m_points, since the line renderer passes m_points as pts.
    m_line.clear();
    for (int i = 0; i < n; ++i) m_line.push_back({pts[i].x, pts[i].y});
    // SDL draws an open chain, so a closed outline needs its first point again at the end: four
    // corners become five points.
    if (closed) m_line.push_back({pts[0].x, pts[0].y});
    SetColor(c);
    SDL_RenderDrawLinesF(m_renderer, m_line.data(), static_cast<int>(m_line.size()));
}

void SdlSceneRenderer::FillRect(float x, float y, float w, float h, Color c) {
    // Two opposite corners are enough for the window test, because the other two share their
    // coordinates.
    const Point q[2] = {{x, y}, {x + w, y + h}};
    if (!(c.a > 0.f) || !(w > 0.f) || !(h > 0.f) || !Drawable(q, 2)) return;
    SetColor(c);
    const SDL_FRect r{x, y, w, h};
    SDL_RenderFillRectF(m_renderer, &r);
}

void SdlSceneRenderer::DrawLabelAt(std::string_view text, Point centre, int pixelSize, Color c,
                                   LookSource from, const GameObject* node) {
    // Only the centre is tested, so a label whose middle lies beyond the window's edge is dropped
    // even if its end would still show.
    if (!Drawable(&centre, 1)) return;
    const SdlTextCache::Entry& e = m_texts.Get(text, pixelSize, c);
    if (!e.texture) return;
    // SDL keeps the alpha on the texture, and a cached texture may serve several draws with
    // different fades. It is therefore set before each copy.
    SDL_SetTextureAlphaMod(e.texture, Byte(c.a));
    // Rounded to whole pixels, so the glyphs are copied one to one and not blurred between pixels.
    const SDL_FRect dst{std::round(centre.x - e.width * 0.5f), std::round(centre.y - e.height * 0.5f),
                        static_cast<float>(e.width), static_cast<float>(e.height)};
    SDL_RenderCopyF(m_renderer, e.texture, nullptr, &dst);
    // Over what it names: no box of its own to keep to.
    LogWords(text, from, dst.x, dst.y, dst.w, dst.h, {dst.x, dst.y, dst.w, dst.h}, node);
}

// An opaque fill (a screen, a popup's panel): the words drawn under it before are not seen.
void SdlSceneRenderer::Cover(const LogBox& box) {
    if (!m_wordLog) return;
    LogBox b = box;
    // A width of 0 in m_clip means no clip is set. With one, the fill hides only the part of its
    // box inside the clip, so the cover is cut down to that; without the cut, words that still
    // show would be dropped.
    if (m_clip.w > 0.f) {
        const float x0 = std::max(b.x, m_clip.x), y0 = std::max(b.y, m_clip.y);
        const float x1 = std::min(b.x + b.w, m_clip.x + m_clip.w),
                    y1 = std::min(b.y + b.h, m_clip.y + m_clip.h);
        b = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    // The present length of the log marks the order of drawing. With five words logged so far,
    // this cover can hide words 0 to 4, while the panel's own words, logged from 5 on, stay.
    m_covers.push_back({b, m_wordLog->size()});
}

void SdlSceneRenderer::DropCovered() {
    if (!m_wordLog) return;
    std::size_t kept = 0;
    // Moves the words that stay to the front in place. The index i is still the place at which a
    // word was logged, which the test against c.after relies on; kept never passes i, so no unread
    // word is overwritten.
    for (std::size_t i = 0; i < m_wordLog->size(); ++i) {
        const DrawnWords& w = (*m_wordLog)[i];
        bool covered = false;
        for (const CoverBox& c : m_covers)
            covered =
                covered || (c.after > i && w.x >= c.box.x - 0.5f && w.y >= c.box.y - 0.5f &&
                            w.x + w.w <= c.box.x + c.box.w + 0.5f && w.y + w.h <= c.box.y + c.box.h + 0.5f);
        if (covered) continue;
        // The test avoids moving an entry onto itself, which could leave its string empty.
        if (kept != i) (*m_wordLog)[kept] = std::move((*m_wordLog)[i]);
        ++kept;
    }
    m_wordLog->resize(kept);
    // The covers hold places in this frame's log, so they mean nothing for the next one.
    m_covers.clear();
}

void SdlSceneRenderer::LogWords(std::string_view text, LookSource from, float x, float y, float w, float h,
                                const LogBox& box, const GameObject* node) {
    if (!m_wordLog || text.empty()) return;
    // Out of the window or scrolled out of sight: not seen.
    const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
    // Boxes that only touch an edge count as outside; one that shows by a fraction of a pixel is
    // logged with its full, uncut box.
    if (x >= W || y >= H || x + w <= 0.f || y + h <= 0.f) return;
    if (m_clip.w > 0.f &&
        (x >= m_clip.x + m_clip.w || y >= m_clip.y + m_clip.h || x + w <= m_clip.x || y + h <= m_clip.y))
        return;
    // The text is copied, so the entry does not depend on how long the caller's string lives.
    m_wordLog->push_back({std::string(text), from, x, y, w, h, box.x, box.y, box.w, box.h, node});
}

// ---- the frame ----

void SdlSceneRenderer::Draw() {
    // Before Open and after Close there is nothing to draw on.
    if (!m_renderer) return;
    Camera* cam = Camera::main();
    // Without a main camera the first one serves. With none at all the screen is cleared to black
    // and the world left out, but canvases and overlay are still drawn.
    if (!cam && !Camera::allCameras().empty()) cam = Camera::allCameras().front();
    // The background's own alpha is ignored: clearing has to be opaque to wipe the last frame.
    SetColor(cam ? Color{cam->backgroundColor().r, cam->backgroundColor().g, cam->backgroundColor().b, 1.f}
                 : Color{0.f, 0.f, 0.f, 1.f});
    SDL_RenderClear(m_renderer);

    // The world's own root list: no snapshot, so the walk allocates nothing.
    auto& roots = detail::WorldData().roots;
    if (cam) {
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (GameObject* r = roots[i].get()) VisitWorld(r, *cam);
    }

    m_canvases.clear();
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (GameObject* r = roots[i].get()) CollectCanvases(r, false);
    // Stable by sorting order, tree order among equals (insertion sort: no buffer).
    for (std::size_t i = 1; i < m_canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && m_canvases[j - 1].order > m_canvases[j].order; --j)
            std::swap(m_canvases[j - 1], m_canvases[j]);
    for (const CanvasRoot& c : m_canvases) {
        GameObject* parent = c.object->parent();
        // Taken at the parent, because VisitUi multiplies in the groups on the canvas object
        // itself. Starting from the object's own value would count its group twice.
        const float alpha = parent ? CanvasGroup::AlphaAt(parent) : 1.f;
        if (!Look::Placed(*c.object)) {
            VisitUi(c.object, nullptr, alpha);
            continue;
        }
        // In the look's order: a screen opened inside another comes right after that one.
        m_drawList.clear();
        CollectLook(c.object);
        std::sort(m_drawList.begin(), m_drawList.end(),
                  [](const GameObject* a, const GameObject* b) { return a->look().order < b->look().order; });
        for (GameObject* g : m_drawList) {
            // The look's list is flat, with no walk to carry the alpha down, so the full value is
            // looked up for each node.
            const float a = CanvasGroup::AlphaAt(g);
            // An empty clip must be stopped here: a zero width in m_clip reads as no clip at all
            // to Cover and LogWords.
            if (a > 0.f && g->look().clipW > 0.f && g->look().clipH > 0.f) DrawLookNode(g, a);
        }
        // Both the SDL clip and its copy are reset, or the next canvas, the overlay and their
        // logged words would be cut to the last node's box.
        SDL_RenderSetClipRect(m_renderer, nullptr);
        m_clip = {};
    }

    if (m_overlay) DrawOverlay();
    // Comes after the overlay, which still asks the cache for textures.
    m_texts.EndFrame();
    // Has to wait until every canvas is drawn, since a later popup can cover words from any
    // earlier one.
    DropCovered();
}

// ---- world ----

SdlSceneRenderer::Point SdlSceneRenderer::WorldToPixel(const Camera& cam, Vector3 world) const {
    const Vector3 s = cam.WorldToScreenPoint(world);
    // Engine screen y grows upwards and SDL's downwards. On a screen 720 high, y = 700 becomes 20.
    return {s.x, static_cast<float>(Screen::height()) - s.y};
}

void SdlSceneRenderer::VisitWorld(GameObject* g, const Camera& cam) {
    // Stops the whole branch: children of an inactive object are inactive in the hierarchy too.
    if (!g->activeInHierarchy()) return;
    if (Find<Canvas>(g)) return;  // a screen tree: drawn with the canvases
    const Transform* tf = g->transform();
    const int n = g->componentCount();
    for (int i = 0; i < n; ++i) {
        Component* comp = g->GetComponentAt(i);
        // Tested for each component, so a disabled one leaves the others on the same object and
        // the children drawn.
        if (!comp->enabled()) continue;
        if (auto* sr = dynamic_cast<SpriteRenderer*>(comp)) {
            const Sprite* sp = sr->sprite();
            if (!sp) continue;
            // A sprite without usable data still gets a visible box: 100 pixels per unit when none
            // is given, and one unit for a missing side. A width of 200 pixels at 100 per unit is
            // 2 units.
            const float ppu = sp->pixelsPerUnit > 0.f ? sp->pixelsPerUnit : 100.f;
            const float w = sp->size.x > 0.f ? sp->size.x / ppu : 1.f;
            const float h = sp->size.y > 0.f ? sp->size.y / ppu : 1.f;
            // The pivot is a fraction of the size and lies at the object's origin. A 2-unit-wide
            // sprite with pivot x = 0.5 runs from -1 to 1.
            const float x0 = -sp->pivot.x * w, y0 = -sp->pivot.y * h;
            // Each corner goes through the transform by itself, so rotation, scale and mirroring
            // show in the drawn shape.
            const Point q[4] = {WorldToPixel(cam, tf->TransformPoint({x0, y0, 0.f})),
                                WorldToPixel(cam, tf->TransformPoint({x0 + w, y0, 0.f})),
                                WorldToPixel(cam, tf->TransformPoint({x0 + w, y0 + h, 0.f})),
                                WorldToPixel(cam, tf->TransformPoint({x0, y0 + h, 0.f}))};
            FillPolygon(q, 4, sr->color);
            if (!sp->name.empty())
                DrawLabelAt(sp->name, {(q[0].x + q[2].x) * 0.5f, (q[0].y + q[2].y) * 0.5f}, kNamePixels,
                            Contrast(sr->color), LookSource::Sprite, g);
        } else if (auto* sk = dynamic_cast<SkeletonAnimation*>(comp)) {
            // The bounds are scaled by 0.01, so 150 by 300 becomes 1.5 by 3 units; without bounds
            // the figure is a 1 by 1 box. It stands on the object's origin, centred sideways.
            Vector2 size{1.f, 1.f};
            if (const SkeletonAnimationData* d = sk->animationData();
                d && d->boundsSize.x > 0.f && d->boundsSize.y > 0.f)
                size = d->boundsSize * 0.01f;
            const Point q[4] = {WorldToPixel(cam, tf->TransformPoint({-size.x * 0.5f, 0.f, 0.f})),
                                WorldToPixel(cam, tf->TransformPoint({size.x * 0.5f, 0.f, 0.f})),
                                WorldToPixel(cam, tf->TransformPoint({size.x * 0.5f, size.y, 0.f})),
                                WorldToPixel(cam, tf->TransformPoint({-size.x * 0.5f, size.y, 0.f}))};
            Outline(q, 4, kFigureColor, true);
            const TrackEntry* cur = sk->GetCurrent(0);
            // Under the figure: its middle is where a body's name goes.
            if (cur && !cur->animationName().empty())
                DrawLabelAt(cur->animationName(),
                            {(q[0].x + q[1].x) * 0.5f, std::max(q[0].y, q[1].y) + kNamePixels}, kNamePixels,
                            kFigureColor, LookSource::Animation, g);
        } else if (auto* col = dynamic_cast<Collider2D*>(comp)) {
            // The shape is already in world space, so the transform must not be applied to it
            // again.
            const Shape2D s = col->WorldShape();
            const Color c = col->isTrigger() ? kTriggerColor : kColliderColor;
            Point pts[kCircleSegments];
            if (s.kind == Shape2D::Kind::Circle) {
                for (int k = 0; k < kCircleSegments; ++k) {
                    const float a = 2.f * kPi * static_cast<float>(k) / kCircleSegments;
                    pts[k] = WorldToPixel(
                        cam, {s.center.x + s.radius * std::cos(a), s.center.y + s.radius * std::sin(a), 0.f});
                }
                Outline(pts, kCircleSegments, c, true);
            } else {
                for (int k = 0; k < 4; ++k) pts[k] = WorldToPixel(cam, {s.corners[k].x, s.corners[k].y, 0.f});
                Outline(pts, 4, c, true);
            }
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
            if (ps->isStopped()) continue;
            // The lower limit keeps a zero lifetime from dividing by zero in the phase.
            const float life = ps->main.startLifetime > 0.05f ? ps->main.startLifetime : 0.05f;
            // Repeats the burst once per lifetime. With a lifetime of 2 s and a time of 5 s, the
            // remainder is 1 and the phase 0.5: the ring is halfway out and its alpha at 1 - 0.35
            // = 0.65.
            const float phase = std::fmod(std::max(ps->time(), 0.f), life) / life;
            const float radius = ps->main.startSize * 0.25f + phase * ps->main.startSpeed * 0.25f;
            const Vector3 at = tf->position();
            const Color c = Scaled(ps->main.startColor, 1.f, 1.f - 0.7f * phase);
            SetColor(c);
            for (int k = 0; k < kBurstDots; ++k) {
                // The dots are spread evenly, 30 degrees apart for twelve, on a ring around the
                // object's position.
                const float a = 2.f * kPi * static_cast<float>(k) / kBurstDots;
                const Point p =
                    WorldToPixel(cam, {at.x + radius * std::cos(a), at.y + radius * std::sin(a), 0.f});
                const SDL_FRect dot{p.x - 1.5f, p.y - 1.5f, 3.f, 3.f};
                SDL_RenderFillRectF(m_renderer, &dot);
            }
        } else if (auto* bar = dynamic_cast<Slider*>(comp)) {
            // A unit's bar riding with it in the world: a small gauge over where it is.
            DrawUnitBar(*bar, g->name(), WorldToPixel(cam, tf->position()));
        } else if (auto* label = dynamic_cast<Text*>(comp)) {
            // A label riding in the world (a damage number, a unit's name).
            if (!label->text().empty())
                DrawLabelAt(label->visibleText(), WorldToPixel(cam, tf->position()), 13,
                            Readable(label->color()), LookSource::Label, g);
        } else if (auto* lr = dynamic_cast<LineRenderer*>(comp)) {
            const auto& ps2 = lr->positions();
            // Fewer than two points make no line; the continue goes on to the next component.
            if (ps2.size() < 2) continue;
            m_points.clear();
            for (const Vector3& p : ps2)
                m_points.push_back(WorldToPixel(cam, lr->useWorldSpace ? p : tf->TransformPoint(p)));
            Outline(m_points.data(), static_cast<int>(m_points.size()), lr->startColor, false);
        }
    }
    for (int i = 0; i < g->childCount(); ++i) VisitWorld(g->GetChild(i), cam);
}

// ---- UI ----

void SdlSceneRenderer::DrawUnitBar(const Slider& bar, std::string_view n, Point c) {
    // The colour is chosen from parts of the object's name. The tests run in order and a later
    // match replaces an earlier one, so a name with both AP and Shield gets the shield colour.
    Color fill{0.35f, 0.85f, 0.4f, 1.f};
    if (n.find("AP") != std::string_view::npos) fill = {0.35f, 0.6f, 1.f, 1.f};
    if (n.find("Bullet") != std::string_view::npos) fill = {1.f, 0.85f, 0.3f, 1.f};
    if (n.find("Load") != std::string_view::npos || n.find("Timer") != std::string_view::npos)
        fill = {0.7f, 0.7f, 0.7f, 1.f};
    if (n.find("Shield") != std::string_view::npos) fill = {0.4f, 0.95f, 1.f, 1.f};
    const float v = std::clamp(bar.normalizedValue(), 0.f, 1.f);
    // Comes last so that a health bar under 30 percent turns red whatever colour was chosen
    // before.
    if (n.find("HP") != std::string_view::npos && v < 0.3f) fill = {1.f, 0.3f, 0.25f, 1.f};
    constexpr float kBarW = 44.f, kBarH = 5.f;
    // The dark back reaches one pixel past the gauge on each side: 46 by 7 around 44 by 5.
    FillRect(c.x - kBarW * 0.5f - 1.f, c.y - 1.f, kBarW + 2.f, kBarH + 2.f, {0.f, 0.f, 0.f, 0.8f});
    // A NaN value passes through std::clamp unchanged, so it is turned into an empty bar here.
    FillRect(c.x - kBarW * 0.5f, c.y, kBarW * (std::isfinite(v) ? v : 0.f), kBarH, fill);
}

void SdlSceneRenderer::CollectCanvases(GameObject* g, bool inCanvas) {
    if (!g->activeInHierarchy()) return;
    if (const Canvas* c = Find<Canvas>(g)) {
        // Nested canvases draw with their root unless they sort on their own (as the ray cast
        // orders them).
        if (!inCanvas || c->overrideSorting()) m_canvases.push_back({g, c->sortingOrder()});
        // Set for the children only, as inCanvas is passed by value; siblings of this object keep
        // their own state.
        inCanvas = true;
    }
    for (int i = 0; i < g->childCount(); ++i) CollectCanvases(g->GetChild(i), inCanvas);
}

SdlSceneRenderer::Point SdlSceneRenderer::UiToPixel(const RectTransform* rt, const Canvas* canvas,
                                                    Vector2 local) const {
    // From the rect's local space through its transform to the canvas's world space, then to
    // engine screen pixels, and last the flip of y for SDL.
    const Vector2 s = canvas->WorldToScreen(rt->TransformPoint({local.x, local.y, 0.f}));
    return {s.x, static_cast<float>(Screen::height()) - s.y};
}

float SdlSceneRenderer::UiPixelsPerUnit(const RectTransform* rt, const Canvas* canvas) const {
    // Measures how long one local unit upwards is in pixels. Taking the length of the difference
    // keeps it right for rotated text: (3, 4) apart gives 5.
    const Point a = UiToPixel(rt, canvas, {0.f, 0.f});
    const Point b = UiToPixel(rt, canvas, {0.f, 1.f});
    return std::hypot(b.x - a.x, b.y - a.y);
}

Color SdlSceneRenderer::StateTint(const GameObject* g, const Graphic* gr, Color c) const {
    const int n = g->componentCount();
    for (int i = 0; i < n; ++i) {
        auto* sel = dynamic_cast<Selectable*>(g->GetComponentAt(i));
        if (!sel || !sel->enabled()) continue;
        // A control with a target graphic tints only that one; without a target it tints whichever
        // graphic is asked about. The search goes on past controls that aim elsewhere.
        if (sel->targetGraphic() != nullptr && sel->targetGraphic() != gr) continue;
        // Tested before the press, so a disabled control never looks pressed.
        if (!sel->IsInteractable()) return Scaled(c, 0.55f);
        // Holding a child, such as a button's label, darkens the control above it too.
        if (m_pressed && m_pressed->transform()->IsChildOf(g->transform())) return Scaled(c, 0.75f);
        return c;
    }
    return c;
}

void SdlSceneRenderer::VisitUi(GameObject* g, const Canvas* canvas, float alpha) {
    if (!g->activeInHierarchy()) return;
    const int n = g->componentCount();
    // A pass of its own before any drawing, because a Canvas or CanvasGroup may come after the
    // graphic in the component list and still has to apply to it.
    for (int i = 0; i < n; ++i) {
        Component* comp = g->GetComponentAt(i);
        if (!comp->enabled()) continue;
        if (auto* cv = dynamic_cast<Canvas*>(comp)) {
            canvas = cv;
        } else if (auto* cg = dynamic_cast<CanvasGroup*>(comp)) {
            // Multiplies down the tree: 0.5 from above and 0.5 here give 0.25, or 0.5 if this
            // group ignores its parents. The new value also goes to the children.
            alpha = (cg->ignoreParentGroups() ? 1.f : alpha) * cg->alpha();
        }
    }
    const RectTransform* rt = g->rectTransform();
    // At zero alpha only this object's drawing is skipped. The children are still visited, since
    // one of their groups may ignore its parents and be visible.
    if (canvas && rt && alpha > 0.f) {
        for (int i = 0; i < n; ++i) {
            Component* comp = g->GetComponentAt(i);
            if (!comp->enabled()) continue;
            if (auto* text = dynamic_cast<Text*>(comp)) {
                DrawText(*text, rt, canvas, alpha);
            } else if (auto* img = dynamic_cast<Image*>(comp)) {
                DrawImage(*img, rt, canvas, StateTint(g, img, Scaled(img->color(), 1.f, alpha)));
            } else if (auto* bar = dynamic_cast<Slider*>(comp)) {
                // A unit's bar on a screen layer its transforms place: the gauge at its point.
                DrawUnitBar(*bar, g->name(), UiToPixel(rt, canvas, {0.f, 0.f}));
            } else if (auto* gr = dynamic_cast<Graphic*>(comp)) {
                const Rect r = rt->rect();
                const Point q[4] = {UiToPixel(rt, canvas, {r.x, r.y}),
                                    UiToPixel(rt, canvas, {r.x + r.width, r.y}),
                                    UiToPixel(rt, canvas, {r.x + r.width, r.y + r.height}),
                                    UiToPixel(rt, canvas, {r.x, r.y + r.height})};
                FillPolygon(q, 4, StateTint(g, gr, Scaled(gr->color(), 1.f, alpha)));
            } else if (auto* sk = dynamic_cast<SkeletonGraphic*>(comp)) {
                const Rect r = rt->rect();
                const Point q[4] = {UiToPixel(rt, canvas, {r.x, r.y}),
                                    UiToPixel(rt, canvas, {r.x + r.width, r.y}),
                                    UiToPixel(rt, canvas, {r.x + r.width, r.y + r.height}),
                                    UiToPixel(rt, canvas, {r.x, r.y + r.height})};
                const Color c = Scaled(kFigureColor, 1.f, alpha);
                Outline(q, 4, c, true);
                if (const TrackEntry* cur = sk->GetCurrent(0); cur && !cur->animationName().empty())
                    DrawLabelAt(cur->animationName(), {(q[0].x + q[2].x) * 0.5f, (q[0].y + q[2].y) * 0.5f},
                                kNamePixels, c, LookSource::Animation, g);
            }
        }
    }
    for (int i = 0; i < g->childCount(); ++i)
        if (GameObject* child = g->GetChild(i); !SortsOnItsOwn(child)) VisitUi(child, canvas, alpha);
}

void SdlSceneRenderer::DrawImage(const Image& img, const RectTransform* rt, const Canvas* canvas, Color c) {
    if (!(c.a > 0.f)) return;
    const Rect r = rt->rect();
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // The fill amount counts only for the Filled type; other images are drawn whole whatever it
    // says.
    const float amount = img.type() == Image::Type::Filled ? img.fillAmount() : 1.f;
    if (amount <= 0.f) return;
    Point q[4];
    // A full image takes this path for every fill method, since a complete pie is just the
    // rectangle.
    if (amount >= 1.f || img.fillMethod() == Image::FillMethod::Horizontal ||
        img.fillMethod() == Image::FillMethod::Vertical) {
        float a0 = x0, a1 = x1, b0 = y0, b1 = y1;
        if (amount < 1.f && img.fillMethod() == Image::FillMethod::Horizontal) {
            // Origin 1 fills from the far side. A width of 200 at 0.25 keeps the last 50 units,
            // any other origin the first 50.
            if (img.fillOrigin() == 1)
                a0 = x1 - r.width * amount;
            else
                a1 = x0 + r.width * amount;
        } else if (amount < 1.f) {
            if (img.fillOrigin() == 1)
                b0 = y1 - r.height * amount;
            else
                b1 = y0 + r.height * amount;
        }
        q[0] = UiToPixel(rt, canvas, {a0, b0});
        q[1] = UiToPixel(rt, canvas, {a1, b0});
        q[2] = UiToPixel(rt, canvas, {a1, b1});
        q[3] = UiToPixel(rt, canvas, {a0, b1});
        FillPolygon(q, 4, c);
    } else {
        // A pie from the fill's centre: a corner (90), an edge's middle (180) or the middle (360).
        const int origin = std::clamp(img.fillOrigin(), 0, 3);
        static constexpr float kStart[4] = {0.f, 270.f, 180.f, 90.f};  // counter-clockwise start, 90/180
        static constexpr float kStart360[4] = {270.f, 0.f, 90.f, 180.f};
        // Fractions of the rect with y upwards. Together with kStart they make the sweep open into
        // the rect: corner 0 is the lower left and covers 0 to 90 degrees, corner 1 the upper left
        // and covers 270 to 360.
        static constexpr Vector2 kCorner[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
        static constexpr Vector2 kEdge[4] = {{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}};
        float range = 360.f, start = kStart360[origin];
        Vector2 f{0.5f, 0.5f};
        if (img.fillMethod() == Image::FillMethod::Radial90) {
            range = 90.f;
            f = kCorner[origin];
            start = kStart[origin];
        } else if (img.fillMethod() == Image::FillMethod::Radial180) {
            range = 180.f;
            f = kEdge[origin];
            start = kStart[origin];
        }
        const float sweep = range * amount;
        float from = start, dir = 1.f;
        if (img.fillClockwise()) {
            // Clockwise starts at the far end of the range and runs back. Radial90 from origin 0
            // at half fill goes from 90 down to 45 degrees. A full circle ends where it starts, so
            // its start stays.
            from = range < 360.f ? start + range : start;
            dir = -1.f;
        }
        const Vector2 centre{x0 + r.width * f.x, y0 + r.height * f.y};
        m_points.clear();
        m_points.push_back(UiToPixel(rt, canvas, centre));
        // A step is at most 5 degrees and there are at least two: a sweep of 45 gives 9 steps,
        // that is 10 rim points after the centre.
        const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 5.f)));
        for (int k = 0; k <= steps; ++k) {
            const float a = from + dir * sweep * static_cast<float>(k) / static_cast<float>(steps);
            m_points.push_back(UiToPixel(rt, canvas, RayToBox(centre, a, x0, y0, x1, y1)));
        }
        FillPolygon(m_points.data(), static_cast<int>(m_points.size()), c);
        q[0] = UiToPixel(rt, canvas, {x0, y0});
        q[2] = UiToPixel(rt, canvas, {x1, y1});
    }
    const Sprite* sp = img.overrideSprite();
    if (!sp || sp->name.empty()) return;
    // Uses the whole rect and not the filled part, so the name keeps its place while the amount
    // changes.
    const Point a = UiToPixel(rt, canvas, {x0, y0}), b = UiToPixel(rt, canvas, {x1, y1});
    const float w = std::abs(b.x - a.x), h = std::abs(b.y - a.y);
    // Boxes this small have no room for a legible name.
    if (w < 16.f || h < 12.f) return;
    const SDL_Rect clip{static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                        static_cast<int>(w), static_cast<int>(h)};
    // Keeps a long sprite name inside its image. VisitUi works without a clip, so removing this
    // one afterwards restores the state it found.
    SDL_RenderSetClipRect(m_renderer, &clip);
    Color ink = Contrast(c);
    ink.a = c.a;
    DrawLabelAt(sp->name, {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}, kNamePixels, ink, LookSource::Sprite,
                img.gameObject());
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

// Breaks the runs that do not fit the width at their spaces: a run that fits stays whole, one that
// does not goes word by word (a word keeps its spaces after it), each word on the line while it fits.
// A single word wider than the line stays on a line of its own.
void SdlSceneRenderer::WrapRuns(float width, float ppu) {
    // A width of zero, below zero or NaN leaves the runs as parsed, with only their own line
    // breaks.
    if (!(width > 0.f)) return;
    m_wrapped.clear();
    float lineWidth = 0.f;
    auto place = [&](RichRun run, float w) {
        if (run.newLine) lineWidth = 0.f;
        // The test for a line that already has something on it lets an overwide word stay where it
        // is; without it the word would always be moved to a fresh line and leave an empty one
        // behind. With a width of 100 and words of 50, 40 and 40, the third would reach 130 and
        // starts line two.
        if (lineWidth > 0.f && lineWidth + w > width) {
            run.newLine = true;
            lineWidth = 0.f;
        }
        m_wrapped.push_back(run);
        lineWidth += w;
    };
    for (const RichRun& run : m_runs) {
        // Rounded in the same way as where the runs are drawn, so the measured width is that of
        // the size used there.
        const int px = static_cast<int>(std::lround(run.size * ppu));
        const float whole = static_cast<float>(m_texts.Width(run.text, px, StyleOf(run)));
        // A run that brings its own line break is measured from an empty line. A run without
        // spaces cannot be split, so place takes it whole and decides only about the break before
        // it.
        if ((run.newLine ? 0.f : lineWidth) + whole <= width ||
            run.text.find(' ') == std::string_view::npos) {
            place(run, whole);
            continue;
        }
        bool first = true;
        for (std::size_t start = 0; start < run.text.size();) {
            std::size_t end = run.text.find(' ', start);
            // The end moves past the spaces to the next word, so these spaces count into this
            // word's width. Each round takes at least one character, also when the run begins with
            // a space, so the loop ends.
            end = end == std::string_view::npos ? run.text.size() : run.text.find_first_not_of(' ', end);
            if (end == std::string_view::npos) end = run.text.size();
            RichRun word = run;
            word.text = run.text.substr(start, end - start);
            // Only the first word inherits the run's own break; copied to the others, it would put
            // each word on a new line.
            word.newLine = first && run.newLine;
            place(word, static_cast<float>(m_texts.Width(word.text, px, StyleOf(word))));
            first = false;
            start = end;
        }
    }
    // Swapping hands the result over without copying and keeps both buffers' memory for the next
    // text.
    m_runs.swap(m_wrapped);
}

void SdlSceneRenderer::DrawText(const Text& t, const RectTransform* rt, const Canvas* canvas, float alpha) {
    if (t.text().empty()) return;
    const float ppu = UiPixelsPerUnit(rt, canvas);
    // Text scaled to nothing has no pixel size to be drawn at.
    if (!(ppu > 0.f)) return;
    ParseRichRuns(t.text(), t.supportRichText(), t.color(), static_cast<float>(t.fontSize()), m_runs);
    if (m_runs.empty()) return;
    const Rect r = rt->rect();
    // After the conversion either corner may have the smaller coordinate, hence the min and max
    // below.
    const Point a = UiToPixel(rt, canvas, {r.x, r.y});
    const Point b = UiToPixel(rt, canvas, {r.x + r.width, r.y + r.height});
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    if (t.horizontalOverflow() == HorizontalWrapMode::Wrap) WrapRuns(right - left, ppu);

    // Line sizes: width, and height from the tallest run on it.
    m_points.clear();
    float totalHeight = 0.f;
    for (const RichRun& run : m_runs) {
        const int px = static_cast<int>(std::lround(run.size * ppu));
        if (run.newLine || m_points.empty()) m_points.push_back({0.f, 0.f});
        Point& line = m_points.back();
        const SdlTextCache::Entry& e = m_texts.Get(run.text, px, run.color, StyleOf(run));
        line.x += static_cast<float>(e.width);
        // A run without a texture still gives its line the font's height.
        line.y = std::max(line.y, static_cast<float>(e.texture ? e.height : m_texts.LineSkip(px)));
    }
    const float spacing = t.lineSpacing() > 0.f ? t.lineSpacing() : 1.f;
    // Spacing applies between lines and not after the last: three lines of 20 at 1.5 make 30 + 30
    // + 20 = 80.
    for (std::size_t i = 0; i < m_points.size(); ++i)
        totalHeight += i + 1 < m_points.size() ? m_points[i].y * spacing : m_points[i].y;

    const int anchor = static_cast<int>(t.alignment());
    // The alignment counts row by row from the upper left. Value 5 gives column 2 and row 1, the
    // middle right.
    const int column = anchor % 3, row = anchor / 3;  // left/centre/right, upper/middle/lower
    float y = row == 0 ? top : row == 1 ? top + (bottom - top - totalHeight) * 0.5f : bottom - totalHeight;

    std::size_t line = 0;
    float x = 0.f;
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        const RichRun& run = m_runs[i];
        if (i == 0 || run.newLine) {
            if (i != 0) y += m_points[line++].y * spacing;
            const float w = m_points[line].x;
            x = column == 0 ? left : column == 1 ? left + (right - left - w) * 0.5f : right - w;
        }
        const int px = static_cast<int>(std::lround(run.size * ppu));
        const SdlTextCache::Entry& e = m_texts.Get(run.text, px, run.color, StyleOf(run));
        if (!e.texture) continue;
        SDL_SetTextureAlphaMod(e.texture, Byte(run.color.a * alpha));
        // Runs of one line share their bottom, so a bigger run rises above the smaller ones.
        const SDL_FRect dst{std::round(x), std::round(y + m_points[line].y - static_cast<float>(e.height)),
                            static_cast<float>(e.width), static_cast<float>(e.height)};
        SDL_RenderCopyF(m_renderer, e.texture, nullptr, &dst);
        LogWords(run.text, LookSource::Label, dst.x, dst.y, dst.w, dst.h,
                 {left, top, right - left, bottom - top}, t.gameObject());
        x += static_cast<float>(e.width);
    }
}

// ---- overlay ----

void SdlSceneRenderer::DrawOverlay() {
    constexpr int kLines = 2;
    int len[kLines];
    // snprintf returns the length it wanted, which may exceed the buffer, or a negative number on
    // failure. With a 64-byte buffer a return of 70 becomes 63, so the loops below never read past
    // the text.
    const auto clampLen = [](int n, std::size_t cap) { return std::clamp(n, 0, static_cast<int>(cap) - 1); };
    len[0] = clampLen(
        std::snprintf(m_overlayText[0], sizeof m_overlayText[0], "frame %5.1f ms  step %5.1f ms  objects %zu",
                      static_cast<double>(m_frameSeconds * 1000.f),
                      static_cast<double>(m_stepSeconds * 1000.f), World::objectCount()),
        sizeof m_overlayText[0]);
    // The trigger pass's share of the step, phase by phase.
    const TriggerPhaseTimes t = Physics2D::lastStepTimes();
    len[1] = clampLen(
        std::snprintf(m_overlayText[1], sizeof m_overlayText[1],
                      "triggers: sync %.2f  pairs %.2f  diff %.2f  dispatch %.2f ms",
                      static_cast<double>(t.sync * 1000.f), static_cast<double>(t.pairs * 1000.f),
                      static_cast<double>(t.diff * 1000.f), static_cast<double>(t.dispatch * 1000.f)),
        sizeof m_overlayText[1]);
    constexpr int kPixels = 14;
    constexpr Color kInk{1.f, 1.f, 0.6f, 1.f};
    // One texture per character, so changing numbers make no new textures.
    float width = 0.f, height = 0.f;
    // The first pass only measures, because the dark box has to be drawn before the characters
    // that lie on it. Both passes must advance by the same widths.
    for (int l = 0; l < kLines; ++l) {
        float w = 0.f;
        for (int i = 0; i < len[l]; ++i) {
            const SdlTextCache::Entry& e =
                m_texts.Get(std::string_view(m_overlayText[l] + i, 1), kPixels, kInk);
            // A character without an image, such as a blank, moves on by half the font size.
            w += static_cast<float>(e.width > 0 ? e.width : kPixels / 2);
            height = std::max(height, static_cast<float>(e.height));
        }
        width = std::max(width, w);
    }
    // At least 14 pixels plus a gap of 4, also when no character gave a height. A height of 16
    // makes lines of 20 and a box of 44.
    const float line = std::max(height, 14.f) + 4.f;
    FillRect(4.f, 4.f, width + 12.f, line * kLines + 4.f, {0.f, 0.f, 0.f, 0.7f});
    for (int l = 0; l < kLines; ++l) {
        float x = 10.f;
        const float y = 8.f + line * static_cast<float>(l);
        for (int i = 0; i < len[l]; ++i) {
            const SdlTextCache::Entry& e =
                m_texts.Get(std::string_view(m_overlayText[l] + i, 1), kPixels, kInk);
            if (e.texture) {
                SDL_SetTextureAlphaMod(e.texture, 255);
                const SDL_FRect dst{x, y, static_cast<float>(e.width), static_cast<float>(e.height)};
                SDL_RenderCopyF(m_renderer, e.texture, nullptr, &dst);
            }
            x += static_cast<float>(e.width > 0 ? e.width : kPixels / 2);
        }
    }
}

}  // namespace eng

// ---- the look ----

namespace eng {

namespace {

constexpr Color kScreenFill{0.10f, 0.12f, 0.16f, 1.f};
constexpr Color kHeaderFill{0.15f, 0.19f, 0.26f, 1.f};
constexpr Color kTitleInk{0.72f, 0.80f, 0.92f, 1.f};
constexpr Color kPanelLine{0.32f, 0.40f, 0.52f, 1.f};
constexpr Color kPopupDim{0.f, 0.f, 0.f, 0.6f};
constexpr Color kPopupFill{0.13f, 0.16f, 0.22f, 1.f};
constexpr Color kPopupLine{0.55f, 0.68f, 0.85f, 1.f};
constexpr Color kButtonFill{0.18f, 0.30f, 0.48f, 1.f};
constexpr Color kButtonLine{0.45f, 0.62f, 0.86f, 1.f};
constexpr Color kOnLine{1.f, 0.85f, 0.3f, 1.f};
constexpr Color kInk{0.94f, 0.96f, 0.98f, 1.f};
constexpr Color kDimInk{0.6f, 0.64f, 0.7f, 1.f};
constexpr Color kInputFill{0.05f, 0.06f, 0.08f, 1.f};
constexpr Color kGaugeBack{0.2f, 0.2f, 0.24f, 1.f};
constexpr Color kGaugeFill{0.3f, 0.8f, 0.45f, 1.f};
constexpr Color kPictureLine{0.5f, 0.56f, 0.62f, 1.f};
constexpr Color kBadgeFill{0.92f, 0.22f, 0.2f, 1.f};
constexpr float kTitlePixels = 15.f;
constexpr float kCaptionPixels = 15.f;
// Limits in pixels for a run's size in the look, so that size tags in the text make it neither
// unreadable nor too big for its box.
constexpr float kRunMin = 8.f, kRunMax = 40.f;

float Luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Ink that reads on the look's dark panels.
Color Readable(Color c) {
    // Bright colours stay: yellow has 0.886. Pure red has 0.299 and is replaced by the light ink,
    // but keeps its alpha so that fades still work.
    if (Luminance(c) >= 0.45f) return c;
    return {kInk.r, kInk.g, kInk.b, c.a};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// A control showing its "On" face, or its "Selected" one (the chosen tab, the chosen sort).
bool ChildOn(const GameObject& g) {
    for (const char* face : {"On", "Selected"}) {
        const GameObject* on = g.FindChild(face);
        // The parent test takes direct children only, so a nested control's face does not light
        // this one. The child's own switch is asked, not whether its parents are active.
        if (on && on->parent() == &g && on->activeSelf()) return true;
    }
    return false;
}

}  // namespace

// Wraps the text and leaves the runs in m_runs and the line sizes in m_points for the caller; the
// return value is the total height. The next layout overwrites both.
float SdlSceneRenderer::LayoutRuns(std::string_view text, bool rich, Color c, float pixels, float maxWidth) {
    ParseRichRuns(text, rich, c, pixels, m_runs);
    // Clamped before wrapping, so the widths that decide the breaks belong to the sizes that are
    // drawn.
    for (RichRun& r : m_runs) r.size = std::clamp(r.size, kRunMin, kRunMax);
    // Sizes are already pixels here, so the scale is 1.
    WrapRuns(maxWidth, 1.f);
    m_points.clear();
    float total = 0.f;
    for (const RichRun& run : m_runs) {
        const int px = static_cast<int>(std::lround(run.size));
        if (run.newLine || m_points.empty()) m_points.push_back({0.f, 0.f});
        Point& line = m_points.back();
        line.x += static_cast<float>(m_texts.Width(run.text, px, StyleOf(run)));
        line.y = std::max(line.y, static_cast<float>(m_texts.LineSkip(px)));
    }
    for (const Point& p : m_points) total += p.y;
    return total;
}

Vector2 SdlSceneRenderer::MeasureText(std::string_view text, bool rich, float pixels, float maxWidth) {
    // The ink does not matter, since nothing is drawn; the layout is the one DrawTextBox uses, so
    // measured and drawn text break alike.
    const float h = LayoutRuns(text, rich, kInk, pixels, maxWidth);
    float w = 0.f;
    for (const Point& p : m_points) w = std::max(w, p.x);
    return {w, h};
}

void SdlSceneRenderer::DrawTextBox(std::string_view text, bool rich, Color c, float pixels, int anchor,
                                   float x, float y, float w, float h, float alpha, LookSource from,
                                   const GameObject* node) {
    if (text.empty()) return;
    // One pixel to spare, so a box made exactly as wide as its text does not wrap the last word
    // over a rounding difference.
    const float total = LayoutRuns(text, rich, c, pixels, w + 1.f);
    const int column = anchor % 3, row = anchor / 3;
    // Text taller than the box runs past it at the end the row does not hold: at the bottom for
    // the upper row, at the top for the lower one, at both for the middle.
    float ty = row == 0 ? y : row == 1 ? y + (h - total) * 0.5f : y + h - total;
    std::size_t line = 0;
    float tx = 0.f;
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        const RichRun& run = m_runs[i];
        if (i == 0 || run.newLine) {
            if (i != 0) ty += m_points[line++].y;
            const float lw = m_points[line].x;
            tx = column == 0 ? x : column == 1 ? x + (w - lw) * 0.5f : x + w - lw;
        }
        const int px = static_cast<int>(std::lround(run.size));
        // The ink is made readable only here, after layout; the colour has no part in the widths.
        const SdlTextCache::Entry& e = m_texts.Get(run.text, px, Readable(run.color), StyleOf(run));
        if (!e.texture) continue;
        SDL_SetTextureAlphaMod(e.texture, Byte(run.color.a * alpha));
        const SDL_FRect dst{std::round(tx), std::round(ty + m_points[line].y - static_cast<float>(e.height)),
                            static_cast<float>(e.width), static_cast<float>(e.height)};
        SDL_RenderCopyF(m_renderer, e.texture, nullptr, &dst);
        // Text drawn without a node is not logged, because the box that goes with the words is the
        // node's.
        if (node) {
            const LookState& l = node->look();
            LogWords(run.text, from, dst.x, dst.y, dst.w, dst.h, {l.x, l.y, l.w, l.h}, node);
        }
        tx += static_cast<float>(e.width);
    }
}

void SdlSceneRenderer::SetLookClip(const GameObject* g) {
    const LookState& l = g->look();
    // The exact values are kept for Cover and LogWords, while SDL takes whole pixels.
    m_clip = {l.clipX, l.clipY, l.clipW, l.clipH};
    const SDL_Rect r{static_cast<int>(std::floor(l.clipX)), static_cast<int>(std::floor(l.clipY)),
                     static_cast<int>(std::ceil(l.clipW)), static_cast<int>(std::ceil(l.clipH))};
    SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlSceneRenderer::CollectLook(GameObject* g) {
    // A node that the look did not place takes its whole branch with it.
    if (!g->activeInHierarchy() || !Look::Placed(*g)) return;  // left out by the look
    m_drawList.push_back(g);
    for (int i = 0; i < g->childCount(); ++i)
        if (GameObject* child = g->GetChild(i); !SortsOnItsOwn(child)) CollectLook(child);
}

// Paints one node from its box in the look and reads the components only for colours, values and
// words. Children are not visited; they follow as entries of their own in Draw's list.
void SdlSceneRenderer::DrawLookNode(GameObject* g, float alpha) {
    const LookState& l = g->look();
    const auto kind = static_cast<LookKind>(l.kind);
    // These kinds only hold others and have nothing to paint.
    if (kind == LookKind::None || kind == LookKind::Container || kind == LookKind::Canvas) return;
    SetLookClip(g);
    auto frame = [&](float x, float y, float w, float h, Color fill, Color line) {
        FillRect(x, y, w, h, WithAlpha(fill, alpha));
        // Half a pixel inwards puts the thin line on the centres of the border pixels, inside the
        // fill.
        const Point q[4] = {{x + 0.5f, y + 0.5f},
                            {x + w - 0.5f, y + 0.5f},
                            {x + w - 0.5f, y + h - 0.5f},
                            {x + 0.5f, y + h - 0.5f}};
        Outline(q, 4, WithAlpha(line, alpha), true);
    };
    switch (kind) {
        case LookKind::Screen: {
            FillRect(l.x, l.y, l.w, l.h, WithAlpha(kScreenFill, alpha));
            // Only an opaque screen hides what is under it. The cover is noted before the title is
            // drawn, so the title does not fall under its own screen.
            if (alpha >= 1.f) Cover({l.x, l.y, l.w, l.h});
            // The header is whatever lies between the top of the box and the start of the body; it
            // is zero if the body starts at the top.
            const float header = std::max(0.f, l.innerY - l.y);
            FillRect(l.x, l.y, l.w, header, WithAlpha(kHeaderFill, alpha));
            const LookWords title = Look::WordsOf(*g);
            DrawTextBox(title.text, true, kTitleInk, kTitlePixels, 3, l.x + 10.f, l.y, l.w * 0.5f, header,
                        alpha, title.from, g);
            if (l.content > l.innerH && l.innerH > 0.f) {
                // Where the body is scrolled to.
                const float bar = std::max(20.f, l.innerH * l.innerH / l.content);
                const float at = l.innerY + (l.innerH - bar) * (l.scroll / (l.content - l.innerH));
                FillRect(l.x + l.w - 5.f, at, 3.f, bar, WithAlpha(kPanelLine, alpha));
            }
            break;
        }
        case LookKind::Popup:
            // The dim layer covers the whole box and lets the words behind it show through, so
            // only the panel is noted as a cover.
            FillRect(l.x, l.y, l.w, l.h, WithAlpha(kPopupDim, alpha));
            frame(l.innerX, l.innerY, l.innerW, l.innerH, kPopupFill, kPopupLine);
            if (alpha >= 1.f) Cover({l.innerX, l.innerY, l.innerW, l.innerH});
            break;
        case LookKind::Panel: {
            Color fill = kScreenFill;
            // The image's colour at a quarter of its brightness and half its alpha hints at the
            // panel's look and stays dark enough for light ink.
            if (const Image* img = Find<Image>(g)) fill = Scaled(img->color(), 0.25f, 0.5f);
            frame(l.x, l.y, l.w, l.h, fill, kPanelLine);
            break;
        }
        case LookKind::Button:
        case LookKind::Toggle: {
            const Selectable* sel = Find<Selectable>(g);
            Color fill = kButtonFill, line = ChildOn(*g) ? kOnLine : kButtonLine;
            // The disabled look wins over the pressed one, as in StateTint.
            if (sel && !sel->IsInteractable()) {
                fill = Scaled(fill, 0.45f);
                line = Scaled(line, 0.55f);
            } else if (m_pressed && m_pressed->transform()->IsChildOf(g->transform())) {
                fill = Scaled(fill, 0.7f);
            }
            frame(l.x, l.y, l.w, l.h, fill, line);
            if (kind == LookKind::Toggle) {
                const auto* t = Find<Toggle>(g);
                const float cy = l.innerY + (l.innerH - 16.f) * 0.5f;
                // The 16-pixel box lies in the strip to the left of the inner area, centred in
                // height, and ends 8 pixels before the caption.
                frame(l.innerX - 24.f, cy, 16.f, 16.f, t && t->isOn() ? kOnLine : kInputFill, kButtonLine);
            }
            // A button without a caption label of its own shows the words found for it.
            if (l.namedCaption) {
                const LookWords caption = Look::WordsOf(*g);
                DrawTextBox(caption.text, true, kInk, kCaptionPixels, 4, l.innerX, l.innerY, l.innerW,
                            l.innerH, alpha * (sel && !sel->IsInteractable() ? 0.6f : 1.f), caption.from, g);
            }
            break;
        }
        case LookKind::Input: {
            frame(l.x, l.y, l.w, l.h, kInputFill, kButtonLine);
            std::string_view shown;
            Color ink = kInk;
            if (const auto* f = Find<InputField>(g)) {
                // An input field's own text comes first; only without a field is a text among the
                // children shown.
                shown = f->text();
                if (shown.empty()) {
                    shown = "...";
                    ink = kDimInk;
                }
            } else if (const Text* t = g->GetComponentInChildren<Text>()) {
                shown = t->text();
            }
            // Rich text is off, so tags that someone types appear as typed.
            DrawTextBox(shown, false, ink, kCaptionPixels, 3, l.x + 6.f, l.y, l.w - 12.f, l.h, alpha,
                        LookSource::Label, g);
            break;
        }
        case LookKind::Gauge: {
            float amount = 1.f;
            Color fill = kGaugeFill;
            if (const auto* sl = Find<Slider>(g)) {
                amount = sl->normalizedValue();
            } else if (const Image* img = Find<Image>(g)) {
                amount = img->fillAmount();
                // The image's own colour is taken unless it is nearly black or has both red and
                // green at full, as white and yellow do; those keep the standard green.
                if (Luminance(img->color()) > 0.15f && !(img->color().r > 0.99f && img->color().g > 0.99f))
                    fill = {img->color().r, img->color().g, img->color().b, 1.f};
            }
            frame(l.x, l.y, l.w, l.h, kGaugeBack, kPanelLine);
            // A value that is not finite leaves the gauge empty, and one above 1 is cut to full.
            // The bar stays inside the one-pixel frame: a width of 102 at 0.5 fills 50.
            if (std::isfinite(amount) && amount > 0.f)
                FillRect(l.x + 1.f, l.y + 1.f, (l.w - 2.f) * std::min(amount, 1.f), l.h - 2.f,
                         WithAlpha(fill, alpha));
            if (const LookWords what = Look::WordsOf(*g); !what.text.empty())
                DrawTextBox(what.text, true, kInk, Look::kPicturePixels, 4, l.x, l.y, l.w, l.h, alpha,
                            what.from, g);
            break;
        }
        case LookKind::Picture:
        case LookKind::Figure: {
            // The same half-pixel inset as in frame, written out because a figure gets only the
            // line and no fill.
            const Point q[4] = {{l.x + 0.5f, l.y + 0.5f},
                                {l.x + l.w - 0.5f, l.y + 0.5f},
                                {l.x + l.w - 0.5f, l.y + l.h - 0.5f},
                                {l.x + 0.5f, l.y + l.h - 0.5f}};
            if (kind == LookKind::Picture) {
                const Image* img = Find<Image>(g);
                if (img) FillRect(l.x, l.y, l.w, l.h, WithAlpha(Scaled(img->color(), 0.35f, 0.6f), alpha));
                Outline(q, 4, WithAlpha(kPictureLine, alpha), true);
            } else {
                Outline(q, 4, WithAlpha(kFigureColor, alpha), true);
            }
            // What the picture stands for: its thing's name, its caption, else its sprite's.
            const LookWords words = Look::WordsOf(*g);
            // A picture holding things (an item's count) has its words in its top part.
            const bool top = kind == LookKind::Picture && l.innerH > 0.f;
            DrawTextBox(words.text, true, kDimInk, Look::kPicturePixels, 4, l.x + 2.f, top ? l.innerY : l.y,
                        l.w - 4.f, top ? l.innerH : l.h, alpha, words.from, g);
            break;
        }
        case LookKind::Backdrop: {
            if (const Image* img = Find<Image>(g))
                FillRect(l.x, l.y, l.w, l.h, WithAlpha(Scaled(img->color(), 1.f, 0.12f), alpha));
            break;
        }
        case LookKind::Badge: {
            FillRect(l.x, l.y, l.w, l.h, WithAlpha(kBadgeFill, alpha));
            const LookWords count = Look::WordsOf(*g);
            if (!count.text.empty())
                DrawTextBox(count.text, true, kInk, Look::kBadgePixels, 4, l.x, l.y, l.w, l.h, alpha,
                            count.from, g);
            break;
        }
        case LookKind::Label: {
            const Text* t = Find<Text>(g);
            if (!t) break;
            float x = l.x, w = l.w;
            const float pixels = Look::TextPixels(*t);
            // Some room at the left is set aside for the name of what a number counts; the figure
            // then gets only the rest. With a width of 100 and room of 40, the name starts at 2
            // and the figure's area at 40, 60 wide.
            if (const float room = l.figureRoom; room > 0.f) {
                // What the figure is of, faint, before it.
                const LookWords name = Look::WordsOf(*g);
                const float namePixels = Look::FigureNamePixels(pixels);
                DrawTextBox(name.text, false, kDimInk, namePixels, static_cast<int>(TextAnchor::MiddleLeft),
                            x + 2.f, l.y + 1.f, room, l.h - 2.f, alpha, name.from, g);
                x += room;
                w = std::max(0.f, w - room);
            }
            // The label's own alignment works inside what is left of the box, with 2 pixels free
            // at each side and 1 above and below.
            DrawTextBox(t->text(), t->supportRichText(), t->color(), pixels, static_cast<int>(t->alignment()),
                        x + 2.f, l.y + 1.f, w - 4.f, l.h - 2.f, alpha, LookSource::Label, g);
            break;
        }
        default:
            break;
    }
}

}  // namespace eng
