#pragma once
// Where the look pass (engine/ui/Look.h) placed a screen object and how it draws it. It is
// presentation only: the transform keeps what the game set, the renderer and the ray cast read
// this. Boxes are in window pixels, y down from the top-left corner.

#include <cstdint>
#include <string_view>

namespace eng {

struct LookState {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
    // The part of the box that shows: the box cut by every scrolled body above it.
    float clipX = 0.f, clipY = 0.f, clipW = 0.f, clipH = 0.f;
    // Screens: their body; popups: their panel; buttons: where the caption goes.
    float innerX = 0.f, innerY = 0.f, innerW = 0.f, innerH = 0.f;
    // Canvases, screens and popups: the part of their area their flow shows in; when the flow is
    // taller, how far it is scrolled, and its height.
    float viewX = 0.f, viewY = 0.f, viewW = 0.f, viewH = 0.f;
    float scroll = 0.f;
    float content = 0.f;
    std::uint32_t pass = 0;  // the look pass that placed it; 0: never placed
    // The last measure of this pass, for the width it was asked at.
    std::uint32_t measurePass = 0;
    float measureWidth = 0.f, measuredW = 0.f, measuredH = 0.f;
    // The role the screen kit said (Look::Say), kept for good; 0: none, the rules decide each pass.
    std::uint8_t said = 0;
    std::uint8_t role = 0;  // LookRole as resolved for the pass rolePass
    std::uint8_t kind = 0;  // LookKind of the last pass
    std::uint32_t rolePass = 0;
    // Drawing order on its canvas, later on top; the ray cast takes the same. A screen or popup opened
    // inside another comes right after that one's own content.
    std::uint32_t order = 0;
    bool namedCaption = false;  // a button without a caption label: it shows words of the screen kit
    // A label showing a bare figure: the room the name before it takes (0: it shows none).
    float figureRoom = 0.f;
    // The words the pass found for what has no label of its own (a screen's title, a caption, a
    // picture's stand-in, what a figure is of) and where they came from (LookSource). They point into
    // storage that lives until the next pass at least.
    std::string_view words;
    std::uint8_t wordsFrom = 0;
    // A box kept whatever it shows (Look::Reserve): its width, and the least height; 0: none.
    float reserveW = 0.f, reserveH = 0.f;
    // The object keeps its room in the flow while it is hidden (Look::Hold): 0 no, 1 its reserved
    // box or the room it last took, 2 the room it would take shown, measured while hidden.
    std::uint8_t holdHidden = 0;
};

namespace detail {
// Set by whatever may change a screen's layout (an object made, moved in the tree, shown or
// hidden, a label's text); the look pass runs at the frame's end only when it is set.
inline bool lookDirty = true;
inline void MarkLookDirty() noexcept { lookDirty = true; }
}  // namespace detail

}  // namespace eng
