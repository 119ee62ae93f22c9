// The inventory's actions: a package opened from its tab, scrap sold back in the refund mode of
// the tab of other items; on the equipment tabs a spare piece dismantled in the dismantle mode, an
// operator piece fed a chip on the upgrade screen its cell opens.
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/inventory/csEquipdropQuestionpopup.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/inventory/csItempopup.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/operator/csOperatorequipUpgrade.h"
#include "game/screens/operator/csOperatorequipUpgradeview.h"
#include "game/ui/csItem.h"
#include "game/ui/csItemrecvPopup.h"

namespace {

using journey::Act;

// The development player's pieces that nothing else uses: one of each kind to dismantle, and the
// operator piece that is fed.
constexpr int32_t kSpareOperatorpiece = 503;
// Dismantling uses a piece up, so the pieces dismantled must differ from the one that is fed: 503
// and 502 are both sought on the operator tab, and the level-up entry still needs 502 after 503 is
// gone.
constexpr int32_t kSpareShippiece = 603;
constexpr int32_t kFedOperatorpiece = 502;
constexpr int32_t kCrate = 500001;  // a package that opens into two gears
// ShowsOpened takes the rise in this item's count on the server as the crate's yield.
constexpr int32_t kGear = 1001;
// ShowsRefunded has the price of 10 written into its check, so a change of price has to be made
// there too.
constexpr int32_t kScrap = 1003;  // sold back for 10 gold each
// The tab numbers serve twice in OpenTab: compared with the inventory's current type and used as
// index into its left menu buttons. Both must keep the same numbering.
constexpr int kOtherTab = 2;
constexpr int kPackageTab = 3;
constexpr int kOperatorTab = 4;
constexpr int kShipTab = 5;

// The first shown object named `name` under `root`, depth first.
eng::GameObject* Named(eng::GameObject* root, std::string_view name) {
    // This test also ends the recursion at hidden objects, so nothing under a hidden parent is
    // found. The root's own name is not compared, only those of its descendants.
    if (!root || !root->activeInHierarchy()) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        eng::GameObject* c = root->GetChild(i);
        if (c->name() == name && c->activeInHierarchy()) return c;
        if (eng::GameObject* found = Named(c, name)) return found;
    }
    return nullptr;
}

// The number sought is an item number on the item tabs (1003 for scrap) and a piece's unique
// number on the equipment tabs (503), as ITEMINDEX is compared with both. Null means that no cell
// found carries it.
csItem* CellOf(csInventory& inv, int32_t uniq) {
    std::vector<csItem*> cells;
    if (eng::GameObject* list = inv.m_tfItemlist.get()) list->GetComponentsInChildren<csItem>(cells, false);
    for (csItem* cell : cells)
        if (cell->ITEMINDEX == uniq) return cell;
    return nullptr;
}

// The inventory on equipment tab `tab`: a step that runs again until the tab's cells stand.
bool OpenTab(Act& a, int tab) {
    // Again asks for another run of this step and TakeAgain withdraws that. One run presses the
    // inventory button, a later one the tab's button, and the last finds a filled cell and lets
    // the journey go on.
    a.Again();
    auto* inv = a.Shown<csInventory>();
    if (!inv) return a.Tap("Bottommenu/btnInventory");
    if (inv->m_iInventorytype != tab) return a.Tap(inv->m_btnLeftmenus[static_cast<size_t>(tab)].get());
    std::vector<csItem*> cells;
    if (eng::GameObject* list = inv->m_tfItemlist.get()) list->GetComponentsInChildren<csItem>(cells, false);
    // A cell with index 0 does not count as filled. The step therefore needs a tab that holds at
    // least one item, as an empty tab gives it nothing to stop on.
    for (csItem* cell : cells)
        if (cell->ITEMINDEX != 0) {
            a.TakeAgain();
            return true;
        }
    return true;  // the tab's cells come a frame later
}

bool EnterDismantle(Act& a) {
    auto* inv = a.Shown<csInventory>();
    if (!inv || !inv->m_btnDroplist) return a.Fail("the inventory offers no dismantling");
    return a.Tap(inv->m_btnDroplist.get());
}

// The piece's cell, pressed in the dismantle mode (it is picked), once the re-listed cells stand.
bool PickPiece(Act& a, int32_t uniq) {
    a.Again();
    auto* inv = a.Shown<csInventory>();
    if (!inv || !inv->m_bDropequipmode) {
        // The repeat is withdrawn before failing, so that the failure ends the step instead of
        // running it again.
        a.TakeAgain();
        return a.Fail("the inventory's dismantle mode does not turn on");
    }
    csItem* cell = CellOf(*inv, uniq);
    // True with the repeat still standing means "not yet": the step runs again until the cell is
    // listed.
    if (!cell) return true;
    a.TakeAgain();
    a.m_Kept["piece"] = std::to_string(uniq);
    if (!a.Tap(cell->gameObject())) return false;
    // The picks must be exactly this one piece; an extra one would be dismantled along with it.
    // The list is read straight after the press, so the press has to take effect within Tap.
    if (inv->m_arrDropequips != std::vector<int32_t>{uniq})
        return a.Fail("piece " + std::to_string(uniq) + " is not picked");
    return true;
}

bool StartDismantle(Act& a) {
    auto* inv = a.Shown<csInventory>();
    if (!inv || !inv->m_btnDropstart) return a.Fail("the inventory has no dismantle button");
    return a.Tap(inv->m_btnDropstart.get());
}

bool ConfirmDismantle(Act& a) {
    auto* popup = a.Shown<csEquipdropQuestionpopup>();
    if (!popup) return a.Fail("the dismantling asks nothing");
    return a.Tap(popup->gameObject()->FindChild("OK"));
}

// The gold is read from the lobby's label, not from the inventory. Without a lobby or its label
// there is no figure, which is kept apart from a figure of 0.
std::optional<int64_t> LobbyGold() {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby && lobby->m_strGold ? Act::Figure(lobby->m_strGold->text()) : std::nullopt;
}

// Both dismantling entries share this check; `table` names the fleet list in which the server
// would still hold the piece.
std::string ShowsDismantled(Act& a, const char* table) {
    const std::string& piece = a.m_Kept["piece"];
    auto* inv = a.Shown<csInventory>();
    if (!a.Shown<csItemrecvPopup>()) a.Fail("the dismantling shows nothing received");
    // PickPiece must have kept the piece's number before this runs, since std::stoi throws on
    // empty text.
    const bool listed = inv && CellOf(*inv, std::stoi(piece)) != nullptr;
    if (listed) a.Fail("the dismantled piece is still listed");
    // For the operator piece the path reads FLEET.OPERATOREQUIPS[UNIQINDEX=503].UNIQINDEX. Any
    // number found there means that the piece still exists.
    if (a.DevRead() && a.Dev().Number(std::string("FLEET.") + table + "[UNIQINDEX=" + piece + "].UNIQINDEX"))
        a.Fail("the server still holds piece " + piece);
    const auto before = a.DevBefore().Number("GOLD"), after = a.Dev().Number("GOLD");
    // Only a rise is asked for, not an amount: the gold a piece brings is not known here.
    if (a.DevRead() && (!before || !after || *after <= *before)) a.Fail("the dismantling gave no gold");
    return "piece " + piece + (listed ? " still listed" : " gone") + ", " +
           a.Same("gold", LobbyGold(), after);
}

// The item's cell pressed: its popup opens.
bool OpenItem(Act& a, int32_t item) {
    auto* inv = a.Shown<csInventory>();
    csItem* cell = inv ? CellOf(*inv, item) : nullptr;
    if (!cell) return a.Fail("item " + std::to_string(item) + " is not listed");
    return a.Tap(cell->gameObject());
}

bool EnterRefund(Act& a) {
    auto* inv = a.Shown<csInventory>();
    if (!inv || !inv->m_btnDropitem) return a.Fail("the inventory offers no refund");
    return a.Tap(inv->m_btnDropitem.get());
}

// The refund mode's list, once it stands, then the item's cell.
bool OpenRefunded(Act& a) {
    a.Again();
    auto* inv = a.Shown<csInventory>();
    if (!inv || !inv->m_bDropitemmode) {
        a.TakeAgain();
        return a.Fail("the inventory's refund mode does not turn on");
    }
    // As in PickPiece, a missing cell means waiting for the list. The repeat is withdrawn only
    // once the cell stands, so it is pressed a single time.
    if (!CellOf(*inv, kScrap)) return true;
    a.TakeAgain();
    return OpenItem(a, kScrap);
}

// The "Use" of the item popup's page shown.
bool PressPageUse(Act& a, eng::GameObject* (*page)(csItempopup&), const char* what) {
    // The page is chosen by a function because it can be looked up only once the popup is known to
    // show. The use and refund entries differ just in the page they pass.
    auto* popup = a.Shown<csItempopup>();
    eng::GameObject* shown = popup ? page(*popup) : nullptr;
    if (!shown || !shown->activeInHierarchy()) return a.Fail(std::string("the item popup shows no ") + what);
    a.m_Kept["gold"] = std::to_string(a.DevBefore().Number("GOLD").value_or(0));
    return a.Tap(shown->FindChild("Use"));
}

// The counts the received popup's cells show (a cell of one shows none), checked to hold `gain`.
std::string Received(Act& a, int64_t gain) {
    auto* got = a.Shown<csItemrecvPopup>();
    eng::GameObject* row = got ? got->m_objItemlist.get() : nullptr;
    if (!row) {
        a.Fail("nothing received shows");
        return "nothing received";
    }
    std::string counts;
    bool found = false;
    for (int i = 0; i < row->childCount(); ++i) {
        eng::GameObject* count = row->GetChild(i)->FindChild("Count");
        // A count that is absent or hidden stands for a single item, so a gain of 1 can be matched
        // too.
        const std::string text = count && count->activeInHierarchy() ? Act::Label(count) : std::string("1");
        counts += (counts.empty() ? "" : ", ") + text;
        // One cell alone has to show the whole gain. For a gain of 5, cells of 3 and 2 would not
        // pass.
        found = found || Act::Figure(text) == gain;
    }
    if (!found) a.Fail("the received popup shows no cell of " + std::to_string(gain));
    return "received " + std::to_string(row->childCount()) + " cell(s): " + counts;
}

std::string ShowsOpened(Act& a) {
    // The expected gain comes from the server: gears going from 4 to 6 require a cell that shows
    // 2.
    std::string shown = Received(a, a.Dev().ItemCount(kGear) - a.DevBefore().ItemCount(kGear));
    if (a.Shown<csItempopup>()) a.Fail("the item popup stays open");
    if (a.DevRead() && a.Dev().ItemCount(kCrate) != a.DevBefore().ItemCount(kCrate) - 1)
        a.Fail("the server's crates went from " + std::to_string(a.DevBefore().ItemCount(kCrate)) + " to " +
               std::to_string(a.Dev().ItemCount(kCrate)));
    if (a.DevRead() && a.Dev().ItemCount(kGear) <= a.DevBefore().ItemCount(kGear))
        a.Fail("the crate gave no gear on the server");
    auto* inv = a.Shown<csInventory>();
    // The crate's cell must be gone altogether, which holds only if the player had a single crate
    // before.
    const bool listed = inv && CellOf(*inv, kCrate) != nullptr;
    if (listed) a.Fail("the used crate is still listed");
    return shown + ", crate " + (listed ? "still listed" : "gone") + ", gears " +
           std::to_string(a.DevBefore().ItemCount(kGear)) + " -> " +
           std::to_string(a.Dev().ItemCount(kGear)) + " on the server";
}

std::string ShowsRefunded(Act& a) {
    const auto before = a.DevBefore().Number("GOLD"), after = a.Dev().Number("GOLD");
    // A missing reading counts as 0 here, so that the popup can still be described; the exact
    // comparison below runs only with both readings.
    std::string shown = Received(a, after.value_or(0) - before.value_or(0));
    const int64_t sold = a.DevBefore().ItemCount(kScrap) - a.Dev().ItemCount(kScrap);
    if (a.DevRead() && sold < 1) a.Fail("the server kept its scrap");
    // Five scrap sold must raise the gold by exactly 50.
    if (a.DevRead() && before && after && *after - *before != sold * 10)
        a.Fail("selling " + std::to_string(sold) + " scrap gave " + std::to_string(*after - *before) +
               " gold");
    auto* inv = a.Shown<csInventory>();
    const bool listed = inv && CellOf(*inv, kScrap) != nullptr;
    // Unlike the crate, scrap may remain listed after a partial sale; it is an error only when the
    // server holds none.
    if (listed && a.Dev().ItemCount(kScrap) == 0) a.Fail("the scrap sold is still listed");
    return shown + ", scrap sold " + std::to_string(sold) + (listed ? "" : " and gone") + ", " +
           a.Same("gold", LobbyGold(), after);
}

// The operator piece's cell outside the dismantle mode: its upgrade screen opens.
bool OpenFedPiece(Act& a) {
    auto* inv = a.Shown<csInventory>();
    csItem* cell = inv ? CellOf(*inv, kFedOperatorpiece) : nullptr;
    if (!cell) return a.Fail("piece " + std::to_string(kFedOperatorpiece) + " is not listed");
    return a.Tap(cell->gameObject());
}

bool FeedChip(Act& a) {
    auto* view = a.Shown<csOperatorequipUpgradeview>();
    if (!view || !view->m_objUseitemchip[0]) return a.Fail("the equipment upgrade screen does not open");
    // The experience text is kept before the chip is pressed, so ShowsFed compares with the piece
    // as it was unfed.
    a.m_Kept["exp"] = view->m_strExp ? view->m_strExp->text() : std::string();
    return a.Tap(view->m_objUseitemchip[0].get());
}

bool PressLevelup(Act& a) {
    auto* view = a.Shown<csOperatorequipUpgradeview>();
    // The button is sought by name at any depth among the shown objects, so a hidden one counts as
    // missing.
    eng::GameObject* levelup = view ? Named(view->gameObject(), "Levelup") : nullptr;
    if (!levelup) return a.Fail("the equipment upgrade screen has no level-up");
    return a.Tap(levelup);
}

std::string ShowsFed(Act& a) {
    auto* view = a.Shown<csOperatorequipUpgradeview>();
    if (!view || !view->m_strExp) {
        a.Fail("the upgrade screen does not show after the level-up");
        return "no upgrade screen";
    }
    const std::string path = "FLEET.OPERATOREQUIPS[UNIQINDEX=" + std::to_string(kFedOperatorpiece) + "].EXP";
    const std::string exp = view->m_strExp->text();
    // The texts are compared only for a difference; that the experience went up is checked on the
    // server's numbers.
    if (exp == a.m_Kept["exp"]) a.Fail("the experience shown stays \"" + exp + "\"");
    const auto before = a.DevBefore().Number(path), after = a.Dev().Number(path);
    if (a.DevRead() && (!before || !after || *after <= *before))
        a.Fail("the server's piece gained no experience");
    // The chip shows "used/held".
    const std::string chips = Act::Label(view->m_objUseitemchip[0].get());
    // For "1/20" the part after the slash gives 20 held, to be matched with the server's count.
    // Without a slash there is no figure to compare.
    const auto slash = chips.find('/');
    const std::optional<int64_t> held =
        slash == std::string::npos ? std::nullopt : Act::Figure(std::string_view(chips).substr(slash + 1));
    return "piece " + std::to_string(kFedOperatorpiece) + " exp \"" + a.m_Kept["exp"] + "\" -> \"" + exp +
           "\" (server " + std::to_string(after.value_or(0)) + "), " +
           a.Same("chips", held, a.Dev().ItemCount(opequip::kFirstchip));
}

// The two dismantling entries run the same steps and differ in tab, piece and server list. Each
// entry begins with OpenTab, so it can start from the lobby or from an inventory already open on
// another tab.
const journey::Actions kInventory(
    "inventory", 30,
    {
        {"item use",
         "ZGS_USE_PACKAGE_ITEM",
         {[](Act& a) { return OpenTab(a, kPackageTab); }, [](Act& a) { return OpenItem(a, kCrate); },
          [](Act& a) {
              // The lambda captures nothing, which lets it convert to the plain function pointer
              // that PressPageUse takes.
              return PressPageUse(
                  a, [](csItempopup& p) { return p.m_objUseitem.get(); }, "use page");
          }},
         ShowsOpened},
        {"item refund",
         "ZGS_REFUND_ITEM",
         {[](Act& a) { return OpenTab(a, kOtherTab); }, EnterRefund, OpenRefunded,
          [](Act& a) {
              return PressPageUse(
                  a, [](csItempopup& p) { return p.m_objRefunditem.get(); }, "refund page");
          }},
         ShowsRefunded},
        {"operator equipment dismantling",
         "ZGS_DROP_OPERATOREQUIPS",
         {[](Act& a) { return OpenTab(a, kOperatorTab); }, EnterDismantle,
          [](Act& a) { return PickPiece(a, kSpareOperatorpiece); }, StartDismantle, ConfirmDismantle},
         [](Act& a) { return ShowsDismantled(a, "OPERATOREQUIPS"); }},
        {"spaceship equipment dismantling",
         "ZGS_DROP_SPACESHIPEQUIPS",
         {[](Act& a) { return OpenTab(a, kShipTab); }, EnterDismantle,
          [](Act& a) { return PickPiece(a, kSpareShippiece); }, StartDismantle, ConfirmDismantle},
         [](Act& a) { return ShowsDismantled(a, "SPACESHIPEQUIPS"); }},
        {"operator equipment level-up",
         "ZGS_LEVELUP_OPERATOREQUIP",
         {[](Act& a) { return OpenTab(a, kOperatorTab); }, OpenFedPiece, FeedChip, PressLevelup},
         ShowsFed},
    });

}  // namespace
