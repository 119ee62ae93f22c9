// The explorer: every control the screens show, pressed once, screen after screen.
#include <algorithm>
#include <string_view>

#include "app/client/csScreenshots.h"
#include "app/client/csWalk.h"
#include "app/client/journey/csHoldingNavigator.h"
#include "app/client/journey/csJourneyRun.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"

namespace {

constexpr int kPressAnswerFrames = 1800;  // a press's requests are answered within 30 s

// Controls left unpressed while exploring: they change a team in the client, which the team
// screen's exit then stores (a team store is an action of its own), or refuses to leave with.
constexpr std::string_view kLeftAlone[] = {"Equip", "Releasebutton", "Release"};

bool LeftAlone(std::string_view path) {
    for (std::string_view edit : kLeftAlone)
        if (path == edit ||
            (path.size() > edit.size() && path.ends_with(edit) && path[path.size() - edit.size() - 1] == '/'))
            return true;
    return false;
}

bool Pressable(const eng::GameObject& g) {
    if (!g.activeInHierarchy() || !eng::Look::Placed(g)) return false;
    if (const auto* b = g.GetComponent<eng::Button>()) return b->IsInteractable();
    if (const auto* t = g.GetComponent<eng::Toggle>()) return t->IsInteractable();
    return false;
}

// The controls shown under `g` that belong to `host`: not those of a screen or popup shown inside
// it (it is pressed through once it opens), nor its exits (the way out is pressed last).
void Controls(eng::GameObject* g, const eng::GameObject* host, const eng::GameObject* also,
              std::vector<eng::GameObject*>& out) {
    if (!g->activeInHierarchy()) return;
    if (g != host && g != also && walk::IsHost(*g)) return;
    if (Pressable(*g) && eng::Look::RoleOf(*g) != eng::LookRole::Exit) out.push_back(g);
    for (int i = 0; i < g->childCount(); ++i) Controls(g->GetChild(i), host, also, out);
}

// Of the screens a press showed, the one it opened: the topmost, or the screen it stands in when
// that showed too (a screen's own panel). Screens shown again beneath it (the one that opened
// what it hid) are not what the press opened.
eng::GameObject* OpenedOf(const std::vector<eng::GameObject*>& screens) {
    eng::GameObject* top = nullptr;
    for (eng::GameObject* h : screens)
        if (!top || h->look().order > top->look().order) top = h;
    for (eng::GameObject* h : screens)
        if (top && h != top && top->IsChildOf(h)) top = h;
    return top;
}

}  // namespace

std::string csJourneyRun::NameOf(const eng::GameObject& host) {
    const std::string cls = journey::ClassOf(host);
    return cls.empty() ? walk::Bare(host.name()) : cls;
}

void csJourneyRun::Collect(eng::GameObject* host, std::vector<std::string>& met,
                           std::vector<std::string>& queue) {
    std::vector<eng::GameObject*> controls;
    // The lobby is its canvas: its own panel, its bottom menu and what else shows there.
    Controls(host, host, host == walk::LobbyCanvas() ? LobbyPanel() : nullptr, controls);
    for (eng::GameObject* c : controls) {
        // Cells of one list share their names: one of them stands for all.
        const std::string key = walk::PathUnder(host, c);
        if (std::find(met.begin(), met.end(), key) != met.end()) continue;
        met.push_back(key);
        if (!LeftAlone(key)) queue.push_back(key);
    }
}

eng::Task csJourneyRun::ClosePopups(std::vector<eng::GameObject*> popups, std::string what, bool held) {
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        eng::Ref<eng::GameObject> popup(*it);
        if (!popup || !popup->activeInHierarchy()) continue;
        const auto* message = popup->GetComponent<csMessagePopup>();
        if (message && walk::IsFailurePopup(*message) && !held)
            FailLine("press " + what + ": failure popup \"" + message->m_strMessage->text() + "\"");
        // Each question or notice pictured the first time it says what it says.
        const std::string said =
            message && message->m_strMessage ? message->m_strMessage->text() : std::string();
        if (m_Pictured.insert(NameOf(*popup) + "\n" + said).second) {
            screenshots::Request("popup-" + NameOf(*popup));
            eng::Task pictured = Drawn();
            co_await pictured;
            if (!popup || !popup->activeInHierarchy()) continue;
        }
        eng::TaskOf<bool> leave = Leave(popup);
        co_await leave;
    }
}

eng::TaskOf<eng::GameObject*> csJourneyRun::Reopen(eng::Ref<eng::GameObject> parent, Way way) {
    Trace("reopen " + Join(way) + " from " + (parent ? NameOf(*parent) : std::string("-")));
    // Its opener pressed again where it is, when the screen it was pressed on shows on top.
    if (parent && parent->activeInHierarchy() && Top() == parent.get() && !way.empty()) {
        if (eng::GameObject* opener = FindByNames(parent.get(), way.back().control)) {
            std::string why;
            if (walk::Tap(*opener, why)) {
                eng::TaskOf<bool> rest = Rest(1800);
                co_await rest;
                co_return Top();
            }
        }
    }
    eng::TaskOf<eng::GameObject*> reach = Reach(std::move(way));
    co_return co_await reach;
}

eng::Task csJourneyRun::Explore(eng::Ref<eng::GameObject> host, Way way, eng::Ref<eng::GameObject> parent) {
    const bool lobby = way.empty();
    const std::string name = lobby ? std::string("the lobby") : NameOf(*host);
    std::vector<std::string> met, queue;
    if (host) Collect(host.get(), met, queue);
    for (std::size_t i = 0; i < queue.size() && !m_bStuck; ++i) {
        // Back where this screen shows on top: a press may have left it.
        const bool here = lobby ? AtLobby() : host && host->activeInHierarchy() && Top() == host.get();
        if (!here) {
            if (lobby) {
                eng::TaskOf<bool> back = BackToLobby();
                co_await back;
            } else {
                eng::TaskOf<eng::GameObject*> reach = Reopen(parent, way);
                eng::GameObject* again = co_await reach;
                // What a press changed (a mode the screen is left in) may keep it from opening
                // the same way again: the rest of its controls go unpressed, said, not failed.
                if (!again || NameOf(*again) != name) {
                    walk::Print("screen " + name + ": not opened again by " + Join(way) + " (" +
                                (again ? NameOf(*again) + " shows instead" : m_strReachWhy) + "), " +
                                std::to_string(queue.size() - i) + " of its controls left unpressed");
                    co_return;
                }
                host = again;
            }
        }
        eng::GameObject* control = FindByNames(host.get(), queue[i]);
        if (!control || !Pressable(*control)) continue;  // shown only in another state of the screen
        Way next = way;
        next.push_back({queue[i], {}});
        const std::vector<eng::GameObject*> before = ShownHosts();
        const std::size_t mark = LogMark();
        std::string why;
        if (!walk::Tap(*control, why)) {
            FailLine("press " + Join(next) + ": " + why);
            continue;
        }
        ++m_iPresses;
        Trace("press " + Join(next));
        eng::TaskOf<bool> rest = Rest(kPressAnswerFrames);
        if (!co_await rest) FailLine("press " + Join(next) + ": its requests were not answered in time");
        NoteShown(Join(next));
        {
            eng::Task pictured = Drawn();
            co_await pictured;
        }
        bool held = false;
        for (std::size_t k = mark; k < m_arrLog.size(); ++k) held = held || m_arrLog[k].held;
        if (m_Holding) held = !m_Holding->TakeHeld().empty() || held;

        std::vector<eng::GameObject*> popups, screens;
        for (eng::GameObject* h : walk::Added(before, ShownHosts()))
            (h->GetComponent<csMessagePopup>() ? popups : screens).push_back(h);
        eng::Ref<eng::GameObject> opened = OpenedOf(screens);
        if (!popups.empty()) {
            eng::Task close = ClosePopups(popups, Join(next), held);
            co_await close;
        }
        if (opened && opened->activeInHierarchy()) {
            const std::string cls = NameOf(*opened);
            next.back().opens = cls;
            // Drawn beneath what was shown before: a finger cannot reach it.
            eng::GameObject* top = Top();
            if (top != opened.get() && top && !top->IsChildOf(opened.get()) &&
                top->look().order > opened->look().order && !top->GetComponent<csMessagePopup>()) {
                FailLine("screen " + cls + ": opens beneath " + NameOf(*top) + " (by " + Join(next) + ")");
                opened->SetActive(false);
                continue;
            }
            if (m_Explored.insert(cls).second) {
                int labels = 0, rows = 0;
                walk::CountContent(opened.get(), labels, rows);
                if (labels == 0 && rows == 0) FailLine("screen " + cls + ": shows no text and no rows");
                eng::Task inner = Explore(opened, next, host);
                co_await inner;
            }
            eng::TaskOf<bool> leave = Leave(opened);
            co_await leave;
        }
        // A tab of this screen may have shown controls of its own: they come next.
        const bool still = lobby ? AtLobby() : host && host->activeInHierarchy() && Top() == host.get();
        if (still) Collect(host.get(), met, queue);
    }
}

eng::Task csJourneyRun::ExploreAll() {
    {
        eng::TaskOf<bool> back = BackToLobby();
        co_await back;
    }
    csNavigator* inner = csNavigator::CURRENT;
    if (inner) {
        m_Holding = std::make_unique<journey::csHoldingNavigator>(*inner);
        csNavigator::CURRENT = m_Holding.get();
    }
    m_bHolding = true;
    {
        eng::Task explore = Explore(eng::Ref<eng::GameObject>(walk::LobbyCanvas()), {}, {});
        co_await explore;
    }
    {
        eng::TaskOf<bool> back = BackToLobby();
        co_await back;
    }
    m_bHolding = false;
    if (inner && csNavigator::CURRENT == m_Holding.get()) csNavigator::CURRENT = inner;
    walk::Print("explored: " + std::to_string(m_iPresses) + " presses");
}
