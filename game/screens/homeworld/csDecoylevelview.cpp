/*
 * Lets the player pay fuel items for a higher decoy level, then confirm and place it.
 * InitDecoylevelview sets the decoy, costs and level limit and lists the owned fuel; item clicks
 * and auto-add change the picks in m_Picker, and RefreshFuelgauge derives the paid level from
 * them. The start button opens csBatchquestionpopup with that level and the items it would spend,
 * and its OK calls Startbatch, which works both out again before sending. Anything that changes
 * the picks has to refresh the gauge afterwards.
 */
#include "game/screens/homeworld/csDecoylevelview.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsDecoy.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/screens/homeworld/csDecoyPlacement.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

namespace {

using homeworld::Icon;

using homeworld::ItemOf;

using homeworld::Filled;

// Labels are optional in a template, so an unset one is skipped.
void SetText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

std::string TimeText(const csTablerow* row) { return decoy::Col(row, "TIMELIMIT") + "min"; }

}  // namespace

void csNodecoypopup::OnClickedExplore() {
    // The two buttons differ only in this flag. The popup closes even when there is no navigator
    // to go anywhere.
    if (csNavigator* nav = csNavigator::CURRENT) nav->GotoMissionmap2(false);
    gameObject()->SetActive(false);
}

void csNodecoypopup::OnClickedMission() {
    if (csNavigator* nav = csNavigator::CURRENT) nav->GotoMissionmap2(true);
    gameObject()->SetActive(false);
}

// Returns 0 for an item that is not in the fuel table as well as when no tables are loaded, and
// callers treat 0 as no fuel.
int32_t csDecoylevelview::FuelOf(int32_t item) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return 0;
    const auto it = db->m_hashDecoyfuels.find(item);
    return it == db->m_hashDecoyfuels.end() ? 0 : it->second;
}

void csDecoylevelview::OnShow() {
    csUIView::OnShow();
    if (const int32_t t = decoy::PendingTutorial(); t > 0)
        StartCoroutine(decoy::CoStartTutorial(t, true), "CoStartTutorial");
}

int64_t csDecoylevelview::GetSelectedFuel() const {
    int64_t f = 0;
    // Units are widened to 64 bits before the product, and a negative table value counts as 0.
    // Five units of 30 and five of 20 make 250.
    for (const auto& [item, units] : m_Picker.m_hashSelected) f += int64_t{units} * std::max(0, FuelOf(item));
    return f;
}

void csDecoylevelview::InitDecoylevelview(int32_t decoyindex, int32_t levelcap, int32_t area,
                                          const decoy::Tiles& tiles, int32_t mapstamp) {
    m_arrTiles = tiles;
    m_iDecoyindex = decoyindex;
    m_iTilecenterindex = area;
    m_iMapstamp = mapstamp;
    // A confirmation left open would still show the decoy, level and fuel of the previous filling.
    if (csBatchquestionpopup* popup = m_Batchquestionpopup.get()) popup->gameObject()->SetActive(false);
    const csTablerow* row = decoy::FirstRow(decoyindex);
    SetText(m_strName, decoy::Col(row, "NAME_ENG"));
    if (eng::Image* icon = m_imgDecoyicon.get())
        icon->SetSprite(homeworld::LoadSafe("Images/UI/Mosung/", decoy::Col(row, "ICON")));
    decoy::DrawBadges(row, m_imgRank.get(), m_imgClass.get(), 0.3f);
    SetText(m_strChance, decoy::Col(row, "TRYCOUNT"));
    SetText(m_strTime, TimeText(row));
    // The limit lies between 0 and the cap: LEVEL 10 with a cap of 4 gives 4. The costs listed
    // below may lower what can really be paid, which Bound takes into account.
    m_iLevellimit = std::max(0, std::min(decoy::ColInt(row, "LEVEL"), levelcap));
    SetText(m_strLevel, std::to_string(m_iLevellimit));
    m_listLevelcosts.clear();
    // The position in the list is the level, so an unreadable cost is stored as 0 rather than
    // dropped, which would shift the later levels.
    for (const std::string& c : decoy::Split(decoy::Col(row, "LEVELCOST")))
        m_listLevelcosts.push_back(decoy::ToInt(c));

    const auto icons = decoy::MatchIcons(decoy::ElementTally(area, tiles),
                                         decoy::Split(decoy::Col(row, "MATCHINDEX")), nullptr);
    decoy::BuildMatchPanel(m_tfBossDropparent.get(), m_pfGameitem, m_pfPlus, icons, false);
    // The badge is made anew on each filling. The label is cleared first, so that if no badge can
    // be made, the gauge does not write to the old one.
    m_strMultiple = nullptr;
    if (eng::GameObject* badge = csUIView::PlaceUnder(m_pfMultiple, m_tfBossDropparent.get()))
        if (eng::GameObject* text = badge->FindChild("text")) m_strMultiple = text->GetComponent<eng::Text>();

    // Fuel items owned, in the table's order; items without fuel would pay nothing.
    m_Picker.m_listMaterials.clear();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (db != nullptr && um != nullptr && db->m_Decoys && db->m_Decoys->USEITEMS)
        for (const jsDecoyitem& use : *db->m_Decoys->USEITEMS) {
            // An entry without items or with no positive value is skipped whole. Below, an item
            // must also be owned and have its own fuel value to be listed.
            if (!use.INDEX || use.VALUE <= 0) continue;
            for (const int32_t item : *use.INDEX) {
                const auto it = um->m_hashMyitems.find(item);
                if (it != um->m_hashMyitems.end() && it->second.m_iCount >= 1 && FuelOf(item) > 0)
                    m_Picker.m_listMaterials.push_back(it->second);
            }
        }
    // Rows enough for the materials; rows made before are kept.
    eng::GameObject* list = m_tfItemlist.get();
    // Rounds up: one material beyond a full row asks for another row, and no materials ask for
    // none.
    const size_t rows = (m_Picker.m_listMaterials.size() + kCellsPerRow - 1) / kCellsPerRow;
    while (list != nullptr && static_cast<size_t>(list->childCount()) < rows) {
        eng::GameObject* row = csUIView::PlaceUnder(m_pfDecoylevelitems, list);
        // Without this the loop would never end when the template cannot be placed, because the
        // child count would not grow.
        if (row == nullptr) break;
        if (auto* items = row->GetComponent<csInventoryitems>()) {
            // The row gets this screen's object. Its cells start hidden and unselected until the
            // fill gives them a material.
            items->InitInventoryitems(gameObject());
            for (const eng::Ref<eng::GameObject>& cell : items->m_objItems)
                if (eng::GameObject* icon = Icon(cell.get())) {
                    icon->SetActive(false);
                    homeworld::SetChildActive(icon, "Select", false);
                }
        }
    }
    const std::vector<eng::GameObject*> cells = Cells();
    // Rows are reused, so cells may still carry the selection mark and picked count of the last
    // filling.
    for (size_t i = 0; i < cells.size() && i < m_Picker.m_listMaterials.size(); ++i)
        if (eng::GameObject* icon = Icon(cells[i])) {
            homeworld::SetChildActive(icon, "Select", false);
            if (eng::GameObject* count = icon->FindChild("Count");
                count != nullptr && count->childCount() > 0)
                homeworld::SetChildText(count->GetChild(0), "", "");
        }
    // A fill still waiting from an earlier call is dropped, so the cells are filled once, from the
    // new list.
    StopCoroutine("CoFillMaterials");
    StartCoroutine(CoFillMaterials(), "CoFillMaterials");
    // The fill waits a frame, so the picks are cancelled before the cells are drawn. The gauge has
    // to come after this, since it sums the picks.
    m_Picker.Cancel();
    RefreshFuelgauge();
}

std::vector<eng::GameObject*> csDecoylevelview::Cells() const {
    return csMaterialPicker::Cells(m_tfItemlist.get());
}

void csDecoylevelview::DrawCell(eng::GameObject* cell) const { m_Picker.DrawCell(cell); }

eng::Task csDecoylevelview::CoFillMaterials() {
    // Gives the rows placed in this frame one frame before their cells are filled.
    co_await eng::NextFrame();
    // A negative sort type turns into a huge index here, fails the range check below and sorts
    // ascending instead of reading outside the array.
    const size_t type = static_cast<size_t>(m_iSorttype);
    m_Picker.FillCells(m_btnSorts, m_iSorttype, type < m_bSortdescending.size() && m_bSortdescending[type],
                       Cells());
}

// With costs 100, 200 and 300, a bound of 3 and 250 fuel, the text is "250/300", the slider stands
// at 150 of 200, the level is 1 and the multiplier "x1". The text shows the whole fuel picked,
// even beyond what the bound can use.
void csDecoylevelview::RefreshFuelgauge() {
    const int64_t f = GetSelectedFuel();
    const decoy::Gauge g = decoy::FuelGauge(f, m_listLevelcosts, Bound());
    SetText(m_strFuelstate, std::to_string(f) + "/" + std::to_string(g.threshold));
    if (eng::Slider* s = m_sldFuel.get()) {
        // With no payable level the maximum is 0, and the slider is given at least 1 to keep a
        // usable range.
        s->SetMaxValue(static_cast<float>(std::max<int64_t>(g.maximum, 1)));
        s->SetValue(static_cast<float>(g.value));
    }
    SetText(m_strRewardlevel, std::to_string(g.level));
    SetText(m_strMultiple, "x" + std::to_string(decoy::Multiplier(g.level)));
}

void csDecoylevelview::OnClickedItem(eng::Object* cell) {
    csItem* item = ItemOf(cell);
    // Cells without a material, left over in the last row for instance, ignore the press.
    if (item == nullptr || item->ITEMINDEX == 0 || !Filled(item->gameObject())) return;
    // The decoy takes no more fuel once its level limit is paid; without a payable level at all (no
    // costs listed) it takes none.
    if (Bound() == 0 || PaidLevels() >= m_iLevellimit) return;
    // The picker may refuse another unit, and then nothing is redrawn. Otherwise one cell and the
    // gauge are enough, as no other cell changed.
    if (!m_Picker.Pick(item->ITEMINDEX)) return;
    DrawCell(item->gameObject());
    RefreshFuelgauge();
}

void csDecoylevelview::OnClickedMinusitem(eng::Object* cell) {
    csItem* item = ItemOf(cell);
    // Removing is not tied to the level limit, so fuel can be taken back after the limit is paid.
    if (item == nullptr || !m_Picker.Unpick(item->ITEMINDEX)) return;
    DrawCell(item->gameObject());
    RefreshFuelgauge();
}

void csDecoylevelview::OnClickedAutoadd() {
    // Covers only the level in progress, not every level up to the limit. With 250 fuel picked and
    // costs 100, 200 and 300 it adds the missing 50.
    int64_t need = decoy::Need(GetSelectedFuel(), m_listLevelcosts, Bound());
    if (need >= 1)
        for (eng::GameObject* cell : Cells()) {
            if (need <= 0) break;
            if (!Filled(cell)) continue;
            const csItem* item = cell->GetComponent<csItem>();
            const int32_t v = FuelOf(item->ITEMINDEX);
            // Units already picked by hand stay picked, and only the rest of the stack is
            // available.
            const int32_t left = item->COUNT - m_Picker.Picked(item->ITEMINDEX);
            if (v <= 0 || left <= 0) continue;
            // Rounds up to whole units, limited by what is left. A need of 50 with items worth 20
            // takes (50 + 19) / 20 = 3 units, which pay 60; the need falls to -10 and the loop
            // ends. If the stack is too small, the next cell covers the remainder.
            const int64_t take = std::min<int64_t>(left, (need + v - 1) / v);
            m_Picker.m_hashSelected[item->ITEMINDEX] += static_cast<int32_t>(take);
            need -= take * v;
            DrawCell(cell);
        }
    RefreshFuelgauge();
}

void csDecoylevelview::Sort(int32_t type) {
    const size_t t = static_cast<size_t>(type);
    // Choosing the current type again turns its direction around. Choosing another type keeps the
    // direction that type had, since each has its own flag.
    if (m_iSorttype == type && t < m_bSortdescending.size()) {
        m_bSortdescending[t] = !m_bSortdescending[t];
        if (eng::GameObject* button = m_btnSorts[t].get())
            if (eng::GameObject* selected = button->FindChild("Selected");
                selected && selected->childCount() > 1)
                selected->GetChild(1)->transform()->SetLocalEulerAngles(
                    {0.f, 0.f, m_bSortdescending[t] ? 270.f : 90.f});
    }
    // Set before the fill starts, because the fill reads the type and its direction when it runs.
    // Stopping a waiting fill makes quick presses end in a single one.
    m_iSorttype = type;
    StopCoroutine("CoFillMaterials");
    StartCoroutine(CoFillMaterials(), "CoFillMaterials");
}

void csDecoylevelview::OnClickedCancel() {
    m_Picker.Cancel();
    for (eng::GameObject* cell : Cells()) {
        if (Filled(cell)) DrawCell(cell);
        // The mark is cleared on each cell with an icon, including those that hold no material and
        // are not redrawn above.
        if (eng::GameObject* icon = Icon(cell)) homeworld::SetChildActive(icon, "Select", false);
    }
    RefreshFuelgauge();
}

// Sends only what the given levels cost, not the whole pick. Five units of 30 and five of 20
// picked for one level costing 100 become 4 units of the first item.
std::vector<ZGS_MYITEM> csDecoylevelview::BuildUselist(int32_t levels) const {
    std::map<int32_t, int32_t> fuels;
    for (const auto& [item, units] : m_Picker.m_hashSelected) fuels[item] = FuelOf(item);
    return decoy::BuildUselist(levels, m_listLevelcosts, m_Picker.m_hashSelected, fuels);
}

void csDecoylevelview::OnClickedStartbatch() {
    const int32_t n = PaidLevels();
    // Covers too little fuel as well as a decoy without payable levels. The popup then offers ways
    // to the mission map instead of a placement.
    if (n == 0) {
        if (csNodecoypopup* popup = m_Nodecoypopup.get()) popup->gameObject()->SetActive(true);
        return;
    }
    csBatchquestionpopup* popup = m_Batchquestionpopup.get();
    if (popup == nullptr) return;
    popup->gameObject()->SetActive(true);
    // The list given here is for display. Startbatch builds its own from the picks, so the popup
    // has nothing to hand back.
    popup->InitBatchquestionpopup(this, m_iDecoyindex, m_iTilecenterindex, n, m_arrTiles, BuildUselist(n));
}

void csDecoylevelview::Startbatch() {
    // The level is worked out again at the moment of sending, so the request follows the current
    // picks, and nothing is sent if no level is paid.
    const int32_t n = PaidLevels();
    if (n == 0) return;
    StartCoroutine(CoPlaceDecoy(BuildUselist(n)), "CoPlaceDecoy");
}

// The list is taken by value, because the coroutine can outlive the call that built it.
eng::Task csDecoylevelview::CoPlaceDecoy(std::vector<ZGS_MYITEM> use) {
    eng::TaskOf<csOutcome<ZGS_PLACEMENT_DECOY_SUCC_U>> place =
        decoyplace::Place(m_iTilecenterindex, m_iDecoyindex, std::move(use), m_iMapstamp);
    const csOutcome<ZGS_PLACEMENT_DECOY_SUCC_U> outcome = co_await place;
    // On failure the screen stays open with its picks, so the player can try again.
    if (ProcessPlaceDecoy(outcome)) gameObject()->SetActive(false);
}

bool csDecoylevelview::ProcessPlaceDecoy(const csOutcome<ZGS_PLACEMENT_DECOY_SUCC_U>& outcome) {
    return decoyplace::Placed(outcome, true, m_Mosungview.get());
}

// Fills the confirmation from the same tables and tiles as the level screen, with the paid level
// in place of the limit. The view is remembered for the OK button.
void csBatchquestionpopup::InitBatchquestionpopup(csDecoylevelview* view, int32_t decoyindex, int32_t area,
                                                  int32_t level, const decoy::Tiles& tiles,
                                                  const std::vector<ZGS_MYITEM>& fuel) {
    m_lpDecoylevelview = view;
    // The drops are gathered from all rows, while the card and the rewards use the first one.
    const csRowlist* rows = decoy::Rows(decoyindex);
    const csTablerow* row = decoy::FirstRow(decoyindex);
    SetText(m_strName, decoy::Col(row, "NAME_ENG"));
    if (eng::Image* icon = m_imgDecoyicon.get())
        icon->SetSprite(homeworld::LoadSafe("Images/UI/Mosung/", decoy::Col(row, "ICON")));
    decoy::DrawBadges(row, m_imgRank.get(), m_imgClass.get(), 0.3f);
    SetText(m_strChance, decoy::Col(row, "TRYCOUNT"));
    SetText(m_strTime, TimeText(row));
    SetText(m_strLevel, std::to_string(level));
    const auto icons = decoy::MatchIcons(decoy::ElementTally(area, tiles),
                                         decoy::Split(decoy::Col(row, "MATCHINDEX")), nullptr);
    decoy::BuildMatchPanel(m_tfBossDropparent.get(), m_pfGameitem, m_pfPlus, icons, false);
    // Added after the match panel in the same parent. A paid level of 3 shows "x5".
    if (eng::GameObject* badge = csUIView::PlaceUnder(m_pfMultiple, m_tfBossDropparent.get()))
        homeworld::SetChildText(badge, "text", "x" + std::to_string(decoy::Multiplier(level)));
    decoy::DrawPossibleDrops(m_tfDropparent.get(), m_pfGameitem, rows);
    // The three reward areas are emptied before they are filled, since the popup is reused. Their
    // icons carry no counts, and entries that are no positive number are skipped.
    csUIView::DestroyChildren(m_tfMissionDropparent.get());
    for (const std::string& e : decoy::Split(decoy::Col(row, "REWARDINDEX")))
        if (const int32_t item = decoy::ToInt(e); item > 0)
            decoy::RewardIcon(m_tfMissionDropparent.get(), m_pfGameitem, item, nullptr);
    csUIView::DestroyChildren(m_tfSurvavalDropparent.get());
    for (const std::string& e : decoy::Split(decoy::Col(row, "SURVIVEREWARD")))
        if (const int32_t item = decoy::ToInt(e); item > 0)
            decoy::RewardIcon(m_tfSurvavalDropparent.get(), m_pfGameitem, item, nullptr);
    csUIView::DestroyChildren(m_tfFuelparent.get());
    // Draws one icon per unit, so 4 units appear as four icons. The limit of 100 per item affects
    // only the drawing, not what is spent.
    for (const ZGS_MYITEM& f : fuel)
        for (int32_t i = 0; i < f.m_iCount && i < 100; ++i)
            decoy::RewardIcon(m_tfFuelparent.get(), m_pfGameitem, f.m_iItemindex, nullptr);
}

void csBatchquestionpopup::OnClickedOK() {
    // If the level screen is gone, the press only closes the popup.
    if (csDecoylevelview* view = m_lpDecoylevelview.get()) view->Startbatch();
    gameObject()->SetActive(false);
}
