/*
 * Lets the player feed chips and other owned strikers to one striker and sends that choice to the
 * server. Taps and auto-select change two pieces of shared state, a map of item index to chosen
 * count and a list of chosen striker ids, and the preview of level and exp is worked out again
 * from them after each change. On use, the choice passes through a confirmation panel if strikers
 * are in it, then a warning if one of them is valuable, then the limit checks, and then a
 * coroutine makes the call. A successful reply clears the choice and opens the view again on the
 * updated record, so InitExpplusView serves both the first opening and the refresh.
 */
#include "game/screens/striker/csStrikerexpupView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsStriker.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerGrowth.h"
#include "game/screens/striker/csStrikerInfo.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/state/csUserManager.h"
#include "game/ui/csFeeding.h"
#include "game/ui/csIcon.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csStrikericon.h"

namespace {

using strikergrowth::kMaxMaterials;
// Limits the distinct item kinds in one request, not the pieces: ten entries may each carry a
// count above one.
constexpr size_t kMaxChips = 10;

using strikergrowth::Image0;

// The "Select" marker is looked up under the icon's first child, so the icon's child order matters
// here.
void SetIconSelect(csStrikericon* icon, bool on) {
    inventory::ShowChild(inventory::Child(icon->gameObject(), 0), "Select", on);
}

// Returns a pointer into the user's own map, or null without a user or when the id is no longer
// owned. Look it up again after a wait instead of keeping it, because the entry may have been
// removed by then.
const ZGS_MYSTRIKER* Owned(int32_t myindex) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return nullptr;
    const auto it = user->m_hashMystrikers.find(myindex);
    return it != user->m_hashMystrikers.end() ? &it->second : nullptr;
}

// A striker without a table row counts as 0 stars, so it sorts before all starred ones and passes
// the "below 4 stars" tests.
int32_t StarOf(const ZGS_MYSTRIKER& r) {
    const auto kind = strikergrowth::Kind(r.m_iStrikerindex);
    return kind ? kind->STAR : 0;
}

}  // namespace

// ---- cells ----

void csStrikeritemcell::OnTap() {
    // Sends the tap to every ancestor, starting at the parent, and does not stop at the first one
    // that handles it. The cell therefore needs no pointer to its view, but the handler is found
    // by its name in the string, so renaming OnClickedItem means changing it here too.
    for (eng::Transform* t = transform()->parent(); t != nullptr; t = t->parent())
        t->gameObject()->SendMessage("OnClickedItem", static_cast<eng::Object*>(this));
}

void csStrikeritemcell::OnMinus() {
    for (eng::Transform* t = transform()->parent(); t != nullptr; t = t->parent())
        t->gameObject()->SendMessage("OnClickedMinusitem", static_cast<eng::Object*>(this));
}

// ---- creation ----

void csStrikerexpupView::Start() {
    // Both values are set first so that they are already in place when the base Start runs.
    m_iSlotsPerRow = 6;
    m_fRowScale = 1.f;
    csStrikerlist::Start();
}

void csStrikerexpupView::OnShow() {
    if (csStrikerInfo* info = m_Strikerinfo.get()) csIcon::SetActive(info->m_objLevelup, false);
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    // The saved value defaults to the block number itself, so a missing key counts as "tutorial
    // not yet passed" and the tutorial starts. An open advert popup holds it back until a later
    // OnShow.
    if (csNavigator::CURRENT != nullptr && (hub == nullptr || !hub->IsAdverpopupShown()) &&
        eng::PlayerPrefs::GetInt("TUTOEX" + std::to_string(kTutorialBlock), kTutorialBlock) ==
            kTutorialBlock) {
        // Stopping by name first keeps a quick second OnShow from leaving two tutorial coroutines
        // running.
        StopCoroutine("CoStartTutorial");
        StartCoroutine(CoStartTutorial(kTutorialBlock + 1), "CoStartTutorial");
    }
    csStrikerlist::OnShow();
}

eng::Task csStrikerexpupView::CoStartTutorial(int32_t step) {
    // The navigator is read only after the frame has passed, since it may have gone in the
    // meantime.
    co_await eng::NextFrame();
    csNavigator* nav = csNavigator::CURRENT;
    if (nav == nullptr) co_return;
    eng::GameObject* lobby = nav->LobbyRoot();
    nav->StartTutorial(step, lobby != nullptr ? lobby->FindChild("Canvas") : nullptr, true);
}

// ---- opening ----

void csStrikerexpupView::InitExpplusView(const ZGS_MYSTRIKER& record, csStrikerSetting* opener,
                                         bool keepLevelup) {
    // Both selections must be empty and m_Mystriker must hold the new record before RefreshNextexp
    // runs, because the preview is the sum of all three. Leftover entries would show exp from the
    // previous striker's choice.
    m_hashSelecteditems.clear();
    csUIView::DestroyChildren(Content());
    m_Mystriker = record;
    m_Opener = opener;
    // ShowExpup passes true and then sets the flag itself; a plain opening passes false and drops
    // any level-up left from before.
    if (!keepLevelup) m_bLevelup = false;
    if (csStrikerInfo* info = m_Strikerinfo.get()) {
        const auto kind = strikergrowth::Kind(record.m_iStrikerindex);
        // Stands in when the striker has no table row, so that InitStrikerInfo still gets a valid
        // reference; being static, it outlives the call.
        static const jsStrikerdata kNone;
        const float bar = info->InitStrikerInfo(record, kind ? *kind : kNone, false);
        if (eng::Slider* next = m_sldNextexp.get()) next->SetValue(bar);
    }
    csIcon::SetText(m_strStrikercount, "");
    RefreshChips();
    m_arrMaterialstrikers.clear();
    RefreshNextexp();
    InitStrikerlist();
}

void csStrikerexpupView::RefreshChips() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    for (size_t p = 0; p < m_Expchipicons.size(); ++p) {
        csItem* cell = m_Expchipicons[p].get();
        if (cell == nullptr) continue;
        // The cell's position decides its item: cell 0 gets kChipFirst, cell 2 gets kChipFirst +
        // 2. The order of m_Expchipicons must therefore follow the item indices.
        cell->ITEMINDEX = strikergrowth::kChipFirst + static_cast<int32_t>(p);
        // The cells are wired after the screen wakes, so their pictures are set here.
        if (auto* img = Image0(cell) != nullptr ? Image0(cell)->GetComponent<eng::Image>() : nullptr;
            img != nullptr && img->sprite() == nullptr && db != nullptr && bundles != nullptr)
            if (const auto it = db->m_hashIteminfo.find(cell->ITEMINDEX);
                it != db->m_hashIteminfo.end() && it->second && it->second->ICON)
                img->SetSprite(bundles->Resourceload("Images/UI/" + *it->second->ICON));
        // Without a user the iterator is only a default-made placeholder; the next line tests the
        // user first, so it is neither compared nor read.
        const auto it = user != nullptr ? user->m_hashMyitems.find(cell->ITEMINDEX)
                                        : decltype(user->m_hashMyitems.end()){};
        cell->COUNT = user != nullptr && it != user->m_hashMyitems.end() ? it->second.m_iCount : 0;
        // Shows zero chosen whatever the selection holds, so callers clear m_hashSelecteditems
        // before refreshing.
        feeding::ShowChosen(cell, 0);
    }
}

eng::Task csStrikerexpupView::CoMakeIcons() {
    co_await eng::NextFrame();
    DestroyIcons();
    const csStrikercounts counts = strikergrowth::OwnedCounts();
    const csUserManager* user = csUserManager::INSTANCE.get();
    // Counts every owned striker, including the one being raised, which gets no icon in the loop
    // below.
    const size_t owned = user != nullptr ? user->m_hashMystrikers.size() : 0;
    if (user != nullptr)
        for (const auto& [id, record] : user->m_hashMystrikers) {
            // A striker cannot be fed to itself, so it is left out of the list and also out of the
            // total in the count text.
            if (record.m_iUniqindex == m_Mystriker.m_iUniqindex) continue;
            csStrikericon* icon = CreateStrikerIcon(record, &counts, 1);
            if (icon == nullptr) continue;
            icon->gameObject()->SetActive(false);
            m_lstStrikericons.emplace_back(icon);
        }
    // Despite its name, the notice appears from 100 owned strikers on.
    csIcon::SetActive(m_objAlim200, owned > 99);
    SortStrikerIcon(true);
}

// With reveal the list gets the fixed "cheapest first" order and the icons are shown by a
// coroutine; without it the player's sort mode applies and the slots are shown at once. Either way
// sorting comes before PlaceIcons, which lays out the list as it then stands.
void csStrikerexpupView::SortStrikerIcon(bool reveal) {
    ResetGrid();
    if (reveal) {
        const auto rank = [this](const ZGS_MYSTRIKER& r) {
            // A rank missing from the table yields 0, so it ties with a rank whose order is 0.
            const auto it = m_hashRankorders.find(strikergrowth::Utf8(r.m_strRank));
            return it != m_hashRankorders.end() ? it->second : 0;
        };
        std::stable_sort(m_lstStrikericons.begin(), m_lstStrikericons.end(),
                         [&](const eng::Ref<csStrikericon>& a, const eng::Ref<csStrikericon>& b) {
                             const ZGS_MYSTRIKER& x = a->m_Mystrikerdata;
                             const ZGS_MYSTRIKER& y = b->m_Mystrikerdata;
                             // Stars decide first, then exp, awakening and rank. A 2-star striker
                             // with 5000 exp comes before a 3-star one with none, and full ties
                             // keep their earlier order because the sort is stable.
                             if (StarOf(x) != StarOf(y)) return StarOf(x) < StarOf(y);
                             if (x.m_lExp != y.m_lExp) return x.m_lExp < y.m_lExp;
                             if (x.m_iAwaken != y.m_iAwaken) return x.m_iAwaken < y.m_iAwaken;
                             return rank(x) < rank(y);
                         });
    } else {
        // For sort mode 3 each element gets its position in m_arrElementorder as its weight: the
        // first gets 0, the second 1. The map is filled just for this sort and emptied right after
        // it.
        if (m_iSortmode == 3)
            for (size_t i = 0; i < m_arrElementorder.size(); ++i)
                m_hashElementals[m_arrElementorder[i]] = static_cast<int32_t>(i);
        std::stable_sort(m_lstStrikericons.begin(), m_lstStrikericons.end(),
                         [this](const eng::Ref<csStrikericon>& a, const eng::Ref<csStrikericon>& b) {
                             return CompareIcons(*a, *b) < 0;
                         });
        m_hashElementals.clear();
    }
    PlaceIcons();
    // One count from the start: the materials chosen of those listed, as every tap writes it.
    ShowChosenCount();
    if (reveal) {
        StopCoroutine("CoRevealIcons");
        StartCoroutine(CoRevealIcons(), "CoRevealIcons");
    } else {
        ShowSlots();
    }
}

// ---- sums and preview ----

int64_t csStrikerexpupView::ChipExp() const {
    int64_t sum = 0;
    // The count is widened before the multiplication, so a large stack of valuable chips is
    // multiplied in 64 bits.
    for (const auto& [item, count] : m_hashSelecteditems)
        sum += static_cast<int64_t>(count) * strikergrowth::ItemValue(item);
    return sum;
}

int64_t csStrikerexpupView::MaterialExp() const {
    int64_t sum = 0;
    // An id that is no longer owned adds nothing instead of failing.
    for (const int32_t id : m_arrMaterialstrikers)
        if (const ZGS_MYSTRIKER* r = Owned(id)) sum += strikergrowth::MaterialValue(*r);
    return sum;
}

// Adds the exp the striker has to that of the chosen chips and strikers, lets LevelFor turn the
// total into a level, and hands both to the shared preview, whose result it returns. Nothing is
// stored, so it must be called after every change to either selection.
int32_t csStrikerexpupView::RefreshNextexp() {
    const int64_t total = m_Mystriker.m_lExp + ChipExp() + MaterialExp();
    return feeding::ShowLevelPreview(feeding::PanelOf(m_Strikerinfo.get()), m_sldNextexp.get(),
                                     m_Mystriker.m_iLevel, total, strikergrowth::LevelFor(m_Mystriker, total),
                                     strikergrowth::ExpLevels(), strikergrowth::ExpAt);
}

void csStrikerexpupView::ShowChosenCount() {
    csIcon::SetText(m_strStrikercount, std::to_string(m_arrMaterialstrikers.size()) + "/" +
                                           std::to_string(m_lstStrikericons.size()));
}

// ---- taps ----

void csStrikerexpupView::OnClickedIcon(eng::Object* iconobj) {
    auto* obj = dynamic_cast<eng::GameObject*>(iconobj);
    csStrikericon* icon = obj != nullptr ? obj->GetComponent<csStrikericon>() : nullptr;
    if (icon == nullptr) return;
    const ZGS_MYSTRIKER& r = icon->m_Mystrikerdata;
    // These checks come before the lookup, so locked strikers and those with an active team marker
    // can be neither chosen nor released by a tap.
    if (r.m_iUniqindex == 0 || r.m_iLock == 1 || csIcon::IsActive(icon->m_objTeamset)) return;
    const auto it = std::find(m_arrMaterialstrikers.begin(), m_arrMaterialstrikers.end(), r.m_iUniqindex);
    if (it != m_arrMaterialstrikers.end()) {
        m_arrMaterialstrikers.erase(it);
        SetIconSelect(icon, false);
    } else {
        // The test looks at the exp before this striker is added, so the last one may overshoot.
        // With a cap of 1000 and 900 reached, a striker worth 300 is still taken, and the next is
        // refused at 1200. Releasing a striker is not subject to it.
        if (m_Mystriker.m_lExp + MaterialExp() >= strikergrowth::ExpCap(m_Mystriker)) return;
        m_arrMaterialstrikers.push_back(r.m_iUniqindex);
        SetIconSelect(icon, true);
    }
    ShowChosenCount();
    RefreshNextexp();
}

void csStrikerexpupView::OnClickedItem(eng::Object* cell) { TapItem(feeding::CellOf(cell)); }

void csStrikerexpupView::OnClickedMinusitem(eng::Object* cell) { MinusItem(feeding::CellOf(cell)); }

// An item without an entry in the map is shown as zero chosen, which is how a cell is cleared
// after its last piece is taken back.
void csStrikerexpupView::ShowChip(csItem* cell) const {
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    feeding::ShowChosen(cell, it != m_hashSelecteditems.end() ? it->second : 0);
}

void csStrikerexpupView::TapItem(csItem* cell) {
    if (cell == nullptr || cell->ITEMINDEX == 0 || cell->COUNT == 0) return;
    // As with strikers, the cap is tested before the piece is added, so the piece that crosses it
    // is still accepted.
    if (m_Mystriker.m_lExp + ChipExp() >= strikergrowth::ExpCap(m_Mystriker)) return;
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    if (it != m_hashSelecteditems.end()) {
        // The chosen count may not exceed the number owned, which RefreshChips stored in the cell.
        if (it->second >= cell->COUNT) return;
        ++it->second;
    } else {
        m_hashSelecteditems[cell->ITEMINDEX] = 1;
    }
    ShowChip(cell);
    RefreshNextexp();
}

void csStrikerexpupView::MinusItem(csItem* cell) {
    if (cell == nullptr) return;
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    if (it == m_hashSelecteditems.end()) return;
    // The entry goes once its count reaches zero. RequestExpup judges an empty choice by the
    // number of entries, so a zero entry would count as something chosen and be sent.
    if (--it->second < 1) m_hashSelecteditems.erase(it);
    ShowChip(cell);
    RefreshNextexp();
}

// Fills the selection up to the next level, counted from the level the present choice already
// reaches, so pressing again aims one level further. Chips are used first in cell order, and
// strikers only for what the chips leave uncovered.
void csStrikerexpupView::OnClickedAutocheck() {
    const int64_t total = m_Mystriker.m_lExp + ChipExp() + MaterialExp();
    const int32_t level = strikergrowth::LevelFor(m_Mystriker, total);
    // In 64 bits: a total past 2^31 must not wrap into a large need.
    int64_t need = strikergrowth::ExpAt(std::min(level + 1, strikergrowth::ExpLevels())) - total;
    if (need <= 0) return;
    for (const eng::Ref<csItem>& ref : m_Expchipicons) {
        csItem* cell = ref.get();
        if (need <= 0) break;
        if (cell == nullptr || cell->ITEMINDEX <= 0 || Image0(cell) == nullptr || !Image0(cell)->activeSelf())
            continue;
        const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
        const int32_t chosen = it != m_hashSelecteditems.end() ? it->second : 0;
        const int64_t v = strikergrowth::ItemValue(cell->ITEMINDEX);
        if (chosen >= cell->COUNT || v <= 0) continue;
        // Rounds up to the number of pieces that covers the need. For a need of 1200 and a value
        // of 500, (1200 + 499) / 500 gives 3. With at least 3 left, the need drops to -300 and the
        // loop ends; with only 2 left, 200 remain for the next cell.
        const int64_t k = (need + v - 1) / v;
        const int64_t add = std::min<int64_t>(cell->COUNT - chosen, k);
        m_hashSelecteditems[cell->ITEMINDEX] = chosen + static_cast<int32_t>(add);
        ShowChip(cell);
        need -= v * add;
    }
    if (need > 0) {
        // The list itself takes this order (the grid stays as placed): the confirmation panel then
        // lists the chosen strikers in the order auto-select weighed them.
        std::stable_sort(m_lstStrikericons.begin(), m_lstStrikericons.end(),
                         [](const eng::Ref<csStrikericon>& a, const eng::Ref<csStrikericon>& b) {
                             // Two gone icons compare as equal and a gone one never precedes a
                             // live one, which keeps the ordering consistent as std::stable_sort
                             // requires.
                             if (!a || !b) return static_cast<bool>(a) && !b;  // gone icons last
                             const ZGS_MYSTRIKER& x = a->m_Mystrikerdata;
                             const ZGS_MYSTRIKER& y = b->m_Mystrikerdata;
                             if (StarOf(x) != StarOf(y)) return StarOf(x) < StarOf(y);
                             // Only the first character of the rank is compared, by its code
                             // value, and an empty rank comes first. This differs from the reveal
                             // order, which goes through m_hashRankorders.
                             const char16_t rx = x.m_strRank.empty() ? 0 : x.m_strRank[0];
                             const char16_t ry = y.m_strRank.empty() ? 0 : y.m_strRank[0];
                             if (rx != ry) return rx < ry;
                             return x.m_iLevel < y.m_iLevel;
                         });
        for (const eng::Ref<csStrikericon>& ref : m_lstStrikericons) {
            csStrikericon* icon = ref.get();
            if (icon == nullptr) continue;
            const ZGS_MYSTRIKER& r = icon->m_Mystrikerdata;
            // Auto-select takes only untouched strikers: not yet chosen, not locked, still at
            // level 1 and never awakened. Others have to be tapped by hand.
            if (std::find(m_arrMaterialstrikers.begin(), m_arrMaterialstrikers.end(), r.m_iUniqindex) !=
                    m_arrMaterialstrikers.end() ||
                r.m_iLock == 1 || r.m_iLevel != 1 || r.m_iAwaken != 0)
                continue;
            if (need <= 0) break;
            // Strikers of 4 or more stars are never picked automatically, even if the need then
            // stays uncovered.
            if (StarOf(r) >= 4) continue;
            m_arrMaterialstrikers.push_back(r.m_iUniqindex);
            SetIconSelect(icon, true);
            need -= strikergrowth::MaterialValue(r);
        }
    }
    ShowChosenCount();
    RefreshNextexp();
}

// ---- use ----

csStrikericon* csStrikerexpupView::IconOf(int32_t myindex) const {
    for (const eng::Ref<csStrikericon>& i : m_lstStrikericons)
        if (i && i->m_Mystrikerdata.m_iUniqindex == myindex) return i.get();
    return nullptr;
}

void csStrikerexpupView::OnClickedItemuse() {
    // With chips alone there is no striker to confirm, so the panel is skipped.
    if (m_arrMaterialstrikers.empty()) {
        ExcuteDropstrikers();
        return;
    }
    // Walks the icon list instead of the id list, so the panel shows the strikers in list order
    // and not in the order they were tapped.
    std::vector<csStrikericon*> chosen;
    for (const eng::Ref<csStrikericon>& i : m_lstStrikericons)
        if (i && std::find(m_arrMaterialstrikers.begin(), m_arrMaterialstrikers.end(),
                           i->m_Mystrikerdata.m_iUniqindex) != m_arrMaterialstrikers.end())
            chosen.push_back(i.get());
    csStrikerdropquestion* panel = m_Questionpopup.get();
    if (panel == nullptr) {
        ExcuteDropstrikers();
        return;
    }
    panel->gameObject()->SetActive(true);
    panel->InitStrikersdropQuestion(chosen);
}

// Looks for a chosen striker worth a warning: level 2 or higher, awakened at least once, or 4
// stars or more. The first one found raises a single question for the whole batch and ends the
// method, and the request then depends on the answer. If none is found, the request goes out
// directly.
void csStrikerexpupView::ExcuteDropstrikers() {
    for (const int32_t id : m_arrMaterialstrikers) {
        const ZGS_MYSTRIKER* r = Owned(id);
        if (r == nullptr) continue;
        if (r->m_iLevel >= 2 || r->m_iAwaken >= 1 || StarOf(*r) >= 4) {
            // The callback may run long after this method has returned, so it holds a Ref and
            // checks it instead of capturing a bare this.
            eng::Ref<csStrikerexpupView> self(this);
            csMessagePopup::ShowQuestion(
                kWarnText,
                [self] {
                    if (csStrikerexpupView* v = self.get()) v->RequestExpup();
                },
                false);
            return;
        }
    }
    RequestExpup();
}

void csStrikerexpupView::RequestExpup() {
    const size_t m = m_arrMaterialstrikers.size(), k = m_hashSelecteditems.size();
    if (m + k == 0) {
        csMessagePopup::ShowPopup(kNoneText, false);
        return;
    }
    // Exactly kMaxMaterials strikers still pass. Neither tapping nor auto-select limits the
    // number, so this is where a larger choice is stopped, and it stays selected for the player to
    // reduce.
    if (m > kMaxMaterials) {
        csMessagePopup::ShowPopup(strikergrowth::kTooManyText, false);
        return;
    }
    std::vector<ZGS_MYITEM> chips;
    for (const auto& [item, count] : m_hashSelecteditems) {
        if (chips.size() >= kMaxChips) break;
        chips.push_back({item, count});
    }
    StopCoroutine("CoExpupMystriker");
    // The coroutine gets its own copy of the ids, so later taps do not alter a request already
    // under way.
    StartCoroutine(CoExpupMystriker(m_arrMaterialstrikers, std::move(chips)), "CoExpupMystriker");
}

// Both lists are taken by value so that they live in the coroutine's frame. The lambda below
// refers to them, and those references must stay valid while the call is awaited.
eng::Task csStrikerexpupView::CoExpupMystriker(std::vector<int32_t> materials,
                                               std::vector<ZGS_MYITEM> chips) {
    const int32_t myindex = m_Mystriker.m_iUniqindex;
    const ZGS_MYSTRIKER* old = Owned(myindex);
    // The old level has to be read before the call, since the owned record may be updated by the
    // time it returns. If the striker is not in the user's map, the view's own copy supplies it.
    const int32_t before = old != nullptr ? old->m_iLevel : m_Mystriker.m_iLevel;
    // An empty batch shows nothing, as before; a refusal or a reply that cannot be read the generic text.
    eng::TaskOf<csOutcome<ZGS_EXPUP_MYSTRIKER_SUCC_U>> call = csRequestTask::Call<ZGS_EXPUP_MYSTRIKER_SUCC_U>(
        [myindex, &materials, &chips](csNetworkManager& n) {
            return n.SendExpupMystriker(myindex, static_cast<int32_t>(materials.size()), materials,
                                        static_cast<int32_t>(chips.size()), chips);
        },
        {.overlayFrame = true, .showUnreadable = false});
    const csOutcome<ZGS_EXPUP_MYSTRIKER_SUCC_U> outcome = co_await call;
    ProcessExpupMystriker(outcome, before);
    csStrikerInfo* info = m_Strikerinfo.get();
    if (m_bLevelup && info != nullptr) {
        csIcon::SetActive(info->m_objLevelup, true);
        co_await eng::WaitSeconds(1.f);
        // The panel is fetched again after the one-second wait, because the earlier pointer may no
        // longer be valid.
        if (csStrikerInfo* still = m_Strikerinfo.get()) csIcon::SetActive(still->m_objLevelup, false);
    }
}

void csStrikerexpupView::ProcessExpupMystriker(const csOutcome<ZGS_EXPUP_MYSTRIKER_SUCC_U>& outcome,
                                               int32_t before) {
    // Only a success changes the view. An unreadable reply with a nonzero opcode brings up the
    // generic failure text, while other outcomes show nothing from here and leave the selection as
    // it was.
    if (outcome.ok())
        ShowExpup(outcome.value(), before);
    else if (outcome.unreadable() && outcome.answer().Opcode() != 0)
        csMessagePopup::ShowPopup(strikergrowth::kFailText, false);
}

void csStrikerexpupView::ShowExpup(const ZGS_EXPUP_MYSTRIKER_SUCC_U& rec, int32_t before) {
    m_hashSelecteditems.clear();
    m_arrMaterialstrikers.clear();
    RefreshChips();
    const ZGS_MYSTRIKER* filed = Owned(m_Mystriker.m_iUniqindex);
    // The record in the user's map is preferred, and the first entry of the reply serves when
    // there is none. It is copied, so the steps below do not depend on the map entry staying in
    // place.
    const ZGS_MYSTRIKER record = filed != nullptr ? *filed : rec.m_arrList[0];
    InitExpplusView(record, m_Opener.get(), true);
    // True only if the level really rose: 9 before and 10 now sets it, while exp gained within
    // level 10 does not. CoExpupMystriker reads it right afterwards to decide whether to show the
    // level-up object.
    m_bLevelup = before < record.m_iLevel;
    if (csBattleManage::INSTANCE) csBattleManage::ReloadStrikerlist(record);
}

// The level-up object is switched off along with the flag, so it is not still showing when the
// view is next opened.
void csStrikerexpupView::OnClickExit() {
    m_bLevelup = false;
    if (csStrikerInfo* info = m_Strikerinfo.get()) {
        csIcon::SetActive(info->m_objLevelup, false);
        info->DestroyStrikerinfo();
    }
    gameObject()->SetActive(false);
}

// ---- confirmation ----

void csStrikerdropquestion::InitStrikersdropQuestion(const std::vector<csStrikericon*>& icons) {
    eng::GameObject* list = m_tfItemlist.get();
    // Copies from the previous question are removed first, otherwise the list would grow each time
    // the panel opens.
    csUIView::DestroyChildren(list);
    if (list == nullptr) return;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kStrikericon);
    for (const csStrikericon* icon : icons) {
        eng::GameObject* copy = csUIView::PlaceUnder(tmpl, list);
        auto* c = copy != nullptr ? copy->GetComponent<csStrikericon>() : nullptr;
        if (c == nullptr) continue;
        // The panel works on copies, so the icons in the grid keep their place and selection. The
        // selected marker is hidden on each copy and its button disabled, as the copies are there
        // only to be looked at.
        c->CopyIcon(const_cast<csStrikericon*>(icon));
        csIcon::SetActive(c->m_objSelected, false);
        copy->SetActive(true);
        if (auto* button = copy->GetComponent<eng::Button>()) button->SetInteractable(false);
    }
}

// Agreeing here does not yet send anything: ExcuteDropstrikers may still raise its own warning
// about a valuable striker. The panel closes in either case, even if the parent view is gone.
void csStrikerdropquestion::OnClickedOK() {
    if (csStrikerexpupView* parent = m_Parent.get()) parent->ExcuteDropstrikers();
    gameObject()->SetActive(false);
}

// Only hides the panel, so the chosen strikers and chips remain selected in the view.
void csStrikerdropquestion::OnClickedCancel() { gameObject()->SetActive(false); }
