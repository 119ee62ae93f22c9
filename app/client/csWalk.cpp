/*
 * Helpers that read the live object tree of the lobby and press its controls. Objects are named by
 * paths or sibling-number trails, screens are found by walking the tree and comparing the list
 * from before a press with the one after, and Busy tells whether anything is still in flight. Taps
 * go through eng::TapControl, while the back key is set directly in eng::Input and stays down
 * until ReleaseInput runs on a later frame. The managers are reached through their INSTANCE
 * references, which are tested for null because a scene may not have them.
 */
#include "app/client/csWalk.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/net/csNetworkManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace walk {

namespace {

// Set while BackKey's press is still down, so that ReleaseInput lifts the key only when this code
// pressed it.
bool g_backHeld = false;

bool HasVisibleText(const eng::Text& t) {
    return std::any_of(t.text().begin(), t.text().end(), [](char c) { return c != ' ' && c != '\n'; });
}

// Matches a part of the name, case-sensitively: "MailList" and "Contents" pass, "playlist"
// doesn't.
bool IsListName(std::string_view n) {
    for (std::string_view part : {"Content", "content", "list", "List", "Rows", "Cards", "Grid", "Items"})
        if (n.find(part) != std::string_view::npos) return true;
    return false;
}

}  // namespace

// Flushed per line, so the output is complete up to the last line even when it goes to a pipe or
// the process dies.
void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Cuts from the first "(Clone)" to the end, so anything after the mark goes too.
std::string Bare(std::string name) {
    if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
    return name;
}

eng::GameObject* LobbyCanvas() {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby ? lobby->gameObject()->FindChild("Canvas") : nullptr;
}

// Climbs from `g` and puts each name in front. `root` itself is left out, so `g` == `root` gives
// an empty path; if `root` is not above `g`, the path runs from the top of the tree.
std::string PathUnder(const eng::GameObject* root, const eng::GameObject* g) {
    std::string path;
    for (; g && g != root; g = g->parent())
        path = path.empty() ? Bare(g->name()) : Bare(g->name()) + "/" + path;
    return path;
}

std::string TrailUnder(const eng::GameObject* root, const eng::GameObject* g) {
    std::string trail;
    for (; g && g != root; g = g->parent()) {
        const std::string at = std::to_string(g->GetSiblingIndex());
        trail = trail.empty() ? at : at + "/" + trail;
    }
    return trail;
}

// Takes one number per turn: "3/0/2" goes to child 3, its child 0, then that one's child 2. An
// empty trail gives `root` back. The parts must be numbers, as TrailUnder writes them, since
// std::stoi throws on anything else.
eng::GameObject* FollowTrail(eng::GameObject* root, const std::string& trail) {
    eng::GameObject* g = root;
    for (std::size_t at = 0; g && at < trail.size();) {
        std::size_t end = trail.find('/', at);
        if (end == std::string::npos) end = trail.size();
        const int index = std::stoi(trail.substr(at, end - at));
        // A list rebuilt with fewer children may lack this index; null ends the loop and is the
        // result.
        g = index < g->childCount() ? g->GetChild(index) : nullptr;
        at = end + 1;
    }
    return g;
}

bool IsHost(const eng::GameObject& g) {
    if (!eng::Look::Placed(g)) return false;
    const auto kind = static_cast<eng::LookKind>(g.look().kind);
    return kind == eng::LookKind::Screen || kind == eng::LookKind::Popup;
}

// A parent is added before its children, which gives the outermost-first order. The loading
// manager's object is left out, but its children are still walked.
void Hosts(eng::GameObject* g, std::vector<eng::GameObject*>& out) {
    if (!g || !g->activeInHierarchy()) return;
    if (IsHost(*g) && !g->GetComponent<csLoadingManager>()) out.push_back(g);
    for (int i = 0; i < g->childCount(); ++i) Hosts(g->GetChild(i), out);
}

// Compares addresses only and never reads through `before`, so objects destroyed since then do no
// harm there. The order of `now` is kept.
std::vector<eng::GameObject*> Added(const std::vector<eng::GameObject*>& before,
                                    const std::vector<eng::GameObject*>& now) {
    std::vector<eng::GameObject*> added;
    for (eng::GameObject* h : now)
        if (std::find(before.begin(), before.end(), h) == before.end()) added.push_back(h);
    return added;
}

bool Busy() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    const csNetworkManager* net = user ? user->m_NetworkManager.get() : nullptr;
    if (net && net->IsReceiving()) return true;
    const csLoadingManager* loading = csLoadingManager::INSTANCE.get();
    // The overlay counts only when it is both active and has a show count above zero.
    return loading && loading->gameObject()->activeInHierarchy() && loading->showCount() > 0;
}

int32_t Answered() { return csNetworkManager::s_iBatchesAnswered.load(); }
int32_t Unanswered() { return csNetworkManager::s_iBatchesUnanswered.load(); }

csMessagePopup* ShownPopup(eng::GameObject* g) {
    if (!g || !g->activeInHierarchy()) return nullptr;
    if (auto* p = g->GetComponent<csMessagePopup>()) return p;
    for (int i = 0; i < g->childCount(); ++i)
        if (csMessagePopup* p = ShownPopup(g->GetChild(i))) return p;
    return nullptr;
}

// Recognised by its exact message, looked up through the same call, so the test doesn't depend on
// the wording.
bool IsFailurePopup(const csMessagePopup& p) {
    const eng::Text* t = p.m_strMessage.get();
    return t && t->text() == csMessagePopup::GetEngmessage(csRequestTask::kFailText);
}

// Adds to the caller's counts, which must start at zero. An inactive or unplaced object ends the
// walk there, so nothing below it counts.
void CountContent(const eng::GameObject* g, int& labels, int& rows) {
    if (!g->activeInHierarchy() || !eng::Look::Placed(*g)) return;
    if (const auto* t = g->GetComponent<eng::Text>(); t && HasVisibleText(*t)) ++labels;
    if (g->look().namedCaption) ++labels;  // a button showing its name
    // Only direct children are rows, but nested list names each add theirs: a "List" holding one
    // "Content" with 5 active children gives 1 + 5 = 6.
    if (IsListName(g->name()))
        for (int i = 0; i < g->childCount(); ++i) rows += g->GetChild(i)->activeInHierarchy() ? 1 : 0;
    for (int i = 0; i < g->childCount(); ++i) CountContent(g->GetChild(i), labels, rows);
}

// Depth first: a child's whole subtree is searched before its next sibling. `g` itself is not
// tested, and a button that can't be pressed now is passed over.
eng::GameObject* ExitOf(eng::GameObject* g) {
    if (!g || !g->activeInHierarchy()) return nullptr;
    for (int i = 0; i < g->childCount(); ++i) {
        eng::GameObject* c = g->GetChild(i);
        if (!c->activeInHierarchy()) continue;
        const auto* b = c->GetComponent<eng::Button>();
        if (b && b->IsInteractable() && eng::Look::Placed(*c) && eng::Look::RoleOf(*c) == eng::LookRole::Exit)
            return c;
        if (IsHost(*c)) continue;  // a screen opened inside has exits of its own
        if (eng::GameObject* e = ExitOf(c)) return e;
    }
    return nullptr;
}

bool Tap(eng::GameObject& control, std::string& why) { return eng::TapControl(control, why); }

void BackKey() {
    eng::Input::SetKey(eng::KeyCode::Escape, true);
    g_backHeld = true;
}

// Must run a frame after BackKey: lifting the key in the same frame would leave no frame with it
// down.
void ReleaseInput() {
    if (g_backHeld) {
        eng::Input::SetKey(eng::KeyCode::Escape, false);
        g_backHeld = false;
    }
    eng::Input::RemoveEndedTouches();
}

csMessagePopup* ResumeQuestion() {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* question = lobby ? lobby->m_objResumequestion.get() : nullptr;
    if (!question || !question->activeInHierarchy()) return nullptr;
    return question->GetComponent<csMessagePopup>();
}

bool AnswerResume(csMessagePopup& question, std::string& why) {
    eng::GameObject* ok = question.m_btnOK ? question.m_btnOK->gameObject() : nullptr;
    if (!ok) {
        why = "the resume question has no OK";
        return false;
    }
    // Both values are read before the tap, so the line printed shows what was stored while the
    // question was up. A missing or zero wave is printed as 1.
    const int32_t mission = eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.MISSIONINDEX"), 0);
    const int32_t wave = std::max(1, eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.WAVE"), 1));
    if (!eng::TapControl(*ok, why)) return false;
    Print("mission " + std::to_string(mission) + " resumed at wave " + std::to_string(wave));
    return true;
}

bool SetAutopilot(csGameManager& gm, bool on) {
    // The key begins with the user's index, so index 7 writes "7_ISAUTOMODE". It is stored before
    // the refresh below.
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        eng::PlayerPrefs::SetInt(std::to_string(user->m_iUserindex) + "_ISAUTOMODE", on ? 1 : 0);
    gm.RefreshGamemode(false);
    return true;
}

}  // namespace walk
