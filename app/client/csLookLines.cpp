/*
 * Turns the laid-out frame into two text blocks on stdout, one of tap points and map boxes, the
 * other of ship positions. AfterFrame drives both: the look block is rebuilt when eng::Look's pass
 * number changes, by walking the active object tree from the roots, while the units block runs on
 * a timer. Each block is built whole in a member string, compared with the one printed last, and
 * swapped into its place after printing, so an unchanged picture prints nothing. Both are flushed
 * at once because the reader is another process waiting on the lines.
 */
#include "app/client/csLookLines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"

namespace {

constexpr float kUnitsEvery = 0.1f;  // seconds of real time between two unit blocks

// Names from the root; a name its siblings share carries its place among them ("Cell[2]").
void AppendPath(const eng::GameObject& g, std::string& out) {
    const eng::GameObject* parent = g.parent();
    if (parent) {
        AppendPath(*parent, out);
        out += '/';
    }
    out += g.name();
    if (!parent) return;
    // While the loop runs, same counts the siblings met so far that share g's name, so place is
    // g's index among them and same ends as their total. With children Cell, Icon, Cell, Cell, the
    // second Cell gets place 1 and same 3, and prints as "Cell[1]". A name held by one child alone
    // gets no index.
    int place = -1, same = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        const eng::GameObject* sibling = parent->GetChild(i);
        if (sibling == &g) place = same;
        if (sibling->name() == g.name()) ++same;
    }
    if (same > 1) {
        out += '[';
        out += std::to_string(place);
        out += ']';
    }
}

void AppendPoint(float x, float y, std::string& out) {
    out += std::to_string(static_cast<int>(std::lround(x)));
    out += ' ';
    out += std::to_string(static_cast<int>(std::lround(y)));
}

// Where a tap reaches the button: the centre of what shows of its caption (else of its box).
bool TapAt(const eng::GameObject& g, float& x, float& y) {
    const eng::LookState& l = g.look();
    const auto kind = static_cast<eng::LookKind>(l.kind);
    // The caption box counts only when it has a real size; a button without one falls back to its
    // whole box.
    const bool caption =
        (kind == eng::LookKind::Button || kind == eng::LookKind::Toggle) && l.innerW > 0.f && l.innerH > 0.f;
    const float bx = caption ? l.innerX : l.x, by = caption ? l.innerY : l.y;
    // Intersects the box with its clip rectangle and the screen. A box from x 700 to 900 on an 800
    // wide screen, not clipped further, leaves 700 to 800, so the tap goes to 750 and not to the
    // edge at 800.
    const float x0 = std::max({bx, l.clipX, 0.f}), y0 = std::max({by, l.clipY, 0.f});
    const float x1 = std::min(
        {bx + (caption ? l.innerW : l.w), l.clipX + l.clipW, static_cast<float>(eng::Screen::width())});
    const float y1 = std::min(
        {by + (caption ? l.innerH : l.h), l.clipY + l.clipH, static_cast<float>(eng::Screen::height())});
    // Nothing of the box shows, or it only touches an edge; x and y are left as they were.
    if (x1 <= x0 || y1 <= y0) return false;
    x = (x0 + x1) * 0.5f;
    y = (y0 + y1) * 0.5f;
    return true;
}

}  // namespace

void csLookLines::AfterFrame() {
    // The tree walk and a raycast per button run only on a new pass, not on every frame.
    if (eng::Look::pass() != m_uPass) {
        m_uPass = eng::Look::pass();
        m_strTaps.clear();
        m_roots = eng::World::Roots();
        for (eng::GameObject* root : m_roots)
            if (root->activeInHierarchy()) Buttons(*root);
        if (m_strTaps != m_strLastTaps) {
            std::printf("look begin\n%slook end\n", m_strTaps.c_str());
            std::fflush(stdout);
            // The swap leaves the older text in m_strTaps, which is why each pass has to clear it
            // before collecting.
            m_strLastTaps.swap(m_strTaps);
        }
    }
    if (eng::Time::unscaledTime >= m_fNextUnits) {
        // Counted from now and not from the previous due time, so one long frame gives one block
        // and no burst of late ones.
        m_fNextUnits = eng::Time::unscaledTime + kUnitsEvery;
        Units();
    }
}

void csLookLines::Buttons(eng::GameObject& g) {
    // Children go before their parent, so inner lines come first in the block. Testing activeSelf
    // at each step is enough, since AfterFrame starts only from roots that are active in the
    // hierarchy.
    for (int i = 0; i < g.childCount(); ++i) {
        eng::GameObject* c = g.GetChild(i);
        if (c->activeSelf()) Buttons(*c);
    }
    // Called before the button checks below, so that a map box gets its "shows" line even when it
    // has no button or its button cannot be tapped.
    MapBox(g);
    const auto* button = g.GetComponent<eng::Button>();
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable() || !eng::Look::Placed(g))
        return;
    float x = 0.f, y = 0.f;
    if (!TapAt(g, x, y)) return;
    // Only what a tap there reaches: not a button covered by a screen over it.
    const eng::GameObject* hit =
        eng::EventSystem::RaycastAt({x, static_cast<float>(eng::Screen::height()) - y});
    if (!hit || !hit->IsChildOf(&g)) return;
    m_strTaps += "tap ";
    AppendPoint(x, y, m_strTaps);
    m_strTaps += ' ';
    AppendPath(g, m_strTaps);
    m_strTaps += " | ";
    // The caption is the first of these that is not empty: the text of a label found under the
    // button, the words eng::Look holds for it, its bare name.
    const eng::Text* label = g.GetComponentInChildren<eng::Text>();
    if (label && !label->text().empty())
        m_strTaps += label->text();
    else if (const eng::LookWords w = eng::Look::WordsOf(g); !w.text.empty())
        m_strTaps += w.text;
    else
        m_strTaps += eng::Look::BareName(g);
    m_strTaps += '\n';
}

// A box on a map: where it shows and the words of the labels it shows, so that a player outside
// sees what a tap there chose.
void csLookLines::MapBox(eng::GameObject& g) {
    // All three conditions must hold: the box was placed, its role is Mapped and its kind is
    // Panel. Other objects add no line.
    if (!eng::Look::Placed(g) || eng::Look::RoleOf(g) != eng::LookRole::Mapped ||
        g.look().kind != static_cast<std::uint8_t>(eng::LookKind::Panel))
        return;
    const eng::LookState& l = g.look();
    m_strTaps += "shows ";
    AppendPoint(l.x + l.w * 0.5f, l.y + l.h * 0.5f, m_strTaps);
    m_strTaps += ' ';
    AppendPath(g, m_strTaps);
    m_strTaps += " |";
    m_objWords.clear();
    g.GetComponentsInChildren<eng::Text>(m_objWords);
    for (const eng::Text* t : m_objWords) {
        // Hidden and empty labels are skipped, so the line carries just the words on show. A box
        // with none still prints its place and path.
        if (!t->gameObject()->activeInHierarchy() || t->text().empty()) continue;
        m_strTaps += ' ';
        m_strTaps += t->text();
    }
    m_strTaps += '\n';
}

void csLookLines::Units() {
    m_strUnits.clear();
    csGameManager* gm = csGameManager::INSTANCE.get();
    const eng::Camera* cam = eng::Camera::main();
    // Outside a running battle m_strUnits stays empty. It then differs from the last printed block
    // once, so the end of a battle is announced by one empty units block.
    if (gm && cam && gm->gameObject()->activeInHierarchy() && gm->ISGAMING()) {
        const float h = static_cast<float>(eng::Screen::height());
        if (const csHero* hero = gm->HERO()) {
            // Where it shows, and where it is in the battle (tenths of a world unit): the camera
            // follows it, so only the second tells that it moved.
            const eng::Vector3 w = hero->transform()->position();
            const eng::Vector3 p = cam->WorldToScreenPoint(w);
            m_strUnits += "hero ";
            AppendPoint(p.x, h - p.y, m_strUnits);
            m_strUnits += ' ';
            // AppendPoint rounds to whole numbers, so the factor of ten keeps one decimal: a world
            // x of 1.26 prints as 13.
            AppendPoint(w.x * 10.f, w.y * 10.f, m_strUnits);
            m_strUnits += '\n';
        }
        if (const eng::GameObject* enemies = gm->m_EnemyManager.get())
            for (int i = 0; i < enemies->childCount(); ++i) {
                const eng::GameObject* obj = enemies->GetChild(i);
                // The character may sit below the enemy manager's child: the position is taken
                // from the character, the printed name from the child. Inactive children are not
                // searched.
                const auto* unit =
                    obj->activeInHierarchy() ? obj->GetComponentInChildren<csCharacter>() : nullptr;
                if (!unit || unit->DEAD() || unit->OUT()) continue;
                const eng::Vector3 p = cam->WorldToScreenPoint(unit->transform()->position());
                m_strUnits += "enemy ";
                AppendPoint(p.x, h - p.y, m_strUnits);
                m_strUnits += ' ';
                m_strUnits += obj->name();
                m_strUnits += '\n';
            }
    }
    if (m_strUnits == m_strLastUnits) return;
    std::printf("units begin\n%sunits end\n", m_strUnits.c_str());
    std::fflush(stdout);
    m_strLastUnits.swap(m_strUnits);
}
