#pragma once
// Draws the object tree every frame, in sibling order. First the world
// through the main camera: sprites as their rectangles, skeletal figures as a
// box with their current animation's name, colliders as outlines, particle
// systems as a burst of dots, line renderers as lines. Then the canvases by
// sorting order: images as rectangles in their colour and fill amount (a
// sprite, having no picture, shows its name small inside), labels with the
// CJK font in their colour, size and alignment with the colour and size tags
// applied, controls in their states (pressed, not interactable), every
// colour times the canvas-group alpha above it. Nothing is allocated per
// frame once the buffers and the text cache are warm.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/core/Vector.h"
#include "engine/text/Color.h"
#include "engine/text/RichRuns.h"
#include "engine/ui/Look.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_FPoint;

namespace eng {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Slider;
class Text;

// Words drawn in a frame, where and from what (kept while a word log is set).
struct DrawnWords {
    std::string text;  // one run: one style on one line
    LookSource from = LookSource::None;
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;              // where it was drawn, window pixels
    float boxX = 0.f, boxY = 0.f, boxW = 0.f, boxH = 0.f;  // the box it belongs in
    const GameObject* node = nullptr;                      // valid until the frame's end
};

class SdlSceneRenderer {
public:
    SdlSceneRenderer();
    ~SdlSceneRenderer();
    SdlSceneRenderer(const SdlSceneRenderer&) = delete;
    SdlSceneRenderer& operator=(const SdlSceneRenderer&) = delete;

    // False (with the reason) when no font opened; the scene is drawn all
    // the same, its labels left out.
    bool Open(SDL_Renderer* renderer, std::string& error);
    void Close();

    // The UI object held down by a pointer (drawn pressed).
    void SetPressed(GameObject* g) noexcept { m_pressed = g; }

    // The debug overlay: frame and step times, the object count, and the
    // trigger pass's phase times.
    bool overlay() const noexcept { return m_overlay; }
    void SetOverlay(bool on) noexcept { m_overlay = on; }
    void ToggleOverlay() noexcept { m_overlay = !m_overlay; }
    void SetTimes(float frameSeconds, float stepSeconds) noexcept {
        m_frameSeconds = frameSeconds;
        m_stepSeconds = stepSeconds;
    }

    // Clears and draws one frame (no present).
    void Draw();

    SdlTextCache& texts() noexcept { return m_texts; }

    // While set, every run of words drawn that shows is appended to `log` (a picture's words).
    void SetWordLog(std::vector<DrawnWords>* log) noexcept { m_wordLog = log; }

    // The size `text` takes drawn at `pixels`, wrapped at `maxWidth` (0: one line), as the look
    // draws labels: the measure the look pass lays them out with.
    Vector2 MeasureText(std::string_view text, bool rich, float pixels, float maxWidth);

private:
    struct CanvasRoot {
        GameObject* object;
        int order;
    };
    struct Point {
        float x, y;
    };

    // World
    void VisitWorld(GameObject* g, const Camera& cam);
    Point WorldToPixel(const Camera& cam, Vector3 world) const;
    struct LogBox {
        float x, y, w, h;
    };
    void DrawLabelAt(std::string_view text, Point centre, int pixelSize, Color c, LookSource from,
                     const GameObject* node);
    void LogWords(std::string_view text, LookSource from, float x, float y, float w, float h,
                  const LogBox& box, const GameObject* node);
    void Cover(const LogBox& box);
    void DropCovered();
    struct CoverBox {
        LogBox box;
        std::size_t after;  // hides the words logged before this many
    };
    std::vector<CoverBox> m_covers;
    // A unit's status bar (HP, AP, bullets, reload, shield by its name) centred on `c`.
    void DrawUnitBar(const Slider& bar, std::string_view name, Point c);

    // UI
    void CollectCanvases(GameObject* g, bool inCanvas);
    void VisitUi(GameObject* g, const Canvas* canvas, float alpha);
    Point UiToPixel(const RectTransform* rt, const Canvas* canvas, Vector2 local) const;
    float UiPixelsPerUnit(const RectTransform* rt, const Canvas* canvas) const;
    void DrawImage(const Image& img, const RectTransform* rt, const Canvas* canvas, Color c);
    void DrawText(const Text& t, const RectTransform* rt, const Canvas* canvas, float alpha);
    void WrapRuns(float width, float ppu);
    Color StateTint(const GameObject* g, const Graphic* gr, Color c) const;

    // Primitives, in SDL pixels (y down)
    static bool Drawable(const Point* pts, int n);
    void SetColor(Color c);
    void FillPolygon(const Point* pts, int n, Color c);  // convex, as a fan from pts[0]
    void Outline(const Point* pts, int n, Color c, bool closed);
    void FillRect(float x, float y, float w, float h, Color c);

    void DrawOverlay();

    // Screens laid out by the look (engine/ui/Look.h): drawn from their boxes, in its order.
    void CollectLook(GameObject* g);
    void DrawLookNode(GameObject* g, float alpha);
    void SetLookClip(const GameObject* g);
    // Cuts the text into lines of runs no wider than maxWidth (0: no limit): m_runs, and per line
    // its width and height in m_points. Its total height.
    float LayoutRuns(std::string_view text, bool rich, Color c, float pixels, float maxWidth);
    void DrawTextBox(std::string_view text, bool rich, Color c, float pixels, int anchor, float x, float y,
                     float w, float h, float alpha, LookSource from, const GameObject* node);
    std::vector<GameObject*> m_drawList;
    std::vector<DrawnWords>* m_wordLog = nullptr;
    LogBox m_clip{0.f, 0.f, 0.f, 0.f};  // the look's clip in force (w 0: none)

    SDL_Renderer* m_renderer = nullptr;
    SdlTextCache m_texts;
    GameObject* m_pressed = nullptr;
    bool m_overlay = false;
    float m_frameSeconds = 0.f, m_stepSeconds = 0.f;
    std::vector<CanvasRoot> m_canvases;
    std::vector<RichRun> m_runs;
    std::vector<RichRun> m_wrapped;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<SDL_FPoint> m_line;
    std::vector<Point> m_points;
    char m_overlayText[2][96] = {};
};

}  // namespace eng
