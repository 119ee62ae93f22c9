// The fleet-energy refill's action: from the lobby header's gauge, one energy cell used by its
// chip's plus.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/fleetenergy/csFleetenergyView.h"
#include "game/ui/csMessagePopup.h"

namespace {

using journey::Act;

constexpr int32_t kEnergycell = 1200001;  // one point a cell

// The lit cells of the view's own gauge, of those it shows.
int64_t LitCells(const csFleetenergyView& view) {
    eng::GameObject* gauge = view.m_tfHeartparent.get();
    int64_t lit = 0;
    for (int k = 0; gauge && k < gauge->childCount(); ++k)
        if (auto* img = gauge->GetChild(k)->GetComponent<eng::Image>();
            img && img->gameObject()->activeInHierarchy() && img->color().a >= 1.f)
            ++lit;
    return lit;
}

bool PlusCell(Act& a) {
    auto* view = a.Shown<csFleetenergyView>();
    eng::GameObject* plus =
        view && view->m_objUseitemchip[0] ? view->m_objUseitemchip[0]->FindChild("Plus") : nullptr;
    if (!plus) return a.Fail("the fleet-energy refill does not open");
    a.m_Kept["lit"] = std::to_string(LitCells(*view));
    return a.Tap(plus);
}

bool AnswerPlus(Act& a) {
    auto* said = a.Shown<csMessagePopup>();
    const std::string words =
        said && said->m_strMessage ? std::string(said->m_strMessage->text()) : std::string();
    // The plus uses a cell at once and asks first; a refusal the refill says itself (the gauge
    // full) ends the action with its words.
    const eng::GameObject* cancel = said && said->m_btnCancel ? said->m_btnCancel->gameObject() : nullptr;
    if (said == nullptr || cancel == nullptr || !cancel->activeInHierarchy())
        return a.Fail(said ? "the refill says \"" + words + "\""
                           : "the plus asks nothing before it uses a cell");
    a.m_Kept["asked"] = words;
    return a.Answer(true);
}

std::string ShowsRefilled(Act& a) {
    auto* view = a.Shown<csFleetenergyView>();
    if (!view) {
        a.Fail("the refill does not show after the use");
        return "no refill";
    }
    const int64_t lit = LitCells(*view);
    if (std::to_string(lit) == a.m_Kept["lit"]) a.Fail("the gauge shows as many points as before");
    const auto held = a.Dev().Number("HEARTCOUNT");
    if (a.DevRead() && a.DevBefore().Number("HEARTCOUNT") == held) a.Fail("the server's energy stayed");
    return "asked \"" + a.m_Kept["asked"] + "\", energy " + a.m_Kept["lit"] + " -> " +
           a.Same("points", lit, held) + ", " +
           a.Same("cells", Act::Figure(Act::Label(view->m_objUseitemchip[0].get())),
                  a.Dev().ItemCount(kEnergycell));
}

const journey::Actions kFleetenergy("fleetenergy", 30,
                                    {
                                        {"fleet energy refill",
                                         "ZGS_USE_FLEETENERGYITEM",
                                         {[](Act& a) { return a.Tap("Lobby/Header/btnFleetenergy"); },
                                          PlusCell, AnswerPlus},
                                         ShowsRefilled},
                                    });

}  // namespace
