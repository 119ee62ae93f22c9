/*
 * Applies the campaign's replies to the player's state and enters them in the reply table. Most
 * steps hand the record to the state's own method and add what that leaves to do, such as picking
 * the first team or moving a first clear on. Wave completion also needs the request and the data
 * tables, since the reply does not say which mission was flown. Some replies mean something else
 * when they answer a sweep, so they are entered a second time under that request.
 */
#include "game/state/csMissionReplies.h"

#include <algorithm>

#include "game/data/csJsondatas.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"

namespace missionreplies {

void ApplyMissionStartSucc(csUserManager& um, const ZGS_MISSION_START_SUCC_U& rec) {
    um.ApplyMissionStartSucc(rec);
    // Index 0 is the first team; the resume reply below sets the same index.
    um.m_iMyteamindex = 0;
}

// Takes the mission and its stars from the request and the mode from the tables. The tables are
// used without a null check, so this step depends on being called with them present.
void ApplyCompleteWaveSucc(csUserManager& um, const ZGS_COMPLETE_WAVE_SUCC_U& rec,
                           const ZGS_COMPLETE_WAVE& asked, const csReplyContext& context) {
    const int32_t mission = asked.m_iMissionindex;
    const auto type = context.data->m_dicMissiontypes.find(mission);
    // A mission the tables do not list counts as mode 0.
    const int32_t mode = type != context.data->m_dicMissiontypes.end() ? type->second : 0;
    // Decided before the state is changed, so the comparison is with the last mission as it stood
    // when the reply came. With 12 as the mode's last mission, clearing 13 is a first clear and
    // clearing 12 again is not. The range check on the mode has to stay ahead of the lookup, which
    // it guards from an index outside 0 to 2.
    const bool firstclear = rec.m_iClear == 1 && mode >= 0 && mode < 3 &&
                            um.m_iMylastmission[static_cast<size_t>(mode)] < mission;
    um.ApplyCompleteWaveSucc(rec, mission, asked.m_iStargrade);
    if (firstclear) um.ApplyFirstclear(*context.data, mode, mission);
    // The state replaced the first two striker records; the flown team's records follow them.
    csTeamloadout& team = um.MYTEAM();
    // The loop runs over the team's strikers, so the reply must carry at least as many records as
    // the team has places.
    for (size_t i = 0; i < team.m_Strikers.size(); ++i) team.m_Strikers[i] = rec.m_arrStrikers[i];
}

void ApplyMypaidmissionsRefetch(csUserManager& um, const ZGS_GET_MYPAIDMISSIONS_SUCC_U& rec) {
    um.m_arrPaidindexes = rec.m_arrIndexes;
    // Emptied first because the loop only appends; a second fetch would otherwise list each
    // chapter twice.
    um.m_arrPaidchapters.clear();
    // Flags are stored by place from zero, chapters are numbered from one: flags 1, 0, 1 give
    // chapters 1 and 3.
    for (size_t i = 0; i < rec.m_arrChapters.size(); ++i)
        if (rec.m_arrChapters[i] == 1) um.m_arrPaidchapters.push_back(static_cast<int32_t>(i) + 1);
}

void ApplyUseFleetenergyitemSucc(csUserManager& um, const ZGS_USE_FLEETENERGYITEM_SUCC_U& rec) {
    um.m_iHeartcount = rec.m_iHeartcount;
    um.m_iHeartremaintime = rec.m_iHeartremaintime;
    // A negative count is raised to 0 before the cast, which would turn it into a huge number. The
    // array's size caps the rest: a count of 5 over 3 records reads 3.
    const size_t count = std::min(rec.m_arrItems.size(), static_cast<size_t>(std::max(rec.m_iItemcount, 0)));
    // Only stacks already held are replaced; an item the player lacks is not added.
    for (size_t i = 0; i < count; ++i)
        if (const auto it = um.m_hashMyitems.find(rec.m_arrItems[i].m_iItemindex);
            it != um.m_hashMyitems.end())
            it->second = rec.m_arrItems[i];
    // Comes last, so listeners find the new hearts and items in place.
    csUserManager::onHeartsRecharged.Invoke();  // the lobby repaints its gauges
}

void RegisterReplies(csReplyTable& t) {
    using namespace csREAD_ZGSProtocol;
    using G = csReplyGroup;
    using P = ZGSProtocol;
    using UM = csUserManager;
    // Names the last argument of RegisterAsked for the completion step, which reads the mission's
    // mode from the tables.
    constexpr bool kNeedsData = true;

    // ---- the campaign: start, completion, continue, advert reward, resume ----
    t.Register(P::ZGS_MISSION_START_SUCC_U, G::Mission, csREAD_ZGS_MISSION_START_SUCC_U,
               ApplyMissionStartSucc);
    t.RegisterRefusal(P::ZGS_MISSION_START_FAIL_U, G::Mission, csREAD_ZGS_MISSION_START_FAIL_U);
    // Two readers are given, one for the reply and one for the request it answers, because the
    // step takes both records.
    t.RegisterAsked(P::ZGS_COMPLETE_WAVE_SUCC_U, G::Mission, csREAD_ZGS_COMPLETE_WAVE_SUCC_U,
                    csREAD_ZGS_COMPLETE_WAVE, ApplyCompleteWaveSucc, kNeedsData);
    t.RegisterRefusal(P::ZGS_COMPLETE_WAVE_FAIL_U, G::Mission, csREAD_ZGS_COMPLETE_WAVE_FAIL_U);
    t.Register(P::ZGS_COMPLETE_MISSION_U, G::Mission, csREAD_ZGS_COMPLETE_MISSION_U,
               [](UM& um, const ZGS_COMPLETE_MISSION_U& r) { um.ApplyCompleteMissionU(r); });
    t.Register(P::ZGS_MISSION_CONTINUE_SUCC_U, G::Mission, csREAD_ZGS_MISSION_CONTINUE_SUCC_U,
               [](UM& um, const ZGS_MISSION_CONTINUE_SUCC_U& r) { um.ApplyMissionContinueSucc(r); });
    t.RegisterRefusal(P::ZGS_MISSION_CONTINUE_FAIL_U, G::Mission, csREAD_ZGS_MISSION_CONTINUE_FAIL_U);
    t.Register(P::ZGS_ADVER_MISSIONREWARD_SUCC_U, G::Mission, csREAD_ZGS_ADVER_MISSIONREWARD_SUCC_U,
               [](UM& um, const ZGS_ADVER_MISSIONREWARD_SUCC_U& r) { um.ApplyAdverMissionrewardSucc(r); });
    t.RegisterRefusal(P::ZGS_ADVER_MISSIONREWARD_FAIL_U, G::Mission, csREAD_ZGS_ADVER_MISSIONREWARD_FAIL_U);
    // The resumed mission flies the first team.
    t.Register(P::ZGS_WAVE_RESTART_SUCC_U, G::Mission, csREAD_ZGS_WAVE_RESTART_SUCC_U,
               [](UM& um, const ZGS_WAVE_RESTART_SUCC_U&) { um.m_iMyteamindex = 0; });
    t.RegisterRefusal(P::ZGS_WAVE_RESTART_FAIL_U, G::Mission, csREAD_ZGS_WAVE_RESTART_FAIL_U);

    // ---- sweeps: each run is a start marker and its rewards, then the tickets and hearts spent ----
    t.Register(P::ZGS_SWEEP_MISSION_SUCC_U, G::Mission, csREAD_ZGS_SWEEP_MISSION_SUCC_U,
               [](UM& um, const ZGS_SWEEP_MISSION_SUCC_U& r) { um.ApplySweepMissionSucc(r); });
    t.RegisterRefusal(P::ZGS_SWEEP_MISSION_FAIL_U, G::Mission, csREAD_ZGS_SWEEP_MISSION_FAIL_U);
    // These entries serve the answers to a sweep. The same two reply numbers are entered above for
    // a flown mission, where the start picks a team and the completion runs another step.
    t.Answering(P::ZGS_SWEEP_MISSION, [](csReplyTable& s) {
        // The start only marks a run here: it has no reader, and its empty step leaves the team
        // index alone.
        s.RegisterMarker(P::ZGS_MISSION_START_SUCC_U, G::Mission, [](UM&) {});
        s.Register(P::ZGS_COMPLETE_MISSION_U, G::Mission, csREAD_ZGS_COMPLETE_MISSION_U,
                   [](UM& um, const ZGS_COMPLETE_MISSION_U& r) { um.ApplySweepRewards(r); });
    });

    // ---- paid missions: the screen's list, a reward claimed ----
    t.Answering(P::ZGS_GET_MYPAIDMISSIONS, [](csReplyTable& s) {
        // The list replaces the claimed rewards and passes when it answers this request.
        s.Register(P::ZGS_GET_MYPAIDMISSIONS_SUCC_U, G::Mission, csREAD_ZGS_GET_MYPAIDMISSIONS_SUCC_U,
                   ApplyMypaidmissionsRefetch);
    });
    t.RegisterRefusal(P::ZGS_GET_MYPAIDMISSIONS_FAIL_U, G::Mission, csREAD_ZGS_GET_MYPAIDMISSIONS_FAIL_U);
    t.Register(
        P::ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U, G::Mission, csREAD_ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U,
        [](UM& um, const ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U& r) { um.ApplyMypaidmissionsCompleteSucc(r); });
    t.RegisterRefusal(P::ZGS_MYPAIDMISSIONS_COMPLETE_FAIL_U, G::Mission,
                      csREAD_ZGS_MYPAIDMISSIONS_COMPLETE_FAIL_U);

    // ---- fleet energy ----
    t.Register(P::ZGS_USE_FLEETENERGYITEM_SUCC_U, G::Mission, csREAD_ZGS_USE_FLEETENERGYITEM_SUCC_U,
               ApplyUseFleetenergyitemSucc);
    t.RegisterRefusal(P::ZGS_USE_FLEETENERGYITEM_FAIL_U, G::Mission, csREAD_ZGS_USE_FLEETENERGYITEM_FAIL_U);
}

}  // namespace missionreplies
