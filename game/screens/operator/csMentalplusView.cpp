/*
 * Opening stores the operator's record, fills the info and skill panels, drops the old choice and
 * starts a coroutine that fills the grid a frame later. Taps, minus and auto-select change that
 * shared choice, then redraw the cell's count and the previewed gauge. Use sends the choice as one
 * request, and a success goes back through the opening path with the updated record. The current
 * mental is read from the info panel's gauge, so that panel has to be filled before anything is
 * added up.
 */
#include "game/screens/operator/csMentalplusView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csSkillbox.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csFeeding.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMentalplusOpen.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csPreview.h"
#include "game/ui/csRequestTask.h"

namespace {

// Without loaded tables this is 0, which makes taps and auto-select stop at once and the preview
// add nothing.
int32_t MaxFatigue() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr && db->m_Services ? db->m_Services->MAXFATIGUE : 0;
}

}  // namespace

// ---- rules ----

int32_t csMentalplusView::MentalValue(int32_t item) { return feeding::ItemValue(item); }

// Read from the gauge and not from the record, so that progress made in a bed counts: a record of
// 40 whose gauge already stands at 0.6 of 100 gives 60. Fractions of a point are cut off.
int32_t csMentalplusView::CurrentMental() const {
    const csOperatorInfo* info = m_Operatorinfo.get();
    const eng::Slider* gauge = info != nullptr ? info->m_sldMental.get() : nullptr;
    const float value = gauge != nullptr ? gauge->value() : 0.f;
    return static_cast<int32_t>(value * static_cast<float>(MaxFatigue()));
}

int64_t csMentalplusView::Chosenmental() const {
    int64_t sum = 0;
    // The count is widened before the multiplication, so a large stack cannot overflow 32 bits.
    for (const ZGS_MYITEM& e : m_hashSelecteditems.Entries())
        sum += static_cast<int64_t>(e.m_iCount) * MentalValue(e.m_iItemindex);
    return sum;
}

// ---- opening ----

eng::GameObject* csMentalplusView::Room() const {
    if (eng::GameObject* room = m_Healingroom.get()) return room;
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    return hub != nullptr ? hub->Healingroom() : nullptr;
}

std::vector<csItem*> csMentalplusView::Cells() const { return feeding::Cells(m_tfItemlist.get()); }

void csMentalplusView::OnOpenMessage(eng::Object* arg) {
    if (auto* open = dynamic_cast<csMentalplusOpen*>(arg))
        InitMentalplusView(open->record, open->opener.get());
}

// Also runs after a successful use, to refill the open screen.
void csMentalplusView::InitMentalplusView(const ZGS_MYOPERATOR& record, eng::GameObject* opener) {
    m_objOpener = opener;
    // The new items arrive a frame later; until then the cells must not go on showing the previous
    // ones.
    for (csItem* cell : Cells()) feeding::Empty(cell);
    // Drawn above every screen opened before it: the healing room, and the operator list that the
    // detail screen shows again as this screen hides it (made after the lobby made this one).
    gameObject()->SetAsLastSibling();
    // Refills while open keep what the first pause found.
    m_bPausedpreview = csPreview::PauseCovered() || m_bPausedpreview;
    m_Myoperator = record;
    if (csOperatorInfo* info = m_Operatorinfo.get()) info->InitOperatorInfo(record, false, false);
    if (csSkillbox* box = m_Skillbox.get()) box->InitSkillbox(record, record.m_strRank, {}, nullptr, false);
    SetMentalitems();
    // Has to follow both the info panel, whose gauge it reads, and the cleared choice: the preview
    // then starts equal to the current mental.
    RefreshNextexp();
}

void csMentalplusView::SetMentalitems() {
    m_hashSelecteditems.Clear();
    m_lstItems = feeding::HeldItems(kMentalblock);
    // A second opening within the same frame replaces the pending fill, so two fills never run
    // over one list.
    StopCoroutine("CoShowItems");
    StartCoroutine(CoShowItems(), "CoShowItems");
}

eng::Task csMentalplusView::CoShowItems() {
    co_await eng::NextFrame();
    // Lowest value first. Auto-select walks the cells in this order, so the sort also decides
    // which items it spends first.
    feeding::SortByValue(m_lstItems);
    const eng::ObjectTemplate* row = m_pfItemrow.get();
    feeding::FillGrid(
        m_tfItemlist.get(), [row](eng::GameObject* list) { return csUIView::PlaceUnder(row, list); },
        m_lstItems, kCells);
}

// ---- preview and choice ----

void csMentalplusView::RefreshNextexp() {
    eng::Slider* next = m_sldNextexp.get();
    const csOperatorInfo* info = m_Operatorinfo.get();
    const eng::Slider* gauge = info != nullptr ? info->m_sldMental.get() : nullptr;
    const int32_t max = MaxFatigue();
    if (next == nullptr) return;
    const float now = gauge != nullptr ? gauge->value() : 0.f;
    const float add = max > 0 ? static_cast<float>(Chosenmental()) / static_cast<float>(max) : 0.f;
    // With 40 of 100 and one 20 chosen this is 0.4 + 0.2 = 0.6. The last item may pass full, so
    // the sum is capped at 1.
    next->SetValue(std::min(1.f, now + add));
}

void csMentalplusView::ShowChosen(csItem* cell) const {
    feeding::ShowChosen(cell, m_hashSelecteditems.Count(cell->ITEMINDEX));
}

void csMentalplusView::OnClickedItem(csItem* cell) {
    if (cell == nullptr || cell->ITEMINDEX == 0) return;
    // Checked before adding, so the last item may overshoot: at 80 of 100 a 50 is still taken, and
    // the next tap is refused.
    if (Chosenmental() + CurrentMental() >= MaxFatigue()) return;
    if (!m_hashSelecteditems.Add(cell->ITEMINDEX, cell->COUNT)) return;
    ShowChosen(cell);
    RefreshNextexp();
}

void csMentalplusView::OnClickedMinusitem(csItem* cell) {
    if (cell == nullptr || !m_hashSelecteditems.Remove(cell->ITEMINDEX)) return;
    ShowChosen(cell);
    RefreshNextexp();
}

void csMentalplusView::OnClickedAutocheck() {
    // Items already chosen by hand are kept and count towards the goal.
    int64_t need = static_cast<int64_t>(MaxFatigue()) - CurrentMental() - Chosenmental();
    for (csItem* cell : Cells()) {
        if (need <= 0) break;
        const eng::GameObject* icon = feeding::Icon(cell);
        if (icon == nullptr || !icon->activeSelf() || cell->ITEMINDEX <= 0) continue;
        const int64_t value = MentalValue(cell->ITEMINDEX);
        // Also keeps the divisions below from dividing by zero.
        if (value < 1) continue;
        const int64_t chosen = m_hashSelecteditems.Count(cell->ITEMINDEX);
        // Rounds up, limited by the units not yet chosen. With 60 to fill, two held 20s leave 20;
        // for a 50 that is 20 / 50 = 0 plus 1 for the remainder, so one is taken, need drops to
        // -30 and the loop ends.
        const int64_t units =
            std::min<int64_t>(cell->COUNT - chosen, need / value + (need % value != 0 ? 1 : 0));
        // Counts the accepted units, so need falls by what was really added even if Add refuses
        // early.
        int64_t added = 0;
        while (added < units && m_hashSelecteditems.Add(cell->ITEMINDEX, cell->COUNT)) ++added;
        if (added > 0) ShowChosen(cell);
        need -= value * added;
    }
    RefreshNextexp();
}

// ---- use ----

void csMentalplusView::OnClickedItemuse() {
    // Counts kinds, not units: two of the same item are one entry. Exactly 100 kinds still go out.
    const size_t n = m_hashSelecteditems.Entries().size();
    if (n == 0) {
        csMessagePopup::ShowPopup(kNoneText, false);
        return;
    }
    if (n > kMaxUse) {
        csMessagePopup::ShowPopup(kTooManyText, false);
        return;
    }
    StopCoroutine("CoUseitem");
    StartCoroutine(CoUseitem(m_hashSelecteditems.Entries()), "CoUseitem");
}

// The items are taken by value because the coroutine outlives the press that started it; the
// request lambda refers to this copy while the call is awaited.
eng::Task csMentalplusView::CoUseitem(std::vector<ZGS_MYITEM> items) {
    const int32_t myoperator = m_Myoperator.m_iUniqindex;
    const auto n = static_cast<int32_t>(items.size());
    // A use on an operator in a bed may come with the server's healing-out: the table applies the
    // whole batch. An empty batch shows nothing.
    eng::TaskOf<csOutcome<ZGS_USE_OPERATOR_ITEM_SUCC_U>> call =
        csRequestTask::Call<ZGS_USE_OPERATOR_ITEM_SUCC_U>(
            [myoperator, n, &items](csNetworkManager& net) {
                return net.SendUseOperatorItem(myoperator, n, items);
            },
            {.overlayFrame = true, .showUnreadable = false});
    const csOutcome<ZGS_USE_OPERATOR_ITEM_SUCC_U> outcome = co_await call;
    ProcessUseitem(outcome);
}

void csMentalplusView::ProcessUseitem(const csOutcome<ZGS_USE_OPERATOR_ITEM_SUCC_U>& outcome) {
    // Checked apart from the use's own result, since a healing-out in the batch changes the
    // lobby's quests even if the use did not succeed.
    if (!outcome.all<ZGS_HEALING_OUT_OPERATOR_SUCC_U>().empty())
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
    if (outcome.ok())
        ShowUsed(outcome.value());
    else if (outcome.unreadable() && outcome.answer().Opcode() != 0)
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
}

void csMentalplusView::ShowUsed(const ZGS_USE_OPERATOR_ITEM_SUCC_U& rec) {
    m_hashSelecteditems.Clear();
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub != nullptr) hub->RefreshQuest();
    const csUserManager* user = csUserManager::INSTANCE.get();
    const auto stored = user != nullptr ? user->m_hashMyoperators.find(m_Myoperator.m_iUniqindex)
                                        : decltype(user->m_hashMyoperators.end()){};
    // The reply has already been applied, so the stored record is preferred; the one in the reply
    // serves when none is stored.
    const ZGS_MYOPERATOR record =
        user != nullptr && stored != user->m_hashMyoperators.end() ? stored->second : rec.m_arrOperators[0];
    InitMentalplusView(record, m_objOpener.get());
    if (csBattleshipsetting* fleet = hub != nullptr ? hub->BattleshipSetting() : nullptr;
        fleet != nullptr && fleet->gameObject()->activeInHierarchy())
        fleet->OnUseOperatoritemSucc(record);
}

// ---- the healing room and closing ----

void csMentalplusView::OnClickedHealingroom() {
    eng::GameObject* room = Room();
    if (room == nullptr) return;
    // This screen was opened from the room, so closing it leads back. Opening the room again would
    // make the two screens each name the other as the one to return to.
    if (m_objHideBack.get() == room) {
        OnClickedExit();
        return;
    }
    // Sibling indexes compare only under one parent. With the room at 0 and this screen at 2,
    // taking the room out shifts this screen to 1 and the room lands at 2, above it. A room
    // already above must not move, or it would end up below.
    if (room->parent() == gameObject()->parent() && room->GetSiblingIndex() < gameObject()->GetSiblingIndex())
        room->SetSiblingIndex(gameObject()->GetSiblingIndex());
    // Set before the activation, which hides this screen; the room's exit then shows it again.
    if (auto* view = room->GetComponent<csUIView>()) view->m_objHideBack = gameObject();
    room->SetActive(true);
}

void csMentalplusView::OnClickedExit() {
    if (csOperatorInfo* info = m_Operatorinfo.get()) info->DestroyOperatorinfo();
    csUIView::OnClickedExit();
    // A preview left paused would stand still beside the team screens until they rebuild it: the
    // close starts again what the opening stopped, as every screen that covers it does.
    csPreview::RestartCovered(m_bPausedpreview);
}

// The screen is looked up at tap time, so a cell outside one ignores the tap.
void csMentalitemcell::OnTap() {
    if (auto* view = gameObject()->GetComponentInParent<csMentalplusView>()) view->OnClickedItem(this);
}

void csMentalitemcell::OnMinus() {
    if (auto* view = gameObject()->GetComponentInParent<csMentalplusView>()) view->OnClickedMinusitem(this);
}
