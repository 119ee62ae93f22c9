/*
 * Encodes and decodes the messages of a mission: its start, the waves with their completion and
 * restart, and its end. Most writers pack their arguments by position into a temporary record for
 * proto::Encode, while the two largest replies take a record the caller has already filled. The
 * mission start is the exception, as it changes the team before encoding it. Field order and
 * limits come from the records' own definitions, and the macros supply the readers, so the
 * functions here keep no state between calls.
 */
#include "game/protocol/zgsMission.h"

// These refusals need no handwritten writer; the macro covers both directions, which is why they
// are missing from the DEFINE_READ list at the end.
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_MISSION_START_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_COMPLETE_WAVE_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_WAVE_START_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_WAVE_RESTART_FAIL_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_MISSION_START(proto::Writer& stream, int32_t sessionvalue,
                                                     int32_t userindex, int32_t missionindex,
                                                     int32_t teamindex, const std::vector<ZGS_MYTEAM>& team,
                                                     int32_t buffcount, const std::vector<int32_t>& buffs) {
    // Filled member by member rather than in braces because the team has to be altered between
    // copying and encoding.
    ZGS_MISSION_START rec;
    rec.m_iSessionvalue = sessionvalue;
    rec.m_iUserindex = userindex;
    rec.m_iMissionindex = missionindex;
    rec.m_iTeamindex = teamindex;
    // Has to come before the strikers are cleared, or the copy would bring them back. Element 0 is
    // written next without a check, so the result must hold an element whatever the size of team.
    // The caller's own team is const and keeps its strikers.
    rec.m_arrTeam = zgs::One(team);
    // The server takes the strikers from its own copy of the team: the slots go out empty.
    rec.m_arrTeam[0].m_iStrikertype = {};
    // The count is sent as given, so it has to match the number of buffs.
    rec.m_iBuffcount = buffcount;
    rec.m_arrBuffs = buffs;
    // A reader of this message gets the team with empty striker slots, so a round trip does not
    // return the team that was passed in.
    return proto::Encode(stream, rec);
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_MISSION_START_SUCC_U(
    proto::Writer& stream, int32_t listcount, const std::vector<int32_t>& list, int32_t value,
    const std::array<int32_t, 4>& newquestcounts, const std::array<int32_t, 2>& recvrates,
    const std::array<int32_t, 3>& values, int32_t battleserial, int32_t heartcount, int32_t heartremaintime,
    int32_t goblin, int32_t itemcount, const std::vector<ZGS_MYITEM>& items) {
    // The three int32 arrays have 4, 2 and 3 elements, so mixing them up does not compile. The
    // five values from battleserial to itemcount are plain int32 and have no such protection.
    return proto::Encode(stream, ZGS_MISSION_START_SUCC_U{listcount, list, value, newquestcounts, recvrates,
                                                          values, battleserial, heartcount, heartremaintime,
                                                          goblin, itemcount, items});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_WAVE(proto::Writer& stream, int32_t sessionvalue,
                                                     int32_t userindex, int32_t missionindex,
                                                     const std::u16string& wavefilename, int32_t wavescleared,
                                                     int32_t battleserial, int32_t herodamage,
                                                     int32_t oneshot, int32_t activecount,
                                                     int32_t bossdamagecount, int32_t reserved,
                                                     int32_t balloongold, int32_t stargrade) {
    // After the wave file name come nine int32 values in a row, matched to the record by position
    // alone. A new field has to go into the parameters, these braces and the record at the same
    // place.
    return proto::Encode(
        stream, ZGS_COMPLETE_WAVE{sessionvalue, userindex, missionindex, wavefilename, wavescleared,
                                  battleserial, herodamage, oneshot, activecount, bossdamagecount, reserved,
                                  balloongold, stargrade});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_WAVE_SUCC_U(proto::Writer& stream,
                                                            const ZGS_COMPLETE_WAVE_SUCC_U& rec) {
    // The caller sets the fields by name, so the order of arguments plays no part here.
    return proto::Encode(stream, rec);
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_WAVE_RESTART(proto::Writer& stream, int32_t sessionvalue,
                                                    int32_t userindex, int32_t missionindex,
                                                    const std::u16string& wavefilename) {
    // Starts with the same four fields as the wave start request: session, user, mission and wave
    // file name.
    return proto::Encode(stream, ZGS_WAVE_RESTART{sessionvalue, userindex, missionindex, wavefilename});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_WAVE_RESTART_SUCC_U(proto::Writer& stream,
                                                           const std::u16string& wavefilename,
                                                           int32_t wavecount,
                                                           const std::vector<WaveRecord>& waves,
                                                           int32_t battleserial, int32_t revived) {
    // The waves are a list of variable length here and need wavecount with them, unlike the wave
    // start messages, which use a fixed array.
    return proto::Encode(stream,
                         ZGS_WAVE_RESTART_SUCC_U{wavefilename, wavecount, waves, battleserial, revived});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_WAVE_START(proto::Writer& stream, int32_t sessionvalue,
                                                  int32_t userindex, int32_t missionindex,
                                                  const std::u16string& wavefilename,
                                                  const std::array<WaveRecord, 3>& waves) {
    // The array has three records whatever the mission holds, so a caller with fewer waves still
    // sends the unused entries.
    return proto::Encode(stream, ZGS_WAVE_START{sessionvalue, userindex, missionindex, wavefilename, waves});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_WAVE_START_SUCC_U(proto::Writer& stream,
                                                         const std::array<WaveRecord, 3>& waves,
                                                         const std::array<ZGS_MYOPERATOR, 4>& operators,
                                                         const std::array<int32_t, 4>& newquestcounts,
                                                         const std::array<int32_t, 3>& values,
                                                         int32_t battleserial) {
    // Every array differs from the others in element type or length, so the compiler catches a
    // wrong order among them.
    return proto::Encode(stream,
                         ZGS_WAVE_START_SUCC_U{waves, operators, newquestcounts, values, battleserial});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_COMPLETE_MISSION_U(proto::Writer& stream,
                                                          const ZGS_COMPLETE_MISSION_U& rec) {
    // Passes the filled record straight on, as for the wave completion reply.
    return proto::Encode(stream, rec);
}

// One line for each message with a writer spelled out above. A record added there without a line
// here could be sent but not read back.
WEX_ZGS_DEFINE_READ(ZGS_MISSION_START)
WEX_ZGS_DEFINE_READ(ZGS_MISSION_START_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_COMPLETE_WAVE)
WEX_ZGS_DEFINE_READ(ZGS_COMPLETE_WAVE_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_WAVE_RESTART)
WEX_ZGS_DEFINE_READ(ZGS_WAVE_RESTART_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_WAVE_START)
WEX_ZGS_DEFINE_READ(ZGS_WAVE_START_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_COMPLETE_MISSION_U)
