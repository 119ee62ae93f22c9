// The settings screen's actions: a coupon, the one name change, the night-time push switch.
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
constexpr int32_t kCouponItem = 1001;
constexpr const char* kNewName = "Nova7";

bool OpenSettings(Act& a) { return a.Tap("Lobby/Header/btnSetting"); }

// Types the code as a player does, then sends it.
bool SendCoupon(Act& a) {
    auto* view = a.Shown<csCouponview>();
    if (!view || !view->m_ifCouponnumber) return a.Fail("the coupon screen does not open");
    view->m_ifCouponnumber->SetText(kCoupon);
    return a.Tap("Send");
}

std::string ShowsCouponItem(Act& a) {
    eng::GameObject* popup = csItemrecvPopup::INSTANCE.get();
    if (!popup || !popup->activeInHierarchy()) {
        a.Fail("no item-received popup shows the coupon's item");
        return "nothing shown";
    }
    const int64_t gained = a.Dev().ItemCount(kCouponItem) - a.DevBefore().ItemCount(kCouponItem);
    auto* recv = popup->GetComponent<csItemrecvPopup>();
    eng::GameObject* row = recv ? recv->m_objItemlist.get() : nullptr;
    eng::GameObject* cell = row && row->childCount() > 0 ? row->GetChild(0) : nullptr;
    return "item received, " + a.Same("count", Act::Figure(Act::Label(cell)), a.DevRead() ? gained : 0);
}

bool TypeName(Act& a) {
    auto* view = a.Shown<csRegistCommander>();
    if (!view || !view->m_txtNickname) return a.Fail("the name screen does not open");
    view->m_txtNickname->SetText(kNewName);
    return a.Tap("Confirm");
}

std::string ShowsName(Act& a) {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    const std::string shown = lobby && lobby->m_strUsername ? lobby->m_strUsername->text() : std::string();
    if (shown != kNewName) a.Fail("the lobby shows the name \"" + shown + "\"");
    const auto held = a.Dev().Text("NICKNAME");
    if (a.DevRead() && held != shown) a.Fail("the server holds the name \"" + held.value_or("") + "\"");
    return "name " + shown + (a.DevRead() ? " (server " + held.value_or("") + ")" : "");
}

std::string ShowsNightPush(Act& a) {
    auto* view = a.Shown<csSettingView>();
    eng::GameObject* on = view && view->m_btnPushes[4] ? view->m_btnPushes[4]->FindChild("On") : nullptr;
    const bool shown = on && on->activeSelf();
    const auto held = a.Dev().Number("YAGANPUSH");
    if (a.DevRead() && held.value_or(-1) != (shown ? 1 : 0))
        a.Fail("the switch is not as the server holds it");
    if (a.DevRead() && held == a.DevBefore().Number("YAGANPUSH"))
        a.Fail("the server's switch did not change");
    return std::string("night push ") + (shown ? "on" : "off") +
           (a.DevRead() ? " (server " + std::to_string(held.value_or(-1)) + ")" : "");
}

// The question typed in, then sent.
bool SendQuestion(Act& a) {
    auto* form = a.Shown<csCustomerQuestion>();
    if (!form || !form->m_txtInputContents) return a.Fail("the question form does not open");
    a.m_Kept["form"] = "open";
    if (form->m_txtInpuEmail) form->m_txtInpuEmail->SetText("pilot@example.org");
    form->m_txtInputContents->SetText("The hangar lights flicker after a battle.");
    return a.Tap("Confirm");
}

// A question changes nothing the player holds: the form says it went (its notice, then it closes).
std::string ShowsQuestionSent(Act& a) {
    auto* form = a.Shown<csCustomerQuestion>();
    const bool notice = form && form->m_uiCompletenotice && form->m_uiCompletenotice->activeInHierarchy();
    if (form && !notice) a.Fail("the question form neither shows its notice nor closes");
    return notice ? "the form's sent notice" : "the form closed once sent";
}

const journey::Actions kSettings("settings", 30,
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
                                      [](Act&) { return std::string(); },
                                      {},
                                      "the server's switches are a list (PUSHSETTINGS) the journey's reading "
                                      "of the development player cannot index yet"},
                                     {"profile switch",
                                      "ZGS_MYINFO_OPEN",
                                      {OpenSettings, [](Act& a) { return a.Tap("Stat1"); }},
                                      [](Act&) { return std::string(); },
                                      {},
                                      "the server's switches are a list (STATSETTINGS) the journey's reading "
                                      "of the development player cannot index yet"},
                                 });

}  // namespace
