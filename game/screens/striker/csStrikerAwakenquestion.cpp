/*
 * Lets the player choose which duplicates an awakening consumes, sends the request and shows its
 * outcome. InitAwakequestionpopup resets the popup for one striker and step, and CoMakeIcons then
 * fills the grid from the owned strikers. OnClickedIcon keeps m_arrSelectedstrikers within Need(),
 * and OnClickedItemuse passes that list to CoStrikerAwaken. A successful answer ends in
 * ShowStrikerAwaken, which redraws the ladder, opens the result panel, reloads the roster and
 * closes the popup.
 */
#include "game/screens/striker/csStrikerAwakenquestion.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsStriker.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerAwakenView.h"
#include "game/screens/striker/csStrikerGrowth.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csStrikericon.h"

namespace {

using strikergrowth::kMaxMaterials;

// Compares instead of subtracting, so large exp values cannot overflow; the 32-bit callers widen
// without loss.
int32_t Sign(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// The first team slot (0 or 1) holding the striker, searching the mission, three-on-three and
// solo teams in that order; -1 when none does.
int32_t TeamSlot(const csUserManager& user, int32_t myindex) {
    // An empty slot has index 0, so a search for 0 would find the first empty slot; callers must
    // pass a real striker's index.
    const auto find = [myindex](const csTeamloadout& team) -> int32_t {
        for (size_t k = 0; k < team.m_Strikers.size(); ++k)
            if (team.m_Strikers[k].m_iUniqindex == myindex) return static_cast<int32_t>(k);
        return -1;
    };
    // The result is the place within a team and does not tell which team: a striker at
    // m_Myteams[1].m_Strikers[1] gives 1.
    for (const csTeamloadout& team : user.m_Myteams)
        if (const int32_t s = find(team); s >= 0) return s;
    for (const csTeamloadout& team : user.m_Pvp3on3team)
        if (const int32_t s = find(team); s >= 0) return s;
    return find(user.m_Pvpsoloteam);
}

}  // namespace

int32_t csStrikerAwakenquestion::CompareRankorder(const std::map<std::string, int32_t>& order,
                                                  const ZGS_MYSTRIKER& a, const ZGS_MYSTRIKER& b) {
    const auto rank = [&order](const ZGS_MYSTRIKER& r) {
        const auto it = order.find(strikergrowth::Utf8(r.m_strRank));
        // A rank missing from the table counts as 0, so two unknown ranks compare as equal. With
        // "C" at 3 and "B" at 5, a C record against a B record gives Sign(3, 5), which is -1.
        return it != order.end() ? it->second : 0;
    };
    return Sign(rank(a), rank(b));
}

int32_t csStrikerAwakenquestion::CompareAwakenstep(const ZGS_MYSTRIKER& a, const ZGS_MYSTRIKER& b) {
    return Sign(a.m_iAwaken, b.m_iAwaken);
}

int32_t csStrikerAwakenquestion::CompareExp(const ZGS_MYSTRIKER& a, const ZGS_MYSTRIKER& b) {
    return Sign(a.m_lExp, b.m_lExp);
}

// Without a step nothing is needed, so OnClickedIcon refuses every new choice.
int32_t csStrikerAwakenquestion::Need() const {
    return m_Strikerawaken != nullptr ? m_Strikerawaken->NEEDSTRIKERCOUNT : 0;
}

void csStrikerAwakenquestion::Start() {
    // The row width and the rank table are set before the base class starts, so they are in place
    // for whatever it does there.
    m_iSlotsPerRow = 7;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        for (const auto& row : db->m_arrStrikerlevelupinfo)
            if (row && row->RANKING) m_hashRankindexes[*row->RANKING] = row->UNIQINDEX;
    csStrikerlist::Start();
}

void csStrikerAwakenquestion::InitAwakequestionpopup(const ZGS_MYSTRIKER& record, const jsStrikerAwaken* step,
                                                     int32_t owned) {
    // Covered from the start because nothing is chosen yet; only OnClickedIcon lifts the cover.
    inventory::ShowChild(m_btnStart.get(), "disable", true);
    if (csStrikerawakentable* table = m_Strikertable.get())
        table->InitAwakentable(record, step, false, true, owned);
    // The old rows go first, as CoMakeIcons adds a fresh set and reopening would otherwise pile
    // them up.
    csUIView::DestroyChildren(Content());
    m_Mystriker = record;
    // Blank until CoMakeIcons knows how many candidates there are and writes "0/n".
    csIcon::SetText(m_strStrikercount, "");
    m_arrSelectedstrikers.clear();
    m_Strikerawaken = step;
    // Comes last: the build filters by m_Mystriker, so the record must already be the new one.
    InitStrikerlist();
}

eng::Task csStrikerAwakenquestion::CoMakeIcons() {
    co_await eng::NextFrame();
    // Rows are laid out before the user state is looked at, so a player without copies still sees
    // an empty grid.
    MakeRows(m_iStartRows, 1.f);
    m_lstStrikericons.clear();
    const csStrikercounts counts = strikergrowth::OwnedCounts();
    const csUserManager* user = csUserManager::INSTANCE.get();
    eng::GameObject* content = Content();
    if (user == nullptr || content == nullptr) co_return;
    // Works on copies of the records, so sorting leaves the user's own collection as it is.
    std::vector<ZGS_MYSTRIKER> candidates;
    for (const auto& [id, s] : user->m_hashMystrikers)
        if (s.m_iStrikerindex == m_Mystriker.m_iStrikerindex && s.m_iUniqindex != m_Mystriker.m_iUniqindex)
            candidates.push_back(s);
    // Least valuable first: lowest exp, then lowest awakening step, then lowest rank index. Exp of
    // 98 and 94 puts the 94 in front, and the later keys matter only on a tie. Records equal in
    // all three keep the order in which they were collected.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [this](const ZGS_MYSTRIKER& a, const ZGS_MYSTRIKER& b) {
                         if (const int32_t c = CompareExp(a, b); c != 0) return c < 0;
                         if (const int32_t c = CompareAwakenstep(a, b); c != 0) return c < 0;
                         return CompareRankorder(m_hashRankindexes, a, b) < 0;
                     });
    for (size_t k = 0; k < candidates.size(); ++k) {
        csStrikericon* icon = CreateStrikerIcon(candidates[k], &counts, 0);
        if (icon == nullptr) continue;
        csOctagonlist* row =
            PlaceIconInGrid(static_cast<int>(k), icon, content->transform(), 3, m_iSlotsPerRow, 1.f, true);
        ScaleGridIcon(icon->transform(), row);
        // A locked copy is not searched for in the teams; its lock alone already keeps
        // OnClickedIcon from choosing it.
        if (candidates[k].m_iLock != 1)
            if (const int32_t slot = TeamSlot(*user, candidates[k].m_iUniqindex); slot >= 0)
                icon->TeamCheck(slot);
        m_lstStrikericons.emplace_back(icon);
    }
    // Counts the icons actually made, so a candidate whose icon could not be created is left out
    // of the total.
    csIcon::SetText(m_strStrikercount, "0/" + std::to_string(m_lstStrikericons.size()));
}

void csStrikerAwakenquestion::OnClickedIcon(eng::Object* iconobj) {
    auto* obj = dynamic_cast<eng::GameObject*>(iconobj);
    csStrikericon* icon = obj != nullptr ? obj->GetComponent<csStrikericon>() : nullptr;
    if (icon == nullptr) return;
    const ZGS_MYSTRIKER& r = icon->m_Mystrikerdata;
    // Team membership is read from the mark drawn when the grid was built, not searched for again.
    // An index of 0 means the icon carries no striker.
    if (r.m_iUniqindex == 0 || r.m_iLock == 1 || csIcon::IsActive(icon->m_objTeamset)) return;
    eng::GameObject* mark = inventory::Child(inventory::Child(icon->gameObject(), 0), "Select");
    const auto it = std::find(m_arrSelectedstrikers.begin(), m_arrSelectedstrikers.end(), r.m_iUniqindex);
    // Tested before the limit, so that a full selection can still be reduced.
    if (it != m_arrSelectedstrikers.end()) {
        m_arrSelectedstrikers.erase(it);
        if (mark != nullptr) mark->SetActive(false);
    } else if (static_cast<int32_t>(m_arrSelectedstrikers.size()) >= Need()) {
        csMessagePopup::ShowPopup("더 이상 필요하지 않습니다.\n각성하는 데 필요한 스트라이커는 " +
                                      std::to_string(Need()) + "개 입니다.",
                                  false);
        // Leaves early: the selection did not change, so the count and the button stay as they
        // are.
        return;
    } else {
        m_arrSelectedstrikers.push_back(r.m_iUniqindex);
        if (mark != nullptr) mark->SetActive(true);
    }
    csIcon::SetText(m_strStrikercount, std::to_string(m_arrSelectedstrikers.size()) + "/" +
                                           std::to_string(m_lstStrikericons.size()));
    // The cover lifts when the selection reaches the need: with a need of 2, one choice keeps it
    // and the second removes it.
    inventory::ShowChild(m_btnStart.get(), "disable",
                         static_cast<int32_t>(m_arrSelectedstrikers.size()) < Need());
}

void csStrikerAwakenquestion::OnClickedItemuse() {
    // The request takes at most kMaxMaterials, so only the first n choices go out, in the order
    // they were clicked.
    const size_t n = std::min(m_arrSelectedstrikers.size(), kMaxMaterials);
    if (n == 0) {
        csMessagePopup::ShowPopup(kNoneText, false);
        return;
    }
    if (static_cast<int32_t>(n) > Need()) {
        csMessagePopup::ShowPopup("최대 " + std::to_string(Need()) + "개까지만 투입가능합니다.", false);
        return;
    }
    // Stopping the earlier run under the same name keeps a repeated click from leaving two of
    // these coroutines going.
    StopCoroutine("CoStrikerAwaken");
    StartCoroutine(CoStrikerAwaken(
                       {m_arrSelectedstrikers.begin(), m_arrSelectedstrikers.begin() + static_cast<long>(n)}),
                   "CoStrikerAwaken");
}

// The list is taken by value because the coroutine outlives the click, and m_arrSelectedstrikers
// may be changed or cleared in the meantime.
eng::Task csStrikerAwakenquestion::CoStrikerAwaken(std::vector<int32_t> materials) {
    const int32_t myindex = m_Mystriker.m_iUniqindex;
    // Without step data the next step is worked out from the record: a striker at 0 asks for step
    // 1.
    const int32_t step = m_Strikerawaken != nullptr ? m_Strikerawaken->STEP : m_Mystriker.m_iAwaken + 1;
    // Every failure says the same.
    eng::TaskOf<csOutcome<ZGS_STRIKER_AWAKEN_SUCC_U>> call = csRequestTask::Call<ZGS_STRIKER_AWAKEN_SUCC_U>(
        [myindex, step, &materials](csNetworkManager& n) {
            // The lambda refers to materials, which lives in this coroutine's frame and so stays
            // valid while the call is awaited.
            return n.SendStrikerAwaken(myindex, step, static_cast<int32_t>(materials.size()), materials);
        },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_STRIKER_AWAKEN_SUCC_U> outcome = co_await call;
    ProcessStrikerAwaken(outcome);
}

void csStrikerAwakenquestion::ProcessStrikerAwaken(const csOutcome<ZGS_STRIKER_AWAKEN_SUCC_U>& outcome) {
    // The call was told not to show refusals or unreadable answers itself, so this is where the
    // player hears of them. The popup stays open with its selection. An outcome that is none of
    // the three cases changes nothing.
    if (outcome.refused() || outcome.unreadable()) {
        csMessagePopup::ShowPopup(strikergrowth::kFailText, false);
    } else if (outcome.ok()) {
        ShowStrikerAwaken(outcome.value());
    }
}

void csStrikerAwakenquestion::ShowStrikerAwaken(const ZGS_STRIKER_AWAKEN_SUCC_U& rec) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return;
    m_arrSelectedstrikers.clear();
    // The state took the awakening for the striker this picker awakens.
    const auto filed = user->m_hashMystrikers.find(m_Mystriker.m_iUniqindex);
    // The filed record is preferred, since it carries everything the reply changed. If it is gone,
    // the popup's own copy is used and only its step is brought up to date from the reply.
    ZGS_MYSTRIKER record = filed != user->m_hashMystrikers.end() ? filed->second : m_Mystriker;
    if (filed == user->m_hashMystrikers.end()) record.m_iAwaken = rec.m_iAwakenstep;
    const jsStrikerAwaken* step = m_Strikerawaken;
    if (csStrikerAwakenView* parent = m_lpParent.get()) {
        // The ladder is redrawn first, with the opener it already had, and the result panel is
        // then switched on over the new state.
        parent->InitAwakenView(parent->m_StrikerSetting.get(), record);
        if (csStrikerawakenResult* result = parent->m_AwakenResult.get()) {
            result->gameObject()->SetActive(true);
            result->InitAwakenresult(record, step);
        }
    }
    // Done even when there is no ladder to redraw, as the roster shows the striker too.
    csBattleManage::ReloadStrikerlist(record);
    Close();
}

void csStrikerAwakenquestion::Close() {
    // Cleared so that showing the picker again does not build the grid a second time.
    m_bOpened = false;
    gameObject()->SetActive(false);
}
