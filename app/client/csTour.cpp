#include "app/client/csTour.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/client/csScreenshots.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/net/csNetworkManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/mission/csMissioninfo.h"
#include "game/screens/worldmap/csMissionitem2.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

constexpr int kOpenFrames = 600;    // a screen opens within 10 s
constexpr int kSettleFrames = 1800; // its requests are answered within 30 s
constexpr int kCloseFrames = 300;   // and it closes within 5 s of its exit
constexpr int kQuietFrames = 8;     // frames with nothing in flight before a screen counts as shown
constexpr int kBattleFrames = 60 * 200;

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string Bare(std::string name) {
    if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
    return name;
}

eng::GameObject* LobbyCanvas() {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby ? lobby->gameObject()->FindChild("Canvas") : nullptr;
}

std::string PathUnder(const eng::GameObject* root, const eng::GameObject* g) {
    std::string path;
    for (; g && g != root; g = g->parent()) path = path.empty() ? Bare(g->name()) : Bare(g->name()) + "/" + path;
    return path;
}

bool IsHost(const eng::GameObject& g) {
    if (!eng::Look::Placed(g)) return false;
    const auto kind = static_cast<eng::LookKind>(g.look().kind);
    return kind == eng::LookKind::Screen || kind == eng::LookKind::Popup;
}

// Screens and popups shown under `g` (not the busy overlay).
void Hosts(eng::GameObject* g, std::vector<eng::GameObject*>& out) {
    if (!g || !g->activeInHierarchy()) return;
    if (IsHost(*g) && !g->GetComponent<csLoadingManager>()) out.push_back(g);
    for (int i = 0; i < g->childCount(); ++i) Hosts(g->GetChild(i), out);
}

bool Busy() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    const csNetworkManager* net = user ? user->m_NetworkManager.get() : nullptr;
    if (net && net->IsReceiving()) return true;
    const csLoadingManager* loading = csLoadingManager::INSTANCE.get();
    return loading && loading->gameObject()->activeInHierarchy() && loading->showCount() > 0;
}

csMessagePopup* ShownPopup(eng::GameObject* g) {
    if (!g || !g->activeInHierarchy()) return nullptr;
    if (auto* p = g->GetComponent<csMessagePopup>()) return p;
    for (int i = 0; i < g->childCount(); ++i)
        if (csMessagePopup* p = ShownPopup(g->GetChild(i))) return p;
    return nullptr;
}

bool HasVisibleText(const eng::Text& t) {
    return std::any_of(t.text().begin(), t.text().end(), [](char c) { return c != ' ' && c != '\n'; });
}

bool IsListName(std::string_view n) {
    for (std::string_view part : {"Content", "content", "list", "List", "Rows", "Cards", "Grid", "Items"})
        if (n.find(part) != std::string_view::npos) return true;
    return false;
}

// What a screen shows: labels with text, and the rows of its lists.
void CountContent(const eng::GameObject* g, int& labels, int& rows) {
    if (!g->activeInHierarchy() || !eng::Look::Placed(*g)) return;
    if (const auto* t = g->GetComponent<eng::Text>(); t && HasVisibleText(*t)) ++labels;
    if (IsListName(g->name()))
        for (int i = 0; i < g->childCount(); ++i) rows += g->GetChild(i)->activeInHierarchy() ? 1 : 0;
    for (int i = 0; i < g->childCount(); ++i) CountContent(g->GetChild(i), labels, rows);
}

// The exit the look put on the screen's header, or another placed exit below it.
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

// One press of the device's back key: held now, let go at the tour's next frame.
bool g_backHeld = false;
void BackKey() {
    eng::Input::SetKey(eng::KeyCode::Escape, true);
    g_backHeld = true;
}

int32_t Answered() { return csNetworkManager::s_iBatchesAnswered.load(); }
int32_t Unanswered() { return csNetworkManager::s_iBatchesUnanswered.load(); }

bool IsFailurePopup(const csMessagePopup& p) {
    const eng::Text* t = p.m_strMessage.get();
    return t && t->text() == csMessagePopup::GetEngmessage(csRequestTask::kFailText);
}

}  // namespace

void csTour::Fail(const std::string& line) {
    ++m_iFailures;
    Print("failure: " + line);
}

eng::GameObject* csTour::Find(const std::string& path) const {
    eng::GameObject* canvas = LobbyCanvas();
    return canvas ? canvas->FindChild(path) : nullptr;
}

bool csTour::Tap(eng::GameObject* button, const std::string& what) {
    std::string why;
    if (button && eng::TapControl(*button, why)) return true;
    Fail(what + ": " + (button ? why : std::string("not found")));
    return false;
}

void csTour::Collect() {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* canvas = LobbyCanvas();
    if (!lobby || !canvas) return;
    std::vector<eng::Button*> buttons;
    // The lobby's own entries, in the order the panel holds them.
    if (eng::GameObject* panel = lobby->m_objLobby.get()) {
        panel->GetComponentsInChildren<eng::Button>(buttons, false);
        for (eng::Button* b : buttons) m_arrEntries.push_back({PathUnder(canvas, b->gameObject()), -1, true});
    }
    // The bottom menu's tabs that have a window, each followed by that window's own entries.
    for (int32_t tab = 0; tab < csMainLobby::kLobbyviews; ++tab) {
        eng::GameObject* window = lobby->LobbyView(tab);
        if (!window || tab >= static_cast<int32_t>(lobby->m_btnBottommenus.size())) continue;
        eng::GameObject* button = lobby->m_btnBottommenus[static_cast<std::size_t>(tab)].get();
        if (!button) continue;
        m_arrEntries.push_back({PathUnder(canvas, button), -1, true});
        // The world map's and the mothership hub's buttons lead to screens of their own; the other
        // windows' buttons work inside them.
        if (tab != 0 && tab != 3) continue;
        buttons.clear();
        window->GetComponentsInChildren<eng::Button>(buttons, true);
        for (eng::Button* b : buttons) {
            eng::GameObject* g = b->gameObject();
            if (eng::Look::RoleOf(*g) == eng::LookRole::Exit) continue;
            if (g->GetComponentInParent<csMissionitem2>()) continue;  // the mission tap comes last
            bool nested = false;  // inside a screen of its own, hidden in the window
            for (eng::GameObject* p = g->parent(); p && p != window; p = p->parent())
                nested = nested || eng::Look::RoleOf(*p) == eng::LookRole::Screen ||
                         eng::Look::RoleOf(*p) == eng::LookRole::Popup;
            if (!nested) m_arrEntries.push_back({PathUnder(canvas, g), tab, false});
        }
    }
}

bool csTour::OpenWindow(int32_t window) {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* view = lobby ? lobby->LobbyView(window) : nullptr;
    if (!view) return false;
    if (view->activeInHierarchy()) return true;
    eng::GameObject* tab = lobby->m_btnBottommenus[static_cast<std::size_t>(window)].get();
    std::string why;
    return tab && eng::TapControl(*tab, why);
}

void csTour::CloseWindows() {
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get()) {
        for (int32_t i = 0; i < csMainLobby::kLobbyviews; ++i)
            if (eng::GameObject* v = lobby->LobbyView(i); v && v->activeSelf()) {
                lobby->OnClickedBottommenu(7);
                break;
            }
    }
}

void csTour::NextEntry() {
    ++m_iEntry;
    m_objScreen = nullptr;
    m_iFrames = 0;
    m_eStep = Step::Press;
}

void csTour::Report(eng::GameObject* screen) {
    int labels = 0, rows = 0;
    CountContent(screen, labels, rows);
    const std::string name = Bare(screen->name());
    const int32_t answered = Answered() - m_iAnsweredAtPress;
    const int32_t unanswered = Unanswered() - m_iUnansweredAtPress;
    const std::string& opener = m_iEntry < m_arrEntries.size() ? m_arrEntries[m_iEntry].opener : std::string("battle");
    Print("screen " + name + ": " + opener + ", " + std::to_string(labels) + " labels with text, " +
          std::to_string(rows) + " list rows, " + std::to_string(answered) + " requests answered");
    ++m_iScreens;
    screenshots::Request("screen-" + name);
    if (labels == 0 && rows == 0) Fail("screen " + name + ": shows no text and no rows");
    if (unanswered > 0) Fail("screen " + name + ": " + std::to_string(unanswered) + " requests not answered");
}

csTour::State csTour::AfterFrame() {
    if (g_backHeld) {
        eng::Input::SetKey(eng::KeyCode::Escape, false);
        g_backHeld = false;
    }
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* canvas = LobbyCanvas();
    ++m_iFrames;
    switch (m_eStep) {
        case Step::Start:
            if (!lobby || !lobby->m_bResourceload || !canvas || Busy()) return State::Running;
            Collect();
            Print("tour: " + std::to_string(m_arrEntries.size()) + " entries");
            m_eStep = Step::Press;
            m_iFrames = 0;
            return State::Running;

        case Step::Press: {
            if (m_iEntry >= m_arrEntries.size()) {
                CloseWindows();
                m_eStep = Step::MissionMap;
                m_iFrames = 0;
                return State::Running;
            }
            if (Busy() && m_iFrames < kSettleFrames) return State::Running;
            const Entry& e = m_arrEntries[m_iEntry];
            if (e.window >= 0 && !OpenWindow(e.window)) {
                Fail("entry " + e.opener + ": its window does not open");
                NextEntry();
                return State::Running;
            }
            eng::GameObject* button = Find(e.opener);
            const auto* b = button ? button->GetComponent<eng::Button>() : nullptr;
            // Waits a frame for a window just opened to be laid out.
            if (e.window >= 0 && button && !eng::Look::Placed(*button) && m_iFrames < 3) return State::Running;
            if (!b || !button->activeInHierarchy() || !b->IsInteractable()) {
                if (e.mustOpen) Fail("entry " + e.opener + ": not shown");
                NextEntry();
                return State::Running;
            }
            m_arrBefore.clear();
            Hosts(canvas, m_arrBefore);
            m_iAnsweredAtPress = Answered();
            m_iUnansweredAtPress = Unanswered();
            if (!Tap(button, "entry " + e.opener)) {
                NextEntry();
                return State::Running;
            }
            m_eStep = Step::Opening;
            m_iFrames = 0;
            return State::Running;
        }

        case Step::Opening: {
            const Entry& e = m_arrEntries[m_iEntry];
            std::vector<eng::GameObject*> now;
            Hosts(canvas, now);
            eng::GameObject* opened = nullptr;
            for (eng::GameObject* h : now)
                if (std::find(m_arrBefore.begin(), m_arrBefore.end(), h) == m_arrBefore.end() &&
                    !h->GetComponent<csMessagePopup>())
                    opened = h;  // the last, the innermost
            if (!opened) {
                // A popup alone (a notice, a refusal) is what the entry showed.
                for (eng::GameObject* h : now)
                    if (std::find(m_arrBefore.begin(), m_arrBefore.end(), h) == m_arrBefore.end()) opened = h;
            }
            if (opened && !Busy()) {
                m_objScreen = opened;
                m_eStep = Step::Settling;
                m_iFrames = 0;
                m_iQuiet = 0;
                return State::Running;
            }
            if (m_iFrames > kOpenFrames) {
                if (e.mustOpen)
                    Fail("screen ?: " + e.opener + " opened nothing");
                else
                    Print("entry " + e.opener + ": no screen of its own");
                NextEntry();
            }
            return State::Running;
        }

        case Step::Settling: {
            eng::GameObject* screen = m_objScreen;
            if (Busy()) {
                m_iQuiet = 0;
                if (m_iFrames > kSettleFrames) {
                    Fail("screen " + Bare(screen->name()) + ": its requests were not answered in time");
                    NextEntry();
                }
                return State::Running;
            }
            if (++m_iQuiet < kQuietFrames) return State::Running;
            // A failure popup over the screen fails it; another popup is read and closed.
            if (csMessagePopup* popup = ShownPopup(canvas)) {
                const bool failure = IsFailurePopup(*popup);
                if (popup->gameObject() != screen || failure) {
                    if (failure)
                        Fail("screen " + Bare(screen->name()) + ": failure popup \"" + popup->m_strMessage->text() +
                             "\"");
                    if (eng::GameObject* ok = popup->m_btnOK ? popup->m_btnOK->gameObject() : nullptr) {
                        std::string why;
                        if (!eng::TapControl(*ok, why)) eng::Destroy(popup->gameObject());
                    }
                    m_iQuiet = 0;
                    if (popup->gameObject() == screen) {
                        m_eStep = Step::Closing;
                        m_iFrames = 0;
                    }
                    return State::Running;
                }
            }
            Report(screen);
            if (eng::GameObject* exit = ExitOf(screen)) {
                std::string why;
                if (!eng::TapControl(*exit, why)) BackKey();
            } else if (auto* popup = screen->GetComponent<csMessagePopup>(); popup && popup->m_btnOK) {
                std::string why;
                if (!eng::TapControl(*popup->m_btnOK->gameObject(), why)) BackKey();
            } else {
                BackKey();
            }
            m_eStep = Step::Closing;
            m_iFrames = 0;
            return State::Running;
        }

        case Step::Closing: {
            std::vector<eng::GameObject*> now;
            Hosts(canvas, now);
            bool extra = false;
            for (eng::GameObject* h : now)
                extra = extra || std::find(m_arrBefore.begin(), m_arrBefore.end(), h) == m_arrBefore.end();
            if (!extra && !Busy()) {
                NextEntry();
                return State::Running;
            }
            // What it opened on its way out (a question, a notice): answered, then the exit again.
            if (m_iFrames % 90 == 89) {
                if (csMessagePopup* popup = ShownPopup(canvas)) {
                    std::string why;
                    if (!popup->m_btnOK || !eng::TapControl(*popup->m_btnOK->gameObject(), why))
                        eng::Destroy(popup->gameObject());
                } else if (eng::GameObject* exit = now.empty() ? nullptr : ExitOf(now.back())) {
                    std::string why;
                    if (!eng::TapControl(*exit, why)) BackKey();
                } else {
                    BackKey();
                }
            }
            if (m_iFrames > kCloseFrames) {
                const std::string name = m_objScreen ? Bare(m_objScreen->name()) : std::string("?");
                Fail("screen " + name + ": does not close back to the lobby");
                // Out of the way, so that the tour goes on from the lobby.
                for (eng::GameObject* h : now)
                    if (std::find(m_arrBefore.begin(), m_arrBefore.end(), h) == m_arrBefore.end()) h->SetActive(false);
                if (lobby) lobby->ShowLobby();
                NextEntry();
            }
            return State::Running;
        }

        case Step::MissionMap: {
            if (Busy()) return State::Running;
            if (m_iFrames == 1 && !OpenWindow(0)) {
                Fail("mission " + std::to_string(m_iMission) + ": the world map does not open");
                m_eStep = Step::Summary;
                return State::Running;
            }
            eng::GameObject* map = lobby ? lobby->LobbyView(0) : nullptr;
            if (!map || !map->activeInHierarchy()) {
                if (m_iFrames > kOpenFrames) {
                    Fail("mission " + std::to_string(m_iMission) + ": the world map does not open");
                    m_eStep = Step::Summary;
                }
                return State::Running;
            }
            std::vector<csMissionitem2*> items;
            map->GetComponentsInChildren<csMissionitem2>(items, false);
            for (csMissionitem2* item : items) {
                if (item->m_iMissionindex != m_iMission) continue;
                m_arrBefore.clear();
                Hosts(canvas, m_arrBefore);
                if (Tap(item->gameObject()->FindChild("Mission"), "mission " + std::to_string(m_iMission))) {
                    m_eStep = Step::MissionTap;
                    m_iFrames = 0;
                } else {
                    m_eStep = Step::Summary;
                }
                return State::Running;
            }
            if (m_iFrames > kOpenFrames) {
                Fail("mission " + std::to_string(m_iMission) + ": not on the world map");
                m_eStep = Step::Summary;
            }
            return State::Running;
        }

        case Step::MissionTap: {
            csUIView* briefing = lobby ? lobby->m_StartMissioninfo.get() : nullptr;
            if (briefing && briefing->gameObject()->activeInHierarchy() && eng::Look::Placed(*briefing->gameObject()) &&
                !Busy()) {
                if (++m_iQuiet < kQuietFrames) return State::Running;
                m_iAnsweredAtPress = Answered();
                m_iUnansweredAtPress = Unanswered();
                m_iEntry = m_arrEntries.size();
                Report(briefing->gameObject());
                if (Tap(briefing->gameObject()->FindChild("Startbattle"), "briefing of mission " +
                                                                               std::to_string(m_iMission))) {
                    Print("mission " + std::to_string(m_iMission) + " started");
                    m_eStep = Step::Battle;
                } else {
                    m_eStep = Step::Summary;
                }
                m_iFrames = 0;
                return State::Running;
            }
            if (m_iFrames > kOpenFrames) {
                Fail("mission " + std::to_string(m_iMission) + ": the briefing does not open");
                m_eStep = Step::Summary;
            }
            return State::Running;
        }

        case Step::Battle: {
            csGameManager* gm = csGameManager::INSTANCE.get();
            csWaveManager* mode = gm ? gm->MODEMANAGER() : nullptr;
            if (mode && mode->m_iBattlekey != 0 && !m_bAutopilot) {
                // As the battle's auto toggle does: the player's auto-mode key, then the play settings.
                m_bAutopilot = true;
                if (const csUserManager* user = csUserManager::INSTANCE.get())
                    eng::PlayerPrefs::SetInt(std::to_string(user->m_iUserindex) + "_ISAUTOMODE", 1);
                gm->RefreshGamemode(false);
            }
            // On the way, the battle's own entries: the auto-repeat panel, then the settings.
            if (m_bAutopilot && gm && m_iBattlePanel < 2 && m_iFrames > 120 && !Busy()) {
                eng::GameObject* button = m_iBattlePanel == 0 ? gm->m_btnAutomodeinfo.get() : nullptr;
                if (m_iBattlePanel == 1)
                    if (eng::GameObject* back = gm->m_uiGameback.get()) button = back->FindChild("ui/OptionButton");
                eng::GameObject* ingameCanvas = gm->m_uiGameback ? gm->m_uiGameback->parent() : nullptr;
                m_arrBefore.clear();
                Hosts(ingameCanvas, m_arrBefore);
                m_iAnsweredAtPress = Answered();
                m_iUnansweredAtPress = Unanswered();
                const char* what = m_iBattlePanel == 0 ? "battle auto-repeat entry" : "battle settings entry";
                ++m_iBattlePanel;
                if (button && button->activeInHierarchy() && Tap(button, what)) {
                    m_objBattleScreen = nullptr;
                    m_eStep = Step::BattlePanel;
                    m_iFrames = 0;
                    m_iQuiet = 0;
                } else if (!button || !button->activeInHierarchy()) {
                    Fail(std::string(what) + ": not shown");
                }
                return State::Running;
            }
            if (eng::GameObject* clear = gm ? gm->m_objBattleclear.get() : nullptr) {
                if (Busy()) return State::Running;
                if (const auto* screen = clear->GetComponent<csBattleclear>()) {
                    Print(std::string("result: ") + (screen->m_Mission.cleared ? "cleared" : "not cleared") +
                          ", gold won " + std::to_string(screen->m_Mission.gold));
                    m_iAnsweredAtPress = Answered();
                    m_iUnansweredAtPress = Unanswered();
                    Report(clear);
                    screenshots::Request("result");
                    m_eStep = Step::Result;
                    m_iFrames = 0;
                    return State::Running;
                }
            }
            if (m_iFrames > kBattleFrames) {
                Fail("mission " + std::to_string(m_iMission) + ": no result");
                m_eStep = Step::Summary;
            }
            return State::Running;
        }

        case Step::BattlePanel: {
            csGameManager* gm = csGameManager::INSTANCE.get();
            eng::GameObject* ingameCanvas = gm && gm->m_uiGameback ? gm->m_uiGameback->parent() : nullptr;
            std::vector<eng::GameObject*> now;
            Hosts(ingameCanvas, now);
            eng::GameObject* opened = nullptr;
            for (eng::GameObject* h : now)
                if (std::find(m_arrBefore.begin(), m_arrBefore.end(), h) == m_arrBefore.end()) opened = h;
            if (opened && !Busy()) {
                if (++m_iQuiet < kQuietFrames) return State::Running;
                m_objScreen = opened;
                Report(opened);
                if (eng::GameObject* exit = ExitOf(opened)) {
                    std::string why;
                    if (!eng::TapControl(*exit, why)) BackKey();
                } else {
                    BackKey();
                }
                m_eStep = Step::BattleClose;
                m_iFrames = 0;
                return State::Running;
            }
            if (m_iFrames > kOpenFrames) {
                Fail("battle panel " + std::to_string(m_iBattlePanel) + ": opened nothing");
                m_eStep = Step::Battle;
                m_iFrames = 200;
            }
            return State::Running;
        }

        case Step::BattleClose: {
            if (!m_objScreen || !m_objScreen->activeInHierarchy()) {
                m_eStep = Step::Battle;
                m_iFrames = 200;
                return State::Running;
            }
            if (m_iFrames > kCloseFrames) {
                Fail("screen " + Bare(m_objScreen->name()) + ": does not close back to the battle");
                m_objScreen->SetActive(false);
                m_eStep = Step::Battle;
                m_iFrames = 200;
            }
            return State::Running;
        }

        case Step::Result: {
            csGameManager* gm = csGameManager::INSTANCE.get();
            eng::GameObject* clear = gm ? gm->m_objBattleclear.get() : nullptr;
            if (m_iFrames == 30 && clear) Tap(clear->FindChild("OK"), "result screen's OK");
            const bool back = lobby && lobby->gameObject()->activeInHierarchy() && lobby->m_objLobby &&
                              lobby->m_objLobby->activeInHierarchy();
            if (back && !Busy()) {
                Print("back in the lobby");
                m_eStep = Step::Summary;
                return State::Running;
            }
            if (m_iFrames > kOpenFrames + 30) {
                Fail("result screen: does not lead back to the lobby");
                m_eStep = Step::Summary;
            }
            return State::Running;
        }

        case Step::Summary:
            Print("tour: " + std::to_string(m_iScreens) + " screens, " + std::to_string(m_iFailures) + " failures");
            return State::Done;
    }
    return State::Running;
}
