/*
 * Runs the equipment upgrade panel: the player picks material pieces and chips, sees the projected
 * level, and sends the upgrade or a lock change. InitOperatorequipUpgrade resets the choice and
 * starts CoRefreshItemlist, which sorts the pieces and fills the grid a frame later. The choice
 * lives in m_arrSelectedequips and m_iUsecounts; handlers that change it finish with
 * RefreshPreview, which also sets m_bMaxreached, the flag that stops further additions. A
 * successful upgrade goes through InitOperatorequipUpgrade again, so the panel restarts from the
 * new state.
 */
#include "game/screens/operator/csOperatorequipUpgradeview.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorequipicon.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csRequestTask.h"

namespace {

constexpr const char* kNothingText = "업그레이드에 사용할 아이템을 선택해주세요.";

using inventory::Child;
using inventory::ShowChild;

// Null both for an unknown kind and for an entry that holds no row; callers treat the two alike.
const jsOperatorArtifact* KindRow(int32_t kind) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperatorequips.find(kind);
    return it != db->m_hashOperatorequips.end() ? it->second.get() : nullptr;
}

void SetLabel(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (eng::Text* t = label.get()) t->SetText(text);
}

// Falling order is 270 degrees and rising 90, for the arrow on a button and the one in its
// Selected part alike.
void TurnArrow(eng::GameObject* arrow, bool descending) {
    if (arrow != nullptr) arrow->transform()->SetLocalEulerAngles({0.f, 0.f, descending ? 270.f : 90.f});
}

// The first child moves to the end of its parent.
using operatorkit::RotateChildren;

}  // namespace

// The rank order is built once from the level-up rows. emplace keeps the first UNIQINDEX when a
// RANKING occurs more than once, so later rows of a rank do not move it.
void csOperatorequipUpgradeview::Awake() {
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        for (const auto& row : db->m_arrOperatorlevelupinfo)
            if (row && row->RANKING) m_hashRankorders.emplace(*row->RANKING, row->UNIQINDEX);
    m_arrElementorder = {1, 2, 3, 4, 5};
    csOperatorequipinfo::Awake();
}

// The chips are switched on here, and that matters beyond their look: CoRefreshItemlist counts the
// active ones to know how many leading grid cells to leave free.
void csOperatorequipUpgradeview::Start() {
    for (int32_t i = 0; i < opequip::kChipslots; ++i) {
        eng::GameObject* chip = m_objUseitemchip[static_cast<size_t>(i)].get();
        if (chip == nullptr) continue;
        chip->SetActive(true);
        if (auto* img = chip->GetComponent<eng::Image>())
            img->SetSprite(inventory::ItemSprite(opequip::kFirstchip + i));
    }
    csOperatorequipinfo::Start();
}

void csOperatorequipUpgradeview::OnShow() {
    csIcon::SetActive(m_objLevelup, false);
    csOperatorequipinfo::OnShow();
}

void csOperatorequipUpgradeview::OnClickedExit() { gameObject()->SetActive(false); }

// Walks rows from top to bottom and cells from left to right by index. PlacedPieces depends on
// this order, since auto-select breaks ties by it.
std::vector<eng::GameObject*> csOperatorequipUpgradeview::Cells() const {
    std::vector<eng::GameObject*> out;
    const eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) return out;
    for (int r = 0; r < list->childCount(); ++r)
        if (const auto* row = list->GetChild(r)->GetComponent<csInventoryitems>())
            for (int32_t c = 0; c < kCells; ++c)
                if (eng::GameObject* cell = row->Cell(c)) out.push_back(cell);
    return out;
}

// Writes chosen over owned, such as "3/5". The slot is used as an index unchecked, so callers must
// pass 0 to kChipslots - 1.
void csOperatorequipUpgradeview::ShowChipcount(int32_t slot) {
    eng::GameObject* chip = m_objUseitemchip[static_cast<size_t>(slot)].get();
    eng::GameObject* holder = Child(Child(chip, 0), 0);
    if (auto* t = holder != nullptr ? holder->GetComponent<eng::Text>() : nullptr)
        t->SetText(std::to_string(m_iUsecounts[static_cast<size_t>(slot)]) + "/" +
                   std::to_string(m_arrOwneditems[static_cast<size_t>(slot)].m_iCount));
}

// Full reset for one piece, used on opening and again after an upgrade. Counts and selection are
// emptied before RefreshPreview, so the first preview shows the piece's present level. An unowned
// piece returns before anything is touched, leaving the panel as it was.
void csOperatorequipUpgradeview::InitOperatorequipUpgrade(int32_t myoperatorindex, int32_t myequipindex,
                                                          csOperatorSetting* opener) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return;
    const auto found = user->m_hashMyoperatorequips.find(myequipindex);
    // A piece the player does not own cannot be upgraded.
    if (found == user->m_hashMyoperatorequips.end()) return;
    const ZGS_MYOPERATOREQUIP target = found->second;
    InitOperatorequipinfo(myoperatorindex, myequipindex, target, opener);

    if (eng::Toggle* lock = m_tglLock.get()) {
        const bool locked = target.m_iLock == 1;
        // Setting the toggle from code reaches OnClickedLock like a click, so the flag tells that
        // handler to send nothing. It is raised only on a real change; otherwise no event would
        // use it up and the player's next click would be swallowed.
        if (lock->isOn() != locked) m_bIgnoretoggle = true;
        lock->SetIsOn(locked);
    }
    m_iUsecounts.fill(0);
    for (int32_t i = 0; i < opequip::kChipslots; ++i) {
        const size_t s = static_cast<size_t>(i);
        ShowChild(m_objUseitemchip[s].get(), "Select", false);
        const auto it = user->m_hashMyitems.find(opequip::kFirstchip + i);
        eng::GameObject* holder = Child(Child(m_objUseitemchip[s].get(), 0), 0);
        auto* text = holder != nullptr ? holder->GetComponent<eng::Text>() : nullptr;
        // A stack with a count below 1 is handled like a missing one. The stored copy is the limit
        // for the plus button and auto-select until the next reset.
        if (it != user->m_hashMyitems.end() && it->second.m_iCount >= 1) {
            m_arrOwneditems[s] = it->second;
            ShowChipcount(i);
        } else {
            m_arrOwneditems[s] = ZGS_MYITEM{0, 0};
            if (text != nullptr) text->SetText("0");
        }
    }
    m_arrSelectedequips.clear();
    m_lstEquipitems.clear();
    // The target is left out so that it cannot be chosen as material for itself.
    for (const auto& [uniq, piece] : user->m_hashMyoperatorequips)
        if (uniq != target.m_iUniqindex) m_lstEquipitems.push_back(piece);
    RefreshPreview();

    eng::GameObject* list = m_tfItemlist.get();
    const eng::ObjectTemplate* row = m_pfEssenceitems.get();
    // Fills the list up to kMinrows so that a small collection still shows a full grid. The break
    // matters: without a new child the count would not grow and the loop would not end.
    while (list != nullptr && row != nullptr && list->childCount() < kMinrows) {
        eng::GameObject* obj = eng::Instantiate(row, list);
        if (obj == nullptr) break;
        if (auto* cells = obj->GetComponent<csInventoryitems>()) cells->InitInventoryitems(gameObject());
        obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    }
    // Cells are reused, so old contents go first. ITEMINDEX 0 makes a cell ignore clicks, and the
    // hidden icon keeps it out of PlacedPieces and CellOf until the refresh fills it.
    for (eng::GameObject* cell : Cells()) {
        if (auto* item = cell->GetComponent<csItem>()) item->ITEMINDEX = 0;
        eng::GameObject* icon = Child(cell, 0);
        ShowChild(icon, "Select", false);
        if (icon != nullptr) icon->SetActive(false);
    }
    // The earlier run is stopped first so that two refreshes do not fill the same grid; the same
    // pair of calls follows a sort press.
    StopCoroutine("CoRefreshItemlist");
    StartCoroutine(CoRefreshItemlist(), "CoRefreshItemlist");
}

// Three-way result: negative puts a first, 0 leaves the two as they stand. Keys 0 to 3 compare
// kind, experience, grade and element; another key makes all pieces equal.
int32_t csOperatorequipUpgradeview::CompareEquips(const ZGS_MYOPERATOREQUIP& a,
                                                  const ZGS_MYOPERATOREQUIP& b) const {
    const auto key = [this](const ZGS_MYOPERATOREQUIP& e) -> int64_t {
        switch (m_iSortkey) {
            case 0:
                return e.m_iEquipindex;
            case 1:
                return e.m_iExp;
            case 2: {
                // A grade the rank rows lack sorts first.
                const auto it = m_hashRankorders.find(eng::Utf16ToUtf8(e.m_strRank));
                return it != m_hashRankorders.end() ? it->second : -1;
            }
            case 3: {
                // m_hashElementals is filled by CoRefreshItemlist for this key just before
                // sorting. A piece without a kind row or with an unlisted element gets the map's
                // size, one past the last rank: with five elements ranked 0 to 4 it gets 5.
                const jsOperatorArtifact* row = KindRow(e.m_iEquipindex);
                const auto it = row != nullptr ? m_hashElementals.find(row->ELEMENT) : m_hashElementals.end();
                return it != m_hashElementals.end() ? it->second
                                                    : static_cast<int64_t>(m_hashElementals.size());
            }
            default:
                return 0;
        }
    };
    const int64_t x = key(a), y = key(b);
    const bool descending =
        m_iSortkey >= 0 && m_iSortkey < 4 && m_bSortdescending[static_cast<size_t>(m_iSortkey)];
    // Must come before the direction is applied. In falling order the line below would otherwise
    // answer -1 for equal keys both ways round, which breaks the strict ordering the sort needs.
    if (x == y) return 0;
    // With keys 1 and 2, rising gives true != false, so -1; falling gives true != true, so 1.
    return (x < y) != descending ? -1 : 1;
}

// Waits a frame, sorts the pieces and writes them into the grid. A re-sort only reorders the list,
// so it overwrites the cells used before; emptying cells is left to InitOperatorequipUpgrade.
eng::Task csOperatorequipUpgradeview::CoRefreshItemlist() {
    co_await eng::NextFrame();
    for (size_t i = 0; i < m_btnSorts.size(); ++i)
        if (eng::GameObject* button = m_btnSorts[i].get(); button && button->activeSelf())
            ShowChild(button, "Selected", static_cast<int32_t>(i) == m_iSortkey);
    // Turns the present element order into ranks: after one turn the order 2, 3, 4, 5, 1 ranks
    // element 2 as 0 and element 1 as 4.
    if (m_iSortkey == 3)
        for (size_t k = 0; k < m_arrElementorder.size(); ++k)
            m_hashElementals[m_arrElementorder[k]] = static_cast<int32_t>(k);
    // Sorts the member list in place and stably, so pieces equal under the new key keep the order
    // of the previous sort.
    std::stable_sort(m_lstEquipitems.begin(), m_lstEquipitems.end(),
                     [this](const ZGS_MYOPERATOREQUIP& a, const ZGS_MYOPERATOREQUIP& b) {
                         return CompareEquips(a, b) < 0;
                     });

    int32_t row = 0, column = 0;
    const auto advance = [&] {
        if (++column == kCells) {
            column = 0;
            ++row;
        }
    };
    // Active chips take the first cells of the grid. With six of them the first piece goes to
    // position 6 counted from 0, wrapping to a new row after kCells columns.
    for (const auto& chip : m_objUseitemchip)
        if (chip && chip->activeSelf()) advance();

    const csUserManager* user = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    eng::GameObject* list = m_tfItemlist.get();
    int32_t placed = 0;
    for (const ZGS_MYOPERATOREQUIP& piece : m_lstEquipitems) {
        if (placed >= kMaxplaced || list == nullptr) break;
        const jsOperatorArtifact* kind = KindRow(piece.m_iEquipindex);
        // Skipped before a position is used, so a piece without a kind row leaves no gap and does
        // not count toward kMaxplaced.
        if (kind == nullptr) continue;
        // Rows are added just when the position needs them and kept for later refreshes.
        while (list->childCount() <= row) {
            eng::GameObject* obj =
                m_pfEssenceitems ? eng::Instantiate(m_pfEssenceitems.get(), list) : nullptr;
            if (obj == nullptr) co_return;
            obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
            obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            if (auto* cells = obj->GetComponent<csInventoryitems>()) {
                cells->ClearInventoryitems();
                cells->InitInventoryitems(gameObject());
            }
        }
        const auto* cells = list->GetChild(row)->GetComponent<csInventoryitems>();
        eng::GameObject* cell = cells != nullptr ? cells->Cell(column) : nullptr;
        if (cell != nullptr) {
            if (auto* item = cell->GetComponent<csItem>()) {
                // For this grid ITEMINDEX holds the piece's unique number, not its kind. Clicks,
                // PlacedPieces and CellOf all look pieces up by it.
                item->ITEMINDEX = piece.m_iUniqindex;
                item->COUNT = 1;  // the cell kind of this grid
            }
            eng::GameObject* icon = Child(cell, 0);
            if (icon != nullptr) {
                icon->SetActive(true);
                if (auto* equipicon = icon->GetComponent<csOperatorequipicon>())
                    equipicon->InitEquipicon(0, piece, *kind);
                // More than decoration: OnClickedItemcell refuses a piece by testing whether this
                // mark is active.
                ShowChild(icon, "lock2", piece.m_iLock == 1);
                // The mark needs an operator that is really owned; a wearer number with no entry
                // in m_hashMyoperators shows the piece as not worn.
                const ZGS_MYOPERATOR* wearer = nullptr;
                if (user != nullptr && piece.m_iOperatoruniqindex >= 1)
                    if (const auto w = user->m_hashMyoperators.find(piece.m_iOperatoruniqindex);
                        w != user->m_hashMyoperators.end())
                        wearer = &w->second;
                eng::GameObject* worn = icon->FindChild("Equiped");
                if (worn != nullptr) worn->SetActive(wearer != nullptr);
                if (wearer != nullptr && worn != nullptr)
                    if (eng::GameObject* opobj = worn->FindChild("Operatoricon"))
                        if (auto* opicon = opobj->GetComponent<csOperatoricon>()) {
                            std::shared_ptr<const jsOperatordata> oprow;
                            if (db != nullptr)
                                if (const auto o = db->m_hashOperators.find(wearer->m_iOperatorindex);
                                    o != db->m_hashOperators.end())
                                    oprow = o->second;
                            opicon->InitIcon(nullptr, *wearer, oprow, false, false);
                        }
                // The choice is kept by unique number, so it survives a re-sort, but the cell now
                // shows another piece and its mark has to be set again either way.
                ShowChild(icon, "Select",
                          std::find(m_arrSelectedequips.begin(), m_arrSelectedequips.end(),
                                    piece.m_iUniqindex) != m_arrSelectedequips.end());
            }
        }
        ++placed;
        advance();
    }
    // Compares the whole list, including pieces skipped above, with the limit; exactly kMaxplaced
    // pieces already show the notice.
    csIcon::SetActive(m_objAlim200, m_lstEquipitems.size() >= static_cast<size_t>(kMaxplaced));
    m_hashElementals.clear();
}

// The first press on another key just selects it with its stored direction; a second press flips
// that direction. While it is the current key, key indexes the direction and button arrays
// directly, so it must lie within both.
void csOperatorequipUpgradeview::OnClickedSort(int32_t key) {
    if (m_iSortkey == key) {
        bool& descending = m_bSortdescending[static_cast<size_t>(key)];
        descending = !descending;
        eng::GameObject* button = m_btnSorts[static_cast<size_t>(key)].get();
        TurnArrow(Child(button, 1), descending);
        TurnArrow(Child(button != nullptr ? button->FindChild("Selected") : nullptr, 2), descending);
    }
    m_iSortkey = key;
    StopCoroutine("CoRefreshItemlist");
    StartCoroutine(CoRefreshItemlist(), "CoRefreshItemlist");
}

// Element sorting has no direction. A repeated press moves the first element to the end instead, 1
// 2 3 4 5 becoming 2 3 4 5 1, and both icon rows are rotated in step so that the picture matches
// the order used.
void csOperatorequipUpgradeview::OnClickedSortelemental() {
    if (m_iSortkey == 3 && !m_arrElementorder.empty()) {
        std::rotate(m_arrElementorder.begin(), m_arrElementorder.begin() + 1, m_arrElementorder.end());
        RotateChildren(m_tfDisableElementalParent);
        RotateChildren(m_tfSelectedElementalParent);
    }
    m_iSortkey = 3;
    StopCoroutine("CoRefreshItemlist");
    StartCoroutine(CoRefreshItemlist(), "CoRefreshItemlist");
}

// The event may pass the cell's object or its csItem, so both forms are accepted; anything else is
// ignored.
void csOperatorequipUpgradeview::OnClickedItem(eng::Object* cell) {
    auto* obj = dynamic_cast<eng::GameObject*>(cell);
    csItem* item = obj != nullptr ? obj->GetComponent<csItem>() : dynamic_cast<csItem*>(cell);
    if (item != nullptr) OnClickedItemcell(*item);
}

// Toggles one piece in the choice. Empty and locked cells are refused before the toggle, while
// worn pieces and a reached maximum stop only the adding.
void csOperatorequipUpgradeview::OnClickedItemcell(csItem& cell) {
    const int32_t uniq = cell.ITEMINDEX;
    if (uniq == 0) return;
    eng::GameObject* icon = Child(cell.gameObject(), 0);
    if (eng::GameObject* lock = icon != nullptr ? icon->FindChild("lock2") : nullptr;
        lock && lock->activeSelf())
        return;
    const auto chosen = std::find(m_arrSelectedequips.begin(), m_arrSelectedequips.end(), uniq);
    if (chosen != m_arrSelectedequips.end()) {
        m_arrSelectedequips.erase(chosen);
        ShowChild(icon, "Select", false);
    } else {
        // Checked in the adding branch alone, so at the projected maximum a piece can still be
        // taken back, which may clear the flag through RefreshPreview.
        if (m_bMaxreached) return;
        const csUserManager* user = csUserManager::INSTANCE.get();
        if (user != nullptr)
            if (const auto it = user->m_hashMyoperatorequips.find(uniq);
                it != user->m_hashMyoperatorequips.end() && it->second.m_iOperatoruniqindex > 0)
                return;  // worn pieces are not material
        m_arrSelectedequips.push_back(uniq);
        ShowChild(icon, "Select", true);
    }
    RefreshPreview();
}

// The limit is the owned count stored at the last reset. m_bMaxreached comes from the projection,
// so once the chosen chips reach the maximum level no more can be added.
void csOperatorequipUpgradeview::OnClickedPlusitemchip(int32_t slot) {
    if (slot < 0 || slot >= opequip::kChipslots) return;
    const size_t s = static_cast<size_t>(slot);
    if (m_iUsecounts[s] >= m_arrOwneditems[s].m_iCount || m_bMaxreached) return;
    ++m_iUsecounts[s];
    ShowChipcount(slot);
    ShowChild(m_objUseitemchip[s].get(), "Select", true);
    RefreshPreview();
}

// Not blocked at the maximum, since removing a chip is a way back from it. The mark goes out when
// the count drops to 0.
void csOperatorequipUpgradeview::OnClickedMinusitemchip(int32_t slot) {
    if (slot < 0 || slot >= opequip::kChipslots) return;
    const size_t s = static_cast<size_t>(slot);
    if (m_iUsecounts[s] == 0) return;
    --m_iUsecounts[s];
    ShowChipcount(slot);
    if (m_iUsecounts[s] == 0) ShowChild(m_objUseitemchip[s].get(), "Select", false);
    RefreshPreview();
}

// Recomputes the preview from the owned piece and the current choice, and returns the projected
// level. It must follow each change of the choice, as the labels and m_bMaxreached are updated
// nowhere else here.
int32_t csOperatorequipUpgradeview::RefreshPreview() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    ZGS_MYOPERATOREQUIP target;
    if (user != nullptr)
        if (const auto it = user->m_hashMyoperatorequips.find(m_iMyequipindex);
            it != user->m_hashMyoperatorequips.end())
            target = it->second;
    const opequip::Projection p = opequip::Project(target, m_arrSelectedequips, m_iUsecounts);
    if (p.R != nullptr) {
        // At the maximum there is no next level, so the pair moves down by one: a projected 3 of 3
        // shows 2 and 3, while a projected 2 of 3 also shows 2 and 3 but with progress figures
        // instead of MAX.
        SetLabel(m_strCurlevel, std::to_string(p.MAX ? p.Lnew - 1 : p.Lnew));
        SetLabel(m_strNextlevel, std::to_string(p.MAX ? p.Lnew : p.Lnew + 1));
        SetLabel(m_strExp, "");
        if (p.MAX)
            SetLabel(m_strExp, "MAX");
        else
            SetLabel(m_strExp, std::to_string(p.value) + " / " + std::to_string(p.span));
        if (eng::Slider* s = m_sldNextexp.get()) s->SetValue(static_cast<float>(p.Ratio()));
    }
    // This is the projected maximum, not the present level of the piece, so it can turn on and off
    // while the player changes the choice.
    m_bMaxreached = p.MAX;
    // Shown while the choice stays within the present level; once a level is gained, the bar
    // measures progress on another row.
    csIcon::SetActive(m_objExpfill, p.Lcur == p.Lnew);
    for (const auto& arrow : m_objArrows) csIcon::SetActive(arrow, false);
    for (const auto& text : m_strNextStats) SetLabel(text, "");
    // The new figures are those of the projected row and appear just when the level rises; a value
    // of 0 or less leaves its label blank.
    if (p.R != nullptr && p.Lcur < p.Lnew) {
        if (p.R->ATTACK > 0) {
            SetLabel(m_strNextStats[0], eng::ToString(p.R->ATTACK));
            csIcon::SetActive(m_objArrows[0], true);
        }
        // HP has no arrow, so the indexes part here: armour is label 2 but arrow 1.
        if (p.R->HP > 0) SetLabel(m_strNextStats[1], std::to_string(p.R->HP));
        if (p.R->ARMOR > 0) {
            SetLabel(m_strNextStats[2], eng::ToString(p.R->ARMOR));
            csIcon::SetActive(m_objArrows[1], true);
        }
    }
    SetLabel(m_strLevel, std::to_string(p.Lnew));
    return p.Lnew;
}

// Gives auto-select what the grid really shows, so pieces beyond kMaxplaced cannot be taken
// unseen. The data is read from the owned pieces, not from the cells.
std::vector<ZGS_MYOPERATOREQUIP> csOperatorequipUpgradeview::PlacedPieces() const {
    std::vector<ZGS_MYOPERATOREQUIP> out;
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return out;
    for (eng::GameObject* cell : Cells()) {
        const auto* item = cell->GetComponent<csItem>();
        const eng::GameObject* icon = Child(cell, 0);
        // The number alone is not enough; a cell counts as filled when its icon is active as well.
        if (item == nullptr || item->ITEMINDEX == 0 || icon == nullptr || !icon->activeSelf()) continue;
        if (const auto it = user->m_hashMyoperatorequips.find(item->ITEMINDEX);
            it != user->m_hashMyoperatorequips.end())
            out.push_back(it->second);
    }
    return out;
}

eng::GameObject* csOperatorequipUpgradeview::CellOf(int32_t uniqindex) const {
    for (eng::GameObject* cell : Cells()) {
        const auto* item = cell->GetComponent<csItem>();
        const eng::GameObject* icon = Child(cell, 0);
        if (item != nullptr && item->ITEMINDEX == uniqindex && icon != nullptr && icon->activeSelf())
            return cell;
    }
    return nullptr;
}

// Autoselect changes m_arrSelectedequips and m_iUsecounts in place; the lists it returns just say
// which chips and cells need redrawing. The preview is refreshed last, when both are final.
void csOperatorequipUpgradeview::OnClickedAutoselect() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr || m_bMaxreached) return;
    const auto it = user->m_hashMyoperatorequips.find(m_iMyequipindex);
    if (it == user->m_hashMyoperatorequips.end()) return;
    std::array<int32_t, opequip::kChipslots> owned{};
    for (size_t i = 0; i < owned.size(); ++i) owned[i] = m_arrOwneditems[i].m_iCount;
    std::array<bool, opequip::kGrades> grades{};
    // A missing toggle counts as off. The position in m_tglRanks must follow opequip::GradeIndex,
    // C first and SS last.
    for (size_t i = 0; i < grades.size(); ++i) grades[i] = m_tglRanks[i] && m_tglRanks[i]->isOn();
    const std::vector<ZGS_MYOPERATOREQUIP> grid = PlacedPieces();
    const opequip::Autoselection a = opequip::Autoselect(it->second, m_bMaxreached, m_arrSelectedequips,
                                                         m_iUsecounts, owned, grades, grid);
    for (int32_t slot : a.chipslots) {
        ShowChipcount(slot);
        ShowChild(m_objUseitemchip[static_cast<size_t>(slot)].get(), "Select", true);
    }
    // The picks come from PlacedPieces above and the grid has not changed since, so their cells
    // can be found by number.
    for (int32_t uniq : a.picked) ShowChild(Child(CellOf(uniq), 0), "Select", true);
    RefreshPreview();
}

void csOperatorequipUpgradeview::OnClickedLevelup() {
    const int32_t chips = std::accumulate(m_iUsecounts.begin(), m_iUsecounts.end(), 0);
    if (m_arrSelectedequips.empty() && chips == 0) {
        csMessagePopup::ShowPopup(kNothingText, false);
        return;
    }
    // Unused slots are left out: counts of 3, 0 and 2 in the first three slots give two stacks,
    // for items kFirstchip and kFirstchip + 2.
    std::vector<ZGS_MYITEM> stacks;
    for (int32_t i = 0; i < opequip::kChipslots; ++i)
        if (const int32_t c = m_iUsecounts[static_cast<size_t>(i)]; c > 0)
            stacks.push_back(ZGS_MYITEM{opequip::kFirstchip + i, c});
    StopCoroutine("CoLevelupEquip");
    StartCoroutine(CoLevelupEquip(m_iMyequipindex, m_arrSelectedequips, std::move(stacks)), "CoLevelupEquip");
}

// The lists are taken by value because the coroutine outlives the click that started it, and the
// player may change the choice while the answer is awaited.
eng::Task csOperatorequipUpgradeview::CoLevelupEquip(int32_t myequip, std::vector<int32_t> materials,
                                                     std::vector<ZGS_MYITEM> chips) {
    // Read before the request goes out, since the owned piece may already hold its new experience
    // when the answer is handled.
    int32_t before = 0;
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        if (const auto it = user->m_hashMyoperatorequips.find(myequip);
            it != user->m_hashMyoperatorequips.end())
            before = opequip::Level(it->second.m_strRank, it->second.m_iExp);
    // An empty batch shows nothing; a refusal or a reply that cannot be read the generic text.
    eng::TaskOf<csOutcome<ZGS_LEVELUP_OPERATOREQUIP_SUCC_U>> call =
        csRequestTask::Call<ZGS_LEVELUP_OPERATOREQUIP_SUCC_U>(
            [myequip, materials, chips](csNetworkManager& n) {
                // Only the filled chip entries are written.
                return n.SendLevelupOperatorequip(myequip, static_cast<int32_t>(materials.size()), materials,
                                                  static_cast<int32_t>(chips.size()), chips);
            },
            {.overlayFrame = true, .showUnreadable = false});
    const csOutcome<ZGS_LEVELUP_OPERATOREQUIP_SUCC_U> outcome = co_await call;
    // False also for a success that adds experience without a new level; m_objLevelup then stays
    // off.
    if (!ProcessLevelupEquip(outcome, before)) co_return;
    csIcon::SetActive(m_objLevelup, true);
    co_await eng::WaitSeconds(1.f);
    csIcon::SetActive(m_objLevelup, false);
}

// The call is made with showUnreadable off, so the text for an unreadable reply is shown here,
// where opcode 0 can be told apart and kept silent.
bool csOperatorequipUpgradeview::ProcessLevelupEquip(
    const csOutcome<ZGS_LEVELUP_OPERATOREQUIP_SUCC_U>& outcome, int32_t before) {
    if (outcome.unreadable() && outcome.answer().Opcode() != 0)
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    return outcome.ok() && ShowLevelled(outcome.value(), before);
}

bool csOperatorequipUpgradeview::ShowLevelled(const ZGS_LEVELUP_OPERATOREQUIP_SUCC_U& rec, int32_t before) {
    const ZGS_MYOPERATOREQUIP levelled = rec.m_arrEquip[0];
    // A piece without a number was not filed.
    if (levelled.m_iUniqindex < 1) {
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
        return false;
    }
    const int32_t myoperator = m_iMyoperatorindex;
    csOperatorSetting* opener = m_OperatorSetting.get();
    // Resets the panel around the upgraded piece: the spent choice is dropped, and chips and
    // pieces are read again from the owned data.
    InitOperatorequipUpgrade(myoperator, levelled.m_iUniqindex, opener);
    // With rows ending at 300 and 600, going from 250 to 380 experience is level 1 to 2 and counts
    // as a rise; going from 310 to 380 does not.
    const bool rose = before < opequip::Level(levelled.m_strRank, levelled.m_iExp);
    // The opener and the inventory are told whether or not the level rose, since experience and
    // materials have changed in both cases.
    if (opener != nullptr) opener->OperatorequipUpgraded(myoperator, levelled.m_iUniqindex);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->SetInventoryRefresh();
    return rose;
}

// The flag covers a single event, so it is cleared as soon as it is used and the next click sends
// again.
void csOperatorequipUpgradeview::OnClickedLock() {
    if (m_bIgnoretoggle) {
        m_bIgnoretoggle = false;
        return;
    }
    const eng::Toggle* lock = m_tglLock.get();
    if (lock == nullptr) return;
    StopCoroutine("CoLockEquip");
    StartCoroutine(CoLockEquip(lock->isOn(), m_iMyequipindex), "CoLockEquip");
}

eng::Task csOperatorequipUpgradeview::CoLockEquip(bool lock, int32_t myequip) {
    const int32_t islock = lock ? 1 : 0;
    // A refusal shows the generic text; refused or unanswered, the toggle goes back to the piece's
    // state, and that change sends nothing.
    eng::TaskOf<csOutcome<ZGS_LOCK_OPERATOREQUIP_SUCC_U>> call =
        csRequestTask::Call<ZGS_LOCK_OPERATOREQUIP_SUCC_U>(
            [myequip, islock](csNetworkManager& n) { return n.SendLockOperatorequip(myequip, islock); },
            {.overlayFrame = true, .showUnreadable = false});
    const csOutcome<ZGS_LOCK_OPERATOREQUIP_SUCC_U> outcome = co_await call;
    ProcessLockEquip(outcome, lock);
}

// The toggle has already moved when the request is sent, so success needs no change to it, while
// any other outcome has to turn it back.
void csOperatorequipUpgradeview::ProcessLockEquip(const csOutcome<ZGS_LOCK_OPERATOREQUIP_SUCC_U>& outcome,
                                                  bool lock) {
    if (outcome.ok()) {
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->SetInventoryRefresh();
        return;
    }
    // Turned back just if it still stands at the requested state. The flag must be raised before
    // SetIsOn, whose change event uses it up; raised without a change, it would swallow the
    // player's next click.
    if (eng::Toggle* toggle = m_tglLock.get(); toggle != nullptr && toggle->isOn() == lock) {
        m_bIgnoretoggle = true;
        toggle->SetIsOn(!lock);
    }
}
