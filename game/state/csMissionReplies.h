#pragma once
// The campaign's replies the player's state applies: the mission's start, its wave completion and
// rewards, the continue, the advert reward and the resume; sweeps, paid missions, fleet energy.

struct ZGS_COMPLETE_WAVE;
struct ZGS_COMPLETE_WAVE_SUCC_U;
struct ZGS_GET_MYPAIDMISSIONS_SUCC_U;
struct ZGS_MISSION_START_SUCC_U;
struct ZGS_USE_FLEETENERGYITEM_SUCC_U;
class csReplyTable;
class csUserManager;
struct csReplyContext;

namespace missionreplies {

// The start's hearts, items and counters; the mission flies the first team.
void ApplyMissionStartSucc(csUserManager& um, const ZGS_MISSION_START_SUCC_U& rec);
// The completion of the mission the request named, with the stars it reported: gold, experience,
// stars, quests, mail, strikers; a first clear moves the mode's last mission and chapter on; the
// flown team's strikers take the reply's records.
void ApplyCompleteWaveSucc(csUserManager& um, const ZGS_COMPLETE_WAVE_SUCC_U& rec,
                           const ZGS_COMPLETE_WAVE& asked, const csReplyContext& context);
// The list the paid-mission screen fetches replaces the claimed rewards and the owned passes.
void ApplyMypaidmissionsRefetch(csUserManager& um, const ZGS_GET_MYPAIDMISSIONS_SUCC_U& rec);
// The hearts and their clock, and the held energy items the reply lists.
void ApplyUseFleetenergyitemSucc(csUserManager& um, const ZGS_USE_FLEETENERGYITEM_SUCC_U& rec);

void RegisterReplies(csReplyTable& t);

}  // namespace missionreplies
