// The operator screens' actions: from the fleet hub's operator icons to the detail screen, its
// level-up (one level, then the batch popup), rank-up, awakening, lead toggle and mental items.
#include <cmath>
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/csJsondatas.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/operator/csMentalplusView.h"
#include "game/screens/operator/csOperatorGrowth.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorLeveldownpopup.h"
#include "game/screens/operator/csOperatorLeveluppopup.h"
#include "game/screens/operator/csOperatorRankupResult.h"
#include "game/screens/operator/csOperatorRankuppopup.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorequipChangeview.h"
#include "game/screens/operator/csOperatorequipUpgradeview.h"
#include "game/screens/operator/csOperatorequipinfo.h"
#include "game/screens/operator/csOperatorequipitem.h"
#include "game/screens/operator/csOperatorlist.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerGrowth.h"
#include "game/screens/striker/csStrikerInfo.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/screens/striker/csStrikerexpupView.h"
#include "game/screens/striker/csStrikerlist.h"
#include "game/screens/striker/csStrikermentalupview.h"
#include "game/ui/csFeeding.h"
#include "game/ui/csItem.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csStrikericon.h"

namespace {

using journey::Act;

// The development player's operators the actions work on: Bram (rank C, level 1) is levelled and
// made the lead, Aria (C+ at its limit) ranked up and awakened, Nova (mental 40) given an item.
constexpr int32_t kLevelled = 202;
// The rank-up, awakening, equip and take-off actions all use this operator, so a change to its
// starting state touches four actions at once. ShowsRank, ShowsAwakened and ShowsWorn name it
// directly instead of taking it as an argument.
constexpr int32_t kRanked = 201;
// The item has to raise the mental drawn, so this operator must start below a full gauge;
// ShowsMental fails on an unchanged figure.
constexpr int32_t kTired = 203;
// Used for operators and strikers alike: ChooseMental and ChooseStrikerMental both look for this
// index among their cells, and the closing checks compare its remaining count with the server's.
constexpr int32_t kMentalitem = 600001;

// Builds the path of one field in the server's data, picking the operator by unique index and not
// by position: 202 with "LEVEL" gives FLEET.OPERATORS[UNIQINDEX=202].LEVEL.
std::string DevOperator(int32_t uniq, const char* field) {
    return "FLEET.OPERATORS[UNIQINDEX=" + std::to_string(uniq) + "]." + field;
}

// The lobby's fleet tab.
bool OpenFleetHub(Act& a) {
    // OpenStriker asks for a repeat before it calls this. When the tab cannot be pressed, the
    // request is taken back first, so that the failure ends the step instead of leaving it to run
    // again.
    if (a.Tap("Bottommenu/btnFleet")) return true;
    a.TakeAgain();
    return a.Fail("no fleet hub tab");
}

// Null while the detail screen is not shown. The steps fetch it afresh each time instead of
// keeping the pointer, and the callers test it before use.
csOperatorSetting* Detail(Act& a) { return a.Shown<csOperatorSetting>(); }

// A control of the detail screen, pressed.
bool TapDetail(Act& a, eng::GameObject* (*control)(csOperatorSetting&), const char* what) {
    // The control is given as a plain function pointer, so the lambdas passed in must not capture
    // anything. It is called only when the screen exists, which lets those lambdas take a
    // reference without testing for null; a null control ends in the same failure as a missing
    // screen.
    csOperatorSetting* setting = Detail(a);
    eng::GameObject* obj = setting ? control(*setting) : nullptr;
    if (!obj) return a.Fail(std::string("the detail screen has no ") + what);
    return a.Tap(obj);
}

// Reads the figure out of the text on the screen, not out of the operator's data, so a label that
// was not refreshed is noticed. No screen, no info panel or no label gives no value rather than 0.
std::optional<int64_t> ShownLevel(Act& a) {
    csOperatorSetting* setting = Detail(a);
    csOperatorInfo* info = setting ? setting->m_Operatorinfo.get() : nullptr;
    return info && info->m_strLevel ? Act::Figure(Act::Drawn(info->m_strLevel->gameObject())) : std::nullopt;
}

// The level and the gold drawn before a level-up, and the one level's price the detail draws.
void KeepLevel(Act& a) {
    // Must run before the button is pressed, since the label is redrawn afterwards. Values are
    // kept as text: a level that could not be read is stored as an empty string, which ShowsLevel
    // parses again and reports as no level drawn before.
    const auto level = ShownLevel(a);
    a.m_Kept["level"] = level ? std::to_string(*level) : std::string();
    journey::steps::KeepGoldBefore(a);
    csOperatorSetting* setting = Detail(a);
    if (setting && setting->m_strGoldcount)
        a.m_Kept["price"] = Act::Drawn(setting->m_strGoldcount->gameObject());
}

// The level shown against the server's, and risen from what the server held before.
std::string ShowsLevel(Act& a, int32_t uniq, int64_t rise) {
    // Makes two separate checks of the rise, one on the server's figures and one on the drawn
    // ones, besides comparing the two sides with each other. A failure does not return early, so
    // the summary text is built in full either way.
    const std::string field = DevOperator(uniq, "LEVEL");
    std::string shown =
        "operator " + std::to_string(uniq) + " " + a.Same("level", ShownLevel(a), a.Dev().Number(field));
    // The server's rise is judged only if its data was read and both figures are present. With a
    // rise of 1, going from 4 to 5 passes and staying at 4 fails; a larger jump passes too, which
    // the batch level-up needs.
    const auto before = a.DevBefore().Number(field), after = a.Dev().Number(field);
    if (a.DevRead() && before && after && *after - *before < rise)
        a.Fail("the level went from " + std::to_string(*before) + " to " + std::to_string(*after));
    // The drawn level is compared with the one KeepLevel stored, so this check still works when
    // the server's data was not read.
    const auto drawn = ShownLevel(a), was = Act::Figure(a.m_Kept["level"]);
    if (!was) a.Fail("the detail drew no level before");
    if (drawn && was && *drawn - *was < rise)
        a.Fail("the level drawn went from " + std::to_string(*was) + " to " + std::to_string(*drawn));
    // A level that was never drawn appears as 0 in this text only; the failure for it has been
    // raised above.
    shown += " (drawn before " + std::to_string(was.value_or(0)) + ")";
    return shown + ", " + journey::steps::GoldPaid(a);
}

// The gold among the needs a popup's cells draw, kept as the price (empty when they draw none).
void KeepGoldNeed(Act& a, eng::GameObject* cells) {
    // Item 7 is the gold here. When the first thing returned is a need for another item, the price
    // is emptied on purpose, so that a price kept by an earlier step cannot be taken for this
    // one's.
    const std::optional<journey::Price> price = journey::steps::DrawnNeed(cells);
    a.m_Kept["price"] = price && price->item == 7 ? price->words : std::string();
}

// The batch popup's price: the gold among the needs it draws.
bool LevelupPopup(Act& a) {
    // KeepLevel has already stored the price of one level from the detail screen. The popup's need
    // replaces it here, before the press, because the batch may cost more than one level.
    auto* popup = a.Shown<csOperatorLeveluppopup>();
    if (!popup) return a.Fail("the batch level-up popup does not open");
    KeepGoldNeed(a, popup->m_tfItemlist.get());
    return a.Tap(popup->gameObject()->FindChild("Content/Levelup"));
}

// Path from the detail screen's root to the rank label. The step before the rank-up, RankupPopup
// and ShowsRank all read through it, so the ranks before and after come from the same label.
constexpr const char* kDrawnRank = "Content/Infowindow/Skillbox/Rank";
// Also relative to the detail screen's root; ShowsAwakened reads the number of the awakening from
// it.
constexpr const char* kDrawnAwakening = "Content/Infowindow/Operatorinfo/Operatoricon/Awaken/Awakennumber";

// The rank a "Rank B" the screen draws names.
std::string RankOf(const std::string& drawn) {
    // Cuts at the last space, so "Rank C+" becomes "C+" and a bare "B" stays "B". An empty text
    // stays empty, which ShowsRank treats as no rank drawn. This lets labels with and without the
    // leading word be compared.
    const std::size_t at = drawn.rfind(' ');
    return at == std::string::npos ? drawn : drawn.substr(at + 1);
}

bool RankupPopup(Act& a) {
    // Stores the rank a second time, now with the popup open. If the detail screen is not found at
    // this point, the rank kept by the step before stays in place.
    auto* popup = a.Shown<csOperatorRankuppopup>();
    if (!popup) return a.Fail("the rank-up popup does not open");
    if (csOperatorSetting* setting = Detail(a))
        a.m_Kept["rank"] = Act::Drawn(setting->gameObject(), kDrawnRank);
    KeepGoldNeed(a, popup->m_tfItemlist.get());
    // The rank-up does not pass through KeepLevel, so the gold held before the payment has to be
    // noted here, ahead of the press that spends it.
    journey::steps::KeepGoldBefore(a);
    return a.Tap(popup->gameObject()->FindChild("Content/Rankup"));
}

// The rank the result and the detail draw, the server's, and another than the detail drew before.
std::string ShowsRank(Act& a) {
    // Brings together four readings of the rank: the result screen's, the detail's, the server's
    // and the one kept before the press. The result and the detail must both still be shown when
    // this runs.
    auto* result = a.Shown<csOperatorRankupResult>();
    csOperatorSetting* setting = Detail(a);
    const auto held = a.Dev().Text(DevOperator(kRanked, "RANK"));
    const std::string drawn = result ? RankOf(Act::Drawn(result->gameObject(), "Rank")) : std::string();
    const std::string detail =
        setting ? RankOf(Act::Drawn(setting->gameObject(), kDrawnRank)) : std::string();
    // The kept text is the whole label, so it goes through RankOf as the new ones do. Without
    // that, "Rank C+" and "C+" would count as a change.
    const std::string before = RankOf(a.m_Kept["rank"]);
    // The detail draws no rank before the first rank-up.
    std::string shown = "operator " + std::to_string(kRanked) + " rank " +
                        (before.empty() ? "none drawn" : before) + " -> " + drawn;
    // The tests do not exclude one another: with no result screen the drawn rank is empty, so the
    // missing rank is reported as well, and so is a mismatch if the detail draws one.
    if (!result) a.Fail("no rank-up result shows");
    if (drawn.empty()) a.Fail("the rank-up result draws no rank");
    if (drawn != detail) a.Fail("the result draws rank " + drawn + ", the detail " + detail);
    if (drawn == before) a.Fail("the rank drawn did not change");
    // A rank absent on the server fails like a different one. The server's text is compared as it
    // stands with the drawn rank, so both must be spelled alike, plus sign included.
    if (a.DevRead() && (!held || *held != drawn))
        a.Fail("the screen draws rank " + drawn + ", the server holds " + held.value_or("none"));
    // The server's rank is added to the text only if its data was read, so "none" there means the
    // field was absent and not that the reading was skipped.
    return shown + (a.DevRead() ? " (server " + held.value_or("none") + ")" : "") + ", " +
           journey::steps::GoldPaid(a);
}

// The awakening the detail's icon draws, one step on from the server's before, the server's now.
std::string ShowsAwakened(Act& a) {
    // Reads the result from the detail screen alone, as this action has no popup or result screen
    // between the press and the check.
    csOperatorSetting* setting = Detail(a);
    const std::optional<int64_t> step =
        setting ? Act::Figure(Act::Drawn(setting->gameObject(), kDrawnAwakening)) : std::nullopt;
    std::string shown = "operator " + std::to_string(kRanked) + " " +
                        a.Same("awakening", step, a.Dev().Number(DevOperator(kRanked, "AWAKEN")));
    const auto before = a.DevBefore().Number(DevOperator(kRanked, "AWAKEN"));
    // Exactly one step is demanded, unlike the level check, which accepts more: from 0 the icon
    // must draw 1, and 2 fails as 0 does.
    if (a.DevRead() && step && before && *step != *before + 1)
        a.Fail("the awakening drawn is " + std::to_string(*step) + " after " + std::to_string(*before));
    // The essence belongs to the kind of operator, so its item index is the base plus the operator
    // index and not the unique index used in the server paths. The index comes from the screen,
    // which must therefore still show the awakened operator.
    const int32_t essence =
        csOperatorSetting::kEssencebase + (setting ? setting->m_lpOperator.m_iOperatorindex : 0);
    // The count has to fall: 5 before and 5 after fails, 5 and 4 passes. How much was spent is not
    // checked.
    if (a.DevRead() && a.DevBefore().ItemCount(essence) <= a.Dev().ItemCount(essence))
        a.Fail("no essence was spent");
    return shown;
}

bool ToggleLead(Act& a) {
    // The toggle's own object is pressed instead of setting its state in code, so the action goes
    // the way a player's press does.
    csOperatorSetting* setting = Detail(a);
    if (!setting || !setting->m_tglSenioroperator) return a.Fail("the detail screen has no lead toggle");
    return a.Tap(setting->m_tglSenioroperator->gameObject());
}

// Needs both sides to agree: the toggle on and the server's lead equal to the operator's unique
// index.
std::string ShowsLead(Act& a) {
    csOperatorSetting* setting = Detail(a);
    const bool on = setting && setting->m_tglSenioroperator && setting->m_tglSenioroperator->isOn();
    const auto held = a.Dev().Number("SENIOROPERATORINDEX");
    if (!on) a.Fail("the lead toggle is off");
    // The comparison is made on the optional itself, so a lead missing from the server's data also
    // differs from 202 and fails; the message then gives 0.
    if (a.DevRead() && held != kLevelled) a.Fail("the server's lead is " + std::to_string(held.value_or(0)));
    return "operator " + std::to_string(kLevelled) +
           std::string(on ? " shown as the lead" : " not shown as lead") + ", the server's lead " +
           std::to_string(held.value_or(0));
}

// The mental screen's cell of the item, pressed once.
constexpr const char* kDrawnMental = "Content/Operatorinfo/Mentalper";

// The mental is stored before the cell is pressed, so that ShowsMental has a figure from before
// the item was used. Pressing the cell only selects; UseMental sends the use.
bool ChooseMental(Act& a) {
    auto* view = a.Shown<csMentalplusView>();
    if (!view) return a.Fail("the mental item screen does not open");
    a.m_Kept["mental"] = Act::Drawn(view->gameObject(), kDrawnMental);
    for (csItem* cell : feeding::Cells(view->m_tfItemlist.get()))
        if (cell->ITEMINDEX == kMentalitem) return a.Tap(cell->gameObject());
    return a.Fail("the mental item screen lists no item " + std::to_string(kMentalitem));
}

// Looks at the selection left by the press in ChooseMental. Without this test, a cell that ignored
// the press would show up only later, as a mental that did not rise.
bool UseMental(Act& a) {
    auto* view = a.Shown<csMentalplusView>();
    if (!view) return a.Fail("the mental item screen closed");
    if (view->m_hashSelecteditems.Entries().empty()) return a.Fail("the item's cell took no press");
    return a.Tap(view->gameObject()->FindChild("Content/Itemuse"));
}

// The screen stays open after the use, so the new mental and the remaining items are both read
// from it. The count has no value when the screen is gone, which keeps a closed screen apart from
// a count of 0.
std::string ShowsMental(Act& a) {
    auto* view = a.Shown<csMentalplusView>();
    std::optional<int64_t> count;
    // What the screen draws: the item's cell with its count (none drawn for one), the mental.
    if (view)
        for (csItem* cell : feeding::Cells(view->m_tfItemlist.get()))
            if (cell->ITEMINDEX == kMentalitem) {
                // The count's label may sit directly under the cell or one level down under Item,
                // so the second place is tried when the first draws nothing. No text in either
                // means one item; a text without a figure becomes 0.
                std::string drawn = Act::Drawn(cell->gameObject(), "Count/Text");
                if (drawn.empty()) drawn = Act::Drawn(cell->gameObject(), "Item/Count/Text");
                count = drawn.empty() ? 1 : Act::Figure(drawn).value_or(0);
            }
    // Relies on the loop having set a count for a cell that is still listed. The test for the view
    // keeps a missing screen from passing as a used-up item.
    if (view && !count) count = 0;  // the last one used: its cell is gone
    const std::optional<int64_t> mental =
        view ? Act::Figure(Act::Drawn(view->gameObject(), kDrawnMental)) : std::nullopt;
    const auto before = Act::Figure(a.m_Kept["mental"]);
    // An equal figure fails too: from 40, the screen must draw at least 41.
    if (mental && before && *mental <= *before)
        a.Fail("the mental drawn went from " + std::to_string(*before) + " to " + std::to_string(*mental));
    if (!before) a.Fail("the mental screen drew no mental before the item");
    std::string shown = "operator " + std::to_string(kTired) + " mental from " +
                        std::to_string(before.value_or(0)) + " -> " +
                        a.Same("mental", mental, a.Dev().Number(DevOperator(kTired, "MENTAL")));
    // The server's count is passed on only if its data was read. Otherwise an empty value goes to
    // the comparison, so a count from data that was not read never stands as the server's.
    return shown + ", " +
           a.Same("item " + std::to_string(kMentalitem), count,
                  a.DevRead() ? std::optional<int64_t>(a.Dev().ItemCount(kMentalitem)) : std::nullopt);
}

// Confirms the reset that the detail's button asked for. CloseRefund has to follow, because the
// refund's notice comes up over the detail screen that ShowsReset reads.
bool ResetPopup(Act& a) {
    auto* popup = a.Shown<csOperatorLeveldownpopup>();
    if (!popup) return a.Fail("the level reset popup does not open");
    return a.Tap(popup->gameObject()->FindChild("Content/Reset"));
}

// The refund's notice, closed by its own button: the detail screen then shows the reset record.
bool CloseRefund(Act& a) {
    // The notice is reached through its static instance and not through Shown, so whether it is
    // really on screen has to be tested by hand; the object may exist while inactive.
    eng::GameObject* popup = csItemrecvPopup::INSTANCE.get();
    if (!popup || !popup->activeInHierarchy()) return a.Fail("no refund notice shows");
    return a.Tap(popup->FindChild("Exit"));
}

// Checks the level against the server's without naming an expected one, then the crystal in two
// ways: the amount taken against the price, and the lobby's label against the server.
std::string ShowsReset(Act& a) {
    const std::string field = DevOperator(kLevelled, "LEVEL");
    std::string shown =
        "operator " + std::to_string(kLevelled) + " " + a.Same("level", ShownLevel(a), a.Dev().Number(field));
    // The crystal label belongs to the lobby and not to the detail screen. Without a lobby or a
    // label the drawn figure is left without a value.
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    const auto crystal =
        lobby && lobby->m_strCrystal ? Act::Figure(lobby->m_strCrystal->text()) : std::nullopt;
    // The difference must equal the price exactly, so any other change of crystal during the
    // action fails too. The price is asked for rank C, the rank of operator 202; giving kLevelled
    // an operator of another rank means changing it here as well.
    const auto before = a.DevBefore().Number("CRYSTAL"), after = a.Dev().Number("CRYSTAL");
    if (a.DevRead() && before && after && *before - *after != csOperatorGrowth::ResetPrice(u"C"))
        a.Fail("the reset took " + std::to_string(*before - *after) + " crystal");
    return shown + ", " + a.Same("crystal", crystal, after);
}

// ---- the equipment slot ----

constexpr int32_t kPiece = 501;  // the development player's first operator equipment piece

// Every word the look draws under `g`, shown objects only (the slot's icon: its picture and level).
std::string DrawnUnder(eng::GameObject* g) {
    // An inactive object ends the descent, so its children are left out even if they are active
    // themselves.
    if (!g || !g->activeInHierarchy()) return {};
    // The object's own text comes first, then the children's in order, depth first, with a single
    // space between the parts that are not empty. Children drawing "A", nothing and "B" give "A
    // B". The order is stable, so two readings can be compared as plain strings.
    std::string words = Act::Drawn(g);
    for (int i = 0; i < g->childCount(); ++i) {
        const std::string more = DrawnUnder(g->GetChild(i));
        if (!more.empty()) words += (words.empty() ? "" : " ") + more;
    }
    return words;
}

// An empty string means no piece is drawn: the screen, the slot or the icon under it is missing,
// or the icon is hidden or wordless. ShowsWorn builds on this.
std::string DrawnSlot(csOperatorSetting* setting) {
    eng::GameObject* back = setting ? setting->m_objEquipback.get() : nullptr;
    return DrawnUnder(back ? back->FindChild("GameItemitem") : nullptr);
}

// Begins both the equip and the take-off, and stores the slot anew each time, before the press.
// The equip goes on with the change list and the take-off with the worn piece's screen.
bool OpenEquipslot(Act& a) {
    a.m_Kept["slot"] = DrawnSlot(Detail(a));
    return TapDetail(
        a, [](csOperatorSetting& s) { return s.m_objEquipback.get(); }, "equipment slot");
}

// The change list's first piece worn by nobody, its change button pressed.
bool PickPiece(Act& a) {
    // Only the first of the view's lists is searched. An active change button marks a piece that
    // can be taken; null entries and pieces without the button are passed over.
    auto* change = a.Shown<csOperatorequipChangeview>();
    if (!change) return a.Fail("the equipment change list does not open");
    for (const eng::Ref<csOperatorequipitem>& item : change->m_lstEquipitems[0])
        if (item && item->m_btnChange && item->m_btnChange->activeInHierarchy())
            return a.Tap(item->m_btnChange.get());
    return a.Fail("the change list offers no piece");
}

// The slot's icon the detail draws: a piece's after the equip, none after the take-off, changed by
// the action, and the server's piece worn (or none) the same.
std::string ShowsWorn(Act& a, bool worn) {
    // Serves the equip with `worn` true and the take-off with it false. In both cases the slot
    // must look different from what OpenEquipslot stored.
    csOperatorSetting* setting = Detail(a);
    const std::string drawn = DrawnSlot(setting), before = a.m_Kept["slot"];
    const std::string field = DevOperator(kRanked, "EQUIPUNIQINDEX");
    const auto held = a.Dev().Number(field), was = a.DevBefore().Number(field);
    if (!setting) a.Fail("the detail screen is not shown");
    if (worn && drawn.empty()) a.Fail("the detail screen draws no piece in the slot");
    if (!worn && !drawn.empty()) a.Fail("the detail screen still draws a piece in the slot: " + drawn);
    // Needed besides the tests above: a slot that drew a piece before the equip and draws the same
    // one after it would pass them. For the same reason, the take-off has to start with a piece
    // worn.
    if (drawn == before) a.Fail("the slot drawn did not change: " + (drawn.empty() ? "none" : drawn));
    if (a.DevRead()) {
        // A field that is absent and one holding 0 both count as no piece worn; an index above 0
        // counts as worn.
        if (worn != (held.value_or(0) > 0))
            a.Fail("the server's piece worn is " + std::to_string(held.value_or(0)));
        // Covers a swap of one piece for another, where the test above is met before and after
        // alike. It is skipped for the take-off.
        if (worn && was && held && *was == *held) a.Fail("the server's piece worn did not change");
    }
    return "operator " + std::to_string(kRanked) + " slot draws " + (before.empty() ? "none" : before) +
           " -> " + (drawn.empty() ? "none" : drawn) +
           (a.DevRead() ? " (server piece " + std::to_string(held.value_or(0)) + ")" : "");
}

// The path is looked up from the root of the worn piece's screen; the take-off passes "Remove".
bool EquipinfoButton(Act& a, const char* button) {
    auto* info = a.Shown<csOperatorequipinfo>();
    if (!info) return a.Fail("the worn piece's screen does not open");
    return a.Tap(info->gameObject()->FindChild(button));
}

// The inventory's operator equipment tab, then the piece's cell: the upgrade screen opens from there.
bool OpenPieceFromInventory(Act& a, int32_t piece) {
    // Works through repeated runs, one press each: the lobby's inventory tab, the equipment tab,
    // then the cell. The repeat is requested first and taken back only once the upgrade screen
    // shows, so the early returns in between lead to another run.
    a.Again();
    if (a.Shown<csOperatorequipUpgradeview>() != nullptr) {
        a.TakeAgain();
        return true;
    }
    auto* inv = a.Shown<csInventory>();
    if (!inv) return a.Tap("Bottommenu/btnInventory");
    std::vector<csItem*> cells;
    if (eng::GameObject* list = inv->m_tfItemlist.get()) list->GetComponentsInChildren<csItem>(cells, false);
    // Both conditions matter. On the equipment tab (type 4) a cell's ITEMINDEX is matched with the
    // piece's unique index, while on another tab the same number could belong to an unrelated
    // item.
    for (csItem* cell : cells)
        if (cell->ITEMINDEX == piece && inv->m_iInventorytype == 4) return a.Tap(cell->gameObject());
    // Reached when no cell was pressed. The left menu's button 4 leads to inventory type 4, the
    // same number as tested above.
    if (inv->m_iInventorytype != 4) return a.Tap(inv->m_btnLeftmenus[4].get());
    return true;  // the tab's cells come a frame later
}

// Keeps the index of the piece the screen really shows, not kPiece, so that ShowsLocked asks the
// server about the piece whose lock was pressed.
bool ToggleLock(Act& a) {
    auto* upgrade = a.Shown<csOperatorequipUpgradeview>();
    if (!upgrade || !upgrade->m_tglLock) return a.Fail("the equipment upgrade screen has no lock");
    a.m_Kept["piece"] = std::to_string(upgrade->m_iMyequipindex);
    return a.Tap(upgrade->m_tglLock->gameObject());
}

// Builds the server path from the kept index: for piece 501 it is
// FLEET.OPERATOREQUIPS[UNIQINDEX=501].LOCK. Only 1 counts as locked, and an absent field counts as
// 0.
std::string ShowsLocked(Act& a) {
    auto* upgrade = a.Shown<csOperatorequipUpgradeview>();
    const bool on = upgrade && upgrade->m_tglLock && upgrade->m_tglLock->isOn();
    const std::string piece = a.m_Kept["piece"];
    const auto held = a.Dev().Number("FLEET.OPERATOREQUIPS[UNIQINDEX=" + piece + "].LOCK");
    if (!on) a.Fail("the lock toggle is off");
    if (a.DevRead() && held.value_or(0) != 1) a.Fail("the server did not lock piece " + piece);
    return "piece " + piece + (on ? " shown locked" : " not shown locked") + ", the server's lock " +
           std::to_string(held.value_or(0));
}

// ---- the striker feeding screens ----

constexpr int32_t kFed = 303;     // rank C, level 1: fed an exp chip
// Two actions share this striker, and ShowsRested and ShowsFedByStriker both name it. Its mental
// must start below full, because the share drawn has to rise.
constexpr int32_t kRested = 302;  // mental 80: given a mental item, then fed another striker
// Looked for among the exp-up screen's chip cells by ChooseChip and counted again by ShowsFed, on
// the screen and on the server.
constexpr int32_t kChip = 1300001;

// The strikers' counterpart of DevOperator: 303 with "EXP" gives
// FLEET.STRIKERS[UNIQINDEX=303].EXP.
std::string DevStriker(int32_t uniq, const char* field) {
    return "FLEET.STRIKERS[UNIQINDEX=" + std::to_string(uniq) + "]." + field;
}

// The striker's detail screen from the fleet hub's striker roster; runs again until it shows.
bool OpenStriker(Act& a, int32_t uniq) {
    // The screens are tested from the innermost outwards: detail, roster, fleet hub, lobby. Each
    // run makes at most one press, and the repeat requested here carries the step on to the next
    // screen.
    a.Again();
    // The unique index is compared as well, so a detail screen left open on another striker does
    // not end the step.
    if (auto* setting = a.Shown<csStrikerSetting>(); setting && setting->m_Mystriker.m_iUniqindex == uniq) {
        a.TakeAgain();
        return true;
    }
    if (auto* roster = a.Shown<csStrikerlist>()) {
        // An icon that is in the list but not yet active is not pressed; the return below leaves
        // the repeat standing, and the next run looks again.
        for (const eng::Ref<csStrikericon>& icon : roster->m_lstStrikericons)
            if (icon && icon->m_Mystrikerdata.m_iUniqindex == uniq && icon->gameObject()->activeInHierarchy())
                return a.Tap(icon->gameObject());
        return true;  // the roster reveals its icons a frame at a time
    }
    if (auto* manage = a.Shown<csBattleManage>()) {
        if (eng::GameObject* button =
                manage->gameObject()->FindChild("Rightframe/Rightgroup/Strikerlistcell/Strikerlist"))
            return a.Tap(button);
        // Waiting would not bring a missing button, so the repeat is withdrawn before failing,
        // unlike the roster case above, where the icons are still to come.
        a.TakeAgain();
        return a.Fail("the fleet hub has no striker roster button");
    }
    return OpenFleetHub(a);
}

// Controls are found by their path under the screen's root, and the path itself goes into the
// failure text.
bool TapStriker(Act& a, const char* control) {
    auto* setting = a.Shown<csStrikerSetting>();
    eng::GameObject* obj = setting ? setting->gameObject()->FindChild(control) : nullptr;
    if (!obj) return a.Fail(std::string("the striker screen has no ") + control);
    return a.Tap(obj);
}

// What a striker's panel draws: its level, its exp within the level ("120 / 500", "MAX"), its mental
// as a share of the full gauge.
std::string DrawnStriker(csStrikerInfo* info) {
    // Joins the three labels with " | ", the separator DrawnPart splits on, so the two must change
    // together. With a panel the result always holds the separators; an entirely empty string
    // therefore means there was no panel, which ShowsGrown relies on.
    if (!info) return {};
    return Act::Drawn(info->m_strLevel ? info->m_strLevel->gameObject() : nullptr) + " | " +
           Act::Drawn(info->m_strExp ? info->m_strExp->gameObject() : nullptr) + " | " +
           Act::Drawn(info->m_strMentalper ? info->m_strMentalper->gameObject() : nullptr);
}

// Finds the part by skipping separators, counting from 0. In "1 | 120 / 500 | 80%", part 1 starts
// at 4 and ends before the separator at 13, giving "120 / 500"; part 2 starts at 16 and runs to
// the end.
std::optional<int64_t> DrawnPart(const std::string& drawn, int part) {
    std::size_t from = 0;
    for (int i = 0; i < part && from != std::string::npos; ++i) {
        from = drawn.find(" | ", from);
        if (from != std::string::npos) from += 3;
    }
    // Asking for more parts than the text has, as with an empty text and part 2, gives no value
    // instead of reading out of range.
    if (from == std::string::npos) return std::nullopt;
    // For the last part find returns npos; the length is then very large and substr cuts it to
    // what remains.
    return Act::Figure(std::string_view(drawn).substr(from, drawn.find(" | ", from) - from));
}

// The panel's level and exp against the server's striker, and changed from what it drew before.
std::string ShowsGrown(Act& a, csStrikerInfo* info, int32_t uniq) {
    // Shared by both feedings. The text from before must have been stored under "striker" by the
    // choosing step, ahead of the press that feeds.
    const std::string drawn = DrawnStriker(info), before = a.m_Kept["striker"];
    const auto level = a.Dev().Number(DevStriker(uniq, "LEVEL")),
               exp = a.Dev().Number(DevStriker(uniq, "EXP"));
    if (!info) a.Fail("the striker's panel is not shown");
    if (before.empty()) a.Fail("the striker's panel drew nothing before the feeding");
    std::string shown = "striker " + std::to_string(uniq) + " draws " + before + " -> " + drawn;
    // One of the two has to differ. The exp alone is not enough to go by, since after a level-up
    // it counts from the new level's start and may show the same figure as before.
    if (DrawnPart(drawn, 0) == DrawnPart(before, 0) && DrawnPart(drawn, 1) == DrawnPart(before, 1))
        a.Fail("the level and exp drawn did not change");
    // The server holds the total exp while the panel draws the part within the level, so the total
    // is brought down to that part before comparing.
    if (a.DevRead() && level && exp) {
        shown += ", " + a.Same("level", DrawnPart(drawn, 0), level);
        // At the last level there is no next threshold to read, so the step below it is used. With
        // a table of 100 levels, level 100 gives 99 and level 99 also gives 99, which keeps cur +
        // 1 within the table.
        const int32_t top = strikergrowth::ExpLevels();
        const int32_t cur =
            *level + 1 > top ? static_cast<int32_t>(*level) - 1 : static_cast<int32_t>(*level);
        // If the level starts at 500 and the next at 1200, a total of 620 must be drawn as 120.
        const int64_t low = strikergrowth::ExpAt(cur), high = strikergrowth::ExpAt(cur + 1);
        // A total at or past the upper threshold is left out, as the panel then draws "MAX" and no
        // figure. The second condition skips a pair of thresholds that leaves no span between
        // them.
        if (*exp < high && high > low)
            shown += ", " + a.Same("exp in the level", DrawnPart(drawn, 1), *exp - low);
    }
    return shown;
}

// Stores the panel's text before anything is chosen. A chip's cell can be there with a count of 0,
// so the count is tested along with the index.
bool ChooseChip(Act& a) {
    auto* view = a.Shown<csStrikerexpupView>();
    if (!view) return a.Fail("the striker exp-up screen does not open");
    a.m_Kept["striker"] = DrawnStriker(view->m_Strikerinfo.get());
    for (const eng::Ref<csItem>& cell : view->m_Expchipicons)
        if (cell && cell->ITEMINDEX == kChip && cell->COUNT > 0) return a.Tap(cell->gameObject());
    return a.Fail("the exp-up screen shows no chip " + std::to_string(kChip));
}

// Goes on only if the press in ChooseChip left something selected, which tells a dead cell from a
// feeding that failed.
bool UseChip(Act& a) {
    auto* view = a.Shown<csStrikerexpupView>();
    if (!view) return a.Fail("the striker exp-up screen closed");
    if (view->m_hashSelecteditems.empty()) return a.Fail("the chip took no press");
    return a.Tap(view->gameObject()->FindChild("Itemuse"));
}

// Takes the total exp from the striker the screen holds and the chips from their cell, then leaves
// the drawn level and exp to ShowsGrown. The exp-up screen must still be open.
std::string ShowsFed(Act& a) {
    auto* view = a.Shown<csStrikerexpupView>();
    const std::optional<int64_t> exp = view ? std::optional<int64_t>(view->m_Mystriker.m_lExp) : std::nullopt;
    std::optional<int64_t> chips;
    // The count stays without a value if the chip has no cell, and becomes 0 if the cell is there
    // with none left.
    if (view)
        for (const eng::Ref<csItem>& cell : view->m_Expchipicons)
            if (cell && cell->ITEMINDEX == kChip) chips = cell->COUNT;
    std::string shown = ShowsGrown(a, view ? view->m_Strikerinfo.get() : nullptr, kFed) + ", " +
                        a.Same("exp", exp, a.Dev().Number(DevStriker(kFed, "EXP")));
    const auto before = a.DevBefore().Number(DevStriker(kFed, "EXP")),
               after = a.Dev().Number(DevStriker(kFed, "EXP"));
    // Absent figures count as 0, so exp missing both before and after fails here as not grown.
    if (a.DevRead() && before.value_or(0) >= after.value_or(0)) a.Fail("the striker's exp did not grow");
    return shown + ", " +
           a.Same("chips", chips,
                  a.DevRead() ? std::optional<int64_t>(a.Dev().ItemCount(kChip)) : std::nullopt);
}

// The same pattern as ChooseMental, but what is stored is the panel's joined text, of which
// ShowsRested reads the third part.
bool ChooseStrikerMental(Act& a) {
    auto* view = a.Shown<csStrikermentalupview>();
    if (!view) return a.Fail("the striker mental-up screen does not open");
    a.m_Kept["striker"] = DrawnStriker(view->m_Strikerinfo.get());
    for (csItem* cell : feeding::Cells(view->m_tfItemlist.get()))
        if (cell->ITEMINDEX == kMentalitem) return a.Tap(cell->gameObject());
    return a.Fail("the mental-up screen lists no item " + std::to_string(kMentalitem));
}

// Like the other using steps, it first makes sure the cell's press was taken, then presses the
// button that sends the request.
bool UseStrikerMental(Act& a) {
    auto* view = a.Shown<csStrikermentalupview>();
    if (!view) return a.Fail("the striker mental-up screen closed");
    if (view->m_hashSelecteditems.empty()) return a.Fail("the item's cell took no press");
    return a.Tap(view->gameObject()->FindChild("Itemuse"));
}

// The mental share the panel draws, risen from what it drew before, against the server's mental.
std::string ShowsRested(Act& a) {
    // The panel draws a percentage while the server holds the raw mental, so the server's figure
    // is converted before the two are compared.
    auto* view = a.Shown<csStrikermentalupview>();
    const std::string drawn = view ? DrawnStriker(view->m_Strikerinfo.get()) : std::string();
    const std::string before = a.m_Kept["striker"];
    // Part 2 is the mental, after the level and the exp. Both texts come from DrawnStriker, so the
    // position is the same in each.
    const auto share = DrawnPart(drawn, 2), was = DrawnPart(before, 2);
    std::optional<int64_t> count;
    if (view) {
        // Set to 0 only with the screen present, and overwritten if the item is still listed. Here
        // the cell's COUNT is read, not the drawn text as in ShowsMental.
        count = 0;  // the last one used: its cell is gone
        for (csItem* cell : feeding::Cells(view->m_tfItemlist.get()))
            if (cell->ITEMINDEX == kMentalitem) count = cell->COUNT;
    }
    if (!share) a.Fail("the striker's panel draws no mental");
    if (share && was && *share <= *was)
        a.Fail("the mental drawn went from " + std::to_string(*was) + "% to " + std::to_string(*share) + "%");
    if (!was) a.Fail("the striker's panel drew no mental before the item");
    std::optional<int64_t> held;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Without the loaded table the full gauge is 0; the test below then skips the division and
    // leaves the server's share without a value.
    const int64_t full = db && db->m_StrikerWeapondata ? db->m_StrikerWeapondata->MAXFATIGUE : 0;
    // The share is rounded down: a mental of 100 with a full gauge of 150 gives 66, not 67.
    if (const auto mental = a.Dev().Number(DevStriker(kRested, "MENTAL")); mental && full > 0)
        // As the gauge works it out, in floats.
        held =
            static_cast<int64_t>(std::floor(static_cast<float>(*mental) / static_cast<float>(full) * 100.f));
    std::string shown = "striker " + std::to_string(kRested) + " mental from " +
                        std::to_string(was.value_or(0)) + "% -> " + a.Same("mental %", share, held);
    return shown + ", " +
           a.Same("item " + std::to_string(kMentalitem), count,
                  a.DevRead() ? std::optional<int64_t>(a.Dev().ItemCount(kMentalitem)) : std::nullopt);
}

// Another striker of the feeding grid, not locked, chosen as the material; runs again while the
// grid reveals its icons.
bool ChooseMaterial(Act& a) {
    // A missing screen fails before the repeat is requested, so it ends the step at once; only an
    // open screen without a usable icon is waited for.
    auto* view = a.Shown<csStrikerexpupView>();
    if (!view) return a.Fail("the striker exp-up screen does not open");
    a.Again();
    for (const eng::Ref<csStrikericon>& icon : view->m_lstStrikericons) {
        // Icons not yet revealed are skipped, so the choice falls on the first usable one at the
        // time of the run, not on a fixed striker.
        if (!icon || !icon->gameObject()->activeInHierarchy()) continue;
        const ZGS_MYSTRIKER& r = icon->m_Mystrikerdata;
        // An index of 0 or less is no striker of the player's, and a lock of 1 keeps a striker
        // from being fed.
        if (r.m_iUniqindex <= 0 || r.m_iLock == 1) continue;
        // The repeat is withdrawn before the press. Otherwise the step would run again and press a
        // second icon, and "material" would no longer name the first.
        a.TakeAgain();
        // The choice differs with the grid, so its index is kept for ShowsFedByStriker, which
        // checks that this very striker is gone.
        a.m_Kept["material"] = std::to_string(r.m_iUniqindex);
        a.m_Kept["striker"] = DrawnStriker(view->m_Strikerinfo.get());
        return a.Tap(icon->gameObject());
    }
    // Nothing usable yet: the repeat still stands, so success here means waiting and not that a
    // material was chosen.
    return true;
}

// Tests the list of material strikers, not the selected items UseChip looks at, because a striker
// is chosen through the grid. The button is the same, and here the confirmation follows.
bool UseMaterial(Act& a) {
    auto* view = a.Shown<csStrikerexpupView>();
    if (!view) return a.Fail("the striker exp-up screen closed");
    if (view->m_arrMaterialstrikers.empty()) return a.Fail("the material striker took no press");
    return a.Tap(view->gameObject()->FindChild("Itemuse"));
}

// The confirmation panel's OK; then, for a grown material, the warning's yes.
bool ConfirmMaterial(Act& a) {
    // This panel belongs to the exp-up screen itself, apart from the common question popup that
    // AnswerWarning deals with.
    auto* view = a.Shown<csStrikerexpupView>();
    eng::GameObject* panel = view && view->m_Questionpopup ? view->m_Questionpopup->gameObject() : nullptr;
    if (!panel || !panel->activeInHierarchy()) return a.Fail("the material's confirmation does not show");
    return a.Tap(panel->FindChild("OK"));
}

// The warning does not come for every material, so its absence is a success. The check keeps the
// step from answering a question that is not on screen.
bool AnswerWarning(Act& a) {
    const eng::GameObject* question = csMessagePopup::m_lpQuestionpopup.get();
    return question && question->activeInHierarchy() ? a.Answer(true) : true;
}

// Besides the growth, this checks that the material is used up in both places: the server no
// longer holds it and the grid no longer lists it.
std::string ShowsFedByStriker(Act& a) {
    auto* view = a.Shown<csStrikerexpupView>();
    const std::optional<int64_t> exp = view ? std::optional<int64_t>(view->m_Mystriker.m_lExp) : std::nullopt;
    const std::string material = a.m_Kept["material"];
    const auto before = a.DevBefore().Number(DevStriker(kRested, "EXP")),
               after = a.Dev().Number(DevStriker(kRested, "EXP"));
    if (a.DevRead() && before.value_or(0) >= after.value_or(0)) a.Fail("the striker's exp did not grow");
    // The lookup asks for the striker's own index, so getting a value back at all means that the
    // entry still exists.
    if (a.DevRead() && a.Dev().Number("FLEET.STRIKERS[UNIQINDEX=" + material + "].UNIQINDEX"))
        a.Fail("the server still holds the fed striker " + material);
    bool listed = false;
    // Icons are compared whether active or not, so a fed striker left in the list counts even
    // while its icon is hidden.
    if (view)
        for (const eng::Ref<csStrikericon>& icon : view->m_lstStrikericons)
            listed = listed || (icon && std::to_string(icon->m_Mystrikerdata.m_iUniqindex) == material);
    if (listed) a.Fail("the feeding grid still shows the fed striker " + material);
    return ShowsGrown(a, view ? view->m_Strikerinfo.get() : nullptr, kRested) + ", " +
           a.Same("exp", exp, after) + ", striker " + material + " fed";
}

// An entry gives the action's name, the request it is about, the steps in order and the check that
// reads the outcome. Order between entries matters as well: the reset comes after the level-ups of
// the same operator, and the take-off after the equip that gives it a piece to remove.
const journey::Actions kOperator(
    "operator", 40,
    {
        {"operator level-up",
         "ZGS_OPERATOR_LEVELUP",
         {[](Act& a) { return journey::steps::OpenOperator(a, kLevelled); },
          [](Act& a) {
              // The level and gold have to be noted in the same step as the press, just ahead of
              // it; ShowsLevel has nothing to compare with otherwise.
              KeepLevel(a);
              return TapDetail(
                  a, [](csOperatorSetting& s) { return s.m_btnExpup.get(); }, "exp button");
          }},
         [](Act& a) { return ShowsLevel(a, kLevelled, 1); }},
        {"operator batch level-up",
         "ZGS_OPERATOR_LEVELUP",
         {[](Act& a) { return journey::steps::OpenOperator(a, kLevelled); },
          [](Act& a) {
              // The batch is opened with m_btnRankup, the button the rank-up also uses. For
              // operator 202 the next step expects the level-up popup, for 201, at its level
              // limit, the rank-up popup.
              KeepLevel(a);
              return TapDetail(
                  a, [](csOperatorSetting& s) { return s.m_btnRankup.get(); }, "rank button");
          },
          LevelupPopup},
         [](Act& a) { return ShowsLevel(a, kLevelled, 1); }},
        {"operator level reset",
         "ZGS_REFUND_OPERATOR",
         {[](Act& a) { return journey::steps::OpenOperator(a, kLevelled); },
          [](Act& a) {
              // This press only opens the popup; the reset itself is confirmed in ResetPopup.
              return TapDetail(
                  a, [](csOperatorSetting& s) { return s.m_btnDown.get(); }, "reset button");
          },
          ResetPopup, CloseRefund},
         ShowsReset},
        {"operator lead",
         "ZGS_SET_SENIOR_OPERATOR",
         {[](Act& a) { return journey::steps::OpenOperator(a, kLevelled); }, ToggleLead},
         ShowsLead},
        {"operator rank-up",
         "ZGS_OPERATOR_RANKUP",
         {[](Act& a) { return journey::steps::OpenOperator(a, kRanked); },
          [](Act& a) {
              // The rank is read before the popup opens, so that a value is there even if
              // RankupPopup cannot find the detail screen.
              if (csOperatorSetting* setting = Detail(a))
                  a.m_Kept["rank"] = Act::Drawn(setting->gameObject(), kDrawnRank);
              return TapDetail(
                  a, [](csOperatorSetting& s) { return s.m_btnRankup.get(); }, "rank button");
          },
          RankupPopup},
         ShowsRank},
        {"operator awakening",
         "ZGS_OPERATOR_AWAKEN",
         {[](Act& a) { return journey::steps::OpenOperator(a, kRanked); },
          [](Act& a) {
              // No popup step follows, so this press is the last one before ShowsAwakened.
              return TapDetail(
                  a, [](csOperatorSetting& s) { return s.m_btnAwaken.get(); }, "awaken button");
          }},
         ShowsAwakened},
        {"operator equip",
         "ZGS_EQUIP_OPERATOREQUIP",
         {[](Act& a) { return journey::steps::OpenOperator(a, kRanked); }, OpenEquipslot, PickPiece},
         [](Act& a) { return ShowsWorn(a, true); }},
        {"operator equipment lock",
         "ZGS_LOCK_OPERATOREQUIP",
         {[](Act& a) { return OpenPieceFromInventory(a, kPiece); }, ToggleLock},
         ShowsLocked},
        {"operator equipment take-off",
         "ZGS_EQUIP_OPERATOREQUIP",
         {[](Act& a) { return journey::steps::OpenOperator(a, kRanked); }, OpenEquipslot,
          [](Act& a) { return EquipinfoButton(a, "Remove"); }},
         [](Act& a) { return ShowsWorn(a, false); }},
        {"operator mental item",
         "ZGS_USE_OPERATOR_ITEM",
         {[](Act& a) { return journey::steps::OpenOperator(a, kTired); },
          [](Act& a) {
              // This control is found by its path instead of through a member; a path that leads
              // nowhere gives the same failure as a null member would.
              return TapDetail(
                  a, [](csOperatorSetting& s) { return s.gameObject()->FindChild("Content/Mentalplus"); },
                  "mental button");
          },
          ChooseMental, UseMental},
         ShowsMental},
        {"striker exp-up",
         "ZGS_EXPUP_MYSTRIKER",
         {[](Act& a) { return OpenStriker(a, kFed); }, [](Act& a) { return TapStriker(a, "Expup"); },
          ChooseChip, UseChip},
         ShowsFed},
        {"striker mental-up",
         "ZGS_MENTALUP_MYSTRIKER",
         {[](Act& a) { return OpenStriker(a, kRested); }, [](Act& a) { return TapStriker(a, "Mentalup"); },
          ChooseStrikerMental, UseStrikerMental},
         ShowsRested},
        {"striker exp-up by another striker",
         "ZGS_EXPUP_MYSTRIKER",
         {[](Act& a) { return OpenStriker(a, kRested); }, [](Act& a) { return TapStriker(a, "Expup"); },
          ChooseMaterial, UseMaterial, ConfirmMaterial, AnswerWarning},
         ShowsFedByStriker},
    });

}  // namespace
