/*
 * Lets the player choose mental items for one striker, previews the gauge they would give, and
 * sends the choice as one request. InitMentalplusView takes the striker, draws its info and starts
 * a coroutine that fills the grid a frame later. Taps, the minus button and auto-select change one
 * map from item number to count, and the cell marks, the preview and the request are all taken
 * from it. A successful reply runs InitMentalplusView again with the updated record; a failed one
 * leaves the choice as it was.
 */
#include "game/screens/striker/csStrikermentalupview.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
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
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csFeeding.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// Limits the number of different items in a request, not the pieces: three items with 50 chosen of
// each count as 3.
constexpr size_t kMaxUse = 100;

using strikergrowth::Image0;

// Without loaded data the maximum is 0. Taps then stop at once, auto-select finds no gap to fill,
// and RefreshNextexp skips its division.
int32_t Full() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr && db->m_StrikerWeapondata ? db->m_StrikerWeapondata->MAXFATIGUE : 0;
}

}  // namespace

std::vector<csItem*> csStrikermentalupview::Cells() const { return feeding::Cells(m_tfItemlist.get()); }

void csStrikermentalupview::InitMentalplusView(const ZGS_MYSTRIKER& record, eng::GameObject* opener) {
    m_objOpener = opener;
    // The new cells come a frame later, so the old ones are emptied now; otherwise the previous
    // stacks would stay on show until then.
    for (csItem* cell : Cells()) feeding::Empty(cell);
    m_Mystriker = record;
    if (csStrikerInfo* info = m_Strikerinfo.get()) {
        const auto kind = strikergrowth::Kind(record.m_iStrikerindex);
        static const jsStrikerdata kNone;
        info->InitStrikerInfo(record, kind ? *kind : kNone, false);
    }
    SetMentalitems();
    // Comes last because it reads both the info panel's gauge and the choice, which SetMentalitems
    // has just cleared.
    RefreshNextexp();
}

void csStrikermentalupview::SetMentalitems() {
    m_hashSelecteditems.clear();
    m_lstItems = feeding::HeldItems(strikergrowth::kMentalBlock);
    // Stops a fill that is still waiting, so that two of them do not write the same grid.
    StopCoroutine("CoShowItems");
    StartCoroutine(CoShowItems(), "CoShowItems");
}

eng::Task csStrikermentalupview::CoShowItems() {
    co_await eng::NextFrame();
    // Puts the smallest values first. Auto-select depends on this order, as it walks the cells
    // from the front.
    feeding::SortByValue(m_lstItems);
    const eng::ObjectTemplate* row = m_objItemrow.get();
    feeding::FillGrid(
        m_tfItemlist.get(), [row](eng::GameObject* list) { return csUIView::PlaceUnder(row, list); },
        m_lstItems, kCells);
}

int32_t csStrikermentalupview::Chosen() const {
    // Summed in 64 bits and then clamped, so a huge choice ends at the int32 limit instead of
    // wrapping.
    int64_t sum = 0;
    for (const auto& [item, count] : m_hashSelecteditems)
        sum += static_cast<int64_t>(count) * strikergrowth::ItemValue(item);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t csStrikermentalupview::Current() const {
    const eng::Slider* gauge = m_Strikerinfo ? m_Strikerinfo->m_sldMental.get() : nullptr;
    // The gauge holds a fraction: 0.5 with a maximum of 100 gives 50 points, and the cast cuts off
    // any remainder.
    return gauge != nullptr ? static_cast<int32_t>(gauge->value() * static_cast<float>(Full())) : 0;
}

void csStrikermentalupview::RefreshNextexp() {
    eng::Slider* preview = m_sldNextexp.get();
    if (preview == nullptr) return;
    const eng::Slider* gauge = m_Strikerinfo ? m_Strikerinfo->m_sldMental.get() : nullptr;
    const int32_t full = Full();
    const float value = (gauge != nullptr ? gauge->value() : 0.f) +
                        (full > 0 ? static_cast<float>(Chosen()) / static_cast<float>(full) : 0.f);
    // Only the preview is capped: 0.7 plus 50 of 100 makes 1.2 and shows as 1, while the choice
    // keeps all its points.
    preview->SetValue(std::min(value, 1.f));
}

void csStrikermentalupview::ShowCell(csItem* cell) const {
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    feeding::ShowChosen(cell, it != m_hashSelecteditems.end() ? it->second : 0);
}

void csStrikermentalupview::OnClickedItem(eng::Object* cell) { TapItem(feeding::CellOf(cell)); }

void csStrikermentalupview::OnClickedMinusitem(eng::Object* cell) { MinusItem(feeding::CellOf(cell)); }

void csStrikermentalupview::TapItem(csItem* cell) {
    if (cell == nullptr || cell->ITEMINDEX == 0) return;
    // Tested before adding, so the last item may overshoot: at 70 of 100 an item worth 50 is
    // accepted, and the next tap is refused. The sum is 64-bit because Chosen can already be at
    // the int32 limit.
    if (static_cast<int64_t>(Chosen()) + Current() >= Full()) return;
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    if (it != m_hashSelecteditems.end()) {
        if (it->second >= cell->COUNT) return;
        ++it->second;
    } else {
        m_hashSelecteditems[cell->ITEMINDEX] = 1;
    }
    ShowCell(cell);
    RefreshNextexp();
}

void csStrikermentalupview::MinusItem(csItem* cell) {
    if (cell == nullptr) return;
    const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
    if (it == m_hashSelecteditems.end()) return;
    // An entry that reaches 0 is erased, because OnClickedItemuse takes the map's size as the
    // number of items chosen. ShowCell looks the item up again and so does not touch the erased
    // iterator.
    if (--it->second < 1) m_hashSelecteditems.erase(it);
    ShowCell(cell);
    RefreshNextexp();
}

void csStrikermentalupview::OnClickedAutocheck() {
    // Earlier picks stay and only the remaining gap is filled. At 70 of 100 with 50 chosen the gap
    // is -20 and nothing is added.
    int64_t need = static_cast<int64_t>(Full()) - Current() - Chosen();
    for (csItem* cell : Cells()) {
        if (need <= 0) break;
        if (cell->ITEMINDEX <= 0 || Image0(cell) == nullptr || !Image0(cell)->activeSelf()) continue;
        const auto it = m_hashSelecteditems.find(cell->ITEMINDEX);
        const int32_t chosen = it != m_hashSelecteditems.end() ? it->second : 0;
        const int64_t v = strikergrowth::ItemValue(cell->ITEMINDEX);
        // Leaving out values of 0 or less also keeps the division below from dividing by zero.
        if (chosen >= cell->COUNT || v <= 0) continue;
        // Rounded up so that the gap closes if the stack allows: 60 points from items worth 10
        // need (60 + 9) / 10 = 6, and 80 from items worth 50 need (80 + 49) / 50 = 2, passing the
        // goal by 20.
        const int64_t add = std::min<int64_t>(cell->COUNT - chosen, (need + v - 1) / v);
        m_hashSelecteditems[cell->ITEMINDEX] = chosen + static_cast<int32_t>(add);
        ShowCell(cell);
        need -= v * add;
    }
    RefreshNextexp();
}

void csStrikermentalupview::OnClickedItemuse() {
    const size_t n = m_hashSelecteditems.size();
    if (n == 0) {
        csMessagePopup::ShowPopup(kNoneText, false);
        return;
    }
    if (n > kMaxUse) {
        csMessagePopup::ShowPopup(strikergrowth::kTooManyText, false);
        return;
    }
    std::vector<ZGS_MYITEM> items;
    for (const auto& [item, count] : m_hashSelecteditems) items.push_back({item, count});
    StopCoroutine("CoMentalupMystriker");
    StartCoroutine(CoMentalupMystriker(std::move(items)), "CoMentalupMystriker");
}

// The items are taken by value so that they live in the coroutine's own frame; the lambda refers
// to them, and the caller's vector is gone once OnClickedItemuse returns.
eng::Task csStrikermentalupview::CoMentalupMystriker(std::vector<ZGS_MYITEM> items) {
    const int32_t myindex = m_Mystriker.m_iUniqindex;
    // An empty batch shows nothing, as before; a refusal or a reply that cannot be read the generic text.
    eng::TaskOf<csOutcome<ZGS_MENTALUP_MYSTRIKER_SUCC_U>> call =
        csRequestTask::Call<ZGS_MENTALUP_MYSTRIKER_SUCC_U>(
            [myindex, &items](csNetworkManager& n) {
                return n.SendMentalupMystriker(myindex, static_cast<int32_t>(items.size()), items);
            },
            {.overlayFrame = true, .showUnreadable = false});
    const csOutcome<ZGS_MENTALUP_MYSTRIKER_SUCC_U> outcome = co_await call;
    ProcessMentalupMystriker(outcome);
}

void csStrikermentalupview::ProcessMentalupMystriker(
    const csOutcome<ZGS_MENTALUP_MYSTRIKER_SUCC_U>& outcome) {
    // The call is made with showUnreadable off, so the text for an unreadable answer is shown
    // here, except when its opcode is 0.
    if (outcome.ok())
        ShowMentalup(outcome.value());
    else if (outcome.unreadable() && outcome.answer().Opcode() != 0)
        csMessagePopup::ShowPopup(strikergrowth::kFailText, false);
}

void csStrikermentalupview::ShowMentalup(const ZGS_MENTALUP_MYSTRIKER_SUCC_U& rec) {
    m_hashSelecteditems.clear();
    // Prefers the record in the user state and falls back to the reply's first entry. Without a
    // user manager the iterator is a blank one, which the null test in the next condition keeps
    // from being compared.
    const csUserManager* user = csUserManager::INSTANCE.get();
    const auto it = user != nullptr ? user->m_hashMystrikers.find(m_Mystriker.m_iUniqindex)
                                    : decltype(user->m_hashMystrikers.end()){};
    const ZGS_MYSTRIKER record =
        user != nullptr && it != user->m_hashMystrikers.end() ? it->second : rec.m_arrList[0];
    InitMentalplusView(record, m_objOpener.get());
    if (csBattleManage* hub = csBattleManage::INSTANCE.get()) {
        if (csBattleshipsetting* team = hub->m_Battleshipsetting.get();
            team != nullptr && team->gameObject()->activeInHierarchy())
            team->OnUseStrikeritemSucc(record);
        csBattleManage::ReloadStrikerlist(record);
    }
}

void csStrikermentalupview::OnClickedExit() {
    // The choice stays in the map here; the next InitMentalplusView clears it.
    if (csStrikerInfo* info = m_Strikerinfo.get()) info->DestroyStrikerinfo();
    gameObject()->SetActive(false);
}
