/*
 * Runs an essence exchange from the opening of the grid to the display of the made chip.
 * InitEssenceExchange builds empty cells, resets the pick and starts a coroutine that fills the
 * cells one frame later. Taps, auto-add and cancel change m_Picker first, and the cells, the gauge
 * and the chip count are then redrawn from it. Creating a chip hands a spend list to the
 * confirmation, whose OK comes back through OnChangeChips to send one of two requests. A
 * successful answer initialises the screen again, so the next pick starts from the updated items.
 */
#include "game/screens/homeworld/csEssenceExchange.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/data/csPopupcodes.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsEssence.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// Both ends are included. The common essence 300000 lies just below the range and chips such as
// 320000 lie above it, so neither is offered as a material.
constexpr int32_t kEssenceFirst = 300001;
constexpr int32_t kEssenceLast = 309999;

using homeworld::Icon;

using homeworld::ItemOf;

using homeworld::Filled;

// Only the exchanges' own answers are shown (see ShowEssenceFailed).
const csRequestTask::CallOptions kEssenceAnswers{.showRefusal = false, .showUnreadable = false};

// Either exchange's refusal, or its success that does not decode: the generic text.
template <class T>
void ShowEssenceFailed(const csOutcome<T>& outcome, ZGSProtocol success) {
    // A refusal of another kind passes without a popup, because kEssenceAnswers has turned the
    // general texts off as well. The success argument names the one reply whose failed decoding
    // counts here.
    if (outcome.template refusedAs<ZGS_CHANGE_ESSENCECHIP_FAIL_U>() ||
        outcome.template refusedAs<ZGS_CHANGE_ESSENCECHIP_PUBLIC_FAIL_U>() || outcome.undecoded(success))
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
}

}  // namespace

int32_t csEssenceExchange::UnitsPerChip() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // A missing table and a missing database both give 0, which OnClickedCreatechip refuses like
    // any other unit that is not positive.
    return db != nullptr && db->m_Services ? db->m_Services->ESSENCECHANGECOUNT : 0;
}

std::vector<ZGS_MYITEM> csEssenceExchange::Qualifying(int32_t chip) {
    std::vector<ZGS_MYITEM> list;
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (um == nullptr || db == nullptr) return list;
    // The grade is the ten-thousands part above 300000: 320000 % 300000 is 20000, and divided by
    // 10000 that is grade 2. The common chip 300000 gives 0.
    const int32_t grade = chip % 300000 / 10000;
    for (const auto& [index, item] : um->m_hashMyitems) {
        if (index < kEssenceFirst || index > kEssenceLast || item.m_iCount == 0) continue;
        // An essence is tied to its operator by its number: 300001 belongs to operator 1. An
        // essence without an operator row is left out, since its grade cannot be known.
        const auto op = db->m_hashOperators.find(index - 300000);
        if (op == db->m_hashOperators.end() || !op->second || op->second->STAR != grade) continue;
        list.push_back(item);
    }
    return list;
}

// Also serves as the reset after a successful exchange (see ShowChipMade), so everything that
// depends on the chip or the player's items has to be set again here.
void csEssenceExchange::InitEssenceExchange(int32_t chip) {
    // Without this a second call would add five more rows below the old ones.
    csUIView::DestroyChildren(m_tfItemlist.get());
    for (int32_t r = 0; r < kRows; ++r) {
        eng::GameObject* row = csUIView::PlaceUnder(m_pfEssenceitems, m_tfItemlist.get());
        // A row that cannot be placed ends the building, while a row without the items component
        // is only passed over. The rest of the screen is set up in both cases.
        if (row == nullptr) break;
        auto* items = row->GetComponent<csInventoryitems>();
        if (items == nullptr) continue;
        items->InitInventoryitems(gameObject());
        // The icons stay hidden until CoFillMaterials runs, and cells beyond the last material
        // remain so.
        for (const eng::Ref<eng::GameObject>& cell : items->m_objItems)
            if (eng::GameObject* icon = Icon(cell.get())) icon->SetActive(false);
    }
    // The old pick goes before the unit and the materials change, so that no selection made for
    // another chip counts towards this one.
    m_Picker.Cancel();
    m_Picker.m_iUnit = UnitsPerChip();
    m_iChipindex = chip;
    const jsIteminfo* row = inventory::ItemRow(chip);
    if (m_strEssencechipname) m_strEssencechipname->SetText(row && row->NAME ? *row->NAME : std::string());
    eng::Sprite* sprite = homeworld::ItemIcon(chip);
    for (const eng::Ref<eng::Image>& img : m_imgCurEssencechip)
        if (img) img->SetSprite(sprite);
    if (m_strChangecount) m_strChangecount->SetText("x<size=90>0</size>");
    const csUserManager* um = csUserManager::INSTANCE.get();
    int32_t owned = 0;
    if (um != nullptr)
        if (const auto it = um->m_hashMyitems.find(chip); it != um->m_hashMyitems.end())
            owned = it->second.m_iCount;
    if (m_strCommonessencecount) m_strCommonessencecount->SetText("x" + std::to_string(owned));
    if (m_sldEnergy) m_sldEnergy->SetValue(0.f);
    // The materials must be in the picker before the fill starts, as the coroutine takes them from
    // there.
    m_Picker.m_listMaterials = Qualifying(chip);
    // Sort starts the same coroutine, so a waiting fill is stopped by name first and one fill at
    // most is pending.
    StopCoroutine("CoFillMaterials");
    StartCoroutine(CoFillMaterials(), "CoFillMaterials");
}

std::vector<eng::GameObject*> csEssenceExchange::Cells() const {
    return csMaterialPicker::Cells(m_tfItemlist.get());
}

void csEssenceExchange::DrawCell(eng::GameObject* cell) const { m_Picker.DrawCell(cell); }

// Used after auto-add and cancel, which can change many cells at once; a tap redraws just its own
// cell.
void csEssenceExchange::DrawCells() const {
    for (eng::GameObject* cell : Cells())
        if (Filled(cell)) DrawCell(cell);
}

// The sort type and direction are read after the wait, so several sort presses within one frame
// end in a single fill with the last choice.
eng::Task csEssenceExchange::CoFillMaterials() {
    co_await eng::NextFrame();
    // A type outside the array, a negative one included once it is converted, falls back to
    // ascending.
    const size_t type = static_cast<size_t>(m_iSorttype);
    m_Picker.FillCells(m_btnSorts, m_iSorttype, type < m_bSortdescending.size() && m_bSortdescending[type],
                       Cells());
}

// The gauge shows progress within a chip: with 10 units per chip, 25 picked units give a count of
// 2 and a gauge of 0.5.
void csEssenceExchange::RefreshChipcount() {
    if (m_sldEnergy) m_sldEnergy->SetValue(m_Picker.Gauge());
    if (m_strChangecount)
        m_strChangecount->SetText("x<size=90>" + std::to_string(m_Picker.Batches()) + "</size>");
}

void csEssenceExchange::OnClickedItem(eng::Object* cell) {
    csItem* item = ItemOf(cell);
    // An empty cell can still have an item component, so the index alone does not show that there
    // is something to pick.
    if (item == nullptr || !Filled(item->gameObject())) return;
    // A refused pick, such as one beyond the owned count, leaves the cell and the gauge untouched.
    if (!m_Picker.Pick(item->ITEMINDEX)) return;
    DrawCell(item->gameObject());
    RefreshChipcount();
}

void csEssenceExchange::OnClickedMinusitem(eng::Object* cell) {
    csItem* item = ItemOf(cell);
    if (item == nullptr || !m_Picker.Unpick(item->ITEMINDEX)) return;
    DrawCell(item->gameObject());
    RefreshChipcount();
}

void csEssenceExchange::OnClickedAutoadd() {
    m_Picker.AutoAdd();
    DrawCells();
    RefreshChipcount();
}

// Pressing the active sort flips its direction; pressing another one only switches to it with the
// direction it had last. From type 0, two presses of type 1 give ascending and then descending,
// and a press of type 0 is still ascending. Type 0 is active at the start, so its very first press
// already flips.
void csEssenceExchange::Sort(int32_t type) {
    const size_t t = static_cast<size_t>(type);
    if (m_iSorttype == type && t < m_bSortdescending.size()) {
        m_bSortdescending[t] = !m_bSortdescending[t];
        // The arrow is the second child of Selected. Its angle changes only on a flip, so it stays
        // in step with the stored direction.
        if (eng::GameObject* button = m_btnSorts[t].get())
            if (eng::GameObject* selected = button->FindChild("Selected");
                selected && selected->childCount() > 1)
                selected->GetChild(1)->transform()->SetLocalEulerAngles(
                    {0.f, 0.f, m_bSortdescending[t] ? 270.f : 90.f});
    }
    m_iSorttype = type;
    StopCoroutine("CoFillMaterials");
    StartCoroutine(CoFillMaterials(), "CoFillMaterials");
}

void csEssenceExchange::OnClickedCancel() {
    if (m_strChangecount) m_strChangecount->SetText("x<size=90>0</size>");
    if (m_sldEnergy) m_sldEnergy->SetValue(0.f);
    // Has to come before DrawCells, which draws from the picker and would otherwise show the old
    // counts again.
    m_Picker.Cancel();
    DrawCells();
}

// Only opens the confirmation; nothing is sent before its OK.
void csEssenceExchange::OnClickedCreatechip() {
    // Without a unit per chip nothing can be made (and nothing is divided by it).
    if (m_Picker.m_iUnit <= 0 || m_Picker.Sum() < m_Picker.m_iUnit) {
        csMessagePopup::ShowPopup(kTooFew, false);
        return;
    }
    const int32_t chips = m_Picker.Batches();
    csEssenceChangepopup* popup = m_EssenceChangepopup.get();
    if (popup == nullptr) return;
    popup->gameObject()->SetActive(true);
    // The list covers whole chips only. With 25 units picked at 10 per chip, two chips spend 20,
    // and the other 5 are not in the list.
    popup->InitEssenceChangepopup(m_iChipindex, chips, m_Picker.BuildUselist(chips));
}

void csEssenceExchange::OnClickedExit() {
    // The base's exit comes first, while the object is still there. The object is then destroyed
    // instead of kept hidden.
    csUIView::OnClickedExit();
    eng::Destroy(gameObject());
}

// Here count is the number of entries in uselist, not the number of chips to make.
void csEssenceExchange::OnChangeChips(int32_t chip, int32_t count, const std::vector<ZGS_MYITEM>& uselist) {
    // The request carries at most six materials: more is not sent, and the player is told why.
    if (count > ZGS_CHANGE_ESSENCECHIP::kMaxChips) {
        csMessagePopup::ShowPopup(PopupTextOr("csEssenceExchange1-1", kTooManyKinds), false);
        return;
    }
    // Count and list go into the request together, so a pair that disagrees is stopped with the
    // generic text.
    if (count < 0 || static_cast<size_t>(count) != uselist.size()) {
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
        return;
    }
    StartCoroutine(CoChangeChips(chip, count, uselist), "CoChangeChips");
}

// The list is taken by value because OnClickedOK passes a local vector that is gone when the
// handler returns, while this coroutine may still be waiting for its answer.
eng::Task csEssenceExchange::CoChangeChips(int32_t chip, int32_t count, std::vector<ZGS_MYITEM> uselist) {
    // An operator's own essence (above 300000) or the common one, each its own request.
    if (chip > 300000) {
        eng::TaskOf<csOutcome<ZGS_CHANGE_ESSENCECHIP_SUCC_U>> call =
            csRequestTask::Call<ZGS_CHANGE_ESSENCECHIP_SUCC_U>(
                [chip, count, uselist](csNetworkManager& n) {
                    return n.SendChangeEssencechip(chip, count, uselist);
                },
                kEssenceAnswers);
        const csOutcome<ZGS_CHANGE_ESSENCECHIP_SUCC_U> outcome = co_await call;
        ProcessChangeChips(outcome);
    } else {
        // This request carries no chip index; 300000 itself takes this branch, since the test
        // above is strictly greater.
        eng::TaskOf<csOutcome<ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U>> call =
            csRequestTask::Call<ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U>(
                [count, uselist](csNetworkManager& n) {
                    return n.SendChangeEssencechipPublic(count, uselist);
                },
                kEssenceAnswers);
        const csOutcome<ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U> outcome = co_await call;
        ProcessChangeChips(outcome);
    }
}

void csEssenceExchange::ProcessChangeChips(const csOutcome<ZGS_CHANGE_ESSENCECHIP_SUCC_U>& outcome) {
    ShowEssenceFailed(outcome, ZGSProtocol::ZGS_CHANGE_ESSENCECHIP_SUCC_U);
    if (!outcome.ok()) return;
    // Only this exchange refreshes the quests; the public one goes straight to the made chip.
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
    ShowChipMade(outcome.value().m_arrMadeitem[0]);
}

void csEssenceExchange::ProcessChangeChips(const csOutcome<ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U>& outcome) {
    ShowEssenceFailed(outcome, ZGSProtocol::ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U);
    if (outcome.ok()) ShowChipMade(outcome.value().m_arrMadeitem[0]);
}

void csEssenceExchange::ShowChipMade(const ZGS_MYITEM& made) {
    // Runs after the reply has been applied, so the grid and the owned count are drawn from the
    // new amounts and the spent pick is gone.
    InitEssenceExchange(m_iChipindex);
    const csItemrecvPopup::csItems received{made};
    csItemrecvPopup::ShowItemrecvPopup(&received);
}

void csEssenceChangepopup::InitEssenceChangepopup(int32_t chip, int32_t chips,
                                                  const std::vector<ZGS_MYITEM>& uselist) {
    if (eng::Image* img = m_imgCurEssencechip.get()) img->SetSprite(homeworld::ItemIcon(chip));
    if (m_strChangecount) m_strChangecount->SetText("<size=50>x</size>" + std::to_string(chips));
    // These are kept before the return on a missing list below, so OK sends what was confirmed
    // even when no cells can be drawn.
    m_arrUselist = uselist;
    m_iChipindex = chip;
    m_iChipcount = chips;
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) return;
    // Walks backwards because taking a child out moves the later ones down. The name check spares
    // the list's fixed children, such as its title.
    for (int32_t i = list->childCount() - 1; i >= 0; --i) {
        eng::GameObject* child = list->GetChild(i);
        if (child->name() == "ESSENCEITEM") {
            // Detached before it is destroyed, so it no longer counts among the list's children
            // when the new cells are placed.
            child->transform()->SetParent(nullptr, false);
            eng::Destroy(child);
        }
    }
    for (const ZGS_MYITEM& use : uselist) {
        if (use.m_iCount == 0) continue;
        eng::GameObject* cell = csUIView::PlaceUnder(m_pfEssenceitem, list);
        if (cell == nullptr) return;
        cell->SetName("ESSENCEITEM");
        // Each cell goes to the front, so the list reads in reverse of uselist and the fixed
        // children end up last.
        cell->transform()->SetAsFirstSibling();
        if (cell->childCount() > 0)
            if (auto* img = cell->GetChild(0)->GetComponent<eng::Image>())
                img->SetSprite(homeworld::ItemIcon(use.m_iItemindex));
        if (eng::GameObject* count = cell->FindChild("Count")) {
            // A single unit shows no number; the text is written from 2 upwards.
            count->SetActive(use.m_iCount >= 2);
            if (use.m_iCount >= 2 && count->childCount() > 0)
                homeworld::SetChildText(count->GetChild(0), "", std::to_string(use.m_iCount));
        }
    }
}

void csEssenceChangepopup::OnClickedOK() {
    const std::vector<ZGS_MYITEM> entries(m_arrUselist.begin(), m_arrUselist.end());
    if (csEssenceExchange* parent = m_Parent.get())
        parent->OnChangeChips(m_iChipindex, static_cast<int32_t>(entries.size()), entries);
    // Closes even when OnChangeChips refused to send. The pick itself stays in the exchange screen
    // and can be changed there.
    gameObject()->SetActive(false);
}
