#pragma once
// The player's actions the journey does through the screens' own controls, one table per feature
// in app/client/journey/Actions_<feature>.cpp. Adding one is a few lines in its feature's file:
//
//   #include "app/client/journey/csActions.h"
//   namespace {
//   const journey::Actions kStore("store", 30, {
//       {"store purchase", "ZGS_BUY_MYEXTRASTORE_ITEM",
//        {[](journey::Act& a) { return a.Tap("Lobby/Rightmenu/btnExtrastore"); },  // opens the store
//         [](journey::Act& a) { return a.Tap("Rows/Extrastoreitem/Buy"); },        // its first offer
//         [](journey::Act& a) { return a.Answer(true); }},                          // yes, buy it
//        [](journey::Act& a) {                                                      // the gold it shows
//            auto* store = a.Shown<csExtrastore>();
//            return a.Same("gold", journey::Act::Figure(journey::Act::Label(store->gameObject(), "Gold")),
//                          a.Dev().Number("GOLD"));
//        }},
//   });
//   }  // namespace
//
// An action the player cannot pay for is not done, with why, when the client says so: a message it
// shows names the gold or the crystal short (or the action's `price` draws one above what the
// player holds), the server's player holds less than it (none, when no figure is drawn) and the
// server took nothing; a refusal the client meets any other way is a failure.
//
// (Actions_mail.cpp, Actions_quest.cpp and Actions_market.cpp are worked examples; the control paths
// are object names as `WEX_JOURNEY_TRACE=1` prints them for each press.)
//
// An action is its name, the request its press sends (as the request's member is named), its steps
// and its check. The journey runs the steps in order from the lobby, each once, waiting after each
// until the client is at rest (nothing in flight, the busy overlay gone, the screen drawn); a step
// that returns false ends the action (Act::Fail says why); one that calls Act::Again runs once more
// after the rest (a tab to look on), up to ten times; one that calls Act::Until is followed by a
// wait for what it names (a battle's result). Then it makes sure the request went out
// and was not refused, reads the development server's player again, and runs the check: it reads
// what the screen shows (a count, a level, the gold, a claimed mark) from the screen's own labels,
// compares it with what the server's player holds (Act::Dev) and returns the words of the line's
// `shown:` part; then the same for each of its `also` requests, each checked on its own. Last the
// journey leaves every screen the action opened, back to the lobby.
// An action that cannot be done yet keeps its place with `blocked` saying why; it is printed as
// not done and its request counted so, until the reason is gone and the field emptied.
// Tables run by their order number (buying comes before using: give a feature that needs another's
// result a higher number), the actions of one table in their order. A request no table does is
// listed as not done at the end of the journey, so the count of actions stays honest.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/client/journey/csDevPlayer.h"

namespace eng {
class GameObject;
class Component;
}  // namespace eng
class csItemrecvPopup;

namespace journey {

class Act;

// A request an action sends on its way (a battle's end after its start), counted as an action of
// its own: answered, not refused, and its own check passed, printed on its own line.
struct Also {
    std::string name;  // as printed: "abyss battle's end"
    std::string request;
    std::function<std::string(Act&)> check = {};
};

// A price as a screen draws it: gold (item 7) or crystal (item 9), the amount, and the words.
struct Price {
    int32_t item = 0;
    int64_t amount = 0;
    std::string words;
};

struct Action {
    std::string name;     // as printed: "mail claim"
    std::string request;  // "ZGS_GET_MYMAIL_RECVITEM"
    std::vector<std::function<bool(Act&)>> steps;
    std::function<std::string(Act&)> check;
    // Requests the action sends on its way, each with its own check, run after the action's.
    std::vector<Also> also = {};
    // Why it cannot be done today (what it waits for): it is then printed as not done, not run.
    std::string blocked = {};
    // The client asks to quit once it is done (an account's end): the run takes the request and
    // goes on to its end; give it the last table.
    bool quits = false;
    // Its request is one the lobby sends by itself as it is entered (the day's attendance): the
    // action is done then, before anything is pressed, its steps on what that request opened and
    // its check against the server's player as it was before the login. The lobby sending it
    // again later in the run is a failure.
    bool atEntry = false;
    // Why this player gives the action nothing to do (asked before its steps, on the player before
    // them; empty: it does). It fails the action (Act::Fail) when the action was due and not done.
    std::function<std::string(Act&)> notDue = {};
    // Where the client says nothing of a price the player cannot pay (a refusal it passes over, a
    // control that does nothing), what its screen draws of the price, read after the steps.
    std::function<std::optional<Price>(Act&)> price = {};
};

// One feature's table; made once at start-up, as a constant of its file.
class Actions {
public:
    Actions(std::string feature, int order, std::vector<Action> actions);
    static std::vector<const Actions*> All();  // by order, then by feature name

    std::string m_strFeature;
    int m_iOrder;
    std::vector<Action> m_arrActions;
};

// What an action's steps and check have at hand.
class Act {
public:
    virtual ~Act() = default;

    // Presses, as a finger does, the control at `path` (object names, "Lobby/Leftmenu/Mail") under
    // the screen or popup shown on top, else under those below it, else under the lobby's canvas.
    virtual bool Tap(std::string_view path) = 0;
    virtual bool Tap(eng::GameObject* control) = 0;
    // Types `text`, key by key, as a keyboard does, into the entry a tap focused; fails when a key
    // is not taken.
    virtual bool Type(std::string_view text) = 0;
    // Answers the question shown on top: its OK (yes) or its Cancel.
    virtual bool Answer(bool yes) = 0;
    // The screen or popup shown on top, and the topmost shown component of a kind.
    virtual eng::GameObject* Top() = 0;
    template <class T>
    T* Shown() {
        for (eng::Component* c : ShownComponents())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    // The text a label (or a button's caption) under `root` shows, tags and all; empty when none.
    static std::string Label(eng::GameObject* root, std::string_view path = {});
    // The words the look draws for the object at `path` under `root` (a label's text after what it
    // is of, a picture's or a button's words), as a words file gives them; empty when none.
    static std::string Drawn(eng::GameObject* root, std::string_view path = {});
    // The first figure in a text ("Gold 12,000" -> 12000), none when it holds none.
    static std::optional<int64_t> Figure(std::string_view text);

    // The development server's player: before the steps, and after them (read again for the check).
    virtual const csDevPlayer& DevBefore() const = 0;
    virtual const csDevPlayer& Dev() const = 0;
    // Read now, in the middle of the steps (a battle under way); false when it could not be read.
    virtual bool DevNow(csDevPlayer& into) = 0;
    // Moves the development server's clock forward (a cool time passed without waiting for it).
    virtual bool DevClockForward(int64_t seconds) = 0;
    // False when the server's player could not be read (the check then only says what was shown).
    virtual bool DevRead() const = 0;
    // The client asked to quit during the action (one that `quits`).
    virtual bool QuitAsked() const = 0;
    // How many times the client sent a request since it started (held back ones too).
    virtual int TimesSent(std::string_view request) const = 0;

    // Ends the action as failed with why; returns false, so that a step can `return a.Fail(...)`.
    bool Fail(std::string why);
    bool Failed() const { return !m_strFailure.empty(); }
    const std::string& Failure() const { return m_strFailure; }
    // "WHAT N": what the screen shows, checked against what the server holds (a failure when they
    // differ, and when the server's figure is missing).
    std::string Same(const std::string& what, std::optional<int64_t> shown, std::optional<int64_t> held);

    // Runs the step now running once more after the client rests (a list's next tab to look at).
    void Again() { m_bAgain = true; }
    bool TakeAgain() {
        const bool again = m_bAgain;
        m_bAgain = false;
        return again;
    }

    // After the step now running, waits until `done` holds (a battle's result shown), up to
    // `seconds` of the game's frames; the action fails with `what` when it does not.
    void Until(std::function<bool()> done, float seconds, std::string what) {
        m_fnUntil = std::move(done);
        m_fUntilSeconds = seconds;
        m_strUntil = std::move(what);
    }
    bool TakeUntil(std::function<bool()>& done, float& seconds, std::string& what) {
        if (!m_fnUntil) return false;
        done = std::move(m_fnUntil);
        seconds = m_fUntilSeconds;
        what = std::move(m_strUntil);
        m_fnUntil = nullptr;
        return true;
    }

    // Values a step keeps for a later one or for the check.
    std::map<std::string, std::string> m_Kept;

protected:
    // A fresh start for the next action: no failure, nothing kept.
    void Begin() {
        m_strFailure.clear();
        m_Kept.clear();
        m_bAgain = false;
        m_fnUntil = nullptr;
    }
    // Components of the shown screens and popups, the topmost first.
    virtual std::vector<eng::Component*> ShownComponents() = 0;

private:
    std::string m_strFailure;
    bool m_bAgain = false;
    std::function<bool()> m_fnUntil;
    float m_fUntilSeconds = 0.f;
    std::string m_strUntil;
};

}  // namespace journey

namespace journey::steps {

// The world map's tab, then on the map the item of `mission` (its missions shown first): a step
// that runs again until the item is pressed.
bool OpenMission(Act& a, int32_t mission);
// The battle started by the step before, on auto-pilot as its auto toggle sets it, to the screen
// of its result (awaited up to `seconds`).
bool FlyToResult(Act& a, float seconds);
// The battle's result screen while it shows (cleared, failed, the abyss's, the decoy's, the
// arena's), or none.
eng::GameObject* BattleResult();
// The shown icon of owned operator `uniq` under `root`, or none.
eng::GameObject* OperatorIconUnder(eng::Component* root, int32_t uniq);
// The fleet hub's tab, its operator list, then the icon of owned operator `uniq`: a step that runs
// again until that operator's detail screen shows.
bool OpenOperator(Act& a, int32_t uniq);

// The tables' name of the kind of the server's owned operator `uniq`; empty when either lacks it.
std::string OperatorName(const csDevPlayer& dev, int64_t uniq);

// The price the label `drawn` draws (its first figure) in gold (7) or crystal (9); none when it draws
// no figure.
std::optional<Price> DrawnPrice(eng::GameObject* drawn, int32_t item);
// The gold or crystal among a list of needs' cells (each its item's picture at "itemicon" and the
// amount needed at "tagname"); none when no cell draws either.
std::optional<Price> DrawnNeed(eng::GameObject* cells);

// The gold the lobby's header draws; none when it draws no figure.
std::optional<int64_t> LobbyGoldDrawn();
// The gold the lobby draws before a growth, kept (`a.m_Kept["gold"]`) for GoldPaid; nothing when it
// draws none.
void KeepGoldBefore(Act& a);
// The gold a growth took: the price drawn before it (`a.m_Kept["price"]`), the gold the lobby drew
// before (`a.m_Kept["gold"]`) and draws now, and the server's; a failure when no price was drawn or
// the drawn gold did not go down by it. `Same` words of the price and the gold against the server's.
std::string GoldPaid(Act& a);

// Goods by item (gold as item 7, crystal as 9) and count.
using Goods = std::map<int32_t, int64_t>;
// What a row of received cells (a received popup's list, a reward's cells) draws: each cell's item
// by the words its picture draws (the item's name in the tables), its count by the figure its
// count draws (1 when it draws none). A cell whose words name no item goes to `unknown`.
Goods DrawnGoods(eng::GameObject* cells, std::string& unknown);
// One cell's goods into `into`: the item the picture at `picture` under it draws, the count the
// label at `count` draws (1 when it draws none).
void DrawnCell(eng::GameObject* cell, std::string_view picture, std::string_view count, Goods& into,
               std::string& unknown);
// What the server's player gained at `path` over the action ("GOLD"); none when it was not read or
// lacks the figure before or after.
std::optional<int64_t> ServerGain(const Act& a, std::string_view path);
// What the server's player holds of an item: gold and crystal in the wallet, else in the stock.
std::optional<int64_t> Held(const csDevPlayer& dev, int32_t item);
// "1 of item 1001, 500 of item 7"
std::string GoodsWords(const Goods& goods);
// The goods drawn came: the server's player gained each of them over the action, by the count
// drawn; a failure when nothing was drawn or the server's gain differs.
std::string GoodsCame(Act& a, const Goods& drawn);
// The goods drawn came by mail: the mails the server holds now and did not before carry them,
// item by item.
std::string GoodsMailed(Act& a, const Goods& drawn);
// The goods a received popup draws; a failure when a cell names no item.
Goods ReceivedGoods(Act& a, csItemrecvPopup& popup);
// The goods the received popup shown on top draws, compared with what the server's player gained
// over the action (`mailed`: with what its new mails carry).
std::string ReceivedCame(Act& a, bool mailed = false);

}  // namespace journey::steps
