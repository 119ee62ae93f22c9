/*
 * Edits the user's lobby operator sets on local copies and saves them through the server.
 * InitLobbyeditView copies the sets out of the user manager, a row's edit button makes one copy
 * current, and the operator edit screen reads and writes that copy through CurrentSet. Picks
 * change only the copy until OnClickedComplete sends it; after a successful answer the copies are
 * taken from the user manager again. Selecting and deleting send a set's number and redraw the
 * list only once the server has agreed. The two views refer to each other, and the template
 * builder sets both links.
 */
#include "game/screens/lobby/csLobbyeditView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsUnitrecords.h"
#include "game/net/csNetworkManager.h"
#include "game/state/csOutcome.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

// The name of an owned operator's kind; empty for none or an unknown one.
std::string OperatorName(int32_t myoperatorindex) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (user == nullptr || db == nullptr) return {};
    // Two lookups: the owned record gives the operator's kind, and the kind gives the table row.
    // With 501 owned as kind 3, the name comes from row 3, not from row 501.
    const auto owned = user->m_hashMyoperators.find(myoperatorindex);
    if (owned == user->m_hashMyoperators.end()) return {};
    const auto row = db->m_hashOperators.find(owned->second.m_iOperatorindex);
    return row != db->m_hashOperators.end() && row->second && row->second->NAME ? *row->second->NAME
                                                                                : std::string();
}

// Called only after the server has accepted a save, a selection or a removal, so unsaved edits do
// not reach the hub this way.
void LobbyChanged() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->SetLobbyData();
}

}  // namespace

// Writes the pick into the current set's local copy; nothing is sent here. Ignored picks return
// before Redraw, so m_iRedraws counts only the ones that took effect.
void csLobbyOperatoreditView::SelectOperator(int32_t myoperatorindex, int32_t skinvalue) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    csLobbyeditView* editor = m_Lobbyeditview.get();
    NetLobbyeditset* set = editor ? editor->CurrentSet() : nullptr;
    if (user == nullptr || set == nullptr || !user->m_hashMyoperators.contains(myoperatorindex)) return;
    if (m_iSelectslot < 0 || m_iSelectslot >= static_cast<int32_t>(set->m_arrEditdatas.size())) return;
    // Worked out before the slot is written, since afterwards some slot would always be filled.
    // With four empty slots and slot 2 selected, the first pick makes 2 the delegate slot; a later
    // pick into slot 0 leaves it at 2.
    const bool first = std::none_of(set->m_arrEditdatas.begin(), set->m_arrEditdatas.end(),
                                    [](const ZGS_LOBBYOPERATOR& s) { return s.m_iMyoperator != 0; });
    ZGS_LOBBYOPERATOR& slot = set->m_arrEditdatas[static_cast<size_t>(m_iSelectslot)];
    slot.m_iMyoperator = myoperatorindex;
    slot.m_iSkinselect = skinvalue;
    slot.m_iMode = 0;
    if (first) set->m_iDelegateslot = m_iSelectslot;
    Redraw();
}

void csLobbyOperatoreditView::OnClickedSlot(int32_t slot) {
    if (slot < 0 || slot >= static_cast<int32_t>(NetLobbyeditslots{}.size())) return;
    m_iSelectslot = slot;
    Redraw();
}

// Safe to call with no current set: the names are then blanked and the selection marks still
// follow m_iSelectslot.
void csLobbyOperatoreditView::Redraw() {
    ++m_iRedraws;
    csLobbyeditView* editor = m_Lobbyeditview.get();
    const NetLobbyeditset* set = editor != nullptr ? editor->CurrentSet() : nullptr;
    // The same k indexes the labels and the set's slots, so both arrays must have the same length.
    for (size_t k = 0; k < m_strSlotnames.size(); ++k) {
        eng::Text* label = m_strSlotnames[k].get();
        if (label == nullptr) continue;
        label->SetText(set != nullptr ? OperatorName(set->m_arrEditdatas[k].m_iMyoperator) : std::string());
        // The mark is not under the label but beside it, as another child of the slot button,
        // hence the step up to the parent.
        if (eng::GameObject* mark = label->gameObject()->parent()->FindChild("Selected"))
            mark->SetActive(static_cast<int32_t>(k) == m_iSelectslot);
    }
}

// One filled slot out of the four is enough to save; only a set with every slot at 0 gets the
// message and stays unsent.
void csLobbyOperatoreditView::OnClickedComplete() {
    csLobbyeditView* editor = m_Lobbyeditview.get();
    const NetLobbyeditset* set = editor != nullptr ? editor->CurrentSet() : nullptr;
    if (set == nullptr) return;
    if (std::none_of(set->m_arrEditdatas.begin(), set->m_arrEditdatas.end(),
                     [](const ZGS_LOBBYOPERATOR& s) { return s.m_iMyoperator != 0; })) {
        csMessagePopup::ShowPopup(kNoOperatorText, false);
        return;
    }
    // The set is passed by value: the coroutine outlives this call, and picks made while the
    // answer is awaited must not change what was sent.
    StartCoroutine(CoChange(*set), "CoChangeLobbyoperatoredit");
}

eng::Task csLobbyOperatoreditView::CoChange(NetLobbyeditset saved) {
    eng::TaskOf<csOutcome<ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U>> call =
        csRequestTask::Call<ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U>([saved](csNetworkManager& n) {
            return n.SendChangeLobbyoperatoredit(saved.m_iUniqindex, saved.m_iDelegateslot,
                                                 saved.m_arrEditdatas);
        });
    const csOutcome<ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U> outcome = co_await call;
    // On failure the local copy is left as edited, so the user can press complete again.
    if (!outcome.ok()) co_return;
    // The set stays in the editor under the number the server gave it.
    if (csLobbyeditView* view = m_Lobbyeditview.get()) {
        // Rebuilding the list drops every local copy, including unsaved edits to other sets, and
        // makes the set in use current. The loop then moves back to the saved set by its number,
        // because its place may have changed: a set saved with number 0 comes back under a new
        // one.
        view->InitLobbyeditView();
        for (size_t i = 0; i < view->m_arrEditsets.size(); ++i)
            if (view->m_arrEditsets[i].m_iUniqindex == outcome.value().m_iEditindex)
                view->OnClickedEditset(static_cast<int32_t>(i));
    }
    LobbyChanged();
}

// Passes itself as the editor, which lets the picker hand its choice back through SelectOperator.
void csLobbyOperatoreditView::OnClickedChangeoperator() {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (csOperatorSelectViewBase* picker = csOperatorSelectViewBase::Open(hub ? hub->HubObject() : nullptr))
        picker->InitOperatorSelectView(true, this);
}

// Must run again whenever the user manager's sets change, as the view works on copies. Pointers
// got earlier from CurrentSet are invalid afterwards.
void csLobbyeditView::InitLobbyeditView() {
    m_arrEditsets.clear();
    m_iCurrentset = 0;
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) {
        ListEditsets();
        return;
    }
    for (const auto& [id, set] : user->m_hashMylobbyeditors) m_arrEditsets.push_back(set);
    // The map's order is not the display order, so the copies are sorted by number. With sets 9
    // and 4 and 9 in use, the list becomes 4, 9 and the current index 1.
    std::sort(
        m_arrEditsets.begin(), m_arrEditsets.end(),
        [](const NetLobbyeditset& a, const NetLobbyeditset& b) { return a.m_iUniqindex < b.m_iUniqindex; });
    // A user with no saved sets still gets one row to edit, made from the set in use.
    if (m_arrEditsets.empty()) m_arrEditsets.push_back(user->m_lpLobbyeditset);
    // When no set has the number of the one in use, the index stays at 0, the first row.
    for (size_t i = 0; i < m_arrEditsets.size(); ++i)
        if (m_arrEditsets[i].m_iUniqindex == user->m_lpLobbyeditset.m_iUniqindex)
            m_iCurrentset = static_cast<int32_t>(i);
    ListEditsets();
}

// The pointer goes straight into m_arrEditsets, so writing through it edits the list's copy. Fetch
// it anew after anything that refills the list, and do not keep it across a co_await.
NetLobbyeditset* csLobbyeditView::CurrentSet() {
    if (m_iCurrentset < 0 || m_iCurrentset >= static_cast<int32_t>(m_arrEditsets.size())) return nullptr;
    return &m_arrEditsets[static_cast<size_t>(m_iCurrentset)];
}

void csLobbyeditView::OnClickedExit() { gameObject()->SetActive(false); }

void csLobbyeditView::OnClickedEditset(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_arrEditsets.size())) return;
    m_iCurrentset = index;
    // The rows are redrawn to move the "Editing" mark; the sets themselves stay untouched, so
    // CoChange can call this while looping over them.
    ListEditsets();
    if (csLobbyOperatoreditView* edit = m_LobbyOperaotreditView.get()) {
        edit->gameObject()->SetActive(true);
        edit->Redraw();
    }
}

void csLobbyeditView::OnClickedSelect(int32_t number) {
    StartCoroutine(CoSelect(number), "CoSelectLobbyoperatoredit");
}

void csLobbyeditView::OnClickedDelete(int32_t number) {
    StartCoroutine(CoDelete(number), "CoDeleteLobbyoperatoredit");
}

// Number 0 asks for the random choice, any other for that set. The set being edited stays current;
// only the rows' marks are redrawn.
eng::Task csLobbyeditView::CoSelect(int32_t number) {
    eng::TaskOf<csOutcome<ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U>> call =
        csRequestTask::Call<ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U>(
            [number](csNetworkManager& n) { return n.SendSelectLobbyoperatoredit(number); });
    const csOutcome<ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U> outcome = co_await call;
    if (!outcome.ok()) co_return;
    ListEditsets();
    LobbyChanged();
}

// The full rebuild takes the list from the user manager and returns to the set in use, whichever
// set was being edited.
eng::Task csLobbyeditView::CoDelete(int32_t number) {
    eng::TaskOf<csOutcome<ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U>> call =
        csRequestTask::Call<ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U>(
            [number](csNetworkManager& n) { return n.SendDeleteLobbyoperatoredit(number); });
    const csOutcome<ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U> outcome = co_await call;
    if (!outcome.ok()) co_return;
    InitLobbyeditView();
    LobbyChanged();
}

void csLobbyeditView::ListEditsets() {
    eng::GameObject* list = m_tfEditsets.get();
    if (list == nullptr) return;
    csUIView::DestroyChildren(list);
    const csUserManager* um = csUserManager::INSTANCE.get();
    // Without a user manager this is 0, and since rows numbered 0 get no select switch, no row is
    // then shown as picked.
    const int32_t picked = um != nullptr ? um->m_iSelectededitorindex : 0;
    csTreeBuilder rows(list, this);
    for (size_t i = 0; i < m_arrEditsets.size(); ++i) {
        const int32_t number = m_arrEditsets[i].m_iUniqindex;
        csTreeBuilder row = rows.Node("Editset");
        row.Label("Number")->SetText(std::to_string(number));
        row.Node("Editing")->SetActive(static_cast<int32_t>(i) == m_iCurrentset);
        // Edit takes the row's place in the list, while Select and Delete take the set's number.
        // The place is right only as long as the rows are rebuilt after each change of
        // m_arrEditsets.
        row.Button("Edit", &csLobbyeditView::OnClickedEditset, static_cast<int32_t>(i));
        // A set the server has not numbered yet can be neither picked nor removed.
        if (number == 0) continue;
        eng::Button* select = row.Switch("Select", &csLobbyeditView::OnClickedSelect, number);
        const bool on = number == picked;
        if (eng::GameObject* o = select->gameObject()->FindChild("On")) o->SetActive(on);
        if (eng::GameObject* o = select->gameObject()->FindChild("Off")) o->SetActive(!on);
        row.Button("Delete", &csLobbyeditView::OnClickedDelete, number);
    }
}

namespace {

// Builds the list screen with the operator edit screen nested in it. Both start inactive: whoever
// opens the editor shows the first, and OnClickedEditset shows the second.
eng::GameObject* BuildLobbyeditView(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "LobbyeditView");
    auto* view = b.Target<csLobbyeditView>();
    view->m_bHideback = true;
    b.Exit("Exit", &csLobbyeditView::OnClickedExit);
    csTreeBuilder edit = b.Node("LobbyOperatoreditView");
    auto* operatoredit = edit.Target<csLobbyOperatoreditView>();
    operatoredit->m_Lobbyeditview = view;
    edit.Button("Changeoperator", &csLobbyOperatoreditView::OnClickedChangeoperator);
    for (int32_t slot = 0; slot < static_cast<int32_t>(NetLobbyeditslots{}.size()); ++slot) {
        csTreeBuilder button = edit.At(
            edit.Button("Slot" + std::to_string(slot), &csLobbyOperatoreditView::OnClickedSlot, slot));
        // Redraw finds the labels through this array, so slot k's label has to sit at index k.
        operatoredit->m_strSlotnames[static_cast<size_t>(slot)] = button.Label("Name");
        // Matches the initial m_iSelectslot of 0, so the mark is right before the first Redraw.
        button.Node("Selected")->SetActive(slot == 0);
    }
    edit.Button("Complete", &csLobbyOperatoreditView::OnClickedComplete);
    // Shown over the list for the set a row's edit button picks; its exit goes back to the list.
    edit.Exit("Exit", &csLobbyOperatoreditView::OnClickedExit);
    edit->SetActive(false);
    view->m_LobbyOperaotreditView = operatoredit;
    view->m_tfEditsets = b.Node("Editsets").obj();
    b.Button("Random", &csLobbyeditView::OnClickedRandom);
    b->SetActive(false);
    return b;
}

}  // namespace

void RegisterLobbyeditTemplates() {
    csUITemplates::Register(csLobbyeditView::kTemplatePath, BuildLobbyeditView);
}
