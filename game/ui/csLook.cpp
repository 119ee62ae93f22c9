#include "game/ui/csLook.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLookCaptions.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPictureStandins.h"
#include "game/ui/csPrefabEng.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"
#include "game/ui/csUIView.h"

namespace csLook {

namespace {

bool Has(std::string_view name, std::string_view part) {
    if (part.size() > name.size()) return false;
    for (std::size_t i = 0; i + part.size() <= name.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < part.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(name[i + k])) ==
                   std::tolower(static_cast<unsigned char>(part[k]));
        if (same) return true;
    }
    return false;
}

bool Is(std::string_view name, std::string_view other) {
    return name.size() == other.size() && Has(name, other);
}

template <class T>
const T* Get(const eng::GameObject& g) {
    for (int i = 0; i < g.componentCount(); ++i)
        if (const auto* t = dynamic_cast<const T*>(g.GetComponentAt(i))) return t;
    return nullptr;
}

template <class T>
bool HasComponent(const eng::GameObject& g) {
    return Get<T>(g) != nullptr;
}

bool EndsWith(std::string_view name, std::string_view end) {
    return name.size() > end.size() && Is(name.substr(name.size() - end.size()), end);
}

bool IsExitName(std::string_view n) {
    for (std::string_view e : {"Exit", "btnExit", "Close", "btnClose", "Closebutton", "btnBack", "Backbutton",
                               "ExitButton", "btnX", "Exitbutton"})
        if (Is(n, e)) return true;
    return false;
}

bool IsMarkName(std::string_view n) {
    for (std::string_view m : {"Alimicon", "Alim", "Newtag", "Newicon", "New", "Redpoint", "Redicon",
                               "Noticeicon", "Badge", "Newmark", "Markicon"})
        if (Is(n, m)) return true;
    return false;
}

bool IsFaceName(std::string_view n) {
    for (std::string_view f : {"On", "Off", "Select", "Selected", "Focus", "Glow", "Light", "Dim", "Frame",
                               "Line", "Shadow", "Bg", "Back", "Background", "Outline", "Effect", "Deco"})
        if (Is(n, f)) return true;
    return Has(n, "back") && n.size() <= 6;  // "Back0", "Back1"
}

// Nothing in it that reads: no label, control or picture below it.
bool Blank(const eng::GameObject& g) {
    if (HasComponent<eng::Text>(g) || HasComponent<eng::Selectable>(g)) return false;
    for (int i = 0; i < g.childCount(); ++i)
        if (!Blank(*g.GetChild(i))) return false;
    return true;
}

// ---- words ----

// Words made for one pass (an icon's name with its rank), kept until the next begins; the strings
// keep their room, so a steady screen makes none.
struct Arena {
    std::deque<std::string> words;
    std::size_t used = 0;
    std::string& Next() {
        if (used == words.size()) words.emplace_back();
        std::string& s = words[used++];
        s.clear();
        return s;
    }
};

Arena& Made() {
    static Arena* a = new Arena;
    return *a;
}

void PassBegins() { Made().used = 0; }

eng::LookWords Said(std::string_view text, eng::LookSource from) {
    return text.empty() ? eng::LookWords{} : eng::LookWords{text, from};
}

// A unit's name with its rank and its stars: "Linda A ★★★".
eng::LookWords Unit(const jsText& name, const std::u16string& rank, int stars) {
    if (!name || name->empty()) return {};
    std::string& s = Made().Next();
    s = *name;
    if (!rank.empty()) {
        s += ' ';
        s += eng::Utf16ToUtf8(rank);
    }
    if (stars > 0) s += ' ';
    for (int i = 0; i < std::min(stars, 10); ++i) s += "\u2605";
    return {s, eng::LookSource::Tables};
}

template <class Row>
const Row* RowOf(const std::map<int32_t, std::shared_ptr<Row>>& table, int32_t index) {
    const auto it = table.find(index);
    return it == table.end() || !it->second ? nullptr : it->second.get();
}

// What a unit's icon is of: the unit's name from the tables and its rank (parts: their grade).
eng::LookWords IconWords(const eng::GameObject& g) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (const auto* op = Get<csOperatoricon>(g)) {
        const jsOperatordata* row = op->m_lpOperatordata.get();
        // A copy of another icon holds the operator but not its row: the portrait says which it is.
        if (!row && db) row = RowOf(db->m_hashOperators, op->m_Myoperatordata.m_iOperatorindex);
        if (!row) return {};
        const bool owned = op->m_Myoperatordata.m_iOperatorindex != csOperatoricon::kNotOwnedIndex;
        return Unit(row->NAME, owned ? op->m_Myoperatordata.m_strRank : std::u16string(), row->STAR);
    }
    if (db == nullptr) return {};
    if (const auto* st = Get<csStrikericon>(g)) {
        const jsStrikerdata* row = RowOf(db->m_hashStrikers, st->m_Mystrikerdata.m_iStrikerindex);
        return row ? Unit(row->NAME, st->m_Mystrikerdata.m_strRank, row->STAR) : eng::LookWords{};
    }
    if (const auto* ship = Get<csSpaceshipicon>(g)) {
        const jsSpaceship* row = RowOf(db->m_hashSpaceships, ship->m_Myspaceshipdata.m_iSpaceshipindex);
        return row ? Unit(row->NAME, ship->m_Myspaceshipdata.m_strRank, 0) : eng::LookWords{};
    }
    if (const auto* parts = Get<csPartsicon>(g)) {
        const jsParts* row = RowOf(db->m_hashPartses, parts->m_Mypartsdata.m_iPartindex);
        if (!row || !row->NAME || row->NAME->empty()) return {};
        std::string& s = Made().Next();
        s = *row->NAME;
        // "tier", as the part's detail names the same figure
        if (const int tier = parts->m_Mypartsdata.m_arrTier[0]; tier > 0)
            s += " (tier " + std::to_string(tier) + ")";
        return {s, eng::LookSource::Tables};
    }
    return {};
}

// A unit's icon that holds no unit yet: an empty place for one (one holding a unit the tables lack
// is not empty).
bool EmptyIcon(const eng::GameObject& g) {
    if (const auto* op = Get<csOperatoricon>(g)) return !op->m_lpOperatordata;
    if (const auto* st = Get<csStrikericon>(g)) return st->m_Mystrikerdata.m_iStrikerindex == 0;
    if (const auto* ship = Get<csSpaceshipicon>(g)) return ship->m_Myspaceshipdata.m_iSpaceshipindex == 0;
    if (const auto* parts = Get<csPartsicon>(g)) return parts->m_Mypartsdata.m_iPartindex == 0;
    return false;
}

// The popup or screen `g` is shown on: the nearest such ancestor, by the roles the pass gave.
eng::LookRole HostRole(const eng::GameObject& g) {
    for (const eng::GameObject* p = g.parent(); p; p = p->parent()) {
        const auto r = static_cast<eng::LookRole>(p->look().role);
        if (r == eng::LookRole::Popup || r == eng::LookRole::Screen) return r;
    }
    return eng::LookRole::Auto;
}

// A label showing a bare figure: digits with at most separators and signs ("350", "00:17", "3/5"),
// its markup aside.
bool BareFigure(const eng::Text& t) {
    bool digit = false;
    std::string shown = t.supportRichText() ? eng::StripRichTextTags(t.text()) : t.text();
    // A unit in capitals or a place's ending ("PT", "DAY", "rd"); written close, "pt" too.
    const auto unitWord = [](std::string_view w, bool close) {
        bool capitals = !w.empty();
        for (const char c : w) capitals = capitals && std::isupper(static_cast<unsigned char>(c));
        return capitals || w == "st" || w == "nd" || w == "rd" || w == "th" || (close && w == "pt");
    };
    // A unit after the figure ("120 PT", "3 DAY") says what it counts, not what it is of; nor does
    // a place's ending ("3 rd").
    if (const std::size_t space = shown.rfind(' ');
        space != std::string::npos && shown.size() - space <= 4 &&
        unitWord(std::string_view(shown).substr(space + 1), false))
        shown.resize(space);
    // A unit or an ending written close ("120PT", "4000pt", "3th", "40LEVEL", its markup aside)
    // likewise.
    std::size_t letters = 0;
    while (letters < shown.size() && letters < 5 &&
           std::isalpha(static_cast<unsigned char>(shown[shown.size() - 1 - letters])))
        ++letters;
    if (letters > 0 && letters < shown.size() &&
        std::isdigit(static_cast<unsigned char>(shown[shown.size() - 1 - letters])) &&
        unitWord(std::string_view(shown).substr(shown.size() - letters), true))
        shown.resize(shown.size() - letters);
    // A count's "X" before its number ("X30") is the times sign the game writes.
    if (shown.size() > 1 && shown.front() == 'X') shown.erase(0, 1);
    for (const char c : shown) {
        if (c >= '0' && c <= '9') {
            digit = true;
            continue;
        }
        // Letters of any script, markup: words, not a bare figure.
        if (std::strchr(" \t:,./%+-x()[]", c) == nullptr || c == '\0') return false;
    }
    // A percentage whose number formats as nothing ("%") is a figure still.
    return digit || shown.find('%') != std::string::npos;
}

// Names that say nothing of what they hold.
bool SaysNothing(std::string_view n) {
    for (std::string_view plain :
         {"Text", "Label", "Value", "Number", "Num", "Txt", "Count", "Amount", "Inner"})
        if (n == plain) return true;
    return n.empty();
}

// A spaceship's icon of a kind not owned writes its price where an owned one's level stands: the
// price, in the money its shown mark says.
eng::LookWords PriceOfShip(const eng::GameObject& label) {
    const eng::GameObject* holder = label.parent();
    const auto* ship = holder != nullptr ? Get<csSpaceshipicon>(*holder) : nullptr;
    if (ship == nullptr || ship->m_Myspaceshipdata.m_iUniqindex != 0 ||
        (ship->m_strLevel[0].get() != Get<eng::Text>(label) &&
         ship->m_strLevel[1].get() != Get<eng::Text>(label)))
        return {};
    const eng::GameObject* crystal = ship->m_objCrystal.get();
    const eng::GameObject* gold = ship->m_objGold.get();
    if (crystal != nullptr && crystal->activeSelf()) return {"Price (crystal)", eng::LookSource::Captions};
    if (gold != nullptr && gold->activeSelf()) return {"Price (gold)", eng::LookSource::Captions};
    return {"Price", eng::LookSource::Captions};
}

eng::LookWords FigureWords(const eng::GameObject& label) {
    const eng::Text* t = Get<eng::Text>(label);
    if (!t || !BareFigure(*t)) return {};
    if (const eng::LookWords price = PriceOfShip(label); !price.text.empty()) return price;
    // A figure whose shown mark says its unit (a price's money or crystal mark, a bare node in place
    // of its art): the mark's words.
    for (int i = 0; i < label.childCount(); ++i) {
        const eng::GameObject* mark = label.GetChild(i);
        if (!mark->activeSelf() || mark->childCount() > 0 || mark->componentCount() > 1) continue;
        if (const std::string_view c = csLookCaptions::Find(*mark); !c.empty())
            return {c, eng::LookSource::Captions};
    }
    if (const std::string_view c = csLookCaptions::Find(label); !c.empty())
        return {c, eng::LookSource::Captions};
    if (!SaysNothing(eng::Look::BareName(label))) return {eng::Look::BareName(label), eng::LookSource::Name};
    // A label named for its kind says what it is through the node that holds it (a "Gold" box with
    // its icon and figure); a control's caption says it through the control.
    const eng::GameObject* holder = label.parent();
    if (!holder || HasComponent<eng::Selectable>(*holder) || HasComponent<eng::Canvas>(*holder)) return {};
    if (const std::string_view c = csLookCaptions::Find(*holder); !c.empty())
        return {c, eng::LookSource::Captions};
    return Said(eng::Look::BareName(*holder), eng::LookSource::Name);
}

// A screen's own title label, where its template has one.
eng::LookWords TitleLabel(const eng::GameObject& screen) {
    for (const char* path :
         {"Title", "Titletext", "Title/Text", "Title/Titlelayount/Titleeng", "Title/Titlelayount/Titlekor"})
        if (const eng::GameObject* c = screen.FindChild(path))
            if (const eng::Text* t = Get<eng::Text>(*c); t && !t->text().empty())
                return {t->text(), eng::LookSource::Label};
    return {};
}

// The art's second copy of a shown sibling label ("Level2" beside "Level") with the same words.
// So is a button's enabled face's caption ("enable/text") over its own "text" with the same words.
bool SecondCopy(const eng::GameObject& g) {
    const std::string_view name = g.name();
    const eng::Text* t = Get<eng::Text>(g);
    const eng::GameObject* p = g.parent();
    if (!t || !p || t->text().empty()) return false;
    const eng::GameObject* first = nullptr;
    if (name.size() >= 2 && name.back() == '2')
        first = p->FindChild(name.substr(0, name.size() - 1));
    else if (name == "text" && p->name() == "enable" && p->parent())
        first = p->parent()->FindChild("text");
    const eng::Text* ft = first ? Get<eng::Text>(*first) : nullptr;
    return ft && first->activeSelf() && ft->text() == t->text();
}

// A control's chosen face (its "Selected", its "On") that only repeats the control's own labels, each
// beside the label of its name with the same words: the art draws it over the control, so it
// says nothing more and takes no room.
bool FaceOfCopies(const eng::GameObject& g) {
    const eng::GameObject* control = g.parent();
    if (control == nullptr || !IsFaceName(g.name()) || g.childCount() == 0) return false;
    bool copies = false;
    for (int i = 0; i < g.childCount(); ++i) {
        const eng::GameObject* c = g.GetChild(i);
        if (!c->activeSelf()) continue;
        const eng::Text* t = Get<eng::Text>(*c);
        if (t == nullptr || c->childCount() > 0) return false;
        if (t->text().empty()) continue;
        const eng::GameObject* first = control->FindChild(c->name());
        const eng::Text* ft = first != nullptr && first != &g ? Get<eng::Text>(*first) : nullptr;
        if (ft == nullptr || !first->activeSelf() || ft->text() != t->text()) return false;
        copies = true;
    }
    return copies;
}

// A switch (a button with its "On" and "Off" faces) says its state after what it sets.
eng::LookWords WithState(const eng::GameObject& g, eng::LookWords w) {
    const eng::GameObject* on = g.FindChild("On");
    const eng::GameObject* off = g.FindChild("Off");
    if (w.text.empty() || !on || !off || on->activeSelf() == off->activeSelf() ||
        !HasComponent<eng::Button>(g))
        return w;
    std::string& s = Made().Next();
    s.assign(w.text);
    s += on->activeSelf() ? ": on" : ": off";
    std::string& other = Made().Next();
    other.assign(w.text);
    other += on->activeSelf() ? ": off" : ": on";
    return {s, w.from, other};
}

// A bar whose own "Name" label writes its value (a result's hits, damage, healing): the bar is
// drawn whole, so its caption carries the value.
eng::LookWords WithValue(const eng::GameObject& g, eng::LookWords w) {
    if (w.text.empty() || !HasComponent<eng::Slider>(g)) return w;
    const eng::GameObject* name = g.FindChild("Name");
    const eng::Text* t = name != nullptr && name->activeSelf() ? Get<eng::Text>(*name) : nullptr;
    if (t == nullptr || t->text().empty()) return w;
    std::string& s = Made().Next();
    s.assign(w.text);
    s += ' ';
    s += t->supportRichText() ? eng::StripRichTextTags(t->text()) : t->text();
    return {s, w.from};
}

}  // namespace

eng::LookRole RoleOf(const eng::GameObject& g) {
    const std::string_view name = g.name();
    if (SecondCopy(g) || FaceOfCopies(g)) return eng::LookRole::Skip;
    if (HasComponent<csUIView>(g) || HasComponent<csLoadingManager>(g))
        return Has(name, "popup") ? eng::LookRole::Popup : eng::LookRole::Screen;
    // Templates and localised templates named as popups or views (the plain-component ones too).
    if (g.sourceTemplate() || HasComponent<csPrefabEng>(g)) {
        if (Has(name, "popup")) return eng::LookRole::Popup;
        const std::string_view bare = name.substr(0, name.find("(Clone)"));
        if (EndsWith(bare, "view")) return eng::LookRole::Screen;
        // A battle's or a draw's outcome (cleared, failed, the result) is shown over what led to it.
        if (EndsWith(bare, "clear") || EndsWith(bare, "fail") || EndsWith(bare, "result"))
            return eng::LookRole::Popup;
    }
    // What a scroll view scrolls: rows of a list, or cells along a line when it scrolls sideways.
    if (g.parent() && Is(g.parent()->name(), "Viewport") && g.parent()->parent())
        if (const auto* scroll = Get<eng::ScrollRect>(*g.parent()->parent()))
            return scroll->horizontal() && !scroll->vertical() ? eng::LookRole::Row : eng::LookRole::List;
    if (HasComponent<eng::Button>(g) && IsExitName(name)) return eng::LookRole::Exit;
    if (IsMarkName(name) && Blank(g)) return eng::LookRole::Badge;
    if (IsFaceName(name) && Blank(g)) return eng::LookRole::Overlay;
    return eng::LookRole::Auto;
}

bool IsCaption(const eng::GameObject& label) {
    const std::string_view n = label.name();
    for (std::string_view c :
         {"Text", "Label", "Caption", "Name", "Title", "txt", "Text (Legacy)", "Text (TMP)"})
        if (Is(n, c)) return true;
    return false;
}

eng::LookWords WordsOf(const eng::GameObject& g, eng::LookAsk ask) {
    switch (ask) {
        case eng::LookAsk::FigureName:
            return FigureWords(g);
        case eng::LookAsk::Blank:
            return Said(csLookCaptions::Find(g, true), eng::LookSource::Captions);
        case eng::LookAsk::Title: {
            if (const std::string_view c = csLookCaptions::Find(g); !c.empty())
                return {c, eng::LookSource::Captions};
            return TitleLabel(g);
        }
        case eng::LookAsk::Caption:
        case eng::LookAsk::Picture: {
            if (const eng::LookWords unit = IconWords(g); !unit.text.empty()) return unit;
            if (EmptyIcon(g) && csLookCaptions::Find(g).empty()) return {"empty", eng::LookSource::Captions};
            // A picture of the tables says what it is of; one only art explains, the captions' words.
            if (const eng::Image* img = Get<eng::Image>(g); img && img->overrideSprite()) {
                if (const std::string_view w = PictureWords(img->overrideSprite()); !w.empty())
                    return {w, eng::LookSource::Tables};
                if (std::string& w = Made().Next();
                    csLookCaptions::FindPicture(img->overrideSprite()->name, w))
                    return {w, eng::LookSource::Captions};
            }
            // A popup is closed, a screen is left.
            if (eng::Look::BareName(g) == "Exit" && HostRole(g) == eng::LookRole::Popup)
                return {"Close", eng::LookSource::Captions};
            return WithValue(g, WithState(g, Said(csLookCaptions::Find(g), eng::LookSource::Captions)));
        }
    }
    return {};
}

void Install() {
    eng::LookSpeaker s;
    s.role = &RoleOf;
    s.caption = &IsCaption;
    s.words = &WordsOf;
    s.passBegins = &PassBegins;
    eng::Look::SetSpeaker(s);
}

void SetRole(eng::GameObject* g, eng::LookRole role) {
    if (g) eng::Look::Say(*g, role);
}

}  // namespace csLook
