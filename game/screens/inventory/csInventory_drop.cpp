// The equipment dismantle mode of the inventory's two equipment tabs.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Toggle.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/screens/inventory/csEquipdropQuestionpopup.h"
#include "game/screens/inventory/csInventory.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

namespace {

// Both OnClickedDropstart and ExcuteDropEquips show this text when m_arrDropequips is empty.
constexpr const char* kNothingPicked = "분해할 장비를 선택하세요.";
// The limit is written out in this text, while the check itself uses kMaxDrop, so the two have to
// change together.
constexpr const char* kTooMany = "최대 1000개까지 선택할 수 있습니다.";
// The item number under which ShowGained lists the gold, so that it appears as one more entry
// beside the gained items.
constexpr int32_t kGoldItem = 7;

// The lobby hub as an upgrade view's opener, unless the view opens inside the hub's object (it
// holds the canvas here): hiding that opener would hide the view with it.
void SetHubOpener(eng::GameObject* view) {
    auto* screen = view->GetComponent<csUIView>();
    if (screen == nullptr) return;
    eng::GameObject* hub = csLobbyHub::CURRENT != nullptr ? csLobbyHub::CURRENT->HubObject() : nullptr;
    // Both outcomes assign. The operator upgrade view is reused between taps, so an opener left
    // from an earlier opening is overwritten, with null when there is no hub or the view sits
    // inside it.
    screen->m_objHideBack = hub != nullptr && !view->transform()->IsChildOf(hub->transform()) ? hub : nullptr;
}

bool Contains(const std::vector<int32_t>& v, int32_t x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Slots 0 and 1 stand for grades C and B, slots 2 to 4 for levels 1 to 3, as Wanted reads them. A
// slot without a toggle counts as off.
bool On(const std::array<eng::Ref<eng::Toggle>, 5>& toggles, size_t i) {
    const eng::Toggle* t = toggles[i].get();
    return t != nullptr && t->isOn();
}

// Whether the automatic selection takes a piece of this grade and level.
bool Wanted(const std::array<eng::Ref<eng::Toggle>, 5>& toggles, const std::u16string& rank, int32_t level) {
    // One toggle of each group has to match. With slots 0, 1 and 2 on, a C piece of level 1 is
    // taken and a B piece of level 2 is not; with only grade toggles on, nothing is. A grade other
    // than C or B is never taken.
    const bool grade = (rank == u"C" && On(toggles, 0)) || (rank == u"B" && On(toggles, 1));
    const bool lv =
        (level == 1 && On(toggles, 2)) || (level == 2 && On(toggles, 3)) || (level == 3 && On(toggles, 4));
    return grade && lv;
}

// Shows the gold and the items a dismantle gained.
template <class Rec>
void ShowGained(const Rec& rec) {
    // The gold goes in first and the items of the reply follow in their own order. This function
    // only displays: it writes nothing to csUserManager.
    csItemrecvPopup::csItems shown{ZGS_MYITEM{kGoldItem, rec.m_iRecvgold}};
    shown.insert(shown.end(), rec.m_arrRecvitems.begin(), rec.m_arrRecvitems.end());
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMygold();
    csItemrecvPopup::ShowItemrecvPopup(&shown);
}

// Anything but the success reply is applied and shown nowhere: the tab is listed again.
csRequestTask::CallOptions DropOptions() {
    return {.overlayFrame = true, .showRefusal = false, .showUnreadable = false};
}

}  // namespace

void csInventory::OnClickedDroplist() {
    // The picks are dropped on entering and on leaving alike, so a selection never carries over
    // from one use of the mode to the next.
    m_arrDropequips.clear();
    m_bDropequipmode = !m_bDropequipmode;
    SetDroplistLabel(m_bDropequipmode ? "csInventory1-2" : "csInventory1-1");
    if (eng::GameObject* o = m_btnDropstart.get()) o->SetActive(m_bDropequipmode);
    if (eng::GameObject* o = m_objAutoselect.get()) o->SetActive(m_bDropequipmode);
    LoadItemlist(m_iInventorytype);
}

// Flips one piece in or out of m_arrDropequips. The mark on the cell decides the direction and the
// list follows it, so the two have to agree. Cells with number 0 and pieces that are worn or
// locked are ignored without a message.
void csInventory::PickEquip(eng::Object* cellArg, bool operatorequip) {
    const int32_t uniq = CellIndex(cellArg);
    if (uniq == 0) return;
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    if (operatorequip) {
        // The piece is looked up in the user's own map and not in the drawn list, so its current
        // wearer and lock decide. A wearer index above 0 means worn, a lock of 1 means locked.
        const auto it = um->m_hashMyoperatorequips.find(uniq);
        if (it == um->m_hashMyoperatorequips.end() || it->second.m_iOperatoruniqindex > 0 ||
            it->second.m_iLock == 1)
            return;
    } else {
        const auto it = um->m_hashMyspaceshipquips.find(uniq);
        if (it == um->m_hashMyspaceshipquips.end() || it->second.m_iSpaceshipuniqindex > 0 ||
            it->second.m_iLock == 1)
            return;
    }
    // The tap may hand over the cell's object or its csItem component; the component is resolved
    // to its object.
    eng::GameObject* cell = dynamic_cast<eng::GameObject*>(cellArg);
    if (cell == nullptr)
        if (auto* item = dynamic_cast<csItem*>(cellArg)) cell = item->gameObject();
    // The mark is found by position, as the second child of the cell's first child. Reordering the
    // children of the cell prefab would make this line toggle a different object.
    eng::GameObject* mark = inventory::Child(inventory::Child(cell, 0), 1);
    if (mark == nullptr) return;
    mark->SetActive(!mark->activeSelf());
    if (mark->activeSelf()) {
        // A number must stay unique here, because the size of the vector becomes the count that is
        // sent.
        if (!Contains(m_arrDropequips, uniq)) m_arrDropequips.push_back(uniq);
    } else {
        std::erase(m_arrDropequips, uniq);
    }
}

void csInventory::OnClickedOperatorequipItem(eng::Object* cell) {
    if (m_bDropequipmode) {
        PickEquip(cell, true);
        return;
    }
    const int32_t uniq = CellIndex(cell);
    eng::GameObject* view = m_OperatorequipUpgradeview.get();
    if (uniq == 0 || view == nullptr) return;
    // The opener is set before the view is activated, so that m_objHideBack is already in place
    // for whatever runs on activation.
    SetHubOpener(view);
    view->SetActive(true);
    eng::SendMessage(view, "InitOperatorequipUpgrade", uniq);
}

// Unlike the operator view, which is one existing object switched on again, this view is
// instantiated from its template on each tap outside the dismantle mode.
void csInventory::OnClickedSpaceshipequipItem(eng::Object* cell) {
    if (m_bDropequipmode) {
        PickEquip(cell, false);
        return;
    }
    const int32_t uniq = CellIndex(cell);
    eng::GameObject* canvas = csUIView::SceneCanvas();
    const eng::ObjectTemplate* tmpl = m_pfSpaceshipequipUpgradeview.get();
    if (uniq == 0 || canvas == nullptr || tmpl == nullptr) return;
    eng::GameObject* view = eng::Instantiate(tmpl, canvas);
    if (view == nullptr) return;
    view->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    view->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* rt = view->rectTransform())
        if (auto* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    // This has to follow Instantiate, since the test inside depends on where in the hierarchy the
    // view was placed.
    SetHubOpener(view);
    view->SetActive(true);
    eng::SendMessage(view, "InitSpaceshipequipUpgrade", uniq);
}

// Adds to the current picks and removes none, so pieces tapped by hand stay picked. It walks the
// full equipment lists and not the drawn cells, so it also takes pieces that have no cell on
// screen. No limit applies here; ExcuteDropEquips checks the number.
void csInventory::OnClickedAutoselect() {
    if (!m_bDropequipmode) return;
    if (m_iInventorytype == 4) {
        for (const ZGS_MYOPERATOREQUIP& e : m_lstOperatorequips) {
            if (e.m_iOperatoruniqindex > 0 || e.m_iLock == 1 || Contains(m_arrDropequips, e.m_iUniqindex))
                continue;
            // A piece without level data is passed over, since there would be no level to compare
            // with the toggles.
            const jsOperatorequipLevelinfo* info = inventory::OperatorequipLevel(e);
            if (info == nullptr || !Wanted(m_tglRanks, e.m_strRank, info->LEVEL)) continue;
            m_arrDropequips.push_back(e.m_iUniqindex);
        }
    } else {
        for (const ZGS_MYSPACESHIPEQUIP& e : m_lstSpaceshipequips) {
            if (e.m_iSpaceshipuniqindex > 0 || e.m_iLock == 1 || Contains(m_arrDropequips, e.m_iUniqindex))
                continue;
            const int32_t level = inventory::SpaceshipequipLevel(e);
            if (!Wanted(m_tglRanks, e.m_strRank, level)) continue;
            m_arrDropequips.push_back(e.m_iUniqindex);
        }
    }
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) return;
    // A second pass brings the marks of the drawn cells in line with the picks. It only switches
    // marks on, and it skips cells whose ITEMINDEX is 0 because they hold no piece.
    for (int r = 0; r < list->childCount(); ++r) {
        auto* row = list->GetChild(r)->GetComponent<csInventoryitems>();
        if (row == nullptr) continue;
        for (int32_t c = 0; c < 5; ++c) {
            eng::GameObject* cell = row->Cell(c);
            const csItem* item = cell != nullptr ? cell->GetComponent<csItem>() : nullptr;
            if (item != nullptr && item->ITEMINDEX != 0 && Contains(m_arrDropequips, item->ITEMINDEX))
                inventory::ShowChild(inventory::Child(cell, 0), "Select", true);
        }
    }
}

// Only opens the question and sends nothing. The popup receives this window, the picks and the
// tab, and ExcuteDropEquips does the sending.
void csInventory::OnClickedDropstart() {
    if (m_arrDropequips.empty()) {
        csMessagePopup::ShowPopup(kNothingPicked);
        return;
    }
    // Taken from the first cell of the first row, and still null when the list has no rows. It is
    // a plain pointer to a cell that belongs to the list.
    const csItem* cellTemplate = nullptr;
    if (eng::GameObject* list = m_tfItemlist.get(); list != nullptr && list->childCount() > 0)
        if (auto* row = list->GetChild(0)->GetComponent<csInventoryitems>())
            if (eng::GameObject* cell = row->Cell(0)) cellTemplate = cell->GetComponent<csItem>();
    eng::GameObject* canvas = csUIView::SceneCanvas();
    // The template assigned to the window wins; the one loaded by path is the fallback.
    const eng::ObjectTemplate* tmpl = m_pfQuestionpopup.get();
    if (tmpl == nullptr)
        tmpl = eng::Resources::Load<eng::ObjectTemplate>(csEquipdropQuestionpopup::kTemplate);
    if (canvas == nullptr || tmpl == nullptr) return;
    eng::GameObject* obj = eng::Instantiate(tmpl, canvas);
    if (obj == nullptr) return;
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* rt = obj->rectTransform())
        if (auto* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    obj->SetActive(true);
    if (auto* popup = obj->GetComponent<csEquipdropQuestionpopup>())
        popup->InitEquipdropQuestion(this, m_arrDropequips, m_iInventorytype, cellTemplate);
}

// Runs separately from OnClickedDropstart, so it tests the picks again before sending. The tab
// type selects the request, and tabs other than 4 and 5 are ignored.
void csInventory::ExcuteDropEquips() {
    if (m_iInventorytype != 4 && m_iInventorytype != 5) return;
    if (m_arrDropequips.empty()) {
        csMessagePopup::ShowPopup(kNothingPicked);
        return;
    }
    // The limit is inclusive: 1000 picks are sent, 1001 show the text and send nothing.
    if (m_arrDropequips.size() > static_cast<size_t>(kMaxDrop)) {
        csMessagePopup::ShowPopup(kTooMany);
        return;
    }
    const int32_t count = static_cast<int32_t>(m_arrDropequips.size());
    // The coroutine takes the vector by value and so owns a copy. Clearing or changing
    // m_arrDropequips while the reply is pending cannot alter what was asked for.
    if (m_iInventorytype == 4)
        StartCoroutine(CoDropOperatorequips(count, m_arrDropequips), "CoDropOperatorequips");
    else
        StartCoroutine(CoDropSpaceshipequips(count, m_arrDropequips), "CoDropSpaceshipequips");
}

eng::Task csInventory::CoDropOperatorequips(int32_t count, std::vector<int32_t> uniqs) {
    eng::TaskOf<csOutcome<ZGS_DROP_OPERATOREQUIPS_SUCC_U>> call =
        csRequestTask::Call<ZGS_DROP_OPERATOREQUIPS_SUCC_U>(
            [count, uniqs](csNetworkManager& n) { return n.SendDropOperatorequips(count, uniqs); },
            DropOptions());
    const csOutcome<ZGS_DROP_OPERATOREQUIPS_SUCC_U> outcome = co_await call;
    // The gains are shown only for a decoded success reply, but the list is loaded again in either
    // case.
    if (outcome.ok()) ProcessDropOperatorequips(outcome.value());
    LoadItemlist(4);
}

// Works like CoDropOperatorequips, with the spaceship request and tab 5.
eng::Task csInventory::CoDropSpaceshipequips(int32_t count, std::vector<int32_t> uniqs) {
    eng::TaskOf<csOutcome<ZGS_DROP_SPACESHIPEQUIPS_SUCC_U>> call =
        csRequestTask::Call<ZGS_DROP_SPACESHIPEQUIPS_SUCC_U>(
            [count, uniqs](csNetworkManager& n) { return n.SendDropSpaceshipequips(count, uniqs); },
            DropOptions());
    const csOutcome<ZGS_DROP_SPACESHIPEQUIPS_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessDropSpaceshipequips(outcome.value());
    LoadItemlist(5);
}

void csInventory::ProcessDropOperatorequips(const ZGS_DROP_OPERATOREQUIPS_SUCC_U& rec) { ShowGained(rec); }

void csInventory::ProcessDropSpaceshipequips(const ZGS_DROP_SPACESHIPEQUIPS_SUCC_U& rec) { ShowGained(rec); }
