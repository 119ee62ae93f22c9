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
//               takes a line of its own (panels).
//   List        its children are rows: each takes a line of its own and is framed.
//   Exit        on the header line of its screen or popup.
//   Overlay     covers its parent's box (a face, a frame, a backdrop), out of the flow.
//   Free        where its transform says, from its parent's centre, out of the flow.
//   Pinned      where its transform says on the whole canvas, out of the flow: its parent's rect
//               stands for the canvas (a local position is the same fraction of the canvas from
//               its centre), and its box is its own rect's size (a stick pad under the finger).
//   Mapped      where its transforms put it in the world, seen through its canvas, out of the
//               flow: its box bounds its rect's corners (scale and all, a map's tile that a camera
//               point and a collider meet), a framed panel when it holds something, grown down to
//               what it holds; a drag or zoom of the transforms shows once the look is marked dirty.
//
// The transforms keep what the game set: boxes are presentation only. The renderer draws from
// them and the UI ray cast hits them (engine/input/EventSystem.h). Roles are said by the screen kit
// where it knows them (Say), kept for good; an object nobody said a role of is looked at again each
// pass by the screen kit's rules (LookSpeaker::role), and left to Auto by them gets the engine's:
// a screen object with children flows them, an image without a sprite is a backdrop, one with a
// sprite a picture box.
//
// Words: what has no label of its own (a screen's title, a button without a caption label, a
// picture without art, a bare figure's name) is said by the screen kit (LookSpeaker::words); what
// it leaves unsaid shows the object's name, which a person cannot read, and is told as such
// (LookSource::Name) to whoever checks what was drawn.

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
    List,  // its children are rows: each a line of its own, framed
    Mapped,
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

// Where words drawn on a screen came from.
enum class LookSource : std::uint8_t {
    None = 0,
    Label,      // a label's own text
    Tables,     // the game's data: a unit's or an item's name and figures
    Captions,   // the screen kit's stand-in captions
    Sprite,     // the name of a picture's sprite
    Animation,  // the name of a figure's animation
    Name,       // the object's own name: what nothing else said
};

// What words are asked for.
enum class LookAsk : std::uint8_t {
    Title,       // a screen's header
    Caption,     // a button or toggle without a caption label
    Picture,     // a picture box, with or without art
    FigureName,  // what a label showing a bare figure ("350", "00:17") is of, shown before it
    Blank,       // a button that shows nothing else and has no caption ("empty")
};

struct LookWords {
    std::string_view text;
    LookSource from = LookSource::None;
    // Other words the same control shows in another state (a switch's "off" for its "on"): its
    // box keeps room for the longer, so a change of state moves nothing beside it.
    std::string_view other{};
};

// What the screen kit says of its objects, where nobody said it on the object itself. Each may be
// left out.
struct LookSpeaker {
    // The role of an object, or Auto for the engine's rule.
    LookRole (*role)(const GameObject&) = nullptr;
    // Whether a label child captions the button holding it (a button's own label always does).
    bool (*caption)(const GameObject& label) = nullptr;
    // Words for what has no label of its own; none for the engine's (the object's name, a sprite's
    // name, an animation's). The text must live until the next pass begins.
    LookWords (*words)(const GameObject&, LookAsk) = nullptr;
    // Told as a pass begins: words made for the last one may go.
    void (*passBegins)() = nullptr;
};

class Look {
public:
    static void SetSpeaker(const LookSpeaker& speaker);
    // Says the role of an object: kept whatever its name or contents become. Auto forgets it.
    static void Say(GameObject& g, LookRole role);
    // Gives `g` a box `width` pixels wide (what it holds wraps inside) and at least `height` tall,
    // whatever it shows: a slot that holds one thing or another keeps its place and its size.
    // A zero width forgets it.
    static void Reserve(GameObject& g, float width, float height);
    // As Reserve, and the box keeps its room while `g` is hidden (nothing is drawn there): a slot
    // that one state shows and another hides moves nothing beside it either way.
    static void Hold(GameObject& g, float width, float height);
    // Keeps the room `g` took when it last showed while it is hidden (none until it has shown):
    // one that goes after it was seen (an offer taken) moves nothing beside it. `asShown`: the
    // room it would take shown, measured while it is hidden, so that one hidden from the first
    // (an arrow at the end of a list) moves nothing when it comes either.
    static void Hold(GameObject& g, bool asShown = false);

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
    // The role said of it, else what the rules make of it now.
    static LookRole RoleOf(GameObject& g);
    // Pixel size a label is drawn at.
    static float TextPixels(const Text& t) noexcept;
    // The words the last pass found for what `g` shows without a label of its own (the title of a
    // screen, the caption of a button without a caption label, a picture's, the name before a
    // figure), and where they came from.
    static LookWords WordsOf(const GameObject& g) noexcept;
    // Asks for words now, as the pass does: the speaker's, else the engine's own.
    static LookWords Ask(const GameObject& g, LookAsk ask);
    // An object's name without the "(Clone)" of an instance.
    static std::string_view BareName(const GameObject& g) noexcept;
    // Pixel size of a count's number in its badge, and of a picture's words in its box.
    static constexpr float kBadgePixels = 11.f;
    static constexpr float kPicturePixels = 10.f;
    // Pixel size of the name shown before a figure, for a label drawn at `pixels`.
    static float FigureNamePixels(float pixels) noexcept { return pixels * 0.8f; }
    // The width that name takes, with the gap after it.
    static float FigureNameRoom(std::string_view name, float pixels);

    // Scrolls the bodies above `g` so that its box shows whole where it can; false when `g` was
    // not placed. Relays out at once.
    static bool ScrollIntoView(GameObject& g);
    // A wheel turn over a window point (pixels, y down): scrolls the body under it.
    static void ScrollAt(Vector2 point, float pixels);

    // Forgets the speaker, the measurer and the pass count (tests).
    static void Reset();
};

}  // namespace eng
