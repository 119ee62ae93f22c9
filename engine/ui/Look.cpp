#include "engine/ui/Look.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/CoreAccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/RichRuns.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace eng {

namespace {

// Pixels of the look.
constexpr float kGap = 6.f;          // between items on a line and between lines
constexpr float kScreenPad = 10.f;   // inside a screen's body
constexpr float kHeaderLine = 34.f;  // a screen's header line
constexpr float kPanelPad = 8.f;     // inside panels and popups
constexpr float kButtonPadX = 10.f;  // inside a button's frame
constexpr float kButtonPadY = 5.f;
constexpr float kButtonMinW = 56.f, kButtonMinH = 30.f;
constexpr float kCheck = 18.f;  // a toggle's box
constexpr float kInputW = 220.f, kInputH = 32.f;
constexpr float kInputPixels = 15.f;  // an entry's text, as the window draws it
constexpr float kGaugeW = 160.f, kGaugeH = 14.f;
constexpr float kPicture = 40.f;
constexpr float kPictureMaxW = 140.f;
constexpr float kFigureW = 80.f, kFigureH = 100.f;
constexpr float kBadge = 12.f;
constexpr float kPopupMaxW = 760.f, kPopupMinW = 320.f, kPopupMargin = 40.f;
constexpr float kMinText = 12.f, kMaxText = 24.f;

struct Clip {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
};

Clip Cut(const Clip& a, float x, float y, float w, float h) {
    const float x0 = std::max(a.x, x), y0 = std::max(a.y, y);
    const float x1 = std::min(a.x + a.w, x + w), y1 = std::min(a.y + a.h, y + h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

struct Size {
    float w = 0.f, h = 0.f;
};

// A screen or popup opened inside the subtree of a host, left until the host's own content is
// placed, then laid over the host.
struct Nested {
    GameObject* node = nullptr;
    GameObject* host = nullptr;
    bool done = false;
};

struct LayoutState {
    LookSpeaker speaker;
    Look::Measurer measurer;
    std::uint32_t pass = 0;
    int screenW = -1, screenH = -1;
    float scale = 1.f;               // canvas units to pixels of the canvas being laid out
    std::vector<GameObject*> hosts;  // the hosts being laid out, innermost last
    std::vector<Nested> nested;
    std::vector<GameObject*> exits;
    std::vector<GameObject*> walk;
    std::vector<RichRun> runs;
    float badgeLine = 0.f;  // the height of a line of marks, this pass
    std::uint32_t badgeLinePass = 0;
};

LayoutState& Layout() {
    static LayoutState* s = new LayoutState;
    return *s;
}

template <class T>
T* Own(const GameObject& g) {
    const int n = g.componentCount();
    for (int i = 0; i < n; ++i) {
        Component* c = g.GetComponentAt(i);
        if (!c->enabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

// A child label that captions its button: the screen kit's say, else a bare label (one holding
// nothing else).
bool IsCaption(const GameObject& label) {
    if (Layout().speaker.caption) return Layout().speaker.caption(label);
    return label.childCount() == 0;
}

LookRole DefaultRole(const GameObject& g) {
    if (Own<Canvas>(g)) return LookRole::Flow;
    if (Own<Slider>(g) || Own<InputField>(g) || Own<Dropdown>(g)) return LookRole::Leaf;
    if (Own<Selectable>(g)) return LookRole::Flow;
    // A bare image is a backdrop over its parent; a template's own picture (a list's cell, a page's
    // mark) is a named box in the flow, as it is drawn, so that it has room for its words.
    if (g.childCount() == 0 && !g.sourceTemplate()) {
        if (const Image* img = Own<Image>(g);
            img && !img->overrideSprite() && img->type() != Image::Type::Filled && !Own<Text>(g))
            return LookRole::Overlay;
    }
    return LookRole::Flow;
}

LookRole Guess(const GameObject& g) {
    const LookRole r = Layout().speaker.role ? Layout().speaker.role(g) : LookRole::Auto;
    return r == LookRole::Auto ? DefaultRole(g) : r;
}

// A said role holds; a guess holds for one pass, since what it reads (names, pictures, what an
// object holds) may change in between.
LookRole Resolve(GameObject& g) {
    LookState& l = g.look();
    if (l.said != 0) {
        l.role = l.said;
        return static_cast<LookRole>(l.said);
    }
    if (l.role == 0 || l.rolePass != Layout().pass) {
        l.role = static_cast<std::uint8_t>(Guess(g));
        l.rolePass = Layout().pass;
    }
    return static_cast<LookRole>(l.role);
}

bool OutOfFlow(LookRole r) {
    switch (r) {
        case LookRole::Exit:
        case LookRole::Overlay:
        case LookRole::Badge:
        case LookRole::Free:
        case LookRole::Pinned:
        case LookRole::Mapped:
        case LookRole::Skip:
        case LookRole::Screen:
        case LookRole::Popup:
        case LookRole::DockTop:
        case LookRole::DockBottom:
        case LookRole::CornerTopLeft:
        case LookRole::CornerTopRight:
        case LookRole::CornerBottomLeft:
        case LookRole::CornerBottomRight:
            return true;
        default:
            return false;
    }
}

bool IsHost(LookRole r) { return r == LookRole::Screen || r == LookRole::Popup; }

LookRole Resolve(GameObject& g);

// Below a screen or popup (which puts its exits on its header line); an exit that is not stays in
// the flow like any button.
bool Hosted(const GameObject& g) {
    for (GameObject* p = g.parent(); p; p = p->parent())
        if (IsHost(Resolve(*p))) return true;
    return false;
}

// Shown, and not shrunk to nothing by its scale.
bool Shows(const GameObject& g) {
    if (!g.activeSelf()) return false;
    const Vector3 s = g.transform()->localScale();
    return std::abs(s.x) >= 0.01f && std::abs(s.y) >= 0.01f;
}

// The caption label of a button: its own label, or a child label that captions it.
Text* CaptionLabel(const GameObject& g) {
    if (Text* t = Own<Text>(g)) return t;
    for (int i = 0; i < g.childCount(); ++i) {
        GameObject* c = g.GetChild(i);
        if (!Shows(*c) || c->look().said == static_cast<std::uint8_t>(LookRole::Badge)) continue;
        if (Text* t = Own<Text>(*c); t && IsCaption(*c)) return t;
    }
    return nullptr;
}

// Keeps the words found for `g` in this pass.
LookWords Keep(GameObject& g, LookWords w) {
    g.look().words = w.text;
    g.look().wordsFrom = static_cast<std::uint8_t>(w.from);
    return w;
}

bool HasVisibleText(const Text& t) {
    for (char c : t.text())
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return true;
    return false;
}

// The label a badge shows (a count): its own, or its first child's.
const Text* BadgeLabel(const GameObject& g) {
    if (const Text* t = Own<Text>(g)) return HasVisibleText(*t) ? t : nullptr;
    for (int i = 0; i < g.childCount(); ++i) {
        const GameObject* c = g.GetChild(i);
        if (!Shows(*c)) continue;
        if (const Text* t = Own<Text>(*c); t && HasVisibleText(*t)) return t;
    }
    return nullptr;
}

bool AnyChildShows(const GameObject& g) {
    for (int i = 0; i < g.childCount(); ++i)
        if (Shows(*g.GetChild(i))) return true;
    return false;
}

// The height of the line a box keeps at its top for its marks.
float BadgeLine() {
    LayoutState& s = Layout();
    if (s.badgeLinePass != s.pass) {
        s.badgeLine =
            std::max(kBadge, std::ceil(Look::Measure("0Ag", true, Look::kBadgePixels, 1e6f).y)) + 2.f;
        s.badgeLinePass = s.pass;
    }
    return s.badgeLine;
}

// A box that holds marks keeps a line at its top for them, whether they show or not: a mark that
// comes or goes moves nothing, and none covers what the box shows.
float BadgeStrip(GameObject& g) {
    for (int i = 0; i < g.childCount(); ++i)
        if (Resolve(*g.GetChild(i)) == LookRole::Badge) return BadgeLine();
    return 0.f;
}

LookKind KindOf(GameObject& g, LookRole role) {
    switch (role) {
        case LookRole::Skip:
            return LookKind::None;
        case LookRole::Screen:
            return LookKind::Screen;
        case LookRole::Popup:
            return LookKind::Popup;
        case LookRole::Panel:
            return LookKind::Panel;
        case LookRole::Mapped:
            if (g.childCount() > 0) {
                const RectTransform* rt = g.rectTransform();
                const Rect r = rt ? rt->rect() : Rect{};
                if (r.width > 0.f && r.height > 0.f) return LookKind::Panel;
            }
            break;
        case LookRole::Badge:
            // A count with nothing to count shows nothing.
            if (BadgeLabel(g) == nullptr && (Own<Text>(g) || g.GetComponentInChildren<Text>()))
                return LookKind::None;
            return LookKind::Badge;
        default:
            break;
    }
    if (Own<Toggle>(g)) return LookKind::Toggle;
    if (Own<InputField>(g) || Own<Dropdown>(g)) return LookKind::Input;
    if (Own<Slider>(g)) return LookKind::Gauge;
    if (Own<Button>(g)) return LookKind::Button;
    if (Own<Selectable>(g)) return LookKind::Container;
    if (const Text* t = Own<Text>(g)) return HasVisibleText(*t) ? LookKind::Label : LookKind::None;
    if (Own<SkeletonGraphic>(g)) return LookKind::Figure;
    if (const Image* img = Own<Image>(g)) {
        if (img->type() == Image::Type::Filled) return LookKind::Gauge;
        // A template's own picture (a list's cell) with no art and nothing shown in it: a named
        // box, so that the cells still show.
        if (g.sourceTemplate() && !img->overrideSprite() && !AnyChildShows(g)) return LookKind::Picture;
        // A picture the screen kit has words for (an item's, with its count) stays a picture,
        // what it holds below its words; another image holding things is their panel.
        if (g.childCount() > 0)
            return img->overrideSprite() && Layout().speaker.words &&
                           !Layout().speaker.words(g, LookAsk::Picture).text.empty()
                       ? LookKind::Picture
                       : LookKind::Panel;
        return img->overrideSprite() ? LookKind::Picture : LookKind::Backdrop;
    }
    if (g.childCount() == 0) return LookKind::None;
    // A row of a list is framed, so that what it holds reads as one.
    if (GameObject* p = g.parent(); p && Resolve(*p) == LookRole::List) return LookKind::Panel;
    return LookKind::Container;
}

float Pixels(const Text& t) { return std::clamp(static_cast<float>(t.fontSize()), kMinText, kMaxText); }

Size TextSize(const Text& t, float maxW) {
    const Vector2 v = Look::Measure(t.text(), t.supportRichText(), Pixels(t), maxW);
    return {std::ceil(v.x) + 4.f, std::ceil(v.y) + 2.f};
}

// A label's size with the name shown before a bare figure; the name's room is kept for drawing.
Size LabelSize(GameObject& g, const Text& t, float maxW) {
    const std::string_view name = Keep(g, Look::Ask(g, LookAsk::FigureName)).text;
    const float room = name.empty() ? 0.f : Look::FigureNameRoom(name, Pixels(t));
    g.look().figureRoom = room;
    const Size s = TextSize(t, std::max(0.f, maxW - room));
    return {s.w + room, s.h};
}

Size Measure(GameObject& g, float maxW);

// A control shown inside `g`'s flow.
bool HoldsControl(GameObject& g) {
    for (int i = 0; i < g.childCount(); ++i) {
        GameObject* c = g.GetChild(i);
        if (!Shows(*c) || OutOfFlow(Resolve(*c))) continue;
        if (Own<Selectable>(*c) || HoldsControl(*c)) return true;
    }
    return false;
}

// Whether a control shows something of its own besides a caption (a picture, a figure): then that
// says what it is, and no name stands in for a caption. One holding other controls keeps a caption
// of its own, the place where it is tapped.
bool HoldsContent(GameObject& g) {
    if (HoldsControl(g)) return false;
    for (int i = 0; i < g.childCount(); ++i) {
        GameObject* c = g.GetChild(i);
        if (!Shows(*c) || OutOfFlow(Resolve(*c))) continue;
        if (Measure(*c, 1e6f).w > 0.f) return true;
    }
    return false;
}

Size CaptionSize(GameObject& g, float maxW) {
    if (Text* t = CaptionLabel(g); t && HasVisibleText(*t)) {
        Keep(g, {});
        return TextSize(*t, maxW);
    }
    LookWords said = Layout().speaker.words ? Layout().speaker.words(g, LookAsk::Caption) : LookWords{};
    if (said.text.empty() || said.from == LookSource::None) {
        if (HoldsContent(g))
            said = {};
        else if (said = Layout().speaker.words ? Layout().speaker.words(g, LookAsk::Blank) : LookWords{};
                 said.text.empty() || said.from == LookSource::None)
            said = Look::Ask(g, LookAsk::Caption);
    }
    const LookWords w = Keep(g, said);
    if (w.text.empty()) return {};
    Vector2 v = Look::Measure(w.text, true, 15.f, maxW);
    if (!w.other.empty()) {
        const Vector2 o = Look::Measure(w.other, true, 15.f, maxW);
        v = {std::max(v.x, o.x), std::max(v.y, o.y)};
    }
    return {std::ceil(v.x) + 4.f, std::ceil(v.y) + 2.f};
}

void SetBox(GameObject& g, float x, float y, float w, float h, const Clip& clip, LookKind kind) {
    LookState& l = g.look();
    l.x = x;
    l.y = y;
    l.w = w;
    l.h = h;
    l.clipX = clip.x;
    l.clipY = clip.y;
    l.clipW = clip.w;
    l.clipH = clip.h;
    l.kind = static_cast<std::uint8_t>(kind);
    l.pass = Layout().pass;
}

Size Measure(GameObject& g, float maxW);
void Place(GameObject& g, float x, float y, float w, float h, const Clip& clip);

// Lays the in-flow children of `g` into lines of width `width` from (x, y); places them when
// `clip` is given. Returns the size used. `first` items (a button's caption) come before them.
Size FlowChildren(GameObject& g, float x, float y, float width, const Clip* clip, Size first = {},
                  bool noWrap = false) {
    float lineX = 0.f, lineY = 0.f, lineH = 0.f, used = 0.f;
    if (first.w > 0.f) {
        lineX = first.w + kGap;
        lineH = first.h;
        used = first.w;
    }
    const bool isButton = first.w > 0.f;
    const bool list = Resolve(g) == LookRole::List;
    for (int i = 0; i < g.childCount(); ++i) {
        GameObject* c = g.GetChild(i);
        // A held box takes its room hidden as shown (its reserved box, the one it last took, or
        // the one it would take, measured now); nothing is placed there.
        const LookState& cl = c->look();
        const bool held = !Shows(*c) && cl.holdHidden != 0 &&
                          (cl.reserveW > 0.f || cl.holdHidden == 2 || cl.measurePass != 0);
        if (!Shows(*c) && !held) continue;
        // Held, it keeps the place it took shown: a box alone on its line stays alone on it.
        const LookRole role = Resolve(*c);
        if (OutOfFlow(role) && !(role == LookRole::Exit && !Hosted(*c))) continue;
        if (isButton && !held) {
            // The caption label is the first item already.
            if (Text* t = CaptionLabel(g); t && t->gameObject() == c) continue;
        }
        const bool remeasure = !held || (cl.holdHidden == 2 && cl.reserveW <= 0.f);
        const Size s = remeasure           ? Measure(*c, width)
                       : cl.reserveW > 0.f ? Size{std::min(width, cl.reserveW), cl.reserveH}
                                           : Size{std::min(width, cl.measuredW), cl.measuredH};
        if (s.w <= 0.f && s.h <= 0.f) {
            // Takes no room, but what it holds out of the flow (a screen opened in it) still shows.
            if (clip && !held) Place(*c, x + lineX, y + lineY, 0.f, 0.f, *clip);
            continue;
        }
        const LookKind kind = static_cast<LookKind>(c->look().kind);
        const bool container = kind == LookKind::Container || kind == LookKind::Panel;
        const bool alone = list || role == LookRole::Panel || (container && s.w > width * 0.5f);
        if (lineX > 0.f && (alone || (!noWrap && lineX + s.w > width))) {
            lineY += lineH + kGap;
            lineX = 0.f;
            lineH = 0.f;
        }
        const float w = alone ? std::max(s.w, width) : std::min(s.w, width);
        if (clip && !held) Place(*c, x + lineX, y + lineY, w, s.h, *clip);
        lineX += w + kGap;
        lineH = std::max(lineH, s.h);
        used = std::max(used, lineX - kGap);
        if (alone) {
            lineY += lineH + kGap;
            lineX = 0.f;
            lineH = 0.f;
        }
    }
    return {used, lineX > 0.f || lineH > 0.f ? lineY + lineH : std::max(0.f, lineY - kGap)};
}

// The box of a picture's words alone (keeps them).
Size PictureWords(GameObject& g, float maxW) {
    const LookWords w = Keep(g, Look::Ask(g, LookAsk::Picture));
    if (w.text.empty()) return {kPicture, kPicture};
    const float limit = std::max(kPicture, std::min(maxW, kPictureMaxW)) - 4.f;
    const Vector2 v = Look::Measure(w.text, true, Look::kPicturePixels, limit);
    return {std::max(kPicture, std::ceil(v.x) + 6.f), std::max(kPicture, std::ceil(v.y) + 4.f)};
}

Size MeasureUncached(GameObject& g, float maxW) {
    const LookRole role = Resolve(g);
    const LookKind kind = KindOf(g, role);
    g.look().kind = static_cast<std::uint8_t>(kind);
    switch (kind) {
        case LookKind::None:
        case LookKind::Backdrop:
            return {};
        case LookKind::Badge: {
            // A count shows its number in the badge, the badge as wide as the number.
            // A mark the screen kit has words for says them ("new", "locked"); others are a dot.
            LookWords w;
            if (const Text* t = BadgeLabel(g))
                w = {t->text(), LookSource::Label};
            else if (Layout().speaker.words)
                w = Layout().speaker.words(g, LookAsk::Caption);
            Keep(g, w);
            if (w.text.empty()) return {kBadge, kBadge};
            const Vector2 v = Look::Measure(w.text, true, Look::kBadgePixels, 1e6f);
            return {std::max(kBadge, std::ceil(v.x) + 6.f), std::max(kBadge, std::ceil(v.y))};
        }
        case LookKind::Label: {
            const Text* t = Own<Text>(g);
            return LabelSize(g, *t, maxW);
        }
        case LookKind::Input: {
            // An entry whose text wraps grows to show every line of it.
            const float w = std::min(kInputW, maxW);
            const auto* field = Own<InputField>(g);
            if (!field || field->text().empty()) return {w, kInputH};
            const Vector2 v = Look::Measure(field->text(), false, kInputPixels, std::max(1.f, w - 12.f));
            return {w, std::max(kInputH, std::ceil(v.y) + 10.f)};
        }
        case LookKind::Gauge:
            // What it measures, where the screen kit says it, inside the bar.
            Keep(g, Layout().speaker.words ? Layout().speaker.words(g, LookAsk::Picture) : LookWords{});
            return {std::min(kGaugeW, maxW), kGaugeH};
        case LookKind::Picture: {
            // A box, wider and taller where its words need it, and what it holds below them.
            const Size words = PictureWords(g, maxW);
            const float strip = BadgeStrip(g);
            const Size held = FlowChildren(g, 0.f, 0.f, std::max(0.f, maxW - 2.f * kPanelPad), nullptr);
            if (held.w <= 0.f) return {words.w, words.h + strip};
            return {std::max(words.w, held.w + 2.f * kPanelPad), strip + words.h + held.h + kPanelPad};
        }
        case LookKind::Figure:
            Keep(g, Look::Ask(g, LookAsk::Picture));
            return {kFigureW, kFigureH};
        case LookKind::Button:
        case LookKind::Toggle: {
            const float check = kind == LookKind::Toggle ? kCheck + kGap : 0.f;
            const float inner = std::max(0.f, maxW - 2.f * kButtonPadX);
            Size cap = CaptionSize(g, inner - check);
            cap.w += check;
            const Size s = FlowChildren(g, 0.f, 0.f, inner, nullptr, cap);
            return {std::max(kButtonMinW, s.w + 2.f * kButtonPadX),
                    std::max(kButtonMinH, s.h + 2.f * kButtonPadY) + BadgeStrip(g)};
        }
        case LookKind::Panel: {
            const Size s = FlowChildren(g, 0.f, 0.f, std::max(0.f, maxW - 2.f * kPanelPad), nullptr, {},
                                        role == LookRole::Row);
            return s.w > 0.f ? Size{s.w + 2.f * kPanelPad, s.h + 2.f * kPanelPad + BadgeStrip(g)} : Size{};
        }
        default: {
            if (role == LookRole::Leaf) return {};
            const Size s = FlowChildren(g, 0.f, 0.f, maxW, nullptr, {}, role == LookRole::Row);
            return s.w > 0.f ? Size{s.w, s.h + BadgeStrip(g)} : s;
        }
    }
}

Size Measure(GameObject& g, float maxW) {
    LookState& l = g.look();
    if (l.measurePass == Layout().pass && l.measureWidth == maxW) return {l.measuredW, l.measuredH};
    Size s;
    if (l.reserveW > 0.f) {
        const float w = std::min(maxW, l.reserveW);
        s = MeasureUncached(g, w);
        s = {w, std::max(s.h, l.reserveH)};
    } else {
        s = MeasureUncached(g, maxW);
    }
    l.measurePass = Layout().pass;
    l.measureWidth = maxW;
    l.measuredW = s.w;
    l.measuredH = s.h;
    return s;
}

void PlaceOutOfFlow(GameObject& g, const Clip& clip);
void LayoutArea(GameObject& owner, float x, float y, float w, float h, const Clip& clip);
void PlaceHost(GameObject& g, GameObject& host);

void Place(GameObject& g, float x, float y, float w, float h, const Clip& clip) {
    const LookRole role = Resolve(g);
    LookKind kind = static_cast<LookKind>(g.look().kind);
    if (g.look().measurePass != Layout().pass) kind = KindOf(g, role);
    SetBox(g, x, y, w, h, clip, kind);
    if (kind == LookKind::Figure && g.look().measurePass != Layout().pass)
        Keep(g, Look::Ask(g, LookAsk::Picture));
    const Clip inner = Cut(clip, x, y, w, h);
    // Children flow at the width this object was measured at, so their lines break as they did
    // then (a box shrunk to its content would break them otherwise).
    const LookState& measured = g.look();
    const float fw =
        measured.measurePass == Layout().pass && measured.measureWidth > 0.f && measured.reserveW <= 0.f
            ? std::max(w, measured.measureWidth)
            : w;
    switch (kind) {
        case LookKind::Button:
        case LookKind::Toggle: {
            const float check = kind == LookKind::Toggle ? kCheck + kGap : 0.f;
            const float innerW = std::max(0.f, fw - 2.f * kButtonPadX);
            const Size cap = CaptionSize(g, innerW - check);
            // The caption, then what else the button holds; the whole block centred in the frame.
            const Size all = FlowChildren(g, 0.f, 0.f, innerW, nullptr, {cap.w + check, cap.h});
            const float strip = BadgeStrip(g);
            const float ox = x + kButtonPadX + std::max(0.f, (w - 2.f * kButtonPadX - all.w) * 0.5f);
            const float oy = y + strip + std::max(kButtonPadY, (h - strip - all.h) * 0.5f);
            LookState& l = g.look();
            l.innerX = ox + check;
            l.innerY = oy;
            l.innerW = cap.w;
            l.innerH = cap.h;
            const Text* label = CaptionLabel(g);
            l.namedCaption = !label || !HasVisibleText(*label);
            if (Text* t = CaptionLabel(g); t && t->gameObject() != &g) {
                const bool shown = HasVisibleText(*t);
                SetBox(*t->gameObject(), ox + check, oy, shown ? cap.w : 0.f, shown ? cap.h : 0.f, inner,
                       shown ? LookKind::Label : LookKind::None);
            }
            FlowChildren(g, ox, oy, innerW, &inner, {cap.w + check, cap.h});
            break;
        }
        case LookKind::Panel:
            FlowChildren(g, x + kPanelPad, y + kPanelPad + BadgeStrip(g), std::max(0.f, fw - 2.f * kPanelPad),
                         &inner, {}, role == LookRole::Row);
            break;
        case LookKind::Picture: {
            // Its words on top, what it holds below them.
            const Size words = PictureWords(g, fw);
            const float strip = std::min(h, BadgeStrip(g));
            LookState& l = g.look();
            l.innerX = x;
            l.innerY = y + strip;
            l.innerW = w;
            l.innerH = std::min(h - strip, words.h);
            FlowChildren(g, x + kPanelPad, y + l.innerH, std::max(0.f, fw - 2.f * kPanelPad), &inner);
            break;
        }
        case LookKind::Container:
            if (role != LookRole::Leaf)
                FlowChildren(g, x, y + BadgeStrip(g), fw, &inner, {}, role == LookRole::Row);
            break;
        default:
            break;
    }
    if (role != LookRole::Leaf) PlaceOutOfFlow(g, clip);
}

// A pinned object on the whole window: its parent's rect spans the canvas, its own rect (scaled as
// the canvas is) is its box.
void PlacePinned(GameObject& c, const GameObject& parent) {
    const RectTransform* area = parent.rectTransform();
    const RectTransform* own = c.rectTransform();
    const Vector2 span = area ? area->sizeDelta() : Vector2{};
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    const Vector3 p = c.transform()->localPosition();
    const float cx = sw * 0.5f + (span.x > 0.f ? p.x / span.x * sw : p.x * Layout().scale);
    const float cy = sh * 0.5f - (span.y > 0.f ? p.y / span.y * sh : p.y * Layout().scale);
    Size m = own ? Size{own->sizeDelta().x * Layout().scale, own->sizeDelta().y * Layout().scale} : Size{};
    if (m.w <= 0.f || m.h <= 0.f) m = Measure(c, sw);
    Place(c, cx - m.w * 0.5f, cy - m.h * 0.5f, m.w, m.h, Clip{0.f, 0.f, sw, sh});
}

// A mapped object where its world rect shows: the window box bounding its corners, grown down from
// its top when what it holds needs more.
void PlaceMapped(GameObject& c, const Clip& clip) {
    const RectTransform* rt = c.rectTransform();
    const Canvas* canvas = c.GetComponentInParent<Canvas>();
    const Transform* t = c.transform();
    const Rect r = rt ? rt->rect() : Rect{};
    const float sh = static_cast<float>(Screen::height());
    float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 w = t->TransformPoint({corners[i].x, corners[i].y, 0.f});
        const Vector2 p = canvas ? canvas->WorldToScreen(w) : Vector2{w.x, w.y};
        const float px = p.x, py = sh - p.y;
        if (i == 0 || px < x0) x0 = px;
        if (i == 0 || px > x1) x1 = px;
        if (i == 0 || py < y0) y0 = py;
        if (i == 0 || py > y1) y1 = py;
    }
    float h = y1 - y0;
    if (KindOf(c, LookRole::Mapped) == LookKind::Panel) h = std::max(h, Measure(c, x1 - x0).h);
    Place(c, x0, y0, x1 - x0, h, clip);
}

// Overlays, badges, free objects and lone exits among the children of a placed object; screens
// and popups opened inside it wait for their host.
void PlaceOutOfFlow(GameObject& g, const Clip& clip) {
    LayoutState& s = Layout();
    const LookState box = g.look();
    float badges = box.x + box.w - 2.f;  // marks line up leftwards from the top-right corner
    for (int i = 0; i < g.childCount(); ++i) {
        GameObject* c = g.GetChild(i);
        if (!Shows(*c)) continue;
        switch (Resolve(*c)) {
            case LookRole::Overlay:
                Place(*c, box.x, box.y, box.w, box.h, clip);
                if (c->look().kind == static_cast<std::uint8_t>(LookKind::None) && c->childCount() == 0 &&
                    Own<Image>(*c))
                    c->look().kind = static_cast<std::uint8_t>(LookKind::Backdrop);
                break;
            case LookRole::Badge: {
                // On the corner, over what the parent shows: it never moves anything.
                const Size m = Measure(*c, box.w);
                badges -= m.w;
                Place(*c, badges, box.y + 1.f, m.w, m.h, clip);
                badges -= 2.f;
                break;
            }
            case LookRole::Free: {
                const Size m = Measure(*c, std::max(box.w, 200.f));
                const Vector3 p = c->transform()->localPosition();
                const float cx = box.x + box.w * 0.5f + p.x * s.scale;
                const float cy = box.y + box.h * 0.5f - p.y * s.scale;
                Place(*c, cx - m.w * 0.5f, cy - m.h * 0.5f, m.w, m.h, clip);
                break;
            }
            case LookRole::Pinned:
                PlacePinned(*c, g);
                break;
            case LookRole::Mapped:
                PlaceMapped(*c, clip);
                break;
            case LookRole::Screen:
            case LookRole::Popup:
                s.nested.push_back({c, s.hosts.empty() ? nullptr : s.hosts.back(), false});
                break;
            case LookRole::Exit:
                // Its screen put it on the header line; one outside any screen sits at the
                // parent's top-right corner.
                if (c->look().pass != s.pass) {
                    const Size m = Measure(*c, box.w);
                    Place(*c, box.x + box.w - m.w, box.y, m.w, m.h, clip);
                }
                break;
            default:
                break;
        }
    }
}

// Exits below `g`, not inside a screen or popup opened there.
void CollectExits(GameObject& g, std::vector<GameObject*>& out) {
    for (int i = 0; i < g.childCount(); ++i) {
        GameObject* c = g.GetChild(i);
        if (!Shows(*c)) continue;
        const LookRole r = Resolve(*c);
        if (IsHost(r) || r == LookRole::Skip) continue;
        if (r == LookRole::Exit) {
            out.push_back(c);
            continue;
        }
        if (r != LookRole::Leaf) CollectExits(*c, out);
    }
}

// The exits below `g` measured: their total width and height on one line.
Size MeasureExits(GameObject& g) {
    LayoutState& s = Layout();
    const std::size_t from = s.exits.size();
    CollectExits(g, s.exits);
    Size all;
    for (std::size_t i = from; i < s.exits.size(); ++i) {
        const Size m = Measure(*s.exits[i], 240.f);
        all.w += m.w + (i > from ? kGap : 0.f);
        all.h = std::max(all.h, m.h);
    }
    s.exits.resize(from);
    return all;
}

// Places the exits below `g` right-aligned on a line ending at `right`.
void PlaceExits(GameObject& g, float right, float y, const Clip& clip) {
    LayoutState& s = Layout();
    const std::size_t from = s.exits.size();
    CollectExits(g, s.exits);
    float x = right;
    for (std::size_t i = s.exits.size(); i-- > from;) {
        GameObject* e = s.exits[i];
        const Size m = Measure(*e, 240.f);
        x -= m.w;
        Place(*e, x, y, m.w, m.h, clip);
        x -= kGap;
    }
    s.exits.resize(from);
}

// Lays out the screens and popups that were opened inside `host` and found while its content was
// placed (from `from` on), each over the host.
void PlaceNested(GameObject& host, std::size_t from) {
    LayoutState& s = Layout();
    for (std::size_t k = from; k < s.nested.size(); ++k) {
        if (s.nested[k].done || s.nested[k].host != &host) continue;
        s.nested[k].done = true;
        PlaceHost(*s.nested[k].node, host);
    }
}

// Lays the children of an area owner (a canvas, a screen's body, a popup's panel): docked strips,
// corner columns, the flow (scrolled when taller than the area), the rest out of the flow.
void LayoutArea(GameObject& owner, float x, float y, float w, float h, const Clip& clip) {
    float top = y, bottom = y + h;
    for (int i = 0; i < owner.childCount(); ++i) {
        GameObject* c = owner.GetChild(i);
        if (!Shows(*c)) continue;
        const LookRole r = Resolve(*c);
        if (r != LookRole::DockTop && r != LookRole::DockBottom) continue;
        Size m = Measure(*c, w);
        m.h = std::min(m.h, std::max(0.f, bottom - top));
        if (r == LookRole::DockTop) {
            Place(*c, x, top, w, m.h, clip);
            top += m.h + kGap;
        } else {
            Place(*c, x, bottom - m.h, w, m.h, clip);
            bottom -= m.h + kGap;
        }
    }
    float columnTop[2] = {top, top}, columnBottom[2] = {bottom, bottom};
    float columnW[2] = {0.f, 0.f};
    for (int i = 0; i < owner.childCount(); ++i) {
        GameObject* c = owner.GetChild(i);
        if (!Shows(*c)) continue;
        const LookRole r = Resolve(*c);
        if (r < LookRole::CornerTopLeft || r > LookRole::CornerBottomRight) continue;
        const int side = r == LookRole::CornerTopRight || r == LookRole::CornerBottomRight ? 1 : 0;
        const bool low = r == LookRole::CornerBottomLeft || r == LookRole::CornerBottomRight;
        const Size m = Measure(*c, w * 0.45f);
        float cy;
        if (low) {
            columnBottom[side] -= m.h;
            cy = columnBottom[side];
            columnBottom[side] -= kGap;
        } else {
            cy = columnTop[side];
            columnTop[side] += m.h + kGap;
        }
        Place(*c, side == 1 ? x + w - m.w : x, cy, m.w, m.h, clip);
        columnW[side] = std::max(columnW[side], m.w + kGap);
    }
    const float fx = x + columnW[0], fw = std::max(0.f, w - columnW[0] - columnW[1]);
    const float fh = std::max(0.f, bottom - top);
    LookState& ol = owner.look();
    const Size need = FlowChildren(owner, fx, top, fw, nullptr);
    ol.content = need.h;
    ol.scroll = need.h > fh ? std::clamp(ol.scroll, 0.f, need.h - fh) : 0.f;
    const Clip flow = Cut(clip, x, top, w, fh);
    FlowChildren(owner, fx, top - ol.scroll, fw, &flow);
    PlaceOutOfFlow(owner, clip);
    ol.viewX = x;
    ol.viewY = top;
    ol.viewW = w;
    ol.viewH = fh;
    // On a canvas, what the docks leave is where its screens go.
    if (static_cast<LookKind>(ol.kind) == LookKind::Canvas) {
        ol.innerX = x;
        ol.innerY = top;
        ol.innerW = w;
        ol.innerH = fh;
    }
}

// A screen: a header line with its name and its exits over a body laid out as an area.
void LayoutScreen(GameObject& g, float x, float y, float w, float h, const Clip& clip) {
    SetBox(g, x, y, w, h, clip, LookKind::Screen);
    Keep(g, Look::Ask(g, LookAsk::Title));
    const Clip own = Cut(clip, x, y, w, h);
    const Size exits = MeasureExits(g);
    const float header = std::max(kHeaderLine, exits.h + 8.f);
    PlaceExits(g, x + w - kScreenPad, y + (header - exits.h) * 0.5f, own);
    const float bx = x + kScreenPad, by = y + header;
    const float bw = std::max(0.f, w - 2.f * kScreenPad), bh = std::max(0.f, h - header - kScreenPad);
    LookState& l = g.look();
    l.innerX = bx;
    l.innerY = by;
    l.innerW = bw;
    l.innerH = bh;
    LayoutArea(g, bx, by, bw, bh, own);
}

// A screen fills its host's free area (a screen opened in another covers that one whole); a
// popup dims the whole canvas and centres a panel as wide as its content.
void PlaceHost(GameObject& g, GameObject& host) {
    LayoutState& s = Layout();
    const LookState hl = host.look();
    const Clip all{0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const std::size_t mark = s.nested.size();
    s.hosts.push_back(&g);
    if (Resolve(g) == LookRole::Screen) {
        const bool overScreen = static_cast<LookKind>(hl.kind) == LookKind::Screen;
        const float x = overScreen ? hl.x : hl.innerX, y = overScreen ? hl.y : hl.innerY;
        const float w = overScreen ? hl.w : hl.innerW, h = overScreen ? hl.h : hl.innerH;
        LayoutScreen(g, x, y, w, h, all);
    } else {
        const float x = 0.f, y = 0.f, w = all.w, h = all.h;
        SetBox(g, x, y, w, h, all, LookKind::Popup);
        const float maxW = std::max(kPopupMinW, std::min(kPopupMaxW, w - 2.f * kPopupMargin));
        const Size content = FlowChildren(g, 0.f, 0.f, maxW - 2.f * kPanelPad, nullptr);
        const Size exits = MeasureExits(g);
        const float header = exits.h > 0.f ? exits.h + kGap : 0.f;
        const float pw =
            std::min(maxW, std::max({kPopupMinW, content.w + 2.f * kPanelPad, exits.w + 2.f * kPanelPad}));
        const float ph = std::min(h - 2.f * kPopupMargin, content.h + header + 2.f * kPanelPad);
        const float px = x + (w - pw) * 0.5f, py = y + std::max(kPopupMargin, (h - ph) * 0.5f);
        const Clip panel = Cut(all, px, py, pw, ph);
        PlaceExits(g, px + pw - kPanelPad, py + kPanelPad, panel);
        LayoutArea(g, px + kPanelPad, py + kPanelPad + header, pw - 2.f * kPanelPad,
                   std::max(0.f, ph - header - 2.f * kPanelPad), panel);
        LookState& l = g.look();
        l.innerX = px;
        l.innerY = py;
        l.innerW = pw;
        l.innerH = ph;
    }
    s.hosts.pop_back();
    PlaceNested(g, mark);
    s.nested.resize(mark);
}

void LayoutCanvas(GameObject& canvasObject, const Canvas& canvas) {
    LayoutState& s = Layout();
    s.scale = canvas.scaleFactor();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Clip all{0.f, 0.f, w, h};
    s.nested.clear();
    s.hosts.clear();
    s.hosts.push_back(&canvasObject);
    // A canvas is an area of its own, or a whole screen when its scene makes it one (the title).
    if (Resolve(canvasObject) == LookRole::Screen) {
        LayoutScreen(canvasObject, 0.f, 0.f, w, h, all);
    } else {
        canvasObject.look().role = static_cast<std::uint8_t>(LookRole::Flow);
        canvasObject.look().rolePass = s.pass;
        SetBox(canvasObject, 0.f, 0.f, w, h, all, LookKind::Canvas);
        LayoutArea(canvasObject, 0.f, 0.f, w, h, all);
    }
    s.hosts.pop_back();
    // The canvas's own screens stay in tree order with their siblings; screens opened deeper
    // come above what they were opened in.
    for (std::size_t k = 0; k < s.nested.size(); ++k) {
        if (s.nested[k].done) continue;
        s.nested[k].done = true;
        GameObject* host = s.nested[k].host ? s.nested[k].host : &canvasObject;
        PlaceHost(*s.nested[k].node, *host);
    }
    s.nested.clear();
}

// Drawing order: tree order, except that a screen or popup opened inside another waits until the
// other's own content is ordered (it comes above that, and below what follows the other).
void OrderTree(GameObject& g, GameObject& canvasObject, std::uint32_t& counter,
               std::vector<GameObject*>& later) {
    LayoutState& s = Layout();
    g.look().order = ++counter;
    // Backgrounds and faces first, under what else their parent holds.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < g.childCount(); ++i) {
            GameObject* c = g.GetChild(i);
            if (!c->activeSelf() || c->look().pass != s.pass) continue;
            if ((static_cast<LookRole>(c->look().role) == LookRole::Overlay) != (pass == 0)) continue;
            if (IsHost(static_cast<LookRole>(c->look().role)) && c->parent() != &canvasObject) {
                later.push_back(c);
                continue;
            }
            OrderTree(*c, canvasObject, counter, later);
        }
}

void OrderHost(GameObject& host, GameObject& canvasObject, std::uint32_t& counter) {
    std::vector<GameObject*>& later = Layout().walk;
    const std::size_t from = later.size();
    if (&host == &canvasObject) {
        // On the canvas itself popups come last: they dim whatever else is shown.
        host.look().order = ++counter;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < host.childCount(); ++i) {
                GameObject* c = host.GetChild(i);
                if (!c->activeSelf() || c->look().pass != Layout().pass) continue;
                const bool popup = static_cast<LookRole>(c->look().role) == LookRole::Popup;
                if (popup != (pass == 1)) continue;
                // What opens inside a child comes right after that child.
                OrderHost(*c, canvasObject, counter);
            }
    } else {
        OrderTree(host, canvasObject, counter, later);
    }
    for (std::size_t i = from; i < later.size(); ++i) {
        GameObject* n = later[i];
        OrderHost(*n, canvasObject, counter);
    }
    later.resize(from);
}

void FindCanvases(GameObject& g) {
    if (!g.activeInHierarchy()) return;
    // The transform first: most of a battle's objects have none, and the search costs a cast a component.
    if (const Canvas* c = g.rectTransform() ? Own<Canvas>(g) : nullptr;
        c && c->renderMode() != RenderMode::WorldSpace) {
        // A canvas given the Skip role keeps the places its transforms give (drawn as they say).
        if (Resolve(g) != LookRole::Skip) {
            LayoutCanvas(g, *c);
            std::uint32_t counter = 0;
            Layout().walk.clear();
            OrderHost(g, g, counter);
        }
        return;  // canvases inside it are laid out with it
    }
    for (int i = 0; i < g.childCount(); ++i) FindCanvases(*g.GetChild(i));
}

// Headless: half the size for ASCII, the whole size for other characters, greedy word wrap, the
// markup read as the window reads it.
Vector2 Estimate(std::string_view text, bool rich, float px, float maxWidth) {
    std::vector<RichRun>& runs = Layout().runs;
    ParseRichRuns(text, rich, {}, px, runs);
    float widest = 0.f, line = 0.f, word = 0.f, lineH = 0.f, height = 0.f;
    bool any = false;
    auto endLine = [&] {
        widest = std::max(widest, line);
        height += (lineH > 0.f ? lineH : px) * 1.3f;
        line = 0.f;
        lineH = 0.f;
    };
    auto endWord = [&](float space) {
        if (maxWidth > 0.f && line > 0.f && line + word > maxWidth) endLine();
        line += word + space;
        word = 0.f;
    };
    for (const RichRun& run : runs) {
        if (run.newLine && any) {
            endWord(0.f);
            endLine();
        }
        any = true;
        lineH = std::max(lineH, run.size);
        const std::string_view t = run.text;
        for (std::size_t i = 0; i < t.size();) {
            const unsigned char c = static_cast<unsigned char>(t[i]);
            if (c == ' ') {
                endWord(run.size * 0.3f);
                ++i;
                continue;
            }
            const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            word += c < 0x80 ? run.size * 0.55f : run.size;
            i += n;
        }
    }
    endWord(0.f);
    endLine();
    return {widest, height};
}

}  // namespace

void Look::SetSpeaker(const LookSpeaker& speaker) {
    Layout().speaker = speaker;
    MarkDirty();
}

void Look::Say(GameObject& g, LookRole role) {
    g.look().said = static_cast<std::uint8_t>(role);
    g.look().rolePass = 0;
    MarkDirty();
}

void Look::Reserve(GameObject& g, float width, float height) {
    g.look().reserveW = std::max(0.f, width);
    g.look().reserveH = std::max(0.f, height);
    g.look().holdHidden = 0;
    MarkDirty();
}

void Look::Hold(GameObject& g, float width, float height) {
    Reserve(g, width, height);
    g.look().holdHidden = g.look().reserveW > 0.f ? 1 : 0;
}

void Look::Hold(GameObject& g, bool asShown) {
    g.look().holdHidden = asShown ? 2 : 1;
    MarkDirty();
}

void Look::SetMeasurer(Measurer measurer) {
    Layout().measurer = std::move(measurer);
    MarkDirty();
}

Vector2 Look::Measure(std::string_view text, bool rich, float pixels, float maxWidth) {
    if (Layout().measurer) return Layout().measurer(text, rich, pixels, maxWidth);
    return Estimate(text, rich, pixels, maxWidth);
}

void Look::Flush() {
    LayoutState& s = Layout();
    if (!detail::lookDirty && s.screenW == Screen::width() && s.screenH == Screen::height()) return;
    detail::lookDirty = false;
    s.screenW = Screen::width();
    s.screenH = Screen::height();
    ++s.pass;
    if (s.speaker.passBegins) s.speaker.passBegins();
    auto& roots = detail::WorldData().roots;
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (GameObject* r = roots[i].get()) FindCanvases(*r);
}

std::uint32_t Look::pass() noexcept { return Layout().pass; }

bool Look::Placed(const GameObject& g) noexcept {
    return g.look().pass != 0 && g.look().pass == Layout().pass && g.activeInHierarchy();
}

LookRole Look::RoleOf(GameObject& g) {
    if (g.look().said != 0) return static_cast<LookRole>(g.look().said);
    return Guess(g);
}

float Look::TextPixels(const Text& t) noexcept { return Pixels(t); }

std::string_view Look::BareName(const GameObject& g) noexcept {
    std::string_view n = g.name();
    if (const std::size_t clone = n.find("(Clone)"); clone != std::string_view::npos && clone > 0)
        n = n.substr(0, clone);
    return n;
}

LookWords Look::WordsOf(const GameObject& g) noexcept {
    return {g.look().words, static_cast<LookSource>(g.look().wordsFrom)};
}

LookWords Look::Ask(const GameObject& g, LookAsk ask) {
    if (Layout().speaker.words) {
        const LookWords w = Layout().speaker.words(g, ask);
        if (!w.text.empty() && w.from != LookSource::None) return w;
    }
    switch (ask) {
        case LookAsk::FigureName:
            return {};
        case LookAsk::Picture:
            if (const auto* sk = Own<SkeletonGraphic>(g)) {
                if (const TrackEntry* cur = sk->GetCurrent(0); cur && !cur->animationName().empty())
                    return {cur->animationName(), LookSource::Animation};
            } else if (const Image* img = Own<Image>(g);
                       img && img->overrideSprite() && !img->overrideSprite()->name.empty()) {
                // The last part of a path says most.
                std::string_view n = img->overrideSprite()->name;
                if (const std::size_t slash = n.rfind('/'); slash != std::string_view::npos)
                    n = n.substr(slash + 1);
                return {n, LookSource::Sprite};
            }
            break;
        default:
            break;
    }
    return {BareName(g), LookSource::Name};
}

float Look::FigureNameRoom(std::string_view name, float pixels) {
    return std::ceil(Measure(name, false, FigureNamePixels(pixels), 1e6f).x) + kGap;
}

bool Look::ScrollIntoView(GameObject& g) {
    Flush();
    if (!Placed(g)) return false;
    bool moved = false;
    for (GameObject* p = g.parent(); p; p = p->parent()) {
        LookState& pl = p->look();
        if (pl.content <= pl.viewH || pl.viewH <= 0.f) continue;
        const LookState& l = g.look();
        const float top = l.y, bottom = l.y + l.h;
        float delta = 0.f;
        if (top < pl.viewY)
            delta = top - pl.viewY;
        else if (bottom > pl.viewY + pl.viewH)
            delta = std::min(bottom - (pl.viewY + pl.viewH), top - pl.viewY);
        if (delta != 0.f) {
            pl.scroll = std::clamp(pl.scroll + delta, 0.f, pl.content - pl.viewH);
            moved = true;
            MarkDirty();
            Flush();
        }
    }
    return moved || Placed(g);
}

void Look::ScrollAt(Vector2 point, float pixels) {
    // The innermost scrolled body under the point, by the last pass's boxes.
    GameObject* best = nullptr;
    std::vector<GameObject*>& walk = Layout().walk;
    walk.clear();
    auto& roots = detail::WorldData().roots;
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (GameObject* r = roots[i].get()) walk.push_back(r);
    while (!walk.empty()) {
        GameObject* g = walk.back();
        walk.pop_back();
        if (!g->activeInHierarchy()) continue;
        const LookState& l = g->look();
        if (Placed(*g) && l.content > l.viewH && point.x >= l.viewX && point.x < l.viewX + l.viewW &&
            point.y >= l.viewY && point.y < l.viewY + l.viewH)
            if (!best || best->look().order <= l.order) best = g;
        for (int i = 0; i < g->childCount(); ++i) walk.push_back(g->GetChild(i));
    }
    if (!best) return;
    LookState& l = best->look();
    l.scroll = std::clamp(l.scroll + pixels, 0.f, std::max(0.f, l.content - l.viewH));
    MarkDirty();
}

void Look::Reset() {
    LayoutState& s = Layout();
    s.speaker = {};
    s.measurer = nullptr;
    s.screenW = s.screenH = -1;
    detail::lookDirty = true;
}

}  // namespace eng
