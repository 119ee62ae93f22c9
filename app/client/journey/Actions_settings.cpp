// The settings screen's actions: a coupon, the one name change, the push and profile switches.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/screens/community/csCustomerQuestion.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/settings/csCouponview.h"
#include "game/screens/settings/csRegistCommander.h"
#include "game/screens/settings/csSettingView.h"
#include "game/ui/csItemrecvPopup.h"

namespace {

using journey::Act;

// The development player's coupon and what it gives.
constexpr const char* kCoupon = "WELCOME";
// Has to be the item that kCoupon gives, since ShowsCouponItem counts this one item in both server
// readings.
constexpr int32_t kCouponItem = 1001;
// Has to differ from the name held before the run: ShowsName fails when the server's name is the
// same in both readings.
constexpr const char* kNewName = "Nova7";
// This address and the question below are compared with the server's copy character by character.
constexpr const char* kEmail = "pilot@example.org";
constexpr const char* kQuestion = "The hangar lights flicker after a battle.";

// First step of each action in both tables below, so they all need the lobby's header within reach
// when they start.
bool OpenSettings(Act& a) { return a.Tap("Lobby/Header/btnSetting"); }

// The entry tapped, then `text` typed into it key by key; what it then holds is what was typed.
bool TypeInto(Act& a, eng::InputField* field, const char* text) {
    // Type names no field, so the tap on the entry has to come first. The field must not be null;
    // the callers check it.
    if (!a.Tap(field->gameObject()) || !a.Type(text)) return false;
    // The whole text is compared, so a lost character or words already in the entry stop the step
    // before anything is sent.
    if (field->text() != text)
        return a.Fail("the entry holds \"" + field->text() + "\" after \"" + text + "\" was typed");
    return true;
}

// Types the code as a player does, then sends it.
bool SendCoupon(Act& a) {
    auto* view = a.Shown<csCouponview>();
    if (!view || !view->m_ifCouponnumber) return a.Fail("the coupon screen does not open");
    // Send is tapped only after the entry is found to hold the full code.
    return TypeInto(a, view->m_ifCouponnumber.get(), kCoupon) && a.Tap("Send");
}

std::string ShowsCouponItem(Act& a) {
    // INSTANCE can be set while the popup is hidden, hence the second test; the component itself
    // is fetched further down.
    eng::GameObject* popup = csItemrecvPopup::INSTANCE.get();
    if (!popup || !popup->activeInHierarchy()) {
        a.Fail("no item-received popup shows the coupon's item");
        return "nothing shown";
    }
    // The gain is a difference of two readings: 3 held before and 5 after make 2, so items the
    // player already had do not count.
    const int64_t gained = a.Dev().ItemCount(kCouponItem) - a.DevBefore().ItemCount(kCouponItem);
    if (a.DevRead() && gained < 1) a.Fail("the server gave nothing for the coupon");
    auto* recv = popup->GetComponent<csItemrecvPopup>();
    eng::GameObject* row = recv ? recv->m_objItemlist.get() : nullptr;
    // Just the first cell of the popup's list is read. A missing component, a missing list or an
    // empty one leaves the cell null.
    eng::GameObject* cell = row && row->childCount() > 0 ? row->GetChild(0) : nullptr;
    return "item received, " + a.Same("count", Act::Figure(Act::Label(cell)), a.DevRead() ? gained : 0);
}

bool TypeName(Act& a) {
    auto* view = a.Shown<csRegistCommander>();
    if (!view || !view->m_txtNickname) return a.Fail("the name screen does not open");
    return TypeInto(a, view->m_txtNickname.get(), kNewName) && a.Tap("Confirm");
}

std::string ShowsName(Act& a) {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    // Without a lobby or a name label the shown name is empty, which cannot equal kNewName and so
    // fails below.
    const std::string shown = lobby && lobby->m_strUsername ? lobby->m_strUsername->text() : std::string();
    if (shown != kNewName) a.Fail("the lobby shows the name \"" + shown + "\"");
    const auto held = a.Dev().Text("NICKNAME");
    // The server's value is an optional, and an absent one differs from any string, so a missing
    // name fails here too.
    if (a.DevRead() && held != shown) a.Fail("the server holds the name \"" + held.value_or("") + "\"");
    // Two absent values compare equal, so a name missing from both readings also counts as
    // unchanged.
    if (a.DevRead() && a.DevBefore().Text("NICKNAME") == held) a.Fail("the server's name did not change");
    return "name " + shown + (a.DevRead() ? " (server " + held.value_or("") + ")" : "");
}

std::string ShowsNightPush(Act& a) {
    auto* view = a.Shown<csSettingView>();
    // Index 4 has to match the "Push4" tapped in the table. A missing button or "On" child reads
    // as off.
    eng::GameObject* on = view && view->m_btnPushes[4] ? view->m_btnPushes[4]->FindChild("On") : nullptr;
    const bool shown = on && on->activeSelf();
    const auto held = a.Dev().Number("YAGANPUSH");
    // An absent value becomes -1, which matches neither 1 nor 0, so it fails whichever way the
    // switch is drawn.
    if (a.DevRead() && held.value_or(-1) != (shown ? 1 : 0))
        a.Fail("the switch is not as the server holds it");
    // The first test alone would pass for a press that did nothing, as screen and server would
    // still agree. This one asks for a change, in either direction.
    if (a.DevRead() && held == a.DevBefore().Number("YAGANPUSH"))
        a.Fail("the server's switch did not change");
    return std::string("night push ") + (shown ? "on" : "off") +
           (a.DevRead() ? " (server " + std::to_string(held.value_or(-1)) + ")" : "");
}

// A row of four switches (`prefix`0..3) as the screen draws them, each against the server's list
// `held`; the pressed one must have changed on the server.
std::string ShowsSwitches(Act& a, const char* what, const char* prefix, const char* held, int pressed) {
    auto* view = a.Shown<csSettingView>();
    if (!view) {
        a.Fail("the settings screen is gone");
        return "no settings screen";
    }
    std::string shown = std::string(what) + " switches";
    // For i = 1 with prefix "Push" and held "PUSHSETTINGS", the button looked for is "Push1" and
    // the server's value is "PUSHSETTINGS[1]". All four are compared, so a press that flips a
    // neighbour on one side only is noticed.
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* button = view->gameObject()->FindChild(prefix + std::to_string(i));
        eng::GameObject* on = button ? button->FindChild("On") : nullptr;
        const bool lit = on && on->activeSelf();
        shown += lit ? " on" : " off";
        const std::string at = std::string(held) + "[" + std::to_string(i) + "]";
        if (a.DevRead() && a.Dev().Number(at).value_or(-1) != (lit ? 1 : 0))
            a.Fail(std::string(what) + " switch " + std::to_string(i) + " is not as the server holds it");
    }
    // `pressed` has to be the number of the switch the action tapped, because this is the one
    // entry required to differ between the two readings.
    const std::string at = std::string(held) + "[" + std::to_string(pressed) + "]";
    if (a.DevRead() && a.Dev().Number(at) == a.DevBefore().Number(at))
        a.Fail("the server's " + std::string(what) + " switch " + std::to_string(pressed) +
               " did not change");
    return shown + (a.DevRead() ? " (as the server holds them)" : "");
}

// The question typed in, then sent.
bool SendQuestion(Act& a) {
    auto* form = a.Shown<csCustomerQuestion>();
    if (!form || !form->m_txtInputContents) return a.Fail("the question form does not open");
    a.m_Kept["form"] = "open";
    // The address goes in first, and a form that has no such entry skips it; one that holds the
    // wrong text ends the step before the question is typed.
    if (form->m_txtInpuEmail && !TypeInto(a, form->m_txtInpuEmail.get(), kEmail)) return false;
    return TypeInto(a, form->m_txtInputContents.get(), kQuestion) && a.Tap("Confirm");
}

// The form says the question went (its notice, then it closes), and the server keeps one more
// question: the words typed.
std::string ShowsQuestionSent(Act& a) {
    auto* form = a.Shown<csCustomerQuestion>();
    const bool notice = form && form->m_uiCompletenotice && form->m_uiCompletenotice->activeInHierarchy();
    // A form that is gone passes as sent; the failure is a form still open without its notice.
    if (form && !notice) a.Fail("the question form neither shows its notice nor closes");
    std::string shown = notice ? "the form's sent notice" : "the form closed once sent";
    // The rest compares server readings, so without them the form's own sign is the whole result.
    if (!a.DevRead()) return shown;
    // Each list is counted by asking for index 0, 1, 2 and so on until one has no text: texts at 0
    // and 1 and none at 2 make 2. This relies on the indexes having no gaps.
    int before = 0, after = 0;
    while (a.DevBefore().Text("QUESTIONS[" + std::to_string(before) + "].TEXT")) ++before;
    while (a.Dev().Text("QUESTIONS[" + std::to_string(after) + "].TEXT")) ++after;
    // The new question is looked for at the end of the list: with 2 before and 3 after, this is
    // "QUESTIONS[2].".
    const std::string last = "QUESTIONS[" + std::to_string(after - 1) + "].";
    // The count is judged first, since the last entry is the new one only if exactly one was
    // added.
    if (after != before + 1) {
        a.Fail("the server keeps " + std::to_string(after) + " questions, from " + std::to_string(before));
    } else if (a.Dev().Text(last + "TEXT") != kQuestion || a.Dev().Text(last + "EMAIL") != kEmail) {
        a.Fail("the server keeps the question \"" + a.Dev().Text(last + "TEXT").value_or("") + "\" from \"" +
               a.Dev().Text(last + "EMAIL").value_or("") + "\"");
    }
    return shown + ", the server keeps \"" + a.Dev().Text(last + "TEXT").value_or("") + "\"";
}

// Each action opens the settings, taps one entry and, where needed, fills in a form; the function
// after the steps then judges the result. The names tapped and the indexes checked go in pairs:
// "Push4" with m_btnPushes[4], "Push1" and "Stat1" with the 1 given to ShowsSwitches. Change one
// and the other has to follow.
const journey::Actions kSettings(
    "settings", 30,
    {
        {"coupon",
         "ZGS_USE_COUPONITEM",
         {OpenSettings, [](Act& a) { return a.Tap("Coupon"); }, SendCoupon},
         ShowsCouponItem},
        {"name change",
         "ZGS_CHANGE_NICKNAME",
         {OpenSettings, [](Act& a) { return a.Tap("Changename"); }, TypeName},
         ShowsName},
        {"night push switch",
         "ZGS_CHANGE_YAGANPUSH",
         {OpenSettings, [](Act& a) { return a.Tap("Push4"); }},
         ShowsNightPush},
        {"support question",
         "ZGS_GAME_QUESTION",
         {OpenSettings, [](Act& a) { return a.Tap("Question"); }, SendQuestion},
         ShowsQuestionSent},
        {"push switch",
         "ZGS_CHANGE_PUSHSETTING",
         {OpenSettings, [](Act& a) { return a.Tap("Push1"); }},
         [](Act& a) { return ShowsSwitches(a, "push", "Push", "PUSHSETTINGS", 1); }},
        {"profile switch",
         "ZGS_MYINFO_OPEN",
         {OpenSettings, [](Act& a) { return a.Tap("Stat1"); }},
         [](Act& a) { return ShowsSwitches(a, "profile", "Stat", "STATSETTINGS", 1); }},
    });

// The account's end, from the settings screen: the client quits once the server takes it, so it
// comes last of all.
std::string ShowsWithdrawn(Act& a) {
    // The quit and the server's record are tested apart, so a client that quits without the server
    // holding the withdrawal still fails.
    if (!a.QuitAsked()) a.Fail("the client did not quit once the account's end was taken");
    const auto held = a.Dev().Number("WITHDRAWAL");
    // An absent value counts as 0, that is, as not withdrawn.
    if (a.DevRead() && held.value_or(0) != 1) a.Fail("the server does not hold the account's end");
    return std::string(a.QuitAsked() ? "the client quits" : "the client stays") +
           (a.DevRead() ? ", server withdrawal " + std::to_string(held.value_or(0)) : std::string());
}

// The Withdrawal tap has to come before Answer(true), which agrees to ending the account;
// ShowsWithdrawn then judges both sides.
const journey::Actions kWithdrawal("withdrawal", 1000,
                                   {
                                       {"account withdrawal",
                                        "ZGS_ACCOUNT_WIDTHDRAWAL",
                                        {OpenSettings, [](Act& a) { return a.Tap("Withdrawal"); },
                                         [](Act& a) { return a.Answer(true); }},
                                        ShowsWithdrawn,
                                        {},
                                        {},
                                        true},
                                   });

}  // namespace
