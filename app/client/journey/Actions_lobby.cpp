// The lobby's own actions: in its arrangement editor (from the settings screen) a new arrangement
// saved with an operator picked in the library, then picked for the lobby, then the older one
// removed; the day's attendance check, which the lobby sends by itself as it is entered, its board
// closed by its exit.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/screens/lobby/csLobbyeditView.h"
#include "game/screens/parts/csLibraryOperatorSelectView.h"
#include "game/screens/parts/csLibraryOperatorView.h"
#include "game/screens/parts/csOperatorlibcard.h"
#include "game/screens/quest/csAttendanceView.h"

// Named: the feature files are built together, and these helpers share names with theirs.
namespace lobbyactions {
namespace {

using journey::Act;

bool OpenSettings(Act& a) { return a.Tap("Lobby/Header/btnSetting"); }
bool OpenEditor(Act& a) { return a.Tap("Lobbyedit"); }

csLobbyeditView* Editor(Act& a) { return a.Shown<csLobbyeditView>(); }

std::vector<eng::GameObject*> Rows(csLobbyeditView* editor) {
    std::vector<eng::GameObject*> rows;
    eng::GameObject* list = editor ? editor->m_tfEditsets.get() : nullptr;
    for (int i = 0; list && i < list->childCount(); ++i) rows.push_back(list->GetChild(i));
    return rows;
}

int32_t Number(eng::GameObject* row) { return Act::Figure(Act::Label(row, "Number")).value_or(0); }

bool Picked(eng::GameObject* row) {
    eng::GameObject* on = row->FindChild("Select/On");
    return on && on->activeSelf();
}

eng::GameObject* RowOf(csLobbyeditView* editor, int32_t number) {
    for (eng::GameObject* row : Rows(editor))
        if (Number(row) == number) return row;
    return nullptr;
}

// The first operator the player owns, its library card pressed.
bool PickOwnedCard(Act& a) {
    auto* picker = a.Shown<csLibraryOperatorSelectView>();
    if (!picker || !picker->m_tfOperatorcardparent)
        return a.Fail("the library's operator picker does not open");
    std::vector<csOperatorlibcard*> cards;
    picker->m_tfOperatorcardparent->gameObject()->GetComponentsInChildren<csOperatorlibcard>(cards, false);
    for (csOperatorlibcard* card : cards) {
        if (card->m_Myoperator.m_iUniqindex == 0) continue;
        a.m_Kept["operator"] = std::to_string(card->m_Myoperator.m_iUniqindex);
        a.m_Kept["name"] = card->m_strName ? Act::Drawn(card->m_strName->gameObject()) : std::string();
        return a.Tap(card->gameObject());
    }
    return a.Fail("the picker shows no owned operator");
}

bool SelectForEditor(Act& a) {
    auto* view = a.Shown<csLibraryOperatorView>();
    if (!view || !view->m_btnSelect || !view->m_btnSelect->activeInHierarchy())
        return a.Fail("the operator's library view shows no select button");
    return a.Tap(view->m_btnSelect.get());
}

// The new arrangement as the editor lists it under the server's number, its slot 0 naming the
// picked operator, against the arrangement the server holds.
std::string ShowsSaved(Act& a) {
    csLobbyeditView* editor = Editor(a);
    const NetLobbyeditset* set = editor ? editor->CurrentSet() : nullptr;
    if (!set || set->m_iUniqindex == 0) {
        a.Fail("the editor shows no numbered arrangement after the save");
        return "nothing saved";
    }
    const std::string number = std::to_string(set->m_iUniqindex);
    a.m_Kept["number"] = number;
    if (!RowOf(editor, set->m_iUniqindex)) a.Fail("arrangement " + number + " is not listed");
    const csLobbyOperatoreditView* edit = editor->m_LobbyOperaotreditView.get();
    const std::string drawn =
        edit && edit->m_strSlotnames[0] ? Act::Drawn(edit->m_strSlotnames[0]->gameObject()) : std::string();
    const std::string& picked = a.m_Kept["name"];
    if (picked.empty() || drawn.find(picked) == std::string::npos)
        a.Fail("slot 0 draws \"" + drawn + "\", not the picked \"" + picked + "\"");
    if (a.DevRead() && a.DevBefore().Number("FLEET.LOBBYSETS[UNIQINDEX=" + number + "].UNIQINDEX"))
        a.Fail("arrangement " + number + " was not new");
    if (!a.DevRead()) return "arrangement " + number + " slot 0 draws \"" + drawn + "\" (unchecked)";
    const std::optional<int64_t> uniq =
        a.Dev().Number("FLEET.LOBBYSETS[UNIQINDEX=" + number + "].EDITDATAS[0].MYOPERATOR");
    const std::string held = uniq ? journey::steps::OperatorName(a.Dev(), *uniq) : std::string();
    if (held.empty() || drawn.find(held) == std::string::npos)
        a.Fail("slot 0 draws \"" + drawn + "\", the server keeps operator " +
               (uniq ? std::to_string(*uniq) : std::string("none")) + " (\"" + held + "\") there");
    return "arrangement " + number + " slot 0 draws \"" + drawn + "\" (server: operator " +
           (uniq ? std::to_string(*uniq) : std::string("none")) + ", \"" + held + "\")";
}

// The control `child` of an arrangement not in use (the server keeps the one in use) pressed, its
// number kept.
bool PressUnused(Act& a, const char* child, const char* what) {
    for (eng::GameObject* row : Rows(Editor(a))) {
        eng::GameObject* control = row->FindChild(child);
        if (!control || Picked(row)) continue;
        a.m_Kept["number"] = std::to_string(Number(row));
        return a.Tap(control);
    }
    return a.Fail(std::string("no arrangement out of use to ") + what);
}

bool PickUnused(Act& a) { return PressUnused(a, "Select", "pick"); }

std::string ShowsPicked(Act& a) {
    const int32_t number = std::stoi(a.m_Kept["number"]);
    int32_t shown = 0;
    for (eng::GameObject* row : Rows(Editor(a)))
        if (Picked(row)) {
            if (shown != 0) a.Fail("two arrangements show the pick mark");
            shown = Number(row);
        }
    if (shown != number)
        a.Fail("the pick mark is on " + std::to_string(shown) + ", not " + a.m_Kept["number"]);
    return a.Same("arrangement in use", shown, a.Dev().Number("FLEET.LOBBYSET"));
}

bool DeleteUnused(Act& a) { return PressUnused(a, "Delete", "remove"); }

std::string ShowsRemoved(Act& a) {
    const std::string& number = a.m_Kept["number"];
    csLobbyeditView* editor = Editor(a);
    if (!editor) {
        a.Fail("the editor is gone");
        return "no editor";
    }
    if (RowOf(editor, std::stoi(number))) a.Fail("arrangement " + number + " is still listed");
    if (a.DevRead() && a.Dev().Number("FLEET.LOBBYSETS[UNIQINDEX=" + number + "].UNIQINDEX"))
        a.Fail("the server still holds arrangement " + number);
    return "arrangement " + number + " gone from the list" + (a.DevRead() ? " and the server" : "") + ", " +
           std::to_string(Rows(editor).size()) + " left";
}

// The day's check is the lobby's own, sent as it is entered when the last attendance is before
// today; its board opens by itself. Not sent, it is due when the server's player before the login
// last attended (a date above 0) before the server's today.
std::string AttendanceNotDue(Act& a) {
    if (a.TimesSent("ZGS_CHECK_ATTENDANCE") > 0) return {};
    if (!a.DevRead())
        return "the lobby did not send it, and the server's player was not read to say whether it was due";
    const std::optional<int64_t> last = a.DevBefore().Number("ATTENDANCEDATE");
    const std::optional<int64_t> today = a.DevBefore().Number("TODAY");
    if (!last || !today) {
        a.Fail("the server's player gives no last attendance or today to say whether the check was due");
        return {};
    }
    const std::string words = "the last attendance, " + std::to_string(*last) +
                              ", against the server's today, " + std::to_string(*today);
    // A player who never attended (0) is not asked.
    if (*last > 0 && *last < *today) {
        a.Fail("the lobby did not send it, though it was due: " + words);
        return {};
    }
    return "not due: " + words;
}

// The board's daily cells by what they draw: "1 2 3" for the days whose stamp says "Received",
// and the same for the days that say "Missed".
void DrawnDays(csAttendanceView* board, std::string& stamped, std::string& missed) {
    eng::GameObject* cells = board ? board->m_tfDailyrewarditems.get() : nullptr;
    for (int k = 0; cells && k < cells->childCount(); ++k)
        for (auto [mark, list] : {std::pair{"recved", &stamped}, std::pair{"skiped", &missed}}) {
            eng::GameObject* m = cells->GetChild(k)->FindChild(mark);
            if (!m || !eng::Look::Placed(*m) || eng::Look::WordsOf(*m).text.empty()) continue;
            *list += (list->empty() ? "" : " ") + std::to_string(k + 1);
        }
}

// The board the lobby opened by itself with the check's answer: what it draws is kept.
bool ReadBoard(Act& a) {
    auto* board = a.Shown<csAttendanceView>();
    if (!board) return a.Fail("the attendance board did not open by itself after the check");
    DrawnDays(board, a.m_Kept["days"], a.m_Kept["missed"]);
    return true;
}

// Today is stamped on the board as on the server: one day more than before the login, the date
// today's; the board closed by its exit.
std::string ShowsStamped(Act& a) {
    if (a.Shown<csAttendanceView>()) a.Fail("the attendance board stays open after its exit");
    const std::string drawn = a.m_Kept["days"];
    const int32_t today = eng::Clock::UtcNow().ToDateInt();
    std::string held;
    int stampedBefore = 0;
    for (int k = 0; k < 7; ++k) {
        const std::string day = "RECVEDDAILYS[" + std::to_string(k) + "]";
        if (a.Dev().Number(day).value_or(0) == 1) held += (held.empty() ? "" : " ") + std::to_string(k + 1);
        if (a.DevBefore().Number(day).value_or(0) == 1) ++stampedBefore;
    }
    const int stamped = drawn.empty() ? 0 : static_cast<int>(std::count(drawn.begin(), drawn.end(), ' ')) + 1;
    if (drawn.empty()) a.Fail("the board draws no stamped day");
    if (a.DevRead() && drawn != held)
        a.Fail("the board draws days " + drawn + " stamped, the server holds " + held);
    // After a full week a new one starts.
    if (a.DevRead() && stamped != (stampedBefore == 7 ? 1 : stampedBefore + 1))
        a.Fail("the board draws " + std::to_string(stamped) + " days stamped, " +
               std::to_string(stampedBefore) + " before the check");
    if (a.DevRead() && a.Dev().Number("ATTENDANCEDATE").value_or(0) != today)
        a.Fail("the server's attendance date is " +
               std::to_string(a.Dev().Number("ATTENDANCEDATE").value_or(0)) + ", not today's " +
               std::to_string(today));
    return "days " + drawn + " drawn \"Received\"" +
           (a.m_Kept["missed"].empty() ? std::string() : ", days " + a.m_Kept["missed"] + " \"Missed\"") +
           ", board closed" +
           (a.DevRead() ? " (server: days " + held + ", " + std::to_string(stampedBefore) + " before, date " +
                              std::to_string(today) + ")"
                        : std::string());
}

const journey::Actions kLobbyedit("lobbyedit", 30,
                                  {
                                      {"lobby arrangement save",
                                       "ZGS_CHANGE_LOBBYOPERATOREDIT",
                                       {OpenSettings, OpenEditor, [](Act& a) { return a.Tap("Add"); },
                                        [](Act& a) { return a.Tap("Changeoperator"); }, PickOwnedCard,
                                        SelectForEditor, [](Act& a) { return a.Tap("Complete"); }},
                                       ShowsSaved},
                                      {"lobby arrangement pick",
                                       "ZGS_SELECT_LOBBYOPERATOREDIT",
                                       {OpenSettings, OpenEditor, PickUnused},
                                       ShowsPicked},
                                      {"lobby arrangement removal",
                                       "ZGS_DELETE_LOBBYOPERATOREDIT",
                                       {OpenSettings, OpenEditor, DeleteUnused},
                                       ShowsRemoved},
                                      {"attendance check",
                                       "ZGS_CHECK_ATTENDANCE",
                                       {ReadBoard, [](Act& a) { return a.Tap("Attendanceview/Exit"); }},
                                       ShowsStamped,
                                       {},
                                       {},
                                       false,
                                       true,
                                       AttendanceNotDue},
                                  });

}  // namespace
}  // namespace lobbyactions
