/*
 * Runs one exploration slot through its three states. InitExploretable looks for the player's
 * record of the exploration and picks the state, Update counts a running one down to complete, and
 * the click handlers act only in the state they belong to. Stopping and claiming share one
 * request, after which the map rebuilds the whole list. The countdown is worked out from the start
 * time at each frame, not added up, so skipped frames do not make it drift.
 */
#include "game/screens/worldmap/csExploretable.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsExplore.h"
#include "game/screens/worldmap/csMissionitem2.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/state/csUserManager.h"
#include "game/ui/csRequestTask.h"

namespace {

// The table keeps ownership; callers use the pointer at once and do not store it.
const jsExploretable* Row(int32_t exploreindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashExploretables.find(exploreindex);
    return it != db->m_hashExploretables.end() ? it->second.get() : nullptr;
}

}  // namespace

csExploreprogress csExploreprogress::Of(const ExploreRecord& record) {
    csExploreprogress p;
    p.start = eng::DateTime::FromDigits(record.m_lStarttime);
    p.credited = record.m_iCreditedseconds;
    // Negative lengths become 0, which keeps the bounds in Left in order. Without a row the length
    // stays 0, so such a record reads as complete at once.
    if (const jsExploretable* row = Row(record.m_iExploreindex)) p.total = std::max(row->TOTALTIME, 0);
    return p;
}

int64_t csExploreprogress::Left(const eng::DateTime& now) const {
    // A start 1800 seconds ago on a length of 7261 with nothing credited leaves 5461; crediting
    // 600 leaves 4861. A start in the future gives a negative elapsed time, which the clamp holds
    // at the full length.
    const int64_t elapsed = start ? (now.Ticks() - start->Ticks()) / eng::DateTime::kTicksPerSecond : 0;
    return std::clamp<int64_t>(total - (elapsed + credited), 0, total);
}

// The view points into buf, so buf must outlive it. Hours are not wrapped at a day: 10861 gives
// "03:01:01" and 360000 gives "100:00:00". Even the largest int64 needs only 22 of the 24
// characters.
std::string_view csExploretable::FormatTime(int64_t seconds, std::array<char, 24>& buf) {
    const int64_t s = std::max<int64_t>(seconds, 0);
    char* out = buf.data();
    char* const end = buf.data() + buf.size();
    const auto put = [&](int64_t v) {
        // to_chars writes no leading zero, so single digits get theirs here.
        if (v < 10 && out < end) *out++ = '0';
        out = std::to_chars(out, end, v).ptr;
    };
    put(s / 3600);
    *out++ = ':';
    put(s / 60 % 60);
    *out++ = ':';
    put(s % 60);
    return {buf.data(), static_cast<size_t>(out - buf.data())};
}

std::string csExploretable::NameOf(const jsExploretable& row) {
    std::string name = csMissionitem2::MissionName(row.MISSIONINDEX);
    return name.empty() ? std::to_string(row.UNIQINDEX) : name;
}

void csExploretable::InitExploretable(int32_t exploreindex, csWorldmap2* worldmap) {
    m_iExploreindex = exploreindex;
    m_lpWorldmap = worldmap;
    const ExploreRecord* running = nullptr;
    // Index 0 is not looked up, so a slot without an exploration cannot match an empty record. If
    // several records match, the last one counts.
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        if (exploreindex > 0)
            for (const ExploreRecord& e : um->m_arrMyexplores)
                if (e.m_iExploreindex == exploreindex) running = &e;
    if (eng::Text* name = m_strName.get()) {
        const jsExploretable* row = Row(exploreindex);
        name->SetText(row != nullptr ? NameOf(*row) : std::to_string(exploreindex));
    }
    // Time left is never negative, so -1 makes the next ShowLeft write its text even if the slot
    // showed the same number before.
    m_lShownleft = -1;
    if (running == nullptr) {
        m_Progress = {};
        if (eng::Text* state = m_strState.get()) state->SetText("");
        SetState(State::Idle);
        return;
    }
    m_Progress = csExploreprogress::Of(*running);
    const int64_t left = m_Progress.Left(eng::Clock::UtcNow());
    ShowLeft(left);
    // An exploration that ran out while the map was closed goes straight to complete without
    // passing through running.
    SetState(left > 0 ? State::Running : State::Complete);
}

void csExploretable::Update() {
    if (m_State != State::Running) return;
    const int64_t left = m_Progress.Left(eng::Clock::UtcNow());
    // Drawn before the switch, so the label reaches 00:00:00.
    ShowLeft(left);
    if (left == 0) SetState(State::Complete);
}

void csExploretable::ShowLeft(int64_t left) {
    // Update calls this each frame, but the text changes once a second, so an unchanged value
    // skips the formatting and the redraw.
    if (left == m_lShownleft) return;
    m_lShownleft = left;
    if (eng::Text* state = m_strState.get()) state->SetText(FormatTime(left, m_Timebuf));
}

void csExploretable::SetState(State state) {
    // The one place that changes the state, so that m_State and the visible look stay in step and
    // one look is on at a time.
    m_State = state;
    if (eng::GameObject* o = m_objIdle.get()) o->SetActive(state == State::Idle);
    if (eng::GameObject* o = m_objRunning.get()) o->SetActive(state == State::Running);
    if (eng::GameObject* o = m_objComplete.get()) o->SetActive(state == State::Complete);
}

void csExploretable::OnClickedGetReward() {
    if (m_State != State::Idle) return;
    if (csWorldmap2* map = m_lpWorldmap.get()) map->ShowExploreinfo(m_iExploreindex);
}

void csExploretable::OnClickedReducetime() {
    if (m_State != State::Running) return;
    if (csWorldmap2* map = m_lpWorldmap.get()) map->ShowReducetime(m_iExploreindex);
}

void csExploretable::OnClickedStopexplore() {
    // m_bSending is shared with the claim, so a slot has one request under way at most.
    if (m_State != State::Running || m_bSending) return;
    m_bSending = true;
    StartCoroutine(CoRecvexplore(), "CoRecvexplore");
}

void csExploretable::OnClickedGetEndexplore() {
    if (m_State != State::Complete || m_bSending) return;
    // The request is the same as for a stop; only the state that allows it differs.
    m_bSending = true;
    StartCoroutine(CoRecvexplore(), "CoRecvexplore");
}

eng::Task csExploretable::CoRecvexplore() {
    csBusyHold<csExploretable> hold{this, &csExploretable::m_bSending};
    // Taken before the wait, so the request names the exploration that was tapped even if the slot
    // is set up anew.
    const int32_t index = m_iExploreindex;
    // A refusal changes and shows nothing.
    eng::TaskOf<csOutcome<ZGS_EXPLORE_RECV_SUCC_U>> call = csRequestTask::Call<ZGS_EXPLORE_RECV_SUCC_U>(
        [index](csNetworkManager& n) { return n.SendExploreRecv(1, {index}, 0); },
        {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_EXPLORE_RECV_SUCC_U> outcome = co_await call;
    // The slot keeps its state after a failure, so the player can tap again.
    if (!outcome.ok()) co_return;
    csWorldmap2::ShowExploreRecv(outcome.value());
    // The list is rebuilt, this slot with it.
    if (csWorldmap2* map = m_lpWorldmap.get()) map->LoadExplorelist();
}
