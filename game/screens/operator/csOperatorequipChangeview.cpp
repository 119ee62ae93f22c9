/*
 * Fills a screen with the owned equipment an operator could wear, sorts it and sends the equip
 * request for the chosen piece. InitEquipChangeview sets the operator and opener, builds the items
 * into list 0 and starts the sort task, which detaches them, orders them through Before and
 * attaches them again. A click on a sort button changes the key or direction and restarts that
 * task. ChangeEquip runs the request in a second task, and its outcome passes through
 * ProcessEquipOperatorequip to ShowEquipped, which hands the worn record to the opener. The items
 * reach this screen through a static parent pointer, so it must be set before they are used.
 */
#include "game/screens/operator/csOperatorequipChangeview.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorequipitem.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

namespace {

// While the list is being sorted its items hang outside the screen under the busy overlay. The
// hold gives both back however the task ends: stopped with its screen, the items go back under
// the list (or, when the list is gone, are destroyed with it).
class csSortHold {
public:
    using Lists = std::array<std::vector<eng::Ref<csOperatorequipitem>>, 2>;
    // Copies the lists, so the items can still be found and given back after the screen's own
    // vectors are sorted or cleared.
    csSortHold(eng::GameObject* parent, const Lists& lists) : m_Parent(parent), m_Items(lists) {
        if (csLoadingManager* lm = csLoadingManager::INSTANCE.get()) {
            m_Loading = lm;
            // Remembers whether an overlay really came up, so that Release hides only one this
            // hold has shown.
            m_bOverlay = lm->ShowLoadingView() != nullptr;
        }
        for (const auto& list : m_Items)
            for (const auto& item : list)
                if (csOperatorequipitem* it = item.get()) it->gameObject()->SetParent(nullptr, false);
    }
    // Covers a task that ends early: the items return in the order they had on entry. After an
    // explicit Release this call does nothing.
    ~csSortHold() { Release(m_Items); }
    csSortHold(const csSortHold&) = delete;
    csSortHold& operator=(const csSortHold&) = delete;
    // Attaches list 0 then list 1 in their order and lifts the overlay.
    void Release(const Lists& lists) {
        if (m_bDone) return;
        m_bDone = true;
        // The parent is read through its Ref at release time, because it may have been destroyed
        // while the task was waiting. Detached items would not go with it, hence the explicit
        // Destroy below.
        eng::GameObject* parent = m_Parent.get();
        for (const auto& list : lists)
            for (const auto& item : list)
                if (csOperatorequipitem* it = item.get()) {
                    if (parent != nullptr)
                        it->gameObject()->SetParent(parent, false);
                    else
                        eng::Destroy(it->gameObject());
                }
        if (csLoadingManager* lm = m_Loading.get(); lm && m_bOverlay) lm->HideLoadingView();
    }

private:
    eng::Ref<eng::GameObject> m_Parent;
    Lists m_Items;  // the detached items, for a task that is stopped
    eng::Ref<csLoadingManager> m_Loading;
    bool m_bOverlay = false;
    bool m_bDone = false;
};

}  // namespace

void csOperatorequipChangeview::OnCreate() {
    for (auto& list : m_lstEquipitems) list.clear();
    m_hashRankorders.clear();
    // Maps each grade text to its row's UNIQINDEX, which Before compares. Rows without a grade are
    // skipped, and emplace keeps the first row when a grade occurs twice.
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        for (const auto& row : db->m_arrOperatorlevelupinfo)
            if (row && row->RANKING) m_hashRankorders.emplace(*row->RANKING, row->UNIQINDEX);
    csOperatorequipitem::m_lpParentview = this;
    csUIView::OnCreate();
}

void csOperatorequipChangeview::OnShow() {
    if (csNavigator::CURRENT != nullptr) {
        const csUserManager* user = csUserManager::INSTANCE.get();
        // The key starts with the user index, so each account has its own progress. The default
        // 10000 lies below the range IsChangeviewTutorial accepts, so a missing entry starts
        // nothing, while 140005 passes (remainder 5).
        const int32_t s = eng::PlayerPrefs::GetInt(
            std::to_string(user != nullptr ? user->m_iUserindex : 0) + "_TUTORIALINDEX", 10000);
        const csJsondatas* db = csJsondatas::INSTANCE.get();
        // Without the tables the step counts as not completed and is started.
        if (IsChangeviewTutorial(s) && !(db != nullptr && db->IsTutorialMissionResult(s)))
            StartCoroutine(CoStartTutorial(s), "CoStartTutorial");
    }
    csUIView::OnShow();
}

eng::Task csOperatorequipChangeview::CoStartTutorial(int32_t tutorialindex) {
    co_await eng::NextFrame();
    // Read again after the frame's wait, since the navigator OnShow saw may be gone by now.
    csNavigator* nav = csNavigator::CURRENT;
    if (nav == nullptr) co_return;
    eng::GameObject* root = nav->LobbyRoot();
    nav->StartTutorial(tutorialindex, root != nullptr ? root->FindChild("Canvas") : nullptr, false);
}

void csOperatorequipChangeview::InitEquipChangeview(int32_t myoperatorindex, int32_t wornequip,
                                                    csOperatorSetting* opener) {
    m_OperatorSetting = opener;
    m_iMyoperatorindex = myoperatorindex;
    csOperatorequipitem::m_lpParentview = this;  // the items listed here report here
    // Walks from the last child down, so the remaining indexes stay valid even if a destroyed
    // child leaves the parent at once.
    if (eng::GameObject* parent = m_tfItemparent.get())
        for (int i = parent->childCount() - 1; i >= 0; --i) eng::Destroy(parent->GetChild(i));

    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    int32_t kind = 0;
    m_Operatordata = nullptr;
    // Two lookups: the owned operator's number gives its kind, and the kind gives the table row
    // with the element. If either fails, m_Operatordata stays null and the list stays empty.
    if (user != nullptr)
        if (const auto it = user->m_hashMyoperators.find(myoperatorindex);
            it != user->m_hashMyoperators.end())
            kind = it->second.m_iOperatorindex;
    if (db != nullptr)
        if (const auto it = db->m_hashOperators.find(kind); it != db->m_hashOperators.end())
            m_Operatordata = it->second;
    for (auto& list : m_lstEquipitems) list.clear();

    // Without the operator's kind row no element can be matched: nothing is listed.
    eng::GameObject* parent = m_tfItemparent.get();
    if (db != nullptr && user != nullptr && m_Operatordata && parent != nullptr && m_pfEquipitem) {
        for (const auto& [number, record] : user->m_hashMyoperatorequips) {
            const auto row = db->m_hashOperatorequips.find(record.m_iEquipindex);
            if (row == db->m_hashOperatorequips.end() || !row->second) continue;
            // Compares the owned piece's number, not its kind, so a second piece of the same kind
            // as the worn one is still listed.
            if (number == wornequip) continue;
            if (row->second->ELEMENT != m_Operatordata->ELEMENT) continue;
            eng::GameObject* obj = eng::Instantiate(m_pfEquipitem.get(), parent);
            auto* item = obj != nullptr ? obj->GetComponent<csOperatorequipitem>() : nullptr;
            if (item == nullptr) continue;
            obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
            obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            item->InitEquipitem(kind, record, false);
            m_lstEquipitems[0].emplace_back(item);
        }
    }
    if (eng::GameObject* notice = m_objAlimtext.get())
        notice->SetActive(m_lstEquipitems[0].empty() && m_lstEquipitems[1].empty());
    // A sort still running is stopped first, so two tasks never hold the items at the same time.
    StopCoroutine("CoSortEquipitems");
    StartCoroutine(CoSortEquipitems(), "CoSortEquipitems");
}

// Strict ordering for the sort: equal keys give false both ways, so stable_sort leaves such items
// in their present order. With m_iExp 30 and 50, ascending puts 30 first and descending puts 50
// first. An unknown sort type orders nothing.
bool csOperatorequipChangeview::Before(const ZGS_MYOPERATOREQUIP& a, const ZGS_MYOPERATOREQUIP& b) const {
    int64_t ka = 0, kb = 0;
    switch (m_iSorttype) {
        case 0:
            ka = a.m_iEquipindex, kb = b.m_iEquipindex;
            break;
        case 1:
            ka = a.m_iExp, kb = b.m_iExp;
            break;
        case 2: {
            // A grade the rank table lacks sorts first.
            const auto oa = m_hashRankorders.find(eng::Utf16ToUtf8(a.m_strRank));
            const auto ob = m_hashRankorders.find(eng::Utf16ToUtf8(b.m_strRank));
            // With positive orders in the table, the fallback 0 comes first when ascending and
            // last when descending.
            ka = oa != m_hashRankorders.end() ? oa->second : 0;
            kb = ob != m_hashRankorders.end() ? ob->second : 0;
            break;
        }
        default:
            return false;
    }
    const bool descending =
        m_iSorttype >= 0 && m_iSorttype < 3 && m_bSortdescending[static_cast<size_t>(m_iSorttype)];
    return descending ? ka > kb : ka < kb;
}

eng::Task csOperatorequipChangeview::CoSortEquipitems() {
    csSortHold hold(m_tfItemparent.get(), m_lstEquipitems);
    co_await eng::NextFrame();
    for (size_t i = 0; i < m_btnSorts.size(); ++i) {
        eng::Button* button = m_btnSorts[i].get();
        if (button == nullptr || !button->gameObject()->activeSelf()) continue;
        if (eng::GameObject* selected = button->gameObject()->FindChild("Selected"))
            selected->SetActive(static_cast<int32_t>(i) == m_iSorttype);
    }
    co_await eng::NextFrame();
    auto& list = m_lstEquipitems[0];
    // Must run before the sort, because the comparator dereferences both items without a check.
    std::erase_if(list, [](const eng::Ref<csOperatorequipitem>& item) { return !item; });
    std::stable_sort(list.begin(), list.end(), [this](const auto& a, const auto& b) {
        return Before(a->m_Myoperatorequip, b->m_Myoperatorequip);
    });
    // Passes the sorted lists. Left to the destructor, the items would come back in their old
    // order.
    hold.Release(m_lstEquipitems);
}

// The key indexes three-element arrays, so it must be 0 to 2. Clicking the current key flips its
// direction; another key is selected with the direction it last had. Starting from kind, one click
// on level sorts ascending, a second sorts descending with the arrows at 270, and level is still
// descending after a visit to kind.
void csOperatorequipChangeview::OnClickedSort(int32_t key) {
    if (key == m_iSorttype) {
        bool& descending = m_bSortdescending[static_cast<size_t>(key)];
        descending = !descending;
        const float angle = descending ? 270.f : 90.f;
        if (eng::Button* button = m_btnSorts[static_cast<size_t>(key)].get()) {
            eng::GameObject* obj = button->gameObject();
            if (eng::GameObject* arrow = obj->GetChild(1))
                arrow->transform()->SetLocalEulerAngles({0.f, 0.f, angle});
            if (eng::GameObject* selected = obj->FindChild("Selected"))
                if (eng::GameObject* arrow = selected->GetChild(2))
                    arrow->transform()->SetLocalEulerAngles({0.f, 0.f, angle});
        }
    }
    m_iSorttype = key;
    StopCoroutine("CoSortEquipitems");
    StartCoroutine(CoSortEquipitems(), "CoSortEquipitems");
}

// Only the two numbers go into the task, so the record need not outlive this call. A newer choice
// replaces a request still being awaited.
void csOperatorequipChangeview::ChangeEquip(const ZGS_MYOPERATOREQUIP& record) {
    StopCoroutine("CoChangeEquip");
    StartCoroutine(CoChangeEquip(record.m_iUniqindex, m_iMyoperatorindex), "CoChangeEquip");
}

eng::Task csOperatorequipChangeview::CoChangeEquip(int32_t myequipindex, int32_t myoperatorindex) {
    // No answer changes nothing; a refusal or a reply that cannot be read shows the generic text.
    eng::TaskOf<csOutcome<ZGS_EQUIP_OPERATOREQUIP_SUCC_U>> call =
        csRequestTask::Call<ZGS_EQUIP_OPERATOREQUIP_SUCC_U>(
            [=](csNetworkManager& n) { return n.SendEquipOperatorequip(myequipindex, myoperatorindex); },
            {.overlayFrame = true, .showUnreadable = false});
    // The call is told not to report unreadable replies itself; ProcessEquipOperatorequip decides
    // whether to show the text.
    const csOutcome<ZGS_EQUIP_OPERATOREQUIP_SUCC_U> outcome = co_await call;
    ProcessEquipOperatorequip(outcome);
}

// An unreadable outcome with opcode 0 stays silent, as does any other outcome that is neither ok
// nor unreadable.
void csOperatorequipChangeview::ProcessEquipOperatorequip(
    const csOutcome<ZGS_EQUIP_OPERATOREQUIP_SUCC_U>& outcome) {
    if (outcome.ok())
        ShowEquipped(outcome.value());
    else if (outcome.unreadable() && outcome.answer().Opcode() != 0)
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
}

// The reply supplies only the piece's number. The record comes from the user's owned equipment, so
// nothing is shown if the piece is not there.
void csOperatorequipChangeview::ShowEquipped(const ZGS_EQUIP_OPERATOREQUIP_SUCC_U& rec) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr || rec.m_iOperatorequip <= 0) return;
    if (const auto it = user->m_hashMyoperatorequips.find(rec.m_iOperatorequip);
        it != user->m_hashMyoperatorequips.end())
        if (csOperatorSetting* opener = m_OperatorSetting.get()) {
            // A copy, so the opener's record does not depend on the map entry staying in place
            // during the call.
            const ZGS_MYOPERATOREQUIP worn = it->second;
            opener->ChangeEquip(worn);
        }
}

void csOperatorequipChangeview::OnClickedExit() {
    csUIView::OnClickedExit();
    // The Ref tests false once the opener has been destroyed, and then only this screen's own exit
    // runs.
    if (csOperatorSetting* opener = m_OperatorSetting.get()) opener->OnClickExitAccessory();
}
