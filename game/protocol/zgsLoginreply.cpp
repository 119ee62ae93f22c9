/*
 * Turns the sign-in success reply into bytes and back. The two writers end in proto::Encode with a
 * ZGS_LOGIN_SUCC_U, one built from separate arguments and one supplied by the caller, so equal
 * values give equal bytes. The reader hands the record to proto::Decode. Field order, text sizes
 * and count limits come from the Layout of the record, which is why none of them is repeated here.
 */
#include "game/protocol/zgsLoginreply.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN_SUCC_U(
    proto::Writer& stream, const std::u16string& nickname, int32_t userindex, int32_t crystal, int64_t exp,
    int64_t gold, int32_t spare1, int32_t itemcount, const std::vector<ZGS_MYITEM>& items, int32_t healslotcount,
    const std::vector<ZGS_MYHEALSLOT>& healslots, int32_t abilitypoint, const std::u16string& abilitylevels,
    const std::array<int32_t, 3>& mylastmission, int32_t senioroperatorindex, int32_t newmailcount,
    int32_t mylastmoiwar, int32_t playing, int32_t playingmission, int32_t sparelength, const std::u16string& spare,
    int32_t playingteam, const std::array<int32_t, 4>& newquestcount, int32_t goldgachyacount,
    const std::array<int32_t, 4>& pushsettings, int32_t changename, const std::array<uint8_t, 8>& helprecv,
    const std::u16string& tutoexdatas, int32_t attendancedate, const std::array<uint8_t, 7>& recveddailys,
    const std::array<uint8_t, 4>& recvedcumuls, int32_t longtimenosee, int32_t premiummonthly,
    int64_t premiumstarttime, const std::u16string& eventcompletes, const std::array<uint8_t, 4>& statsettings,
    int32_t yaganpush, int32_t fleetenergyA, int32_t fleetenergyB, int32_t strikerpremiummonthly,
    int64_t strikerpremiumstarttime, int32_t spare2, int64_t gongjilasttime, int32_t milestonepoint,
    int32_t lastmilestoneskin, int32_t addarmor, int32_t lastmissionadver, int32_t heartcount,
    int32_t heartremaintime, int32_t addhp, int32_t addpower, int32_t spare3) {
    // The braces fill the members by position, in the order of their declaration. Many neighbours
    // share the type int32_t, so two swapped arguments, such as addhp and addpower, would compile
    // and send wrong values. A member added at the end of the struct but not here would silently
    // go out with its default. The strings and vectors are copied into the temporary record, which
    // lives until Encode returns.
    return proto::Encode(
        stream, ZGS_LOGIN_SUCC_U{nickname,         userindex,        crystal,
                                 exp,              gold,             spare1,
                                 itemcount,        items,            healslotcount,
                                 healslots,        abilitypoint,     abilitylevels,
                                 mylastmission,    senioroperatorindex, newmailcount,
                                 mylastmoiwar,     playing,          playingmission,
                                 sparelength,      spare,            playingteam,
                                 newquestcount,    goldgachyacount,  pushsettings,
                                 changename,       helprecv,         tutoexdatas,
                                 attendancedate,   recveddailys,     recvedcumuls,
                                 longtimenosee,    premiummonthly,   premiumstarttime,
                                 eventcompletes,   statsettings,     yaganpush,
                                 fleetenergyA,     fleetenergyB,     strikerpremiummonthly,
                                 strikerpremiumstarttime, spare2,    gongjilasttime,
                                 milestonepoint,   lastmilestoneskin, addarmor,
                                 lastmissionadver, heartcount,       heartremaintime,
                                 addhp,            addpower,         spare3});
}

// Avoids the long positional list: members are set by name, and those left alone go out with their
// defaults.
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN_SUCC_U(proto::Writer& stream, const ZGS_LOGIN_SUCC_U& rec) {
    return proto::Encode(stream, rec);
}

// Returns false for a payload that is cut short or has a count outside its limits. After a refusal
// rec holds the fields in front of the bad one, so it is partly filled and must not be used as a
// login state.
bool csREAD_ZGSProtocol::csREAD_ZGS_LOGIN_SUCC_U(proto::Payload payload, ZGS_LOGIN_SUCC_U& rec) {
    return proto::Decode(payload, rec);
}
