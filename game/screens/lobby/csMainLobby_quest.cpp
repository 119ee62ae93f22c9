// The lobby's quest, event quest, attendance and milestone controls and their badges, and the
// day's attendance check.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsAttendance.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csOutcome.h"
#include "game/state/csUserManager.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

namespace {

// A null button or a missing child is passed over quietly, so a lobby whose button or badge is not
// wired can still be refreshed.
void Mark(const eng::GameObject* button, const char* child, bool shown) {
    if (eng::GameObject* mark = button != nullptr ? button->FindChild(child) : nullptr)
        mark->SetActive(shown);
}

}  // namespace

void csMainLobby::OnClickedQuests() {
    if (csNavigator* nav = csNavigator::CURRENT) nav->ShowQuestview(gameObject());
}

void csMainLobby::OnClickedEventquest() {
    if (csNavigator* nav = csNavigator::CURRENT) nav->ShowEventquestlist(gameObject());
}

void csMainLobby::OnClickedAttendance() {
    if (csNavigator* nav = csNavigator::CURRENT) nav->ShowAttendanceView(gameObject(), false);
}

// A date of zero or less means no attendance date is known and is never due. Both numbers must use
// the same date form: 20260309 against 20260310 is due, while 20260310 against itself is not.
bool csMainLobby::AttendanceDue(int32_t attendancedate, int32_t today) {
    return attendancedate > 0 && attendancedate < today;
}

eng::Task csMainLobby::CoCheckAttendance() {
    while (!m_bResourceload) co_await eng::NextFrame();
    // These checks run only after the resources are loaded, so the date compared is the one held
    // at that moment, not the one held when the lobby started.
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csNavigator* nav = csNavigator::CURRENT;
    if (um == nullptr || (nav != nullptr && nav->ISTUTORIALING()) ||
        !AttendanceDue(um->m_iAttendancedate, eng::Clock::UtcNow().ToDateInt()))
        co_return;
    // Counts the checks that are really sent; the early return above leaves it unchanged.
    ++m_iAttendancechecks;
    // A refusal is not acted on: no popup for it.
    eng::TaskOf<csOutcome<ZGS_CHECK_ATTENDANCE_SUCC_U>> call =
        csRequestTask::Call<ZGS_CHECK_ATTENDANCE_SUCC_U>(
            [](csNetworkManager& n) { return n.SendCheckAttendance(); }, {.showRefusal = false});
    const csOutcome<ZGS_CHECK_ATTENDANCE_SUCC_U> outcome = co_await call;
    if (!outcome.ok()) co_return;
    // Both redraws follow every successful answer, even when the attendance view is then held
    // back.
    RefreshMail();
    RefreshAttendance();
    // The navigator is read again, since a tutorial, an advert or a blocking popup may have come
    // up while the request was awaited.
    csNavigator* navigator = csNavigator::CURRENT;
    if (navigator == nullptr || navigator->ISTUTORIALING() || IsAdverpopupShown() ||
        csUIView::IsBlockingPopupOpen())
        co_return;
    navigator->ShowAttendanceView(gameObject(), true);
}

void csMainLobby::OnClickedMilestone() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const int32_t pages = db != nullptr ? static_cast<int32_t>(db->m_hashMilestoneskinCsvs.size()) : 0;
    if (um == nullptr || pages < 1) return;
    // The page after the last finished one, kept within the table: with 5 pages, a last page of 0
    // opens 1, and 5 gives 6, which is cut back to 5. The check above also keeps clamp from
    // getting an upper bound below its lower one.
    const int32_t page = std::clamp(um->m_iLastMilestoneskin + 1, 1, pages);
    if (csNavigator* nav = csNavigator::CURRENT) nav->ShowMilestoneView(gameObject(), page);
}

void csMainLobby::RefreshUserlevel() {
    ++m_iUserlevelRefreshes;
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (eng::Text* level = m_strUserlevel.get(); level != nullptr && um != nullptr)
        level->SetText(std::to_string(um->GetUserLevel()));
}

void csMainLobby::RefreshAttendance() {
    ++m_iAttendanceRefreshes;
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    const auto stamped =
        static_cast<int32_t>(std::count(um->m_bytRecveddailys.begin(), um->m_bytRecveddailys.end(), 1));
    bool open = false;
    // Reward k is open once k + 2 days are stamped and it is not yet taken. With 3 stamps, k may
    // be 0 or 1; with 1 stamp the bound is -1, so none opens.
    for (int32_t k = 0; k < 4; ++k)
        open = open || (um->m_bytRecvedcumuls[static_cast<size_t>(k)] != 1 && k <= stamped - 2);
    Mark(m_btnAttendance.get(), "Alimicon", open);
}
