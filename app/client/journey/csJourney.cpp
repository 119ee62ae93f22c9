/*
 * Walks the running client through its screens, battles and actions as a player would, printing
 * each failure and a closing summary. AfterFrame waits for the lobby and then starts one
 * coroutine, Run, which goes through the stages in a fixed order. The request watch is in place
 * before that and writes each request into m_arrLog; a mark into that log lets a later step tell
 * what was sent since. Finding a way around rests on the shown hosts sorted by draw order, the
 * last being the screen on top. After a press the code waits with Rest and then looks at the
 * screens anew, since a press may open, close or destroy them.
 */
#include "app/client/journey/csJourney.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/client/csScreenshots.h"
#include "app/client/csWalk.h"
#include "app/client/journey/csHoldingNavigator.h"
#include "app/client/journey/csJourneyRun.h"
#include "app/client/journey/csRequests.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/net/Download.h"
#include "engine/net/InFlight.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/net/csRequestWatch.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csUIView.h"

namespace {

constexpr int kQuietFrames = 6;     // frames at rest in a row before a press counts as answered
constexpr int kLeaveTries = 4;      // exit, back key, touch, back key again
constexpr int kLobbyDepth = 12;     // screens over the lobby left before giving up
constexpr int kSceneFrames = 600;   // a change of scene is over within 10 s
constexpr float kBackKeyGap = 1.f;  // the screens take one back key a second
constexpr int kHoldFrames = 3;      // a key or touch held over as many frames

// The kept object whose task runs the journey: it outlives the scenes of the battles.
class csJourneyHolder final : public eng::Component {};

}  // namespace

// ---- csJourney ----

csJourney::csJourney(int32_t mission, std::string devPlayer)
    : m_Run(std::make_unique<csJourneyRun>(mission, std::move(devPlayer))) {}

// The holder goes with the world at the run's end.
csJourney::~csJourney() = default;

// Meant to be called again and again: it returns Running without doing anything until the lobby
// exists, has its resources and nothing is busy. m_bStarted is set before the holder is made, so
// the coroutine starts once only.
csJourney::State csJourney::AfterFrame() {
    if (!m_bStarted) {
        const csMainLobby* lobby = csMainLobby::INSTANCE.get();
        if (!lobby || !lobby->m_bResourceload || walk::Busy()) return State::Running;
        m_bStarted = true;
        m_pHolder = eng::GameObject::Create("Journey");
        eng::DontDestroyOnLoad(m_pHolder);
        auto* holder = m_pHolder->AddComponent<csJourneyHolder>();
        holder->StartCoroutine(m_Run->Run(), "Journey");
    }
    // The quit an action asks for ends the run only once the run is over.
    if (eng::Device::QuitRequested() && m_Run->TakeQuit()) eng::Device::ClearQuit();
    return m_Run->Done() ? State::Done : State::Running;
}

int csJourney::Failures() const { return m_Run->Failures(); }

// ---- the action tables ----

namespace journey {

namespace {
// Built on first use, so an Actions object constructed during the static initialisation of another
// source file finds the list ready, in whatever order those files are initialised.
std::vector<const Actions*>& Tables() {
    static std::vector<const Actions*> tables;
    return tables;
}
}  // namespace

Actions::Actions(std::string feature, int order, std::vector<Action> actions)
    : m_strFeature(std::move(feature)), m_iOrder(order), m_arrActions(std::move(actions)) {
    // The list keeps the object's own address, so an Actions object must stay where it was built
    // and live as long as All() may be called.
    Tables().push_back(this);
}

// Sorted on a copy by order, then by feature name, so the result does not hang on the order of
// registration: orders 1 "shop", 1 "mail" and 0 "team" come out as team, mail, shop.
std::vector<const Actions*> Actions::All() {
    std::vector<const Actions*> all = Tables();
    std::sort(all.begin(), all.end(), [](const Actions* a, const Actions* b) {
        return a->m_iOrder != b->m_iOrder ? a->m_iOrder < b->m_iOrder : a->m_strFeature < b->m_strFeature;
    });
    return all;
}

// Gives the object's own text, else the first text found below it, and an empty string when the
// path or a text is missing. Unlike Drawn it neither asks whether the object shows nor strips
// markup.
std::string Act::Label(eng::GameObject* root, std::string_view path) {
    eng::GameObject* g = root;
    if (g && !path.empty()) g = g->FindChild(std::string(path));
    if (!g) return {};
    if (const auto* t = g->GetComponent<eng::Text>()) return t->text();
    std::vector<eng::Text*> texts;
    g->GetComponentsInChildren<eng::Text>(texts, false);
    return texts.empty() ? std::string() : texts.front()->text();
}

// Answers with what a player could read: an object that is inactive or not placed gives an empty
// string, even when it holds text.
std::string Act::Drawn(eng::GameObject* root, std::string_view path) {
    eng::GameObject* g = root;
    if (g && !path.empty()) g = g->FindChild(std::string(path));
    if (!g || !g->activeInHierarchy() || !eng::Look::Placed(*g)) return {};
    // A label draws the words that say what it is of ("Gold") before its own text.
    std::string words(eng::Look::WordsOf(*g).text);
    const auto* t = g->GetComponent<eng::Text>();
    if (t && g->look().kind == static_cast<std::uint8_t>(eng::LookKind::Label)) {
        // Markup is drawn as its style, not as words.
        std::string text;
        // Jumps from each '<' to its '>', so "<b>12</b>" gives "12". A '<' with no '>' after it is
        // kept as an ordinary character.
        for (std::size_t i = 0; i < t->text().size(); ++i) {
            const std::size_t close = t->text()[i] == '<' ? t->text().find('>', i) : std::string::npos;
            if (close != std::string::npos) {
                i = close;
                continue;
            }
            text += t->text()[i];
        }
        // When the look's words already are the text they are not said twice: "Gold" with the text
        // "500" gives "Gold 500", with the text "Gold" just "Gold".
        if (text != words) words += (words.empty() ? "" : " ") + text;
    }
    return words;
}

// Reads the first run of digits, passing over commas that have a digit on both sides: "Gold
// 12,000/50" gives 12000, as the slash ends the run. Signs are not read, so "-5" gives 5, and a
// text without digits gives nothing.
std::optional<int64_t> Act::Figure(std::string_view text) {
    std::string digits;
    bool in = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {  // a rich-text tag is not part of the figure
            // Digits inside a tag must not count: "<color=#ff0000>35</color>" gives 35. A tag that
            // comes after the first digit ends the figure, and so does a '<' that is never closed.
            const std::size_t close = text.find('>', i);
            if (close == std::string_view::npos) break;
            if (in) break;
            i = close;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            in = true;
        } else if (in && c == ',' && i + 1 < text.size() &&
                   std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            continue;  // "12,000"
        } else if (in) {
            break;
        }
    }
    if (digits.empty()) return std::nullopt;
    int64_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Digits beyond the range of int64_t, such as 9223372036854775808, give nothing rather than a
    // wrong number.
    if (ec != std::errc{}) return std::nullopt;
    return n;
}

// The first reason is kept, since later ones tend to follow from it. The return is false in every
// case, so that a check can fail and return in one statement.
bool Act::Fail(std::string why) {
    if (m_strFailure.empty()) m_strFailure = std::move(why);
    return false;
}

// Compares a figure on the screen with the server's and returns the words for the report either
// way; a mismatch is recorded through Fail. Gold shown as 120 and held as 100 fails the action and
// returns "gold 120 (server 100)".
std::string Act::Same(const std::string& what, std::optional<int64_t> shown, std::optional<int64_t> held) {
    const std::string s = shown ? std::to_string(*shown) : std::string("nothing");
    if (!shown) {
        Fail("the screen shows no " + what);
        return what + " not shown";
    }
    // Without a read of the server's player there is nothing to compare with, so the shown figure
    // is reported and the check does not fail.
    if (!DevRead()) return what + " " + s;
    if (!held) {
        Fail("the server's player has no " + what);
        return what + " " + s;
    }
    if (*held != *shown)
        Fail("the screen shows " + what + " " + s + ", the server holds " + std::to_string(*held));
    return what + " " + s + " (server " + std::to_string(*held) + ")";
}

}  // namespace journey

// ---- what the parts share ----

// Watching from before the login: what the lobby sends by itself as it is entered is seen too.
csJourneyRun::csJourneyRun(int32_t mission, std::string devPlayer)
    : m_iMission(mission), m_strDevPlayer(std::move(devPlayer)) {
    // The player is read before anything is pressed, as the state to compare with later. A read
    // that fails is only noted in m_bDevAtStart; its reason is dropped and no failure is counted.
    std::string why;
    m_bDevAtStart = m_DevBefore.Fetch(m_strDevPlayer, why);
    InstallWatch();
}

// Counts log entries, so a request that was held back counts just like one that went out.
int csJourneyRun::TimesSent(std::string_view request) const {
    return static_cast<int>(
        std::count_if(m_arrLog.begin(), m_arrLog.end(), [&](const Sent& s) { return s.request == request; }));
}

// The watch's callbacks capture this, so they must be gone before the members are; Run removes
// them at its end, but a run may be destroyed earlier. CURRENT is cleared only if it still points
// at the navigator owned here, which would otherwise dangle.
csJourneyRun::~csJourneyRun() {
    csRequestWatch::Remove();
    if (m_Holding && csNavigator::CURRENT == m_Holding.get()) csNavigator::CURRENT = nullptr;
}

// The environment variable is read at the first call only. When it is unset the function returns
// before it gathers the hosts, so tracing costs next to nothing.
void csJourneyRun::Trace(const std::string& line) {
    static const bool on = std::getenv("WEX_JOURNEY_TRACE") != nullptr;
    if (!on) return;
    std::string shown;
    for (eng::GameObject* h : ShownHosts()) shown += " " + NameOf(*h) + "@" + std::to_string(h->look().order);
    std::fprintf(stderr, "%s on%s\n", line.c_str(), shown.c_str());
}

// Counts and prints without stopping anything: the journey goes on, and the total appears in its
// last line.
void csJourneyRun::FailLine(const std::string& line) {
    ++m_iFailures;
    walk::Print("failure: " + line);
}

// Installs two callbacks: one sees each request before it goes out and decides whether it may, the
// other files the replies under the request they answer.
void csJourneyRun::InstallWatch() {
    csRequestWatch::Install({[this](int32_t opcode) {
                                 Sent s;
                                 s.request = std::string(proto::OpcodeName(opcode));
                                 s.held =
                                     m_bHolding && journey::KindOf(s.request) == journey::RequestKind::Action;
                                 m_arrLog.push_back(std::move(s));
                                 // False keeps the request from going out. The entry is logged in
                                 // either case, so later steps can name what was held back.
                                 return !m_arrLog.back().held;
                             },
                             [this](const std::vector<PacketEntry>& replies) {
                                 // The replies belong to the last request sent that was not held back.
                                 for (auto it = m_arrLog.rbegin(); it != m_arrLog.rend(); ++it) {
                                     if (it->held) continue;
                                     // A batch is never passed on to an older request. With A sent
                                     // and answered and then B held back, a further batch skips B,
                                     // finds A taken and is dropped.
                                     if (it->taken) break;
                                     it->taken = true;
                                     for (const PacketEntry& e : replies)
                                         it->replies.emplace_back(proto::OpcodeName(e.m_iOpcode));
                                     break;
                                 }
                             }});
}

eng::GameObject* csJourneyRun::LobbyPanel() const {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby ? lobby->m_objLobby.get() : nullptr;
}

// Sorted from the bottom to the top, so back() is the frontmost screen; the stable sort leaves
// hosts of equal order as the walk found them. The pointers are plain ones: after a wait, ask
// again instead of using an old list.
std::vector<eng::GameObject*> csJourneyRun::ShownHosts() const {
    eng::Look::Flush();  // what changed since the frame's layout pass is placed as it shows
    std::vector<eng::GameObject*> hosts;
    eng::GameObject* canvas = csUIView::SceneCanvas();
    walk::Hosts(canvas ? canvas : walk::LobbyCanvas(), hosts);
    std::stable_sort(hosts.begin(), hosts.end(), [](const eng::GameObject* a, const eng::GameObject* b) {
        return a->look().order < b->look().order;
    });
    return hosts;
}

eng::GameObject* csJourneyRun::Top() {
    const std::vector<eng::GameObject*> hosts = ShownHosts();
    return hosts.empty() ? nullptr : hosts.back();
}

// With no host shown at all, an active lobby panel is enough; any other host on top means a screen
// is still open.
bool csJourneyRun::AtLobby() {
    eng::GameObject* panel = LobbyPanel();
    eng::GameObject* top = Top();
    return panel && panel->activeInHierarchy() && (top == nullptr || top == panel);
}

// Lists the components of the topmost screen first, so a search that stops at its first match, as
// in Answer, finds the frontmost one.
std::vector<eng::Component*> csJourneyRun::ShownComponents() {
    std::vector<eng::Component*> out;
    const std::vector<eng::GameObject*> hosts = ShownHosts();
    for (auto it = hosts.rbegin(); it != hosts.rend(); ++it)
        for (int i = 0; i < (*it)->componentCount(); ++i) out.push_back((*it)->GetComponentAt(i));
    return out;
}

// Prints a line only for the classes the tally accepts, and asks for one screenshot for all of
// them together: two new screens A and B share the picture "screen-A+B".
void csJourneyRun::NoteShown(const std::string& way) {
    std::string fresh;
    for (eng::GameObject* host : ShownHosts()) {
        const std::string name = journey::ClassOf(*host);
        if (name.empty() || !m_Tally.Reach(name)) continue;
        walk::Print("screen " + name + ": " + way);
        fresh += (fresh.empty() ? "" : "+") + name;
    }
    if (!fresh.empty()) screenshots::Request("screen-" + fresh);
}

// Gives a requested screenshot one frame to be taken before the next step changes what is shown.
eng::Task csJourneyRun::Drawn() {
    if (screenshots::Pending()) co_await eng::NextFrame();
}

// Waits a frame first, so that the press before it can take effect, then wants kQuietFrames calm
// frames in a row. If the game is busy for 10 frames, it returns true on the 16th. False means the
// frames ran out; Leave and Reach go on all the same and judge by what is shown.
eng::TaskOf<bool> csJourneyRun::Rest(int frames) {
    for (int quiet = 0, f = 0; f < frames; ++f) {
        co_await eng::NextFrame();
        quiet = walk::Busy() || eng::InFlight::Count() > 0 ? 0 : quiet + 1;
        if (quiet >= kQuietFrames) co_return true;
    }
    co_return false;
}

// Sends the back key, or a touch for screens that close on one. With ESCAPETIME at 20.0 the press
// begins no earlier than 21.0, or the screens would pass over it.
eng::Task csJourneyRun::PressBack(bool touch) {
    // The screens read the back key and touches in their physics steps, which not every frame
    // has: each is held over a few frames, after the screens' one-a-second gap.
    while (eng::Time::time < csUIView::ESCAPETIME + kBackKeyGap) co_await eng::NextFrame();
    if (touch)
        eng::Input::BeginTouch(0, {8.f, 8.f});
    else
        eng::Input::SetKey(eng::KeyCode::Escape, true);
    for (int f = 0; f < kHoldFrames; ++f) co_await eng::NextFrame();
    if (touch)
        eng::Input::EndTouch(0);
    else
        eng::Input::SetKey(eng::KeyCode::Escape, false);
    // The release gets a frame of its own before ended touches are removed, so that the screens
    // can still see the touch end.
    co_await eng::NextFrame();
    eng::Input::RemoveEndedTouches();
}

// Presses the most harmless control that closes the screen and returns false when none could be
// pressed, which tells Leave to use the back key or a touch instead.
bool csJourneyRun::PressWayOut(eng::GameObject& screen) {
    std::string why;
    if (auto* popup = screen.GetComponent<csMessagePopup>()) {
        eng::Button* cancel = popup->m_btnCancel.get();
        // In a message popup Cancel goes first whenever it shows; OK is pressed only on a popup
        // without a visible Cancel.
        eng::Button* button =
            cancel && cancel->gameObject()->activeInHierarchy() ? cancel : popup->m_btnOK.get();
        return button && button->gameObject()->activeInHierarchy() && walk::Tap(*button->gameObject(), why);
    }
    eng::GameObject* exit = walk::ExitOf(&screen);
    if (exit) return walk::Tap(*exit, why);
    // A question is left by its Cancel, never by its OK (which answers it: a purchase made again);
    // one whose Cancel does not show is left by the back key.
    if (eng::GameObject* cancel = ControlNamed(screen, "Cancel"))
        return cancel->activeInHierarchy() && walk::Tap(*cancel, why);
    // A result or notice closed by its OK.
    eng::GameObject* ok = screen.FindChild("OK");
    return ok && ok->activeInHierarchy() && ok->GetComponent<eng::Button>() && walk::Tap(*ok, why);
}

// Searches depth first and returns the first button of that name even when it is inactive, so the
// caller has to check. PressWayOut relies on this: a hidden Cancel is found, and its OK is then
// left alone.
eng::GameObject* csJourneyRun::ControlNamed(eng::GameObject& screen, std::string_view name) {
    for (int i = 0; i < screen.childCount(); ++i) {
        eng::GameObject* c = screen.GetChild(i);
        if (walk::Bare(c->name()) == name && c->GetComponent<eng::Button>()) return c;
        if (walk::IsHost(*c)) continue;  // a screen opened inside has controls of its own
        if (eng::GameObject* found = ControlNamed(*c, name)) return found;
    }
    return nullptr;
}

// Closes one screen, trying up to kLeaveTries times. The screen comes as a Ref and is tested after
// each wait, because it may be destroyed meanwhile; its name is taken at the start for the same
// reason. Whatever is returned, the screen no longer shows afterwards.
eng::TaskOf<bool> csJourneyRun::Leave(eng::Ref<eng::GameObject> screen) {
    const std::string name = screen ? NameOf(*screen) : std::string();
    const std::size_t mark = LogMark();
    std::string said;  // what the screen answered its way out with
    for (int attempt = 0; attempt < kLeaveTries; ++attempt) {
        if (!screen || !screen->activeInHierarchy()) co_return true;
        // What the last try raised over it (a refusal, a question) is answered first.
        for (eng::GameObject* h : ShownHosts()) {
            auto* popup = h->GetComponent<csMessagePopup>();
            // Only popups drawn at or above the screen's own order matter here; one below it does
            // not stand in the way.
            if (!popup || h == screen.get() || h->look().order < screen->look().order) continue;
            if (popup->m_strMessage) said = popup->m_strMessage->text();
            eng::Ref<eng::GameObject> over(h);
            if (!PressWayOut(*h)) {
                eng::Task back = PressBack(true);
                co_await back;
            }
            eng::TaskOf<bool> rest = Rest(600);
            co_await rest;
            // A popup that outlasts its own way out is hidden, so that it cannot cover the screen
            // in this try. The break then ends the loop, as the listed hosts may be gone after the
            // wait.
            if (over && over->activeInHierarchy()) over->SetActive(false);
            break;
        }
        if (!screen || !screen->activeInHierarchy()) co_return true;
        // Tries 0 and 2 press the screen's own way out, tries 1 and 3 the back key. If there is no
        // way out to press, try 0 falls back to the back key and try 2 to a touch.
        if ((attempt % 2 == 1 || !PressWayOut(*screen))) {
            eng::Task back = PressBack(attempt == 2);
            co_await back;
        }
        eng::TaskOf<bool> rest = Rest(600);
        co_await rest;
    }
    if (!screen || !screen->activeInHierarchy()) co_return true;
    // Must be known before the verdict: a screen that stayed open because its request was held
    // back is not a failure, so that case returns true.
    const std::string held = SentSince(mark, [](const Sent& s) { return s.held; });
    // Out of the way, with what it raised on its way out, so that the journey goes on.
    for (eng::GameObject* h : ShownHosts())
        if (h != screen.get() && h->GetComponent<csMessagePopup>() && h->look().order > screen->look().order)
            h->SetActive(false);
    screen->SetActive(false);
    if (!held.empty()) {
        // Its way out is an action (a team stored as it leaves): held back while exploring.
        walk::Print("left " + name + " by force: its way out sends " + held + ", held back while exploring");
        co_return true;
    }
    if (const auto* popup = screen->GetComponent<csMessagePopup>(); popup && popup->m_strMessage)
        said = popup->m_strMessage->text();
    FailLine("screen " + name + ": cannot be left by its exit or the back key" +
             (said.empty() ? std::string() : " (it says \"" + said + "\")"));
    co_return false;
}

// Joins the names of the requests logged from mark on that pass the filter; a request sent twice
// is named once, and an empty string means there were none. The filter is a plain function
// pointer, so a lambda given here cannot capture.
std::string csJourneyRun::SentSince(std::size_t mark, bool (*keep)(const Sent&)) const {
    std::string names;
    for (std::size_t k = mark; k < m_arrLog.size(); ++k)
        if (keep(m_arrLog[k]) && names.find(m_arrLog[k].request) == std::string::npos)
            names += (names.empty() ? "" : ", ") + m_arrLog[k].request;
    return names;
}

// Only actions that really went out count. While exploring they are held back, so the same way out
// passes here.
void csJourneyRun::CheckLeftQuietly(std::size_t mark) {
    const std::string sent = SentSince(mark, [](const Sent& s) {
        return !s.held && journey::KindOf(s.request) == journey::RequestKind::Action;
    });
    if (!sent.empty())
        FailLine("the way back to the lobby sent " + sent + ": leaving a screen did what it offers");
}

// The mark is taken before the first screen is left, and the check runs even when the lobby was
// not reached, so an action sent on the way is still reported.
eng::TaskOf<bool> csJourneyRun::BackToLobby() {
    const std::size_t mark = LogMark();
    eng::TaskOf<bool> leave = LeaveToLobby();
    const bool back = co_await leave;
    CheckLeftQuietly(mark);
    co_return back;
}

// The button to show the menus is itself visible only while they are hidden, so an inactive
// button, or no lobby, means there is nothing to do.
eng::TaskOf<bool> csJourneyRun::ShowLobbyMenus() {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* button = lobby ? lobby->m_btnViewUI.get() : nullptr;
    if (!button || !button->activeInHierarchy()) co_return true;
    std::string why;
    if (!walk::Tap(*button, why)) {
        FailLine("the lobby's menus are hidden and its button to show them cannot be pressed: " + why);
        co_return false;
    }
    eng::TaskOf<bool> rest = Rest(60);
    co_await rest;
    // Success takes both signs: the button is gone and every interface part that still exists is
    // active.
    bool shown = !button->activeInHierarchy();
    for (const eng::Ref<eng::GameObject>& part : lobby->m_objInterfaces)
        if (const eng::GameObject* obj = part.get(); obj && !obj->activeInHierarchy()) shown = false;
    if (!shown) {
        FailLine("the lobby's button to show its menus left them hidden");
        co_return false;
    }
    if (!m_bMenusShownAgain)
        walk::Print("lobby: its menus, hidden by an interface switch, shown again by its button");
    m_bMenusShownAgain = true;
    co_return true;
}

eng::TaskOf<bool> csJourneyRun::LeaveToLobby() {
    for (int depth = 0, waited = 0; depth < kLobbyDepth; ++depth) {
        if (AtLobby()) break;
        eng::GameObject* top = Top();
        // Between scenes (a battle's way back): nothing to leave until the lobby is built.
        if ((!top || top == LobbyPanel()) && waited++ < kSceneFrames) {
            // Undoes the loop's own step, so that waiting does not use up the kLobbyDepth screens.
            // The waiting has its own limit, kSceneFrames for the whole call, after which the loop
            // ends.
            --depth;
            co_await eng::NextFrame();
            continue;
        }
        if (!top || top == LobbyPanel()) break;
        eng::TaskOf<bool> leave = Leave(eng::Ref<eng::GameObject>(top));
        // The result is not needed: Leave counts its own failure and hides the screen by force, so
        // the next round meets the one below.
        co_await leave;
    }
    if (AtLobby()) {
        eng::TaskOf<bool> menus = ShowLobbyMenus();
        co_return co_await menus;
    }
    FailLine("the lobby does not show again after leaving every screen");
    m_bStuck = true;
    co_return false;
}

// Follows names separated by '/' through direct children, and accepts only active objects all the
// way down. An empty path gives the root itself.
eng::GameObject* csJourneyRun::FindByNames(eng::GameObject* root, std::string_view path) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    if (path.empty()) return root;
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (int i = 0; i < root->childCount(); ++i) {
        eng::GameObject* c = root->GetChild(i);
        if (walk::Bare(c->name()) != head) continue;
        // A sibling of the same name may hold the rest of the path, so the search goes on after a
        // dead end: for "Menu/Shop", a first Menu without a Shop leads on to the second.
        if (eng::GameObject* found = FindByNames(c, rest)) return found;
    }
    return nullptr;
}

// Goes back to the lobby and taps through the way, returning the screen on top after the last tap.
// Null means it was not reached, with the reason in m_strReachWhy, which starts as the lobby's
// because that is the first thing that can fail. An empty way gives null too.
eng::TaskOf<eng::GameObject*> csJourneyRun::Reach(Way way) {
    m_strReachWhy = "the lobby does not show again";
    eng::TaskOf<bool> back = BackToLobby();
    if (!co_await back) co_return nullptr;
    eng::GameObject* at = nullptr;
    for (const Step& step : way) {
        eng::GameObject* top = Top();
        // A screen that keeps what it showed opens on it again: that tap is not needed.
        if (top && !step.opens.empty() && NameOf(*top) == step.opens) continue;
        eng::GameObject* control = FindByNames(top, step.control);
        // Controls that belong to no screen are looked for on the canvas, but only after the top
        // screen, whose control of the same name goes first.
        if (!control) control = FindByNames(walk::LobbyCanvas(), step.control);
        std::string why;
        if (!control || !walk::Tap(*control, why)) {
            m_strReachWhy = control ? why
                                    : "'" + step.control + "' is not shown on " +
                                          (top ? walk::Bare(top->name()) : std::string("the canvas"));
            co_return nullptr;
        }
        eng::TaskOf<bool> rest = Rest(1800);
        co_await rest;
        at = Top();
    }
    co_return at;
}

// Searches the shown screens from the top down and then the canvas, whereas Reach asks only the
// top screen. A failure is recorded as the running action's reason.
bool csJourneyRun::Tap(std::string_view path) {
    eng::GameObject* control = nullptr;
    const std::vector<eng::GameObject*> hosts = ShownHosts();
    for (auto it = hosts.rbegin(); it != hosts.rend() && !control; ++it) control = FindByNames(*it, path);
    if (!control) control = FindByNames(walk::LobbyCanvas(), path);
    if (!control) return Act::Fail("nothing shown at " + std::string(path));
    return Tap(control);
}

bool csJourneyRun::Tap(eng::GameObject* control) {
    if (!control) return Act::Fail("no control to press");
    std::string why;
    if (!walk::Tap(*control, why)) return Act::Fail(why);
    return true;
}

// Sends the text key by key and stops at the first key that no entry takes; what was typed before
// stays.
bool csJourneyRun::Type(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // One character a key: a whole UTF-8 sequence.
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        // Continuation bytes, which have the form 10xxxxxx, stay with their first byte: "aé" is 61
        // C3 A9 and goes out as "a" and then the two bytes of "é" together.
        const std::string_view key = text.substr(i, n);
        if (!eng::EventSystem::TypeText(key))
            return Act::Fail("the key \"" + std::string(key) + "\" of \"" + std::string(text) +
                             "\" went to no entry");
        i += n;
    }
    return true;
}

// Answers the frontmost message popup, true with OK and false with Cancel. No popup, or a popup
// without that button, fails the action.
bool csJourneyRun::Answer(bool yes) {
    csMessagePopup* popup = nullptr;
    for (eng::Component* c : ShownComponents())
        if ((popup = dynamic_cast<csMessagePopup*>(c))) break;
    if (!popup) return Act::Fail("no question shown");
    eng::Button* button = yes ? popup->m_btnOK.get() : popup->m_btnCancel.get();
    if (!button) return Act::Fail(std::string("the question has no ") + (yes ? "OK" : "Cancel"));
    return Tap(button->gameObject());
}

// The whole journey in order: settle, entry actions, resume, exploring, battles, actions, summary.
// Each stage is awaited to its end, so no two of them press controls at the same time.
eng::Task csJourneyRun::Run() {
    {
        eng::TaskOf<bool> rest = Rest(1800);
        co_await rest;
    }
    NoteShown("on entering the lobby");
    {
        eng::Task drawn = Drawn();
        co_await drawn;
    }
    {
        eng::Task entry = DoEntryActions();
        co_await entry;
    }
    {
        eng::Task resume = Resume();
        co_await resume;
    }
    eng::Task explore = ExploreAll();
    co_await explore;
    // The fixture mission first: what the actions change does not bear on it.
    eng::Task battles = DoBattles();
    co_await battles;
    eng::Task actions = DoActions();
    co_await actions;

    // Comes before the summary is printed, so that a failure found here is part of its total.
    CheckEntryRequestsOnce();
    const std::vector<std::string> unreached = m_Tally.Unreached();
    std::string list;
    for (const std::string& name : unreached) list += (list.empty() ? "" : ", ") + name;
    walk::Print("unreached: " + (list.empty() ? std::string("none") : list));
    const std::vector<std::string> actionRequests = journey::ActionRequests();
    std::string notDone;
    int done = 0;
    // Goes by the list of known actions, so a name in m_Done that is not on it adds nothing. Of 40
    // actions with 38 done, two are named and the last line says "38 of 40 actions".
    for (const std::string& request : actionRequests) {
        if (m_Done.count(request)) {
            ++done;
            continue;
        }
        notDone += (notDone.empty() ? "" : ", ") + request;
    }
    walk::Print("not done: " + (notDone.empty() ? std::string("none") : notDone));
    walk::Print("journey: " + std::to_string(m_Tally.Count()) + " of " +
                std::to_string(journey::ScreenClasses().size()) + " screens, " + std::to_string(done) +
                " of " + std::to_string(actionRequests.size()) + " actions, " + std::to_string(m_iFailures) +
                " failures");
    // Removed before the run is marked done, so nothing sent afterwards reaches the log.
    csRequestWatch::Remove();
    m_bDone = true;
}

// Returns true only when the player was read. A status of 404 is said once and not counted as a
// failure, while any other error counts each time it occurs.
bool csJourneyRun::ReadDev(csDevPlayer& into) {
    std::string why;
    if (into.Fetch(m_strDevPlayer, why)) return true;
    // A server without the read of its player: the checks say what the screens show, unchecked.
    if (into.LastStatus() == 404) {
        if (!m_bDevMissing)
            walk::Print("the development server does not offer its player: the changes go unchecked");
        m_bDevMissing = true;
        return false;
    }
    FailLine("the development server's player cannot be read: " + why);
    return false;
}

// Works only once the server's player has been read. The clock's address comes from the player's
// by cutting at the last "/dev/player" and dropping what follows: one ending in "/dev/player?id=7"
// becomes "/dev/clock?forward=60" on the same server for 60 seconds.
bool csJourneyRun::DevClockForward(int64_t seconds) {
    const std::size_t at = m_strDevPlayer.rfind("/dev/player");
    if (!m_bDevRead || at == std::string::npos)
        return Act::Fail("the development server's clock cannot be moved");
    const std::string url = m_strDevPlayer.substr(0, at) + "/dev/clock?forward=" + std::to_string(seconds);
    const eng::DownloadResult r = eng::Download::Get(url);
    if (!r.ok)
        return Act::Fail("GET " + url + ": " +
                         (r.error.empty() ? "status " + std::to_string(r.httpStatus) : r.error));
    return true;
}

// Writes a way for people to read: the controls "Menu" and "Shop" become "Menu > Shop", and a way
// without steps is the lobby itself.
std::string csJourneyRun::Join(const Way& way) {
    std::string out;
    for (const Step& w : way) out += (out.empty() ? "" : " > ") + w.control;
    return out.empty() ? std::string("the lobby") : out;
}
