// The operator library's action: from the lobby arrangement editor's operator picker, an owned
// operator's card opens its library view, whose lead toggle makes it the lobby's lead.
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/screens/parts/csLibraryOperatorSelectView.h"
#include "game/screens/parts/csLibraryOperatorView.h"
#include "game/screens/parts/csOperatorlibcard.h"

namespace {

using journey::Act;

// An owned operator's card other than the lead's, pressed: its library view opens.
bool PickCard(Act& a) {
    auto* picker = a.Shown<csLibraryOperatorSelectView>();
    if (!picker) return a.Fail("the operator picker does not open");
    // Empty when the server's player was not read or names no lead; an empty optional equals no
    // number, so the test below then excludes no card on account of the lead.
    const auto lead = a.DevBefore().Number("SENIOROPERATORINDEX");
    std::vector<csOperatorlibcard*> cards;
    picker->gameObject()->GetComponentsInChildren<csOperatorlibcard>(cards, false);
    for (csOperatorlibcard* card : cards) {
        const int32_t uniq = card->m_Myoperator.m_iUniqindex;
        // An index below 1 means the card holds no owned operator, and the lead is passed over
        // because MakeLead refuses a toggle that is already on. With lead 4 and cards 0, 4 and 7,
        // the first two are skipped and 7 is tapped.
        if (uniq < 1 || lead == uniq) continue;
        // Written before the tap and as text, since both MakeLead and ShowsLead compare their
        // operator with this string.
        a.m_Kept["operator"] = std::to_string(uniq);
        return a.Tap(card->gameObject());
    }
    return a.Fail("the picker shows no owned operator but the lead");
}

// Taps the lead toggle only once the open view is shown to be the kept operator's and its toggle
// off, so a toggle found on afterwards comes from this tap.
bool MakeLead(Act& a) {
    auto* view = a.Shown<csLibraryOperatorView>();
    if (!view || !view->m_tglSenioroperator) return a.Fail("the operator's library view does not open");
    if (std::to_string(view->m_Myoperator.m_iUniqindex) != a.m_Kept["operator"])
        return a.Fail("the library view shows operator " + std::to_string(view->m_Myoperator.m_iUniqindex));
    if (view->m_tglSenioroperator->isOn()) return a.Fail("the lead toggle is on already");
    return a.Tap(view->m_tglSenioroperator->gameObject());
}

// Both checks run even if the first fails, so a toggle left off and a wrong lead on the server are
// each reported, and the summary line is returned either way.
std::string ShowsLead(Act& a) {
    auto* view = a.Shown<csLibraryOperatorView>();
    const std::string& uniq = a.m_Kept["operator"];
    const bool on = view && view->m_tglSenioroperator && view->m_tglSenioroperator->isOn();
    if (!on) a.Fail("the lead toggle is off");
    // A missing lead reads as 0 below, which can't match by accident: PickCard keeps only indexes
    // of 1 or more.
    const auto held = a.Dev().Number("SENIOROPERATORINDEX");
    if (a.DevRead() && std::to_string(held.value_or(0)) != uniq)
        a.Fail("the server's lead is " + std::to_string(held.value_or(0)));
    return "operator " + uniq + (on ? " shown as the lead" : " not shown as the lead") +
           ", the server's lead " + std::to_string(held.value_or(0));
}

// The four taps lead through settings and the arrangement editor to the operator picker; PickCard
// must come before MakeLead, which needs the index it keeps.
const journey::Actions kLibrary("library", 50,
                                {
                                    {"library lead operator",
                                     "ZGS_SET_SENIOR_OPERATOR",
                                     {[](Act& a) { return a.Tap("Lobby/Header/btnSetting"); },
                                      [](Act& a) { return a.Tap("Lobbyedit"); },
                                      [](Act& a) { return a.Tap("Editsets/Editset/Edit"); },
                                      [](Act& a) { return a.Tap("Changeoperator"); }, PickCard, MakeLead},
                                     ShowsLead},
                                });

}  // namespace
