/*
 * Loads and shows the relationship list for one reward type, with a tab per group. Opening it sets
 * the type, clears the rows and asks the server; a good answer leads to reading the local table,
 * grouping its rows, building the tabs and showing the first group. m_iRewardtype selects the
 * title, the table, the completed list and the caption source, so it is set before the request.
 * Which relationships are completed is read from csUserManager and not from the reply object.
 * After a claim the row calls back and the tabs' alerts are worked out again.
 */
#include "game/screens/relationship/csRelationshipView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/screens/relationship/csRelationitem.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLeftmenuTab.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// Completed returns a reference, so its empty result needs an object that outlives the call.
const std::vector<int32_t> kNone;

std::string CodeText(std::string_view key) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? db->m_Popupcodes.GetText(key) : std::string();
}

}  // namespace

// Gives the completed indexes of the current reward type. A missing manager or a type outside the
// array yields the empty list, so callers can search the result without a test. Otherwise the
// reference points into the manager's own data.
const std::vector<int32_t>& csRelationshipView::Completed() const {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || m_iRewardtype < 0 ||
        static_cast<size_t>(m_iRewardtype) >= um->m_arrRelationCompleteindexes.size())
        return kNone;
    return um->m_arrRelationCompleteindexes[static_cast<size_t>(m_iRewardtype)];
}

// True when at least one row of the group can be claimed now; a group number that is not in the
// list gives false.
bool csRelationshipView::GroupAlert(int32_t group, const csRelationowned& owned) const {
    for (const auto& [number, rows] : m_dicRelationgroups) {
        if (number != group) continue;
        const std::vector<int32_t>& completed = Completed();
        return std::any_of(rows.begin(), rows.end(),
                           [&](const csRelationrow& r) { return r.IsReady(completed, owned); });
    }
    return false;
}

void csRelationshipView::InitRelationshipView(int rewardtype) {
    if (eng::GameObject* title = gameObject()->FindChild("Title"); title && title->FindChild("Titlelayount"))
        if (eng::GameObject* kor = title->FindChild("Titlelayount")->FindChild("Titlekor"))
            if (auto* text = kor->GetComponent<eng::Text>())
                text->SetText(CodeText(rewardtype == 0 ? "csRelationshipView1-1" : "csRelationshipView1-2"));
    // The reply handler reads this field and not a parameter, so it must already hold the new type
    // when the request starts.
    m_iRewardtype = rewardtype;
    DestroyChildren(m_tRelationitemparent.get());
    // Ends an earlier request of this view, whose answer would otherwise be drawn under the type
    // just set.
    StopCoroutine("CoGetMyrelationships");
    StartCoroutine(CoGetMyrelationships(rewardtype), "CoGetMyrelationships");
}

eng::Task csRelationshipView::CoGetMyrelationships(int32_t rewardtype) {
    eng::TaskOf<csOutcome<ZGS_GET_MYRELATIONSHIPS_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_MYRELATIONSHIPS_SUCC_U>(
            [rewardtype](csNetworkManager& n) { return n.SendGetMyrelationships(rewardtype); },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_GET_MYRELATIONSHIPS_SUCC_U> outcome = co_await call;
    ProcessGetMyrelationships(outcome);
}

void csRelationshipView::ProcessGetMyrelationships(const csOutcome<ZGS_GET_MYRELATIONSHIPS_SUCC_U>& outcome) {
    if (outcome.givenUp()) return;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // An answer of another kind shows nothing; the refusal or a list that does not decode the failure.
    if (!outcome.ok() && !outcome.refusedAs<ZGS_GET_MYRELATIONSHIPS_FAIL_U>() &&
        !outcome.undecoded(ZGSProtocol::ZGS_GET_MYRELATIONSHIPS_SUCC_U))
        return;
    // What is left here is a good answer, a refusal or an unreadable list. Missing local data is
    // reported with the same popup. Past this test m_iRewardtype is a valid index, which
    // ShowRelationships relies on when it indexes the table without a check.
    if (!outcome.ok() || db == nullptr || csUserManager::INSTANCE == nullptr || m_iRewardtype < 0 ||
        static_cast<size_t>(m_iRewardtype) >= db->m_lstRelationships.size()) {
        csMessagePopup::ShowPopup(kFailText, false);
        return;
    }
    ShowRelationships(*db);
}

void csRelationshipView::ShowRelationships(const csJsondatas& data) {
    const csJsondatas* db = &data;
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    // The four containers are rebuilt together: m_dicRelationrows holds positions in
    // m_arrRelationrows and would point at wrong rows if one were kept.
    m_arrRelationrows.clear();
    m_dicRelationrows.clear();
    m_dicRelationgroups.clear();
    m_Captions.clear();
    for (const csRow& row : db->m_lstRelationships[static_cast<size_t>(m_iRewardtype)]) {
        csRelationrow read = csRelationrow::Read(row);
        if (!read.keyed) {
            eng::Debug::LogWarning("relationship row without a readable UNIQINDEX or GROUPINDEX skipped");
            continue;
        }
        // The size before the push is the position the row is about to get. A duplicate is skipped
        // before the push, so the stored positions stay right.
        if (!m_dicRelationrows.try_emplace(read.uniq, m_arrRelationrows.size()).second) {
            eng::Debug::LogWarning("relationship row {} listed twice; the first is kept", read.uniq);
            continue;
        }
        m_arrRelationrows.push_back(std::move(read));
    }
    // Collects runs of rows with the same group. For groups 1,1,2 the first row hands over an
    // empty run for group 0, which AddRelationgroup drops; the third row hands over the two rows
    // of group 1.
    int32_t group = 0;
    std::vector<csRelationrow> current;
    for (const csRelationrow& row : m_arrRelationrows) {
        if (row.group != group) {
            AddRelationgroup(group, std::move(current));
            // A moved-from vector has an unspecified content, so it is cleared before it is filled
            // again.
            current.clear();
            group = row.group;
        }
        current.push_back(row);
    }
    // The last run has no change of group after it and must be handed over here.
    AddRelationgroup(group, std::move(current));

    const csRelationowned owned = csRelationrow::Owned(*um);
    eng::GameObject* tabs = m_tfLeftmenuparent.get();
    eng::GameObject* closing = tabs != nullptr ? tabs->GetChild(0) : nullptr;
    csLeftmenuTab* first = nullptr;
    for (const auto& [number, rows] : m_dicRelationgroups) {
        const std::string caption = Caption(rows);
        // Kept by group number because CompleteRelationship sets the tabs up again and needs the
        // same caption.
        m_Captions[number] = caption;
        eng::GameObject* obj = PlaceUnder(m_pfLeftmenu.get(), tabs);
        auto* tab = obj != nullptr ? obj->GetComponent<csLeftmenuTab>() : nullptr;
        if (tab == nullptr) continue;
        tab->InitLeftmenu(gameObject(), number, caption, false, GroupAlert(number, owned));
        if (first == nullptr) first = tab;
    }
    // Goes behind the new tabs. The loops over the tabs leave out the last child for this reason.
    if (closing != nullptr) closing->transform()->SetAsLastSibling();
    if (first != nullptr) first->ShowSelected(true);
    m_iSelectedgroup = 1;
    ShowRelationgroup(1);
}

// Adds a run of rows to its group, creating the group at the end of the list if it is new. Groups
// thus keep the order of their first appearance in the table. Empty runs are dropped, so a stored
// group has at least one row.
void csRelationshipView::AddRelationgroup(int32_t group, std::vector<csRelationrow> rows) {
    if (rows.empty()) return;
    // Used with a stable sort, so rows with equal NUM keep their table order.
    const auto byNum = [](const csRelationrow& a, const csRelationrow& b) { return a.num < b.num; };
    // A group split across the table is kept as one.
    for (auto& [number, list] : m_dicRelationgroups)
        if (number == group) {
            list.insert(list.end(), rows.begin(), rows.end());
            // Sorted again after joining: NUM 1,3 followed by a later run with 2 ends as 1,2,3.
            std::stable_sort(list.begin(), list.end(), byNum);
            return;
        }
    std::stable_sort(rows.begin(), rows.end(), byNum);
    m_dicRelationgroups.emplace_back(group, std::move(rows));
}

// rows must not be empty, which AddRelationgroup ensures. The first row, the one with the lowest
// NUM, names the group.
std::string csRelationshipView::Caption(const std::vector<csRelationrow>& rows) const {
    const csRelationrow& head = rows.front();
    if (m_iRewardtype == 0) return std::string(csRelationrow::Cell(head.row, "TITLE_ENG"));
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // The whole cell has to be one number: "101" finds that operator's name, while "101,102" gives
    // an empty caption. Reading the cell directly also works for a row whose other cells do not
    // parse.
    const auto kind = csRelationrow::ReadInt(csRelationrow::Cell(head.row, "OPERATOR"));
    if (db == nullptr || !kind) return std::string();
    const auto it = db->m_hashOperators.find(*kind);
    return it != db->m_hashOperators.end() && it->second && it->second->NAME ? *it->second->NAME
                                                                             : std::string();
}

// Rebuilds the rows of one group from the player's current operators and completed list. An
// unknown group leaves the list empty.
void csRelationshipView::ShowRelationgroup(int32_t group) {
    eng::GameObject* parent = m_tRelationitemparent.get();
    DestroyChildren(parent);
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (parent == nullptr || um == nullptr) return;
    const csRelationowned owned = csRelationrow::Owned(*um);
    const std::vector<int32_t>& completed = Completed();
    // Shared by the rows of the loop; Records empties both before it fills them.
    std::vector<ZGS_MYOPERATOR> records;
    std::vector<std::shared_ptr<const jsOperatordata>> datas;
    for (const auto& [number, rows] : m_dicRelationgroups) {
        if (number != group) continue;
        for (const csRelationrow& row : rows) {
            eng::GameObject* obj = PlaceUnder(m_pfRelationitem.get(), parent);
            auto* item = obj != nullptr ? obj->GetComponent<csRelationitem>() : nullptr;
            if (item == nullptr) continue;
            row.Records(owned, csJsondatas::INSTANCE.get(), records, datas);
            const bool done = std::find(completed.begin(), completed.end(), row.uniq) != completed.end();
            item->InitRelationitem(gameObject(), row.uniq, row, done, records, datas);
        }
    }
    // From "Rows" over "Viewport" to "Scroll", the levels built by BuildRelationshipView.
    eng::GameObject* holder = parent->parent() != nullptr ? parent->parent()->parent() : nullptr;
    if (auto* scroll = holder != nullptr ? holder->GetComponent<eng::ScrollRect>() : nullptr)
        scroll->SetNormalizedPosition({0.f, 1.f});
    // The completed rows go behind the open ones, each keeping its order.
    std::vector<eng::GameObject*> done;
    // Collected first and moved afterwards, since moving a child inside this loop would shift the
    // following ones and skip some. With A and C completed, A,B,C becomes B,A,C.
    for (int i = 0; i < parent->childCount(); ++i) {
        eng::GameObject* child = parent->GetChild(i);
        auto* item = child->GetComponent<csRelationitem>();
        if (item != nullptr && item->m_objRecvedback && item->m_objRecvedback->activeSelf())
            done.push_back(child);
    }
    for (eng::GameObject* child : done) child->transform()->SetAsLastSibling();
}

void csRelationshipView::OnClickedLeftmenu(int group) {
    // A tap on the open tab changes nothing and spares the rebuild.
    if (group == m_iSelectedgroup) return;
    m_iSelectedgroup = group;
    // Marks the tab of the chosen group and unmarks the others; the last child is the closing node
    // and is left out.
    if (eng::GameObject* tabs = m_tfLeftmenuparent.get())
        for (int i = 0; i + 1 < tabs->childCount(); ++i)
            if (auto* tab = tabs->GetChild(i)->GetComponent<csLeftmenuTab>())
                tab->ShowSelected(tab->UNIQINDEX() == group);
    ShowRelationgroup(group);
}

// Redraws the tabs' alerts after a claim. The index is not needed because the alerts of the tabs
// are computed afresh. The rows are left alone: the caller is one of them, still in the middle of
// its own coroutine, and it has already marked and moved itself.
void csRelationshipView::CompleteRelationship(int32_t /*uniqindex*/) {
    // The claim's reply counted the relationship completed (the reply table); the tabs redraw.
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    const csRelationowned owned = csRelationrow::Owned(*um);
    eng::GameObject* tabs = m_tfLeftmenuparent.get();
    if (tabs == nullptr) return;
    for (int i = 0; i + 1 < tabs->childCount(); ++i) {
        auto* tab = tabs->GetChild(i)->GetComponent<csLeftmenuTab>();
        if (tab == nullptr) continue;
        // The tab is set up again with its new alert, then keeps its selected look.
        const int32_t group = tab->UNIQINDEX();
        // GroupAlert reads the completed list again, so a group whose last claimable row was just
        // taken loses its alert here.
        tab->InitLeftmenu(gameObject(), group, m_Captions[group], false, GroupAlert(group, owned));
        tab->ShowSelected(group == m_iSelectedgroup);
    }
}

void csRelationshipView::OnClickedExit() {
    // Hidden before it is destroyed, so the view is already out of sight whenever the destruction
    // takes effect.
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
