#include "game/ui/csLook.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csPrefabEng.h"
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
bool HasComponent(const eng::GameObject& g) {
    for (int i = 0; i < g.componentCount(); ++i)
        if (dynamic_cast<const T*>(g.GetComponentAt(i))) return true;
    return false;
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

}  // namespace

eng::LookRole RoleOf(const eng::GameObject& g) {
    const std::string_view name = g.name();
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
    if (HasComponent<eng::Button>(g) && IsExitName(name)) return eng::LookRole::Exit;
    if (IsMarkName(name) && Blank(g)) return eng::LookRole::Badge;
    if (IsFaceName(name) && Blank(g)) return eng::LookRole::Overlay;
    return eng::LookRole::Auto;
}

void Install() { eng::Look::SetResolver(&RoleOf); }

void SetRole(eng::GameObject* g, eng::LookRole role) {
    if (!g) return;
    g->look().role = static_cast<std::uint8_t>(role);
    eng::Look::MarkDirty();
}

}  // namespace csLook
