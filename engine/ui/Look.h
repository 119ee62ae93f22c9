#pragma once
// The look of screens that have no art. Every object on a screen-space canvas gets a box in
// window pixels from its role and its content, in one pass at the frame's end that runs only when
// something on a screen changed (an object made, moved in the tree, shown or hidden, a label's
// text). Sizes come from content: a label's text, a button's caption plus padding, a fixed box
// for a picture. Placement comes from the role:
//
//   canvas      its docked strips first (top, bottom), then its corner columns, then the rest
//               flows in what is left; screens fill that area, popups dim the whole canvas.
//   Screen      a header line (the screen's name at the left, its exit buttons at the right) over
//               a body that flows and scrolls when taller than the screen.
//   Popup       a centred panel that flows and scrolls, over a dimmed backdrop.
//   Flow        children in lines, left to right, wrapped; a child wider than half the line
//               takes a line of its own (rows of a list, panels).
//   Exit        on the header line of its screen or popup.
//   Overlay     covers its parent's box (a face, a frame, a backdrop), out of the flow.
//   Free        where its transform says, from its parent's centre, out of the flow.
//   Pinned      where its transform says on the whole canvas, out of the flow: its parent's rect
//               stands for the canvas (a local position is the same fraction of the canvas from
//               its centre), and its box is its own rect's size (a stick pad under the finger).
//
// The transforms keep what the game set: boxes are presentation only. The renderer draws from
// them and the UI ray cast hits them (engine/input/EventSystem.h). The screen kit names the roles
// (SetResolver); an object it leaves to Auto gets the engine's rule: a screen object with children
// flows them, an image without a sprite is a backdrop, one with a sprite a picture box.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/LookState.h"
#include "engine/core/Vector.h"

namespace eng {

class GameObject;
class Text;

enum class LookRole : std::uint8_t {
    Auto = 0,
    Flow,
    Screen,
    Popup,
    Panel,  // a framed container, a line of its own
    Row,    // its children on one line while they fit
    Exit,
    Overlay,
    Badge,  // a small mark on its parent's top-right corner
    Free,
    Pinned,
    Skip,  // neither placed nor drawn, nor anything below it; on a canvas: its transforms place it
    Leaf,  // drawn from its own components; its children are not laid out
    DockTop,
    DockBottom,
    CornerTopLeft,
    CornerTopRight,
    CornerBottomLeft,
    CornerBottomRight,
};

// What the last pass found an object to be (LookState::kind).
enum class LookKind : std::uint8_t {
    None = 0,   // takes no room and draws nothing
    Container,  // draws nothing of its own
    Canvas,
    Screen,  // panel and header with its name
    Popup,   // dimmed backdrop and panel
    Panel,   // framed container
    Label,
    Button,    // frame and caption (its caption label's text, else its name)
    Toggle,    // frame, check box and caption
    Input,     // field with its text
    Gauge,     // bar with its fill
    Picture,   // outlined box with its sprite's name
    Figure,    // outlined box with its animation's name
    Backdrop,  // a faint fill of the box
    Badge,
};

class Look {
public:
    // The screen kit's rules: the role of an object, or Auto for the engine's own.
    using Resolver = LookRole (*)(const GameObject&);
    static void SetResolver(Resolver resolver);

    // The size of `text` drawn at `pixels`, wrapped at `maxWidth` (0: on one line). The window
    // backend sets the font's; headless an estimate from the characters serves.
    using Measurer = std::function<Vector2(std::string_view text, bool rich, float pixels, float maxWidth)>;
    static void SetMeasurer(Measurer measurer);
    static Vector2 Measure(std::string_view text, bool rich, float pixels, float maxWidth);

    static void MarkDirty() noexcept { detail::MarkLookDirty(); }
    // Runs the pass when something changed since the last one, or the window's size did. The
    // loop runs it at the end of each frame; a press runs it first.
    static void Flush();
    static std::uint32_t pass() noexcept;

    // Placed by the last pass and showing (its box is current).
    static bool Placed(const GameObject& g) noexcept;
    // The role the resolver gave (resolved on first use).
    static LookRole RoleOf(GameObject& g);
    // Pixel size a label is drawn at.
    static float TextPixels(const Text& t) noexcept;
    // The text a button shows when it has no caption label of its own, and a screen's header: its
    // name, without a "btn" prefix or the "(Clone)" of an instance.
    static std::string_view CaptionOf(const GameObject& button) noexcept;
    // What a label showing a bare figure ("350", "00:17", "3/5") is of, shown before the figure:
    // its name without a "txt"/"lbl" prefix. Empty for a label with words, or one whose name says
    // nothing ("Text", "Label").
    static std::string_view FigureNameOf(const GameObject& label) noexcept;
    // Pixel size of the name shown before a figure, for a label drawn at `pixels`.
    static float FigureNamePixels(float pixels) noexcept { return pixels * 0.8f; }
    // The width that name takes, with the gap after it.
    static float FigureNameRoom(std::string_view name, float pixels);

    // Scrolls the bodies above `g` so that its box shows whole where it can; false when `g` was
    // not placed. Relays out at once.
    static bool ScrollIntoView(GameObject& g);
    // A wheel turn over a window point (pixels, y down): scrolls the body under it.
    static void ScrollAt(Vector2 point, float pixels);

    // Forgets the resolver, the measurer and the pass count (tests).
    static void Reset();
};

}  // namespace eng
