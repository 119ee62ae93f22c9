/*
 * Spends exp items on one owned operator and previews the level they would give. InitExpplusView
 * stores the record, empties the choice and reads the held items; taps, minus and auto-select then
 * edit m_hashSelecteditems, and the cell text and level preview are redrawn from that map. A use
 * copies the map into one request, and a good answer leads back through InitExpplusView with the
 * stored record. The grid fill and the banner check are coroutines that finish on later frames, so
 * new cells are not there yet when the opening call returns. SetItemlist is a separate path that
 * fills the same list object with one unit a cell.
 */
#include "game/screens/operator/csExpplusView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/csOperatorGrowth.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csSkillbox.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBuypopupLink.h"
#include "game/ui/csFeeding.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMarketcard.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

// ---- rules ----

int32_t csExpplusView::ExpValue(int32_t item) { return feeding::ItemValue(item); }

// A level without a row gives 0. Callers subtract the current exp from this, so a missing level
// yields a need of zero or less and counts as already reached.
int64_t csExpplusView::ExpAt(int32_t level) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return 0;
    const auto it = db->m_hashOperatorexpinfo.find(level);
    return it != db->m_hashOperatorexpinfo.end() ? it->second : 0;
}

// Callers use this count as the highest level number, which holds while the table is keyed 1 to N
// without gaps. It clamps level + 1: with 100 levels, an operator at 100 asks for ExpAt(100), not
// ExpAt(101).
int32_t csExpplusView::ExpLevels() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? static_cast<int32_t>(db->m_hashOperatorexpinfo.size()) : 0;
}

// Below SS the cap is the start of the level after MAXLEVEL, so the last level's bar can still be
// filled; SS stops at the start of MAXLEVEL itself. With level k starting at k x 100, rank C with
// MAXLEVEL 10 gives ExpAt(11) = 1100, and SS with 99 gives ExpAt(99) = 9900.
int64_t csExpplusView::ExpCap(const ZGS_MYOPERATOR& record) {
    const jsOperatorlevelupinfo* row = csOperatorGrowth::RankRow(record.m_strRank);
    const int32_t max = row != nullptr ? row->MAXLEVEL : 0;
    return ExpAt(record.m_strRank == u"SS" ? max : max + 1);
}

int64_t csExpplusView::Chosenexp() const {
    int64_t sum = 0;
    // The count is widened before the multiplication, so a large stack of a valuable item cannot
    // overflow 32 bits.
    for (const auto& [item, count] : m_hashSelecteditems) sum += static_cast<int64_t>(count) * ExpValue(item);
    return sum;
}

// The operator index and rank come from m_Myoperator, so the record must be stored there before
// this is asked. Without tables the answer is level 1.
int32_t csExpplusView::LevelFor(int64_t exp) const {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? db->GetOperatorLevel(m_Myoperator.m_iOperatorindex,
                                                eng::Utf16ToUtf8(m_Myoperator.m_strRank), exp)
                         : 1;
}

// ---- opening ----

csExpplusView* csExpplusView::Kept() {
    if (csExpplusView* kept = KEPT.get()) return kept;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kTemplatePath);
    eng::GameObject* canvas = csUIView::SceneCanvas();
    eng::GameObject* obj = tmpl != nullptr && canvas != nullptr ? eng::Instantiate(tmpl, canvas) : nullptr;
    csExpplusView* view = obj != nullptr ? obj->GetComponent<csExpplusView>() : nullptr;
    if (view == nullptr) return nullptr;
    if (eng::RectTransform* rt = obj->rectTransform(); rt && canvas->rectTransform())
        rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
    // KEPT is set only once the component is found; a failed attempt returns null and the next
    // call tries again.
    KEPT = view;
    return view;
}

std::vector<csItem*> csExpplusView::Cells() const { return feeding::Cells(m_tfItemlist.get()); }

// The order of steps matters. The record is stored first because LevelFor and the preview read it;
// SetExpitems comes before RefreshNextexp so that the preview starts from an empty choice, and it
// fills m_lstItems at once, which the banner's sum further down needs.
void csExpplusView::InitExpplusView(const ZGS_MYOPERATOR& record, csOperatorSetting* opener,
                                    bool keepLevelup) {
    for (csItem* cell : Cells()) feeding::Empty(cell);
    m_Myoperator = record;
    m_Opener = opener;
    // The rebuild after a use passes true and ShowUsed then sets the flag itself; the rebuild
    // after a purchase clears it.
    if (!keepLevelup) m_bLevelup = false;
    if (csOperatorInfo* info = m_Operatorinfo.get()) info->InitOperatorInfo(record, false, false);
    if (csSkillbox* box = m_Skillbox.get()) box->InitSkillbox(record, record.m_strRank, {}, nullptr, false);
    SetExpitems();
    RefreshNextexp();
    // Hidden before the checks, so each early return below leaves no banner from an earlier
    // opening. ProcessCheckMymarketplanetItem turns it on again.
    csIcon::SetActive(m_objMarketplentitem, false);

    // The banner: only when the items held cannot reach the next level. The need is kept in 64
    // bits: cut to 32, a level more than 2^31 exp away would read as reached and offer nothing.
    const int32_t level = LevelFor(record.m_lExp);
    // At level 5 with 550 exp and level 6 starting at 600, the need is 50. At the table's last
    // level the clamp picks that level's own start, so the need is zero or less and the function
    // ends here.
    const int64_t need = ExpAt(std::min(level + 1, ExpLevels())) - static_cast<int64_t>(record.m_lExp);
    if (need <= 0) return;
    int64_t held = 0;
    for (const ZGS_MYITEM& item : m_lstItems)
        held += static_cast<int64_t>(item.m_iCount) * ExpValue(item.m_iItemindex);
    // One item worth 300 covers a need of 50, so nothing is offered then.
    if (held >= need) return;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const std::vector<int32_t>* offers = db != nullptr && db->m_Services &&
                                                 db->m_Services->MARKETPLANETITEMBANNER &&
                                                 db->m_Services->MARKETPLANETITEMBANNER->OPERATORLEVELUP
                                             ? &*db->m_Services->MARKETPLANETITEMBANNER->OPERATORLEVELUP
                                             : nullptr;
    if (offers == nullptr || offers->empty()) return;  // nothing to offer: no banner
    const int count = static_cast<int>(offers->size());
    // The clamp keeps the index within 0 to count - 1 whatever the draw returns, including count
    // itself. The picked id is kept in the member because a click on the banner looks it up again.
    m_iMarketplanetindex =
        (*offers)[static_cast<size_t>(std::clamp(eng::Random::Range(0, count), 0, count - 1))];
    StartCoroutine(CoCheckMarketplanetitem(m_iMarketplanetindex, 0), "CoCheckMarketplanetitem");
}

// The held items are replaced at once while the cells follow a frame later. A fill still waiting
// from an earlier call is stopped first, so two fills do not work on the same list.
void csExpplusView::SetExpitems() {
    m_hashSelecteditems.clear();
    m_lstItems = feeding::HeldItems(kExpblock);
    StopCoroutine("CoShowItems");
    StartCoroutine(CoShowItems(), "CoShowItems");
}

eng::Task csExpplusView::CoShowItems() {
    co_await eng::NextFrame();
    // The sorted order is also the order of the cells, and OnClickedAutocheck walks the cells in
    // turn, so this sort decides which items it takes first.
    feeding::SortByValue(m_lstItems);
    const eng::ObjectTemplate* row = m_pfItemrow.get();
    feeding::FillGrid(
        m_tfItemlist.get(), [row](eng::GameObject* list) { return csUIView::PlaceUnder(row, list); },
        m_lstItems, kCells);
}

// ---- preview and choice ----

int32_t csExpplusView::RefreshNextexp() {
    // The preview covers the held exp plus the choice. With 530 held and four items of 50 chosen
    // the total is 730, and the returned level is 7 when level 7 starts at 700.
    const int64_t total = static_cast<int64_t>(m_Myoperator.m_lExp) + Chosenexp();
    return feeding::ShowLevelPreview(feeding::PanelOf(m_Operatorinfo.get()), m_sldNextexp.get(),
                                     m_Myoperator.m_iLevel, total, LevelFor(total), ExpLevels(), ExpAt);
}

// Reads the count from the map, with no entry meaning 0, so the map must be changed before this is
// called.
void csExpplusView::ShowChosen(csItem* cell) const {
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    feeding::ShowChosen(cell, it != m_hashSelecteditems.end() ? it->second : 0);
}

void csExpplusView::OnClickedItem(eng::Object* cell) { TapItem(feeding::CellOf(cell)); }

void csExpplusView::OnClickedMinusitem(eng::Object* cell) { MinusItem(feeding::CellOf(cell)); }

// Adds one unit. Entries in the map stay at 1 or more: a first tap creates the entry only if the
// cell holds something, and later taps stop at the held count.
void csExpplusView::TapItem(csItem* cell) {
    if (cell == nullptr || cell->ITEMINDEX == 0) return;
    // The cap is tested before the unit is added, so one tap may pass it. With a cap of 1100, 900
    // exp and items of 300, the first tap gives 1200 and the second is refused.
    if (static_cast<int64_t>(m_Myoperator.m_lExp) + Chosenexp() >= ExpCap(m_Myoperator)) return;
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    if (it != m_hashSelecteditems.end() && it->second >= cell->COUNT) return;
    if (it == m_hashSelecteditems.end()) {
        if (cell->COUNT < 1) return;
        m_hashSelecteditems[cell->ITEMINDEX] = 1;
    } else {
        ++it->second;
    }
    ShowChosen(cell);
    RefreshNextexp();
}

// No cap test here, so a choice at or past the cap can still be reduced.
void csExpplusView::MinusItem(csItem* cell) {
    if (cell == nullptr) return;
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    if (it == m_hashSelecteditems.end()) return;
    // An entry that falls to zero is erased, so the map's size is the number of chosen kinds.
    // OnClickedItemuse relies on that for both of its checks.
    if (--it->second < 1) m_hashSelecteditems.erase(it);
    ShowChosen(cell);
    RefreshNextexp();
}

// Tops the choice up to the next level. It starts from the exp with the current choice included,
// so a second press aims one level further: from 530, two items of 50 give 630, and the next press
// adds two more towards 700.
void csExpplusView::OnClickedAutocheck() {
    const int64_t total = static_cast<int64_t>(m_Myoperator.m_lExp) + Chosenexp();
    const int32_t level = LevelFor(total);
    // 64 bits: the difference of two totals must not wrap.
    int64_t need = ExpAt(std::min(level + 1, ExpLevels())) - total;
    for (csItem* cell : Cells()) {
        if (need <= 0) break;
        const eng::GameObject* icon = feeding::Icon(cell);
        // Cells without a visible icon or an item id are unused places in the last row.
        if (icon == nullptr || !icon->activeSelf() || cell->ITEMINDEX <= 0) continue;
        const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
        const int32_t chosen = it != m_hashSelecteditems.end() ? it->second : 0;
        if (chosen >= cell->COUNT) continue;
        const int64_t value = ExpValue(cell->ITEMINDEX);
        // Also keeps the division below from dividing by zero.
        if (value < 1) continue;
        // Rounds up without adding to need first, which could overflow: a need of 70 with items of
        // 50 gives 1 + 1 = 2 units.
        const int64_t units = need / value + (need % value != 0 ? 1 : 0);
        // The minimum is taken in 64 bits and is bounded by the units left in the cell, so the
        // narrowing loses nothing even when the need is past 32 bits.
        const auto add = static_cast<int32_t>(std::min<int64_t>(cell->COUNT - chosen, units));
        m_hashSelecteditems[cell->ITEMINDEX] = chosen + add;
        ShowChosen(cell);
        // May go below zero, as 70 - 100 = -30 does; the loop then ends at the next cell.
        need -= value * add;
    }
    RefreshNextexp();
}

// ---- use ----

void csExpplusView::OnClickedItemuse() {
    // Counts kinds, not units: forty of one item are one entry.
    const size_t n = m_hashSelecteditems.size();
    if (n == 0) {
        csMessagePopup::ShowPopup(kNoneText, false);
        return;
    }
    if (n > kMaxUse) {
        csMessagePopup::ShowPopup(kTooManyText, false);
        return;
    }
    // The request gets its own copy of the choice, so taps made while it is under way do not alter
    // what is sent.
    std::vector<ZGS_MYITEM> items;
    items.reserve(n);
    for (const auto& [item, count] : m_hashSelecteditems) items.push_back({item, count});
    StartCoroutine(CoUseitem(std::move(items)), "CoUseitem");
}

eng::Task csExpplusView::CoUseitem(std::vector<ZGS_MYITEM> items) {
    const int32_t myoperator = m_Myoperator.m_iUniqindex;
    const auto n = static_cast<int32_t>(items.size());
    // Read before the request, because the stored record already holds the new level when the
    // answer gets here, and the comparison in ShowUsed would find no rise.
    const int32_t before = LevelHeld();
    // An empty batch shows nothing, as before; a refusal or a reply that cannot be read the generic text.
    eng::TaskOf<csOutcome<ZGS_USE_OPERATOR_ITEM_SUCC_U>> call =
        csRequestTask::Call<ZGS_USE_OPERATOR_ITEM_SUCC_U>(
            [myoperator, n, &items](csNetworkManager& net) {
                // Capturing items by reference holds because the by-value parameter lives in the
                // coroutine's frame until the coroutine ends.
                return net.SendUseOperatorItem(myoperator, n, items);
            },
            {.overlayFrame = true, .showUnreadable = false});
    const csOutcome<ZGS_USE_OPERATOR_ITEM_SUCC_U> outcome = co_await call;
    ProcessUseitem(outcome, before);
    if (m_bLevelup && m_Operatorinfo) {
        csIcon::SetActive(m_Operatorinfo->m_objLevelup, true);
        co_await eng::WaitSeconds(1.f);
        // The panel is tested again because it may have gone during the one-second wait.
        if (m_Operatorinfo) csIcon::SetActive(m_Operatorinfo->m_objLevelup, false);
    }
}

// The call has showUnreadable switched off, so the text for an unreadable answer is shown here,
// and an answer with opcode 0 passes in silence.
void csExpplusView::ProcessUseitem(const csOutcome<ZGS_USE_OPERATOR_ITEM_SUCC_U>& outcome, int32_t before) {
    if (outcome.ok())
        ShowUsed(outcome.value(), before);
    else if (outcome.unreadable() && outcome.answer().Opcode() != 0)
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
}

int32_t csExpplusView::LevelHeld() const {
    const csUserManager* user = csUserManager::INSTANCE.get();
    // The operand of decltype is not evaluated, so a null user is not dereferenced; the empty
    // iterator is never compared, since the return tests user first.
    const auto it = user != nullptr ? user->m_hashMyoperators.find(m_Myoperator.m_iUniqindex)
                                    : decltype(user->m_hashMyoperators.end()){};
    return user != nullptr && it != user->m_hashMyoperators.end() ? it->second.m_iLevel
                                                                  : m_Myoperator.m_iLevel;
}

void csExpplusView::ShowUsed(const ZGS_USE_OPERATOR_ITEM_SUCC_U& rec, int32_t before) {
    m_hashSelecteditems.clear();
    const csUserManager* user = csUserManager::INSTANCE.get();
    const auto it = user != nullptr ? user->m_hashMyoperators.find(m_Myoperator.m_iUniqindex)
                                    : decltype(user->m_hashMyoperators.end()){};
    // A copy of the stored record, which is preferred over the reply; the reply's first operator
    // serves when there is no stored entry.
    const ZGS_MYOPERATOR record =
        user != nullptr && it != user->m_hashMyoperators.end() ? it->second : rec.m_arrOperators[0];
    InitExpplusView(record, m_Opener.get(), true);
    // Set after the rebuild, from the level before the request: 5 before and 8 now gives true.
    // CoUseitem reads it next to show the level-up mark.
    m_bLevelup = before < record.m_iLevel;
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
}

// ---- market banner ----

eng::Task csExpplusView::CoCheckMarketplanetitem(int32_t uniqindex, int32_t markettype) {
    // Only an offer the tables know shows the banner; nothing else is said.
    eng::TaskOf<csOutcome<ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U>> call =
        csRequestTask::Call<ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U>(
            [uniqindex, markettype](csNetworkManager& net) {
                // The type goes before the id here, the reverse of this coroutine's own
                // parameters.
                return net.SendCheckMymarketplanetItem(markettype, uniqindex, 0);
            },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessCheckMymarketplanetItem(outcome.value());
}

bool csExpplusView::ProcessCheckMymarketplanetItem(const ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U& rec) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // The type comes from the reply and is used as an index, so it is checked against the table
    // list first.
    if (db == nullptr || rec.m_iMarketplanettype < 0 ||
        static_cast<size_t>(rec.m_iMarketplanettype) >= db->m_hashMarketplanetcsvs.size())
        return false;
    const auto& table = db->m_hashMarketplanetcsvs[static_cast<size_t>(rec.m_iMarketplanettype)];
    if (!table) return false;
    const auto row = table->find(rec.m_iUniqindex);
    if (row == table->end()) return false;
    csIcon::SetActive(m_objMarketplentitem, true);
    // This state fills the card and is later handed to the buy popup, so both work from the same
    // bought count.
    m_Bannermarketitem = ZGS_MYMARKETPLANETITEM{rec.m_iUniqindex, rec.m_iBuycount, 0, 0};
    eng::GameObject* banner = m_objMarketplentitem.get();
    if (auto* card = banner != nullptr && banner->childCount() > 0
                         ? banner->GetChild(0)->GetComponent<csMarketcard>()
                         : nullptr)
        card->InitMarketcard(m_Bannermarketitem, row->second);
    return true;
}

// Looks in table 0 because InitExpplusView runs the check with market type 0.
void csExpplusView::OnClickedMarketplanetitem() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_hashMarketplanetcsvs[0] ||
        db->m_hashMarketplanetcsvs[0]->find(m_iMarketplanetindex) == db->m_hashMarketplanetcsvs[0]->end())
        return;
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        hub->ShowMarketplanetBuypopup(gameObject(), m_Bannermarketitem, 0, 0);
}

void csExpplusView::ProcessBuyMymarketplanetItem(csPacketArg* packet) {
    if (packet != nullptr && packet->m_Answer != nullptr) ShowBuyanswer(*packet->m_Answer);
}

void csExpplusView::ShowBuyanswer(const csReplyAnswer& answer) {
    // The reply table has applied the purchase (its mails counted there); this screen only shows it.
    if (!operatorkit::ShowBought(answer)) return;
    // A copy, because InitExpplusView takes its record by reference and assigns to m_Myoperator.
    const ZGS_MYOPERATOR record = m_Myoperator;
    InitExpplusView(record, m_Opener.get(), false);
}

// ---- a grid of single units ----

void csExpplusView::SetItemlist() {
    csUIView::DestroyChildren(m_tfItemlist.get());
    StopCoroutine("CoSetItemlist");
    StartCoroutine(CoSetItemlist(), "CoSetItemlist");
}

eng::Task csExpplusView::CoSetItemlist() {
    co_await eng::NextFrame();
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) co_return;
    // The four rows are made even when few units are held, so three units still show a full grid
    // of 24 places.
    for (int32_t r = 0; r < kInventoryrows; ++r)
        if (eng::GameObject* row = csUIView::PlaceUnder(m_pfInventoryitems.get(), list))
            if (auto* items = row->GetComponent<csInventoryitems>()) items->InitInventoryitems(kCells, false);
    std::vector<ZGS_MYITEM> owned;
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        for (const auto& [index, item] : user->m_hashMyitems)
            if (IsExpitem(item.m_iItemindex)) owned.push_back(item);
    feeding::SortByValue(owned);
    int32_t position = 0;
    // The position runs on across items: with 24 units of one item and one of another, the last
    // unit gets position 24, which is row 4, cell 0, the fifth row.
    for (const ZGS_MYITEM& item : owned)
        for (int32_t unit = 0; unit < item.m_iCount; ++unit) SetItemcell(position++, item.m_iItemindex, 1);
}

void csExpplusView::SetItemcell(int32_t position, int32_t item, int32_t count) {
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr || position < 0) return;
    const int32_t row = position / kCells;
    // Collects only children that carry csInventoryitems, so other objects under the list do not
    // shift the row numbers.
    const auto rows = [list] {
        std::vector<csInventoryitems*> out;
        for (int r = 0; r < list->childCount(); ++r)
            if (auto* items = list->GetChild(r)->GetComponent<csInventoryitems>()) out.push_back(items);
        return out;
    };
    std::vector<csInventoryitems*> made = rows();
    // Adds rows until the wanted one exists. If a row cannot be made the unit is left out, which
    // also keeps the loop from running forever.
    while (static_cast<int32_t>(made.size()) <= row) {
        eng::GameObject* obj = csUIView::PlaceUnder(m_pfInventoryitems.get(), list);
        auto* items = obj != nullptr ? obj->GetComponent<csInventoryitems>() : nullptr;
        if (items == nullptr) return;
        items->InitInventoryitems(kCells, false);
        made.push_back(items);
    }
    // The screen's own object is passed as the target, so that taps in these rows reach
    // OnClickedItem by name.
    made[static_cast<size_t>(row)]->SetItemChild(gameObject(), position % kCells, item, count);
}

// ---- showing and closing ----

void csExpplusView::OnShow() {
    // Clears a level-up mark left from an earlier use before the screen is shown again.
    if (csOperatorInfo* info = m_Operatorinfo.get()) csIcon::SetActive(info->m_objLevelup, false);
    csUIView::OnShow();
}

// The object is only switched off, so KEPT still refers to it and the next Kept call can reuse the
// screen.
void csExpplusView::OnClickedExit() {
    m_bLevelup = false;
    if (csOperatorInfo* info = m_Operatorinfo.get()) {
        csIcon::SetActive(info->m_objLevelup, false);
        info->DestroyOperatorinfo();
    }
    gameObject()->SetActive(false);
}

// The screen is searched for among the parents at each tap, so the cell stores no link to it; a
// cell outside the screen does nothing.
void csExpitemcell::OnTap() {
    if (auto* view = gameObject()->GetComponentInParent<csExpplusView>()) view->OnClickedItem(this);
}

void csExpitemcell::OnMinus() {
    if (auto* view = gameObject()->GetComponentInParent<csExpplusView>()) view->OnClickedMinusitem(this);
}
