// The spaceship screens' actions, from the team screen's ship list: an owned ship levelled up from
// its detail and set back to level 1 (the level reset), one at its rank's top ranked up; a piece
// the ship wears locked on its upgrade screen. From the fleet hub's ship list: a kind not owned
// bought.
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/csJsondatas.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipBuyview.h"
#include "game/screens/spaceship/csSpaceshipLeveldownView.h"
#include "game/screens/spaceship/csSpaceshipRankup.h"
#include "game/screens/spaceship/csSpaceshipRankupResult.h"
#include "game/screens/spaceship/csSpaceshipequipChangeview.h"
#include "game/screens/spaceship/csSpaceshipequipRules.h"
#include "game/screens/spaceship/csSpaceshipequipUpgradeview.h"
#include "game/screens/spaceship/csSpaceshipequipinfo.h"
#include "game/screens/spaceship/csSpaceshipequipitem.h"
#include "game/screens/spaceship/csSpaceshiplist.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csSpaceshipicon.h"

namespace {

using journey::Act;

// The ship list's tab of the team screen, once its lists stand.
bool ShipTab(Act& a) {
    auto* screen = a.Shown<csBattleshipsetting>();
    if (!screen) return a.Fail("the team screen does not open");
    if (!screen->m_bInitialized) {
        // Lists that are not ready are no failure: the step asks to be run again and returns true,
        // so the tab is not tapped too early.
        a.Again();
        return true;
    }
    return a.Tap("Tab2");
}

// The owned ship of the lowest level, its list icon pressed (its detail opens).
bool PickShip(Act& a) {
    auto* screen = a.Shown<csBattleshipsetting>();
    if (!screen) return a.Fail("the team screen does not open");
    // The cast passes over empty references and icons of other kinds, and an m_iUniqindex of 0 or
    // less marks a ship not owned. The strict comparison keeps the first of equals: levels 7, 3, 3
    // pick the second icon.
    csSpaceshipicon* pick = nullptr;
    for (const auto& ref : screen->m_lstUniticons[1])
        if (auto* ship = dynamic_cast<csSpaceshipicon*>(ref.get());
            ship && ship->m_Myspaceshipdata.m_iUniqindex > 0 &&
            (!pick || ship->m_Myspaceshipdata.m_iLevel < pick->m_Myspaceshipdata.m_iLevel))
            pick = ship;
    if (!pick) return a.Fail("the team screen lists no owned ship");
    // ShowsLevel builds its server path from this number, so it judges the ship pressed here and
    // not another one.
    a.m_Kept["ship"] = std::to_string(pick->m_Myspaceshipdata.m_iUniqindex);
    return a.Tap(pick->gameObject());
}

// The level-up's gold price as the detail draws it, and the header's gold before it.
bool LevelUp(Act& a) {
    auto* detail = a.Shown<csBattleshipinfo>();
    if (!detail || !detail->m_btnLevelup) return a.Fail("the ship's detail does not open");
    // Read before the tap, because the detail can draw another price once the level has changed.
    // Without a price label an empty text is kept.
    a.m_Kept["price"] =
        detail->m_strGoldcount ? Act::Drawn(detail->m_strGoldcount->gameObject()) : std::string();
    // Has to run before the tap as well: GoldPaid, called from ShowsLevel, needs the gold as it
    // stood before the level-up.
    journey::steps::KeepGoldBefore(a);
    return a.Tap(detail->m_btnLevelup.get());
}

// The level drawn against the server's, changed; with `priced`, the gold price the level-up took.
std::string ShowsLevel(Act& a, bool priced) {
    // Serves both the level-up and the level reset; either way the pick step must have kept "ship"
    // first.
    auto* detail = a.Shown<csBattleshipinfo>();
    const std::string& ship = a.m_Kept["ship"];
    if (!detail) {
        a.Fail("the ship's detail does not show after the level-up");
        return "no detail";
    }
    // Empty when the detail has no level label; it is then handed to Same as it is.
    const std::optional<int64_t> level =
        detail->m_strLevel ? Act::Figure(detail->m_strLevel->text()) : std::nullopt;
    // For ship 101 this reads "FLEET.SPACESHIPS[UNIQINDEX=101].LEVEL"; the selector finds the ship
    // by its number, not by its place in the list.
    const std::string path = "FLEET.SPACESHIPS[UNIQINDEX=" + ship + "].LEVEL";
    // Asks for a different level, not a higher one, so that the same test holds for the reset,
    // where the level falls.
    if (a.DevRead() && a.DevBefore().Number(path) == a.Dev().Number(path))
        a.Fail("the server's ship " + ship + " kept its level");
    // The gold it took: the price drawn, by the header's gold drawn before and after and the server's;
    // checked first, so that a wrong price is the failure said.
    const std::string paid = priced ? ", " + journey::steps::GoldPaid(a) : std::string();
    return a.Same("ship " + ship + " level", level, a.Dev().Number(path)) + paid;
}

// The owned ship of the lowest level above 1, its list icon pressed.
bool PickLevelledShip(Act& a) {
    auto* screen = a.Shown<csBattleshipsetting>();
    if (!screen) return a.Fail("the team screen does not open");
    // Level 1 is left out because a reset would leave such a ship as it is and ShowsLevel would
    // report a kept level. Of levels 1, 5 and 3 the ship at 3 is taken.
    csSpaceshipicon* pick = nullptr;
    for (const auto& ref : screen->m_lstUniticons[1])
        if (auto* ship = dynamic_cast<csSpaceshipicon*>(ref.get());
            ship && ship->m_Myspaceshipdata.m_iUniqindex > 0 && ship->m_Myspaceshipdata.m_iLevel > 1 &&
            (!pick || ship->m_Myspaceshipdata.m_iLevel < pick->m_Myspaceshipdata.m_iLevel))
            pick = ship;
    if (!pick) return a.Fail("no owned ship is above level 1");
    a.m_Kept["ship"] = std::to_string(pick->m_Myspaceshipdata.m_iUniqindex);
    return a.Tap(pick->gameObject());
}

bool OpenReset(Act& a) {
    auto* detail = a.Shown<csBattleshipinfo>();
    // The reset is reached from the open detail, so PickLevelledShip has to come before this step.
    if (!detail || !detail->m_btnDown) return a.Fail("the ship's detail does not open");
    return a.Tap(detail->m_btnDown.get());
}

bool ConfirmReset(Act& a) {
    auto* view = a.Shown<csSpaceshipLeveldownView>();
    // The button is found by its path under the view; a closed view and a missing button give the
    // same failure.
    eng::GameObject* confirm = view ? view->gameObject()->FindChild("Content/Confirm") : nullptr;
    if (!confirm) return a.Fail("the level reset does not open");
    return a.Tap(confirm);
}

std::string ShowsReset(Act& a) {
    // A missing popup is noted and the level is still checked, so both faults can show in one run.
    if (!a.Shown<csItemrecvPopup>()) a.Fail("the level reset shows nothing given back");
    // Called without a price, because no step of the reset keeps a price or the gold before it.
    return ShowsLevel(a, false);
}

// An owned ship that wears a piece, its list icon pressed; the slot kept.
bool PickShipWearing(Act& a) {
    auto* screen = a.Shown<csBattleshipsetting>();
    if (!screen) return a.Fail("the team screen does not open");
    // The first owned ship with a piece in one of its three slots wins, and its lowest such slot
    // is used; an entry of 0 or less is an empty slot.
    for (const auto& ref : screen->m_lstUniticons[1])
        if (auto* ship = dynamic_cast<csSpaceshipicon*>(ref.get());
            ship && ship->m_Myspaceshipdata.m_iUniqindex > 0)
            for (size_t k = 0; k < 3; ++k)
                if (const int32_t piece = ship->m_Myspaceshipdata.m_arrEquipuniqindexes[k]; piece > 0) {
                    // The array counts from 0 and the detail's cells from 1: a piece at k = 2 is
                    // kept as slot "3" and opened as "GameItemitem3".
                    a.m_Kept["slot"] = std::to_string(k + 1);
                    // ShowsLock uses this number to find the piece's lock on the server.
                    a.m_Kept["piece"] = std::to_string(piece);
                    return a.Tap(ship->gameObject());
                }
    return a.Fail("no owned ship wears a piece");
}

bool OpenSlot(Act& a) {
    auto* detail = a.Shown<csBattleshipinfo>();
    // The slot number comes from m_Kept, so either PickShipWearing or OpenCannonSlot must have set
    // it. The text is joined straight into the cell's name.
    eng::GameObject* cell = detail && detail->m_objEquipback
                                ? detail->m_objEquipback->FindChild("GameItemitem" + a.m_Kept["slot"])
                                : nullptr;
    if (!cell) return a.Fail("the ship's detail shows no slot " + a.m_Kept["slot"]);
    return a.Tap(cell);
}

bool OpenUpgrade(Act& a) {
    auto* info = a.Shown<csSpaceshipequipinfo>();
    // Shared by the piece lock and the piece level-up; both reach it through OpenSlot, which
    // brings up the piece's detail.
    eng::GameObject* upgrade = info ? info->gameObject()->FindChild("Content/Upgrade") : nullptr;
    if (!upgrade) return a.Fail("the piece's detail does not open");
    return a.Tap(upgrade);
}

bool FlipLock(Act& a) {
    auto* view = a.Shown<csSpaceshipequipUpgradeview>();
    if (!view || !view->m_tglLock) return a.Fail("the piece's upgrade screen does not open");
    // The state has to be noted before the tap, which flips it; ShowsLock has nothing else to tell
    // a change by.
    a.m_Kept["locked"] = view->m_tglLock->isOn() ? "1" : "0";
    return a.Tap(view->m_tglLock->gameObject());
}

std::string ShowsLock(Act& a) {
    auto* view = a.Shown<csSpaceshipequipUpgradeview>();
    const std::string& piece = a.m_Kept["piece"];
    if (!view || !view->m_tglLock) {
        a.Fail("the upgrade screen does not show after the lock");
        return "no upgrade screen";
    }
    const int64_t shown = view->m_tglLock->isOn() ? 1 : 0;
    // Both sides are the texts "1" or "0", so equal texts mean the toggle stands where it stood
    // before the tap.
    if (std::to_string(shown) == a.m_Kept["locked"])
        a.Fail("the lock toggle of piece " + piece + " did not change");
    // The change on screen is tested above; this sets the toggle against the server's LOCK, with 1
    // for locked and 0 for open.
    return a.Same("piece " + piece + " lock", shown,
                  a.Dev().Number("FLEET.SPACESHIPEQUIPS[UNIQINDEX=" + piece + "].LOCK"));
}

// The key chooses how the ship is found. "SPACESHIPINDEX", "12" and "UNIQINDEX" give
// "FLEET.SPACESHIPS[SPACESHIPINDEX=12].UNIQINDEX", the number of the owned ship of kind 12;
// "UNIQINDEX" as the key finds one given ship.
std::string ShipPath(const std::string& key, const std::string& value, const char* field) {
    return "FLEET.SPACESHIPS[" + key + "=" + value + "]." + field;
}

bool OpenShiplist(Act& a) {
    // Two taps in one step: the second is tried only when the first has worked, since its button
    // belongs to the fleet hub.
    if (!a.Tap("Bottommenu/btnFleet")) return false;
    return a.Tap("Rightframe/Rightgroup/Spaceshipmanagecell/Spaceshipmanage");
}

// A kind not owned that is priced in gold, its greyed icon pressed (the purchase screen opens).
bool PickKindForSale(Act& a) {
    auto* list = a.Shown<csSpaceshiplist>();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (!list || !db) return a.Fail("the ship list does not open");
    for (const auto& ref : list->m_listIcons) {
        csSpaceshipicon* icon = ref.get();
        // Here the test is the reverse of the team screen's picks: a positive m_iUniqindex means
        // the kind is already owned, so it is passed over.
        if (!icon || icon->m_Myspaceshipdata.m_iUniqindex > 0) continue;
        const auto row = db->m_hashSpaceships.find(icon->m_Myspaceshipdata.m_iSpaceshipindex);
        // A kind that the table lacks, or whose row is empty, is skipped like one with another
        // currency; MONEYTYPE 0 is gold.
        if (row == db->m_hashSpaceships.end() || !row->second || row->second->MONEYTYPE != 0) continue;
        a.m_Kept["kind"] = std::to_string(icon->m_Myspaceshipdata.m_iSpaceshipindex);
        // The price comes from the data table, not from the screen, which gives Buy and
        // ShowsBought something independent to compare with.
        a.m_Kept["price"] = std::to_string(row->second->PRICE);
        return a.Tap(icon->gameObject());
    }
    return a.Fail("the ship list offers no kind for gold");
}

bool Buy(Act& a) {
    auto* view = a.Shown<csSpaceshipBuyview>();
    if (!view || !view->m_strPrice) return a.Fail("the purchase screen does not open");
    // A label with no readable figure yields an empty optional, which differs from any number and
    // so fails. The kept price must be a number here, or std::stoll throws; PickKindForSale sees
    // to that.
    if (Act::Figure(view->m_strPrice->text()) != std::stoll(a.m_Kept["price"]))
        return a.Fail("the purchase screen shows the price \"" + view->m_strPrice->text() + "\", not " +
                      a.m_Kept["price"]);
    // The tap goes to the object that holds the price label, not to the label itself.
    return a.Tap(view->m_strPrice->gameObject()->parent());
}

std::optional<journey::Price> ShipPrice(Act& a) {
    // Gives no price while the purchase screen or its label is absent. The purchase's entry in the
    // table names this function as its last field.
    auto* view = a.Shown<csSpaceshipBuyview>();
    return view && view->m_strPrice ? journey::steps::DrawnPrice(view->m_strPrice->gameObject(), 7)
                                    : std::nullopt;
}

bool ConfirmBuy(Act& a) {
    auto* view = a.Shown<csSpaceshipBuyview>();
    eng::GameObject* ok =
        view && view->m_Questionpopup ? view->m_Questionpopup->gameObject()->FindChild("OK") : nullptr;
    // An OK button that exists but is hidden counts as no question, so the step cannot confirm
    // something the player does not see.
    if (!ok || !ok->activeInHierarchy()) return a.Fail("the purchase asks nothing");
    return a.Tap(ok);
}

std::string ShowsBought(Act& a) {
    auto* view = a.Shown<csSpaceshipBuyview>();
    // The result hangs on the purchase screen, so that screen still has to be shown when this
    // check runs.
    csSpaceshipBuyresult* result = view ? view->m_SpaceshipBuyresult.get() : nullptr;
    const std::string& kind = a.m_Kept["kind"];
    if (!result || !result->gameObject()->activeInHierarchy() || !result->m_Spaceshipicon) {
        a.Fail("the purchase shows no result");
        return "no result";
    }
    // The result's name art draws the bought kind's name.
    const std::string name = Act::Drawn(result->gameObject(), "Name1");
    // Stays empty when the data has no row or no name for the kind. The test below then fails
    // whatever is drawn, because an empty drawn name is refused as well.
    std::string wanted;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        if (const auto row = db->m_hashSpaceships.find(std::stoi(kind));
            row != db->m_hashSpaceships.end() && row->second)
            wanted = row->second->NAME.value_or("");
    std::string shown = "\"" + name + "\" bought";
    if (name.empty() || name != wanted)
        a.Fail("the result draws the name \"" + name + "\", not kind " + kind + "'s \"" + wanted + "\"");
    // A ship of this kind in the earlier reading would make the one found afterwards no proof of a
    // purchase.
    if (a.DevRead() && a.DevBefore().Number(ShipPath("SPACESHIPINDEX", kind, "UNIQINDEX")))
        a.Fail("the server held kind " + kind + " before the purchase");
    // Searched by kind, because the bought ship's own number is not known until the server's later
    // reading.
    const auto held = a.Dev().Number(ShipPath("SPACESHIPINDEX", kind, "UNIQINDEX"));
    if (a.DevRead() && !held) a.Fail("the server holds no ship of kind " + kind);
    shown += " as kind " + kind + ", ship " + std::to_string(held.value_or(0)) + " on the server";
    const auto before = a.DevBefore().Number("GOLD"), after = a.Dev().Number("GOLD");
    // With 5000 before, 3800 after and a price of 1200 the difference fits. The test is left out
    // when either reading lacks GOLD.
    if (a.DevRead() && before && after && *before - *after != std::stoll(a.m_Kept["price"]))
        a.Fail("the purchase took " + std::to_string(*before - *after) + " gold for a price of " +
               a.m_Kept["price"]);
    // The gold drawn in the lobby is set against the server's amount after the purchase, apart
    // from the price test above.
    return shown + ", " + a.Same("gold", journey::steps::LobbyGoldDrawn(), after);
}

// The owned ship at its rank's top level, its list icon pressed.
bool PickTopShip(Act& a) {
    auto* screen = a.Shown<csBattleshipsetting>();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (!screen || !db) return a.Fail("the team screen does not open");
    for (const auto& ref : screen->m_lstUniticons[1])
        if (auto* ship = dynamic_cast<csSpaceshipicon*>(ref.get());
            ship && ship->m_Myspaceshipdata.m_iUniqindex > 0) {
            const ZGS_MYSPACESHIP& s = ship->m_Myspaceshipdata;
            // The ship holds its rank as UTF-16 while the tier table is keyed by UTF-8 text, so
            // the rank is converted before the lookup.
            const auto tier = db->m_hashSpaceshiptierinfo.find(eng::Utf16ToUtf8(s.m_strRank));
            // A ship with an unknown rank is passed over like one below its tier's MAXLEVEL. With
            // a maximum of 20, level 19 is skipped and level 20 is taken.
            if (tier == db->m_hashSpaceshiptierinfo.end() || !tier->second ||
                s.m_iLevel < tier->second->MAXLEVEL)
                continue;
            a.m_Kept["ship"] = std::to_string(s.m_iUniqindex);
            // Kept in the converted form, so that ShowsRanked can compare it directly with the
            // rank text drawn on the result.
            a.m_Kept["rank"] = eng::Utf16ToUtf8(s.m_strRank);
            return a.Tap(ship->gameObject());
        }
    return a.Fail("no owned ship stands at its rank's top level");
}

bool OpenRankup(Act& a) {
    auto* detail = a.Shown<csBattleshipinfo>();
    if (!detail || !detail->m_btnRankup) return a.Fail("the ship's detail does not open");
    // The mark is read before the rank-up screen opens; ShowsRanked needs it to see that the
    // detail was redrawn.
    a.m_Kept["rank drawn"] = detail->m_imgRank ? Act::Drawn(detail->m_imgRank->gameObject()) : std::string();
    return a.Tap(detail->m_btnRankup.get());
}

bool Rankup(Act& a) {
    auto* view = a.Shown<csSpaceshipRankup>();
    if (!view || !view->m_btnRankup) return a.Fail("the rank-up screen does not open");
    // The button of the same name on the detail opened this screen; this second one does the
    // rank-up itself.
    return a.Tap(view->m_btnRankup.get());
}

std::optional<journey::Price> RankupPrice(Act& a) {
    auto* view = a.Shown<csSpaceshipRankup>();
    // With no rank-up screen shown, DrawnNeed is handed a null list.
    return journey::steps::DrawnNeed(view ? view->m_tfItemlist.get() : nullptr);
}

std::string ShowsRanked(Act& a) {
    auto* result = a.Shown<csSpaceshipRankupResult>();
    auto* detail = a.Shown<csBattleshipinfo>();
    const std::string& ship = a.m_Kept["ship"];
    // Both screens are needed at once: the result for the new rank, and the detail for its mark
    // and level.
    if (!result || !result->m_Spaceshipicon || !detail) {
        a.Fail("the rank-up shows no result");
        return "no result";
    }
    // The result's icon draws the ship's name and rank ("Warden C+"); the detail its rank mark.
    const std::string icon = Act::Drawn(result->m_Spaceshipicon->gameObject());
    // In "Warden C+" the last space is at 6, so the text from 7 on is "C+". Without a space rfind
    // gives npos, adding 1 wraps to 0, and the whole text is taken as the rank.
    const std::string rank = icon.substr(icon.rfind(' ') + 1);
    const auto held = a.Dev().Text(ShipPath("UNIQINDEX", ship, "RANK"));
    // Matching the server is not enough: if neither side had moved, they would still agree on the
    // old rank.
    if (rank == a.m_Kept["rank"]) a.Fail("the result shows the old rank " + rank);
    if (a.DevRead() && held != rank)
        a.Fail("the result shows rank " + rank + ", the server holds " + held.value_or("none"));
    const std::string mark = detail->m_imgRank ? Act::Drawn(detail->m_imgRank->gameObject()) : std::string();
    // Two conditions: for rank "C+" the mark has to read "Rank C+", and it has to differ from the
    // one kept before the rank-up.
    if (mark != "Rank " + rank || mark == a.m_Kept["rank drawn"])
        a.Fail("the ship's detail draws \"" + mark + "\" (before \"" + a.m_Kept["rank drawn"] + "\")");
    const std::optional<int64_t> level =
        detail->m_strLevel ? Act::Figure(detail->m_strLevel->text()) : std::nullopt;
    // The level and the gold are compared with the server as they stand after the rank-up; no
    // change is asked of either here.
    return "ship " + ship + " rank " + a.m_Kept["rank"] + " -> " + rank + ", " +
           a.Same("level", level, a.Dev().Number(ShipPath("UNIQINDEX", ship, "LEVEL"))) + ", " +
           a.Same("gold", journey::steps::LobbyGoldDrawn(), a.Dev().Number("GOLD"));
}

// The development player's spare piece (a cannon, the third slot's kind) and the ship that has
// that slot free.
constexpr int32_t kSparePiece = 602;
// A ship's m_iUniqindex, the same number the server returns as SPACESHIPUNIQINDEX for a piece that
// this ship wears.
constexpr int32_t kBareShip = 101;
// Counts from 1 like the detail's cells, so it can be joined to "GameItemitem" without a shift.
constexpr int32_t kCannonSlot = 3;

// PiecePath(602, "EXP") gives "FLEET.SPACESHIPEQUIPS[UNIQINDEX=602].EXP"; the piece is found by
// its number whichever ship wears it.
std::string PiecePath(int32_t piece, const char* field) {
    return "FLEET.SPACESHIPEQUIPS[UNIQINDEX=" + std::to_string(piece) + "]." + field;
}

// Looks for one fixed ship, unlike the other picks, and keeps nothing in m_Kept, because the later
// steps and ShowsWorn use the constants.
bool PickBareShip(Act& a) {
    auto* screen = a.Shown<csBattleshipsetting>();
    if (!screen) return a.Fail("the team screen does not open");
    for (const auto& ref : screen->m_lstUniticons[1])
        if (auto* ship = dynamic_cast<csSpaceshipicon*>(ref.get());
            ship && ship->m_Myspaceshipdata.m_iUniqindex == kBareShip)
            return a.Tap(ship->gameObject());
    return a.Fail("the team screen does not list ship " + std::to_string(kBareShip));
}

// What the ship's detail draws in a slot's picture; empty when the slot shows none.
std::string SlotDrawn(csBattleshipinfo* detail, int32_t slot) {
    eng::GameObject* picture =
        detail && detail->m_objEquipback
            ? detail->m_objEquipback->FindChild("GameItemitem" + std::to_string(slot) + "/Picture")
            : nullptr;
    // A hidden picture counts as empty, so art left in a slot that no longer shows it is not taken
    // for a worn piece.
    return picture && picture->activeInHierarchy() ? Act::Drawn(picture) : std::string();
}

bool OpenCannonSlot(Act& a) {
    // Set before the call to OpenSlot, which builds the cell's name from it.
    a.m_Kept["slot"] = std::to_string(kCannonSlot);
    // The slot is read before it is opened, while it still shows its old state. SlotDrawn accepts
    // a null detail, and OpenSlot then reports the failure.
    a.m_Kept["slot drawn"] = SlotDrawn(a.Shown<csBattleshipinfo>(), kCannonSlot);
    return OpenSlot(a);
}

// The spare piece's row in the change list, pressed: it is worn.
bool WearSpare(Act& a) {
    auto* list = a.Shown<csSpaceshipequipChangeview>();
    if (!list) return a.Fail("the equipment change list does not open");
    // Searched by the piece's number, so the order of the rows does not matter; empty rows are
    // skipped.
    for (const auto& row : list->m_listEquips)
        if (row && row->m_Spaceshipequip.m_iUniqindex == kSparePiece) return a.Tap(row->gameObject());
    return a.Fail("the change list does not offer piece " + std::to_string(kSparePiece));
}

std::string ShowsWorn(Act& a) {
    auto* detail = a.Shown<csBattleshipinfo>();
    if (!detail) {
        a.Fail("the ship's detail does not show after the change");
        return "no detail";
    }
    // A list still on screen is a failure of its own, but the slot and the server are checked all
    // the same.
    if (a.Shown<csSpaceshipequipChangeview>()) a.Fail("the change list stays open");
    const std::string drawn = SlotDrawn(detail, kCannonSlot), before = a.m_Kept["slot drawn"];
    if (drawn.empty()) a.Fail("the slot shows no piece");
    // A slot that was free keeps an empty text, so with a piece drawn this passes; it catches a
    // slot that still shows an earlier piece.
    if (drawn == before) a.Fail("the slot still draws \"" + before + "\"");
    const auto wearer = a.Dev().Number(PiecePath(kSparePiece, "SPACESHIPUNIQINDEX"));
    // An absent wearer differs from kBareShip and fails too; the message then gives it as 0.
    if (a.DevRead() && wearer != kBareShip)
        a.Fail("the server's piece " + std::to_string(kSparePiece) + " is worn by " +
               std::to_string(wearer.value_or(0)));
    return "ship " + std::to_string(kBareShip) + " slot " + std::to_string(kCannonSlot) + " \"" +
           (before.empty() ? "empty" : before) + "\" -> \"" + drawn + "\", piece " +
           std::to_string(kSparePiece) + " worn on the server by " + std::to_string(wearer.value_or(0));
}

// The first chip kind fed once, then the level-up pressed.
bool FeedChip(Act& a) {
    auto* view = a.Shown<csSpaceshipequipUpgradeview>();
    // The chip is fed through the "Plus" child of the first chip cell; ShowsFed reads its count
    // from that same cell.
    eng::GameObject* plus =
        view && view->m_objUseitemchip[0] ? view->m_objUseitemchip[0]->FindChild("Plus") : nullptr;
    if (!plus) return a.Fail("the upgrade screen offers no chip");
    // The text has to be kept before the chip is fed, since ShowsFed tells the gain by comparing
    // against it.
    a.m_Kept["exp"] = view->m_strExp ? view->m_strExp->text() : std::string();
    return a.Tap(plus);
}

bool PressLevelup(Act& a) {
    auto* view = a.Shown<csSpaceshipequipUpgradeview>();
    // A step of its own after FeedChip: the chip has to be fed before the level-up is pressed.
    eng::GameObject* levelup = view ? view->gameObject()->FindChild("Content/Levelup") : nullptr;
    if (!levelup) return a.Fail("the upgrade screen has no level-up");
    return a.Tap(levelup);
}

// The count after the "/" of a chip's "used/held" text.
std::optional<int64_t> ChipsHeld(const std::string& text) {
    const auto slash = text.find('/');
    // For "1/25" the slash is at 1 and the part from 2 on is "25". A text without a slash gives no
    // count rather than the wrong one. The view points into `text`, so nothing is copied.
    return slash == std::string::npos ? std::nullopt : Act::Figure(std::string_view(text).substr(slash + 1));
}

std::string ShowsFed(Act& a) {
    auto* view = a.Shown<csSpaceshipequipUpgradeview>();
    if (!view || !view->m_strExp) {
        a.Fail("the upgrade screen does not show after the level-up");
        return "no upgrade screen";
    }
    // The number is taken from the screen, because the steps opened whatever piece the slot holds
    // and kept no piece number.
    const int32_t piece = view->m_iMyequipindex;
    const std::string exp = view->m_strExp->text();
    // Compared as text, so it proves a change on screen; that the experience rose is tested on the
    // server's numbers below.
    if (exp == a.m_Kept["exp"]) a.Fail("the experience shown stays \"" + exp + "\"");
    const auto before = a.DevBefore().Number(PiecePath(piece, "EXP")),
               after = a.Dev().Number(PiecePath(piece, "EXP"));
    // Both readings must hold the value and the later one must be higher: 40 to 40 fails, and so
    // does a piece missing from either.
    if (a.DevRead() && (!before || !after || *after <= *before))
        a.Fail("the server's piece gained no experience");
    const std::string chips = Act::Label(view->m_objUseitemchip[0].get());
    // kFirstChip has to be the item of chip cell 0, or the count drawn and the server's count
    // would be of two different chips.
    return "piece " + std::to_string(piece) + " exp \"" + a.m_Kept["exp"] + "\" -> \"" + exp + "\" (server " +
           std::to_string(after.value_or(0)) + "), " +
           a.Same("chips", ChipsHeld(chips), a.Dev().ItemCount(spaceship::kFirstChip));
}

// The steps of an action hand their findings on through m_Kept, so a pick comes before the screens
// that use it. The piece level-up opens the slot that the piece equip fills, on the same ship, and
// so relies on that action having been done. The rank-up and the purchase also name a function
// that reads their drawn price.
const journey::Actions kSpaceship(
    "spaceship", 45,
    {
        {"spaceship level-up",
         "ZGS_SPACESHIP_LEVELUP",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnUnits"); }, ShipTab, PickShip, LevelUp},
         [](Act& a) { return ShowsLevel(a, true); }},
        {"spaceship level reset",
         "ZGS_REFUND_SPACESHIP",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnUnits"); }, ShipTab, PickLevelledShip, OpenReset,
          ConfirmReset},
         ShowsReset},
        {"spaceship piece lock",
         "ZGS_LOCK_SPACESHIPEQUIP",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnUnits"); }, ShipTab, PickShipWearing, OpenSlot,
          OpenUpgrade, FlipLock},
         ShowsLock},
        {"spaceship piece equip",
         "ZGS_EQUIP_SPACESHIPEQUIP",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnUnits"); }, ShipTab, PickBareShip, OpenCannonSlot,
          WearSpare},
         ShowsWorn},
        {"spaceship piece level-up",
         "ZGS_LEVELUP_SPACESHIPEQUIP",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnUnits"); }, ShipTab, PickBareShip, OpenCannonSlot,
          OpenUpgrade, FeedChip, PressLevelup},
         ShowsFed},
        {"spaceship rank-up",
         "ZGS_SPACESHIP_RANKUP",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnUnits"); }, ShipTab, PickTopShip, OpenRankup, Rankup},
         ShowsRanked,
         {},
         {},
         false,
         false,
         {},
         RankupPrice},
        {"spaceship purchase",
         "ZGS_BUY_SPACESHIP",
         {OpenShiplist, PickKindForSale, Buy, ConfirmBuy},
         ShowsBought,
         {},
         {},
         false,
         false,
         {},
         ShipPrice},
    });

}  // namespace
