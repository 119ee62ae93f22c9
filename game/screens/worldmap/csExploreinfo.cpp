/*
 * Fills the set-up screen of one exploration and sends its start. InitExploreinfo loads the row
 * and lists the player's operators, taps then change m_arrOperators, and RefreshPlaces redraws
 * places, check marks and the start button from that array. The array is the single source of the
 * selection, so a change to it must be followed by RefreshPlaces. A start holds m_bSending while
 * it waits, which freezes the selection; success leaves the screen, and a refusal keeps it open
 * with the selection intact.
 */
#include "game/screens/worldmap/csExploreinfo.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsExplore.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csRequestTask.h"

namespace {

// Null without the tables or the row; callers hand the result on to the icon unchecked.
std::shared_ptr<const jsOperatordata> OperatorRow(int32_t operatorindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperators.find(operatorindex);
    return it != db->m_hashOperators.end() ? it->second : nullptr;
}

// Points into the user's own map, so the result must not be kept across a change to the operators.
// An id of 0, an empty place, gives null.
const ZGS_MYOPERATOR* Owned(int32_t id) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || id <= 0) return nullptr;
    const auto it = um->m_hashMyoperators.find(id);
    return it != um->m_hashMyoperators.end() ? &it->second : nullptr;
}

}  // namespace

// The text is built in a local buffer, so it is copied into a string before the buffer goes.
std::string csExploreinfo::FormatTime(int32_t seconds) {
    std::array<char, 24> buf{};
    return std::string(csExploretable::FormatTime(seconds, buf));
}

// A missing or empty list gives 3, two ranks give 2, and five ranks are cut to 3, the number of
// places the screen has.
int32_t csExploreinfo::PlacesOf(const jsExploretable& row) {
    if (!row.OPERATORRANK || row.OPERATORRANK->empty()) return kMaxPlaces;
    return std::min(static_cast<int32_t>(row.OPERATORRANK->size()), kMaxPlaces);
}

std::string_view csExploreinfo::StartFailText(int32_t result) {
    switch (result) {
        case 1:
            return "이미 탐사를 하고 있는 오퍼레이터입니다.";
        case 2:
            return "이미 탐사중입니다.";
        case 3:
            return "최대 탐사 한도 수를 초과하였습니다.";
        default:
            // Also the text for -1, which CoStartExplore passes when the answer cannot be read.
            return "시스템 오류입니다.\n같은 증상이 계속 나타난다면 앱을 재시작 해 주세요.";
    }
}

// Records pad their operator ids with 0, as in {13, 0, 0}, so an id of 0 has to be turned away
// first or it would match the padding. Records with no exploration index are skipped.
int32_t csExploreinfo::ExploringOf(int32_t operatorid) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || operatorid <= 0) return 0;
    for (const ExploreRecord& e : um->m_arrMyexplores)
        if (e.m_iExploreindex > 0 &&
            std::find(e.m_arrOperatoruniqindexes.begin(), e.m_arrOperatoruniqindexes.end(), operatorid) !=
                e.m_arrOperatoruniqindexes.end())
            return e.m_iExploreindex;
    return 0;
}

// The row is looked up before anything changes, so a false return leaves the earlier set-up as it
// was.
bool csExploreinfo::InitExploreinfo(int32_t exploreindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const jsExploretable* row = nullptr;
    if (db != nullptr)
        if (const auto it = db->m_hashExploretables.find(exploreindex); it != db->m_hashExploretables.end())
            row = it->second.get();
    if (row == nullptr) {
        eng::Debug::LogWarning("exploration {} is not in the table", exploreindex);
        return false;
    }
    m_iExploreindex = exploreindex;
    m_iPlaces = PlacesOf(*row);
    // The screen object is reused between openings, so the last selection has to be dropped here.
    m_arrOperators.fill(0);
    // Explorations have no name of their own: they are named after their mission.
    if (eng::Text* title = m_strTitle.get()) title->SetText(csExploretable::NameOf(*row));
    if (eng::Text* time = m_strTime.get()) time->SetText(FormatTime(row->TOTALTIME));

    eng::GameObject* list = m_tfOperatorlist.get();
    DestroyChildren(list);
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (list != nullptr && um != nullptr) {
        // The map's own order is not relied on: ids are collected, without records that have no
        // operator index, and sorted, so the list looks the same at each opening.
        std::vector<int32_t> ids;
        ids.reserve(um->m_hashMyoperators.size());
        for (const auto& [id, record] : um->m_hashMyoperators)
            if (record.m_iOperatorindex > 0) ids.push_back(id);
        std::sort(ids.begin(), ids.end());
        for (int32_t id : ids) {
            const ZGS_MYOPERATOR& record = um->m_hashMyoperators.at(id);
            eng::GameObject* obj = PlaceUnder(m_pfOperatoricon.get(), list);
            auto* icon = obj != nullptr ? obj->GetComponent<csOperatoricon>() : nullptr;
            if (icon == nullptr) continue;
            // The set-up passes its own object along, which is how a tap on the icon comes back to
            // OnClickedIcon.
            icon->InitIcon(gameObject(), record, OperatorRow(record.m_iOperatorindex), true, false);
            // Operators out on another exploration carry its tag.
            icon->SetExpedition(ExploringOf(id));
        }
    }
    // Runs after the list is built, because it also sets the check marks of the listed icons.
    RefreshPlaces();
    return true;
}

void csExploreinfo::OnClickedIcon(eng::GameObject* iconobj) {
    const auto* icon = iconobj != nullptr ? iconobj->GetComponent<csOperatoricon>() : nullptr;
    // Taps are dropped while a start is under way, so the screen keeps showing the selection that
    // was sent.
    if (icon == nullptr || m_bSending) return;
    const int32_t id = icon->m_Myoperatordata.m_iUniqindex;
    if (Owned(id) == nullptr) return;
    // Only the places the row shows are searched. With two places and {12, 11, 0}, a tap on a
    // third operator finds no empty place and changes nothing.
    const auto places = std::span(m_arrOperators).first(static_cast<size_t>(m_iPlaces));
    // Removal is tested before the exploring check, so a placed operator can be taken out even if
    // a record now has it on an exploration.
    if (const auto it = std::find(places.begin(), places.end(), id); it != places.end()) {
        *it = 0;
    } else if (ExploringOf(id) > 0) {
        csMessagePopup::ShowPopup(StartFailText(1));
        return;
    } else if (const auto empty = std::find(places.begin(), places.end(), 0); empty != places.end()) {
        *empty = id;
    }
    RefreshPlaces();
}

void csExploreinfo::RefreshPlaces() {
    bool any = false;
    for (int32_t i = 0; i < kMaxPlaces; ++i) {
        const size_t k = static_cast<size_t>(i);
        eng::GameObject* place = m_objPlaces[k].get();
        if (place == nullptr) continue;
        place->SetActive(i < m_iPlaces);
        // A place beyond the row's count, or one whose operator the player no longer holds, yields
        // no record and is emptied on the next line. The start button thus counts only operators
        // that can be sent.
        const ZGS_MYOPERATOR* record = i < m_iPlaces ? Owned(m_arrOperators[k]) : nullptr;
        if (record == nullptr) m_arrOperators[k] = 0;
        any = any || record != nullptr;
        if (csOperatoricon* icon = m_Placeicons[k].get()) {
            icon->gameObject()->SetActive(record != nullptr);
            if (record != nullptr) {
                icon->InitIcon(gameObject(), *record, OperatorRow(record->m_iOperatorindex), true, false);
                icon->SetExpedition(0);
            }
        }
        if (eng::GameObject* empty = place->FindChild("Empty")) empty->SetActive(record == nullptr);
    }
    if (eng::GameObject* list = m_tfOperatorlist.get())
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* icon = list->GetChild(i)->GetComponent<csOperatoricon>()) {
                const int32_t id = icon->m_Myoperatordata.m_iUniqindex;
                const bool placed =
                    std::find(m_arrOperators.begin(), m_arrOperators.end(), id) != m_arrOperators.end();
                // SetCheck flips the mark rather than setting it, so it is called only where the
                // mark differs from the selection; an unconditional call would undo correct marks
                // at each refresh.
                if (icon->ISCHECK() != placed) icon->SetCheck();
            }
    if (eng::Button* start = m_btnStart.get()) start->SetInteractable(any);
}

void csExploreinfo::OnClickedStartExplore() {
    if (m_bSending) return;
    if (std::none_of(m_arrOperators.begin(), m_arrOperators.end(), [](int32_t id) { return id > 0; })) return;
    // Raised before the coroutine starts, so a second tap cannot send a second start.
    m_bSending = true;
    StartCoroutine(CoStartExplore(), "CoStartExplore");
}

eng::Task csExploreinfo::CoStartExplore() {
    csBusyHold<csExploreinfo> hold{this, &csExploreinfo::m_bSending};
    // Index and operators are copied before the wait, so the request does not depend on what the
    // members hold later.
    const int32_t index = m_iExploreindex;
    // One id per place the row shows, in place order; an empty place goes as 0.
    const std::vector<int32_t> operators(m_arrOperators.begin(), m_arrOperators.begin() + m_iPlaces);
    // The shared messages for a refusal and an unreadable answer are switched off, because this
    // method shows its own text for both.
    eng::TaskOf<csOutcome<ZGS_EXPLORE_START_SUCC_U>> call = csRequestTask::Call<ZGS_EXPLORE_START_SUCC_U>(
        [index, operators](csNetworkManager& n) {
            return n.SendExploreStart(index, static_cast<int32_t>(operators.size()), operators);
        },
        {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_EXPLORE_START_SUCC_U> outcome = co_await call;
    // A call that was given up ends quietly: no popup, and the screen stays.
    if (outcome.givenUp()) co_return;
    if (!outcome.ok()) {
        // An answer that cannot be read shows the text of no code.
        csMessagePopup::ShowPopup(StartFailText(outcome.refusedAs<ZGS_EXPLORE_START_FAIL_U>().value_or(-1)));
        co_return;
    }
    // The start's success can carry new quest counts, so the hub redraws them; there may be no
    // hub.
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
    // Back to the map, which lists its slots again as it comes back.
    OnClickedExit();
}
