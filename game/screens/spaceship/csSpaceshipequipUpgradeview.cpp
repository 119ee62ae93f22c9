/*
 * Lets the player feed other pieces and chips to one equipment piece, previews the resulting level
 * and sends the level-up and lock requests. InitSpaceshipequipUpgrade resets the selection, copies
 * the candidates and schedules the grid, which is rebuilt a frame later and again after a sort
 * change. Taps change m_arrSelectedequips and m_iUseitemchips, and RefreshUpgradePreview then
 * recomputes the gauge from the stored experience plus Gain. After a successful level-up the
 * screen runs its own initialisation again from the store. m_bBusy is shared by both requests, so
 * they do not overlap.
 */
#include "game/screens/spaceship/csSpaceshipequipUpgradeview.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/screens/spaceship/csSpaceshipequipChangeview.h"
#include "game/screens/spaceship/csSpaceshipequipRules.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItem.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

using namespace spaceship;

namespace {

// Shown by OnClickedLevelup when neither a piece nor a chip is selected; no request goes out then.
constexpr const char* kNothingSelected = "업그레이드에 사용할 아이템을 선택해주세요.";

// The picture's active state marks a cell as filled: CellOf and the auto-select pass over cells
// whose picture is hidden.
eng::GameObject* Picture(const csItem* cell) {
    return cell != nullptr ? cell->gameObject()->GetChild(0) : nullptr;
}

// The pointer leads into the store's own map. Look the piece up again after a wait instead of
// keeping the pointer across it.
const ZGS_MYSPACESHIPEQUIP* Held(int32_t myequip) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return nullptr;
    const auto it = um->m_hashMyspaceshipquips.find(myequip);
    return it != um->m_hashMyspaceshipquips.end() ? &it->second : nullptr;
}

}  // namespace

void csSpaceshipequipUpgradeview::Awake() {
    if (const csJsondatas* db = csJsondatas::INSTANCE.get()) m_hashRankorder = EquipRankorder(*db);
    // The starting order of slot kinds for sort 3; OnClickedSortelemental rotates it.
    m_arrElementalorder = {0, 1, 2};
    csSpaceshipequipinfo::Awake();
}

void csSpaceshipequipUpgradeview::Start() {
    for (int32_t i = 0; i < kChipkinds; ++i) {
        eng::GameObject* chip = m_objUseitemchip[static_cast<size_t>(i)].get();
        if (chip == nullptr) continue;
        // BuildFeedList counts the active chip buttons to find the first cell for pieces, so
        // switching one off also shifts the pieces.
        chip->SetActive(true);
        SetItemSprite(chip->GetComponent<eng::Image>(), kFirstChip + i);
    }
    csSpaceshipequipinfo::Start();
}

void csSpaceshipequipUpgradeview::OnShow() {
    csIcon::SetActive(m_objLevelupeffect, false);
    const csNavigator* nav = csNavigator::CURRENT;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    if (nav != nullptr && db != nullptr && (hub == nullptr || !hub->IsAdverpopupShown())) {
        // The default 10000 lies outside 60000..69999, so a player without a stored step starts no
        // tutorial here.
        const int32_t step = eng::PlayerPrefs::GetInt(UserKey("_TUTORIALINDEX"), 10000);
        if (step > 0 && step >= 60000 && step <= 69999 && !db->IsTutorialMissionResult(step))
            StartCoroutine(CoStartTutorial(step), "CoStartTutorial");
    }
    csSpaceshipequipinfo::OnShow();
}

eng::Task csSpaceshipequipUpgradeview::CoStartTutorial(int32_t step) {
    co_await eng::NextFrame();
    // Read again after the wait, as the navigator seen in OnShow may have changed by now.
    if (csNavigator* nav = csNavigator::CURRENT) {
        eng::GameObject* root = nav->LobbyRoot();
        nav->StartTutorial(step, root != nullptr ? root->FindChild("Canvas") : nullptr, false);
    }
}

void csSpaceshipequipUpgradeview::OnDestroy() {
    csIcon::SetActive(m_objLevelupeffect, false);
    // The effect coroutine works on this screen's objects, so it is stopped before the base class
    // tears down.
    StopCoroutine("CoLevelupEffect");
    csSpaceshipequipinfo::OnDestroy();
}

void csSpaceshipequipUpgradeview::OnClickedExit() { CloseScreen(gameObject()); }

// Null tells the caller that no row could be made; the loops that add rows must stop on it, as the
// child count does not grow.
eng::GameObject* csSpaceshipequipUpgradeview::AddRow() {
    eng::GameObject* row = AddCell(m_tfItemlist.get(), m_pfEssenceitems.get());
    if (row == nullptr) return nullptr;
    row->SetActive(true);
    // The row's taps come here; the screen is held weakly, as a tap may come after it is gone.
    eng::Ref<csSpaceshipequipUpgradeview> self(this);
    for (int32_t c = 0; c < kCellsPerRow; ++c) {
        eng::GameObject* cell = row->GetChild(c);
        auto* item = cell != nullptr ? cell->GetComponent<csItem>() : nullptr;
        auto* button = cell != nullptr ? cell->GetComponent<eng::Button>() : nullptr;
        if (item == nullptr || button == nullptr) continue;
        eng::Ref<csItem> ref(item);
        // The listener holds the cell, not a piece. OnClickedItem reads ITEMINDEX at the time of
        // the tap, so a rebuilt grid can put another piece in the cell without a new listener.
        button->onClick.AddListener([self, ref] {
            if (csSpaceshipequipUpgradeview* s = self.get())
                if (csItem* i = ref.get()) s->OnClickedItem(i);
        });
        // Index 0 means an empty cell, and OnClickedItem ignores taps on it.
        item->ITEMINDEX = 0;
        SetChildActive(cell, "", true);
        if (eng::GameObject* pic = Picture(item)) pic->SetActive(false);
    }
    return row;
}

// Goes row by row and includes empty cells, so callers that want pieces must check the index and
// the picture themselves.
std::vector<csItem*> csSpaceshipequipUpgradeview::Cells() const {
    std::vector<csItem*> cells;
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) return cells;
    for (int32_t r = 0; r < list->childCount(); ++r)
        for (int32_t c = 0; c < kCellsPerRow; ++c)
            if (eng::GameObject* cell = list->GetChild(r)->GetChild(c))
                if (auto* item = cell->GetComponent<csItem>()) cells.push_back(item);
    return cells;
}

// Null is normal for a piece past the first kMaxFeedShown in the sorted list, which gets no cell.
csItem* csSpaceshipequipUpgradeview::CellOf(int32_t myequipindex) const {
    for (csItem* cell : Cells())
        if (cell->ITEMINDEX == myequipindex && Picture(cell) != nullptr && Picture(cell)->activeSelf())
            return cell;
    return nullptr;
}

void csSpaceshipequipUpgradeview::WriteChipcount(int32_t chip) {
    eng::GameObject* button = m_objUseitemchip[static_cast<size_t>(chip)].get();
    eng::GameObject* holder = button != nullptr ? button->GetChild(0) : nullptr;
    eng::GameObject* label = holder != nullptr ? holder->GetChild(0) : nullptr;
    auto* text = label != nullptr ? label->GetComponent<eng::Text>() : nullptr;
    if (text == nullptr) return;
    const ZGS_MYITEM& stock = m_Itemchips[static_cast<size_t>(chip)];
    // Reads "2/7" for two chips selected out of seven held, and plain "0" when
    // InitSpaceshipequipUpgrade found no stock of the kind.
    text->SetText(stock.m_iItemindex == 0 ? std::string("0")
                                          : std::to_string(m_iUseitemchips[static_cast<size_t>(chip)]) + "/" +
                                                std::to_string(stock.m_iCount));
}

// Also serves as the reset after a level-up. It returns the level of the stored piece, which
// ProcessLevelupEquip compares with the old one; 0 means the piece is no longer held.
int32_t csSpaceshipequipUpgradeview::InitSpaceshipequipUpgrade(int32_t myspaceshipindex, int32_t myequipindex,
                                                               csBattleshipinfo* opener) {
    const ZGS_MYSPACESHIPEQUIP* held = Held(myequipindex);
    if (held == nullptr) return 0;  // the piece is gone: nothing to show
    // Copied out of the store, so the initialisation below does not depend on the map entry
    // staying in place.
    const ZGS_MYSPACESHIPEQUIP piece = *held;
    const int32_t level = InitSpaceshipequipinfo(myspaceshipindex, myequipindex, piece, opener);

    SyncLocktoggle();
    // Cleared before the loop, because WriteChipcount prints these numbers.
    m_iUseitemchips.fill(0);
    const csUserManager* um = csUserManager::INSTANCE.get();
    for (int32_t i = 0; i < kChipkinds; ++i) {
        SetChildActive(m_objUseitemchip[static_cast<size_t>(i)].get(), "Select", false);
        // Without a user manager the iterator is an empty placeholder; the next statement tests um
        // first, so it is not compared or read.
        const auto it =
            um != nullptr ? um->m_hashMyitems.find(kFirstChip + i) : decltype(um->m_hashMyitems.end()){};
        m_Itemchips[static_cast<size_t>(i)] =
            um != nullptr && it != um->m_hashMyitems.end() && it->second.m_iCount > 0 ? it->second
                                                                                      : ZGS_MYITEM{};
        WriteChipcount(i);
    }
    m_arrSelectedequips.clear();
    m_listEquips.clear();
    // Worn and locked pieces are listed too; they are turned away when tapped and by the
    // auto-select.
    if (um != nullptr)
        for (const auto& [id, p] : um->m_hashMyspaceshipquips)
            if (id != myequipindex) m_listEquips.push_back(p);
    // Runs after the selection is cleared, so it shows the stored experience without a gain.
    RefreshUpgradePreview();
    if (eng::GameObject* list = m_tfItemlist.get())
        while (list->childCount() < 5)
            if (AddRow() == nullptr) break;
    // Rows are reused between pieces, so old indexes and marks are wiped. BuildFeedList writes
    // just the cells it needs and leaves the rest as they are.
    for (csItem* cell : Cells()) {
        cell->ITEMINDEX = 0;
        if (eng::GameObject* pic = Picture(cell)) {
            SetChildActive(pic, "Select", false);
            pic->SetActive(false);
        }
    }
    RestartGrid();
    csIcon::SetActive(m_objLevelupeffect, false);
    StopCoroutine("CoLevelupEffect");
    return level;
}

void csSpaceshipequipUpgradeview::RestartGrid() {
    // Stops a pending build, so quick sort taps end in a single rebuild with the latest order.
    StopCoroutine("CoBuildFeedList");
    StartCoroutine(CoBuildFeedList(), "CoBuildFeedList");
}

eng::Task csSpaceshipequipUpgradeview::CoBuildFeedList() {
    co_await eng::NextFrame();
    BuildFeedList();
}

int32_t csSpaceshipequipUpgradeview::CompareFeedEquips(const ZGS_MYSPACESHIPEQUIP& a,
                                                       const ZGS_MYSPACESHIPEQUIP& b) const {
    auto order = [this](const ZGS_MYSPACESHIPEQUIP& p) {
        const auto it = m_hashRankorder.find(Rank(p.m_strRank));
        return it != m_hashRankorder.end() ? it->second : 0;
    };
    // The key is the kind's position in the current order. With {1, 2, 0}, kind 1 gives 0 and kind
    // 0 gives 2; a kind not in the list gives 3 and comes last when ascending.
    auto element = [this](const ZGS_MYSPACESHIPEQUIP& p) {
        const auto it = std::find(m_arrElementalorder.begin(), m_arrElementalorder.end(), p.m_iArtifactindex);
        return static_cast<int64_t>(it - m_arrElementalorder.begin());
    };
    int64_t ka = 0, kb = 0;
    switch (m_iSorttype) {
        case 0:
            ka = a.m_iUniqindex, kb = b.m_iUniqindex;
            break;
        case 1:
            ka = a.m_iExp, kb = b.m_iExp;
            break;
        case 2:
            ka = order(a), kb = order(b);
            break;
        case 3:
            ka = element(a), kb = element(b);
            break;
        default:
            return 0;
    }
    // Equal keys must give 0: std::sort needs neither of two equal pieces to come before the
    // other.
    if (ka == kb) return 0;
    const bool desc = m_bDescendings[static_cast<size_t>(m_iSorttype)];
    return ((ka < kb) != desc) ? -1 : 1;
}

void csSpaceshipequipUpgradeview::BuildFeedList() {
    for (size_t i = 0; i < m_btnSorts.size(); ++i)
        if (eng::GameObject* b = m_btnSorts[i].get(); b != nullptr && b->activeInHierarchy())
            SetChildActive(b, "Selected", static_cast<int32_t>(i) == m_iSorttype);
    // Sorts copies taken when the screen was initialised; the store keeps its own order.
    std::sort(m_listEquips.begin(), m_listEquips.end(),
              [this](const ZGS_MYSPACESHIPEQUIP& a, const ZGS_MYSPACESHIPEQUIP& b) {
                  return CompareFeedEquips(a, b) < 0;
              });
    // The first piece goes after as many cells as there are active chip buttons. With 6 chips and,
    // say, 4 cells per row, it lands in row 1, cell 2, counted from 0.
    int32_t c = 0, r = 0;
    for (const auto& chip : m_objUseitemchip)
        if (chip && chip->activeSelf() && ++c == kCellsPerRow) c = 0, ++r;
    eng::GameObject* list = m_tfItemlist.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    // The cut comes after the sort, so the sort and its direction decide which pieces are shown
    // when there are more than kMaxFeedShown.
    const size_t shown = std::min<size_t>(m_listEquips.size(), kMaxFeedShown);
    for (size_t k = 0; list != nullptr && k < shown; ++k) {
        const ZGS_MYSPACESHIPEQUIP& p = m_listEquips[k];
        // Rows beyond the first five are added as the pieces need them and stay for later builds.
        if (r >= list->childCount()) {
            eng::GameObject* row = AddRow();
            if (row == nullptr) break;
        }
        eng::GameObject* cellobj = list->GetChild(r)->GetChild(c);
        auto* cell = cellobj != nullptr ? cellobj->GetComponent<csItem>() : nullptr;
        if (cell != nullptr) {
            cell->ITEMINDEX = p.m_iUniqindex;
            cell->COUNT = 1;
            if (eng::GameObject* pic = Picture(cell)) {
                pic->SetActive(true);
                // The mark needs a ship that is still held. OnClickedItem is stricter and refuses
                // a piece with a ship index above 0 whether or not that ship is found.
                const bool worn = p.m_iSpaceshipuniqindex >= 1 && um != nullptr &&
                                  um->m_hashMyspaceships.contains(p.m_iSpaceshipuniqindex);
                eng::GameObject* mark = pic->FindChild("Equiped");
                if (worn)
                    SetWornby(mark, p.m_iSpaceshipuniqindex, gameObject());
                else if (mark != nullptr)
                    mark->SetActive(false);
                // More than decoration: OnClickedItem reads this mark to decide whether the piece
                // is locked.
                SetChildActive(pic, "lock2", p.m_iLock == 1);
                SetEquipPicture(pic->GetComponent<eng::Image>(), p);
                if (eng::GameObject* level = pic->GetChild(2))
                    if (auto* t = level->GetComponent<eng::Text>())
                        t->SetText(
                            std::to_string(db != nullptr ? EquipLevel(*db, Rank(p.m_strRank), p.m_iExp) : 0));
                // A new sort moves pieces to other cells, so the selection mark is set again from
                // the list of selected indexes.
                SetChildActive(pic, "Select",
                               std::find(m_arrSelectedequips.begin(), m_arrSelectedequips.end(),
                                         p.m_iUniqindex) != m_arrSelectedequips.end());
            }
        }
        if (++c == kCellsPerRow) c = 0, ++r;
    }
    // Counts the candidates before the cut, so the notice appears from 100 on.
    csIcon::SetActive(m_objAlim200, m_listEquips.size() > 99);
}

// Works as in the change list: a second tap on the current sort flips its direction, and another
// sort keeps the direction it last had. The selection is not touched.
void csSpaceshipequipUpgradeview::OnClickedSort(int32_t sort) {
    if (sort == m_iSorttype) {
        bool& desc = m_bDescendings[static_cast<size_t>(sort)];
        desc = !desc;
        TurnSortArrows(m_btnSorts[static_cast<size_t>(sort)].get(), desc);
    }
    m_iSorttype = sort;
    RestartGrid();
}

void csSpaceshipequipUpgradeview::OnClickedSortelemental() {
    if (m_iSorttype == 3) {
        // The first tap just switches to this sort; further taps rotate the kinds, {0, 1, 2} to
        // {1, 2, 0}. Moving the first child of both icon rows to the end keeps the pictures in
        // step with the order.
        std::rotate(m_arrElementalorder.begin(), m_arrElementalorder.begin() + 1, m_arrElementalorder.end());
        for (eng::GameObject* parent : {m_tfDisableElementalParent.get(), m_tfSelectedElementalParent.get()})
            if (parent != nullptr && parent->childCount() > 0) parent->GetChild(0)->SetAsLastSibling();
    }
    m_iSorttype = 3;
    RestartGrid();
}

// The experience the current selection would add. A selected piece that is no longer held adds
// nothing. The sum is kept in 64 bits and clamped, so many chips cannot wrap it.
int32_t csSpaceshipequipUpgradeview::Gain() const {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return 0;
    int64_t gain = 0;
    for (const int32_t id : m_arrSelectedequips)
        if (const ZGS_MYSPACESHIPEQUIP* p = Held(id)) gain += FeedValue(*db, *p);
    for (int32_t i = 0; i < kChipkinds; ++i)
        gain += static_cast<int64_t>(ChipExp(*db, i)) * m_iUseitemchips[static_cast<size_t>(i)];
    return static_cast<int32_t>(std::clamp<int64_t>(gain, 0, INT32_MAX));
}

// Recomputes the whole preview from the store and the selection, so it can be called after any
// change to either. Without tables or the held piece it returns 0 and leaves the labels as they
// are.
int32_t csSpaceshipequipUpgradeview::RefreshUpgradePreview() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const ZGS_MYSPACESHIPEQUIP* held = Held(m_iMyequipindex);
    if (db == nullptr || held == nullptr) return 0;
    const std::string rank = Rank(held->m_strRank);
    // The stored level, against which the previewed one is compared. With thresholds 100 and 200,
    // a piece at 80 given one chip worth 50 reaches 130: the level goes from 1 to 2 and the gauge
    // reads "130 / 200".
    const int32_t current = EquipLevel(*db, rank, held->m_iExp);
    const int32_t exp =
        static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(held->m_iExp) + Gain(), INT32_MAX));
    const EquipGauge gauge = Gauge(*db, rank, exp, "MAX");
    const int32_t level = gauge.level;
    csIcon::SetText(m_strExp, gauge.text);
    if (eng::Slider* s = m_sldNextexp.get()) s->SetValue(gauge.value);
    csIcon::SetText(m_strCurlevel, std::to_string(gauge.curlevel));
    csIcon::SetText(m_strNextlevel, std::to_string(gauge.nextlevel));
    // Later taps on pieces and chips read this flag. It describes the preview, not the stored
    // piece, so taking something out of the selection can clear it.
    m_bMaxlevel = gauge.max;
    csIcon::SetActive(m_objExpfill, level == current);
    for (const auto& arrow : m_objArrows) csIcon::SetActive(arrow, false);
    for (size_t j = 0; j < m_strNextStats.size(); ++j) {
        // Blanked first, so the exits below leave no value from an earlier preview. A value
        // appears when the previewed level is above the stored one and the tables have an entry
        // for it.
        csIcon::SetText(m_strNextStats[j], "");
        const int32_t kind = held->m_arrOptions[j];
        if (level <= current || kind <= 0 ||
            static_cast<size_t>(kind) >= db->m_hashSpaceshipequipdatas.size())
            continue;
        const auto& byrank = db->m_hashSpaceshipequipdatas[static_cast<size_t>(kind)];
        if (!byrank) continue;
        const auto r = byrank->find(rank);
        if (r == byrank->end()) continue;
        const auto v = r->second.find(level);
        if (v == r->second.end()) continue;
        csIcon::SetText(m_strNextStats[j], eng::Format("+{0:#.##}", v->second));
        // The two arrows belong to the first and third option; the others have none.
        if (j == 0) csIcon::SetActive(m_objArrows[0], true);
        if (j == 2) csIcon::SetActive(m_objArrows[1], true);
    }
    csIcon::SetText(m_strLevel, std::to_string(level));
    return level;
}

void csSpaceshipequipUpgradeview::OnClickedItem(eng::GameObject* cell) {
    OnClickedItem(cell != nullptr ? cell->GetComponent<csItem>() : nullptr);
}

void csSpaceshipequipUpgradeview::OnClickedItem(csItem* cell) {
    if (cell == nullptr || cell->ITEMINDEX == 0) return;
    eng::GameObject* pic = Picture(cell);
    // The lock is read from the mark set by BuildFeedList, and the test comes before the selection
    // is looked at.
    if (const eng::GameObject* lock = pic != nullptr ? pic->FindChild("lock2") : nullptr;
        lock && lock->activeSelf())
        return;  // a locked piece cannot be fed
    const auto it = std::find(m_arrSelectedequips.begin(), m_arrSelectedequips.end(), cell->ITEMINDEX);
    if (it != m_arrSelectedequips.end()) {
        // Taking a piece out skips the maximum check, so the player can still change a selection
        // that already fills the gauge.
        m_arrSelectedequips.erase(it);
        SetChildActive(pic, "Select", false);
    } else {
        const ZGS_MYSPACESHIPEQUIP* p = Held(cell->ITEMINDEX);
        if (m_bMaxlevel || p == nullptr || p->m_iSpaceshipuniqindex > 0) return;  // worn pieces are not fed
        m_arrSelectedequips.push_back(cell->ITEMINDEX);
        SetChildActive(pic, "Select", true);
    }
    RefreshUpgradePreview();
}

void csSpaceshipequipUpgradeview::OnClickedPlusitemchip(int32_t chip) {
    if (chip < 0 || chip >= kChipkinds) return;
    const auto i = static_cast<size_t>(chip);
    // The count stops at the stock read when the screen was initialised. At the maximum no more
    // chips go in, but they can still be taken out.
    if (m_iUseitemchips[i] >= m_Itemchips[i].m_iCount || m_bMaxlevel) return;
    ++m_iUseitemchips[i];
    WriteChipcount(chip);
    SetChildActive(m_objUseitemchip[i].get(), "Select", true);
    RefreshUpgradePreview();
}

void csSpaceshipequipUpgradeview::OnClickedMinusitemchip(int32_t chip) {
    if (chip < 0 || chip >= kChipkinds) return;
    const auto i = static_cast<size_t>(chip);
    if (m_iUseitemchips[i] <= 0) return;
    --m_iUseitemchips[i];
    WriteChipcount(chip);
    // The mark stays on until the last chip of the kind is taken back.
    if (m_iUseitemchips[i] == 0) SetChildActive(m_objUseitemchip[i].get(), "Select", false);
    RefreshUpgradePreview();
}

// Adds to the current selection and does not replace it. As the start value includes what is
// already selected, another tap aims one level further, until the maximum.
void csSpaceshipequipUpgradeview::OnClickedAutoselect() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const ZGS_MYSPACESHIPEQUIP* held = Held(m_iMyequipindex);
    if (db == nullptr || held == nullptr) return;
    const std::string rank = Rank(held->m_strRank);
    std::array<int32_t, kChipkinds> available{}, chipexp{};
    for (int32_t i = 0; i < kChipkinds; ++i) {
        // Chips already selected are taken off the stock, since their experience is counted in exp
        // below.
        available[static_cast<size_t>(i)] =
            m_Itemchips[static_cast<size_t>(i)].m_iCount - m_iUseitemchips[static_cast<size_t>(i)];
        chipexp[static_cast<size_t>(i)] = ChipExp(*db, i);
    }
    std::vector<FeedCandidate> candidates;
    // Candidates come from the filled cells, so pieces cut from the grid are not picked.
    for (const csItem* cell : Cells()) {
        if (cell->ITEMINDEX == 0 || Picture(cell) == nullptr || !Picture(cell)->activeSelf()) continue;
        const ZGS_MYSPACESHIPEQUIP* p = Held(cell->ITEMINDEX);
        // Selected pieces are left out so that none enters the list twice. Locked ones are passed
        // on with their flag, and AutoSelect skips them.
        if (p == nullptr || p->m_iSpaceshipuniqindex >= 1 ||
            std::find(m_arrSelectedequips.begin(), m_arrSelectedequips.end(), p->m_iUniqindex) !=
                m_arrSelectedequips.end())
            continue;
        candidates.push_back({p->m_iUniqindex, p->m_iExp, p->m_iLock == 1, EquipGrade(Rank(p->m_strRank)),
                              FeedValue(*db, *p)});
    }
    std::array<bool, 5> filters{};
    // Toggle 0 stands for grade 1 and toggle 4 for grade 5; a missing toggle counts as off.
    for (size_t g = 0; g < filters.size(); ++g) filters[g] = m_tglRanks[g] && m_tglRanks[g]->isOn();
    const int32_t exp =
        static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(held->m_iExp) + Gain(), INT32_MAX));
    const AutoPick pick = AutoSelect(*db, rank, exp, available, chipexp, std::move(candidates), filters);
    // AutoSelect returns the chips to add, so its counts go on top of the current ones.
    for (int32_t i = 0; i < kChipkinds; ++i) {
        if (pick.chips[static_cast<size_t>(i)] <= 0) continue;
        m_iUseitemchips[static_cast<size_t>(i)] += pick.chips[static_cast<size_t>(i)];
        WriteChipcount(i);
        SetChildActive(m_objUseitemchip[static_cast<size_t>(i)].get(), "Select", true);
    }
    for (const int32_t id : pick.pieces) {
        m_arrSelectedequips.push_back(id);
        if (csItem* cell = CellOf(id)) SetChildActive(Picture(cell), "Select", true);
    }
    RefreshUpgradePreview();
}

void csSpaceshipequipUpgradeview::OnClickedLevelup() {
    if (m_bBusy) return;
    int32_t chips = 0;
    // Counts chips in number, not in worth; one chip of any kind is enough to send the request.
    for (const int32_t n : m_iUseitemchips) chips += n;
    if (m_arrSelectedequips.empty() && chips == 0) {
        csMessagePopup::ShowPopup(kNothingSelected, false);
        return;
    }
    // Kinds with no chips are left out. Two of kind 0 and one of kind 3 give the entries {102001,
    // 2} and {102004, 1}.
    std::vector<ZGS_MYITEM> entries;
    for (int32_t i = 0; i < kChipkinds; ++i)
        if (m_iUseitemchips[static_cast<size_t>(i)] > 0)
            entries.push_back({kFirstChip + i, m_iUseitemchips[static_cast<size_t>(i)]});
    // Set before the coroutine starts, so a double tap sends one request. The coroutine gets its
    // own copies of the selection, which can still change on screen while it waits.
    m_bBusy = true;
    StartCoroutine(CoLevelupEquip(m_iMyequipindex, m_arrSelectedequips, std::move(entries)),
                   "CoLevelupEquip");
}

eng::Task csSpaceshipequipUpgradeview::CoLevelupEquip(int32_t myequip, std::vector<int32_t> ids,
                                                      std::vector<ZGS_MYITEM> chips) {
    // The flag lives in the base class and is shared with the lock request, which therefore waits
    // its turn as well.
    csBusyHold<csSpaceshipequipinfo> hold{this, &csSpaceshipequipinfo::m_bBusy};
    // the piece's level before, for the effect of a level gained
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const ZGS_MYSPACESHIPEQUIP* before = Held(myequip);
    // Taken before the call, because the store may hold the new experience by the time the reply
    // is processed.
    const int32_t oldlevel =
        db != nullptr && before != nullptr ? EquipLevel(*db, Rank(before->m_strRank), before->m_iExp) : 0;
    eng::TaskOf<csOutcome<ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U>> call =
        csRequestTask::Call<ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U>(
            [myequip, &ids, &chips](csNetworkManager& n) {
                return n.SendLevelupSpaceshipequip(myequip, static_cast<int32_t>(ids.size()), ids,
                                                   static_cast<int32_t>(chips.size()), chips);
            },
            {.overlayFrame = true});
    const csOutcome<ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U> outcome = co_await call;
    // On a failure nothing is reset, so the player's selection stays for another try.
    if (outcome.ok()) ProcessLevelupEquip(oldlevel);
}

void csSpaceshipequipUpgradeview::ProcessLevelupEquip(int32_t oldlevel) {
    // The members are copied first because the initialisation below sets the screen up anew.
    const int32_t ship = m_iMyspaceshipindex;
    const int32_t piece = m_iMyequipindex;
    csBattleshipinfo* opener = m_lpBattleshipinfo.get();
    const int32_t newlevel = InitSpaceshipequipUpgrade(ship, piece, opener);
    if (opener != nullptr) opener->SpaceshipequipUpgraded(ship, piece);
    csIcon::SetActive(m_objLevelupeffect, false);
    // The effect plays for a level gained, not for experience alone. A piece no longer held gives
    // a new level of 0 and shows no effect.
    if (oldlevel < newlevel) {
        StopCoroutine("CoLevelupEffect");
        StartCoroutine(CoLevelupEffect(), "CoLevelupEffect");
    }
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->SetInventoryRefresh();
}

eng::Task csSpaceshipequipUpgradeview::CoLevelupEffect() {
    // ProcessLevelupEquip has just hidden the effect. It stays off for a frame and then shows for
    // one second, so a level-up during a running effect starts it afresh.
    co_await eng::NextFrame();
    csIcon::SetActive(m_objLevelupeffect, true);
    co_await eng::WaitSeconds(1.f);
    csIcon::SetActive(m_objLevelupeffect, false);
}

void csSpaceshipequipUpgradeview::OnClickedLock(bool on) {
    // A change made by SyncLocktoggle arrives here like a tap. The flag marks it, is used up once
    // and keeps it from sending a request.
    if (m_bIgnoreLocktoggle) {
        m_bIgnoreLocktoggle = false;
        return;
    }
    if (m_bBusy) {
        // The toggle has already flipped on screen, though no request will follow.
        SyncLocktoggle();  // one request at a time: the toggle goes back to what is stored
        return;
    }
    m_bBusy = true;
    StartCoroutine(CoLockEquip(on, m_iMyequipindex), "CoLockEquip");
}

eng::Task csSpaceshipequipUpgradeview::CoLockEquip(bool lock, int32_t myequip) {
    csBusyHold<csSpaceshipequipinfo> hold{this, &csSpaceshipequipinfo::m_bBusy};
    eng::TaskOf<csOutcome<ZGS_LOCK_SPACESHIPEQUIP_SUCC_U>> call =
        csRequestTask::Call<ZGS_LOCK_SPACESHIPEQUIP_SUCC_U>(
            [lock, myequip](csNetworkManager& n) { return n.SendLockSpaceshipequip(myequip, lock ? 1 : 0); },
            {.overlayFrame = true});
    const csOutcome<ZGS_LOCK_SPACESHIPEQUIP_SUCC_U> outcome = co_await call;
    ProcessLockEquip(outcome);
}

void csSpaceshipequipUpgradeview::ProcessLockEquip(const csOutcome<ZGS_LOCK_SPACESHIPEQUIP_SUCC_U>& outcome) {
    // The inventory needs a refresh just when the lock was accepted; the toggle is synced in both
    // cases.
    if (outcome.ok())
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->SetInventoryRefresh();
    // Whatever came back, the toggle shows the lock the store holds, not a change that failed.
    SyncLocktoggle();
}

void csSpaceshipequipUpgradeview::SyncLocktoggle() {
    const ZGS_MYSPACESHIPEQUIP* held = Held(m_iMyequipindex);
    eng::Toggle* t = m_tglLock.get();
    // Leaving when the toggle already matches is essential: with no change to announce, the ignore
    // flag would stay set and swallow the player's next tap.
    if (t == nullptr || held == nullptr || t->isOn() == (held->m_iLock == 1)) return;
    // Raised before SetIsOn, because the toggle's handler may run inside that call.
    m_bIgnoreLocktoggle = true;
    t->SetIsOn(held->m_iLock == 1);
}
